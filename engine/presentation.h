// Presentation: the looks and sounds of one world. It owns the render and audio backends,
// chosen once by the program (SDL window, or headless for tests and the driver), and the
// frame work that runs after routines: tweens, then animators, then clips with their events,
// then the audio clock. Deactivating or removing a subtree ends its tweens (clips and sounds
// stop with their components). Create it after its world and destroy it before; tweens and
// audio sources reach it through Presentation::of(world).
//
//     engine::World world;
//     engine::Presentation looks(world);      // headless
//     world.step(1.0 / 60); looks.draw();
#pragma once

#include <memory>
#include <vector>

#include "engine/audio_backend.h"
#include "engine/draw_list.h"
#include "engine/render_backend.h"
#include "engine/tween_system.h"
#include "engine/world.h"

namespace engine {

class Animation;
class Animator;

class Presentation : public FrameSystem {
public:
    // Headless backends: a HeadlessRenderer and a HeadlessAudio.
    explicit Presentation(World& world);
    Presentation(World& world, std::unique_ptr<RenderBackend> renderer, std::unique_ptr<AudioBackend> audio);
    ~Presentation() override;
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    // The presentation of a world, or nullptr when it has none.
    static Presentation* of(const World& world);

    // Swaps in other backends (the window program replacing the headless ones it was made
    // with). Sounds of the old audio backend end with it.
    void use_backends(std::unique_ptr<RenderBackend> renderer, std::unique_ptr<AudioBackend> audio);

    World& world() { return m_world; }
    RenderBackend& renderer() { return *m_renderer; }
    AudioBackend& audio() { return *m_audio; }
    TweenSystem& tweens() { return m_tweens; }

    // Builds the draw list of the world as it is now and hands it to the renderer (call it
    // after World::step); present() then shows it.
    void draw();
    void present() { m_renderer->present(); }
    const DrawList& draw_list() const { return m_list; }

    void step(World& world) override;
    void subtree_stopped(Object& root) override;

private:
    World& m_world;
    std::unique_ptr<RenderBackend> m_renderer;
    std::unique_ptr<AudioBackend> m_audio;
    TweenSystem m_tweens;
    DrawList m_list;
    // The animators and clips of shown objects, by object id, kept while the scene keeps its shape.
    std::vector<std::pair<uint64_t, Animator*>> m_animators;
    std::vector<std::pair<uint64_t, Animation*>> m_clips;
    uint64_t m_looks_version = ~uint64_t{0};
};

}  // namespace engine
