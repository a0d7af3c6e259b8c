/*
 * Builds the complete text of a mail. format_mail() checks both addresses first, because they go
 * into the headers unchanged, while the subject passes through header_value(). The body is cut at
 * its line ends and each piece is encoded on its own, so the column count starts again with every
 * line.
 */
#include "platform/mail_text.h"

#include <cstdio>
#include <ctime>
#include <vector>

namespace platform {
namespace {

constexpr size_t MAX_LINE = 76;

// CRLF, a lone CR and a lone LF each end one line, and the rest of the text is always added as a
// last one: "a\r\nb" gives "a" and "b", "a\n" gives "a" and "". The views point into `text`, which
// must outlive them.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

void encode_line(std::string& out, std::string_view line) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    size_t column = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        bool last = i + 1 == line.size();
        // A space or tab that ends the line is written as =20 or =09, since trailing blanks may be
        // stripped on the way.
        bool literal = (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last);
        std::string token = literal ? std::string(1, static_cast<char>(c))
                                    : std::string{'=', HEX[c >> 4], HEX[c & 0xF]};
        // A soft break ("=" at the line end) must itself fit in the line.
        size_t room = last ? MAX_LINE : MAX_LINE - 1;
        // Tokens are placed whole, so an escape is never split over two lines. With 76 plain
        // characters the last one lands in column 76 and no break is needed; with 77, the break
        // comes after 75 and its "=" is the 76th.
        if (column + token.size() > room) {
            out += "=\r\n";
            column = 0;
        }
        out += token;
        column += token.size();
    }
    out += "\r\n";
}

}  // namespace

bool is_plain_address(std::string_view address) {
    auto at = address.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return false;
    // A second "@" is refused, so exactly one remains.
    if (address.find('@', at + 1) != std::string_view::npos) return false;
    // The comparison with the space also refuses CR and LF, which would otherwise start a new
    // header line. Bytes from 0x80 up are accepted.
    for (unsigned char c : address)
        if (c <= ' ' || c == 0x7F || c == '<' || c == '>' || c == ',' || c == '"' || c == '(' || c == ')') return false;
    return true;
}

std::string header_value(std::string_view text) {
    std::string out(text);
    // Each control character is replaced one for one, so the length stays the same. Without the
    // cast, UTF-8 bytes would count as negative where char is signed and be blanked too.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return out;
}

std::string encode_quoted_printable(std::string_view text) {
    std::string out;
    // Every piece gets its own CRLF, so the result always ends with one: an empty text gives a
    // single CRLF, "a\n" gives "a" and two.
    for (std::string_view line : split_lines(text)) encode_line(out, line);
    return out;
}

std::string mail_date(std::chrono::system_clock::time_point t) {
    // Fixed English names, as mail dates require them whatever the locale.
    static constexpr const char* DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", DAYS[utc.tm_wday], utc.tm_mday,
                  MONTHS[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

engine::Result<std::string> format_mail(const MailMessage& message, std::chrono::system_clock::time_point date) {
    if (!is_plain_address(message.from)) return engine::make_error("the sender is not a plain mail address");
    if (!is_plain_address(message.to)) return engine::make_error("the recipient is not a plain mail address");
    std::string text;
    text += "Date: " + mail_date(date) + "\r\n";
    text += "From: " + message.from + "\r\n";
    text += "To: " + message.to + "\r\n";
    text += "Subject: " + header_value(message.subject) + "\r\n";
    text += "MIME-Version: 1.0\r\n";
    text += "Content-Type: text/plain; charset=UTF-8\r\n";
    text += "Content-Transfer-Encoding: quoted-printable\r\n";
    // The empty line ends the headers; what follows is the body.
    text += "\r\n";
    text += encode_quoted_printable(message.body);
    return text;
}

}  // namespace platform
