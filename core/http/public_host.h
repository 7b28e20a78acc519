#pragma once

// Whether a URL's host names a machine on the internet rather than this computer or a network of
// its own: the test a request from a public service must pass before it follows that service
// somewhere else. The host is read as the system's resolver reads it, so every spelling of one
// address counts: "127.1", "0177.0.0.1", "0x7f000001" and "2130706433" are all 127.0.0.1, and
// "[::ffff:7f00:1]" is 127.0.0.1 too; with a final dot, as "30000010." or "127.0.0.1.", it is no
// address but a name the resolver asks the name servers for. Names are not looked up: what a name
// resolves to is judged as the connection opens, by isPublicAddress
// (HttpRequest::publicAddressesOnly). Pure; any thread.
// (dictation/engines/remote_endpoint.h's isLocalNetworkHost answers another question: whether a
// remote engine's server sits on the user's own network, loopback aside.)

#include <cstddef>
#include <string_view>

struct sockaddr;

namespace korvane {

// False for localhost and the names under it (any case, with or without the final dot), ".local"
// names and names of one label ("nas"), which the local network resolves; for a loopback address
// (127.0.0.0/8, ::1), one of "this network" (0.0.0.0/8, ::), link-local (169.254.0.0/16,
// fe80::/10), private (10.0.0.0/8, 172.16.0.0/12, 192.168.0.0/16, fc00::/7, fec0::/10), shared
// (100.64.0.0/10), protocol assignments (192.0.0.0/24), benchmarking (198.18.0.0/15), local-use
// NAT64 (64:ff9b:1::/48), multicast or reserved (224.0.0.0/3, ff00::/8), an IPv4 address inside an
// IPv6 one (mapped, compatible or NAT64) counting as that address; for an empty host; and for a
// host that is not ASCII, which is no host as the HTTP library connects to it ("１２７.０.０.１" is
// 127.0.0.1 once read: url.h's urlConnectionHost reads a URL's host so). True for every other name
// and address.
bool isPublicHost(std::string_view host);

// Whether the socket address `address` (`length` bytes) is a public one: an IPv4 or IPv6 address
// that isPublicHost would call public. False for every other family (a Unix socket) and for a
// length too short for its family.
bool isPublicAddress(const sockaddr* address, std::size_t length);

}  // namespace korvane
