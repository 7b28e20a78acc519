// The Reminders page's view models over the real reminders service (its store a sim, the queue
// manual): the list column (header, empty states, rows, the new-reminder field and its submit,
// the check circle, renaming, quick times, completed loading, the minute tick), the sidebar and
// the workspace's choice of content.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QVariantMap>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/testing/icu_defaults.h"
#include "core/uuid.h"
#include "island/island_model.h"
#include "island/layout/arrangement/island_content_layout.h"
#include "island/pages/island_reminders_navigation.h"
#include "island/presentation/island_display.h"
#include "island/reminders/island_reminder_texts.h"
#include "island/views/band/island_chrome_button_model.h"
#include "island/views/home/widgets/reminders/island_reminders_widget_model.h"
#include "island/views/reminders/island_reminder_due_card_model.h"
#include "island/views/reminders/island_reminder_receipt_card_model.h"
#include "island/views/reminders/island_reminders_alert_model.h"
#include "island/views/reminders/island_reminders_list_model.h"
#include "island/views/reminders/island_reminders_sidebar_model.h"
#include "island/views/reminders/island_reminders_workspace_model.h"
#include "tools/reminders/reminder_quick_time.h"
#include "tools/reminders/testing/reminders_service_harness.h"
#include "ui/keyed_list_model.h"
#include "ui/testing/scoped_qt_locale.h"

namespace korvane {
namespace {

using std::chrono::milliseconds;
using std::chrono::minutes;
using testing::dueAfter;
using testing::localTime;
using testing::RemindersServiceHarness;
using ScopeKind = ReminderScope::Kind;

// The service over a store with the lists "Home" (blue) and "Work" (green), loaded, on Wednesday
// 10 June 2026 at 10:00 in Berlin.
struct PageHarness {
    PageHarness() {
        service.store.listEntries = {
            {"home", "Home", platform::ReminderStoreColor{0.1, 0.2, 0.9}, std::nullopt, true},
            {"work", "Work", platform::ReminderStoreColor{0.2, 0.8, 0.3}, std::nullopt, true}};
        service.load();
    }

    // Adds through the service, as the page does; returns the new reminder's id.
    std::string add(std::string title, std::optional<ReminderDue> due = std::nullopt,
                    std::string list = "home") {
        auto added = service.service->add(ReminderDraft{.title = std::move(title), .due = due},
                                          std::move(list));
        EXPECT_TRUE(added) << (added ? "" : added.error().message);
        return added ? added->id : std::string();
    }
    std::unique_ptr<IslandRemindersListModel> list() {
        return std::make_unique<IslandRemindersListModel>(*service.service, navigation,
                                                          service.settings, service.queue,
                                                          [this] { ++dictations; });
    }
    WallTime now() const { return service.queue.now(); }

    RemindersServiceHarness service;
    IslandRemindersNavigation navigation;
    int dictations = 0;
};

std::vector<QVariantMap> entriesOf(const IslandRemindersListModel& list) {
    std::vector<QVariantMap> rows;
    const KeyedListModel& model = *list.entries();
    const int role = model.roleNames().key("row");
    for (int i = 0; i < model.rowCount(); ++i)
        rows.push_back(model.data(model.index(i), role).toMap());
    return rows;
}

QVariantMap rowOf(const IslandRemindersListModel& list, const std::string& id) {
    for (const QVariantMap& row : entriesOf(list))
        if (row["kind"] == "row" && row["id"].toString().toStdString() == id)
            return row;
    return {};
}

std::vector<std::string> titlesOfChips(const QVariantMap& row) {
    std::vector<std::string> titles;
    for (const QVariant& chip : row["chips"].toList())
        titles.push_back(chip.toMap()["title"].toString().toStdString());
    return titles;
}

const ReminderItem* openReminder(const RemindersService& service, const std::string& id) {
    for (const ReminderItem& item : service.reminders.get())
        if (item.id == id)
            return &item;
    return nullptr;
}

TEST(IslandRemindersListModelTest, HeaderNamesTheScopeInItsTintAndCountsEveryReminderOfIt) {
    PageHarness page;
    page.add("Call Ann", dueAfter(page.now(), 1, 17));
    page.add("Buy milk");
    page.add("Send invoice", dueAfter(page.now(), 0, 9), "work");  // overdue at 10:00
    page.add("Plan trip", dueAfter(page.now(), 9, std::nullopt));
    auto list = page.list();
    const QColor white = QColor::fromRgbF(1, 1, 1);
    const struct {
        ReminderScope scope;
        const char* title;
        QColor tint;
        const char* count;
    } cases[] = {
        {ReminderScope::of(ScopeKind::all), "All", white, "4"},
        {ReminderScope::of(ScopeKind::today), "Today", QColor::fromRgbF(0.3f, 0.6f, 1.0f), "1"},
        {ReminderScope::of(ScopeKind::scheduled), "Scheduled",
         QColor::fromRgbF(1.0f, 0.38f, 0.35f), "3"},
        {ReminderScope::of(ScopeKind::completed), "Completed", white, "0"},
        {ReminderScope::list("work"), "Work", QColor::fromRgbF(0.2f, 0.8f, 0.3f), "1"},
        // A list that is gone reads as All, in white; its agenda is still the list's.
        {ReminderScope::list("gone"), "All", white, "0"},
    };
    for (const auto& c : cases) {
        page.navigation.scope.set(c.scope);
        EXPECT_EQ(list->title().toStdString(), c.title);
        EXPECT_EQ(list->tint(), c.tint) << c.title;
        EXPECT_EQ(list->countText().toStdString(), c.count) << c.title;
    }
}

TEST(IslandRemindersListModelTest, EmptyStatesNameTheScopeAndHintAtTheShortcut) {
    PageHarness page;
    auto list = page.list();
    ASSERT_TRUE(page.service.settings.reminderShortcut.get());
    const std::string shortcutHint =
        "Type one above, or press Ctrl+Alt+Super+R anywhere and say it.";
    const struct {
        ScopeKind scope;
        const char* title;
        std::string hint;
    } cases[] = {
        {ScopeKind::all, "Nothing to remember", shortcutHint},
        {ScopeKind::today, "Nothing due today", shortcutHint},
        {ScopeKind::scheduled, "Nothing scheduled", shortcutHint},
        {ScopeKind::completed, "Nothing completed in the last 30 days", ""},
    };
    for (const auto& c : cases) {
        page.navigation.scope.set(ReminderScope::of(c.scope));
        EXPECT_TRUE(list->empty());
        EXPECT_EQ(list->emptyTitle().toStdString(), c.title);
        EXPECT_EQ(list->emptyHint().toStdString(), c.hint) << c.title;
    }
    page.navigation.scope.set(ReminderScope::list("gone"));
    EXPECT_EQ(list->emptyTitle().toStdString(), "Nothing to remember");

    page.service.settings.reminderShortcut.set(std::nullopt);
    EXPECT_EQ(list->emptyHint().toStdString(),
              "Type one above \u2014 say when, and it's set for then.");
}

TEST(IslandRemindersListModelTest, RowsNameTheirListOnlyAmongSeveralVisibleListsOutsideOne) {
    PageHarness page;
    const std::string id = page.add("Call Ann", dueAfter(page.now(), 1, 17));
    auto list = page.list();
    EXPECT_EQ(rowOf(*list, id)["listName"].toString().toStdString(), "Home");
    page.navigation.scope.set(ReminderScope::list("home"));
    EXPECT_EQ(rowOf(*list, id)["listName"].toString().toStdString(), "");
    page.navigation.scope.set(ReminderScope::of(ScopeKind::all));
    page.service.settings.remindersHiddenListIDs.set({"work"});
    EXPECT_EQ(rowOf(*list, id)["listName"].toString().toStdString(), "")
        << "one visible list left";
}

TEST(IslandRemindersListModelTest, HeadingsCountTheirRowsAndOnlyOverdueIsRed) {
    PageHarness page;
    page.add("Send invoice", dueAfter(page.now(), -1, std::nullopt));
    page.add("Call Ann", dueAfter(page.now(), 1, 17));
    page.add("Call Bob", dueAfter(page.now(), 1, 18));
    auto list = page.list();
    std::vector<std::string> headings;
    for (const QVariantMap& entry : entriesOf(*list)) {
        if (entry["kind"] != "heading")
            continue;
        headings.push_back(entry["title"].toString().toStdString() + " " +
                           entry["countText"].toString().toStdString() +
                           (entry["overdue"].toBool() ? " red" : ""));
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"Overdue 1 red", "Tomorrow 2"}));
}

