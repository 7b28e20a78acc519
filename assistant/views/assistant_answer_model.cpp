#include "assistant/views/assistant_answer_model.h"

#include "assistant/mermaid_diagram_cache.h"
#include "assistant/views/answer_inline_markup.h"
#include "assistant/views/assistant_diagram_view_model.h"

namespace korvane {
namespace {

QString trimmedLines(const std::string& text) {
    QString shown = QString::fromStdString(text);
    while (shown.startsWith(QLatin1Char('\n')))
        shown.remove(0, 1);
    while (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    return shown;
}

}  // namespace

AssistantAnswerModel::AssistantAnswerModel(QObject* parent) : QObject(parent) {}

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
}

void AssistantAnswerModel::setHighlightTerm(const QString& term) {
    if (term == highlightTerm_)
        return;
    highlightTerm_ = term;
    for (auto& [source, card] : cards_)
        card->setHighlightTerm(term);
    emit highlightTermChanged();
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
    rebuild();
}

AssistantDiagrams* AssistantAnswerModel::drawing() const {
    return diagrams_ ? diagrams_.data() : AssistantDiagrams::program();
}

void AssistantAnswerModel::rebuild() {
    AssistantDiagrams* const diagrams = drawing();
    std::multimap<std::string, AssistantDiagramViewModel*> kept;
    QVariantList blocks;
    for (MermaidDiagramCache::Segment& segment :
         MermaidDiagramCache::segments(text_.toStdString())) {
        if (!segment.diagram || !diagrams) {
            const QString shown = trimmedLines(segment.text);
            if (!shown.isEmpty()) {
                const std::string rich =
                    answerRichText(shown.toStdString(), monospaceFamily_.toStdString());
                blocks.append(
                    QVariantMap{{QStringLiteral("diagram"), false},
                                {QStringLiteral("text"), shown},
                                {QStringLiteral("richText"), QString::fromStdString(rich)},
                                {QStringLiteral("card"), QVariant()}});
            }
            continue;
        }
        AssistantDiagramViewModel* card = nullptr;
        if (auto found = cards_.find(segment.text); found != cards_.end()) {
            card = found->second;
            cards_.erase(found);
        } else {
            card = new AssistantDiagramViewModel(diagrams->environment(), segment.text, textSize_,
                                                 this);
            card->setDark(dark_);
            card->setHighlightTerm(highlightTerm_);
        }
        kept.emplace(segment.text, card);
        blocks.append(QVariantMap{{QStringLiteral("diagram"), true},
                                  {QStringLiteral("text"), QString::fromStdString(segment.text)},
                                  {QStringLiteral("card"), QVariant::fromValue(card)}});
    }
    for (auto& [source, card] : cards_)
        card->deleteLater();
    cards_ = std::move(kept);
    blocks_ = std::move(blocks);
    emit blocksChanged();
}

}  // namespace korvane
