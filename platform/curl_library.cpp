// The functions of libcurl the program calls, each loaded at its first call (see
// engine/shared_library.h). A function newly used needs its line here; the link says which.
#include <cstdarg>

#include <curl/curl.h>

#include "engine/shared_library.h"

namespace {

constexpr const char* CURL_LIBRARY = "libcurl.so.4";

template <class F>
F curl_function(const char* name) {
    return reinterpret_cast<F>(engine::library_symbol(CURL_LIBRARY, name));
}

}  // namespace

#define FORWARD WARDSHIFT_FORWARD
FORWARD(CURL_LIBRARY, void, curl_easy_cleanup, (CURL *curl), (curl))
FORWARD(CURL_LIBRARY, CURL *, curl_easy_init, (), ())
FORWARD(CURL_LIBRARY, CURLcode, curl_easy_perform, (CURL *curl), (curl))
FORWARD(CURL_LIBRARY, const char *, curl_easy_strerror, (CURLcode code), (code))
FORWARD(CURL_LIBRARY, void, curl_global_cleanup, (), ())
FORWARD(CURL_LIBRARY, CURLcode, curl_global_init, (long flags), (flags))
FORWARD(CURL_LIBRARY, CURLMcode, curl_multi_add_handle, (CURLM *multi_handle, CURL *curl_handle), (multi_handle, curl_handle))
FORWARD(CURL_LIBRARY, CURLMcode, curl_multi_cleanup, (CURLM *multi_handle), (multi_handle))
FORWARD(CURL_LIBRARY, CURLMsg *, curl_multi_info_read, (CURLM *multi_handle, int *msgs_in_queue), (multi_handle, msgs_in_queue))
FORWARD(CURL_LIBRARY, CURLM *, curl_multi_init, (), ())
FORWARD(CURL_LIBRARY, CURLMcode, curl_multi_perform, (CURLM *multi_handle, int *running_handles), (multi_handle, running_handles))
FORWARD(CURL_LIBRARY, CURLMcode, curl_multi_poll, (CURLM *multi_handle, struct curl_waitfd extra_fds[], unsigned int extra_nfds, int timeout_ms, int *ret), (multi_handle, extra_fds, extra_nfds, timeout_ms, ret))
FORWARD(CURL_LIBRARY, CURLMcode, curl_multi_remove_handle, (CURLM *multi_handle, CURL *curl_handle), (multi_handle, curl_handle))
FORWARD(CURL_LIBRARY, CURLMcode, curl_multi_wakeup, (CURLM *multi_handle), (multi_handle))
FORWARD(CURL_LIBRARY, struct curl_slist *, curl_slist_append, (struct curl_slist *list, const char *data), (list, data))
FORWARD(CURL_LIBRARY, void, curl_slist_free_all, (struct curl_slist *list), (list))

// An option's one argument has the type its number's range says: a long, an object pointer, a
// function pointer, a curl_off_t, or a blob pointer.
extern "C" CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
    using Setopt = CURLcode (*)(CURL*, CURLoption, ...);
    static const auto real = curl_function<Setopt>("curl_easy_setopt");
    va_list list;
    va_start(list, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        result = real(curl, option, va_arg(list, long));
    } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
        result = real(curl, option, va_arg(list, void*));
    } else if (option < CURLOPTTYPE_OFF_T) {
        using Function = void (*)();
        result = real(curl, option, va_arg(list, Function));
    } else if (option < CURLOPTTYPE_BLOB) {
        result = real(curl, option, va_arg(list, curl_off_t));
    } else {
        result = real(curl, option, va_arg(list, void*));
    }
    va_end(list);
    return result;
}

// Every piece of information is written through the one pointer passed.
extern "C" CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
    using Getinfo = CURLcode (*)(CURL*, CURLINFO, ...);
    static const auto real = curl_function<Getinfo>("curl_easy_getinfo");
    va_list list;
    va_start(list, info);
    void* out = va_arg(list, void*);
    va_end(list);
    return real(curl, info, out);
}
