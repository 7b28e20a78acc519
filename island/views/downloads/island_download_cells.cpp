#include "island/views/downloads/island_download_cells.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/text/ascii_text.h"
#include "core/format/byte_count_format.h"
#include "core/localized.h"
#include "core/text/unicode_text.h"
#include "island/views/downloads/download_texts.h"
#include "platform/files/file_types.h"
#include "tools/downloads/download_folders.h"
#include "tools/downloads/downloads_scanner.h"

namespace korvane {
namespace {

constexpr const char* kCellSeparator = " \u00b7 ";

// The parts that hold text, with `separator` between them.
std::string joinedNonEmpty(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (const std::string& part : parts) {
        if (part.empty())
            continue;
        text += (text.empty() ? "" : separator) + part;
    }
    return text;
}

std::string extensionOf(std::string_view name) {
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string() : asciiLowercased(name.substr(dot + 1));
}

// The type's words for the help text, from its MIME type's family.
std::string kindWord(const DownloadItem& item, const platform::FileTypes& types) {
    if (item.isFolder)
        return localized("IslandDownloadCell", "Folder");
    const std::string symbol = islandDownloadSymbol(item, types);
    if (symbol == "photo")
        return localized("IslandDownloadCell", "Image");
    if (symbol == "film")
        return localized("IslandDownloadCell", "Video");
    if (symbol == "music.note")
        return localized("IslandDownloadCell", "Audio");
    if (symbol == "doc.zipper")
        return localized("IslandDownloadCell", "Archive");
    if (symbol == "doc.text")
        return localized("IslandDownloadCell", "Document");
    return {};
}

}  // namespace

namespace {

bool startsWithAny(std::string_view text, std::initializer_list<std::string_view> starts) {
    return std::any_of(starts.begin(), starts.end(),
                       [&](std::string_view start) { return text.starts_with(start); });
}

bool containsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
    return std::any_of(parts.begin(), parts.end(), [&](std::string_view part) {
        return text.find(part) != std::string_view::npos;
    });
}

// The symbol of a MIME type: its family's, or the plain document's for a type of none.
std::string symbolOfType(std::string_view type) {
    if (type.starts_with("image/"))
        return "photo";
    if (type.starts_with("video/"))
        return "film";
    if (type.starts_with("audio/"))
        return "music.note";
    if (containsAny(type, {"zip", "tar", "compressed", "x-7z", "rar", "x-xz", "bzip", "zstd",
                           "x-cd-image", "iso9660", "debian.binary-package"}))
        return "doc.zipper";
    if (type.starts_with("text/") || type == "application/pdf" ||
        startsWithAny(type, {"application/vnd.oasis.opendocument.text", "application/msword",
                             "application/vnd.openxmlformats-officedocument.wordprocessingml",
                             "application/rtf"}))
        return "doc.text";
    return "doc";
}

// The symbol of a file-name extension (lower case); none for an extension of no family.
std::optional<std::string> symbolOfExtension(std::string_view extension) {
    const auto is = [&](std::initializer_list<std::string_view> names) {
        return std::find(names.begin(), names.end(), extension) != names.end();
    };
    if (is({"png", "jpg", "jpeg", "gif", "webp", "heic", "svg"}))
        return "photo";
    if (is({"mp4", "mkv", "mov", "webm", "avi"}))
        return "film";
    if (is({"mp3", "flac", "ogg", "wav", "m4a", "opus"}))
        return "music.note";
    if (is({"zip", "gz", "tgz", "xz", "bz2", "7z", "rar", "zst", "deb", "iso"}))
        return "doc.zipper";
    if (is({"pdf", "txt", "md", "odt", "doc", "docx", "rtf", "csv"}))
        return "doc.text";
    return std::nullopt;
}

}  // namespace

std::string islandDownloadSymbol(const DownloadItem& item, const platform::FileTypes& types) {
    if (item.isFolder)
        return "folder.fill";
    // A finished file's recorded type wins over its name ("scan.png" recorded as a PDF is a
    // document) where the desktop knows that type; a file still arriving, one without a type and
    // one of a type the desktop does not know go by their (final) name.
    if (item.isFinished() && item.typeIdentifier && types.isKnownType(*item.typeIdentifier))
        return symbolOfType(*item.typeIdentifier);
    return symbolOfExtension(extensionOf(item.name)).value_or("doc");
}

