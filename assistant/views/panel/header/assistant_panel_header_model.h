#pragma once

// AssistantPanelHeaderModel: the assistant panel's header as QML draws it, and the host of its
// cards. It shows the controls at the fit the panel width allows (from widths measured once per
// set of texts), opens, switches and closes the header cards (closing the label picker each time),
// places the open card under its control, builds the card models with their callbacks and
// performs the more card's actions. It also draws the compact header row: the copy button for the
// shown answer and the button that leaves compact mode; it holds the state of that copy button
// and of the answers pane's.
//
// It reads and writes the panel's shared state and the settings; it redraws when they or the
// coordinator change. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "assistant/views/panel/header/assistant_header_fit.h"
#include "assistant/views/panel/header/assistant_more_card.h"
#include "assistant/views/panel/state/assistant_panel_card.h"
#include "core/observable.h"

namespace korvane {

class AssistantLanguageCardModel;
class AssistantModelCardModel;
class AssistantMoreCardModel;
class AssistantSetupCardModel;
class Executor;
class IslandCopyButtonModel;
class Scheduler;
struct AssistantPanelInputs;
struct AssistantPanelViewState;

namespace platform {
class Pasteboard;
}

// What the header needs beyond the panel's inputs and state; every part may be left out.
struct AssistantPanelHeaderEnvironment {
    // Where "Copy Transcript" and the compact row's copy button put their text; none: nothing is
    // copied.
    platform::Pasteboard* pasteboard = nullptr;
    // The main queue: opening the setup card from the more card waits for its next turn; none:
    // the next turn of the Qt event loop of the model's thread.
    Executor* mainQueue = nullptr;
    // The panel controller's layout reset; empty: nothing happens.
    std::function<void()> resetLayout{};
    // The header widths the fit is chosen with; null: the program's shared ones.
    AssistantHeaderWidths* widths = nullptr;
    // The timers the copy buttons' copied state ends on; none: it stays once shown.
    Scheduler* copiedTimers = nullptr;
};

struct AssistantCardPlace;

class AssistantPanelHeaderModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel")
    Q_PROPERTY(korvane::AssistantPanelHeaderModel::Fit fit READ fit NOTIFY viewChanged)
    Q_PROPERTY(korvane::AssistantPanelHeaderModel::Card openCard READ openCard NOTIFY viewChanged)
    Q_PROPERTY(QString closeHelp READ closeHelp NOTIFY viewChanged)
    Q_PROPERTY(QString closeSequence READ closeSequence NOTIFY viewChanged)
    Q_PROPERTY(bool sidebarVisible READ sidebarVisible NOTIFY viewChanged)
    Q_PROPERTY(QString sidebarHelp READ sidebarHelp NOTIFY viewChanged)
    Q_PROPERTY(QString sidebarSequence READ sidebarSequence NOTIFY viewChanged)
    Q_PROPERTY(bool transcriptShown READ transcriptShown NOTIFY viewChanged)
    Q_PROPERTY(QString transcriptLabel READ transcriptLabel NOTIFY viewChanged)
    Q_PROPERTY(QString transcriptHelp READ transcriptHelp NOTIFY viewChanged)
    Q_PROPERTY(QString setupTitle READ setupTitle NOTIFY viewChanged)
    Q_PROPERTY(QString setupSymbol READ setupSymbol NOTIFY viewChanged)
    // The session setup shapes nothing: the chip is drawn in white, else in the accent.
    Q_PROPERTY(bool setupIsBlank READ setupIsBlank NOTIFY viewChanged)
    Q_PROPERTY(QString engineName READ engineName NOTIFY viewChanged)
    // The widest the engine name is drawn at this fit: 150, 96 or 56.
    Q_PROPERTY(double engineNameMaxWidth READ engineNameMaxWidth NOTIFY viewChanged)
    Q_PROPERTY(QString contextLabel READ contextLabel NOTIFY viewChanged)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY viewChanged)
    Q_PROPERTY(bool autoAnswer READ autoAnswer NOTIFY viewChanged)
    Q_PROPERTY(bool micMuted READ micMuted NOTIFY viewChanged)
    Q_PROPERTY(QString micLabel READ micLabel NOTIFY viewChanged)
    Q_PROPERTY(QString micHelp READ micHelp NOTIFY viewChanged)
    // The compact row: whether an answer is shown (the copy button is enabled), the shown
    // answer's text, whether the Stop capsule stands in for Answer, and the two helps.
    Q_PROPERTY(bool hasShownAnswer READ hasShownAnswer NOTIFY viewChanged)
    Q_PROPERTY(QString shownAnswerText READ shownAnswerText NOTIFY viewChanged)
    Q_PROPERTY(bool showsStop READ showsStop NOTIFY viewChanged)
    Q_PROPERTY(QString copyHelp READ copyHelp NOTIFY viewChanged)
    Q_PROPERTY(QString copySequence READ copySequence NOTIFY viewChanged)
    Q_PROPERTY(QString leaveCompactHelp READ leaveCompactHelp NOTIFY viewChanged)
    Q_MOC_INCLUDE("assistant/views/island_copy_button_model.h")
    // The copy buttons of the compact row and of the answers pane, over the environment's
    // clipboard and copied timers.
    Q_PROPERTY(korvane::IslandCopyButtonModel* compactCopyButton READ compactCopyButton CONSTANT)
    Q_PROPERTY(korvane::IslandCopyButtonModel* answerCopyButton READ answerCopyButton CONSTANT)
    Q_MOC_INCLUDE("assistant/views/panel/header/assistant_more_card_model.h")
    Q_MOC_INCLUDE("assistant/views/panel/header/assistant_choice_card_models.h")
    Q_PROPERTY(korvane::AssistantMoreCardModel* moreCard READ moreCard CONSTANT)
    Q_PROPERTY(korvane::AssistantSetupCardModel* setupCard READ setupCard CONSTANT)
    Q_PROPERTY(korvane::AssistantModelCardModel* modelCard READ modelCard CONSTANT)
    Q_PROPERTY(korvane::AssistantLanguageCardModel* languageCard READ languageCard CONSTANT)

