// The scene-file parser: JSON as RFC 8259 has it, with the values, number kinds and key order a
// Json tree gives, and every malformed text (and a number past a double's range) refused with
// where and why.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "engine/scene_doc.h"

namespace {

using engine::Json;
using engine::SceneDoc;
using Kind = SceneDoc::Kind;

// Equal values of the same kinds all the way down (Json's == takes 1 and 1u and 1.0 as equal).
::testing::AssertionResult same(const Json& a, const Json& b, const std::string& at = "") {
    // Past this check both sides have the same type, so the branches below need to test only a.
    if (a.type() != b.type())
        return ::testing::AssertionFailure() << "at '" << at << "': " << a.type_name() << " " << a.dump() << " vs "
                                             << b.type_name() << " " << b.dump();
    if (a.is_object()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << "at '" << at << "': sizes differ";
        // The two iterators advance together, which is valid only because the sizes were found
        // equal. Keys are compared position by position, so a different key order fails as well as
        // a missing key.
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
            if (ia.key() != ib.key()) return ::testing::AssertionFailure() << "at '" << at << "': key " << ia.key() << " vs " << ib.key();
            // The path grows by one step a level, so a failure names its place, as in
            // '/objects/0/name'. This function calls itself once for each level of the tree, so it
            // must not be given the very deep lists that the parser accepts.
            if (auto r = same(*ia, *ib, at + "/" + ia.key()); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << "at '" << at << "': sizes differ";
        for (size_t i = 0; i < a.size(); ++i)
            if (auto r = same(a[i], b[i], at + "/" + std::to_string(i)); !r) return r;
        return ::testing::AssertionSuccess();
    }
    if (a.is_number_float()) {
        const double x = a.get<double>(), y = b.get<double>();
        // Equality is exact, with no tolerance, because both sides must hold the same double. The
        // sign is compared too, since 0.0 == -0.0 is true and a lost minus would otherwise pass.
        if (x == y && std::signbit(x) == std::signbit(y)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "at '" << at << "': " << a.dump() << " vs " << b.dump();
    }
    // What remains is null, booleans, texts and whole numbers, for which == is enough once the
    // types agree.
    if (a == b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at '" << at << "': " << a.dump() << " vs " << b.dump();
}

Json parsed(const std::string& text) {
    auto doc = SceneDoc::parse(text);
    // A refused text is recorded as a failure without stopping the test, so a loop over a table
    // goes on to its next row. The caller then gets a null Json.
    EXPECT_TRUE(doc.ok()) << text << ": " << (doc.ok() ? "" : doc.error());
    return doc.ok() ? doc->to_json(doc->root()) : Json();
}

// The limits are tried from both sides: 18446744073709551615 still fits an unsigned number and one
// more becomes a double, while -9223372036854775808 still fits a signed number and one less
// becomes a double. A number too small for a double, such as -1e-400, becomes a zero that keeps
// its sign and is not an error.
TEST(SceneDoc, GivesTheValuesAndNumberKindsOfJson) {
    struct Case {
        const char* text;
        Json expected;
    } cases[] = {
        {R"({"name": "UI Root", "active": true, "tag": null, "children": []})",
         Json::object({{"name", "UI Root"}, {"active", true}, {"tag", nullptr}, {"children", Json::array()}})},
        {R"([true, false, null, {}, [], ""])", Json::array({true, false, nullptr, Json::object(), Json::array(), ""})},
        // A whole number without a minus is unsigned, with one signed, and one too large for
        // 64 bits a floating-point number; a fraction or an exponent always makes one.
        {"[0, 7, 18446744073709551615]", Json::array({0u, 7u, std::numeric_limits<uint64_t>::max()})},
        {"[-0, -7, -9223372036854775808]", Json::array({int64_t{0}, int64_t{-7}, std::numeric_limits<int64_t>::min()})},
        {"[18446744073709551616, -9223372036854775809]", Json::array({18446744073709551616.0, -9223372036854775809.0})},
        {"[1.5, -0.25, 1e2, 2.5E-3, 1E+2, 0.0, -0.0]", Json::array({1.5, -0.25, 100.0, 0.0025, 100.0, 0.0, -0.0})},
        {"[1e-400, -1e-400, 4.9e-324]", Json::array({0.0, -0.0, std::numeric_limits<double>::denorm_min()})},
        {"[0.1, 17.8, 0.624]", Json::array({0.1, 17.8, 0.624})},
        // Decimals of up to 15 digits and longer ones, read to the same nearest double.
        {"[123456789012.345, 0.000000000000001, -999999999999.999, 1234567890123456.7, 0.30000000000000004]",
         Json::array({123456789012.345, 0.000000000000001, -999999999999.999, 1234567890123456.7, 0.30000000000000004})},
        // Escapes, \u with surrogate pairs, and UTF-8 as it stands.
        {R"(["\"\\\/\b\f\n\r\t"])", Json::array({"\"\\/\b\f\n\r\t"})},
        {R"(["\u00e9\u00C9", "\ud83d\ude00", "a\u0000b"])",
         Json::array({"\xC3\xA9\xC3\x89", "\xF0\x9F\x98\x80", std::string("a\0b", 3)})},
        {"[\"\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80\"]", Json::array({"\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80"})},
        // Whitespace of the four kinds anywhere between tokens, a byte order mark at the start,
        // a single value at the top.
        {" \t\r\n{ \"a\" \n:\t[ 1 ,2 ] } \n", Json::object({{"a", {1u, 2u}}})},
        {"\xEF\xBB\xBF[1]", Json::array({1u})},
        {R"("only a text")", "only a text"},
        {" 42 ", 42u},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(same(parsed(c.text), c.expected)) << c.text;
        // This checks the table itself: if the Json parser disagrees with the expected value, the
        // row is wrong and not SceneDoc.
        EXPECT_TRUE(same(Json::parse(c.text), c.expected)) << "a Json parser reads it otherwise: " << c.text;
    }
}

