// The Reminders page's QML over its view models: each content of the workspace builds without a
// warning and shows what its model holds; the first reminder added stands in the list below the
// new-reminder field; the when chip fades on the field's 0.15 s spring, a row's quick times and
// the undo bar open and close in place on the list's 0.2 s spring (taking no input as they close,
// keeping what they showed), the list glides to a highlighted row on a spring of 0.3 s and to an
// opened one on a spring of 0.25 s, a row's buttons fade in over 0.12 s as the pointer comes, and
// rows come and go fading while the rows below glide (the list is laid out at once after each
// change, as its next frame would).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "core/testing/event_deadline.h"
#include "island/pages/island_reminders_navigation.h"
#include "island/views/reminders/island_reminders_list_model.h"
#include "island/views/reminders/island_reminders_workspace_model.h"
#include "tools/reminders/testing/reminders_service_harness.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_animation.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using testing::dueAfter;
using testing::RemindersServiceHarness;

// The texts the scene shows now, walking its items as they are drawn (a repeater's items are
// not the QObject children of the scene).
void collectTexts(QQuickItem* item, std::vector<std::string>& texts) {
    if (!item->isVisible())
        return;
    const QVariant text = item->property("text");
    if (text.isValid() && !text.toString().isEmpty())
        texts.push_back(text.toString().toStdString());
    for (QQuickItem* child : item->childItems())
        collectTexts(child, texts);
}

std::vector<std::string> shownTexts(QQuickItem* root) {
    std::vector<std::string> texts;
    collectTexts(root, texts);
    return texts;
}

bool shows(QQuickItem* root, const std::string& text) {
    const auto texts = shownTexts(root);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

struct WorkspaceScene {
    WorkspaceScene() {
        QObject::connect(&scene.engine, &QQmlEngine::warnings,
                         [this](const QList<QQmlError>& list) {
                             for (const QQmlError& error : list)
                                 warnings.push_back(error.toString().toStdString());
                         });
    }
    std::string load() {
        model = std::make_unique<IslandRemindersWorkspaceModel>(
            IslandRemindersWorkspace{.service = *harness.service,
                                     .navigation = navigation,
                                     .settings = harness.settings,
                                     .actions = {}},
            harness.queue);
        return scene.loadFile("qrc:/qt/qml/Korvane/Island/IslandRemindersWorkspace.qml", {804, 268},
                              {{"viewModel", QVariant::fromValue(model.get())}});
    }

    RemindersServiceHarness harness;
    IslandRemindersNavigation navigation;
    std::unique_ptr<IslandRemindersWorkspaceModel> model;
    testing::QmlScene scene;
    std::vector<std::string> warnings;
};

TEST(IslandRemindersViewsTest, EachContentOfThePageBuildsAndShowsItsModel) {
    ui::testing::testApplication();
    WorkspaceScene page;
    page.harness.service->standing.set(ReminderAccessStanding::notDetermined);
    ASSERT_EQ(page.load(), "");
    page.scene.window.show();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return shows(page.scene.root.get(), "Connect to Reminders"); },
                        korvane::testing::kEventDeadlineMs));

    page.harness.load();
    const auto added = page.harness.service->add(
        ReminderDraft{.title = "Call Ann", .due = dueAfter(page.harness.queue.now(), 1, 17)});
    ASSERT_TRUE(added);
    (void)page.harness.service->add(ReminderDraft{.title = "Buy milk"});
    page.navigation.expanded.set(added->id);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows(page.scene.root.get(), "Call Ann"); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_TRUE(shows(page.scene.root.get(), "Buy milk"));
    EXPECT_TRUE(shows(page.scene.root.get(), "No Date")) << "the open row's last chip";
    EXPECT_TRUE(shows(page.scene.root.get(), "Home"));

    page.navigation.renameText.set("Call Anna");
    page.navigation.renaming.set(added->id);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows(page.scene.root.get(), "Call Anna"); },
                                korvane::testing::kEventDeadlineMs));

    page.navigation.scope.set(ReminderScope::of(ReminderScope::Kind::completed));
    page.harness.queue.runPending();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return shows(page.scene.root.get(), "Nothing completed in the last 30 days"); },
        korvane::testing::kEventDeadlineMs));

    page.harness.service->standing.set(ReminderAccessStanding::denied);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return shows(page.scene.root.get(), "Korvane can't see your reminders"); },
        korvane::testing::kEventDeadlineMs));
    // (The scene has no symbol pictures; every other warning is a fault of the views.)
    std::erase_if(page.warnings, [](const std::string& warning) {
        return warning.find("Invalid image provider") != std::string::npos;
    });
    EXPECT_EQ(page.warnings, std::vector<std::string>{});
}

