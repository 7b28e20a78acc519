#include "assistant/views/transcript/assistant_transcript_pane_model.h"

#include <chrono>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/transcript/transcript_pane_controls.h"
#include "assistant/views/labels/assistant_label_picker_model.h"
#include "assistant/views/panel/assistant_panel_view_model.h"
#include "assistant/views/panel/state/assistant_panel_view_state.h"
#include "assistant/views/panel_colour_value.h"
#include "assistant/views/transcript/assistant_transcript_rows_model.h"
#include "settings/app_settings.h"
#include "settings/app_settings_shortcuts.h"
#include "ui/key_sequence.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

TranscriptLiveLook liveLook(AssistantUtterance::Speaker speaker) {
    const TranscriptLineLook look = transcriptLineLook(speaker, true, false, false);
    return {look.ownSide, panelColour(look.textColour), panelColour(look.bubbleFill),
            look.minimumSpacer, QString::fromStdString(look.accessibilityLabel)};
}

using ui::qtString;

}  // namespace

AssistantTranscriptPaneModel::AssistantTranscriptPaneModel(QObject* parent) : QObject(parent) {}

AssistantTranscriptPaneModel::AssistantTranscriptPaneModel(AssistantPanelInputs& inputs,
                                                           AssistantPanelViewState& state,
                                                           QObject* parent)
    : QObject(parent) {
    attach(inputs, state);
}

void AssistantTranscriptPaneModel::setPanel(AssistantPanelViewModel* panel) {
    if (panel == nullptr || inputs_ != nullptr)
        return;
    panel_ = panel;
    attach(panel->inputs(), panel->state());
}

void AssistantTranscriptPaneModel::attach(AssistantPanelInputs& inputs,
                                          AssistantPanelViewState& state) {
    inputs_ = &inputs;
    state_ = &state;
    rows_ = new AssistantTranscriptRowsModel(inputs.coordinator.utterances.get(),
                                             inputs.coordinator.loadingScreenshotIDs.get(), this);
    themLive_ = qtString(inputs.coordinator.themVolatile.get());
    youLive_ = qtString(inputs.coordinator.youVolatile.get());
    AssistantCoordinator& coordinator = inputs_->coordinator;
    watches_.push_back(coordinator.utterances.subscribe([this](const auto& lines) {
        const bool wasEmpty = rows_->rowCount() == 0;
        const bool lastChanged = rows_->utterancesChanged();
        if (wasEmpty != lines.empty()) {
            emit emptyStateChanged();
            emit listeningChanged();  // idle with or without a transcript
        }
        if (lastChanged)
            emit lastRowChanged();
    }));
    watches_.push_back(coordinator.themVolatile.subscribe(
        [this](const std::string& value) { setLiveText(themLive_, value, true); }));
    watches_.push_back(coordinator.youVolatile.subscribe(
        [this](const std::string& value) { setLiveText(youLive_, value, false); }));
    watches_.push_back(coordinator.loadingScreenshotIDs.subscribe(
        [this](const auto&) { rows_->loadingChanged(); }));
    watches_.push_back(
        coordinator.statusMessage.subscribe([this](const auto&) { emit statusMessageChanged(); }));
    watches_.push_back(
        coordinator.answering.subscribe([this](const auto&) { emit answerDisabledChanged(); }));
    watches_.push_back(coordinator.isCapturingScreen.subscribe(
        [this](const auto&) { emit captureEnabledChanged(); }));
    // What the listening control offers follows the mode, the capture and its start.
    const auto listeningMoved = [this](const auto&) {
        emit listeningChanged();
        emit emptyStateChanged();
    };
    watches_.push_back(coordinator.mode.subscribe([this, listeningMoved](const auto& mode) {
        listeningMoved(mode);
        emit answerDisabledChanged();
    }));
    watches_.push_back(coordinator.captureModes.subscribe(listeningMoved));
    watches_.push_back(coordinator.captureStartedAt.subscribe(listeningMoved));
    watches_.push_back(coordinator.parkedCaptureModes.subscribe(listeningMoved));
    // Shortcut hints and the stored capture target.
    watches_.push_back(inputs_->settings.assistantPanelShortcuts.subscribe([this](const auto&) {
        emit listeningChanged();
        emit captureButtonsChanged();
    }));
    watches_.push_back(inputs_->settings.assistantCaptureTarget.subscribe(
        [this](const auto&) { emit captureButtonsChanged(); }));
    // Everything QML read before is new now.
    emit attached();
    emit themLiveTextChanged();
    emit youLiveTextChanged();
    emit emptyStateChanged();
    emit statusMessageChanged();
    emit answerDisabledChanged();
    emit listeningChanged();
    emit captureButtonsChanged();
    emit captureEnabledChanged();
}

