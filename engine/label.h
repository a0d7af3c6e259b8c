// Label: a line of interface text, set and read by code (counters parse what it shows).
// TextMesh: the same text placed in the world (order badges over stations); it draws and reads
// exactly like a label. Text is drawn in the window's fonts, `font_size` world units tall, centred
// on the object unless aligned otherwise, and never mirrored by a negative scale. A line wider
// than `max_width` world units (when set) is drawn smaller, to fit.
#pragma once

#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/sorting_layer.h"
#include "engine/types.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

template <>
struct FieldCodec<TextAlign> {
    static Json encode(const TextAlign& v, const RefContext&) {
        return v == TextAlign::Left ? "left" : v == TextAlign::Right ? "right" : "center";
    }
    static void decode(const Json& j, TextAlign& v, const RefContext&) {
        std::string s = j.is_string() ? j.get<std::string>() : "";
        if (s == "left") v = TextAlign::Left;
        else if (s == "center") v = TextAlign::Center;
        else if (s == "right") v = TextAlign::Right;
        else throw FieldError{"expected \"left\", \"center\" or \"right\""};
    }
};

class Label : public Component {
    WS_COMPONENT(Label)
public:
    static void declare(TypeBuilder<Label>& t);

    const std::string& text() const { return m_text; }
    void set_text(std::string text) { m_text = std::move(text); }

    Color color() const { return m_color; }
    void set_color(Color c) { m_color = c; }
    // Height of a line in world units.
    float font_size() const { return m_font_size; }
    void set_font_size(float s) { m_font_size = s; }
    TextAlign align() const { return m_align; }
    // The widest the line is drawn, world units; 0 for any width.
    float max_width() const { return m_max_width; }
    void set_max_width(float w) { m_max_width = w; }

    const std::string& sorting_layer() const { return m_layer.name(); }
    void set_sorting_layer(const std::string& name) { m_layer = SortingLayer(name); }
    int sorting_order() const { return m_order; }
    void set_sorting_order(int order) { m_order = order; }

    std::optional<SortKey> sort_key() const override { return SortKey{m_layer.index(), m_order}; }

private:
    std::string m_text;
    Color m_color{};
    float m_font_size = 0.5f;
    TextAlign m_align = TextAlign::Center;
    float m_max_width = 0;
    SortingLayer m_layer;
    int m_order = 0;
};

class TextMesh : public Label {
    WS_COMPONENT(TextMesh)
public:
    static void declare(TypeBuilder<TextMesh>& t) { t.inherit<Label>(); }
};

}  // namespace engine
