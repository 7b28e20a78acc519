#pragma once

// What the island's pages, peeks, strips and cards ask of the island, as values: the timer's
// answers, the ways a screenshot or recording is used, and the dictation, assistant,
// microphone and meeting actions. The callbacks that take them are in island_actions.h.
// Plain values, any thread.

#include <optional>
#include <string>
#include <variant>

#include "core/uuid.h"
#include "meetings/calendar/calendar_event.h"
#include "meetings/countdown/meeting_countdown_controller.h"
#include "meetings/page/island_meeting_alert.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

struct IslandTimerAnswer {
    struct Add {
        double seconds = 0;
        bool operator==(const Add&) const = default;
    };
    struct Stop {
        bool operator==(const Stop&) const = default;
    };
    struct Restart {
        bool operator==(const Restart&) const = default;
    };
    std::variant<Add, Stop, Restart> value;
    bool operator==(const IslandTimerAnswer&) const = default;
};

enum class ScreenshotUse { copy, paste, save, saveAs, showInFinder, copyText, markup, pin, remove };

enum class IslandRecordingUse { copy, showInFinder, open, gif, remove };

enum class IslandDictationAction { toggle, stop, cancel, quickControls };

struct IslandAssistantAction {
    enum class Kind { open, listen, stop, togglePanel, toggleMicrophone, ask };
    Kind kind = Kind::togglePanel;
    // The mode of open, listen and stop.
    std::optional<AssistantMode> mode{};
    bool operator==(const IslandAssistantAction&) const = default;
};

struct IslandMicrophoneAction {
    enum class Kind { selectForDictation, toggleMute, showPage };
    Kind kind = Kind::toggleMute;
    // The input device of selectForDictation.
    std::string deviceID{};
    bool operator==(const IslandMicrophoneAction&) const = default;
};

struct IslandMeetingAction {
    enum class Kind {
        join,
        record,
        attach,
        showPage,
        answer,
        recordUnscheduled,
        connectCalendar,
        openCalendarSettings,
        dismissSoon,
    };
    Kind kind = Kind::dismissSoon;
    // The meeting link of join.
    std::string url{};
    // The event of record and attach.
    std::optional<CalendarEvent> event{};
    // The saved session of attach.
    std::optional<Uuid> session{};
    // Where showPage points the Meetings page.
    std::optional<IslandMeetingFocus> focus{};
    // The countdown answer of answer.
    std::optional<MeetingCountdownController::Answer> countdownAnswer{};

    bool operator==(const IslandMeetingAction&) const = default;
};

}  // namespace korvane
