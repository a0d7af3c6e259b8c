/*
 * Drives the achievements prompt from the stages and counters in the settings store; the fields
 * here are copies. On opening, on_enable merges the tiers known to game services into the stages,
 * then redraws the rows through Check_Achivement, refresh_row and show_row, with Set_Language last
 * so that the chosen language replaces the default wording. A claim stores the new stage and gem
 * total, redraws its row, starts the gem's flight and notifies Hospital_Achive_handler and the
 * home screen. The codec at the end carries rows to and from JSON by field name.
 */
#include "progression/hospital_achivements.h"

#include <algorithm>
#include <set>

#include "ads/ad_engine.h"
#include "engine/settings_store.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "platform/game_services.h"
#include "platform/services.h"
#include "progression/achievement_table.h"
#include "progression/achievement_texts.h"
#include "progression/hospital_achive_handler.h"
#include "progression/upgrade_scene_bits.h"
#include "shell/home_script.h"
#include "shell/sound_handler.h"
#include "shell/tarvex_engine.h"

namespace game {

using namespace upgrade_bits;

namespace {

// The home screen's own key for its gem total, so a claim here pays into the balance shown there.
constexpr const char* WALLET_GEM_KEY = home_script::TOTAL_GEM_KEY;
// Where the claimed gem flies: the gem counter of the top bar.
constexpr const char* GEM_COUNTER = "UI Root/base_ui/diamond_bg/bg/gem";

::engine::Object* parent_of(const ::engine::ObjectRef& o) { return o ? o->parent() : nullptr; }

}  // namespace

void Hospital_Achivements::declare(::engine::TypeBuilder<Hospital_Achivements>& t) {
    t.field("Cure_Patients", &Hospital_Achivements::Cure_Patients)
        .field("Served_Medicins", &Hospital_Achivements::Served_Medicins)
        .field("Total_Earn_Coin", &Hospital_Achivements::Total_Earn_Coin)
        .field("Lost_Patients", &Hospital_Achivements::Lost_Patients)
        .field("Unlock_Levels", &Hospital_Achivements::Unlock_Levels)
        .field("SKIN_Test", &Hospital_Achivements::SKIN_Test)
        .field("ECG_Test", &Hospital_Achivements::ECG_Test)
        .field("ECHO_Test", &Hospital_Achivements::ECHO_Test)
        .field("BP_Test", &Hospital_Achivements::BP_Test)
        .field("Serve_Attendant", &Hospital_Achivements::Serve_Attendant)
        .field("Star_Fill", &Hospital_Achivements::Star_Fill)
        .field("Star_Unfill", &Hospital_Achivements::Star_Unfill)
        .field("Gem_icon", &Hospital_Achivements::Gem_icon)
        .field("Prompt_Name", &Hospital_Achivements::Prompt_Name)
        .field("ah", &Hospital_Achivements::ah)
        .field("hs", &Hospital_Achivements::hs)
        .field("engine", &Hospital_Achivements::engine)
        .field("achivement", &Hospital_Achivements::achivement)
        .method("Achivement_Claim_Btn", &Hospital_Achivements::Achivement_Claim_Btn)
        .method("Acive_Btn", &Hospital_Achivements::Acive_Btn)
        .method("Check_Achivement", &Hospital_Achivements::Check_Achivement)
        .method("Earn_Coin_Achivement", &Hospital_Achivements::Earn_Coin_Achivement)
        .method("Served_Medicins_Achivement", &Hospital_Achivements::Served_Medicins_Achivement)
        .method("Cure_Patients_Achivement", &Hospital_Achivements::Cure_Patients_Achivement)
        .method("Lost_Patients_Achivement", &Hospital_Achivements::Lost_Patients_Achivement)
        .method("Unlock_Levels_Achivement", &Hospital_Achivements::Unlock_Levels_Achivement)
        .method("SKIN_Test_Achivement", &Hospital_Achivements::SKIN_Test_Achivement)
        .method("ECG_Test_Achivement", &Hospital_Achivements::ECG_Test_Achivement)
        .method("ECHO_Test_Achivement", &Hospital_Achivements::ECHO_Test_Achivement)
        .method("BP_Test_Achivement", &Hospital_Achivements::BP_Test_Achivement)
        .method("Serve_Attendant_Achivement", &Hospital_Achivements::Serve_Attendant_Achivement)
        .method("Get_Google_Achivements", &Hospital_Achivements::Get_Google_Achivements)
        .method("Gems_Add_Animation", &Hospital_Achivements::Gems_Add_Animation)
        .method("Energy_animUpdateScale", &Hospital_Achivements::Energy_animUpdateScale)
        .method("GameStart", &Hospital_Achivements::GameStart)
        .method("Set_Language", &Hospital_Achivements::Set_Language);
}

void Hospital_Achivements::awake() { find_neighbours(); }

// A reference stays as it was when its object is not in the world, which is why the users of hs,
// ah and engine test them for null.
void Hospital_Achivements::find_neighbours() {
    if (::engine::Object* root = world().find("UI Root")) {
        hs = ::engine::CompRef<home_script>(root->get_component<home_script>());
    }
    if (::engine::Object* e = world().find("Engine")) {
        ah = ::engine::CompRef<Hospital_Achive_handler>(e->get_component<Hospital_Achive_handler>());
        engine = ::engine::CompRef<tarvex_engine>(e->get_component<tarvex_engine>());
    }
}

void Hospital_Achivements::on_enable() {
    // Has to run before the rows are drawn, because it can raise the stages that decide each row's
    // target, reward and stars.
    Get_Google_Achivements();
    show(Gem_icon, false);
    for (std::size_t k = 0; k < AchievementTable::COUNT; ++k) {
        counter_field(k) = AchievementTable::counter(world().prefs(), AchievementTable::rows()[k]);
    }
    Check_Achivement();
}

// The place in the list is the table's row index, so a new achievement needs its field at the
// matching place. An index outside the table makes at() throw.
int& Hospital_Achivements::counter_field(std::size_t index) {
    // In the order of the achievements table.
    std::array<int*, AchievementTable::COUNT> fields = {&Total_Earn_Coin, &Served_Medicins, &Cure_Patients,
                                                        &Lost_Patients,   &Unlock_Levels,   &SKIN_Test,
                                                        &ECG_Test,        &ECHO_Test,       &BP_Test,
                                                        &Serve_Attendant};
    return *fields.at(index);
}

void Hospital_Achivements::Get_Google_Achivements() {
    const tarvex_engine* start_up = engine.get();
    if (!start_up) return;
    std::array<std::set<std::string>, AchievementTable::COUNT> unlocked;
    // Names and completion flags are paired by index, so the shorter list bounds the walk.
    const std::size_t n = std::min(start_up->achieve_str_name.size(), start_up->achieve_str_complete.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (!start_up->achieve_str_complete[k]) continue;
        const std::string& name = start_up->achieve_str_name[k];
        // The set counts a tier name once even if the list repeats it, and a name that belongs to
        // no row is skipped.
        if (auto row = AchievementTable::row_of_services_name(name)) unlocked[*row].insert(name);
    }
    ::engine::SettingsStore& prefs = world().prefs();
    // The number of unlocked tiers is weighed against the stored stage: two unlocked tiers raise
    // stage 1 to 2 but leave stage 3 alone.
    for (std::size_t row = 0; row < AchievementTable::COUNT; ++row) {
        const AchievementRow& r = AchievementTable::rows()[row];
        const int count = static_cast<int>(unlocked[row].size());
        // Game services only ever gives tiers back; a stage above its count stays.
        if (count > AchievementTable::stage(prefs, r)) prefs.set_int(std::string(r.stage_key), count);
    }
}

// Bounds check for indexes that arrive as method arguments or from an object's name. Null means
// there is no such row, and the callers test for it.
Achivement* Hospital_Achivements::row_at(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= achivement.size()) return nullptr;
    return &achivement[static_cast<std::size_t>(i)];
}

