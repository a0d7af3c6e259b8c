// The patient records' poses: what each one plays on the character picture, how it turns the
// patient and the request bubble, and where the two hospitals differ.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/animator.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital2_customer.h"
#include "level/hospital_customer.h"
#include "fake_visit_parts.h"

namespace game {
namespace {

// A patient object with the children the poses use, built in code.
template <class Record>
class PatientFixture : public ::testing::Test {
protected:
    // Builds the parts by hand and sets the record's references directly, so poses can be struck
    // before any frame has run. Tests about the record's start step the world once themselves.
    void SetUp() override {
        engine::set_log_to_stderr(false);
        world.set_prefs(engine::SettingsStore::in_memory());
        patient = world.create_object("cust1");
        img = world.create_object("img", patient);
        animator = img->add_component<engine::Animator>();
        sprite = img->add_component<engine::Sprite>();
        // An order of 5 differs from the pay slot's -999, so a test can tell whether a pose
        // changed it.
        sprite->set_sorting_order(5);
        // The eye hangs below the picture, not the patient, because a pose looks for it under the
        // picture that img_go refers to.
        eye = world.create_object("eye", img);
        bubble = world.create_object("resuest_bar", patient);
        item = world.create_object("request_item", bubble);
        back_sitting = world.create_object("back_sitting_anim", patient);
        sitting = world.create_object("sitting_anim", patient);
        record = patient->add_component<Record>();
        record->img_go = img->ref();
        record->request_item = item->ref();
    }

    // Poses are sent by name, so the tests also cover the record's table of declared operations
    // and not only the methods behind it.
    void pose(const std::string& name) { patient->send_message(name); }
    float scale_x() const { return patient->local_scale().x; }
    float bubble_x() const { return item->local_scale().x; }