AssistantTranscriptPaneModel::~AssistantTranscriptPaneModel() = default;

QAbstractListModel* AssistantTranscriptPaneModel::rows() const {
    return rows_;
}

void AssistantTranscriptPaneModel::setLiveText(QString& field, const std::string& value,
                                               bool them) {
    const bool wasEmpty = field.isEmpty();
    field = QString::fromStdString(value);
    if (wasEmpty != field.isEmpty())
        emit emptyStateChanged();
    if (them)
        emit themLiveTextChanged();
    else
        emit youLiveTextChanged();
}

bool AssistantTranscriptPaneModel::showsEmptyState() const {
    if (rows_ == nullptr)
        return false;
    return rows_->rowCount() == 0 && themLive_.isEmpty() && youLive_.isEmpty();
}

QString AssistantTranscriptPaneModel::emptyText() const {
    if (inputs_ == nullptr)
        return {};
    return qtString(transcriptEmptyText(inputs_->coordinator.isCapturing()));
}

QString AssistantTranscriptPaneModel::statusMessage() const {
    if (inputs_ == nullptr)
        return {};
    return qtString(inputs_->coordinator.statusMessage.get().value_or(std::string()));
}

bool AssistantTranscriptPaneModel::answerDisabled() const {
    if (inputs_ == nullptr)
        return true;
    const AssistantCoordinator& coordinator = inputs_->coordinator;
    return coordinator.answering.get().contains(coordinator.mode.get());
}

PanelColour AssistantTranscriptPaneModel::answerSymbolColour() const {
    return panelColour(transcriptAnswerButtonLook(true, answerDisabled(), {}).symbolColour);
}

TranscriptLiveLook AssistantTranscriptPaneModel::themLiveLook() const {
    return liveLook(AssistantUtterance::Speaker::them);
}

TranscriptLiveLook AssistantTranscriptPaneModel::youLiveLook() const {
    return liveLook(AssistantUtterance::Speaker::you);
}

TranscriptListeningLook AssistantTranscriptPaneModel::listening() const {
    if (inputs_ == nullptr)
        return {};
    const AssistantCoordinator& coordinator = inputs_->coordinator;
    const ListeningButtonLook look = listeningButtonLook(
        listeningState(coordinator.parkedCaptureModes.get().contains(coordinator.mode.get()),
                       coordinator.isCapturing(), !coordinator.utterances.get().empty()));
    const Shortcut shortcut = panelShortcut(inputs_->settings, AssistantPanelAction::listen);
    return {qtString(look.title),
            qtString(look.symbol),
            panelColour(look.symbolColour),
            panelColour(look.titleColour),
            panelColour(look.capsuleFill),
            qtString(
                assistantPanelHelpText(inputs_->settings, look.help, AssistantPanelAction::listen)),
            ui::keySequenceText(shortcut)};
}

bool AssistantTranscriptPaneModel::showsElapsed() const {
    if (inputs_ == nullptr)
        return false;
    const AssistantCoordinator& coordinator = inputs_->coordinator;
    return coordinator.isCapturing() &&
           coordinator.captureStartedAt.get().contains(coordinator.mode.get());
}

QDateTime AssistantTranscriptPaneModel::elapsedSince() const {
    if (inputs_ == nullptr)
        return {};
    const AssistantCoordinator& coordinator = inputs_->coordinator;
    const auto& started = coordinator.captureStartedAt.get();
    const auto found = started.find(coordinator.mode.get());
    if (found == started.end())
        return {};
    return QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(found->second.time_since_epoch())
            .count());
}