IslandDownloadCell islandDownloadCell(const DownloadItem& item, WallTime now,
                                      std::string_view locale,
                                      const std::optional<std::string>& folderName,
                                      const platform::FileTypes& types) {
    IslandDownloadCell cell;
    cell.id = item.id;
    cell.name = item.name;
    cell.symbol = islandDownloadSymbol(item, types);
    cell.finished = item.isFinished();
    cell.active = item.isActive();
    cell.held = !cell.finished && !cell.active;
    cell.statusLines = downloadStatusLines(item, locale);
    const std::string date = downloadDateText(item.added, now, locale);

    if (cell.finished) {
        std::string kind = item.isFolder ? localized("IslandDownloadCell", "Folder") : "";
        if (!item.isFolder && item.source)
            kind = displayHost(*item.source).value_or("");
        cell.kindText = joinedNonEmpty({kind, folderName.value_or("")}, kCellSeparator);
        cell.sizeText = item.isFolder || !item.size ? "" : formatFileSize(*item.size);
        cell.trailingText = date;
        std::vector<std::string> facts{kindWord(item, types)};
        if (item.size && !item.isFolder)
            facts.push_back(formatFileSize(*item.size));
        if (item.source)
            facts.push_back(displayHost(*item.source).value_or(""));
        facts.push_back(date);
        cell.help = joinedNonEmpty({item.name, joinedNonEmpty(facts, kCellSeparator),
                            localized("IslandDownloadCell",
                                      "Click to open, or drag into any app. Ctrl+click to show it "
                                      "in the file manager.")},
                           "\n");
        cell.accessibleValue = joinedNonEmpty({downloadDetailText(item), date}, ", ");
        cell.rowButtons = {IslandDownloadButtonKind::showInFinder, IslandDownloadButtonKind::more};
        cell.tileButtons = {IslandDownloadButtonKind::more};
        return cell;
    }

    const DownloadProgress progress = item.progress.value_or(DownloadProgress{});
    if (progress.total && *progress.total >= 1)
        cell.fraction = std::clamp(
            static_cast<double>(progress.completed) / static_cast<double>(*progress.total), 0.0,
            1.0);
    cell.trailingText = cell.fraction ? downloadPercentText(*cell.fraction, locale) : "";
    const std::string longest = cell.statusLines.empty() ? "" : cell.statusLines.front();
    cell.help = item.name + "\n" + longest;
    std::vector<std::string> value;
    if (item.status == DownloadStatus::downloading) {
        value.push_back(progress.isPaused ? localized("IslandDownloadCell", "Paused")
                                          : localized("IslandDownloadCell", "Downloading\u2026"));
        if (cell.fraction)
            value.push_back(downloadPercentText(*cell.fraction, locale));
    }
    value.push_back(longest);
    value.push_back(date);
    cell.accessibleValue = joinedNonEmpty(value, ", ");

    if (item.status == DownloadStatus::stalled)
        cell.rowButtons = {IslandDownloadButtonKind::showInFinder};
    if (item.status == DownloadStatus::downloading) {
        if (progress.canPause)
            cell.rowButtons.push_back(progress.isPaused ? IslandDownloadButtonKind::resume
                                                        : IslandDownloadButtonKind::pause);
        if (progress.canCancel) {
            cell.rowButtons.push_back(IslandDownloadButtonKind::stop);
            cell.tileButtons.push_back(IslandDownloadButtonKind::stop);
        }
    }
    cell.rowButtons.push_back(IslandDownloadButtonKind::more);
    cell.tileButtons.push_back(IslandDownloadButtonKind::more);
    return cell;
}

std::vector<IslandDownloadMenuItem> islandDownloadMenuItems(const DownloadItem& item) {
    using M = IslandDownloadMenuItem;
    const bool link = item.source && item.source->file;
    std::vector<M> items;
    switch (item.status) {
        case DownloadStatus::downloading: {
            const DownloadProgress progress = item.progress.value_or(DownloadProgress{});
            items.push_back(M::showInFinder);
            if (progress.canPause)
                items.push_back(progress.isPaused ? M::resume : M::pause);
            if (link)
                items.push_back(M::copyLink);
            if (progress.canCancel)
                items.push_back(M::stop);
            break;
        }
        case DownloadStatus::stalled:
            items = {M::showInFinder};
            if (link)
                items.push_back(M::copyLink);
            items.push_back(M::trash);
            break;
        case DownloadStatus::finished:
            items = {M::open, M::showInFinder, M::copy};
            if (link)
                items.push_back(M::copyLink);
            items.push_back(M::trash);
            break;
    }
    return items;
}

std::string islandDownloadMenuTitle(IslandDownloadMenuItem item) {
    switch (item) {
        case IslandDownloadMenuItem::open:
            return localized("IslandDownloadMenu", "Open");
        case IslandDownloadMenuItem::showInFinder:
            return localized("IslandDownloadMenu", "Show in File Manager");
        case IslandDownloadMenuItem::copy:
            return localized("IslandDownloadMenu", "Copy");
        case IslandDownloadMenuItem::copyLink:
            return localized("IslandDownloadMenu", "Copy Download Link");
        case IslandDownloadMenuItem::pause:
            return localized("IslandDownloadMenu", "Pause");
        case IslandDownloadMenuItem::resume:
            return localized("IslandDownloadMenu", "Resume");
        case IslandDownloadMenuItem::stop:
            return localized("IslandDownloadMenu", "Stop Download");
        case IslandDownloadMenuItem::trash:
            return localized("IslandDownloadMenu", "Move to Trash");
    }
    return {};
}

