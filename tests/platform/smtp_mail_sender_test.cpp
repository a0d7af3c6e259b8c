// The desktop mail sender against a real SMTP server on 127.0.0.1 (aiosmtpd, with a throw-away
// certificate made here): the exact message arrives over TLS, player text cannot add a header
// or end the message, and a server without TLS, with a certificate that is not trusted or with
// another name is refused before the password is sent.
#include <cstdlib>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "platform/mail_text.h"
#include "platform/smtp_mail_sender.h"
#include "platform_test_support.h"
#include "smtp_peer.h"

namespace {

using namespace platform;
using namespace platform_test;

// The same account is sender, recipient and login name in these tests.
constexpr const char* ACCOUNT = "support@example.invalid";
constexpr const char* PASSWORD = "correct horse 42";
constexpr const char* PASSWORD_ENV = "WARDSHIFT_TEST_MAIL_PASSWORD";

// Gives each test its own folder, queue and clock, and two certificates: "local" matches the
// address the sender connects to, "other" is made out to a different host. Tests start a peer with
// one of them and compare what it recorded with what send() reported.
class SmtpMailSenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        make_certificate(dir, "local", "127.0.0.1");
        make_certificate(dir, "other", "mail.example.invalid");
        setenv(PASSWORD_ENV, PASSWORD, 1);
        // The sender dates its mail from this clock and the tests build the expected text from it
        // too, so the Date line can be compared exactly.
        clock.set(std::chrono::sys_days{std::chrono::year{2025} / 7 / 1} + std::chrono::hours(10));
        // The log is shared by the whole process. It is emptied so that a test searching it sees
        // lines of its own run, and TearDown turns the output to stderr back on.
        engine::set_log_to_stderr(false);
        engine::clear_log();
    }
    void TearDown() override { engine::set_log_to_stderr(true); }

    MailSettings settings(int port, MailTls tls, bool trust_local = true) {
        MailSettings s;
        s.server = "127.0.0.1";
        s.port = port;
        s.tls = tls;
        s.account = ACCOUNT;
        s.password_env = PASSWORD_ENV;
        // Without this the self-signed certificate has no one to vouch for it, which is how a test
        // gets an untrusted server.
        if (trust_local) s.ca_file = dir / "local.pem";
        s.timeout = 10.0;
        return s;
    }

    // Sends through a fresh sender and waits for the outcome on the main thread.
    engine::Result<void> send(const MailSettings& s, const MailMessage& message) {
        SmtpMailSender sender(s, queue, clock);
        std::optional<engine::Result<void>> outcome;
        sender.send(message, [&](const engine::Result<void>& r) { outcome = r; });
        // Even an answer that comes at once has to wait in the queue until pump_until runs it.
        EXPECT_FALSE(outcome) << "the outcome never arrives inside send()";
        EXPECT_TRUE(pump_until(queue, [&] { return outcome.has_value(); }));
        // If nothing arrived within pump_until's limit, callers still get a failed result to
        // inspect, not an empty optional.
        return outcome ? *outcome : engine::Result<void>(engine::make_error("no outcome"));
    }

    MailMessage feedback(std::string body) { return {ACCOUNT, ACCOUNT, "Merlowe/Android", std::move(body)}; }

    TempDir dir;
    MainThreadQueue queue;
    engine::WallClock clock;
};

TEST_F(SmtpMailSenderTest, DeliversTheExactMessageOverTls) {
    struct Case {
        std::string mode;
        MailTls tls;
    };
    for (const Case& c : {Case{"starttls", MailTls::StartTls}, Case{"implicit", MailTls::Implicit}}) {
        SCOPED_TRACE(c.mode);
        SmtpPeer peer(dir, c.mode, "local", ACCOUNT, PASSWORD);
        ASSERT_NE(peer.port(), 0) << "the SMTP peer did not start";
        auto message = feedback("Three plain words");
        auto outcome = send(settings(peer.port(), c.tls), message);
        ASSERT_TRUE(outcome.ok()) << outcome.error();
        // The peer keeps the message as it arrived, so this also shows that the transfer itself
        // adds or drops nothing.
        EXPECT_EQ(peer.message(), *format_mail(message, clock.now_utc()));
        EXPECT_EQ(peer.envelope(), R"({"from": "support@example.invalid", "to": ["support@example.invalid"]})");
        auto events = peer.events();
        // Client and server settle between them which login mechanism is used, so either one
        // counts.
        EXPECT_TRUE(contains(events, "AUTH PLAIN support@example.invalid accepted") ||
                    contains(events, "AUTH LOGIN support@example.invalid accepted"));
        if (c.tls == MailTls::StartTls) {
            // Both searches give positions in the same list. A missing STARTTLS would give end(),
            // which is not before the login, and so fails the comparison. With implicit TLS there
            // is no such command to look for.
            auto starttls = std::find(events.begin(), events.end(), "STARTTLS");
            auto auth = std::find_if(events.begin(), events.end(), [](auto& e) { return e.rfind("AUTH", 0) == 0; });
            EXPECT_LT(starttls, auth) << "the password goes only over the encrypted session";
        }
    }
}

