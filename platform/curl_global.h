// libcurl's process-wide set-up, done once before the first transfer of any service.
#pragma once

namespace platform {

void ensure_curl_initialised();

}  // namespace platform
