#pragma once

// IslandRemindersListModel: the Reminders page's main column as IslandRemindersList.qml draws
// it: the header (the scope's title in its tint and how many reminders it holds), the
// new-reminder field with the due its phrase gives (previewed on every change), the problem line,
// the scope's agenda as one keyed list of section headings and rows (each row's date, repeat and
// list parts, its quick times while open, its rename while renaming), the empty state with its
// hint, and the undo bar of the last change. Every row action goes to the reminders service.
//
// It is built afresh on every published change of the service, the page state and the settings it
// reads, and at the start of every minute while the model lives: the agenda and the keys of its
// entries at once, each entry's texts only when the list reads it, so that a page of 500
// reminders makes the dozen rows in sight (and those the list keeps ready beside them), not 500.
// While it lives, completed reminders are loaded exactly when the Completed scope shows; when it
// goes they are dropped.
//
// Main thread; the service, the page state, the settings and the scheduler outlive the model.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/observable.h"
#include "core/time/clock.h"
#include "island/views/reminders/island_reminder_minutes.h"
#include "tools/reminders/reminder_item.h"
#include "tools/reminders/reminder_list.h"

namespace korvane {

class AppSettings;
class IslandRemindersNavigation;
class KeyedListModel;
class RemindersService;
class Scheduler;
struct ReminderQuickTime;

class IslandRemindersListModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Reminders page")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    // Headings and rows in order, keyed by `key`; each a map with `kind` "heading" or "row".
    Q_PROPERTY(korvane::KeyedListModel* entries READ entries CONSTANT)
    // Whether the entries last came and went for a change made from a row (a completion or
    // reopening, a new time, a deletion), whose motion is the 0.25 s spring; the list's other
    // changes move its rows on its 0.2 s spring.
    Q_PROPERTY(bool changedFromRow READ changedFromRow NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)
    Q_PROPERTY(QString emptyHint READ emptyHint NOTIFY changed)
    Q_PROPERTY(bool hasUndo READ hasUndo NOTIFY changed)
    // Changes with every new last change: the column's spring is keyed on it.
    Q_PROPERTY(QString undoKey READ undoKey NOTIFY changed)
    Q_PROPERTY(QString undoSymbol READ undoSymbol NOTIFY changed)
    Q_PROPERTY(QString undoMessage READ undoMessage NOTIFY changed)
    // The row whose quick times are open; empty: none.
    Q_PROPERTY(QString expandedId READ expandedId NOTIFY changed)
    Q_PROPERTY(QString renameText READ renameText WRITE setRenameText NOTIFY renameTextChanged)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY fieldChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY fieldChanged)
    Q_PROPERTY(bool hasProblem READ hasProblem NOTIFY fieldChanged)
    // The when chip: shown while the typed phrase gives a due or a repeat rule.
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY fieldChanged)
    Q_PROPERTY(QString previewSymbol READ previewSymbol NOTIFY fieldChanged)
    Q_PROPERTY(QString previewDue READ previewDue NOTIFY fieldChanged)
    Q_PROPERTY(QString previewRepeat READ previewRepeat NOTIFY fieldChanged)
    // Changes with the preview's due: the field's spring is keyed on it.
    Q_PROPERTY(QString previewKey READ previewKey NOTIFY fieldChanged)
    Q_PROPERTY(QString prompt READ prompt CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)

