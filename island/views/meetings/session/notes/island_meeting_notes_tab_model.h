#pragma once

// IslandMeetingNotesTabModel: the Notes tab of the meeting session panel, over the meetings
// coordinator, the settings, the meetings navigation (its thread on show, the chooser flag and the
// notes editor), the session store, the main queue, the clipboard and the file chooser. It shows,
// by the first case that holds: the write-up chooser, the hand editor, the empty state, the
// progress of a first write-up, or one thread of write-ups with its header (byline, pager, edit,
// copy, save) and the follow-up bar. The answers are grouped into threads once per change of the
// answers, however often the view reads them. A new answer brings its thread into view on the next
// turn of the main queue; an edit whose answer stops being the shown one is saved and closed then.
// Save as Markdown asks the file chooser where, and writes the document atomically; a file that
// cannot be written leaves nothing behind and its error stands in the coordinator's status line,
// which the panel's warning row shows. Main thread; the inputs outlive it.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assistant/coordinator/assistant_answer.h"
#include "core/observable.h"
#include "island/views/controls/choices/island_chip_rows.h"

namespace korvane {

class AppSettings;
class AssistantCoordinator;
class AssistantSessionStore;
class IslandCopyButtonModel;
class IslandMeetingFollowUpBarModel;
class IslandMeetingOutputChooserModel;
class IslandMeetingsNavigation;
class Scheduler;

namespace platform {
class FileChooser;
class Pasteboard;
}  // namespace platform

struct IslandMeetingNotesTabInputs {
    AssistantCoordinator& coordinator;
    AppSettings& settings;
    IslandMeetingsNavigation& navigation;
    AssistantSessionStore& sessions;
    Scheduler& mainQueue;
    platform::Pasteboard& pasteboard;
    platform::FileChooser& fileChooser;
    // The timers the copy button's copied state ends on; without them it stays once shown.
    Scheduler* copiedTimers = nullptr;
};

class IslandMeetingNotesTabModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the meeting session panel")
    Q_PROPERTY(korvane::IslandMeetingNotesTabModel::Content content READ content NOTIFY viewChanged)
    // Whether the write-up chooser is open, and what the tab shows without it (never Chooser):
    // the two cross-fade as the chooser opens and closes.
    Q_PROPERTY(bool choosing READ choosing NOTIFY viewChanged)
    Q_PROPERTY(korvane::IslandMeetingNotesTabModel::Content notesContent READ notesContent
                   NOTIFY viewChanged)
    // The header row.
    Q_PROPERTY(QString byline READ byline NOTIFY viewChanged)
    Q_PROPERTY(bool showsPager READ showsPager NOTIFY viewChanged)
    Q_PROPERTY(QString counterText READ counterText NOTIFY viewChanged)
    Q_PROPERTY(bool canShowPrevious READ canShowPrevious NOTIFY viewChanged)
    Q_PROPERTY(bool canShowNext READ canShowNext NOTIFY viewChanged)
    Q_PROPERTY(bool hasShownAnswer READ hasShownAnswer NOTIFY viewChanged)
    Q_PROPERTY(QString copyHelp READ copyHelp NOTIFY viewChanged)
    Q_PROPERTY(QString previousHelp READ previousHelp CONSTANT)
    Q_PROPERTY(QString nextHelp READ nextHelp CONSTANT)
    Q_PROPERTY(QString editHelp READ editHelp CONSTANT)
    Q_PROPERTY(QString saveHelp READ saveHelp CONSTANT)
    // The shown thread: its view's identity (the first answer's id), the question of its first
    // answer ("" for none) and one IslandNotesAnswerRow per answer: id, text, originSymbol,
    // originText ("" for a plain answer); then the progress of an answer written into it.
    Q_PROPERTY(QString threadViewID READ threadViewID NOTIFY viewChanged)
    Q_PROPERTY(QString question READ question NOTIFY viewChanged)
    Q_PROPERTY(QList<korvane::IslandNotesAnswerRow> answers READ answers NOTIFY viewChanged)
    Q_PROPERTY(bool showsProgress READ showsProgress NOTIFY viewChanged)
    Q_PROPERTY(QString progressLine READ progressLine NOTIFY viewChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY viewChanged)
    // The empty state.
    Q_PROPERTY(QString summary READ summary NOTIFY viewChanged)
    Q_PROPERTY(QString emptyCaption READ emptyCaption CONSTANT)
    Q_PROPERTY(bool answeringElsewhere READ answeringElsewhere NOTIFY viewChanged)
    Q_PROPERTY(QString elsewhereText READ elsewhereText CONSTANT)
    // The editor.
    Q_PROPERTY(QString editorText READ editorText WRITE setEditorText NOTIFY editorTextChanged)
    Q_PROPERTY(QString editorCaption READ editorCaption CONSTANT)
    Q_PROPERTY(bool showsRevert READ showsRevert NOTIFY viewChanged)
    Q_PROPERTY(QString revertTitle READ revertTitle CONSTANT)
    Q_PROPERTY(QString revertHelp READ revertHelp CONSTANT)
    Q_PROPERTY(QString doneTitle READ doneTitle CONSTANT)
    // Point sizes of the answer text and of the editor's monospaced text.
    Q_PROPERTY(qreal textSize READ textSize NOTIFY viewChanged)
    Q_PROPERTY(qreal editorFontSize READ editorFontSize NOTIFY viewChanged)
    Q_MOC_INCLUDE("island/views/meetings/session/notes/island_meeting_output_chooser_model.h")
    Q_MOC_INCLUDE("island/views/meetings/session/notes/island_meeting_follow_up_bar_model.h")
    Q_MOC_INCLUDE("assistant/views/island_copy_button_model.h")
    Q_PROPERTY(korvane::IslandMeetingOutputChooserModel* chooser READ chooser CONSTANT)
    // The header's copy button, over the inputs' clipboard.
    Q_PROPERTY(korvane::IslandCopyButtonModel* copyButton READ copyButton CONSTANT)
    Q_PROPERTY(korvane::IslandMeetingFollowUpBarModel* followUpBar READ followUpBar CONSTANT)

public:
    // What the tab shows, by the first case that holds: the write-up chooser, the hand editor, the
    // empty state or a first write-up's progress, or the thread.
    enum class Content { Chooser, Editor, Empty, Progress, Thread };
    Q_ENUM(Content)

