/*
 * Runs a matching game: a tapped tray piece sets the chosen shape, and a tapped wound is covered
 * when its own shape agrees. Progress lives in bandage, the pieces not yet used, from which the
 * ticks and the win are counted; bandage_name holds covered wounds whose picture has still to
 * change. Placing shrinks the first list and plays the clips; the picture swap and the counting
 * are separate steps that rely on it having happened.
 */
#include "staff/hospital2_skin_minigame1.h"

#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/tutorial_flags.h"
#include "shell/sound_handler.h"

namespace game {

namespace {

// Title, then the four step labels, each in the order of Languages::VALUES.
constexpr Languages::Texts TITLES = {"Dermatology Lab", "Laboratoire de dermatologie", "Dermatologisches Labor",
                                     "Laboratorio de Dermatología", "Dermatologia Lab", "Laboratório de Dermatologia",
                                     "Лаборатория дерматологии", "皮膚科ラボ", "피부 과학 연구실"};
constexpr Languages::Texts STEP_TEXTS[] = {
    {"Band-aid 1st.", "Pansement 1ème", "Pflaster 1.", "Band-aid primero.", "Cerotto 1 °.", "Band-aid primeiro.",
     "Пластырь 1.", "絆創膏 1", "밴드 1"},
    {"Band-aid 2nd.", "Pansement 2ème.", "Pflaster 2.", "Band-aid 2nd.", "Cerotto 2 °.", "Band-aid 2",
     "Пластырь 2.", "絆創膏 2", "밴드 2"},
    {"Band-aid 3rd.", "Pansement 3ème", "Pflaster 3.", "Band-aid 3ro.", "Cerotto 3 °.", "Band-aid 3º.",
     "Пластырь 3.", "絆創膏 3", "밴드 3"},
    {"Band-aid 4th.", "Pansement 4ème", "Pflaster 4.", "Band-aid 4to.", "Cerotto 4 °.", "Band-aid 4º.",
     "Пластырь 4.", "絆創膏 4", "밴드 4"},
};

// Answers null for a missing object as well as for one without a sprite, so callers need one test.
engine::Sprite* picture_of(engine::Object* o) { return o ? o->get_component<engine::Sprite>() : nullptr; }

void set_collider(engine::Object* o, bool on) {
    if (auto* c = o ? o->get_component<engine::Collider>() : nullptr) c->set_enabled(on);
}

void play(engine::Object* o, const char* clip) {
    if (auto* a = o ? o->get_component<engine::Animation>() : nullptr) a->play(clip);
}

}  // namespace

void Hospital2_Skin_minigame1::declare(engine::TypeBuilder<Hospital2_Skin_minigame1>& t) {
    using Self = Hospital2_Skin_minigame1;
    declare_frame(t);
    t.field("bandage", &Self::bandage)
        .field("selected_bandage", &Self::selected_bandage)
        .field("single_bandage_sprite", &Self::single_bandage_sprite)
        .field("cross_bandage_sprite", &Self::cross_bandage_sprite)
        .field("round_bandage_sprite", &Self::round_bandage_sprite)
        .field("square_bandage_sprite", &Self::square_bandage_sprite)
        .field("wounded_sprite", &Self::wounded_sprite)
        .field("bandage_name", &Self::bandage_name)
        .field("is_game_finish", &Self::is_game_finish)
        .field("Target", &Self::Target)
        .method("single_bandage", &Self::single_bandage)
        .method("cross_bandage", &Self::cross_bandage)
        .method("round_bandage", &Self::round_bandage)
        .method("square_bandage", &Self::square_bandage)
        .method("single_bandage_wound", &Self::single_bandage_wound)
        .method("cross_bandage_wound", &Self::cross_bandage_wound)
        .method("round_bandage_wound", &Self::round_bandage_wound)
        .method("square_bandage_wound", &Self::square_bandage_wound)
        .method("Update_selection", &Self::Update_selection)
        .method("Object_movement", &Self::Object_movement)
        .method("Object_Change", &Self::Object_Change)
        .method("object_placed", &Self::object_placed);
}

// Later calls do nothing. By then Object_Change may have put bandage pictures on the wounds, and
// recording those would lose the originals.
void Hospital2_Skin_minigame1::awake() {
    // Each wound's own picture, before any reset changes it.
    if (m_recorded) return;
    m_recorded = true;
    write_texts(TITLE, TITLES, STEP_TEXTS);
    wounded_sprite.clear();
    // A wound without a sprite records an empty string, which keeps wounded_sprite[i] in step with
    // child i of the skin.
    if (engine::Object* skin = object().find_child(SKIN))
        for (const auto& wound : skin->children())
            wounded_sprite.push_back(picture_of(wound.get()) ? picture_of(wound.get())->picture() : std::string());
}

// Calls awake itself so that the original pictures are recorded before game_reset puts them back.
void Hospital2_Skin_minigame1::on_enable() {
    awake();
    game_reset();
}

void Hospital2_Skin_minigame1::start() {
    engine::World& w = world();
    if (!TutorialFlags::first_level_tutorial(w.prefs())) return;
    if (engine::Object* step = w.find_any(std::string("tutorial/") + OPENING_TUTORIAL_STEP)) step->set_active(true);
    w.time().time_scale = 0;
}

// Refills bandage from the tray. object_placed takes 4 minus its size as the number of covered
// wounds, so the tray is expected to hold four pieces.
void Hospital2_Skin_minigame1::game_reset() {
    is_game_finish = false;
    reset_frame();
    bandage_name.clear();
    bandage.clear();
    engine::Object* tray = object().find_child(TRAY);
    engine::Object* skin = object().find_child(SKIN);
    // Tray order, not Shape order: index 1 is round and index 3 is cross, whereas CROSS is 2 and
    // ROUND is 3. Moving the tray's children means reordering this list.
    const std::string* tray_pictures[] = {&single_bandage_sprite, &round_bandage_sprite, &square_bandage_sprite,
                                          &cross_bandage_sprite};
    if (!tray) return;
    const auto& pieces = tray->children();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        engine::Object* piece = pieces[i].get();
        bandage.push_back(piece->ref());
        piece->set_active(true);
        // A piece picked in the last round may still have SELECTED_SCALE, and its placing clip may
        // still be running.
        piece->set_local_scale({1, 1, 1});
        if (auto* a = piece->get_component<engine::Animation>()) a->stop();
        if (i < 4 && !piece->children().empty())
            if (auto* s = picture_of(piece->children().front().get())) s->set_picture(*tray_pictures[i]);
        // Wounds are restored in step with the tray pieces, so a wound whose index has no piece
        // would keep its old picture and its disabled collider.
        engine::Object* wound = skin && i < skin->children().size() ? skin->children()[i].get() : nullptr;
        if (!wound) continue;
        if (auto* s = picture_of(wound); s && i < wounded_sprite.size()) s->set_picture(wounded_sprite[i]);
        set_collider(wound, true);
    }
}

