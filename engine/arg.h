// The argument of a call by name: none, an int, a float, a text or an object.
#pragma once

#include <string>
#include <variant>

#include "engine/object_ref.h"

namespace engine {

using Arg = std::variant<std::monostate, int, float, std::string, ObjectRef>;

// Reads an argument as the parameter type a called operation takes. Numbers convert between
// int and float; anything else that does not fit reads as the type's empty value.
template <class P>
P arg_as(const Arg& a);

template <> inline int arg_as<int>(const Arg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    return 0;
}
template <> inline float arg_as<float>(const Arg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    return 0.0f;
}
template <> inline bool arg_as<bool>(const Arg& a) { return arg_as<int>(a) != 0; }
template <> inline std::string arg_as<std::string>(const Arg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return {};
}
template <> inline ObjectRef arg_as<ObjectRef>(const Arg& a) {
    if (auto* o = std::get_if<ObjectRef>(&a)) return *o;
    return {};
}
template <> inline Arg arg_as<Arg>(const Arg& a) { return a; }

std::string arg_to_text(const Arg& a);

}  // namespace engine
