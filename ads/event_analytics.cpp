/*
 * Turns component events into custom analytics events. Starting publishes the instance and opens
 * the gate for scene loads; a load then restamps the load time and hands the scene's name to
 * Scene_Change. Without an analytics service nothing is sent.
 */
#include "ads/event_analytics.h"

#include "engine/world.h"
#include "platform/analytics.h"
#include "platform/services.h"

namespace game {

void Event_Analytics::start() {
    instance = engine::CompRef<Event_Analytics>(this);
    m_listening = true;
    m_scene_loaded_at = world().time().time;
    if (platform::Analytics* a = platform::services().analytics) {
        a->game_start();
        a->set_performance_reporting(true);
    }
}

void Event_Analytics::on_scene_loaded(const std::string& scene) {
    // A scene load that arrives before start() sends nothing and leaves the load time alone.
    if (!m_listening) return;
    m_scene_loaded_at = world().time().time;
    Scene_Change(scene);
}

void Event_Analytics::Ads_Callback_ANDROID(std::string unitID) {
    if (platform::Analytics* a = platform::services().analytics)
        a->custom_event(AD_SERVICE_EVENT, {{AD_UNIT_KEY, std::move(unitID)}});
}

void Event_Analytics::Scene_Change(std::string scene_name) {
    platform::Analytics* a = platform::services().analytics;
    if (!a) return;
    a->custom_event(SCENE_CHANGE_EVENT, {{SCENE_NAME_KEY, std::move(scene_name)},
                                         {TIME_ELAPSED_KEY, static_cast<double>(world().time().time - m_scene_loaded_at)}});
}

WS_REGISTER_COMPONENT(Event_Analytics)

}  // namespace game
