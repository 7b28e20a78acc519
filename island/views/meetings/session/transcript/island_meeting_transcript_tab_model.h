#pragma once

// IslandMeetingTranscriptTabModel: the meeting session panel's Transcript tab and its tools, as
// QML draws them, over the meetings coordinator: the finished rows (the assistant transcript's
// own list model, read in place), the other side's and the user's words being heard, the text of
// an empty transcript, the speaker column, Copy Transcript and the two capture buttons. A screen
// capture takes the display that shows the tab's window at the moment of the click.
//
// The rows and live texts are those of AssistantTranscriptPaneModel over the same coordinator: a
// new line inserts one row and a live text change touches only its property, whatever the
// transcript's length. Texts reach QML as plain text. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "assistant/views/panel_colour_value.h"
#include "core/observable.h"
#include "island/views/island_meeting_session_inputs.h"

namespace korvane {

struct AssistantPanelInputs;
struct AssistantPanelViewState;
class AssistantTranscriptPaneModel;
struct IslandCaptureButtonRow;
class IslandCopyButtonModel;

class IslandMeetingTranscriptTabModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the meeting session panel")
    Q_MOC_INCLUDE("assistant/views/island_copy_button_model.h")
public:
    // What a capture button takes, as QML hands it back
    // (IslandMeetingTranscriptTabModel.CaptureScreen, ...).
    enum CaptureKind { CaptureScreen, CaptureFrontWindow };
    Q_ENUM(CaptureKind)

private:
    Q_PROPERTY(QAbstractListModel* rows READ rows CONSTANT)
    Q_PROPERTY(QString themLiveText READ themLiveText NOTIFY themLiveTextChanged)
    Q_PROPERTY(QString youLiveText READ youLiveText NOTIFY youLiveTextChanged)
    // The live lines' speaker labels ("THEM", "YOU").
    Q_PROPERTY(QString themLabel READ themLabel CONSTANT)
    Q_PROPERTY(QString youLabel READ youLabel CONSTANT)
    Q_PROPERTY(bool showsEmptyState READ showsEmptyState NOTIFY emptyStateChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyStateChanged)
    // The width every row kind gives its speaker column, measured once per process.
    Q_PROPERTY(qreal speakerColumnWidth READ speakerColumnWidth CONSTANT)
    // The tools: Copy Transcript's button over the inputs' clipboard.
    Q_PROPERTY(bool canCopy READ canCopy NOTIFY canCopyChanged)
    Q_PROPERTY(korvane::IslandCopyButtonModel* copyButton READ copyButton CONSTANT)
    // Screen, then front window, each an IslandCaptureButtonRow.
    Q_PROPERTY(QList<korvane::IslandCaptureButtonRow> captureButtons READ captureButtons CONSTANT)
    Q_PROPERTY(bool captureEnabled READ captureEnabled NOTIFY captureEnabledChanged)
    // The window showing the tab, whose display a screen capture takes; set by the view.
    Q_PROPERTY(QWindow* window READ window WRITE setWindow NOTIFY windowChanged)

public:
    // `inputs` outlive the model.
    explicit IslandMeetingTranscriptTabModel(const IslandMeetingSessionInputs& inputs,
                                             QObject* parent = nullptr);
    ~IslandMeetingTranscriptTabModel() override;

    QAbstractListModel* rows() const;
    QString themLiveText() const;
    QString youLiveText() const;
    QString themLabel() const;
    QString youLabel() const;
    bool showsEmptyState() const;
    QString emptyText() const;
    static qreal speakerColumnWidth();
    bool canCopy() const;
    IslandCopyButtonModel* copyButton() const { return copyButton_; }
    QList<IslandCaptureButtonRow> captureButtons() const;
    bool captureEnabled() const;
    QWindow* window() const { return window_; }
    void setWindow(QWindow* window);

    // The speaker label's colour, as ThemeColourRoles.panelColour takes it.
    Q_INVOKABLE korvane::PanelColour speakerColour(bool ownSide) const;
    // The screen number of the display showing `window` now; none while it is closed or off
    // every display.
    std::optional<std::uint32_t> windowScreenNumber() const;

    // The finished lines' transcript on the clipboard; nothing without lines.
    Q_INVOKABLE void copyTranscript();
    // The text Copy Transcript puts on the clipboard, for the copy button that writes it itself;
    // "" without lines.
    Q_INVOKABLE QString transcriptTextToCopy() const;
    // A capture of the screen or the front window; nothing while a capture runs.
    Q_INVOKABLE void capture(korvane::IslandMeetingTranscriptTabModel::CaptureKind kind);
    // Row actions, by row of `rows`; a row that is gone does nothing.
    Q_INVOKABLE void removeScreenshot(int row);
    Q_INVOKABLE void openScreenshot(int row);

signals:
    void themLiveTextChanged();
    void youLiveTextChanged();
    void emptyStateChanged();
    void canCopyChanged();
    void captureEnabledChanged();
    void windowChanged();
    // The last finished row changed: the list scrolls to its end, animated.
    void lastRowChanged();
    // A live text changed: the list scrolls to its end at once.
    void liveTextMoved();

private:
    IslandMeetingSessionInputs inputs_;
    std::unique_ptr<AssistantPanelInputs> paneInputs_;
    std::unique_ptr<AssistantPanelViewState> paneState_;
    AssistantTranscriptPaneModel* pane_ = nullptr;
    IslandCopyButtonModel* copyButton_ = nullptr;
    QPointer<QWindow> window_;
    bool hadLines_ = false;
    std::vector<Subscription> watches_;
};

// A capture button: what it takes, its symbol and its tooltip.
struct IslandCaptureButtonRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(korvane::IslandMeetingTranscriptTabModel::CaptureKind kind MEMBER kind)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString help MEMBER help)

public:
    IslandMeetingTranscriptTabModel::CaptureKind kind =
        IslandMeetingTranscriptTabModel::CaptureScreen;
    QString symbol;
    QString help;
};

}  // namespace korvane
