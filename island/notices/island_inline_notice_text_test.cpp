#include "island/notices/island_inline_notice_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/time/iso8601.h"

namespace korvane {
namespace {

using Receipt = IslandReminderReceipt;

WallTime at(const char* iso) {
    const auto parsed = parseIso8601(iso);
    EXPECT_TRUE(parsed) << iso;
    return parsed.value_or(WallTime{});
}

// Wednesday 10 June 2026, 10:00 in Berlin.
const IslandNoticeTextContext kBerlin{at("2026-06-10T08:00:00Z"), "en_US", "Europe/Berlin"};

IslandNotice notice(IslandNotice::Content content) {
    return {Uuid::random(), std::move(content)};
}

std::string textOf(IslandNotice::Content content) {
    return islandInlineNoticeText(notice(std::move(content)), kBerlin);
}

IslandReminderReceipt receipt(std::string title, std::optional<WallTime> due, bool hasTime = true,
                              Receipt::Kind kind = Receipt::Kind::added) {
    ReminderItem item{.id = "r1", .title = std::move(title)};
    if (due)
        item.due = ReminderDue{*due, hasTime};
    return {kind, std::move(item)};
}

TEST(IslandInlineNoticeTextTest, LitSegmentsRoundHalvesAwayAndStayWithinTheBar) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int lit;
    } cases[] = {
        {0.5, 8},       {0.53, 8},       {0.97, 16},
        {0, 0},         {1, 16},         {0.03125, 1},  // 0.5 of a segment rounds up
        {0.03, 0},      {-0.2, 0},       {1.7, 16},
        {1e300, 16},    {-1e300, 0},     {std::numeric_limits<double>::quiet_NaN(), 0},
        {kInfinity, 0}, {-kInfinity, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(islandLevelLitSegments(c.value), c.lit) << c.value;
}

TEST(IslandInlineNoticeTextTest, EachKindHasItsSymbol) {
    const struct {
        IslandNotice::Content content;
        const char* symbol;
    } cases[] = {
        {IslandLevel{IslandLevel::Kind::brightness(), 0.8}, "sun.max.fill"},
        {IslandLevel{IslandLevel::Kind::volume(IslandOutput::speakers), 0.5, true},
         "speaker.slash.fill"},
        {IslandNotice::CapsLock{true}, "capslock.fill"},
        {IslandNotice::CapsLock{false}, "capslock"},
        {IslandNotice::Microphone{true}, "mic.slash.fill"},
        {IslandNotice::Microphone{false}, "mic.fill"},
        {IslandPowerEvent{IslandPowerEvent::Low{10, {}}}, "battery.25percent"},
        {IslandPowerEvent{IslandPowerEvent::PluggedIn{40, true, {}}}, "bolt.fill"},
        {IslandPowerEvent{IslandPowerEvent::Unplugged{40, {}}}, "bolt.fill"},
        {IslandPowerEvent{IslandPowerEvent::FullyCharged{100}}, "bolt.fill"},
        {VadoveZuvezeoryAlert{"Desk", IslandOutput::speakers}, "speaker.wave.2.fill"},
        {VadoveZuvezeoryAlert{"Pods", IslandOutput::airpodsPro}, "airpods.pro"},
        {VadoveZuvezeoryAlert{"TV", IslandOutput::display}, "tv"},
        {IslandDriveAlert{"USB", "file:///media/usb", {}, IslandDriveAlert::State::ejected},
         "externaldrive.fill"},
        {IslandDownloadAlert{"file:///home/a/Downloads/a.zip"}, "arrow.down.circle.fill"},
        {IslandNotice::Message{"Saved", IslandNoticeTint::failure}, "info.circle.fill"},
        {IslandMeetingAlert{
             IslandMeetingAlert::WrittenUp{AssistantMeetingOutput::minutes}, "A", {}},
         "doc.text"},
        {IslandMeetingAlert{
             IslandMeetingAlert::WrittenUp{AssistantMeetingOutput::chapters}, "A", {}},
         "list.bullet.indent"},
        {IslandMeetingAlert{IslandMeetingAlert::StoppedUnwatched{"longSession"}, "A", {}},
         "stop.fill"},
        {IslandDisplayAlert{1, "Built-in", DisplayKind::builtIn, {}}, "laptopcomputer"},
        {IslandDisplayAlert{2, "Dell", DisplayKind::external, {}}, "display"},
        {IslandNotice::Reminders{3}, "bell.fill"},
        {receipt("A", std::nullopt, true, Receipt::Kind::completed), "checkmark.circle.fill"},
        {receipt("A", std::nullopt, true, Receipt::Kind::snoozed), "clock.arrow.circlepath"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(islandInlineNoticeSymbol(notice(c.content)), c.symbol) << c.symbol;
}

TEST(IslandInlineNoticeTextTest, EachKindSaysWhatHappenedJoinedWithMiddleDots) {
    const struct {
        IslandNotice::Content content;
        const char* text;
    } cases[] = {
        {IslandLevel{IslandLevel::Kind::brightness(), 0.8}, ""},
        {IslandNotice::CapsLock{true}, "Caps Lock On"},
        {IslandNotice::CapsLock{false}, "Caps Lock Off"},
        {IslandNotice::Microphone{true}, "Microphone Muted"},
        {IslandNotice::Microphone{false}, "Microphone On"},
        {IslandPowerEvent{IslandPowerEvent::PluggedIn{40, true, 30}}, "Charging · 40%"},
        {IslandPowerEvent{IslandPowerEvent::PluggedIn{80, false, {}}}, "Not Charging · 80%"},
        {IslandPowerEvent{IslandPowerEvent::Unplugged{55, {}}}, "On Battery · 55%"},
        {IslandPowerEvent{IslandPowerEvent::FullyCharged{100}}, "Fully Charged · 100%"},
        {IslandPowerEvent{IslandPowerEvent::Low{10, 25}}, "Low Battery · 10%"},
        {VadoveZuvezeoryAlert{"Ana's Headphones", IslandOutput::headphones},
         "Ana's Headphones · Connected"},
        {IslandDriveAlert{"BACKUP", "file:///media/BACKUP", {}, IslandDriveAlert::State::mounted},
         "BACKUP · Connected"},
        {IslandDriveAlert{"BACKUP", "file:///media/BACKUP", {}, IslandDriveAlert::State::ejected},
         "Safe to Disconnect"},
        {IslandDriveAlert{"BACKUP", "", {}, IslandDriveAlert::State::ejectFailed},
         "Couldn't Eject"},
        {IslandDownloadAlert{"file:///home/a/Downloads/report%20final.pdf"},
         "Downloaded · report%20final.pdf"},
        {IslandNotice::Message{"<b>Saved</b>", IslandNoticeTint::failure}, "<b>Saved</b>"},
        {IslandMeetingAlert{
             IslandMeetingAlert::WrittenUp{AssistantMeetingOutput::notes}, "Standup", {}},
         "Standup · Your notes are ready"},
        {IslandMeetingAlert{
             IslandMeetingAlert::WrittenUp{AssistantMeetingOutput::transcript}, "Standup", {}},
         "Standup · The transcript is ready"},
        {IslandMeetingAlert{IslandMeetingAlert::StoppedUnwatched{"meetingEnded"}, "Standup", {}},
         "Standup · Stopped when the meeting ended"},
        {IslandMeetingAlert{IslandMeetingAlert::StoppedUnwatched{"longSession"}, "Standup", {}},
         "Standup · Stopped after a long recording"},
        {IslandTranslation{"Hallo", "Hello", {"en"}, 0, 0, false}, "Hello"},
        {IslandDisplayAlert{2, "Dell U2720Q", DisplayKind::external, {}}, "Dell U2720Q · Off"},
        {IslandNotice::Reminders{1}, "Reminder"},
        {IslandNotice::Reminders{4}, "4 Reminders"},
        {receipt("Call Ana", std::nullopt), "Call Ana"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textOf(c.content), c.text) << c.text;
}

TEST(IslandInlineNoticeTextTest, AppNotificationsLeaveOutEmptyParts) {
    const struct {
        const char* app;
        const char* title;
        const char* body;
        const char* text;
    } cases[] = {
        {"Mail", "Lunch?", "Are you free at noon", "Mail · Lunch?"},
        {"Mail", "", "Are you free at noon", "Mail · Are you free at noon"},
        {"", "", "Are you free at noon", "Are you free at noon"},
        {"Mail", "", "", "Mail"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        IslandAppNotification notification{"1", c.app, c.title, "", c.body, std::nullopt, 1};
        EXPECT_EQ(textOf(notification), c.text) << c.text;
    }
}

TEST(IslandInlineNoticeTextTest, AMessageLooksTheSameWhateverItsTint) {
    const auto plain = notice(IslandNotice::Message{"Copied", IslandNoticeTint::plain});
    const auto failure = notice(IslandNotice::Message{"Copied", IslandNoticeTint::failure});
    EXPECT_EQ(islandInlineNoticeSymbol(plain), islandInlineNoticeSymbol(failure));
    EXPECT_EQ(islandInlineNoticeText(plain, kBerlin), islandInlineNoticeText(failure, kBerlin));
}

TEST(IslandInlineNoticeTextTest, PercentsFollowTheLocale) {
    IslandNoticeTextContext german = kBerlin;
    german.locale = "de_DE";
    EXPECT_EQ(islandInlineNoticeText(notice(IslandPowerEvent{IslandPowerEvent::Unplugged{55, {}}}),
                                     german),
              "On Battery · 55\u00A0%");
}

TEST(IslandInlineNoticeTextTest, ReminderReceiptsSayWhenTheReminderIsDue) {
    const struct {
        const char* due;
        bool hasTime;
        const char* text;
    } cases[] = {
        // Today at 15:00 and tomorrow at 9:30 Berlin time: the relative day.
        {"2026-06-10T13:00:00Z", true, "Call Ana · Today, 3:00\u202FPM"},
        {"2026-06-11T07:30:00Z", true, "Call Ana · Tomorrow, 9:30\u202FAM"},
        {"2026-06-09T07:30:00Z", false, "Call Ana · Yesterday"},
        // 23:30 UTC on the 10th is already the 11th in Berlin.
        {"2026-06-10T23:30:00Z", false, "Call Ana · Tomorrow"},
        // In 3 days with a time: the weekday and the time.
        {"2026-06-13T16:00:00Z", true, "Call Ana · Saturday 6:00\u202FPM"},
        {"2026-06-16T08:00:00Z", false, "Call Ana · Tuesday"},
        // A week or more ahead, or past: day and month this year, with the year otherwise.
        {"2026-06-17T08:00:00Z", false, "Call Ana · Jun 17"},
        {"2026-05-02T08:00:00Z", true, "Call Ana · May 2, 10:00\u202FAM"},
        {"2027-01-05T08:00:00Z", false, "Call Ana · Jan 5, 2027"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textOf(receipt("Call Ana", at(c.due), c.hasTime)), c.text) << c.due;
    }
}

}  // namespace
}  // namespace korvane
