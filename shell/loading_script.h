// loadingScript: the persistent loading bar on "Loading_root", which performs the game's
// deferred scene switches. A requester writes the target into tarvex_engine::scene_load_name
// and raises loading_bar_anim; the bar shows its panel, plays its loading music, removes the
// splash screen, fills over about one second of game time, plays the fill sound, opens the
// scene and clears the request: about 1.4 s in all. The panel stays up until the opened scene
// hides it when it starts (hide_loading_panel). A request that arrives while a switch runs is
// ignored, so a double tap cannot open an emptied scene name.
//
// The same object carries the rewarded-video loading prompt and the sorry prompt, which the ad
// manager's events drive while "Loading_root" is active.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class World;
}

namespace game {

class loadingScript : public engine::Component {
    WS_COMPONENT(loadingScript)
public:
    static void declare(engine::TypeBuilder<loadingScript>& t);

    // Set by the boot scene.
    engine::ObjectRef LoadingPanel;   // the bar's panel, with the loading music's audio source
    engine::ObjectRef bar;            // a sprite whose fill shows the progress
    engine::ObjectRef LoadingPrompt;  // shown while a rewarded video is fetched
    engine::ObjectRef SorryPrompt;    // no video can be played; its button calls SorryOk

    // Set at run time.
    float FillAmount = 0;
    bool loadingpromtenable = false;  // the loading prompt is up (the home screen's back key waits)

    // The request to run the bar.
    static inline bool loading_bar_anim = false;
    // The first loading bar that started.
    static inline engine::CompRef<loadingScript> instance;

    // Asks for a switch to `scene` through the bar, as every requester does.
    static void request(const std::string& scene);
    // The end of a switch: a scene that the bar opened hides the panel when it starts.
    static void hide_loading_panel(engine::World& world);

    void start() override;
    void update() override;
    void on_enable() override;
    void on_disable() override;
    // A world torn down sends no disable notices: the bar stops listening as it goes.
    ~loadingScript() override;

    engine::Routine startLaodingAnim();
    engine::Routine fill_bar();

    void EnableAdPrompt();
    void DisableAdPrompt();
    void EnableSorryPrompt();
    void SorryOk();
    // request() for buttons and scripts that name the scene.
    void request_scene_switch(std::string scene);

    // True from the accepted request until the target scene is opened.
    bool is_switching() const { return m_switching; }

    // The statics as the program starts (tests).
    static void reset_statics();

private:
    void stop_listening();
    void begin_switch();
    void set_bar_fill(float amount);
    void play_loading_music();

    bool m_switching = false;
    std::string m_target;  // the scene named when the running switch was accepted
};

}  // namespace game
