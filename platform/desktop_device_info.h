// Device facts on the desktop. The unique identifier is made once from the system's random
// source and kept in "<data>/device.json" (remade, with a log line, if that file is damaged);
// the operating system and model come from uname, os-release and the firmware tables; the
// language from the locale; reachability from the network interfaces (no traffic is sent).
#pragma once

#include <filesystem>
#include <optional>

#include "platform/device_info.h"

namespace platform {

class DesktopDeviceInfo : public DeviceInfo {
public:
    // `locale` stands in for the environment's (tests); unset, LC_ALL / LC_MESSAGES / LANG is read.
    DesktopDeviceInfo(std::filesystem::path data_folder, std::string product_name,
                      std::optional<std::string> locale = std::nullopt);

    std::string unique_id() override;
    std::string operating_system() const override;
    std::string model() const override;
    std::string product_name() const override { return m_product_name; }
    std::string system_language() const override;
    InternetReachability internet_reachability() const override;

private:
    std::filesystem::path m_file;
    std::string m_product_name;
    std::optional<std::string> m_locale;
    std::string m_unique_id;
};

}  // namespace platform
