// One saved-game snapshot as the services keep it, with the rules for commits and conflicts:
// a commit made from the current revision replaces the data; one made from an older revision is
// kept aside as the conflicting version, and the next open must choose between the two.
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/game_services.h"

namespace platform {

struct SnapshotState {
    int64_t revision = 0;
    Bytes data;
    std::optional<Bytes> conflict;

    // Settles a waiting conflict by `resolve`; false when one waits and there is no resolver.
    bool resolve_conflict(const ConflictResolver& resolve);
    void commit(int64_t opened_revision, Bytes bytes);

    nlohmann::json to_json() const;
    // Nothing when `value` is not a well-formed snapshot record.
    static std::optional<SnapshotState> from_json(const nlohmann::json& value);
};

}  // namespace platform
