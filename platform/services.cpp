/*
 * Holds the single process-wide service table, created on first use.
 */
#include "platform/services.h"

namespace platform {

Services& services() {
    static Services s;
    return s;
}

}  // namespace platform
