#include "platform/curl_global.h"

#include <cstdlib>
#include <mutex>

#include <curl/curl.h>

namespace platform {

void ensure_curl_initialised() {
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        std::atexit([] { curl_global_cleanup(); });
    });
}

}  // namespace platform
