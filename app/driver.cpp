/*
 * Plays a text script against the game, one command to a line, and stops at the first that fails.
 * run() passes each trimmed line to execute(), which picks a branch by the first word and hands
 * checks on to expect(). All three layers share one convention: an empty string means success, any
 * other text is the error, which run() prints with the source name and line number. Commands that
 * wait, send input or let a bot play advance the game through frames(), and a closed window ends
 * those loops and fails the script.
 */
#include "app/driver.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/collider.h"
#include "engine/headless_audio.h"
#include "engine/presentation.h"
#include "engine/log.h"
#include "engine/scene_loader.h"

namespace app {

namespace {

// The carriage return is stripped too, so a script with Windows line ends reads like any other. A
// string of nothing but these characters gives an empty one.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// "word rest of line" -> word, rest.
std::pair<std::string, std::string> split_word(const std::string& s) {
    // Trimming first means the word is empty only when the whole input is blank. "call a/b start
    // int:3" gives "call" and "a/b start int:3"; spaces inside the rest are kept.
    std::string t = trim(s);
    size_t sp = t.find_first_of(" \t");
    if (sp == std::string::npos) return {t, {}};
    return {t.substr(0, sp), trim(t.substr(sp + 1))};
}

// "lhs = rhs" -> lhs, rhs.
bool split_equals(const std::string& s, std::string& lhs, std::string& rhs) {
    // The separator includes its spaces and the first one wins: "a = b = c" gives "a" and "b = c",
    // while "a=b" is refused. On false both outputs stay as they were.
    size_t eq = s.find(" = ");
    if (eq == std::string::npos) return false;
    lhs = trim(s.substr(0, eq));
    rhs = trim(s.substr(eq + 3));
    return true;
}

bool parse_double(const std::string& s, double& out) {
    std::istringstream in(s);
    // The classic locale keeps the dot as decimal point whatever the user's locale is.
    in.imbue(std::locale::classic());
    in >> out;
    // Reaching the end of the text proves that all of it was the number: "12" passes, while "12x"
    // stops at the x and fails.
    return !in.fail() && in.eof();
}

// Limits of the numbers a script may give: far beyond any test's needs, well inside what the
// game's types hold, so a typo fails with a message instead of running nothing or wrapping.
constexpr double MAX_FRAMES = 10'000'000;        // about 46 hours of the fixed step
constexpr double MAX_FRAME_SECONDS = 86'400;     // one frame of `step`
constexpr double MAX_TIME_SCALE = 1'000;
constexpr double MAX_CLOCK_JUMP = 100.0 * 365 * 86'400;  // a hundred years

// Fifteen digits print a limit such as 10000000 in full, where the stream's default of six would
// give 1e+07.
std::string number_text(double v) {
    std::ostringstream o;
    o.imbue(std::locale::classic());
    o << std::setprecision(15) << v;
    return o.str();
}

// A number from 0 to `max`: empty on success, else the error naming the range.
std::string parse_amount(const std::string& cmd, const std::string& text, double max, bool whole, double& out) {
    // Both failures below share this opening. `out` may be written even when an error comes back,
    // so callers read it only after an empty result.
    std::string need = cmd + " needs a number, " + (whole ? "whole and " : "") + "from 0 to " + number_text(max);
    if (!parse_double(text, out) || !std::isfinite(out)) return need + ", not \"" + text + "\"";
    if (out < 0 || out > max || (whole && out != std::floor(out))) return need + ", not " + text;
    return {};
}

// An integer setting or argument: a whole number that an int holds.
bool parse_int_value(const std::string& text, int& out) {
    double d = 0;
    // A double holds every int exactly, so the range test is exact, and it must come before the
    // cast, which is undefined for a value out of range. "3.0" and "1e3" count as whole numbers, 3
    // and 1000.
    if (!parse_double(text, d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(d);
    return true;
}

// A float setting or argument: a finite number that a float holds.
bool parse_float_value(const std::string& text, float& out) {
    double d = 0;
    // "1e39" parses as a double but exceeds the largest float, about 3.4e38, so it is refused here
    // instead of reaching the cast.
    if (!parse_double(text, d) || !std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

// Floats print with the stream's default six significant digits, so a stored 0.1f reads "0.1". The
// last line takes whatever is neither int nor float to be a string.
std::string value_text(const engine::SettingsStore::Value& v) {
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) {
        std::ostringstream o;
        o.imbue(std::locale::classic());
        o << *f;
        return o.str();
    }
    return std::get<std::string>(v);
}

// Two numbers, or two lists of numbers (a colour, a position), equal within 1e-4: a float field
// never prints as the decimal a script writes.
bool numbers_close(const engine::Json& a, const engine::Json& b) {
    // A float 0.1 widens to about 0.1000000015, which differs from the script's 0.1 by far less
    // than the tolerance.
    if (a.is_number() && b.is_number()) return std::fabs(a.get<double>() - b.get<double>()) < 1e-4;
    // Two empty lists also give false; the caller has compared for plain equality before it asks
    // here.
    if (!a.is_array() || !b.is_array() || a.size() != b.size() || a.empty()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!numbers_close(a[i], b[i])) return false;
    return true;
}

// The mark reads active_self(), whereas `expect active` asks active_in_hierarchy(), so a child of
// an inactive parent can print unmarked and still count as inactive there.
void print_tree(std::ostream& out, const engine::Object& o, int depth) {
    out << std::string(depth * 2, ' ') << o.name() << (o.active_self() ? "" : " (inactive)");
    if (!o.tag().empty()) out << " [" << o.tag() << "]";
    out << "\n";
    for (auto& c : o.children()) print_tree(out, *c, depth + 1);
}

}  // namespace

// Returns 0 when the whole script passes and 1 at the first failure. m_expects is not reset here,
// so a second script run by the same Driver adds to the count.
int Driver::run(std::istream& script, const std::string& source_name) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        std::string error = execute(t);
        // The command's own error takes precedence. Without this test the rest of the script would
        // go on against a game that frames() no longer advances.
        if (error.empty() && m_window_closed) error = "the window was closed";
        if (!error.empty()) {
            m_out << source_name << ":" << number << ": " << t << "\n  " << error << "\n";
            return 1;
        }
    }
    m_out << source_name << ": " << m_expects << " passed, 0 failed\n";
    return 0;
}

// After each frame the window's frame_done hook, if set, says whether to go on. Once it has
// answered false, m_window_closed stays set and later calls run no frames.
void Driver::frames(int n, double dt) {
    for (int i = 0; i < n && !m_window_closed; ++i) {
        m_host.frame(dt);
        if (m_window.frame_done && !m_window.frame_done()) m_window_closed = true;
    }
}

// On failure this returns null and fills `error`, which callers return as their own result. `tap`
// and `call` look objects up here alone, while `show` and `expect` try find_any() first.
engine::Object* Driver::find_path(const std::string& path, std::string& error) {
    engine::Object* o = m_host.world().find(path);
    if (!o) error = "no active object at \"" + path + "\"";
    return o;
}

std::string Driver::execute(const std::string& line) {
    auto [cmd, rest] = split_word(line);
    engine::World& w = m_host.world();
    if (cmd == "boot") {
        auto r = m_host.boot();
        return r ? std::string() : r.error();
    }
    if (cmd == "load") {
        if (rest.empty()) return "load needs a scene name";
        // No frame is stepped after the load, so the next command sees the scene before the driver
        // has advanced it.
        auto r = w.load_scene_now(rest);
        return r ? std::string() : r.error();
    }
    if (cmd == "frames" || cmd == "run" || cmd == "step" || cmd == "timescale") {
        double v = 0;
        // `run` takes seconds, so its limit is the frame limit times the step: at 1/60 s a frame
        // that is about 166,667 s. This keeps the frame count computed below within 10,000,000,
        // which an int holds.
        const double max = cmd == "frames" ? MAX_FRAMES
                           : cmd == "run"  ? MAX_FRAMES * m_step
                           : cmd == "step" ? MAX_FRAME_SECONDS
                                           : MAX_TIME_SCALE;
        if (auto error = parse_amount(cmd, rest, max, cmd == "frames", v); !error.empty()) return error;
        if (cmd == "frames") frames(static_cast<int>(v), m_step);
        else if (cmd == "run") frames(static_cast<int>(std::llround(v / m_step)), m_step);
        else if (cmd == "step") frames(1, v);
        else w.time().time_scale = static_cast<float>(v);
        return {};
    }
    if (cmd == "tap") {
        std::string error;
        engine::Object* o = find_path(rest, error);
        if (!o) return error;
        auto* col = o->get_component<engine::Collider>();
        if (!col) return "\"" + rest + "\" has no collider";
        if (!col->enabled()) return "the collider of \"" + rest + "\" is disabled";
        AutoPlayer::touch(w, *o);
        // A tap that switches the scene removes what it landed on in the same frame.
        const std::string scene_before = w.scene_name();
        frames(1, m_step);
        engine::Object* hit = w.last_tapped();
        // After the frame `o` may be gone, so it is compared but never followed. A tap that lands
        // elsewhere only prints a note; a script that needs the hit checks it with `expect
        // tapped`.
        if (hit != o && w.scene_name() == scene_before) m_out << "note: tap on \"" << rest << "\" landed on \"" << (hit ? hit->path() : "nothing") << "\"\n";
        return {};
    }
    if (cmd == "autoplay" || cmd == "randomplay") {
        double v = 0;
        if (auto error = parse_amount(cmd, rest, MAX_FRAMES * m_step, false, v); !error.empty()) return error;
        return play(cmd == "autoplay" ? AutoPlayer::Policy::Smart : AutoPlayer::Policy::RandomTaps, v);
    }
    if (cmd == "touch") {
        std::istringstream in(rest);
        std::string phase;
        float x = 0, y = 0;
        in >> phase >> x >> y;
        if (in.fail()) return "touch needs began|moved|ended X Y";
        engine::TouchPhase p;
        if (phase == "began") p = engine::TouchPhase::Began;
        else if (phase == "moved") p = engine::TouchPhase::Moved;
        else if (phase == "ended") p = engine::TouchPhase::Ended;
        else return "touch phase must be began, moved or ended";
        // A moving finger carries its movement since the touch before it.
        const float dx = p == engine::TouchPhase::Moved ? x - m_last_touch_x : 0;
        // Began at 100,200 and then moved to 130,180 gives 30 and -20; the other phases carry
        // zero.
        const float dy = p == engine::TouchPhase::Moved ? y - m_last_touch_y : 0;
        // The position is kept for every phase, so the first move after a began is measured from
        // where the finger came down.
        m_last_touch_x = x;
        m_last_touch_y = y;
        w.input().add_touch({0, p, x, y, dx, dy});
        frames(1, m_step);
        return {};
    }
    if (cmd == "key") {
        if (rest == "back") {
            w.input().press_back();
        } else if (rest == "backspace" || rest == "enter") {
            // The back key needs no text field, but these two do, so a script that forgot to tap
            // one fails here with a hint.
            if (!w.input().text_focus()) return "no text field has the keyboard (tap one first)";
            if (rest == "backspace") w.input().press_backspace();
            else w.input().press_enter();
        } else {
            return "key takes back, backspace or enter";
        }
        frames(1, m_step);
        return {};
    }
    if (cmd == "type") {
        if (rest.empty()) return "type needs a text";
        if (!w.input().text_focus()) return "no text field has the keyboard (tap one first)";
        // Quotes keep spaces at either end of the text.
        const bool quoted = rest.size() >= 2 && rest.front() == '"' && rest.back() == '"';
        // The line arrives trimmed, so only quotes can carry outer spaces: type " hi " enters the
        // text with both of them. A lone quote mark is shorter than two characters and is typed as
        // it stands.
        w.input().type_text(quoted ? rest.substr(1, rest.size() - 2) : rest);
        frames(1, m_step);
        return {};
    }
    if (cmd == "focus" || cmd == "pause") {
        // `on` has no initial value; the two matching branches set it and the third returns, so it
        // is never read unset.
        bool on;
        if (cmd == "focus" && (rest == "lost" || rest == "gained")) on = rest == "gained";
        else if (cmd == "pause" && (rest == "on" || rest == "off")) on = rest == "on";
        else return cmd == "focus" ? "focus lost|gained" : "pause on|off";
        if (cmd == "focus") w.application_focus(on);
        else w.application_pause(on);
        return {};
    }
    if (cmd == "clock") {
        double s = 0;
        // The sign is split off because parse_amount() takes no negative numbers: "-60" is checked
        // as 60 and then jumps by -60. A second sign, as in "+-5", is refused there. The jump
        // itself steps no frame.
        if (rest.size() < 2 || (rest[0] != '+' && rest[0] != '-')) return "clock +SECONDS or clock -SECONDS";
        if (auto error = parse_amount("clock", rest.substr(1), MAX_CLOCK_JUMP, false, s); !error.empty()) return error;
        w.clock().jump(std::chrono::duration<double>(rest[0] == '+' ? s : -s));
        return {};
    }
    if (cmd == "pref") {
        auto [sub, args] = split_word(rest);
        auto [key, more] = split_word(args);
        if (key.empty()) return "pref get|set|del KEY";
        if (sub == "get") {
            // A missing key is printed as such and is no error, so `pref get` cannot fail a script
            // for an absent setting.
            auto v = w.prefs().raw(key);
            m_out << key << " = " << (v ? value_text(*v) : "(missing)") << "\n";
            return {};
        }
        if (sub == "del") {
            w.prefs().delete_key(key);
            return {};
        }
        if (sub == "set") {
            auto [type, value] = split_word(more);
            int i = 0;
            float f = 0;
            // Each number type is tested twice, first with its value and then alone, so a bad
            // number gets its own message rather than the usage line. A string without a value
            // stores an empty one.
            if (type == "int" && parse_int_value(value, i)) w.prefs().set_int(key, i);
            else if (type == "int") return "pref set KEY int VALUE needs a whole number that an int holds, not " + value;
            else if (type == "float" && parse_float_value(value, f)) w.prefs().set_float(key, f);
            else if (type == "float") return "pref set KEY float VALUE needs a finite number that a float holds, not " + value;
            else if (type == "string") w.prefs().set_string(key, value);
            else return "pref set KEY int|float|string VALUE";
            return {};
        }
        return "pref get|set|del KEY";
    }
    if (cmd == "call") {
        // The path ends at the first blank, so `call` cannot name an object whose path contains a
        // space.
        auto [path, more] = split_word(rest);
        auto [op, arg_text] = split_word(more);
        if (op.empty()) return "call PATH OPERATION [ARG]";
        std::string error;
        engine::Object* o = find_path(path, error);
        if (!o) return error;
        engine::Arg arg;
        if (!arg_text.empty()) {
            // The first colon ends the kind, so "text:a:b" sends "a:b". Without a colon the whole
            // word is the kind and the value is empty: "text" sends an empty text, while "int"
            // fails to parse. With no argument text at all, `arg` stays default-constructed.
            size_t colon = arg_text.find(':');
            std::string kind = arg_text.substr(0, colon), v = colon == std::string::npos ? "" : arg_text.substr(colon + 1);
            int i = 0;
            float f = 0;
            if (kind == "int" && parse_int_value(v, i)) arg = i;
            else if (kind == "float" && parse_float_value(v, f)) arg = f;
            else if (kind == "int" || kind == "float") return "int:N needs a whole number that an int holds, float:X a finite number; not " + arg_text;
            else if (kind == "text") arg = v;
            else if (kind == "object") {
                engine::Object* a = find_path(v, error);
                if (!a) return error;
                arg = a->ref();
            } else return "an argument is int:N, float:X, text:T or object:PATH";
        }
        // The message goes out at once and no frame follows, so an effect that needs one shows
        // only after a later `frames`.
        o->send_message(op, arg);
        return {};
    }
    if (cmd == "show") {
        // find_any() goes first so that an inactive object can be shown as well; find() is the
        // fallback.
        engine::Object* o = w.find_any(rest);
        if (!o) o = w.find(rest);
        if (!o) return "no object at \"" + rest + "\"";
        m_out << engine::SceneLoader::describe(*o).dump(2) << "\n";
        return {};
    }
    if (cmd == "tree") {
        if (rest.empty()) {
            for (auto& r : w.roots()) print_tree(m_out, *r, 0);
        } else {
            engine::Object* o = w.find_any(rest);
            if (!o) return "no object at \"" + rest + "\"";
            print_tree(m_out, *o, 0);
        }
        return {};
    }
    if (cmd == "scene") {
        m_out << w.scene_name() << "\n";
        return {};
    }
    if (cmd == "root") {
        m_out << "root: " << m_host.options().root.string() << "\n";
        return {};
    }
    if (cmd == "echo") {
        m_out << rest << "\n";
        return {};
    }
    if (cmd == "screenshot") {
        if (rest.empty()) return "screenshot needs a file name";
        // Skipping counts as success, so the same script passes with or without a window.
        if (!m_window.screenshot) {
            m_out << "screenshot " << rest << " skipped: no window\n";
            return {};
        }
        return m_window.screenshot(rest);
    }
    if (cmd == "expect") {
        std::string error = expect(rest);
        // Only checks that pass are counted; a failing one ends the script.
        if (error.empty()) ++m_expects;
        return error;
    }
    return "unknown command \"" + cmd + "\"";
}

std::string Driver::play(AutoPlayer::Policy policy, double seconds) {
    // One bot is kept for each policy and made on first use. The reference is to the member
    // itself, so the bot built here survives into the next command and carries its state along.
    std::unique_ptr<AutoPlayer>& bot = policy == AutoPlayer::Policy::Smart ? m_smart : m_random;
    if (!bot) bot = std::make_unique<AutoPlayer>(m_host.world(), policy);
    const size_t taps_before = bot->taps().size();
    // Frame by frame through frames(), so a window run draws what the bot does.
    const engine::Seconds start = m_host.world().time().time;
    // This rounds to whole frames as `run` does. The loop ends early when the level is over or the
    // window closes, so a level already over at the start gets no step.
    const long n = std::lround(seconds / m_step);
    for (long i = 0; i < n && !bot->level_over() && !m_window_closed; ++i) {
        bot->step();
        frames(1, m_step);
    }
    const engine::Seconds played = m_host.world().time().time - start;
    // The taps go to the output, which a failing scenario shows.
    for (size_t i = taps_before; i < bot->taps().size(); ++i) {
        const AutoPlayer::Tap& t = bot->taps()[i];
        // The time is rounded to a tenth of a second: 12.34 becomes 123.4, then 123, and prints as
        // 12.3.
        m_out << "  " << std::lround(t.time * 10) / 10.0 << " s: " << t.target << " (" << t.why << ")\n";
    }
    // Running out of time, or earning no stars, is not a failure here. A script that needs an
    // outcome follows up with `expect result` or `expect stars`.
    m_out << (policy == AutoPlayer::Policy::Smart ? "autoplay" : "randomplay") << ": " << bot->taps().size() - taps_before
          << " taps in " << std::lround(played) << " s" << (bot->level_over() ? ", the result shows" : "") << ", "
          << AutoPlayer::stars(m_host.world()) << " stars\n";
    bot->clear_taps();  // reported: a long run keeps none
    return {};
}

std::string Driver::expect(const std::string& rest) {
    engine::World& w = m_host.world();
    auto [what, args] = split_word(rest);
    if (what == "scene") {
        if (w.scene_name() != args) return "expected scene \"" + args + "\", found \"" + w.scene_name() + "\"";
        return {};
    }
    if (what == "active" || what == "inactive" || what == "missing") {
        engine::Object* o = w.find_any(args);
        if (!o) o = w.find(args);
        // This passes only when both lookups come back empty, so an inactive object still counts
        // as found.
        if (what == "missing") return o ? "expected no object at \"" + args + "\", found one" : "";
        if (!o) return "expected an object at \"" + args + "\", found none";
        bool active = o->active_in_hierarchy();
        if (what == "active" && !active) return "expected \"" + args + "\" active, found it inactive";
        if (what == "inactive" && active) return "expected \"" + args + "\" inactive, found it active";
        return {};
    }
    if (what == "pref") {
        std::string key, want;
        if (!split_equals(args, key, want)) return "expect pref KEY = VALUE";
        auto v = w.prefs().raw(key);
        std::string found = v ? value_text(*v) : "(missing)";
        double a = 0, b = 0;
        // Text is compared first and numbers second, so "0.50" matches a stored 0.5. The test on
        // `v` keeps an absent key out of the number comparison, yet a script can expect absence by
        // writing (missing) as the value.
        if (found == want || (v && parse_double(found, a) && parse_double(want, b) && std::fabs(a - b) < 1e-4)) return {};
        return "expected pref " + key + " = " + want + ", found " + found;
    }
    if (what == "field" || what == "text") {
        std::string lhs, want;
        if (!split_equals(args, lhs, want)) return "expect " + what + " PATH " + (what == "field" ? "TYPE.FIELD " : "") + "= VALUE";
        // For `text` the type stays empty, which below accepts a component of any type that has a
        // field named "text".
        std::string path = lhs, type, field = "text";
        if (what == "field") {
            // The last space divides path from field, since object names may contain spaces: "Main
            // Menu/Title Label.color" gives the path "Main Menu/Title", the type "Label" and the
            // field "color".
            size_t sp = lhs.find_last_of(' ');
            if (sp == std::string::npos) return "expect field PATH TYPE.FIELD = JSON";
            path = trim(lhs.substr(0, sp));
            std::string tf = lhs.substr(sp + 1);
            size_t dot = tf.find('.');
            if (dot == std::string::npos) return "expect field PATH TYPE.FIELD = JSON";
            type = tf.substr(0, dot);
            field = tf.substr(dot + 1);
        }
        engine::Object* o = w.find_any(path);
        if (!o) o = w.find(path);
        if (!o) return "no object at \"" + path + "\"";
        // The first component that fits the type and has the field decides the result, pass or
        // fail; later ones are not tried.
        for (auto& c : o->components()) {
            if (!type.empty() && c->type().name != type) continue;
            const engine::FieldInfo* f = c->type().field(field);
            if (!f) continue;
            engine::Json got = engine::SceneLoader::describe_fields(*c)[field];
            if (what == "text") {
                std::string s = got.is_string() ? got.get<std::string>() : got.dump();
                if (s == want) return {};
                return "expected text \"" + want + "\" at \"" + path + "\", found \"" + s + "\"";
            }
            engine::Json wantj;
            try {
                // A bare word such as hello is not valid JSON, so it falls to the handler and is
                // taken as a string. A string field holding 12 must be expected as "12" in quotes,
                // because a bare 12 parses as a number and does not equal it.
                wantj = engine::Json::parse(want);
            } catch (...) {
                wantj = want;
            }
            if (got == wantj) return {};
            if (numbers_close(got, wantj)) return {};
            return "expected " + type + "." + field + " = " + wantj.dump() + " at \"" + path + "\", found " + got.dump();
        }
        return "\"" + path + "\" has no " + (type.empty() ? "component" : type) + " with a field \"" + field + "\"";
    }
    if (what == "tapped") {
        engine::Object* hit = w.last_tapped();
        // `expect tapped nothing` therefore passes when the last tap hit no object.
        std::string found = hit ? hit->path() : "nothing";
        if (found == args) return {};
        return "expected the last tap on \"" + args + "\", it landed on \"" + found + "\"";
    }
    if (what == "log") {
        // A match anywhere in the held lines will do, so a line logged long before this command
        // also satisfies it.
        for (auto& l : engine::log_lines())
            if (l.find(args) != std::string::npos) return {};
        return "no log line contains \"" + args + "\"";
    }
    if (what == "count") {
        std::string tag, want;
        if (!split_equals(args, tag, want)) return "expect count TAG = N";
        size_t n = w.find_all_with_tag(tag).size();
        // The count is compared as text, so N must be written plainly: "3" matches three objects,
        // "03" does not.
        if (std::to_string(n) == want) return {};
        return "expected " + want + " active objects tagged \"" + tag + "\", found " + std::to_string(n);
    }
    if (what == "result") {
        if (!args.empty()) return "expect result takes nothing more";
        if (AutoPlayer::level_over(w)) return {};
        return "expected the level's result to show, it does not";
    }
    if (what == "stars") {
        auto [op, n_text] = split_word(args);
        int n = 0;
        // The operator must stand as a word of its own: ">= 2" is read, while ">=2" is taken whole
        // as the operator and refused.
        if ((op != "=" && op != ">=") || !parse_int_value(n_text, n)) return "expect stars = N or expect stars >= N";
        const int stars = AutoPlayer::stars(w);
        if (op == "=" ? stars == n : stars >= n) return {};
        return "expected " + op + " " + n_text + " stars, the level's coins earn " + std::to_string(stars);
    }
    if (what == "enabled" || what == "disabled") {
        size_t sp = args.find_last_of(' ');
        if (sp == std::string::npos) return "expect " + what + " PATH TYPE";
        std::string path = trim(args.substr(0, sp)), type = args.substr(sp + 1);
        engine::Object* o = w.find_any(path);
        if (!o) o = w.find(path);
        if (!o) return "no object at \"" + path + "\"";
        engine::Component* c = o->get_component(type);
        if (!c) return "\"" + path + "\" has no " + type;
        // The right side is true for `enabled` and false for `disabled`, so one comparison serves
        // both checks.
        if (c->enabled() == (what == "enabled")) return {};
        return "expected " + type + " on \"" + path + "\" " + what + ", found it " + (c->enabled() ? "enabled" : "disabled");
    }
    if (what == "played" || what == "playing" || what == "silent") {
        auto* looks = engine::Presentation::of(w);
        auto* audio = looks ? dynamic_cast<engine::HeadlessAudio*>(&looks->audio()) : nullptr;
        // Without this error `silent` would pass whenever there is no headless audio to list the
        // clips, having checked nothing.
        if (!audio) return "no headless audio to ask";
        // `played` searches the list of clips played; `playing` and `silent` both search those
        // sounding now.
        auto list = what == "played" ? audio->played() : audio->playing();
        std::string all;
        for (auto& c : list) all += (all.empty() ? "" : ", ") + c;
        if (what == "played" && args.find(" then ") != std::string::npos) {
            // Each named clip played after the one before it; other clips may come between.
            auto from = list.begin();
            std::size_t start = 0;
            for (;;) {
                std::size_t end = args.find(" then ", start);
                std::string clip = trim(args.substr(start, end == std::string::npos ? std::string::npos : end - start));
                from = std::find(from, list.end(), clip);
                if (from == list.end())
                    return "expected \"" + clip + "\" to have played " + (start == 0 ? "" : "after the clips before it ") +
                           "in \"" + args + "\"; played: " + (all.empty() ? "nothing" : all);
                // Stepping past the match keeps one entry from serving twice: "coin then coin"
                // needs two plays in the list.
                ++from;
                if (end == std::string::npos) return {};
                // Six is the length of " then ". In "tap then coin" the separator is found at 3,
                // so the next clip is read from 9.
                start = end + 6;
            }
        }
        bool found = std::find(list.begin(), list.end(), args) != list.end();
        // Here the whole argument is one clip name that must equal an entry exactly, and `silent`
        // passes on its absence.
        if (what == "silent" ? !found : found) return {};
        if (what == "silent") return "expected \"" + args + "\" not to be sounding; sounding: " + all;
        return "expected \"" + args + "\" " + (what == "played" ? "to have played" : "to be sounding") +
               "; " + (what == "played" ? "played: " : "sounding: ") + (all.empty() ? "nothing" : all);
    }
    return "unknown expectation \"" + what + "\"";
}

}  // namespace app
