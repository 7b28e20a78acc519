#include "island/views/clipboard/island_clip_menu_items.h"

#include <algorithm>

#include "core/localized.h"

namespace korvane {

namespace {

constexpr double kClipMenuPanelWidth = 250;
constexpr double kClipMenuCardGap = 6;
constexpr double kClipMenuBelowContainer = 14;

}  // namespace

std::string islandClipMenuItemId(IslandClipMenuItem item) {
    switch (item) {
        case IslandClipMenuItem::showInFinder:
            return "finder";
        case IslandClipMenuItem::paste:
            return "paste";
        case IslandClipMenuItem::copy:
            return "copy";
        case IslandClipMenuItem::pastePlainText:
            return "plain";
        case IslandClipMenuItem::openLink:
            return "link";
        case IslandClipMenuItem::copyText:
            return "text";
        case IslandClipMenuItem::remove:
            break;
    }
    return "delete";
}

std::string islandClipMenuItemTitle(IslandClipMenuItem item) {
    switch (item) {
        case IslandClipMenuItem::showInFinder:
            return localized("IslandClipMenu", "Show in File Manager");
        case IslandClipMenuItem::paste:
            return localized("IslandClipMenu", "Paste");
        case IslandClipMenuItem::copy:
            return localized("IslandClipMenu", "Copy");
        case IslandClipMenuItem::pastePlainText:
            return localized("IslandClipMenu", "Paste as Plain Text");
        case IslandClipMenuItem::openLink:
            return localized("IslandClipMenu", "Open Link");
        case IslandClipMenuItem::copyText:
            return localized("IslandClipMenu", "Copy Text");
        case IslandClipMenuItem::remove:
            break;
    }
    return localized("IslandClipMenu", "Delete");
}

std::string islandClipMenuItemSymbol(IslandClipMenuItem item) {
    switch (item) {
        case IslandClipMenuItem::showInFinder:
            return "folder";
        case IslandClipMenuItem::paste:
            return "doc.on.clipboard";
        case IslandClipMenuItem::copy:
            return "doc.on.doc";
        case IslandClipMenuItem::pastePlainText:
            return "textformat";
        case IslandClipMenuItem::openLink:
            return "safari";
        case IslandClipMenuItem::copyText:
            return "text.viewfinder";
        case IslandClipMenuItem::remove:
            break;
    }
    return "trash";
}

bool clipHasExistingFile(const Clip& clip, const std::set<std::string>& missingFiles) {
    if (!clip.files)
        return false;
    return std::any_of(clip.files->begin(), clip.files->end(),
                       [&](const std::string& path) { return !missingFiles.contains(path); });
}

std::vector<IslandClipMenuRow> islandClipMenuRows(const Clip& clip, bool clickPastes,
                                                  bool filesExist) {
    using Item = IslandClipMenuItem;
    std::vector<IslandClipMenuRow> rows;
    rows.push_back({clickPastes ? Item::copy : Item::paste});
    if (clip.hasRichText && (clip.kind == ClipKind::text || clip.kind == ClipKind::link))
        rows.push_back({Item::pastePlainText});
    switch (clip.kind) {
        case ClipKind::link:
            rows.push_back({Item::openLink});
            break;
        case ClipKind::image:
            rows.push_back({Item::copyText});
            break;
        case ClipKind::files:
            rows.push_back({Item::showInFinder, filesExist});
            break;
        case ClipKind::text:
        case ClipKind::color:
            break;
    }
    rows.push_back({Item::remove});
    return rows;
}

double islandClipMenuHeight(std::size_t rows) {
    const double n = static_cast<double>(rows);
    return 28 * n + 2 * std::max(n - 1, 0.0) + 7 + 10;
}

IslandClipMenuPlace islandClipMenuPlace(double cardX, double cardY, double cardWidth,
                                        double containerWidth, double containerHeight,
                                        std::size_t rows) {
    const double right = cardX + cardWidth;
    const double x = right + kClipMenuCardGap + kClipMenuPanelWidth <= containerWidth
                         ? right + kClipMenuCardGap
                         : std::max(cardX - kClipMenuCardGap - kClipMenuPanelWidth, 0.0);
    const double height = islandClipMenuHeight(rows);
    const double y = std::min(std::max(containerHeight + kClipMenuBelowContainer - height, 0.0),
                              std::max(cardY, 0.0));
    return {x, y};
}

}  // namespace korvane