// Sets all three stars in one call, whatever they showed before: lit = 2 gives lit, lit, unlit.
void Hospital_Achivements::set_stars(Achivement& row, int lit) {
    const std::array<::engine::ObjectRef*, 3> stars = {&row.Star_1, &row.Star_2, &row.Star_3};
    for (int k = 0; k < 3; ++k) copy_picture(k < lit ? Star_Fill : Star_Unfill, stars[static_cast<std::size_t>(k)]->get());
}

void Hospital_Achivements::Check_Achivement() {
    for (int i = 0; i < static_cast<int>(achivement.size()); ++i) {
        // Stars are cleared first because refresh_row leaves a row untouched when its name matches
        // no achievement.
        set_stars(achivement[static_cast<std::size_t>(i)], 0);
        refresh_row(i);
    }
    Set_Language();
}

// The achievement comes from the row's Achiv_Name, not from the row's place in the list.
bool Hospital_Achivements::refresh_row(int i) {
    Achivement* row = row_at(i);
    const auto index = row ? AchievementTable::index_of(row->Achiv_Name) : std::nullopt;
    if (!index) return false;
    show_row(i, *index);
    return true;
}

// Redraws screen row i from the stored counter and stage, either as a tier in progress or as fully
// claimed, and refreshes the matching counter field on the way.
void Hospital_Achivements::show_row(int i, std::size_t index) {
    Achivement* row = row_at(i);
    if (!row) return;
    const AchievementRow& r = AchievementTable::rows()[index];
    const AchievementWords& own = AchievementTexts::own(index);
    set_text(row->Title_text, std::string(own.title));
    const int counter = AchievementTable::counter(world().prefs(), r);
    counter_field(index) = counter;
    const int stage = AchievementTable::stage(world().prefs(), r);
    // The fully claimed branch describes this target too, so the table has to give a usable value
    // even for a complete stage.
    const int target = AchievementTable::target(r, stage);

    // The stage counts the claimed tiers, so it selects both the stars and the tier on show: at
    // stage 1 one star is lit and the second tier's target and reward appear.
    if (stage >= 0 && !AchievementTable::complete(stage)) {
        // Kept in the row because Achivement_Claim_Btn pays out this amount.
        row->Reward = AchievementTable::reward(stage);
        set_text(row->Desc_text, AchievementTexts::description(own, target));
        set_text(row->achive_stage_text, std::to_string(counter) + "/" + std::to_string(target));
        show(row->Complete_text, false);
        set_text(row->Reward_Amount_text, std::to_string(row->Reward));
        set_stars(*row, stage);
        const bool reached = counter >= target;
        // The bar and the Claim button hang on opposite tests, so a row in progress shows one or
        // the other.
        show(row->Bar, !reached);
        show(row->Claim_Btn, reached);
        // Integer division drops the fraction: counter 7 of target 30 gives 700 / 30 = 23, a fill
        // of 0.23. The wider type keeps counter * 100 from overflowing.
        if (!reached) {
            // Whole percent, as the bar has always moved.
            const int percent = static_cast<int>(static_cast<long long>(counter) * 100 / target);
            if (auto* fill = child(row->Bar, "Bar") ? child(row->Bar, "Bar")->get_component<::engine::Sprite>() : nullptr) {
                fill->set_fill_amount(static_cast<float>(percent) / 100.0f);
            }
        }
    } else if (AchievementTable::complete(stage)) {
        set_text(row->Desc_text, AchievementTexts::description(own, target));
        // The reward is hidden two levels above its amount label, while Gems_Add_Animation starts
        // the gem one level above it; changing the label's nesting affects both.
        show(parent_of(::engine::ObjectRef(parent_of(row->Reward_Amount_text))), false);
        show(row->Bar, false);
        show(row->Claim_Btn, false);
        show(row->Complete_text, true);
        set_stars(*row, AchievementTable::TIERS);
    }
    // Set_Language rebuilds the description from this value without asking the table again, so
    // show_row must run before it.
    row->target = target;
}

