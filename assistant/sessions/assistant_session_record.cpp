#include "assistant/sessions/assistant_session_record.h"

#include <algorithm>
#include <chrono>

#include "core/localized.h"
#include "core/text/unicode_text.h"
#include "settings/assistant/assistant_label.h"

namespace korvane {
namespace {

std::optional<std::string> nonEmptyTrimmed(const std::optional<std::string>& text) {
    if (!text)
        return std::nullopt;
    std::string trimmed = trimmedWhitespace(*text);
    if (trimmed.empty())
        return std::nullopt;
    return trimmed;
}

bool asksAQuestion(const std::string& text) {
    return text.find('?') != std::string::npos || text.find("\uFF1F") != std::string::npos;
}

}  // namespace

std::pair<std::string, AssistantSessionRecord::TitleSource> AssistantSessionRecord::displayTitle()
    const {
    if (auto given = nonEmptyTrimmed(title))
        return {*given, TitleSource::title};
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
        if (templateName)
            return {*templateName, TitleSource::templateName};
        return {assistantScenarioTitle(scenario), TitleSource::templateName};
    }

    if (calendarEvent)
        if (auto meeting = nonEmptyTrimmed(calendarEvent->title))
            return {*meeting, TitleSource::calendarEvent};
    if (labels && labels->size() == 1)
        if (auto label = nonEmptyTrimmed(labels->front()))
            return {*label, TitleSource::label};
    if (effectiveMode == AssistantMode::meetingNotes)
        return {localized("AssistantSessionRecord", "Untitled meeting"), TitleSource::untitled};
    return {localized("AssistantSessionRecord", "Untitled session"), TitleSource::untitled};
}

double AssistantSessionRecord::duration() const {
    using Seconds = std::chrono::duration<double>;
    if (mode == AssistantMode::chat || lines.empty())
        return Seconds(endedAt - startedAt).count();
    const WallTime end = std::min(endedAt, lines.back().date);
    return std::max(0.0, Seconds(end - startedAt).count());
}

std::string AssistantLabelUsage::id() const {
    return assistantLabelKey(name);
}

}  // namespace korvane
