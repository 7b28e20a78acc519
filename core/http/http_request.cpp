#include "core/http/http_request.h"

#include <fmt/core.h>

#include <cassert>

namespace korvane {

std::string_view httpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Head:
            return "HEAD";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
        case HttpMethod::Delete:
            return "DELETE";
    }
    return "GET";
}

std::string byteRangeValue(std::uint64_t first, std::optional<std::uint64_t> last) {
    assert(!last || *last >= first);
    if (last)
        return fmt::format("bytes={}-{}", first, *last);
    return fmt::format("bytes={}-", first);
}

}  // namespace korvane