TEST(SceneDoc, KeysAreInByteOrderAndTheLastOfARepeatedKeyIsKept) {
    // Seven members are written, three of them called name, which leaves five keys. In byte order
    // the capital N comes before the small letters, and the accented letter comes last because its
    // first UTF-8 byte, C3, is above all of ASCII.
    auto doc = SceneDoc::parse(R"({"name": "b", "Name": 1, "active": false, "name": "c", "zz": 2, "name": "last", "\u00e9": 3})");
    ASSERT_TRUE(doc.ok()) << doc.error();
    const SceneDoc::Node& root = doc->root();
    ASSERT_EQ(root.count, 5u);
    const char* keys[] = {"Name", "active", "name", "zz", "\xC3\xA9"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(doc->key(root, i), keys[i]) << i;
    const SceneDoc::Node* name = doc->find(root, "name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(doc->text(*name), "last");
    // A key cut short and a key with one letter more must both miss, so a lookup has to compare
    // whole lengths and not just a common beginning.
    EXPECT_EQ(doc->find(root, "nam"), nullptr);
    EXPECT_EQ(doc->find(root, "names"), nullptr);
    // Index 0 is "Name", whose value is the number 1. Looking for a key in something that is not
    // an object gives null.
    EXPECT_EQ(doc->find(doc->value(root, 0), "x"), nullptr) << "a number has no members";
    // The same for an object of many keys, written in reverse order with one repeated.
    std::string many = "{";
    // Adding 100 gives every key three digits, so byte order and number order agree; without it
    // k10 would sort before k2. Each member ends in a comma, and the repeated k110 written after
    // the loop closes the object.
    for (int i = 29; i >= 0; --i) many += "\"k" + std::to_string(100 + i) + "\": " + std::to_string(i) + ", ";
    many += "\"k110\": 99}";
    auto big = SceneDoc::parse(many);
    ASSERT_TRUE(big.ok()) << big.error();
    ASSERT_EQ(big->root().count, 30u);
    for (size_t i = 0; i < 30; ++i) {
        EXPECT_EQ(big->key(big->root(), i), "k" + std::to_string(100 + i));
        // k110 stands at index 10. It was written with 10 and later with 99, and the later value
        // must win without adding a 31st member.
        EXPECT_EQ(big->value(big->root(), i).unsigned_value, i == 10 ? 99u : i);
    }
    ASSERT_NE(doc->find(root, "active"), nullptr);
    EXPECT_EQ(doc->find(root, "active")->kind, Kind::Bool);
    EXPECT_FALSE(doc->find(root, "active")->boolean);
}

// The place given depends on the error. A text that ends too early is reported one past its last
// byte, so the five bytes of "[1, 2" give column 6. An unclosed text points at its opening quote,
// a number too large at its first character, and broken UTF-8 at the first byte of the sequence.
// Most bad escapes point at the backslash, but a missing hex digit points at the character found
// in its place.
TEST(SceneDoc, MalformedTextIsRefusedSayingWhereAndWhy) {
    struct Case {
        std::string text;
        const char* says;  // "line L, column C: ..." (columns count bytes from 1)
    } cases[] = {
        {"", "line 1, column 1: the text ends where a value was expected"},
        {"  \n ", "line 2, column 2: the text ends where a value was expected"},
        {"{\n  \"a\": tru\n}", "line 2, column 8: expected a value (true, false and null are written in small letters)"},
        {"[True]", "line 1, column 2: expected a value"},
        {"[nul]", "line 1, column 2: expected a value"},
        {"[NaN]", "line 1, column 2: expected a value"},
        {"[1, 2,]", "line 1, column 7: expected a value"},
        {"[1 2]", "line 1, column 4: expected ',' or ']' after a list's element"},
        {"[1, 2", "line 1, column 6: the text ends inside a list"},
        {R"({"a": 1,})", "line 1, column 9: expected an object's key"},
        {R"({"a": 1 "b": 2})", "line 1, column 9: expected ',' or '}' after an object's member"},
        {R"({"a" 1})", "line 1, column 6: expected ':' after an object's key"},
        {R"({'a': 1})", "line 1, column 2: expected an object's key (a text in double quotes)"},
        {R"({a: 1})", "line 1, column 2: expected an object's key"},
        {R"({"a": 1)", "line 1, column 8: the text ends inside an object"},
        {R"({"a":)", "line 1, column 6: the text ends where a value was expected"},
        {"{", "line 1, column 2: the text ends where an object's key was expected"},
        {"[01]", "line 1, column 3: expected ',' or ']'"},
        {"[+1]", "line 1, column 2: expected a value"},
        {"[.5]", "line 1, column 2: expected a value"},
        {"[1.]", "line 1, column 4: expected a digit after the decimal point"},
        {"[1.e5]", "line 1, column 4: expected a digit after the decimal point"},
        {"[1e]", "line 1, column 4: expected a digit in the exponent"},
        {"[1e+]", "line 1, column 5: expected a digit in the exponent"},
        {"[-]", "line 1, column 3: expected a digit after '-'"},
        {"[--1]", "line 1, column 3: expected a digit after '-'"},
        {"[0x10]", "line 1, column 3: expected ',' or ']'"},
        {"[1, 1e400]", "line 1, column 5: the number 1e400 is too large for a double"},
        {"[-2.5E+308]", "line 1, column 2: the number -2.5E+308 is too large for a double"},
        {R"(["abc)", "line 1, column 2: a text in double quotes is not closed"},
        {"[\"a\tb\"]", "line 1, column 4: a control character in a text must be written as an escape"},
        {"[\"a\nb\"]", "line 1, column 4: a control character in a text must be written as an escape"},
        {R"(["\x"])", "line 1, column 3: an unknown escape in a text"},
        {R"(["\'"])", "line 1, column 3: an unknown escape in a text"},
        {R"(["\u12"])", "line 1, column 7: expected four hex digits after \\u"},
        {R"(["\u12g4"])", "line 1, column 7: expected four hex digits after \\u"},
        {R"(["\ud800"])", "line 1, column 3: \\ud800 is the first half of a surrogate pair without its second"},
        {R"(["\ud800\u0041"])", "line 1, column 3: \\ud800 is the first half of a surrogate pair without its second"},
        {R"(["\udc00"])", "line 1, column 3: \\udc00 is the second half of a surrogate pair without its first"},
        {R"(["\ud800\ud800"])", "line 1, column 3: \\ud800 is the first half"},
        // UTF-8: overlong forms, surrogates, past U+10FFFF, stray continuation bytes, cut short.
        {"[\"\xC0\x80\"]", "line 1, column 3: a text holds bytes that are not UTF-8"},
        {"[\"\xE0\x80\xAF\"]", "line 1, column 3: a text holds bytes that are not UTF-8"},
        {"[\"\xED\xA0\x80\"]", "line 1, column 3: a text holds bytes that are not UTF-8"},
        {"[\"\xF4\x90\x80\x80\"]", "line 1, column 3: a text holds bytes that are not UTF-8"},
        {"[\"\xF5\x80\x80\x80\"]", "line 1, column 3: a text holds bytes that are not UTF-8"},
        {"[\"a\x80\"]", "line 1, column 4: a text holds bytes that are not UTF-8"},
        {"[\"\xE6\x97\"]", "line 1, column 3: a text holds bytes that are not UTF-8"},
        {"[\"\xE6\x97", "line 1, column 3: a text holds bytes that are not UTF-8"},
        {"\xFF", "line 1, column 1: expected a value"},
        {"[1]]", "line 1, column 4: more text after the JSON value"},
        {"{} {}", "line 1, column 4: more text after the JSON value"},
        {"[1] // a comment", "line 1, column 5: more text after the JSON value"},
        {std::string("[1]\0", 4), "line 1, column 4: more text after the JSON value"},
        {"\xEF\xBB[]", "line 1, column 1: a byte order mark must be EF BB BF"},
        {"[\xEF\xBB\xBF]", "line 1, column 2: expected a value"},
    };
    for (const auto& c : cases) {
        auto doc = SceneDoc::parse(c.text);
        ASSERT_FALSE(doc.ok()) << c.text;
        // Searching backwards from position 0 can match only at the very start, so says is
        // compared as a prefix: the place must be exact, while the message may go on after it.
        EXPECT_EQ(doc.error().rfind(c.says, 0), 0u) << c.text << "\n" << doc.error();
        // A Json parser takes the text before a zero byte outside a text as the whole; here a
        // zero byte is refused like any other stray byte.
        if (c.text.find('\0') == std::string::npos) {
            // This guards the table: a row that the Json parser accepts would not be malformed.
            EXPECT_FALSE(Json::accept(c.text)) << "a Json parser takes it: " << c.text;
        }
    }
}

TEST(SceneDoc, NestingCostsMemoryNotStack) {
    // With one nested call for each bracket, this depth would use up a stack of usual size, so
    // parse has to keep track of its open lists in some other way.
    const int depth = 200'000;
    const std::string text = std::string(depth, '[') + "7" + std::string(depth, ']');
    auto doc = SceneDoc::parse(text);
    ASSERT_TRUE(doc.ok()) << doc.error();
    const SceneDoc::Node* n = &doc->root();
    for (int i = 0; i < depth; ++i) {
        // These are ASSERTs because element 0 is read next, which needs a list that is not empty.
        ASSERT_TRUE(n->is_array());
        ASSERT_EQ(n->count, 1u);
        n = &doc->element(*n, 0);
    }
    EXPECT_EQ(n->unsigned_value, 7u);
    // Only the top of the result is checked, since comparing the whole tree with same() would
    // itself go one call deeper for each level.
    Json j = doc->to_json(doc->root());  // and back to Json, also without recursion
    EXPECT_TRUE(j.is_array());
    // One closing bracket is missing, so every list is closed but the outermost, and the end of
    // the text must still be noticed there.
    auto cut = SceneDoc::parse(std::string(depth, '[') + std::string(depth - 1, ']'));
    ASSERT_FALSE(cut.ok());
    EXPECT_NE(cut.error().find("the text ends inside a list"), std::string::npos) << cut.error();
}

TEST(SceneDoc, AJsonValueMadeInCodeGivesTheSameFormAsItsText) {
    // The sample mixes negative, fractional and very large whole numbers with an escaped letter
    // and nested lists, so a number kind or text changed on the way would show below.
    const Json value = Json::parse(R"({"objects": [{"name": "A", "position": [1, -2, 0.5],
        "components": [{"type": "Label", "text": "caf\u00e9", "big": 18446744073709551615}],
        "children": [{"name": "B", "tag": "t", "active": false}]}]})");
    auto doc = SceneDoc::from_json(value);
    ASSERT_TRUE(doc.ok()) << doc.error();
    // The tree goes into SceneDoc's form and back without passing through text. The next check
    // takes the other way, through dump and parse, and both must end at the same value.
    EXPECT_TRUE(same(doc->to_json(doc->root()), value));
    EXPECT_TRUE(same(parsed(value.dump()), value));
    // A Json tree can hold binary data, which JSON text has no form for. It must be refused even
    // when it sits inside a list next to a valid number.
    auto binary = SceneDoc::from_json(Json::array({1, Json::binary({1, 2, 3})}));
    ASSERT_FALSE(binary.ok());
    EXPECT_NE(binary.error().find("only JSON values"), std::string::npos) << binary.error();
}

TEST(SceneDoc, EveryShippedSceneFileParsesAsJsonDoes) {
    namespace fs = std::filesystem;
    const char* root = std::getenv("WARDSHIFT_ROOT");
    // WARDSHIFT_ROOT, when set, takes the place of the source folder fixed at build time, so the
    // test can run against scenes kept elsewhere.
    const fs::path scenes = fs::path(root ? root : WARDSHIFT_SOURCE_DIR) / "scenes";
    int files = 0;
    // Only the folder itself is listed, not folders inside it. A missing folder makes the iterator
    // throw, which fails the test.
    for (const auto& entry : fs::directory_iterator(scenes)) {
        if (entry.path().extension() != ".json") continue;
        // Binary mode keeps the bytes as they are in the file, with no line ends translated, so
        // both parsers read the real content.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_TRUE(same(parsed(text.str()), Json::parse(text.str()))) << entry.path();
        ++files;
    }
    // Without a lower bound, a folder with no scene files would pass having compared nothing.
    EXPECT_GE(files, 5);
}

}  // namespace
