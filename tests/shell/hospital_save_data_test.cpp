// The save component: the file a fresh installation writes, how a read save merges into the
// settings store, and how save requests meet the cloud load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/settings_store.h"
#include "engine/world.h"
#include "platform/fake_game_services.h"
#include "platform/main_thread_queue.h"
#include "platform/services.h"
#include "shell/hospital_save_data.h"
#include "shell/saved_progress.h"
#include "shell/tarvex_engine.h"
#include "tests/support/faulty_folder.h"

using game::home_script;
using game::Hospital_SaveData;
using game::SaveFileContent;
using game::SaveFileFormat;
using game::SavedProgress;
using platform::FakeAnswer;

namespace {

// 1 while the cloud save has yet to be settled, 0 once the cloud has answered and the load is
// done. An unreachable cloud leaves it at 1.
constexpr const char* LOAD_KEY = "isLoadFromServer";

std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The source folder is fixed at build time, so the golden file is found from whatever directory
// the tests run in.
std::string golden_fresh_install() {
    return read_text(std::string(WARDSHIFT_SOURCE_DIR) + "/tests/shell/golden/fresh_install_GameData.txt");
}

// An unknown key fails the test but still returns a valid index, so the caller carries on without
// leaving the array.
size_t item_index(std::string_view key) {
    for (size_t i = 0; i < game::SAVE_ITEM_COUNT; ++i)
        if (game::SAVE_ITEMS[i].key == key) return i;
    ADD_FAILURE() << "no save item " << key;
    return 0;
}

std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Tests set up the store, the files and the fake cloud first and then call boot(), because the
// component's first frame already writes the save file and begins the cloud load. After that,
// frames() moves the answers and the world forward together.
class SaveDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::set_log_to_stderr(false);
        engine::clear_log();
        saved_services = platform::services();
        platform::services() = {};
        reset_statics();
        char name[] = "/tmp/wardshift_save_XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        dir = name;
        world.set_data_dir(dir);
    }
    void TearDown() override {
        // The services may point at `fake`, a member of this fixture, so they are put back before
        // the fixture is destroyed.
        platform::services() = saved_services;
        reset_statics();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // These values outlive the world; without the reset, the flags and unlocked levels of one test
    // would leak into the next.
    static void reset_statics() {
        Hospital_SaveData::reset_statics();
        game::tarvex_engine::reset_statics();
        home_script::reset_level_progress();
    }

    void use_cloud(bool signed_in) {
        fake.signed_in = signed_in;
        platform::services().game_services = &fake;
    }
    // The object is marked to outlive scene changes, so `save` stays usable when a test loads
    // another scene. The single frame runs the component's start, after which the save file exists
    // if there is a data folder.
    Hospital_SaveData& boot() {
        engine::Object* engine_obj = world.create_object("Engine");
        engine_obj->dont_destroy_on_load();
        save = engine_obj->add_component<Hospital_SaveData>();
        frames(1);
        return *save;
    }
    // Frames with the services' answers handed over first, as the game host does.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            queue.run_pending();
            world.step(1.0 / 60.0);
        }
    }
    // Several frames, so that a chain in which one cloud answer leads to the next request can run
    // to its end.
    void settle() { frames(6); }
    // The one frame is enough for the component to see the flag and write the file. Tests that
    // look at the cloud copy call settle() afterwards, since the commit's answers come through the
    // queue.
    void request_save() {
        Hospital_SaveData::isSaveDataOnServer = true;
        frames(1);
    }
    std::string file_text() const { return read_text(dir / "GameData.txt"); }
    // Gives -1 for a missing or unreadable file, which no test expects as an amount, so a broken
    // file fails the coin checks.
    int coins_in_file() const {
        auto read = SaveFileFormat::read(file_text());
        return read ? read->items[0] : -1;
    }
    // Counts the recorded calls whose text begins with `kind`, whatever details follow it.
    size_t calls_of(const std::string& kind) const {
        return std::count_if(fake.calls.begin(), fake.calls.end(), [&](const std::string& c) { return c.rfind(kind, 0) == 0; });
    }
    std::string cloud_text() { return SaveFileFormat::from_ascii(fake.snapshots["Merlowe"].data); }
    engine::SettingsStore& prefs() { return world.prefs(); }

    platform::Services saved_services;
    platform::MainThreadQueue queue;
    // Takes a reference to `queue`, which must therefore be declared above it: members are built
    // in order and destroyed in reverse.
    platform::FakeGameServices fake{queue};
    engine::World world;
    std::filesystem::path dir;
    // Not owned; null until boot() has run.
    Hospital_SaveData* save = nullptr;
};

}  // namespace

// ---- A fresh installation ----

