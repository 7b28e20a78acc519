#pragma once

// The tools' requests to outside web services (the lyrics service, the store search and the
// artwork it names, the weather service): which addresses may be asked at all (https, or plain
// http to this machine only, as the tests' stand-in servers are), query values written into an
// address, and one GET with the limits every such request keeps: one time limit for the whole
// exchange, every redirect included, a cap on the body, and redirects that never step down: from
// https never to plain http, from a public host never to this computer or its network (or, for a
// service that speaks only to its configured host, to the address first asked's origin only).
// Pure functions and a blocking request for a worker thread; any thread.

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/http/http_request.h"
#include "core/http/http_response.h"
#include "core/result.h"
#include "core/scheduling/cancellation.h"
#include "core/time/clock.h"

namespace korvane {

class HttpClient;

inline constexpr std::size_t kWebServiceBodyCap = 10 * 1024 * 1024;

// Where a redirect may lead. `secure`: to an address isAllowedWebServiceAddress accepts, but not to
// plain http when the address first asked or the one redirecting is https, and not to a host
// that is not public (core/http/public_host.h: 127.0.0.0/8 in any spelling, localhost, [::1],
// 0.0.0.0, private and link-local addresses, IPv4 inside IPv6) when either of them is public. So a
// lyrics service on the internet cannot send the program's request on to a printer's page or a
// debugger port of this computer by its address, while a stand-in on loopback may still send it to
// another port of loopback. A host is judged as the HTTP library connects to it ("１２７.０.０.１"
// is 127.0.0.1), and once an exchange has been on a public host, every later connection is judged
// by the address it goes to as well: a public name that resolves to a local address is refused as
// the connection opens, before anything is sent. `sameOrigin`: only to the origin (scheme, host
// and port) of the address first asked.
enum class WebServiceRedirects { secure, sameOrigin };

struct WebServiceLimits {
    // From the first request's start to the last answer's end, however many redirects there are
    // between.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
    std::size_t bodyCap = kWebServiceBodyCap;
    WebServiceRedirects redirects = WebServiceRedirects::secure;
    // Where the time limit's time is read (its monotonic side); must outlive the request.
    const Clock* clock = &systemClock();
};

// `limits` with redirects kept to the origin first asked: the limits of a service that speaks
// only to its configured host.
WebServiceLimits sameOriginOnly(WebServiceLimits limits);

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

// The address a redirect from `from` to `location` (its Location header) leads to, or none when
// it does not resolve or leads where `redirects` does not let a request that began at `origin`
// go (host names compared without case). "//other.example/" and "https://host@other.example/"
// lead to other.example, not to the host they name first. Whether the address may be asked at
// all is isAllowedWebServiceAddress's to say.
std::optional<std::string> webServiceRedirect(std::string_view origin, std::string_view from,
                                              std::string_view location,
                                              WebServiceRedirects redirects);

// GETs `url` (which must pass isAllowedWebServiceAddress) with the "User-Agent" `userAgent` (none
// when empty). Fails with the client's error, "refused" for an address or redirect that is not
// allowed, "redirect" for a redirect elsewhere than `limits` lets it go (or one too many, or one
// whose host resolves to this computer or its network after a public host), "timeout" once the
// whole exchange has taken longer than the limit, or "too-large" for a body over the cap. No
// failure's text names an address. A redirect that is not followed is never asked for.
Result<WebServiceAnswer> getWebService(const HttpClient& http, const std::string& url,
                                       const std::string& userAgent, const CancellationToken& token,
                                       WebServiceLimits limits = {});

// One request of an exchange, blocking until it ends (HttpClient::perform in the program).
using WebServiceTransport =
    std::function<Result<HttpResponse>(const HttpRequest&, const CancellationToken&)>;
// getWebService over `transport`: tests answer the first request of an exchange as an https
// service on the internet would, which no stand-in on loopback can be.
Result<WebServiceAnswer> getWebService(const WebServiceTransport& transport, const std::string& url,
                                       const std::string& userAgent, const CancellationToken& token,
                                       WebServiceLimits limits = {});

}  // namespace korvane
