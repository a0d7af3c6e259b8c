// A handle to the first component of a type on an object keeps what it found between reads: it
// must still read what a fresh lookup on the object would.
#include <gtest/gtest.h>

#include "engine/collider.h"
#include "engine/object.h"
#include "engine/world.h"

using namespace engine;

TEST(CompRefTest, ReadsTheFirstComponentOfItsTypeAsComponentsAreAddedAndNothingOnceTheObjectIsGone) {
    World w;
    Object* o = w.create_object("patient");
    CompRef<Collider> ref(o->ref());
    EXPECT_EQ(ref.get(), nullptr);  // nothing of the type yet

    auto* first = o->add_component<BoxCollider2D>();
    EXPECT_EQ(ref.get(), first);  // a miss is looked up again
    o->add_component<BoxCollider2D>();
    EXPECT_EQ(ref.get(), first);  // a later one does not come first

    const CompRef<Collider> copy = ref;
    EXPECT_EQ(copy.get(), first);

    w.destroy(o);
    w.step(1.0 / 60);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    // Objects made afterwards (one may take the same place in memory) are not read through it.
    for (int i = 0; i < 8; ++i) w.create_object("patient")->add_component<BoxCollider2D>();
    EXPECT_EQ(ref.get(), nullptr);
}

TEST(CompRefTest, PointedAtAnotherObjectItReadsThatObjectsComponent) {
    World w;
    Object* a = w.create_object("a");
    Object* b = w.create_object("b");
    auto* on_a = a->add_component<BoxCollider2D>();
    auto* on_b = b->add_component<BoxCollider2D>();
    CompRef<Collider> ref(on_a);
    EXPECT_EQ(ref.get(), on_a);

    ref.object() = b->ref();
    EXPECT_EQ(ref.get(), on_b);
    ref = CompRef<Collider>(a->ref());
    EXPECT_EQ(ref.get(), on_a);
    ref.object().reset();
    EXPECT_EQ(ref.get(), nullptr);
}
