// How the second hospital's level scene looks, from its draw list: with a room's interior open
// nothing of the hall is drawn over it (the desk patient's request bubble and patience bar, the
// order badges), while the in-level screen stays on top; the patient at the desk leaves the
// receptionist in sight; and the interior's exit button, its title and the result panels' stars
// keep clear of what stands next to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "hospital2_scene_fixture.h"

namespace game::testing {
namespace {

struct Box {
    float left, bottom, right, top;
};

bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

std::string text(const Box& b) {
    return "[" + std::to_string(b.left) + ", " + std::to_string(b.bottom) + " .. " + std::to_string(b.right) + ", " +
           std::to_string(b.top) + "]";
}

// Parts of the scene that are meant to be drawn over an open interior: the interior itself, a
// patient's interior figure and its patience bar, and the in-level screen.
bool belongs_over_interior(const std::string& path) {
    for (const char* part : {"room_interior/", "/2D/", "CustomerBar2D"})
        if (path.find(part) != std::string::npos) return true;
    return path.rfind("UI Root", 0) == 0 || path.rfind("tutorial", 0) == 0;
}

class Hospital2SceneLooksTest : public Hospital2SceneFixture {
protected:
    void prepare_world() override {
        Hospital2SceneFixture::prepare_world();
        world->prefs().set_int("isHospitalTutorial", 0);
        world->prefs().set_int("is_tuto_Level_1", 0);
    }

    std::vector<std::string> drawn_paths() {
        engine::DrawList list;
        list.rebuild(*world);
        std::vector<std::string> paths;
        for (const auto& item : list.items())
            if (engine::Object* o = item.object.get()) paths.push_back(o->path());
        return paths;
    }

    // A sprite's box in world units.
    Box sprite_box(const std::string& path) {
        engine::Object* o = find_anywhere(path);
        EXPECT_NE(o, nullptr) << path;
        auto* s = o ? o->get_component<engine::Sprite>() : nullptr;
        EXPECT_NE(s, nullptr) << path;
        if (!s) return {};
        engine::Vec3 p = o->position(), k = o->world_scale();
        float w = s->size().x * std::abs(k.x) / 2, h = s->size().y * std::abs(k.y) / 2;
        return {p.x - w, p.y - h, p.x + w, p.y + h};
    }
    // A one-line text's box: its line height, and about 0.6 of it per letter in width.
    Box text_box(const std::string& path) {
        engine::Object* o = find_anywhere(path);
        EXPECT_NE(o, nullptr) << path;
        engine::Label* l = o ? o->get_component<engine::Label>() : nullptr;
        if (!l && o)
            for (auto& c : o->components())
                if ((l = dynamic_cast<engine::Label*>(c.get()))) break;
        EXPECT_NE(l, nullptr) << path;
        if (!l) return {};
        engine::Vec3 p = o->position();
        float h = l->font_size() / 2, w = 0.3f * l->font_size() * static_cast<float>(l->text().size());
        return {p.x - w, p.y - h, p.x + w, p.y + h};
    }
};

TEST_F(Hospital2SceneLooksTest, AnOpenInteriorHasNothingOfTheHallDrawnOverIt) {
    load();
    run(8);  // the first patient waits at the desk with its request bubble and patience bar
    find_anywhere("floor_Counters/Food1/order_img")->set_active(true);
    find_anywhere("floor_Counters/Food1/orderNumber")->set_active(true);

    std::vector<std::string> hall = drawn_paths();
    auto bubble = std::find_if(hall.begin(), hall.end(),
                               [](const std::string& p) { return p.find("resuest_bar/request_bg") != std::string::npos; });
    ASSERT_NE(bubble, hall.end()) << "no patient shows a request bubble at the desk";
    const std::string patient = bubble->substr(0, bubble->find("/resuest_bar"));
    auto figure = std::find(hall.begin(), hall.end(), patient + "/img");
    ASSERT_NE(figure, hall.end());
    EXPECT_LT(figure, bubble) << "the bubble is drawn over its patient";
    EXPECT_LT(std::find(hall.begin(), hall.end(), "reception_desk"), bubble) << "and over the desk";
    // The receptionist stays in sight beside the patient at the desk, its bubble and its bar.
    const Box receptionist = sprite_box("receptionist");
    for (const std::string part : {"/img", "/resuest_bar/request_bg", "/CustomerBar"}) {
        const Box b = sprite_box(patient + part);
        EXPECT_FALSE(overlap(b, receptionist)) << patient << part << " " << text(b) << " hides the receptionist " << text(receptionist);
    }

    find_anywhere("room_interior_11/room_inside")->set_active(true);
    std::vector<std::string> paths = drawn_paths();
    auto back = std::find(paths.begin(), paths.end(), "room_interior/room_interior_11/room_inside/background");
    ASSERT_NE(back, paths.end());
    std::vector<std::string> over;
    for (auto it = back + 1; it != paths.end(); ++it)
        if (!belongs_over_interior(*it)) over.push_back(*it);
    EXPECT_TRUE(over.empty()) << "drawn over the interior: " << ::testing::PrintToString(over);
    for (const char* hud : {"UI Root/money_bg", "UI Root/time_bg/time_label", "UI Root/pause_btn"})
        EXPECT_GT(std::find(paths.begin(), paths.end(), hud), back) << hud << " stays over the interior";
}

TEST_F(Hospital2SceneLooksTest, ExitButtonsTitlesAndResultStarsKeepClearOfTheirNeighbours) {
    load();
    const Box coins = sprite_box("UI Root/money_bg"), clock = sprite_box("UI Root/time_bg");
    for (int room : {11, 12, 16, 17}) {
        const std::string inside = "room_interior_" + std::to_string(room) + "/room_inside";
        const Box exit = sprite_box(inside + "/Exit_Btn"), title = text_box(inside + "/title");
        for (const auto& [what, box] : {std::pair{"the exit button", exit}, std::pair{"the title", title}}) {
            EXPECT_FALSE(overlap(box, coins)) << room << ": " << what << " " << text(box) << " under the coins " << text(coins);
            EXPECT_FALSE(overlap(box, clock)) << room << ": " << what << " " << text(box) << " under the clock " << text(clock);
        }
        EXPECT_FALSE(overlap(exit, title)) << room;
        EXPECT_LE(exit.top, 5.0f) << room << ": the exit button stays in the view";
    }
    for (const char* panel : {"UI Root/level_fail_panel/Panel", "UI Root/level_complete_panel/Panel"}) {
        const std::string p = panel;
        const Box title = text_box(p + "/text"), first_row = text_box(p + "/text1"), last_row = text_box(p + "/text5");
        const Box button = sprite_box(p + "/restart");
        for (const char* star : {"/star1", "/star2", "/star3"}) {
            const Box s = sprite_box(p + star);
            EXPECT_FALSE(overlap(s, title)) << p << star << " " << text(s) << " over the title " << text(title);
            EXPECT_FALSE(overlap(s, first_row)) << p << star << " " << text(s) << " over the rows " << text(first_row);
        }
        EXPECT_GT(last_row.bottom, button.top) << p << ": the last row stays above the buttons";
    }
}

}  // namespace
}  // namespace game::testing
