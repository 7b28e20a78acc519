#pragma once

// ModelRegistry: where the speech package fetches models from. It forms the hub's base address
// (an override, else REGISTRY_URL, else MODEL_REGISTRY_URL, else the public hub), swaps repository
// ids and revisions through two override tables (keyed by an id or an id prefix; the longest
// matching key wins), builds the addresses of model files, hub listings and datasets, and reads the
// download client's proxies from https_proxy and http_proxy.
//
// Thread safety: every member may be called from any thread. The override and the tables are
// held as immutable snapshots swapped under a lock, so a download reading them while another
// thread sets them sees either the old or the new table, never a torn one, and a stream of readers
// cannot hold off a writer.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/environment.h"

namespace korvane::speech {

struct ModelRegistryError {
    enum class Code { invalidURL };
    Code code = Code::invalidURL;
    // The text that did not parse as an address.
    std::string text;

    // "Invalid URL construction: " + text.
    std::string description() const;
    bool operator==(const ModelRegistryError&) const = default;
};

template <class T>
using ModelRegistryResult = Result<T, ModelRegistryError>;

enum class ProxyScheme { https, http };

// One proxy for one scheme of the download client. Credentials inside the proxy address are not
// kept here.
struct ProxySettings {
    ProxyScheme scheme;
    std::string host;
    int port = 0;
    bool operator==(const ProxySettings&) const = default;
};

struct ProxyConfiguration {
    std::optional<ProxySettings> https;
    std::optional<ProxySettings> http;
    bool operator==(const ProxyConfiguration&) const = default;
};

using OverrideTable = std::map<std::string, std::string, std::less<>>;

class ModelRegistry {
public:
    // The base address used when neither the override nor the environment names one.
    static constexpr std::string_view publicHubUrl = "https://huggingface.co";

    explicit ModelRegistry(Environment environment = processEnvironment());

    // The process-wide registry: the installed one (speech_environment.h), else one over the
    // process environment made on first use.
    static ModelRegistry& shared();

    // The base address, evaluated on every call. Once set, the environment is no longer read;
    // the override can be replaced but not cleared.
    std::string baseURL() const;
    void setBaseURL(std::string url);

    OverrideTable repoOverrides() const;
    void setRepoOverrides(OverrideTable table);
    OverrideTable revisionOverrides() const;
    void setRevisionOverrides(OverrideTable table);

    // An exact key match gives its value; a prefix match (id = key + "/" + rest) gives the value
    // + "/" + rest; no match gives the id unchanged.
    std::string resolveRepoID(std::string_view repoId) const;
    // Either kind of match gives the key's value; no match gives the default.
    std::string resolveRevision(std::string_view repoId, std::string_view defaultRevision) const;

    // base + "/" + resolved id + "/resolve/" + revision + "/" + path. The revision is used as
    // given; callers resolve it first.
    ModelRegistryResult<std::string> resolveURL(std::string_view repoId, std::string_view path,
                                                std::string_view revision) const;
    // base + "/api/models/" + resolved id + "/" + path.
    ModelRegistryResult<std::string> apiModelsURL(std::string_view repoId,
                                                  std::string_view path) const;
    // base + "/api/datasets/" + dataset + "/" + path (dataset names are not overridden).
    ModelRegistryResult<std::string> apiDatasetsURL(std::string_view dataset,
                                                    std::string_view path) const;
    // base + "/datasets/" + dataset + "/resolve/main/" + path.
    ModelRegistryResult<std::string> datasetFileURL(std::string_view dataset,
                                                    std::string_view path) const;
    // base + "/datasets/" + dataset + "/resolve/main", not checked.
    std::string datasetResolveBase(std::string_view dataset) const;

    // The proxies named by https_proxy and http_proxy (lower case only); none when neither gives
    // a usable proxy.
    std::optional<ProxyConfiguration> proxyConfiguration() const;
    // A proxy address must parse and name a host and an explicit port (1 to 65535); otherwise a
    // warning is logged (with any credentials in the address hidden) and none is returned.
    std::optional<ProxySettings> proxySettings(std::string_view url, ProxyScheme scheme) const;

private:
    ModelRegistryResult<std::string> checkedUrl(std::string text) const;

    Environment environment_;
    AppLogger logger_{"ModelRegistry"};
    std::shared_ptr<const OverrideTable> repoTable() const;
    std::shared_ptr<const OverrideTable> revisionTable() const;

    mutable std::mutex mutex_;
    std::optional<std::string> baseURLOverride_;
    std::shared_ptr<const OverrideTable> repoOverrides_ = std::make_shared<OverrideTable>();
    std::shared_ptr<const OverrideTable> revisionOverrides_ = std::make_shared<OverrideTable>();
};

}  // namespace korvane::speech
