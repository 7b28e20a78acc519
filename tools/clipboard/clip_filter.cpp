#include "tools/clipboard/clip_filter.h"

#include "core/localized.h"

namespace korvane {

std::string clipFilterTitle(ClipFilter filter) {
    switch (filter) {
        case ClipFilter::all:
            return localized("ClipFilter", "All");
        case ClipFilter::pinned:
            return localized("ClipFilter", "Pinned");
        case ClipFilter::text:
            return localized("ClipFilter", "Text");
        case ClipFilter::links:
            return localized("ClipFilter", "Links");
        case ClipFilter::images:
            return localized("ClipFilter", "Images");
        case ClipFilter::files:
            return localized("ClipFilter", "Files");
        case ClipFilter::colors:
            return localized("ClipFilter", "Colors");
    }
    return {};
}

std::optional<std::string_view> clipFilterSymbolName(ClipFilter filter) {
    switch (filter) {
        case ClipFilter::all:
            return std::nullopt;
        case ClipFilter::pinned:
            return "pin.fill";
        case ClipFilter::text:
            return "text.alignleft";
        case ClipFilter::links:
            return "link";
        case ClipFilter::images:
            return "photo";
        case ClipFilter::files:
            return "doc";
        case ClipFilter::colors:
            return "paintpalette";
    }
    return std::nullopt;
}

bool clipFilterKeeps(ClipFilter filter, const Clip& clip) {
    switch (filter) {
        case ClipFilter::all:
            return true;
        case ClipFilter::pinned:
            return clip.isPinned;
        case ClipFilter::text:
            return clip.kind == ClipKind::text;
        case ClipFilter::links:
            return clip.kind == ClipKind::link;
        case ClipFilter::images:
            return clip.kind == ClipKind::image;
        case ClipFilter::files:
            return clip.kind == ClipKind::files;
        case ClipFilter::colors:
            return clip.kind == ClipKind::color;
    }
    return false;
}

std::vector<Clip> applyClipFilter(ClipFilter filter, const std::vector<Clip>& clips) {
    if (filter == ClipFilter::all)
        return clips;
    std::vector<Clip> kept;
    for (const Clip& clip : clips) {
        if (clipFilterKeeps(filter, clip))
            kept.push_back(clip);
    }
    return kept;
}

}  // namespace korvane
