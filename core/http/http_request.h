#pragma once

// HttpRequest: what to send, where, and how long to wait. A value type; HttpClient performs it.
//
// The body is buffered into HttpResponse::body unless `onData` is set, in which case it is handed
// over in chunks as it arrives. Both callbacks run on the thread performing the request (the
// client's worker for performAsync) and must not throw.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/http/http_headers.h"
#include "core/http/http_response.h"

namespace korvane {

enum class HttpMethod { Get, Head, Post, Put, Delete };

std::string_view httpMethodName(HttpMethod method);

// The value of a Range header for bytes first..last (inclusive), or first..end when `last` is
// absent: "bytes=100-199", "bytes=100-". `last` must not be below `first`.
std::string byteRangeValue(std::uint64_t first, std::optional<std::uint64_t> last = std::nullopt);

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    // An absolute http:// or https:// URL.
    std::string url;
    HttpHeaders headers;
    // Sent for Post and Put only; a Get, Head or Delete with a body is refused.
    std::string body;

    // Limits on the whole exchange and on setting up the connection; nothing means no limit
    // (a connection still gives up after the system's own connect timeout).
    std::optional<std::chrono::milliseconds> totalTimeout;
    std::optional<std::chrono::milliseconds> connectTimeout;
    // An idle limit: the request fails with "timeout" once no byte has moved either way for this
    // long, however long the whole exchange takes. Downloads of large files use it in place of a
    // total limit.
    std::optional<std::chrono::milliseconds> idleTimeout;

    // The proxy to go through ("http://user:pass@host:port", "socks5://host:1080"). Without one the
    // request goes direct: proxy variables in the environment are never applied behind the
    // caller's back.
    std::optional<std::string> proxy;

    // Redirects are followed up to `maxRedirects` hops; HttpResponse::finalUrl tells where the
    // answer came from. A redirect from https:// to http:// is refused.
    bool followRedirects = true;
    int maxRedirects = 10;

    // Connect only to public addresses (core/http/public_host.h's isPublicAddress): every
    // address the host resolves to is judged as its connection opens, before a byte goes out, on
    // every redirect followed too, so that a name that resolves to this computer or its network
    // reaches none of it. An address refused is passed over for the host's next one; a request
    // left with none fails with "refused". Through a proxy the proxy makes the connection, and
    // the proxy's own address, which the user chose, is not judged.
    bool publicAddressesOnly = false;

    // Called once with status, headers and final URL (body empty) before the first chunk of the
    // body, or at the end when the body is empty; set it to learn the status before streaming.
    std::function<void(const HttpResponse& head)> onResponse;
    // Streaming: called for each chunk of the body as it arrives. Return false to stop the
    // transfer; the request then fails with "stopped".
    std::function<bool(std::span<const std::byte> chunk)> onData;

    // Sets the Range header (replacing any earlier one) to bytes first..last, or first..end.
    void setByteRange(std::uint64_t first, std::optional<std::uint64_t> last = std::nullopt) {
        headers.set("Range", byteRangeValue(first, last));
    }
};

}  // namespace korvane
