// The engine habits the game relies on: lifecycle order, lookups, removal, cloning, calls by
// name, routines, delayed calls, time and taps.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core_fixture.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/scene_loader.h"
#include "engine/world.h"

using namespace engine;

using engine::testing::CoreTest;
using engine::testing::note;
using engine::testing::Probe;

namespace {

TEST_F(CoreTest, SceneWakesAndEnablesEverythingBeforeAnyStart) {
    Json scene = Json::parse(R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "label": "a"}],
         "children": [{"name": "B", "components": [{"type": "Probe", "label": "b"}]}]},
        {"name": "C", "active": false, "components": [{"type": "Probe", "label": "c"}]}]})");
    world.register_scene("s", [&](World& w) {
        std::vector<std::shared_ptr<Object>> roots;
        ASSERT_TRUE(SceneLoader::load_json(w, scene, "s", roots).ok());
        (void)roots;
    });
    std::vector<std::shared_ptr<Object>> roots;
    ASSERT_TRUE(SceneLoader::load_json(world, scene, "s", roots).ok());
    EXPECT_TRUE(events.empty()) << "a dormant build wakes nothing";
    // The roots are put into the world's own list by hand, all of them before the first is woken,
    // because load_json only hands them back. frames(1) can then start the components it finds
    // under them.
    for (auto& r : roots) const_cast<std::vector<std::shared_ptr<Object>>&>(world.roots()).push_back(r);
    for (auto& r : roots) SceneLoader::wake_tree(*r);
    frames(1);
    // Waking and enabling go together, one object at a time with the parent before its child. The
    // starts follow in the same order once the frame runs. C is inactive and adds nothing.
    std::vector<std::string> want = {"a.awake", "a.enable", "b.awake", "b.enable", "a.start counter=0", "b.start counter=0"};
    EXPECT_EQ(events, want);
    events.clear();
    // find_any also reaches inactive objects. The wake happens inside set_active, with no frame in
    // between, and the start is still to come, so it is missing from the list below.
    world.find_any("C")->set_active(true);
    EXPECT_EQ(events, (std::vector<std::string>{"c.awake", "c.enable"})) << "an inactive object wakes on first activation";
}

TEST_F(CoreTest, DisabledComponentWakesButStartsOnFirstEnable) {
    Object* o = world.create_object("o");
    auto* p = o->add_component<Probe>();
    p->label = "p";
    p->set_enabled(false);
    // p was enabled when attached, so its wake and enable are already noted. It stays disabled
    // from here on, and the exact comparisons below therefore also show that it does not start.
    events.clear();
    Object* o2 = world.create_object("o2");
    auto c = std::make_unique<Probe>();
    c->label = "q";
    Probe* q = c.get();
    // Disabled before it is attached: it still wakes.
    q->set_enabled(false);
    o2->add_component(std::move(c));
    frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"q.awake"}));
    EXPECT_EQ(q->updates, 0);
    events.clear();
    q->set_enabled(true);
    // One frame is enough for both: the start comes first and the update follows in the same
    // frame, which is why updates is 1 and not 0.
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"q.enable", "q.start counter=0"}));
    EXPECT_EQ(q->updates, 1);
}

TEST_F(CoreTest, GlobalFindSeesActiveOnlyChildFindSeesInactive) {
    Object* root = world.create_object("UI Root");
    Object* panel = world.create_object("Panel", root);
    Object* label = world.create_object("Label", panel);
    panel->set_active(false);
    // Label's own flag is still on, but its parent is hidden. The global lookup goes by whether
    // the whole chain is active, by bare name and by path alike.
    EXPECT_EQ(world.find("Label"), nullptr);
    EXPECT_EQ(world.find("UI Root/Panel/Label"), nullptr);
    // The path is read from this object downward, and activity plays no part.
    EXPECT_EQ(root->find_child("Panel/Label"), label);
    EXPECT_EQ(root->find_child("Panel/Nope"), nullptr);
    panel->set_active(true);
    EXPECT_EQ(world.find("UI Root/Panel/Label"), label);
    // A path need not begin at a root: Panel sits under UI Root and still matches as the first
    // step.
    EXPECT_EQ(world.find("Panel/Label"), label);
    // First match in hierarchy order wins.
    Object* other = world.create_object("Label");
    // The new Label is a root that comes after UI Root, so the one nested under UI Root is met
    // first.
    EXPECT_EQ(world.find("Label"), label);
    // Renaming takes effect in the very next lookup: the old name falls through to the other
    // object, and the new name finds this one.
    label->set_name("Renamed");
    EXPECT_EQ(world.find("Label"), other);
    EXPECT_EQ(world.find("Renamed"), label);
}

TEST_F(CoreTest, TagsAndTypeLookupsSeeActiveOnly) {
    Object* a = world.create_object("a");
    Object* b = world.create_object("b");
    a->set_tag("customer");
    b->set_tag("customer");
    probe(b, "pb");
    b->set_active(false);
    EXPECT_EQ(world.find_all_with_tag("customer"), std::vector<Object*>{a});
    EXPECT_EQ(world.find_component<Probe>(), nullptr);
    // An object has one tag, so this replaces "customer". The only other holder, b, is inactive,
    // which leaves nothing to find.
    a->set_tag("empty");
    EXPECT_EQ(world.find_with_tag("customer"), nullptr);
    b->set_active(true);
    EXPECT_NE(world.find_component<Probe>(), nullptr);
}

// A base type and a final type beneath it: lookups of either find them in scene order.
class MarkBase : public Component {
    WS_COMPONENT(MarkBase)
public:
    static void declare(TypeBuilder<MarkBase>&) {}
};
WS_REGISTER_COMPONENT(MarkBase)
class MarkLeaf final : public MarkBase {
    WS_COMPONENT(MarkLeaf)
public:
    static void declare(TypeBuilder<MarkLeaf>& t) { t.inherit<MarkBase>(); }
};
WS_REGISTER_COMPONENT(MarkLeaf)

