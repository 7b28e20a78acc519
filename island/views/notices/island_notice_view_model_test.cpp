#include "island/views/notices/island_notice_view_model.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/icu_defaults.h"
#include "island/views/notices/testing/notice_rig.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

using korvane::testing::noticeMetrics;
using korvane::testing::NoticeRig;

TEST(IslandNoticeViewModelTest, TheContentKeepsClearOfTheRidudOrOfTheEdgeItGrowsFrom) {
    NoticeRig ridud;
    ridud.show(IslandNotice::CapsLock{true});
    EXPECT_TRUE(ridud.view->atTop());
    EXPECT_EQ(ridud.view->edgeInset(), ridud.model.metrics.get().compactSize.height);
    EXPECT_EQ(ridud.view->form(), IslandNoticeViewModel::Row);

    NoticeRig bottom(noticeMetrics(IslandShapeStyle::pill, IslandEdge::bottom));
    bottom.show(IslandNotice::CapsLock{false});
    EXPECT_FALSE(bottom.view->atTop());
    EXPECT_EQ(bottom.view->edgeInset(), 0) << "a row in the pill";
    bottom.show(IslandDownloadAlert{"/home/ana/Downloads/a.pdf"});
    EXPECT_EQ(bottom.view->edgeInset(), 6);
    EXPECT_EQ(bottom.view->form(), IslandNoticeViewModel::Banner);
}

TEST(IslandNoticeViewModelTest, ClicksHoversAndButtonsGoToTheIslandAsNoticeActions) {
    NoticeRig rig;
    rig.show(IslandDriveAlert{"BACKUP", "/media/ana/BACKUP", {}, IslandDriveAlert::State::mounted});
    rig.view->hover(true);
    rig.view->tap();
    rig.view->pressButton();
    rig.view->hover(false);
    rig.view->dismiss();
    rig.show(IslandDriveAlert{"BACKUP", "/media/ana/BACKUP", {}, IslandDriveAlert::State::ejected});
    EXPECT_FALSE(rig.view->hasButton());
    rig.view->pressButton();  // no button: nothing
    const std::vector<IslandNoticeAction> expected = {
        {IslandNoticeAction::Hovered{true}},
        {IslandNoticeAction::Tapped{}},
        {IslandNoticeAction::Eject{"/media/ana/BACKUP"}},
        {IslandNoticeAction::Hovered{false}},
        {IslandNoticeAction::Dismiss{}},
    };
    EXPECT_EQ(rig.heard.heard, expected);

    rig.lifeline.reset();
    rig.view->tap();
    EXPECT_EQ(rig.heard.heard.size(), expected.size()) << "sent after the island was gone";
}

TEST(IslandNoticeViewModelTest, ATranslationShowsCopiedUntilTheNewestCopysTimeIsUp) {
    NoticeRig rig;
    rig.show(IslandTranslation{"Hallo", "Hello", {"en"}, 20, 14, false});
    EXPECT_TRUE(rig.view->copied()) << "the text went to the clipboard as the notice came";
    rig.scheduler.advanceBy(2400ms);
    EXPECT_TRUE(rig.view->copied());
    rig.scheduler.advanceBy(200ms);
    EXPECT_FALSE(rig.view->copied());

    rig.view->copyTranslation();
    rig.scheduler.advanceBy(1s);
    rig.view->copyTranslation();
    rig.scheduler.advanceBy(1s);
    EXPECT_TRUE(rig.view->copied()) << "the first copy's clearing took the second copy's mark";
    rig.scheduler.advanceBy(500ms);
    EXPECT_FALSE(rig.view->copied());
    ASSERT_EQ(rig.heard.heard.size(), 2u);
    EXPECT_EQ(rig.heard.heard[0], IslandNoticeAction{IslandNoticeAction::CopyTranslation{"Hello"}});

    rig.show(IslandTranslation{"Hallo", "\u0645\u0631\u062D\u0628\u0627", {"ar"}, 20, 0, false});
    EXPECT_TRUE(rig.view->translationRightToLeft());
    EXPECT_TRUE(rig.view->copied()) << "a new translation opens with the mark again";
}

