/*
 * Takes the player's feedback from a form and sends it by mail. SendEmail reads the text, turns
 * back an empty or untouched one, starts the dots animation and hands the mail to the platform
 * service; sent() takes the outcome, closing the form on success and showing a failure text
 * otherwise. While m_sending is set, a second send and close_form do nothing. SendEmail_old goes
 * another way: it opens a mailto link with the text held in FeedBack.
 */
#include "shell/rate_us_feedback.h"

#include <algorithm>
#include <cctype>

#include "engine/log.h"
#include "engine/object.h"
#include "platform/config.h"
#include "platform/mail_sender.h"
#include "platform/services.h"
#include "platform/url_opener.h"

namespace game {

void rateUs_feedBack::declare(engine::TypeBuilder<rateUs_feedBack>& t) {
    t.field("rate_us_prompt_new", &rateUs_feedBack::rate_us_prompt_new)
        .field("submitting_text", &rateUs_feedBack::submitting_text)
        .method("SendEmail", &rateUs_feedBack::SendEmail)
        .method("SendEmail_old", &rateUs_feedBack::SendEmail_old)
        .method("close_form", &rateUs_feedBack::close_form)
        .routine("submitting_anim", &rateUs_feedBack::submitting_anim);
}

void rateUs_feedBack::on_enable() {
    FeedBack.clear();
    // A form opened again does not show the last send's "Submitting..." or "Not sent".
    if (m_submit_text && !m_sending) m_submit_text->set_active(false);
}

bool rateUs_feedBack::is_untouched(std::string_view text) {
    return std::find(UNTOUCHED_TEXTS.begin(), UNTOUCHED_TEXTS.end(), text) != UNTOUCHED_TEXTS.end();
}

void rateUs_feedBack::SendEmail(engine::ObjectRef g) {
    if (m_sending || !g) return;
    // The text field is preferred; without one the text comes from a label, and without either it
    // is empty and counts as untouched.
    if (const engine::TextField* box = text_box()) {
        FeedBack = box->text();
    } else {
        const engine::Object* field = object().find_child(TEXT_FIELD);
        const auto* label = field ? field->get_component<engine::Label>() : nullptr;
        FeedBack = label ? label->text() : std::string{};
    }
    if (FeedBack.empty() || is_untouched(FeedBack)) {
        if (engine::Object* hint = g->find_child(HINT_CHILD)) {
            // Switching the hint off first makes it go through activation again even when it is
            // already showing.
            hint->set_active(false);
            hint->set_active(true);
        }
        return;
    }
    if (engine::Object* submit = g->find_child(SUBMIT_CHILD)) {
        m_submit_text = engine::ObjectRef(submit);
        submit->set_active(true);
        start_routine("submitting_anim");
    }

    const platform::Services& services = platform::services();
    if (!services.mail || !services.config) {
        // Calling sent() directly gives a missing service the same log line and failure text as a
        // mail that could not be sent.
        sent(false, "no mail service");
        return;
    }
    const std::string& account = services.config->mail.account;
    // Raised before send(), so the order also holds if the callback runs before send() returns:
    // sent() lowers the flag and nothing raises it again.
    m_sending = true;
    engine::CompRef<rateUs_feedBack> self(this);
    services.mail->send({account, account, SUBJECT, FeedBack}, [self](const engine::Result<void>& outcome) {
        // The scene may have gone while the mail was on its way.
        if (rateUs_feedBack* form = self.get()) form->sent(static_cast<bool>(outcome), outcome ? std::string{} : outcome.error());
    });
}

engine::TextField* rateUs_feedBack::text_box() const {
    engine::Object* box = object().find_child(TEXT_BOX);
    return box ? box->get_component<engine::TextField>() : nullptr;
}

void rateUs_feedBack::sent(bool ok, const std::string& failure) {
    m_sending = false;
    if (ok) {
        // Emptied only on success; after a failure the typed text stays in the box for another
        // try.
        if (engine::TextField* box = text_box()) box->clear();
        close();
        return;
    }
    engine::log("Error " + failure);
    // Stopped before the text is set, or the animation would overwrite the failure message at its
    // next step.
    stop_routine("submitting_anim");
    if (submitting_text) submitting_text->set_text(NOT_SENT_TEXT);
}

void rateUs_feedBack::SendEmail_old() {
    if (m_sending) return;
    FeedBack = MyEscapeURL(FeedBack);
    const platform::Services& services = platform::services();
    const std::string address = services.config ? services.config->store_link(MAILTO_LINK) : std::string{};
    if (services.url_opener && !address.empty()) {
        auto opened = services.url_opener->open("mailto:" + address + "?subject=" + MyEscapeURL(SUBJECT) + "&body=" + FeedBack);
        if (!opened) engine::log("Error " + opened.error());
    }
    close();
}

void rateUs_feedBack::close_form() {
    if (!m_sending) close();
}

void rateUs_feedBack::close() {
    if (rate_us_prompt_new) rate_us_prompt_new->set_active(false);
    object().set_active(false);
}

engine::Routine rateUs_feedBack::submitting_anim() {
    if (submitting_text) submitting_text->set_text("Submitting.");
    co_await engine::wait(DOT_STEP);
    if (submitting_text) submitting_text->set_text("Submitting..");
    co_await engine::wait(DOT_STEP);
    if (submitting_text) submitting_text->set_text("Submitting...");
    co_await engine::wait(DOT_STEP);
    // The routine starts itself anew, so the dots repeat with no end of their own; sent() stops it
    // by name after a failure.
    start_routine("submitting_anim");
}

std::string rateUs_feedBack::MyEscapeURL(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because isalnum must not be given a negative value and the shift below needs a
    // byte from 0 to 255.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";  // the engine's "+" for a space, replaced
        } else {
            out += '%';
            // The high four bits give the first hex digit and the low four the second: '&' is 0x26
            // and becomes "%26". Text is escaped byte by byte, so a UTF-8 character of two bytes,
            // such as C3 A9, becomes "%C3%A9".
            out += HEX[c >> 4];
            out += HEX[c & 0x0F];
        }
    }
    return out;
}

WS_REGISTER_COMPONENT(rateUs_feedBack)

}  // namespace game
