#include "speech/hub/model_registry.h"

#include "speech/speech_environment.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <mutex>
#include <vector>

namespace korvane::speech {

namespace {

bool isHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// RFC 3986 characters: unreserved, reserved and percent escapes. Anything else (blanks, quotes,
// angle brackets, non-ASCII bytes, a stray "%") makes the text no address.
bool isAddressText(std::string_view text) {
    constexpr std::string_view allowedMarks = "-._~:/?#[]@!$&'()*+,;=";
    if (text.empty())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80) {
            continue;
        }
        if (allowedMarks.find(c) != std::string_view::npos)
            continue;
        if (c == '%' && i + 2 < text.size() && isHexDigit(text[i + 1]) && isHexDigit(text[i + 2])) {
            i += 2;
            continue;
        }
        return false;
    }
    return true;
}

struct ProxyAddress {
    std::string host;
    std::optional<int> port;
};

// Splits "scheme://[userinfo@]host[:port][/...]". No "//" authority means no host, as for
// "proxy:3128".
std::optional<ProxyAddress> parseProxyAddress(std::string_view text) {
    if (!isAddressText(text))
        return std::nullopt;
    const auto schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0)
        return std::nullopt;
    const std::string_view scheme = text.substr(0, schemeEnd);
    if (!std::isalpha(static_cast<unsigned char>(scheme.front())))
        return std::nullopt;
    for (char c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') {
            return std::nullopt;
        }
    }
    std::string_view authority = text.substr(schemeEnd + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    ProxyAddress address;
    std::string_view portText;
    bool hasPortSeparator = false;
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        address.host = std::string(authority.substr(1, close - 1));
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':')
                return std::nullopt;
            hasPortSeparator = true;
            portText = rest.substr(1);
        }
    } else {
        const auto colon = authority.find(':');
        address.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            hasPortSeparator = true;
            portText = authority.substr(colon + 1);
        }
    }
    if (hasPortSeparator && !portText.empty()) {
        int port = 0;
        const auto [end, error] =
            std::from_chars(portText.data(), portText.data() + portText.size(), port);
        if (error != std::errc() || end != portText.data() + portText.size())
            return std::nullopt;
        address.port = port;
    }
    return address;
}

// The proxy address with everything between the scheme and the last "@" hidden, so a user name
// and password given in https_proxy or http_proxy never reach a log. Searching the whole text
// for "@" also covers passwords holding a "/", which would end the authority early.
std::string withoutCredentials(std::string_view text) {
    const auto at = text.rfind('@');
    if (at == std::string_view::npos)
        return std::string(text);
    const auto schemeEnd = text.find("://");
    const std::size_t start =
        (schemeEnd != std::string_view::npos && schemeEnd < at) ? schemeEnd + 3 : 0;
    return std::string(text.substr(0, start)) + "<redacted>" + std::string(text.substr(at));
}

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

struct OverrideMatch {
    std::string_view key;
    std::string_view value;
};

// The longest key that equals the id or is followed in it by "/".
std::optional<OverrideMatch> findOverride(const OverrideTable& table, std::string_view id) {
    std::vector<const OverrideTable::value_type*> entries;
    entries.reserve(table.size());
    for (const auto& entry : table)
        entries.push_back(&entry);
    std::stable_sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) {
        return characterCount(a->first) > characterCount(b->first);
    });
    for (const auto* entry : entries) {
        const std::string_view key = entry->first;
        if (id == key || (id.starts_with(key) && id.size() > key.size() && id[key.size()] == '/')) {
            return OverrideMatch{key, entry->second};
        }
    }
    return std::nullopt;
}

std::string_view label(ProxyScheme scheme) {
    return scheme == ProxyScheme::https ? "HTTPS" : "HTTP";
}

}  // namespace

std::string ModelRegistryError::description() const {
    return "Invalid URL construction: " + text;
}

ModelRegistry::ModelRegistry(Environment environment) : environment_(std::move(environment)) {}

ModelRegistry& ModelRegistry::shared() {
    if (ModelRegistry* installed = speechEnvironment().modelRegistry)
        return *installed;
    static ModelRegistry registry;
    return registry;
}

std::string ModelRegistry::baseURL() const {
    {
        std::lock_guard lock(mutex_);
        if (baseURLOverride_)
            return *baseURLOverride_;
    }
    if (auto url = environment_("REGISTRY_URL"))
        return *url;
    if (auto url = environment_("MODEL_REGISTRY_URL"))
        return *url;
    return std::string(publicHubUrl);
}