TEST(IslandNoticeViewModelTest, AMirroredNotificationIsAnnouncedBySenderWithEachLinesDirection) {
    NoticeRig rig;
    rig.show(IslandAppNotification{"n/1", "Mail", "\u05E9\u05DC\u05D5\u05DD", "", "Hello there",
                                   std::nullopt, 1});
    EXPECT_EQ(rig.view->form(), IslandNoticeViewModel::AppNotification);
    EXPECT_EQ(rig.view->accessibleName(), "Notification from Mail");
    EXPECT_EQ(rig.view->accessibleValue(), "\u05E9\u05DC\u05D5\u05DD, Hello there");
    EXPECT_TRUE(rig.view->titleRightToLeft());
    EXPECT_FALSE(rig.view->bodyRightToLeft());
    EXPECT_TRUE(rig.view->appIcon().isEmpty()) << "no sender's location, no icon: the badge";

    rig.show(IslandAppNotification{"n/2", "", "", "", "", std::nullopt, 0});
    EXPECT_EQ(rig.view->accessibleName(), "Notifications");
    EXPECT_EQ(rig.view->accessibleValue(), "");
}

// A mirrored notification shows its sender's icon, else the icon it named for itself; only with
// neither the badge: every notification showed the badge where its sender had no entry found.
TEST(IslandNoticeViewModelTest, AMirroredNotificationShowsItsSendersIconElseItsOwn) {
    NoticeRig rig;
    IslandNoticeViewModel view(rig.model, rig.actions, [](const std::string& app) {
        return app == "/apps/mail.desktop" ? std::string("/icons/mail.png") : std::string();
    });
    const struct {
        std::optional<std::string> sender;
        std::string own;
        const char* shown;
    } cases[] = {
        {.sender = "/apps/mail.desktop", .own = "/icons/own.png", .shown = "/icons/mail.png"},
        {.sender = "/apps/iconless.desktop", .own = "/icons/own.png", .shown = "/icons/own.png"},
        {.sender = std::nullopt, .own = "/icons/own.png", .shown = "/icons/own.png"},
        {.sender = std::nullopt, .own = "", .shown = ""},
    };
    for (const auto& c : cases) {
        IslandAppNotification sent{"n/1", "Mail", "Lunch", "", "", c.sender, 0};
        sent.icon = c.own;
        rig.show(sent);
        EXPECT_EQ(view.appIcon().toLocalFile().toStdString(), c.shown)
            << c.sender.value_or("no sender") << ", " << c.own;
    }
}

TEST(IslandNoticeViewModelTest, ALevelReadsAsItsRoundedPercentageAndANonNumberAsNothing) {
    const struct {
        IslandLevel level;
        int lit;
        const char* number;
        const char* name;
        const char* value;
    } cases[] = {
        {{IslandLevel::Kind::volume(IslandOutput::speakers), 0.53, false},
         8,
         "53",
         "Volume",
         "53%"},
        {{IslandLevel::Kind::volume(IslandOutput::speakers), 1.0 / 32, false},
         1,
         "3",
         "Volume",
         "3%"},
        {{IslandLevel::Kind::brightness(), 0.49, false}, 8, "49", "Brightness", "49%"},
        {{IslandLevel::Kind::volume(IslandOutput::headphones),
          std::numeric_limits<double>::quiet_NaN(), false},
         0,
         "0",
         "Volume",
         "0%"},
        {{IslandLevel::Kind::volume(IslandOutput::speakers), 1e300, true},
         16,
         "100",
         "Volume",
         "100%"},
    };
    NoticeRig rig;
    for (const auto& c : cases) {
        rig.show(c.level);
        EXPECT_EQ(rig.view->litSegments(), c.lit) << c.number;
        EXPECT_EQ(rig.view->levelNumber(), c.number);
        EXPECT_EQ(rig.view->accessibleName(), c.name) << c.number;
        EXPECT_EQ(rig.view->accessibleValue(), c.value) << c.number;
        EXPECT_GE(rig.view->level(), 0);
        EXPECT_LE(rig.view->level(), 1);
    }
}

// The number beside the bar is written in the program's format locale, as its spoken value is,
// whose digits here are not Qt's C ones.
TEST(IslandNoticeViewModelTest, TheLevelNumberIsWrittenInTheProgramsFormatLocale) {
    korvane::testing::ScopedIcuDefaults arabic("ar", "UTC");
    NoticeRig rig;
    rig.show(IslandLevel{IslandLevel::Kind::volume(IslandOutput::speakers), 0.53, false});
    EXPECT_EQ(rig.view->levelNumber(), "\u0665\u0663");
}

}  // namespace
}  // namespace korvane
