// A static-facade plug-in driven by hand: it records its calls in order, can be told to fail
// one of them, and sends a text event to its receiver through a sink the host provides (the
// program and the tests send it to the named object by name).
#pragma once

#include <functional>
#include <vector>

#include "platform/facade_ads.h"

namespace platform {

class FakeFacadeAds : public FacadeAds {
public:
    // receiver object name, operation, text
    using EventSink = std::function<void(const std::string&, const std::string&, const std::string&)>;

    engine::Result<void> set_sdk_key(const std::string& key) override { return record("set_sdk_key", key); }
    engine::Result<void> start() override { return record("start", ""); }
    engine::Result<void> set_test_ads(const std::string& enabled) override { return record("set_test_ads", enabled); }
    engine::Result<void> set_event_receiver(const std::string& object_name) override;
    engine::Result<void> set_rewarded_user_name(const std::string& name) override {
        return record("set_rewarded_user_name", name);
    }
    engine::Result<void> load_rewarded() override { return record("load_rewarded", ""); }

    void set_event_sink(EventSink sink) { m_sink = std::move(sink); }
    // The plug-in's event; nothing is sent before a receiver was named.
    void send_event(const std::string& text);

    // Each call as "name(argument)", in order; a failed call is recorded too.
    std::vector<std::string> calls;
    std::string failing_call;  // the call of this name reports an error
    std::string receiver;

private:
    engine::Result<void> record(const std::string& name, const std::string& arg);
    EventSink m_sink;
};

}  // namespace platform
