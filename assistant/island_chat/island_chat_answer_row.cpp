#include "assistant/island_chat/island_chat_answer_row.h"

#include "assistant/coordinator/assistant_answer.h"
#include "core/format/clock_time_text.h"
#include "core/localized.h"

namespace korvane {

IslandChatAnswerRow IslandChatAnswerRow::of(const AssistantAnswer& answer, double textSize) {
    return {answer.id, answer.text, answer.model, answer.date, textSize};
}

std::string IslandChatAnswerRow::metaLine(std::string_view locale,
                                          std::string_view timeZone) const {
    return shortTimeText(date, locale, timeZone) + " \u00b7 " + model;
}

std::string islandChatPictureLabel(bool imported) {
    return imported ? localized("IslandChatPicture", "Image")
                    : localized("IslandChatPicture", "Screenshot");
}

std::string islandChatMissingPictureLabel(bool loading) {
    return loading ? localized("IslandChatMissingPicture", "Screenshot")
                   : localized("IslandChatMissingPicture", "Screenshot (not saved)");
}

}  // namespace korvane
