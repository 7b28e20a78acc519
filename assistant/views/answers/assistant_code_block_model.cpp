#include "assistant/views/answers/assistant_code_block_model.h"

#include "assistant/views/assistant_search_highlight.h"
#include "core/time/clock.h"
#include "core/scheduling/scheduler.h"
#include "platform/input/pasteboard.h"

namespace korvane {

AssistantCodeBlockModel::AssistantCodeBlockModel(platform::Pasteboard* pasteboard,
                                                 Scheduler* timers, QObject* parent)
    : QObject(parent), pasteboard_(pasteboard), timers_(timers) {}

void AssistantCodeBlockModel::setContent(const std::string& code,
                                         const std::optional<std::string>& language,
                                         const std::string& highlightTerm) {
    if (code == code_ && language == language_ && highlightTerm == highlightTerm_ &&
        !richCode_.isEmpty())
        return;
    code_ = code;
    language_ = language;
    highlightTerm_ = highlightTerm;
    richCode_ = highlightSearchMatches(code_, highlightTerm_);
    emit changed();
}

void AssistantCodeBlockModel::copyCode() {
    if (!pasteboard_ || !timers_)
        return;
    pasteboard_->writeText(code_);
    copied_ = true;
    // Each press ends its own look; none cancels an earlier one.
    copyResets_.push_back(timers_->after(seconds(kCopiedSeconds), [this] {
        copied_ = false;
        emit changed();
    }));
    emit changed();
}

}  // namespace korvane

#include "moc_assistant_code_block_model.cpp"
