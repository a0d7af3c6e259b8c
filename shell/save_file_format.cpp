/*
 * Turns saved progress into sectioned text and back. Writing emits the count, the unlock flags,
 * the stars and the items in a fixed order, and reading asks one forward-moving reader for the
 * same sections in that same order. Each section's lines are split at commas and handed to a small
 * parser for its kind of value. The first failure ends the read with an error, so a caller gets
 * either a complete content or none. A separate shortcut picks out just the unlock count without
 * checking the rest.
 */
#include "shell/save_file_format.h"

#include <algorithm>
#include <charconv>

namespace game {

namespace {

constexpr std::string_view SPACES = " \t\r\n\v\f";
constexpr std::string_view TRUE_TEXT = "True";
constexpr std::string_view FALSE_TEXT = "False";

// The early return is needed because substr with a start of npos would throw; text of nothing but
// spaces gives an empty view. The "\r" that splitting at "\n" leaves behind is dropped here.
std::string_view trim(std::string_view s) {
    auto first = s.find_first_not_of(SPACES);
    if (first == std::string_view::npos) return {};
    auto last = s.find_last_not_of(SPACES);
    return s.substr(first, last - first + 1);
}

// Sizes are compared first, which keeps std::equal from running past the end of b. Only A to Z are
// folded, so the result does not depend on a locale.
bool equals_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// Gives at least one part, even for empty text, and keeps empty parts: "1,0," becomes "1", "0" and
// "". The parts are views, valid only while the text behind them lives.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t begin = 0;
    for (;;) {
        size_t end = text.find(separator, begin);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(begin));
            return parts;
        }
        parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
}

engine::Error error_at(size_t line_index, const std::string& what) {
    return engine::make_error("line " + std::to_string(line_index + 1) + ": " + what);
}

// Walks the file's lines from section to section, in file order.
class SectionReader {
public:
    // The lines point into the caller's text, which must outlive the reader and the value lines it
    // hands out.
    explicit SectionReader(std::string_view text) : m_lines(split(text, '\n')) {}

    struct ValueLine {
        size_t index;
        std::string_view text;
    };

    // The value lines between `marker` (searched from where the last section ended) and "#end#".
    engine::Result<std::vector<ValueLine>> section(std::string_view marker) {
        while (m_pos < m_lines.size() && trim(m_lines[m_pos]) != marker) ++m_pos;
        if (m_pos == m_lines.size()) return engine::make_error("no " + std::string(marker) + " section");
        // Remembers the marker's own line, so that an unclosed or empty section is reported where
        // it begins.
        size_t opened = m_pos++;
        std::vector<ValueLine> values;
        // Whatever stands before "#end#" counts as a value line, including a blank line or the
        // next section's marker. The value parsers then reject it: a blank line is no number, and
        // in a list it splits into one part where 50 or more are wanted.
        while (m_pos < m_lines.size() && trim(m_lines[m_pos]) != SaveFileFormat::END_MARKER) {
            values.push_back({m_pos, m_lines[m_pos]});
            ++m_pos;
        }
        if (m_pos == m_lines.size()) return error_at(opened, "section " + std::string(marker) + " is not closed");
        // Steps past "#end#" so the next search starts behind this section. The position never
        // moves back, so sections must be asked for in file order.
        ++m_pos;
        if (values.empty()) return error_at(opened, "section " + std::string(marker) + " has no value line");
        return values;
    }

private:
    std::vector<std::string_view> m_lines;
    size_t m_pos = 0;
};

// Reads the first `count` comma-separated values of every value line into `out` through
// `parse_one` (which answers an error text, empty when the value is good); the last line wins.
template <class Out, class ParseOne>
engine::Result<void> read_values(const std::vector<SectionReader::ValueLine>& lines, size_t count, Out& out,
                                 ParseOne parse_one) {
    for (const auto& line : lines) {
        auto parts = split(line.text, ',');
        // Only too few parts are an error. The comma after the last value adds an empty part, so a
        // list of 50 flags splits into 51; parts beyond the count are ignored.
        if (parts.size() < count)
            return error_at(line.index, "holds " + std::to_string(parts.size()) + " values, wants " + std::to_string(count));
        // Each line is parsed in full even if a later one overwrites its values, so a bad value in
        // an earlier line still fails the section.
        for (size_t i = 0; i < count; ++i) {
            std::string why = parse_one(i, parts[i], out);
            if (!why.empty()) return error_at(line.index, "value " + std::to_string(i) + " " + why);
        }
    }
    return {};
}

}  // namespace

std::optional<int> SaveFileFormat::parse_int(std::string_view text) {
    text = trim(text);
    // std::from_chars does not accept a leading "+", so it is removed by hand. Without the second
    // check "+-5" would then pass as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer must reach the end of the text, which rejects "12x"; a number too large for
    // int is reported through ec.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> SaveFileFormat::parse_bool(std::string_view text) {
    text = trim(text);
    if (equals_ignoring_case(text, TRUE_TEXT)) return true;
    if (equals_ignoring_case(text, FALSE_TEXT)) return false;
    return std::nullopt;
}