TEST(IslandRemindersListModelTest, TheFieldPreviewsTheDueAndTheRepeatOfThePhrase) {
    PageHarness page;
    auto list = page.list();
    list->setDraft("   ");
    EXPECT_FALSE(list->hasPreview());

    list->setDraft("buy milk");
    EXPECT_FALSE(list->hasPreview()) << "no date in the All scope";
    page.navigation.scope.set(ReminderScope::of(ScopeKind::today));
    EXPECT_TRUE(list->hasPreview()) << "today, without a time, in the Today scope";
    EXPECT_EQ(list->previewSymbol().toStdString(), "clock");
    EXPECT_EQ(list->draftFor("buy milk", page.now()).due,
              (ReminderDue{page.service.service->calendar().startOfDay(page.now()), false}));

    list->setDraft("water the plants every day");
    EXPECT_EQ(list->previewSymbol().toStdString(), "repeat");
    EXPECT_EQ(list->previewRepeat().toStdString(), "Daily");
}

TEST(IslandRemindersListModelTest, SubmitAddsTheReminderWhereTheScopeShowsItAndHighlightsIt) {
    PageHarness page;
    page.navigation.scope.set(ReminderScope::of(ScopeKind::today));
    auto list = page.list();
    list->setDraft("call Ann tomorrow at 5");
    list->submit();
    ASSERT_EQ(page.service.service->reminders.get().size(), 1u);
    const ReminderItem first = page.service.service->reminders.get().front();
    EXPECT_EQ(first.title, "Call Ann");
    EXPECT_EQ(first.due, dueAfter(page.now(), 1, 17));
    EXPECT_EQ(list->draft().toStdString(), "");
    EXPECT_EQ(page.navigation.scope.get(), ReminderScope::of(ScopeKind::scheduled))
        << "Today would not show it";
    EXPECT_EQ(page.navigation.highlighted.get(), first.id);

    // A second reminder within the highlight takes it; the first one's end leaves it alone.
    page.service.queue.advanceBy(milliseconds(1000));
    list->setDraft("pay rent friday");
    list->submit();
    const std::string second = page.navigation.highlighted.get().value_or("");
    EXPECT_NE(second, first.id);
    page.service.queue.advanceBy(milliseconds(600));
    EXPECT_EQ(page.navigation.highlighted.get(), second);
    page.service.queue.advanceBy(milliseconds(1000));
    EXPECT_EQ(page.navigation.highlighted.get(), std::nullopt);

    // From Completed, an undated reminder goes to All; in a list scope it goes to that list.
    page.navigation.scope.set(ReminderScope::of(ScopeKind::completed));
    list->setDraft("buy milk");
    list->submit();
    EXPECT_EQ(page.navigation.scope.get(), ReminderScope::of(ScopeKind::all));
    page.navigation.scope.set(ReminderScope::list("work"));
    list->setDraft("send invoice");
    list->submit();
    EXPECT_EQ(page.navigation.scope.get(), ReminderScope::list("work"));
    const ReminderItem* added = openReminder(*page.service.service,
                                             page.navigation.highlighted.get().value_or(""));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->listID, "work");

    // Blanks add nothing.
    const std::size_t count = page.service.service->reminders.get().size();
    list->setDraft(" \n ");
    list->submit();
    EXPECT_EQ(page.service.service->reminders.get().size(), count);
    EXPECT_FALSE(list->hasProblem());
}

