#pragma once

// The tools' requests to outside web services (the lyrics service, the store search and the
// artwork it names, the weather service): which addresses may be asked at all (https, or plain
// http to this machine only, as the tests' stand-in servers are), query values written into an
// address, and one GET with the limits every such request keeps: a time limit for the whole
// exchange, a cap on the body, and redirects to https only. Pure functions and a blocking request
// for a worker thread; any thread.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/scheduling/cancellation.h"

namespace korvane {

class HttpClient;

inline constexpr std::size_t kWebServiceBodyCap = 10 * 1024 * 1024;

struct WebServiceLimits {
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
    std::size_t bodyCap = kWebServiceBodyCap;
};

// Whether `url` is an https address, or an http address of the loopback host (127.0.0.1,
// localhost or [::1]).
bool isAllowedWebServiceAddress(std::string_view url);

// `value` percent-encoded for a query value: unreserved characters (letters, digits, "-._~")
// stay, every other byte becomes %XX.
std::string webQueryValue(std::string_view value);

struct WebServiceAnswer {
    int status = 0;
    std::string body;
};

// GETs `url` (which must pass isAllowedWebServiceAddress) with the "User-Agent" `userAgent` (none
// when empty). Fails with the client's error, "refused" for an address or redirect that is not
// allowed, or "too-large" for a body over the cap.
Result<WebServiceAnswer> getWebService(const HttpClient& http, const std::string& url,
                                       const std::string& userAgent, const CancellationToken& token,
                                       WebServiceLimits limits = {});

}  // namespace korvane
