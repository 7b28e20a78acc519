#include "island/home/widgets/tools/island_clipboard_widget_face.h"

#include <filesystem>

#include "core/localized.h"
#include "tools/clipboard/clips/clip_summary.h"
#include "tools/clipboard/clips/clip_text.h"

namespace korvane {
namespace {

constexpr std::size_t kClipWidgetHelpLimit = 400;
constexpr std::size_t kClipWidgetLabelLimit = 200;

std::string clipWidgetTrimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

std::string clipWidgetSymbol(ClipKind kind) {
    switch (kind) {
        case ClipKind::text:
            return "text.alignleft";
        case ClipKind::link:
            return "link";
        case ClipKind::files:
            return "doc";
        case ClipKind::image:
        case ClipKind::color:
            break;
    }
    return {};
}

IslandClipWidgetLine clipWidgetLine(const Clip& clip, bool medium, bool clickPastes, WallTime now,
                                    std::string_view locale) {
    IslandClipWidgetLine line;
    line.id = clip.id;
    line.kind = clip.kind;
    line.symbol = clipWidgetSymbol(clip.kind);
    line.line = islandClipWidgetLineText(clip);
    if (medium)
        line.age = clipRelativeAgeText(clip.lastCopiedAt, now, locale);
    line.help = islandClipWidgetHelpText(clip, clickPastes);
    line.accessibleLabel = islandClipWidgetAccessibilityLabel(clip);
    if (clip.kind == ClipKind::color && clip.colorHex)
        line.swatch = ClipColor::fromHex(*clip.colorHex);
    return line;
}

}  // namespace

std::string islandClipWidgetLineText(const Clip& clip) {
    switch (clip.kind) {
        case ClipKind::text:
            return clipWidgetTrimmed(clip.preview.value_or(""));
        case ClipKind::link: {
            auto [host, rest] = linkDisplayParts(clip.link.value_or(""));
            return host + rest.value_or("");
        }
        case ClipKind::image:
            if (auto size = clipSummaryText(clip, kClipWidgetHelpLimit))
                return *size;
            return clipKindTitle(ClipKind::image, 1);
        case ClipKind::files: {
            if (!clip.files || clip.files->empty())
                return {};
            std::string name = std::filesystem::path(clip.files->front()).filename().string();
            if (clip.files->size() > 1)
                name += " +" + std::to_string(clip.files->size() - 1);
            return name;
        }
        case ClipKind::color:
            return clip.colorHex.value_or("");
    }
    return {};
}

std::string islandClipWidgetHelpText(const Clip& clip, bool clickPastes) {
    const std::string click = clickPastes ? localized("IslandClipboardWidget", "Click to paste")
                                          : localized("IslandClipboardWidget", "Click to copy");
    if (auto summary = clipSummaryText(clip, kClipWidgetHelpLimit); summary && !summary->empty())
        return *summary + "\n\n" + click;
    return click;
}

std::string islandClipWidgetAccessibilityLabel(const Clip& clip) {
    const int count = clip.files ? static_cast<int>(clip.files->size()) : 1;
    std::string label = clipKindTitle(clip.kind, count);
    if (auto summary = clipSummaryText(clip, kClipWidgetLabelLimit); summary && !summary->empty())
        label += ", " + *summary;
    return label;
}

IslandClipboardWidgetFace islandClipboardWidgetFace(const IslandClipboardWidgetState& state,
                                                    bool medium, WallTime now,
                                                    std::string_view locale) {
    IslandClipboardWidgetFace face;
    const bool allowed = state.access == ClipboardAccess::allowed;
    // History that is off and holds no clip was never on (a new install): it is off, not paused.
    const bool neverKept = !state.historyEnabled && state.clips.empty();
    if (medium && !state.historyEnabled)
        face.badge = neverKept ? localized("IslandClipboardWidget", "Off")
                               : localized("IslandClipboardWidget", "Paused");
    else if (medium && !allowed)
        face.badge = localized("IslandClipboardWidget", "Not Allowed");
    const bool blocked = !medium && (!state.historyEnabled || !allowed);
    if (blocked && state.historyEnabled) {
        face.message = localized("IslandClipboardWidget", "Not Allowed");
        return face;
    }
    if (!blocked) {
        const std::size_t count = medium ? kIslandClipWidgetRows : 1;
        for (const Clip& clip : state.clips) {
            if (face.clips.size() == count)
                break;
            face.clips.push_back(clipWidgetLine(clip, medium, state.clickPastes, now, locale));
        }
    }
    if (face.clips.empty())
        face.message =
            state.historyEnabled ? localized("IslandClipboardWidget", "Nothing copied yet")
            : neverKept          ? localized("IslandClipboardWidget", "Clipboard history is off.")
                        : localized("IslandClipboardWidget", "Clipboard history is paused.");
    return face;
}

}  // namespace korvane
