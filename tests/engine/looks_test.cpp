// Sprites, labels, panels, buttons, bars and sliders as the draw list and taps see them.
#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/collider.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/panel.h"
#include "engine/progress_bar.h"
#include "engine/slider.h"
#include "engine/sorting_layer.h"
#include "engine/sprite.h"
#include "looks_fixture.h"

namespace engine {
namespace {

using testing::LookProbe;
using testing::LooksWorld;

std::vector<std::string> names(const std::vector<DrawItem>& items) {
    std::vector<std::string> out;
    for (auto& i : items) out.push_back(i.name);
    return out;
}

// Gives the first item of that name, or null. The pointer reaches into the caller's list, so it
// must not be used after that list is reassigned or destroyed.
const DrawItem* item_named(const std::vector<DrawItem>& items, const std::string& name) {
    for (auto& i : items)
        if (i.name == name) return &i;
    return nullptr;
}

TEST(SortingLayers, OrderedListWithDefaultForUnknownNames) {
    EXPECT_LT(SortingLayer("Background").index(), SortingLayer("Default").index());
    EXPECT_LT(SortingLayer("Default").index(), SortingLayer("Recep_wall1").index());
    EXPECT_LT(SortingLayer("room11").index(), SortingLayer("UI").index());
    EXPECT_LT(SortingLayer("UI").index(), SortingLayer("Top").index());
    // Emptying the log first makes sure that a line found below comes from this lookup of an
    // unknown name.
    clear_log();
    EXPECT_EQ(SortingLayer("Celing").name(), "Default");
    ASSERT_FALSE(log_lines().empty());
    EXPECT_NE(log_lines().back().find("Celing"), std::string::npos);
}

TEST(DrawList, ShownSpritesAndLabelsInSortingOrderWithTheirFill) {
    LooksWorld w;
    w.load(R"({"objects": [
      {"name": "hud", "components": [{"type": "Sprite", "picture": "hud_bar", "sorting_layer": "UI", "fill_amount": 0.25}]},
      {"name": "floor", "components": [{"type": "Sprite", "picture": "floor", "sorting_layer": "Floor", "size": [17.8, 10]}]},
      {"name": "near", "position": [0, 0, -1], "components": [{"type": "Sprite", "picture": "near_patient"}]},
      {"name": "far", "position": [0, 0, 2], "components": [{"type": "Sprite", "picture": "far_patient"}]},
      {"name": "badge", "components": [{"type": "TextMesh", "text": "3", "sorting_order": 5}]},
      {"name": "back", "components": [{"type": "Sprite", "picture": "back_patient", "sorting_order": -10}]},
      {"name": "hidden", "active": false, "components": [{"type": "Sprite", "picture": "hidden"}]},
      {"name": "off", "components": [{"type": "Sprite", "picture": "renderer_off", "enabled": false}]},
      {"name": "coins", "components": [{"type": "Label", "text": "250", "sorting_layer": "Top", "color": "#ff8000"}]}]})");
    auto items = w.draw();
    // The layer decides first, then sorting_order, then depth. Among the objects given no layer,
    // back_patient at -10 comes first, far at z 2 precedes near at z -1, and the badge at order 5
    // comes last. The inactive object and the disabled sprite are absent.
    EXPECT_EQ(names(items), (std::vector<std::string>{"floor", "back_patient", "far_patient", "near_patient", "3",
                                                      "hud_bar", "250"}));
    EXPECT_FLOAT_EQ(item_named(items, "hud_bar")->fill, 0.25f);
    EXPECT_FLOAT_EQ(item_named(items, "floor")->fill, 1.0f);
    EXPECT_FLOAT_EQ(item_named(items, "floor")->width, 17.8f);
    EXPECT_EQ(item_named(items, "250")->kind, DrawKind::Text);
    // Hex 80 is 128, so the green channel becomes 128 / 255.
    EXPECT_FLOAT_EQ(item_named(items, "250")->color.g, 128 / 255.0f);

    // Fill is clamped when set from code, and a change reaches the next draw list.
    w.find("hud")->get_component<Sprite>()->set_fill_amount(1.7f);
    w.find("off")->get_component<Sprite>()->set_enabled(true);
    // The list has to be fetched again, because items is a copy made before the two changes.
    items = w.draw();
    EXPECT_FLOAT_EQ(item_named(items, "hud_bar")->fill, 1.0f);
    EXPECT_NE(item_named(items, "renderer_off"), nullptr);
}