TEST_F(CoreTest, TypeLookupsFindFinalAndBaseTypesInSceneOrder) {
    Object* first = world.create_object("first");
    Object* hidden = world.create_object("hidden");
    // set_parent keeps the order of attachment, so the scene reads first, then its children
    // hidden, base_only and leaf, then second. The expected lists below follow that order.
    hidden->set_parent(first);
    hidden->add_component<MarkLeaf>();
    hidden->set_active(false);
    Object* base_only = world.create_object("base_only");
    base_only->set_parent(first);
    auto* b = base_only->add_component<MarkBase>();
    Object* leaf = world.create_object("leaf");
    leaf->set_parent(first);
    probe(leaf, "p");
    auto* l1 = leaf->add_component<MarkLeaf>();
    Object* second = world.create_object("second");
    auto* l2 = second->add_component<MarkLeaf>();

    // hidden holds an earlier MarkLeaf but is inactive, so it is passed over and l1 is the first
    // that counts.
    EXPECT_EQ(world.find_component<MarkLeaf>(), l1);
    EXPECT_EQ(world.find_component<MarkBase>(), b);
    // A lookup by the base type takes in its subclasses too, mixed in scene order and not grouped
    // by class.
    EXPECT_EQ(world.find_components<MarkBase>(), (std::vector<MarkBase*>{b, l1, l2}));
    EXPECT_EQ(world.find_components<MarkLeaf>(), (std::vector<MarkLeaf*>{l1, l2}));
    EXPECT_EQ(leaf->get_component<MarkBase>(), l1);
    EXPECT_EQ(base_only->get_component<MarkLeaf>(), nullptr);
    // The pointer is typed as Component, so the answer has to come from the object itself, which
    // is a plain MarkBase.
    EXPECT_EQ(component_cast<MarkLeaf>(static_cast<Component*>(b)), nullptr);
    leaf->set_active(false);
    // With leaf hidden as well, the search has to go on into the next root.
    EXPECT_EQ(world.find_component<MarkLeaf>(), l2);
}

// A final type without a type table of its own shares its base's table: a cast to it must still
// tell the two apart.
class MarkLeafWithoutTable final : public MarkBase {};

TEST_F(CoreTest, CastToAFinalTypeWithoutItsOwnTableTellsItFromItsBase) {
    Object* o = world.create_object("o");
    Component* base = o->add_component<MarkBase>();
    Component* leaf = o->add_component<MarkLeafWithoutTable>();
    EXPECT_EQ(component_cast<MarkLeafWithoutTable>(base), nullptr);
    EXPECT_EQ(component_cast<MarkLeafWithoutTable>(leaf), leaf);
    // Both are final classes under MarkBase, but sharing a base does not make one castable to the
    // other.
    EXPECT_EQ(component_cast<MarkLeaf>(leaf), nullptr);
    EXPECT_EQ(component_cast<MarkBase>(leaf), leaf);
}

// A class between the base and a leaf, and a subclass of it without a table of its own: each
// cast keeps its answer per class of component, so the answers must hold asked in any order,
// again and again, and for two classes that share one table.
class MarkMiddle : public MarkBase {
    WS_COMPONENT(MarkMiddle)
public:
    static void declare(TypeBuilder<MarkMiddle>& t) { t.inherit<MarkBase>(); }
};
WS_REGISTER_COMPONENT(MarkMiddle)
class MarkMiddleWithoutTable : public MarkMiddle {};
class OtherMark : public Component {
    WS_COMPONENT(OtherMark)
public:
    static void declare(TypeBuilder<OtherMark>&) {}
};
WS_REGISTER_COMPONENT(OtherMark)

TEST_F(CoreTest, CastsToClassesWithSubclassesKeepTheirAnswersPerClass) {
    Object* o = world.create_object("o");
    Component* without_table = o->add_component<MarkMiddleWithoutTable>();
    Component* middle = o->add_component<MarkMiddle>();
    Component* base = o->add_component<MarkBase>();
    Component* leaf = o->add_component<MarkLeaf>();
    Component* other = o->add_component<OtherMark>();
    // One component with the answers expected of three casts; a component of a subclass also
    // counts as its bases.
    struct Row {
        Component* c;
        bool is_base, is_middle, is_without_table;
    };
    const std::vector<Row> rows = {{without_table, true, true, true},
                                   {middle, true, true, false},
                                   {base, true, false, false},
                                   {leaf, true, false, false},
                                   {other, false, false, false}};
    // The first round asks from row 0 to row 4 and the second from row 4 back to row 0. An answer
    // kept under the wrong class would then show up as a mismatch in one of the two orders.
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[round == 0 ? i : rows.size() - 1 - i];
            SCOPED_TRACE(r.c->type().name + (round ? " (asked again)" : ""));
            EXPECT_EQ(component_cast<MarkMiddleWithoutTable>(r.c) != nullptr, r.is_without_table);
            EXPECT_EQ(component_cast<MarkMiddle>(r.c) != nullptr, r.is_middle);
            EXPECT_EQ(component_cast<MarkBase>(r.c) != nullptr, r.is_base);
            if (r.is_middle) {
                // A cast that succeeds must also give back the same component, not merely
                // something other than null.
                EXPECT_EQ(static_cast<Component*>(component_cast<MarkMiddle>(r.c)), r.c);
            }
        }
    }
    // The subclass without a table was added first and counts as a MarkMiddle, so it wins over the
    // exact match added after it.
    EXPECT_EQ(o->get_component<MarkMiddle>(), without_table);
    // Five components were added; OtherMark does not derive from MarkBase and is left out.
    EXPECT_EQ(o->get_components<MarkBase>().size(), 4u);
}

