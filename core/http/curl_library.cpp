// libcurl's functions the HTTP client and the URL helper call, found in the library the first time
// one is called. The two that take their value after `...` pass it on as the type its option or
// information names.

// This file defines the functions that curl's type-checking macros would stand in for: it is
// compiled on its own, and the two names stand in parentheses.
#define CURL_DISABLE_TYPECHECK
#include "core/http/curl_library.h"

#include <curl/curl.h>

#include <cstdarg>
#include <mutex>
#include <thread>

#include "core/http/http_transfers.h"
#include "core/loading/lazy_library.h"
#include "core/scheduling/thread_name.h"

namespace korvane {
namespace {

LazyLibrary& curl() {
    static LazyLibrary library("libcurl.so.4");
    return library;
}

}  // namespace

bool curlOpen() {
    return curl().open();
}

void curlOpenAhead() {
    static std::once_flag started;
    std::call_once(started, [] {
        if (curl().isOpen())
            return;
        // Left to run: the opening ends by itself, and the library stays open for the process.
        // It goes through the library's door, so that a quit meanwhile waits for it, and once the
        // program has begun to end it opens nothing.
        std::thread opening([] { (void)HttpTransfers::enterToReadUrls(); });
        nameThread(opening, "curl-open");
        opening.detach();
    });
}

bool curlIsOpen() {
    return curl().isOpen();
}

}  // namespace korvane

using korvane::curl;

// clang-format off
KORVANE_LAZY_FUNCTION(curl(), CURLcode, curl_global_init, (long flags), (flags))
KORVANE_LAZY_FUNCTION(curl(), CURL *, curl_easy_init, (void), ())
KORVANE_LAZY_FUNCTION(curl(), void, curl_easy_cleanup, (CURL *handle), (handle))
KORVANE_LAZY_FUNCTION(curl(), const char *, curl_easy_strerror, (CURLcode code), (code))
KORVANE_LAZY_FUNCTION(curl(), void, curl_free, (void *p), (p))
KORVANE_LAZY_FUNCTION(curl(), CURLMcode, curl_multi_add_handle, (CURLM *multi_handle, CURL *curl_handle), (multi_handle, curl_handle))
KORVANE_LAZY_FUNCTION(curl(), CURLMcode, curl_multi_cleanup, (CURLM *multi_handle), (multi_handle))
KORVANE_LAZY_FUNCTION(curl(), CURLMsg *, curl_multi_info_read, (CURLM *multi_handle, int *msgs_in_queue), (multi_handle, msgs_in_queue))
KORVANE_LAZY_FUNCTION(curl(), CURLM *, curl_multi_init, (void), ())
KORVANE_LAZY_FUNCTION(curl(), CURLMcode, curl_multi_perform, (CURLM *multi_handle, int *running_handles), (multi_handle, running_handles))
KORVANE_LAZY_FUNCTION(curl(), CURLMcode, curl_multi_poll, (CURLM *multi_handle, struct curl_waitfd extra_fds[], unsigned int extra_nfds, int timeout_ms, int *ret), (multi_handle, extra_fds, extra_nfds, timeout_ms, ret))
KORVANE_LAZY_FUNCTION(curl(), CURLMcode, curl_multi_remove_handle, (CURLM *multi_handle, CURL *curl_handle), (multi_handle, curl_handle))
KORVANE_LAZY_FUNCTION(curl(), const char *, curl_multi_strerror, (CURLMcode code), (code))
KORVANE_LAZY_FUNCTION(curl(), CURLMcode, curl_multi_wakeup, (CURLM *multi_handle), (multi_handle))
KORVANE_LAZY_FUNCTION(curl(), struct curl_slist *, curl_slist_append, (struct curl_slist *list, const char *data), (list, data))
KORVANE_LAZY_FUNCTION(curl(), void, curl_slist_free_all, (struct curl_slist *list), (list))
KORVANE_LAZY_FUNCTION(curl(), CURLU *, curl_url, (void), ())
KORVANE_LAZY_FUNCTION(curl(), void, curl_url_cleanup, (CURLU *handle), (handle))
KORVANE_LAZY_FUNCTION(curl(), CURLUcode, curl_url_get, (CURLU *handle, CURLUPart what, char **part, unsigned int flags), (handle, what, part, flags))
KORVANE_LAZY_FUNCTION(curl(), CURLUcode, curl_url_set, (CURLU *handle, CURLUPart what, const char *part, unsigned int flags), (handle, what, part, flags))
// clang-format on

// The two functions' last named parameter is an enumeration, as curl's header declares it; clang
// warns that such a parameter may be promoted, which an enumeration of int's size is not.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs"
#endif

// An option's value is a long, an object or a function pointer, or a curl_off_t, by the range
// its number lies in.
extern "C" CURLcode(curl_easy_setopt)(CURL* handle, CURLoption option, ...) {
    static const auto real =
        reinterpret_cast<decltype(&::curl_easy_setopt)>(curl().function("curl_easy_setopt"));
    va_list values;
    va_start(values, option);
    CURLcode result = CURLE_OK;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = real(handle, option, va_arg(values, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        result = real(handle, option, va_arg(values, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        result = real(handle, option, va_arg(values, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        result = real(handle, option, va_arg(values, curl_off_t));
    else
        result = real(handle, option, va_arg(values, void*));
    va_end(values);
    return result;
}

// Every kind of information is written through a pointer.
extern "C" CURLcode(curl_easy_getinfo)(CURL* handle, CURLINFO info, ...) {
    static const auto real =
        reinterpret_cast<decltype(&::curl_easy_getinfo)>(curl().function("curl_easy_getinfo"));
    va_list values;
    va_start(values, info);
    void* const into = va_arg(values, void*);
    va_end(values);
    return real(handle, info, into);
}

#if defined(__clang__)
#pragma clang diagnostic pop
#endif
