#include "assistant/views/history/saved_session_row_item.h"

#include <optional>
#include <string>

#include "assistant/history/saved_session_row_texts.h"
#include "assistant/sessions/assistant_session_record.h"
#include "assistant/sessions/search/assistant_search_snippet.h"
#include "assistant/views/assistant_search_highlight.h"
#include "assistant/views/labels/assistant_label_palette.h"
#include "core/localized.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/assistant/assistant_scenario.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

QList<SavedSessionLabelChip> labelChips(const AssistantSessionRecord& record,
                                        std::string_view search, const AppSettings& settings) {
    QList<SavedSessionLabelChip> chips;
    if (!record.labels)
        return chips;
    const AssistantMode mode = record.effectiveMode();
    for (const std::string& label : *record.labels) {
        chips.append({
            .text = highlightSearchMatches(label, search),
            .color = AssistantLabelPalette::colorAt(labelColorIndex(settings, label, mode), false),
        });
    }
    return chips;
}

SavedSessionLine lineItem(const AssistantSessionLine& line, std::string_view search) {
    QString tag;
    bool accent = true;
    QString symbol;
    switch (line.kind) {
        case AssistantSessionLine::Kind::you:
            tag = ui::qtString(localized("AssistantSessionRow", "You"));
            break;
        case AssistantSessionLine::Kind::them:
            tag = ui::qtString(localized("AssistantSessionRow", "Them"));
            accent = false;
            break;
        case AssistantSessionLine::Kind::screenshot:
            tag = ui::qtString(localized("AssistantSessionRow", "Screenshot"));
            symbol = QStringLiteral("camera.viewfinder");
            break;
    }
    return {
        .tag = tag,
        .accent = accent,
        .symbol = symbol,
        .text = line.text.empty() ? QString() : highlightSearchMatches(line.text, search),
    };
}

QString optionalHighlighted(const std::optional<std::string>& text, std::string_view search) {
    return text && !text->empty() ? highlightSearchMatches(*text, search) : QString();
}

SavedSessionAnswer answerItem(const AssistantSessionAnswer& answer, std::string_view search,
                              const SessionTextPlace& place) {
    return {
        .question = optionalHighlighted(answer.question, search),
        .origin = optionalHighlighted(answer.origin, search),
        .text = ui::qtString(answer.text),
        .caption = ui::qtString(savedSessionAnswerCaption(answer, place)),
    };
}

}  // namespace

SavedSessionRow savedSessionRowItem(const AssistantSessionRecord& record, std::string_view search,
                                    bool expanded, const AppSettings& settings,
                                    const SessionTextPlace& place) {
    const std::optional<AssistantSearchSnippet> snippet =
        AssistantSearchSnippet::find(record, search);
    QList<SavedSessionLine> lines;
    QList<SavedSessionAnswer> answers;
    if (expanded) {
        for (const AssistantSessionLine& line : record.lines)
            lines.append(lineItem(line, search));
        for (const AssistantSessionAnswer& answer : record.answers)
            answers.append(answerItem(answer, search, place));
    }
    const std::string_view symbol = assistantScenarioSymbolName(record.scenario);
    return {
        .id = ui::qtString(record.id.toString()),
        .symbol = QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size())),
        .title = highlightSearchMatches(record.displayTitle().first, search),
        .dateText = ui::qtString(savedSessionDateText(record, place)),
        .lineCount = QString::number(record.lines.size()),
        .answerCount = QString::number(record.answers.size()),
        .labels = labelChips(record, search, settings),
        .excerpt = snippet ? highlightSearchMatches(snippet->text, search) : QString(),
        .expanded = expanded,
        .expandSymbol = expanded ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"),
        .expandHelp = expanded
                          ? ui::qtString(localized("AssistantSessionRow", "Hide the Conversation"))
                          : ui::qtString(localized("AssistantSessionRow", "Show the Conversation")),
        .lines = lines,
        .answers = answers,
    };
}

}  // namespace korvane

#include "moc_saved_session_row_item.cpp"
