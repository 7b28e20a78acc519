// A field's bound on a real X server: another application holds 40 MB on the clipboard and the
// primary selection, and the user pastes it with each of the desktop's ways, typed and clicked
// through XTest into a text area and a one-line field. Each paste takes what fits, says so, and
// leaves the program answering; the text area had held the program in Qt's layout for minutes.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>
#include <QWindow>
#include <QQuickWindow>
#include <optional>
#include <string>
#include <vector>

#include "core/testing/temp_folder.h"
#include "platform/testing/clipboard_owner_process.h"
#include "platform/testing/event_wait.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/pasted_clipboards.h"
#include "platform/testing/x11/x11_test_input.h"
#include "ui/testing/event_loop_watch.h"
#include "ui/testing/qml_scene.h"
#include "ui/text/text_bound.h"

namespace korvane {
namespace {

namespace pt = platform::testing;

constexpr char kPastedFields[] = R"(
import QtQuick
import QtQuick.Controls
import Korvane.Ui

Item {
    width: 400; height: 200
    property alias area: area
    property alias field: field
    TextArea {
        id: area
        width: 400; height: 80
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        TextBound.length: 900
    }
    TextField { id: field; y: 120; width: 400; TextBound.length: 900 }
}
)";

enum class PasteWay { controlV, shiftInsert, shiftControlInsert, middleClick };

class TextBoundOnTheDesktop : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string problem = pt::guiApplicationOnPrivateDisplay();
        if (!problem.empty())
            GTEST_FAIL() << problem;
    }

    void SetUp() override {
        ASSERT_EQ(scene_.load(kPastedFields, QSize(400, 200)), "");
        scene_.window.setPosition(0, 0);
        scene_.window.show();
        scene_.window.requestActivate();
        ASSERT_TRUE(pt::processEventsUntil([&] { return scene_.window.isActive(); }));
    }

    void pasteInto(QQuickItem* item, PasteWay way) {
        pt::X11TestInput input(pt::processDisplay().name(), pt::X11TestInput::Source::program);
        ASSERT_NE(input.display(), nullptr);
        const QPoint middle =
            item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        input.moveTo(middle.x(), middle.y());
        input.click(1);
        ASSERT_TRUE(pt::processEventsUntil([&] { return item->hasActiveFocus(); }));
        switch (way) {
            case PasteWay::controlV:
                input.press(XK_Control_L);
                input.tap(XK_v);
                input.release(XK_Control_L);
                break;
            case PasteWay::shiftInsert:
                input.press(XK_Shift_L);
                input.tap(XK_Insert);
                input.release(XK_Shift_L);
                break;
            case PasteWay::shiftControlInsert:
                input.press(XK_Shift_L);
                input.press(XK_Control_L);
                input.tap(XK_Insert);
                input.release(XK_Control_L);
                input.release(XK_Shift_L);
                break;
            case PasteWay::middleClick:
                input.click(2);
                break;
        }
    }

    testing::QmlScene scene_;
};

// The tip windows shown, with their places: what a failure shows.
std::string tipWindows() {
    std::string shown;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible() || (window->flags() & Qt::WindowType_Mask) != Qt::ToolTip)
            continue;
        const QRect frame = window->geometry();
        shown += " [" + std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " " +
                 std::to_string(frame.width()) + "x" + std::to_string(frame.height()) + "]";
    }
    return shown.empty() ? " none" : shown;
}

// Whether the field's refusal shows where the user sees it: a tip window inside its screen, over
// or beside the field (a text area of a few lines keeps its cursor past its bottom after a long
// paste, and a tip by that cursor stood far below the field).
bool aTipShowsBy(QQuickItem* field) {
    const QRect seen(field->mapToGlobal(QPointF(0, 0)).toPoint(),
                     field->mapToGlobal(QPointF(field->width(), field->height())).toPoint());
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible() || (window->flags() & Qt::WindowType_Mask) != Qt::ToolTip)
            continue;
        // The window has room around the card for its drop, which may pass the screen's edge.
        const QRect frame = window->geometry();
        const QRect screen = window->screen() ? window->screen()->geometry() : QRect();
        const bool onScreen = screen.contains(frame.center()) &&
                              frame.top() >= screen.top() - frame.height() / 4 &&
                              frame.bottom() <= screen.bottom() + frame.height() / 4;
        if (onScreen && frame.intersects(seen.adjusted(0, -frame.height(), 0, frame.height())))
            return true;
    }
    return false;
}

