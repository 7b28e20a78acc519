#include "core/http/public_host.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(PublicHostTest, EverySpellingOfThisComputerOrItsNetworkIsNotPublic) {
    const char* local[] = {
        // Names this computer and its network resolve, and no host at all.
        "localhost",
        "LOCALHOST",
        "LocalHost.",
        "api.localhost",
        "printer.local",
        "nas",
        "",
        // Loopback in every form the resolver reads 127.0.0.0/8 in.
        "127.0.0.1",
        "127.0.0.1.",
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
    };
    for (const char* host : local)
        EXPECT_FALSE(isPublicHost(host)) << host;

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
        "local.example.com",
    };
    for (const char* host : publicHosts)
        EXPECT_TRUE(isPublicHost(host)) << host;
}

}  // namespace
}  // namespace korvane
