#include "assistant/notes_format_classification.h"

#include "core/logger.h"

namespace korvane {
namespace {

std::string_view description(AssistantNotesFormat format) {
    switch (format) {
        case AssistantNotesFormat::automatic:
            return {};
        case AssistantNotesFormat::meeting:
            return "several people discuss work, make decisions and agree on action items";
        case AssistantNotesFormat::lecture:
            return "one speaker teaches or presents a subject to an audience";
        case AssistantNotesFormat::oneOnOne:
            return "two people talk about work, feedback, plans or growth";
        case AssistantNotesFormat::interview:
            return "one side asks questions to learn about the other, as in a job or research "
                   "interview";
        case AssistantNotesFormat::salesCall:
            return "a seller and a prospect or customer talk about needs, a product or a deal";
    }
    return {};
}

}  // namespace

std::string notesFormatClassificationPrompt() {
    std::string prompt = "Decide which kind of session the transcript comes from. The kinds are:\n";
    bool first = true;
    for (const auto format : kConcreteAssistantNotesFormats) {
        if (!first)
            prompt += '\n';
        first = false;
        prompt += "- ";
        prompt += promptName(format);
        prompt += " \u2014 ";
        prompt += description(format);
        prompt += '.';
    }
    prompt +=
        "\n\nReply with exactly one line and nothing else:\nFormat: <name>\n"
        "Use one of the names above, spelled exactly as written. If the kind is genuinely "
        "unclear, answer \"Format: Meeting\".";
    return prompt;
}

AssistantNotesFormat classifiedNotesFormat(const Result<std::string>& reply) {
    const AssistantNotesFormat format =
        reply
            ? parseAssistantNotesFormatReply(*reply).format.value_or(AssistantNotesFormat::meeting)
            : AssistantNotesFormat::meeting;
    static const Logger logger("app.korvane", "AssistantService");
    logger.info("Session classified as {}", promptName(format));
    return format;
}

}  // namespace korvane