// The update pass skips classes that only inherit the empty update; every other way of having
// one must still be called, whichever way the component was made.
class HiddenUpdate : public Component {
    WS_COMPONENT(HiddenUpdate)
public:
    int updates = 0;
    static void declare(TypeBuilder<HiddenUpdate>&) {}

private:
    // Being private, this override cannot be named from outside the class, yet a virtual call
    // through Component still reaches it. A check for "has its own update" must not mistake it for
    // the empty one.
    void update() override { ++updates; }
};
WS_REGISTER_COMPONENT(HiddenUpdate)
class InheritedUpdate final : public Probe {
    WS_COMPONENT(InheritedUpdate)
public:
    // The class has no update of its own but inherits Probe's, which does count, so comparing with
    // its direct base alone would not be enough to skip it.
    static void declare(TypeBuilder<InheritedUpdate>& t) { t.inherit<Probe>(); }
};
WS_REGISTER_COMPONENT(InheritedUpdate)

TEST_F(CoreTest, UpdatesReachEveryComponentThatHasOneHoweverItWasMade) {
    Object* o = world.create_object("o");
    auto* hidden = o->add_component<HiddenUpdate>();
    auto* inherited = o->add_component<InheritedUpdate>();
    auto* bare = static_cast<Probe*>(o->add_component(std::make_unique<Probe>()));
    // Created from its registered name, so the static type at the point of attaching is not
    // HiddenUpdate; add_component hands back a pointer that has to be cast.
    auto* by_name = static_cast<HiddenUpdate*>(o->add_component(ComponentRegistry::find("HiddenUpdate")->create()));
    // Cloned before the first frame, so the copies are due the same three updates as the
    // originals.
    Object* copy = world.instantiate(*o, nullptr);
    frames(3);
    for (int n : {hidden->updates, inherited->updates, bare->updates, by_name->updates,
                  copy->get_component<InheritedUpdate>()->updates, copy->get_component<HiddenUpdate>()->updates})
        EXPECT_EQ(n, 3);
}

// The update pass keeps its list between frames; every change to the scene's shape between two
// frames must show in the next one.
TEST_F(CoreTest, UpdatesFollowEveryChangeOfTheSceneBetweenFrames) {
    Object* shelf = world.create_object("shelf");
    Object* box = world.create_object("box", shelf);
    Object* hidden = world.create_object("hidden");
    hidden->set_active(false);
    Probe* in_box = probe(box, "in_box");
    frames(2);
    ASSERT_EQ(in_box->updates, 2);

    Probe* late = probe(box, "late");  // a component added to a running object
    frames(1);
    EXPECT_EQ(late->updates, 1);

    // box keeps its own active flag, but its new parent is hidden, so its probes must drop out of
    // the kept list. The count stays at 3 from the three frames before.
    box->set_parent(hidden);  // moved under a hidden parent
    frames(1);
    EXPECT_EQ(in_box->updates, 3);
    hidden->set_active(true);  // the parent shown
    frames(1);
    EXPECT_EQ(in_box->updates, 4);
    box->set_active(false);  // the object itself hidden
    frames(1);
    EXPECT_EQ(in_box->updates, 4);
    box->set_active(true);

    Object* copy = world.instantiate(*box, shelf);  // a clone
    frames(1);
    EXPECT_EQ(copy->get_component<Probe>()->updates, 1);
    world.destroy(copy);  // removed at the end of the frame, then gone from the list
    frames(2);
    Object* fresh = world.create_object("fresh", shelf);
    Probe* newest = probe(fresh, "fresh");
    frames(1);
    EXPECT_EQ(newest->updates, 1);
    // The eight are 2 at the start, 1 with late added, 1 after hidden was shown, 1 with the clone,
    // 2 around its removal and 1 with fresh. The two frames spent hidden add nothing.
    EXPECT_EQ(in_box->updates, 8);
}

TEST_F(CoreTest, RemovedObjectIsPresentUntilTheFrameEnds) {
    Object* a = world.create_object("a");
    probe(a, "a");
    ObjectRef ref = a->ref();
    frames(1);
    events.clear();
    // This only marks the object. Lookups and references still see it until the end of the next
    // step, so code running in the same frame can go on using it.
    world.destroy(a);
    EXPECT_EQ(world.find("a"), a);
    EXPECT_TRUE(ref);
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.find("a"), nullptr);
    // Removal turns the component off before destroying it, and both calls arrive within that one
    // frame.
    EXPECT_EQ(events, (std::vector<std::string>{"a.disable", "a.destroy"}));
}

TEST_F(CoreTest, DelayedDestroyFollowsGameTime) {
    Object* a = world.create_object("a");
    ObjectRef ref = a->ref();
    world.destroy(a, 1.0);
    world.time().time_scale = 0;
    // These are two real seconds, twice the delay, but at time scale 0 game time stands still and
    // the countdown with it.
    frames(120);
    EXPECT_TRUE(ref);
    world.time().time_scale = 1;
    // Sixty frames of 1/60 make the one second; the extra frame leaves room for rounding in the
    // sum.
    frames(61);
    EXPECT_FALSE(ref);
}

TEST_F(CoreTest, CloneCopiesFieldsRemapsInnerReferencesAndStartsNextFrame) {
    Object* outside = world.create_object("outside");
    Object* tmpl = world.create_object("template");
    Object* child = world.create_object("child", tmpl);
    auto* p = probe(tmpl, "t");
    p->counter = 7;
    // This reference points inside the tree being cloned and must be redirected to the copy's own
    // child. The one set on the child below points outside the tree and must be kept as it is.
    p->target = child->ref();
    auto* pc = probe(child, "tc");
    pc->target = outside->ref();
    // A copy of an inactive template is inactive too, so nothing in it wakes until the caller
    // turns it on.
    tmpl->set_active(false);
    frames(1);
    events.clear();

    Object* copy = world.instantiate(*tmpl);
    copy->set_active(true);
    auto* cp = copy->get_component<Probe>();
    // The copy has already woken by now but not started, so start sees 42 and not the copied 7.
    // Spawners can rely on this gap to set fields up.
    cp->counter = 42;  // the spawner's write right after cloning
    EXPECT_EQ(cp->target.get(), copy->find_child("child")) << "a reference inside the copy points into the copy";
    EXPECT_EQ(copy->find_child("child")->get_component<Probe>()->target.get(), outside);
    EXPECT_EQ(events, (std::vector<std::string>{"t.awake", "t.enable", "tc.awake", "tc.enable"}));
    events.clear();
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"t.start counter=42", "tc.start counter=0"}));
    EXPECT_EQ(cp->updates, 1) << "starts before its first frame call, on the next frame";
}

