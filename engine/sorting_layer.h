// Sorting layers: the one ordered list of layer names that decides draw order and hit order
// (layer first, then order in layer). Scenes and game code name layers; an unknown name is
// logged and reads as "Default", so a typo shows up in the log instead of a lost sprite.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/fields.h"

namespace engine {

class SortingLayer {
public:
    SortingLayer() = default;
    // Resolves a name; an unknown one logs and gives Default.
    explicit SortingLayer(std::string_view name);

    int index() const { return m_index; }
    const std::string& name() const;
    friend bool operator==(const SortingLayer&, const SortingLayer&) = default;

    // Back to front. Kept here only, so every look and collider agrees.
    static const std::vector<std::string>& names();
    // Position of a name in names(), or -1.
    static int find(std::string_view name);
    static int default_index();

private:
    int m_index = default_index();
};

template <>
struct FieldCodec<SortingLayer> {
    static Json encode(const SortingLayer& v, const RefContext&) { return v.name(); }
    static void decode(const Json& j, SortingLayer& v, const RefContext&) {
        if (!j.is_string()) throw FieldError{"expected a sorting layer name"};
        v = SortingLayer(j.get<std::string>());
    }
};

}  // namespace engine
