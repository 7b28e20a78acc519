#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "app/previews/all_views.h"
#include "app/root/sim_program_platform.h"
#include "app/settings_window/settings_window_view_model.h"
#include "app/testing/view_shards.h"
#include "app/view_registry/program_qml_modules.h"
#include "app/view_registry/view_loader.h"
#include "core/testing/event_deadline.h"
#include "platform/testing/pasted_clipboards.h"
#include "ui/testing/catalogue_watch.h"
#include "ui/testing/event_loop_watch.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/still_window.h"
#include "ui/testing/test_application.h"
#include "ui/text/text_bound.h"

namespace korvane::app {
namespace {

std::unique_ptr<QObject> titledModel(const platform::PlatformPorts&) {
    auto model = std::make_unique<QObject>();
    model->setObjectName(QStringLiteral("Fixture title"));
    return model;
}

ViewEntry fixtureView() {
    return ViewEntry{
        "Fixture",
        QUrl::fromLocalFile(QStringLiteral(KORVANE_APP_TESTING_DIR "/FixtureView.qml")),
        titledModel,
        {}};
}

// Every item of the visual tree below `item`, delegates included.
std::vector<QQuickItem*> itemsUnder(QQuickItem* item) {
    std::vector<QQuickItem*> items;
    std::vector<QQuickItem*> pending{item};
    while (!pending.empty()) {
        QQuickItem* next = pending.back();
        pending.pop_back();
        items.push_back(next);
        for (QQuickItem* child : next->childItems())
            pending.push_back(child);
    }
    return items;
}

// Whether `item` is a field the user types into as it is shown: an editable text item, visible
// and enabled.
bool editableField(const QQuickItem& item) {
    return (item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit")) &&
           item.isVisible() && item.isEnabled() && !item.property("readOnly").toBool();
}

// The field's class and the name assistive tools read for it.
std::string fieldName(QQuickItem& field) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
    const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
    return std::string(field.metaObject()->className()) + " \"" + name.toStdString() + "\"";
}

// `clipboard`'s representations as the clipboard's content.
QMimeData* mimeOf(const platform::testing::PastedClipboardCase& clipboard) {
    auto* mime = new QMimeData;
    for (const auto& [type, bytes] : clipboard.representations) {
        const QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
        if (type == "text/plain")
            mime->setText(QString::fromUtf8(data));
        else
            mime->setData(QString::fromStdString(type), data);
    }
    return mime;
}

// Pastes each clipboard of platform/testing/pasted_clipboards.h into `field` with Ctrl+V, handed
// to it as the window hands a key to its focused item, and checks that the event loop kept
// answering and the field took no more than it should: nothing of a clipboard without text, and
// of 40 MB at most its bound, saying so.
void checkPastes(const std::string& where, QQuickItem* field) {
    using platform::testing::PastedClipboard;
    auto* bound = qobject_cast<TextBound*>(qmlAttachedPropertiesObject<TextBound>(field, false));
    if (!bound || bound->length() < 0) {
        ADD_FAILURE() << where << " names no bound";
        return;
    }
    const QPointer<QQuickItem> kept = field;
    for (const auto& clipboard : platform::testing::pastedClipboards()) {
        const std::string what = std::string("a paste of ") + clipboard.name + " into " + where;
        QGuiApplication::clipboard()->setMimeData(mimeOf(clipboard));
        const QString before = field->property("text").toString();
        {
            korvane::testing::EventLoopWatch watch(what);
            QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier,
                            QStringLiteral("\x16"));
            QCoreApplication::sendEvent(field, &paste);
        }
        // A paste may change what the view shows, and take the field away.
        if (!kept)
            return;
        EXPECT_LE(field->property("length").toInt(), bound->length()) << what;
        switch (clipboard.kind) {
            case PastedClipboard::empty:
            case PastedClipboard::pictureOnly:
            case PastedClipboard::unknownType:
                EXPECT_EQ(field->property("text").toString(), before) << what;
                break;
            case PastedClipboard::fileListOnly:
                break;
            case PastedClipboard::fortyMegabytesOfText:
                EXPECT_TRUE(bound->refused()) << what << " did not say it cut the paste";
                break;
        }
    }
}

// Whether WebEngine's library is mapped into this process.
bool webEngineLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

class ViewsSmokeTest : public ::testing::Test {
protected:
    // Before the members: the engine needs the application object.
    static void SetUpTestSuite() { ui::testing::testApplication(); }
    void SetUp() override { configureQmlEngine(engine); }

    // The registered view `name` built over the sims, as loadView builds it.
    Result<std::unique_ptr<LoadedView>> load(const char* name) {
        const auto registry = allViews();
        const ViewEntry* entry = registry.find(name);
        if (!entry)
            return fail("no-such-view", std::string("No view is registered as ") + name);
        return loadView(engine, *entry, sim.ports());
    }

    // Shows `window` and waits until it is active, so that the keys a test sends reach it.
    static bool showActive(QQuickWindow& window) {
        window.show();
        window.requestActivate();
        return QTest::qWaitForWindowActive(&window, korvane::testing::kEventDeadlineMs);
    }

