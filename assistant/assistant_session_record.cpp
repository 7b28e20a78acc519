#include "assistant/assistant_session_record.h"

#include "core/localized.h"
#include "core/unicode_text.h"

namespace korvane {
namespace {

std::optional<std::string> nonEmptyTrimmed(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    std::string trimmed = trimmedWhitespace(*text);
    if (trimmed.empty()) return std::nullopt;
    return trimmed;
}

bool asksAQuestion(const std::string& text) {
    return text.find('?') != std::string::npos || text.find("\uFF1F") != std::string::npos;
}

}  // namespace

std::pair<std::string, AssistantSessionRecord::TitleSource> AssistantSessionRecord::displayTitle()
    const {
    if (auto given = nonEmptyTrimmed(title)) return {*given, TitleSource::title};
    if (auto generated = nonEmptyTrimmed(generatedTitle))
        return {*generated, TitleSource::generatedTitle};

    const AssistantMode effectiveMode = mode.value_or(AssistantMode::liveAnswers);
    if (effectiveMode == AssistantMode::chat) {
        for (const AssistantSessionLine& line : lines)
            if (line.kind == AssistantSessionLine::Kind::them && asksAQuestion(line.text))
                return {line.text, TitleSource::question};
        for (const AssistantSessionLine& line : lines)
            if (line.kind != AssistantSessionLine::Kind::screenshot && !line.text.empty())
                return {line.text, TitleSource::question};
        if (templateName) return {*templateName, TitleSource::templateName};
        return {assistantScenarioTitle(scenario), TitleSource::templateName};
    }

    if (calendarEvent)
        if (auto meeting = nonEmptyTrimmed(calendarEvent->title))
            return {*meeting, TitleSource::calendarEvent};
    if (labels && labels->size() == 1)
        if (auto label = nonEmptyTrimmed(labels->front())) return {*label, TitleSource::label};
    if (effectiveMode == AssistantMode::meetingNotes)
        return {localized("AssistantSessionRecord", "Untitled meeting"), TitleSource::untitled};
    return {localized("AssistantSessionRecord", "Untitled session"), TitleSource::untitled};
}

}  // namespace korvane
