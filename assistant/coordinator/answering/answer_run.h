#pragma once

// AssistantAnswerRun: one answer run as it began, with copies of the request and of the
// conversation, so that what changes meanwhile does not change the run. Plain value, any thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assistant/coordinator/assistant_answer.h"
#include "assistant/coordinator/assistant_utterance.h"
#include "assistant/prompts/answer_prompts.h"
#include "core/scheduling/cancellation.h"
#include "core/result.h"
#include "core/uuid.h"
#include "dictation/polish/streaming_engine.h"
#include "settings/assistant/assistant_mode.h"
#include "settings/assistant/assistant_session_setup.h"

namespace korvane {

struct AssistantAnswerRun {
    AssistantMode mode = AssistantMode::chat;
    std::string engineID;
    std::string replyLanguage;  // the prompt name of the mode's language
    AssistantSessionSetup setup;
    std::optional<AssistantAnswer::Origin> origin;
    std::optional<std::string> earlierAnswer;
    std::optional<std::string> instruction;
    LiveAnswerTarget picked;
    std::vector<EngineImage> images;
    std::int64_t budget = 0;  // the transcript's budget, in estimated tokens
    Uuid token;               // of the conversation that asked
    std::vector<AssistantUtterance> utterances;
    std::vector<AssistantAnswer> answers;
    // What the agent session has not received yet, and whether its mark is still valid.
    std::vector<AssistantUtterance> utterancesSinceMark;
    bool markValid = true;
    std::vector<AssistantAnswer> answersSinceMark;
    std::optional<std::string> resume;      // the agent session to continue
    std::optional<std::string> sessionKey;  // what a new agent session is kept under
    CancellationToken cancellation;         // the stop command

    // A plain answer: neither a rewrite or follow-up instruction nor a pick.
    bool isPlain() const { return !instruction && std::holds_alternative<std::monostate>(picked); }
};

// Receives an answer run's reply, with the agent session id of a streamed run, or its error.
using AssistantAnswerRunDone = std::function<void(Result<StreamedReply>)>;

}  // namespace korvane