    SimProgramPlatform sim;
    QQmlEngine engine;
};

// Every registered view loads without a warning, every text it looks up is in the catalogue the
// build collects (texts whose context was a constant, or that went through a helper, had been
// left out, and stayed English in every language), every text button it shows keeps its label
// clear of its border (the desktop style's own padding of 4 pixels let a longer label touch it),
// and every field it shows takes a paste of each awkward clipboard (nothing, a picture, a file
// list, 40 MB, text of a kind no one reads) as its bound has it, with the event loop answering
// throughout: the template editor's "Who You Are" had held the program for minutes in Qt's text
// layout. Each view is loaded once for the checks; the views are walked a shard at a
// time (app/testing/view_shards.h).
class ViewsSmokeShardTest : public ViewsSmokeTest, public ::testing::WithParamInterface<int> {};

TEST_P(ViewsSmokeShardTest, EveryViewLoadsWithoutWarningsKeepsButtonLabelsClearAndBoundsItsFields) {
    // ThemeMetrics.spacingM: the least room beside a label that still reads as inside its button.
    constexpr double kLeastRoom = 8;
    korvane::testing::CatalogueWatch catalogue(QStringLiteral(":/i18n/korvane_en.qm"));
    ASSERT_TRUE(catalogue.loaded());
    const auto registry = allViews();
    int checked = 0;
    for (const ViewEntry* entry : korvane::testing::viewsOfShard(registry, GetParam())) {
        auto view = loadView(engine, *entry, sim.ports());
        EXPECT_TRUE(view) << view.error().message;
        for (const std::string& text : catalogue.takeMissing())
            ADD_FAILURE() << entry->name << " shows a text the catalogue lacks: " << text;
        if (!view)
            continue;
        for (QQuickItem* button : itemsUnder((*view)->window().contentItem())) {
            if (!button->inherits("QQuickButton") || !button->isVisible() ||
                button->property("text").toString().isEmpty())
                continue;
            ++checked;
            const double left = button->property("leftPadding").toDouble();
            const double right = button->property("rightPadding").toDouble();
            const double label = button->property("implicitContentWidth").toDouble();
            const std::string where =
                entry->name + ": \"" + button->property("text").toString().toStdString() + "\"";
            EXPECT_GE(std::min(left, right), kLeastRoom) << where;
            EXPECT_GE(button->width() + 0.5, label + left + right) << where << " is squeezed";
        }
        std::vector<QPointer<QQuickItem>> shown;
        for (QQuickItem* item : itemsUnder((*view)->window().contentItem()))
            if (editableField(*item))
                shown.emplace_back(item);
        for (const QPointer<QQuickItem>& field : shown) {
            // A paste may change what the view shows, and take later fields away.
            if (!field || !editableField(*field))
                continue;
            checkPastes(entry->name + ": the field " + fieldName(*field), field);
        }
    }
    // More than ten text buttons over all the views, each shard its share.
    EXPECT_GT(checked, 10 / korvane::testing::kViewShards) << "no text buttons were found";
    // Only the last shard's views draw in WebEngine; a view that loads it elsewhere lacks its
    // usesWebEngine mark and makes another process pay WebEngine's start.
    if (GetParam() != korvane::testing::kViewShards - 1) {
        EXPECT_FALSE(webEngineLoaded()) << "a view of this shard loaded WebEngine";
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, ViewsSmokeShardTest,
                         ::testing::Range(0, korvane::testing::kViewShards));

// The calendar's connect explainer is as wide as the theme says, its texts wrapped inside it and
// its buttons shown: sized by its unwrapped texts, it had filled the window with one line each.
TEST_F(ViewsSmokeTest, TheCalendarExplainerWrapsItsTextsInsideItsOwnWidth) {
    constexpr double kExplainerWidth = 420;  // ThemeMetrics.calendarExplainerWidth
    const auto registry = allViews();
    const ViewEntry* entry = registry.find("CalendarSettingsView-explainer");
    ASSERT_NE(entry, nullptr);
    auto view = loadView(engine, *entry, sim.ports());
    ASSERT_TRUE(view) << view.error().message;
    QQuickItem* popup = nullptr;
    for (QQuickItem* item : itemsUnder((*view)->window().contentItem()))
        if (item->inherits("QQuickPopupItem") && item->isVisible())
            popup = item;
    ASSERT_NE(popup, nullptr) << "the explainer does not show";
    EXPECT_DOUBLE_EQ(popup->width(), kExplainerWidth);
    int texts = 0;
    int buttons = 0;
    for (QQuickItem* item : itemsUnder(popup)) {
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
            ++texts;
            const QRectF inPopup = item->mapRectToItem(popup, item->boundingRect());
            EXPECT_LE(inPopup.right(), popup->width() + 0.5)
                << item->property("text").toString().toStdString();
        }
        if (item->inherits("QQuickButton") && item->isVisible())
            ++buttons;
    }
    EXPECT_EQ(texts, 5) << "the title, the two paragraphs and the buttons' labels";
    EXPECT_EQ(buttons, 2) << "Not Now and Continue";
}

// The explainer takes the keys while it shows: Escape closes it as "Not Now" does, and Return
// presses "Continue", which asks for access. Without focus of its own it heard neither.
TEST_F(ViewsSmokeTest, TheCalendarExplainerClosesOnEscapeAndContinuesOnReturn) {
    const auto registry = allViews();
    const ViewEntry* entry = registry.find("CalendarSettingsView-explainer");
    ASSERT_NE(entry, nullptr);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(key == Qt::Key_Escape ? "Escape" : "Return");
        auto view = loadView(engine, *entry, sim.ports());
        ASSERT_TRUE(view) << view.error().message;
        QObject& page = *(*view)->viewModel();
        ASSERT_TRUE(page.property("showingExplainer").toBool());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&(*view)->window(), &press);
        QCoreApplication::sendEvent(&(*view)->window(), &release);
        QCoreApplication::processEvents();
        EXPECT_FALSE(page.property("showingExplainer").toBool());
        const bool asked =
            page.property("isRequesting").toBool() || page.property("accessRows").toInt() != 0;
        EXPECT_EQ(asked, key == Qt::Key_Return);
    }
}

// The island pane's Home page lists its widgets as rows that fill the list: every switch on the
// page ends at the same right edge. Rows whose texts could not grow had each been drawn at its
// own offset, their switches scattered across the list.
TEST_F(ViewsSmokeTest, TheHomePageWidgetRowsFillTheListWithTheirSwitchesLinedUp) {
    const auto registry = allViews();
    const ViewEntry* entry = registry.find("IslandSettingsPage-home");
    ASSERT_NE(entry, nullptr);
    auto view = loadView(engine, *entry, sim.ports());
    ASSERT_TRUE(view) << view.error().message;
    QQuickItem* content = (*view)->window().contentItem();
    std::vector<double> rightEdges;
    for (QQuickItem* item : itemsUnder(content))
        if (item->inherits("QQuickSwitch") && item->isVisible())
            rightEdges.push_back(item->mapRectToItem(content, item->boundingRect()).right());
    ASSERT_GE(rightEdges.size(), 29U) << "a switch for each widget, and the lock screen's";
    EXPECT_GT(rightEdges.front(), content->width() * 3 / 4);
    for (const double right : rightEdges)
        EXPECT_NEAR(right, rightEdges.front(), 0.5);
}

// The dictation history's rows stack without touching: each row's meta line stands below its own
// text and above the next row's. A row's text sized by its wrapped lines had left the meta line
// where an earlier, narrower pass put it, over the next row's text.
TEST_F(ViewsSmokeTest, TheDictationHistoryRowsKeepTheirTextsApart) {
    const auto registry = allViews();
    for (const char* name : {"DictationHistoryView-paged", "DictationHistoryView-pinned"}) {
        const ViewEntry* entry = registry.find(name);
        ASSERT_NE(entry, nullptr) << name;
        auto view = loadView(engine, *entry, sim.ports());
        ASSERT_TRUE(view) << view.error().message;
        struct Shown {
            QString text;
            QRectF frame;
        };
        std::vector<Shown> texts;
        for (QQuickItem* item : itemsUnder((*view)->window().contentItem())) {
            if (!item->isVisible() || item->width() <= 0 || item->height() <= 0 ||
                !(item->inherits("QQuickText") || item->inherits("QQuickTextEdit")))
                continue;
            const QString text = item->property("text").toString();
            if (!text.isEmpty())
                texts.push_back(
                    {text, item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))});
        }
        EXPECT_GT(texts.size(), 8u) << name << ": the rows' texts were not found";
        for (std::size_t a = 0; a < texts.size(); ++a)
            for (std::size_t b = a + 1; b < texts.size(); ++b) {
                const QRectF both = texts[a].frame.intersected(texts[b].frame);
                EXPECT_FALSE(both.width() > 1 && both.height() > 1)
                    << name << ": \"" << texts[a].text.toStdString() << "\" lies over \""
                    << texts[b].text.toStdString() << "\"";
            }
    }
}

// The help texts that ask to show under `item`: every hover tip whose pointer rests on its control
// and that has words.
QStringList tipsAskedUnder(QQuickItem* item) {
    QStringList texts;
    for (QQuickItem* under : itemsUnder(item))
        for (QObject* child : under->children())
            if (QByteArray(child->metaObject()->className()).startsWith("HoverToolTip") &&
                child->property("hovering").toBool() &&
                !child->property("text").toString().isEmpty())
                texts << child->property("text").toString();
    return texts;
}

