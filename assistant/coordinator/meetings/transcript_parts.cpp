#include "assistant/coordinator/meetings/transcript_parts.h"

#include <algorithm>

#include "assistant/coordinator/assistant_utterance.h"
#include "assistant/coordinator/transcript_lines.h"
#include "assistant/prompts/prompt_size_estimate.h"

namespace korvane {

TranscriptParts transcriptParts(std::span<const AssistantUtterance> utterances, std::int64_t budget,
                                std::int64_t maxParts, bool withTimes) {
    TranscriptParts result;
    if (budget < 1 || maxParts < 1)
        return result;

    // Parts are gathered newest first, each with its lines newest first, then turned round.
    std::vector<std::vector<std::string>> parts;
    std::int64_t used = 0;
    for (auto it = utterances.rbegin(); it != utterances.rend(); ++it) {
        std::string line = promptLine(transcriptEntry(*it), withTimes);
        if (!promptLineHasText(line))
            continue;
        const std::int64_t cost = estimatedTokenCount(line) + 1;
        if (parts.empty() || (!parts.back().empty() && used + cost > budget)) {
            // Once the limit is full and one more part begins, the older lines are never sent.
            if (static_cast<std::int64_t>(parts.size()) == maxParts) {
                result.truncated = true;
                break;
            }
            parts.emplace_back();
            used = 0;
        }
        parts.back().push_back(std::move(line));
        used += cost;
    }

    result.parts.reserve(parts.size());
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        std::string text;
        for (auto line = part->rbegin(); line != part->rend(); ++line) {
            if (!text.empty())
                text += '\n';
            text += *line;
        }
        result.parts.push_back(std::move(text));
    }
    return result;
}

}  // namespace korvane
