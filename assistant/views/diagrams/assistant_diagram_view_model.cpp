#include "assistant/views/diagrams/assistant_diagram_view_model.h"

#include <QPointer>
#include <QQmlEngine>
#include <QVariant>

#include "assistant/views/assistant_search_highlight.h"

namespace korvane {
namespace {

// The engine's own diagrams, kept as a property of the engine.
constexpr const char* kEngineDiagramsProperty = "korvaneAssistantDiagrams";

}  // namespace

void AssistantDiagrams::setOn(QQmlEngine& engine, AssistantDiagrams& diagrams) {
    engine.setProperty(kEngineDiagramsProperty,
                       QVariant::fromValue(QPointer<AssistantDiagrams>(&diagrams)));
}

AssistantDiagrams* AssistantDiagrams::of(const QQmlEngine& engine) {
    return engine.property(kEngineDiagramsProperty).value<QPointer<AssistantDiagrams>>().data();
}

AssistantDiagramViewModel::AssistantDiagramViewModel(
    const AssistantDiagramCardEnvironment& environment, std::string source, double textSize,
    QObject* parent)
    : QObject(parent),
      card_(environment, std::move(source), textSize),
      openFullSize_(environment.openFullSize),
      textSize_(textSize) {
    card_.onChange = [this] { emit changed(); };
}

void AssistantDiagramViewModel::setDark(bool dark) {
    if (dark == dark_)
        return;
    dark_ = dark;
    card_.setAppearance(dark ? MermaidAppearance::dark : MermaidAppearance::light);
    emit changed();
}

void AssistantDiagramViewModel::setTextSize(double size) {
    if (size == textSize_)
        return;
    textSize_ = size;
    card_.setTextSize(size);
    emit changed();
}

void AssistantDiagramViewModel::setHighlightTerm(const QString& term) {
    if (term == highlightTerm_)
        return;
    highlightTerm_ = term;
    card_.setHighlightTerm(term.toStdString());
    emit changed();
}

Picture AssistantDiagramViewModel::picture() const {
    const auto shown = card_.displayed();
    if (!shown || !card_.showsPicture())
        return {};
    const auto& png = std::get<MermaidPicture>(shown->outcome).png;
    if (png != decodedPng_) {
        decodedPng_ = png;
        decoded_ = QImage::fromData(reinterpret_cast<const uchar*>(png.data()),
                                    static_cast<int>(png.size()), "PNG");
    }
    return decoded_;
}

Size AssistantDiagramViewModel::fitted() const {
    const auto shown = card_.displayed();
    if (!shown || !card_.showsPicture())
        return {};
    return fittedPictureSize(std::get<MermaidPicture>(shown->outcome).size, card_.availableWidth(),
                             AssistantDiagramCard::kPictureMaxHeight);
}

QString AssistantDiagramViewModel::code() const {
    return highlightSearchMatches(card_.source(), highlightTerm_.toStdString());
}

}  // namespace korvane

#include "moc_assistant_diagram_view_model.cpp"
