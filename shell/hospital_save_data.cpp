/*
 * Moves progress between the settings store, the save file and the cloud snapshot. Work with the
 * cloud runs through call-backs: sign-in leads to opening the snapshot, and one handler for the
 * opened snapshot either reads or commits it, depending on a flag set just before opening. A
 * downloaded text is only parked in the engine component's statics until the player accepts it.
 * Every cloud commit sends the text last read back from the file, so the file has to be rewritten
 * first.
 */
#include "shell/hospital_save_data.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "engine/world.h"
#include "platform/data_file.h"
#include "platform/services.h"
#include "shell/saved_progress.h"
#include "shell/tarvex_engine.h"

namespace game {

namespace {

constexpr const char* HOME_SCENE = "home";

// Asked for anew at each use and null when the platform has no game services, so each caller
// checks it.
platform::GameServices* cloud() { return platform::services().game_services; }

// Call-backs of the game services may come after the component is gone; they then do nothing.
template <class Fn>
auto guarded(Hospital_SaveData* self, Fn fn) {
    return [ref = engine::CompRef<Hospital_SaveData>(self), fn](auto&&... args) {
        if (Hospital_SaveData* s = ref.get()) fn(*s, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace

void Hospital_SaveData::declare(engine::TypeBuilder<Hospital_SaveData>& t) {
    t.field("filePath", &Hospital_SaveData::filePath)
        .field("fileNameLocal", &Hospital_SaveData::fileNameLocal)
        .field("fileExt", &Hospital_SaveData::fileExt)
        .field("Snapshot", &Hospital_SaveData::Snapshot)
        .field("fileBytes", &Hospital_SaveData::fileBytes)
        .field("previousLevelsUnlock", &Hospital_SaveData::previousLevelsUnlock)
        .field("isSaving", &Hospital_SaveData::isSaving)
        .field("isCloudDataLoaded", &Hospital_SaveData::isCloudDataLoaded)
        .method("LoadingBtn", &Hospital_SaveData::LoadingBtn)
        .method("countlevel_unlocks", &Hospital_SaveData::countlevel_unlocks);
}

void Hospital_SaveData::start() {
    previousLevelsUnlock = 0;
    temp_level_hospital = {};
    starCount_hospital = {};
    // The request is static and outlives the component, so one left from before is dropped here.
    isSaveDataOnServer = false;
    const auto& folder = world().data_dir();
    // The slash is added here because file_path simply joins the three strings. An empty folder
    // stays empty, which means that there is no file at all.
    filePath = folder.empty() ? std::string() : folder.string() + "/";
    // A settings store that lost its content (replaced after damage, empty, unreadable) takes the
    // progress back from the file before the defaults are written and the file is rewritten.
    std::error_code ec;
    // The form of exists that takes an error code does not throw; a path that cannot be examined
    // counts as missing.
    if (world().prefs().is_fresh() && !file_path().empty() && std::filesystem::exists(file_path(), ec)) {
        engine::log("settings hold no earlier progress; reading it back from " + file_path().string());
        if (!ReadGameDataLocally_island1()) engine::log("the save file gave nothing back; starting from the defaults");
    }
    SavedProgress::write_defaults(world().prefs());
    checkSignIn();
}

void Hospital_SaveData::update() {
    if (!isSaveDataOnServer) return;
    // Cleared before it is served, so a request raised during the save is kept for the next frame.
    isSaveDataOnServer = false;
    if (!is_load_from_server()) {
        Save_to_cloud();
    } else if (m_cloud_unreachable) {
        savegameLocally_island1();
    }
    // Otherwise a cloud load is pending and the request is dropped on purpose.
}

std::filesystem::path Hospital_SaveData::file_path() const {
    // Without this the bare name "GameData.txt" would be a relative path and land in the working
    // directory.
    if (filePath.empty()) return {};
    return std::filesystem::path(filePath + fileNameLocal + fileExt);
}

bool Hospital_SaveData::is_load_from_server() const {
    return world().prefs().get_int(SavedProgress::LOAD_FROM_SERVER_KEY) != 0;
}

bool Hospital_SaveData::is_signed_in() const {
    const platform::GameServices* services = cloud();
    return services && services->is_signed_in();
}

void Hospital_SaveData::countlevel_unlocks(int mode_no) {
    auto& prefs = world().prefs();
    prefs.set_int(SavedProgress::UNLOCK_COUNT_KEY, 0);
    if (mode_no != 1) return;
    SavedProgress::count_unlocks(prefs);
    temp_level_hospital = home_script::read_unlocks(prefs);
}

void Hospital_SaveData::savegameLocally_island1() {
    SaveFileContent content = SavedProgress::gather(world().prefs());
    // Done before the path check, so the copy follows the store even when there is no data folder.
    temp_level_hospital = content.unlocks;
    auto path = file_path();
    if (path.empty()) return;  // no data folder: the store is the only copy
    auto written = platform::write_file_atomically(path, SaveFileFormat::write(content));
    if (!written) {
        engine::log("save file not written: " + written.error());
        return;
    }
    // The text is read back instead of being kept from the write, so `fileBytes` holds what the
    // file really contains.
    saveGameState();
}

void Hospital_SaveData::saveGameState() {
    auto text = platform::read_file(file_path());
    // The first test is for a read that failed, the second for one that brought no text; in both
    // cases `fileBytes` keeps its earlier value.
    if (text && text->has_value()) fileBytes = **text;
}

bool Hospital_SaveData::ReadGameDataLocally_island1() {
    auto path = file_path();
    if (path.empty()) return false;
    auto text = platform::read_file(path);
    if (!text || !text->has_value()) return false;
    // The whole text is parsed before anything is applied, so a damaged file leaves the store
    // untouched.
    auto save = SaveFileFormat::read(**text);
    if (!save) {
        engine::log("save file " + path.string() + " is damaged, nothing taken (" + save.error() + ")");
        return false;
    }
    apply_save(*save);
    return true;
}

void Hospital_SaveData::apply_save(const SaveFileContent& save) {
    auto& prefs = world().prefs();
    previousLevelsUnlock = save.unlock_count;
    bool levels_taken = SavedProgress::merge(prefs, save);
    // Read after the merge, so it holds the combined unlocks and not just those of the save.
    temp_level_hospital = home_script::read_unlocks(prefs);
    if (levels_taken) {
        // Scenes that are open keep the progress in the statics and store them back at a level's
        // end, so they take the merged progress too (they only ever gain by it).
        auto stars = home_script::read_stars(prefs);
        // Unlocks are joined and the higher star value wins: 2 in the static and 3 in the store
        // give 3, and 3 against 1 stays 3.
        for (size_t i = 0; i < home_script::LEVEL_COUNT; ++i) {
            home_script::mode1_level_unlock[i] = home_script::mode1_level_unlock[i] || temp_level_hospital[i];
            home_script::mode1_level_star_value[i] = std::max(home_script::mode1_level_star_value[i], stars[i]);
        }
    }
    // The home scene is loaded again so that it is built from the merged progress; any other scene
    // runs on.
    if (world().scene_name() == HOME_SCENE) world().load_scene(HOME_SCENE);
}

void Hospital_SaveData::checkSignIn() {
    // The file is brought up to date before the cloud is tried, so a failed sign-in costs no local
    // progress.
    savegameLocally_island1();
    platform::GameServices* services = cloud();
    if (!services) return cloud_unreachable("no game services");
    if (services->is_signed_in()) return LoadData();
    services->sign_in(guarded(this, [](Hospital_SaveData& self, bool ok) {
        if (ok) {
            self.LoadData();
        } else {
            self.cloud_unreachable("sign-in failed");
        }
    }));
}

void Hospital_SaveData::LoadData() {
    if (is_signed_in()) {
        // The flag is cleared once a download has been answered, so later runs stop here and
        // download nothing.
        if (!is_load_from_server()) return;
        // Tells OnSavedGameOpened to read the snapshot, not to write it.
        isSaving = false;
        open_snapshot();
        return;
    }
    cloud_unreachable("not signed in");
    std::error_code ec;
    auto path = file_path();
    if (!path.empty() && std::filesystem::exists(path, ec)) ReadGameDataLocally_island1();
}

void Hospital_SaveData::open_snapshot() {
    platform::GameServices* services = cloud();
    // Missing services are reported as a failed opening, so the fallback is kept in one place.
    if (!services) return OnSavedGameOpened(false, platform::Snapshot{Snapshot, 0});
    // The conflict chooser is static and uses no component state, so unlike the call-back it needs
    // no guard.
    services->open_snapshot(Snapshot, &Hospital_SaveData::ResolveConflict,
                            guarded(this, [](Hospital_SaveData& self, bool ok, const platform::Snapshot& game) {
                                self.OnSavedGameOpened(ok, game);
                            }));
}

void Hospital_SaveData::OnSavedGameOpened(bool ok, const platform::Snapshot& game) {
    platform::GameServices* services = cloud();
    if (ok && services) {
        if (isSaving) return SaveGame(game);
        services->read_snapshot(game, guarded(this, [](Hospital_SaveData& self, bool read,
                                                       const std::optional<platform::Bytes>& data) {
                                    self.OnSavedGameDataRead(read, data);
                                }));
        return;
    }
    // A save that cannot open the snapshot falls back to the file and does not mark the cloud as
    // unreachable.
    if (isSaving) return savegameLocally_island1();
    cloud_unreachable("the cloud save could not be opened");
    std::error_code ec;
    auto path = file_path();
    if (!path.empty() && std::filesystem::exists(path, ec)) ReadGameDataLocally_island1();
}

void Hospital_SaveData::OnSavedGameDataRead(bool ok, const std::optional<platform::Bytes>& data) {
    if (!ok) return cloud_unreachable("the cloud save could not be read");
    // An answer without data leaves nothing to ask the player about, so it is settled at once. If
    // the text at hand has no unlock count, the local save is kept and pushed.
    if (!data) return StringToGameData(tarvex_engine::loadedstring, tarvex_engine::loadedstring);
    // The size is checked before the bytes are turned into a string, so an oversized download is
    // neither converted nor parsed.
    if (data->size() > SaveFileFormat::MAX_BYTES) {
        engine::log("cloud save of " + std::to_string(data->size()) + " bytes is larger than any save; refused unread");
        return StringToGameData({}, {});
    }
    // The text is only kept for the prompt. Until the player answers, the pending-load flag stays
    // set and update goes on dropping save requests.
    tarvex_engine::loadedstring = SaveFileFormat::from_ascii(*data);
    tarvex_engine::dataOnServer = true;
}

void Hospital_SaveData::LoadingBtn() { StringToGameData(tarvex_engine::loadedstring, tarvex_engine::loadedstring); }

void Hospital_SaveData::StringToGameData(const std::string& cloudData, const std::string& /*localData*/) {
    auto& prefs = world().prefs();
    std::optional<SaveFileContent> save;
    // A text without the marker is taken as no save at all and passes without a log line; one that
    // has it but fails to parse is logged as damaged.
    if (cloudData.find(SaveFileFormat::UNLOCK_COUNT_MARKER) != std::string::npos) {
        auto read = SaveFileFormat::read(cloudData);
        if (read) {
            save = *read;
        } else {
            engine::log("cloud save is damaged, the local save is kept (" + read.error() + ")");
        }
    }
    // Either way the cloud has answered, so later save requests are served again.
    prefs.set_int(SavedProgress::LOAD_FROM_SERVER_KEY, 0);
    // Must be set before SaveData1 below, which otherwise writes only the file.
    isCloudDataLoaded = true;
    if (!save) {
        savegameLocally_island1();
        SaveData1();
        return;
    }
    // After a merge only the file is rewritten here; the combined progress reaches the cloud with
    // the next save request.
    apply_save(*save);
    // The file mirrors the merged store, which holds at least what the download held.
    savegameLocally_island1();
}

void Hospital_SaveData::SaveData1() {
    if (isCloudDataLoaded && is_signed_in()) {
        // Set before opening, because the handler chooses by it and, without services, is called
        // straight away.
        isSaving = true;
        open_snapshot();
    } else {
        savegameLocally_island1();
    }
}

void Hospital_SaveData::Save_to_cloud() {
    // Comes first because it refreshes `fileBytes`, the text that SaveGame commits. When the
    // player is signed out, the file is all that is saved.
    savegameLocally_island1();
    if (!is_signed_in()) return;
    isSaving = true;
    open_snapshot();
}

void Hospital_SaveData::SaveGame(const platform::Snapshot& game) {
    // The parked text follows the local save, so a later LoadingBtn would apply this text and not
    // an older download.
    tarvex_engine::loadedstring = fileBytes;
    platform::GameServices* services = cloud();
    if (!services) return;
    services->commit_snapshot(game, SaveFileFormat::to_ascii(fileBytes));  // a failed commit changes nothing
}

platform::ConflictChoice Hospital_SaveData::ResolveConflict(const std::optional<platform::Bytes>& base,
                                                            const std::optional<platform::Bytes>& conflicting) {
    using platform::ConflictChoice;
    // Tested first, so when both versions lack data the conflicting one is returned.
    if (!base) return ConflictChoice::Conflicting;
    if (!conflicting) return ConflictChoice::Base;
    auto count_of = [](const platform::Bytes& bytes) -> std::optional<int> {
        if (bytes.size() > SaveFileFormat::MAX_BYTES) return std::nullopt;  // no save is that long
        return SaveFileFormat::unlock_count_of(SaveFileFormat::from_ascii(bytes));
    };
    auto base_count = count_of(*base);
    auto conflicting_count = count_of(*conflicting);
    // This order settles the case where neither count can be read: the base version is kept.
    if (!conflicting_count) return ConflictChoice::Base;
    if (!base_count) return ConflictChoice::Conflicting;
    // Counts of 12 and 9 keep the base, 9 and 12 take the conflicting one, and 12 and 12 keep the
    // base.
    return *base_count >= *conflicting_count ? ConflictChoice::Base : ConflictChoice::Conflicting;
}

void Hospital_SaveData::cloud_unreachable(const char* why) {
    // Only the first reason is logged. The flag is not lowered again in this class, so while the
    // load is still pending update keeps saving to the file.
    if (!m_cloud_unreachable) engine::log(std::string("cloud save out of reach (") + why + "): saves go to the file only");
    m_cloud_unreachable = true;
}

WS_REGISTER_COMPONENT(Hospital_SaveData)

}  // namespace game
