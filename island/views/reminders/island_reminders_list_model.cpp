#include "island/views/reminders/island_reminders_list_model.h"

#include <fmt/core.h>

#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <utility>

#include "core/format/plural_text.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "island/pages/island_reminders_navigation.h"
#include "island/reminders/island_reminder_symbols.h"
#include "island/reminders/island_reminder_texts.h"
#include "island/reminders/island_reminder_tints.h"
#include "island/views/reminders/island_reminder_colors.h"
#include "island/views/reminders/island_reminder_numbers.h"
#include "settings/app_settings.h"
#include "tools/reminders/reminder_agenda.h"
#include "tools/reminders/reminder_calendar.h"
#include "tools/reminders/reminder_quick_time.h"
#include "tools/reminders/reminder_texts.h"
#include "tools/reminders/reminders_service.h"
#include "ui/keyed_list_model.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

using SectionKind = ReminderAgenda::Section::Kind;

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

std::string trimmedPhrase(const std::string& text) {
    const auto isBlank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    auto begin = std::find_if_not(text.begin(), text.end(), isBlank);
    auto end =
        std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), isBlank).base();
    return std::string(begin, end);
}

std::string priorityMark(ReminderPriority priority) {
    switch (priority) {
        case ReminderPriority::none:
            return {};
        case ReminderPriority::low:
            return "!";
        case ReminderPriority::medium:
            return "!!";
        case ReminderPriority::high:
            return "!!!";
    }
    return {};
}

std::string sectionKey(const ReminderAgenda::Section& section) {
    return "section:" + std::to_string(static_cast<int>(section.kind)) + ":" +
           std::to_string(section.date.time_since_epoch().count());
}

const ReminderList* findList(const std::vector<ReminderList>& lists, const std::string& id) {
    const auto found = std::find_if(lists.begin(), lists.end(),
                                    [&](const ReminderList& list) { return list.id == id; });
    return found == lists.end() ? nullptr : &*found;
}

QString completionLabel(bool completed) {
    return qText(completed ? localized("IslandReminderRow", "Mark as Incomplete")
                           : localized("IslandReminderRow", "Mark as Completed"));
}

}  // namespace

IslandRemindersListModel::IslandRemindersListModel(RemindersService& service,
                                                   IslandRemindersNavigation& navigation,
                                                   AppSettings& settings, Scheduler& mainQueue,
                                                   std::function<void()> dictate, QObject* parent)
    : QObject(parent),
      service_(service),
      navigation_(navigation),
      settings_(settings),
      mainQueue_(mainQueue),
      dictate_(std::move(dictate)),
      entries_(new KeyedListModel(QStringLiteral("key"), this)),
      minutes_(mainQueue, [this] {
          rebuild();
          rebuildField();
      }) {
    const auto rebuildAll = [this] {
        rebuild();
        rebuildField();
    };
    watches_.push_back(service_.reminders.subscribe([this](const auto&) { rebuild(); }));
    watches_.push_back(service_.completed.subscribe([this](const auto&) { rebuild(); }));
    watches_.push_back(service_.lists.subscribe([this](const auto&) { rebuild(); }));
    watches_.push_back(service_.lastChange.subscribe([this](const auto&) { rebuild(); }));
    watches_.push_back(
        settings_.remindersHiddenListIDs.subscribe([this](const auto&) { rebuild(); }));
    watches_.push_back(settings_.reminderShortcut.subscribe([this](const auto&) { rebuild(); }));
    watches_.push_back(navigation_.scope.subscribe([this, rebuildAll](const ReminderScope& scope) {
        service_.setShowsCompleted(scope.kind == ReminderScope::Kind::completed);
        rebuildAll();
    }));
    watches_.push_back(navigation_.expanded.subscribe([this](const std::optional<std::string>& id) {
        rebuild();
        if (!id)
            return;
        // Asked once the list has taken the change; the list keeps the row in view as it
        // grows by its chips, which its flow lays out a frame or more later.
        const QString shown = qText(*id);
        QMetaObject::invokeMethod(
            this, [this, shown] { emit scrollRequested(shown, false); }, Qt::QueuedConnection);
    }));
    watches_.push_back(navigation_.renaming.subscribe([this](const auto&) { rebuild(); }));
    watches_.push_back(
        navigation_.highlighted.subscribe([this](const std::optional<std::string>& id) {
            rebuild();
            if (id)
                emit scrollRequested(qText(*id), true);
        }));
    watches_.push_back(navigation_.draft.subscribe([this](const std::string&) {
        navigation_.problem.set(std::nullopt);
        rebuildField();
    }));
    watches_.push_back(navigation_.problem.subscribe([this](const auto&) { emit fieldChanged(); }));
    watches_.push_back(
        navigation_.renameText.subscribe([this](const auto&) { emit renameTextChanged(); }));
    watches_.push_back(
        navigation_.focusRequest.subscribe([this](std::int64_t) { emit focusRequested(); }));
    service_.setShowsCompleted(navigation_.scope.get().kind == ReminderScope::Kind::completed);
    rebuildAll();
}

