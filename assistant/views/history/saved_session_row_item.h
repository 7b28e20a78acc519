#pragma once

// The row of one saved session in the History settings pane as QML draws it: a symbol for its
// scenario, its title, when it started and how long it ran, how many transcript lines and answers
// it holds, its labels in their colours and, during a search, an excerpt of where the term was
// found; expanded, also every transcript line by speaker and every answer with its question and
// origin. Texts taken from the session are escaped rich text with the search term marked (none
// marked for an empty term), so a "<" typed in a transcript shows as itself. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QString>
#include <string_view>

namespace korvane {

class AppSettings;
struct AssistantSessionRecord;
struct SessionTextPlace;

// A label of the row in its series' colour.
struct SavedSessionLabelChip {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QColor color MEMBER color)

public:
    QString text{};
    QColor color{};

    bool operator==(const SavedSessionLabelChip&) const = default;
};

// A transcript line: its speaker's tag, whether the tag is in the accent colour, a symbol for a
// screenshot ("" for speech) and its text ("" for an empty line, which shows its tag only).
struct SavedSessionLine {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(bool accent MEMBER accent)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString text MEMBER text)

public:
    QString tag{};
    bool accent = true;
    QString symbol{};
    QString text{};

    bool operator==(const SavedSessionLine&) const = default;
};

// An answer with its question and origin ("" for none), its Markdown (which the answer view marks
// the term in itself) and its caption.
struct SavedSessionAnswer {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString question MEMBER question)
    Q_PROPERTY(QString origin MEMBER origin)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString caption MEMBER caption)

public:
    QString question{};
    QString origin{};
    QString text{};
    QString caption{};

    bool operator==(const SavedSessionAnswer&) const = default;
};

// The row: `excerpt` is "" for none; `lines` and `answers` are empty while collapsed, so a
// collapsed row builds nothing of the conversation; `canDelete` is false while the session
// records.
struct SavedSessionRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString dateText MEMBER dateText)
    Q_PROPERTY(QString lineCount MEMBER lineCount)
    Q_PROPERTY(QString answerCount MEMBER answerCount)
    Q_PROPERTY(QList<korvane::SavedSessionLabelChip> labels MEMBER labels)
    Q_PROPERTY(QString excerpt MEMBER excerpt)
    Q_PROPERTY(bool expanded MEMBER expanded)
    Q_PROPERTY(QString expandSymbol MEMBER expandSymbol)
    Q_PROPERTY(QString expandHelp MEMBER expandHelp)
    Q_PROPERTY(QList<korvane::SavedSessionLine> lines MEMBER lines)
    Q_PROPERTY(QList<korvane::SavedSessionAnswer> answers MEMBER answers)
    Q_PROPERTY(bool canDelete MEMBER canDelete)

public:
    QString id{};
    QString symbol{};
    QString title{};
    QString dateText{};
    QString lineCount{};
    QString answerCount{};
    QList<SavedSessionLabelChip> labels{};
    QString excerpt{};
    bool expanded = false;
    QString expandSymbol{};
    QString expandHelp{};
    QList<SavedSessionLine> lines{};
    QList<SavedSessionAnswer> answers{};
    bool canDelete = true;

    bool operator==(const SavedSessionRow&) const = default;
};

SavedSessionRow savedSessionRowItem(const AssistantSessionRecord& record, std::string_view search,
                                    bool expanded, const AppSettings& settings,
                                    const SessionTextPlace& place);

}  // namespace korvane
