#pragma once

// AssistantSearchSnippetViewModel: the row under a matching saved session that shows where the
// search term was found: the source's symbol ("text.bubble" for a transcript line, "wand.and.stars"
// for an answer, "doc.text" for the template), the excerpt with the term marked (rich text built
// from the escaped excerpt), the most lines it may take, and its accessibility label ("Found in
// the transcript: " and the excerpt). Fixed once made. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

#include "assistant/sessions/search/assistant_search_query.h"
#include "assistant/sessions/search/assistant_search_snippet.h"

namespace korvane {

class AssistantSearchSnippetViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the sessions' views")
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QString markedText READ markedText CONSTANT)
    Q_PROPERTY(int lineLimit READ lineLimit CONSTANT)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel CONSTANT)

public:
    AssistantSearchSnippetViewModel(AssistantSearchSnippet snippet,
                                    const AssistantSearchQuery& query, int lineLimit,
                                    QObject* parent = nullptr);

    static QString symbolFor(AssistantSearchSnippet::Source source);

    const AssistantSearchSnippet& snippet() const { return snippet_; }
    QString symbol() const { return symbolFor(snippet_.source); }
    QString markedText() const { return markedText_; }
    int lineLimit() const { return lineLimit_; }
    QString accessibleLabel() const { return accessibleLabel_; }

private:
    AssistantSearchSnippet snippet_;
    int lineLimit_;
    QString markedText_;
    QString accessibleLabel_;
};

}  // namespace korvane
