#include "core/http/url.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "core/http/curl_library.h"
#include "core/http/http_transfers.h"

namespace korvane {

namespace {

struct UrlDeleter {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};

// A URL handle of libcurl's and the pass through the library's door it is used under: it goes
// before the pass does.
class UrlHandle {
public:
    UrlHandle() = default;
    UrlHandle(std::nullptr_t) {}
    UrlHandle(HttpTransfers::Pass pass, CURLU* handle)
        : pass_(std::move(pass)), handle_(handle) {}

    CURLU* get() const { return handle_.get(); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    std::optional<HttpTransfers::Pass> pass_;
    std::unique_ptr<CURLU, UrlDeleter> handle_;
};

// An empty URL handle; none when libcurl cannot be opened or the program is ending, so that
// nothing parses.
UrlHandle newUrl() {
    std::optional<HttpTransfers::Pass> pass = HttpTransfers::enterToReadUrls();
    if (!pass || !pass->libraryReady())
        return nullptr;
    CURLU* handle = curl_url();
    return UrlHandle(std::move(*pass), handle);
}

UrlHandle parse(std::string_view url, std::string_view defaultScheme) {
    std::string text(url);
    if (text.find("://") == std::string::npos)
        text = fmt::format("{}://{}", defaultScheme, text);
    UrlHandle handle = newUrl();
    if (!handle)
        return nullptr;
    // Any scheme parses (socks5://, or a typo); whether it is usable is the caller's business.
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) !=
        CURLUE_OK) {
        return nullptr;
    }
    return handle;
}

std::optional<std::string> part(CURLU* handle, CURLUPart which, unsigned flags = 0) {
    char* value = nullptr;
    const CURLUcode code = curl_url_get(handle, which, &value, flags);
    // A host that cannot be mapped is handed out as it stands, beside the error.
    std::unique_ptr<char, void (*)(void*)> held(value, curl_free);
    if (code != CURLUE_OK || !value)
        return std::nullopt;
    return std::string(value);
}

// An absolute URL as it stands (no default scheme added), with the schemes curl supports.
UrlHandle parseAbsolute(std::string_view url) {
    UrlHandle handle = newUrl();
    if (!handle ||
        curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
        return nullptr;
    }
    return handle;
}

}  // namespace

std::optional<std::string> urlPath(std::string_view url) {
    const auto handle = parseAbsolute(url);
    if (!handle)
        return std::nullopt;
    return part(handle.get(), CURLUPART_PATH);
}

std::optional<UrlParts> urlParts(std::string_view url) {
    UrlHandle handle = newUrl();
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(),
                                CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    auto scheme = part(handle.get(), CURLUPART_SCHEME);
    auto host = part(handle.get(), CURLUPART_HOST);
    if (!scheme || !host || host->empty())
        return std::nullopt;
    return UrlParts{std::move(*scheme), std::move(*host), part(handle.get(), CURLUPART_PORT),
                    part(handle.get(), CURLUPART_PATH).value_or("/")};
}

std::optional<std::string> urlConnectionHost(std::string_view url) {
    UrlHandle handle = newUrl();
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(),
                                CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    // The same mapping, through the same library and locale, as a transfer's.
    auto host = part(handle.get(), CURLUPART_HOST, CURLU_PUNYCODE);
    if (!host || host->empty())
        return std::nullopt;
    return host;
}

std::optional<std::string> resolvedUrl(std::string_view base, std::string_view reference) {
    const auto handle = parseAbsolute(base);
    if (!handle ||
        curl_url_set(handle.get(), CURLUPART_URL, std::string(reference).c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    return part(handle.get(), CURLUPART_URL);
}

std::optional<std::string> urlOrigin(std::string_view url, std::string_view defaultScheme) {
    const auto handle = parse(url, defaultScheme);
    if (!handle)
        return std::nullopt;
    const auto scheme = part(handle.get(), CURLUPART_SCHEME);
    const auto host = part(handle.get(), CURLUPART_HOST);
    if (!scheme || !host || host->empty())
        return std::nullopt;
    // Schemes curl does not know have no default port; the origin is then shown without one.
    const auto port = part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!port)
        return fmt::format("{}://{}", *scheme, *host);
    return fmt::format("{}://{}:{}", *scheme, *host, *port);
}

std::string redactedOrigin(std::string_view url, std::string_view defaultScheme) {
    return urlOrigin(url, defaultScheme).value_or("<invalid address>");
}

std::vector<std::string> urlCredentials(std::string_view url, std::string_view defaultScheme) {
    std::vector<std::string> found;
    const auto handle = parse(url, defaultScheme);
    if (!handle)
        return found;
    for (auto which : {CURLUPART_USER, CURLUPART_PASSWORD}) {
        for (unsigned flags : {0u, static_cast<unsigned>(CURLU_URLDECODE)}) {
            auto value = part(handle.get(), which, flags);
            if (value && !value->empty() &&
                std::find(found.begin(), found.end(), *value) == found.end()) {
                found.push_back(std::move(*value));
            }
        }
    }
    return found;
}

}  // namespace korvane