TEST_F(CoreTest, SendMessageCallsEveryComponentInOrderAndIgnoresUnknownNames) {
    Object* o = world.create_object("o");
    auto* p1 = probe(o, "1");
    auto* p2 = probe(o, "2");
    Object* child = world.create_object("child", o);
    auto* p3 = probe(child, "3");
    o->send_message("bump");
    EXPECT_EQ(p1->counter, 1);
    EXPECT_EQ(p2->counter, 1);
    EXPECT_EQ(p3->counter, 0) << "children are not called";
    o->send_message("nobody_has_this");
    // The argument is an int and set_value takes a float, so the call by name has to convert it
    // rather than treat it as a mismatch.
    o->send_message("set_value", 2);  // int to a float operation
    EXPECT_FLOAT_EQ(p1->value, 2.0f);
    o->send_message("set_text", std::string("hello"));
    EXPECT_EQ(p2->text, "hello");
    o->send_message("take", child->ref());
    EXPECT_EQ(p1->got_object.get(), child);
    o->set_active(false);
    o->send_message("bump");
    EXPECT_EQ(p1->counter, 1) << "an inactive object hears nothing";
}

TEST_F(CoreTest, RoutineRunsAtOnceUpToItsFirstWaitAndFollowsGameTime) {
    Object* o = world.create_object("o");
    auto* p = probe(o, "p");
    // count_up adds one before its first wait, so the counter has already moved when start_routine
    // returns, with no frame run.
    ASSERT_TRUE(p->start_routine("count_up"));
    EXPECT_EQ(p->counter, 1) << "runs inside the caller up to the first wait";
    // 59 frames fall just short of the one-second wait; the sixtieth completes it.
    frames(59);
    EXPECT_EQ(p->counter, 1);
    frames(1);
    EXPECT_EQ(p->counter, 2);
    world.time().time_scale = 0;
    frames(600);
    EXPECT_EQ(p->counter, 2) << "frozen at time scale 0";
    world.time().time_scale = 1;
    // Two seconds pass, but the routine resumes only once in a step, so the counter goes from 2 to
    // 3 and does not catch up with a second tick.
    world.step(2.0);  // a 2-second frame is not capped
    EXPECT_EQ(p->counter, 3);
    EXPECT_DOUBLE_EQ(world.time().delta, 2.0);
}

TEST_F(CoreTest, StopByNameSparesRoutinesStartedDirectly) {
    Object* o = world.create_object("o");
    auto* p = probe(o, "p");
    // Started from the Routine itself, so no name goes with it and stopping by name cannot reach
    // it.
    p->start_routine(p->direct_counter());
    ASSERT_TRUE(p->start_routine("count_up"));
    ASSERT_TRUE(p->start_routine("count_up"));  // a second instance of the same name
    EXPECT_TRUE(p->is_routine_running("count_up"));
    int before = p->counter;  // 1 (direct) + 1 + 1
    EXPECT_EQ(before, 3);
    // One call ends both instances running under the name. Stopping a name that is not running, as
    // on the next line, does nothing.
    p->stop_routine("count_up");
    p->stop_routine("not_running");
    EXPECT_FALSE(p->is_routine_running("count_up"));
    frames(120);
    EXPECT_EQ(p->counter, before + 120) << "only the direct routine still counts, once a frame";
}

// Routines that ended leave room for the next ones: a routine started after others ended (a
// waiting one stopped by name, one that ran out) has its own name, its own wait and nothing of
// theirs.
TEST_F(CoreTest, ARoutineStartedAfterOthersEndedKeepsNothingOfTheirs) {
    Object* o = world.create_object("o");
    auto* p = probe(o, "p");
    bool ready = false;
    // The lambda is itself a coroutine. Its captures live in the lambda object and not in the
    // coroutine's frame, so until_ready and ready must both outlive the routine it starts.
    auto until_ready = [&](Probe&) -> Routine {
        co_await wait_until([&] { return ready; });
        note("ready");
    };
    p->start_routine(until_ready(*p));
    ASSERT_TRUE(p->start_routine("count_up"));
    ASSERT_TRUE(p->start_routine("wait_then_note", 0.1f));
    // Ten frames are about 0.17 s, past the 0.1 s wait, so that routine has run out while count_up
    // and the one waiting on ready are still suspended.
    frames(10);
    ASSERT_EQ(std::count(events.begin(), events.end(), "p.waited"), 1);
    p->stop_routine("count_up");
    frames(1);  // the ended entries leave the list
    events.clear();
    ASSERT_TRUE(p->start_routine("wait_then_note", 1.0f));
    EXPECT_TRUE(p->is_routine_running("wait_then_note"));
    EXPECT_FALSE(p->is_routine_running("count_up"));
    p->stop_routine("count_up");  // the name of an ended routine stops nothing
    ready = true;
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"ready"})) << "the routine waiting on a condition ran";
    events.clear();
    // With the frame above this makes 59 since the start, just under the second. Had the earlier
    // 0.1 s wait been carried over, the note would have appeared within these frames.
    frames(58);
    EXPECT_TRUE(events.empty()) << "waits its own second, not a tenth";
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"p.waited"}));
    EXPECT_FALSE(p->is_routine_running("wait_then_note"));
}

