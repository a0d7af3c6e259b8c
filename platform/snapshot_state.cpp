/*
 * Holds one snapshot with a revision number, plus a second version when two writers collided.
 * commit() detects the collision, resolve_conflict() settles it, and the JSON pair carries both
 * versions across a save.
 */
#include "platform/snapshot_state.h"

namespace platform {
namespace {

std::optional<Bytes> bytes_from(const nlohmann::json& value) {
    if (!value.is_array()) return std::nullopt;
    Bytes out;
    out.reserve(value.size());
    for (const auto& b : value) {
        // A -1, a 1.5 or a 256 refuses the whole array instead of being cut down to a byte.
        if (!b.is_number_unsigned() || b.get<unsigned>() > 255) return std::nullopt;
        out.push_back(static_cast<uint8_t>(b.get<unsigned>()));
    }
    return out;
}

}  // namespace

bool SnapshotState::resolve_conflict(const ConflictResolver& resolve) {
    if (!conflict) return true;
    // With nobody to choose, the conflict stays in place for a later attempt.
    if (!resolve) return false;
    if (resolve(data, conflict) == ConflictChoice::Conflicting) data = std::move(*conflict);
    conflict.reset();
    ++revision;  // whoever opened before the choice now holds a stale version
    return true;
}

// If two writers open revision 5, the first commit makes it 6; the second still brings 5, so its
// bytes are set aside as the conflict. Another stale commit replaces those bytes.
void SnapshotState::commit(int64_t opened_revision, Bytes bytes) {
    if (opened_revision == revision) {
        data = std::move(bytes);
        ++revision;
    } else {
        conflict = std::move(bytes);
    }
}

nlohmann::json SnapshotState::to_json() const {
    nlohmann::json out = {{"revision", revision}, {"data", data}};
    if (conflict) out["conflict"] = *conflict;
    return out;
}

std::optional<SnapshotState> SnapshotState::from_json(const nlohmann::json& value) {
    if (!value.is_object()) return std::nullopt;
    auto revision = value.find("revision");
    auto data = value.find("data");
    if (revision == value.end() || !revision->is_number_integer() || revision->get<int64_t>() < 0) return std::nullopt;
    if (data == value.end()) return std::nullopt;
    SnapshotState state;
    state.revision = revision->get<int64_t>();
    auto bytes = bytes_from(*data);
    if (!bytes) return std::nullopt;
    state.data = std::move(*bytes);
    // The key may be absent, since to_json() writes it only for an open conflict.
    if (auto c = value.find("conflict"); c != value.end()) {
        auto conflict = bytes_from(*c);
        if (!conflict) return std::nullopt;
        state.conflict = std::move(*conflict);
    }
    return state;
}

}  // namespace platform
