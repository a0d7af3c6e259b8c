// UpgradeScreen: a hospital's upgrade screen between two levels, the component on "UI Root" of
// the upgrade scene. As the scene loads it opens the rooms and food counters that the player's
// level has reached, switches the upgrade items' taps off and shows the briefing of the level
// about to be played (from the level manager on "Engine"); as it starts it brings in the top
// bar. Closing the briefing shows Play and lets the items be tapped; every prompt switches
// the item taps off while it is open. Play runs four loading captions and opens the level
// scene directly; the home button opens "home".
//
// The screen fills the item prompt and the second hospital's room prompt from what a tapped
// item hands it, and sells what they offer: a timed step is paid in coins and its countdown
// handed to the hospital's timer keeper on "Engine"; a running countdown can be finished at
// once for gems (its whole minutes left plus one); the second hospital's room and medicine
// steps are paid in coins and done at once, and each completion there is confirmed by the
// upgraded panel. Coins or gems short open the shop window's page by name on "INAppHandler"
// (a name that nothing answers is ignored). The purchase side is in upgrade_screen_purchase.cpp.
//
// Written once for both hospitals: Hospital2_upgrade_ui and Hospital_upgrade_ui give it their
// hospital's rules, level manager and timer keeper, and declare the fields their scene sets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/world.h"
#include "progression/upgrade_traits.h"

namespace game {

class TimerKeeper;
class UpgradeDetail;

class UpgradeScreen : public engine::Component {
public:
    // The fields both hospitals' scenes set, and every operation by name; the second hospital
    // adds its room prompt's fields.
    static void declare(engine::TypeBuilder<UpgradeScreen>& t);

    // The level whose briefing the screen shows, as the level manager reads it.
    struct BriefingNumbers {
        int level_target = 0;
        int total_customer = 0;
        int level_time = 0;  // seconds
    };

    // Top bar.
    engine::ObjectRef money_label, gem_label, energy_label;
    // Panels.
    engine::ObjectRef briefing_panel;
    engine::ObjectRef upgrade_panel;      // the item prompt
    engine::ObjectRef finish_now_panel;
    engine::ObjectRef Roomupgrade_panel;  // second hospital
    engine::ObjectRef upgraded_panel;     // second hospital
    engine::ObjectRef sprite_no_touch;    // full-screen blocker while a prompt is open
    // Star picture sources, lit and unlit.
    engine::ObjectRef star_enable, star_disable;
    engine::ObjectRef upgrade_amount_label, finish_time_label, finish_gem_val;
    // Current and next level pictures of the item, room and medicine prompts, with their numbers.
    engine::ObjectRef upgrade_img1, upgrade_img2, room_upgrade_img1, room_upgrade_img2, medicine_upgrade_img1,
        medicine_upgrade_img2;
    engine::ObjectRef Upgrade_Text1, Upgrade_Text2, Room_Upgrade_Text1, Room_Upgrade_Text2, Medicine_Upgrade_Text1,
        Medicine_Upgrade_Text2;
    // Picture sources of level 1 to 4 of every upgrade slot, index slot - 1.
    std::vector<engine::ObjectRef> First_upgrade, second_upgrade, third_upgrade, forth_upgrade;
    int local_upgrade_amount = 0;   // price of the step on offer (the room part in the room prompt)
    int local_upgrade_amount1 = 0;  // price of the medicine step on offer
    std::string counter_name_pressed;  // "counter" + N of the item whose prompt is open
    bool isprompt = false;             // a prompt of this screen is open
    int local_gems_amount = 0;         // minutes of the step on offer
    int local_gems_amount1 = 0;
    bool timer_show = false;
    engine::ObjectRef home_btn, money_bg, diamond_bg, energy_bg, start_btn;
    engine::ObjectRef INAppHandler;  // the shop window's object
    std::vector<engine::ObjectRef> foodCounter;  // the food counters' upgrade items, in flag order
    engine::ObjectRef notify_panel;
    engine::ObjectRef upgraded_image;
    std::string str_text_room, str_text_medi, str_text_items;
    int level_energy = 0;  // what the next level costs: always nothing
    bool is_medi_notify = false;
    engine::ObjectRef go_obj, go_parent;
    engine::CompRef<UpgradeDetail> up_detail1;
    engine::ObjectRef Energy_anim;
    bool isplay = false;

    const UpgradeTraits& traits() const { return *m_traits; }

    void awake() override;
    void start() override;
    // The finish-now dialog follows its countdown every frame.
    void update() override;

    // Buttons.
    void close_brief1();
    void close_upgrade();
    void close_room_upgrade();
    void close_notifyPanel();
    void close_enough_coin();
    void close_enough_gems();
    void start_game(engine::ObjectRef g);
    void Start_game_tuto();
    void home_back();
    void tut_vipRoom_false();
    // Closes the finish-now dialog and gives back the top bar's and Play's taps.
    void upgrade_tut_false();

    // Item taps off and on, and the refresh of every item's marker.
    void set_counter_collider_false();
    void set_counter_collider_true();
    void set_counter_anim_up_true();

    // Called by a tapped item.
    void set_details_in_prompt(int upgrade_amount, int counter_no, int max_upgrade, int current_upgrade,
                               int gems_amount, const std::string& str_text);
    void set_room_details_in_prompt(int upgrade_amount, int counter_no, int max_upgrade, int current_upgrade,
                                    int gems_amount, const std::string& str_text, const std::string& counter_name);
    // Opens the finish-now dialog of a counting item.
    void finish_now_fn(int current_upgrade, int counter_no);
    // The kind text of the prompt that is opening.
    void upgrade_prompt_text(const std::string& str_text);