    engine::World world;
    engine::Object* patient = nullptr;
    engine::Object* img = nullptr;
    engine::Object* eye = nullptr;
    engine::Object* bubble = nullptr;
    engine::Object* item = nullptr;
    engine::Object* back_sitting = nullptr;
    engine::Object* sitting = nullptr;
    engine::Animator* animator = nullptr;
    engine::Sprite* sprite = nullptr;
    Record* record = nullptr;
};

using Records = ::testing::Types<Hospital2_customer, Hospital_customer>;
// The typed suite runs each test once for each record type, which holds both hospitals to the same
// table. The base depends on the template parameter, so the tests reach its members through
// this->.
template <class Record>
class PoseTable : public PatientFixture<Record> {};
TYPED_TEST_SUITE(PoseTable, Records);

// What one pose must leave behind. Where both scales are given they have the same sign: the bubble
// lies under the patient, so a patient at -0.7 and a bubble at -1 multiply to a positive width and
// the request is not mirrored.
struct PoseRow {
    const char* pose;
    bool eye_shown;
    const char* state;  // nullptr: the state is left as it was
    float scale_x;
    std::optional<float> bubble_x;  // empty: the bubble is left as it was
};

TYPED_TEST(PoseTable, EachPosePlaysItsStateAndTurnsPatientAndBubble) {
    const PoseRow rows[] = {
        {"change_img_to_1", false, "front_walk", -0.7f, -1.0f},
        {"change_img_to_1_rotate", false, "front_walk", 0.7f, 1.0f},
        {"change_img_to_2", false, "back_walk", -0.7f, -1.0f},
        {"change_img_to_2_rotate", false, "back_walk", 0.7f, 1.0f},
        {"counter_wait_anim", false, "counter_wait", 0.7f, 1.0f},
        {"Exitcounter_wait_anim", false, "Exitcounter_wait", 0.7f, std::nullopt},
        {"idle_wait_front_anim", true, nullptr, -0.7f, -1.0f},
        {"idle_wait_front_anim_1", true, "room_waiting", -0.7f, -1.0f},
        {"waiting_counter_anim", false, "waiting_counter", -0.7f, std::nullopt},
        {"Waiting_on_recep_chair", false, "waiting_counter", -0.7f, std::nullopt},
    };
    for (const PoseRow& row : rows) {
        SCOPED_TRACE(row.pose);
        // Start from the opposite look, so every change shows.
        this->eye->set_active(!row.eye_shown);
        this->animator->play("before");
        // Only x is turned around. Keeping y and z at 0.7 lets the checks below show that a pose
        // leaves the patient's size alone.
        this->patient->set_local_scale({-row.scale_x, 0.7f, 0.7f});
        // No pose sets a bubble width of 3, so finding 3 afterwards proves that the bubble was not
        // touched. The state "before" serves the animator in the same way.
        this->item->set_local_scale({3.0f, 1.0f, 1.0f});

        this->pose(row.pose);

        EXPECT_EQ(this->eye->active_self(), row.eye_shown);
        EXPECT_EQ(this->animator->current_state(), row.state ? row.state : "before");
        EXPECT_FLOAT_EQ(this->scale_x(), row.scale_x);
        EXPECT_FLOAT_EQ(this->patient->local_scale().y, 0.7f);
        EXPECT_FLOAT_EQ(this->patient->local_scale().z, 0.7f);
        EXPECT_FLOAT_EQ(this->bubble_x(), row.bubble_x.value_or(3.0f));
    }
}

TYPED_TEST(PoseTable, APoseReachesThePictureTheSceneHasNow) {
    // Each walking frame strikes a pose; between two of them the picture's parts may change.
    enum class Change { AnotherPicture, EyeRenamedAndANewOneMade, EyeMovedElsewhere, AnimatorAddedLater };
    const std::pair<Change, const char*> rows[] = {
        {Change::AnotherPicture, "another picture"},
        {Change::EyeRenamedAndANewOneMade, "the eye renamed and a new one made"},
        {Change::EyeMovedElsewhere, "the eye moved elsewhere"},
        {Change::AnimatorAddedLater, "an animator added to a picture that had none"},
    };
    for (const auto& [change, what] : rows) {
        SCOPED_TRACE(what);
        // This pose makes the record use the fixture's eye and animator once. Should it remember
        // them, the change that follows makes that memory stale, and the next pose has to notice.
        this->pose("change_img_to_1");
        // The eye and the animator the next pose must reach (nullptr: none), and an eye it
        // must leave as it is.
        engine::Object* eye = this->eye;
        engine::Animator* animator = this->animator;
        engine::Object* untouched = nullptr;
        switch (change) {
        case Change::AnotherPicture: {
            // The patient now has two children called "img". Only the reference in img_go tells
            // them apart, so the pose must follow the reference and not search by name.
            engine::Object* img2 = this->world.create_object("img", this->patient);
            animator = img2->add_component<engine::Animator>();
            eye = this->world.create_object("eye", img2);
            untouched = this->eye;
            this->record->img_go = img2->ref();
            break;
        }
        case Change::EyeRenamedAndANewOneMade:
            // The renamed eye is still a child of the same picture, so a check of its parent alone
            // would not show that it is no longer the one to close.
            this->eye->set_name("old_eye");
            untouched = this->eye;
            eye = this->world.create_object("eye", this->img);
            break;
        case Change::EyeMovedElsewhere:
            // The picture has no eye after this, and the pose must do the rest of its work without
            // one. The old eye still exists under the patient and must stay open.
            this->eye->set_parent(this->patient);
            untouched = this->eye;
            eye = nullptr;
            break;
        case Change::AnimatorAddedLater: {
            engine::Object* img2 = this->world.create_object("img", this->patient);
            eye = this->world.create_object("eye", img2);
            this->record->img_go = img2->ref();
            this->pose("change_img_to_2");  // struck while the picture has no animator
            // The pose above met a picture without an animator. That finding must not be kept, or
            // this new animator would never play.
            animator = img2->add_component<engine::Animator>();
            break;
        }
        }
        // Both eyes are opened first, so the checks can tell the one that the pose closed from the
        // one it left alone.
        if (eye) eye->set_active(true);
        if (untouched) untouched->set_active(true);

        // The first pose left the patient at -0.7 and this one turns it to 0.7, so the scale check
        // proves that this pose took effect.
        this->pose("change_img_to_1_rotate");

        if (eye) EXPECT_FALSE(eye->active_self());
        if (untouched) EXPECT_TRUE(untouched->active_self());
        EXPECT_EQ(animator->current_state(), "front_walk");
        EXPECT_FLOAT_EQ(this->scale_x(), 0.7f);
        // The next row starts from the fixture's picture with its own eye.
        this->record->img_go = this->img->ref();
        // After the eye was moved away the picture has none, so one is made. In the other rows
        // find_child gives the picture's present eye, which may be the one created by that row.
        if (!this->img->find_child("eye")) this->eye = this->world.create_object("eye", this->img);
        else this->eye = this->img->find_child("eye");
    }
}

TYPED_TEST(PoseTable, IdlePosesFaceRightOnlyInRooms16_18And19) {
    // The three rooms that turn the patient come first, then rooms that do not. The empty name
    // stands for a patient without a room, who faces the same way as in the pose table.
    const std::pair<const char*, float> rooms[] = {{"room16", 0.7f}, {"room18", 0.7f}, {"room19", 0.7f},
                                                   {"room11", -0.7f}, {"room12", -0.7f}, {"", -0.7f}};
    for (const char* pose : {"idle_wait_front_anim", "idle_wait_front_anim_1"}) {
        for (const auto& [room, facing] : rooms) {
            SCOPED_TRACE(std::string(pose) + " in \"" + room + "\"");
            this->record->alloted_room_name = room;
            this->pose(pose);
            EXPECT_FLOAT_EQ(this->scale_x(), facing);
            EXPECT_FLOAT_EQ(this->bubble_x(), facing > 0 ? 1.0f : -1.0f) << "the bubble reads unmirrored";
        }
    }
}

TYPED_TEST(PoseTable, BackWalkWithTheAnimatorOffPlaysItsStateButKeepsTheFacing) {
    // Sets the facing to 0.7 with a bubble of 1. A back walk with the animator on would turn them
    // to -0.7 and -1, so values that stay show that the turn was skipped.
    this->pose("change_img_to_1_rotate");
    this->animator->set_enabled(false);
    this->pose("change_img_to_2");
    EXPECT_EQ(this->animator->current_state(), "back_walk");
    EXPECT_FLOAT_EQ(this->scale_x(), 0.7f);
    EXPECT_FLOAT_EQ(this->bubble_x(), 1.0f);
}

TYPED_TEST(PoseTable, SwitchWalkStandsASeatedPatientUpButLeavesAWheelchairPatient) {
    this->img->set_active(false);
    this->back_sitting->set_active(true);
    this->sitting->set_active(true);
    // The wheelchair case comes first because it must change nothing. The second half can then
    // start from the same hidden picture and visible sitting figures.
    this->record->is_on_wheel_chair = true;
    this->pose("Switch_Walk");
    EXPECT_FALSE(this->img->active_self());
    EXPECT_TRUE(this->back_sitting->active_self());
    EXPECT_TRUE(this->sitting->active_self());

    this->record->is_on_wheel_chair = false;
    this->pose("Switch_Walk");
    EXPECT_TRUE(this->img->active_self());
    EXPECT_FALSE(this->back_sitting->active_self());
    EXPECT_FALSE(this->sitting->active_self());
}

TYPED_TEST(PoseTable, StartSwitchesOnTheWalkerAndClosesTheEye) {
    auto* walker = testing::FakeVisitPart::add_to(*this->patient, std::string(TypeParam::TRAITS.walker_type));
    // The walker starts switched off and the eye open, the reverse of what the record's start must
    // leave.
    walker->set_enabled(false);
    this->eye->set_active(true);
    // One frame is enough for the record's start to run.
    this->world.step(1.0 / 60);
    EXPECT_FALSE(this->eye->active_self());
    EXPECT_TRUE(walker->enabled());
}

TYPED_TEST(PoseTable, RecordAnswersNoNameItDoesNotDeclare) {
    // An unknown name must pass without effect, and the real pose after it shows that the record
    // still answers.
    this->patient->send_message("interior_nonsense");
    this->pose("change_img_to_1");
    EXPECT_EQ(this->animator->current_state(), "front_walk");
}

using Hospital2Record = PatientFixture<Hospital2_customer>;
using HospitalRecord = PatientFixture<Hospital_customer>;

TEST_F(Hospital2Record, APaySlotPutsTheCharacterBehindTheCashDesk) {
    pose("Exitcounter_wait_anim");
    EXPECT_EQ(sprite->sorting_order(), PatientRecord::PAY_SLOT_SORTING_ORDER);
    // The plain number is checked beside the constant, so a changed constant fails here too.
    EXPECT_EQ(sprite->sorting_order(), -999);
}

TEST_F(HospitalRecord, APaySlotKeepsTheCharactersOrder) {
    pose("Exitcounter_wait_anim");
    EXPECT_EQ(sprite->sorting_order(), 5);
}

TEST_F(Hospital2Record, StartFindsTheRequestItemInTheBubble) {
    // With the reference empty, start has to search the bubble for its child "request_item".
    record->request_item.reset();
    world.step(1.0 / 60);
    EXPECT_EQ(record->request_item.get(), item);
}

TEST_F(HospitalRecord, StartKeepsTheRequestItemTheTemplateSet) {
    // This object lies outside the bubble. If start searched here as it does in the second
    // hospital, it would replace the reference with the bubble's own item.
    engine::Object* other = world.create_object("other_item");
    record->request_item = other->ref();
    world.step(1.0 / 60);
    EXPECT_EQ(record->request_item.get(), other);
}

TEST_F(Hospital2Record, InteriorPosesWalkTheFigureOrSwapItForAStillPicture) {
    engine::Object* figure2d = world.create_object("2D", patient);
    engine::Object* walk = world.create_object("walk", figure2d);
    auto* walk_animator = walk->add_component<engine::Animator>();
    engine::Object* side_idle = world.create_object("Side_idle", figure2d);
    engine::Object* chair = world.create_object("Sitting2D", figure2d);
    engine::Object* bed = world.create_object("Bedchar2D", figure2d);
    // The walking figure is reached through this reference, while the still pictures are found
    // among the children of "2D".
    record->walk2D = walk->ref();

    struct Row {
        const char* pose;
        const char* state;
        float scale_x;
    };
    // Left and right share the state "Side" and differ only in the sign of the scale, so one
    // animation serves both directions.
    const Row walks[] = {
        {"Front2D_anim", "Front", -0.7f},
        {"Back2D_anim", "Back", -0.7f},
        {"RightSide2D_anim", "Side", -0.7f},
        {"LeftSide2D_anim", "Side", 0.7f},
    };
    for (const Row& row : walks) {
        SCOPED_TRACE(row.pose);
        patient->set_local_scale({-row.scale_x, 0.7f, 0.7f});
        pose(row.pose);
        EXPECT_EQ(walk_animator->current_state(), row.state);
        EXPECT_FLOAT_EQ(scale_x(), row.scale_x);
    }

    // The still picture is hidden first, so that its appearance can only come from the pose.
    side_idle->set_active(false);
    pose("interior_recp_anim");
    EXPECT_EQ(record->current_pos, Hospital2_customer::INTERIOR_DESK_POS);
    EXPECT_FLOAT_EQ(scale_x(), 0.7f);
    EXPECT_FALSE(walk->active_self());
    EXPECT_TRUE(side_idle->active_self());

    for (auto [name, still] : {std::pair{"ChairSitting2D_anim", chair}, std::pair{"Bedchar2D_anim", bed}}) {
        SCOPED_TRACE(name);
        // The desk pose and the previous row have hidden the walking figure, so each row shows it
        // again, hides the still picture and turns the patient to 0.7. Otherwise the checks could
        // pass on what an earlier pose had left.
        walk->set_active(true);
        still->set_active(false);
        patient->set_local_scale({0.7f, 0.7f, 0.7f});
        pose(name);
        EXPECT_FALSE(walk->active_self());
        EXPECT_TRUE(still->active_self());
        EXPECT_FLOAT_EQ(scale_x(), -0.7f);
    }
}

TEST(PatientRecordNumbers, DiseaseNumberIsThePicturesWholeName) {
    Hospital2_customer record;
    // The whole name has to be a number: "11" gives 11, while "x11" and "11a" give 0 although they
    // contain digits. An empty name gives 0 as well.
    const std::pair<const char*, int> cases[] = {{"11", 11}, {"16", 16}, {"7", 7}, {"", 0}, {"x11", 0}, {"11a", 0}};
    for (const auto& [picture, number] : cases) {
        record.cust_disease = picture;
        EXPECT_EQ(record.disease_number(), number) << picture;
    }
}

TEST(PatientRecordNumbers, RequestsCarryTheirCounterNumbers) {
    Hospital_customer record;
    // The names have one, two and three digits, so reading only the last digit would fail:
    // "Food23" must give 23 and not 3. Both lists grow together, and the same index means the same
    // request.
    record.add_request("Food3");
    record.add_request("Food23");
    record.add_request("Food111");
    EXPECT_EQ(record.food_req_list, (std::vector<std::string>{"Food3", "Food23", "Food111"}));
    EXPECT_EQ(record.food_counter_list, (std::vector<int>{3, 23, 111}));
}

}  // namespace
}  // namespace game