// Moves the pointer over the window to `scenePoint`, as a real pointer does, buttons up.
void movePointer(QQuickWindow& window, QPointF scenePoint) {
    QMouseEvent move(QEvent::MouseMove, scenePoint, scenePoint, window.mapToGlobal(scenePoint),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
    QCoreApplication::processEvents();
}

// A saved session's row in the sidebar shows one help text at a time: its own while the pointer
// rests on the row, and a hover bar button's or the filing suggestion's while the pointer is on
// that control. Both had shown at once, the row's tip beside the button's.
TEST_F(ViewsSmokeTest, ASidebarRowShowsOneHelpTextAtATime) {
    struct Case {
        const char* row;
        const char* control;  // the help of the control pointed at; empty: the row's own text
        const char* shown;
    };
    const Case cases[] = {
        {"Acme onboarding call", "", "This conversation is open in the panel"},
        {"Acme onboarding call", "Rename", "Rename"},
        {"Weekly sync", "This isn't the right meeting — unfile this session",
         "This isn't the right meeting — unfile this session"},
        {"Retro on the release", "", "Open this session"},
        {"Weekly sync", "File this session under this series",
         "File this session under this series"},
        {"Weekly sync", "Dismiss the Suggestion", "Dismiss the Suggestion"},
    };
    const auto registry = allViews();
    const ViewEntry* view = registry.find("AssistantSessionSidebar");
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " / " + c.control);
        auto loaded = loadView(engine, *view, sim.ports());
        ASSERT_TRUE(loaded) << loaded.error().message;
        // Tall enough for every row of the list, the last one's suggestion too.
        QQuickWindow& window = (*loaded)->window();
        window.resize(window.width(), 900);
        (*loaded)->root().setProperty("height", 900);
        QCoreApplication::processEvents();
        QQuickItem* entry = nullptr;
        for (QQuickItem* item : itemsUnder(window.contentItem()))
            if (item->property("sessionID").isValid() &&
                item->property("title").toString() == QString::fromUtf8(c.row))
                entry = item;
        ASSERT_NE(entry, nullptr) << "the row is not shown";
        // Over the row's top left corner first, which shows its hover bar.
        movePointer(window, entry->mapToScene({12, 6}));
        ASSERT_TRUE(entry->property("hovered").toBool());
        if (*c.control != '\0') {
            QQuickItem* control = nullptr;
            for (QQuickItem* item : itemsUnder(entry))
                for (QObject* child : item->children())
                    if (QByteArray(child->metaObject()->className()).startsWith("HoverToolTip") &&
                        child->property("text").toString() == QString::fromUtf8(c.control) &&
                        item->isVisible())
                        control = item;
            ASSERT_NE(control, nullptr) << "the control is not shown";
            movePointer(window, control->mapToScene({control->width() / 2, control->height() / 2}));
        }
        EXPECT_EQ(tipsAskedUnder(entry), QStringList{QString::fromUtf8(c.shown)});
    }
}

// The filing suggestion's tick takes its own click, under the pointer over the row: it files the
// session under the proposed series and leaves the open session as it was. The row's click area
// had lain over the tick, so a click on it opened the session and the suggestion stayed.
TEST_F(ViewsSmokeTest, ASidebarRowsSuggestionTickFilesTheSession) {
    auto loaded = load("AssistantSessionSidebar");
    ASSERT_TRUE(loaded) << loaded.error().message;
    QQuickWindow& window = (*loaded)->window();
    window.resize(window.width(), 900);
    (*loaded)->root().setProperty("height", 900);
    QCoreApplication::processEvents();
    const auto row = [&](const char* title) -> QQuickItem* {
        for (QQuickItem* item : itemsUnder(window.contentItem()))
            if (item->property("sessionID").isValid() &&
                item->property("title").toString() == QString::fromUtf8(title))
                return item;
        return nullptr;
    };
    QQuickItem* entry = row("Weekly sync");
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->property("suggestionKind").toString(), "series");
    QQuickItem* tick = nullptr;
    for (QQuickItem* item : itemsUnder(entry))
        for (QObject* child : item->children())
            if (QByteArray(child->metaObject()->className()).startsWith("HoverToolTip") &&
                child->property("text").toString() == "File this session under this series")
                tick = item;
    ASSERT_NE(tick, nullptr);
    movePointer(window, entry->mapToScene({12, 6}));
    const QPointF at = tick->mapToScene({tick->width() / 2, tick->height() / 2});
    movePointer(window, at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, at, at, window.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &click);
    }
    QCoreApplication::processEvents();
    entry = row("Weekly sync");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->property("suggestionKind").toString(), "");
    EXPECT_TRUE(entry->property("labels").toString().contains("Team rituals"))
        << entry->property("labels").toString().toStdString();
    EXPECT_FALSE(entry->property("active").toBool()) << "the click opened the session";
    ASSERT_NE(row("Acme onboarding call"), nullptr);
    EXPECT_TRUE(row("Acme onboarding call")->property("active").toBool());
}

// A press held on a session's row for 0.45 s starts select mode only while it has moved no more
// than 10 points in a straight line; one that slides along the row is no long press. Each hold
// is waited out by the row's own press-and-hold, which comes whether or not the press counts.
TEST_F(ViewsSmokeTest, ASidebarRowsLongPressStartsSelectModeOnlyWithinTenPoints) {
    struct Case {
        const char* what;
        QPoint travel;
        bool selects;
    } cases[] = {
        {"a press held still", {0, 0}, true},
        {"one that moved 10 points along the row", {10, 0}, true},
        {"one that moved 8 across and 8 down, 11.3 in a line", {8, 8}, false},
        {"one that slid 30 points along the row", {30, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto loaded = load("AssistantSessionSidebar");
        ASSERT_TRUE(loaded) << loaded.error().message;
        QQuickWindow& window = (*loaded)->window();
        window.resize(window.width(), 900);
        (*loaded)->root().setProperty("height", 900);
        QCoreApplication::processEvents();
        QQuickItem* entry = nullptr;
        for (QQuickItem* item : itemsUnder(window.contentItem()))
            if (item->property("sessionID").isValid() &&
                item->property("title").toString() == "Retro on the release")
                entry = item;
        ASSERT_NE(entry, nullptr);
        QQuickItem* presses = nullptr;
        for (QQuickItem* item : itemsUnder(entry))
            if (item->inherits("QQuickMouseArea") && item->property("pressAndHoldInterval") == 450)
                presses = item;
        ASSERT_NE(presses, nullptr);
        auto* sidebar = entry->property("sidebar").value<QObject*>();
        ASSERT_NE(sidebar, nullptr);
        ASSERT_FALSE(sidebar->property("selecting").toBool());
        QSignalSpy held(presses, SIGNAL(pressAndHold(QQuickMouseEvent*)));
        const QPoint at = entry->mapToScene({40, 10}).toPoint();
        QTest::mousePress(&window, Qt::LeftButton, {}, at);
        QTest::mouseMove(&window, at + c.travel);
        ASSERT_TRUE(held.wait(korvane::testing::kEventDeadlineMs));
        EXPECT_EQ(sidebar->property("selecting").toBool(), c.selects);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, at + c.travel);
    }
}

// Clicks the left button at `scenePoint` of the window, through the window system's queue as a
// real click comes.
void clickAt(QQuickWindow& window, QPointF scenePoint) {
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, scenePoint.toPoint());
    QCoreApplication::processEvents();
}

QPointF centreOf(const QQuickItem& item) {
    return item.mapToScene({item.width() / 2, item.height() / 2});
}

// The first visible item under `under` of the QML type or class `type` (the start of its class
// name), and with the text `text` when one is given.
QQuickItem* shownItem(QQuickItem* under, const char* type, const QString& text = {}) {
    for (QQuickItem* item : itemsUnder(under))
        if (item->isVisible() &&
            (QByteArray(item->metaObject()->className()).startsWith(type) ||
             item->inherits(type)) &&
            (text.isEmpty() || item->property("text").toString() == text))
            return item;
    return nullptr;
}

