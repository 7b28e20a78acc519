#pragma once

// DownloadSession: the HTTP client the speech package's downloads go through, together with the
// proxies the package uses (ModelRegistry::proxyConfiguration(), read from https_proxy and
// http_proxy). A request for an https address goes through the https proxy and one for an http
// address through the http proxy; without a proxy for its scheme a request goes direct.
//
// A small value that refers to its client: the client must outlive every copy. Safe to share
// between threads, as HttpClient::perform is.

#include <optional>
#include <string>
#include <string_view>

#include "core/http/http_client.h"
#include "core/http/http_request.h"
#include "speech/hub/model_registry.h"

namespace korvane::speech {

class DownloadSession {
public:
    explicit DownloadSession(const HttpClient& client,
                             std::optional<ProxyConfiguration> proxies = std::nullopt)
        : client_(&client), proxies_(std::move(proxies)) {}

    const HttpClient& client() const { return *client_; }
    const std::optional<ProxyConfiguration>& proxies() const { return proxies_; }

    // The proxy address ("http://host:port") for the scheme of `url`, or none.
    std::optional<std::string> proxyFor(std::string_view url) const;
    // A GET request for `url` with the proxy for its scheme.
    HttpRequest get(std::string url) const;

private:
    const HttpClient* client_;
    std::optional<ProxyConfiguration> proxies_;
};

}  // namespace korvane::speech
