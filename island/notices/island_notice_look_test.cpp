#include "island/notices/island_notice_look.h"

#include <gtest/gtest.h>

#include "island/presentation/island_metrics.h"

namespace korvane {
namespace {

using Form = IslandNoticeForm;
using Circle = IslandGlyphCircle;

IslandNoticeLook lookOf(IslandNotice::Content content) {
    return islandNoticeLook(IslandNotice{Uuid::random(), std::move(content)}, "en_US");
}

TEST(IslandNoticeLookTest, EachKindTakesItsFormPaddingAndSymbol) {
    const struct {
        const char* what;
        IslandNotice::Content content;
        Form form;
        double padding;
        const char* symbol;
        const char* title;
    } cases[] = {
        {"speakers at zero", IslandLevel{IslandLevel::Kind::volume(IslandOutput::speakers), 0},
         Form::levelRow, 14, "speaker.slash.fill", ""},
        {"caps lock on", IslandNotice::CapsLock{true}, Form::row, 14, "capslock.fill",
         "Caps Lock On"},
        {"caps lock off", IslandNotice::CapsLock{false}, Form::row, 14, "capslock",
         "Caps Lock Off"},
        {"microphone muted", IslandNotice::Microphone{true}, Form::row, 14, "mic.slash.fill",
         "Microphone Muted"},
        {"microphone on", IslandNotice::Microphone{false}, Form::row, 14, "mic.fill",
         "Microphone On"},
        {"message", IslandNotice::Message{"Saved", IslandNoticeTint::cleanup}, Form::message, 18,
         "info.circle.fill", "Saved"},
        {"failure message", IslandNotice::Message{"No network", IslandNoticeTint::failure},
         Form::message, 18, "exclamationmark.circle.fill", "No network"},
        {"translation", IslandTranslation{"Hallo", "Hello", {"en"}, 20, 14, false},
         Form::translation, 0, "", ""},
        {"app notification", IslandAppNotification{"7", "Mail", "Hi", "", "", std::nullopt},
         Form::appNotification, 0, "", ""},
        {"accessory", VadoveZuvezeoryAlert{"Ana's Headphones", IslandOutput::headphones},
         Form::banner, 14, "headphones", "Ana's Headphones"},
        {"reminders", IslandNotice::Reminders{2}, Form::reminder, 14, "", ""},
    };
    for (const auto& c : cases) {
        const IslandNoticeLook look = lookOf(c.content);
        EXPECT_EQ(look.form, c.form) << c.what;
        EXPECT_EQ(look.sidePadding, c.padding) << c.what;
        if (*c.symbol) {
            EXPECT_EQ(look.symbol, c.symbol) << c.what;
        }
        if (*c.title) {
            EXPECT_EQ(look.title, c.title) << c.what;
        }
        EXPECT_EQ(look.paddedAllRound, c.form == Form::reminder) << c.what;
    }
    EXPECT_EQ(lookOf(IslandNotice::Microphone{true}).symbolColour,
              IslandNoticeSymbolColour::microphoneRed);
    EXPECT_EQ(lookOf(IslandNotice::Microphone{false}).symbolColour,
              IslandNoticeSymbolColour::white);
    EXPECT_EQ(lookOf(IslandNotice::Message{"x", IslandNoticeTint::failure}).symbolColour,
              IslandNoticeSymbolColour::failure);
    EXPECT_EQ(lookOf(IslandNotice::Message{"x", IslandNoticeTint::plain}).symbolColour,
              IslandNoticeSymbolColour::plain);
}

TEST(IslandNoticeLookTest, PowerBannersFollowTheEventNeverThePercentage) {
    using Event = IslandPowerEvent;
    const struct {
        Event event;
        const char* symbol;
        Circle circle;
        const char* title;
        const char* detail;
        const char* percent;
        bool warning;
    } cases[] = {
        {{Event::PluggedIn{40, true, std::nullopt}},
         "bolt.fill",
         Circle::green,
         "Charging",
         "Calculating\u2026",
         "40%",
         false},
        {{Event::PluggedIn{40, true, 90}},
         "bolt.fill",
         Circle::green,
         "Charging",
         "1 hr, 30 min until full",
         "40%",
         false},
        {{Event::PluggedIn{80, false, std::nullopt}},
         "powerplug.portrait.fill",
         Circle::green,
         "Not Charging",
         "Connected to power",
         "80%",
         false},
        {{Event::Unplugged{12, 45}},
         "battery.75percent",
         Circle::white,
         "On Battery",
         "45 min left",
         "12%",
         false},
        {{Event::FullyCharged{3}},
         "battery.100percent.bolt",
         Circle::green,
         "Fully Charged",
         "You can unplug the adapter",
         "3%",
         false},
        {{Event::Low{9, std::nullopt}},
         "battery.25percent",
         Circle::warningRed,
         "Low Battery",
         "Calculating\u2026",
         "9%",
         true},
    };
    for (const auto& c : cases) {
        const IslandNoticeLook look = lookOf(c.event);
        EXPECT_EQ(look.form, Form::banner) << c.title;
        EXPECT_EQ(look.symbol, c.symbol) << c.title;
        EXPECT_EQ(look.circle, c.circle) << c.title;
        EXPECT_EQ(look.title, c.title);
        EXPECT_EQ(look.detail, c.detail) << c.title;
        EXPECT_EQ(look.percentText, c.percent) << c.title;
        EXPECT_EQ(look.percentWarning, c.warning) << c.title;
        EXPECT_FALSE(look.buttonAction) << c.title;
    }
}

TEST(IslandNoticeLookTest, OnlyAMountedDriveOffersEjectAndButtonsCarryTheNoticesValues) {
    using State = IslandDriveAlert::State;
    const IslandNoticeLook mounted =
        lookOf(IslandDriveAlert{"BACKUP", "/media/ana/BACKUP", 500'000'000'000, State::mounted});
    EXPECT_EQ(mounted.symbol, "externaldrive.fill");
    EXPECT_EQ(mounted.detail, "500 GB \u00B7 Connected");
    EXPECT_EQ(mounted.buttonTitle, "Eject");
    EXPECT_EQ(mounted.buttonSymbol, "eject.fill");
    EXPECT_EQ(mounted.buttonAction,
              IslandNoticeAction{IslandNoticeAction::Eject{"/media/ana/BACKUP"}});
    EXPECT_EQ(lookOf(IslandDriveAlert{"USB", "/media/USB", std::nullopt, State::mounted}).detail,
              "Connected");

    const IslandNoticeLook ejected = lookOf(IslandDriveAlert{"USB", "/m", {}, State::ejected});
    EXPECT_EQ(ejected.title, "Safe to Disconnect");
    EXPECT_EQ(ejected.detail, "USB");
    EXPECT_EQ(ejected.circle, Circle::green);
    EXPECT_FALSE(ejected.buttonAction);
    const IslandNoticeLook failed = lookOf(IslandDriveAlert{"USB", "/m", {}, State::ejectFailed});
    EXPECT_EQ(failed.title, "Couldn't Eject");
    EXPECT_EQ(failed.detail, "USB is still in use");
    EXPECT_EQ(failed.circle, Circle::warningRed);
    EXPECT_FALSE(failed.buttonAction);

    const IslandNoticeLook download =
        lookOf(IslandDownloadAlert{"/home/ana/Downloads/quarterly-report.pdf"});
    EXPECT_EQ(download.symbol, "doc.fill");
    EXPECT_EQ(download.title, "Downloaded");
    EXPECT_EQ(download.detail, "quarterly-report.pdf");
    EXPECT_EQ(download.buttonTitle, "Show");
    EXPECT_EQ(
        download.buttonAction,
        IslandNoticeAction{IslandNoticeAction::Reveal{"/home/ana/Downloads/quarterly-report.pdf"}});

    const IslandNoticeLook written = lookOf(IslandMeetingAlert{
        IslandMeetingAlert::WrittenUp{AssistantMeetingOutput::minutes}, "Design review", {}});
    EXPECT_EQ(written.title, "Design review");
    EXPECT_EQ(written.detail, "The minutes are ready");
    EXPECT_EQ(written.symbol, "doc.text");
    EXPECT_EQ(written.circle, Circle::meetingGreen);
    EXPECT_EQ(written.buttonTitle, "Open");
    EXPECT_EQ(written.buttonAction,
              IslandNoticeAction{IslandNoticeAction::OpenMeeting{std::nullopt}})
        << "a meeting without a focus still opens, with no focus";
    const IslandNoticeLook stopped =
        lookOf(IslandMeetingAlert{IslandMeetingAlert::StoppedUnwatched{"meetingEnded"}, "Sync",
                                  IslandMeetingFocus{IslandMeetingFocus::Recording{}}});
    EXPECT_EQ(stopped.detail, "Stopped when the meeting ended");
    EXPECT_EQ(stopped.symbol, "stop.fill");
    EXPECT_EQ(stopped.circle, Circle::white);
    EXPECT_EQ(stopped.buttonAction, IslandNoticeAction{IslandNoticeAction::OpenMeeting{
                                        IslandMeetingFocus{IslandMeetingFocus::Recording{}}}});
}

TEST(IslandNoticeLookTest, TheKeepOffQuestionCountsDownAndOffersTurnOnAndKeepOff) {
    const WallTime deadline = WallTime(std::chrono::seconds(1'800'000'015));
    const IslandNoticeLook look =
        lookOf(IslandDisplayAlert{7, "DELL U2720Q", DisplayKind::external, deadline});
    EXPECT_EQ(look.form, Form::banner);
    EXPECT_EQ(look.symbol, "display");
    EXPECT_EQ(look.title, "DELL U2720Q");
    EXPECT_EQ(look.countdownUntil, deadline);
    EXPECT_EQ(look.roundButtonSymbol, "power");
    EXPECT_EQ(look.roundButtonHelp, "Turn On");
    EXPECT_EQ(look.roundButtonAction,
              IslandNoticeAction{IslandNoticeAction::TurnDisplayOn{7}});
    EXPECT_EQ(look.buttonTitle, "Keep Off");
    EXPECT_EQ(look.buttonAction, IslandNoticeAction{IslandNoticeAction::KeepDisplayOff{7}});
    EXPECT_EQ(lookOf(IslandDisplayAlert{1, "Built-in", DisplayKind::builtIn, deadline}).symbol,
              "laptopcomputer");
}

TEST(IslandNoticeLookTest, ContentKeepsClearOfTheRidudOrSixPointsFromTheEdge) {
    IslandMetrics ridud;
    ridud.style = IslandShapeStyle::ridud;
    ridud.edge = IslandEdge::top;
    ridud.compactSize = {200, 32};
    EXPECT_EQ(islandNoticeEdgeInset(ridud, IslandNoticeSize::Kind::row), 32);
    EXPECT_EQ(islandNoticeEdgeInset(ridud, IslandNoticeSize::Kind::banner), 32);

    IslandMetrics pill = ridud;
    pill.style = IslandShapeStyle::pill;
    IslandMetrics bottom = ridud;
    bottom.edge = IslandEdge::bottom;
    for (const IslandMetrics& metrics : {pill, bottom}) {
        EXPECT_EQ(islandNoticeEdgeInset(metrics, IslandNoticeSize::Kind::row), 0);
        EXPECT_EQ(islandNoticeEdgeInset(metrics, IslandNoticeSize::Kind::notification), 6);
        EXPECT_EQ(islandNoticeEdgeInset(metrics, IslandNoticeSize::Kind::message), 6);
    }
}

TEST(IslandNoticeLookTest, AccessoriesMatchExactlyFirstThenByEitherNameHoldingTheOther) {
    const std::vector<std::string> accessories = {"Ana's AirPods Pro", "AirPods", "Keyboard K3"};
    const struct {
        const char* name;
        std::optional<std::size_t> match;
    } cases[] = {
        {"AirPods", 1},             // exact wins over the earlier partial match
        {"airpods pro", 0},         // the notice's name is part of a longer name
        {"Keyboard K3 (USB)", 2},   // the accessory's shorter name is part of the notice's
        {"Speaker", std::nullopt},  // nothing alike
        {"", std::nullopt},         // an empty name would be part of every name
    };
    for (const auto& c : cases)
        EXPECT_EQ(islandMatchingAccessory(c.name, accessories), c.match) << c.name;
    EXPECT_EQ(islandMatchingAccessory("Mouse", {"", "Mouse"}), 1u)
        << "an accessory without a name matches nothing";
}

}  // namespace
}  // namespace korvane
