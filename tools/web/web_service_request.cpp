#include "tools/web/web_service_request.h"

#include <chrono>
#include <initializer_list>
#include <span>

#include "core/http/http_client.h"
#include "core/http/public_host.h"
#include "core/http/url.h"
#include "core/text/ascii_text.h"

namespace korvane {
namespace {

constexpr int kMaxRedirects = 3;

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::optional<std::string> comparableOrigin(std::string_view url) {
    auto origin = urlOrigin(url);
    if (!origin)
        return std::nullopt;
    return asciiLowercased(*origin);
}

// Whether the host `url` connects to is public, read as the HTTP library reads it
// ("https://１２７.０.０.１/" connects to 127.0.0.1); a host it cannot read connects nowhere and
// is none.
bool connectsToPublicHost(std::string_view url) {
    const auto host = urlConnectionHost(url);
    return host && isPublicHost(*host);
}

// Whether a secure redirect to `next` steps down from one of the addresses before it (the one
// first asked, the one redirecting): from https to plain http, or from a public host to a local
// one ("http://2130706433:631/" is this computer's printer service).
bool stepsDown(std::string_view next, std::initializer_list<std::string_view> before) {
    const auto nextParts = urlParts(next);
    if (!nextParts)
        return true;
    const bool toLocal = !connectsToPublicHost(next);
    for (const std::string_view address : before) {
        const auto parts = urlParts(address);
        if (!parts)
            return true;
        if (parts->scheme == "https" && nextParts->scheme != "https")
            return true;
        if (toLocal && connectsToPublicHost(address))
            return true;
    }
    return false;
}

}  // namespace

WebServiceLimits sameOriginOnly(WebServiceLimits limits) {
    limits.redirects = WebServiceRedirects::sameOrigin;
    return limits;
}

std::optional<std::string> webServiceRedirect(std::string_view origin, std::string_view from,
                                              std::string_view location,
                                              WebServiceRedirects redirects) {
    auto next = resolvedUrl(from, location);
    if (!next)
        return std::nullopt;
    if (redirects == WebServiceRedirects::secure) {
        if (stepsDown(*next, {origin, from}))
            return std::nullopt;
        return next;
    }
    const auto wanted = comparableOrigin(origin);
    if (!wanted || comparableOrigin(*next) != wanted)
        return std::nullopt;
    return next;
}

bool isAllowedWebServiceAddress(std::string_view url) {
    const auto parts = urlParts(url);
    if (!parts || parts->host.empty())
        return false;
    if (parts->scheme == "https")
        return true;
    const std::string host = asciiLowercased(parts->host);
    return parts->scheme == "http" &&
           (host == "127.0.0.1" || host == "localhost" || host == "[::1]");
}

std::string webQueryValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(value.size());
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
            byte == '~') {
            encoded.push_back(c);
        } else {
            encoded.push_back('%');
            encoded.push_back(kHex[byte >> 4]);
            encoded.push_back(kHex[byte & 0xF]);
        }
    }
    return encoded;
}

Result<WebServiceAnswer> getWebService(const HttpClient& http, const std::string& url,
                                       const std::string& userAgent, const CancellationToken& token,
                                       WebServiceLimits limits) {
    return getWebService(
        [&http](const HttpRequest& request, const CancellationToken& cancellation) {
            return http.perform(request, cancellation);
        },
        url, userAgent, token, limits);
}

Result<WebServiceAnswer> getWebService(const WebServiceTransport& transport, const std::string& url,
                                       const std::string& userAgent, const CancellationToken& token,
                                       WebServiceLimits limits) {
    const Clock& clock = limits.clock ? *limits.clock : systemClock();
    // One limit for the whole exchange: each hop is given only what the hops before it left, so
    // slow redirects cannot stretch a 20 s limit to four times that.
    const MonotonicTime deadline = clock.monotonicNow() + limits.timeout;
    std::string address = url;
    // Whether the exchange has been on a public host: from then on every connection is judged by
    // its address too, so that a name the redirect gives that resolves to this computer or its
    // network reaches none of it.
    bool beenPublic = false;
    for (int hop = 0;; ++hop) {
        if (!isAllowedWebServiceAddress(address))
            return fail("refused", "The address is not a secure web address.");
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - clock.monotonicNow());
        if (left <= std::chrono::milliseconds::zero())
            return fail("timeout", "The service did not answer in time.");
        HttpRequest request;
        request.url = address;
        request.totalTimeout = left;
        request.followRedirects = false;
        request.publicAddressesOnly = beenPublic;
        if (!userAgent.empty())
            request.headers.set("User-Agent", userAgent);
        std::string body;
        bool tooLarge = false;
        request.onData = [&](std::span<const std::byte> chunk) {
            if (body.size() + chunk.size() > limits.bodyCap) {
                tooLarge = true;
                return false;
            }
            body.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
            return true;
        };
        auto response = transport(request, token);
        if (tooLarge)
            return fail("too-large", "The answer is too large.");
        if (!response.ok()) {
            if (response.error().code == "refused")
                return fail("redirect", "The service sent the request to another address.");
            return fail(response.error());
        }
        if (isRedirect(response->status)) {
            const auto location = response->headers.value("Location");
            if (!location || hop >= kMaxRedirects)
                return fail("redirect", "The service sent the request elsewhere too often.");
            auto next = webServiceRedirect(url, address, *location, limits.redirects);
            if (!next)
                return fail("redirect", "The service sent the request to another address.");
            beenPublic = beenPublic || connectsToPublicHost(address);
            address = std::move(*next);
            continue;
        }
        return WebServiceAnswer{response->status, std::move(body)};
    }
}

}  // namespace korvane
