#pragma once

// What the island's Quick Controls page reads and does over the shared settings: the context of
// its tiles (switches, readiness and the chips' language labels), each tile's shortcut, tooltip
// and whether a click presses it, what a click on a tile does, the entries of each chooser, and the
// engine names of its setting buttons. The page model (island/views/quick_controls/) calls these
// on every redraw; quick_control_model.h builds the rows and applies the picks.
// Main thread for the functions that take the settings.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictation/quick_control_model.h"
#include "settings/shortcuts/shortcut.h"

namespace korvane {

class AppSettings;

// What the page reads besides the settings, as it is when the page draws.
struct QuickControlReadings {
    // The speech models' download states (ModelManager::states).
    const std::map<std::string, ModelDownloadState>& speechStates;
    const PolishModelStates& polish;
    // Whether the text engine of a choice id can run now; empty: none can.
    const std::function<bool(std::string_view engineID)>& engineReady;
};

// The short label of a language code on a chip: its language subtag (before "-" or "_")
// upper-cased, whole: "de" gives DE, "pt-BR" PT, "fil" FIL, "zh_Hant" ZH. An empty code gives
// "?"; bytes that are no UTF-8 show as replacement characters.
std::string quickLanguageLabel(std::string_view code);

QuickControlContext makeQuickControlContext(const AppSettings& settings,
                                            const QuickControlReadings& readings);

// The shortcut a control's tile shows: none for Cleanup and for Translate Dictation while its
// shortcut is unset.
std::optional<Shortcut> quickControlShortcut(const AppSettings& settings, QuickControl control);

// A tile's tooltip: "Title — reason" while it cannot run; else "Title · Ctrl Alt D" with its
// shortcut's key caps; else the title alone.
std::string quickTileHelp(QuickControl control, const std::optional<std::string>& reason,
                          const std::optional<Shortcut>& shortcut);

// Whether a click reaches the tile: always, except Dictate, which only opens the settings while it
// cannot run or its language list when the model lets the user choose one.
bool quickTilePressable(QuickControl control, const QuickControlState& state);

// What a click on a tile asks of the page besides what it writes: a settings place to open, or a
// chooser to open.
struct QuickTilePress {
    std::optional<SettingsDestination> settings;
    std::optional<QuickPicker> open;

    bool operator==(const QuickTilePress&) const = default;
};

// A click on a tile: a control that cannot run opens its Dictation settings page; Dictate opens
// its language list; Translate Dictation clears its shortcut, or restores the last one (else a
// double tap of the right Command key); the other four flip their switches.
QuickTilePress pressQuickTile(AppSettings& settings, QuickControl control,
                              const QuickControlState& state);

// The entries of the chooser `picker`, its order fixed by the pins when it opened.
std::vector<QuickChoice> quickChoices(const AppSettings& settings, QuickPicker picker,
                                      const std::vector<std::string>& pinnedWhenOpened,
                                      const QuickControlReadings& readings);

// The name an engine id shows: its remote model's name while that model exists, else the
// on-device polish model's.
std::string quickEngineName(const AppSettings& settings, const std::string& engineID);

}  // namespace korvane
