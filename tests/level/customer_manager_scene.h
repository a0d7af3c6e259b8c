// A small level scene for the customer managers, built in code: "customer_manager" with a
// level manager and a customer manager, inactive patient templates of every kind (each with a
// record, a character picture with an animator, the request bubble and the interior figure, and
// stand-ins for the visit holder and walker), "Player" and the cash desk's request mark.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/settings_store.h"
#include "engine/world.h"
#include "fake_visit_parts.h"
#include "level/customer_manager_core.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital_customer_manager.h"
#include "level/tutorial_flags.h"
#include "shell/home_script.h"
#include "shell/sound_handler.h"
#include "support/json_scene.h"

namespace game::testing {

// What differs between the two hospitals' scenes.
template <class Manager>
struct HospitalScene;

// The strings here go into the scene's JSON as component types, so they must match the names the
// engine knows those types by; Traits brings the type names of the visit holder and walker.
template <>
struct HospitalScene<Hospital2_customer_manager> {
    using Traits = Hospital2ManagerTraits;
    static constexpr const char* LEVEL_MANAGER = "Hospital2_level_manager";
    static constexpr const char* MANAGER = "Hospital2_customer_manager";
    static constexpr const char* RECORD = "Hospital2_customer";
};

template <>
struct HospitalScene<Hospital_customer_manager> {
    using Traits = HospitalManagerTraits;
    static constexpr const char* LEVEL_MANAGER = "Hospital_Level_manager_lunvek";
    static constexpr const char* MANAGER = "Hospital_customer_manager";
    static constexpr const char* RECORD = "Hospital_customer";
};

// load() takes these in the order given here, so {3, 2, 3, 1} means three walk-ins, two sofa
// templates, three couples and one of kind4. The manager's tests pass 3 where they want to see a
// template left out, as at level 24, where 3 walk-ins become 2.
struct TemplateCounts {
    int walk_ins = 2;
    int sofa = 2;
    int couples = 2;
    int kind4 = 1;
};

// A mix-in rather than a test fixture: a test class inherits it beside ::testing::Test. Settings
// that scene start reads have to be stored before load(), and the accessors below need load() to
// have run, since it fills manager_component. After that the world moves only through step() and
// run().
template <class Manager>
class CustomerManagerScene {
public:
    using Scene = HospitalScene<Manager>;
    using Traits = typename Scene::Traits;
    static constexpr double FRAME = 1.0 / 60;

    // Static state outlives a world, so it is reset here; otherwise a flag such as is_alert would
    // carry over from one test to the next in the same process.
    CustomerManagerScene() {
        engine::set_log_to_stderr(false);
        world.set_prefs(engine::SettingsStore::in_memory());
        Manager::reset_level_counters();
        home_script::reset_level_progress();
        SoundHandler::is_alert = false;
    }

