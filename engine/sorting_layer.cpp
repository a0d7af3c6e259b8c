#include "engine/sorting_layer.h"

#include "engine/log.h"

namespace engine {

namespace {
// The hall is drawn over its floor; reception walls and the rooms (each room has a layer named
// after it, for the patients inside) over the hall's default layer; the interface over the
// world; prompts over the interface; "Top" over everything.
std::vector<std::string> make_names() {
    std::vector<std::string> n = {"Background", "Floor", "Default", "Recep_wall1", "Recep_wall2"};
    for (int i = 1; i <= 20; ++i) n.push_back("room" + std::to_string(i));
    for (const char* s : {"Characters", "UI", "Prompt", "Top"}) n.emplace_back(s);
    return n;
}
}  // namespace

const std::vector<std::string>& SortingLayer::names() {
    static const std::vector<std::string> n = make_names();
    return n;
}

int SortingLayer::find(std::string_view name) {
    const auto& n = names();
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return static_cast<int>(i);
    return -1;
}

int SortingLayer::default_index() {
    static const int i = find("Default");
    return i;
}

SortingLayer::SortingLayer(std::string_view name) {
    int i = find(name);
    if (i < 0) {
        log("unknown sorting layer \"" + std::string(name) + "\": drawn on Default");
        i = default_index();
    }
    m_index = i;
}

const std::string& SortingLayer::name() const { return names()[static_cast<size_t>(m_index)]; }

}  // namespace engine
