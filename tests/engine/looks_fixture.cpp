/*
 * Records by name the calls a component receives, each with its argument and frame, and runs a
 * world whose renderer and audio are headless. A test loads JSON, steps frames, then asks the
 * probe what arrived or reads the draw list. The frame and float views are built on the filter by
 * name, so all three keep the order of the calls.
 */
#include "looks_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace engine::testing {

void LookProbe::declare(TypeBuilder<LookProbe>& t) {
    t.method("on_step", &LookProbe::on_step)
        .method("on_complete", &LookProbe::on_complete)
        .method("event", &LookProbe::event)
        .method("other_event", &LookProbe::other_event)
        .method("pressed", &LookProbe::pressed)
        .method("hide_self", &LookProbe::hide_self);
}

void LookProbe::record(const std::string& name, const Arg& a) { calls.push_back({name, a, world().time().frame}); }

void LookProbe::hide_self() {
    record("hide_self", {});
    object().set_active(false);
}

std::vector<LookProbe::Call> LookProbe::named(const std::string& name) const {
    std::vector<Call> out;
    for (auto& c : calls)
        if (c.name == name) out.push_back(c);
    return out;
}

std::vector<uint64_t> LookProbe::frames_of(const std::string& name) const {
    std::vector<uint64_t> out;
    for (auto& c : named(name)) out.push_back(c.frame);
    return out;
}

std::vector<float> LookProbe::floats_of(const std::string& name) const {
    std::vector<float> out;
    for (auto& c : named(name)) out.push_back(arg_as<float>(c.arg));
    return out;
}

WS_REGISTER_COMPONENT(LookProbe)

LooksWorld::LooksWorld() {
    auto r = std::make_unique<HeadlessRenderer>();
    auto a = std::make_unique<HeadlessAudio>();
    // The raw pointers are taken before the moves empty r and a; they do not own what they point
    // to.
    renderer = r.get();
    audio = a.get();
    presentation = std::make_unique<Presentation>(world, std::move(r), std::move(a));
}

void LooksWorld::load(const std::string& json) {
    namespace fs = std::filesystem;
    // The counter gives repeated loads in one process different names: scene1, then scene2.
    static int counter = 0;
    fs::path dir = fs::temp_directory_path() / ("wardshift-looks-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string name = "scene" + std::to_string(++counter);
    std::ofstream(dir / (name + ".json")) << json;
    world.set_scenes_dir(dir);
    auto r = world.load_scene_now(name);
    fs::remove(dir / (name + ".json"));
    std::error_code ec;
    fs::remove(dir, ec);  // only when empty
    // Checked after the clean-up, so a failed load leaves no file behind. ASSERT returns from load
    // only, not from the calling test.
    ASSERT_TRUE(r.ok()) << r.error();
}

}  // namespace engine::testing
