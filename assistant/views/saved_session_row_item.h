#pragma once

// The row of one saved session in the History settings pane as QML draws it: a symbol for its
// scenario, its title, when it started and how long it ran, how many transcript lines and answers
// it holds, its labels in their colours and, during a search, an excerpt of where the term was
// found; expanded, also every transcript line by speaker and every answer with its question and
// origin. Texts taken from the session are escaped rich text with the search term marked (none
// marked for an empty term), so a "<" typed in a transcript shows as itself. Main thread.

#include <QVariantMap>
#include <string_view>

namespace korvane {

class AppSettings;
struct AssistantSessionRecord;
struct SessionTextPlace;

// {id, symbol, title, dateText, lineCount, answerCount, labels: [{text, color}], excerpt
// ("" for none), expanded, expandSymbol, expandHelp, lines: [{tag, accent, symbol, text}],
// answers: [{question, origin, text, caption}]}. `lines` and `answers` are empty while collapsed:
// a collapsed row builds nothing of the conversation. `answers[].text` is the answer's Markdown
// for the answer view, which marks the term itself.
QVariantMap savedSessionRowItem(const AssistantSessionRecord& record, std::string_view search,
                                bool expanded, const AppSettings& settings,
                                const SessionTextPlace& place);

}  // namespace korvane
