#include "platform/fake_facade_ads.h"

namespace platform {

engine::Result<void> FakeFacadeAds::record(const std::string& name, const std::string& arg) {
    calls.push_back(name + "(" + arg + ")");
    // Compares the bare name: "start" fails the call that is recorded as "start()".
    if (name == failing_call) return engine::make_error(name + " failed");
    return {};
}

engine::Result<void> FakeFacadeAds::set_event_receiver(const std::string& object_name) {
    auto r = record("set_event_receiver", object_name);
    // A failed call keeps the former receiver, so events still go to that one.
    if (r) receiver = object_name;
    return r;
}

void FakeFacadeAds::send_event(const std::string& text) {
    if (!receiver.empty() && m_sink) m_sink(receiver, EVENT_OPERATION, text);
}

}  // namespace platform
