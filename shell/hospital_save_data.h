// Hospital_SaveData: the save component on the persistent "Engine". It keeps the second
// hospital's progress, the wallet, the tutorial flags and the achievement keys in three places:
// the settings store (the live copy every component uses), the save file "GameData.txt" in the
// data folder, and the game-services cloud snapshot "Merlowe", which holds the file's exact text.
//
// At start it writes the missing defaults, rewrites the file from the store and, when the player
// is signed in and a cloud load is still wanted ("isLoadFromServer"), downloads the snapshot for
// the home screen's sync prompt. Any component asks for a save by raising `isSaveDataOnServer`;
// each frame the request is cleared and served: the file is rewritten and, when signed in,
// committed to the snapshot. Reading a file or a download merges it into the store so that
// progress never goes back (SavedProgress::merge), and only a text that reads whole is taken.
//
// While a cloud load is still pending (the download or the player's answer) save requests are
// dropped, so the local save cannot overwrite the cloud's before the player has chosen. When no
// cloud answers in this run (no game services, sign-in failed, the snapshot could not be opened
// or read) requests write the file again; they still leave the snapshot alone, since it has not
// been read, and "isLoadFromServer" stays true so that the next run offers the download again.
//
// The file is replaced atomically (temporary file, fsync, rename, fsync of the folder): a crash
// while saving leaves the previous text or the new one, never a mix.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/component.h"
#include "platform/game_services.h"
#include "shell/home_script.h"
#include "shell/save_file_format.h"

namespace game {

class Hospital_SaveData : public engine::Component {
    WS_COMPONENT(Hospital_SaveData)
public:
    static constexpr const char* FILE_NAME = "GameData";
    static constexpr const char* FILE_EXT = ".txt";
    static constexpr const char* SNAPSHOT_NAME = "Merlowe";

    // The save request of the whole game: raise it; the next frame serves it.
    static inline bool isSaveDataOnServer = false;

    std::string filePath;                      // the data folder followed by "/"
    std::string fileNameLocal = FILE_NAME;
    std::string fileExt = FILE_EXT;
    std::string Snapshot = SNAPSHOT_NAME;      // the cloud snapshot's name
    std::string fileBytes;                     // the file's whole text as last written
    home_script::UnlockArray temp_level_hospital{};
    home_script::StarArray starCount_hospital{};
    int previousLevelsUnlock = 0;              // the unlock count of the last save read
    bool isSaving = false;                     // the snapshot being opened is to be written
    bool isCloudDataLoaded = false;            // a download was applied or answered by a commit

    static void declare(engine::TypeBuilder<Hospital_SaveData>& t);

    void start() override;
    void update() override;

    // The home screen's sync prompt, answer "yes": applies the downloaded text.
    void LoadingBtn();
    // Recounts the unlocked levels into "totalLevelsUnlock_counting" (mode 1 only; other modes
    // leave it 0).
    void countlevel_unlocks(int mode_no);

    // Rewrites the file from the store, then reads it back into `fileBytes`.
    void savegameLocally_island1();
    void saveGameState();
    // Merges the file into the store when it reads whole; false when missing or damaged.
    bool ReadGameDataLocally_island1();

    void checkSignIn();
    void LoadData();
    void OnSavedGameOpened(bool ok, const platform::Snapshot& game);
    void OnSavedGameDataRead(bool ok, const std::optional<platform::Bytes>& data);
    // Applies a downloaded text (only the first argument is used): a text that reads whole is
    // merged into the store; anything else keeps the local save and pushes it to the cloud.
    void StringToGameData(const std::string& cloudData, const std::string& localData);
    void SaveData1();
    void Save_to_cloud();
    void SaveGame(const platform::Snapshot& game);
    // Between two versions of the snapshot, the one with more unlocked levels; the base one on a
    // tie. A version without data, or whose count cannot be read, loses.
    static platform::ConflictChoice ResolveConflict(const std::optional<platform::Bytes>& base,
                                                    const std::optional<platform::Bytes>& conflicting);

    // Where the file is; empty when the world has no data folder (then nothing is written).
    std::filesystem::path file_path() const;
    // No cloud answered in this run, so save requests go to the file only.
    bool is_cloud_unreachable() const { return m_cloud_unreachable; }

    // The static request as the program starts (tests).
    static void reset_statics() { isSaveDataOnServer = false; }

private:
    bool is_load_from_server() const;
    bool is_signed_in() const;
    void open_snapshot();
    void apply_save(const SaveFileContent& save);
    void cloud_unreachable(const char* why);

    bool m_cloud_unreachable = false;
};

}  // namespace game
