#include "island/views/meetings/session/transcript/island_meeting_transcript_tab_model.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/transcript/transcript_row_looks.h"
#include "assistant/views/island_copy_button_model.h"
#include "assistant/views/panel/state/assistant_panel_view_state.h"
#include "assistant/views/transcript/assistant_transcript_pane_model.h"
#include "island/meetings/session/island_meeting_session_transcript.h"
#include "platform/display/screens.h"
#include "ui/text/qt_string.h"
#include "ui/text/view_sized_font.h"
#include "ui/windows/window_screen_number.h"

namespace korvane {
namespace {

QString meetingSpeakerLabel(AssistantUtterance::Speaker speaker) {
    return ui::qtString(transcriptLineLook(speaker, false, false, false).accessibilityLabel)
        .toUpper();
}

// The wider of the two upper-cased speaker words in 9-point bold with 0.5 points of tracking,
// rounded up to a whole point plus 2, and at least 30.
qreal measureSpeakerColumn() {
    QFont font = ui::viewSizedFont(QFont(QStringLiteral("Noto Sans")), 9);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    const QFontMetricsF metrics(font);
    const qreal widest =
        std::max(metrics.horizontalAdvance(meetingSpeakerLabel(AssistantUtterance::Speaker::them)),
                 metrics.horizontalAdvance(meetingSpeakerLabel(AssistantUtterance::Speaker::you)));
    return std::max<qreal>(30, std::ceil(widest) + 2);
}

}  // namespace

IslandMeetingTranscriptTabModel::IslandMeetingTranscriptTabModel(
    const IslandMeetingSessionInputs& inputs, QObject* parent)
    : QObject(parent), inputs_(inputs) {
    paneInputs_ = std::make_unique<AssistantPanelInputs>(AssistantPanelInputs{
        .coordinator = inputs_.coordinator,
        .settings = inputs_.settings,
        .onClose = [] {},
        .displayID = [this] { return windowScreenNumber(); },
        .screens = inputs_.screens,
        .pasteboard = inputs_.pasteboard,
        .showScreenshot = inputs_.showScreenshot,
    });
    paneState_ = std::make_unique<AssistantPanelViewState>();
    pane_ = new AssistantTranscriptPaneModel(*paneInputs_, *paneState_, this);
    copyButton_ = new IslandCopyButtonModel(inputs_.pasteboard, inputs_.copiedTimers, this);
    connect(pane_, &AssistantTranscriptPaneModel::themLiveTextChanged, this, [this] {
        emit themLiveTextChanged();
        emit liveTextMoved();
    });
    connect(pane_, &AssistantTranscriptPaneModel::youLiveTextChanged, this, [this] {
        emit youLiveTextChanged();
        emit liveTextMoved();
    });
    connect(pane_, &AssistantTranscriptPaneModel::emptyStateChanged, this,
            &IslandMeetingTranscriptTabModel::emptyStateChanged);
    connect(pane_, &AssistantTranscriptPaneModel::lastRowChanged, this,
            &IslandMeetingTranscriptTabModel::lastRowChanged);
    connect(pane_, &AssistantTranscriptPaneModel::captureEnabledChanged, this,
            &IslandMeetingTranscriptTabModel::captureEnabledChanged);

    AssistantCoordinator& coordinator = inputs_.coordinator;
    hadLines_ = !coordinator.utterances.get().empty();
    watches_.push_back(coordinator.utterances.subscribe([this](const auto& lines) {
        if (hadLines_ == !lines.empty())
            return;
        hadLines_ = !lines.empty();
        emit canCopyChanged();
    }));
    // The empty text follows the microphone and whether the shown conversation is captured.
    const auto emptyTextMoved = [this](const auto&) { emit emptyStateChanged(); };
    watches_.push_back(coordinator.isMicMuted.subscribe(emptyTextMoved));
    watches_.push_back(coordinator.mode.subscribe(emptyTextMoved));
    watches_.push_back(coordinator.captureModes.subscribe(emptyTextMoved));
    watches_.push_back(coordinator.parkedCaptureModes.subscribe(emptyTextMoved));
}

IslandMeetingTranscriptTabModel::~IslandMeetingTranscriptTabModel() = default;

QAbstractListModel* IslandMeetingTranscriptTabModel::rows() const {
    return pane_->rows();
}

QString IslandMeetingTranscriptTabModel::themLiveText() const {
    return pane_->themLiveText();
}

QString IslandMeetingTranscriptTabModel::youLiveText() const {
    return pane_->youLiveText();
}

QString IslandMeetingTranscriptTabModel::themLabel() const {
    return meetingSpeakerLabel(AssistantUtterance::Speaker::them);
}

QString IslandMeetingTranscriptTabModel::youLabel() const {
    return meetingSpeakerLabel(AssistantUtterance::Speaker::you);
}

bool IslandMeetingTranscriptTabModel::showsEmptyState() const {
    return pane_->showsEmptyState();
}

QString IslandMeetingTranscriptTabModel::emptyText() const {
    const AssistantCoordinator& coordinator = inputs_.coordinator;
    return ui::qtString(
        meetingTranscriptEmptyText(coordinator.isMicMuted.get(), coordinator.isCapturing()));
}

qreal IslandMeetingTranscriptTabModel::speakerColumnWidth() {
    static const qreal width = measureSpeakerColumn();
    return width;
}

bool IslandMeetingTranscriptTabModel::canCopy() const {
    return canCopyMeetingTranscript(inputs_.coordinator.utterances.get());
}

QList<IslandCaptureButtonRow> IslandMeetingTranscriptTabModel::captureButtons() const {
    QList<IslandCaptureButtonRow> buttons;
    for (const MeetingCaptureButton& button : meetingCaptureButtons())
        buttons.push_back(IslandCaptureButtonRow{
            .kind =
                button.kind == ScreenshotTargetKind::screen ? CaptureScreen : CaptureFrontWindow,
            .symbol = ui::qtString(button.symbol),
            .help = ui::qtString(button.help),
        });
    return buttons;
}

bool IslandMeetingTranscriptTabModel::captureEnabled() const {
    return !inputs_.coordinator.isCapturingScreen.get();
}

void IslandMeetingTranscriptTabModel::setWindow(QWindow* window) {
    if (window_ == window)
        return;
    window_ = window;
    emit windowChanged();
}

PanelColour IslandMeetingTranscriptTabModel::speakerColour(bool ownSide) const {
    using Base = AssistantPanelColour::Base;
    return panelColour(ownSide ? AssistantPanelColour{Base::white, 0.45}
                               : AssistantPanelColour{Base::accent, 0.8});
}

std::optional<std::uint32_t> IslandMeetingTranscriptTabModel::windowScreenNumber() const {
    if (inputs_.screens == nullptr)
        return std::nullopt;
    return ui::windowScreenNumber(window_.data(), inputs_.screens->screens());
}

void IslandMeetingTranscriptTabModel::copyTranscript() {
    if (canCopy())
        pane_->copyTranscript();
}

QString IslandMeetingTranscriptTabModel::transcriptTextToCopy() const {
    if (!canCopy())
        return QString();
    return ui::qtString(AssistantCoordinator::transcriptText(inputs_.coordinator.utterances.get()));
}

void IslandMeetingTranscriptTabModel::capture(CaptureKind kind) {
    if (!captureEnabled())
        return;
    captureForMeetingTranscript(inputs_.coordinator,
                                kind == CaptureFrontWindow ? ScreenshotTargetKind::frontWindow
                                                           : ScreenshotTargetKind::screen,
                                inputs_.screens, windowScreenNumber());
}

void IslandMeetingTranscriptTabModel::removeScreenshot(int row) {
    pane_->removeScreenshot(row);
}

void IslandMeetingTranscriptTabModel::openScreenshot(int row) {
    pane_->openScreenshot(row);
}

}  // namespace korvane

#include "moc_island_meeting_transcript_tab_model.cpp"
