/*
 * Reads a '#'-joined reply by cutting one piece at a time off the front of a view, and filters an
 * id list in place against a whitelist.
 */
#include "ads/reward_priority.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace game {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::optional<int> parse_id(std::string_view piece) {
    while (!piece.empty() && is_blank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && is_blank(piece.back())) piece.remove_suffix(1);
    // from_chars takes '-' but not '+'.
    if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-') piece.remove_prefix(1);
    if (piece.empty()) return std::nullopt;
    int32_t value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars stops at the first character it can't use: "3x" yields 3 with end before the 'x',
    // so the end test rejects it. A number too big for 32 bits sets error.
    if (error != std::errc{} || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<int> parse_reward_priority(std::string_view body) {
    std::vector<int> ids;
    while (true) {
        const size_t hash = body.find('#');
        auto id = parse_id(body.substr(0, hash));
        if (!id) break;
        ids.push_back(*id);
        if (hash == std::string_view::npos) break;
        // After a trailing '#' the body is empty, so "3#6#" adds 3 and 6, then stops at the empty
        // piece.
        body.remove_prefix(hash + 1);
    }
    return ids;
}

void remove_unlisted_ids(std::vector<int>& priority, const std::vector<int>& allowed) {
    std::erase_if(priority, [&](int id) { return std::find(allowed.begin(), allowed.end(), id) == allowed.end(); });
}

}  // namespace game
