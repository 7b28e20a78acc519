// libFuzzer target for where a web service's redirect may lead: the bytes are the Location header
// of a redirect from a weather request (to the service's host on the internet, and to a stand-in
// on this machine). For a service that keeps to its host, every address the redirect is allowed to
// lead to has that host's scheme, name and port, whatever the header says; for any other service,
// a redirect from the one on the internet leads only to https and only to a public host. Build it
// with fuzz/CMakeLists.txt and run it with `make fuzz`.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/http/public_host.h"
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setMinimumLogLevel(LogLevel::Fault);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view location(reinterpret_cast<const char*>(data), size);
    for (const Origin& origin : kOrigins) {
        const auto next = webServiceRedirect(origin.from, origin.from, location,
                                             WebServiceRedirects::sameOrigin);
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
        if (!parts || parts->scheme != "https" || !isPublicHost(parts->host))
            escaped(internet, *next);
    }
    return 0;
}
