// The first hospital's customer manager in a small level scene: patients from its pools with
// diseases named by the rooms of the level table, sofa and wheelchair patients marked for their
// visit, and the release of seated patients, which waits for the wheelchair room.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "customer_manager_scene.h"
#include "level/hospital_customer.h"
#include "level/hospital_level_manager_lunvek.h"
#include "level/tutorial_flags.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;
using Manager = Hospital_customer_manager;

class HospitalSpawning : public ::testing::Test, public testing::CustomerManagerScene<Manager> {
protected:
    Hospital_Level_manager_lunvek& lm() { return *cm().LMR; }
    // Steps until patient n exists or limit seconds' worth of frames have run, then counts
    // patients from 1 up to the first gap. The result may be below n after a timeout, so callers
    // compare it. With patients 1, 2 and 4 present it returns 2.
    int run_until_patients(int n, double limit = 40) {
        for (int i = 0; i < static_cast<int>(limit / FRAME) && !patient(n); ++i) step();
        int count = 0;
        while (patient(count + 1)) ++count;
        return count;
    }
};

TEST_F(HospitalSpawning, Level1BringsThreeTeethPatientsAskingForFood3) {
    load(1);
    EXPECT_EQ(Manager::customer_total, 3);
    EXPECT_EQ(world.prefs().get_int("HospitalFood4_upgrade"), 1);
    EXPECT_NE(cm().fc_details, nullptr);
    start_opening_run(4);
    EXPECT_EQ(run_until_patients(3), 3);
    // Time goes on after the third patient, so that a fourth one would have had the chance to
    // appear.
    run(6);
    EXPECT_EQ(patient(4), nullptr);
    for (int n = 1; n <= 3; ++n) {
        auto* p = record<Hospital_customer>(n);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->cust_type, 1);
        EXPECT_EQ(p->cust_disease, "11") << "teeth: room 11";
        EXPECT_EQ(p->food_req_list, (Strings{"Food3"}));
        EXPECT_EQ(p->food_counter_list, (std::vector<int>{3}));
    }
}

TEST_F(HospitalSpawning, DiseasePicturesAreTheRoomsTheLevelTableSendsPatientsTo) {
    load(5);
    start_opening_run(4);
    // Level 5: two teeth, one lungs and one kidney patient.
    ASSERT_EQ(run_until_patients(4), 4);
    std::map<std::string, int> diseases;
    for (int n = 1; n <= 4; ++n) {
        const Hospital_customer* p = record<Hospital_customer>(n);
        // A wheelchair patient (kind 4) first carries "7", the wheelchair room, and keeps the room
        // of the level table in cust_disease_temp. Counting cust_disease for that patient would
        // put a "7" into the tally.
        diseases[p->cust_type == 4 ? p->cust_disease_temp : p->cust_disease] += 1;
    }
    EXPECT_EQ(diseases, (std::map<std::string, int>{{"11", 2}, {"12", 1}, {"14", 1}}));
}

TEST_F(HospitalSpawning, SofaAndWheelchairPatientsAreMarkedForTheSofaRequest) {
    load(25);
    struct Row {
        int kind;
        bool on_sofa;
    };
    for (const Row row : {Row{1, false}, Row{2, true}, Row{3, false}, Row{4, true}}) {
        SCOPED_TRACE("kind " + std::to_string(row.kind));
        // The rows share one world and earlier patients stay in it, so the next patient's number
        // goes on from count_gen instead of starting at 1.
        const int n = cm().count_gen + 1;
        // With one entry each in the lists of kinds, orders and diseases, the next patient can
        // only be the row's kind with disease "16".
        lm().custType = {row.kind};
        lm().custOrderNO = {2};
        lm().DiseaseType = {"16"};
        lm().custItemNO = {"Food1", "Food2", "Food3"};
        // customer_total is static and so shared by all managers. Ten leaves room for the four
        // patients of this test.
        Manager::customer_total = 10;
        cm().initial_customer = 1;
        cm().isready = true;
        // A single true entry asks for one patient. It is set last, once the lists it will draw
        // from are in place.
        cm().isGenerateCustomer = {true};
        ASSERT_GE(run_until_patients(n, 6), n);
        engine::Object* o = patient(n);
        EXPECT_EQ(holder(*o)->onsofa_request, row.on_sofa);
        const Hospital_customer* p = o->get_component<Hospital_customer>();
        if (row.kind == 4) {
            EXPECT_EQ(p->cust_disease, "7") << "first to the wheelchair room";
            EXPECT_EQ(p->cust_disease_temp, "16");
            // One item, although custOrderNO holds 2 for this row as for the others.
            EXPECT_EQ(p->food_req_list.size(), 1u);
        }
        // Kind 3 is the patient who comes with a child.
        if (row.kind == 3) EXPECT_NE(holder(*o)->customer_child.get(), nullptr);
    }
}

