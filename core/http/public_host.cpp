#include "core/http/public_host.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "core/text/ascii_text.h"

namespace korvane {
namespace {

using Ipv6Bytes = std::array<std::uint8_t, 16>;

// A name with a final dot is the name without it, rooted: "localhost." is localhost, and "nas." is
// still a name of one label.
std::string_view withoutFinalDot(std::string_view host) {
    if (host.ends_with('.'))
        host.remove_suffix(1);
    return host;
}

// localhost and the names the local network resolves: ".local" ones and those of one label.
bool isLocalName(std::string_view host) {
    const std::string name = asciiLowercased(withoutFinalDot(host));
    return name == "localhost" || name.ends_with(".localhost") || name.ends_with(".local") ||
           name.find('.') == std::string::npos;
}

// The address, in host order, of a host in any IPv4 form the resolver reads: one to four parts,
// each decimal, octal (a leading 0) or hexadecimal (0x), as inet_aton takes them. A final dot
// makes it none: the resolver reads "30000010." (and "127.0.0.1.") as a name, which it asks the
// network's name servers for, and the HTTP library hands it on with its dot.
std::optional<std::uint32_t> ipv4Of(std::string_view host) {
    // inet_aton stops at a blank and ignores the rest; no host holds one.
    if (host.empty() || host.size() > 64 || std::any_of(host.begin(), host.end(), [](char c) {
            return c == ' ' || (c >= '\t' && c <= '\r');
        }))
        return std::nullopt;
    in_addr address{};
    if (::inet_aton(std::string(host).c_str(), &address) == 0)
        return std::nullopt;
    return ntohl(address.s_addr);
}

// The bytes of an IPv6 literal, in brackets as URLs write it or bare; a zone ("%eth0") is left
// out.
std::optional<Ipv6Bytes> ipv6Of(std::string_view host) {
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    if (host.find(':') == std::string_view::npos || host.size() > 64)
        return std::nullopt;
    std::string text(host.substr(0, host.find('%')));
    in6_addr address{};
    if (::inet_pton(AF_INET6, text.c_str(), &address) != 1)
        return std::nullopt;
    Ipv6Bytes bytes{};
    std::copy(std::begin(address.s6_addr), std::end(address.s6_addr), bytes.begin());
    return bytes;
}

// The IPv4 address an IPv6 one carries: mapped (::ffff:a.b.c.d), compatible (::a.b.c.d, but not
// :: or ::1) or NAT64 (64:ff9b::a.b.c.d).
std::optional<std::uint32_t> embeddedIpv4(const Ipv6Bytes& bytes) {
    const std::uint32_t last = (std::uint32_t{bytes[12]} << 24) | (std::uint32_t{bytes[13]} << 16) |
                               (std::uint32_t{bytes[14]} << 8) | bytes[15];
    const auto zeroFrom = [&](std::size_t first, std::size_t end) {
        return std::all_of(bytes.begin() + first, bytes.begin() + end,
                           [](std::uint8_t b) { return b == 0; });
    };
    if (zeroFrom(0, 10) && bytes[10] == 0xff && bytes[11] == 0xff)
        return last;
    if (zeroFrom(0, 12))
        return last > 1 ? std::optional(last) : std::nullopt;
    if (bytes[0] == 0x00 && bytes[1] == 0x64 && bytes[2] == 0xff && bytes[3] == 0x9b &&
        zeroFrom(4, 12))
        return last;
    return std::nullopt;
}

bool isLocalIpv4(std::uint32_t address) {
    const auto within = [address](std::uint32_t network, int bits) {
        return address >> (32 - bits) == network >> (32 - bits);
    };
    return within(0x00000000, 8) ||   // this network
           within(0x0a000000, 8) ||   // private
           within(0x64400000, 10) ||  // shared (carrier-grade NAT)
           within(0x7f000000, 8) ||   // loopback
           within(0xa9fe0000, 16) ||  // link-local
           within(0xac100000, 12) ||  // private
           within(0xc0000000, 24) ||  // protocol assignments
           within(0xc0a80000, 16) ||  // private
           within(0xc6120000, 15) ||  // benchmarking
           within(0xe0000000, 3);     // multicast, reserved, broadcast
}

bool isLocalIpv6(const Ipv6Bytes& bytes) {
    const Ipv6Bytes loopback{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    if (bytes == loopback || bytes == Ipv6Bytes{})
        return true;
    if (bytes[0] == 0xfe && (bytes[1] & 0x80) == 0x80)  // fe80::/10 and fec0::/10
        return true;
    if ((bytes[0] & 0xfe) == 0xfc || bytes[0] == 0xff)  // fc00::/7, ff00::/8
        return true;
    // 64:ff9b:1::/48, the NAT64 prefix a network gives itself: what it translates to is its own.
    if (bytes[0] == 0x00 && bytes[1] == 0x64 && bytes[2] == 0xff && bytes[3] == 0x9b &&
        bytes[4] == 0x00 && bytes[5] == 0x01)
        return true;
    const auto carried = embeddedIpv4(bytes);
    return carried && isLocalIpv4(*carried);
}

}  // namespace

bool isPublicHost(std::string_view host) {
    // The HTTP library maps a name that is not ASCII before it resolves it: "①②⑦.0.0.1" and
    // "api.ⓛⓞⓒⓐⓛⓗⓞⓢⓣ" connect to 127.0.0.1 and api.localhost. Such a spelling is never judged as
    // it stands.
    if (std::any_of(host.begin(), host.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return false;
    // Addresses first: "2130706433" is one label, and an IPv6 literal has no dot.
    if (const auto ipv4 = ipv4Of(host))
        return !isLocalIpv4(*ipv4);
    if (const auto ipv6 = ipv6Of(host))
        return !isLocalIpv6(*ipv6);
    return !isLocalName(host);
}

bool isPublicAddress(const sockaddr* address, std::size_t length) {
    if (!address || length < sizeof(sa_family_t))
        return false;
    if (address->sa_family == AF_INET && length >= sizeof(sockaddr_in)) {
        sockaddr_in ipv4{};
        std::memcpy(&ipv4, address, sizeof ipv4);
        return !isLocalIpv4(ntohl(ipv4.sin_addr.s_addr));
    }
    if (address->sa_family == AF_INET6 && length >= sizeof(sockaddr_in6)) {
        sockaddr_in6 ipv6{};
        std::memcpy(&ipv6, address, sizeof ipv6);
        Ipv6Bytes bytes{};
        std::copy(std::begin(ipv6.sin6_addr.s6_addr), std::end(ipv6.sin6_addr.s6_addr),
                  bytes.begin());
        return !isLocalIpv6(bytes);
    }
    return false;
}

}  // namespace korvane
