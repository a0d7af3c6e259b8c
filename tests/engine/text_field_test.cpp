// The text field as a player meets it: a tap gives it the keyboard, typing adds whole
// characters, Backspace takes one whole character back, Enter or a touch elsewhere ends the
// entry, the length stops at the field's limit, line breaks and other control characters never
// get in, and the label shows the placeholder that others set until something is typed.
#include <gtest/gtest.h>

#include <string>

#include "engine/collider.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/text_field.h"
#include "engine/utf8.h"
#include "engine/world.h"

using namespace engine;

namespace {

// One step at 60 frames a second. The fixture's helpers that act on the input each run one such
// step, so what they send has been handled by the time they return.
constexpr double FRAME = 1.0 / 60;

// Holds one text field on a box 4 wide around (0, 1) and a plain collider 1 wide at (5, -3). The
// two don't overlap, so a tap at the centre of one can't land on the other. The point (-7, 4) used
// further down lies outside both.
class TextFieldTest : public ::testing::Test {
protected:
    // Builds the scene and then runs one frame, so that the new components have had a step before
    // a test sends its first touch or key.
    void SetUp() override {
        set_log_to_stderr(false);
        box = make_box("box", {0, 1, 0});
        field = box->get_component<TextField>();
        label = box->find_child("Label")->get_component<Label>();
        elsewhere = world.create_object("elsewhere");
        elsewhere->set_local_position({5, -3, 0});
        elsewhere->add_component<BoxCollider2D>()->size = {1, 1, 1};
        frame();
    }

    // A box with a collider, a text field and its label child, which starts with the placeholder.
    Object* make_box(const std::string& name, Vec3 where) {
        // The label child gets its text before the field is added, so the placeholder is in place
        // whenever the field first looks for it.
        Object* o = world.create_object(name);
        o->set_local_position(where);
        o->add_component<BoxCollider2D>()->size = {4, 1, 1};
        Object* text = world.create_object("Label", o);
        text->add_component<Label>()->set_text("Press here to Write");
        o->add_component<TextField>();
        return o;
    }
    void frame() { world.step(FRAME); }
    // The input takes touches in screen coordinates, so the world position is converted straight
    // into the touch's x and y before the touch is queued and a frame handles it.
    void touch_at(Vec3 where) {
        Touch t;
        world.input().world_to_screen(where, t.x, t.y);
        world.input().add_touch(t);
        frame();
    }
    void tap(Object& o) { touch_at(o.position()); }
    // Queues the text and runs one frame. Tests that need several inputs in the same frame skip
    // this helper and call world.input() themselves.
    void type(const std::string& text) {
        world.input().type_text(text);
        frame();
    }
    // Any kind other than Backspace is sent as Enter.
    void key(KeyboardEntry::Kind kind) {
        if (kind == KeyboardEntry::Kind::Backspace) world.input().press_backspace();
        else world.input().press_enter();
        frame();
    }

