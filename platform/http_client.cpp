/*
 * Builds a form body by appending each encoded name and value to one string; an empty field list
 * gives an empty body.
 */
#include "platform/http_client.h"

namespace platform {
namespace {

void append_encoded(std::string& out, const std::string& text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    // Unsigned, so that bytes from 0x80 up give valid HEX indexes: "é" in UTF-8 becomes "%C3%A9".
    for (unsigned char c : text) {
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '.' || c == '_' || c == '~';
        if (keep) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 0xF];
        }
    }
}

}  // namespace

std::string encode_form(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Every pair writes at least "=", so `out` is empty only before the first one.
        if (!out.empty()) out += '&';
        append_encoded(out, name);
        out += '=';
        append_encoded(out, value);
    }
    return out;
}

}  // namespace platform