TEST_F(SaveDataTest, FreshInstallationWritesExactlyTheGoldenFile) {
    boot();
    EXPECT_EQ(file_text(), golden_fresh_install());
    EXPECT_EQ(save->fileBytes, file_text());
    EXPECT_EQ(save->filePath, dir.string() + "/");

    // The golden file is the one the first run is described to write.
    std::string items = "5000,10," + repeat("1,", 18) + repeat("True,", 2) + repeat("False,", 6) + repeat("0,", 20) +
                        repeat("True,", 5) + "0,";
    // Spelled out by hand, so a golden file replaced by wrong output would still fail. There are 1
    // + 49 = 50 unlock flags, 50 star values and 2 + 18 + 2 + 6 + 20 + 5 + 1 = 54 items, and each
    // list keeps a comma after its last value.
    std::string expected = "#TotalLevelUnlock_mode1#\n1\n#end#\n#Hospital_levelData#\nTrue," + repeat("False,", 49) +
                           "\n#end#\n#Hospital_levelStar#\n" + repeat("0,", 50) + "\n#end#\n#Hospital_ItemValues#\n" +
                           items + "\n#end#\n";
    EXPECT_EQ(golden_fresh_install(), expected);
}

TEST_F(SaveDataTest, FirstRunDefaultsAreWrittenOnlyWhereMissing) {
    // 77 has to survive the default of 5000, and the stored 0 has to count as present: the test
    // for a missing value goes by the key and not by a nonzero number.
    prefs().set_int("Total_money", 77);
    prefs().set_int("isHome_tuto", 0);
    boot();
    const std::map<std::string, int> want = {
        {"Total_money", 77},          {"Total_gem", 10},
        {"Hospital2Food5_upgrade", 1}, {"Hospital2room4_upgrade", 1},
        {"Hospital2player_upgrade", 1}, {"Hospital2room3_medicine_upgrade", 1},
        {"isHospitalTutorial", 1},     {"isHospitalUpgradeTutorial", 1},
        {"Hospital2room11_buy", 1},    {"Hospital2room17_buy", 0},
        {"Hospital2room16_ready_tobuy", 0}, {"Hospital2_Serve_Attendant", 0},
        {"Achivement_ECHO_Test", 0},   {"isHome_tuto", 0},
        {"is_tuto_Level_21", 1},       {LOAD_KEY, 1},
        {"totalLevelsUnlock_counting", 1},
    };
    for (const auto& [key, value] : want) {
        // Asked apart from the value because several wanted values are 0, which a key that was
        // never written might read as too.
        EXPECT_TRUE(prefs().has_key(key)) << key;
        EXPECT_EQ(prefs().get_int(key), value) << key;
    }
    auto unlocks = home_script::read_unlocks(prefs());
    EXPECT_EQ(std::count(unlocks.begin(), unlocks.end(), true), 1);
    EXPECT_TRUE(unlocks[0]);
    EXPECT_TRUE(prefs().has_key(home_script::STAR_KEY));
    EXPECT_EQ(coins_in_file(), 77);
}

TEST_F(SaveDataTest, WithoutADataFolderTheStoreIsTheOnlyCopy) {
    // Takes back the folder that SetUp gave the world. Start and save request then run without a
    // place for the file, reading reports false, and the defaults still reach the store.
    world.set_data_dir({});
    boot();
    Hospital_SaveData::isSaveDataOnServer = true;
    frames(1);
    EXPECT_TRUE(save->file_path().empty());
    EXPECT_TRUE(save->fileBytes.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "GameData.txt"));
    EXPECT_FALSE(save->ReadGameDataLocally_island1());
    EXPECT_EQ(prefs().get_int("Total_money"), 5000);
}

// ---- Reading a save merges it; progress never goes back ----