// A table that lists a name twice (a class's own operation beside one it takes over from its
// base) answers with the first listed, whichever way the name is given.
class FirstOfTwo : public Probe {
    WS_COMPONENT(FirstOfTwo)
public:
    static void declare(TypeBuilder<FirstOfTwo>& t) {
        // Must come before inherit, which adds Probe's own "bump" to the same table. In the other
        // order the first listed would be Probe's, and a call would add 1 instead of 2.
        t.method("bump", &FirstOfTwo::bump_twice);
        t.inherit<Probe>();
    }
    void bump_twice() { counter += 2; }
};
WS_REGISTER_COMPONENT(FirstOfTwo)

TEST_F(CoreTest, ANameListedTwiceCallsTheFirstListed) {
    Object* o = world.create_object("o");
    auto* c = o->add_component<FirstOfTwo>();
    const std::string bump = "bump";
    EXPECT_TRUE(c->call(bump));
    // It is 2 and not 3: the call stops at the first match and does not run the base's entry as
    // well.
    EXPECT_EQ(c->counter, 2);
    o->send_message("bump");
    EXPECT_EQ(c->counter, 4);
    EXPECT_TRUE(c->call("tick")) << "the base's other operations are there";
    EXPECT_EQ(c->ticks, 1);
    // call reports whether a name was found, whereas send_message passes over unknown names
    // silently.
    EXPECT_FALSE(c->call("nobody_has_this"));
}

TEST_F(CoreTest, DeactivatingAParentEndsChildRoutinesAndDelayedCalls) {
    Object* parent = world.create_object("parent");
    Object* child = world.create_object("child", parent);
    auto* p = probe(child, "c");
    frames(1);
    p->start_routine("wait_then_note", 0.5f);
    p->invoke("tick", 0.5);
    // No frame runs between hiding and showing, so the routine and the delayed call must end
    // inside set_active itself. Showing the parent again does not bring them back.
    parent->set_active(false);
    parent->set_active(true);
    events.clear();
    // One second, twice the half-second that both were waiting for.
    frames(60);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(events.empty()) << events.front();
    EXPECT_EQ(p->ticks, 0);
    // Disabling the component alone keeps its routines and delayed calls.
    p->start_routine("wait_then_note", 0.5f);
    p->invoke("tick", 0.5);
    p->set_enabled(false);
    frames(60);
    EXPECT_EQ(p->ticks, 1);
    // Searched for rather than compared as a whole, because disabling the component has noted
    // "c.disable" in the list too.
    EXPECT_NE(std::find(events.begin(), events.end(), "c.waited"), events.end());
}

TEST_F(CoreTest, WaitsOfEveryKind) {
    Object* o = world.create_object("o");
    auto* p = probe(o, "p");
    int frame_hits = 0, real_hits = 0;
    bool flag = false;
    auto frame_routine = [&](Probe&) -> Routine {
        co_await next_frame();
        ++frame_hits;
    };
    auto real_routine = [&](Probe&) -> Routine {
        co_await wait_real(0.5);
        ++real_hits;
    };
    auto until_routine = [&](Probe&) -> Routine {
        co_await wait_until([&] { return flag; });
        note("until");
    };
    // Set before the routines start, so whatever resumes below does so without any game time
    // passing.
    world.time().time_scale = 0;
    p->start_routine(frame_routine(*p));
    p->start_routine(real_routine(*p));
    p->start_routine(until_routine(*p));
    frames(1);
    EXPECT_EQ(frame_hits, 1) << "one frame resumes even at time scale 0";
    // With the frame before, 30 frames of 1/60 s make up the 0.5 s of real time.
    frames(29);
    EXPECT_EQ(real_hits, 1) << "real time does not follow the time scale";
    flag = true;
    // The condition is looked at again in the next frame, even with game time stopped; setting the
    // flag alone resumes nothing.
    frames(1);
    EXPECT_EQ(events.back(), "until");
}

TEST_F(CoreTest, RoutineThatDeactivatesItsObjectEndsAtItsNextWait) {
    Object* o = world.create_object("o");
    auto* p = probe(o, "p");
    int after = 0;
    auto r = [&](Probe& self) -> Routine {
        // The object is switched off while its own routine is running. The coroutine cannot be cut
        // short in the middle of a step, so it goes on to the co_await and is dropped there.
        self.object().set_active(false);
        ++after;  // still runs up to the next suspension
        co_await next_frame();
        ++after;
    };
    p->start_routine(r(*p));
    // Active again before the next frame, so if the routine fails to resume it is because it was
    // ended, not because the object is hidden.
    o->set_active(true);
    frames(3);
    EXPECT_EQ(after, 1);
}

TEST_F(CoreTest, InvokeRepeatingAndCancel) {
    Object* o = world.create_object("o");
    auto* p = probe(o, "p");
    p->invoke_repeating("tick", 1.0, 1.0);
    // Ticks fall due at 1, 2 and 3 s. The one frame beyond 180 allows for rounding, and the fourth
    // tick is still almost a second away.
    frames(60 * 3 + 1);
    EXPECT_EQ(p->ticks, 3);
    p->cancel_invoke("tick");
    EXPECT_FALSE(p->is_invoking("tick"));
    // Two more seconds carry the clock past 4 and 5 s, where two further ticks would have come.
    frames(120);
    EXPECT_EQ(p->ticks, 3);
}