    // Both settings are written together. Call this before load(), because that already runs the
    // first frame and with it the scene start.
    void set_first_level_tutorial(bool on) {
        world.prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, on ? 1 : 0);
        world.prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_1, on ? 1 : 0);
    }

    // Loads the scene for `level` (as the selected level) and runs the first frame, so that
    // every start has run.
    void load(int level, TemplateCounts counts = {}, const std::string& cust_name = "kari") {
        // The level has to be selected before the scene is loaded and stepped, since the managers
        // set themselves up for it at scene start.
        home_script::mode1_level_no = level;
        engine::Json templates = engine::Json::array();
        std::vector<std::string> kinds[4];
        const char* prefixes[4] = {"walkin", "sofa", "couple", "kind4"};
        const int per_kind[4] = {counts.walk_ins, counts.sofa, counts.couples, counts.kind4};
        for (int k = 0; k < 4; ++k) {
            for (int i = 0; i < per_kind[k]; ++i) {
                const std::string name = std::string(prefixes[k]) + std::to_string(i);
                // A caller's own cust_name goes to all four kinds; just with the default "kari" do
                // the kind4 templates become "Old".
                templates.push_back(patient_template(name, k == 3 && cust_name == "kari" ? "Old" : cust_name));
                // The manager's lists refer to templates by scene path, for example
                // "templates/walkin0", so the name of the parent object below must stay
                // "templates".
                kinds[k].push_back("templates/" + name);
            }
        }
        engine::Json manager = {{"type", Scene::MANAGER},
                                {"normal_customer", kinds[0]},
                                {"normal_sofa", kinds[1]},
                                {"couple_cutsomers", kinds[2]},
                                {"old_patient", kinds[3]}};
        if constexpr (std::is_same_v<Manager, Hospital2_customer_manager>) {
            manager["total_food_sprite"] = {"1", "2", "3", "111", "30"};
        }
        // The templates themselves are left active and just their parent is inactive. That keeps
        // them out of play, while a copy placed elsewhere has its own active flag set.
        engine::Json scene = {
            {"objects",
             {{{"name", "Player"}},
              {{"name", "templates"}, {"active", false}, {"children", templates}},
              {{"name", "floor_Counters"},
               {"children",
                {{{"name", "Exit_reception"}, {"children", {{{"name", "request_bg"}, {"active", false}}}}}}}},
              {{"name", "customer_manager"},
               {"components", {{{"type", Scene::LEVEL_MANAGER}}, manager}}}}}};
        load_json_scene(world, scene, "level");
        for (auto& tmpl : world.find_any("templates")->children()) {
            FakeVisitPart::add_to(*tmpl, std::string(Traits::HOLDER_TYPE));
            FakeVisitPart::add_to(*tmpl, std::string(Traits::WALKER_TYPE))->set_enabled(false);
        }
        manager_component = world.find("customer_manager")->get_component<Manager>();
        // A fatal assertion returns from this function alone: it spares the step below, but the
        // calling test carries on.
        ASSERT_NE(manager_component, nullptr);
        step();
    }

    // What the play-state record does at scene start: the opening run.
    void start_opening_run(int initial_customer) {
        // The count is set before the routine starts. The spawning tests see it stand at 1 once
        // the run is over.
        manager_component->initial_customer = initial_customer;
        manager_component->start_routine(manager_component->gen_customer());
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(FRAME);
    }
    // Rounds to the nearest frame, because the division can land just under a whole number: 5 s
    // gives about 300, and 300.5 cut down is 300 frames.
    void run(double seconds) { step(static_cast<int>(seconds / FRAME + 0.5)); }

    // Patients are found by the name they are spawned under, "cust1" onwards; the result is null
    // until that patient exists.
    engine::Object* patient(int n) { return world.find("cust" + std::to_string(n)); }
    template <class Record>
    Record* record(int n) {
        engine::Object* p = patient(n);
        return p ? p->get_component<Record>() : nullptr;
    }
    FakeVisitPart* holder(engine::Object& o) { return part(o, Traits::HOLDER_TYPE); }
    FakeVisitPart* walker(engine::Object& o) { return part(o, Traits::WALKER_TYPE); }
    static FakeVisitPart* part(engine::Object& o, std::string_view type) {
        // The cast is unchecked. It holds because in these scenes the holder and walker type names
        // belong to FakeVisitPart; a missing component stays null.
        return static_cast<FakeVisitPart*>(o.get_component(std::string(type)));
    }

    Manager& cm() { return *manager_component; }

    engine::World world;
    // Points into the world, which owns the component. A further load() replaces it, so don't keep
    // references from cm() across loads.
    Manager* manager_component = nullptr;

private:
    // The template's name is kept in `char_image1`, which nothing else reads, so that a test
    // can tell which template a patient was cloned from.
    engine::Json patient_template(const std::string& name, const std::string& cust_name) {
        // The full path makes img_go refer to this template's own picture and not to the "img"
        // child of another.
        const std::string path = "templates/" + name;
        return {{"name", name},
                {"tag", "customer"},
                {"position", {-8, -3, 0}},
                {"components", {{{"type", Scene::RECORD}, {"cust_name", cust_name}, {"img_go", path + "/img"},
                                 {"char_image1", name},
                                 {"wheel_chair", "7"}}}},
                {"children",
                 {{{"name", "img"},
                   {"components", {{{"type", "Animator"}}, {{"type", "Sprite"}}}},
                   {"children", {{{"name", "eye"}}}}},
                  {{"name", "resuest_bar"}, {"children", {{{"name", "request_item"}}}}},
                  {{"name", "2D"}},
                  {{"name", "back_sitting_anim"}},
                  {{"name", "sitting_anim"}}}}};
    }
};

}  // namespace game::testing
