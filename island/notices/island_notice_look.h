#pragma once

// What the dropped notice draws for each notice kind: which form (a level row, a one-line row, a
// two-line banner, a message row, the translation or app-notification card, a reminder card), its
// symbol and circle, its texts, the button it offers and the action that button raises, and how
// far the content keeps from the island's edge. Fixed words come from the string table; names,
// titles and file names from the notice are shown as they stand. Plain functions, any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "island/notices/island_notice.h"
#include "tools/island_notice_action.h"

namespace korvane {

struct IslandMetrics;

// The content view a notice kind is drawn with.
enum class IslandNoticeForm {
    levelRow,
    row,
    banner,
    message,
    translation,
    appNotification,
    reminder
};

// The circle behind a banner's glyph (the symbol is drawn in black on it).
enum class IslandGlyphCircle { white, green, warningRed, meetingGreen };

// The colour of a row's symbol or of a message's symbol.
enum class IslandNoticeSymbolColour {
    white,
    microphoneRed,
    plain,
    translation,
    cleanup,
    edit,
    reminder,
    failure,
};

struct IslandNoticeLook {
    IslandNoticeForm form = IslandNoticeForm::row;
    // Left and right padding of the content; `paddedAllRound` pads the top and bottom as well.
    double sidePadding = 14;
    bool paddedAllRound = false;

    std::string symbol;
    IslandNoticeSymbolColour symbolColour = IslandNoticeSymbolColour::white;
    IslandGlyphCircle circle = IslandGlyphCircle::white;

    std::string title;
    // The second line; absent when the banner has none.
    std::optional<std::string> detail;

    // The banner's trailing button and what it asks for; absent: no button.
    std::string buttonTitle;
    std::string buttonSymbol;
    std::optional<IslandNoticeAction> buttonAction;
    // A round symbol button before it, with its help text; absent: none.
    std::string roundButtonSymbol;
    std::string roundButtonHelp;
    std::optional<IslandNoticeAction> roundButtonAction;
    // The moment the second line counts down to ("Back on in 12 s"), in place of `detail`.
    std::optional<WallTime> countdownUntil;
    // The power banner's percentage, in warning red for a low battery.
    std::string percentText;
    bool percentWarning = false;
};

// The look of `notice` in `locale` (an ICU locale id or BCP 47 tag).
IslandNoticeLook islandNoticeLook(const IslandNotice& notice, std::string_view locale);

// The space between the notice's content and the island's attached edge: below the ridud the
// compact island's height, else 0 for a row and 6 for every other layout.
double islandNoticeEdgeInset(const IslandMetrics& metrics, IslandNoticeSize::Kind layout);

// The power banner's second line: "Calculating…" without an estimate, else the short duration of
// the minutes followed by " until full" (charging) or " left".
std::string islandPowerRemainingText(std::optional<int> minutes, bool charging,
                                     std::string_view locale);

// The drive banner's second line while mounted: the formatted capacity and " · Connected", or
// "Connected" alone without a capacity.
std::string islandDriveMountedDetail(std::optional<std::int64_t> capacity);

// The accessory an accessory notice names, by index in `accessories`: the first whose name equals
// `name`; else the first whose name contains it or is contained in it, case-insensitively; none
// for an empty name (an empty name would be part of every name).
std::optional<std::size_t> islandMatchingAccessory(std::string_view name,
                                                   const std::vector<std::string>& accessories);

}  // namespace korvane