TEST_F(CoreTest, TapHitsOnlyTheFrontmostColliderAndArrivesAtTimeScaleZero) {
    // The probe sits on the same object as the collider, which is how a hit on the box reaches
    // on_tap.
    auto make = [&](const std::string& n, Vec3 pos, Vec3 size) {
        Object* o = world.create_object(n);
        o->set_local_position(pos);
        auto* c = o->add_component<BoxCollider2D>();
        c->size = size;
        return probe(o, n);
    };
    // Centred on the origin, this box reaches 2 units each way and the front one 1 unit, so (0.5,
    // 0.5) lies in both and (1.5, 1.5) only in this one. The lower z, -1, counts as nearer the
    // viewer.
    Probe* back = make("back", {0, 0, 0}, {4, 4, 1});
    Probe* front = make("front", {0, 0, -1}, {2, 2, 1});
    frames(1);
    world.time().time_scale = 0;
    float sx, sy;
    // The touch is given in screen units, so it is worked out from the world point and the test
    // does not depend on the screen's size.
    world.input().world_to_screen({0.5f, 0.5f, 0}, sx, sy);
    // A touch that has just begun is enough for a tap; no end of touch is sent in this test.
    world.input().add_touch({0, TouchPhase::Began, sx, sy, 0, 0});
    frames(1);
    EXPECT_EQ(front->taps, 1);
    EXPECT_EQ(back->taps, 0);
    // Outside the front box only the back one is under the touch.
    world.input().world_to_screen({1.5f, 1.5f, 0}, sx, sy);
    world.input().add_touch({0, TouchPhase::Began, sx, sy, 0, 0});
    frames(1);
    EXPECT_EQ(back->taps, 1);
    // A disabled collider takes no tap and hides nothing.
    front->object().get_component<BoxCollider2D>()->set_enabled(false);
    world.input().world_to_screen({0.5f, 0.5f, 0}, sx, sy);
    world.input().add_touch({0, TouchPhase::Began, sx, sy, 0, 0});
    frames(1);
    EXPECT_EQ(back->taps, 2);
    EXPECT_EQ(front->taps, 1);
}

TEST_F(CoreTest, PersistentObjectsSurviveSceneLoadsAndHearOfThem) {
    world.register_scene("one", [](World& w) { w.create_object("in_one"); });
    world.register_scene("two", [](World& w) { w.create_object("in_two"); });
    // Loads at once, unlike load_scene below, so Engine is created after scene "one" is in place.
    ASSERT_TRUE(world.load_scene_now("one").ok());
    Object* engine_obj = world.create_object("Engine");
    // Without this, Engine would go away with the rest of scene "one" when "two" replaces it.
    engine_obj->dont_destroy_on_load();
    auto* p = probe(engine_obj, "e");
    p->start_routine("count_up");
    frames(1);
    events.clear();
    world.load_scene("two");
    EXPECT_EQ(world.scene_name(), "one") << "a load takes effect at the end of the frame";
    frames(1);
    EXPECT_EQ(world.scene_name(), "two");
    EXPECT_EQ(world.find("in_one"), nullptr);
    EXPECT_NE(world.find("in_two"), nullptr);
    EXPECT_EQ(world.find("Engine"), engine_obj);
    EXPECT_TRUE(p->is_routine_running("count_up")) << "routines on persistent objects live on";
}


TEST_F(CoreTest, RandomIsSeededAndBelowOne) {
    Random a(7), b(7);
    for (int i = 0; i < 1000; ++i) {
        double v = a.value();
        EXPECT_EQ(v, b.value());
        EXPECT_LT(v, 1.0);
        EXPECT_GE(v, 0.0);
    }
    // Sets the next raw values by hand. The upper bound of range is excluded: 0.999999 over the
    // two values 3 and 4 gives 4, and 0.0 gives 3.
    a.script({0.999999, 0.0});
    EXPECT_EQ(a.range(3, 5), 4);
    EXPECT_EQ(a.range(3, 5), 3);
}

TEST_F(CoreTest, DrawsForLooksLeaveTheGamesDrawsAlone) {
    // A copy of the generator in its present state, which foretells the draws the world's own will
    // give as long as nothing else uses it.
    Random game_draws = world.random();
    // These 25 draws must come from a separate generator. If they used the game's, the sequence
    // compared below would be 25 steps ahead.
    for (int i = 0; i < 25; ++i) world.looks_random().range(0, 5);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(world.random().value(), game_draws.value()) << i;
}

TEST_F(CoreTest, WorldPositionFollowsParentScale) {
    Object* p = world.create_object("p");
    p->set_local_position({1, 1, 0});
    p->set_local_scale({2, 2, 1});
    Object* c = world.create_object("c", p);
    c->set_local_position({1, 0, 0});
    // x is 1 + 1 * 2 = 3, and y is 1 + 0 * 2 = 1.
    EXPECT_EQ(c->position(), (Vec3{3, 1, 0}));
    c->set_position({5, 5, 0});
    // Placing in the world works backwards through the parent: (5 - 1) / 2 = 2 on both axes.
    EXPECT_EQ(c->local_position(), (Vec3{2, 2, 0}));
}

// Deep chains with scales of 1 between others: the world position is, to the last bit, the
// parent's world position plus the local position scaled by the parent's world scale (each
// parent's own scale times its parents' in turn, from it upward).
TEST_F(CoreTest, WorldPositionOfDeepChainsIsTheParentsPlusTheScaledLocalPosition) {
    std::function<Vec3(const Object&)> scale_of = [](const Object& o) {
        Vec3 s = o.local_scale();
        // The order of the multiplications matters, since float products can differ in the last
        // bit when grouped another way. Start with the object's own scale and go upward.
        for (const Object* p = o.parent(); p; p = p->parent()) s = s.scaled(p->local_scale());
        return s;
    };
    // Worked out anew from the root down on each call and keeping nothing, so it can serve as the
    // reference for the engine's answer.
    std::function<Vec3(const Object&)> expected = [&](const Object& o) {
        if (!o.parent()) return o.local_position();
        return expected(*o.parent()) + o.local_position().scaled(scale_of(*o.parent()));
    };
    for (int depth : {2, 5, 31, 32, 33, 40}) {
        SCOPED_TRACE(depth);
        Object* o = world.create_object("top");
        o->set_local_position({0.1f, -0.3f, 0.7f});
        o->set_local_scale({1.5f, 0.7f, 1});
        for (int i = 1; i < depth; ++i) {
            o = world.create_object("level" + std::to_string(i), o);
            o->set_local_position({0.1f * static_cast<float>(i), 0.37f, -0.01f * static_cast<float>(i)});
            // Scales other than 1 fall on levels 3, 10, 17 and so on, and a mirrored x on levels
            // 5, 16 and 27. Level 38 fits both rules and takes this one. The levels between stay
            // at scale 1.
            if (i % 7 == 3) o->set_local_scale({1.1f, 0.9f, 3});
            else if (i % 11 == 5) o->set_local_scale({-1, 1, 1});
        }
        const Vec3 got = o->position();
        const Vec3 want = expected(*o);
        // Compared exactly and not within a tolerance, so a change in the order of the arithmetic
        // can fail here.
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.z, want.z);
    }
}

