// The window program: opens the 1280x720 window (resizable, letterboxed at 16:9) with SDL audio,
// boots the start scene unless one is loaded, and runs a frame per screen refresh on the real
// clock until the window closes. With --screenshot it steps a fixed 1/60 s, saves the frame
// after --frames frames (30 by default) as a PNG and quits; --frames alone quits after that
// many frames. Labels are drawn in DejaVu Sans, with Noto Sans CJK for the letters it
// lacks (Japanese, Korean), or in the files named by "window": {"font": ..., "fallback_fonts":
// [...]} in the settings file.
//
// With --script (and no --headless) the window runs the driver's commands instead of its own
// loop: the same fixed step per frame, each frame drawn and presented, `screenshot FILE` saving
// the frame. The window's own mouse, keys and focus notices are ignored, and sounds stay
// headless, so a script does in the window what it does headless; frames are not paced.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

#include "app/app_options.h"
#include "app/game_host.h"
#include "engine/types.h"
#include "engine/world.h"

namespace engine {
struct WindowOptions;
}

namespace app {

// The label fonts the settings file names: "window": {"font": "path", "fallback_fonts":
// ["path", ...]}; what it names replaces the options' own, relative paths starting at the
// settings file's folder. "picture_names": true there writes each missing picture's name on its
// rectangle (a debugging aid). A missing or unreadable file changes nothing.
void read_window_fonts(const std::filesystem::path& config_file, engine::WindowOptions& options);

// `frame` runs one frame of the given real time; by default the world's own step.
int run_window(engine::World& world, const AppOptions& options, std::function<void(engine::Seconds)> frame = {});
// The same around a host: its frame hooks run every frame and its settings are committed at the end.
int run_window(GameHost& host);
// Runs a driver script in the window; returns the driver's status (0: every line passed).
int run_window_script(GameHost& host, std::istream& script, const std::string& source_name, std::ostream& out);

}  // namespace app
