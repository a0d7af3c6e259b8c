/*
 * Builds a small level scene in JSON and runs a hospital's in-level screen in it, with fakes for
 * the platform services and for the player and patient parts. Traits for each hospital give the
 * type names, stations and food counters, and one scene builder serves both. SetUp puts the fakes
 * in place, prepare_world gives each world clean statics and settings, and load() sets the level
 * choice, loads the scene, fills in the level's numbers and runs a frame. Statics are reset both
 * before and after a world, because they outlive it.
 */
#include "hud_scene.h"

#include <map>

#include "engine/settings_store.h"
#include "hud/ui_objects.h"
#include "level/level_over.h"
#include "level/tutorial_flags.h"
#include "shell/home_script.h"
#include "shell/hospital_save_data.h"
#include "shell/loading_script.h"
#include "shell/sound_handler.h"
#include "shell/tarvex_engine.h"
#include "support/json_scene.h"

namespace game::testing {

using engine::Json;

// Lets one class pose as several component types. The static map builds one type for each name on
// first use and keeps it for the whole run, so parts of the same name share a type and m_type
// stays valid after the part that first needed it is gone.
HudFakePart::HudFakePart(const std::string& type_name) {
    static std::map<std::string, std::unique_ptr<engine::ComponentType>> types;
    auto& slot = types[type_name];
    if (!slot) {
        slot = std::make_unique<engine::ComponentType>(engine::build_component_type<HudFakePart>(type_name.c_str()));
        // The name is captured by value because the type outlives this call; parts created through
        // the type get the same name.
        slot->create = [type_name] { return std::unique_ptr<engine::Component>(new HudFakePart(type_name)); };
    }
    m_type = slot.get();
}

// The fields are the same whatever name a part takes, so a fake walker also has customer_parent
// and a fake holder also has suspended.
void HudFakePart::declare(engine::TypeBuilder<HudFakePart>& t) {
    t.field("customer_parent", &HudFakePart::customer_parent)
        .field("suspended", &HudFakePart::suspended)
        .field("player_collect_money", &HudFakePart::player_collect_money);
}

// The cast is sound because the component added is the HudFakePart made on this line.
HudFakePart* HudFakePart::add_to(engine::Object& object, const std::string& type_name) {
    return static_cast<HudFakePart*>(object.add_component(std::make_unique<HudFakePart>(type_name)));
}

// These paths become the screen's all_collider_go. The scene also holds rooms 14, 18 and 19, which
// are not stations in this hospital and so are not blocked with the rest.
std::vector<std::string> HudHospital<Hospital2_UIManager>::stations() {
    return {"rooms/room11",          "rooms/room12",          "rooms/room16",          "rooms/room17",
            "floor_Counters/Food1", "floor_Counters/Food2", "floor_Counters/Food3", "floor_Counters/Food4",
            "floor_Counters/Food5"};
}

// Goes into the foodCounter field in this order, which is not the numeric one: index 0 is Food5
// and index 4 is Food3. Sorting the list would change which counter an index means.
std::vector<std::string> HudHospital<Hospital2_UIManager>::food_counters() {
    return {"floor_Counters/Food5", "floor_Counters/Food1", "floor_Counters/Food2", "floor_Counters/Food4",
            "floor_Counters/Food3"};
}

// Compared with the second hospital, rooms 14, 18 and 19 are stations here and room 17 is not.
std::vector<std::string> HudHospital<Hospital_UIManager>::stations() {
    return {"rooms/room11",         "rooms/room12",         "rooms/room14",         "rooms/room16",
            "rooms/room18",         "rooms/room19",         "floor_Counters/Food1", "floor_Counters/Food2",
            "floor_Counters/Food3", "floor_Counters/Food4", "floor_Counters/Food5"};
}

// Only four counters, in numeric order; Food5 is a station here but not in this list.
std::vector<std::string> HudHospital<Hospital_UIManager>::food_counters() {
    return {"floor_Counters/Food1", "floor_Counters/Food2", "floor_Counters/Food3", "floor_Counters/Food4"};
}

namespace {

// Writes a key only when it says something: no "active" means active, and a null position leaves
// the key out. A node without components therefore has no "components" key until someone adds it,
// as load() does for the player.
Json node(const std::string& name, Json components = Json::array(), Json children = Json::array(), bool active = true,
          Json position = nullptr) {
    Json o = {{"name", name}};
    if (!active) o["active"] = false;
    if (!position.is_null()) o["position"] = position;
    if (!components.empty()) o["components"] = components;
    if (!children.empty()) o["children"] = children;
    return o;
}

Json label(const std::string& text) { return {{"type", "Label"}, {"text", text}}; }
// The size matches full_screen_collider(), so a picture and its tap area cover the same space; the
// order decides which one lies in front.
Json sprite(const std::string& picture, int order) {
    return {{"type", "Sprite"}, {"picture", picture}, {"size", {17.8, 10}}, {"sorting_order", order}};
}
Json full_screen_collider() { return {{"type", "BoxCollider"}, {"size", {17.8, 10}}}; }
// The target is the root because the screen component sits there; the method is called on it by
// name.
Json button(const std::string& method) { return {{"type", "Button"}, {"target", "UI Root"}, {"method", method}}; }

// Starts inactive with every value at "0", so a test can tell that the screen showed the panel and
// filled it.
Json result_panel(const std::string& name, bool with_next) {
    Json rows = Json::array();
    for (const char* value : {"earning_value", "bonus_value", "lost_value", "served_value"})
        rows.push_back(node(value, {label("0")}));
    // The star animators start disabled, so "pop" plays only after something enables them.
    for (const char* star : {"star1", "star2", "star3"})
        rows.push_back(node(star, {sprite("brown_star", 20),
                                   {{"type", "Animator"},
                                    {"enabled", false},
                                    {"default_state", "pop"},
                                    {"states", {{{"name", "pop"}, {"length", 0.4}}}}}}));
    // Only the level-complete panel gets this button, placed away from the centre and drawn at 30,
    // above the stars at 20.
    if (with_next)
        rows.push_back(node("next_level",
                            {{{"type", "Sprite"}, {"picture", "next"}, {"sorting_order", 30}},
                             {{"type", "BoxCollider2D"}, {"size", {1, 1}}},
                             button("next_level")},
                            {}, true, {2, -2, 0}));
    return node(name, {}, {node("Panel", {}, rows)}, false);
}

// A result image in front of the blocker, with its tap area in front of both.
Json result_image(const std::string& name, const std::string& closer) {
    // The shared blocker is at order 1, the image at 5 and its tap area at 10, so a tap anywhere
    // reaches the closer even while the blocker is up.
    return node(name, {sprite(name, 5)}, {node("no_touch", {sprite(" ", 10), full_screen_collider(), button(closer)})},
                false);
}

}  // namespace

// The type names choose which hospital's screen and managers the loader creates; the object tree
// is otherwise the same for both. Renaming an object here means changing its path in the fields
// below and in the tests.
Json hud_scene_json(const char* screen, const char* level_manager, const char* customer_manager,
                    const std::vector<std::string>& stations, const std::vector<std::string>& food_counters,
                    bool with_bonus_effect) {
    Json rooms = Json::array();
    // All seven rooms are built for either hospital; the stations list decides which of them the
    // screen blocks.
    for (const char* room : {"room11", "room12", "room14", "room16", "room17", "room18", "room19"})
        rooms.push_back(node(room, {{{"type", "BoxCollider2D"}}}));
    Json counters = Json::array();
    for (int n = 1; n <= 5; ++n) counters.push_back(node("Food" + std::to_string(n), {{{"type", "BoxCollider2D"}}}));
    counters.push_back(node("Exit_reception", {},
                            {node("coin_place", {}, {}, true, {3, -4, 0}), node("request_bg", {}, {}, false)}));

    // The screen's fields point at objects by path, so each path has to match a node built below.
    Json fields = {{"type", screen},
                   {"cash_amount_label", "UI Root/money_bg/money_label"},
                   {"time_label", "UI Root/time_bg/time_label"},
                   {"level_comp_prompt", "UI Root/level_complete_panel"},
                   {"level_fail_panel", "UI Root/level_fail_panel"},
                   {"rate_us_prompt", "UI Root/rate_us_prompt_new"},
                   {"sprite_no_touch", "UI Root/sprite_no_touch"},
                   {"pause_btn", "UI Root/pause_btn"},
                   {"money_bg", "UI Root/money_bg"},
                   {"time_bg", "UI Root/time_bg"},
                   {"yellow_star1", "yellow_star"},
                   {"brown_star1", "brown_star"},
                   {"coin_animation", "UI Root/coin_animation"},
                   {"leaderboardname", "Best Score"},
                   {"all_collider_go", stations},
                   {"tutorial_panel", "tutorial"},
                   {"foodCounter", food_counters},
                   {"Close_Stand", "UI Root/Close_Stand"},
                   {"Hospital_Close_prompt", "UI Root/Hospital_Close_prompt"},
                   {"Player", "Player"}};
    // Set only for the second hospital's screen, although the object itself is built in both
    // scenes.
    if (with_bonus_effect) fields["ICUBonus_coin_animation"] = "UI Root/ICUBonus_coin_animation";

    Json ui = Json::array({
        node("money_bg", {}, {node("money_label", {label("0")}),
                              node("gold", {{{"type", "Animation"},
                                             {"clip", "shine"},
                                             {"play_automatically", false},
                                             {"clips", {{{"name", "shine"}, {"length", 0.5}, {"loop", true}}}}}})}),
        node("time_bg", {}, {node("time_label", {label("0:00")})}),
        node("pause_btn"),
        result_panel("level_complete_panel", true),
        result_panel("level_fail_panel", false),
        result_image("fail_prompt", "fail_img_false"),
        result_image("comp_prompt1", "comp1_img_false"),
        result_image("comp_prompt2", "comp2_img_false"),
        result_image("comp_prompt3", "comp3_img_false"),
        node("excellent_particle", {}, {node("particle_show", {}, {}, false)}),
        node("sprite_no_touch", {sprite(" ", 1), full_screen_collider()}, {}, false),
        node("Close_Stand", {}, {}, false),
        node("Hospital_Close_prompt", {}, {}, false),
        node("rate_us_prompt_new", {}, {}, false),
        node("coin_animation", {{{"type", "Sprite"}, {"picture", "coin"}}}, {}, false, {-6, 4, 0}),
        node("ICUBonus_coin_animation", {{{"type", "Sprite"}, {"picture", "bonus"}}}, {}, false, {2, 2, 0}),
    });
    // The player has to stay first in this list: load() reaches it as objects[0] to add the second
    // hospital's player component.
    return {{"objects",
             {node("Player", {}, {node("p_img", {{{"type", "Sprite"}, {"picture", "nurse"}},
                                                 {{"type", "Animator"},
                                                  {"default_state", "idle"},
                                                  {"states", {{{"name", "idle"}, {"length", 1}, {"loop", true}}}}}})}),
              node("customer_manager", {{{"type", level_manager}}, {{"type", customer_manager}}}),
              node("rooms", {}, rooms),
              node("floor_Counters", {}, counters),
              node("tutorial", {}, {node("tut_Tankyou_Panel", {}, {node("black_screen", {full_screen_collider()})}, false)}),
              node("Loading_root", {}, {node("LoadingPanel")}),
              node("UI Root", {fields}, ui)}}};
}

// Resets both hospitals whichever one is under test, since the statics belong to the process and a
// test of the other hospital may have run just before.
void reset_hud_statics() {
    home_script::reset_level_progress();
    Hospital2_customer_manager::reset_level_counters();
    Hospital_customer_manager::reset_level_counters();
    Hospital2_UIManager::reset_statics();
    Hospital_UIManager::reset_statics();
    SoundHandler::reset_flags();
    Hospital_SaveData::isSaveDataOnServer = false;
    tarvex_engine::reset_statics();
    loadingScript::reset_statics();
    // Cleared to null so that no pointer set during an earlier test is followed in the next world.
    LevelOver::flag = nullptr;
}

// The fakes stand in for the platform once per test; each world gets the screens' statics fresh.
template <class Screen>
void HudScene<Screen>::SetUp() {
    // The whole set is copied before any member is replaced, so TearDown can put everything back
    // with one assignment.
    m_saved_services = platform::services();
    config.leaderboards["Best Score"] = "board1";
    game_services.signed_in = true;
    platform::services().main_queue = &queue;
    platform::services().game_services = &game_services;
    platform::services().android = &bridge;
    platform::services().config = &config;
    // The base runs last, with the fakes already in place, so nothing it starts reaches the real
    // services.
    SceneFixture::SetUp();
}

// Settings live in memory, so no test reads or leaves a file, and the fixed seed makes random
// choices repeat from run to run.
template <class Screen>
void HudScene<Screen>::prepare_world() {
    SceneFixture::prepare_world();
    reset_hud_statics();
    world->set_prefs(engine::SettingsStore::in_memory());
    world->random().seed(7);
    // The presentation is built on this world, so each world needs its own.
    looks = std::make_unique<engine::Presentation>(*world);
    // The result buttons open the transition scene at once.
    world->register_scene("blank_scene_switch", [](engine::World&) {});
}

// The presentation refers to the world, so it is dropped here along with it and not kept for the
// next one.
template <class Screen>
void HudScene<Screen>::release_world() {
    SceneFixture::release_world();
    looks.reset();
}

// The second reset keeps this test's level progress and flags from reaching tests that use another
// fixture.
template <class Screen>
void HudScene<Screen>::finish_world() {
    SceneFixture::finish_world();
    reset_hud_statics();
}

// The world goes first, while the fakes are still installed, so whatever runs as it is torn down
// still finds them. Restoring the services earlier would let those last calls reach the real ones.
template <class Screen>
void HudScene<Screen>::TearDown() {
    SceneFixture::TearDown();
    platform::services() = m_saved_services;
}

// The order matters: the level number and tutorial flags are set before the scene loads, so
// components can read them as they start, and the level's own numbers go in after loading but
// before the first frame. The test must call this before it uses screen() or walker.
template <class Screen>
void HudScene<Screen>::load(LevelSetup setup) {
    home_script::mode1_level_no = setup.level;
    prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, setup.tutorial ? 1 : 0);
    prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_1, setup.tutorial ? 1 : 0);

    Json scene = hud_scene_json(Names::SCREEN, Names::LEVEL_MANAGER, Names::CUSTOMER_MANAGER, Names::stations(),
                                Names::food_counters(), std::is_same_v<Screen, Hospital2_UIManager>);
    // Index 0 is the player, which the builder lists first and gives no components, so this
    // assignment replaces nothing.
    if constexpr (std::is_same_v<Screen, Hospital2_UIManager>)
        scene["objects"][0]["components"] = {{{"type", "Hospital2_player"}, {"p_img", "Player/p_img"}}};
    // A fatal failure inside a helper returns only from that helper, so the wrapper is needed to
    // stop here as well; otherwise the lookups below would run on a scene that didn't load.
    ASSERT_NO_FATAL_FAILURE(load_json_scene(*world, scene, "hud_level"));

    engine::Object* player = find("Player");
    // Stands in for the nurse's walking part under its real type name, so code that looks the part
    // up by name finds this one.
    walker = HudFakePart::add_to(*player, Traits::NURSE_WALKER_TYPE);
    // Only the first hospital's player also needs a fake record part; the second hospital's player
    // gets a real component through the JSON above.
    if constexpr (std::is_same_v<Screen, Hospital_UIManager>) HudFakePart::add_to(*player, Traits::PLAYER_RECORD_TYPE);
    auto* level = find("customer_manager")->template get_component<typename Names::LevelManager>();
    ASSERT_NE(level, nullptr);
    // Set straight on the manager so that each test's target, money, time and patient count
    // replace what loading gave it.
    level->level_target = setup.level_target;
    level->max_money = setup.max_money;
    level->level_time = setup.level_time;
    level->total_customer = setup.patients;
    m_screen = find("UI Root")->template get_component<Screen>();
    ASSERT_NE(m_screen, nullptr);
    // One frame runs before the test starts, so it sees the screen after its first update.
    step();
}

