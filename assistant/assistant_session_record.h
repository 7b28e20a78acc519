#pragma once

// AssistantSessionRecord: one saved assistant session (live answers, meeting notes or chat): its
// transcript lines, titles, mode, labels and the calendar meeting it is filed under, and its
// display title. Plain values, any thread.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/clock.h"
#include "core/uuid.h"
#include "meetings/calendar_event_snapshot.h"
#include "settings/assistant_mode.h"
#include "settings/assistant_template.h"

namespace korvane {

// One transcript line: the user's side, the other side, or a picture the user added.
struct AssistantSessionLine {
    enum class Kind { you, them, screenshot };

    Kind kind = Kind::you;
    std::string text{};  // empty for a screenshot
    WallTime date{};
    std::optional<Uuid> screenshotID{};

    bool operator==(const AssistantSessionLine&) const = default;
};

struct AssistantSessionRecord {
    // Which step of the display title produced it; callers tell the placeholder (`untitled`) and
    // a title taken from the calendar meeting from the others.
    enum class TitleSource { title, generatedTitle, calendarEvent, label, question, templateName, untitled };

    Uuid id{};
    WallTime startedAt{};
    WallTime endedAt{};
    AssistantScenario scenario = AssistantScenario::general;
    std::optional<std::string> templateName{};
    std::vector<AssistantSessionLine> lines{};
    std::optional<std::string> title{};           // given by the user
    std::optional<std::string> generatedTitle{};  // written by the titling job
    std::optional<AssistantMode> mode{};          // absent reads as live answers
    std::optional<std::vector<std::string>> labels{};
    std::optional<CalendarEventSnapshot> calendarEvent{};

    bool operator==(const AssistantSessionRecord&) const = default;

    // The title a session is listed under: the user's title, the generated title, then for chat
    // the first question (or line) and the template or scenario, otherwise the calendar meeting's
    // title, the one label, or "Untitled meeting" / "Untitled session". Trimmed where it is
    // taken from a title or label.
    std::pair<std::string, TitleSource> displayTitle() const;
};

}  // namespace korvane