TEST_F(SmtpMailSenderTest, PlayerTextCannotAddAHeaderOrEndTheMessageEarly) {
    SmtpPeer peer(dir, "starttls", "local", ACCOUNT, PASSWORD);
    ASSERT_NE(peer.port(), 0);
    // A line with a single dot ends the message in SMTP, and what follows it would be read as
    // commands, here a second MAIL FROM. The lines ".." and ".hidden" check that dots doubled for
    // the transfer are undone exactly, and the bare \n and \r that they count as line breaks too.
    MailMessage message = feedback("first line\r\n.\r\nMAIL FROM:<intruder@example.invalid>\r\n..\n.hidden\rlast line");
    message.subject = "Hello\r\nBcc: intruder@example.invalid\nX-Evil: 1";
    auto outcome = send(settings(peer.port(), MailTls::StartTls), message);
    ASSERT_TRUE(outcome.ok()) << outcome.error();

    std::string received = peer.message();
    EXPECT_EQ(received, *format_mail(message, clock.now_utc())) << "every line arrived, the lone \".\" included";
    // The +2 keeps the CRLF of the last header line, so a search with \r\n on both sides also
    // works for that header. If the blank line were missing, npos + 2 would wrap to 1 and the
    // Subject check would fail.
    std::string headers = received.substr(0, received.find("\r\n\r\n") + 2);
    EXPECT_NE(headers.find("\r\nSubject: Hello  Bcc: intruder@example.invalid X-Evil: 1\r\n"), std::string::npos);
    // The leading \r\n matters: "Bcc:" does occur in the Subject value, but must not begin a line.
    EXPECT_EQ(headers.find("\r\nBcc:"), std::string::npos);
    EXPECT_EQ(headers.find("\r\nX-Evil:"), std::string::npos);
    EXPECT_NE(received.find("last line\r\n"), std::string::npos);
    auto events = peer.events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "DATA"), 1);
    // The "MAIL FROM" in the body must not have been taken as a second command.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto& e) { return e.rfind("MAIL ", 0) == 0; }), 1);
    EXPECT_EQ(peer.envelope(), R"({"from": "support@example.invalid", "to": ["support@example.invalid"]})");
}

TEST_F(SmtpMailSenderTest, RefusesAServerWithoutTrustworthyTls) {
    struct Case {
        std::string name;
        std::string mode;
        std::string cert;
        MailTls tls;
        bool trust_local;
    };
    // The third case has the right host name but no ca_file; the last two trust "local.pem" while
    // the server shows "other". The second starts a TLS handshake with a server that speaks plain
    // SMTP.
    const Case cases[] = {
        {"a server that offers no TLS", "plain", "local", MailTls::StartTls, true},
        {"a plain server spoken to with implicit TLS", "plain", "local", MailTls::Implicit, true},
        {"a certificate nobody vouches for", "starttls", "local", MailTls::StartTls, false},
        {"a certificate for another host", "starttls", "other", MailTls::StartTls, true},
        {"a certificate for another host, implicit TLS", "implicit", "other", MailTls::Implicit, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmtpPeer peer(dir, c.mode, c.cert, ACCOUNT, PASSWORD);
        ASSERT_NE(peer.port(), 0);
        auto outcome = send(settings(peer.port(), c.tls, c.trust_local), feedback("hello"));
        EXPECT_FALSE(outcome.ok());
        auto events = peer.events();
        // contains() compares beginnings, so this rules out refused logins as well as accepted
        // ones.
        EXPECT_FALSE(contains(events, "AUTH")) << "the password was never offered";
        EXPECT_FALSE(contains(events, "MAIL"));
        EXPECT_FALSE(peer.has_message());
    }
}

TEST_F(SmtpMailSenderTest, ARefusedLoginFailsWithoutShowingThePassword) {
    // TLS and the certificate are in order here; the peer merely expects a different password, so
    // the login is the step that fails.
    SmtpPeer peer(dir, "starttls", "local", ACCOUNT, "another password");
    ASSERT_NE(peer.port(), 0);
    auto outcome = send(settings(peer.port(), MailTls::StartTls), feedback("hello"));
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error().find(PASSWORD), std::string::npos);
    for (const auto& line : engine::log_lines()) EXPECT_EQ(line.find(PASSWORD), std::string::npos) << line;
    // Shows that the password really was offered; otherwise its absence from the error and the log
    // would prove little.
    EXPECT_TRUE(contains(peer.events(), "AUTH"));
    EXPECT_FALSE(peer.has_message());
}

