// The settings window from the keyboard, as the program shows it over the sims: it opens with the
// keyboard in its search field, and each Down and Up in its list of panes gives the keyboard to
// the row it chose and to no other on the way (rows made anew for each choice gave it to General
// first, which a screen reader announced before every row).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <vector>

#include "app/testing/registered_view_test.h"
#include "core/testing/event_deadline.h"
#include "platform/testing/event_wait.h"

namespace korvane::app {
namespace {

QString spokenName(QObject* object) {
    QAccessibleInterface* described =
        object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    return described ? described->text(QAccessible::Name) : QString();
}

class SettingsWindowKeysTest : public RegisteredViewTest {
protected:
    void SetUp() override {
        RegisteredViewTest::SetUp();
        QAccessible::setActive(true);
        view_ = load("SettingsWindowView");
        ASSERT_NE(view_, nullptr);
        window().requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), korvane::testing::kEventDeadlineMs));
    }
    QQuickWindow& window() const { return view_->window(); }
    QString focusedName() const { return spokenName(window().activeFocusItem()); }

    std::unique_ptr<LoadedView> view_;
};

TEST_F(SettingsWindowKeysTest, ItOpensWithTheKeyboardInItsSearchField) {
    EXPECT_EQ(focusedName().toStdString(), "Search");
    EXPECT_TRUE(window().activeFocusItem() &&
                window().activeFocusItem()->inherits("QQuickTextInput"))
        << "the keyboard is on " << focusedName().toStdString();
}

TEST_F(SettingsWindowKeysTest, DownAndUpGiveTheKeyboardToTheRowTheyChoseAlone) {
    // The picture's window shows the Calendar pane, whose row Tab reaches.
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(platform::testing::processEventsUntil([&] {
        return focusedName() == QStringLiteral("Calendar");
    })) << "Tab from the search: "
        << focusedName().toStdString();
    std::vector<std::string> heard;
    // Heard until the test's end, before the window goes.
    QObject listening;
    QObject::connect(&window(), &QQuickWindow::activeFocusItemChanged, &listening,
                     [&] { heard.push_back(focusedName().toStdString()); });
    const struct {
        Qt::Key key;
        const char* row;
    } steps[] = {{Qt::Key_Down, "History"},
                 {Qt::Key_Down, "Engine Models"},
                 {Qt::Key_Up, "History"},
                 {Qt::Key_Up, "Calendar"},
                 {Qt::Key_Up, "AI Assistant"}};
    for (const auto& step : steps) {
        heard.clear();
        QTest::keyClick(&window(), step.key);
        EXPECT_TRUE(platform::testing::processEventsUntil([&] {
            return focusedName() == QString::fromUtf8(step.row);
        })) << "the keyboard is on "
            << focusedName().toStdString();
        EXPECT_EQ(heard, std::vector<std::string>{step.row})
            << "the keyboard went by other rows on its way to " << step.row;
    }
}

}  // namespace
}  // namespace korvane::app