std::string SaveFileFormat::write(const SaveFileContent& content) {
    std::string out;
    auto line = [&](std::string_view text) {
        out += text;
        out += LINE_END;
    };
    auto flag = [](bool on) { return on ? TRUE_TEXT : FALSE_TEXT; };

    line(UNLOCK_COUNT_MARKER);
    line(std::to_string(content.unlock_count));
    line(END_MARKER);

    line(LEVEL_DATA_MARKER);
    // The comma follows the last flag too, and the empty line() call afterwards only ends the row.
    for (bool unlocked : content.unlocks) (out += flag(unlocked)) += ',';
    line("");
    line(END_MARKER);

    line(LEVEL_STAR_MARKER);
    for (int stars : content.stars) (out += std::to_string(stars)) += ',';
    line("");
    line(END_MARKER);

    line(ITEM_VALUES_MARKER);
    for (size_t i = 0; i < SAVE_ITEM_COUNT; ++i) {
        // The table entry at the same index decides the spelling: a boolean item holding any
        // nonzero value is written as "True", an integer item in decimal.
        int value = content.items[i];
        (out += SAVE_ITEMS[i].type == SaveItemType::Bool ? std::string(flag(value != 0)) : std::to_string(value)) += ',';
    }
    line("");
    line(END_MARKER);
    return out;
}

// Fills a local content that is returned only after the last section has passed, so values parsed
// before a failure never reach the caller.
engine::Result<SaveFileContent> SaveFileFormat::read(std::string_view text) {
    SaveFileContent content;
    SectionReader reader(text);

    auto count_lines = reader.section(UNLOCK_COUNT_MARKER);
    if (!count_lines) return engine::make_error(count_lines.error());
    for (const auto& line : *count_lines) {
        auto count = parse_int(line.text);
        if (!count) return error_at(line.index, "the unlock count is not a number");
        content.unlock_count = *count;
    }

    auto unlock_lines = reader.section(LEVEL_DATA_MARKER);
    if (!unlock_lines) return engine::make_error(unlock_lines.error());
    auto unlocks = read_values(*unlock_lines, SaveFileContent::LEVEL_COUNT, content.unlocks,
                               [](size_t i, std::string_view part, auto& out) -> std::string {
                                   auto on = parse_bool(part);
                                   if (!on) return "is not True or False";
                                   out[i] = *on;
                                   return {};
                               });
    if (!unlocks) return engine::make_error(unlocks.error());

    auto star_lines = reader.section(LEVEL_STAR_MARKER);
    if (!star_lines) return engine::make_error(star_lines.error());
    auto stars = read_values(*star_lines, SaveFileContent::LEVEL_COUNT, content.stars,
                             [](size_t i, std::string_view part, auto& out) -> std::string {
                                 auto n = parse_int(part);
                                 if (!n) return "is not a number";
                                 // An out-of-range star value is refused rather than clamped, so a
                                 // 4 makes the whole text unreadable.
                                 if (*n < 0 || *n > MAX_STARS) return "is not a star count from 0 to 3";
                                 out[i] = *n;
                                 return {};
                             });
    if (!stars) return engine::make_error(stars.error());

    auto item_lines = reader.section(ITEM_VALUES_MARKER);
    if (!item_lines) return engine::make_error(item_lines.error());
    auto items = read_values(*item_lines, SAVE_ITEM_COUNT, content.items,
                             [](size_t i, std::string_view part, auto& out) -> std::string {
                                 // The position in SAVE_ITEMS decides how a value is parsed. Index
                                 // 20 is a tutorial flag, so "1" is rejected there, and reordering
                                 // the table would change what existing saves mean.
                                 if (SAVE_ITEMS[i].type == SaveItemType::Bool) {
                                     auto on = parse_bool(part);
                                     if (!on) return "is not True or False";
                                     out[i] = *on ? 1 : 0;
                                 } else {
                                     auto n = parse_int(part);
                                     if (!n) return "is not a number";
                                     out[i] = *n;
                                 }
                                 return {};
                             });
    if (!items) return engine::make_error(items.error());
    return content;
}

std::optional<int> SaveFileFormat::unlock_count_of(std::string_view text) {
    size_t second = std::string_view::npos;
    size_t from = 0;
    // Finds the "#" that closes the first marker. In "#TotalLevelUnlock_mode1#\n12\n#end#" it sits
    // at index 23 and the third "#" at 28, so the text between is "\n12\n", which parse_int trims
    // to 12.
    for (int seen = 0; seen < 2; ++seen) {
        second = text.find('#', from);
        if (second == std::string_view::npos) return std::nullopt;
        from = second + 1;
    }
    size_t third = text.find('#', from);
    if (third == std::string_view::npos) return std::nullopt;
    return parse_int(text.substr(from, third - from));
}

std::vector<uint8_t> SaveFileFormat::to_ascii(std::string_view text) {
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size());
    for (char c : text) {
        auto b = static_cast<uint8_t>(c);
        bytes.push_back(b < 0x80 ? b : static_cast<uint8_t>('?'));
    }
    return bytes;
}

std::string SaveFileFormat::from_ascii(const std::vector<uint8_t>& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (uint8_t b : bytes) text.push_back(b < 0x80 ? static_cast<char>(b) : '?');
    return text;
}

}  // namespace game
