#pragma once

// RemoteEndpoint: the base address of an OpenAI-compatible server as the user typed it (host and
// port joined), and what the engine makes of it. Plain values and pure functions, safe from any
// thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

struct RemoteEndpoint {
    std::string rawBaseURL;

    // The normalised base address, its path ending in "/v1" (added unless the path already ends
    // with "/v1" or holds "/v1/"); none for empty text or text that is no address with a host.
    // A text without a scheme is read as plain http: a bare host is kept as typed.
    std::optional<std::string> baseURL() const;

    // Whether the address names this computer: "localhost", 127.0.0.1 or ::1.
    static bool isLoopback(std::string_view rawBaseURL);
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
