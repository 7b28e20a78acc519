#pragma once

// AssistantPanelViewState: the assistant panel's inputs and the state its header, transcript pane
// and answers pane share while the panel's view lives. Every field starts at its initial value;
// view models subscribe to the fields they draw and write the ones they own. Main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "settings/assistant/assistant_label_filter.h"
#include "settings/assistant/assistant_label_target.h"
#include "settings/assistant/assistant_session_selection.h"
#include "assistant/views/panel/state/assistant_card_placement.h"
#include "assistant/views/panel/state/assistant_panel_card.h"
#include "core/observable.h"
#include "core/time/clock.h"
#include "settings/shortcuts/assistant_panel_action.h"
#include "settings/dictation/translation_language.h"

namespace korvane {

class AppSettings;
class AssistantCoordinator;
struct AssistantScreenshot;

struct AssistantSessionRecord;

namespace platform {
class HapticFeedback;
class Pasteboard;
class Screens;
}  // namespace platform

// What the panel window gives the panel's view.
struct AssistantPanelInputs {
    AssistantCoordinator& coordinator;
    AppSettings& settings;
    // Closes the panel; run by the header's close control.
    std::function<void()> onClose;
    // The screen number of the display showing the panel, counting the screen list from 1; none
    // while it is on no screen.
    std::function<std::optional<std::uint32_t>()> displayID;
    // The desktop's displays: they turn `displayID` (an index into Screens::screens()) into the
    // area a screen capture takes. Without them a screen capture finds no display.
    platform::Screens* screens = nullptr;
    // Where "Copy Transcript" and the answer's copy control put their text; without it nothing
    // is copied.
    platform::Pasteboard* pasteboard = nullptr;
    // Opens a picture of the conversation full size; without it a thumbnail opens nothing.
    std::function<void(const AssistantScreenshot&)> showScreenshot{};
    // What the sessions sidebar needs beyond the panel (AssistantSessionSidebarHost): telling
    // every coordinator of a deleted session, the sessions any surface records, opening a
    // session of a mode the panel does not own, and the pulse on entering select mode. Each may
    // be left empty: the panel's coordinator alone is told and asked, and opens every session.
    std::function<void(Uuid)> sessionDeleted{};
    std::function<std::set<Uuid>()> recordingSessionIDs{};
    std::function<void(const AssistantSessionRecord&)> openSavedSession{};
    platform::HapticFeedback* haptics = nullptr;
    // The moment the sidebar's day headings count from; none: the computer's clock.
    std::function<WallTime()> now{};
};

struct AssistantPanelViewState {
    // The answer thread the answers pane shows; none means the newest.
    Observable<std::optional<int>> browsedThreadIndex;
    // The speech languages the language card offers, once loaded.
    Observable<std::vector<TranslationLanguage>> languages;
    // The header card whose popover is open.
    Observable<std::optional<AssistantPanelCard>> openCard;
    // The panel body's width in whole points; the header fits against 780 until measured.
    Observable<double> panelWidth{780};
    // The follow-up field's text.
    Observable<std::string> followUpText;
    // What the label picker edits; the picker shows while this is set.
    Observable<std::optional<AssistantLabelTarget>> labelPickerTarget;
    // The sessions sidebar's label filter and multi-selection, bound both ways to the sidebar.
    Observable<AssistantLabelFilter> labelFilter;
    Observable<AssistantSessionSelection> sessionSelection;
    // Where each header control that opens a card sits, in the panel body's coordinates; the card
    // overlay shows the open card only while its control's bounds are here. A later report for the
    // same card replaces the earlier one.
    Observable<std::map<AssistantPanelCard, AssistantCardAnchor>> cardAnchors;
    // Raised while a card change is drawn without its fade; the view reads it when `openCard`
    // changes.
    bool cardChangeIsImmediate = false;

    // Closes the open header card at once, without the fade.
    void closeCardWithoutAnimation();
    // Back to no selection: no ids, no anchor, nothing extended, not selecting.
    void resetSessionSelection() { sessionSelection.set(AssistantSessionSelection{}); }
};

// Makes the answer text one point bigger (`step` +1) or smaller (-1) within 11 to 22, or sets it
// back to 13 (`step` 0); the panel's shortcuts and its more card change it alike.
void changeAssistantAnswerTextSize(AppSettings& settings, int step);

// The tooltip of a control whose action has a panel shortcut: the text, two spaces and the
// shortcut's key-combination label; the text alone when the shortcut has no in-window label.
std::string assistantPanelHelpText(const AppSettings& settings, std::string_view text,
                                   AssistantPanelAction action);

}  // namespace korvane
