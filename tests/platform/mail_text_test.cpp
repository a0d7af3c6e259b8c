// How a mail's text is built: header values keep to one line, the body survives any text.
#include <gtest/gtest.h>

#include "platform/mail_text.h"

namespace {

using namespace platform;

// Reverses quoted-printable: soft breaks removed, =XX decoded, hard breaks kept as CRLF.
std::string decode_quoted_printable(const std::string& text) {
    // A cut-off escape fails the test loudly: for a "=" at the very end of the text, std::stoi
    // gets an empty string and throws.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '=') {
            out += text[i];
        } else if (text.compare(i + 1, 2, "\r\n") == 0) {
            // A soft break is three characters, "=\r\n": two are skipped here and the loop's own
            // step passes the last.
            i += 2;
        } else {
            // For "=C3" this reads "C3" as 195 and stores that single byte, so "ö" comes back from
            // its two escapes one byte at a time.
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        }
    }
    return out;
}

TEST(QuotedPrintable, EncodesWhatMightNotSurviveTransport) {
    struct Case {
        std::string text;
        std::string encoded;
    };
    // The result ends in CRLF even for an empty text, and a lone \n, a lone \r and a \r\n each
    // become one CRLF. A space or tab is escaped where it ends the text, while the inner tab
    // stays. Leading dots pass unchanged, so doubling them for SMTP is not done at this step.
    const Case cases[] = {
        {"Three plain words", "Three plain words\r\n"},
        {"", "\r\n"},
        {"a=b", "a=3Db\r\n"},
        {"Größe", "Gr=C3=B6=C3=9Fe\r\n"},
        {"ends with space ", "ends with space=20\r\n"},
        {"tab\tinside\t", "tab\tinside=09\r\n"},
        {"one\ntwo\rthree\r\nfour", "one\r\ntwo\r\nthree\r\nfour\r\n"},
        {".\r\n..", ".\r\n..\r\n"},
        {"bell\x07", "bell=07\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(encode_quoted_printable(c.text), c.encoded) << c.text;
}

TEST(QuotedPrintable, LongLinesAreWrappedAndDecodeToTheSameText) {
    // The 80 equal signs grow to 240 characters, so a wrap must not fall inside an "=3D". The 300
    // spaces force breaks right after a space.
    const std::string texts[] = {
        std::string(200, 'x'),
        std::string(80, '=') + " tail",
        "word " + std::string(74, 'y') + " ü" + std::string(150, 'z'),
        std::string(300, ' ') + "end",
    };
    for (const auto& text : texts) {
        std::string encoded = encode_quoted_printable(text);
        size_t start = 0;
        // The limit of 76 counts the "=" of a soft break but not the CRLF after it.
        for (size_t end; (end = encoded.find("\r\n", start)) != std::string::npos; start = end + 2)
            EXPECT_LE(end - start, 76u) << encoded;
        EXPECT_EQ(decode_quoted_printable(encoded), text + "\r\n");
    }
}

TEST(MailHeaders, ValuesLoseEveryLineBreakAndControlCharacter) {
    EXPECT_EQ(header_value("Merlowe/Android"), "Merlowe/Android");
    // Each control character becomes one space, so \r\n leaves two and "Bcc:" stays inside the
    // same header value.
    EXPECT_EQ(header_value("a\r\nBcc: x@y"), "a  Bcc: x@y");
    EXPECT_EQ(header_value("a\nb\rc\td\x7f"), "a b c d ");
}

TEST(MailHeaders, OnlyPlainAddressesAreTaken) {
    struct Case {
        std::string address;
        bool plain;
    };
    const Case cases[] = {
        {"support@example.invalid", true},
        {"a.b+c@mail.example.invalid", true},
        {"", false},
        {"no-at-sign", false},
        {"@example.invalid", false},
        {"user@", false},
        {"two@at@signs", false},
        {"a b@example.invalid", false},
        {"a@example.invalid\r\nRCPT TO:<x@y>", false},
        {"<a@example.invalid>", false},
        {"a@example.invalid,b@example.invalid", false},
        {"\"Name\" a@example.invalid", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_plain_address(c.address), c.plain) << c.address;
}

TEST(MailText, HasTheHeadersThenTheEncodedBody) {
    // 1 July 2025 is a Tuesday. The single-digit day and seconds show that both are padded to two
    // digits.
    auto date = std::chrono::sys_days{std::chrono::year{2025} / 7 / 1} + std::chrono::hours(10) + std::chrono::seconds(5);
    auto text = format_mail({"support@example.invalid", "support@example.invalid", "Merlowe/Android", "Hi = there"}, date);
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(*text,
              "Date: Tue, 01 Jul 2025 10:00:05 +0000\r\n"
              "From: support@example.invalid\r\n"
              "To: support@example.invalid\r\n"
              "Subject: Merlowe/Android\r\n"
              "MIME-Version: 1.0\r\n"
              "Content-Type: text/plain; charset=UTF-8\r\n"
              "Content-Transfer-Encoding: quoted-printable\r\n"
              "\r\n"
              "Hi =3D there\r\n");
    // A bad sender or recipient makes the whole mail fail; it is not repaired as a header value
    // would be.
    EXPECT_FALSE(format_mail({"bad address", "support@example.invalid", "s", "b"}, date).ok());
    EXPECT_FALSE(format_mail({"support@example.invalid", "x@y\r\nz", "s", "b"}, date).ok());
}

}  // namespace