// The first visible item (in drawing order) whose `property` reads `value`; null when none.
QQuickItem* itemWith(QQuickItem* item, const char* property, const QString& value) {
    if (!item->isVisible())
        return nullptr;
    if (item->property(property).toString() == value)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = itemWith(child, property, value))
            return found;
    return nullptr;
}

// The list, empty until then, shows from the moment the first reminder is added, and at once
// scrolls to the new row: the agenda had no height yet, so it scrolled its rows up under the
// field and stayed so.
TEST(IslandRemindersViewsTest,
     TheEmptyStateStandsInTheListsMiddleAndTheFirstReminderBelowTheField) {
    ui::testing::testApplication();
    WorkspaceScene page;
    page.harness.load();
    ASSERT_EQ(page.load(), "");
    page.scene.window.show();
    QQuickItem* root = page.scene.root.get();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return page.model->list() &&
                   shows(root, page.model->list()->emptyTitle().toStdString());
        },
        korvane::testing::kEventDeadlineMs))
        << "the empty list's state";
    // The empty state stands in the middle of the list, as wide as the field above it.
    QQuickItem* emptyTitle = itemWith(root, "text", page.model->list()->emptyTitle());
    QQuickItem* prompt = itemWith(root, "placeholderText", page.model->list()->prompt());
    ASSERT_NE(emptyTitle, nullptr);
    ASSERT_NE(prompt, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return emptyTitle->width() > 0; },
                                korvane::testing::kEventDeadlineMs));
    const auto middle = [](QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, 0)).x();
    };
    QQuickItem* fieldRow = prompt->parentItem();
    EXPECT_NEAR(middle(emptyTitle), middle(fieldRow), 2.0) << "the empty state's middle";

    page.model->list()->setDraft(QStringLiteral("call Ann tomorrow at 5"));
    page.model->list()->submit();
    page.harness.queue.runPending();
    const auto fieldBottom = [&] {
        QQuickItem* field = itemWith(root, "placeholderText", page.model->list()->prompt());
        return field ? field->mapToScene(QPointF(0, field->height())).y() : -1.0;
    };
    const auto topOf = [&](const QString& text) {
        QQuickItem* shown = itemWith(root, "text", text);
        return shown ? shown->mapToScene(QPointF(0, 0)).y() : -1.0;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return topOf(QStringLiteral("Call Ann")) >= 0; },
                                korvane::testing::kEventDeadlineMs));
    ASSERT_GT(fieldBottom(), 0);
    // The agenda glides to the new row: once it has its height and the glide is over, heading
    // and row stand where the list begins.
    QQuickItem* agenda = itemWith(root, "text", QStringLiteral("Call Ann"));
    while (agenda && !agenda->inherits("QQuickListView"))
        agenda = agenda->parentItem();
    ASSERT_NE(agenda, nullptr);
    QObject* glide = nullptr;
    for (QObject* child : agenda->children())
        if (child->inherits("QQuickNumberAnimation"))
            glide = child;
    ASSERT_NE(glide, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return agenda->height() > 0 && !glide->property("running").toBool(); },
        korvane::testing::kEventDeadlineMs));
    EXPECT_GE(topOf(QStringLiteral("Tomorrow")), fieldBottom()) << "the heading under the field";
    EXPECT_GE(topOf(QStringLiteral("Call Ann")), fieldBottom()) << "the row under the field";
}

