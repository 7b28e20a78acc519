#pragma once

// HttpResponse: what came back. Any HTTP status counts as a response (a 404 is a successful
// exchange); transport failures are errors of HttpClient's Result instead.

#include <string>

#include "core/http/http_headers.h"

namespace korvane {

struct HttpResponse {
    int status = 0;
    // The headers of the final response (those of redirects followed on the way are dropped).
    HttpHeaders headers;
    // The URL that answered, after redirects.
    std::string finalUrl;
    // The whole body; empty when the request streamed it through onData.
    std::string body;
};

}  // namespace korvane
