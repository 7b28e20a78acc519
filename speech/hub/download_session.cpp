#include "speech/hub/download_session.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "core/text/ascii_text.h"

namespace korvane::speech {

namespace {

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
    if (hasUrlScheme(url, "https") && proxies_->https)
        return proxyAddress(*proxies_->https);
    if (hasUrlScheme(url, "http") && proxies_->http)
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