TEST(IslandRemindersListModelTest, PastedControlCharactersAreLeftOutOfTheReminder) {
    using namespace std::string_literals;
    PageHarness page;
    auto list = page.list();
    // Text copied from a terminal or a program that writes NUL, ESC and BEL into its text.
    list->setDraft(QString::fromStdString("pay rent\0 tomorrow at 8"s));
    list->submit();
    EXPECT_FALSE(list->hasProblem());
    ASSERT_EQ(page.service.service->reminders.get().size(), 1u);
    const ReminderItem added = page.service.service->reminders.get().front();
    EXPECT_EQ(added.title, "Pay rent");
    EXPECT_EQ(added.due, dueAfter(page.now(), 1, 8));

    list->setDraft(QString::fromStdString("call\x1B Ann\a"));
    list->submit();
    const ReminderItem* call =
        openReminder(*page.service.service, page.navigation.highlighted.get().value_or(""));
    ASSERT_TRUE(call);
    EXPECT_EQ(call->title, "Call Ann");

    // A new title pasted into a row: its line break is a space, its bell is left out.
    const QString key = QString::fromStdString(added.id);
    list->beginRename(key);
    list->setRenameText(QString::fromStdString("Pay\nthe rent\a"));
    list->commitRename(key);
    EXPECT_EQ(openReminder(*page.service.service, added.id)->title, "Pay the rent");
}

TEST(IslandRemindersListModelTest, ARefusedAdditionKeepsTheTextAndSaysWhyUntilTheNextEdit) {
    PageHarness page;
    auto list = page.list();
    page.service.store.writeFailure = "The disk is full.";
    list->setDraft("call Ann");
    list->submit();
    EXPECT_TRUE(list->hasProblem());
    EXPECT_FALSE(list->problem().isEmpty());
    EXPECT_EQ(list->draft().toStdString(), "call Ann");
    EXPECT_TRUE(page.service.service->reminders.get().empty());
    list->setDraft("call Anna");
    EXPECT_FALSE(list->hasProblem());
}

TEST(IslandRemindersListModelTest, TheCheckCircleFlipsAtOnceAndSendsOneChangeAfterTheFlip) {
    PageHarness page;
    const std::string id = page.add("Call Ann", dueAfter(page.now(), 1, 17));
    auto list = page.list();
    list->toggleCompletion(QString::fromStdString(id));
    EXPECT_TRUE(rowOf(*list, id)["done"].toBool());
    EXPECT_TRUE(openReminder(*page.service.service, id)) << "not before the flip has shown";
    list->toggleCompletion(QString::fromStdString(id));
    page.service.queue.advanceBy(IslandRemindersListModel::kCompletionDelay);
    EXPECT_FALSE(openReminder(*page.service.service, id));
    ASSERT_TRUE(page.service.service->lastChange.get());
    EXPECT_EQ(page.service.service->lastChange.get()->kind, ReminderUndo::Kind::completed);
    EXPECT_TRUE(rowOf(*list, id).isEmpty());

    // A completed reminder in the Completed scope is reopened the same way.
    page.navigation.scope.set(ReminderScope::of(ScopeKind::completed));
    page.service.queue.runPending();
    ASSERT_FALSE(rowOf(*list, id).isEmpty());
    EXPECT_EQ(rowOf(*list, id)["completionLabel"].toString().toStdString(), "Mark as Incomplete");
    list->toggleCompletion(QString::fromStdString(id));
    EXPECT_FALSE(rowOf(*list, id)["done"].toBool());
    page.service.queue.advanceBy(IslandRemindersListModel::kCompletionDelay);
    EXPECT_TRUE(openReminder(*page.service.service, id));
    EXPECT_EQ(page.service.service->lastChange.get()->kind, ReminderUndo::Kind::reopened);
}

TEST(IslandRemindersListModelTest, ACompletionTheStoreRefusesFlipsTheRowBack) {
    PageHarness page;
    const std::string id = page.add("Call Ann", dueAfter(page.now(), 1, 17));
    auto list = page.list();
    page.service.store.writeFailure = "The file is read-only.";
    list->toggleCompletion(QString::fromStdString(id));
    EXPECT_TRUE(rowOf(*list, id)["done"].toBool());
    page.service.queue.advanceBy(IslandRemindersListModel::kCompletionDelay);
    EXPECT_FALSE(rowOf(*list, id)["done"].toBool());
    EXPECT_FALSE(rowOf(*list, id)["completing"].toBool());
    EXPECT_TRUE(openReminder(*page.service.service, id));
}