// The visible item under `under` that shows the help text `help` when pointed at.
QQuickItem* controlWithHelp(QQuickItem* under, const QString& help) {
    for (QQuickItem* item : itemsUnder(under))
        for (QObject* child : item->children())
            if (QByteArray(child->metaObject()->className()).startsWith("HoverToolTip") &&
                child->property("text").toString() == help && item->isVisible())
                return item;
    return nullptr;
}

QRectF sceneRectOf(const QQuickItem& item) {
    return item.mapRectToScene({0, 0, item.width(), item.height()});
}

// A header chip's tooltip gives way to the card its click opens: it had stayed over the card,
// covering the Session Details card's title.
TEST_F(ViewsSmokeTest, AHeaderChipsTipGivesWayToTheCardItOpens) {
    const auto registry = allViews();
    const ViewEntry* view = registry.find("AssistantPanelHeaderWords");
    ASSERT_NE(view, nullptr);
    for (const char* help :
         {"Session setup — the scenario, who you are, and extra context for this session",
          "Model for this mode", "Conversation language", "More"}) {
        SCOPED_TRACE(help);
        auto loaded = loadView(engine, *view, sim.ports());
        ASSERT_TRUE(loaded) << loaded.error().message;
        // As tall as the panel, so that the tip has room under the chip, where the card opens.
        QQuickWindow& window = (*loaded)->window();
        window.resize(window.width(), 400);
        (*loaded)->root().setProperty("height", 400);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, korvane::testing::kEventDeadlineMs));
        QQuickItem* chip = controlWithHelp(window.contentItem(), QString::fromUtf8(help));
        ASSERT_NE(chip, nullptr);
        QObject* hoverTip = nullptr;
        for (QObject* child : chip->children())
            if (QByteArray(child->metaObject()->className()).startsWith("HoverToolTip"))
                hoverTip = child;
        ASSERT_NE(hoverTip, nullptr);
        movePointer(window, centreOf(*chip));
        QObject* tip = hoverTip->property("tip").value<QObject*>();
        ASSERT_NE(tip, nullptr) << "no tip for the hovered chip";
        ASSERT_TRUE(QTest::qWaitFor([&] { return tip->property("visible").toBool(); },
                                    korvane::testing::kEventDeadlineMs))
            << "the tip did not show";
        clickAt(window, centreOf(*chip));
        EXPECT_TRUE(hoverTip->property("popupOpen").toBool()) << "the card did not open";
        EXPECT_TRUE(chip->property("hovered").toBool());
        EXPECT_FALSE(tip->property("visible").toBool()) << "the tip stays over the card";
    }
}

// A filing suggestion whose meeting title fills the row keeps its tick and cross clear of the
// hover bar that the pointer over the row shows: both are seen whole and take their clicks. The
// bar had lain over them, so a click on the cross deleted the session.
TEST_F(ViewsSmokeTest, ALongSuggestionsTickAndCrossStayClearOfTheHoverBar) {
    struct Case {
        const char* control;
        bool filed;  // whether the session is then filed under the meeting
    };
    const Case cases[] = {{"File this session under this meeting", true},
                          {"Dismiss the Suggestion", false}};
    const auto registry = allViews();
    const ViewEntry* view = registry.find("AssistantSessionSidebar");
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        auto loaded = loadView(engine, *view, sim.ports());
        ASSERT_TRUE(loaded) << loaded.error().message;
        QQuickWindow& window = (*loaded)->window();
        window.resize(window.width(), 900);
        (*loaded)->root().setProperty("height", 900);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, korvane::testing::kEventDeadlineMs));
        const auto row = [&]() -> QQuickItem* {
            for (QQuickItem* item : itemsUnder(window.contentItem()))
                if (item->property("sessionID").isValid() &&
                    item->property("title").toString() == "Retro on the release")
                    return item;
            return nullptr;
        };
        QQuickItem* entry = row();
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->property("suggestionKind").toString(), "meeting");
        movePointer(window, entry->mapToScene({12, 6}));
        ASSERT_TRUE(entry->property("hovered").toBool());
        QQuickItem* control = controlWithHelp(entry, QString::fromUtf8(c.control));
        ASSERT_NE(control, nullptr);
        const QRectF controlRect = sceneRectOf(*control);
        EXPECT_TRUE(sceneRectOf(*entry).contains(controlRect)) << "the control is cut off";
        for (const char* bar : {"Rename", "Label This Session", "Delete"}) {
            QQuickItem* button = controlWithHelp(entry, QString::fromUtf8(bar));
            ASSERT_NE(button, nullptr) << bar;
            EXPECT_FALSE(sceneRectOf(*button).intersects(controlRect)) << "under " << bar;
        }
        const QPointF at = controlRect.center();
        movePointer(window, at);
        clickAt(window, at);
        entry = row();
        ASSERT_NE(entry, nullptr) << "the session is gone";
        EXPECT_EQ(entry->property("suggestionKind").toString(), "");
        EXPECT_EQ(entry->property("hasMeeting").toBool(), c.filed);
    }
}

// The practice editor has the keyboard again once the practice step's shortcut row closes, after
// the row's well was used, whether Escape or a click outside closed it: the next dictation lands
// in the editor. Without it the keyboard stayed with the closed row, and the dictation went
// nowhere.
TEST_F(ViewsSmokeTest, ThePracticeEditorHasTheKeyboardOnceTheShortcutRowCloses) {
    const auto registry = allViews();
    const ViewEntry* view = registry.find("OnboardingView-practice");
    ASSERT_NE(view, nullptr);
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Escape" : "a click outside");
        auto loaded = loadView(engine, *view, sim.ports());
        ASSERT_TRUE(loaded) << loaded.error().message;
        // Shown and active, as the first-run window is: only the active window's items hold the
        // keyboard.
        QQuickWindow& window = (*loaded)->window();
        window.show();
        window.requestActivate();
        QCoreApplication::processEvents();
        QQuickItem* editor = shownItem(window.contentItem(), "QQuickTextArea");
        ASSERT_NE(editor, nullptr);
        // The editor has the keyboard from the start; the page takes clicks once the stack has
        // slid it in.
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasActiveFocus(); },
                                    korvane::testing::kEventDeadlineMs))
            << "the editor lacks the keyboard from the start";
        QQuickItem* pages = shownItem(window.contentItem(), "QQuickStackView");
        ASSERT_NE(pages, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pages->property("busy").toBool(); },
                                    korvane::testing::kEventDeadlineMs));
        QQuickItem* link = shownItem(window.contentItem(), "LinkText", "Change Shortcut…");
        ASSERT_NE(link, nullptr);
        clickAt(window, centreOf(*link));
        QQuickItem* well = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (well = shownItem(window.contentItem(), "ShortcutWell")) != nullptr; },
            korvane::testing::kEventDeadlineMs))
            << "the shortcut row does not show";
        clickAt(window, centreOf(*well));
        ASSERT_FALSE(editor->hasActiveFocus()) << "the well's editor did not take the keyboard";
        if (byEscape) {
            // The first Escape closes the well's editor, the second the row.
            for (int press = 0; press < 2; ++press) {
                QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QKeyEvent up(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(&window, &down);
                QCoreApplication::sendEvent(&window, &up);
                QCoreApplication::processEvents();
            }
        } else {
            clickAt(window, {4, 4});
        }
        EXPECT_EQ(shownItem(window.contentItem(), "ShortcutWell"), nullptr)
            << "the shortcut row stays open";
        EXPECT_TRUE(editor->hasActiveFocus());
    }
}

