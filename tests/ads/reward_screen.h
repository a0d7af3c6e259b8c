// A screen's reward prompt parts as the scenes lay them out: "UI Root" with the reward prompt
// component, its watch-video buttons "watch_btn" (and "exit_reward_btn"), the coin counter
// "coin_label", the picture sources and "VideoAddCongoPrompt" with the children it writes.
#pragma once

#include <string>

#include "ads/ad_co_video_ad_calling.h"
#include "engine/label.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace game::testing {

inline void build_reward_screen(engine::World& w, bool with_exit_button = true) {
    auto picture = [&w](engine::Object* parent, const char* name, const char* picture) {
        w.create_object(name, parent)->add_component<engine::Sprite>()->set_picture(picture);
    };
    auto text = [&w](engine::Object* parent, const char* name, const std::string& value) {
        w.create_object(name, parent)->add_component<engine::Label>()->set_text(value);
    };
    engine::Object* root = w.create_object("UI Root");
    engine::Object* coins = w.create_object("coin_label", root);
    coins->add_component<engine::Label>()->set_text("0");
    picture(root, "coin_picture", "coin");
    picture(root, "gem_picture", "gem");
    engine::Object* prompt = w.create_object("VideoAddCongoPrompt", root);
    engine::Object* bg = w.create_object("videoBg", prompt);
    picture(bg, "coin_ing", "blank");
    for (const char* name : {"videoAmount", "lbl_2", "lbl"}) text(bg, name, std::string("scene ") + name);
    text(w.create_object("okBtn", bg), "Label", "scene claim");
    auto* calling = root->add_component<AdCoVideoAdCalling>();
    calling->AdCoButton = w.create_object("watch_btn", root)->ref();
    if (with_exit_button) calling->AdCoButton_exit = w.create_object("exit_reward_btn", root)->ref();
    calling->VideoAddCongoPrompt = prompt->ref();
    calling->homeCoinsLbl = engine::CompRef<engine::Label>(coins->get_component<engine::Label>());
    calling->coin_img = engine::CompRef<engine::Sprite>(root->find_child("coin_picture")->get_component<engine::Sprite>());
    calling->gem_img = engine::CompRef<engine::Sprite>(root->find_child("gem_picture")->get_component<engine::Sprite>());
}

}  // namespace game::testing
