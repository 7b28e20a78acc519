// ModelHub's direct fetches of one resource into memory.

#include <chrono>

#include "speech/hub/hub_file_download.h"
#include "speech/models/model_hub.h"

namespace korvane::speech {

HubResult<HttpResponse> ModelHub::fetchWithAuth(const std::string& url, const HubContext& context) {
    return authorizedHubGet(url, "fetchWithAuth(" + url + ")", context);
}

HubResult<std::string> ModelHub::fetchFile(const std::string& url, std::string_view name,
                                           int maxAttempts, double baseDelay,
                                           const HubContext& context) {
    const std::string label(name);
    if (hubOfflineMode())
        return fail(HubError(DownloadError::networkDisabled("fetchFile(" + label + ")")));
    HttpRequest request;
    request.url = url;
    request.totalTimeout =
        std::chrono::milliseconds(static_cast<long long>(kHubRequestTimeout * 1000));
    std::function<HubResult<std::string>(int)> attempt = [&](int) {
        return fetchFileAttempt(request, label, context);
    };
    return withDownloadRetry<std::string>(label, maxAttempts, logger(), baseDelay, attempt,
                                          context.retrySleeper(), context.cancellation);
}

}  // namespace korvane::speech
