#pragma once

// Safe forms of a URL for log lines and error messages. A URL may carry a user name and password
// (a proxy "http://user:pass@host:3128") or secrets in its path and query; only the origin,
// "scheme://host:port", is fit to show. Safe from any thread.

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// "scheme://host:port" of `url`, with the scheme's default port filled in. A URL without a scheme
// is read as `defaultScheme`. Anything that does not parse gives "<invalid address>", never the
// text itself.
std::string redactedOrigin(std::string_view url, std::string_view defaultScheme = "http");

// The user name and password `url` carries, raw and percent-decoded, without duplicates or empty
// strings: the texts that must be kept out of anything shown or logged.
std::vector<std::string> urlCredentials(std::string_view url,
                                        std::string_view defaultScheme = "http");

}  // namespace korvane
