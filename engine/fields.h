// Configured fields: how a component's declared members turn into scene-file JSON and back.
// The same codec serves loading a scene, cloning (with references remapped into the copy) and
// printing an object for `show`.
#pragma once

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object_ref.h"
#include "engine/types.h"

namespace engine {

using Json = nlohmann::json;

// Turns object references into JSON and back. Scene files and `show` use paths; a clone uses
// the source's object ids and maps the ones inside the copied subtree onto the copy.
class RefContext {
public:
    virtual ~RefContext() = default;
    virtual Json encode(const ObjectRef& ref) const = 0;
    // Returns false (and leaves `out` empty) when the reference cannot be resolved.
    virtual bool decode(const Json& j, ObjectRef& out) const = 0;
};

// Thrown by decoders for a value of the wrong shape; the loader catches it and names the
// object path and field.
struct FieldError {
    std::string message;
};

// Fallback for types without a specialization below; it relies on the JSON library's own
// conversions. The second parameter exists so that the enum version can switch itself on.
template <class T, class = void>
struct FieldCodec {
    static Json encode(const T& v, const RefContext&) { return Json(v); }
    static void decode(const Json& j, T& v, const RefContext&) {
        try {
            v = j.get<T>();
        } catch (const std::exception& e) {
            // Turns the library's exceptions into FieldError, so callers have one error type to
            // catch.
            throw FieldError{std::string("expected a value of another type: ") + e.what()};
        }
    }
};

template <>
struct FieldCodec<float> {
    static Json encode(const float& v, const RefContext&) { return Json(v); }
    static void decode(const Json& j, float& v, const RefContext&) {
        if (!j.is_number()) throw FieldError{"expected a number"};
        // Read as double first, so that the range can be checked before narrowing to float.
        double d = j.get<double>();
        // Written as a negated <= so that NaN, for which every ordered comparison is false, is
        // refused as well.
        if (!(std::fabs(d) <= std::numeric_limits<float>::max())) throw FieldError{"the number " + j.dump() + " is out of range"};
        v = static_cast<float>(d);
    }
};
template <>
struct FieldCodec<double> {
    static Json encode(const double& v, const RefContext&) { return Json(v); }
    static void decode(const Json& j, double& v, const RefContext&) {
        if (!j.is_number()) throw FieldError{"expected a number"};
        v = j.get<double>();
    }
};
template <>
struct FieldCodec<int> {
    static Json encode(const int& v, const RefContext&) { return Json(v); }
    static void decode(const Json& j, int& v, const RefContext&) {
        // true and false are accepted as 1 and 0; the float and double codecs refuse them.
        if (j.is_boolean()) { v = j.get<bool>() ? 1 : 0; return; }
        if (!j.is_number()) throw FieldError{"expected a whole number"};
        // A double holds each 32-bit int exactly, so going through it loses nothing and lets 3.0
        // pass as 3, while 3.5 fails the floor test.
        double d = j.get<double>();
        if (d != std::floor(d)) throw FieldError{"expected a whole number, not " + j.dump()};
        // Must come before the cast, since converting an out-of-range double to int is undefined.
        // 1e10 is whole, passes the floor test and stops here.
        if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
            throw FieldError{"the number " + j.dump() + " is out of range"};
        v = static_cast<int>(d);
    }
};
template <>
struct FieldCodec<bool> {
    static Json encode(const bool& v, const RefContext&) { return Json(v); }
    static void decode(const Json& j, bool& v, const RefContext&) {
        if (j.is_boolean()) v = j.get<bool>();
        else if (j.is_number()) v = j.get<double>() != 0;
        else throw FieldError{"expected true or false"};
    }
};
template <>
struct FieldCodec<std::string> {
    static Json encode(const std::string& v, const RefContext&) { return Json(v); }
    static void decode(const Json& j, std::string& v, const RefContext&) {
        if (!j.is_string()) throw FieldError{"expected a text"};
        v = j.get<std::string>();
    }
};
template <>
struct FieldCodec<Vec3> {
    static Json encode(const Vec3& v, const RefContext&) { return Json::array({v.x, v.y, v.z}); }
    static void decode(const Json& j, Vec3& v, const RefContext& ctx) {
        if (!j.is_array() || j.size() < 2 || j.size() > 3) throw FieldError{"expected [x, y] or [x, y, z]"};
        // Elements go into a local array first: z stays 0 when two are given, so [1, 2] becomes
        // (1, 2, 0), and a bad element throws before v is touched.
        float xyz[3] = {0, 0, 0};
        for (size_t i = 0; i < j.size(); ++i) FieldCodec<float>::decode(j[i], xyz[i], ctx);
        v = {xyz[0], xyz[1], xyz[2]};
    }
};
template <>
struct FieldCodec<Color> {
    static Json encode(const Color& c, const RefContext&) { return Json::array({c.r, c.g, c.b, c.a}); }
    static void decode(const Json& j, Color& c, const RefContext&);
};
template <>
struct FieldCodec<ObjectRef> {
    static Json encode(const ObjectRef& v, const RefContext& ctx) { return ctx.encode(v); }
    static void decode(const Json& j, ObjectRef& v, const RefContext& ctx) {
        // null means "no object" and clears the reference without asking the context. A non-null
        // value that does not resolve is an error, so a broken path is reported instead of turning
        // into an empty reference.
        if (j.is_null()) { v.reset(); return; }
        if (!ctx.decode(j, v)) throw FieldError{"no object at " + j.dump()};
    }
};
// A component reference is stored as a reference to its object; the component type is not in the
// JSON but comes from the field's declaration.
template <class T>
struct FieldCodec<CompRef<T>> {
    static Json encode(const CompRef<T>& v, const RefContext& ctx) { return ctx.encode(v.object()); }
    static void decode(const Json& j, CompRef<T>& v, const RefContext& ctx) {
        // v.object() must give access to the reference inside v, because decoding writes through
        // it.
        FieldCodec<ObjectRef>::decode(j, v.object(), ctx);
    }
};
// Works element by element through the codec of T, so lists of references are remapped and nested
// lists work too. T needs a default constructor, as decode fills elements that already exist.
template <class T>
struct FieldCodec<std::vector<T>> {
    static Json encode(const std::vector<T>& v, const RefContext& ctx) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldCodec<T>::encode(e, ctx));
        return a;
    }
    static void decode(const Json& j, std::vector<T>& v, const RefContext& ctx) {
        if (!j.is_array()) throw FieldError{"expected a list"};
        std::vector<T> out(j.size());
        for (size_t i = 0; i < j.size(); ++i) FieldCodec<T>::decode(j[i], out[i], ctx);
        // Replaces the old list after the last element has decoded; if one throws, v keeps what it
        // had.
        v = std::move(out);
    }
};
// std::vector<bool> packs its elements, so there is no bool& to hand to the element codec. Each
// flag is decoded into a local bool and then copied in.
template <>
struct FieldCodec<std::vector<bool>> {
    static Json encode(const std::vector<bool>& v, const RefContext&) {
        Json a = Json::array();
        for (bool e : v) a.push_back(e);
        return a;
    }
    static void decode(const Json& j, std::vector<bool>& v, const RefContext& ctx) {
        if (!j.is_array()) throw FieldError{"expected a list"};
        std::vector<bool> out(j.size());
        for (size_t i = 0; i < j.size(); ++i) { bool b = false; FieldCodec<bool>::decode(j[i], b, ctx); out[i] = b; }
        v = std::move(out);
    }
};
// Chosen for enum types through enable_if. They are stored by number, so renumbering an enum's
// values changes the meaning of stored data.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static Json encode(const T& v, const RefContext&) { return Json(static_cast<int>(v)); }
    static void decode(const Json& j, T& v, const RefContext&) {
        // Unlike the int codec, this one refuses true and false.
        if (!j.is_number()) throw FieldError{"expected a whole number"};
        v = static_cast<T>(j.get<int>());
    }
};

}  // namespace engine