namespace {

// One row of the merge table. Each row starts from the progress that play_a_while() stores; an
// empty `changed` means that no key outside the level data may move.
struct MergeCase {
    const char* name;
    // Receives the content gathered from the store, so a row spells out only what its file has
    // different and the rest equals what is stored.
    std::function<std::string(SaveFileContent)> file;  // the file, made from the stored progress
    std::map<std::string, int> changed;                // keys that change, with their value after
    std::vector<int> unlocked_after;                   // levels unlocked after the read
    std::vector<int> stars_after;                      // stars of levels 1, 2, ... after the read
};

// Sets the named items in a copy of the content and returns the finished file text, leaving the
// caller's content as it was.
std::string with(SaveFileContent c, std::initializer_list<std::pair<std::string_view, int>> items) {
    for (auto [key, value] : items) c.items[item_index(key)] = value;
    return SaveFileFormat::write(c);
}

// Levels count from 1 and the arrays from 0, so level 9 sets unlocks[8]. Levels and stars not
// listed are cleared. The count is passed separately from the list, and the two have to be kept in
// step by the caller.
SaveFileContent with_levels(SaveFileContent c, int count, std::vector<int> unlocked, std::vector<int> stars) {
    c.unlock_count = count;
    c.unlocks = {};
    for (int level : unlocked) c.unlocks[level - 1] = true;
    c.stars = {};
    std::copy(stars.begin(), stars.end(), c.stars.begin());
    return c;
}

// Cuts from the marker through the section's closing line; 6 is the length of "#end#" plus its
// line break. The marker has to be present in the text.
std::string without_section(std::string text, const std::string& marker) {
    size_t begin = text.find(marker);
    size_t end = text.find("#end#\n", begin) + 6;
    return text.erase(begin, end - begin);
}

// Used both to fill the store and as the expected result of rows that leave the levels alone.
// Levels 4 and 5 are unlocked without stars, so a row can raise them from 0.
const std::vector<int> STORED_LEVELS = {1, 2, 3, 4, 5};
const std::vector<int> STORED_STARS = {3, 2, 1, 0, 0};

// The rows fix the merge rules. Amounts and upgrades keep the larger value, a bought room stays
// bought, and a finished tutorial (0) stays finished. Levels merge only if the file's unlock count
// is at least the stored one: stored stars 3,2,1 against 1,3,3 give 3,3,3, and level 5 stays
// although the file lacks it. A file that does not parse changes nothing, not even through its
// intact sections.
const MergeCase MERGE_CASES[] = {
    {"fewer coins in the file", [](auto c) { return with(c, {{"Total_money", 500}}); }, {}, STORED_LEVELS, STORED_STARS},
    {"more coins in the file", [](auto c) { return with(c, {{"Total_money", 1200}}); }, {{"Total_money", 1200}},
     STORED_LEVELS, STORED_STARS},
    {"the file says True for a finished tutorial", [](auto c) { return with(c, {{"isHome_tuto", 1}}); }, {},
     STORED_LEVELS, STORED_STARS},
    {"the file says False for a running tutorial", [](auto c) { return with(c, {{"is_tuto_Level_1", 0}}); },
     {{"is_tuto_Level_1", 0}}, STORED_LEVELS, STORED_STARS},
    {"the file says False for a bought room", [](auto c) { return with(c, {{"Hospital2room12_buy", 0}}); }, {},
     STORED_LEVELS, STORED_STARS},
    {"the file says True for a room not bought", [](auto c) { return with(c, {{"Hospital2room16_buy", 1}}); },
     {{"Hospital2room16_buy", 1}}, STORED_LEVELS, STORED_STARS},
    {"an equal upgrade level and a lower one", [](auto c) { return with(c, {{"Hospital2Food1_upgrade", 3}, {"Hospital2Food2_upgrade", 0}}); },
     {}, STORED_LEVELS, STORED_STARS},
    {"fewer unlocked levels: the levels stay, the items are still taken",
     [](auto c) { return with(with_levels(c, 3, {1, 2, 3}, {3, 3, 3}), {{"Total_money", 1200}}); },
     {{"Total_money", 1200}}, STORED_LEVELS, STORED_STARS},
    {"as many unlocked levels: merged level by level",
     [](auto c) { return SaveFileFormat::write(with_levels(c, 5, {1, 2, 3, 4, 9}, {1, 3, 3, 0, 0, 0, 0, 0, 2})); }, {},
     {1, 2, 3, 4, 5, 9}, {3, 3, 3, 0, 0, 0, 0, 0, 2}},
    {"more unlocked levels: merged, better stars kept",
     [](auto c) { return SaveFileFormat::write(with_levels(c, 7, {1, 2, 3, 4, 5, 6, 7}, {1, 1, 1, 1, 1, 1, 1})); }, {},
     {1, 2, 3, 4, 5, 6, 7}, {3, 2, 1, 1, 1, 1, 1}},
    {"a missing section: nothing is taken",
     [](auto c) {
         // The remaining sections hold more levels and more coins than the store, so anything
         // taken from them would be visible.
         return without_section(with(with_levels(c, 7, {1, 2, 3, 4, 5, 6, 7}, {3, 3, 3, 3, 3, 3, 3}), {{"Total_money", 9999}}),
                                "#Hospital_levelStar#");
     },
     {}, STORED_LEVELS, STORED_STARS},
    {"a file cut inside the item section: nothing is taken",
     [](auto c) {
         std::string text = with(with_levels(c, 7, {1, 2, 3, 4, 5, 6, 7}, {3, 3, 3, 3, 3, 3, 3}),
                                 {{"Total_money", 9999}, {"Total_gem", 999}, {"is_tuto_Level_1", 0}});
         // The marker and its line break take 22 of the 60 characters, leaving 38 of the item
         // list. The raised coins and gems, 9999 and 999, are inside that part and would leak from
         // a reader that applied values as it went.
         return text.substr(0, text.find("#Hospital_ItemValues#") + 60);
     },
     {}, STORED_LEVELS, STORED_STARS},
    {"a value that is not a number: nothing is taken",
     [](auto c) {
         std::string text = with(with_levels(c, 7, {1, 2, 3, 4, 5, 6, 7}, {3, 3, 3, 3, 3, 3, 3}), {{"Total_money", 9999}});
         // Only the middle 1 becomes a letter. Both strings are 7 characters long, so the number
         // of values and all section lines stay right and the bad number is the sole reason to
         // refuse the file.
         return text.replace(text.find(",1,1,1,"), 7, ",1,l,1,");
     },
     {}, STORED_LEVELS, STORED_STARS},
    {"no count line: nothing is taken",
     [](auto c) {
         std::string text = with(with_levels(c, 7, {1, 2, 3, 4, 5, 6, 7}, {3, 3, 3, 3, 3, 3, 3}), {{"Total_money", 9999}});
         // Removes the line with the 7 but keeps one line break, so the section's marker and end
         // line still stand on lines of their own.
         return text.replace(text.find("\n7\n"), 3, "\n");
     },
     {}, STORED_LEVELS, STORED_STARS},
};

class SaveMergeTest : public SaveDataTest, public ::testing::WithParamInterface<MergeCase> {
protected:
    // A player some way into the game.
    void play_a_while() {
        // Called after boot(), so these values replace the first-run defaults. They lie above the
        // lowest values and below the highest, which lets a file's value be lower or higher.
        prefs().set_int("Total_money", 800);
        prefs().set_int("Total_gem", 20);
        prefs().set_int("Hospital2Food1_upgrade", 3);
        prefs().set_int("isHome_tuto", 0);
        prefs().set_int("Hospital2room12_buy", 1);
        home_script::UnlockArray unlocks{};
        for (int level : STORED_LEVELS) unlocks[level - 1] = true;
        home_script::StarArray stars{};
        std::copy(STORED_STARS.begin(), STORED_STARS.end(), stars.begin());
        home_script::write_unlocks(prefs(), unlocks);
        home_script::write_stars(prefs(), stars);
    }
};

}  // namespace

