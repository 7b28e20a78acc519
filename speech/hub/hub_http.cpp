#include "speech/hub/hub_http.h"

#include <memory>

#include "core/text/ascii_text.h"
#include "core/http/http_client.h"
#include "core/http/url.h"
#include "speech/hub/download_config.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

namespace {

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

std::optional<std::string> hubAccessToken(const Environment& environment) {
    for (const char* name : {"HF_TOKEN", "HUGGING_FACE_HUB_TOKEN", "HUGGINGFACEHUB_API_TOKEN"}) {
        if (auto value = environment(name))
            return value;
    }
    return std::nullopt;
}

const DownloadSession& sharedHubSession() {
    if (const DownloadSession* installed = speechEnvironment().hubSession)
        return *installed;
    static HttpClient* client = new HttpClient("com.tamberlune.hub");
    static DownloadSession* session =
        new DownloadSession(*client, ModelRegistry::shared().proxyConfiguration());
    return *session;
}

const ModelRegistry& HubContext::hubRegistry() const {
    return registry ? *registry : ModelRegistry::shared();
}

const DownloadSession& HubContext::hubSession() const {
    return session ? *session : sharedHubSession();
}

std::optional<std::string> HubContext::accessToken() const {
    return hubAccessToken(environment ? environment : processEnvironment());
}

const RetrySleeper& HubContext::retrySleeper() const {
    static const RetrySleeper real = realRetrySleeper();
    return sleeper ? sleeper : real;
}

bool isRegistryOrigin(std::string_view url, const ModelRegistry& registry) {
    const auto target = urlOrigin(url);
    const auto own = urlOrigin(registry.baseURL());
    return target && own && *target == *own;
}

std::string urlPathOf(std::string_view url) {
    return urlPath(url).value_or(std::string(url));
}

HubResult<HttpResponse> performHubRequest(HttpRequest request, const HubContext& context) {
    const auto token = context.accessToken();
    const auto& registry = context.hubRegistry();
    const auto& session = context.hubSession();
    request.followRedirects = false;
    for (int hop = 0;; ++hop) {
        // The token goes to the registry alone; a hop to a file store or another host goes bare.
        if (token && isRegistryOrigin(request.url, registry))
            request.headers.set("Authorization", "Bearer " + *token);
        else
            request.headers.remove("Authorization");
        request.proxy = session.proxyFor(request.url);

        auto response = session.client().perform(request, context.cancellation);
        if (!response)
            return fail(HubError(response.error()));
        const auto location = response->headers.value("Location");
        if (!isRedirect(response->status) || !location)
            return std::move(response).value();
        if (hop >= kHubMaxRedirects)
            return fail(HubError(Error{"redirect", "The hub redirected too many times."}));
        auto next = resolvedUrl(request.url, *location);
        if (!next || !(hasUrlScheme(*next, "http") || hasUrlScheme(*next, "https")))
            return fail(HubError(Error{"redirect", "The hub redirected to an unusable address."}));
        if (hasUrlScheme(request.url, "https") && !hasUrlScheme(*next, "https"))
            return fail(HubError(Error{"redirect", "The hub redirected to an insecure address."}));
        if (response->status == 303)
            request.method = HttpMethod::Get;
        request.url = std::move(*next);
    }
}

HubResult<HttpResponse> authorizedHubGet(const std::string& url, const std::string& operation,
                                         const HubContext& context) {
    if (hubOfflineMode())
        return fail(HubError(DownloadError::networkDisabled(operation)));
    HttpRequest request;
    request.url = url;
    request.totalTimeout =
        std::chrono::milliseconds(static_cast<long long>(kHubRequestTimeout * 1000));
    return performHubRequest(std::move(request), context);
}

}  // namespace korvane::speech
