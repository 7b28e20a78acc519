#include "tools/downloads/downloads_scanner.h"

#include "core/text/ascii_text.h"
#include "core/http/url.h"
#include "platform/files/folder_scanner.h"
#include "tools/downloads/download_folders.h"

namespace korvane {
namespace {

std::optional<std::string> webAddress(const std::optional<std::string>& text) {
    if (!text)
        return std::nullopt;
    const auto parts = urlParts(*text);
    if (!parts || parts->host.empty() || (parts->scheme != "http" && parts->scheme != "https"))
        return std::nullopt;
    return *text;
}

std::string childPath(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

}  // namespace

std::optional<DownloadSource> downloadSourceFrom(const std::optional<std::string>& origin,
                                                 const std::optional<std::string>& referrer) {
    std::vector<std::string> accepted;
    for (const auto* text : {&origin, &referrer}) {
        if (auto address = webAddress(*text))
            accepted.push_back(std::move(*address));
    }
    if (accepted.empty())
        return std::nullopt;
    DownloadSource source{accepted[0], std::nullopt};
    if (accepted.size() > 1)
        source.page = accepted[1];
    return source;
}

std::optional<std::string> displayHost(const DownloadSource& source) {
    std::optional<UrlParts> parts;
    if (source.page)
        parts = urlParts(*source.page);
    if ((!parts || parts->host.empty()) && source.file)
        parts = urlParts(*source.file);
    if (!parts || parts->host.empty())
        return std::nullopt;
    std::string host = asciiLowercased(parts->host);
    if (host.starts_with("www."))
        host.erase(0, 4);
    return host;
}

namespace DownloadsScanner {

std::optional<Reading> reading(const platform::FolderScanner& scanner, const std::string& path) {
    const auto status = scanner.status(path);
    if (!status)
        return std::nullopt;
    if (!status->isDirectory)
        return Reading{status->size, status->modified};
    const std::string inner = childPath(path, finalDownloadName(lastPathComponent(path)));
    if (const auto data = scanner.status(inner); data && !data->isDirectory)
        return Reading{data->size, data->modified};
    return Reading{0, status->modified};
}

std::optional<std::vector<DownloadEntry>> entries(const platform::FolderScanner& scanner,
                                                  const std::string& folder) {
    const auto items = scanner.list(folder);
    if (!items)
        return std::nullopt;
    std::vector<DownloadEntry> entries;
    entries.reserve(items->size());
    for (const platform::FolderItem& item : *items) {
        if (isIgnoredDownloadName(item.name))
            continue;
        DownloadEntry entry;
        entry.path = childPath(folder, item.name);
        entry.added = item.added;
        entry.modified = item.modified;
        if (item.isDirectory) {
            if (partialDownloadExtension(item.name) == "download") {
                const auto inside = reading(scanner, entry.path);
                entry.bundledSize = inside ? inside->size : 0;
                if (inside)
                    entry.modified = inside->modified;
            } else {
                entry.isFolder = true;
            }
        } else {
            entry.size = item.size;
            entry.typeIdentifier = item.mimeType;
            entry.source = downloadSourceFrom(item.originUrl, item.referrerUrl);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace DownloadsScanner
}  // namespace korvane
