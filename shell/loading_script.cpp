/*
 * Runs scene switches as a chain fed by static request fields: request() writes the name and
 * raises the flag, update() takes the flag, begin_switch() copies the name into m_target, and two
 * routines then animate the bar and load the scene. start() enters the same chain without waiting
 * for the flag. m_switching guards the chain from acceptance until fill_bar has dealt with the
 * load, or until the object is disabled. Apart from this, ad events show and hide the prompts
 * while the component is enabled.
 */
#include "shell/loading_script.h"

#include "ads/ad_engine.h"
#include "engine/audio_source.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "shell/main_panel_plugin.h"
#include "shell/sound_handler.h"
#include "shell/tarvex_engine.h"

namespace game {

void loadingScript::declare(engine::TypeBuilder<loadingScript>& t) {
    t.field("LoadingPanel", &loadingScript::LoadingPanel)
        .field("bar", &loadingScript::bar)
        .field("LoadingPrompt", &loadingScript::LoadingPrompt)
        .field("SorryPrompt", &loadingScript::SorryPrompt)
        .field("FillAmount", &loadingScript::FillAmount)
        .field("loadingpromtenable", &loadingScript::loadingpromtenable)
        .method("EnableAdPrompt", &loadingScript::EnableAdPrompt)
        .method("DisableAdPrompt", &loadingScript::DisableAdPrompt)
        .method("EnableSorryPrompt", &loadingScript::EnableSorryPrompt)
        .method("SorryOk", &loadingScript::SorryOk)
        .method("request_scene_switch", &loadingScript::request_scene_switch)
        .routine("startLaodingAnim", &loadingScript::startLaodingAnim)
        .routine("fill_bar", &loadingScript::fill_bar);
}

// Changes static fields alone, so no bar is needed at this moment; the switch begins in a later
// update(). Of two requests made before that update, the second name wins.
void loadingScript::request(const std::string& scene) {
    tarvex_engine::scene_load_name = scene;
    loading_bar_anim = true;
}

void loadingScript::hide_loading_panel(engine::World& world) {
    engine::Object* root = world.find("Loading_root");
    if (!root) return;
    if (engine::Object* panel = root->find_child("LoadingPanel")) panel->set_active(false);
}

void loadingScript::start() {
    // At boot the start-up has already written the target and activated us: run at once.
    loading_bar_anim = false;
    // The object has to outlive the scene being replaced: after load_scene, fill_bar still waits
    // and then empties the bar.
    object().dont_destroy_on_load();
    if (!instance) instance = engine::CompRef<loadingScript>(this);
    m_switching = true;
    m_target = tarvex_engine::scene_load_name;
    start_routine("startLaodingAnim");
}

void loadingScript::update() {
    if (!loading_bar_anim) return;
    // Lowered before the check below, so a refused request is dropped instead of starting when the
    // running switch ends.
    loading_bar_anim = false;
    if (m_switching) {
        // One switch at a time: a second request (a double tap, say) would restart the fill
        // and end by opening the name the first switch had already cleared.
        engine::log("scene switch to \"" + tarvex_engine::scene_load_name + "\" ignored: a switch is running");
        return;
    }
    begin_switch();
}

void loadingScript::begin_switch() {
    m_switching = true;
    // A private copy, because request() can overwrite scene_load_name while the bar fills; the
    // scene opened is the one accepted here.
    m_target = tarvex_engine::scene_load_name;
    if (engine::Object* panel = LoadingPanel.get()) panel->set_active(true);
    FillAmount = 0;
    start_routine("startLaodingAnim");
}

void loadingScript::on_enable() {
    // Weak handles: a world torn down without disable notices leaves no dangling listener.
    engine::CompRef<loadingScript> self(this);
    // The `this` passed to add() is the key by which stop_listening() removes the listener, so the
    // two must stay the same.
    AdEngine::OnLoadingAd.add(this, [self] { if (auto* s = self.get()) s->EnableAdPrompt(); });
    AdEngine::OnAdLoaded.add(this, [self] { if (auto* s = self.get()) s->DisableAdPrompt(); });
    AdEngine::OnSorryPrompt.add(this, [self] { if (auto* s = self.get()) s->EnableSorryPrompt(); });
}

void loadingScript::stop_listening() {
    AdEngine::OnLoadingAd.remove(this);
    AdEngine::OnAdLoaded.remove(this);
    AdEngine::OnSorryPrompt.remove(this);
}

loadingScript::~loadingScript() { stop_listening(); }

void loadingScript::on_disable() {
    stop_listening();
    // Hiding the root stops the bar's routines; a later request must not be refused for it.
    m_switching = false;
}

engine::Routine loadingScript::startLaodingAnim() {
    play_loading_music();
    co_await engine::wait(0.06);
    MainPanelPlugin::call("hideSplashView");
    if (AdEngine* ads = AdEngine::instance.get()) ads->HideAds();
    co_await engine::wait(0.3);
    start_routine("fill_bar");
}

engine::Routine loadingScript::fill_bar() {
    FillAmount = 0;
    while (FillAmount < 1) {
        // Adding the frame time makes the fill last about one second whatever the frame rate. The
        // last step can pass 1: 0.99 + 0.016 gives 1.006, which ends the loop.
        FillAmount += static_cast<float>(world().time().delta);
        set_bar_fill(FillAmount);
        co_await engine::next_frame();
    }
    SoundHandler::isloading_fill_comp = true;
    if (m_target.empty()) engine::log("scene switch without a scene name: nothing opened");
    else world().load_scene(m_target);
    // This also discards a name that a refused request wrote during the fill.
    tarvex_engine::scene_load_name.clear();
    SoundHandler::SoundChange = false;
    // From here a new request is accepted, even though the bar is emptied a moment later.
    m_switching = false;
    co_await engine::wait(0.05);
    set_bar_fill(0);
}

void loadingScript::set_bar_fill(float amount) {
    engine::Object* o = bar.get();
    if (!o) return;
    if (auto* sprite = o->get_component<engine::Sprite>()) sprite->set_fill_amount(amount);
}

void loadingScript::play_loading_music() {
    auto& prefs = world().prefs();
    // A missing key counts as music off, so the panel stays silent until the setting has been
    // stored as 1.
    if (!prefs.has_key(SoundHandler::MUSIC_KEY) || prefs.get_int(SoundHandler::MUSIC_KEY) != 1) return;
    engine::Object* panel = LoadingPanel.get();
    auto* source = panel ? panel->get_component<engine::AudioSource>() : nullptr;
    if (!source) return;
    source->set_volume(prefs.get_float(SoundHandler::MUSIC_VALUE_KEY));
    source->play();
}

void loadingScript::EnableAdPrompt() {
    loadingpromtenable = true;
    if (engine::Object* o = LoadingPrompt.get()) o->set_active(true);
}

void loadingScript::DisableAdPrompt() {
    loadingpromtenable = false;
    if (engine::Object* o = LoadingPrompt.get()) o->set_active(false);
}

void loadingScript::EnableSorryPrompt() {
    if (engine::Object* o = SorryPrompt.get()) o->set_active(true);
}

void loadingScript::SorryOk() {
    if (engine::Object* o = SorryPrompt.get()) o->set_active(false);
}

void loadingScript::request_scene_switch(std::string scene) { request(scene); }

void loadingScript::reset_statics() {
    loading_bar_anim = false;
    instance = {};
}

WS_REGISTER_COMPONENT(loadingScript)

}  // namespace game