// Compares the whole store before and after one read, so a key that changes or appears without
// being listed in the row fails as well.
TEST_P(SaveMergeTest, StoreAfterReadingTheFile) {
    const MergeCase& c = GetParam();
    boot();
    play_a_while();
    // Gathered after play_a_while(), so the row's file is a variation on the very progress it will
    // be merged into.
    std::string file = c.file(SavedProgress::gather(prefs()));
    auto before = prefs().snapshot();
    {
        // The block closes the stream, which puts the text on disk before the component reads it.
        std::ofstream out(dir / "GameData.txt", std::ios::binary | std::ios::trunc);
        out << file;
    }
    bool taken = save->ReadGameDataLocally_island1();
    // The read must report success exactly when the parser accepts the text, including rows where
    // a readable file changes nothing.
    EXPECT_EQ(taken, SaveFileFormat::read(file).ok());

    // Every key but the level arrays (checked below) and the recount is as before, save the changed ones.
    auto after = prefs().snapshot();
    for (auto* skip : {home_script::UNLOCK_KEY, home_script::STAR_KEY, SavedProgress::UNLOCK_COUNT_KEY}) {
        before.erase(skip);
        after.erase(skip);
    }
    // Turns the earlier state into the expected one by laying the row's changes over it.
    for (const auto& [key, value] : c.changed) before[key] = value;
    EXPECT_EQ(after, before);

    home_script::UnlockArray unlocked{};
    for (int level : c.unlocked_after) unlocked[level - 1] = true;
    home_script::StarArray stars{};
    std::copy(c.stars_after.begin(), c.stars_after.end(), stars.begin());
    EXPECT_EQ(home_script::read_unlocks(prefs()), unlocked);
    EXPECT_EQ(home_script::read_stars(prefs()), stars);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveMergeTest, ::testing::ValuesIn(MERGE_CASES), [](const auto& info) {
    std::string name = info.param.name;
    // Test names may hold only letters, digits and underscores, so "more coins in the file"
    // becomes "more_coins_in_the_file". The cast is needed because isalnum is undefined for
    // negative characters.
    std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return name;
});

// Open scenes work on static arrays beside the store. The merge has to raise those too: level 3
// opens with 2 stars, while level 1 keeps its 3 stars against the file's 1.
TEST_F(SaveDataTest, AMergedReadAlsoRaisesTheLevelProgressOfOpenScenes) {
    boot();
    home_script::mode1_level_unlock[0] = true;
    home_script::mode1_level_unlock[1] = true;
    home_script::mode1_level_star_value[0] = 3;
    SaveFileContent cloud = SavedProgress::gather(prefs());
    cloud.unlock_count = 3;
    cloud.unlocks[1] = cloud.unlocks[2] = true;
    cloud.stars[0] = 1;
    cloud.stars[2] = 2;
    // The unnamed stream is destroyed at the end of this statement, so the file is complete before
    // the read below.
    std::ofstream(dir / "GameData.txt", std::ios::binary | std::ios::trunc) << SaveFileFormat::write(cloud);

    ASSERT_TRUE(save->ReadGameDataLocally_island1());
    EXPECT_TRUE(home_script::mode1_level_unlock[2]);
    EXPECT_EQ(home_script::mode1_level_star_value[0], 3);
    EXPECT_EQ(home_script::mode1_level_star_value[2], 2);
    EXPECT_EQ(save->previousLevelsUnlock, 3);
}