IslandRemindersListModel::~IslandRemindersListModel() {
    watches_.clear();
    service_.setShowsCompleted(false);
}

QString IslandRemindersListModel::renameText() const {
    return qText(navigation_.renameText.get());
}

void IslandRemindersListModel::setRenameText(const QString& text) {
    navigation_.renameText.set(text.toStdString());
}

QString IslandRemindersListModel::draft() const {
    return qText(navigation_.draft.get());
}

void IslandRemindersListModel::setDraft(const QString& text) {
    navigation_.draft.set(text.toStdString());
}

QString IslandRemindersListModel::problem() const {
    return qText(navigation_.problem.get().value_or(std::string()));
}

bool IslandRemindersListModel::hasProblem() const {
    return navigation_.problem.get().has_value();
}

QString IslandRemindersListModel::prompt() const {
    return qText(localized("IslandReminderField", "New Reminder — try “Call Ann tomorrow at 5”"));
}

QColor IslandRemindersListModel::accent() const {
    return reminderQColor(kReminderAccent);
}

ReminderDraft IslandRemindersListModel::draftFor(const std::string& text, WallTime moment) const {
    ReminderDraft draft = service_.parseReminderPhrase(text, moment);
    const auto kind = navigation_.scope.get().kind;
    if (!draft.due &&
        (kind == ReminderScope::Kind::today || kind == ReminderScope::Kind::scheduled))
        draft.due = ReminderDue{service_.calendar().startOfDay(moment), false};
    return draft;
}

std::vector<ReminderQuickTime> IslandRemindersListModel::chipsFor(const ReminderItem& item) const {
    std::vector<ReminderQuickTime> chips = ReminderQuickTime::rowChoices(now_, service_.calendar());
    if (item.due)
        chips.push_back(ReminderQuickTime::of(ReminderQuickTime::Kind::noDate));
    return chips;
}

// The agenda of one build with its entries (each group's heading, then its rows) and the page
// state its rows' texts were made against.
struct IslandRemindersListModel::Shown {
    struct Entry {
        const ReminderAgenda::Group* group = nullptr;
        const ReminderItem* item = nullptr;  // none for the group's heading
    };

    ReminderAgenda agenda;
    ReminderCalendar calendar;
    WallTime now{};
    std::vector<ReminderList> lists;
    bool showsList = false;
    std::optional<std::string> expanded;
    std::optional<std::string> renaming;
    std::optional<std::string> highlighted;
    std::set<std::string> completing;
    std::vector<Entry> entries;
};

void IslandRemindersListModel::changeFromRow(const std::function<void()>& change) {
    changingFromRow_ = true;
    change();
    changingFromRow_ = false;
}