    // The pointers below refer to objects made by this world. The fixture never deletes them, and
    // they are of no use once the world is gone.
    World world;
    Object* box = nullptr;
    Object* elsewhere = nullptr;
    TextField* field = nullptr;
    Label* label = nullptr;
};

TEST_F(TextFieldTest, ATapGivesTheKeyboardAndTypingAddsWholeCharacters) {
    type("ignored");  // nothing has the keyboard yet
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(label->text(), "Press here to Write");
    tap(*box);
    EXPECT_TRUE(field->is_focused());
    EXPECT_EQ(world.input().text_focus(), box);
    // Focus on an empty field replaces the placeholder with the bare caret. The caret belongs to
    // the label and never shows up in field->text().
    EXPECT_EQ(label->text(), "|");
    type("Zoë");
    // A second entry in a later frame is added to the end of the first and doesn't replace it.
    type(" a dit: «très bien»");
    EXPECT_EQ(field->text(), "Zoë a dit: «très bien»");
    EXPECT_EQ(label->text(), "Zoë a dit: «très bien»|");
}

TEST_F(TextFieldTest, BackspaceRemovesOneWholeCharacterOfAnyLength) {
    struct Case { const char* typed; const char* after_one; };
    // The last characters removed are one, two, three and four bytes long, so a removal by bytes
    // would leave broken text in the middle cases. In the last case the field is already empty,
    // and Backspace must leave it so.
    for (const Case c : {Case{"abc", "ab"}, Case{"caf\xC3\xA9", "caf"}, Case{"\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5"},
                         Case{"ok\xF0\x9F\x91\x8D", "ok"}, Case{"x", ""}, Case{"", ""}}) {
        SCOPED_TRACE(c.typed);
        field->clear();
        tap(*box);
        // For the empty case no text is sent at all, so the Backspace is the first input the
        // cleared field gets.
        if (*c.typed) type(c.typed);
        key(KeyboardEntry::Kind::Backspace);
        EXPECT_EQ(field->text(), c.after_one);
    }
    // Several in one frame, in the order sent, with typing between them.
    field->clear();
    // The field still has the keyboard from the loop. Typing "abé" and taking two characters back
    // leaves "a", and the "ü" then makes "aü". Handling the typing first and the keys afterwards
    // would give "ab" instead.
    world.input().type_text("ab\xC3\xA9");
    world.input().press_backspace();
    world.input().press_backspace();
    world.input().type_text("\xC3\xBC");
    frame();
    EXPECT_EQ(field->text(), "a\xC3\xBC");
}

TEST_F(TextFieldTest, EnterOrATouchElsewhereOrHidingTheFieldEndsTheEntry) {
    struct Case { const char* name; int how; };
    // The number picks the way the entry ends in the chain of ifs below: 0 is Enter, 1 a tap on
    // the other collider, 2 a touch at an empty place, 3 hiding the box.
    for (const Case c : {Case{"enter", 0}, Case{"a touch on another collider", 1}, Case{"a touch on nothing", 2},
                         Case{"the box hidden", 3}}) {
        SCOPED_TRACE(c.name);
        // Showing and clearing the box first makes each case independent of the one before.
        // Without the clear, the second case would hold "keptkept".
        box->set_active(true);
        field->clear();
        tap(*box);
        type("kept");
        // An assert, because the checks after the ending would prove nothing if the field had
        // never had the keyboard.
        ASSERT_TRUE(field->is_focused());
        if (c.how == 0) key(KeyboardEntry::Kind::Enter);
        if (c.how == 1) tap(*elsewhere);
        if (c.how == 2) touch_at({-7, 4, 0});
        if (c.how == 3) box->set_active(false);
        // Hiding the box runs no frame by itself, unlike the other three ways, so one is run here
        // for all of them.
        frame();
        EXPECT_FALSE(field->is_focused());
        EXPECT_EQ(world.input().text_focus(), nullptr);
        // Text sent while nothing has the keyboard is dropped, not kept for later: the next tap
        // below starts from "kept" and ends at "keptA", with no " lost" in it.
        type(" lost");
        EXPECT_EQ(field->text(), "kept");
        EXPECT_EQ(label->text(), "kept");
    }
    // Text sent in the frame of the Enter, after it, is not typed either.
    box->set_active(true);
    tap(*box);
    // The queue is worked through in order. "A" comes before the Enter and joins the "kept" left
    // by the last case, and "B" comes after it and finds no field to go to.
    world.input().type_text("A");
    world.input().press_enter();
    world.input().type_text("B");
    frame();
    EXPECT_EQ(field->text(), "keptA");
    // A touch on the box itself keeps the keyboard.
    tap(*box);
    tap(*box);
    EXPECT_TRUE(field->is_focused());
}

TEST_F(TextFieldTest, LineBreaksAndOtherControlCharactersNeverGetIn) {
    struct Case { std::string typed; std::string kept; };
    // A line break or tab becomes one space, and so does the pair \r\n. Other control characters
    // and bytes that are not valid UTF-8 vanish without a replacement. Only the control character
    // itself goes: after the escape its printable "[2J" stays, and the two spaces around the bad
    // bytes both remain.
    const Case cases[] = {
        {"one\ntwo", "one two"},
        {"one\r\ntwo", "one two"},
        {"tab\there", "tab here"},
        {"bell\x07 del\x7F esc\x1B[2J", "bell del esc[2J"},
        {"c1\xC2\x85next", "c1next"},        // U+0085, the C1 line break
        {"nbsp\xC2\xA0kept", "nbsp\xC2\xA0kept"},
        {"cut \xC3", "cut "},                 // half a character
        {"bad \xFF\xFE bytes", "bad  bytes"},
        {"over\xC0\xAFlong", "overlong"},     // an overlong "/"
    };
    // One tap is enough for the whole loop, because clear() empties the text without giving up the
    // keyboard.
    tap(*box);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        field->clear();
        type(c.typed);
        EXPECT_EQ(field->text(), c.kept);
    }
}