TEST_F(SaveDataTest, ReadingASaveOnTheHomeScreenOpensItAgain) {
    world.register_scene("home", [](engine::World&) {});
    world.register_scene("lunvek_store", [](engine::World&) {});
    boot();
    for (const char* scene : {"lunvek_store", "home"}) {
        ASSERT_TRUE(world.load_scene_now(scene).ok());
        ASSERT_TRUE(save->ReadGameDataLocally_island1());
        // Checked before the next frame, while a requested scene change is still pending. Reading
        // on the home screen asks for that scene again; reading in the other scene asks for
        // nothing.
        EXPECT_EQ(world.has_pending_scene(), std::string(scene) == "home") << scene;
        frames(1);
    }
}

// ---- Save requests and the cloud load ----

TEST_F(SaveDataTest, SaveRequestsWaitForTheCloudLoadAndThePlayersAnswer) {
    // Follows one cloud load through three stages: the download is running, the player has been
    // asked, and the player has said yes. Requests in the first two must leave both the file and
    // the cloud as they were.
    use_cloud(true);
    SaveFileContent cloud_save{};
    cloud_save.unlock_count = 4;
    for (int i = 0; i < 4; ++i) cloud_save.unlocks[i] = true;
    cloud_save.items[item_index("Total_money")] = 6000;
    fake.snapshots["Merlowe"].data = SaveFileFormat::to_ascii(SaveFileFormat::write(cloud_save));
    // Holds back the answer to the open request until release_held(), which keeps the download
    // running during the first save request.
    fake.open_answer = FakeAnswer::Hold;
    boot();
    settle();
    const std::string at_start = file_text();

    prefs().set_int("Total_money", 5100);
    request_save();
    EXPECT_EQ(file_text(), at_start) << "a request while the download runs wrote the file";
    EXPECT_EQ(calls_of("commit"), 0u);
    EXPECT_FALSE(Hospital_SaveData::isSaveDataOnServer) << "the request is cleared all the same";

    fake.open_answer = FakeAnswer::Succeed;
    fake.answers().release_held();
    settle();
    EXPECT_TRUE(game::tarvex_engine::dataOnServer);
    EXPECT_EQ(game::tarvex_engine::loadedstring, SaveFileFormat::write(cloud_save));
    request_save();
    EXPECT_EQ(file_text(), at_start) << "a request while the player has not answered wrote the file";

    save->LoadingBtn();  // "yes"
    settle();
    EXPECT_EQ(prefs().get_int(LOAD_KEY), 0);
    // The store held 5100 and the cloud 6000, so the merge takes the cloud's larger amount.
    EXPECT_EQ(prefs().get_int("Total_money"), 6000);
    EXPECT_EQ(home_script::read_unlocks(prefs())[3], true);
    EXPECT_EQ(coins_in_file(), 6000) << "the file mirrors the merged store";

    prefs().set_int("Total_money", 6100);
    request_save();
    settle();
    EXPECT_EQ(coins_in_file(), 6100);
    // One commit in total: neither the two early requests nor the accepted cloud save sent
    // anything, only this last request did.
    EXPECT_EQ(calls_of("commit"), 1u);
    EXPECT_EQ(cloud_text(), file_text());
    EXPECT_EQ(game::tarvex_engine::loadedstring, file_text());
}

namespace {

// The defaults describe a cloud that works, so a row lists values only as far as the step that
// breaks.
struct OutOfReachCase {
    const char* name;
    bool services = true;
    bool signed_in = true;
    FakeAnswer sign_in = FakeAnswer::Succeed;
    FakeAnswer open = FakeAnswer::Succeed;
    FakeAnswer read = FakeAnswer::Succeed;
};

class CloudOutOfReachTest : public SaveDataTest, public ::testing::WithParamInterface<OutOfReachCase> {};

const OutOfReachCase OUT_OF_REACH[] = {
    {"no_game_services", false},
    {"sign_in_fails", true, false, FakeAnswer::Fail},
    {"snapshot_cannot_be_opened", true, true, FakeAnswer::Succeed, FakeAnswer::Fail},
    {"snapshot_cannot_be_read", true, true, FakeAnswer::Succeed, FakeAnswer::Succeed, FakeAnswer::Fail},
};

}  // namespace

