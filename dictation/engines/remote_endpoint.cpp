#include "dictation/engines/remote_endpoint.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/text/ascii_text.h"
#include "core/text/unicode_text.h"
#include "core/http/url.h"

namespace korvane {
namespace {

std::string withScheme(std::string text) {
    if (text.find("://") == std::string::npos)
        return "http://" + text;
    return text;
}

std::string withoutTrailingSlashes(std::string text) {
    while (!text.empty() && text.back() == '/')
        text.pop_back();
    return text;
}

std::optional<int> octet(std::string_view part) {
    int value = -1;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc() || end != part.data() + part.size() || value < 0 || value > 255)
        return std::nullopt;
    return value;
}

}  // namespace

std::string rawBaseURL(std::string_view host, std::int64_t port) {
    std::string text = withoutTrailingSlashes(trimmedWhitespace(host));
    if (text.empty())
        return {};
    const std::string portText = std::to_string(port);
    // A text that is no address keeps the form it was typed in, without the assumed scheme.
    const std::string unparsable = text + ":" + portText;
    text = withScheme(std::move(text));
    const auto parts = urlParts(text);
    if (!parts)
        return unparsable;
    if (parts->port || port < 1 || port > 65535)
        return text;
    // The port goes right after the authority, before any path, query or fragment.
    const auto authorityStart = text.find("://") + 3;
    const auto authorityEnd = text.find_first_of("/?#", authorityStart);
    text.insert(authorityEnd == std::string::npos ? text.size() : authorityEnd, ":" + portText);
    return text;
}

std::optional<std::string> RemoteEndpoint::baseURL() const {
    std::string text = trimmedWhitespace(rawBaseURL);
    if (text.empty())
        return std::nullopt;
    text = withoutTrailingSlashes(withScheme(std::move(text)));
    const auto parts = urlParts(text);
    if (!parts)
        return std::nullopt;
    if (!parts->path.ends_with("/v1") && parts->path.find("/v1/") == std::string::npos)
        text += "/v1";
    return text;
}

bool RemoteEndpoint::usesHTTPS() const {
    const auto base = baseURL();
    const auto parts = base ? urlParts(*base) : std::nullopt;
    return parts && parts->scheme == "https";
}

bool RemoteEndpoint::isUnencryptedRemote() const {
    return !isLoopback(rawBaseURL) && !usesHTTPS();
}

std::optional<std::string> RemoteEndpoint::serverRoot() const {
    auto root = baseURL();
    if (!root)
        return std::nullopt;
    if (root->ends_with("/v1"))
        root->resize(root->size() - 2);
    if (!root->ends_with("/"))
        *root += "/";
    return root;
}

bool RemoteEndpoint::isLoopback(std::string_view rawBaseURL) {
    const auto host = endpointHost(rawBaseURL);
    return host && (*host == "localhost" || *host == "127.0.0.1" || *host == "::1");
}

std::optional<std::string> endpointHost(std::string_view rawBaseURL) {
    const auto parts = urlParts(withoutTrailingSlashes(withScheme(trimmedWhitespace(rawBaseURL))));
    if (!parts)
        return std::nullopt;
    std::string host = asciiLowercased(parts->host);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    return host;
}

bool isLocalNetworkHost(std::string_view hostText) {
    std::string host(trimmedAscii(asciiLowercased(hostText), "[]"));
    if (host.empty() || host == "localhost" || host.ends_with(".localhost"))
        return false;
    if (host.ends_with(".local"))
        return true;
    if (host.find('.') == std::string::npos && host.find(':') == std::string::npos)
        return true;
    if (host.find(':') != std::string::npos) {
        host = host.substr(0, host.find('%'));
        return host.starts_with("fc") || host.starts_with("fd") || host.starts_with("fe8") ||
               host.starts_with("fe9") || host.starts_with("fea") || host.starts_with("feb");
    }
    std::vector<int> octets;
    std::size_t start = 0;
    while (start <= host.size()) {
        const auto end = std::min(host.find('.', start), host.size());
        const std::string_view part(host.data() + start, end - start);
        if (!part.empty()) {
            const auto value = octet(part);
            if (!value)
                return false;
            octets.push_back(*value);
        }
        start = end + 1;
    }
    if (octets.size() != 4)
        return false;
    return octets[0] == 10 || (octets[0] == 172 && octets[1] >= 16 && octets[1] <= 31) ||
           (octets[0] == 192 && octets[1] == 168) || (octets[0] == 169 && octets[1] == 254);
}

}  // namespace korvane