public:
    // How the controls fit the panel's width (AssistantHeaderFit): in words, as glyphs, or on two
    // rows.
    enum class Fit { Words, Glyphs, TwoRows };
    Q_ENUM(Fit)

    // The header's cards as QML names them; NoCard while none is open.
    enum class Card { NoCard, More, Setup, Model, Language };
    Q_ENUM(Card)

    // `inputs`, `state` and the environment's references outlive the model.
    AssistantPanelHeaderModel(AssistantPanelInputs& inputs, AssistantPanelViewState& state,
                              AssistantPanelHeaderEnvironment environment,
                              QObject* parent = nullptr);
    ~AssistantPanelHeaderModel() override;

    Fit fit() const;
    AssistantHeaderFit headerFit() const { return fit_; }
    Card openCard() const;
    QString closeHelp() const;
    QString closeSequence() const;
    bool sidebarVisible() const;
    QString sidebarHelp() const;
    QString sidebarSequence() const;
    bool transcriptShown() const;
    QString transcriptLabel() const;
    QString transcriptHelp() const;
    QString setupTitle() const;
    QString setupSymbol() const;
    bool setupIsBlank() const;
    QString engineName() const;
    double engineNameMaxWidth() const;
    QString contextLabel() const;
    QString languageCode() const;
    bool autoAnswer() const;
    bool micMuted() const;
    QString micLabel() const;
    QString micHelp() const;
    bool hasShownAnswer() const;
    QString shownAnswerText() const;
    bool showsStop() const;
    QString copyHelp() const;
    QString copySequence() const;
    QString leaveCompactHelp() const;
    IslandCopyButtonModel* compactCopyButton() const { return compactCopyButton_; }
    IslandCopyButtonModel* answerCopyButton() const { return answerCopyButton_; }
    AssistantMoreCardModel* moreCard() const;
    AssistantSetupCardModel* setupCard() const;
    AssistantModelCardModel* modelCard() const;
    AssistantLanguageCardModel* languageCard() const;

    // Opens the card, switches to it from another, or closes it when it is the open one; the
    // label picker closes either way.
    Q_INVOKABLE void toggleCard(korvane::AssistantPanelHeaderModel::Card card);
    void toggle(AssistantPanelCard card);
    Q_INVOKABLE void closeCard();
    // Where a control that opens `card` sits, in window coordinates.
    Q_INVOKABLE void reportCardAnchor(korvane::AssistantPanelHeaderModel::Card card, double left,
                                      double top, double right, double bottom);
    // The place of `shown`, the card the view takes to be open, in an overlay at
    // (overlayX, overlayY) in the window with that size, in the overlay's coordinates; its card
    // is NoCard while `shown` is not the open card or its control has not reported where it sits.
    // The view passes the open card it read, so that its binding follows the open card: a bare
    // read of it, whose value goes unused, is dropped by the compiled bindings.
    Q_INVOKABLE korvane::AssistantCardPlace cardPlacement(
        korvane::AssistantPanelHeaderModel::Card shown, double overlayX, double overlayY,
        double overlayWidth, double overlayHeight) const;
    // Runs one more-card action: all but the three text-size steps close the card first.
    void perform(AssistantMoreCardAction action);

    Q_INVOKABLE void close();
    Q_INVOKABLE void toggleSidebar();
    Q_INVOKABLE void toggleTranscript();
    Q_INVOKABLE void toggleAutoAnswer();
    Q_INVOKABLE void toggleMic();
    Q_INVOKABLE void copyShownAnswer();
    Q_INVOKABLE void leaveCompactMode();

signals:
    void viewChanged();

private:
    void redraw();
    void openSettings(int pane);

    AssistantPanelInputs& inputs_;
    AssistantPanelViewState& state_;
    AssistantPanelHeaderEnvironment environment_;
    AssistantHeaderFit fit_ = AssistantHeaderFit::words;
    IslandCopyButtonModel* compactCopyButton_ = nullptr;
    IslandCopyButtonModel* answerCopyButton_ = nullptr;
    AssistantMoreCardModel* moreCard_ = nullptr;
    AssistantSetupCardModel* setupCard_ = nullptr;
    AssistantModelCardModel* modelCard_ = nullptr;
    AssistantLanguageCardModel* languageCard_ = nullptr;
    // Lets a queued card opening find out whether the model still lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<Subscription> watches_;
};

// Where the open card sits in the overlay that shows it, and which card it is.
struct AssistantCardPlace {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(korvane::AssistantPanelHeaderModel::Card card MEMBER card)
    Q_PROPERTY(double x MEMBER x)
    Q_PROPERTY(double y MEMBER y)
    Q_PROPERTY(double width MEMBER width)
    Q_PROPERTY(double maxHeight MEMBER maxHeight)
    Q_PROPERTY(double pointerX MEMBER pointerX)

public:
    AssistantPanelHeaderModel::Card card = AssistantPanelHeaderModel::Card::NoCard;
    double x = 0;
    double y = 0;
    double width = 0;
    double maxHeight = 0;
    double pointerX = 0;

    bool operator==(const AssistantCardPlace&) const = default;
};

// The card as the header's QML names it, and back (none for NoCard).
AssistantPanelHeaderModel::Card assistantPanelHeaderCard(std::optional<AssistantPanelCard> card);
std::optional<AssistantPanelCard> assistantPanelCardOf(AssistantPanelHeaderModel::Card card);

}  // namespace korvane