TEST(DrawList, ScaleFacingAlphaAndEffectsAreComposedDownTheTree) {
    LooksWorld w;
    // The clip moves from and to the same offset, so its effect does not depend on how far it has
    // played, and no frame needs to be stepped before drawing.
    w.load(R"({"objects": [
      {"name": "panel", "position": [2, 1, 0], "components": [{"type": "Panel", "alpha": 0.5}], "children": [
        {"name": "patient", "position": [1, 0, 0], "scale": [-0.7, 0.7, 0.7], "components": [
          {"type": "Sprite", "picture": "patient", "size": [1, 2], "color": [1, 1, 1, 0.8]},
          {"type": "Animation", "clip": "bob", "clips": [{"name": "bob", "length": 1, "loop": true,
                                                          "effect": "move", "from": [0, 1], "to": [0, 1]}]}],
         "children": [{"name": "name", "components": [{"type": "Label", "text": "Ann"}]}]}]}]})");
    Object* patient = w.find("panel/patient");
    EXPECT_EQ(patient->get_component<Sprite>()->facing(), -1);
    auto items = w.draw();
    const DrawItem* body = item_named(items, "patient");
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->flip_x);
    // The size 1 by 2 times the scale's magnitude 0.7 gives 0.7 by 1.4. The minus sign on x shows
    // up as flip_x and never as a negative width.
    EXPECT_NEAR(body->width, 0.7f, 1e-6);
    EXPECT_NEAR(body->height, 1.4f, 1e-6);
    EXPECT_NEAR(body->center.x, 3.0f, 1e-6);
    // The panel gives 1, the patient's own position 0 and the clip 1, which makes 2.
    EXPECT_NEAR(body->center.y, 2.0f, 1e-6) << "the clip's move is drawn";
    EXPECT_NEAR(patient->position().y, 1.0f, 1e-6) << "but the object stays where it is";
    EXPECT_NEAR(body->color.a, 0.4f, 1e-6) << "panel alpha x sprite alpha";
    const DrawItem* label = item_named(items, "Ann");
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->center.y, 2.0f, 1e-6) << "children follow their parent's drawn place";
    EXPECT_FALSE(label->flip_x) << "text is never mirrored";
    // The label takes the panel's 0.5 but not the 0.8 of the sprite on its parent: a panel's alpha
    // passes down the tree, a sprite's colour does not.
    EXPECT_NEAR(label->color.a, 0.5f, 1e-6);
}

TEST(DrawList, SpritesWithoutAColourGetOneFromTheirPictureName) {
    // Asking twice for one name shows that the colour depends on the name and not on the order or
    // number of calls.
    EXPECT_EQ(DrawList::placeholder_color("yellow_star"), DrawList::placeholder_color("yellow_star"));
    EXPECT_NE(DrawList::placeholder_color("yellow_star"), DrawList::placeholder_color("brown_star"));
    Color c = DrawList::placeholder_color("coin");
    for (float v : {c.r, c.g, c.b}) EXPECT_TRUE(v >= 0 && v <= 1);
}

TEST(DrawList, HitOrderMatchesDrawOrder) {
    LooksWorld w;
    w.load(R"({"objects": [
      {"name": "station", "components": [{"type": "Sprite", "picture": "station", "sorting_layer": "Default"},
                                         {"type": "BoxCollider2D", "size": [2, 2]}]},
      {"name": "blocker", "components": [{"type": "Sprite", "picture": "blocker", "sorting_layer": "Prompt", "size": [17.8, 10]},
                                         {"type": "BoxCollider", "size": [17.8, 10]}]}]})");
    // What is drawn last is seen on top, so it must also be what a touch reaches. The two objects
    // overlap, and the smaller station lies wholly within the blocker.
    auto items = w.draw();
    EXPECT_EQ(items.back().name, "blocker");
    EXPECT_EQ(w.world.hit_test(640, 360), w.find("blocker"));
}

// A touch on the centre of an object's collider, then one frame.
void tap(LooksWorld& w, Object* o) {
    float x = 0, y = 0;
    // Touches are given in screen coordinates, so the object's world position is converted first.
    // The touch is never ended: Began alone is enough to press a button.
    w.world.input().world_to_screen(o->position(), x, y);
    w.world.input().add_touch({0, TouchPhase::Began, x, y});
    w.frames(1);
}