// One combination of tutorial flags and patient category, with whether the panel must appear. An
// empty vip_flag stands for a key that was never stored, which is not the same as a stored 0.
struct VipPanelCase {
    const char* what;
    bool vip;
    int hospital_tutorial, first_level_tutorial;
    std::optional<int> vip_flag;  // "is_tuto_vipRoom", none when missing
    bool panel;
};

class HospitalVipPanel : public HospitalSpawning, public ::testing::WithParamInterface<VipPanelCase> {};

// The first VIP patient of the hospital's tutorial, once its first level is over, holds the game
// at the VIP panel once; its tap (`vipTut_false`, beside the in-level screen) lets time run again.
TEST_P(HospitalVipPanel, TheFirstVipOfTheHospitalsTutorialShowsTheVipPanelOnce) {
    const VipPanelCase& c = GetParam();
    world.prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, c.hospital_tutorial);
    world.prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_1, c.first_level_tutorial);
    if (c.vip_flag) world.prefs().set_int("is_tuto_vipRoom", *c.vip_flag);
    load(2);
    // The small scene gets its panel here, switched off, so if it is active later the patient's
    // arrival has switched it on.
    engine::Object* panel = world.create_object("tut_vipRoom", world.create_object("tutorial"));
    panel->set_active(false);
    // All templates get the same category, so it does not matter which one the patient is made
    // from.
    for (auto& tmpl : world.find_any("templates")->children()) holder(*tmpl)->customer_category = c.vip ? "vip" : "";
    lm().custType = {1};
    lm().custOrderNO = {1};
    lm().DiseaseType = {"11"};
    lm().custItemNO = {"Food3"};
    Manager::customer_total = 3;
    cm().initial_customer = 1;
    cm().isready = true;
    cm().isGenerateCustomer = {true};
    // The frame limit turns a patient who never comes into a failed check on the next line instead
    // of an endless loop.
    for (int i = 0; i < 400 && !patient(1); ++i) step();
    ASSERT_NE(patient(1), nullptr) << c.what;
    EXPECT_EQ(panel->active_self(), c.panel) << c.what;
    EXPECT_EQ(world.time().time_scale, c.panel ? 0.0f : 1.0f) << c.what;
    // The default of 1 makes a missing key fail, so only a 0 that was really stored passes.
    if (c.panel) EXPECT_EQ(world.prefs().get_int("is_tuto_vipRoom", 1), 0) << "never again";
}

// The first row meets all the conditions and each later row changes exactly one of them, so a
// failure points at that condition. The names use the index, "case0" to "case4", because
// GoogleTest does not accept the spaces of the descriptions in a test name.
INSTANTIATE_TEST_SUITE_P(
    FirstHospital, HospitalVipPanel,
    ::testing::Values(VipPanelCase{"the first VIP", true, 1, 0, std::nullopt, true},
                      VipPanelCase{"the panel already shown", true, 1, 0, 0, false},
                      VipPanelCase{"in the first level's tutorial", true, 1, 1, std::nullopt, false},
                      VipPanelCase{"the hospital's tutorial over", true, 0, 0, std::nullopt, false},
                      VipPanelCase{"not a VIP", false, 1, 0, std::nullopt, false}),
    [](const ::testing::TestParamInfo<VipPanelCase>& info) { return "case" + std::to_string(info.index); });

