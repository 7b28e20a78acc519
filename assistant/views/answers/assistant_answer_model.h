#pragma once

// AssistantAnswerModel: an answer's text read into blocks (AssistantMarkdown) as its view shows
// them: paragraphs, headings and list items with their inline markup as rich text
// (answer_inline_markup.h) and the search term marked, code blocks with a copy button, tables,
// and a diagram card per Mermaid block. Diagram cards keep their identity while their source
// stays in the answer (so a streaming answer does not redraw them); a code block's state (its
// "Copied" look) stays with its position in the answer. It draws with the diagrams handed to it,
// else (made by QML) with those of its engine (AssistantDiagrams::setOn); without any, Mermaid
// blocks show as code and code blocks copy nothing. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assistant/views/diagrams/assistant_diagram_view_model.h"

namespace korvane {

class AssistantCodeBlockModel;
class AssistantMarkdownStream;
class AssistantTableModel;

// An item of a list block: its marker ("•" or the number and "."), its indent and its text as
// rich text.
struct AssistantAnswerListItem {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString marker MEMBER marker)
    Q_PROPERTY(int indent MEMBER indent)
    Q_PROPERTY(QString richText MEMBER richText)

public:
    QString marker;
    int indent = 0;
    QString richText;

    bool operator==(const AssistantAnswerListItem&) const = default;
};

// A block of an answer: its kind (an AssistantAnswerModel::BlockKind), whether it is a diagram
// drawn as a card, its text, and by kind: richText (paragraph, heading: the text as
// Text.RichText, escaped but for its own tags), items (lists), code, card (a drawn diagram) or
// table; null or empty where the kind has none.
struct AssistantAnswerBlock {
    Q_GADGET
    QML_ANONYMOUS
    Q_MOC_INCLUDE("assistant/views/answers/assistant_code_block_model.h")
    Q_MOC_INCLUDE("assistant/views/answers/assistant_table_model.h")
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(bool diagram MEMBER diagram)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString richText MEMBER richText)
    Q_PROPERTY(QList<korvane::AssistantAnswerListItem> items MEMBER items)
    Q_PROPERTY(korvane::AssistantCodeBlockModel* code MEMBER code)
    Q_PROPERTY(korvane::AssistantDiagramViewModel* card MEMBER card)
    Q_PROPERTY(korvane::AssistantTableModel* table MEMBER table)

public:
    int kind = 0;
    bool diagram = false;
    QString text;
    QString richText;
    QList<AssistantAnswerListItem> items;
    AssistantCodeBlockModel* code = nullptr;
    AssistantDiagramViewModel* card = nullptr;
    AssistantTableModel* table = nullptr;

    bool operator==(const AssistantAnswerBlock&) const = default;
};

class AssistantAnswerModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY blocksChanged)
    Q_PROPERTY(double textSize READ textSize WRITE setTextSize NOTIFY textSizeChanged)
    Q_PROPERTY(
        QString highlightTerm READ highlightTerm WRITE setHighlightTerm NOTIFY highlightTermChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(
        korvane::AssistantDiagrams* diagrams READ diagrams WRITE setDiagrams NOTIFY blocksChanged)
    // The family code spans are drawn in.
    Q_PROPERTY(
        QString monospaceFamily READ monospaceFamily WRITE setMonospaceFamily NOTIFY blocksChanged)
    Q_PROPERTY(QList<korvane::AssistantAnswerBlock> blocks READ blocks NOTIFY blocksChanged)

public:
    // What a block is; a Mermaid block without diagrams to draw with is code.
    enum class BlockKind { Paragraph, Heading, Bullets, Numbered, Code, Diagram, Table };
    Q_ENUM(BlockKind)

    explicit AssistantAnswerModel(QObject* parent = nullptr);
    ~AssistantAnswerModel() override;

    QString text() const { return text_; }
    void setText(const QString& text);
    double textSize() const { return textSize_; }
    void setTextSize(double size);
    QString highlightTerm() const { return highlightTerm_; }
    void setHighlightTerm(const QString& term);
    bool dark() const { return dark_; }
    void setDark(bool dark);
    AssistantDiagrams* diagrams() const { return diagrams_; }
    void setDiagrams(AssistantDiagrams* diagrams);
    QString monospaceFamily() const { return monospaceFamily_; }
    void setMonospaceFamily(const QString& family);
    QList<AssistantAnswerBlock> blocks() const { return blocks_; }

    // Made by QML: its engine's diagrams, read before any property is set.
    void classBegin() override;
    void componentComplete() override {}

signals:
    void blocksChanged();
    void textSizeChanged();
    void highlightTermChanged();
    void darkChanged();

private:
    void rebuild();
    AssistantDiagrams* drawing() const;

    QString text_;
    double textSize_ = 13;
    QString highlightTerm_;
    bool dark_ = true;
    QPointer<AssistantDiagrams> diagrams_;
    QPointer<AssistantDiagrams> engineDiagrams_;
    QString monospaceFamily_ = QStringLiteral("monospace");
    QList<AssistantAnswerBlock> blocks_;
    // The text as it grew: a streamed answer is read again only from its last blocks.
    std::unique_ptr<AssistantMarkdownStream> markdown_;
    std::multimap<std::string, AssistantDiagramViewModel*> cards_;
    // By block position; null where the block is no code block.
    std::vector<AssistantCodeBlockModel*> codeBlocks_;
    std::vector<QObject*> tables_;
};

}  // namespace korvane
