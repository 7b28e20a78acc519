#include "assistant/views/answers/assistant_answer_model.h"

#include <QQmlEngine>

#include "assistant/answers/assistant_markdown.h"
#include "assistant/answers/assistant_markdown_stream.h"
#include "assistant/views/answers/answer_inline_markup.h"
#include "assistant/views/answers/assistant_code_block_model.h"
#include "assistant/views/answers/assistant_table_model.h"
#include "assistant/views/assistant_search_highlight.h"
#include "assistant/views/diagrams/assistant_diagram_view_model.h"

namespace korvane {
namespace {

// How far a bullet item sits in per level.
constexpr int kBulletIndentPerLevel = 14;

const std::string& answerMarkOpening() {
    static const std::string opening =
        QStringLiteral("<span style=\"background-color:%1;color:%2;\">")
            .arg(searchHighlightBackground().name(), searchHighlightForeground().name())
            .toStdString();
    return opening;
}

int answerBlockKind(AssistantMarkdown::Block::Kind kind) {
    using Kind = AssistantMarkdown::Block::Kind;
    using Shown = AssistantAnswerModel::BlockKind;
    Shown shown = Shown::Table;
    switch (kind) {
        case Kind::paragraph:
            shown = Shown::Paragraph;
            break;
        case Kind::heading:
            shown = Shown::Heading;
            break;
        case Kind::bullets:
            shown = Shown::Bullets;
            break;
        case Kind::numbered:
            shown = Shown::Numbered;
            break;
        case Kind::code:
            shown = Shown::Code;
            break;
        case Kind::diagram:
            shown = Shown::Diagram;
            break;
        case Kind::table:
            break;
    }
    return static_cast<int>(shown);
}

}  // namespace

AssistantAnswerModel::AssistantAnswerModel(QObject* parent)
    : QObject(parent), markdown_(std::make_unique<AssistantMarkdownStream>()) {}

AssistantAnswerModel::~AssistantAnswerModel() = default;

void AssistantAnswerModel::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    rebuild();
}

void AssistantAnswerModel::setMonospaceFamily(const QString& family) {
    if (family == monospaceFamily_)
        return;
    monospaceFamily_ = family;
    rebuild();
}

void AssistantAnswerModel::setTextSize(double size) {
    if (size == textSize_)
        return;
    textSize_ = size;
    for (auto& [source, card] : cards_)
        card->setTextSize(size);
    emit textSizeChanged();
    // Table columns are measured in the text size.
    rebuild();
}

void AssistantAnswerModel::setHighlightTerm(const QString& term) {
    if (term == highlightTerm_)
        return;
    highlightTerm_ = term;
    for (auto& [source, card] : cards_)
        card->setHighlightTerm(term);
    emit highlightTermChanged();
    rebuild();
}

void AssistantAnswerModel::setDark(bool dark) {
    if (dark == dark_)
        return;
    dark_ = dark;
    for (auto& [source, card] : cards_)
        card->setDark(dark);
    emit darkChanged();
}

void AssistantAnswerModel::setDiagrams(AssistantDiagrams* diagrams) {
    if (diagrams == diagrams_)
        return;
    diagrams_ = diagrams;
    for (auto& [source, card] : std::exchange(cards_, {}))
        card->deleteLater();
    // Code blocks copy with the diagrams' pasteboard.
    for (AssistantCodeBlockModel* code : std::exchange(codeBlocks_, {}))
        if (code)
            code->deleteLater();
    rebuild();
}

void AssistantAnswerModel::classBegin() {
    if (const QQmlEngine* engine = qmlEngine(this))
        engineDiagrams_ = AssistantDiagrams::of(*engine);
}

AssistantDiagrams* AssistantAnswerModel::drawing() const {
    return diagrams_ ? diagrams_.data() : engineDiagrams_.data();
}

void AssistantAnswerModel::rebuild() {
    AssistantDiagrams* const diagrams = drawing();
    const std::string mono = monospaceFamily_.toStdString();
    const std::string term = highlightTerm_.toStdString();
    const auto rich = [&](const std::string& text) {
        return QString::fromStdString(answerRichText(text, mono, term, answerMarkOpening()));
    };
    std::multimap<std::string, AssistantDiagramViewModel*> kept;
    std::vector<AssistantCodeBlockModel*> codeBlocks;
    std::vector<QObject*> tables;
    QList<AssistantAnswerBlock> blocks;
    const std::vector<AssistantMarkdown::Block> parsed = markdown_->read(text_.toStdString());
    for (std::size_t position = 0; position < parsed.size(); ++position) {
        const AssistantMarkdown::Block& block = parsed[position];
        using Kind = AssistantMarkdown::Block::Kind;
        const bool drawn = block.kind == Kind::diagram && diagrams;
        AssistantAnswerBlock shown;
        shown.kind = answerBlockKind(block.kind);
        shown.diagram = drawn;
        shown.text = QString::fromStdString(block.text);
        codeBlocks.push_back(nullptr);
        switch (block.kind) {
            case Kind::paragraph:
            case Kind::heading:
                shown.richText = rich(block.text);
                break;
            case Kind::bullets:
            case Kind::numbered: {
                for (const auto& item : block.bullets)
                    shown.items.append({QStringLiteral("\u2022"),
                                        static_cast<int>(item.level) * kBulletIndentPerLevel,
                                        rich(item.text)});
                // Whatever followed the number in the answer, "." shows after it.
                for (const auto& item : block.numbered)
                    shown.items.append({QString::fromStdString(item.number) + QLatin1Char('.'), 0,
                                        rich(item.text)});
                break;
            }
            case Kind::table: {
                auto* table = new AssistantTableModel(
                    block.table, {textSize_, mono, term, answerMarkOpening()}, this);
                tables.push_back(table);
                shown.table = table;
                break;
            }
            case Kind::diagram:
                if (drawn) {
                    AssistantDiagramViewModel* card = nullptr;
                    if (auto found = cards_.find(block.text); found != cards_.end()) {
                        card = found->second;
                        cards_.erase(found);
                    } else {
                        card = new AssistantDiagramViewModel(diagrams->environment(), block.text,
                                                             textSize_, this);
                        card->setDark(dark_);
                        card->setHighlightTerm(highlightTerm_);
                    }
                    kept.emplace(block.text, card);
                    shown.card = card;
                    break;
                }
                [[fallthrough]];
            case Kind::code: {
                AssistantCodeBlockModel* code = position < codeBlocks_.size()
                                                    ? std::exchange(codeBlocks_[position], nullptr)
                                                    : nullptr;
                if (!code)
                    code = diagrams
                               ? new AssistantCodeBlockModel(&diagrams->environment().pasteboard,
                                                             &diagrams->environment().timers, this)
                               : new AssistantCodeBlockModel(nullptr, nullptr, this);
                code->setContent(block.text,
                                 block.kind == Kind::diagram ? std::optional<std::string>("mermaid")
                                                             : block.language,
                                 term);
                codeBlocks.back() = code;
                shown.kind = static_cast<int>(BlockKind::Code);
                shown.code = code;
                break;
            }
        }
        blocks.append(shown);
    }
    for (auto& [source, card] : cards_)
        card->deleteLater();
    for (AssistantCodeBlockModel* code : codeBlocks_)
        if (code)
            code->deleteLater();
    for (QObject* table : tables_)
        table->deleteLater();
    cards_ = std::move(kept);
    codeBlocks_ = std::move(codeBlocks);
    tables_ = std::move(tables);
    blocks_ = std::move(blocks);
    emit blocksChanged();
}

}  // namespace korvane

#include "moc_assistant_answer_model.cpp"
