#pragma once

// AssistantAnswerRequest: one answer run asked of an assistant coordinator; an absent field is
// not asked for. Plain value, any thread.

#include <optional>
#include <string>
#include <vector>

#include "assistant/coordinator/assistant_answer.h"
#include "assistant/coordinator/assistant_workspace.h"
#include "assistant/prompts/answer_prompts.h"
#include "core/uuid.h"
#include "dictation/polish/text_polish_engine.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

struct AssistantAnswerRequest {
    // The mode whose slot answers.
    AssistantMode mode = AssistantMode::chat;
    // Where the asking conversation lives; absent: the mode's shown (or stashed) one.
    std::optional<AssistantWorkspace> workspace{};
    std::optional<AssistantAnswer::Origin> origin{};
    // The answer being rewritten or followed up.
    std::optional<std::string> earlierAnswer{};
    // The request of a rewrite or follow-up.
    std::optional<std::string> instruction{};
    // A transcript line or picture the user picked; nothing for every other request.
    LiveAnswerTarget picked{};
    // The pictures to send; absent: the run picks them (none for the on-device engine, else the
    // conversation's newest).
    std::optional<std::vector<EngineImage>> images{};
    std::optional<std::string> question{};
    std::optional<Uuid> threadID{};
};

}  // namespace korvane