// In these methods i is the screen row and the number is the table row, in the order counter_field
// uses. They do not consult the row's Achiv_Name as refresh_row does.
void Hospital_Achivements::Earn_Coin_Achivement(int i) { show_row(i, 0); }
void Hospital_Achivements::Served_Medicins_Achivement(int i) { show_row(i, 1); }
void Hospital_Achivements::Cure_Patients_Achivement(int i) { show_row(i, 2); }
void Hospital_Achivements::Lost_Patients_Achivement(int i) { show_row(i, 3); }
void Hospital_Achivements::Unlock_Levels_Achivement(int i) { show_row(i, 4); }
void Hospital_Achivements::SKIN_Test_Achivement(int i) { show_row(i, 5); }
void Hospital_Achivements::ECG_Test_Achivement(int i) { show_row(i, 6); }
void Hospital_Achivements::ECHO_Test_Achivement(int i) { show_row(i, 7); }
void Hospital_Achivements::BP_Test_Achivement(int i) { show_row(i, 8); }
void Hospital_Achivements::Serve_Attendant_Achivement(int i) { show_row(i, 9); }

// Handles a press on the Claim button g. The row index is read from the name of g's parent, after
// its first ROW_NAME_PREFIX characters, so seven characters followed by 3 select row 3. Without a
// matching row and achievement no stage moves and no gems are paid.
void Hospital_Achivements::Achivement_Claim_Btn(::engine::ObjectRef g) {
    SoundHandler::is_achive_reward = true;
    ::engine::Object* holder = parent_of(g);
    const auto row_index = holder ? number_after(holder->name(), ROW_NAME_PREFIX) : std::nullopt;
    Achivement* row = row_index ? row_at(*row_index) : nullptr;
    const auto index = row ? AchievementTable::index_of(row->Achiv_Name) : std::nullopt;
    if (index) {
        const AchievementRow& r = AchievementTable::rows()[*index];
        ::engine::SettingsStore& prefs = world().prefs();
        // The test keeps the badge count from dropping below zero.
        if (Hospital_Achive_handler* handler = ah.get(); handler && handler->Achivement_Done > 0) {
            --handler->Achivement_Done;
        }
        prefs.set_int(std::string(r.stage_key), AchievementTable::stage(prefs, r) + 1);
        // Reward still holds the claimed tier's gems here; show_row then overwrites it with the
        // next tier's, so payment must come first. With 20 gems and a reward of 5, the stored
        // total becomes 25.
        prefs.set_int(WALLET_GEM_KEY, prefs.get_int(WALLET_GEM_KEY) + row->Reward);
        show_row(*row_index, *index);
    }
    // show_row has just written the default title and description, so the chosen language is
    // applied again.
    Set_Language();
    if (row_index) Gems_Add_Animation(*row_index);
    // Comes after the new stage is stored, because the handler reads the stage from the settings
    // to decide which tiers to report.
    if (Hospital_Achive_handler* handler = ah.get(); handler && row) handler->Google_Achivement_Unlock(row->Achiv_Name);
    if (home_script* home = hs.get()) home->object().send_message("set_achiv_num");
}

