#pragma once

// How the speech package talks to the model hub: where the access token comes from and to whom it
// is sent, the process-wide session, and the authorised request that the listing and the small
// fetches use.
//
// The token is read from the environment at each request and is never stored or logged. It is
// sent only to the registry's own origin (scheme, host and port of ModelRegistry::baseURL()):
// requests to any other host, a next-page link pointing elsewhere and every redirect hop that
// leaves the registry's origin go without it. Token-carrying requests therefore follow redirects
// here, hop by hop, instead of in the HTTP client (which would keep the header on a cross-host
// hop). Calls block; run them on a worker.

#include <optional>
#include <string>
#include <string_view>

#include "core/scheduling/cancellation.h"
#include "core/http/http_request.h"
#include "core/http/http_response.h"
#include "speech/environment.h"
#include "speech/hub/download_error.h"
#include "speech/hub/download_session.h"
#include "speech/hub/model_registry.h"
#include "speech/hub/retry_policy.h"

namespace korvane::speech {

// The first of HF_TOKEN, HUGGING_FACE_HUB_TOKEN, HUGGINGFACEHUB_API_TOKEN that exists, even when
// empty; nothing when none exists.
std::optional<std::string> hubAccessToken(const Environment& environment = processEnvironment());

// The process-wide session: the installed one (speech_environment.h), else one HTTP client with
// the shared registry's proxies, made on first use.
const DownloadSession& sharedHubSession();

// What a hub operation works against. Empty members mean the process-wide ones; tests pass their
// own registry, session, environment and sleeper.
struct HubContext {
    const ModelRegistry* registry = nullptr;
    const DownloadSession* session = nullptr;
    Environment environment;
    RetrySleeper sleeper;
    CancellationToken cancellation;

    const ModelRegistry& hubRegistry() const;
    const DownloadSession& hubSession() const;
    std::optional<std::string> accessToken() const;
    const RetrySleeper& retrySleeper() const;
};

// Time limit of an authorised request, in seconds.
inline constexpr double kHubRequestTimeout = 1800;
// Redirect hops followed for one hub request.
inline constexpr int kHubMaxRedirects = 10;

// True when `url` has the registry's origin, the only one the token may go to.
bool isRegistryOrigin(std::string_view url, const ModelRegistry& registry);

// The path of `url` without scheme, host or query ("/api/models/a/b/tree/main"); the text itself
// when it does not parse.
std::string urlPathOf(std::string_view url);

// Sends `request` (its own headers kept), adding "Authorization: Bearer <token>" on every hop that
// goes to the registry's origin and removing it on every other hop. Redirects (301, 302, 303,
// 307, 308 with a Location) are followed here up to kHubMaxRedirects; a hop from https:// to
// http:// is refused ("redirect"). The request's onResponse and onData see every hop, redirects
// included; a caller that streams ignores bodies of non-2xx answers. Transport failures are the
// HTTP client's errors, unchanged.
HubResult<HttpResponse> performHubRequest(HttpRequest request, const HubContext& context);

// The authorised GET: refuses with networkDisabled(`operation`) while offline, then sends a GET
// for `url` with the request time limit through performHubRequest and returns the whole answer.
// The status is not judged here.
HubResult<HttpResponse> authorizedHubGet(const std::string& url, const std::string& operation,
                                         const HubContext& context);

}  // namespace korvane::speech