    // Buttons of the prompts: the item prompt's buy, the finish-now dialog's finish and close,
    // both buy buttons of the room prompt (`name` is the pressed button, under "Room" or
    // "Medicine") and the upgraded panel's close.
    void buy_yes();
    void finish_gem_fn();
    void close_finish_now();
    void room_upgrade_yes(engine::ObjectRef name);
    void close_upgraded_panel();
    // Closes the finish-now dialog from code (a step done, a tutorial step).
    void finish_now_stop_prompt();
    // The finish-now dialog is open on the item of this slot.
    bool finish_now_shows(int slot) const;
    // Completions on the screen: a room step, a medicine step (`counter_no` is the medicine's
    // slot, the room's + 9), and the upgraded panel that confirms either or a finish-now.
    void Upgrade_finish(UpgradeDetail* up_detail, int counter_no);
    void Medi_Upgrade_finish(UpgradeDetail* up_detail, int counter_no);
    void show_upgraded_prompt(UpgradeDetail* up_detail, int counter_no, const std::string& str);

    // Parts of the set-up.
    void chk_counters();
    void set_level_energy();
    void lang_change();

    // Routines, started by name.
    engine::Routine btn_anin_start();
    engine::Routine close_brief_anim();
    engine::Routine close_upgrade_anim();
    engine::Routine close_room_upgrade_anim();
    engine::Routine close_notify_anim();
    engine::Routine anim_play_before_start();
    engine::Routine level_tut();

    // Set-up timings.
    static constexpr engine::Seconds POP_IN_STEP = 0.1;
    static constexpr engine::Seconds BRIEF_CLOSE = 0.3;
    static constexpr engine::Seconds PROMPT_CLOSE = 0.1;
    static constexpr engine::Seconds NOTICE_CLOSE = 0.3;
    static constexpr engine::Seconds TUTORIAL_POINTER = 0.6;
    static constexpr engine::Seconds CAPTION_STEP = 0.15;
    static constexpr engine::Seconds LAST_CAPTION = 0.2;
    // The items the tap switching and refresh walk: "counter1" to "counter16".
    static constexpr int SWITCHED_ITEMS = 16;
    static constexpr const char* HOME_SCENE = "home";
    // A room's medicine has the room's slot + 9 ("counter6" carries slot 15).
    static constexpr int MEDICINE_SLOT_OFFSET = 9;

protected:
    explicit UpgradeScreen(const UpgradeTraits& traits) : m_traits(&traits) {}
    // Loads the level on the level manager of "Engine" and reads its briefing numbers.
    virtual std::optional<BriefingNumbers> briefing_numbers(int level) = 0;
    // Finds the hospital's timer keeper on "Engine".
    virtual void find_timer_keeper() = 0;
    // The hospital's timer keeper, or nothing when "Engine" has none.
    virtual TimerKeeper* timer_keeper() = 0;

    // A component of "Engine" into `field`, or an empty reference when there is none.
    template <class T>
    T* find_on_engine(engine::CompRef<T>& field) {
        engine::Object* engine_object = world().find("Engine");
        T* found = engine_object ? engine_object->get_component<T>() : nullptr;
        field = engine::CompRef<T>(found);
        return found;
    }
    // briefing_numbers() of a hospital whose level manager is a `Manager`.
    template <class Manager>
    std::optional<BriefingNumbers> briefing_of(engine::CompRef<Manager>& field, int level) {
        Manager* manager = find_on_engine(field);
        if (!manager) return std::nullopt;
        manager->level_details(level);
        return BriefingNumbers{manager->level_target, manager->total_customer, manager->level_time};
    }

private:
    void open_rooms();
    void show_briefing();
    void GameStart();
    void show_stars(engine::Object* group, int count, int lit);
    void show_level_pair(engine::Object* img1, engine::Object* img2, engine::Object* text1, engine::Object* text2,
                         int slot_index, int level, bool top_repeats);
    void prompt_opened();
    void begin_close(engine::ObjectRef& prompt, const char* routine);
    void end_close(engine::ObjectRef& prompt);
    bool first_level_tutorial() const;
    engine::Object* tutorial_step(const std::string& name) const;
    engine::Object* spot_tap_child(const std::string& spot) const;
    bool is_switched(int slot) const { return slot != traits().unswitched_slot; }
    // The slot of the item whose prompt or dialog is open, from `counter_name_pressed`.
    int pressed_slot() const;
    UpgradeDetail* pressed_item() const;
    // Opens a page of the shop window.
    void open_shop(const char* page);
    // Takes `price` from the wallet key and shows what is left on `label`.
    void pay(const char* wallet_key, int price, engine::ObjectRef& label);
    // A room or medicine step done: `level` of the item rises and the upgraded panel says so.
    void finish_step(UpgradeDetail* up_detail, int counter_no, int UpgradeDetail::*level, const std::string& str);
    // The first hospital's finish-now: the step is done at once, without the upgraded panel.
    void finish_at_once(UpgradeDetail& item, int slot, int price);

    const UpgradeTraits* m_traits;
    // The briefing's close has been accepted: its pointer has nothing left to point at.
    bool m_briefing_closing = false;
};

}  // namespace game