TEST_F(SmtpMailSenderTest, WithoutAPasswordNothingIsSent) {
    SmtpPeer peer(dir, "starttls", "local", ACCOUNT, PASSWORD);
    ASSERT_NE(peer.port(), 0);
    // SetUp stored the variable and settings() names no password file, so this leaves the sender
    // without any source.
    unsetenv(PASSWORD_ENV);
    auto outcome = send(settings(peer.port(), MailTls::StartTls), feedback("hello"));
    ASSERT_FALSE(outcome.ok());
    EXPECT_NE(outcome.error().find(PASSWORD_ENV), std::string::npos) << "the error says where to put the password";
    // read_text gives "" for a missing file, so this holds whether the peer left an empty log or
    // none.
    EXPECT_TRUE(peer.events().empty()) << "no connection was made";
}

TEST_F(SmtpMailSenderTest, AServerThatNeverGreetsTimesOut) {
    // Listening, so the connection is made, but nothing ever answers on it.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which lets the system pick a free one; getsockname reads it back below.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The system completes connections to a listening socket by itself, so no accept() is needed
    // for the client to get through and then wait for a greeting.
    ASSERT_EQ(listen(fd, 4), 0);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    auto s = settings(ntohs(address.sin_port), MailTls::StartTls);
    // Far below the 20 s limit of pump_until, so the sender's own timeout is what ends the wait.
    s.timeout = 0.5;
    auto outcome = send(s, feedback("hello"));
    // Closed only after the outcome is in; earlier, the client would see a refused or broken
    // connection instead of silence.
    close(fd);
    ASSERT_FALSE(outcome.ok());
    // Leaving out the first letter matches both "Timeout" and "timeout".
    EXPECT_NE(outcome.error().find("imeout"), std::string::npos) << outcome.error();
}

TEST(SmtpPassword, IsTakenFromTheVariableThenTheFile) {
    TempDir dir;
    write_text(dir / "password", "from the file\nsecond line\n");
    write_text(dir / "empty", "\n");
    struct Case {
        const char* env_value;  // nullptr: unset
        std::string file;
        std::optional<std::string> password;
    };
    // The variable wins when both are there, but an empty one counts as unset. Of the file only
    // the first line is taken, without its line break, so a file holding just "\n" gives no
    // password, the same as a missing file or none named.
    const Case cases[] = {
        {"from the variable", "password", "from the variable"},
        {nullptr, "password", "from the file"},
        {"", "password", "from the file"},
        {nullptr, "empty", std::nullopt},
        {nullptr, "missing", std::nullopt},
        {nullptr, "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        if (c.env_value) setenv(PASSWORD_ENV, c.env_value, 1);
        else unsetenv(PASSWORD_ENV);
        MailSettings s;
        s.password_env = PASSWORD_ENV;
        if (!c.file.empty()) s.password_file = dir / c.file;
        // Called on the class, so no sender, queue or server takes part.
        auto password = SmtpMailSender::read_password(s);
        EXPECT_EQ(password.ok(), c.password.has_value());
        if (password.ok() && c.password) {
            EXPECT_EQ(*password, *c.password);
        }
    }
    unsetenv(PASSWORD_ENV);
}

}  // namespace
