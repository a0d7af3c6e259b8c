// A second-hospital hall built in code for the nurse's tests: the route builder on
// "WaypointsHolder" with the three holder groups laid out as in the level scene, the hub points,
// both lifts with their cabin points and doors, the play-state record and the nurse walker on
// "Player" with her picture, cart and nine sprite parts, and stations with order badges.
//
// The lift doors carry a recorder under the door component's type name that logs each
// `open_door` call; nothing else of the hall is faked.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/label.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital2_player.h"
#include "level/task_queue.h"
#include "shell/home_script.h"
#include "shell/sound_handler.h"
#include "staff/hospital2_way_point_holder.h"
#include "staff/hospital2_way_point_mover.h"
#include "visits/way_point.h"

namespace game::testing {

// Stands for a lift door part: records the parts opened, in order, into a shared log.
class DoorRecorder : public engine::Component {
public:
    // Borrowed, not owned: SetUp points each recorder at the fixture's `doors_opened`. While null,
    // `open_door` does nothing.
    std::vector<std::string>* log = nullptr;
    const engine::ComponentType& type() const override {
        // Built once and shared by every recorder. The name given here is what makes a recorder
        // pass for the real door component, and `create` is set by hand to make recorders rather
        // than real doors.
        static const engine::ComponentType t = [] {
            engine::ComponentType built = engine::build_component_type<DoorRecorder>("Hospital_lift_anim");
            built.create = [] { return std::unique_ptr<engine::Component>(new DoorRecorder()); };
            return built;
        }();
        return t;
    }
    static void declare(engine::TypeBuilder<DoorRecorder>& t) { t.method("open_door", &DoorRecorder::open_door); }
    void open_door() {
        // An entry reads "left_down1/l_r_side": the door, then the part. The parent is read
        // unchecked, so a recorder belongs on a child object, never on a root.
        if (log) log->push_back(object().parent()->name() + "/" + object().name());
    }
};

class NurseHall : public ::testing::Test {
protected:
    static constexpr double DT = 1.0 / 60;
    using Points = std::vector<std::pair<std::string, engine::Vec3>>;
    // The map iterates by key, and '2' sorts before '_', so SetUp creates waypoint_holder_bottom2
    // first, then bottom_Left, then bottom_Right. Within a group the points keep the order written
    // here.
    inline static const std::map<std::string, Points> GROUPS = {
        {"waypoint_holder_bottom_Left",
         {{"waypoint 1_1", {-7.25f, -1.9f, 0}}, {"waypoint 1", {-6, -2.85f, 0}}, {"waypoint 2", {-4.8f, -2.85f, 0}},
          {"waypoint 3", {-3.55f, -2.85f, 0}}}},
        {"waypoint_holder_bottom_Right",
         {{"waypoint 3_1", {-4.6f, -1, 0}}, {"waypoint 4", {-3.4f, -1, 0}}, {"waypoint 5", {-1.95f, -1, 0}},
          {"waypoint 6", {-0.85f, -1, 0}}}},
        {"waypoint_holder_bottom2",
         {{"waypoint 3_3", {-2.65f, -3, 0}}, {"waypoint 30", {-1.85f, -3.45f, 0}}, {"waypoint 31", {-0.25f, -3.45f, 0}}}},
    };
    // Hub and lift points that hang directly on "WaypointsHolder", created after the three groups.
    inline static const Points LOOSE_POINTS = {
        {"waypoint 0", {-5.75f, -1.35f, 0}},  {"waypoint 3_2", {0.05f, -1, 0}},    {"waypoint 1_aaa", {-8, -1.1f, 0}},
        {"waypoint 1_bbb", {-8, 0.9f, 0}},    {"waypoint 2_1", {-7.25f, 0.35f, 0}}, {"waypoint 1_2", {7.25f, -1.9f, 0}},
        {"waypoint 1_ccc", {8, -1.1f, 0}},    {"waypoint 1_ddd", {8, 0.9f, 0}},     {"waypoint 2_2", {7.25f, 0.35f, 0}},
    };