std::string islandDownloadMenuSymbol(IslandDownloadMenuItem item) {
    switch (item) {
        case IslandDownloadMenuItem::open:
            return "arrow.up.forward.app";
        case IslandDownloadMenuItem::showInFinder:
            return "folder";
        case IslandDownloadMenuItem::copy:
            return "doc.on.doc";
        case IslandDownloadMenuItem::copyLink:
            return "link";
        case IslandDownloadMenuItem::pause:
            return "pause.fill";
        case IslandDownloadMenuItem::resume:
            return "play.fill";
        case IslandDownloadMenuItem::stop:
            return "xmark.circle";
        case IslandDownloadMenuItem::trash:
            return "trash";
    }
    return {};
}

bool islandDownloadMenuItemIsDestructive(IslandDownloadMenuItem item) {
    return item == IslandDownloadMenuItem::stop || item == IslandDownloadMenuItem::trash;
}

std::string islandDownloadButtonTitle(IslandDownloadButtonKind kind) {
    switch (kind) {
        case IslandDownloadButtonKind::showInFinder:
            return localized("IslandDownloadButtons", "Show in File Manager");
        case IslandDownloadButtonKind::pause:
            return localized("IslandDownloadButtons", "Pause");
        case IslandDownloadButtonKind::resume:
            return localized("IslandDownloadButtons", "Resume");
        case IslandDownloadButtonKind::stop:
            return localized("IslandDownloadButtons", "Stop Download");
        case IslandDownloadButtonKind::more:
            return localized("IslandDownloadButtons", "More");
    }
    return {};
}

std::string islandDownloadButtonSymbol(IslandDownloadButtonKind kind) {
    switch (kind) {
        case IslandDownloadButtonKind::showInFinder:
            return "magnifyingglass";
        case IslandDownloadButtonKind::pause:
            return "pause.fill";
        case IslandDownloadButtonKind::resume:
            return "play.fill";
        case IslandDownloadButtonKind::stop:
            return "xmark";
        case IslandDownloadButtonKind::more:
            return "ellipsis";
    }
    return {};
}

std::vector<std::string> downloadNameLines(std::string_view name,
                                           const std::function<bool(std::string_view)>& fits) {
    if (fits(name))
        return {std::string(name)};
    const std::vector<std::string> characters = graphemeClusters(name);
    const auto prefix = [&](std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i)
            text += characters[i];
        return text;
    };
    std::size_t low = 1;
    std::size_t high = characters.size();
    std::size_t best = 0;
    while (low <= high) {
        const std::size_t middle = (low + high) / 2;
        if (fits(prefix(middle))) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    if (best == 0)
        return {std::string(name)};
    std::size_t breakAt = best;
    const std::vector<std::vector<std::string_view>> groups = {{" "}, {"-", "_"}, {"."}};
    for (const auto& group : groups) {
        std::optional<std::size_t> found;
        for (std::size_t p = best; p >= 1; --p) {
            if (std::find(group.begin(), group.end(), characters[p - 1]) != group.end()) {
                if (p >= best / 3)
                    found = p;
                break;
            }
        }
        if (found) {
            breakAt = *found;
            break;
        }
    }
    const auto trimmed = [](std::string text) {
        const auto blank = [](char c) { return c == ' ' || c == '\t'; };
        while (!text.empty() && blank(text.front()))
            text.erase(text.begin());
        while (!text.empty() && blank(text.back()))
            text.pop_back();
        return text;
    };
    std::string rest;
    for (std::size_t i = breakAt; i < characters.size(); ++i)
        rest += characters[i];
    std::string first = trimmed(prefix(breakAt));
    rest = trimmed(rest);
    if (rest.empty())
        return {first};
    return {first, rest};
}

Rect islandDownloadMenuFrame(const Rect& cell, const Size& area, std::size_t itemCount,
                             bool hasDivider, double need) {
    const double n = static_cast<double>(itemCount);
    const double width = std::max(kIslandDownloadMenuWidth, need);
    const double height = 28 * n + 2 * std::max(0.0, n - 1) + (hasDivider ? 7 : 0) + 10;
    const double lowest = std::max(0.0, area.height + 14 - height);
    const double top = cell.y;
    const double bottom = cell.y + cell.height;
    const double right = cell.x + cell.width;
    double x = 0;
    double y = 0;
    if (cell.width > area.width / 2) {
        x = std::max(0.0, right - width - 8);
        if (bottom + 2 <= lowest)
            y = bottom + 2;
        else if (top - 2 - height >= 0)
            y = top - 2 - height;
        else
            y = std::min(std::max(bottom + 2, 0.0), lowest);
    } else {
        x = right + 6 + width <= area.width ? right + 6 : std::max(0.0, cell.x - 6 - width);
        y = std::min(lowest, std::max(0.0, top));
    }
    return Rect{x, y, width, height};
}

}  // namespace korvane
