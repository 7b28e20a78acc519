#pragma once

// GenerationRequest: what one answer or meeting write-up run of an assistant coordinator is given:
// the mode it occupies, the token of the conversation its answer belongs to, the producer of its
// text and what the new answer carries besides that text.
//
// A producer is any work that yields text: an engine run, a write-up in parts. It is called once,
// on the main thread, when the run starts, and reports its outcome through `finish`, exactly once
// and from any thread (later calls are ignored); the run publishes the outcome on the main queue.
// A producer checks `cancellation` at its own safe points and may stop there with any error: once
// the run is stopped, its outcome is ignored. A producer that finds its conversation gone
// finishes with staleConversationError(), and nothing is shown.

#include <functional>
#include <optional>
#include <string>

#include "assistant/coordinator/assistant_answer.h"
#include "core/scheduling/cancellation.h"
#include "core/result.h"
#include "core/uuid.h"
#include "settings/assistant/assistant_mode.h"
#include "settings/meetings/assistant_meeting_output.h"

namespace korvane {

struct AssistantWorkspace;

// What a producer is handed besides `finish`.
struct GenerationContext {
    // Cancelled when the run is stopped.
    CancellationToken cancellation{};
    // Shows a progress text in the status line as the run's own, so that the run takes it away
    // when it ends while it is still shown. Main thread; does nothing once the run has ended.
    std::function<void(std::string text)> showStatus{};
};

using GenerationFinish = std::function<void(Result<std::string> outcome)>;
using GenerationProducer = std::function<void(GenerationContext context, GenerationFinish finish)>;

struct GenerationRequest {
    AssistantMode mode = AssistantMode::liveAnswers;
    // The conversation the answer goes to, wherever it lives when the run ends.
    Uuid token{};
    GenerationProducer producer{};
    // Shown in the status line when the run succeeds (a write-up's truncation notice).
    std::optional<std::string> notice{};
    // The thread the new answer continues.
    std::optional<Uuid> threadID{};
    // The question shown above the answer, asked when the answer is stored (a write-up's caption
    // reads the conversation as it is then). Empty: none.
    std::function<std::optional<std::string>()> question{};
    std::optional<AssistantAnswer::Origin> origin{};
    // The write-up kind; absent for answers.
    std::optional<AssistantMeetingOutput> meetingOutput{};
    // Called with the conversation's workspace right after the answer was stored and saved.
    std::function<void(const AssistantWorkspace&)> afterStore{};
};

// The outcome of a producer whose conversation can no longer be found by its token.
Error staleConversationError();
bool isStaleConversation(const Error& error);

}  // namespace korvane
