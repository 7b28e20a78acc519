#include "speech/hub/hub_tree_lister.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "core/text/ascii_text.h"
#include "core/json/json.h"
#include "core/http/url.h"
#include "speech/hub/hub_response.h"
#include "speech/hub/repo_path.h"

namespace korvane::speech {

namespace {

const AppLogger& listerLogger() {
    static const AppLogger* logger = new AppLogger("HFTreeLister");
    return *logger;
}

bool isListingWebAddress(std::string_view url) {
    const auto lower = asciiLowercased(url.substr(0, 8));
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           urlOrigin(url).has_value();
}

struct Lister {
    std::string repoID;
    std::string revision;
    const HubContext& context;
    const ListTreeInclude& include;
    int pageLimit;
    int pagesFetched = 0;

    HubResult<void> listFolder(const std::string& folder, std::vector<RemoteFile>& result) {
        const std::string apiPath =
            folder.empty() ? "tree/" + revision : "tree/" + revision + "/" + folder;
        auto first = context.hubRegistry().apiModelsURL(repoID, apiPath);
        if (!first)
            return fail(HubError(first.error()));

        std::optional<std::string> next = std::move(first).value();
        std::set<std::string> requested;
        while (next) {
            if (requested.contains(*next)) {
                listerLogger().warning(
                    "Pagination cursor for {} repeats {}; stopping after {} page(s).",
                    folder.empty() ? "repo root" : folder, *next, requested.size());
                return {};
            }
            if (pagesFetched >= pageLimit)
                return fail(HubError(DownloadError::listingTooLong(folder, pageLimit)));
            ++pagesFetched;
            requested.insert(*next);

            auto page = fetchListingPage(*next, context);
            if (!page)
                return fail(page.error());
            if (page->status == 429 || page->status == 503) {
                const std::string subject =
                    folder.empty() ? "listing files" : "listing files in " + folder;
                return fail(HubError(DownloadError::rateLimited(
                    page->status,
                    fmt::format("Rate limited while {} (HTTP {})", subject, page->status))));
            }
            if (auto checked = rejectHTMLListingBody(page->body, folder); !checked)
                return checked;
            auto parsed = parseJson(page->body);
            if (!parsed)
                return fail(HubError(parsed.error()));
            const auto& entries = *parsed;
            if (!entries.is_array() ||
                !std::all_of(entries.begin(), entries.end(),
                             [](const auto& entry) { return entry.is_object(); })) {
                return fail(HubError(DownloadError::invalidResponse()));
            }
            for (const auto& entry : entries) {
                if (auto walked = walkEntry(entry, result); !walked)
                    return walked;
            }
            next = nextPageURL(page->headers);
        }
        return {};
    }

    HubResult<void> walkEntry(const nlohmann::json& entry, std::vector<RemoteFile>& result) {
        const auto path = jsonGet<std::string>(entry, "path");
        const auto type = jsonGet<std::string>(entry, "type");
        if (!path || !type)
            return {};
        const bool isDirectory = *type == "directory";
        if (!isDirectory && *type != "file")
            return {};
        // The path becomes a file name under the models folder: refuse anything that could
        // leave the repository's folder.
        if (!isSafeRepoPath(*path)) {
            listerLogger().warning("Skipping listing entry with an unsafe path in {}", repoID);
            return {};
        }
        if (!include(*path, isDirectory))
            return {};
        if (isDirectory) {
            std::vector<RemoteFile> nested;
            if (auto listed = listFolder(*path, nested); !listed)
                return listed;
            result.insert(result.end(), std::make_move_iterator(nested.begin()),
                          std::make_move_iterator(nested.end()));
            return {};
        }
        const auto& size = entry.find("size");
        std::int64_t bytes = -1;
        if (size != entry.end() && size->is_number_integer()) {
            if (auto value = jsonAs<std::int64_t>(*size))
                bytes = *value;
        }
        result.push_back({*path, bytes});
        return {};
    }
};

}  // namespace

HubResult<std::vector<RemoteFile>> listTree(std::string_view repoID, std::string_view revision,
                                            std::string_view path, const HubContext& context,
                                            const ListTreeInclude& include, int pageLimit) {
    Lister lister{std::string(repoID), std::string(revision), context, include, pageLimit};
    std::vector<RemoteFile> result;
    if (auto listed = lister.listFolder(std::string(path), result); !listed)
        return fail(listed.error());
    return result;
}

HubResult<HttpResponse> fetchListingPage(const std::string& url, const HubContext& context) {
    return authorizedHubGet(url, "listTree(" + urlPathOf(url) + ")", context);
}

std::optional<std::string> nextPageURL(const HttpHeaders& headers) {
    const auto header = headers.value("Link");
    if (!header)
        return std::nullopt;
    std::string_view remaining(*header);
    while (!remaining.empty()) {
        const auto open = remaining.find('<');
        if (open == std::string_view::npos)
            return std::nullopt;
        const auto close = remaining.find('>', open + 1);
        if (close == std::string_view::npos)
            return std::nullopt;
        const auto target = remaining.substr(open + 1, close - open - 1);
        const auto comma = remaining.find(',', close + 1);
        const auto parameters = asciiLowercased(remaining.substr(
            close + 1, comma == std::string_view::npos ? remaining.npos : comma - close - 1));
        if (const auto rel = parameters.find("rel="); rel != std::string::npos) {
            std::string_view value(parameters);
            value = value.substr(rel + 4);
            value = value.substr(0, value.find(';'));
            value = trimmedAscii(trimmedAscii(value, " "), "\"");
            while (!value.empty()) {
                const auto blank = value.find(' ');
                if (value.substr(0, blank) == "next") {
                    if (!isListingWebAddress(target))
                        return std::nullopt;
                    return std::string(target);
                }
                if (blank == std::string_view::npos)
                    break;
                value.remove_prefix(blank + 1);
            }
        }
        if (comma == std::string_view::npos)
            break;
        remaining.remove_prefix(comma + 1);
    }
    return std::nullopt;
}

}  // namespace korvane::speech
