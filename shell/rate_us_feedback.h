// rateUs_feedBack: the feedback form a rate-us prompt opens when the player gives one to three
// stars. The player types into the box "Panel/mail_box" (a text field whose label
// "Panel/mail_box/Label" shows "Press here to Write", or the language's text, until then); the
// send button mails the typed text to the support mailbox (sender, recipient and login are the
// mail settings' account), plays "Submitting..." while the mail goes, and closes the form and the
// rate-us prompt once the mail is sent, emptying the box for the next feedback. A form without a
// text field sends what its label shows.
//
// The send never holds up the frame: the form waits for the mail service's answer and takes no
// other send meanwhile. A failed send is logged ("Error" and the reason) and the form stays open
// with the text as typed, saying it was not sent, so the player can send it again or close it;
// the feedback is never lost while the form claims it went.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/label.h"
#include "engine/object_ref.h"
#include "engine/routine.h"
#include "engine/text_field.h"
#include "shell/languages.h"

namespace game {

class rateUs_feedBack : public engine::Component {
    WS_COMPONENT(rateUs_feedBack)
public:
    static constexpr const char* TEXT_BOX = "Panel/mail_box";
    static constexpr const char* TEXT_FIELD = "Panel/mail_box/Label";
    static constexpr const char* UNTOUCHED_TEXT = "Press here to Write";
    // The untouched field's text in each of the nine languages (in the order of
    // Languages::VALUES), as a level writes it; any of them is no feedback.
    static constexpr Languages::Texts UNTOUCHED_TEXTS = {
        UNTOUCHED_TEXT, "Appuyez ici pour écrire", "Hier tippen zum Schreiben", "Pulsa aquí para escribir",
        "Premi qui per scrivere", "Toque aqui para escrever", "Нажмите здесь, чтобы написать", "ここを押して入力",
        "여기를 눌러 작성하세요"};
    static bool is_untouched(std::string_view text);
    static constexpr const char* HINT_CHILD = "feedBackText";
    static constexpr const char* SUBMIT_CHILD = "submitText";
    static constexpr const char* SUBJECT = "Merlowe/Android";
    static constexpr const char* NOT_SENT_TEXT = "Not sent. Please try again.";
    static constexpr const char* MAILTO_LINK = "feedback_mailto";  // store link key of SendEmail_old's address
    static constexpr engine::Seconds DOT_STEP = 0.5;

    // The text being sent (or last sent); emptied whenever a form opens.
    static inline std::string FeedBack;

    static void declare(engine::TypeBuilder<rateUs_feedBack>& t);

    engine::ObjectRef rate_us_prompt_new;            // closed together with the form
    engine::CompRef<engine::Label> submitting_text;  // the "Submitting..." label

    void on_enable() override;

    // The send button, passing itself (children "feedBackText" and, optionally, "submitText").
    void SendEmail(engine::ObjectRef g);
    // Sends through the device's mail application instead.
    void SendEmail_old();
    // Closes the form and the rate-us prompt without sending (the form's close button).
    void close_form();

    engine::Routine submitting_anim();

    bool sending() const { return m_sending; }

    // URL escaping with every space as "%20" (a typed "+" stays "%2B").
    static std::string MyEscapeURL(std::string_view text);

private:
    engine::TextField* text_box() const;
    void sent(bool ok, const std::string& failure);
    void close();

    bool m_sending = false;
    engine::ObjectRef m_submit_text;  // the send button's "submitText" while a mail goes
};

}  // namespace game
