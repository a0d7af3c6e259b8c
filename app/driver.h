// The headless driver: runs a script of commands against a GameHost, one command a line.
//
//   boot                         load the start scene (--scene, default "engine")
//   load SCENE                   load a scene now
//   frames N                     run N frames of the fixed step (1/60 s)
//   run SECONDS                  run frames of the fixed step for that long
//   step DT                      one frame of DT seconds
//   timescale X                  set the global time scale
//   tap PATH                     a touch at the centre of PATH's collider, then one frame
//   autoplay SECONDS             the bot plays the level by taps for that long of game time (frames
//                                of the fixed step), stopping early once the level's result shows
//   randomplay SECONDS           the same with random taps on what the level lets a player tap now
//   touch began|moved|ended X Y  a touch at screen pixel X, Y (y from the bottom), then one frame;
//                                a moved touch carries its movement from the touch before it
//   key back                     the back key, then one frame
//   type TEXT | type "TEXT"      TEXT (UTF-8, the rest of the line; quotes keep spaces at its
//                                ends) typed into the text field that has the keyboard, then one frame
//   key backspace | key enter    that key for the text field that has the keyboard, then one frame
//   focus lost|gained            focus notice; pause on|off: pause notice
//   clock +SECONDS | clock -SECONDS   jump the wall clock
//   pref get KEY | pref set KEY int|float|string VALUE | pref del KEY
//   call PATH OPERATION [int:N|float:X|text:T|object:PATH]   a call by name on an object
//   show PATH                    the object's flags, transform and component fields (JSON)
//   tree [PATH]                  the object tree with active flags
//   scene                        the current scene's name
//   root                         "root: " and the folder the scenes, settings and assets come from
//   echo TEXT                    print TEXT
//   screenshot FILE              save the frame as a PNG (window runs; headless it is skipped
//                                with a line saying so, so one script serves both)
//   expect scene NAME
//   expect active PATH | expect inactive PATH | expect missing PATH
//   expect pref KEY = VALUE
//   expect field PATH TYPE.FIELD = JSON   (a component's declared field; numbers, also in lists, within 1e-4)
//   expect text PATH = TEXT              (the "text" field of the first component that has one)
//   expect tapped PATH                   (the last tap landed on PATH)
//   expect log TEXT                      (a debug-log line since the start contains TEXT)
//   expect count TAG = N                 (active objects with that tag)
//   expect stars = N | expect stars >= N (stars the level's coins earn now, by the in-level screen)
//   expect result                        (the level's result image or result panel shows)
//   expect enabled PATH TYPE | expect disabled PATH TYPE   (a component's enabled flag)
//   expect played CLIP | expect playing CLIP | expect silent CLIP   (headless sounds)
//   expect played CLIP1 then CLIP2 [then ...]   (each played after the one before it)
// Blank lines and lines starting with '#' are skipped. A failing expect or a malformed line
// stops the script with a message naming the line. Under the window every frame is drawn and
// presented; closing the window stops the script as a failure.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/auto_player.h"
#include "app/game_host.h"

namespace app {

class Driver {
public:
    Driver(GameHost& host, std::ostream& out) : m_host(host), m_out(out) {}
    // Runs every line; returns 0 when all passed, 1 otherwise.
    int run(std::istream& script, const std::string& source_name);
    // One line (tests); returns an error text or an empty string.
    std::string execute(const std::string& line);

    // The window's part, unset when headless: `frame_done` draws and presents the frame just
    // stepped (false once the window is closed); `screenshot` saves it (an error text or "").
    struct Window {
        std::function<bool()> frame_done;
        std::function<std::string(const std::string& png_file)> screenshot;
    };
    void attach_window(Window window) { m_window = std::move(window); }

private:
    std::string expect(const std::string& rest);
    void frames(int n, double dt);
    engine::Object* find_path(const std::string& path, std::string& error);
    std::string play(AutoPlayer::Policy policy, double seconds);

    GameHost& m_host;
    std::ostream& m_out;
    double m_step = 1.0 / 60.0;
    float m_last_touch_x = 0, m_last_touch_y = 0;  // where the last touch command put the finger
    int m_expects = 0;
    Window m_window;
    bool m_window_closed = false;
    // The bots of autoplay and randomplay, kept across commands so a request is served once.
    std::unique_ptr<AutoPlayer> m_smart;
    std::unique_ptr<AutoPlayer> m_random;
};

}  // namespace app
