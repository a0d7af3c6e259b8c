// PatientRecord: what both hospitals' patient records share. Every patient and companion object
// carries one: the spawn's decisions (kind, disease picture, orders and their requests), what the
// visit fills in later (room, request flags), the references to the patient's pictures, and the
// poses, each of which plays an animator state on the character picture and sets the facing.
//
// The record has no logic beyond its poses; the customer manager, the visit, the rooms, the
// stations and the nurse read and write its fields directly. Hospital2_customer and
// Hospital_customer are the two concrete records; their traits say where the twins differ.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace game {

// Where the two hospitals' records differ in behaviour.
struct PatientRecordTraits {
    // Type name of the patient walker on the same object, switched on when the record starts.
    std::string_view walker_type;
    // The request bubble's item picture is found at start ("resuest_bar/request_item") rather
    // than set on the template.
    bool finds_request_item_at_start = false;
    // Reaching a pay-queue slot puts the character picture behind the cash desk.
    bool sends_pay_slot_behind_desk = false;
};

class PatientRecord : public engine::Component {
public:
    // Characters are drawn at this scale; the sign of the x scale is the facing.
    static constexpr float CHARACTER_SCALE = 0.7f;
    // Sorting order of the character picture while it stands in a pay-queue slot.
    static constexpr int PAY_SLOT_SORTING_ORDER = -999;
    static constexpr std::string_view REQUEST_ITEM_PATH = "resuest_bar/request_item";

    // Kinds of patient (`cust_type`).
    static constexpr int WALK_IN = 1;
    static constexpr int SOFA_PATIENT = 2;
    static constexpr int COUPLE = 3;
    // Intensive-care patient in the second hospital, wheelchair patient in the first.
    static constexpr int KIND_4 = 4;

    std::string cust_name;
    std::string char_image1;  // template pictures, read by nothing
    std::string char_image2;
    engine::ObjectRef request_item;  // the item picture inside the request bubble
    engine::ObjectRef img_go;        // the character picture: animator, sprite, child "eye"
    std::vector<std::string> food_req_list;  // requested item names, front first
    std::vector<int> food_counter_list;      // counter number of each request, parallel
    int customer_max_time = 0;               // template value, read by nothing
    std::string request_sprite;              // template value, read by nothing
    std::string alloted_room_name;           // "room" + number once a room is assigned
    bool is_on_wheel_chair = false;
    bool requesting_item = false;
    bool isready_to_exit = false;
    // Disease picture; its name is the number of the room that treats it ("11").
    std::string cust_disease;
    std::string wheel_chair;  // wheelchair picture, named by the wheelchair room ("7")
    int cust_type = 0;
    int cust_no_of_order = 0;
    int Food_Value = 0;
    bool is_tuto_cust = false;

    // Switches on the patient walker and hides the open eye (and, where the traits say so,
    // finds the request bubble's item picture).
    void start() override;

    // Poses: an animator state on `img_go`, the facing, and the request bubble's mirroring.
    void change_img_to_1();
    void change_img_to_1_rotate();
    // Facing and bubble change only while the animator is enabled.
    void change_img_to_2();
    void change_img_to_2_rotate();
    void counter_wait_anim();
    void Exitcounter_wait_anim();
    // Faces right in rooms 16, 18 and 19, left elsewhere (and with no room).
    void idle_wait_front_anim();
    void idle_wait_front_anim_1();
    void waiting_counter_anim();
    void Waiting_on_recep_chair();
    // A seated patient walks again; a wheelchair patient stays as it is.
    void Switch_Walk();

    // The number of the room that treats the disease: `cust_disease` read as a number; 0 when
    // the picture is not named by one.
    int disease_number() const;

    // Appends a request: the item's name and its counter number.
    void add_request(const std::string& item);

    // The facing as the sign of the object's x scale: +1 or -1.
    int facing() const;

protected:
    explicit PatientRecord(const PatientRecordTraits& traits) : m_traits(traits) {}

    // The shared fields and poses under their names, for the concrete records' tables.
    template <class T>
    static void declare_record(engine::TypeBuilder<T>& t) {
        t.field("cust_name", &PatientRecord::cust_name)
            .field("char_image1", &PatientRecord::char_image1)
            .field("char_image2", &PatientRecord::char_image2)
            .field("request_item", &PatientRecord::request_item)
            .field("img_go", &PatientRecord::img_go)
            .field("food_req_list", &PatientRecord::food_req_list)
            .field("food_counter_list", &PatientRecord::food_counter_list)
            .field("customer_max_time", &PatientRecord::customer_max_time)
            .field("request_sprite", &PatientRecord::request_sprite)
            .field("alloted_room_name", &PatientRecord::alloted_room_name)
            .field("is_on_wheel_chair", &PatientRecord::is_on_wheel_chair)
            .field("requesting_item", &PatientRecord::requesting_item)
            .field("isready_to_exit", &PatientRecord::isready_to_exit)
            .field("cust_disease", &PatientRecord::cust_disease)
            .field("wheel_chair", &PatientRecord::wheel_chair)
            .field("cust_type", &PatientRecord::cust_type)
            .field("cust_no_of_order", &PatientRecord::cust_no_of_order)
            .field("Food_Value", &PatientRecord::Food_Value)
            .field("is_tuto_cust", &PatientRecord::is_tuto_cust);
        t.method("change_img_to_1", &PatientRecord::change_img_to_1)
            .method("change_img_to_1_rotate", &PatientRecord::change_img_to_1_rotate)
            .method("change_img_to_2", &PatientRecord::change_img_to_2)
            .method("change_img_to_2_rotate", &PatientRecord::change_img_to_2_rotate)
            .method("counter_wait_anim", &PatientRecord::counter_wait_anim)
            .method("Exitcounter_wait_anim", &PatientRecord::Exitcounter_wait_anim)
            .method("idle_wait_front_anim", &PatientRecord::idle_wait_front_anim)
            .method("idle_wait_front_anim_1", &PatientRecord::idle_wait_front_anim_1)
            .method("waiting_counter_anim", &PatientRecord::waiting_counter_anim)
            .method("Waiting_on_recep_chair", &PatientRecord::Waiting_on_recep_chair)
            .method("Switch_Walk", &PatientRecord::Switch_Walk);
    }

    // Sets the x scale to `sign` * 0.7 (y and z 0.7).
    void face(int sign);
    // Mirrors the request bubble: local scale (sign, 1, 1).
    void mirror_bubble(int sign);
    // Shows or hides the open-eye overlay of the character picture.
    void show_eye(bool shown);
    void play(engine::Animator* animator, const std::string& state);
    engine::Animator* character_animator() const;
    // Shows or hides a child of the patient object by path; nothing when it is missing.
    void show_child(std::string_view path, bool shown);

private:
    // Eye closed, `state` played, patient and bubble turned to `sign`.
    void turned_pose(const std::string& state, int sign);
    // The character picture's parts the poses use.
    struct PictureParts {
        engine::Object* img = nullptr;            // `img_go`
        engine::Animator* animator = nullptr;     // its animator
        engine::Object* eye = nullptr;            // its child "eye", the open-eye overlay
    };
    // Found again whenever `img_go` or the scene's structure has changed since they were last
    // found (each walking frame strikes a pose on them); all empty without a picture.
    const PictureParts& picture_parts() const;
    // The rooms whose idle pose faces right.
    bool faces_right_in_room() const;

    const PatientRecordTraits& m_traits;
    mutable PictureParts m_parts;          // what picture_parts() found last
    mutable uint64_t m_parts_version = 0;  // the scene's structure version then
};

}  // namespace game
