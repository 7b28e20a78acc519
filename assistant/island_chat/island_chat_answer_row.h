#pragma once

// IslandChatAnswerRow: one answer of the chat page's conversation as its row shows it: the
// answer's text, the model it came from, when it was made, and the text size. Two rows are equal
// when id, text, model and text size are equal (the date takes no part), so the conversation
// keeps an equal row as it is while another answer streams in. Plain value, any thread.

#include <string>

#include "core/time/clock.h"
#include "core/uuid.h"

namespace korvane {

struct AssistantAnswer;

struct IslandChatAnswerRow {
    Uuid id;
    std::string text;
    std::string model;
    WallTime date;
    double textSize = 13;

    static IslandChatAnswerRow of(const AssistantAnswer& answer, double textSize);

    // The time of day in the locale's short style, " · ", and the model ("3:07 PM · gpt-4o").
    std::string metaLine(std::string_view locale = {}, std::string_view timeZone = {}) const;

    bool operator==(const IslandChatAnswerRow& other) const {
        return id == other.id && text == other.text && model == other.model &&
               textSize == other.textSize;
    }
};

// The label (help tag and accessibility name) of a picture in the conversation: its source's.
std::string islandChatPictureLabel(bool imported);
// The label of a picture whose image is not in memory: "Screenshot" while it is being read back,
// "Screenshot (not saved)" otherwise.
std::string islandChatMissingPictureLabel(bool loading);

}  // namespace korvane
