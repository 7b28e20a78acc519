#pragma once

// The Clipboard widget's face: the newest clip as one card at the small size, the three newest as
// rows with their ages at the medium size; the header's badge ("Paused" while the history is off,
// "Not Allowed" while the desktop keeps other programs' copies from it; medium only), and the
// message in place of clips ("Not Allowed", "Nothing copied yet", "Clipboard history is
// paused."). The small size shows no clip while the history is off or not allowed. Every clip's
// text is shown as plain text. Pure; any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "tools/clipboard/clips/clip.h"
#include "tools/clipboard/clips/clip_color.h"
#include "tools/clipboard/clipboard_environment.h"

namespace korvane {

struct IslandClipWidgetLine {
    Uuid id;
    ClipKind kind = ClipKind::text;
    // "text.alignleft", "link" or "doc"; empty for pictures and colours.
    std::string symbol;
    std::string line;
    // The age against the drawing's moment; medium rows only.
    std::string age;
    std::string help;
    std::string accessibleLabel;
    // A colour clip's colour; none when it has none or it does not read (a clear swatch).
    std::optional<ClipColor> swatch;

    bool operator==(const IslandClipWidgetLine&) const = default;
};

struct IslandClipboardWidgetFace {
    std::string badge;
    // Shown in place of clips; empty while clips show.
    std::string message;
    std::vector<IslandClipWidgetLine> clips;

    bool operator==(const IslandClipboardWidgetFace&) const = default;
};

struct IslandClipboardWidgetState {
    const std::vector<Clip>& clips;  // newest first
    ClipboardAccess access = ClipboardAccess::allowed;
    bool historyEnabled = true;
    bool clickPastes = true;
};

inline constexpr std::size_t kIslandClipWidgetRows = 3;

// `locale` is an ICU locale id, empty for the process's.
IslandClipboardWidgetFace islandClipboardWidgetFace(const IslandClipboardWidgetState& state,
                                                    bool medium, WallTime now,
                                                    std::string_view locale = {});

// The text beside a clip's mark: a text's preview trimmed; a link's host (no "www.") and path; a
// picture's pixel size, else "Image"; the first file's name and "+n" for the n others; a
// colour's hex.
std::string islandClipWidgetLineText(const Clip& clip);
// The summary, then "Click to paste" or "Click to copy", a blank line between.
std::string islandClipWidgetHelpText(const Clip& clip, bool clickPastes);
// The kind's title, then the summary, a comma between.
std::string islandClipWidgetAccessibilityLabel(const Clip& clip);

}  // namespace korvane