// Tab and Shift+Tab through the settings window's panes (those its preview has: General and
// Calendar) keep the focused control in sight: a pane taller than the window scrolls along. Without
// it the focus walked on below the window's edge, to controls nobody could see.
TEST_F(ViewsSmokeTest, TabThroughTheSettingsPanesKeepsTheFocusedControlInSight) {
    const auto registry = allViews();
    const ViewEntry* view = registry.find("SettingsWindowView");
    ASSERT_NE(view, nullptr);
    auto loaded = loadView(engine, *view, sim.ports());
    ASSERT_TRUE(loaded) << loaded.error().message;
    auto* settings = qobject_cast<SettingsWindowViewModel*>((*loaded)->viewModel());
    ASSERT_NE(settings, nullptr);
    QQuickWindow& window = (*loaded)->window();
    // The window's smallest height, where the most panes scroll.
    auto* root = qobject_cast<QQuickItem*>(&(*loaded)->root());
    ASSERT_NE(root, nullptr);
    root->setHeight(470);
    window.resize(755, 470);
    ASSERT_TRUE(showActive(window));
    // The part of `item` the views around it cut off, empty when it shows whole.
    const auto hiddenPart = [](QQuickItem* item) -> std::string {
        for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
            if (!view->inherits("QQuickFlickable"))
                continue;
            const QRectF shown = item->mapRectToItem(view, item->boundingRect());
            if (shown.height() > view->height())
                continue;
            if (shown.top() < -0.5 || shown.bottom() > view->height() + 0.5)
                return QStringLiteral("at %1..%2 of a view %3 tall")
                    .arg(shown.top())
                    .arg(shown.bottom())
                    .arg(view->height())
                    .toStdString();
        }
        return {};
    };
    int panesWalked = 0;
    int controlsReached = 0;
    for (int pane = 0; pane < settings->rows().size(); ++pane) {
        settings->chooseRow(pane);
        QCoreApplication::processEvents();
        if (!settings->missingNotice().isEmpty())
            continue;
        SCOPED_TRACE(settings->title().toStdString());
        ++panesWalked;
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            // From the pane list into the pane and on round to the list again.
            QQuickItem* start = nullptr;
            for (int press = 0; press < 120; ++press) {
                QTest::keyClick(&window, key);
                QQuickItem* focused = window.activeFocusItem();
                ASSERT_NE(focused, nullptr) << "the focus went nowhere after " << press << " keys";
                if (start == nullptr)
                    start = focused;
                else if (focused == start)
                    break;
                ++controlsReached;
                EXPECT_EQ(hiddenPart(focused), "")
                    << focused->metaObject()->className() << " '"
                    << focused->property("text").toString().toStdString() << "' after " << press + 1
                    << (key == Qt::Key_Tab ? " Tab" : " Shift+Tab") << " presses";
            }
        }
    }
    EXPECT_EQ(panesWalked, 2);
    EXPECT_GT(controlsReached, 20);
}

// Tab and Shift+Tab leave the AI Assistant pane's text fields for the controls beside them and
// type nothing. A field used to keep the keyboard for good, typing a tab into the saved text at
// each press.
TEST_F(ViewsSmokeTest, TabLeavesTheAssistantPanesTextFieldsAndTypesNothing) {
    auto loaded = load("AssistantSettingsView-ready");
    ASSERT_TRUE(loaded) << loaded.error().message;
    QQuickWindow& window = (*loaded)->window();
    ASSERT_TRUE(showActive(window));
    QObject* settings = (*loaded)->viewModel();
    std::vector<QQuickItem*> fields;
    for (QQuickItem* item : itemsUnder(window.contentItem()))
        if (item->isVisible() && item->inherits("QQuickTextArea"))
            fields.push_back(item);
    ASSERT_GE(fields.size(), 3u) << "the pane's text fields are not found";
    for (QQuickItem* field : fields) {
        const QString name = field->property("placeholderText").toString();
        SCOPED_TRACE(name.toStdString());
        const QString before = field->property("text").toString();
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            field->forceActiveFocus(Qt::TabFocusReason);
            ASSERT_TRUE(field->hasActiveFocus());
            QTest::keyClick(&window, key);
            EXPECT_FALSE(field->hasActiveFocus())
                << (key == Qt::Key_Tab ? "Tab" : "Shift+Tab") << " kept the keyboard in the field";
            EXPECT_EQ(field->property("text").toString().toStdString(), before.toStdString());
        }
    }
    EXPECT_FALSE(settings->property("seriesLabel").toString().contains(QLatin1Char('\t')));
}

// Tab reaches the settings rows that open a page or a sheet and frames the one it is on: the
// Island and Dictation panes' pages, the remote engines and the Recording page's Fine-tune. They
// took clicks only, so the keyboard could never open them. Return and Space press the row.
TEST_F(ViewsSmokeTest, TabReachesTheSettingsRowsThatOpenPagesAndFramesTheOneItIsOn) {
    const auto registry = allViews();
    std::string dictationPane;
    for (const ViewEntry& entry : registry.entries())
        if (dictationPane.empty() && entry.name.starts_with("DictationSettingsView-"))
            dictationPane = entry.name;
    const struct {
        std::string view;
        int rows;  // the rows with a page behind them that the view shows
    } cases[] = {{"IslandSettingsView-top", 16},
                 {dictationPane, 7},
                 {"EngineModelsView-downloading", 3},
                 {"DictationRecordingPage", 1}};
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.view);
        const ViewEntry* view = registry.find(shown.view);
        ASSERT_NE(view, nullptr);
        auto loaded = loadView(engine, *view, sim.ports());
        ASSERT_TRUE(loaded) << loaded.error().message;
        // Fine-tune is there to open while dictation stops on silence.
        if (shown.view == "DictationRecordingPage")
            (*loaded)->viewModel()->setProperty("stopOnSilence", true);
        QQuickWindow& window = (*loaded)->window();
        ASSERT_TRUE(showActive(window));
        std::vector<QQuickItem*> reached;
        QQuickItem* first = nullptr;
        for (int press = 0; press < 200; ++press) {
            QTest::keyClick(&window, Qt::Key_Tab);
            QQuickItem* focused = window.activeFocusItem();
            if (focused == nullptr || focused == first)
                break;
            if (first == nullptr)
                first = focused;
            if (!focused->inherits("QQuickItemDelegate"))
                continue;
            reached.push_back(focused);
            EXPECT_NE(shownItem(focused, "FocusFrame"), nullptr)
                << "nothing shows the focus on row " << reached.size();
        }
        EXPECT_EQ(static_cast<int>(reached.size()), shown.rows);
    }
    // Fine-tune opens and closes from the keyboard.
    const ViewEntry* recording = registry.find("DictationRecordingPage");
    auto loaded = loadView(engine, *recording, sim.ports());
    ASSERT_TRUE(loaded) << loaded.error().message;
    (*loaded)->viewModel()->setProperty("stopOnSilence", true);
    QQuickWindow& window = (*loaded)->window();
    ASSERT_TRUE(showActive(window));
    QQuickItem* fineTune = nullptr;
    for (int press = 0; press < 50 && fineTune == nullptr; ++press) {
        QTest::keyClick(&window, Qt::Key_Tab);
        if (window.activeFocusItem() && window.activeFocusItem()->inherits("QQuickItemDelegate"))
            fineTune = window.activeFocusItem();
    }
    ASSERT_NE(fineTune, nullptr);
    QObject& page = (*loaded)->root();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter}) {
        const bool open = page.property("fineTuneOpen").toBool();
        QTest::keyClick(&window, key);
        EXPECT_NE(page.property("fineTuneOpen").toBool(), open) << "key " << key;
    }
}

