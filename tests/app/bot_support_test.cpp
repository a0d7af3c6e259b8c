// The bot's kept lookups answer as the world's own lookups do after every kind of change made
// between two asks: what it keeps while the scene's structure stands is dropped when it moves.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "app/bot_support.h"
#include "engine/collider.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace {

using app::bot::KeptScene;

std::string name_of(const engine::Object* o) { return o ? o->name() : ""; }

struct Scene {
    engine::World w;
    engine::Object* hall = nullptr;
    engine::Object* desk = nullptr;  // hall/desk, with a collider and a picture
    engine::Object* nurse = nullptr;

    Scene() {
        hall = w.create_object("hall");
        desk = w.create_object("desk", hall);
        desk->add_component<engine::BoxCollider2D>();
        desk->add_component<engine::Sprite>();
        nurse = w.create_object("nurse");
        nurse->set_tag("staff");
    }
};

// What each lookup answers, by the names of the objects found ("" for none).
struct Answers {
    std::string shown, tappable, child, tagged, named, component, component_of, spot, spot_tappable;
    bool operator==(const Answers&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Answers& a) {
        return os << "shown '" << a.shown << "', tappable '" << a.tappable << "', child '" << a.child << "', tagged '"
                  << a.tagged << "', named '" << a.named << "', component '" << a.component << "', component_of '"
                  << a.component_of << "', spot '" << a.spot << "', spot_tappable '" << a.spot_tappable << "'";
    }
};

// The kept lookups, with a spot of the asker's own for the desk.
struct Kept {
    KeptScene scene;
    KeptScene::Spot desk{"hall/desk"};
    explicit Kept(const engine::World& w) : scene(w) {}
};

Answers ask(Kept& kept, Scene& s) {
    KeptScene& k = kept.scene;
    const auto& staff = k.tagged("staff");
    auto* sprite = k.component<engine::Sprite>();
    return {name_of(k.shown("hall/desk")),
            name_of(k.tappable("hall", "desk")),
            name_of(k.find(s.hall, "desk")),
            staff.empty() ? "" : staff.front()->name(),
            name_of(k.named("nurse")),
            sprite ? sprite->object().name() : "",
            k.component_of<engine::BoxCollider2D>(*s.nurse) ? "collider" : "",
            name_of(k.shown(kept.desk)),
            name_of(k.tappable(kept.desk))};
}

}  // namespace

TEST(BotKeptScene, AnswersAsTheWorldAfterEveryChange) {
    struct Case {
        const char* change;
        std::function<void(Scene&)> apply;
        Answers after;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Scene&) {}, {"desk", "desk", "desk", "nurse", "nurse", "desk", "", "desk", "desk"}},
        {"the desk's collider switched off",
         [](Scene& s) { s.desk->get_component<engine::BoxCollider2D>()->set_enabled(false); },
         {"desk", "", "desk", "nurse", "nurse", "desk", "", "desk", ""}},
        {"the hall hidden", [](Scene& s) { s.hall->set_active(false); }, {"", "", "desk", "nurse", "nurse", "", "", "", ""}},
        {"the desk removed at the frame's end",
         [](Scene& s) {
             s.w.destroy(s.desk);
             s.w.step(1.0 / 60);
         },
         {"", "", "", "nurse", "nurse", "", "", "", ""}},
        {"another desk made in front of it",
         [](Scene& s) {
             s.w.create_object("desk", s.hall)->add_component<engine::Sprite>();
             s.desk->set_parent(nullptr);
             s.desk->set_parent(s.hall);  // now after the new one, which has no collider
         },
         {"desk", "", "desk", "nurse", "nurse", "desk", "", "desk", ""}},
        {"the nurse renamed", [](Scene& s) { s.nurse->set_name("doctor"); },
         {"desk", "desk", "desk", "doctor", "", "desk", "", "desk", "desk"}},
        {"the nurse's tag taken away", [](Scene& s) { s.nurse->set_tag("none"); },
         {"desk", "desk", "desk", "", "nurse", "desk", "", "desk", "desk"}},
        {"a collider given to the nurse", [](Scene& s) { s.nurse->add_component<engine::BoxCollider2D>(); },
         {"desk", "desk", "desk", "nurse", "nurse", "desk", "collider", "desk", "desk"}},
    };
    engine::set_log_to_stderr(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Scene s;
        Kept kept(s.w);
        ASSERT_EQ(ask(kept, s), (Answers{"desk", "desk", "desk", "nurse", "nurse", "desk", "", "desk", "desk"}));
        c.apply(s);
        EXPECT_EQ(ask(kept, s), c.after);
        // A fresh set of lookups agrees with the kept one.
        Kept fresh(s.w);
        EXPECT_EQ(ask(fresh, s), c.after);
    }
}

// The kept answers are dropped when their table fills (patients come and go); the answers
// after that are the world's.
TEST(BotKeptScene, AnswersAsTheWorldPastManyLookups) {
    Scene s;
    Kept kept(s.w);
    const Answers before = ask(kept, s);
    for (int i = 0; i < 5000; ++i) {
        EXPECT_EQ(kept.scene.find(s.hall, "desk" + std::to_string(i)), nullptr);
        EXPECT_EQ(kept.scene.component_of<engine::Sprite>(*s.w.create_object("visitor")), nullptr);
        if (i == 2500) s.desk->get_component<engine::BoxCollider2D>()->set_enabled(false);
    }
    EXPECT_EQ(before, (Answers{"desk", "desk", "desk", "nurse", "nurse", "desk", "", "desk", "desk"}));
    EXPECT_EQ(ask(kept, s), (Answers{"desk", "", "desk", "nurse", "nurse", "desk", "", "desk", ""}));
}

// An object's colliders kept while the structure stands answer by each collider's own flag as it
// is now, with one collider or several.
TEST(BotColliders, TakeTapsByTheFlagsAsTheyAreNow) {
    engine::World w;
    engine::Object* none = w.create_object("none");
    engine::Object* one = w.create_object("one");
    auto* only = one->add_component<engine::BoxCollider2D>();
    engine::Object* two = w.create_object("two");
    auto* first = two->add_component<engine::BoxCollider2D>();
    auto* second = two->add_component<engine::BoxCollider2D>();
    const app::bot::Colliders of_none(*none), of_one(*one), of_two(*two);
    EXPECT_FALSE(of_none.enabled(*none));
    EXPECT_TRUE(of_one.enabled(*one));
    only->set_enabled(false);
    EXPECT_FALSE(of_one.enabled(*one));
    first->set_enabled(false);
    EXPECT_TRUE(of_two.enabled(*two));  // the second still takes taps
    second->set_enabled(false);
    EXPECT_FALSE(of_two.enabled(*two));
    first->set_enabled(true);
    EXPECT_TRUE(of_two.enabled(*two));
}
