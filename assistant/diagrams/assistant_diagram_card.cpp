#include "assistant/diagrams/assistant_diagram_card.h"

#include <algorithm>
#include <cmath>

#include "assistant/diagrams/mermaid_renderer.h"
#include "assistant/diagrams/mermaid_source_rules.h"
#include "assistant/sessions/search/assistant_search_match.h"
#include "core/scheduling/scheduler.h"
#include "platform/input/pasteboard.h"
#include "settings/assistant/assistant_answer_text_size.h"

namespace korvane {

Size fittedPictureSize(Size natural, std::optional<double> proposedWidth, double maxHeight) {
    if (!(natural.width > 0) || !(natural.height > 0))
        return {0, 0};
    const double width = std::max(proposedWidth.value_or(natural.width), 0.0);
    const double scale = std::min({width / natural.width, maxHeight / natural.height, 1.0});
    return {natural.width * scale, natural.height * scale};
}

AssistantDiagramCard::AssistantDiagramCard(AssistantDiagramCardEnvironment environment,
                                           std::string source, double textSize)
    : environment_(std::move(environment)), source_(std::move(source)), textSize_(textSize) {}

AssistantDiagramCard::~AssistantDiagramCard() {
    *alive_ = false;
}

void AssistantDiagramCard::setTextSize(double textSize) {
    if (textSize == textSize_)
        return;
    textSize_ = textSize;
    load();
    changed();
}

void AssistantDiagramCard::setHighlightTerm(std::string term) {
    if (term == highlightTerm_)
        return;
    highlightTerm_ = std::move(term);
    changed();
}

void AssistantDiagramCard::setAppearance(MermaidAppearance appearance) {
    if (appearance == appearance_)
        return;
    appearance_ = appearance;
    load();
    changed();
}

void AssistantDiagramCard::setAvailableWidth(double width) {
    if (width == availableWidth_)
        return;
    const MermaidRequest before = currentRequest();
    availableWidth_ = width;
    if (currentRequest() == before)
        return changed();  // only the fitting of the picture changes
    load();
    changed();
}

void AssistantDiagramCard::appear() {
    onScreen_ = true;
    load();
}

void AssistantDiagramCard::disappear() {
    onScreen_ = false;
    loading_.reset();
    ++loadRun_;
}

MermaidRequest AssistantDiagramCard::currentRequest() const {
    // Half points round away from zero (13.5 draws at 14), from a size that is a finite number
    // within the answer sizes.
    const double size = drawnAssistantAnswerTextSize(textSize_);
    return {source_, appearance_, static_cast<int>(std::lround(size)),
            ganttWidth(source_, availableWidth_)};
}

std::optional<AssistantDiagramCard::Displayed> AssistantDiagramCard::displayed() const {
    MermaidRequest request = currentRequest();
    if (drawn_ && drawn_->request == request)
        return drawn_;
    if (auto cached = environment_.renderer.cachedOutcome(request))
        return Displayed{std::move(request), std::move(*cached)};
    return drawn_;
}

bool AssistantDiagramCard::failed() const {
    const auto shown = displayed();
    return shown && std::holds_alternative<MermaidFailure>(shown->outcome);
}

std::string AssistantDiagramCard::failureSummary() const {
    const auto shown = displayed();
    if (!shown)
        return {};
    const auto* failure = std::get_if<MermaidFailure>(&shown->outcome);
    if (!failure)
        return {};
    return failure->message.substr(0, failure->message.find('\n'));
}

bool AssistantDiagramCard::showsCode() const {
    if (failed())
        return true;
    if (showsCodeChoice_)
        return *showsCodeChoice_;
    return !highlightTerm_.empty() && isSearchTermFound(source_, highlightTerm_);
}

bool AssistantDiagramCard::showsPicture() const {
    if (showsCode())
        return false;
    const auto shown = displayed();
    return shown && std::holds_alternative<MermaidPicture>(shown->outcome);
}

double AssistantDiagramCard::codeFontSize() const {
    return std::max(drawnAssistantAnswerTextSize(textSize_) - 2, 10.0);
}

void AssistantDiagramCard::chooseCode(bool code) {
    showsCodeChoice_ = code;
    changed();
}

void AssistantDiagramCard::copy() {
    const auto shown = displayed();
    if (showsPicture() && shown)
        environment_.pasteboard.writePng(std::get<MermaidPicture>(shown->outcome).png);
    else
        environment_.pasteboard.writeText(source_);
    copied_ = true;
    // Each copy ends its own confirmation; an earlier one still ends it 1.5 s after its click.
    copyResets_.push_back(environment_.timers.after(kCopiedFor, [this] {
        copied_ = false;
        changed();
    }));
    changed();
}

void AssistantDiagramCard::openFullSize() {
    const auto shown = displayed();
    if (!shown || !environment_.openFullSize)
        return;
    if (const auto* picture = std::get_if<MermaidPicture>(&shown->outcome))
        environment_.openFullSize(shown->request, *picture);
}

void AssistantDiagramCard::changed() {
    if (onChange)
        onChange();
}

void AssistantDiagramCard::load() {
    if (!onScreen_)
        return;
    MermaidRequest request = currentRequest();
    if (loading_ == request)
        return;
    // A new request ends the run under way: its answer no longer lands.
    loading_.reset();
    const unsigned run = ++loadRun_;
    // A Gantt chart is not drawn before the card knows its width.
    if (request.width < 1 && mermaidDiagramKind(source_) == "gantt")
        return;
    if (drawn_ && drawn_->request == request)
        return;
    loading_ = request;
    environment_.renderer.outcome(
        request, [this, alive = alive_, run, request](const MermaidOutcome& outcome) {
            if (!*alive || run != loadRun_)
                return;
            loading_.reset();
            drawn_ = Displayed{request, outcome};
            changed();
        });
}

}  // namespace korvane
