#pragma once

// AssistantTableModel: a table block of an answer as its grid shows it: the cells' rich text
// (inline markup rendered, the search term marked), the alignment of each column, the tint and
// rule of each row, and each column's minimum width (its longest word in the cell font, see
// AnswerTableLayout). The grid measures the natural widths of its cells and asks columnWidths()
// how to share its width. Main thread (measures with Qt's fonts).

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <string>
#include <vector>

#include "assistant/answers/assistant_markdown.h"

class QFont;

namespace korvane {

// One row of a table, the header first: the opacity of its tint, the opacity of the rule under it
// (0: none), whether it is the header, and its cells' rich text.
struct AssistantTableRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(double fill MEMBER fill)
    Q_PROPERTY(double rule MEMBER rule)
    Q_PROPERTY(bool header MEMBER header)
    Q_PROPERTY(QStringList cells MEMBER cells)

public:
    double fill = 0;
    double rule = 0;
    bool header = false;
    QStringList cells;

    bool operator==(const AssistantTableRow&) const = default;
};

class AssistantTableModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AssistantAnswerModel")
    Q_PROPERTY(int columns READ columns CONSTANT)
    // Each row, the header first.
    Q_PROPERTY(QList<korvane::AssistantTableRow> rows READ rows CONSTANT)
    // Per column, a Qt horizontal alignment flag.
    Q_PROPERTY(QList<int> alignments READ alignments CONSTANT)
    Q_PROPERTY(QList<double> minimumWidths READ minimumWidths CONSTANT)
    // The cells' font size in pixels: one below the answer's, at least 10.
    Q_PROPERTY(double fontSize READ fontSize CONSTANT)

public:
    struct Look {
        double textSize = 13;
        std::string monospaceFamily;
        std::string highlightTerm;
        // The opening tag of a marked match.
        std::string markOpening;
    };

    AssistantTableModel(const AssistantMarkdown::Table& table, const Look& look,
                        QObject* parent = nullptr);

    int columns() const { return static_cast<int>(table_.header.size()); }
    QList<AssistantTableRow> rows() const { return rows_; }
    QList<int> alignments() const { return alignments_; }
    QList<double> minimumWidths() const { return minimumWidths_; }
    double fontSize() const { return fontSize_; }

    // The width of each column given the cells' natural widths per column (insets included)
    // and the width offered (0 or less: none).
    Q_INVOKABLE QVariantList columnWidths(const QVariantList& natural, double width) const;
    // The width of one device pixel in points at this device pixel ratio.
    Q_INVOKABLE static double hairline(double devicePixelRatio);

    // The widest word of `text` once its inline markup is rendered, drawn alone in `font`,
    // raised to the next whole point; 0 without words.
    static double longestWordWidth(const std::string& text, const QFont& font);

private:
    AssistantMarkdown::Table table_;
    double fontSize_;
    QList<AssistantTableRow> rows_;
    QList<int> alignments_;
    QList<double> minimumWidths_;
    std::vector<double> minimums_;
};

}  // namespace korvane