TEST(IslandRemindersListModelTest, RenamingEndsOnceAndLeavesCompletedRemindersAlone) {
    PageHarness page;
    const std::string id = page.add("Call Ann");
    auto list = page.list();
    const QString key = QString::fromStdString(id);
    list->beginRename(key);
    EXPECT_EQ(page.navigation.renaming.get(), id);
    EXPECT_EQ(list->renameText().toStdString(), "Call Ann");
    EXPECT_TRUE(rowOf(*list, id)["renaming"].toBool());
    list->setRenameText("Call Anna");
    list->commitRename(key);  // Return
    list->commitRename(key);  // the field losing the keyboard after it
    EXPECT_EQ(page.navigation.renaming.get(), std::nullopt);
    EXPECT_EQ(openReminder(*page.service.service, id)->title, "Call Anna");
    EXPECT_EQ(page.service.service->lastChange.get()->kind, ReminderUndo::Kind::renamed);

    page.service.service->apply(ReminderChange::complete(), id, ReminderUndo::Kind::completed);
    page.navigation.scope.set(ReminderScope::of(ScopeKind::completed));
    page.service.queue.runPending();
    list->beginRename(key);
    EXPECT_EQ(page.navigation.renaming.get(), std::nullopt);
}

TEST(IslandRemindersListModelTest, QuickTimesOpenOneRowAtATimeAndCloseBeforeTheyMoveIt) {
    PageHarness page;
    const std::string undated = page.add("Buy milk");
    const std::string dated = page.add("Call Ann", dueAfter(page.now(), 1, 17));
    auto list = page.list();
    list->toggleQuickTimes(QString::fromStdString(undated));
    // Wednesday 10:00: every row choice is offered; No Date only to a reminder with a due.
    // (The hour's abbreviation is the interface locale's.)
    const std::vector<std::string> choices{
        "10 min",   reminderQuickTimeTitle(ReminderQuickTime::inHours(1)), "This Evening",
        "Tomorrow", "This Weekend",                                        "Next Week"};
    EXPECT_EQ(titlesOfChips(rowOf(*list, undated)), choices);
    list->toggleQuickTimes(QString::fromStdString(dated));
    EXPECT_FALSE(rowOf(*list, undated)["expanded"].toBool());
    std::vector<std::string> withNoDate = choices;
    withNoDate.push_back("No Date");
    EXPECT_EQ(titlesOfChips(rowOf(*list, dated)), withNoDate);

    list->pick(QString::fromStdString(dated), 1);
    EXPECT_EQ(page.navigation.expanded.get(), std::nullopt);
    EXPECT_EQ(openReminder(*page.service.service, dated)->due,
              (ReminderDue{page.now() + std::chrono::hours(1), true}));
    list->toggleQuickTimes(QString::fromStdString(undated));
    list->toggleQuickTimes(QString::fromStdString(undated));
    EXPECT_EQ(page.navigation.expanded.get(), std::nullopt);
}

TEST(IslandRemindersListModelTest, CompletedRemindersLoadOnlyWhileTheirScopeShows) {
    PageHarness page;
    const std::string id = page.add("Call Ann");
    page.service.service->apply(ReminderChange::complete(), id, ReminderUndo::Kind::completed);
    auto list = page.list();
    EXPECT_FALSE(page.service.service->showsCompleted());
    page.navigation.scope.set(ReminderScope::of(ScopeKind::completed));
    page.service.queue.runPending();
    EXPECT_TRUE(page.service.service->showsCompleted());
    EXPECT_EQ(list->countText().toStdString(), "1");
    page.navigation.scope.set(ReminderScope::of(ScopeKind::all));
    EXPECT_FALSE(page.service.service->showsCompleted());
    page.navigation.scope.set(ReminderScope::of(ScopeKind::completed));
    list.reset();
    EXPECT_FALSE(page.service.service->showsCompleted());
    EXPECT_TRUE(page.service.service->completed.get().empty());
}

TEST(IslandRemindersListModelTest, EveryMinuteTheListIsBuiltAgain) {
    PageHarness page;
    const std::string id = page.add("Call Ann", dueAfter(page.now(), 0, 10, 2));
    auto list = page.list();
    EXPECT_FALSE(rowOf(*list, id)["dateOverdue"].toBool());
    page.service.queue.advanceBy(minutes(1));
    EXPECT_FALSE(rowOf(*list, id)["dateOverdue"].toBool());
    page.service.queue.advanceBy(minutes(1));
    EXPECT_TRUE(rowOf(*list, id)["dateOverdue"].toBool()) << "overdue at its very minute";
}

TEST(IslandRemindersListModelTest, TheMicrophoneFocusesTheFieldBeforeDictating) {
    PageHarness page;
    auto list = page.list();
    std::vector<std::string> steps;
    QObject::connect(list.get(), &IslandRemindersListModel::focusRequested,
                     [&] { steps.push_back("focus " + std::to_string(page.dictations)); });
    list->startDictation();
    EXPECT_EQ(steps, std::vector<std::string>{"focus 0"});
    EXPECT_EQ(page.dictations, 1);
    page.navigation.focusRequest.set(page.navigation.focusRequest.get() + 1);
    EXPECT_EQ(steps.size(), 2u);
}

// The display of the band's tab and the alert card: 1440 x 900, the island at its top unless
// `edge` says otherwise.
IslandDisplay pillDisplay(IslandEdge edge = IslandEdge::top) {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    display.edge = edge;
    return display;
}

// The island of the band's tab and the alert card: a pill on that display.
IslandMetrics pillMetrics(IslandEdge edge = IslandEdge::top) {
    return IslandMetrics::make(pillDisplay(edge), IslandShapeStyle::pill, 720, 0, true);
}