TEST_F(TextFieldTest, TheTextStopsAtTheLimitInWholeCharacters) {
    field->set_max_length(5);
    tap(*box);
    struct Case { const char* typed; const char* kept; };
    // The limit counts characters, not bytes: five "é" take ten bytes and still fit, and "ab", the
    // four-byte thumb and "cd" make exactly five. The literals are split before "cd" because c and
    // d are hex digits and would be read as part of the \x8D escape.
    for (const Case c : {Case{"abcdefgh", "abcde"}, Case{"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
                         Case{"ab\xF0\x9F\x91\x8D" "cd\xF0\x9F\x91\x8D", "ab\xF0\x9F\x91\x8D" "cd"}}) {
        SCOPED_TRACE(c.kept);
        field->clear();
        type(c.typed);
        EXPECT_EQ(field->text(), c.kept);
        type("z");
        EXPECT_EQ(field->text(), c.kept) << "a full field takes no more";
        // Taking one character back frees one place, so "abcde" becomes "abcd" and then "abcdz".
        // The length is five again, and the last byte is the "z" itself.
        key(KeyboardEntry::Kind::Backspace);
        type("z");
        EXPECT_EQ(utf8_length(field->text()), 5u);
        EXPECT_EQ(field->text().back(), 'z');
    }
}

TEST_F(TextFieldTest, ThePlaceholderIsWhateverOthersSetOnTheLabelAndReturnsWhenTheTextIsGone) {
    // A language table writes its text before anything is typed, and again while the player types.
    label->set_text("Appuyez ici pour \xC3\xA9" "crire");
    frame();
    EXPECT_EQ(label->text(), "Appuyez ici pour \xC3\xA9" "crire");
    tap(*box);
    type("ab");
    // Another writer changes the label during the entry. On the next frame the field takes this
    // text as its new placeholder and puts the typed text and caret back in view.
    label->set_text("Hier tippen");
    frame();
    EXPECT_EQ(label->text(), "ab|") << "the typed text stays in view";
    EXPECT_EQ(field->placeholder(), "Hier tippen");
    key(KeyboardEntry::Kind::Backspace);
    key(KeyboardEntry::Kind::Backspace);
    // With two Backspaces the text is gone, but a focused empty field shows just the caret. The
    // placeholder comes back once the Enter has ended the entry.
    key(KeyboardEntry::Kind::Enter);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(label->text(), "Hier tippen");
}

TEST_F(TextFieldTest, AnInputMethodsCompositionShowsButIsNotTypedUntilCommitted) {
    tap(*box);
    type("x");
    world.input().set_composition("\xE3\x81\x8B");  // ka, still being composed
    // While a composition is open this key doesn't reach the field, so the "x" survives. The label
    // shows the typed text, then the composition, then the caret.
    world.input().press_backspace();                // the input method's own key
    frame();
    EXPECT_EQ(field->text(), "x");
    EXPECT_EQ(label->text(), "x\xE3\x81\x8B|");
    // The composition is emptied and the finished character arrives as ordinary typed text in the
    // same frame, so the label never shows both.
    world.input().set_composition({});
    world.input().type_text("\xE6\xBC\xA2");  // committed
    frame();
    EXPECT_EQ(field->text(), "x\xE6\xBC\xA2");
    EXPECT_EQ(label->text(), "x\xE6\xBC\xA2|");
    // Ending the entry drops a composition left behind.
    world.input().set_composition("\xE3\x81\x95");
    key(KeyboardEntry::Kind::Enter);
    EXPECT_EQ(world.input().composition(), "\xE3\x81\x95") << "Enter goes to the input method while it composes";
    // Unlike the Enter above, a touch elsewhere ends the entry even with a composition open, and
    // the unfinished character is thrown away, not typed.
    tap(*elsewhere);
    EXPECT_EQ(world.input().composition(), "");
    EXPECT_EQ(label->text(), "x\xE6\xBC\xA2");
}

TEST_F(TextFieldTest, ALongTextShowsItsEndAfterACutMark) {
    Object* other = world.create_object("narrow");
    other->add_component<BoxCollider2D>()->size = {1, 1, 1};
    // Here the label sits on the same object as the field and not on a child, which the field
    // accepts as well.
    Label* shown = other->add_component<Label>();
    TextField* narrow = other->add_component<TextField>();
    narrow->set_max_length(50);
    frame();
    narrow->focus();
    // Text added directly shows on the label at once, with no frame in between.
    narrow->add_text("0123456789");
    EXPECT_EQ(shown->text(), "0123456789|");
    // The text is now 10 + 30 + 1 = 41 characters, under the limit of 50, so nothing is lost from
    // text() itself. The view is cut to 32 characters, the mark and the last 31, and the caret
    // comes on top of those.
    narrow->add_text(std::string(30, 'a') + "\xC3\xA9");
    EXPECT_EQ(narrow->text(), "0123456789" + std::string(30, 'a') + "\xC3\xA9");
    EXPECT_EQ(shown->text(), "\xE2\x80\xA6" + std::string(30, 'a') + "\xC3\xA9|") << "32 characters: the mark and the last 31";
}

TEST_F(TextFieldTest, TappingAnotherFieldMovesTheKeyboardToIt) {
    Object* second = make_box("second", {0, -2, 0});
    frame();
    tap(*box);
    type("first");
    // This one tap both ends the first entry and starts the second. The boxes are three units
    // apart and one high, so it can hit just the second.
    tap(*second);
    type("second");
    EXPECT_EQ(field->text(), "first");
    EXPECT_EQ(second->get_component<TextField>()->text(), "second");
    EXPECT_FALSE(field->is_focused());
    EXPECT_EQ(label->text(), "first");
}

TEST(Utf8, ValidLengthTailAndPopBackWorkInCodePoints) {
    // The field tail2 is the last two characters of the cleaned text, or all of it when there are
    // fewer.
    struct Case { std::string text; std::string valid; std::size_t length; std::string tail2; };
    const Case cases[] = {
        {"", "", 0, ""},
        {"ab", "ab", 2, "ab"},
        {"a\xC3\xA9z", "a\xC3\xA9z", 3, "\xC3\xA9z"},
        {"\xF0\x9F\x91\x8D\xE6\x97\xA5!", "\xF0\x9F\x91\x8D\xE6\x97\xA5!", 3, "\xE6\x97\xA5!"},
        {"\xED\xA0\x80x", "x", 1, "x"},            // a surrogate
        {"\xF4\x90\x80\x80y", "y", 1, "y"},        // past U+10FFFF
        {"\xE0\x80\xAFq", "q", 1, "q"},            // overlong
        {"\x80\x80r\xE6\x97", "r", 1, "r"},        // stray and cut bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.valid);
        // Length and tail are asked of the cleaned text, not of the raw bytes. For the stray and
        // cut bytes that leaves "r", with length 1.
        std::string valid = utf8_valid(c.text);
        EXPECT_EQ(valid, c.valid);
        EXPECT_EQ(utf8_length(valid), c.length);
        EXPECT_EQ(std::string(utf8_tail(valid, 2)), c.tail2);
    }
    std::string s = "a\xC3\xA9\xF0\x9F\x91\x8D";
    utf8_pop_back(s);
    EXPECT_EQ(s, "a\xC3\xA9");
    utf8_pop_back(s);
    EXPECT_EQ(s, "a");
    utf8_pop_back(s);
    // The string held three characters, so this fourth call meets an empty string and must leave
    // it empty.
    utf8_pop_back(s);
    EXPECT_EQ(s, "");
}

}  // namespace
