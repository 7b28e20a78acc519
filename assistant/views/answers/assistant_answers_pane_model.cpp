#include "assistant/views/answers/assistant_answers_pane_model.h"

#include <fmt/core.h>

#include <variant>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/prompts/assistant_refinement.h"
#include "assistant/views/panel/state/assistant_panel_answering.h"
#include "assistant/views/panel/state/assistant_panel_threads.h"
#include "assistant/views/panel/state/assistant_panel_view_state.h"
#include "core/localized.h"
#include "platform/input/pasteboard.h"
#include "settings/app_settings.h"
#include "settings/app_settings_shortcuts.h"
#include "settings/assistant/assistant_answer_text_size.h"
#include "ui/key_sequence.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

using ui::qtString;

QString help(const AppSettings& settings, const std::string& text, AssistantPanelAction action) {
    return qtString(assistantPanelHelpText(settings, text, action));
}

QString sequence(const AppSettings& settings, AssistantPanelAction action) {
    return ui::keySequenceText(panelShortcut(settings, action));
}

// The refinements offered under an answer of the panel: always those of an ordinary answer.
const std::vector<AssistantRefinement>& paneRefinements() {
    static const std::vector<AssistantRefinement> choices = assistantRefinementChoices(
        false, AssistantNotesFormat::meeting, AssistantMeetingOutput::notes);
    return choices;
}

// The badge of an answer's origin: its symbol and text; empty for a plain answer.
std::pair<QString, QString> badge(const std::optional<AssistantAnswer::Origin>& origin) {
    if (!origin)
        return {};
    return std::visit(
        [](const auto& why) -> std::pair<QString, QString> {
            using Why = std::decay_t<decltype(why)>;
            if constexpr (std::is_same_v<Why, AssistantRefinement>)
                return {QStringLiteral("arrow.triangle.2.circlepath"), qtString(title(why))};
            else if constexpr (std::is_same_v<Why, AssistantAnswer::FollowUp>)
                return {QStringLiteral("arrow.turn.down.right"), qtString(why.text)};
            else
                return {QStringLiteral("clock.arrow.circlepath"), qtString(why.text)};
        },
        *origin);
}

}  // namespace

bool AssistantAnswersPaneModel::Shown::sameHeader(const Shown& other) const {
    return threadCount == other.threadCount && shownIndex == other.shownIndex &&
           shownAnswer == other.shownAnswer && answeredBy == other.answeredBy &&
           showsFreshProgress == other.showsFreshProgress && showsStop == other.showsStop &&
           canAnswer == other.canAnswer;
}

bool AssistantAnswersPaneModel::Shown::sameThread(const Shown& other) const {
    // The content case follows the threads and whether the shown conversation is answered.
    return thread == other.thread &&
           (threadCount > 0 || answeringCurrent == other.answeringCurrent);
}

bool AssistantAnswersPaneModel::Shown::sameProgress(const Shown& other) const {
    return progress == other.progress && showsThinking == other.showsThinking;
}

AssistantAnswersPaneModel::AssistantAnswersPaneModel(QObject* parent)
    : AssistantPanelBoundModel(parent) {}

AssistantAnswersPaneModel::AssistantAnswersPaneModel(AssistantPanelInputs& inputs,
                                                     AssistantPanelViewState& state,
                                                     QObject* parent)
    : AssistantPanelBoundModel(parent) {
    bind(&inputs, &state);
}

void AssistantAnswersPaneModel::bound() {
    shown_ = derive();
    if (inputs_ && state_) {
        AssistantCoordinator& coordinator = inputs_->coordinator;
        AppSettings& settings = inputs_->settings;
        const auto again = [this](const auto&) { refresh(); };
        watches_.push_back(coordinator.mode.subscribe(again));
        watches_.push_back(coordinator.answers.subscribe(again));
        watches_.push_back(coordinator.answering.subscribe(again));
        watches_.push_back(coordinator.answeringThreads.subscribe(again));
        watches_.push_back(coordinator.answeringTokens.subscribe(again));
        watches_.push_back(coordinator.liveProgress.subscribe(again));
        watches_.push_back(coordinator.utterances.subscribe(again));
        watches_.push_back(coordinator.captureModes.subscribe(again));
        watches_.push_back(coordinator.parkedCaptureModes.subscribe(again));
        watches_.push_back(state_->browsedThreadIndex.subscribe(again));
        watches_.push_back(
            state_->followUpText.subscribe([this](const auto&) { emit followUpChanged(); }));
        watches_.push_back(
            settings.assistantAutoAnswer.subscribe([this](bool) { emit threadChanged(); }));
        watches_.push_back(
            settings.assistantAnswerTextSize.subscribe([this](double) { emit textSizeChanged(); }));
        watches_.push_back(settings.assistantPanelShortcuts.subscribe(
            [this](const auto&) { emit shortcutsChanged(); }));
    }
    emit headerChanged();
    emit shortcutsChanged();
    emit threadChanged();
    emit progressChanged();
    emit textSizeChanged();
    emit followUpChanged();
}