// The last row of a narrow page has its quick times open: they wrap onto three rows of chips,
// which the list brings into view whole above the undo bar once the row has grown by them, both
// when the row opens on the page and when the page comes with it open.
TEST(IslandRemindersViewsTest, AnOpenRowsChipsComeIntoViewWholeOnceTheRowHasGrown) {
    ui::testing::testApplication();
    for (const bool openFirst : {false, true}) {
        SCOPED_TRACE(openFirst ? "opened before the page shows" : "opened on the page");
        WorkspaceScene page;
        page.harness.load();
        std::string last;
        for (const char* title : {"Send the invoice to Lena", "Call Ann", "Water the plants",
                                  "Book the dentist", "Renew the passport"}) {
            const auto added = page.harness.service->add(
                ReminderDraft{.title = title, .due = dueAfter(page.harness.queue.now(), 1, 17)});
            ASSERT_TRUE(added);
            last = added->id;
        }
        ASSERT_TRUE(page.harness.service->lastChange.get()) << "the undo bar shows";
        if (openFirst)
            page.navigation.expanded.set(last);
        page.model = std::make_unique<IslandRemindersWorkspaceModel>(
            IslandRemindersWorkspace{.service = *page.harness.service,
                                     .navigation = page.navigation,
                                     .settings = page.harness.settings,
                                     .actions = {}},
            page.harness.queue);
        ASSERT_EQ(
            page.scene.loadFile("qrc:/qt/qml/Korvane/Island/IslandRemindersWorkspace.qml",
                                {560, 268}, {{"viewModel", QVariant::fromValue(page.model.get())}}),
            "");
        page.scene.root->setSize({560, 268});
        page.scene.window.show();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return shows(page.scene.root.get(), "Send the invoice to Lena"); },
            korvane::testing::kEventDeadlineMs));
        if (!openFirst)
            page.model->list()->toggleQuickTimes(QString::fromStdString(last));

        QQuickItem* list = nullptr;
        QQuickItem* chips = nullptr;
        const auto inView = [&] {
            list = testing::shownItem(page.scene.root.get(), "QQuickListView");
            chips = testing::shownItem(page.scene.root.get(), "korvane::IslandReminderFlow");
            if (!list || !chips || chips->height() < 24 * 3)
                return false;
            const QRectF shown(list->mapToScene({0, 0}), list->size());
            const QRectF drawn(chips->mapToScene({0, 0}), chips->size());
            return shown.contains(drawn);
        };
        EXPECT_TRUE(QTest::qWaitFor(inView, korvane::testing::kEventDeadlineMs))
            << "chips " << (chips ? chips->mapToScene({0, 0}).y() : -1) << " + "
            << (chips ? chips->height() : -1) << " in a list from "
            << (list ? list->mapToScene({0, 0}).y() : -1) << " + " << (list ? list->height() : -1);
    }
}

// The first item of `type` under `root`, shown or not, that `accepts`; null when none.
QQuickItem* anyItem(QQuickItem* root, const char* type,
                    const std::function<bool(QQuickItem*)>& accepts = {}) {
    const auto found = testing::itemsShownOrNot(root, type, accepts);
    return found.empty() ? nullptr : found.front();
}

