#include "assistant/views/saved_session_row_item.h"

#include <QVariantList>
#include <optional>
#include <string>

#include "assistant/assistant_search_snippet.h"
#include "assistant/assistant_session_record.h"
#include "assistant/saved_session_row_texts.h"
#include "assistant/views/assistant_label_palette.h"
#include "assistant/views/assistant_search_highlight.h"
#include "core/localized.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/assistant_scenario.h"
#include "ui/qt_string.h"

namespace korvane {
namespace {

constexpr const char* kRowTextContext = "AssistantSessionRow";

QString rowText(const char* english) {
    return ui::qtString(localized(kRowTextContext, english));
}

QVariantList labelChips(const AssistantSessionRecord& record, std::string_view search,
                        const AppSettings& settings) {
    QVariantList chips;
    if (!record.labels)
        return chips;
    const AssistantMode mode = record.effectiveMode();
    for (const std::string& label : *record.labels) {
        chips.append(QVariantMap{
            {QStringLiteral("text"), highlightSearchMatches(label, search)},
            {QStringLiteral("color"),
             AssistantLabelPalette::colorAt(labelColorIndex(settings, label, mode), false)},
        });
    }
    return chips;
}

QVariantMap lineItem(const AssistantSessionLine& line, std::string_view search) {
    QString tag;
    bool accent = true;
    QString symbol;
    switch (line.kind) {
        case AssistantSessionLine::Kind::you:
            tag = rowText("You");
            break;
        case AssistantSessionLine::Kind::them:
            tag = rowText("Them");
            accent = false;
            break;
        case AssistantSessionLine::Kind::screenshot:
            tag = rowText("Screenshot");
            symbol = QStringLiteral("camera.viewfinder");
            break;
    }
    return {
        {QStringLiteral("tag"), tag},
        {QStringLiteral("accent"), accent},
        {QStringLiteral("symbol"), symbol},
        {QStringLiteral("text"),
         line.text.empty() ? QString() : highlightSearchMatches(line.text, search)},
    };
}

QString optionalHighlighted(const std::optional<std::string>& text, std::string_view search) {
    return text && !text->empty() ? highlightSearchMatches(*text, search) : QString();
}

QVariantMap answerItem(const AssistantSessionAnswer& answer, std::string_view search,
                       const SessionTextPlace& place) {
    return {
        {QStringLiteral("question"), optionalHighlighted(answer.question, search)},
        {QStringLiteral("origin"), optionalHighlighted(answer.origin, search)},
        {QStringLiteral("text"), ui::qtString(answer.text)},
        {QStringLiteral("caption"), ui::qtString(savedSessionAnswerCaption(answer, place))},
    };
}

}  // namespace

QVariantMap savedSessionRowItem(const AssistantSessionRecord& record, std::string_view search,
                                bool expanded, const AppSettings& settings,
                                const SessionTextPlace& place) {
    const std::optional<AssistantSearchSnippet> snippet =
        AssistantSearchSnippet::find(record, search);
    QVariantList lines;
    QVariantList answers;
    if (expanded) {
        for (const AssistantSessionLine& line : record.lines)
            lines.append(lineItem(line, search));
        for (const AssistantSessionAnswer& answer : record.answers)
            answers.append(answerItem(answer, search, place));
    }
    return {
        {QStringLiteral("id"), ui::qtString(record.id.toString())},
        {QStringLiteral("symbol"),
         QString::fromUtf8(
             assistantScenarioSymbolName(record.scenario).data(),
             static_cast<qsizetype>(assistantScenarioSymbolName(record.scenario).size()))},
        {QStringLiteral("title"), highlightSearchMatches(record.displayTitle().first, search)},
        {QStringLiteral("dateText"), ui::qtString(savedSessionDateText(record, place))},
        {QStringLiteral("lineCount"), QString::number(record.lines.size())},
        {QStringLiteral("answerCount"), QString::number(record.answers.size())},
        {QStringLiteral("labels"), labelChips(record, search, settings)},
        {QStringLiteral("excerpt"),
         snippet ? highlightSearchMatches(snippet->text, search) : QString()},
        {QStringLiteral("expanded"), expanded},
        {QStringLiteral("expandSymbol"),
         expanded ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down")},
        {QStringLiteral("expandHelp"),
         expanded ? rowText("Hide the conversation") : rowText("Show the conversation")},
        {QStringLiteral("lines"), lines},
        {QStringLiteral("answers"), answers},
    };
}

}  // namespace korvane
