// Event_Analytics: the analytics component on the persistent "Engine". Once started it sends
// the standard game-start event, switches performance reporting on and sends "Scene Change" for
// every scene load (the same scene again included); the rewarded listener sends each step of
// the engine ad service through it as "Ad Service Callback".
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace game {

class Event_Analytics : public engine::Component {
    WS_COMPONENT(Event_Analytics)
public:
    static void declare(engine::TypeBuilder<Event_Analytics>& t) {
        t.method("Ads_Callback_ANDROID", &Event_Analytics::Ads_Callback_ANDROID)
            .method("Scene_Change", &Event_Analytics::Scene_Change);
    }

    // Set when the component starts; never cleared (empty only once it is gone).
    static inline engine::CompRef<Event_Analytics> instance;

    static constexpr const char* AD_SERVICE_EVENT = "Ad Service Callback";
    static constexpr const char* AD_UNIT_KEY = "AdUnitID_ANDROID";
    static constexpr const char* SCENE_CHANGE_EVENT = "Scene Change";
    static constexpr const char* SCENE_NAME_KEY = "Scene Name";
    static constexpr const char* TIME_ELAPSED_KEY = "time_elapsed";

    void start() override;
    void on_scene_loaded(const std::string& scene) override;

    void Ads_Callback_ANDROID(std::string unitID);
    // "Scene Change" for the scene just loaded, with the seconds since its load.
    void Scene_Change(std::string scene_name);

    static void reset_statics() { instance = {}; }

private:
    bool m_listening = false;  // scene loads are heard from the start on
    double m_scene_loaded_at = 0;
};

}  // namespace game
