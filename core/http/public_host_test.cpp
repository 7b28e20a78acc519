#include "core/http/public_host.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <optional>
#include <string>

namespace korvane {
namespace {

// Whether the socket address of `literal` ("10.0.0.1", "[::1]") is public; none when it is no
// address in the form inet_pton reads.
std::optional<bool> addressIsPublic(std::string literal) {
    if (literal.size() >= 2 && literal.front() == '[' && literal.back() == ']')
        literal = literal.substr(1, literal.size() - 2);
    sockaddr_in ipv4{};
    if (::inet_pton(AF_INET, literal.c_str(), &ipv4.sin_addr) == 1) {
        ipv4.sin_family = AF_INET;
        return isPublicAddress(reinterpret_cast<const sockaddr*>(&ipv4), sizeof ipv4);
    }
    sockaddr_in6 ipv6{};
    if (::inet_pton(AF_INET6, literal.c_str(), &ipv6.sin6_addr) == 1) {
        ipv6.sin6_family = AF_INET6;
        return isPublicAddress(reinterpret_cast<const sockaddr*>(&ipv6), sizeof ipv6);
    }
    return std::nullopt;
}

TEST(PublicHostTest, EverySpellingOfThisComputerOrItsNetworkIsNotPublic) {
    const char* local[] = {
        // Names this computer and its network resolve, and no host at all.
        "localhost",
        "LOCALHOST",
        "LocalHost.",
        "api.localhost",
        "printer.local",
        "nas",
        "nas.",
        "",
        // Numbers with a final dot, which the resolver reads as names of one label: names the
        // local network answers, whatever address the number would spell (1.201.195.138).
        "30000010.",
        "0x1c9c38a.",
        "0162341612.",
        // Loopback in every form the resolver reads 127.0.0.0/8 in.
        "127.0.0.1",
        "127.255.255.254",
        "127.1",
        "0177.0.0.1",
        "0x7f.0.0.1",
        "0x7f000001",
        "2130706433",
        "017700000001",
        "[::1]",
        "[0:0:0:0:0:0:0:1]",
        "[::ffff:127.0.0.1]",
        "[::ffff:7f00:1]",
        "[::127.0.0.1]",
        "[64:ff9b::7f00:1]",
        "::1",
        // This network, link-local, private, shared, multicast and reserved.
        "0.0.0.0",
        "0",
        "0.1.2.3",
        "[::]",
        "[::ffff:0.0.0.0]",
        "169.254.169.254",
        "[fe80::1%25eth0]",
        "[fe80::1]",
        "[febf::1]",
        "[fec0::1]",
        "10.0.0.1",
        "012.0.0.1",
        "167772161",
        "172.16.0.1",
        "172.31.255.255",
        "192.168.1.1",
        "[::ffff:192.168.1.1]",
        "[fc00::1]",
        "[fd12:3456::1]",
        "100.64.0.1",
        "224.0.0.1",
        "255.255.255.255",
        "[ff02::1]",
        // Protocol assignments, benchmarking and a network's own NAT64 prefix.
        "192.0.0.1",
        "192.0.0.255",
        "198.18.0.1",
        "198.19.255.255",
        "[64:ff9b:1::1]",
        "[64:ff9b:1:ffff::808:808]",
        // Spellings the HTTP library maps before it resolves them ("１２７.０.０.１" connects to
        // 127.0.0.1): never judged as they stand.
        "１２７.０.０.１",
        "api.ⓛⓞⓒⓐⓛⓗⓞⓢⓣ",
        "münchen.de",
    };
    for (const char* host : local) {
        EXPECT_FALSE(isPublicHost(host)) << host;
        EXPECT_NE(addressIsPublic(host), std::optional(true)) << host;
    }

    const char* publicHosts[] = {
        "example.com",
        "api.open-meteo.com",
        "localhost.example.com",
        "notlocalhost.example",
        "8.8.8.8",
        "134744072",
        "1.1.1.1",
        "172.15.255.255",
        "172.32.0.1",
        "192.169.0.1",
        "100.63.255.255",
        "100.128.0.1",
        "169.253.0.1",
        "223.255.255.255",
        "[2606:4700::1111]",
        "[::ffff:8.8.8.8]",
        "[64:ff9b::808:808]",
        "127.0.0.1.example.com",
        "1.2.3.4.5",
        // An address with a final dot is a name of four labels to the resolver, which asks the
        // name servers for it: judged as its connection opens, as any such name is.
        "127.0.0.1.",
        "1.201.195.138.",
        "local.example.com",
        "192.0.1.1",
        "191.255.255.255",
        "198.17.255.255",
        "198.20.0.1",
        "[64:ff9b:2::1]",
        "xn--mnchen-3ya.de",
    };
    for (const char* host : publicHosts) {
        EXPECT_TRUE(isPublicHost(host)) << host;
        EXPECT_NE(addressIsPublic(host), std::optional(false)) << host;
    }
}

TEST(PublicHostTest, ASocketAddressIsJudgedAsItsAddressIs) {
    for (const char* literal : {"127.0.0.1", "10.1.2.3", "[::1]", "[::ffff:127.0.0.1]", "[fe80::1]",
                                "198.18.5.5", "[64:ff9b:1::7f00:1]"})
        EXPECT_EQ(addressIsPublic(literal), std::optional(false)) << literal;
    for (const char* literal : {"8.8.8.8", "[2606:4700::1111]", "[::ffff:8.8.8.8]"})
        EXPECT_EQ(addressIsPublic(literal), std::optional(true)) << literal;

    // No other family, and no address shorter than its family's, is public.
    sockaddr_un socketFile{};
    socketFile.sun_family = AF_UNIX;
    EXPECT_FALSE(
        isPublicAddress(reinterpret_cast<const sockaddr*>(&socketFile), sizeof socketFile));
    sockaddr_in ipv4{};
    ipv4.sin_family = AF_INET;
    ::inet_pton(AF_INET, "8.8.8.8", &ipv4.sin_addr);
    EXPECT_FALSE(isPublicAddress(reinterpret_cast<const sockaddr*>(&ipv4), sizeof ipv4 - 1));
    EXPECT_FALSE(isPublicAddress(nullptr, 0));
}

}  // namespace
}  // namespace korvane