TEST(IslandRemindersViewsTest, TheChipTheQuickTimesAndTheUndoBarMoveOnTheirSprings) {
    ui::testing::testApplication();
    WorkspaceScene page;
    page.harness.load();
    std::string first;
    for (const char* title : {"Call Ann", "Water the plants", "Book the dentist"}) {
        const auto added = page.harness.service->add(
            ReminderDraft{.title = title, .due = dueAfter(page.harness.queue.now(), 1, 17)});
        ASSERT_TRUE(added);
        if (first.empty())
            first = added->id;
    }
    page.harness.service->undo();
    page.harness.queue.runPending();
    ASSERT_FALSE(page.harness.service->lastChange.get());
    ASSERT_EQ(page.load(), "");
    page.scene.window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows(page.scene.root.get(), "Call Ann"); },
                                korvane::testing::kEventDeadlineMs));
    testing::SteppedAnimationClock clock;
    QQuickItem* root = page.scene.root.get();
    IslandRemindersListModel& list = *page.model->list();
    QQuickItem* chip = anyItem(root, "IslandReminderWhenChip");
    const auto rowOf = [&](const std::string& id) {
        return anyItem(root, "IslandReminderRow", [&](QQuickItem* item) {
            return item->property("row").toMap().value("id").toString().toStdString() == id;
        });
    };
    const auto timesOf = [&](const std::string& id) {
        QQuickItem* row = rowOf(id);
        return row ? anyItem(row, "Disclosure") : nullptr;
    };
    const auto undoPlace = [&] {
        return anyItem(root, "Disclosure", [](QQuickItem* item) {
            return anyItem(item, "IslandReminderUndoBar") != nullptr;
        });
    };
    const auto undoMessage = [&] {
        QQuickItem* bar = anyItem(root, "IslandReminderUndoBar");
        return bar ? bar->property("message").toString() : QString();
    };
    QObject* glide = nullptr;
    if (QQuickItem* agenda = anyItem(root, "QQuickListView"))
        for (QObject* child : agenda->children())
            if (child->inherits("QQuickNumberAnimation"))
                glide = child;
    ASSERT_NE(glide, nullptr);
    const QString id = QString::fromStdString(first);
    // What the page's first showing set moving comes to rest.
    clock.run(3000);
    korvane::testing::expectItemValues({
        {"a phrase with a due fades the when chip in on the spring of 0.15 s",
         [&] {
             return korvane::testing::observedMotion(
                 clock, chip, "opacity",
                 [&] { list.setDraft(QStringLiteral("call Ann tomorrow at 5")); },
                 testing::springMotion(0.15));
         },
         testing::springMotion(0.15)},
        {"a row's quick times open on the spring of 0.2 s",
         [&] {
             return korvane::testing::observedMotion(
                 clock, timesOf(first), "openness", [&] { list.toggleQuickTimes(id); },
                 testing::springMotion(0.2));
         },
         testing::springMotion(0.2)},
        {"the list glides to the opened row on the spring of 0.25 s",
         [&] { return testing::motionOf(glide); }, testing::springMotion(0.25)},
        {"closing, they take no input",
         [&] {
             return korvane::testing::fadesOutWithoutInput(clock, timesOf(first),
                                                           [&] { list.toggleQuickTimes(id); });
         },
         true},
        {"and close on the same spring",
         [&] {
             list.toggleQuickTimes(id);
             korvane::testing::letMotionsEnd(clock);
             QQuickItem* times = timesOf(first);
             const auto chipsNow = [&] {
                 return testing::itemsShownOrNot(times, "IslandReminderTimeChip", {}).size();
             };
             const std::size_t open = chipsNow();
             const QVariant motion = korvane::testing::observedMotion(
                 clock, times, "openness", [&] { list.toggleQuickTimes(id); },
                 testing::springMotion(0.2));
             return open > 0 && chipsNow() == open
                        ? motion
                        : QVariant(QStringLiteral("lost its chips: %1 then %2")
                                       .arg(open)
                                       .arg(chipsNow()));
         },
         testing::springMotion(0.2)},
        {"a change opens the undo bar on the spring of 0.2 s",
         [&] {
             return korvane::testing::observedMotion(
                 clock, undoPlace(), "openness",
                 [&] {
                     (void)page.harness.service->add(ReminderDraft{.title = "Buy milk"});
                     page.harness.queue.runPending();
                 },
                 testing::springMotion(0.2));
         },
         testing::springMotion(0.2)},
        {"undone, the bar closes on the same spring",
         [&] {
             const QString offered = undoMessage();
             const QVariant motion = korvane::testing::observedMotion(
                 clock, undoPlace(), "openness",
                 [&] {
                     page.harness.service->undo();
                     page.harness.queue.runPending();
                 },
                 testing::springMotion(0.2));
             return !offered.isEmpty() && undoMessage() == offered
                        ? motion
                        : QVariant(QStringLiteral("lost its words: %1 then %2")
                                       .arg(offered, undoMessage()));
         },
         testing::springMotion(0.2)},
        {"the list glides to a highlighted row on the spring of 0.3 s",
         [&] {
             page.navigation.highlighted.set(first);
             QCoreApplication::processEvents();
             return testing::motionOf(glide);
         },
         testing::springMotion(0.3)},
        {"the pointer on a row fades its buttons in over 0.12 s, easing out",
         [&] {
             QQuickItem* row = rowOf(first);
             QQuickItem* trash =
                 row ? anyItem(row, "IslandIconButton",
                               [](QQuickItem* item) {
                                   return item->property("help").toString() == "Delete";
                               })
                     : nullptr;
             return korvane::testing::observedMotion(
                 clock, trash ? trash->parentItem() : nullptr, "opacity",
                 [&] {
                     QTest::mouseMove(&page.scene.window,
                                      row->mapToScene(QPointF(row->width() / 2, 10)).toPoint());
                 },
                 testing::easedMotion(120, QEasingCurve::OutQuad));
         },
         testing::easedMotion(120, QEasingCurve::OutQuad)},
    });
}

