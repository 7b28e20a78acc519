#include "speech/hub/download_session.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace korvane::speech {

namespace {

bool hasScheme(std::string_view url, std::string_view scheme) {
    if (url.size() < scheme.size() + 3 || url.substr(scheme.size(), 3) != "://")
        return false;
    return std::equal(scheme.begin(), scheme.end(), url.begin(), [](char expected, char actual) {
        return expected == std::tolower(static_cast<unsigned char>(actual));
    });
}

std::string proxyAddress(const ProxySettings& proxy) {
    // An IPv6 host is kept without its brackets; an address needs them back.
    if (proxy.host.find(':') != std::string::npos) {
        return fmt::format("http://[{}]:{}", proxy.host, proxy.port);
    }
    return fmt::format("http://{}:{}", proxy.host, proxy.port);
}

}  // namespace

std::optional<std::string> DownloadSession::proxyFor(std::string_view url) const {
    if (!proxies_)
        return std::nullopt;
    if (hasScheme(url, "https") && proxies_->https)
        return proxyAddress(*proxies_->https);
    if (hasScheme(url, "http") && proxies_->http)
        return proxyAddress(*proxies_->http);
    return std::nullopt;
}

HttpRequest DownloadSession::get(std::string url) const {
    HttpRequest request;
    request.proxy = proxyFor(url);
    request.url = std::move(url);
    return request;
}

}  // namespace korvane::speech