TEST(ButtonTap, CallsTheTargetWithItsArgument) {
    struct Case {
        const char* button_fields;
        const char* expected;  // what the target hears: an object path, a text, or "none"
    };
    // A plain argument arrives as the object it names. With pass_pressed the button itself is
    // sent, even though an argument is given too. A text arrives in quotes, which tells it apart
    // from a path, and with no field at all the method is still called, with an empty argument.
    const Case cases[] = {
        {R"("argument": "prompt")", "prompt"},
        {R"("pass_pressed": true, "argument": "prompt")", "ok_btn"},
        {R"("text_argument": "Room")", "\"Room\""},
        {R"()", "none"},
    };
    // Each case gets its own world, so the count of one call below cannot include calls from an
    // earlier case.
    for (const Case& c : cases) {
        LooksWorld w;
        std::string fields = c.button_fields;
        // The extra fields are spliced into the Button's object with a comma in front. The comma
        // is left out when there are none, since a trailing comma would make the JSON malformed.
        w.load(R"({"objects": [
          {"name": "screen", "components": [{"type": "LookProbe"}]},
          {"name": "prompt", "position": [5, 0, 0]},
          {"name": "ok_btn", "components": [{"type": "Sprite", "picture": "ok", "sorting_layer": "UI"},
             {"type": "BoxCollider", "size": [2, 1]},
             {"type": "Button", "target": "screen", "method": "pressed")" +
               (fields.empty() ? "" : ", " + fields) + R"(}]}]})");
        w.frames(1);
        tap(w, w.find("ok_btn"));
        auto* probe = w.find("screen")->get_component<LookProbe>();
        // This is an ASSERT because the next line reads the first call, which must exist.
        ASSERT_EQ(probe->named("pressed").size(), 1u) << c.button_fields;
        EXPECT_EQ(arg_to_text(probe->named("pressed")[0].arg), c.expected) << c.button_fields;
    }
}

TEST(ButtonTap, ATapAtTimeScaleZeroStillPresses) {
    LooksWorld w;
    w.load(R"({"objects": [{"name": "ui", "components": [{"type": "LookProbe"}]},
      {"name": "b", "components": [{"type": "BoxCollider"}, {"type": "Button", "target": "ui", "method": "pressed"}]}]})");
    // At scale zero scaled time stands still, so a press that waited for it to pass would not
    // arrive in these two frames.
    w.world.time().time_scale = 0;
    w.frames(1);
    tap(w, w.find("b"));
    EXPECT_EQ(w.find("ui")->get_component<LookProbe>()->named("pressed").size(), 1u);
}

TEST(Bars, ProgressBarDrivesItsForegroundAndASliderFollowsTheDrag) {
    LooksWorld w;
    w.load(R"({"objects": [
      {"name": "bar", "components": [{"type": "ProgressBar", "value": 0.3, "foreground": "bar/fill"}],
       "children": [{"name": "fill", "components": [{"type": "Sprite", "picture": "bar_fill"}]}]},
      {"name": "music", "position": [0, -2, 0], "components": [{"type": "BoxCollider", "size": [4, 1]},
         {"type": "Slider", "value": 0.33}]}]})");
    // The bar has already filled its foreground when load returns; no frame has been stepped yet.
    EXPECT_FLOAT_EQ(w.find("bar/fill")->get_component<Sprite>()->fill_amount(), 0.3f);
    auto* bar = w.find("bar")->get_component<ProgressBar>();
    // The value is clamped to 1 and handed to the foreground within this call, again without a
    // frame between.
    bar->set_value(1.2f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    EXPECT_FLOAT_EQ(w.find("bar/fill")->get_component<Sprite>()->fill_amount(), 1.0f);

    w.frames(1);
    auto* slider = w.find("music")->get_component<Slider>();
    auto& in = w.world.input();
    float x = 0, y = 0;
    in.world_to_screen({-1, -2, 0}, x, y);  // a quarter along the 4-unit slider
    in.add_touch({3, TouchPhase::Began, x, y});
    w.frames(1);
    // The slider started at 0.33, so the touch that begins on it already sets the value, before
    // any move.
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4);
    // The slider runs from x -2 to 2, so 1.5 gives (1.5 + 2) / 4 = 0.875.
    in.world_to_screen({1.5f, -2, 0}, x, y);
    in.add_touch({3, TouchPhase::Moved, x, y});
    w.frames(1);
    EXPECT_NEAR(slider->value(), 0.875f, 1e-4);
    // This point is outside the collider in both x and y. The drag therefore belongs to the touch
    // that began on the slider, not to whatever lies under the finger now.
    in.world_to_screen({9, 3, 0}, x, y);
    in.add_touch({3, TouchPhase::Moved, x, y});
    w.frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "clamped past the end";
    in.add_touch({3, TouchPhase::Ended, x, y});
    w.frames(1);
    // The left end would give 0 if the slider still followed this touch, so a value that stays at
    // 1 shows that Ended let go of it.
    in.world_to_screen({-2, -2, 0}, x, y);
    in.add_touch({3, TouchPhase::Moved, x, y});
    w.frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "a released slider stays";
}

TEST(Particles, ShownOrHidden) {
    LooksWorld w;
    w.load(R"({"objects": [{"name": "gem_particle", "components": [{"type": "Particles", "count": 8}]}]})");
    // The whole effect is one draw item, whatever its count; the 8 particles are not listed
    // singly.
    ASSERT_EQ(w.draw().size(), 1u);
    EXPECT_EQ(w.draw()[0].kind, DrawKind::Particles);
    w.find("gem_particle")->set_active(false);
    EXPECT_TRUE(w.draw().empty());
}

}  // namespace
}  // namespace engine
