#include "platform/curl_global.h"

#include <cstdlib>
#include <mutex>

#include <curl/curl.h>

#include "platform/short_join_thread.h"

namespace platform {

void ensure_curl_initialised() {
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // A worker let go at quit may still be inside libcurl; the process's end frees it all then.
        std::atexit([] {
            if (ShortJoinThread::running_unjoined() == 0) curl_global_cleanup();
        });
    });
}

}  // namespace platform