// A world position is kept between reads; every change above the object read since (a move, a
// scale, a placement in the world, a new parent, anywhere up the chain) shows in the next read.
// Root R at (10, 0, 0) scaled (2, 2, 1), its child P at (1, 1, 0), P's child C at (1, 0, 0):
// C stands at (14, 2, 0) with a world scale of (2, 2, 1). Q is another root, at (0, 5, 0).
TEST(WorldPosition, KeptPositionFollowsEveryChangeAboveIt) {
    struct Case {
        // Names the case in the trace when it fails.
        const char* change;
        // Makes the change; returns the object to read (C unless said otherwise).
        std::function<Object*(World&, Object& r, Object& p, Object& c, Object& q)> apply;
        // What the returned object must report after the change, in world terms.
        Vec3 position, scale;
    };
    const std::vector<Case> cases = {
        {"nothing", [](World&, Object&, Object&, Object& c, Object&) { return &c; }, {14, 2, 0}, {2, 2, 1}},
        {"root moved", [](World&, Object& r, Object&, Object& c, Object&) {
             // P then stands at (2, 2, 0), and C lies 1 * 2 further along x, at 4.
             r.set_local_position({0, 0, 0});
             return &c;
         }, {4, 2, 0}, {2, 2, 1}},
        {"root scaled", [](World&, Object& r, Object&, Object& c, Object&) {
             // The root's scale reaches both steps: P is at (10 + 1, 1) and C at (11 + 1, 1).
             r.set_local_scale({1, 1, 1});
             return &c;
         }, {12, 1, 0}, {1, 1, 1}},
        {"parent placed in the world", [](World&, Object&, Object& p, Object& c, Object&) {
             // P's local position changes to suit, but the root's scale still applies to C, hence
             // 0 + 1 * 2 = 2.
             p.set_position({0, 0, 0});
             return &c;
         }, {2, 0, 0}, {2, 2, 1}},
        {"parent scaled", [](World&, Object&, Object& p, Object& c, Object&) {
             // The scales multiply to 2 * 3 = 6 along x. P's own place, (12, 2, 0), is not
             // affected by its own scale, so C is at 12 + 6 = 18.
             p.set_local_scale({3, 1, 1});
             return &c;
         }, {18, 2, 0}, {6, 2, 1}},
        {"child moved under another root", [](World&, Object&, Object&, Object& c, Object& q) {
             // A new parent keeps the local position and not the place in the world: (1, 0, 0)
             // under Q at (0, 5, 0) gives (1, 5, 0).
             c.set_parent(&q);
             return &c;
         }, {1, 5, 0}, {1, 1, 1}},
        {"parent moved under another root", [](World&, Object&, Object& p, Object& c, Object& q) {
             // The move is two levels up from the new root: C's parent pointer stays the same, yet
             // its kept position must be given up.
             p.set_parent(&q);
             return &c;
         }, {2, 6, 0}, {1, 1, 1}},
        {"parent moved under another root, which then moved", [](World&, Object&, Object& p, Object& c, Object& q) {
             // The read on the next line keeps a position based on Q. The move after it checks
             // that Q's changes now reach C, which they did not have to before.
             p.set_parent(&q);
             (void)c.position();
             q.set_local_position({0, 0, 0});
             return &c;
         }, {2, 1, 0}, {1, 1, 1}},
        {"child moved to the top", [](World&, Object&, Object&, Object& c, Object&) {
             c.set_parent(nullptr);
             return &c;
         }, {1, 0, 0}, {1, 1, 1}},
        {"root cloned and the clone moved", [](World& w, Object& r, Object&, Object&, Object&) {
             // The copy's C is read before the copy moves, so it has a kept position of its own
             // that the move must put out of date.
             Object* copy = w.instantiate(r);
             Object* copied_c = copy->find_child("P/C");
             (void)copied_c->position();
             copy->set_local_position({0, 0, 0});
             return copied_c;
         }, {4, 2, 0}, {2, 2, 1}},
        {"root cloned at a place", [](World& w, Object& r, Object&, Object&, Object&) {
             // The place is for the clone's root; P and C keep their offsets from it, so C is at
             // -10 + 2 + 2 = -6.
             return w.instantiate(r, Vec3{-10, 0, 0})->find_child("P/C");
         }, {-6, 2, 0}, {2, 2, 1}},
        {"root cloned and the original moved", [](World& w, Object& r, Object&, Object& c, Object&) {
             (void)w.instantiate(r);
             // The move must still reach the original's C after a clone has been made from the
             // same tree.
             r.set_local_position({0, 0, 0});
             return &c;
         }, {4, 2, 0}, {2, 2, 1}},
    };
    // A world of its own for each case, so no change carries over into the next.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.change);
        World w;
        Object* r = w.create_object("R");
        r->set_local_position({10, 0, 0});
        r->set_local_scale({2, 2, 1});
        Object* p = w.create_object("P", r);
        p->set_local_position({1, 1, 0});
        Object* c = w.create_object("C", p);
        c->set_local_position({1, 0, 0});
        Object* q = w.create_object("Q");
        q->set_local_position({0, 5, 0});
        ASSERT_EQ(c->position(), (Vec3{14, 2, 0}));  // read, and so kept, before the change
        ASSERT_EQ(p->position(), (Vec3{12, 2, 0}));
        Object* read = k.apply(w, *r, *p, *c, *q);
        EXPECT_EQ(read->position(), k.position);
        EXPECT_EQ(read->world_scale(), k.scale);
    }
}