TEST_P(CloudOutOfReachTest, SaveRequestsWriteTheFileButLeaveTheUnreadCloudAlone) {
    const OutOfReachCase& c = GetParam();
    // Without services nothing is installed, and the fake's settings below then have no effect.
    if (c.services) use_cloud(c.signed_in);
    fake.sign_in_answer = c.sign_in;
    fake.open_answer = c.open;
    fake.read_answer = c.read;
    // Text that is no save and that the component would never write, so any overwriting of the
    // cloud copy is noticed.
    fake.snapshots["Merlowe"].data = SaveFileFormat::to_ascii("cloud progress of another device");
    boot();
    settle();
    EXPECT_TRUE(save->is_cloud_unreachable());

    prefs().set_int("Total_money", 4321);
    request_save();
    settle();
    EXPECT_EQ(coins_in_file(), 4321);
    EXPECT_EQ(save->fileBytes, file_text());
    EXPECT_EQ(calls_of("commit"), 0u);
    EXPECT_EQ(cloud_text(), "cloud progress of another device");
    EXPECT_EQ(prefs().get_int(LOAD_KEY), 1) << "the next run still offers the cloud save";
    EXPECT_FALSE(game::tarvex_engine::dataOnServer);
}

INSTANTIATE_TEST_SUITE_P(Cases, CloudOutOfReachTest, ::testing::ValuesIn(OUT_OF_REACH),
                         [](const auto& info) { return std::string(info.param.name); });

// Data that is present but blank still leads to the question, and nothing is committed before the
// answer. Yes then has nothing to merge and sends the local save up.
TEST_F(SaveDataTest, ANewEmptySnapshotStillAsksAndYesPushesTheLocalSave) {
    use_cloud(true);
    boot();
    settle();
    EXPECT_TRUE(game::tarvex_engine::dataOnServer);
    EXPECT_EQ(game::tarvex_engine::loadedstring, "");
    EXPECT_EQ(calls_of("commit"), 0u);

    save->LoadingBtn();
    settle();
    EXPECT_EQ(prefs().get_int(LOAD_KEY), 0);
    EXPECT_TRUE(save->isCloudDataLoaded);
    EXPECT_EQ(calls_of("commit"), 1u);
    EXPECT_EQ(cloud_text(), golden_fresh_install());
}

// Here the read succeeds but hands over no data at all. There is nothing to ask the player about,
// so the load counts as done and the local save goes up at once.
TEST_F(SaveDataTest, ASnapshotWithoutDataPushesTheLocalSaveWithoutAsking) {
    use_cloud(true);
    fake.read_gives_no_data = true;
    boot();
    settle();
    EXPECT_FALSE(game::tarvex_engine::dataOnServer);
    EXPECT_EQ(prefs().get_int(LOAD_KEY), 0);
    EXPECT_EQ(cloud_text(), file_text());

    prefs().set_int("Total_gem", 55);
    request_save();
    settle();
    EXPECT_EQ(cloud_text(), file_text()) << "later requests commit again";
    // One commit came from the load itself and one from the request.
    EXPECT_EQ(calls_of("commit"), 2u);
}

TEST_F(SaveDataTest, ADamagedDownloadIsNotTakenAndTheLocalSaveReplacesIt) {
    use_cloud(true);
    SaveFileContent cloud_save = {};
    cloud_save.unlock_count = 30;
    cloud_save.items[item_index("Total_money")] = 99999;
    std::string cut = SaveFileFormat::write(cloud_save);
    // The 20 characters take away the closing line of the item section and the last values before
    // it. The count of 30 and the 99999 coins are still in the text, so taking any part of it
    // would show.
    cut.resize(cut.size() - 20);
    fake.snapshots["Merlowe"].data = SaveFileFormat::to_ascii(cut);
    boot();
    settle();
    // The question appears although the download is damaged; the damage comes to light only when
    // the player accepts it.
    ASSERT_TRUE(game::tarvex_engine::dataOnServer);
    auto before = prefs().snapshot();

    save->LoadingBtn();
    settle();
    auto after = prefs().snapshot();
    // This key is left out of the comparison because finishing the load changes it from 1 to 0,
    // which is checked on its own below.
    after.erase(LOAD_KEY);
    before.erase(LOAD_KEY);
    EXPECT_EQ(after, before) << "nothing of the damaged download was taken";
    EXPECT_EQ(prefs().get_int(LOAD_KEY), 0);
    EXPECT_EQ(cloud_text(), golden_fresh_install());
    auto lines = engine::log_lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](auto& l) { return l.find("cloud save is damaged") != std::string::npos; }));
}

