// The feedback form: what its send button mails, when it sends nothing, how it closes, and the
// device mail draft's escaped address.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/label.h"
#include "engine/log.h"
#include "engine/text_field.h"
#include "level/hospital2_scene_fixture.h"
#include "platform/config.h"
#include "platform/fake_mail_sender.h"
#include "platform/main_thread_queue.h"
#include "platform/services.h"
#include "platform/url_opener.h"
#include "shell/rate_us_feedback.h"
#include "support/scene_fixture.h"

namespace game::testing {
namespace {

// Used as sender and recipient alike: the form mails the feedback from the account to itself.
constexpr const char* ACCOUNT = "support@example.invalid";

// Installs a scripted mail sender, a recording URL opener and mail settings; puts back what was there.
class FakeMailServices {
public:
    // The current services are copied before the body changes any of them, so the destructor can
    // restore the whole set.
    FakeMailServices() : m_saved(platform::services()) {
        config.mail.account = ACCOUNT;
        config.store_links[rateUs_feedBack::MAILTO_LINK] = "feedback@example.invalid";
        platform::Services& s = platform::services();
        s.main_queue = &queue;
        s.mail = &mail;
        s.url_opener = &opener;
        s.config = &config;
    }
    ~FakeMailServices() { platform::services() = m_saved; }

    // Has to come before the mail sender, which is constructed with a reference to it; members are
    // initialised in the order of their declaration.
    platform::MainThreadQueue queue;
    platform::FakeMailSender mail{queue};
    platform::FakeUrlOpener opener;
    platform::Config config;

private:
    platform::Services m_saved;
};

// Builds by hand the few objects that the form looks up by path, so these tests need no level
// scene. The names and the nesting matter: a renamed child would no longer be found by the form.
class FeedbackFormTest : public SceneFixture {
protected:
    void prepare_world() override {
        SceneFixture::prepare_world();
        // A leftover text is put in on purpose. Without it, the test that opening empties the
        // feedback would pass even if nothing were cleared.
        rateUs_feedBack::FeedBack = "left from before";
        engine::clear_log();
        prompt = world->create_object("rate_us_prompt_new");
        form_object = world->create_object("rate_us_submit_prompt");
        // The form stays inactive while its children are built and its references set. Activating
        // it at the end makes it open with everything in place.
        form_object->set_active(false);
        engine::Object* panel = world->create_object("Panel", form_object);
        field = world->create_object("Label", world->create_object("mail_box", panel))->add_component<engine::Label>();
        field->set_text(rateUs_feedBack::UNTOUCHED_TEXT);
        send_button = world->create_object("rate_submit", panel);
        hint = world->create_object("feedBackText", send_button);
        hint->set_active(false);
        engine::Object* submit = world->create_object("submitText", send_button);
        submit->set_active(false);
        form = form_object->add_component<rateUs_feedBack>();
        form->rate_us_prompt_new = engine::ObjectRef(prompt);
        form->submitting_text = engine::CompRef<engine::Label>(submit->add_component<engine::Label>());
        form_object->set_active(true);
        step();
    }
    void finish_world() override {
        SceneFixture::finish_world();
        // FeedBack is static and would otherwise carry its text into the next test.
        rateUs_feedBack::FeedBack.clear();
    }