// Plays the claim's gem flight; the wallet was already paid. Growing takes the first 0.1 s, while
// the move and the shrink both start at 0.06 s and last 0.5 s, so they end together at 0.56 s.
void Hospital_Achivements::Gems_Add_Animation(int i) {
    Achivement* row = row_at(i);
    ::engine::Object* gem = Gem_icon.get();
    if (!row || !gem) return;
    // Starting at the reward's group makes the gem appear to leave the claimed row.
    if (::engine::Object* group = parent_of(row->Reward_Amount_text)) gem->set_position(group->position());
    gem->set_active(true);
    ::engine::Tween::scale(*gem, {GEM_GROW_SCALE, GEM_GROW_SCALE, GEM_GROW_SCALE}, GEM_GROW_TIME);
    // Without a counter to fly to, the gem stays in place but still shrinks, and GameStart still
    // runs at the end.
    if (::engine::Object* counter = gem_counter()) {
        ::engine::Tween::move(*gem, counter->position(), GEM_FLIGHT_TIME, GEM_FLIGHT_DELAY);
    }
    ::engine::TweenSpec shrink;
    // A value tween hands its numbers to methods given by name, so these strings must match the
    // names registered in declare. The call target is this screen's object, not the gem, because
    // the methods live here.
    shrink.kind = ::engine::TweenKind::Value;
    shrink.from = GEM_GROW_SCALE;
    shrink.to = 1.0f;
    shrink.duration = GEM_FLIGHT_TIME;
    shrink.delay = GEM_FLIGHT_DELAY;
    shrink.on_step = "Energy_animUpdateScale";
    shrink.on_complete = "GameStart";
    shrink.call_target = object().ref();
    ::engine::Tween::start(*gem, shrink);
}

// The home screen's top bar has no "base_ui" level: there the gem icon of its gem backing.
::engine::Object* Hospital_Achivements::gem_counter() const {
    // The full path wins and the home screen's icon is the fallback; null tells Gems_Add_Animation
    // to leave out the move.
    if (::engine::Object* counter = world().find(GEM_COUNTER)) return counter;
    const home_script* home = hs.get();
    return home ? child(home->diamond_bg, "icon") : nullptr;
}

// Called by the shrink tween with values running from 1.5 down to 1, applied alike to all three
// axes.
void Hospital_Achivements::Energy_animUpdateScale(float newValue) {
    if (::engine::Object* gem = Gem_icon.get()) gem->set_local_scale({newValue, newValue, newValue});
}