void ModelRegistry::setBaseURL(std::string url) {
    std::lock_guard lock(mutex_);
    baseURLOverride_ = std::move(url);
}

std::shared_ptr<const OverrideTable> ModelRegistry::repoTable() const {
    std::lock_guard lock(mutex_);
    return repoOverrides_;
}

std::shared_ptr<const OverrideTable> ModelRegistry::revisionTable() const {
    std::lock_guard lock(mutex_);
    return revisionOverrides_;
}

OverrideTable ModelRegistry::repoOverrides() const {
    return *repoTable();
}

void ModelRegistry::setRepoOverrides(OverrideTable table) {
    auto snapshot = std::make_shared<const OverrideTable>(std::move(table));
    std::lock_guard lock(mutex_);
    repoOverrides_ = std::move(snapshot);
}

OverrideTable ModelRegistry::revisionOverrides() const {
    return *revisionTable();
}

void ModelRegistry::setRevisionOverrides(OverrideTable table) {
    auto snapshot = std::make_shared<const OverrideTable>(std::move(table));
    std::lock_guard lock(mutex_);
    revisionOverrides_ = std::move(snapshot);
}

std::string ModelRegistry::resolveRepoID(std::string_view repoId) const {
    const auto table = repoTable();
    const auto match = findOverride(*table, repoId);
    if (!match)
        return std::string(repoId);
    return std::string(match->value) + std::string(repoId.substr(match->key.size()));
}

std::string ModelRegistry::resolveRevision(std::string_view repoId,
                                           std::string_view defaultRevision) const {
    const auto table = revisionTable();
    const auto match = findOverride(*table, repoId);
    return std::string(match ? match->value : defaultRevision);
}

ModelRegistryResult<std::string> ModelRegistry::checkedUrl(std::string text) const {
    if (!isAddressText(text))
        return fail(ModelRegistryError{ModelRegistryError::Code::invalidURL, text});
    return text;
}

ModelRegistryResult<std::string> ModelRegistry::resolveURL(std::string_view repoId,
                                                           std::string_view path,
                                                           std::string_view revision) const {
    return checkedUrl(
        fmt::format("{}/{}/resolve/{}/{}", baseURL(), resolveRepoID(repoId), revision, path));
}

ModelRegistryResult<std::string> ModelRegistry::apiModelsURL(std::string_view repoId,
                                                             std::string_view path) const {
    return checkedUrl(fmt::format("{}/api/models/{}/{}", baseURL(), resolveRepoID(repoId), path));
}

ModelRegistryResult<std::string> ModelRegistry::apiDatasetsURL(std::string_view dataset,
                                                               std::string_view path) const {
    return checkedUrl(fmt::format("{}/api/datasets/{}/{}", baseURL(), dataset, path));
}

ModelRegistryResult<std::string> ModelRegistry::datasetFileURL(std::string_view dataset,
                                                               std::string_view path) const {
    return checkedUrl(fmt::format("{}/datasets/{}/resolve/main/{}", baseURL(), dataset, path));
}

std::string ModelRegistry::datasetResolveBase(std::string_view dataset) const {
    return fmt::format("{}/datasets/{}/resolve/main", baseURL(), dataset);
}

std::optional<ProxyConfiguration> ModelRegistry::proxyConfiguration() const {
    ProxyConfiguration configuration;
    if (auto value = environment_("https_proxy")) {
        configuration.https = proxySettings(*value, ProxyScheme::https);
    }
    if (auto value = environment_("http_proxy")) {
        configuration.http = proxySettings(*value, ProxyScheme::http);
    }
    if (!configuration.https && !configuration.http)
        return std::nullopt;
    return configuration;
}

std::optional<ProxySettings> ModelRegistry::proxySettings(std::string_view url,
                                                          ProxyScheme scheme) const {
    const auto address = parseProxyAddress(url);
    const bool usable = address && !address->host.empty() && address->port && *address->port >= 1 &&
                        *address->port <= 65535;
    if (!usable) {
        logger_.warning("Invalid {} proxy URL: {}", label(scheme), withoutCredentials(url));
        return std::nullopt;
    }
    logger_.info("Configured {} proxy: {}:{}", label(scheme), address->host, *address->port);
    return ProxySettings{scheme, address->host, *address->port};
}

}  // namespace korvane::speech