AssistantAnswersPaneModel::~AssistantAnswersPaneModel() = default;

AssistantAnswersPaneModel::Shown AssistantAnswersPaneModel::derive() const {
    Shown shown;
    if (!inputs_ || !state_)
        return shown;
    const AssistantCoordinator& coordinator = inputs_->coordinator;
    const auto threads = AssistantAnswer::threads(coordinator.answers.get());
    shown.threadCount = static_cast<int>(threads.size());
    shown.shownIndex = shownThreadIndex(threads.size(), state_->browsedThreadIndex.get());
    if (shown.shownIndex) {
        shown.thread = threads[static_cast<std::size_t>(*shown.shownIndex)];
        shown.shownAnswer = shown.thread.back();
        const std::string& model = shown.shownAnswer->model;
        if (model != coordinator.engineName(coordinator.mode.get()))
            shown.answeredBy = qtString(fmt::format(
                fmt::runtime(localized("AssistantAnswersPane", "Answered by {}")), model));
    }
    shown.answering = coordinator.answering.get().contains(coordinator.mode.get());
    shown.answeringCurrent = coordinator.isAnsweringCurrentConversation();
    shown.answeringThread = coordinator.currentAnsweringThread();
    shown.showsFreshProgress = shown.answeringCurrent && !shown.answeringThread;
    shown.showsStop = showsStopButton(coordinator);
    shown.canAnswer = korvane::canAnswer(coordinator);
    shown.progress = coordinator.currentLiveProgress();
    shown.showsThinking = shown.answering && !shown.thread.empty() &&
                          shown.answeringThread == shown.thread.front().thread();
    return shown;
}

void AssistantAnswersPaneModel::refresh() {
    Shown before = std::exchange(shown_, derive());
    const bool sameView = !before.thread.empty() && !shown_.thread.empty() &&
                          before.thread.front().id == shown_.thread.front().id;
    if (!shown_.sameHeader(before))
        emit headerChanged();
    if (!shown_.sameThread(before))
        emit threadChanged();
    if (!shown_.sameProgress(before))
        emit progressChanged();
    if (before.answering != shown_.answering)
        emit followUpChanged();

    // The thread view's scrolling follows changes of a thread that stays on screen.
    if (!sameView)
        return;
    if (before.thread.size() != shown_.thread.size())
        emit scrollToAnswerRequested(qtString(shown_.thread.back().id.toString()));
    // The coordinator publishes that the mode answers before it names the run's thread, so the
    // reaction waits for both to hold.
    const std::optional<Uuid> key = shown_.thread.front().thread();
    if (shown_.showsThinking && !before.showsThinking)
        emit scrollToThinkingRequested(true);
    const auto text = [](const Shown& s) {
        return s.progress ? std::optional<std::string>(s.progress->text) : std::nullopt;
    };
    if (text(before) != text(shown_) && shown_.answeringThread == key)
        emit scrollToThinkingRequested(false);
}

QString AssistantAnswersPaneModel::copyText() const {
    return shown_.shownAnswer ? qtString(shown_.shownAnswer->text) : QString();
}

QString AssistantAnswersPaneModel::counterText() const {
    if (!shown_.shownIndex)
        return {};
    return QStringLiteral("%1/%2").arg(*shown_.shownIndex + 1).arg(shown_.threadCount);
}

QString AssistantAnswersPaneModel::answerHelp() const {
    if (!inputs_)
        return {};
    return help(inputs_->settings, localized("AssistantAnswersPane", "Answer the last question"),
                AssistantPanelAction::answer);
}

QString AssistantAnswersPaneModel::previousHelp() const {
    if (!inputs_)
        return {};
    return help(inputs_->settings, localized("AssistantAnswersPane", "Previous Answer"),
                AssistantPanelAction::previousAnswer);
}

QString AssistantAnswersPaneModel::nextHelp() const {
    if (!inputs_)
        return {};
    return help(inputs_->settings, localized("AssistantAnswersPane", "Next Answer"),
                AssistantPanelAction::nextAnswer);
}

QString AssistantAnswersPaneModel::copyHelp() const {
    if (!inputs_)
        return {};
    return help(inputs_->settings, localized("AssistantAnswersPane", "Copy this answer"),
                AssistantPanelAction::copyAnswer);
}

QString AssistantAnswersPaneModel::copyShortcut() const {
    if (!inputs_)
        return {};
    return sequence(inputs_->settings, AssistantPanelAction::copyAnswer);
}

QString AssistantAnswersPaneModel::previousShortcut() const {
    if (!inputs_)
        return {};
    return sequence(inputs_->settings, AssistantPanelAction::previousAnswer);
}