void IslandRemindersListModel::rebuild() {
    changedFromRow_ = changingFromRow_;
    now_ = service_.now();
    const ReminderCalendar calendar = service_.calendar();
    const ReminderScope scope = navigation_.scope.get();
    const bool completedScope = scope.kind == ReminderScope::Kind::completed;
    items_ = completedScope ? service_.visibleCompleted() : service_.visibleReminders();
    const std::vector<ReminderList>& lists = service_.lists.get();
    auto shown = std::make_unique<Shown>(Shown{
        .agenda = ReminderAgenda(items_, scope, now_, calendar),
        .calendar = calendar,
        .now = now_,
        .lists = lists,
        .showsList = scope.kind != ReminderScope::Kind::list && service_.visibleLists().size() > 1,
        .expanded = navigation_.expanded.get(),
        .renaming = navigation_.renaming.get(),
        .highlighted = navigation_.highlighted.get(),
        .completing = completing_,
        .entries = {},
    });
    const ReminderAgenda& agenda = shown->agenda;

    // The header.
    const ReminderList* scopeList =
        scope.kind == ReminderScope::Kind::list ? findList(lists, scope.listID) : nullptr;
    title_ = qText(reminderScopeName(scope.kind, service_.now(), calendar));
    tint_ = reminderWhite(1);
    if (scope.kind == ReminderScope::Kind::today)
        tint_ = reminderQColor(kReminderAccent);
    else if (scope.kind == ReminderScope::Kind::scheduled)
        tint_ = reminderQColor(kReminderScheduledTint);
    if (scopeList) {
        title_ = qText(scopeList->displayName(lists));
        tint_ = reminderQColor(scopeList->color);
    }
    countText_ = reminderCountText(static_cast<long long>(agenda.itemCount()));

    // The agenda's entries, keyed; their texts are made as the list reads them.
    QStringList keys;
    keys.reserve(static_cast<qsizetype>(agenda.itemCount() + agenda.groups.size()));
    for (const ReminderAgenda::Group& group : agenda.groups) {
        keys.append(qText(sectionKey(group.section)));
        shown->entries.push_back({&group, nullptr});
        for (const ReminderItem& item : group.items) {
            keys.append(QStringLiteral("row:") + qText(item.id));
            shown->entries.push_back({&group, &item});
        }
    }
    shown_ = std::move(shown);
    entries_->setKeyedRows(keys, [this](int index) { return entryAt(index); });
    empty_ = agenda.groups.empty();

    // The empty state.
    switch (scope.kind) {
        case ReminderScope::Kind::today:
            emptyTitle_ = qText(localized("IslandRemindersList", "Nothing due today"));
            break;
        case ReminderScope::Kind::scheduled:
            emptyTitle_ = qText(localized("IslandRemindersList", "Nothing scheduled"));
            break;
        case ReminderScope::Kind::completed:
            emptyTitle_ =
                qText(pluralText(localized("IslandRemindersList",
                                           "{count, plural, one {Nothing completed in the "
                                           "last day} other {Nothing completed in the last "
                                           "# days}}"),
                                 RemindersService::kCompletedDays));
            break;
        case ReminderScope::Kind::all:
        case ReminderScope::Kind::list:
            emptyTitle_ = qText(localized("IslandRemindersList", "Nothing to remember"));
            break;
    }
    if (completedScope) {
        emptyHint_.clear();
    } else if (const auto& shortcut = settings_.reminderShortcut.get()) {
        const std::string keys = shortcut->text();
        emptyHint_ = qText(
            fmt::format(fmt::runtime(localized("IslandRemindersList",
                                               "Type one above, or press {} anywhere and say it.")),
                        keys));
    } else {
        emptyHint_ = qText(localized("IslandRemindersList",
                                     "Type one above \u2014 say when, and it's set for then."));
    }

    // The undo bar.
    if (const auto& change = service_.lastChange.get()) {
        undoKey_ = qText(change->id.toString());
        undoSymbol_ = qText(reminderUndoSymbol(change->kind));
        undoMessage_ = qText(reminderUndoMessage(*change, now_, calendar));
    } else {
        undoKey_.clear();
        undoSymbol_.clear();
        undoMessage_.clear();
    }
    emit changed();
}