TEST(IslandRemindersTabTest, TheTabCountsWhatIsDueTodayOnlyWhileTheRemindersMayBeRead) {
    PageHarness page;
    page.add("Send invoice", dueAfter(page.now(), -3, std::nullopt));  // overdue since Sunday
    page.add("Call Ann", dueAfter(page.now(), 0, 17));
    page.add("Pay rent", dueAfter(page.now(), 0, std::nullopt));
    page.add("Plan trip", dueAfter(page.now(), 1, 9));
    IslandModel model(pillMetrics(), page.service.queue);
    int opened = 0;
    auto tab = IslandChromeButtonModel::remindersTab(model, *page.service.service, [&] { ++opened; });
    EXPECT_EQ(tab->badge().toStdString(), "3");
    EXPECT_EQ(tab->accessibleValue().toStdString(), "Due: 3");
    EXPECT_EQ(tab->accessibleName().toStdString(), "Reminders");
    EXPECT_FALSE(tab->selected());
    model.show(IslandTab::reminders);
    EXPECT_TRUE(tab->selected());
    tab->click();
    EXPECT_EQ(opened, 1);

    page.service.service->standing.set(ReminderAccessStanding::denied);
    EXPECT_EQ(tab->badge().toStdString(), "");
    EXPECT_EQ(tab->accessibleValue().toStdString(), "");
}

// Every count is written in the program's format locale, not in the one Qt took from the desktop.
TEST(IslandRemindersTabTest, CountsAreWrittenInTheProgramsFormatLocale) {
    korvane::testing::ScopedIcuDefaults arabic("ar", "Europe/Berlin");
    korvane::testing::ScopedQtLocale desktop("en_US");
    PageHarness page;
    page.add("Call Ann", dueAfter(page.now(), 0, 17));
    page.add("Pay rent", dueAfter(page.now(), 0, std::nullopt));
    page.add("Plan trip", dueAfter(page.now(), 1, 9));
    IslandModel model(pillMetrics(), page.service.queue);
    auto tab = IslandChromeButtonModel::remindersTab(model, *page.service.service, [] {});
    EXPECT_EQ(tab->badge().toStdString(), "\u0662");
    auto list = page.list();
    page.navigation.scope.set(ReminderScope::of(ScopeKind::all));
    EXPECT_EQ(list->countText().toStdString(), "\u0663");
}

// The answers a card sent, as "done r1", "snooze r1 10 min", "snoozeAll 1 hr", "doneAll", ...
struct AnswerLog {
    IslandReminderDueCardModel::Answer answer() {
        return [this](const IslandReminderAnswer& answer) {
            std::visit(
                [this](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, IslandReminderAnswer::Done>)
                        lines.push_back("done " + value.id);
                    else if constexpr (std::is_same_v<T, IslandReminderAnswer::Snooze>)
                        lines.push_back("snooze " + value.id + " " + reminderQuickTimeTitle(value.time));
                    else if constexpr (std::is_same_v<T, IslandReminderAnswer::SnoozeAll>)
                        lines.push_back("snoozeAll " + reminderQuickTimeTitle(value.time));
                    else if constexpr (std::is_same_v<T, IslandReminderAnswer::DoneAll>)
                        lines.push_back("doneAll");
                    else if constexpr (std::is_same_v<T, IslandReminderAnswer::Open>)
                        lines.push_back("open");
                    else if constexpr (std::is_same_v<T, IslandReminderAnswer::Dismiss>)
                        lines.push_back("dismiss");
                    else
                        lines.push_back("undo");
                },
                answer.value);
        };
    }
    std::vector<std::string> lines;
};

std::vector<ReminderItem> alertingReminders(PageHarness& page, int count) {
    std::vector<ReminderItem> items;
    for (int i = 0; i < count; ++i) {
        const std::string id = page.add("Reminder " + std::to_string(i + 1),
                                        ReminderDue{page.now(), true});
        items.push_back(*openReminder(*page.service.service, id));
    }
    return items;
}

TEST(IslandReminderDueCardModelTest, TheLayoutAndHeightFollowHowManyAreAlerting) {
    PageHarness page;
    AnswerLog log;
    IslandReminderDueCardModel card(*page.service.service, page.service.queue, log.answer());
    const std::vector<ReminderItem> five = alertingReminders(page, 5);
    using Layout = IslandReminderDueCardModel::Layout;
    const struct {
        int count;
        Layout layout;
        int rows;
        double height;
        bool more;
    } cases[] = {
        {0, Layout::None, 0, 106, false},    {1, Layout::Single, 1, 106, false},
        {2, Layout::Several, 2, 164, false}, {3, Layout::Several, 3, 204, false},
        {5, Layout::Several, 3, 230, true},
    };
    for (const auto& c : cases) {
        page.service.service->alerting.set(
            std::vector<ReminderItem>(five.begin(), five.begin() + c.count));
        EXPECT_EQ(card.layout(), c.layout) << c.count;
        EXPECT_EQ(card.rows().size(), c.rows) << c.count;
        EXPECT_EQ(card.height(), c.height) << c.count;
        EXPECT_EQ(card.hasMore(), c.more) << c.count;
    }
    EXPECT_EQ(card.headerText().toStdString(), "5 Reminders");
    EXPECT_EQ(card.moreText().toStdString(), "and 2 more\u2026");
}

TEST(IslandReminderDueCardModelTest, EveryControlAnswersAndChangesNothingItself) {
    PageHarness page;
    AnswerLog log;
    IslandReminderDueCardModel card(*page.service.service, page.service.queue, log.answer());
    const std::vector<ReminderItem> two = alertingReminders(page, 2);
    page.service.service->alerting.set(two);
    const QString first = QString::fromStdString(two[0].id);
    card.done(first);
    card.snooze(first, 2);
    card.snoozeRow(first);
    card.snoozeAll();
    card.doneAll();
    card.openPage();
    card.dismiss();
    const std::string hour = reminderQuickTimeTitle(ReminderQuickTime::inHours(1));
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "done " + two[0].id, "snooze " + two[0].id + " Tomorrow",
                             "snooze " + two[0].id + " 10 min", "snoozeAll " + hour, "doneAll",
                             "open", "dismiss"}));
    EXPECT_EQ(page.service.service->alerting.get().size(), 2u);
    std::vector<std::string> chips;
    for (const QVariant& chip : card.chips())
        chips.push_back(chip.toMap()["title"].toString().toStdString());
    EXPECT_EQ(chips, (std::vector<std::string>{"10 min", hour, "Tomorrow"}));
}