QString AssistantTranscriptPaneModel::elapsedText(const QDateTime& since,
                                                  const QDateTime& now) const {
    return qtString(korvane::elapsedText(std::chrono::milliseconds(since.msecsTo(now))));
}

QList<TranscriptCaptureButton> AssistantTranscriptPaneModel::captureButtons() const {
    if (inputs_ == nullptr)
        return {};
    QList<TranscriptCaptureButton> buttons;
    for (const CaptureButtonLook& look :
         captureButtonLooks(inputs_->settings.assistantCaptureTarget.get())) {
        const std::string help = look.carriesShortcutHint
                                     ? assistantPanelHelpText(inputs_->settings, look.help,
                                                              AssistantPanelAction::captureScreen)
                                     : look.help;
        buttons.push_back({look.kind == ScreenshotTargetKind::screen ? 0 : 1, qtString(look.symbol),
                           qtString(help), qtString(look.accessibilityLabel)});
    }
    return buttons;
}

bool AssistantTranscriptPaneModel::captureEnabled() const {
    if (inputs_ == nullptr)
        return false;
    return !inputs_->coordinator.isCapturingScreen.get();
}

void AssistantTranscriptPaneModel::toggleListening() {
    if (inputs_ == nullptr)
        return;
    korvane::toggleListening(inputs_->coordinator);
}

void AssistantTranscriptPaneModel::capture(int kind) {
    if (!captureEnabled())
        return;
    const ScreenshotTargetKind target =
        kind == 1 ? ScreenshotTargetKind::frontWindow : ScreenshotTargetKind::screen;
    std::optional<platform::ScreenRect> frame;
    if (target == ScreenshotTargetKind::screen && inputs_->screens != nullptr)
        frame = panelDisplayFrame(*inputs_->screens,
                                  inputs_->displayID ? inputs_->displayID() : std::nullopt);
    captureForPanel(inputs_->coordinator, inputs_->settings, target, frame);
}

void AssistantTranscriptPaneModel::answerRow(int row) {
    if (inputs_ == nullptr)
        return;
    const auto& lines = inputs_->coordinator.utterances.get();
    if (row < 0 || row >= static_cast<int>(lines.size()) || answerDisabled())
        return;
    // A copy: the answer run changes the list.
    const AssistantUtterance utterance = lines[static_cast<std::size_t>(row)];
    switch (transcriptRowKind(utterance)) {
        case TranscriptRowKind::line:
            inputs_->coordinator.askAboutLine(utterance);
            break;
        case TranscriptRowKind::picture:
            answerScreenshot(inputs_->coordinator, utterance);
            break;
        case TranscriptRowKind::placeholder:
            break;
    }
}

void AssistantTranscriptPaneModel::removeScreenshot(int row) {
    if (inputs_ == nullptr)
        return;
    const auto& lines = inputs_->coordinator.utterances.get();
    if (row < 0 || row >= static_cast<int>(lines.size()) ||
        !lines[static_cast<std::size_t>(row)].isPicture())
        return;
    inputs_->coordinator.removeScreenshot(lines[static_cast<std::size_t>(row)].id);
}

void AssistantTranscriptPaneModel::openScreenshot(int row) {
    if (inputs_ == nullptr)
        return;
    const auto& lines = inputs_->coordinator.utterances.get();
    if (row < 0 || row >= static_cast<int>(lines.size()) || !inputs_->showScreenshot)
        return;
    if (const auto& picture = lines[static_cast<std::size_t>(row)].screenshot)
        inputs_->showScreenshot(*picture);
}

void AssistantTranscriptPaneModel::copyTranscript() {
    if (inputs_ == nullptr)
        return;
    if (inputs_->pasteboard != nullptr)
        korvane::copyTranscript(inputs_->coordinator.utterances.get(), *inputs_->pasteboard);
}

}  // namespace korvane

#include "moc_assistant_transcript_pane_model.cpp"