TEST_F(SaveDataTest, AfterTheCloudLoadEveryRequestWritesTheFileThenCommitsItsText) {
    use_cloud(true);
    // Set before boot(), so the component starts as on a later run, with the cloud load behind it.
    prefs().set_int(LOAD_KEY, 0);
    boot();
    settle();
    EXPECT_EQ(calls_of("open"), 0u) << "no download once the cloud load is done";

    for (int coins : {5100, 5200}) {
        prefs().set_int("Total_money", coins);
        request_save();
        // Checked before settle(): the file does not wait for the cloud, so a slow or failing
        // commit costs no local progress.
        EXPECT_EQ(coins_in_file(), coins) << "the file is written in the frame of the request";
        settle();
        EXPECT_EQ(cloud_text(), file_text());
    }
    EXPECT_EQ(calls_of("commit"), 2u);

    fake.signed_in = false;
    prefs().set_int("Total_money", 5300);
    request_save();
    settle();
    EXPECT_EQ(coins_in_file(), 5300) << "signed out, the file is still written";
    // Still the two commits from the loop; the request made while signed out added none.
    EXPECT_EQ(calls_of("commit"), 2u);
}

// A readable save padded past any real save's length.
std::optional<platform::Bytes> oversized(std::optional<platform::Bytes> save) {
    // Adds 71,680 spaces after the save. The argument is a copy, so the caller's bytes stay as
    // they were, but it must hold data.
    save->insert(save->end(), 70 * 1024, ' ');
    return save;
}

TEST_F(SaveDataTest, ConflictingSnapshotsAreSettledByTheirUnlockCounts) {
    // Makes saves that differ only in their unlock count, so nothing else can decide the choice.
    auto bytes = [](int count) {
        SaveFileContent c;
        c.unlock_count = count;
        return std::optional<platform::Bytes>(SaveFileFormat::to_ascii(SaveFileFormat::write(c)));
    };
    const std::optional<platform::Bytes> none;
    const std::optional<platform::Bytes> unreadable = SaveFileFormat::to_ascii("damaged");
    using platform::ConflictChoice;
    // The higher unlock count wins and a tie goes to the base. Missing or unreadable data loses
    // even to a readable count of 0, and if neither side can be read the base stays. The oversized
    // base counts as unreadable: its 40 levels lose to 2.
    struct Case {
        const char* name;
        std::optional<platform::Bytes> base, conflicting;
        ConflictChoice want;
    } cases[] = {
        {"7 against 7", bytes(7), bytes(7), ConflictChoice::Base},
        {"6 against 9", bytes(6), bytes(9), ConflictChoice::Conflicting},
        {"9 against 6", bytes(9), bytes(6), ConflictChoice::Base},
        {"no base data", none, bytes(1), ConflictChoice::Conflicting},
        {"no conflicting data", bytes(1), none, ConflictChoice::Base},
        {"unreadable base", unreadable, bytes(0), ConflictChoice::Conflicting},
        {"unreadable conflicting", bytes(0), unreadable, ConflictChoice::Base},
        {"both unreadable", unreadable, unreadable, ConflictChoice::Base},
        {"a base far longer than any save", oversized(bytes(40)), bytes(2), ConflictChoice::Conflicting},
    };
    for (const auto& c : cases) EXPECT_EQ(Hospital_SaveData::ResolveConflict(c.base, c.conflicting), c.want) << c.name;
}

TEST_F(SaveDataTest, ACloudCopyLongerThanAnySaveIsRefusedUnreadAndTheLocalSaveReplacesIt) {
    use_cloud(true);
    SaveFileContent cloud_save = {};
    cloud_save.unlock_count = 30;
    cloud_save.items[item_index("Total_money")] = 99999;
    // The padded text is a good save apart from its length, so the length alone causes the
    // refusal. Unlike the damaged download, this copy is replaced without LoadingBtn() being
    // called.
    fake.snapshots["Merlowe"].data = *oversized(SaveFileFormat::to_ascii(SaveFileFormat::write(cloud_save)));
    boot();
    settle();
    EXPECT_EQ(prefs().get_int("Total_money"), 5000);
    EXPECT_EQ(prefs().get_int(LOAD_KEY), 0) << "the cloud has answered";
    EXPECT_EQ(cloud_text(), golden_fresh_install()) << "the local save replaced the refused copy";
    auto lines = engine::log_lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](auto& l) { return l.find("larger than any save; refused") != std::string::npos; }));
}

// ---- A settings store that lost its content ----

struct LostStoreCase {
    const char* name;
    std::string store_bytes;  // what settings.db holds at start; "-" for no file at all
};

class LostStoreTest : public SaveDataTest, public ::testing::WithParamInterface<LostStoreCase> {};

