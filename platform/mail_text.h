// The text of a mail as it goes over SMTP. Header values lose their line breaks, so no text can
// add a header; the body is quoted-printable, so any text (long lines, non-ASCII, a line holding
// only ".") arrives as typed. Ending the message early is prevented by the SMTP layer, which
// doubles a leading "." on every line.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/result.h"
#include "platform/mail_sender.h"

namespace platform {

// Headers (Date, From, To, Subject, MIME) and the encoded body, with CRLF line ends.
engine::Result<std::string> format_mail(const MailMessage& message, std::chrono::system_clock::time_point date);

// A plain "local@domain" address with no spaces, control characters, brackets or commas.
bool is_plain_address(std::string_view address);
// The text with every control character (CR and LF included) turned into a space.
std::string header_value(std::string_view text);
// Quoted-printable (RFC 2045) with CRLF hard line breaks and lines of at most 76 characters.
std::string encode_quoted_printable(std::string_view text);
// "Tue, 01 Jul 2025 10:00:00 +0000".
std::string mail_date(std::chrono::system_clock::time_point t);

}  // namespace platform
