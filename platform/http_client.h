// The HTTP client the game talks to its ad server with: a form POST and a plain GET, each
// answered once with the status and the body. Calls never wait for the network: the answer is
// handed to the frame loop and its call-back runs on the main thread at a later frame.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/types.h"

namespace platform {

enum class HttpOutcome {
    Completed,  // an answer came, whatever its status (404 included)
    TimedOut,   // no complete answer within the time-out
    Failed,     // no connection, or the transfer broke off
};

struct HttpResult {
    HttpOutcome outcome = HttpOutcome::Failed;
    int status = 0;     // the HTTP status; 0 when none arrived
    std::string body;   // the body of a completed answer; empty otherwise
    std::string error;  // what went wrong, for the log

    // A completed answer with a status below 400.
    bool is_success() const { return outcome == HttpOutcome::Completed && status > 0 && status < 400; }
};

struct HttpOptions {
    engine::Seconds timeout = 10.0;  // for the whole exchange, connection included
};

// Form fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

class HttpClient {
public:
    using Callback = std::function<void(const HttpResult&)>;

    virtual ~HttpClient() = default;
    // POSTs the fields as "application/x-www-form-urlencoded" (UTF-8, in the given order).
    virtual void post_form(const std::string& url, const FormFields& fields, Callback done, HttpOptions options = {}) = 0;
    virtual void get(const std::string& url, Callback done, HttpOptions options = {}) = 0;
};

// The body of a form POST: name=value pairs joined by '&', each side percent-encoded byte by
// byte (letters, digits and "-._~" kept, a space written '+').
std::string encode_form(const FormFields& fields);

}  // namespace platform