// Rows come and go fading while the rows below glide to their places: on the list's 0.2 s
// spring for a change made elsewhere (an undo), on the row's 0.25 s spring for a deletion or a
// completion made from a row. They had popped in and out, the rows below jumping.
TEST(IslandRemindersViewsTest, RowsComeAndGoOnTheListsSpringOrOnTheRowsForAChangeFromARow) {
    ui::testing::testApplication();
    WorkspaceScene page;
    page.harness.load();
    // Listed by title, as they are due together: Book, Call, Pay, Water.
    std::vector<std::string> ids;
    for (const char* title : {"Call Ann", "Water the plants", "Book the dentist", "Pay the rent"}) {
        const auto added = page.harness.service->add(
            ReminderDraft{.title = title, .due = dueAfter(page.harness.queue.now(), 1, 17)});
        ASSERT_TRUE(added);
        ids.push_back(added->id);
    }
    ASSERT_EQ(page.load(), "");
    page.scene.window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows(page.scene.root.get(), "Pay the rent"); },
                                korvane::testing::kEventDeadlineMs));
    testing::SteppedAnimationClock clock;
    QQuickItem* root = page.scene.root.get();
    IslandRemindersListModel& list = *page.model->list();
    QQuickItem* agenda = anyItem(root, "QQuickListView");
    ASSERT_NE(agenda, nullptr);
    // The place in the list of the row of `id`: the list's delegate that holds it.
    const auto placeOf = [&](const std::string& id) -> QQuickItem* {
        QQuickItem* row = anyItem(root, "IslandReminderRow", [&](QQuickItem* item) {
            return item->property("row").toMap().value("id").toString().toStdString() == id;
        });
        return row ? row->parentItem() : nullptr;
    };
    // The rows' fade in: the first motion of the opacity under the list, its add transition's.
    const auto fadeIn = [&] { return testing::motionOf(testing::animationOn(agenda, "opacity")); };
    clock.run(3000);
    korvane::testing::expectItemValues({
        {"a deleted row's neighbours glide up on the row's spring of 0.25 s",
         [&] {
             return korvane::testing::observedMotion(
                 clock, placeOf(ids[3]), "y",
                 [&] {
                     list.remove(QString::fromStdString(ids[0]));
                     QMetaObject::invokeMethod(agenda, "forceLayout");
                 },
                 testing::springMotion(0.25));
         },
         testing::springMotion(0.25)},
        {"undone, it comes back as the rows below glide down on the list's spring of 0.2 s",
         [&] {
             clock.run(3000);
             return korvane::testing::observedMotion(
                 clock, placeOf(ids[3]), "y",
                 [&] {
                     page.harness.service->undo();
                     page.harness.queue.runPending();
                     QMetaObject::invokeMethod(agenda, "forceLayout");
                 },
                 testing::springMotion(0.2));
         },
         testing::springMotion(0.2)},
        {"fading in on the same spring", [&] { return fadeIn(); }, testing::springMotion(0.2)},
        {"a completed row's neighbours glide up on the row's spring of 0.25 s",
         [&] {
             clock.run(3000);
             list.toggleCompletion(QString::fromStdString(ids[2]));
             return korvane::testing::observedMotion(
                 clock, placeOf(ids[3]), "y",
                 [&] {
                     page.harness.queue.advanceBy(IslandRemindersListModel::kCompletionDelay);
                     QMetaObject::invokeMethod(agenda, "forceLayout");
                 },
                 testing::springMotion(0.25));
         },
         testing::springMotion(0.25)},
    });
}


// The actions a screen reader finds on the row itself, by name: the buttons of the row's own
// (its check circle, deeper inside, is the pointer's).
QStringList rowActionNames(QQuickItem* row) {
    QStringList names;
    for (QQuickItem* child : row->childItems()) {
        QAccessibleInterface* described = QAccessible::queryAccessibleInterface(child);
        if (child->isVisible() && described && described->role() == QAccessible::Button)
            names.append(described->text(QAccessible::Name));
    }
    return names;
}