TEST_F(TextBoundOnTheDesktop, EachWayOfPastingFortyMegabytesTakesWhatFits) {
    const std::string line = "The quick brown fox jumps over the lazy dog 0123\n";
    std::string clip;
    while (clip.size() + line.size() <= 40'000'000)
        clip += line;
    korvane::testing::TempFolder folder;
    pt::ClipboardOwnerProcess owner({{"text/plain", clip}}, folder.path(), true);
    ASSERT_TRUE(owner.ready());
    // A one-line field holds the lines as one.
    const QString expected = QString::fromStdString(clip.substr(0, 900));
    const QString expectedLine = QString(expected).replace(QLatin1Char('\n'), QLatin1Char(' '));

    struct Case {
        const char* field;
        PasteWay way;
        const char* name;
    };
    const Case cases[] = {
        {.field = "area", .way = PasteWay::controlV, .name = "Ctrl+V into a text area"},
        {.field = "area", .way = PasteWay::shiftInsert, .name = "Shift+Insert into a text area"},
        {.field = "area",
         .way = PasteWay::shiftControlInsert,
         .name = "the selection into a text area"},
        {.field = "area", .way = PasteWay::middleClick, .name = "a middle click into a text area"},
        {.field = "field", .way = PasteWay::controlV, .name = "Ctrl+V into a field"},
        {.field = "field", .way = PasteWay::shiftInsert, .name = "Shift+Insert into a field"},
        {.field = "field",
         .way = PasteWay::shiftControlInsert,
         .name = "the selection into a field"},
        {.field = "field", .way = PasteWay::middleClick, .name = "a middle click into a field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QQuickItem* item = scene_.item<QQuickItem>(c.field);
        item->setProperty("text", QString());
        auto* bound = qobject_cast<TextBound*>(qmlAttachedPropertiesObject<TextBound>(item, false));
        ASSERT_NE(bound, nullptr);
        testing::EventLoopWatch watch(c.name);
        pasteInto(item, c.way);
        EXPECT_TRUE(pt::processEventsUntil([&] { return bound->refused(); }))
            << "nothing refused; the field holds " << item->property("length").toInt();
        EXPECT_EQ(item->property("text").toString(),
                  item->inherits("QQuickTextInput") ? expectedLine : expected);
        EXPECT_TRUE(pt::processEventsUntil([&] { return aTipShowsBy(item); }))
            << "the refusal is said away from the field; tip windows:" << tipWindows();
        ASSERT_TRUE(owner.ready());
    }
}

// Each clipboard that holds no plain text or far too much of it, as another application holds
// it, pasted with Ctrl+V and with a middle click: a field takes nothing of a picture, of nothing
// copied or of a kind of text no one reads, a file list's address, and of 40 MB what fits, and
// the program answers throughout.
TEST_F(TextBoundOnTheDesktop, EveryClipboardPastesAsMuchTextAsItHolds) {
    korvane::testing::TempFolder folder;
    for (const pt::PastedClipboardCase& clipboard : pt::pastedClipboards()) {
        SCOPED_TRACE(clipboard.name);
        // Nothing copied is an owner of nothing, so that no earlier selection stays.
        pt::ClipboardOwnerProcess owner(clipboard.representations, folder.path(), true);
        ASSERT_TRUE(owner.ready());
        for (const char* name : {"area", "field"}) {
            for (const PasteWay way : {PasteWay::controlV, PasteWay::middleClick}) {
                SCOPED_TRACE(std::string(name) +
                             (way == PasteWay::controlV ? ", Ctrl+V" : ", a middle click"));
                QQuickItem* item = scene_.item<QQuickItem>(name);
                item->forceActiveFocus();
                item->setProperty("text", QStringLiteral("x"));
                item->setProperty("cursorPosition", 1);
                auto* bound =
                    qobject_cast<TextBound*>(qmlAttachedPropertiesObject<TextBound>(item, false));
                testing::EventLoopWatch watch(clipboard.name);
                // Without a click first, which after the last one would select a word.
                pt::X11TestInput input(pt::processDisplay().name(),
                                       pt::X11TestInput::Source::program);
                if (way == PasteWay::controlV) {
                    input.press(XK_Control_L);
                    input.tap(XK_v);
                    input.release(XK_Control_L);
                } else {
                    const QPoint middle =
                        item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2))
                            .toPoint();
                    input.moveTo(middle.x(), middle.y());
                    input.click(2);
                }
                const QString text = [&] {
                    if (clipboard.kind == pt::PastedClipboard::fortyMegabytesOfText) {
                        EXPECT_TRUE(pt::processEventsUntil([&] { return bound->refused(); }));
                        return item->property("text").toString();
                    }
                    // A marker typed after the paste: once it shows, the paste was taken.
                    input.tap(XK_period);
                    EXPECT_TRUE(pt::processEventsUntil(
                        [&] { return item->property("text").toString().endsWith(u'.'); }));
                    return item->property("text").toString().chopped(1);
                }();
                switch (clipboard.kind) {
                    case pt::PastedClipboard::empty:
                    case pt::PastedClipboard::pictureOnly:
                    case pt::PastedClipboard::unknownType:
                        EXPECT_EQ(text, QStringLiteral("x"));
                        break;
                    case pt::PastedClipboard::fileListOnly:
                        EXPECT_EQ(text, QStringLiteral("xfile:///tmp/korvane-pasted/notes.txt"));
                        break;
                    case pt::PastedClipboard::fortyMegabytesOfText:
                        EXPECT_EQ(text.size(), 900);
                        break;
                }
            }
        }
    }
}