    IslandMeetingNotesTabModel(IslandMeetingNotesTabInputs inputs, QObject* parent = nullptr);
    ~IslandMeetingNotesTabModel() override;

    Content content() const;
    bool choosing() const;
    Content notesContent() const;
    QString byline() const;
    bool showsPager() const { return threads_.size() >= 2; }
    QString counterText() const;
    bool canShowPrevious() const { return shownIndex().value_or(0) > 0; }
    bool canShowNext() const;
    bool hasShownAnswer() const { return shownAnswer().has_value(); }
    QString copyHelp() const;
    IslandCopyButtonModel* copyButton() const { return copyButton_; }
    QString previousHelp() const;
    QString nextHelp() const;
    QString editHelp() const;
    QString saveHelp() const;
    QString threadViewID() const;
    QString question() const;
    QList<IslandNotesAnswerRow> answers() const;
    bool showsProgress() const;
    QString progressLine() const;
    QString progressText() const;
    QString summary() const;
    QString emptyCaption() const;
    bool answeringElsewhere() const;
    QString elsewhereText() const;
    QString editorText() const;
    void setEditorText(const QString& text);
    QString editorCaption() const;
    bool showsRevert() const;
    QString revertTitle() const;
    QString revertHelp() const;
    QString doneTitle() const;
    qreal textSize() const;
    qreal editorFontSize() const;
    IslandMeetingOutputChooserModel* chooser() const;
    IslandMeetingFollowUpBarModel* followUpBar() const;

    Q_INVOKABLE void showPrevious();
    Q_INVOKABLE void showNext();
    // The pencil: edits the shown answer by hand.
    Q_INVOKABLE void beginEditing();
    // Done: saves the edit at once and shows the notes again.
    Q_INVOKABLE void finishEditing();
    // Revert: drops the typed text and puts the model's own text back.
    Q_INVOKABLE void revertEditing();
    // Copy: saves an edit in progress, then puts the shown answer's Markdown text on the
    // clipboard (nothing for an empty text).
    Q_INVOKABLE void copyShownAnswer();
    // What Copy puts on the clipboard, for the copy button that writes it itself: saves an edit
    // in progress and returns the shown answer's Markdown text ("" for none).
    Q_INVOKABLE QString shownAnswerTextToCopy();
    // Save as Markdown…: saves an edit in progress, builds the document and asks where to save it.
    Q_INVOKABLE void saveShownAnswer();

    // The shown answer's Markdown text, as Copy puts it (the coordinator's answer of the same id,
    // else the given one's text); the name Save proposes for it; and its document.
    std::string copyText(const AssistantAnswer& answer) const;
    std::string proposedFileName(const AssistantAnswer& answer) const;
    void saveMarkdown(const AssistantAnswer& answer);

    const std::vector<std::vector<AssistantAnswer>>& threads() const { return threads_; }
    std::optional<AssistantAnswer> shownAnswer() const;
    std::size_t threadBuildsForTest() const { return threadBuilds_; }

signals:
    void viewChanged();
    void editorTextChanged();
    // Scroll so that the top of this answer is at the top of the view (a new answer in the
    // shown thread), or the bottom of the progress block at the bottom (streamed text).
    void scrollToAnswerRequested(const QString& answerID);
    void scrollToProgressRequested();

private:
    std::optional<int> shownIndex() const;
    const std::vector<AssistantAnswer>* shownThread() const;
    void answersChanged();
    void followNewestAnswer();
    void endEditIfShownAnswerChanged();
    static void writeDocument(AssistantCoordinator& coordinator, const std::filesystem::path& path,
                              const std::string& document);

    IslandMeetingNotesTabInputs inputs_;
    IslandMeetingOutputChooserModel* chooser_;
    IslandMeetingFollowUpBarModel* followUpBar_;
    IslandCopyButtonModel* copyButton_;
    std::vector<std::vector<AssistantAnswer>> threads_;
    std::size_t answerCount_ = 0;
    std::size_t threadBuilds_ = 0;
    std::optional<Uuid> shownAnswerID_;
    std::vector<Subscription> watches_;
    // Posted work holds this weakly.
    std::shared_ptr<IslandMeetingNotesTabModel*> self_ =
        std::make_shared<IslandMeetingNotesTabModel*>(this);
};

}  // namespace korvane