    // The call-back each point names, as the level scene gives them.
    inline static const std::map<std::string, std::string> CALLBACKS = {
        {"waypoint 1", "add_item_in_cart"},     {"waypoint 2", "add_item_in_cart"},
        {"waypoint 3", "add_item_in_cart"},     {"waypoint 4", "add_item_in_cart"},
        {"waypoint 5", "add_item_in_cart"},     {"waypoint 30", "sofa1_request_fn"},
        {"waypoint 31", "sofa2_request_fn"},    {"waypoint 1_1", "waypoint_1_1_fn"},
        {"waypoint 1_aaa", "waypoint_1_aaa_fn"}, {"waypoint 1_bbb", "waypoint_1_bbb_fn"},
        {"waypoint 2_1", "waypoint_2_1_fn"},     {"waypoint 1_2", "waypoint_1_2_fn"},
        {"waypoint 1_ccc", "waypoint_1_ccc_fn"}, {"waypoint 1_ddd", "waypoint_1_ddd_fn"},
        {"waypoint 2_2", "waypoint_2_2_fn"},
    };

    // Owns every object and component below; the raw pointers are set in SetUp and are good only
    // as long as this world lives.
    engine::World world;
    Hospital2_wayPointHolder* holder = nullptr;
    Hospital2_wayPointMover* walker = nullptr;
    Hospital2_player* ps = nullptr;
    engine::Object* player_object = nullptr;
    // Shared by all eight door parts, so it shows the order of opening across doors as well as
    // within one.
    std::vector<std::string> doors_opened;

    void SetUp() override {
        // The statics outlive a test's world, so they are cleared before anything is built,
        // whatever ran earlier in the same binary.
        reset_statics();
        engine::Object* wh = world.create_object("WaypointsHolder");
        for (const auto& [group, points] : GROUPS) {
            engine::Object* g = world.create_object(group, wh);
            for (const auto& [name, pos] : points) point(name, pos, g);
        }
        for (const auto& [name, pos] : LOOSE_POINTS) point(name, pos, wh);
        holder = wh->add_component<Hospital2_wayPointHolder>();
        // The route starts as the single point "waypoint 3_2" at (0.05, -1, 0). The player is
        // placed on the same spot below, and `currentWaypoint` is 0, so index, route and position
        // agree from the first frame.
        holder->start_way = wayPoint::named(world, "waypoint 3_2");
        holder->waypoints = {holder->start_way};

        // Four doors of two parts each. The part names differ per door, as the log entries and any
        // lookup by name depend on them.
        for (const auto& [door, parts] : std::vector<std::pair<std::string, std::vector<std::string>>>{
                 {"left_down1", {"l_r_side", "l_l_side"}},
                 {"left_up1", {"lp_l_side", "lp_r_side"}},
                 {"right_down", {"r_r_side", "r_l_side"}},
                 {"right_up2", {"rp_l_side", "rp_r_side"}}}) {
            engine::Object* d = world.create_object(door);
            for (const std::string& part : parts) {
                // `add_component` returns the base type here, hence the cast to reach `log`.
                auto* r = static_cast<DoorRecorder*>(world.create_object(part, d)->add_component(std::make_unique<DoorRecorder>()));
                r->log = &doors_opened;
            }
        }

        player_object = world.create_object("Player");
        player_object->set_position({0.05f, -1, 0});
        engine::Object* picture = world.create_object("p_img", player_object);
        picture->add_component<engine::Sprite>();
        world.create_object("cart", picture)->add_component<engine::Sprite>();
        ps = player_object->add_component<Hospital2_player>();
        ps->p_img = picture->ref();
        ps->cart = picture->find_child("cart")->ref();
        walker = player_object->add_component<Hospital2_wayPointMover>();
        walker->waypointsHolder = engine::CompRef<Hospital2_wayPointHolder>(holder);
        // Parts go in by index, so `p_img_plus_child[i]` is "part" + i. They are children of the
        // picture beside "cart", which is not in this list.
        for (int i = 0; i < Hospital2_wayPointMover::SPRITE_PARTS; ++i) {
            engine::Object* part = world.create_object("part" + std::to_string(i), picture);
            part->add_component<engine::Sprite>();
            walker->p_img_plus_child.push_back(part->ref());
        }
        for (const char* name : {"Food1", "Food2", "Food3", "Food4", "Food5", "sofa30", "sofa31"}) station(name);
        // All references above must be wired before this frame, because the components start in
        // it. Tests therefore begin with a hall one frame old.
        world.step(DT);  // starts
    }
    void TearDown() override { reset_statics(); }

