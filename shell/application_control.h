// ApplicationControl: what the game asks of the program around it, beyond the engine: to quit,
// and to keep the screen from going to sleep. The game raises the requests; the window program
// reads them each frame (the headless driver ignores them).
#pragma once

namespace game {

class ApplicationControl {
public:
    static void request_quit() { s_quit_requested = true; }
    static bool is_quit_requested() { return s_quit_requested; }

    // The screen's sleep time-out: never sleep while the game asks for it.
    static void set_never_sleep(bool on) { s_never_sleep = on; }
    static bool is_never_sleep() { return s_never_sleep; }

    // Back to the state of a fresh run (tests).
    static void reset() {
        s_quit_requested = false;
        s_never_sleep = false;
    }

private:
    static inline bool s_quit_requested = false;
    static inline bool s_never_sleep = false;
};

}  // namespace game
