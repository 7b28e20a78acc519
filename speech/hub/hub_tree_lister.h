#pragma once

// Hub repository listing: which files a repository holds below a folder at a revision, and their
// sizes. Pages are fetched one at a time by the authorised request convention (hub_http.h),
// following the server's "Link: <...>; rel=next" headers; sub-folders that the caller's predicate
// admits are listed depth-first in place of their entry. Blocks; run it on a worker.
//
// Untrusted input is held to account: an entry whose path is not a safe repository path
// (repo_path.h) is skipped with a warning, a page address that repeats stops that folder's paging
// (warning, the records so far are kept), and a listing that needs more than `pageLimit` pages in
// all fails with listingTooLong instead of running on.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/http/http_headers.h"
#include "speech/hub/hub_http.h"

namespace korvane::speech {

struct RemoteFile {
    // Path inside the repository, "/"-separated, no leading "/".
    std::string path;
    // Size in bytes; -1 when the entry carries no integer size.
    std::int64_t size = -1;
    bool operator==(const RemoteFile&) const = default;
};

// Called with an entry's path and whether it is a folder; true admits it.
using ListTreeInclude = std::function<bool(std::string_view path, bool isDirectory)>;

inline constexpr int kListTreePageLimit = 10000;

HubResult<std::vector<RemoteFile>> listTree(std::string_view repoID, std::string_view revision,
                                            std::string_view path, const HubContext& context,
                                            const ListTreeInclude& include,
                                            int pageLimit = kListTreePageLimit);

// One page, by the authorised request with the operation "listTree(<page path>)".
HubResult<HttpResponse> fetchListingPage(const std::string& url, const HubContext& context);

// The target of the first link whose relations include "next", when it is an absolute http(s)
// address; nothing otherwise.
std::optional<std::string> nextPageURL(const HttpHeaders& headers);

}  // namespace korvane::speech