TEST(IslandReminderCardsTest, TheDueCardCountsVisibleListsAndTheReceiptEveryList) {
    PageHarness page;
    AnswerLog log;
    page.service.settings.remindersHiddenListIDs.set({"work"});
    const std::string id = page.add("Call Ann", dueAfter(page.now(), 1, 17));
    IslandReminderDueCardModel card(*page.service.service, page.service.queue, log.answer());
    page.service.service->alerting.set({*openReminder(*page.service.service, id)});
    const std::string due =
        card.rows().front().toMap()["detail"].toString().toStdString();
    EXPECT_EQ(due.find("Home"), std::string::npos);

    Observable<std::optional<IslandNotice>> notice;
    IslandReminderReceiptCardModel receipt(*page.service.service, notice, page.service.queue,
                                           log.answer());
    EXPECT_FALSE(receipt.shown());
    notice.set(IslandNotice(Uuid::random(), IslandReminderReceipt{
                                .kind = IslandReminderReceipt::Kind::snoozed,
                                .item = *openReminder(*page.service.service, id)}));
    EXPECT_TRUE(receipt.shown());
    EXPECT_EQ(receipt.heading().toStdString(), "Snoozed");
    EXPECT_EQ(receipt.detail().toStdString(), due + " \u00B7 Home");
    EXPECT_FALSE(receipt.hasChips());
}

TEST(IslandReminderReceiptCardModelTest, AnAddedReminderOffersTimesAndShowsThePickedOneAtOnce) {
    PageHarness page;
    AnswerLog log;
    page.service.settings.remindersHiddenListIDs.set({"work"});
    const std::string id = page.add("Buy milk");
    const ReminderItem added = *openReminder(*page.service.service, id);
    Observable<std::optional<IslandNotice>> notice;
    IslandReminderReceiptCardModel receipt(*page.service.service, notice, page.service.queue,
                                           log.answer());
    notice.set(IslandNotice(Uuid::random(), IslandReminderReceipt{
                                .kind = IslandReminderReceipt::Kind::added, .item = added}));
    EXPECT_EQ(receipt.heading().toStdString(), "Reminder Set");
    EXPECT_EQ(receipt.symbol().toStdString(), "checklist");
    EXPECT_EQ(receipt.detail().toStdString(), "No date \u2014 pick a time below \u00B7 Home");
    ASSERT_EQ(receipt.chips().size(), 3) << "one hour, this evening, tomorrow at 10:00";
    receipt.pick(0);
    receipt.undo();
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "snooze " + id + " " +
                                 reminderQuickTimeTitle(ReminderQuickTime::inHours(1)),
                             "undo"}));

    // The service moves it: the card shows the new due and keeps its times.
    page.service.service->reschedule(id, ReminderQuickTime::inHours(1));
    EXPECT_EQ(receipt.detail().toStdString().find("No date"), std::string::npos);
    EXPECT_TRUE(receipt.hasChips());

    // Completed and gone from the open ones, it shows as the receipt has it.
    page.service.service->apply(ReminderChange::complete(), id, ReminderUndo::Kind::completed);
    notice.set(IslandNotice(Uuid::random(), IslandReminderReceipt{
                                .kind = IslandReminderReceipt::Kind::completed, .item = added}));
    EXPECT_EQ(receipt.detail().toStdString(), "No Date \u00B7 Home");
    EXPECT_FALSE(receipt.hasChips());
}

// The card redraws every minute: at 16:59 it offers this evening, from 17:00 tomorrow and next
// week, and a chip picked then sends the time it shows then.
TEST(IslandReminderReceiptCardModelTest, AnAddedReminderRenewsItsTimesAtFive) {
    PageHarness page;
    AnswerLog log;
    const std::string id = page.add("Buy milk");
    Observable<std::optional<IslandNotice>> notice;
    IslandReminderReceiptCardModel receipt(*page.service.service, notice, page.service.queue,
                                           log.answer());
    notice.set(IslandNotice(
        Uuid::random(), IslandReminderReceipt{.kind = IslandReminderReceipt::Kind::added,
                                              .item = *openReminder(*page.service.service, id)}));
    const auto titles = [&] {
        std::vector<std::string> shown;
        for (const QVariant& chip : receipt.chips())
            shown.push_back(chip.toMap()["title"].toString().toStdString());
        return shown;
    };
    const auto titleOf = [](ReminderQuickTime::Kind kind) {
        return reminderQuickTimeTitle(ReminderQuickTime::of(kind));
    };
    using Kind = ReminderQuickTime::Kind;
    const std::string hour = reminderQuickTimeTitle(ReminderQuickTime::inHours(1));
    page.service.queue.advanceBy(localTime(2026, 6, 10, 16, 59) - page.now());
    EXPECT_EQ(titles(), (std::vector<std::string>{hour, titleOf(Kind::thisEvening),
                                                  titleOf(Kind::tomorrowMorning)}));
    page.service.queue.advanceBy(minutes(1));
    EXPECT_EQ(titles(), (std::vector<std::string>{hour, titleOf(Kind::tomorrowMorning),
                                                  titleOf(Kind::nextWeek)}));
    receipt.pick(2);
    EXPECT_EQ(log.lines, std::vector<std::string>{"snooze " + id + " " + titleOf(Kind::nextWeek)});
}