QString AssistantAnswersPaneModel::nextShortcut() const {
    if (!inputs_)
        return {};
    return sequence(inputs_->settings, AssistantPanelAction::nextAnswer);
}

AssistantAnswersPaneModel::Content AssistantAnswersPaneModel::content() const {
    if (shown_.threadCount > 0)
        return Content::Thread;
    return shown_.answeringCurrent ? Content::Progress : Content::Placeholder;
}

QString AssistantAnswersPaneModel::placeholderText() const {
    if (!inputs_)
        return {};
    return qtString(inputs_->settings.assistantAutoAnswer.get()
                        ? localized("AssistantAnswersPane",
                                    "Auto mode is on — an answer appears here whenever the "
                                    "other person asks a question.")
                        : localized("AssistantAnswersPane",
                                    "Press Answer to get a suggested reply to the last "
                                    "question."));
}

QString AssistantAnswersPaneModel::threadViewID() const {
    return shown_.thread.empty() ? QString() : qtString(shown_.thread.front().id.toString());
}

QString AssistantAnswersPaneModel::question() const {
    return shown_.thread.empty() ? QString()
                                 : qtString(shown_.thread.front().question.value_or(""));
}

QList<AssistantAnswerRow> AssistantAnswersPaneModel::answers() const {
    QList<AssistantAnswerRow> rows;
    for (const AssistantAnswer& answer : shown_.thread) {
        const auto [symbol, text] = badge(answer.origin);
        rows.push_back({qtString(answer.id.toString()), qtString(answer.text), symbol, text});
    }
    return rows;
}

QString AssistantAnswersPaneModel::progressLine() const {
    const auto& progress = shown_.progress;
    if (progress && progress->retry)
        return qtString(*progress->retry);
    if (progress && progress->activity)
        return qtString(*progress->activity);
    return qtString(localized("AssistantAnswersPane", "Thinking…"));
}

QString AssistantAnswersPaneModel::progressText() const {
    return shown_.progress ? qtString(shown_.progress->text) : QString();
}

qreal AssistantAnswersPaneModel::textSize() const {
    if (!inputs_)
        return kAssistantAnswerTextSizeDefault;
    return drawnAssistantAnswerTextSize(inputs_->settings.assistantAnswerTextSize.get());
}

QList<AssistantRefinementChip> AssistantAnswersPaneModel::refinements() const {
    QList<AssistantRefinementChip> chips;
    for (AssistantRefinement refinement : paneRefinements())
        chips.push_back({qtString(title(refinement)), qtString(help(refinement))});
    return chips;
}

QString AssistantAnswersPaneModel::followUpText() const {
    if (!state_)
        return {};
    return qtString(state_->followUpText.get());
}

void AssistantAnswersPaneModel::setFollowUpText(const QString& text) {
    if (state_)
        state_->followUpText.set(text.toStdString());
}

bool AssistantAnswersPaneModel::canSendFollowUp() const {
    if (!inputs_ || !state_)
        return false;
    return korvane::canSendFollowUp(inputs_->coordinator, state_->followUpText.get());
}

void AssistantAnswersPaneModel::showPreviousThread() {
    if (!state_)
        return;
    const auto count = static_cast<std::size_t>(shown_.threadCount);
    state_->browsedThreadIndex.set(
        browsedAfterPreviousThread(count, state_->browsedThreadIndex.get()));
}

void AssistantAnswersPaneModel::showNextThread() {
    if (!state_)
        return;
    const auto count = static_cast<std::size_t>(shown_.threadCount);
    state_->browsedThreadIndex.set(browsedAfterNextThread(count, state_->browsedThreadIndex.get()));
}

void AssistantAnswersPaneModel::answer() {
    if (!inputs_)
        return;
    answerIfPossible(inputs_->coordinator);
}

void AssistantAnswersPaneModel::copyAnswer() {
    if (!inputs_)
        return;
    if (inputs_->pasteboard)
        inputs_->pasteboard->writeText(shown_.shownAnswer ? shown_.shownAnswer->text
                                                          : std::string());
}

void AssistantAnswersPaneModel::stop() {
    if (!inputs_)
        return;
    inputs_->coordinator.stopGenerating();
}

void AssistantAnswersPaneModel::refine(int index) {
    const auto& choices = paneRefinements();
    if (!inputs_ || shown_.answering || !shown_.shownAnswer || index < 0 ||
        index >= static_cast<int>(choices.size()))
        return;
    inputs_->coordinator.refine(*shown_.shownAnswer, choices[static_cast<std::size_t>(index)]);
}

void AssistantAnswersPaneModel::submitFollowUp() {
    if (!canSendFollowUp())
        return;
    inputs_->coordinator.askFollowUp(state_->followUpText.get(), shown_.shownAnswer);
    state_->followUpText.set(std::string());
}

}  // namespace korvane

#include "moc_assistant_answers_pane_model.cpp"