// Sets the shape that cover compares and the piece that Object_movement plays and removes; the two
// must change together.
void Hospital2_Skin_minigame1::pick(int shape, engine::ObjectRef g) {
    bandage_ID = shape;
    SoundHandler::isButton_popup = true;
    selected_bandage = g;
    Update_selection(g);
}

// Enlarges the picked piece and returns the other unused ones to size 1, so a changed choice
// leaves one enlarged. Placed pieces have left the list and keep their size.
void Hospital2_Skin_minigame1::Update_selection(engine::ObjectRef selected_band) {
    for (const engine::ObjectRef& piece : bandage) {
        engine::Object* o = piece.get();
        if (!o) continue;
        const float s = o == selected_band.get() ? SELECTED_SCALE : 1.0f;
        o->set_local_scale({s, s, s});
    }
}

void Hospital2_Skin_minigame1::cover(int shape, engine::ObjectRef g) {
    // With CROSS (2) chosen, a tap on the round wound asks for 3 and is ignored.
    if (bandage_ID != shape || !g) return;
    Target = g;
    bandage_name.push_back(g);
    if (engine::Object* burst = g->find_child(BURST)) burst->set_active(true);
    Object_movement();
}

void Hospital2_Skin_minigame1::Object_movement() {
    SoundHandler::isButton_popup = true;
    // Without this a second tap could cover the same wound again; game_reset turns the collider
    // back on.
    set_collider(Target.get(), false);
    play(selected_bandage.get(), PLACE_CLIP);
    play(Target.get(), PLACE_CLIP);
    // This removal is what counts as progress, since object_placed reads the list's size.
    std::erase(bandage, selected_bandage);
}

// Gives the waiting wounds the picture of their bandage, chosen by the wound's object name.
// Renaming a wound in the scene breaks the match, and the spelling "squre_3_wound" must stay as it
// is there.
void Hospital2_Skin_minigame1::Object_Change() {
    for (auto it = bandage_name.begin(); it != bandage_name.end();) {
        engine::Object* wound = it->get();
        const std::string name = wound ? wound->name() : std::string();
        const std::string* picture = name == "single_1_wound"  ? &single_bandage_sprite
                                     : name == "cross_4_wound"  ? &cross_bandage_sprite
                                     : name == "circle_2_wound" ? &round_bandage_sprite
                                     : name == "squre_3_wound"  ? &square_bandage_sprite
                                                                : nullptr;
        // A vanished or unknown wound stays in the list and is passed over.
        if (!picture) {
            ++it;
            continue;
        }
        if (auto* s = picture_of(wound)) s->set_picture(*picture);
        it = bandage_name.erase(it);
    }
}

void Hospital2_Skin_minigame1::object_placed() {
    SoundHandler::is_mini_game_tick = true;
    const int left = static_cast<int>(bandage.size());
    // With two pieces left, done is 2: steps 1 and 2 are ticked and step 3 is highlighted. The
    // count ignores shapes, so wounds may be covered in any order.
    const int done = 4 - left;
    if (done < 1 || done > 4) return;
    for (int k = 1; k <= done; ++k) {
        show_tick(k, true);
        highlight(k, false);
    }
    if (done < 4) highlight(done + 1, true);
    engine::World& w = world();
    if (done == 1 && TutorialFlags::first_level_tutorial(w.prefs())) {
        w.time().time_scale = 0;
        if (engine::Object* step = w.find_any(std::string("tutorial/") + FIRST_WOUND_TUTORIAL_STEP)) step->set_active(true);
    }
    // The flag keeps a repeated call from winning twice; game_reset lowers it.
    if (left == 0 && !is_game_finish) {
        is_game_finish = true;
        win(ACHIEVEMENT_COUNTER);
    }
}

WS_REGISTER_COMPONENT(Hospital2_Skin_minigame1)

}  // namespace game
