#pragma once

// IslandMeetingSessionHeader: the top row of a meeting session panel, as plain state: which
// session the meetings coordinator shows (its name, whether it has one of its own, when it took
// place and for how long, how many guests its write-up assumes, its labels), whether the
// coordinator is capturing, the stepper between the recordings of one meeting, and the in-place
// rename, which is the only state it keeps. It reads the coordinator's active session from the
// session store, renames it there, and opens the label picker on the live conversation by setting
// the host's picker target. `view` is recomputed and published whenever the coordinator, the store
// or the settings it reads publish a change. Everything it references outlives it. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"
#include "meetings/page/island_meetings_navigation.h"
#include "settings/assistant/assistant_label_target.h"

namespace korvane {

class AppSettings;
class AssistantCoordinator;
class AssistantSessionStore;
class Scheduler;

struct IslandMeetingSessionHeaderInputs {
    // The meetings coordinator.
    AssistantCoordinator& coordinator;
    AssistantSessionStore& sessions;
    AppSettings& settings;
    // Where the focus request of a rename is posted, to run once the field exists; its clock
    // tells which day is today.
    Scheduler& mainQueue;
    // The host's label picker: it shows the picker while this holds a target.
    Observable<std::optional<AssistantLabelTarget>>& labelPickerTarget;
    // The recordings of the meeting on show; none when there is nothing to step through.
    std::optional<IslandMeetingRecordings> recordings;
};

class IslandMeetingSessionHeader {
public:
    struct LabelChip {
        std::string name;
        // Index into the label palette, 0 to 7.
        int paletteIndex = 0;
        bool operator==(const LabelChip&) const = default;
    };
    struct Stepper {
        // "2/3" in the locale's digits.
        std::string countText;
        bool canGoBack = false;
        bool canGoForward = false;
        bool operator==(const Stepper&) const = default;
    };
    struct View {
        std::string title;
        // The title is the store's fallback, or a capture without a calendar event.
        bool untitled = true;
        // A stored session exists: the title button renames it and shows the pencil.
        bool canRename = false;
        // "Rename" with a stored session, else the title itself.
        std::string titleTooltip;
        // Absent when there is no start to tell.
        std::optional<std::string> timeText;
        std::int64_t guestCount = 0;
        // "Guests: 3", what a screen reader says for the guests badge.
        std::string guestsAccessibilityText;
        // The first two labels.
        std::vector<LabelChip> labelChips;
        // "+1" for three labels; empty with two or fewer.
        std::string moreLabelsText;
        bool canLabel = false;
        // The coordinator listens live in its current mode.
        bool capturing = false;
        std::optional<Stepper> stepper;
        bool operator==(const View&) const = default;
    };

    explicit IslandMeetingSessionHeader(IslandMeetingSessionHeaderInputs inputs);
    IslandMeetingSessionHeader(const IslandMeetingSessionHeader&) = delete;
    IslandMeetingSessionHeader& operator=(const IslandMeetingSessionHeader&) = delete;

    Observable<View> view;
    // The name field replaces the title button.
    Observable<bool> renaming{false};
    // The field should hold the keyboard focus; set on the main-queue turn after a rename begins.
    Observable<bool> nameFocused{false};
    // The text in the name field.
    Observable<std::string> name;

    // Opens the name field on the stored session's own title (empty for the fallback title);
    // nothing without a stored session.
    void beginRename();
    // Return or the focus leaving the field: closes it and stores the name as typed (the store
    // trims it; blank clears the title), unless no rename is open or the session is gone.
    void commitRename();
    // Escape: closes the field and stores nothing.
    void cancelRename();

    // The stepper's buttons: the previous or next recording, never past either end.
    void showPreviousRecording();
    void showNextRecording();

    // The label button: opens the picker on the live conversation; nothing while labelling is
    // not possible.
    void openLabelPicker();

    // Recomputes `view`; the subscriptions call it on every change they hear of.
    void redraw();

private:
    View compute() const;
    std::optional<std::string> timeText() const;

    IslandMeetingSessionHeaderInputs inputs_;
    std::optional<Uuid> shownSession_;
    std::vector<Subscription> watches_;
    // The posted focus request holds this weakly, so it does nothing once the header is gone.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace korvane
