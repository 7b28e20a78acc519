// libFuzzer target for where a web service's redirect may lead: the bytes are the Location header
// of a redirect from a weather request (to the service's host on the internet, and to a stand-in
// on this machine). For a service that keeps to its host, every address the redirect is allowed to
// lead to has that host's scheme, name and port, whatever the header says; for any other service,
// a redirect from the one on the internet leads only to https and never to this computer or its
// network. That is judged on what the connection would use, not by the guard's own reading: libcurl
// is asked to connect to the address (under a UTF-8 locale, where it maps names that are not
// ASCII), and the addresses it opens sockets for, which no socket is given, are looked up in a
// table of their own here. A name that only the network's resolver would find is not asked for; its
// connection is judged as it opens (HttpRequest::publicAddressesOnly). Build it with
// fuzz/CMakeLists.txt and run it with `make fuzz`.

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/http/url.h"
#include "core/logger.h"
#include "core/text/ascii_text.h"
#include "tools/web/web_service_request.h"

using namespace korvane;

namespace {

struct Origin {
    std::string_view from;
    std::string_view scheme;
    std::string_view host;
    std::string_view port;
};

constexpr Origin kOrigins[] = {
    {"https://api.open-meteo.com/v1/forecast?latitude=38.7200", "https", "api.open-meteo.com",
     "443"},
    {"http://127.0.0.1:8080/alerts/active?point=38.7200,-9.1400", "http", "127.0.0.1", "8080"},
};

[[noreturn]] void escaped(std::string_view from, const std::string& to) {
    std::fprintf(stderr, "a redirect from %.*s led to %s\n", static_cast<int>(from.size()),
                 from.data(), to.c_str());
    std::abort();
}

// The networks of this computer and its own, as the address registries list them.
constexpr std::string_view kLocalNetworks[] = {
    "0.0.0.0/8",     "10.0.0.0/8",     "100.64.0.0/10",  "127.0.0.0/8",   "169.254.0.0/16",
    "172.16.0.0/12", "192.0.0.0/24",   "192.168.0.0/16", "198.18.0.0/15", "224.0.0.0/3",
    "::/128",        "::1/128",        "fe80::/10",      "fec0::/10",     "fc00::/7",
    "ff00::/8",      "64:ff9b:1::/48",
};
// IPv6 networks whose last 32 bits are an IPv4 address, judged as that address.
constexpr std::string_view kIpv4Carriers[] = {"::ffff:0:0/96", "::/96", "64:ff9b::/96"};

using Bytes = std::vector<std::uint8_t>;

bool within(const Bytes& address, std::string_view network) {
    const auto slash = network.find('/');
    const std::string base(network.substr(0, slash));
    const int bits = std::atoi(std::string(network.substr(slash + 1)).c_str());
    std::array<std::uint8_t, 16> prefix{};
    const int family = base.find(':') == std::string::npos ? AF_INET : AF_INET6;
    if ((family == AF_INET) != (address.size() == 4) ||
        ::inet_pton(family, base.c_str(), prefix.data()) != 1)
        return false;
    for (int bit = 0; bit < bits; ++bit) {
        const int mask = 0x80 >> (bit % 8);
        if ((address[bit / 8] & mask) != (prefix[bit / 8] & mask))
            return false;
    }
    return true;
}

bool isLocal(const Bytes& address) {
    if (address.size() == 16) {
        for (const std::string_view carrier : kIpv4Carriers) {
            const Bytes ipv4(address.end() - 4, address.end());
            // "::" and "::1" stand in the compatible network but are no IPv4 address.
            if (within(address, carrier) && !within(address, "::/127"))
                return isLocal(ipv4);
        }
    }
    return std::any_of(std::begin(kLocalNetworks), std::end(kLocalNetworks),
                       [&](std::string_view network) { return within(address, network); });
}

// Every address libcurl opens a socket for as it connects to `url`: none is given a socket, so
// nothing is connected to.
curl_socket_t recordAddress(void* user, curlsocktype, curl_sockaddr* address) {
    auto& addresses = *static_cast<std::vector<Bytes>*>(user);
    if (address->family == AF_INET && address->addrlen >= sizeof(sockaddr_in)) {
        sockaddr_in ipv4{};
        std::memcpy(&ipv4, &address->addr, sizeof ipv4);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&ipv4.sin_addr);
        addresses.emplace_back(bytes, bytes + 4);
    } else if (address->family == AF_INET6 && address->addrlen >= sizeof(sockaddr_in6)) {
        sockaddr_in6 ipv6{};
        std::memcpy(&ipv6, &address->addr, sizeof ipv6);
        addresses.emplace_back(std::begin(ipv6.sin6_addr.s6_addr),
                               std::end(ipv6.sin6_addr.s6_addr));
    } else {
        addresses.emplace_back();  // another family: never public
    }
    return CURL_SOCKET_BAD;
}

std::string lowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Whether libcurl would connect to this computer or its network for `url`, read by libcurl itself.
bool connectsLocally(const std::string& url) {
    CURLU* parsed = curl_url();
    char* mapped = nullptr;
    const bool read = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                      curl_url_get(parsed, CURLUPART_HOST, &mapped, CURLU_PUNYCODE) == CURLUE_OK;
    std::string host = read && mapped ? mapped : "";
    curl_free(mapped);
    curl_url_cleanup(parsed);
    if (!read)
        return false;  // libcurl reads no host there, and connects nowhere
    if (host.size() >= 2 && host.front() == '[')
        host = host.substr(1, host.size() - 2);
    std::string name = lowercased(host);
    if (name.ends_with('.'))
        name.pop_back();
    // An address, which the resolver reads without asking anyone, or a name libcurl answers itself.
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST;
    addrinfo* found = nullptr;
    const bool numeric = ::getaddrinfo(host.c_str(), nullptr, &hints, &found) == 0;
    if (found)
        ::freeaddrinfo(found);
    if (!numeric && name != "localhost" && !name.ends_with(".localhost")) {
        // Names the local network answers: one label, or ".local".
        return name.find('.') == std::string::npos || name.ends_with(".local");
    }
    std::vector<Bytes> addresses;
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, recordAddress);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, &addresses);
    curl_easy_perform(easy);
    curl_easy_cleanup(easy);
    return std::any_of(addresses.begin(), addresses.end(),
                       [](const Bytes& address) { return address.empty() || isLocal(address); });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setMinimumLogLevel(LogLevel::Fault);
    // The program runs under the user's locale, in which libcurl maps names that are not ASCII.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view location(reinterpret_cast<const char*>(data), size);
    for (const Origin& origin : kOrigins) {
        const auto next =
            webServiceRedirect(origin.from, origin.from, location, WebServiceRedirects::sameOrigin);
        if (!next)
            continue;
        const auto parts = urlParts(*next);
        if (!parts || parts->scheme != origin.scheme ||
            asciiLowercased(parts->host) != origin.host ||
            parts->port.value_or(parts->scheme == "https" ? "443" : "80") != origin.port ||
            !isAllowedWebServiceAddress(*next)) {
            escaped(origin.from, *next);
        }
    }
    const std::string_view internet = kOrigins[0].from;
    if (const auto next =
            webServiceRedirect(internet, internet, location, WebServiceRedirects::secure)) {
        const auto parts = urlParts(*next);
        if (!parts || parts->scheme != "https" || connectsLocally(*next))
            escaped(internet, *next);
    }
    return 0;
}
