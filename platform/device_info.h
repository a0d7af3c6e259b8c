// Facts about the device and the application: a unique identifier that stays the same across
// runs, the operating-system text, the model, the application's product name, the system
// language by its English name ("English", "Japanese", ..., "Unknown") and internet reachability.
#pragma once

#include <string>

namespace platform {

enum class InternetReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    virtual std::string unique_id() = 0;
    virtual std::string operating_system() const = 0;
    virtual std::string model() const = 0;
    virtual std::string product_name() const = 0;
    virtual std::string system_language() const = 0;
    virtual InternetReachability internet_reachability() const = 0;
    // The game runs on iOS (the ad services have ids per platform; every other one is Android's).
    virtual bool is_ios() const { return false; }
};

// Settable device facts for tests.
class FakeDeviceInfo : public DeviceInfo {
public:
    std::string unique_id() override { return id; }
    std::string operating_system() const override { return os; }
    std::string model() const override { return device_model; }
    std::string product_name() const override { return product; }
    std::string system_language() const override { return language; }
    InternetReachability internet_reachability() const override { return reachability; }
    bool is_ios() const override { return ios; }

    std::string id = "0123456789abcdef0123456789abcdef";
    std::string os = "Test OS 1.0";
    std::string device_model = "Test Device";
    std::string product = "Ward Shift";
    std::string language = "English";
    InternetReachability reachability = InternetReachability::ViaLocalAreaNetwork;
    bool ios = false;
};

}  // namespace platform