QVariantMap IslandRemindersListModel::entryAt(int index) const {
    if (!shown_ || index < 0 || index >= static_cast<int>(shown_->entries.size()))
        return {};
    const Shown& shown = *shown_;
    const Shown::Entry& entry = shown.entries[static_cast<std::size_t>(index)];
    const ReminderAgenda::Group& group = *entry.group;
    if (!entry.item) {
        return QVariantMap{
            {"kind", "heading"},
            {"key", qText(sectionKey(group.section))},
            {"title", qText(group.section.title(shown.now, shown.calendar))},
            {"countText", reminderCountText(static_cast<long long>(group.items.size()))},
            {"overdue", group.section.kind == SectionKind::overdue},
        };
    }
    const ReminderItem& item = *entry.item;
    const ReminderList* list = findList(shown.lists, item.listID);
    const bool completing = shown.completing.count(item.id) > 0;
    const bool isExpanded = shown.expanded == item.id;
    const auto date = reminderRowDate(item, group.section, shown.now, shown.calendar);
    QVariantList chips;
    if (isExpanded && !item.isCompleted) {
        for (const ReminderQuickTime& time : chipsFor(item))
            chips.push_back(QVariantMap{{"title", qText(reminderQuickTimeTitle(time))},
                                        {"symbol", qText(reminderQuickTimeSymbol(time))}});
    }
    return QVariantMap{
        {"kind", "row"},
        {"key", qText("row:" + item.id)},
        {"id", qText(item.id)},
        // The user's words, and another program's: a direction they leave open stays theirs.
        {"title", ui::outsideQtString(item.title)},
        {"notes", ui::outsideQtString(item.notes.value_or(std::string()))},
        {"priorityMark", qText(priorityMark(item.priority))},
        {"completed", item.isCompleted},
        {"completing", completing},
        // Shown as done: a completed reminder, or an open one whose circle was clicked, and the
        // other way round.
        {"done", item.isCompleted != completing},
        {"completionLabel", completionLabel(item.isCompleted)},
        {"tint", list ? reminderQColor(list->color) : reminderQColor(kReminderAccent)},
        {"hasDate", date.has_value()},
        {"dateText", date ? qText(date->text) : QString()},
        {"dateOverdue", date && date->overdue},
        {"repeatTitle",
         !item.isCompleted && item.repeats ? qText(reminderRepeatTitle(*item.repeats)) : QString()},
        {"listName", shown.showsList && list ? ui::outsideQtString(list->displayName(shown.lists))
                                             : QString()},
        {"listColor", list ? reminderQColor(list->color) : QColor()},
        {"expanded", isExpanded},
        {"renaming", shown.renaming == item.id},
        {"highlighted", shown.highlighted == item.id},
        {"chips", chips},
    };
}

void IslandRemindersListModel::rebuildField() {
    const std::string text = trimmedPhrase(navigation_.draft.get());
    hasPreview_ = false;
    previewSymbol_.clear();
    previewDue_.clear();
    previewRepeat_.clear();
    previewKey_.clear();
    if (!text.empty()) {
        const WallTime moment = now_ == WallTime{} ? service_.now() : now_;
        const ReminderDraft preview = draftFor(text, moment);
        if (preview.due) {
            previewDue_ = qText(reminderDueText(*preview.due, moment, service_.calendar()));
            previewKey_ = qText(std::to_string(preview.due->date.time_since_epoch().count()) +
                                (preview.due->hasTime ? "t" : "d"));
        }
        if (preview.repeats)
            previewRepeat_ = qText(reminderRepeatTitle(*preview.repeats));
        hasPreview_ = preview.due || preview.repeats;
        previewSymbol_ = preview.repeats ? QStringLiteral("repeat") : QStringLiteral("clock");
    }
    emit fieldChanged();
}

int IslandRemindersListModel::entryIndexOf(const QString& id) const {
    return static_cast<int>(entries_->keys().indexOf(QStringLiteral("row:") + id));
}

