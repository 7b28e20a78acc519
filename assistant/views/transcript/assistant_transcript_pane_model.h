#pragma once

// AssistantTranscriptPaneModel: the assistant panel's transcript pane as QML draws it, over the
// panel's coordinator and settings: the finished rows (a list model read in place), the other
// side's and the user's live lines, the empty-state text, the status line, the listening control
// (its state, elapsed indicator, help and key) and the two capture buttons; its actions listen,
// capture, answer a line or a picture, open or remove a picture and copy the transcript.
//
// In the panel it is made by the transcript pane's QML over the panel's view model (`panel`);
// tests and previews make it over inputs and a view state of their own.
//
// A change of a live text touches only its own property: the rows are neither rebuilt nor copied,
// so the work per change does not grow with the transcript. Texts reach QML as plain text. Main
// thread.

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <vector>

#include "assistant/views/panel_colour_value.h"
#include "core/observable.h"

namespace korvane {

// A live line's look: on the user's side or the other's, its colours, the least room left beside
// the bubble and what a screen reader calls it.
struct TranscriptLiveLook {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(bool ownSide MEMBER ownSide)
    Q_PROPERTY(korvane::PanelColour textColour MEMBER textColour)
    Q_PROPERTY(korvane::PanelColour bubbleFill MEMBER bubbleFill)
    Q_PROPERTY(double minimumSpacer MEMBER minimumSpacer)
    Q_PROPERTY(QString accessibilityLabel MEMBER accessibilityLabel)

public:
    bool ownSide = false;
    PanelColour textColour;
    PanelColour bubbleFill;
    double minimumSpacer = 0;
    QString accessibilityLabel;

    bool operator==(const TranscriptLiveLook&) const = default;
};

// The listening control's face: title, symbol and colours, its help and its key ("" for none).
struct TranscriptListeningLook {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(korvane::PanelColour symbolColour MEMBER symbolColour)
    Q_PROPERTY(korvane::PanelColour titleColour MEMBER titleColour)
    Q_PROPERTY(korvane::PanelColour capsuleFill MEMBER capsuleFill)
    Q_PROPERTY(QString help MEMBER help)
    Q_PROPERTY(QString shortcut MEMBER shortcut)

public:
    QString title;
    QString symbol;
    PanelColour symbolColour;
    PanelColour titleColour;
    PanelColour capsuleFill;
    QString help;
    QString shortcut;

    bool operator==(const TranscriptListeningLook&) const = default;
};

// A capture button: `kind` 0 the screen, 1 the front window (what `capture` takes).
struct TranscriptCaptureButton {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString help MEMBER help)
    Q_PROPERTY(QString accessibilityLabel MEMBER accessibilityLabel)

public:
    int kind = 0;
    QString symbol;
    QString help;
    QString accessibilityLabel;

    bool operator==(const TranscriptCaptureButton&) const = default;
};

struct AssistantPanelInputs;
struct AssistantPanelViewState;
class AssistantPanelViewModel;
class AssistantTranscriptRowsModel;

class AssistantTranscriptPaneModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The panel's view model needs the picker's complete type first.
    Q_MOC_INCLUDE("assistant/views/labels/assistant_label_picker_model.h")
    Q_MOC_INCLUDE("assistant/views/panel/assistant_panel_view_model.h")
    // The panel whose inputs and view state the pane shows; set once.
    Q_PROPERTY(korvane::AssistantPanelViewModel* panel READ panel WRITE setPanel NOTIFY attached)
    Q_PROPERTY(QAbstractListModel* rows READ rows NOTIFY attached)
    Q_PROPERTY(QString themLiveText READ themLiveText NOTIFY themLiveTextChanged)
    Q_PROPERTY(QString youLiveText READ youLiveText NOTIFY youLiveTextChanged)
    Q_PROPERTY(bool showsEmptyState READ showsEmptyState NOTIFY emptyStateChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyStateChanged)
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY statusMessageChanged)
    Q_PROPERTY(bool answerDisabled READ answerDisabled NOTIFY answerDisabledChanged)
    // The answer buttons' symbol colour: the accent, greyed while answers are disabled.
    Q_PROPERTY(korvane::PanelColour answerSymbolColour READ answerSymbolColour NOTIFY
                   answerDisabledChanged)
    // The live lines' looks.
    Q_PROPERTY(korvane::TranscriptLiveLook themLiveLook READ themLiveLook CONSTANT)
    Q_PROPERTY(korvane::TranscriptLiveLook youLiveLook READ youLiveLook CONSTANT)
    // The listening control.
    Q_PROPERTY(korvane::TranscriptListeningLook listening READ listening NOTIFY listeningChanged)
    Q_PROPERTY(bool showsElapsed READ showsElapsed NOTIFY listeningChanged)
    Q_PROPERTY(QDateTime elapsedSince READ elapsedSince NOTIFY listeningChanged)
    // The capture buttons, screen then front window.
    Q_PROPERTY(QList<korvane::TranscriptCaptureButton> captureButtons READ captureButtons NOTIFY
                   captureButtonsChanged)
    Q_PROPERTY(bool captureEnabled READ captureEnabled NOTIFY captureEnabledChanged)

public:
    // Shows nothing until `panel` is set.
    explicit AssistantTranscriptPaneModel(QObject* parent = nullptr);
    // `inputs` and `state` outlive the model.
    AssistantTranscriptPaneModel(AssistantPanelInputs& inputs, AssistantPanelViewState& state,
                                 QObject* parent = nullptr);
    ~AssistantTranscriptPaneModel() override;

    AssistantPanelViewModel* panel() const { return panel_; }
    void setPanel(AssistantPanelViewModel* panel);

    QAbstractListModel* rows() const;
    QString themLiveText() const { return themLive_; }
    QString youLiveText() const { return youLive_; }
    bool showsEmptyState() const;
    QString emptyText() const;
    QString statusMessage() const;
    bool answerDisabled() const;
    PanelColour answerSymbolColour() const;
    TranscriptLiveLook themLiveLook() const;
    TranscriptLiveLook youLiveLook() const;
    TranscriptListeningLook listening() const;
    bool showsElapsed() const;
    QDateTime elapsedSince() const;
    QList<TranscriptCaptureButton> captureButtons() const;
    bool captureEnabled() const;

    // The time since `since` as the elapsed indicator shows it ("12:34", "1:02:03").
    Q_INVOKABLE QString elapsedText(const QDateTime& since, const QDateTime& now) const;

    Q_INVOKABLE void toggleListening();
    // `kind`: 0 the screen, 1 the front window.
    Q_INVOKABLE void capture(int kind);
    // Row actions, by row of `rows`; a row that is gone does nothing.
    Q_INVOKABLE void answerRow(int row);
    Q_INVOKABLE void removeScreenshot(int row);
    Q_INVOKABLE void openScreenshot(int row);
    // Copies the finished lines' transcript; nothing when there are none.
    Q_INVOKABLE void copyTranscript();

signals:
    void attached();
    void themLiveTextChanged();
    void youLiveTextChanged();
    void emptyStateChanged();
    void statusMessageChanged();
    void answerDisabledChanged();
    void listeningChanged();
    void captureButtonsChanged();
    void captureEnabledChanged();
    // The last finished row changed: the list scrolls to its end, animated.
    void lastRowChanged();

private:
    void attach(AssistantPanelInputs& inputs, AssistantPanelViewState& state);
    void setLiveText(QString& field, const std::string& text, bool them);

    AssistantPanelViewModel* panel_ = nullptr;
    AssistantPanelInputs* inputs_ = nullptr;
    AssistantPanelViewState* state_ = nullptr;
    AssistantTranscriptRowsModel* rows_ = nullptr;
    QString themLive_;
    QString youLive_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
