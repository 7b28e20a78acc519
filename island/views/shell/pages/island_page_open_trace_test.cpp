// The program's trace of page opens, at the debug level, over the island's view: the island's
// open logs the time of the page it opens on (Home after a start), a page brought in by its tab or
// by the hold of its button logs its own, each once the frame that shows it is drawn, naming its
// first open; the tab of the page on show logs nothing.

#include "island/views/shell/pages/island_page_open_trace.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/testing/log_capture.h"
#include "island/island_model.h"
#include "island/testing/island_test_displays.h"
#include "island/views/shell/island_view_model.h"
#include "island/views/testing/island_root_stage.h"
#include "island/views/testing/island_view_scene.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/still_window.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

TEST(IslandPageOpenTraceTest, APageBroughtInLogsItsTimeOnceItsFrameIsDrawn) {
    ui::testing::testApplication();
    setMinimumLogLevel(LogLevel::Debug);
    testing::LogCapture log("Island");
    startIslandPageOpenTrace();
    testing::IslandRootStage stage;
    IslandModel& model = stage.model;
    IslandViewModel& root = stage.root;
    model.presentation.set(IslandPresentation::compact);
    testing::QmlScene scene;
    ASSERT_EQ(testing::showIslandView(scene, root), "");
    ASSERT_TRUE(testing::waitUntilStill(scene.window));

    const auto pageLines = [&] {
        std::vector<std::string> found;
        for (const std::string& message : log.messages())
            if (message.starts_with("Page "))
                found.push_back(message);
        return found;
    };
    // The island opens on Home.
    model.presentation.set(IslandPresentation::expanded);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !pageLines().empty(); }, korvane::testing::kEventDeadlineMs));
    EXPECT_NE(testing::shownItem(scene.root.get(), "IslandHomePage"), nullptr);
    ASSERT_TRUE(testing::waitUntilStill(scene.window));
    const std::string opened = pageLines().front();
    log.clear();

    const auto open = [&](IslandTab tab) {
        traceIslandPageOpen(tab);
        model.show(tab);
    };
    // Home is on show: its tab brings in nothing, and the Battery page's line comes alone.
    open(IslandTab::home);
    open(IslandTab::battery);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !pageLines().empty(); }, korvane::testing::kEventDeadlineMs));
    for (const IslandTab tab : {IslandTab::home, IslandTab::battery}) {
        const std::size_t before = pageLines().size();
        ASSERT_TRUE(testing::waitUntilStill(scene.window));
        open(tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pageLines().size() > before; },
                                    korvane::testing::kEventDeadlineMs));
    }
    // A page a button's hold brings in.
    const std::size_t before = pageLines().size();
    ASSERT_TRUE(testing::waitUntilStill(scene.window));
    traceIslandPageOpen(IslandTab::timer, IslandPageOpener::hold);
    model.show(IslandTab::timer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageLines().size() > before; },
                                korvane::testing::kEventDeadlineMs));
    setMinimumLogLevel(LogLevel::Info);

    EXPECT_TRUE(opened.starts_with("Page home shown ")) << opened;
    EXPECT_NE(opened.find(" ms after the island began to open, "), std::string::npos) << opened;
    EXPECT_TRUE(opened.ends_with("of the main thread's processor (its first open)")) << opened;
    const std::vector<std::string> lines = pageLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[0].starts_with("Page battery shown ")) << lines[0];
    EXPECT_NE(lines[0].find(" ms after the press of its tab, "), std::string::npos) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("of the main thread's processor (its first open)")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("Page home shown ")) << lines[1];
    EXPECT_FALSE(lines[1].ends_with("(its first open)")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("Page battery shown ")) << lines[2];
    EXPECT_FALSE(lines[2].ends_with("(its first open)")) << lines[2];
    EXPECT_TRUE(lines[3].starts_with("Page timer shown ")) << lines[3];
    EXPECT_NE(lines[3].find(" ms after the hold of its button, "), std::string::npos) << lines[3];
    EXPECT_TRUE(lines[3].ends_with("(its first open)")) << lines[3];
}

}  // namespace
}  // namespace korvane
