// Configured fields that may be left unset: null (or absent) in a scene file means "not given".
// Looks use it where "not given" has its own meaning (a sprite without a colour is drawn in a
// colour made from its picture name).
#pragma once

#include <optional>

#include "engine/fields.h"

namespace engine {

template <class T>
struct FieldCodec<std::optional<T>> {
    static Json encode(const std::optional<T>& v, const RefContext& ctx) {
        return v ? FieldCodec<T>::encode(*v, ctx) : Json(nullptr);
    }
    static void decode(const Json& j, std::optional<T>& v, const RefContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        T value{};
        FieldCodec<T>::decode(j, value, ctx);
        v = std::move(value);
    }
};

}  // namespace engine
