#pragma once

// RemoteEndpoint: the base address of an OpenAI-compatible server as the user typed it (host and
// port joined), and what the engine makes of it. Plain values and pure functions, safe from any
// thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane {

namespace platform {
class SecretStore;
}
class Uuid;

struct RemoteEndpoint {
    std::string rawBaseURL;

    // The normalised base address, its path ending in "/v1" (added unless the path already ends
    // with "/v1" or holds "/v1/"); none for empty text or text that is no address with a host.
    // A text without a scheme is read as plain http: a bare host is kept as typed.
    std::optional<std::string> baseURL() const;

    bool isValid() const { return baseURL().has_value(); }
    // Whether the normalised address's scheme is https (in any case).
    bool usesHTTPS() const;
    // Neither this computer nor https; an address that does not normalise counts as one.
    bool isUnencryptedRemote() const;
    // The server's root, under which the context-window routes live: the base address without a
    // final "v1" component, ending in "/"; none without a base address.
    std::optional<std::string> serverRoot() const;

    // Whether the address names this computer: "localhost", 127.0.0.1 or ::1.
    static bool isLoopback(std::string_view rawBaseURL);

    // The API key of remote engine `id`, one secret-store item per engine (service
    // kRemoteModelKeyService, account = the id's canonical text). Storing trims white space; an
    // absent or blank key deletes the item. A key that cannot be read, or is empty, reads as
    // none. Neither ever writes the key to a log. They block on the secret service: call them off
    // the main thread.
    static Result<void> setAPIKey(const std::optional<std::string>& key, const Uuid& id,
                                  platform::SecretStore& secrets);
    static std::optional<std::string> apiKey(const Uuid& id, platform::SecretStore& secrets);
};

// A remote model's host text and port joined into a base address: trimmed, trailing "/" cut,
// "http://" put in front when there is no "://", the port added when the host names none and it
// is 1 to 65535; a text that does not parse as an address gets ":" and the port. An empty host
// gives "".
std::string rawBaseURL(std::string_view host, std::int64_t port);

// Whether a host lies on the local network (private IPv4 ranges, link-local and unique-local IPv6,
// ".local" names, bare names without dots); loopback and public addresses are not.
bool isLocalNetworkHost(std::string_view host);

// The host of a base address in lower case, IPv6 without brackets; none when it is no address.
std::optional<std::string> endpointHost(std::string_view rawBaseURL);

}  // namespace korvane