// A removed object stands where its local position puts it, its parents gone.
TEST(WorldPosition, ARemovedObjectNoLongerFollowsItsFormerParent) {
    World w;
    Object* r = w.create_object("R");
    r->set_local_position({10, 0, 0});
    Object* c = w.create_object("C", r);
    c->set_local_position({1, 2, 0});
    ASSERT_EQ(c->position(), (Vec3{11, 2, 0}));
    // The world gives up its share when the frame ends. Without this one the object would be freed
    // and the reads below would touch dead memory.
    std::shared_ptr<Object> hold = c->shared_from_this();  // kept past its removal
    w.destroy(c);
    w.step(1.0 / 60);
    ASSERT_TRUE(r->children().empty());
    EXPECT_EQ(hold->parent(), nullptr);
    // The kept (11, 2, 0) from before the removal must not be returned: with no parent the local
    // position is the world position.
    EXPECT_EQ(hold->position(), (Vec3{1, 2, 0}));
}

}  // namespace

namespace {

// Keeps its notes in the component itself and not in g_events, which is null in plain TESTs. Tests
// can then also tell two listeners apart.
class Listener : public Component {
    WS_COMPONENT(Listener)
public:
    std::vector<std::string> heard;
    static void declare(TypeBuilder<Listener>&) {}
    void on_enable() override { heard.push_back("enable"); }
    void on_disable() override { heard.push_back("disable"); }
    void on_application_pause(bool p) override { heard.push_back(p ? "pause" : "resume"); }
    void on_application_focus(bool f) override { heard.push_back(f ? "focus" : "blur"); }
    void on_scene_loaded(const std::string& s) override { heard.push_back("loaded " + s); }
};
WS_REGISTER_COMPONENT(Listener)

TEST(CoreNotices, EnableAndDisableFireOnlyOnEffectiveChanges) {
    World world;
    Object* parent = world.create_object("parent");
    Object* child = world.create_object("child", parent);
    // Attaching to an active object enables the component at once, which gives the first "enable"
    // in the list expected below.
    auto* l = child->add_component<Listener>();
    parent->set_active(true);  // already active: nothing
    child->set_active(false);
    parent->set_active(false);  // child already inactive: nothing more
    child->set_active(true);    // parent inactive: still not effectively active
    parent->set_active(true);
    // The object stays active, so this is an effective change and gives the last "disable". The
    // same call again changes nothing and is silent.
    l->set_enabled(false);
    l->set_enabled(false);
    EXPECT_EQ(l->heard, (std::vector<std::string>{"enable", "disable", "enable", "disable"}));
}

TEST(CoreNotices, PauseAndFocusReachActiveComponentsWithTheirDirection) {
    World world;
    Object* a = world.create_object("a");
    Object* b = world.create_object("b");
    auto* la = a->add_component<Listener>();
    auto* lb = b->add_component<Listener>();
    b->set_active(false);
    // Both have noted their enabling, and lb its disabling too; clearing leaves only the pause and
    // focus notices.
    la->heard.clear();
    lb->heard.clear();
    world.application_pause(true);
    world.application_focus(false);
    world.application_focus(true);
    world.application_pause(false);
    EXPECT_EQ(la->heard, (std::vector<std::string>{"pause", "blur", "focus", "resume"}));
    EXPECT_TRUE(lb->heard.empty());
}

TEST(CoreNotices, OnlyPersistentObjectsHearOfASceneLoad) {
    World world;
    // This listener is created while the scene is being built, so it is there when the load is
    // announced and shows that new objects are not told.
    world.register_scene("next", [](World& w) { w.create_object("fresh")->add_component<Listener>(); });
    Object* keep = world.create_object("Engine");
    keep->dont_destroy_on_load();
    auto* lk = keep->add_component<Listener>();
    lk->heard.clear();
    world.load_scene("next");
    world.step(1.0 / 60);
    // No "disable" or "enable" beside it: a persistent object is carried across the load without
    // being switched off and on.
    EXPECT_EQ(lk->heard, (std::vector<std::string>{"loaded next"}));
    auto* lf = world.find("fresh")->get_component<Listener>();
    EXPECT_EQ(lf->heard, (std::vector<std::string>{"enable"}));
}

}  // namespace

namespace {

TEST(CoreTime, PausedFramesHaveNoGameTimeSmoothedOrNot) {
    World world;
    world.step(1.0 / 60);
    // A second frame of a different length gives the smoothed value some history before the pause.
    world.step(1.0 / 30);
    EXPECT_GT(world.time().smooth_delta, 0.0);
    world.time().time_scale = 0;
    world.step(1.0 / 60);
    EXPECT_EQ(world.time().delta, 0.0);
    // The smoothed value drops to zero with the scale and does not trail off from the earlier
    // frames, so code moving things by it stops at once.
    EXPECT_EQ(world.time().smooth_delta, 0.0);
    EXPECT_NEAR(world.time().unscaled_delta, 1.0 / 60, 1e-12);
    // Real time adds up the steps as given, the paused one included: 1/60 + 2/60 + 1/60 = 1/15 s.
    EXPECT_NEAR(world.time().real_time, 1.0 / 60 + 1.0 / 30 + 1.0 / 60, 1e-12);
}

}  // namespace