// Ends the flight. Scale zero makes the gem invisible while its object stays active, and the label
// is written from the stored total, which already includes the reward, so nothing is added here.
void Hospital_Achivements::GameStart() {
    if (::engine::Object* gem = Gem_icon.get()) gem->set_local_scale({0, 0, 0});
    if (home_script* home = hs.get()) {
        if (auto* label = home->gem_label.get()) label->set_text(std::to_string(world().prefs().get_int(WALLET_GEM_KEY)));
    }
}

// A signed-in player gets the platform's achievements screen; otherwise a login is requested and
// the method ends without opening that screen.
void Hospital_Achivements::Acive_Btn() {
    SoundHandler::isButtonClick = true;
    platform::GameServices* services = platform::services().game_services;
    if (services && services->is_signed_in()) {
        services->show_achievements_screen();
        return;
    }
    // The ad manager signs the player in.
    if (AdEngine* ads = AdEngine::instance.get()) ads->Login();
}

void Hospital_Achivements::Set_Language() {
    const std::string language = world().prefs().get_string(LANGUAGE_SELECT_KEY);
    const auto captions = AchievementTexts::captions(language);
    // With no captions for the stored language, the texts stay as show_row left them.
    if (!captions) return;
    set_text(Prompt_Name, std::string(captions->title));
    // Words are picked by the row's position, not by its Achiv_Name, so the list has to keep the
    // table's order. Rows beyond the table's count are left alone.
    for (std::size_t i = 0; i < achivement.size() && i < AchievementTable::COUNT; ++i) {
        Achivement& row = achivement[i];
        const auto words = AchievementTexts::row(i, language);
        set_text(row.Title_text, std::string(words->title));
        set_text(row.Desc_text, AchievementTexts::description(*words, row.target));
        set_text(row.Complete_text, std::string(captions->complete));
        set_text(row.Reward_text, std::string(captions->reward));
        set_text(child(row.Claim_Btn, "Label"), std::string(captions->claim));
    }
}

WS_REGISTER_COMPONENT(Hospital_Achivements)

}  // namespace game

namespace engine {

namespace {

using game::Achivement;

// The row's object fields by name, in declaration order.
using RowRefs = std::array<std::pair<const char*, ObjectRef Achivement::*>, 11>;

// One table of names and member pointers serves both encode and decode, so the two cannot disagree
// on a name. A new object field needs an entry here and a larger array size in RowRefs; it can
// hold only ObjectRef members, so Achiv_Name, Reward and target are handled separately in both
// functions.
const RowRefs& row_refs() {
    static const RowRefs refs = {{
        {"Title_text", &Achivement::Title_text},
        {"Desc_text", &Achivement::Desc_text},
        {"Complete_text", &Achivement::Complete_text},
        {"Reward_text", &Achivement::Reward_text},
        {"Reward_Amount_text", &Achivement::Reward_Amount_text},
        {"achive_stage_text", &Achivement::achive_stage_text},
        {"Claim_Btn", &Achivement::Claim_Btn},
        {"Bar", &Achivement::Bar},
        {"Star_1", &Achivement::Star_1},
        {"Star_2", &Achivement::Star_2},
        {"Star_3", &Achivement::Star_3},
    }};
    return refs;
}

}  // namespace

Json FieldCodec<Achivement>::encode(const Achivement& v, const RefContext& ctx) {
    Json j = Json::object();
    j["Achiv_Name"] = v.Achiv_Name;
    for (const auto& [name, member] : row_refs()) j[name] = FieldCodec<ObjectRef>::encode(v.*member, ctx);
    j["Reward"] = v.Reward;
    j["target"] = v.target;
    return j;
}

// A missing key leaves its member at the present value, so a partial object changes just the
// fields it names, and unknown keys are ignored. Anything other than a JSON object is refused with
// FieldError before v is touched.
void FieldCodec<Achivement>::decode(const Json& j, Achivement& v, const RefContext& ctx) {
    if (!j.is_object()) throw FieldError{"expected an object of row fields"};
    if (auto it = j.find("Achiv_Name"); it != j.end()) FieldCodec<std::string>::decode(*it, v.Achiv_Name, ctx);
    for (const auto& [name, member] : row_refs()) {
        if (auto it = j.find(name); it != j.end()) FieldCodec<ObjectRef>::decode(*it, v.*member, ctx);
    }
    if (auto it = j.find("Reward"); it != j.end()) FieldCodec<int>::decode(*it, v.Reward, ctx);
    if (auto it = j.find("target"); it != j.end()) FieldCodec<int>::decode(*it, v.target, ctx);
}

}  // namespace engine