// A model's Download pressed from the keyboard hands the focus to the control that takes its
// place (Cancel while it downloads, Retry once it failed), framed where the user looks. The
// rows were rebuilt at each change, and the focus went nowhere visible.
TEST_F(ViewsSmokeTest, AModelsDownloadPressedFromTheKeyboardHandsTheFocusToItsCancel) {
    auto loaded = load("EngineModelsView");
    ASSERT_TRUE(loaded) << loaded.error().message;
    QQuickWindow& window = (*loaded)->window();
    ASSERT_TRUE(showActive(window));
    const auto focusedText = [&window] {
        QQuickItem* focused = window.activeFocusItem();
        return focused && focused->isVisible() ? focused->property("text").toString() : QString();
    };
    for (int press = 0; press < 20 && focusedText() != "Download"; ++press)
        QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_EQ(focusedText(), "Download");
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return focusedText() == "Cancel" || focusedText() == "Retry"; },
                        korvane::testing::kEventDeadlineMs))
        << "the focus is on '" << focusedText().toStdString() << "'";
}

// Each model's Download tells a screen reader which model it fetches, its shown text unchanged:
// the speech models' and the writing model's rows all said "Download".
TEST_F(ViewsSmokeTest, EachModelsDownloadNamesItsModel) {
    auto loaded = load("EngineModelsView");
    ASSERT_TRUE(loaded) << loaded.error().message;
    QQuickWindow& window = (*loaded)->window();
    ASSERT_TRUE(showActive(window));
    std::set<QString> names;
    int downloads = 0;
    for (QQuickItem* item : itemsUnder(window.contentItem())) {
        if (!item->isVisible() || !item->inherits("QQuickAbstractButton") ||
            item->property("text").toString() != "Download")
            continue;
        ++downloads;
        const QString name = QQmlProperty(item, QStringLiteral("Accessible.name"), qmlContext(item))
                                 .read()
                                 .toString();
        EXPECT_TRUE(name.startsWith("Download ") && name.size() > 9) << name.toStdString();
        EXPECT_TRUE(names.insert(name).second) << "two buttons read " << name.toStdString();
    }
    EXPECT_GE(downloads, 2) << "the view shows fewer than two models to download";
}

// Every per-row button of the model lists tells a screen reader which model it acts on, its
// shown text unchanged: Cancel, Retry, Select, Reinstall, Update, Use and the trash read only
// their text, so a list of models read the same words on every row.
TEST_F(ViewsSmokeTest, EachModelRowsButtonsNameTheirModel) {
    // Shown text (empty for the trash icon) and the word its spoken name starts with.
    const std::vector<std::pair<QString, QString>> buttons = {
        {"Download", "Download"},   {"Cancel", "Cancel"}, {"Retry", "Retry"}, {"Select", "Select"},
        {"Reinstall", "Reinstall"}, {"Update", "Update"}, {"Use", "Use"},     {"", "Delete"},
    };
    std::set<QString> kindsSeen;
    for (const char* view : {"EngineModelsView", "EngineModelsView-downloading",
                             "EngineModelsView-failed", "EngineModelsView-update"}) {
        SCOPED_TRACE(view);
        auto loaded = load(view);
        ASSERT_TRUE(loaded) << loaded.error().message;
        QQuickWindow& window = (*loaded)->window();
        ASSERT_TRUE(showActive(window));
        std::set<QString> names;
        for (QQuickItem* item : itemsUnder(window.contentItem())) {
            if (!item->isVisible() || !item->inherits("QQuickAbstractButton"))
                continue;
            const QString text = item->property("text").toString();
            const QString name =
                QQmlProperty(item, QStringLiteral("Accessible.name"), qmlContext(item))
                    .read()
                    .toString();
            for (const auto& [shown, word] : buttons) {
                if (text != shown || (shown.isEmpty() && !name.startsWith(word)))
                    continue;
                kindsSeen.insert(word);
                EXPECT_TRUE(name.startsWith(word + ' ') && name.size() > word.size() + 1)
                    << "'" << text.toStdString() << "' reads '" << name.toStdString() << "'";
                EXPECT_TRUE(names.insert(name).second) << "two buttons read " << name.toStdString();
            }
        }
    }
    for (const QString& word : {"Cancel", "Retry", "Update", "Delete"})
        EXPECT_TRUE(kindsSeen.count(word)) << "no view shows a row's " << word.toStdString();
}

// The settings window's search field, which draws no background, shows a frame while it has the
// keyboard, as every other field does, and none once the keyboard moved on.
TEST_F(ViewsSmokeTest, TheSettingsSearchFieldIsFramedWhileItHasTheKeyboard) {
    auto loaded = load("SettingsWindowView");
    ASSERT_TRUE(loaded) << loaded.error().message;
    QQuickWindow& window = (*loaded)->window();
    ASSERT_TRUE(showActive(window));
    QQuickItem* field = nullptr;
    for (QQuickItem* item : itemsUnder(window.contentItem()))
        if (item->inherits("QQuickTextField") &&
            item->property("placeholderText").toString() == "Search")
            field = item;
    ASSERT_NE(field, nullptr);
    const auto frameAroundField = [&]() -> QQuickItem* {
        const QRectF fieldRect = sceneRectOf(*field);
        for (QQuickItem* item : itemsUnder(window.contentItem()))
            if (item->isVisible() &&
                QByteArray(item->metaObject()->className()).startsWith("FocusFrame") &&
                sceneRectOf(*item).contains(fieldRect))
                return item;
        return nullptr;
    };
    clickAt(window, centreOf(*field));
    ASSERT_TRUE(field->hasActiveFocus());
    EXPECT_NE(frameAroundField(), nullptr) << "nothing shows that the search has the keyboard";
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_FALSE(field->hasActiveFocus());
    EXPECT_EQ(frameAroundField(), nullptr) << "the search stays framed without the keyboard";
}

// The settings window's sidebar keeps one width on every pane and page, the detail taking the
// rest: a pane or page that asked for more room took it from the sidebar, which narrowed on most
// panes and grew back beside the Translation page, so the window's columns jumped.
TEST_F(ViewsSmokeTest, TheSettingsSidebarKeepsItsWidthOnEveryPaneAndPage) {
    auto loaded = load("SettingsWindowView");
    ASSERT_TRUE(loaded) << loaded.error().message;
    auto* settings = qobject_cast<SettingsWindowViewModel*>((*loaded)->viewModel());
    ASSERT_NE(settings, nullptr);
    QQuickWindow& window = (*loaded)->window();
    ASSERT_TRUE(showActive(window));
    QQuickItem* list = nullptr;
    for (QQuickItem* item : itemsUnder(window.contentItem()))
        if (!list && item->inherits("QQuickListView") &&
            QQmlProperty(item, QStringLiteral("Accessible.name"), qmlContext(item))
                    .read()
                    .toString() == "Settings")
            list = item;
    ASSERT_NE(list, nullptr);
    QQuickItem* sidebar = list->parentItem();
    // The width once the window has laid the shown pane or page out.
    const auto laidOutWidth = [&] {
        QCoreApplication::processEvents();
        window.grabWindow();
        return sidebar->width();
    };
    const qreal width = laidOutWidth();
    EXPECT_GE(width, 200) << "the sidebar is narrower than its least width";
    const int panes = static_cast<int>(settings->rows().size());
    ASSERT_GT(panes, 5);
    for (int pane = 0; pane < panes; ++pane) {
        settings->setQuery({});
        settings->chooseRow(pane);
        EXPECT_EQ(laidOutWidth(), width) << "pane " << settings->title().toStdString();
    }
    for (const char* page : {"Translate Dictation", "fillers", "Downloads"}) {
        settings->setQuery(QString::fromUtf8(page));
        ASSERT_FALSE(settings->rows().isEmpty()) << page;
        settings->chooseRow(0);
        EXPECT_EQ(laidOutWidth(), width) << "page " << settings->title().toStdString();
    }
}