TEST_P(LostStoreTest, TakesTheProgressBackFromTheSaveFileBeforeRewritingIt) {
    // The values are chosen to differ from a first run's. 777 coins are fewer than the default
    // 5000, and the finished tutorial is 0 where the default is 1, so merging the file into
    // freshly written defaults would give wrong results.
    SaveFileContent kept = {};
    kept.unlock_count = 3;
    kept.unlocks[0] = kept.unlocks[1] = kept.unlocks[2] = true;
    kept.stars[0] = 3;
    kept.stars[1] = 2;
    kept.items[item_index("Total_money")] = 777;
    kept.items[item_index("Total_gem")] = 42;
    kept.items[item_index("Hospital2room1_upgrade")] = 4;
    kept.items[item_index("isHospitalTutorial")] = 0;
    {
        // Has to be in place before boot(), because the component's start rewrites this file from
        // the store.
        std::ofstream out(dir / "GameData.txt", std::ios::binary);
        out << SaveFileFormat::write(kept);
    }
    if (std::string(GetParam().store_bytes) != "-") {
        std::ofstream out(dir / "settings.db", std::ios::binary);
        out << GetParam().store_bytes;
    }
    // Opened only after the store's file has been arranged, so opening meets the damaged, blank or
    // missing state of the case.
    world.set_prefs(engine::SettingsStore::open(dir / "settings.db"));
    boot();
    settle();

    const std::map<std::string, int> want = {
        {"Total_money", 777}, {"Total_gem", 42}, {"Hospital2room1_upgrade", 4},
        {"isHospitalTutorial", 0}, {"totalLevelsUnlock_counting", 3},
    };
    for (const auto& [key, value] : want) EXPECT_EQ(prefs().get_int(key), value) << key;
    auto unlocks = home_script::read_unlocks(prefs());
    EXPECT_EQ(std::count(unlocks.begin(), unlocks.end(), true), 3);
    EXPECT_EQ(home_script::read_stars(prefs())[1], 2);
    EXPECT_EQ(coins_in_file(), 777) << "the file was rewritten only after it was read";
    auto lines = engine::log_lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](auto& l) { return l.find("reading it back from") != std::string::npos; }));
}

INSTANTIATE_TEST_SUITE_P(Stores, LostStoreTest,
                         ::testing::Values(LostStoreCase{"damaged", "coins=250 and other text, not a database at all"},
                                           LostStoreCase{"empty", ""}, LostStoreCase{"missing", "-"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveDataTest, AnIntactStoreIsNotOverwrittenByTheSaveFile) {
    {
        // The block ends this store before the same file is opened again below.
        auto store = engine::SettingsStore::open(dir / "settings.db");
        store->set_int("Total_money", 300);  // spent since the file was last written
    }
    SaveFileContent older = {};
    older.unlock_count = 1;
    older.unlocks[0] = true;
    // More than the 300 in the store: an ordinary merge at start would lift the coins to 900.
    // Getting 300 shows that an intact store is not merged with the file, which is then rewritten
    // from the store.
    older.items[item_index("Total_money")] = 900;
    {
        std::ofstream out(dir / "GameData.txt", std::ios::binary);
        out << SaveFileFormat::write(older);
    }
    world.set_prefs(engine::SettingsStore::open(dir / "settings.db"));
    boot();
    EXPECT_EQ(prefs().get_int("Total_money"), 300);
    EXPECT_EQ(coins_in_file(), 300);
}

TEST_F(SaveDataTest, AReadOnlyDataFolderStillShowsTheStoredProgressAndSaysSo) {
    {
        auto store = engine::SettingsStore::open(dir / "settings.db");
        store->set_int("Total_money", 1234);
        store->set_int("Total_gem", 56);
        store->set_int("isHome_tuto", 0);
    }
    // Made after the store has been filled, since nothing can be written to the folder from here
    // until release().
    test_support::ReadOnlyFolder read_only(dir);
    // Some environments ignore the permission bits, for example when the tests run as root, and
    // then this case cannot be set up.
    if (!read_only.ok()) GTEST_SKIP() << "cannot make a folder read-only here: " << read_only.why_not();
    world.set_prefs(engine::SettingsStore::open(dir / "settings.db"));
    boot();
    settle();
    EXPECT_EQ(prefs().get_int("Total_money"), 1234);
    EXPECT_EQ(prefs().get_int("Total_gem"), 56);
    EXPECT_EQ(prefs().get_int("isHome_tuto"), 0) << "no first-run tutorial";
    EXPECT_NE(world.notice().find("cannot be saved"), std::string::npos) << world.notice();
    // A change made while the folder refuses writes; it has to wait in memory and must not be
    // lost.
    prefs().set_int("Total_money", 1300);
    frames(3);
    read_only.release();
    // 100 frames of 1/60 s are about 1.7 s of game time, which gives the store room to try the
    // write again.
    frames(100);
    EXPECT_FALSE(prefs().is_dirty()) << "written once the folder could be written";
    // Opens the file as a second store, so the amount comes from disk and not from the memory of
    // the store under test.
    EXPECT_EQ(engine::SettingsStore::open(dir / "settings.db")->get_int("Total_money"), 1300);
}