TEST(IslandRemindersAlertModelTest, TheCardShowsBesideTheButtonOnlyWhileRemindersAlert) {
    PageHarness page;
    AnswerLog log;
    IslandModel model(pillMetrics(), page.service.queue);
    IslandReminderDueCardModel card(*page.service.service, page.service.queue, log.answer());
    IslandRemindersAlertModel alert(model, card);
    EXPECT_FALSE(alert.shown());
    page.service.service->alerting.set(alertingReminders(page, 1));
    EXPECT_FALSE(alert.shown()) << "no button to point at";
    alert.setAnchor(700, 10, 40, 30);
    EXPECT_TRUE(alert.shown());

    // Near the right edge of an area 800 wide the card keeps inside it. 8 points under the button
    // it would cover the tools row beside the band (44 to 78 from the top): it stands 8 points
    // under the row, where its pointer no longer reaches the button.
    const IslandPopOutPlace place = alert.placeCard(0, 0, 800, 400);
    EXPECT_EQ(place.x, 370);
    EXPECT_EQ(place.pointerX, 720 - 370);
    EXPECT_EQ(place.y, 78 + 8);
    EXPECT_TRUE(place.pointsUp);
    EXPECT_FALSE(place.showsPointer);
    // At the bottom edge the band is at the bottom and the tools row over it: the card ends 8
    // points above the row.
    model.metrics.set(pillMetrics(IslandEdge::bottom));
    const IslandContentLayout content =
        IslandContentLayout::make(model.metrics.get(), model.tab.get());
    alert.setAnchor(700, 400 - 36, 40, 30);
    const IslandPopOutPlace above = alert.placeCard(0, 0, 800, 400);
    EXPECT_FALSE(above.pointsUp);
    EXPECT_EQ(above.y + alert.cardHeight() + 8, 400 - content.size.height + content.tools.y);
    page.service.service->alerting.set({});
    EXPECT_FALSE(alert.shown());
}

TEST(IslandRemindersWidgetModelTest, BeforeAccessBothSizesOfferToConnect) {
    PageHarness page;
    for (const auto standing : {ReminderAccessStanding::notDetermined,
                                ReminderAccessStanding::denied,
                                ReminderAccessStanding::restricted}) {
        page.service.service->standing.set(standing);
        IslandRemindersWidgetModel widget(*page.service.service, page.service.queue);
        EXPECT_FALSE(widget.connected());
        EXPECT_EQ(widget.value().toStdString(), "Not Connected");
        EXPECT_EQ(widget.valueColor(), QColor::fromRgbF(1, 1, 1, 0.6f));
        EXPECT_EQ(widget.caption().toStdString(), "See what's due, and check it off");
        EXPECT_EQ(widget.buttonSymbol().toStdString(), "link");
        EXPECT_EQ(widget.buttonLabel().toStdString(), "Connect to Reminders");
    }
    IslandRemindersWidgetModel widget(*page.service.service, page.service.queue);
    page.service.service->standing.set(ReminderAccessStanding::notDetermined);
    widget.pressButton();
    page.service.queue.runPending();
    EXPECT_EQ(page.service.service->standing.get(), ReminderAccessStanding::granted);
    EXPECT_TRUE(widget.connected()) << "the new standing shows at once";
}

TEST(IslandRemindersWidgetModelTest, ConnectedItCountsTodayAndListsTheAgendaDatedFirst) {
    PageHarness page;
    IslandRemindersWidgetModel widget(*page.service.service, page.service.queue);
    EXPECT_EQ(widget.value().toStdString(), "0");
    EXPECT_EQ(widget.valueColor(), QColor::fromRgbF(1, 1, 1, 0.4f));
    EXPECT_EQ(widget.caption().toStdString(), "Nothing due");
    EXPECT_TRUE(widget.rows().isEmpty());
    EXPECT_EQ(widget.badge().toStdString(), "");

    page.add("Buy milk");
    page.add("Plan trip", dueAfter(page.now(), 5, 9));
    const std::string now = page.add("Call Ann", ReminderDue{page.now(), true});
    page.add("Pay rent", dueAfter(page.now(), 0, std::nullopt));
    page.add("Send invoice", dueAfter(page.now(), 1, 9));
    EXPECT_EQ(widget.value().toStdString(), "2");
    EXPECT_EQ(widget.valueColor(), QColor::fromRgbF(1, 1, 1));
    EXPECT_EQ(widget.caption().toStdString().rfind("Call Ann \u00B7 ", 0), 0u)
        << "the agenda's first: due this very minute, overdue";
    EXPECT_EQ(widget.badge().toStdString(), "2");
    std::vector<std::string> rows;
    for (const QVariant& value : widget.rows()) {
        const QVariantMap row = value.toMap();
        rows.push_back(row["title"].toString().toStdString() +
                       (row["overdue"].toBool() ? " overdue" : ""));
    }
    // A date-only reminder of today is not overdue.
    EXPECT_EQ(rows, (std::vector<std::string>{"Call Ann overdue", "Pay rent", "Send invoice"}));

    widget.complete(QString::fromStdString(now));
    EXPECT_FALSE(openReminder(*page.service.service, now));
    EXPECT_EQ(page.service.service->lastChange.get()->kind, ReminderUndo::Kind::completed);
}

std::vector<std::string> tileLines(const IslandRemindersSidebarModel& sidebar) {
    std::vector<std::string> lines;
    for (const QVariant& value : sidebar.tiles()) {
        const QVariantMap tile = value.toMap();
        lines.push_back(tile["title"].toString().toStdString() +
                        (tile["hasCount"].toBool() ? " " + tile["countText"].toString().toStdString()
                                                   : "") +
                        (tile["selected"].toBool() ? " *" : ""));
    }
    return lines;
}