    // Also puts both waypoint indices back to 0; an index left from a longer route would not fit
    // the one-point route SetUp makes.
    static void reset_statics() {
        Hospital2_wayPointMover::isStartMoving = false;
        Hospital2_wayPointMover::currentWaypoint = 0;
        Hospital2_wayPointMover::previousWaypoint = 0;
        home_script::reset_level_progress();
        SoundHandler::reset_flags();
    }

    engine::Object* point(const std::string& name, engine::Vec3 pos, engine::Object* parent) {
        engine::Object* o = world.create_object(name, parent);
        o->set_position(pos);
        auto* p = o->add_component<wayPoint>();
        // Points absent from CALLBACKS, such as "waypoint 0", "waypoint 3_2" and "waypoint 6",
        // keep the component's default `callFunction`.
        if (auto it = CALLBACKS.find(name); it != CALLBACKS.end()) p->callFunction = it->second;
        return o;
    }
    // A station with its badge ("order_img" and the text "orderNumber"), both hidden.
    engine::Object* station(const std::string& name) {
        engine::Object* s = world.create_object(name);
        world.create_object(TaskQueue::BADGE_PICTURE, s)->set_active(false);
        engine::Object* number = world.create_object(TaskQueue::BADGE_NUMBER, s);
        number->add_component<engine::Label>();
        number->set_active(false);
        return s;
    }

    // A tap on a station as the stations make it: queued, badge shown, nurse told.
    void tap(const std::string& name) {
        // A missing station fails the test but returns only from this helper; the test body
        // carries on after the call.
        engine::Object* s = world.find(name);
        ASSERT_NE(s, nullptr) << name;
        // The task number is whatever follows the four-letter prefix: "Food3" gives 3 and "sofa30"
        // gives 30. A station name without digits there makes `stoi` throw.
        TaskQueue(ps->Food_counter_filling_list, ps->Food_counter_name_list)
            .enqueue(*s, std::stoi(name.substr(4)), true);
    }
    // The route as point names.
    std::vector<std::string> route() const {
        std::vector<std::string> out;
        // A point whose object is gone still takes a slot, so positions in the result match
        // indices in `waypoints`.
        for (const auto& p : holder->waypoints) out.push_back(p.object() ? p.object()->name() : "(missing)");
        return out;
    }
    void run(double seconds) {
        // The half-step margin rounds to the nearest frame and absorbs the error of summing DT:
        // run(1.0) makes 60 steps, not 61.
        for (double t = 0; t + DT / 2 < seconds; t += DT) world.step(DT);
    }
    void walk_until_idle(double limit = 20) {
        // Returns at once if she is not moving, and gives up silently after `limit` simulated
        // seconds, so a test that needs her arrival must check `isStartMoving` afterwards.
        for (double t = 0; t < limit && Hospital2_wayPointMover::isStartMoving; t += DT) world.step(DT);
    }
    std::string badge(const std::string& name) {
        // The name must be an existing station, since the lookup is not checked. A hidden number
        // reads as "", whatever text its label holds.
        engine::Object* number = world.find_any(name)->find_child(TaskQueue::BADGE_NUMBER);
        return number->active_self() ? number->get_component<engine::Label>()->text() : "";
    }
};

}  // namespace game::testing