void IslandRemindersListModel::submit() {
    const std::string text = trimmedPhrase(navigation_.draft.get());
    if (text.empty())
        return;
    const WallTime at = service_.now();
    const ReminderDraft draft = draftFor(text, at);
    const ReminderScope scope = navigation_.scope.get();
    const std::optional<std::string> listID =
        scope.kind == ReminderScope::Kind::list ? std::optional(scope.listID) : std::nullopt;
    const Result<ReminderItem> added = service_.add(draft, listID);
    if (!added) {
        navigation_.problem.set(added.error().message);
        return;
    }
    const ReminderItem& item = *added;
    navigation_.draft.set({});
    navigation_.problem.set(std::nullopt);
    if (ReminderAgenda({item}, scope, at, service_.calendar()).groups.empty())
        navigation_.scope.set(ReminderScope::of(item.due ? ReminderScope::Kind::scheduled
                                                         : ReminderScope::Kind::all));
    navigation_.highlighted.set(item.id);
    navigation_.highlightExpiry =
        mainQueue_.after(kHighlightTime, [&navigation = navigation_, id = item.id] {
            if (navigation.highlighted.get() == id)
                navigation.highlighted.set(std::nullopt);
        });
}

void IslandRemindersListModel::startDictation() {
    emit focusRequested();
    if (dictate_)
        dictate_();
}

std::optional<ReminderItem> IslandRemindersListModel::shown(const std::string& id) const {
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [&](const ReminderItem& item) { return item.id == id; });
    if (found == items_.end())
        return std::nullopt;
    return *found;
}

void IslandRemindersListModel::toggleCompletion(const QString& id) {
    const std::string key = id.toStdString();
    const auto item = shown(key);
    if (!item || completing_.count(key) > 0)
        return;
    completing_.insert(key);
    rebuild();
    pendingCompletions_.push_back(mainQueue_.after(
        kCompletionDelay,
        [this, key, wasCompleted = item->isCompleted] { finishCompletion(key, wasCompleted); }));
}

void IslandRemindersListModel::finishCompletion(const std::string& id, bool wasCompleted) {
    bool taken = false;
    changeFromRow([&] {
        taken = wasCompleted
                    ? service_.reopen(id)
                    : service_.apply(ReminderChange::complete(), id, ReminderUndo::Kind::completed);
    });
    completing_.erase(id);
    // A taken change has moved the reminder out of this list already; a refused one shows the
    // reminder as it is again.
    if (!taken)
        rebuild();
}

void IslandRemindersListModel::beginRename(const QString& id) {
    const auto item = shown(id.toStdString());
    if (!item || item->isCompleted)
        return;
    navigation_.renameText.set(item->title);
    navigation_.renaming.set(item->id);
}

void IslandRemindersListModel::commitRename(const QString& id) {
    const std::string key = id.toStdString();
    if (navigation_.renaming.get() != key)
        return;
    const std::string text = navigation_.renameText.get();
    navigation_.renaming.set(std::nullopt);
    service_.rename(key, text);
}

QString IslandRemindersListModel::expandedId() const {
    return qText(navigation_.expanded.get().value_or(std::string()));
}

void IslandRemindersListModel::toggleQuickTimes(const QString& id) {
    const std::string key = id.toStdString();
    if (navigation_.expanded.get() == key)
        navigation_.expanded.set(std::nullopt);
    else
        navigation_.expanded.set(key);
}

void IslandRemindersListModel::pick(const QString& id, int index) {
    const std::string key = id.toStdString();
    const auto item = shown(key);
    if (!item)
        return;
    const std::vector<ReminderQuickTime> chips = chipsFor(*item);
    if (index < 0 || index >= static_cast<int>(chips.size()))
        return;
    navigation_.expanded.set(std::nullopt);
    changeFromRow([&] { service_.reschedule(key, chips[static_cast<std::size_t>(index)]); });
}

void IslandRemindersListModel::remove(const QString& id) {
    changeFromRow([&] { service_.remove(id.toStdString()); });
}

void IslandRemindersListModel::undo() {
    service_.undo();
}

}  // namespace korvane

#include "moc_island_reminders_list_model.cpp"
