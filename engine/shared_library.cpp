/*
 * Resolves a function's address in a library opened on demand, keeping one handle per library name
 * for the life of the process.
 */
#include "engine/shared_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

namespace engine {

void* library_symbol(const char* library, const char* symbol) {
    static std::mutex mutex;
    static std::map<std::string, void*> handles;
    std::lock_guard lock(mutex);
    // A reference into the map, so the handle opened below is found by the next call.
    void*& handle = handles[library];
    if (!handle) handle = ::dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "wardshift: cannot load %s: %s\n", library, ::dlerror());
        std::abort();
    }
    void* address = ::dlsym(handle, symbol);
    if (!address) {
        std::fprintf(stderr, "wardshift: %s has no %s\n", library, symbol);
        std::abort();
    }
    return address;
}

}  // namespace engine
