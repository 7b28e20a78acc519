#pragma once

// AssistantAnswersPaneModel: the assistant panel's answers pane as QML draws it, over the panel's
// coordinator, settings and shared view state. The answers come as threads, one shown at a time
// (`browsedThreadIndex`); the pane shows its header (title, the engine that answered when it is
// not the mode's own, a progress mark for a fresh answer, Stop or Answer, copy, thread stepping),
// a placeholder, a running answer's progress or the shown thread (question, answers with their
// origin badges, thinking block), and under a shown answer the refinement chips and the
// follow-up field. Its actions call the coordinator or write the view state, each checking its
// rule again first. Texts reach QML as plain text. QML makes one with the panel's view model as
// its `panel`; until it has one it shows an empty placeholder and does nothing. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "assistant/coordinator/assistant_answer.h"
#include "assistant/coordinator/assistant_live_progress.h"
#include "assistant/views/panel/assistant_panel_bound_model.h"
#include "core/uuid.h"

namespace korvane {

struct AssistantPanelInputs;
struct AssistantPanelViewState;

// An answer of the shown thread: its id, its text and the badge of its origin (symbol and text,
// "" without an origin).
struct AssistantAnswerRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString badgeSymbol MEMBER badgeSymbol)
    Q_PROPERTY(QString badgeText MEMBER badgeText)

public:
    QString id;
    QString text;
    QString badgeSymbol;
    QString badgeText;

    bool operator==(const AssistantAnswerRow&) const = default;
};

// A refinement chip: its title and its tooltip.
struct AssistantRefinementChip {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString help MEMBER help)

public:
    QString title;
    QString help;

    bool operator==(const AssistantRefinementChip&) const = default;
};

// The base is named in full: QML's type tools find it by that name.
class AssistantAnswersPaneModel : public korvane::AssistantPanelBoundModel {
    Q_OBJECT
    QML_ELEMENT
    // The header.
    Q_PROPERTY(QString answeredBy READ answeredBy NOTIFY headerChanged)
    Q_PROPERTY(bool showsFreshProgress READ showsFreshProgress NOTIFY headerChanged)
    Q_PROPERTY(bool showsStop READ showsStop NOTIFY headerChanged)
    Q_PROPERTY(bool canAnswer READ canAnswer NOTIFY headerChanged)
    Q_PROPERTY(bool hasShownAnswer READ hasShownAnswer NOTIFY headerChanged)
    Q_PROPERTY(QString copyText READ copyText NOTIFY headerChanged)
    Q_PROPERTY(int threadCount READ threadCount NOTIFY headerChanged)
    Q_PROPERTY(QString counterText READ counterText NOTIFY headerChanged)
    Q_PROPERTY(bool canShowPrevious READ canShowPrevious NOTIFY headerChanged)
    Q_PROPERTY(bool canShowNext READ canShowNext NOTIFY headerChanged)
    // Tooltips, and the shortcuts of the visible controls as key sequence texts ("" for none).
    Q_PROPERTY(QString answerHelp READ answerHelp NOTIFY shortcutsChanged)
    Q_PROPERTY(QString previousHelp READ previousHelp NOTIFY shortcutsChanged)
    Q_PROPERTY(QString nextHelp READ nextHelp NOTIFY shortcutsChanged)
    Q_PROPERTY(QString copyHelp READ copyHelp NOTIFY shortcutsChanged)
    Q_PROPERTY(QString copyShortcut READ copyShortcut NOTIFY shortcutsChanged)
    Q_PROPERTY(QString previousShortcut READ previousShortcut NOTIFY shortcutsChanged)
    Q_PROPERTY(QString nextShortcut READ nextShortcut NOTIFY shortcutsChanged)
    Q_PROPERTY(
        korvane::AssistantAnswersPaneModel::Content content READ content NOTIFY threadChanged)
    Q_PROPERTY(QString placeholderText READ placeholderText NOTIFY threadChanged)
    // The shown thread: its view's identity (its first answer's id), its question ("" for
    // none) and its answers.
    Q_PROPERTY(QString threadViewID READ threadViewID NOTIFY threadChanged)
    Q_PROPERTY(QString question READ question NOTIFY threadChanged)
    Q_PROPERTY(QList<korvane::AssistantAnswerRow> answers READ answers NOTIFY threadChanged)
    // The running answer: whether it has progress, its line ("Thinking…", an activity or a retry)
    // and its streamed text, and whether the shown thread ends in its thinking block.
    Q_PROPERTY(bool hasProgress READ hasProgress NOTIFY progressChanged)
    Q_PROPERTY(QString progressLine READ progressLine NOTIFY progressChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)
    Q_PROPERTY(bool showsThinking READ showsThinking NOTIFY progressChanged)
    // The answer text's point size.
    Q_PROPERTY(qreal textSize READ textSize NOTIFY textSizeChanged)
    // The follow-up block: refinement chips, whether they and the send button
    // act, and the field's text.
    Q_PROPERTY(QList<korvane::AssistantRefinementChip> refinements READ refinements CONSTANT)
    Q_PROPERTY(bool refinementsEnabled READ refinementsEnabled NOTIFY followUpChanged)
    Q_PROPERTY(QString followUpText READ followUpText WRITE setFollowUpText NOTIFY followUpChanged)
    Q_PROPERTY(bool canSendFollowUp READ canSendFollowUp NOTIFY followUpChanged)

public:
    // What the pane shows: the answer mode's placeholder, a first answer's progress or the thread.
    enum class Content { Placeholder, Progress, Thread };
    Q_ENUM(Content)

