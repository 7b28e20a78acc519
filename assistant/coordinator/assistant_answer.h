#pragma once

// AssistantAnswer: one answer of the assistant, a meeting write-up included: its Markdown text,
// the engine that wrote it, the question shown above it, why it exists (a rewrite, a follow-up,
// or restored from a saved session), its thread, and the user's edits beside the engine's text.
// Plain values, any thread.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "assistant/prompts/assistant_refinement.h"
#include "core/time/clock.h"
#include "core/uuid.h"
#include "settings/assistant/assistant_mode.h"
#include "settings/meetings/assistant_meeting_output.h"

namespace korvane {

struct AssistantSessionAnswer;

struct AssistantAnswer {
    // Why an answer exists beside a plain one.
    struct FollowUp {
        std::string text;  // what the user typed in the thread
        bool operator==(const FollowUp&) const = default;
    };
    struct Restored {
        std::string text;  // the saved origin text
        bool operator==(const Restored&) const = default;
    };
    using Origin = std::variant<AssistantRefinement, FollowUp, Restored>;

    Uuid id = Uuid::random();
    std::string text;
    std::string model;  // display name of the engine or model that wrote it
    WallTime date;
    std::optional<std::string> question;
    std::optional<Origin> origin;  // absent for a plain answer
    // The thread it continues; absent when it opens one of its own, whose id is `id`.
    std::optional<Uuid> threadID;
    std::optional<AssistantMeetingOutput> meetingOutput;  // set on a meeting write-up
    // The engine's text before the user's first edit, and the time of the latest edit: both
    // present on an edited answer, both absent otherwise.
    std::optional<std::string> originalText;
    std::optional<WallTime> editedAt;

    bool isEdited() const { return editedAt.has_value(); }
    // The thread this answer belongs to: `threadID`, else its own id.
    Uuid thread() const { return threadID.value_or(id); }

    // A saved answer rebuilt: its id (a new one when it has none), its saved origin text as a
    // restored origin, and in meeting-notes sessions a missing output read as notes.
    static AssistantAnswer restored(const AssistantSessionAnswer& saved, AssistantMode sessionMode);
    // The answers grouped by thread for display: threads in the order their first answer comes,
    // each thread's answers in their order.
    static std::vector<std::vector<AssistantAnswer>> threads(
        const std::vector<AssistantAnswer>& answers);

    bool operator==(const AssistantAnswer&) const = default;
};

// The text an origin is saved as: a rewrite's title, or the payload of the other two.
std::string savedOriginText(const AssistantAnswer::Origin& origin);

}  // namespace korvane
