// The doctor himself: the hands-full texts by language, the end of a treatment, his poses on
// reopening the interior, and the bubbles of a closed interior.
#include "staff/hospital2_doctor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doctor_interior_fixture.h"

namespace game::testing {
namespace {

using Doctor = DoctorInterior;

// Sets the language in the prefs and calls set_language() directly, then reads both bubbles. The
// keys must match exactly, "japenese" included as spelled here; "English" with a capital matches
// none.
TEST_F(Doctor, TheHandsFullTextFollowsTheLanguage) {
    struct Case {
        const char* language;
        const char* text;
    };
    for (const Case& c : {Case{"english", "Hands Full"}, Case{"france", "Mains pleines"}, Case{"german", "Hände voll"},
                          Case{"spanish", "Manos llenas"}, Case{"italian", "Mani piene"},
                          Case{"portuguese", "Mãos cheias"}, Case{"russian", "Руки полные"},
                          Case{"japenese", "手がいっぱい"}, Case{"korean", "손이 꽉 찼습니다."},
                          // Any other value leaves the scene's text.
                          Case{"English", "scene text"}, Case{"", "scene text"}}) {
        SCOPED_TRACE(c.language);
        // Both labels are put back in every round; otherwise the cases that expect no change would
        // find the Korean text of the round before.
        for (const char* b : {"anim_1", "anim_2"})
            inside->find_child(std::string("doctor/hand_full_anim/") + b)->get_component<engine::Label>()->set_text("scene text");
        world->prefs().set_string("language_select", c.language);
        doctor->set_language();
        for (const char* b : {"anim_1", "anim_2"})
            EXPECT_EQ(inside->find_child(std::string("doctor/hand_full_anim/") + b)->get_component<engine::Label>()->text(), c.text);
    }
}

// Covers the three ways a treatment can end: with a station queued, with an empty queue away from
// the waiting spot, and with an empty queue when he already stands there.
TEST_F(Doctor, TheEndOfATreatmentGoesOnWithTheQueueOrToTheWaitingSpot) {
    // Queued while treating: the queue goes on.
    doctor->Doctor_Activity();
    // Doctor_Activity() has marked him as busy, so the tap is queued but does not set him walking;
    // Doctor_Idle() has to start the route.
    tap("20");
    ASSERT_FALSE(walker->isStartMoving);
    doctor->Doctor_Idle();
    EXPECT_FALSE(doctor->is_doctor_activity);
    EXPECT_TRUE(walker->isStartMoving);
    EXPECT_EQ(doctor->destination_pos_list, std::vector<int>{20});
    walk_until_still();

    // Nothing queued: to the waiting spot; and once there, a further end arrives at once.
    doctor->Doctor_Activity();
    doctor->Doctor_Idle();
    // The waiting spot goes through the same lists as a tapped station, as name "50" and position
    // 50.
    EXPECT_EQ(doctor->Food_counter_filling_list, std::vector<std::string>{"50"});
    EXPECT_EQ(doctor->destination_pos_list, std::vector<int>{50});
    walk_until_still();
    EXPECT_EQ(doctor->current_pos, 50);
    const engine::Vec3 at = body->position();
    // He is already at 50, so the entry must be taken off again without a walk; left in the list,
    // it would stand in front of the next tap.
    doctor->Doctor_Idle();
    EXPECT_FALSE(walker->isStartMoving);
    EXPECT_TRUE(doctor->Food_counter_filling_list.empty());
    EXPECT_EQ(body->position(), at);
}

// Both current_pos and destination_pos are 50 here, which tells the reopening that he is waiting
// and not on his way.
TEST_F(Doctor, ReopenedAtTheWaitingSpotHeShowsHisFrontIdle) {
    doctor->Doctor_Idle();
    walk_until_still();
    ASSERT_EQ(doctor->current_pos, 50);
    ASSERT_EQ(doctor->destination_pos, 50);
    close_interior();
    // Spoils the clip and the facing while the interior is closed, so the front idle and the scale
    // of -1 found afterwards can only come from the reopening.
    doctor->walk->get_component<engine::Animator>()->play("Doctor_Side");
    body->set_local_scale({1, 1, 1});
    open_interior();
    EXPECT_EQ(walk_clip(), "Doctor_Front_Idle");
    EXPECT_TRUE(shown("doctor/walk"));
    EXPECT_EQ(body->local_scale().x, -1.0f);
}

// He is first moved well away from the seat, so the position proves that the call places him. Of
// his poses just the sitting one may show, or two figures would be drawn at once.
TEST_F(Doctor, SeatedAtTheTableHeSitsOnHisSeat) {
    body->set_position({9, 9, 0});
    doctor->Doctor_stting_anim();
    EXPECT_EQ(body->position(), SEAT);
    EXPECT_TRUE(shown("doctor/Dr_sitting"));
    EXPECT_FALSE(shown("doctor/walk"));
    EXPECT_FALSE(shown("doctor/Side_idle"));
    EXPECT_FALSE(shown("doctor/Back_idle"));
    EXPECT_EQ(body->local_scale().x, 1.0f);
}

// Two medicines fill the cart, so the third cannot be taken when he reaches position 40. With the
// interior closed this must pass silently: no sound flag, no bubble waiting at the reopening, and
// shelf 13 still at STOCK.
TEST_F(Doctor, AFullCartInAClosedInteriorShowsNoBubbles) {
    carry({"Food11", "Food12"});
    tap_shelf("13");
    close_interior();
    walk_until_still();
    ASSERT_EQ(doctor->current_pos, 40);
    EXPECT_FALSE(SoundHandler::ishand_full);
    open_interior();
    EXPECT_FALSE(shown("doctor/hand_full_anim/anim_1"));
    EXPECT_EQ(shelf("13")->health, STOCK);
}

}  // namespace
}  // namespace game::testing