// The template sheet opens with the keyboard in its Name field: what the user types first names
// the template. Typing went nowhere until a field was clicked.
TEST_F(ViewsSmokeTest, TheTemplateSheetOpensWithTheKeyboardInItsName) {
    auto loaded = load("AssistantTemplateEditor");
    ASSERT_TRUE(loaded) << loaded.error().message;
    QQuickWindow& window = (*loaded)->window();
    ASSERT_TRUE(showActive(window));
    for (const char key : std::string_view("Standup"))
        QTest::keyClick(&window, key);
    EXPECT_EQ((*loaded)->viewModel()->property("name").toString(), "Standup");
}

// A page that takes the place of the one with the keyboard focus (a row opened it) gives the
// focus to Back, framed in sight. The focus stayed on the gone page's hidden row, so the next
// Tab began again at the window's top and Space pressed what nobody could see.
TEST_F(ViewsSmokeTest, APageOpenedFromTheKeyboardGivesTheFocusToBack) {
    auto loaded = load("SettingsWindowView");
    ASSERT_TRUE(loaded) << loaded.error().message;
    auto* settings = qobject_cast<SettingsWindowViewModel*>((*loaded)->viewModel());
    ASSERT_NE(settings, nullptr);
    QQuickWindow& window = (*loaded)->window();
    ASSERT_TRUE(showActive(window));
    // Tab to a control of the pane shown (Calendar): below the pane's title, right of the list.
    QQuickItem* inPane = nullptr;
    for (int press = 0; press < 20 && inPane == nullptr; ++press) {
        QTest::keyClick(&window, Qt::Key_Tab);
        QQuickItem* focused = window.activeFocusItem();
        if (focused && focused->mapToScene({0, 0}).x() > 240 &&
            focused->mapToScene({0, 0}).y() > 60)
            inPane = focused;
    }
    ASSERT_NE(inPane, nullptr) << "Tab reaches no control of the pane";
    // The search's page result opens its page in the pane's place, as a row's press does.
    settings->setQuery(QStringLiteral("fillers"));
    settings->chooseRow(0);
    QCoreApplication::processEvents();
    ASSERT_TRUE(settings->canGoBack());
    QQuickItem* focused = window.activeFocusItem();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->isVisible()) << focused->metaObject()->className();
    EXPECT_TRUE(focused->inherits("QQuickToolButton")) << focused->metaObject()->className();
}

// A shortcut's well opened from the keyboard hands the keyboard to its editor, whose controls
// Tab then walks; Escape closes the editor and gives the keyboard back to the well, framed.
// The editor took no keyboard, so Tab walked past it and closed it; after Escape the focus went
// nowhere, and the well showed no frame at all.
TEST_F(ViewsSmokeTest, AShortcutsEditorTakesTheKeyboardAndEscapeGivesItBackToTheWell) {
    auto loaded = load("ShortcutSettingsView");
    ASSERT_TRUE(loaded) << loaded.error().message;
    QQuickWindow& window = (*loaded)->window();
    ASSERT_TRUE(showActive(window));
    QQuickItem* well = nullptr;
    for (int press = 0; press < 40 && well == nullptr; ++press) {
        QTest::keyClick(&window, Qt::Key_Tab);
        QQuickItem* focused = window.activeFocusItem();
        if (focused && QByteArray(focused->metaObject()->className()).startsWith("ShortcutWell"))
            well = focused;
    }
    ASSERT_NE(well, nullptr) << "Tab reaches no shortcut well";
    EXPECT_NE(shownItem(well, "FocusFrame"), nullptr) << "nothing shows the well's focus";
    QTest::keyClick(&window, Qt::Key_Space);
    QQuickItem* editor = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QQuickItem* item : itemsUnder(window.contentItem()))
                if (item->isVisible() && item->inherits("QQuickPopupItem"))
                    editor = item;
            return editor != nullptr;
        },
        korvane::testing::kEventDeadlineMs))
        << "the editor does not open";
    const auto inEditor = [&] {
        for (QQuickItem* item = window.activeFocusItem(); item; item = item->parentItem())
            if (item == editor)
                return true;
        return false;
    };
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_TRUE(inEditor()) << "Tab left the open editor";
    EXPECT_TRUE(editor->isVisible()) << "Tab closed the editor";
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !editor->isVisible(); }, korvane::testing::kEventDeadlineMs))
        << "Escape leaves the editor open";
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return well->hasActiveFocus(); }, korvane::testing::kEventDeadlineMs))
        << "the keyboard is not back on the well";
    EXPECT_NE(shownItem(well, "FocusFrame"), nullptr);
}

TEST_F(ViewsSmokeTest, FixtureViewLoadsBoundToItsViewModel) {
    auto view = loadView(engine, fixtureView(), sim.ports());
    ASSERT_TRUE(view) << view.error().message;

    const auto& loaded = **view;
    ASSERT_NE(loaded.viewModel(), nullptr);
    EXPECT_EQ(loaded.root().property("viewModel").value<QObject*>(), loaded.viewModel());
    const QImage frame = loaded.grab();
    EXPECT_EQ(frame.size() / frame.devicePixelRatio(), QSize(160, 90));
    EXPECT_EQ(frame.pixelColor(2, 2), QColor("#2a6df4"));
}

// Each broken view must be caught, with the reason in the failure message.
TEST_F(ViewsSmokeTest, BrokenViewsFailWithTheirWarning) {
    struct Case {
        const char* name;
        const char* qml;
        bool withViewModel;
        const char* expected;  // part of the failure message
    };
    const Case cases[] = {
        {"ReferenceError", "Rectangle { width: 10; height: 10; color: missingColour }", false,
         "missingColour"},
        {"ConsoleWarning",
         "Rectangle { width: 10; height: 10; Component.onCompleted: console.warn('fixture "
         "complains') }",
         false, "fixture complains"},
        {"UnknownType", "Rectangle { width: 10; height: 10; NoSuchType {} }", false, "NoSuchType"},
        {"BindingLoop", "Item { width: height + 1; height: width + 1 }", false, "Binding loop"},
        {"MissingViewModel",
         "Rectangle { width: 10; height: 10; required property QtObject "
         "viewModel }",
         false, "viewModel"},
        {"UndeclaredViewModel", "Rectangle { width: 10; height: 10 }", true, "viewModel"},
        {"NoSize", "Item {}", false, "no size"},
        {"NotAView", "QtObject {}", false, "neither an Item nor a Window"},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& testCase : cases) {
        const QString path = folder.filePath(QString::fromUtf8(testCase.name) + ".qml");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("import QtQuick\n") + testCase.qml + "\n");
        file.close();

        ViewEntry entry{testCase.name, QUrl::fromLocalFile(path), {}, {}};
        if (testCase.withViewModel)
            entry.makeViewModel = titledModel;
        auto view = loadView(engine, entry, sim.ports());
        ASSERT_FALSE(view) << testCase.name << " loaded without a warning";
        EXPECT_EQ(view.error().code, "view-load-failed");
        EXPECT_NE(view.error().message.find(testCase.expected), std::string::npos)
            << testCase.name << ": " << view.error().message;
    }
}