    explicit AssistantAnswersPaneModel(QObject* parent = nullptr);
    // `inputs` and `state` outlive the view model.
    AssistantAnswersPaneModel(AssistantPanelInputs& inputs, AssistantPanelViewState& state,
                              QObject* parent = nullptr);
    ~AssistantAnswersPaneModel() override;

    QString answeredBy() const { return shown_.answeredBy; }
    bool showsFreshProgress() const { return shown_.showsFreshProgress; }
    bool showsStop() const { return shown_.showsStop; }
    bool canAnswer() const { return shown_.canAnswer; }
    bool hasShownAnswer() const { return shown_.shownAnswer.has_value(); }
    QString copyText() const;
    int threadCount() const { return shown_.threadCount; }
    QString counterText() const;
    bool canShowPrevious() const { return shown_.shownIndex.value_or(0) > 0; }
    bool canShowNext() const { return shown_.shownIndex.value_or(0) + 1 < shown_.threadCount; }
    QString answerHelp() const;
    QString previousHelp() const;
    QString nextHelp() const;
    QString copyHelp() const;
    QString copyShortcut() const;
    QString previousShortcut() const;
    QString nextShortcut() const;
    Content content() const;
    QString placeholderText() const;
    QString threadViewID() const;
    QString question() const;
    QList<AssistantAnswerRow> answers() const;
    bool hasProgress() const { return shown_.progress.has_value(); }
    QString progressLine() const;
    QString progressText() const;
    bool showsThinking() const { return shown_.showsThinking; }
    qreal textSize() const;
    QList<AssistantRefinementChip> refinements() const;
    bool refinementsEnabled() const { return !shown_.answering; }
    QString followUpText() const;
    void setFollowUpText(const QString& text);
    bool canSendFollowUp() const;

    Q_INVOKABLE void showPreviousThread();
    Q_INVOKABLE void showNextThread();
    Q_INVOKABLE void answer();
    Q_INVOKABLE void stop();
    // Puts the shown answer's text on the panel's clipboard (the empty text without one).
    Q_INVOKABLE void copyAnswer();
    // Rewrites the shown answer by the refinement at `index` of `refinements`.
    Q_INVOKABLE void refine(int index);
    Q_INVOKABLE void submitFollowUp();

signals:
    void headerChanged();
    void shortcutsChanged();
    void threadChanged();
    void progressChanged();
    void textSizeChanged();
    void followUpChanged();
    // Scroll the shown thread so that the top of this answer's body is at the top of the view.
    void scrollToAnswerRequested(const QString& answerID);
    // Scroll the shown thread so that the bottom of its thinking block is at the bottom of the
    // view.
    void scrollToThinkingRequested(bool animated);

private:
    // Everything drawn, derived from the coordinator, the settings and the view state.
    struct Shown {
        std::vector<AssistantAnswer> thread;
        int threadCount = 0;
        std::optional<int> shownIndex;
        std::optional<AssistantAnswer> shownAnswer;
        QString answeredBy;
        bool answering = false;  // the current mode answers
        bool showsFreshProgress = false;
        bool showsStop = false;
        bool canAnswer = false;
        bool answeringCurrent = false;  // for the conversation on show
        std::optional<Uuid> answeringThread;
        std::optional<AssistantLiveProgress> progress;
        bool showsThinking = false;

        bool sameHeader(const Shown& other) const;
        bool sameThread(const Shown& other) const;
        bool sameProgress(const Shown& other) const;
    };
    void bound() override;
    Shown derive() const;
    void refresh();

    Shown shown_;
};

}  // namespace korvane