    // Calls the handler directly with the button as its argument, as a tap would, and then runs a
    // frame so that a started animation can show its first text.
    void press_send(const std::string& text) {
        field->set_text(text);
        form->SendEmail(engine::ObjectRef(send_button));
        step();
    }
    // The mail service's answer arrives through the main thread queue. Until a test calls this,
    // the form is still waiting for its result.
    void answer() {
        services.queue.run_pending();
        step();
    }
    // Asks for the state in the hierarchy, so a child that is active under a closed form counts as
    // hidden. A path that does not exist also counts as hidden.
    bool shown(const std::string& path) const {
        engine::Object* o = world->find_any(path);
        return o && o->active_in_hierarchy();
    }
    std::string submitting() const { return form->submitting_text->text(); }
    // Compares whole lines, so a message that merely contains the text does not match.
    bool logged(const std::string& line) const {
        auto lines = engine::log_lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    FakeMailServices services;
    engine::Object* prompt = nullptr;
    engine::Object* form_object = nullptr;
    engine::Object* send_button = nullptr;
    engine::Object* hint = nullptr;
    engine::Label* field = nullptr;
    rateUs_feedBack* form = nullptr;
};

TEST_F(FeedbackFormTest, OpeningTheFormEmptiesTheFeedback) {
    EXPECT_EQ(rateUs_feedBack::FeedBack, "");
}

// The box's own prompt text and an empty box both count as no feedback. Nothing is mailed, the
// hint is switched on, and the form and the rate-us prompt stay open.
TEST_F(FeedbackFormTest, UntouchedOrEmptyTextSendsNothingAndReplaysTheHint) {
    for (const std::string text : {std::string(rateUs_feedBack::UNTOUCHED_TEXT), std::string()}) {
        // Switched off again for each text, so the later check proves that this press turned the
        // hint on and not the one before.
        hint->set_active(false);
        press_send(text);
        answer();
        EXPECT_TRUE(services.mail.sent().empty()) << '"' << text << '"';
        EXPECT_TRUE(hint->active_self()) << '"' << text << '"';
        EXPECT_FALSE(shown("rate_us_submit_prompt/Panel/rate_submit/submitText")) << '"' << text << '"';
        EXPECT_TRUE(shown("rate_us_submit_prompt")) << '"' << text << '"';
        EXPECT_TRUE(shown("rate_us_prompt_new")) << '"' << text << '"';
    }
}

// A level writes the box's untouched text in the player's language; none of those is feedback.
TEST_F(FeedbackFormTest, TheUntouchedTextInAnyLanguageSendsNothing) {
    for (const std::string text : {"Appuyez ici pour écrire", "Press here to Write"}) {
        hint->set_active(false);
        press_send(text);
        answer();
        EXPECT_TRUE(services.mail.sent().empty()) << '"' << text << '"';
        EXPECT_TRUE(hint->active_self()) << '"' << text << '"';
    }
    // The whole text is compared, not its beginning. Feedback that opens with the prompt's words
    // must not be lost.
    press_send("Appuyez ici pour écrire, merci");
    EXPECT_EQ(services.mail.sent().size(), 1u) << "a text that only starts like it is feedback";
}

// While the mail is on its way the form animates, stays open and takes no second send; the
// answer closes it and the rate-us prompt.
TEST_F(FeedbackFormTest, TheTypedTextIsMailedUnchangedAndTheFormClosesWhenItIsSent) {
    // Holding the answer freezes the form between sending and closing, which is the only time the
    // animation and the lock against a second send can be seen.
    services.mail.answer = platform::FakeAnswer::Hold;
    press_send("three plain words");
    ASSERT_EQ(services.mail.sent().size(), 1u);
    const platform::MailMessage& mail = services.mail.sent()[0];
    EXPECT_EQ(mail.from, ACCOUNT);
    EXPECT_EQ(mail.to, ACCOUNT);
    EXPECT_EQ(mail.subject, "Merlowe/Android");
    EXPECT_EQ(mail.body, "three plain words");
    EXPECT_EQ(rateUs_feedBack::FeedBack, "three plain words");

    EXPECT_TRUE(shown("rate_us_submit_prompt/Panel/rate_submit/submitText"));
    // The first text is there right after the press. Each DOT_STEP then adds a dot, and after
    // three dots the text starts again with one.
    std::vector<std::string> texts{submitting()};
    for (int i = 0; i < 3; ++i) {
        run(rateUs_feedBack::DOT_STEP);
        texts.push_back(submitting());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Submitting.", "Submitting..", "Submitting...", "Submitting."}));

    // Neither a second press nor the close button has an effect while an answer is due: the count
    // of mails stays at 1 and the form stays up.
    press_send("another text");
    form->close_form();
    EXPECT_EQ(services.mail.sent().size(), 1u);
    EXPECT_TRUE(shown("rate_us_submit_prompt"));

    // Releasing puts the answer in the queue, and answer() then delivers it. Both are needed
    // before the form closes.
    services.mail.answers().release_held(true);
    answer();
    EXPECT_FALSE(shown("rate_us_submit_prompt"));
    EXPECT_FALSE(shown("rate_us_prompt_new"));
}

// A send that fails, with the service's answer or with no service at all, is logged and leaves
// the form open with the text as typed; a second try that goes through closes it.
TEST_F(FeedbackFormTest, AFailedSendIsLoggedAndKeepsTheFormAndTheText) {
    struct Case { const char* name; bool no_service; const char* line; };
    for (const Case c : {Case{"refused", false, "Error could not connect to the mail server"},
                         Case{"no service", true, "Error no mail service"}}) {
        SCOPED_TRACE(c.name);
        engine::clear_log();
        // Closing and opening again gives each case a newly opened form, without the result label
        // of the case before.
        form_object->set_active(false);
        form_object->set_active(true);
        // With no service there is no answer to wait for, so the form has to report the failure
        // itself. Both cases must end in the same state and differ only in the logged line.
        platform::services().mail = c.no_service ? nullptr : &services.mail;
        services.mail.answer = platform::FakeAnswer::Fail;
        press_send("my typed feedback");
        answer();
        EXPECT_TRUE(logged(c.line));
        EXPECT_TRUE(shown("rate_us_submit_prompt"));
        EXPECT_TRUE(shown("rate_us_prompt_new"));
        EXPECT_EQ(field->text(), "my typed feedback");
        EXPECT_EQ(submitting(), rateUs_feedBack::NOT_SENT_TEXT);
        run(2.0);  // the animation has stopped
        EXPECT_EQ(submitting(), rateUs_feedBack::NOT_SENT_TEXT);
    }
    // The form is not reopened here. The retry shows that a failed send releases the lock against
    // a second send; otherwise this press would be ignored.
    platform::services().mail = &services.mail;
    services.mail.answer = platform::FakeAnswer::Succeed;
    press_send("my typed feedback");
    answer();
    EXPECT_EQ(services.mail.sent().back().body, "my typed feedback");
    EXPECT_FALSE(shown("rate_us_submit_prompt"));
    EXPECT_FALSE(shown("rate_us_prompt_new"));
}

// The label is switched on by a send and the form then closes with it. Opening has to hide it
// again and empty the static text, or the next visit would begin with an old result.
TEST_F(FeedbackFormTest, ReopenedFormHidesTheLastSendsLabel) {
    press_send("thanks");
    answer();
    ASSERT_FALSE(shown("rate_us_submit_prompt"));
    form_object->set_active(true);
    step();
    EXPECT_FALSE(send_button->find_child("submitText")->active_self());
    EXPECT_EQ(rateUs_feedBack::FeedBack, "");
}

// The answer can come after the form has been destroyed, so the callback must check that the form
// still exists before it touches anything. The rate-us prompt is left open, as nothing is there to
// close it.
TEST_F(FeedbackFormTest, AnAnswerAfterTheFormIsGoneIsIgnored) {
    services.mail.answer = platform::FakeAnswer::Hold;
    press_send("still on its way");
    world->destroy(form_object);
    step();
    services.mail.answers().release_held(true);
    answer();
    EXPECT_TRUE(shown("rate_us_prompt_new"));
}

// This road hands a mailto address to the URL opener instead of using the mail service. There is
// no answer to wait for, so the form and the prompt close at once.
TEST_F(FeedbackFormTest, TheDeviceMailDraftCarriesTheEscapedText) {
    rateUs_feedBack::FeedBack = "three plain words";
    form->SendEmail_old();
    ASSERT_EQ(services.opener.opened.size(), 1u);
    // Subject and body are escaped separately before they are joined: the slash becomes %2F and
    // spaces become %20, while the ?, & and = that divide the address stay as they are.
    EXPECT_EQ(services.opener.opened[0],
              "mailto:feedback@example.invalid?subject=Merlowe%2FAndroid&body=three%20plain%20words");
    EXPECT_FALSE(shown("rate_us_submit_prompt"));
    EXPECT_FALSE(shown("rate_us_prompt_new"));
}

// A space must become %20, because a plus sign in a mailto address is a literal plus and would
// appear in the mail. Letters, digits and the signs - _ . ~ pass unchanged.
TEST(MyEscapeURL, SpacesTravelAsPercentTwentyAndOtherSignsAreEscaped) {
    struct Case { const char* text; const char* escaped; };
    // An & or = in the text is escaped, so "x&body=y" cannot begin a new field of the address.
    // Escaping works byte by byte: the two UTF-8 bytes of the accented letter give %C3%A9.
    for (const Case c : {Case{"", ""}, Case{"a b  c", "a%20b%20%20c"}, Case{"1+1=2", "1%2B1%3D2"},
                         Case{"x&body=y", "x%26body%3Dy"}, Case{"caf\xC3\xA9", "caf%C3%A9"}, Case{"A-z_0.9~", "A-z_0.9~"}}) {
        EXPECT_EQ(rateUs_feedBack::MyEscapeURL(c.text), c.escaped) << c.text;
    }
}

// The level scene's form: its send button, tapped, mails the field's text.
class FeedbackFormScene : public Hospital2SceneFixture {};

// Goes through real taps and keyboard input, and so covers what the hand-built form leaves out:
// the scene's wiring of the button, the text box and the label.
TEST_F(FeedbackFormScene, TheSendButtonOfTheLevelScenesFormMailsItsText) {
    // Put in place before the scene loads, so its objects find the fake services from the start.
    FakeMailServices services;
    load();
    engine::Object* form = world->find_any("UI Root/rate_us_submit_prompt");
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->get_component<rateUs_feedBack>(), nullptr);
    world->find_any("UI Root/rate_us_prompt_new")->set_active(true);
    form->set_active(true);
    step();
    auto* field = form->find_child(rateUs_feedBack::TEXT_FIELD)->get_component<engine::Label>();
    EXPECT_EQ(field->text(), "Press here to Write");
    // The box takes the keyboard on a tap and the typed text is what goes.
    engine::Object* box = form->find_child("Panel/mail_box");
    tap(*box);
    world->input().type_text("the lifts are slow");
    step();
    // While the box has the keyboard, the label also shows the caret as a closing "|". The caret
    // belongs to the display only and must not reach the mail, as the body checked below shows.
    EXPECT_EQ(field->text(), "the lifts are slow|");
    // The press takes the focus away from the box, and the text that is mailed comes without the
    // caret.
    tap(*form->find_child("Panel/rate_submit"));
    ASSERT_EQ(services.mail.sent().size(), 1u);
    EXPECT_EQ(services.mail.sent()[0].body, "the lifts are slow");
    // Delivers the answer that closes the form and the prompt; until then both would still be
    // active.
    services.queue.run_pending();
    step();
    EXPECT_FALSE(form->active_self());
    EXPECT_FALSE(world->find_any("UI Root/rate_us_prompt_new")->active_self());
    // Opened again for the next feedback, the box is empty and shows its hint text.
    EXPECT_EQ(field->text(), "Press here to Write");
    // The label and the box hold separate texts. The label is back at its hint while the box
    // itself is empty, so the hint is not taken for typed text.
    EXPECT_EQ(box->get_component<engine::TextField>()->text(), "");
}

}  // namespace
}  // namespace game::testing
