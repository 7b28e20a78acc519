#pragma once

// AssistantSessionRecord: one saved assistant session (live answers, meeting notes or chat): its
// transcript lines, answers, titles and summary, mode, labels, calendar meetings and meeting setup,
// with its display title and duration. AssistantLabelUsage: a label of one mode and how many
// sessions carry it (memory only). The JSON form is assistant_session_json.h. Plain values, any
// thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/time/clock.h"
#include "core/uuid.h"
#include "meetings/calendar/calendar_event_snapshot.h"
#include "settings/assistant/assistant_mode.h"
#include "settings/assistant/assistant_template.h"
#include "settings/meetings/assistant_meeting_setup.h"

namespace korvane {

// One transcript line: the user's side, the other side, or a picture the user added.
struct AssistantSessionLine {
    enum class Kind { you, them, screenshot };

    Kind kind = Kind::you;
    std::string text{};  // empty for a screenshot
    WallTime date{};
    std::optional<Uuid> screenshotID{};  // the picture of a screenshot line

    bool operator==(const AssistantSessionLine&) const = default;
};

// One answer, as produced or as the user edited it.
struct AssistantSessionAnswer {
    std::string text{};
    std::string model{};  // the model that produced it
    WallTime date{};
    std::optional<std::string> question{};
    // Why the answer exists beside a plain one: a refinement's name, a follow-up's text, or the
    // origin an answer restored from a record had.
    std::optional<std::string> origin{};
    std::optional<Uuid> answerID{};
    std::optional<Uuid> threadID{};  // the answer that started its thread; none when it started one
    std::optional<AssistantMeetingOutput> meetingOutput{};  // present on a meeting write-up
    // The text as first produced and when the user last edited it: both present on an edited
    // answer, both absent otherwise.
    std::optional<std::string> originalText{};
    std::optional<WallTime> editedAt{};

    bool operator==(const AssistantSessionAnswer&) const = default;
};

struct AssistantSessionRecord {
    // Which step of the display title produced it; callers tell the placeholder (`untitled`) and
    // a title taken from the calendar meeting from the others. (`templateName` stands for the
    // template step: "template" is a keyword.)
    enum class TitleSource {
        title,
        generatedTitle,
        calendarEvent,
        label,
        question,
        templateName,
        untitled
    };

    Uuid id{};
    WallTime startedAt{};
    WallTime endedAt{};  // the last activity
    AssistantScenario scenario = AssistantScenario::general;
    std::optional<std::string> templateName{};
    std::vector<AssistantSessionLine> lines{};
    std::vector<AssistantSessionAnswer> answers{};
    std::optional<std::string> title{};           // given by the user
    std::optional<std::string> generatedTitle{};  // written by the titling job
    std::optional<std::string> summary{};         // written by the titling job
    std::optional<AssistantMode> mode{};          // absent reads as live answers
    // Normalized, at most three, no two with the same key; writers store none rather than empty.
    std::optional<std::vector<std::string>> labels{};
    std::optional<std::string> suggestedLabel{};
    std::optional<CalendarEventSnapshot> calendarEvent{};
    std::optional<AssistantMeetingSetup> meetingSetup{};
    std::optional<CalendarEventSnapshot> suggestedCalendarEvent{};

    bool operator==(const AssistantSessionRecord&) const = default;

    // Whether the running session's own fields are equal: scenario, template, lines, answers and
    // mode. A coordinator skips saving a session whose stored copy has the same content.
    bool hasSameContent(const AssistantSessionRecord& other) const {
        return scenario == other.scenario && templateName == other.templateName &&
               lines == other.lines && answers == other.answers && mode == other.mode;
    }

    // The mode every reader takes: `mode`, or live answers when absent.
    AssistantMode effectiveMode() const { return mode.value_or(AssistantMode::liveAnswers); }

    // The title a session is listed under: the user's title, the generated title, then for chat
    // the first question (or line) and the template or scenario, otherwise the calendar meeting's
    // title, the one label, or "Untitled meeting" / "Untitled session". Trimmed where it is
    // taken from a title or label.
    std::pair<std::string, TitleSource> displayTitle() const;

    // Seconds from the start to the end: for chat (or without lines) `endedAt` less `startedAt`,
    // unclamped; otherwise up to the earlier of `endedAt` and the last line's date, at least 0,
    // so a session left open after its last line does not count the idle time.
    double duration() const;

    // Search (assistant_session_search.cpp). Whether the term is found in the display title,
    // summary, template name (or scenario title), labels, line texts (screenshot lines included)
    // or answers (text, question, origin); an empty term matches every session.
    bool matches(std::string_view term) const;
    // Whether the term is found in what the session's row already shows: display title, summary,
    // labels or calendar meeting title; false for an empty term.
    bool headerMatches(std::string_view term) const;
};

// A label of one mode's vocabulary: its spelling as first met and how many sessions carry it.
struct AssistantLabelUsage {
    std::string name;
    std::int64_t count = 0;

    // The label's identity: normalized, canonically composed and case-folded, so spellings that
    // differ only in case or composition share it.
    std::string id() const;

    bool operator==(const AssistantLabelUsage&) const = default;
};

}  // namespace korvane
