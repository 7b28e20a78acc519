#include "island/notices/island_notice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/scheduling/manual_scheduler.h"

namespace korvane {
// A namespace of its own: the notice queue's tests, batched with these, have helpers of the same names.
namespace notice_kinds {
namespace {

using NoticeSize = IslandNoticeSize;
using SizeKind = IslandNoticeSize::Kind;
using Receipt = IslandReminderReceipt;

const WallTime kNow = ManualScheduler::defaultStart();

IslandNotice notice(IslandNotice::Content content) {
    return {Uuid::random(), std::move(content)};
}

IslandLevel volume(IslandOutput output, double value = 0.5, bool muted = false) {
    return {IslandLevel::Kind::volume(output), value, muted};
}

IslandLevel brightness(double value = 0.5) {
    return {IslandLevel::Kind::brightness(), value};
}

IslandTranslation translation(double translationHeight, double originalHeight) {
    return {"Hallo", "Hello", {"en"}, translationHeight, originalHeight, false};
}

IslandAppNotification appNotification(double contentHeight) {
    IslandAppNotification made{"1", "Mail", "Title", "", "Body", std::nullopt, 1};
    made.contentHeight = contentHeight;
    return made;
}

IslandDisplayAlert displayAlert(std::uint32_t id, std::string name, double secondsAhead) {
    return {id, std::move(name), DisplayKind::external, kNow + seconds(secondsAhead)};
}

IslandDriveAlert drive(IslandDriveAlert::State state) {
    return {"Backup", "file:///media/backup", 64'000'000'000, state};
}

Receipt receipt(Receipt::Kind kind) {
    return {kind, {.id = "r1", .title = "Call Ana"}};
}

TEST(IslandNoticeTest, LayoutFollowsTheKindWithComputedHeights) {
    struct Case {
        IslandNotice::Content content;
        NoticeSize expected;
    };
    const Case cases[] = {
        {volume(IslandOutput::speakers), {SizeKind::row}},
        {IslandNotice::CapsLock{true}, {SizeKind::row}},
        {IslandNotice::Microphone{true}, {SizeKind::row}},
        {IslandPowerEvent{IslandPowerEvent::FullyCharged{100}}, {SizeKind::banner}},
        {VadoveZuvezeoryAlert{"Buds", IslandOutput::airpods}, {SizeKind::banner}},
        {drive(IslandDriveAlert::State::mounted), {SizeKind::banner}},
        {IslandDownloadAlert{"file:///home/a/Downloads/x.zip"}, {SizeKind::banner}},
        {IslandNotice::Message{"Copied", IslandNoticeTint::plain}, {SizeKind::message}},
        {IslandMeetingAlert{IslandMeetingAlert::StoppedUnwatched{"silence"}, "Standup", {}},
         {SizeKind::banner}},
        {displayAlert(1, "Studio", 10), {SizeKind::banner}},
        // 44 + translation, + original and a gap of 8 only when measured, + 14.
        {translation(40, 0), {SizeKind::card, 98}},
        {translation(40, 20), {SizeKind::card, 126}},
        // Content raised to at least 34, + 6 + 14.
        {appNotification(20), {SizeKind::notification, 54}},
        {appNotification(50), {SizeKind::notification, 70}},
        {IslandNotice::Reminders{0}, {SizeKind::reminder, 106}},
        {IslandNotice::Reminders{1}, {SizeKind::reminder, 106}},
        {IslandNotice::Reminders{2}, {SizeKind::reminder, 164}},
        {IslandNotice::Reminders{3}, {SizeKind::reminder, 204}},
        {IslandNotice::Reminders{7}, {SizeKind::reminder, 230}},
        {receipt(Receipt::Kind::added), {SizeKind::reminder, 114}},
        {receipt(Receipt::Kind::completed), {SizeKind::reminder, 80}},
        {receipt(Receipt::Kind::snoozed), {SizeKind::reminder, 80}},
    };
    for (const Case& item : cases) {
        const NoticeSize size = notice(item.content).layout();
        EXPECT_EQ(size, item.expected)
            << "kind #" << item.content.index() << " height " << size.height;
    }
}

TEST(IslandNoticeTest, TimeOnShowFollowsTheKindAndTheDisplayDeadline) {
    constexpr double kForever = std::numeric_limits<double>::infinity();
    struct Case {
        IslandNotice::Content content;
        double expected;
    };
    const Case cases[] = {
        {brightness(), 1.5},
        {IslandNotice::CapsLock{false}, 1.3},
        {IslandNotice::Microphone{false}, 1.3},
        {IslandPowerEvent{IslandPowerEvent::Low{10, 30}}, 3.5},
        {VadoveZuvezeoryAlert{"Buds", IslandOutput::airpods}, 4},
        {drive(IslandDriveAlert::State::mounted), 6},
        {drive(IslandDriveAlert::State::ejected), 3},
        {drive(IslandDriveAlert::State::ejectFailed), 3},
        {IslandDownloadAlert{"file:///x"}, 6},
        {IslandNotice::Message{"Saved", IslandNoticeTint::failure}, 3.2},
        {IslandMeetingAlert{IslandMeetingAlert::WrittenUp{AssistantMeetingOutput::notes}, "Sync",
                            IslandMeetingFocus{IslandMeetingFocus::Recording{}}},
         7},
        {translation(40, 0), kForever},
        {appNotification(20), 6},
        {IslandNotice::Reminders{2}, kForever},
        {receipt(Receipt::Kind::added), 8},
        {receipt(Receipt::Kind::completed), 4},
        {receipt(Receipt::Kind::snoozed), 4},
        // Until the question's deadline, at least 1 s.
        {displayAlert(1, "Studio", 30), 30},
        {displayAlert(1, "Studio", 0.2), 1},
        {displayAlert(1, "Studio", -5), 1},
    };
    for (const Case& item : cases)
        EXPECT_EQ(notice(item.content).duration(kNow), item.expected)
            << "kind #" << item.content.index();
}

TEST(IslandNoticeTest, SameKindReplacesOnlyTheKindsThatUpdateInPlace) {
    using Content = IslandNotice::Content;
    struct Case {
        Content shown;
        Content incoming;
        bool sameKind;
    };
    const Case cases[] = {
        {volume(IslandOutput::speakers), brightness(), false},
        {brightness(0.2), brightness(0.9), true},
        {volume(IslandOutput::speakers, 0.3), volume(IslandOutput::airpodsPro, 0.8, true), true},
        {IslandNotice::CapsLock{true}, IslandNotice::CapsLock{false}, true},
        {IslandNotice::Microphone{true}, IslandNotice::Microphone{false}, true},
        {IslandNotice::CapsLock{true}, IslandNotice::Microphone{true}, false},
        {translation(10, 0), translation(50, 20), true},
        {appNotification(20), appNotification(40), true},
        {IslandNotice::Reminders{1}, IslandNotice::Reminders{3}, true},
        {receipt(Receipt::Kind::added), receipt(Receipt::Kind::snoozed), true},
        {displayAlert(4, "Left", 10), displayAlert(4, "Right", 20), true},
        {displayAlert(4, "Left", 10), displayAlert(5, "Left", 10), false},
        // Kinds that never replace one another, even with equal payloads.
        {drive(IslandDriveAlert::State::mounted), drive(IslandDriveAlert::State::mounted), false},
        {IslandPowerEvent{IslandPowerEvent::FullyCharged{100}},
         IslandPowerEvent{IslandPowerEvent::FullyCharged{100}}, false},
        {VadoveZuvezeoryAlert{"Buds", IslandOutput::airpods},
         VadoveZuvezeoryAlert{"Buds", IslandOutput::airpods}, false},
        {IslandDownloadAlert{"file:///x"}, IslandDownloadAlert{"file:///x"}, false},
        {IslandNotice::Message{"Copied"}, IslandNotice::Message{"Copied"}, false},
        {IslandMeetingAlert{IslandMeetingAlert::StoppedUnwatched{"x"}, "A", {}},
         IslandMeetingAlert{IslandMeetingAlert::StoppedUnwatched{"x"}, "A", {}}, false},
        {IslandNotice::Reminders{1}, receipt(Receipt::Kind::added), false},
    };
    for (const Case& item : cases) {
        const IslandNotice shown = notice(item.shown);
        const IslandNotice incoming = notice(item.incoming);
        EXPECT_EQ(shown.isSameKind(incoming), item.sameKind)
            << "kinds #" << item.shown.index() << " and #" << item.incoming.index();
        EXPECT_EQ(incoming.isSameKind(shown), item.sameKind);
    }
}

TEST(IslandNoticeTest, NoticesAreEqualOnlyWithTheSameIdAndContent) {
    const IslandNotice first = notice(IslandNotice::Message{"Copied"});
    IslandNotice updated = first;
    EXPECT_EQ(updated, first);
    // Same content, new id: another notice.
    EXPECT_NE(notice(IslandNotice::Message{"Copied"}), first);
    updated.content = IslandNotice::Message{"Copied", IslandNoticeTint::edit};
    EXPECT_NE(updated, first);
    // Optional fields: absent against present differ.
    IslandDriveAlert noCapacity = drive(IslandDriveAlert::State::mounted);
    noCapacity.capacity.reset();
    EXPECT_NE(noCapacity, drive(IslandDriveAlert::State::mounted));
}

}  // namespace
}  // namespace notice_kinds
}  // namespace korvane
