// The desktop stand-in for the Android side: the game's plug-in class with its static "ctx"
// (which is also the current activity, carrying the package manager) emulated over the
// game-services client.
//   isOreo                   true: the desktop has notification channels
//   isLogin                  the client's signed-in state
//   onSignInButtonClicked    signs in; on success sends "onGoogleConnected" ("true"), then reads
//                            the cloud snapshot and sends its text by "onLoadGame" ("" when it
//                            is empty); a failed or conflicting open sends nothing
//   hideSplashView           marks the splash screen hidden, for the window
//   submitScoreOnGBoard      (score, leaderboard name): posts the score to that leaderboard
//   CallUnlockAchievements   (text): unlocks the achievement that the text names ("achievement
//                            Earn Coins I" or "Earn Coins I"), then sends "onAchievementLoaded"
//                            with its name
// "onSaved" is never sent here: the emulated plug-in saves nothing of its own.
#pragma once

#include "platform/config.h"
#include "platform/game_services.h"
#include "platform/scripted_android_bridge.h"

namespace platform {

struct PluginSettings {
    PackageFacts package;
    std::map<std::string, std::string> leaderboards;  // leaderboard name -> identifier
    std::vector<AchievementDefinition> achievements;
    std::string cloud_snapshot;  // the snapshot whose text "onLoadGame" carries; empty: none
};

class DesktopAndroidBridge : public ScriptedAndroidBridge {
public:
    // `services` must outlive the bridge and every answer still pending in the queue.
    DesktopAndroidBridge(GameServices& services, MainThreadQueue& main_thread, PluginSettings settings);

    bool is_splash_hidden() const { return m_splash_hidden; }

private:
    void sign_in();
    void unlock_by_text(const std::string& text);

    GameServices& m_services;
    PluginSettings m_settings;
    bool m_splash_hidden = false;
};

}  // namespace platform