template <class Screen>
std::string HudScene<Screen>::text(const std::string& path) const {
    return UiObjects::text(find(path));
}

// A missing object, one without a collider and one whose collider is disabled all give false.
// Asking for the base type covers both the flat colliders of the stations and the BoxCollider of
// the panels' tap areas.
template <class Screen>
bool HudScene<Screen>::collider_on(const std::string& path) const {
    engine::Object* o = find(path);
    auto* c = o ? o->get_component<engine::Collider>() : nullptr;
    return c && c->enabled();
}

// An empty result means there is no such object or it has no sprite.
template <class Screen>
std::string HudScene<Screen>::picture(const std::string& path) const {
    engine::Object* o = find(path);
    auto* s = o ? o->get_component<engine::Sprite>() : nullptr;
    return s ? s->picture() : std::string();
}

// Makes a patient at the top of the scene with the "customer" tag and a fake holder of this
// hospital's type. Without a parent the holder's customer_parent is left unset, which lets a test
// cover that case too.
template <class Screen>
engine::Object* HudScene<Screen>::add_patient(const std::string& name, engine::Object* parent) {
    engine::Object* character = world->create_object(name);
    character->set_tag("customer");
    HudFakePart* holder = HudFakePart::add_to(*character, Names::HOLDER);
    if (parent) holder->customer_parent = parent->ref();
    return character;
}

template <class Screen>
void HudScene<Screen>::tap(const std::string& path) {
    engine::Object* o = find(path);
    ASSERT_NE(o, nullptr) << path;
    // Qualified to reach the base's tap on an object, since this function has the same name.
    SceneFixture::tap(*o);
}

// The member templates are defined in this source file, so the two screens are instantiated here
// for the tests to link against; a third screen type would need its own line and its own traits.
template class HudScene<Hospital2_UIManager>;
template class HudScene<Hospital_UIManager>;

}  // namespace game::testing
