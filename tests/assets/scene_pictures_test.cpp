// Every picture the scenes a player goes through name has a picture file of ours: each sprite's
// picture, the component fields that name a picture shown later, and the code's own default
// names. A blank picture (" ") is a plain coloured shape by design and needs no file, and so
// are the see-through screens laid over a level or a prompt.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

fs::path source_root() {
    if (const char* r = std::getenv("WARDSHIFT_ROOT")) return r;
    return WARDSHIFT_SOURCE_DIR;
}

const char* const LIVE_SCENES[] = {"engine", "story", "first_language", "home", "Hospital_Mode2_Store", "lunvek_store",
                                   "hospital2_gameplay", "lunvek_gameplay"};

// Fields whose text (or list of texts) is a picture shown at run time.
const std::set<std::string> PICTURE_FIELDS = {
    "happy_bar", "normal_bar", "sad_bar", "happy_smile", "normal_smile", "sad_smile", "alert_blue", "alert_red",
    "counting", "invoice_img", "total_food_sprite", "total_food_sprite2", "total_food_sprite3", "total_food_sprite4",
    "cart1_back", "cart1_front", "cart2_back", "cart2_front", "cart3_back", "cart3_front", "room_black_screen",
    "brown_star1", "yellow_star1", "DiseaseType"};

// Pictures the code shows under names of its own.
const char* const CODE_PICTURES[] = {"bp low",         "bp normal",     "bp high",       "bulb pressed",
                                     "bulb unpressed", "single bandage", "cross bandage", "round bandage",
                                     "square bandage"};

std::set<std::string> pictures_of_scenes() {
    std::set<std::string> names;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            if (j.value("type", "") == "Sprite" && j.contains("picture") && j["picture"].is_string())
                names.insert(j["picture"].get<std::string>());
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (PICTURE_FIELDS.count(it.key())) {
                    if (it->is_string()) names.insert(it->get<std::string>());
                    if (it->is_array())
                        for (const auto& n : *it)
                            if (n.is_string()) names.insert(n.get<std::string>());
                }
                walk(*it);
            }
        } else if (j.is_array()) {
            for (const auto& v : j) walk(v);
        }
    };
    for (const char* scene : LIVE_SCENES) {
        std::ifstream in(source_root() / "scenes" / (std::string(scene) + ".json"));
        EXPECT_TRUE(in) << "no scene file " << scene;
        if (!in) continue;
        walk(nlohmann::json::parse(in));
    }
    for (const char* n : CODE_PICTURES) names.insert(n);
    for (const char* plain : {"", " ", "shade", "prompt_shade", "room_black_screen", "no touch"}) names.erase(plain);
    return names;
}

// The picture file's size as its <svg> tag gives it, or 0 x 0.
std::pair<float, float> svg_size(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    size_t tag = text.find("<svg");
    if (tag == std::string::npos) return {0, 0};
    std::string head = text.substr(tag, text.find('>', tag) - tag);
    auto number = [&](const std::string& key) {
        size_t at = head.find(" " + key + "=\"");
        return at == std::string::npos ? 0.0f : std::strtof(head.c_str() + at + key.size() + 3, nullptr);
    };
    return {number("width"), number("height")};
}

TEST(ScenePictures, EveryPictureTheScenesNameHasAFile) {
    const fs::path sprites = source_root() / "assets" / "sprites";
    std::string missing;
    for (const std::string& name : pictures_of_scenes()) {
        fs::path file = sprites / (name + ".svg");
        auto [w, h] = svg_size(file);
        if (!fs::is_regular_file(file)) missing += "\n  no picture: '" + name + "'";
        else if (w <= 0 || h <= 0) missing += "\n  no size in its <svg> tag: '" + name + "'";
    }
    EXPECT_TRUE(missing.empty()) << "pictures to add to assets/gen (python3 assets/gen/pictures.py):" << missing;
}

TEST(ScenePictures, TheNamesIncludeEveryPoseOfThePatientsAndStaff) {
    // The list read from the scenes holds the poses the animators switch between, so the check
    // above covers them (a reader that found nothing would pass it emptily).
    const std::set<std::string> names = pictures_of_scenes();
    const char* const patients[] = {"bruno", "grant", "kappy", "kari", "milie",
                                    "nikki", "otto",  "peppy", "ravi", "shiwi"};
    const char* const poses[] = {"", " 2D", " side", " back", " sitting", " seated", " in bed"};
    for (const char* p : patients)
        for (const char* pose : poses) EXPECT_TRUE(names.count(std::string(p) + pose)) << p << pose;
    const char* const others[] = {"nurse", "cart1_front", "cart1_back", "wheelchair front", "wheelchair back",
                                  "doctor walk", "doctor Side_idle", "doctor Back_idle", "doctor Dr_sitting",
                                  "receptionist", "cashier", "happy", "normal", "sad", "bar_green", "bar_yellow",
                                  "bar_red", "story_1", "story_7", "room 11 inside", "button_green", "coin", "gem"};
    for (const char* n : others) EXPECT_TRUE(names.count(n)) << n;
}

TEST(ScenePictures, PicturesAreDrawnAtTheAspectTheScenesShowThem) {
    // A picture is stretched to its sprite's box: written at another aspect it would look
    // squeezed. Width over height of a few pictures, as the scenes size them.
    struct Case {
        const char* name;
        float aspect;
    };
    const Case cases[] = {{"bruno", 1.2f / 2.8f},        {"bruno in bed", 2.4f / 1.0f}, {"reception desk", 3.0f / 0.8f},
                          {"room 12 inside", 17.8f / 10}, {"story_3", 8 / 4.2f},          {"timer badge", 1.0f / 0.42f}};
    for (const Case& c : cases) {
        auto [w, h] = svg_size(source_root() / "assets" / "sprites" / (std::string(c.name) + ".svg"));
        ASSERT_GT(h, 0) << c.name;
        EXPECT_NEAR(w / h, c.aspect, c.aspect * 0.03) << c.name;
    }
}

}  // namespace
