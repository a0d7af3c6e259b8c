#include "engine/presentation.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/headless_audio.h"
#include "engine/headless_renderer.h"
#include "engine/log.h"

namespace engine {

namespace {
std::vector<std::pair<const World*, Presentation*>>& registry() {
    static std::vector<std::pair<const World*, Presentation*>> r;
    return r;
}
}  // namespace

Presentation::Presentation(World& world)
    : Presentation(world, std::make_unique<HeadlessRenderer>(), std::make_unique<HeadlessAudio>()) {}

Presentation::Presentation(World& world, std::unique_ptr<RenderBackend> renderer, std::unique_ptr<AudioBackend> audio)
    : m_world(world), m_renderer(std::move(renderer)), m_audio(std::move(audio)) {
    if (of(world)) {
        log("a world can have only one presentation");
        std::abort();
    }
    registry().emplace_back(&world, this);
    world.add_system(this);
}

Presentation::~Presentation() {
    m_world.remove_system(this);
    std::erase_if(registry(), [this](const auto& e) { return e.second == this; });
}

Presentation* Presentation::of(const World& world) {
    for (auto& [w, p] : registry())
        if (w == &world) return p;
    return nullptr;
}

void Presentation::use_backends(std::unique_ptr<RenderBackend> renderer, std::unique_ptr<AudioBackend> audio) {
    m_renderer = std::move(renderer);
    m_audio = std::move(audio);
}

void Presentation::draw() {
    m_list.rebuild(m_world);
    m_renderer->draw(m_list);
}

void Presentation::step(World& world) {
    m_tweens.step(world);

    // Collected before any advances: events may show, hide, clone or remove objects.
    if (m_looks_version != world.structure_version()) {
        m_animators.clear();
        m_clips.clear();
        for (Component* c : world.tracked(Animator::static_type()))
            if (c->object().active_in_hierarchy()) m_animators.emplace_back(c->object().id(), static_cast<Animator*>(c));
        for (Component* c : world.tracked(Animation::static_type()))
            if (c->object().active_in_hierarchy()) m_clips.emplace_back(c->object().id(), static_cast<Animation*>(c));
        m_looks_version = world.structure_version();
    }
    // Removals wait for the frame's end, so the objects are there unless an event cleared the
    // world; once anything changed, each is looked up again before it is touched.
    const uint64_t version = world.structure_version();
    auto present = [&](uint64_t id) { return world.structure_version() == version || world.object_by_id(id); };
    const GameTime& t = world.time();
    // While nothing changed since they were listed, the animators' objects are all shown.
    for (auto& [id, a] : m_animators)
        if (present(id)) a->advance(t.delta, t.unscaled_delta, world.structure_version() == m_looks_version);
    for (auto& [id, c] : m_clips)
        if (present(id)) c->advance(t.delta);

    m_audio->advance(t.unscaled_delta);
}

void Presentation::subtree_stopped(Object& root) { m_tweens.stop_subtree(root); }

}  // namespace engine
