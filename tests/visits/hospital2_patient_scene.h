// Hospital2PatientScene: what the second hospital's visit scenes built in code share: the
// builders of their objects and route points, and the patient's parts as the tests read them
// (visit holder, walker, record, companion, route).
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "level/hospital2_customer.h"
#include "support/scene_fixture.h"
#include "visits/hospital2_way_holder.h"
#include "visits/hospital2_waymover.h"
#include "visits/patient_routes.h"
#include "visits/way_point.h"

namespace game::testing {

class Hospital2PatientScene : public SceneFixture {
protected:
    engine::Object* companion_of(engine::Object* p) { return holder(p)->customer_child.get(); }
    static Hospital2_wayHolder* holder(engine::Object* p) { return p->get_component<Hospital2_wayHolder>(); }
    static Hospital2_waymover* walker(engine::Object* p) { return p->get_component<Hospital2_waymover>(); }
    static Hospital2_customer* record(engine::Object* p) { return p->get_component<Hospital2_customer>(); }
    // Whether the child at `path` below `o` is there and shown.
    static bool shown(engine::Object* o, const std::string& path) {
        engine::Object* c = o ? o->find_child(path) : nullptr;
        return c && c->active_self();
    }
    static std::vector<std::string> route_names(engine::Object* p) {
        std::vector<std::string> out;
        const Route& route = *holder(p)->waypoints;
        for (int i = 0; i < static_cast<int>(route.size()); ++i) out.push_back(PatientRoutes::name_at(route, i));
        return out;
    }

    // Parents of points stand at the origin, so a local position is where the object is.
    engine::Object* make(const std::string& name, engine::Object* parent = nullptr, engine::Vec3 at = {}) {
        engine::Object* o = world->create_object(name, parent);
        o->set_local_position(at);
        return o;
    }
    // A route point with the call-backs a patient's walker makes on reaching it.
    engine::Object* way(const std::string& name, engine::Object* parent, engine::Vec3 at, const std::string& call1 = "",
                        const std::string& call2 = "") {
        engine::Object* o = make(name, parent, at);
        auto* p = o->add_component<wayPoint>();
        p->callFunction = call1;
        p->callFunction_2 = call2;
        return o;
    }
};

}  // namespace game::testing
