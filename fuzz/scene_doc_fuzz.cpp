// libFuzzer target for the scene-file parser. No text may crash it; it must take exactly the
// texts a Json parser takes (a Json parser ends the text at a zero byte outside a text, so those
// are only parsed), give the same values with the same number kinds and key order, and the form
// made from that Json value must give it back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/scene_doc.h"

using engine::Json;
using engine::SceneDoc;

namespace {

bool same(const Json& a, const Json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia.key() != ib.key() || !same(*ia, *ib)) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!same(a[i], b[i])) return false;
        return true;
    }
    if (a.is_number_float()) {
        const double x = a.get<double>(), y = b.get<double>();
        return x == y && std::signbit(x) == std::signbit(y);
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto doc = SceneDoc::parse(text);
    Json value;
    if (doc) {
        value = doc->to_json(doc->root());
        auto again = SceneDoc::from_json(value);
        if (!again || !same(again->to_json(again->root()), value)) __builtin_trap();
    } else if (doc.error().rfind("line ", 0) != 0) {
        __builtin_trap();  // every refusal says where
    }
    if (text.find('\0') == std::string_view::npos) {
        const Json reference = Json::parse(text.begin(), text.end(), nullptr, false);
        if (reference.is_discarded() == doc.ok()) __builtin_trap();
        if (doc && !same(reference, value)) __builtin_trap();
    }
    return 0;
}
