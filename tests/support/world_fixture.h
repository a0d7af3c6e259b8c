// WorldFixture: the base of every fixture whose tests run an engine::World. Each test gets a
// fresh world (logs kept off stderr), and a table's row asks for another with fresh_world(), so
// that it starts as a test of its own would: the old world goes first and the fixture undoes what
// it added, then a new world is made and the fixture prepares it. A row never sees what the row
// before it left behind, and a fixture's once-per-test set-up (fakes it installs, services it
// saves and gives back) is not run twice.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/log.h"
#include "engine/world.h"

namespace game::testing {

class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::set_log_to_stderr(false);
        open_world();
    }
    void TearDown() override { close_world(); }

    // What a fixture adds to each new world (its settings store, its statics, its objects); what
    // holds on to the world lets go of it before the world goes; and what the fixture undoes once
    // it is gone. An override calls its base's first.
    virtual void prepare_world() {}
    virtual void release_world() {}
    virtual void finish_world() {}

    // A new world for the next row of a table, as between two tests.
    void fresh_world() {
        close_world();
        open_world();
    }

    std::unique_ptr<engine::World> world;

private:
    void open_world() {
        world = std::make_unique<engine::World>();
        prepare_world();
    }
    void close_world() {
        release_world();
        world.reset();
        finish_world();
    }
};

}  // namespace game::testing
