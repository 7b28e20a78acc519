#include "assistant/coordinator/answering/latest_question.h"

namespace korvane {

bool holdsQuestionMark(std::string_view text) {
    return text.find('?') != std::string_view::npos ||
           text.find("\xEF\xBC\x9F") != std::string_view::npos;  // the full-width "？"
}

std::optional<std::string> latestQuestion(std::span<const AssistantUtterance> lines) {
    const auto candidate = [](const AssistantUtterance& line) {
        return line.speaker == AssistantUtterance::Speaker::them && !line.isPicture() &&
               !line.text.empty();
    };
    std::optional<std::string> newest;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (!candidate(*line))
            continue;
        if (holdsQuestionMark(line->text))
            return line->text;
        if (!newest)
            newest = line->text;
    }
    return newest;
}

}  // namespace korvane
