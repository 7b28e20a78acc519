#pragma once

// The project's one URL helper, over libcurl's URL parser: the parts of a URL a caller needs (its
// path, a reference resolved against it) and its safe forms for log lines and error messages. A
// URL may carry a user name and password (a proxy "http://user:pass@host:3128") or secrets in its
// path and query; only the origin, "scheme://host:port", is fit to show. Safe from any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// "scheme://host:port" of `url` (scheme in lower case, the scheme's default port filled in), or
// nothing when `url` does not parse or has no host. A URL without a scheme is read as
// `defaultScheme`.
std::optional<std::string> urlOrigin(std::string_view url, std::string_view defaultScheme = "http");

// urlOrigin(), or "<invalid address>" when there is none: never the text itself.
std::string redactedOrigin(std::string_view url, std::string_view defaultScheme = "http");

// The user name and password `url` carries, raw and percent-decoded, without duplicates or empty
// strings: the texts that must be kept out of anything shown or logged.
std::vector<std::string> urlCredentials(std::string_view url,
                                        std::string_view defaultScheme = "http");

// The path of `url` without scheme, host or query ("/api/models/a/b/tree/main"), or nothing when
// `url` does not parse as an absolute URL.
std::optional<std::string> urlPath(std::string_view url);

// The parts of an absolute URL as written: the scheme in lower case, the host (an IPv6 literal in
// brackets), the port only when the text names one, and the path ("/" when it has none). Nothing
// when `url` does not parse or has no host. Any scheme parses.
struct UrlParts {
    std::string scheme;
    std::string host;
    std::optional<std::string> port;
    std::string path;
};
std::optional<UrlParts> urlParts(std::string_view url);

// The host libcurl connects to for the absolute URL `url`: its host as urlParts reads it, a name
// that is not ASCII mapped as libcurl's own IDNA step maps it before the name is resolved
// ("https://１２７.０.０.１/" connects to "127.0.0.1", "https://münchen.de/" to
// "xn--mnchen-3ya.de"). Nothing when `url` does not parse or has no host, or when its host has no
// such form (under a locale that is not UTF-8 libcurl maps no name that is not ASCII): libcurl
// then connects nowhere either.
std::optional<std::string> urlConnectionHost(std::string_view url);

// `reference` (absolute, or relative such as a redirect's Location) read against `base`, or
// nothing when either does not parse.
std::optional<std::string> resolvedUrl(std::string_view base, std::string_view reference);

}  // namespace korvane