// Runs the row's action of that name as a screen reader does; false when the row has none.
bool runRowAction(QQuickItem* row, const QString& name) {
    for (QQuickItem* child : row->childItems()) {
        QAccessibleInterface* described = QAccessible::queryAccessibleInterface(child);
        if (!child->isVisible() || !described || described->text(QAccessible::Name) != name ||
            !described->actionInterface())
            continue;
        described->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return true;
    }
    return false;
}

// A screen reader finds one action on a reminder's row, named as its check circle is, and runs
// it by that name: an open reminder is completed after the row's short animation, a second run
// meanwhile sending nothing more, and a completed one, among the completed, is opened again. The
// row itself offers no press beside it.
TEST(IslandRemindersViewsTest, ARowsOneNamedActionCompletesOrReopensItsReminder) {
    ui::testing::testApplication();
    QAccessible::setActive(true);
    WorkspaceScene page;
    page.harness.load();
    const auto added = page.harness.service->add(
        ReminderDraft{.title = "Call Ann", .due = dueAfter(page.harness.queue.now(), 1, 17)});
    ASSERT_TRUE(added);
    ASSERT_EQ(page.load(), "");
    page.scene.window.show();
    QQuickItem* root = page.scene.root.get();
    // The reminder's row as it stands now, open or completed (a row the list took away can
    // still be fading out).
    const auto rowOf = [&](bool completed) {
        return anyItem(root, "IslandReminderRow", [&](QQuickItem* item) {
            const QVariantMap row = item->property("row").toMap();
            return item->isVisible() && row.value("id").toString().toStdString() == added->id &&
                   row.value("completed").toBool() == completed;
        });
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowOf(false) != nullptr; },
                                korvane::testing::kEventDeadlineMs));
    QQuickItem* row = rowOf(false);
    EXPECT_EQ(rowActionNames(row), QStringList{QStringLiteral("Mark as Completed")});
    EXPECT_NE(korvane::testing::namedItem(row, QStringLiteral("Mark as Completed"), "IslandButton"),
              nullptr)
        << "the check circle keeps its name";
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(row);
    ASSERT_NE(described, nullptr);
    EXPECT_EQ(described->role(), QAccessible::ListItem);
    EXPECT_FALSE(described->actionInterface() &&
                 described->actionInterface()->actionNames().contains(
                     QAccessibleActionInterface::pressAction()))
        << "the row's one action is its named one";

    ASSERT_TRUE(runRowAction(row, QStringLiteral("Mark as Completed")));
    ASSERT_TRUE(runRowAction(row, QStringLiteral("Mark as Completed")))
        << "offered during the animation too, where it does nothing";
    page.harness.queue.advanceBy(IslandRemindersListModel::kCompletionDelay);
    page.harness.queue.runPending();
    EXPECT_TRUE(page.harness.service->reminders.get().empty());
    ASSERT_TRUE(page.harness.service->lastChange.get());
    EXPECT_EQ(page.harness.service->lastChange.get()->kind, ReminderUndo::Kind::completed);
    page.harness.service->undo();
    page.harness.queue.runPending();
    EXPECT_EQ(page.harness.service->reminders.get().size(), 1u)
        << "the second run sent no change of its own, so one undo opens it again";

    // Among the completed reminders the action reopens it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowOf(false) != nullptr; },
                                korvane::testing::kEventDeadlineMs));
    ASSERT_TRUE(runRowAction(rowOf(false), QStringLiteral("Mark as Completed")));
    page.harness.queue.advanceBy(IslandRemindersListModel::kCompletionDelay);
    page.harness.queue.runPending();
    ASSERT_TRUE(page.harness.service->reminders.get().empty());
    page.navigation.scope.set(ReminderScope::of(ReminderScope::Kind::completed));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            page.harness.queue.runPending();
            return rowOf(true) != nullptr;
        },
        korvane::testing::kEventDeadlineMs));
    EXPECT_EQ(rowActionNames(rowOf(true)), QStringList{QStringLiteral("Mark as Incomplete")});
    ASSERT_TRUE(runRowAction(rowOf(true), QStringLiteral("Mark as Incomplete")));
    page.harness.queue.advanceBy(IslandRemindersListModel::kCompletionDelay);
    page.harness.queue.runPending();
    EXPECT_TRUE(page.harness.service->completed.get().empty());
    EXPECT_EQ(page.harness.service->reminders.get().size(), 1u);
}

}  // namespace
}  // namespace korvane
