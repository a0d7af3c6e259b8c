// A local SMTP server for tests (tests/platform/smtp_tls_server.py on aiosmtpd), with throw-away
// certificates made by openssl: it takes one login, records what it is told and keeps the first
// message as it arrived, with its headers and body decoded by Python's own mail parser.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform_test_support.h"

namespace platform_test {

inline std::string python() { return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

inline bool contains(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// A certificate and key for `host` (an IP address or a host name), self-signed, as NAME.pem and NAME.key.
inline void make_certificate(const TempDir& dir, const std::string& name, const std::string& host) {
    std::string san = host.find_first_not_of("0123456789.") == std::string::npos ? "IP:" + host : "DNS:" + host;
    int status = run_program({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                              "-nodes", "-keyout", (dir / (name + ".key")).string(), "-out",
                              (dir / (name + ".pem")).string(), "-days", "1", "-subj", "/CN=" + host, "-addext",
                              "subjectAltName=" + san});
    ASSERT_EQ(status, 0) << "openssl could not make a certificate";
}

class SmtpPeer {
public:
    // `mode` is "starttls", "implicit" or "plain"; `cert` names a certificate made by make_certificate.
    SmtpPeer(const TempDir& dir, const std::string& mode, const std::string& cert, const std::string& account,
             const std::string& password)
        : m_out(dir / ("peer-" + mode + "-" + cert)),
          m_process({python(), std::string(WARDSHIFT_SOURCE_DIR) + "/tests/platform/smtp_tls_server.py", "--mode", mode,
                     "--cert", (dir / (cert + ".pem")).string(), "--key", (dir / (cert + ".key")).string(), "--user",
                     account, "--password", password, "--out", m_out.string()}) {
        std::filesystem::create_directories(m_out);
        std::string line = m_process.read_line();
        m_port = line.empty() ? 0 : std::stoi(line);
    }

    int port() const { return m_port; }
    std::vector<std::string> events() const { return lines_of(read_text(m_out / "events.log")); }
    bool has_message() const { return std::filesystem::exists(m_out / "message.eml"); }
    std::string message() const { return read_text(m_out / "message.eml"); }
    std::string envelope() const { return read_text(m_out / "envelope.json"); }
    // The first message's From, To and Subject headers and its body as text, decoded by Python
    // (JSON: {"from": ..., "to": ..., "subject": ..., "body": ...}).
    std::string decoded() const { return read_text(m_out / "decoded.json"); }

private:
    std::filesystem::path m_out;
    ChildProcess m_process;
    int m_port = 0;
};

}  // namespace platform_test