// The Meetings page shows a recording's Notes tab: with nothing written yet, it says how a
// write-up comes about. The page had made the session panel without its Notes tab, so the tab
// stayed blank and notes written after a recording never showed there.
TEST_F(ViewsSmokeTest, TheMeetingsPageShowsARecordingsNotesTab) {
    auto loaded = load("IslandMeetingDetail-session");
    ASSERT_TRUE(loaded) << loaded.error().message;
    QCoreApplication::processEvents();
    QQuickItem* caption = shownItem(
        (*loaded)->window().contentItem(), "QQuickText",
        QStringLiteral("The write-up appears here — made when you stop recording, or anytime "
                       "with the button above."));
    ASSERT_NE(caption, nullptr) << "the Notes tab is blank";
    EXPECT_GT(caption->width(), 100);
}

// An expanded session in the History pane shows each answer's body right under its question, as
// the card's spacing places it, for a meeting's notes as for a one-paragraph answer. A notes
// question ("Notes · 12:11 AM · Meeting · whole session") had been sized as six lines, and the
// notes began far below it.
TEST_F(ViewsSmokeTest, TheHistoryPanesAnswerCardsKeepTheirBodyUnderTheQuestion) {
    auto loaded = load("HistorySettingsView-expandedRow");
    ASSERT_TRUE(loaded) << loaded.error().message;
    QQuickWindow& window = (*loaded)->window();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, korvane::testing::kEventDeadlineMs));
    // The row of a meeting: its question's answer and its notes.
    const auto row = [&]() -> QQuickItem* {
        QQuickItem* found = nullptr;
        for (QQuickItem* item : itemsUnder(window.contentItem()))
            if (item->inherits("QQuickText") &&
                item->property("text").toString().contains("Daily standup"))
                found = item;
        while (found != nullptr &&
               !QByteArray(found->metaObject()->className()).startsWith("AssistantSessionRow"))
            found = found->parentItem();
        return found;
    };
    ASSERT_NE(row(), nullptr);
    const auto shownBodies = [&] {
        std::vector<QQuickItem*> bodies;
        if (QQuickItem* shown = row())
            for (QQuickItem* body : itemsUnder(shown))
                if (body->isVisible() &&
                    QByteArray(body->metaObject()->className()).startsWith("AssistantAnswerView"))
                    bodies.push_back(body);
        return bodies;
    };
    QMetaObject::invokeMethod(row(), "toggleExpanded");
    // The conversation opens in place, its cards made as it opens (later on a busy machine than a
    // pause in its frames), and comes to rest.
    (void)QTest::qWaitFor([&] { return shownBodies().size() >= 2; },
                          korvane::testing::kEventDeadlineMs);
    ASSERT_TRUE(korvane::testing::waitUntilStill(window));
    ASSERT_NE(row(), nullptr);
    int bodies = 0;
    for (QQuickItem* body : shownBodies()) {
        ++bodies;
        // The card's column: the question and origin lines, each as tall as the text it shows,
        // then the body.
        QQuickItem* column = body->parentItem();
        for (QQuickItem* line : column->childItems()) {
            if (line == body)
                break;
            if (!line->isVisible())
                continue;
            double shown = 0;
            for (QQuickItem* text : itemsUnder(line))
                if (text->inherits("QQuickText"))
                    shown = std::max(shown, text->property("contentHeight").toDouble());
            EXPECT_LE(line->height(), shown + 1) << "a gap under the answer's question";
        }
    }
    EXPECT_EQ(bodies, 2) << "the question's answer and the notes";
}

// A control as a screen reader meets it through the accessibility interface.
struct ReadControl {
    QAccessible::Role role;
    QString name;
    QAccessible::State state;
    QString description;
};

// Every object of the accessibility tree below `node`, depth first.
void readControls(QAccessibleInterface* node, std::vector<ReadControl>& found, int depth = 0) {
    if (!node || depth > 64)
        return;
    found.push_back({node->role(), node->text(QAccessible::Name), node->state(),
                     node->text(QAccessible::Description)});
    for (int i = 0; i < node->childCount(); ++i)
        readControls(node->child(i), found, depth + 1);
}

std::vector<ReadControl> readControlsOf(QQuickWindow& window) {
    QAccessible::setActive(true);
    std::vector<ReadControl> found;
    readControls(QAccessible::queryAccessibleInterface(&window), found);
    return found;
}

// The screen-sharing eye is an on/off toggle: a screen reader hears it as checkable and checked
// while the island is hidden, under the same name in either state. It said its state only in its
// description, so a reader announced a plain button.
TEST_F(ViewsSmokeTest, TheScreenSharingEyeIsACheckableToggle) {
    auto loaded = load("IslandChromeButtons");
    ASSERT_TRUE(loaded) << loaded.error().message;
    QQuickWindow& window = (*loaded)->window();
    ASSERT_TRUE(showActive(window));
    std::vector<bool> checked;
    for (const ReadControl& control : readControlsOf(window)) {
        if (control.name != QStringLiteral("Hide from screen sharing"))
            continue;
        EXPECT_EQ(control.role, QAccessible::Button);
        EXPECT_TRUE(control.state.checkable) << "the eye is not offered as a toggle";
        checked.push_back(control.state.checked);
    }
    // The preview's eyes, at rest and under the pointer: two over a hidden island, two over a
    // shared one.
    EXPECT_EQ(checked.size(), 4u);
    EXPECT_EQ(std::count(checked.begin(), checked.end(), true), 2);
    // The pin and the tabs are no toggles of their own.
    for (const ReadControl& control : readControlsOf(window)) {
        if (control.name == QStringLiteral("Pin"))
            EXPECT_FALSE(control.state.checkable);
    }
}

// Each watched folder's Remove button, the borderless minus, reaches a screen reader as "Remove"
// described by its folder's name.
TEST_F(ViewsSmokeTest, EachFoldersRemoveButtonIsDescribedByItsFolder) {
    auto loaded = load("DownloadsSettingsView-folders");
    ASSERT_TRUE(loaded) << loaded.error().message;
    QQuickWindow& window = (*loaded)->window();
    ASSERT_TRUE(showActive(window));
    std::set<QString> removes;
    for (const ReadControl& control : readControlsOf(window)) {
        if (control.role == QAccessible::Button && control.name == QStringLiteral("Remove"))
            removes.insert(control.description);
    }
    EXPECT_EQ(removes, (std::set<QString>{QStringLiteral("Downloads"), QStringLiteral("Desktop"),
                                          QStringLiteral("incoming")}));
    int minusButtons = 0;
    for (QQuickItem* item : itemsUnder(window.contentItem())) {
        if (korvane::testing::isOfType(item, "SettingsRemoveButton"))
            ++minusButtons;
    }
    EXPECT_EQ(minusButtons, 3) << "each folder ends in the minus button";
}

}  // namespace
}  // namespace korvane::app