public:
    // How long the check circle's flip shows before the change goes to the service.
    static constexpr Duration kCompletionDelay = std::chrono::milliseconds(350);
    // How long a reminder the field added stays highlighted.
    static constexpr Duration kHighlightTime = std::chrono::milliseconds(1600);

    IslandRemindersListModel(RemindersService& service, IslandRemindersNavigation& navigation,
                             AppSettings& settings, Scheduler& mainQueue,
                             std::function<void()> dictate, QObject* parent = nullptr);
    ~IslandRemindersListModel() override;

    QString title() const { return title_; }
    QColor tint() const { return tint_; }
    QString countText() const { return countText_; }
    KeyedListModel* entries() const { return entries_; }
    bool changedFromRow() const { return changedFromRow_; }
    bool empty() const { return empty_; }
    QString emptyTitle() const { return emptyTitle_; }
    QString emptyHint() const { return emptyHint_; }
    bool hasUndo() const { return !undoKey_.isEmpty(); }
    QString undoKey() const { return undoKey_; }
    QString undoSymbol() const { return undoSymbol_; }
    QString undoMessage() const { return undoMessage_; }
    QString renameText() const;
    void setRenameText(const QString& text);
    QString draft() const;
    void setDraft(const QString& text);
    QString problem() const;
    bool hasProblem() const;
    bool hasPreview() const { return hasPreview_; }
    QString previewSymbol() const { return previewSymbol_; }
    QString previewDue() const { return previewDue_; }
    QString previewRepeat() const { return previewRepeat_; }
    QString previewKey() const { return previewKey_; }
    QString prompt() const;
    QColor accent() const;
    QString expandedId() const;

    // The position in `entries` of the row of `id`; -1 without one.
    Q_INVOKABLE int entryIndexOf(const QString& id) const;
    // Return in the field: adds the typed reminder.
    Q_INVOKABLE void submit();
    // The microphone button: the field takes the keyboard, then dictation starts.
    Q_INVOKABLE void startDictation();
    // The check circle: the row shows the reminder flipped at once, and kCompletionDelay later
    // the reminder is completed (open) or reopened (completed). A second click meanwhile does
    // nothing; a change the store refuses flips the row back.
    Q_INVOKABLE void toggleCompletion(const QString& id);
    // A double click on an open reminder's title starts renaming it.
    Q_INVOKABLE void beginRename(const QString& id);
    // Return in the rename field, or the field losing the keyboard: ends the rename of `id` and
    // renames it to the text typed; nothing when that row is not being renamed.
    Q_INVOKABLE void commitRename(const QString& id);
    Q_INVOKABLE void toggleQuickTimes(const QString& id);
    // The quick time at `index` of the row's chips.
    Q_INVOKABLE void pick(const QString& id, int index);
    Q_INVOKABLE void remove(const QString& id);
    Q_INVOKABLE void undo();

    // The moment the list was last built.
    WallTime now() const { return now_; }
    // The draft the field's text gives at `moment` in the page's scope: the phrase as parsed, with
    // today (without a time) as its due in the Today and Scheduled scopes when it names no date.
    ReminderDraft draftFor(const std::string& text, WallTime moment) const;
    // The chips a row offers: the row choices, then No Date for a reminder with a due.
    std::vector<ReminderQuickTime> chipsFor(const ReminderItem& item) const;

signals:
    void changed();
    void fieldChanged();
    void renameTextChanged();
    // Asks the field to take the keyboard.
    void focusRequested();
    // Asks the list to bring the row of `id` into view: centred, or with the least scrolling.
    void scrollRequested(const QString& id, bool centred);

private:
    // The agenda of the last build and what its entries' texts are made from.
    struct Shown;

    void rebuild();
    // The entry at `index` of the last build, as the list reads it.
    QVariantMap entryAt(int index) const;
    void rebuildField();
    std::optional<ReminderItem> shown(const std::string& id) const;
    void finishCompletion(const std::string& id, bool wasCompleted);
    // Runs `change`, a change made from a row, whose rebuild moves the rows on the row's spring.
    void changeFromRow(const std::function<void()>& change);

    RemindersService& service_;
    IslandRemindersNavigation& navigation_;
    AppSettings& settings_;
    Scheduler& mainQueue_;
    std::function<void()> dictate_;
    KeyedListModel* entries_;
    WallTime now_{};
    std::vector<ReminderItem> items_;  // the reminders the agenda was built from
    std::unique_ptr<const Shown> shown_;
    QString title_;
    QColor tint_;
    QString countText_;
    bool empty_ = true;
    bool changingFromRow_ = false;
    bool changedFromRow_ = false;
    QString emptyTitle_;
    QString emptyHint_;
    QString undoKey_;
    QString undoSymbol_;
    QString undoMessage_;
    bool hasPreview_ = false;
    QString previewSymbol_;
    QString previewDue_;
    QString previewRepeat_;
    QString previewKey_;
    // The reminders whose check circle was clicked and whose change has not gone yet.
    std::set<std::string> completing_;
    std::vector<Subscription> pendingCompletions_;
    std::vector<Subscription> watches_;
    IslandReminderMinutes minutes_;
};

}  // namespace korvane