std::vector<std::string> listLines(const IslandRemindersSidebarModel& sidebar) {
    std::vector<std::string> lines;
    for (const QVariant& value : sidebar.lists()) {
        const QVariantMap list = value.toMap();
        lines.push_back(list["name"].toString().toStdString() +
                        (list["hasCount"].toBool() ? " " + list["countText"].toString().toStdString()
                                                   : "") +
                        (list["selected"].toBool() ? " *" : ""));
    }
    return lines;
}

TEST(IslandRemindersSidebarModelTest, TilesAndListsCountTheVisibleOpenReminders) {
    PageHarness page;
    page.add("Call Ann", dueAfter(page.now(), 1, 17));
    page.add("Buy milk");
    IslandRemindersSidebarModel sidebar(*page.service.service, page.navigation,
                                        page.service.settings, page.service.queue, {});
    EXPECT_FALSE(sidebar.opensRemindersApp());
    // Nothing due today still shows 0; Completed never counts; a list without reminders neither.
    EXPECT_EQ(tileLines(sidebar), (std::vector<std::string>{"Today 0", "Scheduled 1", "All 2 *",
                                                             "Completed"}));
    EXPECT_EQ(listLines(sidebar), (std::vector<std::string>{"Home 2", "Work"}));

    page.add("Send invoice", dueAfter(page.now(), 0, 9), "work");
    EXPECT_EQ(tileLines(sidebar), (std::vector<std::string>{"Today 1", "Scheduled 2", "All 3 *",
                                                             "Completed"}));
    page.service.settings.remindersHiddenListIDs.set({"work"});
    EXPECT_EQ(tileLines(sidebar), (std::vector<std::string>{"Today 0", "Scheduled 1", "All 2 *",
                                                             "Completed"}));
    EXPECT_EQ(listLines(sidebar), (std::vector<std::string>{"Home 2"}));
}

TEST(IslandRemindersSidebarModelTest, ChoosingAScopeClosesRenameAndQuickTimesEvenWhenChosen) {
    PageHarness page;
    int opened = 0;
    IslandRemindersSidebarModel sidebar(*page.service.service, page.navigation,
                                        page.service.settings, page.service.queue,
                                        [&] { ++opened; });
    page.navigation.expanded.set("a");
    page.navigation.renaming.set("b");
    sidebar.selectTile(1);
    EXPECT_EQ(page.navigation.scope.get(), ReminderScope::of(ScopeKind::scheduled));
    EXPECT_EQ(page.navigation.expanded.get(), std::nullopt);
    EXPECT_EQ(page.navigation.renaming.get(), std::nullopt);
    page.navigation.expanded.set("a");
    sidebar.selectTile(1);
    EXPECT_EQ(page.navigation.expanded.get(), std::nullopt);

    sidebar.selectList("work");
    EXPECT_EQ(page.navigation.scope.get(), ReminderScope::list("work"));
    EXPECT_EQ(listLines(sidebar), (std::vector<std::string>{"Home", "Work *"}));
    EXPECT_EQ(tileLines(sidebar), (std::vector<std::string>{"Today 0", "Scheduled 0", "All 0",
                                                             "Completed"}));
    EXPECT_TRUE(sidebar.opensRemindersApp());
    sidebar.openRemindersApp();
    EXPECT_EQ(opened, 1);
}

TEST(IslandRemindersSidebarModelTest, ListsOfOneNameInTwoAccountsShowTheirAccount) {
    RemindersServiceHarness harness;
    harness.store.listEntries = {{"a", "Home", std::nullopt, "Work account", true},
                                 {"b", "Home", std::nullopt, "Family", true}};
    harness.load();
    IslandRemindersNavigation navigation;
    IslandRemindersSidebarModel sidebar(*harness.service, navigation, harness.settings,
                                        harness.queue, {});
    const std::vector<std::string> names = listLines(sidebar);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_NE(names[0], names[1]);
    EXPECT_NE(names[0].find("Work account"), std::string::npos);
}

TEST(IslandRemindersWorkspaceModelTest, TheStandingAndTheFirstLoadChooseWhatThePageShows) {
    RemindersServiceHarness harness;
    IslandRemindersNavigation navigation;
    int connects = 0;
    int privacy = 0;
    IslandRemindersWorkspaceModel workspace(
        IslandRemindersWorkspace{
            .service = *harness.service,
            .navigation = navigation,
            .settings = harness.settings,
            .actions = {.connect = [&] { ++connects; },
                        .openPrivacySettings = [&] { ++privacy; }}},
        harness.queue);
    using Content = IslandRemindersWorkspaceModel::Content;
    RemindersService& service = *harness.service;
    const struct {
        ReminderAccessStanding standing;
        bool loaded;
        Content content;
        bool denied;
    } cases[] = {
        {ReminderAccessStanding::notDetermined, false, Content::AccessCard, false},
        {ReminderAccessStanding::granted, false, Content::Loading, false},
        {ReminderAccessStanding::granted, true, Content::Page, false},
        {ReminderAccessStanding::denied, true, Content::AccessCard, true},
        {ReminderAccessStanding::restricted, true, Content::AccessCard, true},
    };
    for (const auto& c : cases) {
        service.hasLoaded.set(c.loaded);
        service.standing.set(c.standing);
        EXPECT_EQ(workspace.content(), c.content);
        EXPECT_EQ(workspace.denied(), c.denied);
        EXPECT_EQ(workspace.list() != nullptr, c.content == Content::Page);
        EXPECT_EQ(workspace.sidebar() != nullptr, c.content == Content::Page);
        if (c.content == Content::AccessCard)
            workspace.pressAccessButton();
    }
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(privacy, 2);
}

}  // namespace
}  // namespace korvane
