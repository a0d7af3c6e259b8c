#include "level/hospital2_sofa.h"

#include "engine/object.h"
#include "engine/world.h"
#include "level/tutorial_flags.h"

namespace game {

namespace {

constexpr const char* TUTORIAL_OBJECT = "tutorial";
// The first level's tutorial step that points at the sofas.
constexpr const char* SOFA_TUTORIAL_STEP = "tut_23";

}  // namespace

void Hospital2_sofa::on_queued() {
    engine::World& w = world();
    if (!TutorialFlags::first_level_tutorial(w.prefs())) return;
    if (engine::Object* tutorial = w.find(TUTORIAL_OBJECT))
        if (engine::Object* step = tutorial->find_child(SOFA_TUTORIAL_STEP)) step->set_active(false);
    w.time().time_scale = 1.0f;
}

WS_REGISTER_COMPONENT(Hospital2_sofa)

}  // namespace game
