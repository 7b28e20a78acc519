#include "assistant/views/island_copy_button_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>
#include <memory>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/input/pasteboard_sim.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

class IslandCopyButtonModelTest : public ::testing::Test {
protected:
    ManualScheduler timers;
    platform::PasteboardSim pasteboard;
    IslandCopyButtonModel model{&pasteboard, &timers};
};

TEST_F(IslandCopyButtonModelTest, CopyPutsOnlyThePlainTextOnTheClipboardAndShowsTheCheckMark) {
    pasteboard.writeFromOtherApp({{"image/png", "png bytes"}, {"text/html", "<b>old</b>"}});
    model.setHelp("Copy this answer");

    EXPECT_TRUE(model.copy(QStringLiteral("Ship the release on Friday")));

    EXPECT_EQ(pasteboard.contents(), (std::vector<platform::PasteboardRepresentation>{
                                         {"text/plain", "Ship the release on Friday"}}));
    EXPECT_TRUE(model.copied());
    EXPECT_EQ(model.symbol(), "checkmark");
    EXPECT_EQ(model.tooltip(), "Copied");
    EXPECT_EQ(model.help(), "Copy this answer");
}

TEST_F(IslandCopyButtonModelTest, AnEmptyTextChangesNothingAndStartsNoReset) {
    pasteboard.writeFromOtherApp({{"text/plain", "kept"}});
    const auto before = pasteboard.changeCount();
    QSignalSpy changes(&model, &IslandCopyButtonModel::changed);

    EXPECT_FALSE(model.copy(QString()));

    EXPECT_EQ(pasteboard.changeCount(), before);
    EXPECT_EQ(pasteboard.text(), "kept");
    EXPECT_FALSE(model.copied());
    EXPECT_EQ(model.symbol(), "doc.on.doc");
    EXPECT_EQ(timers.pendingTimerCount(), 0u);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(IslandCopyButtonModelTest, TheCheckMarkEndsOneAndAHalfSecondsAfterTheFirstClick) {
    ASSERT_TRUE(model.copy(QStringLiteral("first")));
    timers.advanceBy(1s);
    // A second click while copied writes its text and keeps the check mark...
    ASSERT_TRUE(model.copy(QStringLiteral("second")));
    EXPECT_EQ(pasteboard.text(), "second");
    EXPECT_TRUE(model.copied());
    // ...but does not postpone the first click's reset.
    timers.advanceBy(499ms);
    EXPECT_TRUE(model.copied());
    timers.advanceBy(1ms);
    EXPECT_FALSE(model.copied());
    EXPECT_EQ(model.tooltip(), "");
    // The second click's reset still comes, and finds nothing left to end.
    timers.advanceBy(1s);
    EXPECT_FALSE(model.copied());
    EXPECT_EQ(timers.pendingTimerCount(), 0u);
}

TEST_F(IslandCopyButtonModelTest, ACopyAfterTheResetShowsTheCheckMarkAgainForItsOwnTime) {
    ASSERT_TRUE(model.copy(QStringLiteral("one")));
    timers.advanceBy(1500ms);
    ASSERT_FALSE(model.copied());
    ASSERT_TRUE(model.copy(QStringLiteral("two")));
    timers.advanceBy(1499ms);
    EXPECT_TRUE(model.copied());
    timers.advanceBy(1ms);
    EXPECT_FALSE(model.copied());
}

TEST_F(IslandCopyButtonModelTest, TheTooltipAddsTheShortcutLabelButTheHelpNeverDoes) {
    struct Case {
        const char* help;
        const char* label;
        const char* tooltip;
    };
    const Case cases[] = {
        {"Copy Transcript", "", "Copy Transcript"},
        {"Copy this answer", "Shift+Ctrl+C", "Copy this answer  Shift+Ctrl+C"},
    };
    for (const Case& c : cases) {
        model.setHelp(QString::fromUtf8(c.help));
        model.setShortcutLabel(QString::fromUtf8(c.label));
        EXPECT_EQ(model.tooltip(), QString::fromUtf8(c.tooltip)) << c.label;
        EXPECT_EQ(model.help(), QString::fromUtf8(c.help));
    }
}

TEST_F(IslandCopyButtonModelTest, WithoutAClipboardNothingIsCopied) {
    IslandCopyButtonModel unavailable(nullptr, &timers);
    EXPECT_FALSE(unavailable.copy(QStringLiteral("text")));
    EXPECT_FALSE(unavailable.copied());
}

TEST(IslandCopyButtonModelLifetimeTest, AResetDueAfterTheButtonWentDoesNothing) {
    ManualScheduler timers;
    platform::PasteboardSim pasteboard;
    auto model = std::make_unique<IslandCopyButtonModel>(&pasteboard, &timers);
    ASSERT_TRUE(model->copy(QStringLiteral("gone soon")));
    model.reset();
    timers.advanceBy(2s);
    EXPECT_EQ(pasteboard.text(), "gone soon");
}

}  // namespace
}  // namespace korvane