// A field three characters long in a pane that scrolls.
constexpr char kScrolledField[] = R"(
import QtQuick
import QtQuick.Controls
import Korvane.Ui

Flickable {
    width: 400; height: 200
    contentHeight: 600
    clip: true
    property alias field: field
    TextField { id: field; y: 100; width: 300; TextBound.length: 3 }
}
)";

// The tip windows of the program on screen now.
std::vector<QWindow*> shownTips() {
    std::vector<QWindow*> tips;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && (window->flags() & Qt::WindowType_Mask) == Qt::ToolTip)
            tips.push_back(window);
    return tips;
}

// A refusal's tip goes with its field: it moves as the pane scrolls the field, hides while the
// field is scrolled out of sight, goes as the field's window closes, and leaves by itself after a
// few seconds. It had stood still as its field scrolled away, stayed over the next window once
// its own had closed, and lasted until the next key.
TEST_F(TextBoundOnTheDesktop, ARefusalsTipMovesWithItsFieldAndGoesWithItsWindowAndInAWhile) {
    testing::QmlScene pane;
    ASSERT_EQ(pane.load(kScrolledField, QSize(400, 200)), "");
    pane.window.setPosition(500, 100);
    pane.window.show();
    pane.window.requestActivate();
    ASSERT_TRUE(pt::processEventsUntil([&] { return pane.window.isActive(); }));
    QQuickItem* field = pane.item<QQuickItem>("field");
    auto* bound = qobject_cast<TextBound*>(qmlAttachedPropertiesObject<TextBound>(field, false));
    const auto refuse = [&] {
        field->forceActiveFocus();
        field->setProperty("text", QStringLiteral("abc"));
        pt::X11TestInput input(pt::processDisplay().name(), pt::X11TestInput::Source::program);
        input.tap(XK_d);
        return pt::processEventsUntil([&] { return shownTips().size() == 1; });
    };

    ASSERT_TRUE(refuse()) << "tip windows:" << tipWindows();
    const int before = shownTips().front()->y();
    pane.root->setProperty("contentY", 40);
    EXPECT_TRUE(pt::processEventsUntil(
        [&] { return shownTips().size() == 1 && shownTips().front()->y() == before - 40; }))
        << "the tip stood still; tip windows:" << tipWindows();
    pane.root->setProperty("contentY", 300);
    EXPECT_TRUE(pt::processEventsUntil([&] { return shownTips().empty(); }))
        << "the tip stands over a field scrolled out of sight";
    pane.root->setProperty("contentY", 0);
    EXPECT_TRUE(pt::processEventsUntil([&] { return shownTips().size() == 1; }))
        << "the tip does not come back with its field while the refusal holds; tip windows:"
        << tipWindows();

    pane.window.hide();
    EXPECT_TRUE(pt::processEventsUntil([&] { return shownTips().empty(); }))
        << "the tip outlived its window; tip windows:" << tipWindows();
    pane.window.show();
    pane.window.requestActivate();
    ASSERT_TRUE(pt::processEventsUntil([&] { return pane.window.isActive(); }));

    // Left alone, the refusal goes once it has been said for a few seconds.
    ASSERT_TRUE(refuse());
    EXPECT_TRUE(pt::processEventsUntil([&] { return !bound->refused() && shownTips().empty(); }))
        << "the tip stays";
}

}  // namespace
}  // namespace korvane