// Seated patients and the hall rooms with their occupancy.
class HospitalRelease : public HospitalSpawning {
protected:
    // Seats two patients: cust1, a walk-in for room 11, and cust2 in a wheelchair, bound for room
    // 7 first and room 16 after it. load() comes first because seat() writes into the manager's
    // chair list.
    void SetUp() override {
        load(25);
        engine::Object* rooms = world.create_object("rooms");
        for (const char* name : {"room7", "room11", "room16"}) {
            room[name] = testing::FakeVisitPart::add_to(*world.create_object(name, rooms), "Hospital_rooms");
        }
        seat("cust1", 1, "11");
        seat("cust2", 4, "7", "16");
        // Written in the order of the chairs. The wheelchair patient counts with "7", the room
        // needed next, not with "16".
        cm().customer_chair_disease = {"11", "7"};
        cm().customer_onreception = {"cust1", "cust2"};
    }
    // Takes the first chair whose entry is the text "Null", which marks a free one. A free chair
    // must be left, since the search result is written to directly.
    void seat(const std::string& name, int kind, const std::string& disease, const std::string& real = "") {
        engine::Object* o = world.create_object(name);
        auto* r = o->add_component<Hospital_customer>();
        r->cust_type = kind;
        r->cust_disease = disease;
        r->cust_disease_temp = real;
        testing::FakeVisitPart::add_to(*o, "Hospital_wayHolder");
        testing::FakeVisitPart::add_to(*o, "Hospital_waymover");
        auto& chairs = cm().customer_onreception_chair;
        *std::find(chairs.begin(), chairs.end(), "Null") = name;
    }
    bool released(const std::string& name) { return walker(*world.find(name))->reset_check_wait_on_enter; }
    // Resets the flag and the name together, so that a row starts with nobody at the desk,
    // whatever the row before it did.
    void desk_clear() {
        cm().on_recption_standing = false;
        cm().on_recption.clear();
    }
    std::map<std::string, testing::FakeVisitPart*> room;
};

TEST_F(HospitalRelease, OnlyARoomWhoseNumberIsWrittenOutAmongTheSeatedDiseasesIsAnswered) {
    struct Row {
        std::vector<std::string> diseases;
        int room;
        bool seated;
    };
    // Rooms 1, 17, 71 and 111 share digits with "11" and "7", so a search inside the texts or in
    // the joined "117" could answer them wrongly. "011" equals 11 as a number but not as text, and
    // must not match either.
    const std::vector<Row> rows = {
        {{"11", "7"}, 11, true},   {{"11", "7"}, 7, true},    {{"11", "7"}, 1, false},
        {{"11", "7"}, 17, false},  {{"11", "7"}, 71, false},  {{"11", "7"}, 111, false},
        {{"16", "61"}, 61, true},  {{"011"}, 11, false},      {{"1"}, 11, false},
        {{"0"}, 0, true},          {{}, 11, false},           {{"12", "16", "19"}, 19, true},
        {{"-3"}, -3, true},        {{"3"}, -3, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.room));
        cm().customer_chair_disease = row.diseases;
        EXPECT_EQ(cm().seats_patient_for(std::to_string(row.room)), row.seated);
    }
}

TEST_F(HospitalRelease, AWalkInWaitsWhileTheWheelchairRoomIsInUse) {
    // Here the wheelchair room is in use because it holds a patient. Room 11 itself stays free
    // throughout, so only room 7 can be what holds cust1 back.
    room["room7"]->room_customer = world.find("cust2")->ref();
    cm().Check_Customer_on_Waiting(11);
    EXPECT_FALSE(released("cust1"));
    room["room7"]->room_customer.reset();
    cm().Check_Customer_on_Waiting(11);
    EXPECT_TRUE(released("cust1"));
}

TEST_F(HospitalRelease, AWheelchairPatientNeedsTheWheelchairRoomAndItsTreatmentRoomFree) {
    struct Row {
        bool room7_free;
        bool room16_free;
        bool released;
    };
    // Each of the first two rows blocks one room and the last blocks none, so each room is shown
    // to be enough to stop the release.
    for (const Row row : {Row{false, true, false}, Row{true, false, false}, Row{true, true, true}}) {
        SCOPED_TRACE(std::to_string(row.room7_free) + std::to_string(row.room16_free));
        desk_clear();
        // The world is kept between rows, so the mark of an earlier release has to be cleared
        // before the next call.
        walker(*world.find("cust2"))->reset_check_wait_on_enter = false;
        room["room7"]->isroom_empty = row.room7_free;
        room["room16"]->isroom_empty = row.room16_free;
        cm().Check_Customer_on_Waiting(7);
        EXPECT_EQ(released("cust2"), row.released);
        EXPECT_FALSE(released("cust1")) << "the calling room is the wheelchair room";
    }
}

}  // namespace
}  // namespace game
