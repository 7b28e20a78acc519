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
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <vector>

#include "core/observable.h"

namespace korvane {

struct AssistantPanelInputs;
struct AssistantPanelViewState;
class AssistantPanelViewModel;
class AssistantTranscriptRowsModel;

class AssistantTranscriptPaneModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The panel's view model needs the picker's complete type first.
    Q_MOC_INCLUDE("assistant/views/assistant_label_picker_model.h")
    Q_MOC_INCLUDE("assistant/views/assistant_panel_view_model.h")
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
    Q_PROPERTY(QVariantMap answerSymbolColour READ answerSymbolColour NOTIFY answerDisabledChanged)
    // The live lines' looks ({ownSide, textColour, bubbleFill, minimumSpacer, accessibilityLabel}).
    Q_PROPERTY(QVariantMap themLiveLook READ themLiveLook CONSTANT)
    Q_PROPERTY(QVariantMap youLiveLook READ youLiveLook CONSTANT)
    // The listening control.
    Q_PROPERTY(QVariantMap listening READ listening NOTIFY listeningChanged)
    Q_PROPERTY(bool showsElapsed READ showsElapsed NOTIFY listeningChanged)
    Q_PROPERTY(QDateTime elapsedSince READ elapsedSince NOTIFY listeningChanged)
    // The capture buttons, screen then front window: {kind, symbol, help, accessibilityLabel}.
    Q_PROPERTY(QVariantList captureButtons READ captureButtons NOTIFY captureButtonsChanged)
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
    QVariantMap answerSymbolColour() const;
    QVariantMap themLiveLook() const;
    QVariantMap youLiveLook() const;
    QVariantMap listening() const;
    bool showsElapsed() const;
    QDateTime elapsedSince() const;
    QVariantList captureButtons() const;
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
