#include "island/notices/island_notice_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "island/notices/island_notice_groups.h"
#include "island/testing/island_notice_stage_fake.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using Posting = IslandNoticePosting;
using Presentation = IslandPresentation;
using Action = IslandNoticeAction;

IslandNotice notice(IslandNotice::Content content) {
    return {Uuid::random(), std::move(content)};
}

std::string tabName(IslandTab tab) {
    switch (tab) {
        case IslandTab::battery:
            return "battery";
        case IslandTab::downloads:
            return "downloads";
        case IslandTab::reminders:
            return "reminders";
        default:
            return "other";
    }
}

IslandNotice volume(double value = 0.5) {
    return notice(IslandLevel{IslandLevel::Kind::volume(IslandOutput::speakers), value});
}
IslandNotice brightness() {
    return notice(IslandLevel{IslandLevel::Kind::brightness(), 0.5});
}
IslandNotice capsLock() {
    return notice(IslandNotice::CapsLock{true});
}
IslandNotice battery(int percent = 40) {
    return notice(IslandPowerEvent{IslandPowerEvent::Unplugged{percent, std::nullopt}});
}
IslandNotice message(std::string text) {
    return notice(IslandNotice::Message{std::move(text)});
}
IslandNotice download(std::string url) {
    return notice(IslandDownloadAlert{std::move(url)});
}
IslandNotice drive(IslandDriveAlert::State state) {
    return notice(IslandDriveAlert{"Backup", "file:///media/backup", std::nullopt, state});
}
IslandNotice meeting() {
    return notice(IslandMeetingAlert{IslandMeetingAlert::WrittenUp{AssistantMeetingOutput::notes},
                                     "Standup",
                                     IslandMeetingFocus{IslandMeetingFocus::Recording{}}});
}
IslandNotice translation() {
    return notice(IslandTranslation{"Hallo", "Hello", {"en"}, 20, 0, false});
}
IslandNotice mirrored(std::string bannerID, std::optional<std::string> appURL = std::nullopt) {
    IslandAppNotification made;
    made.id = std::move(bannerID);
    made.appName = "Mail";
    made.appURL = std::move(appURL);
    return notice(made);
}
IslandNotice displayQuestion(std::uint32_t displayID, double secondsAhead = 10) {
    return notice(IslandDisplayAlert{displayID, "Studio", DisplayKind::external,
                                     ManualScheduler::defaultStart() + seconds(secondsAhead)});
}
IslandNotice reminders(int count) {
    return notice(IslandNotice::Reminders{count});
}
IslandNotice receipt() {
    return notice(IslandReminderReceipt{IslandReminderReceipt::Kind::completed,
                                        {.id = "r7", .title = "Call Ana"}});
}

// The notification mirror, the banner watcher, the display actions and the Meetings page's
// openings in one, writing each call into one log ("read b1", "press b1", "keep off 3",
// "meetings"); a press answers `pressWorks` at once.
class CollaboratorLog final : public NotificationMirror,
                              public NotificationBannerWatcher,
                              public IslandDisplayRequests,
                              public IslandMeetingOpener {
public:
    explicit CollaboratorLog(std::vector<std::string>& log) : log_(log) {}

    void markRead(const std::string& bannerID) override { log_.push_back("read " + bannerID); }
    void openApp(bool pressed, const std::optional<std::string>& appURL) override {
        if (!pressed)
            log_.push_back("open app " + appURL.value_or("-"));
    }
    void press(const std::string& bannerID, std::function<void(bool)> completion) override {
        log_.push_back("press " + bannerID);
        completion(pressWorks);
    }
    void release(const std::string& bannerID) override { log_.push_back("release " + bannerID); }
    // The notices never meet banners: the mirror does.
    void met(const std::string& bannerID, bool) override { log_.push_back("met " + bannerID); }
    void releaseAll() override { log_.push_back("release all"); }
    void keepOff(std::uint32_t displayID) override {
        log_.push_back("keep off " + std::to_string(displayID));
    }
    void turnOn(std::uint32_t displayID) override {
        log_.push_back("turn on " + std::to_string(displayID));
    }
    void openMeetings(const std::optional<IslandMeetingFocus>&, bool) override {
        log_.push_back("meetings");
    }
    // The notices ask neither meeting notes nor any other display request.
    void startMeetingNotes() override { log_.push_back("meeting notes"); }
    void setBrightness(std::uint32_t, double) override { log_.push_back("brightness"); }
    void turnOff(std::uint32_t) override { log_.push_back("turn off"); }
    void sleepDisplays() override { log_.push_back("sleep displays"); }
    void setNightShift(bool) override { log_.push_back("night shift"); }
    void setTrueTone(bool) override { log_.push_back("true tone"); }

    bool pressWorks = false;

private:
    std::vector<std::string>& log_;
};

// A notice queue over an in-memory stage and settings, recording the effects it asks for.
struct QueueHarness {
    QueueHarness() { stage.queue = &queue; }
    QueueHarness(const QueueHarness&) = delete;
    QueueHarness& operator=(const QueueHarness&) = delete;

    IslandNoticeEffects recordingEffects() {
        IslandNoticeEffects effects;
        auto note = [this](std::string line) { effectLog.push_back(std::move(line)); };
        effects.notifications = &collaborators;
        effects.banners = &collaborators;
        effects.displays = &collaborators;
        effects.ejectVolume = [note](const std::string& url) { note("eject " + url); };
        effects.revealFile = [note](const std::string& url) { note("reveal " + url); };
        effects.openURL = [note](const std::string& url) { note("open " + url); };
        effects.copyText = [note](const std::string& text) { note("copy " + text); };
        effects.openTab = [note](IslandTab tab, bool preferActive) {
            note("tab " + tabName(tab) + (preferActive ? " active" : ""));
        };
        effects.meetings = &collaborators;
        effects.highlightReminder = [note](const std::string& id) { note("highlight " + id); };
        effects.silenceReminderAlerts = [note] { note("silence reminders"); };
        return effects;
    }

    void advance(double secondsForward) { scheduler.advanceBy(seconds(secondsForward)); }
    const IslandNotice& onShow() const { return *stage.shownNotice; }
    bool showing(const IslandNotice& expected) const {
        return stage.shownPresentation == Presentation::notice && stage.shownNotice &&
               stage.shownNotice->id == expected.id;
    }

    testing::SettingsHarness settingsHarness;
    AppSettings& settings = settingsHarness.load();
    ManualScheduler scheduler;
    testing::IslandNoticeStageFake stage;
    std::vector<std::string> effectLog;
    CollaboratorLog collaborators{effectLog};
    IslandNoticeQueue queue{stage, settings, scheduler, recordingEffects()};
};

class IslandNoticeQueueTest : public ::testing::Test, protected QueueHarness {};

TEST_F(IslandNoticeQueueTest, PostingAnswersByIslandStateAndSettings) {
    struct Case {
        const char* name;
        std::function<void(QueueHarness&)> arrange;
        IslandNotice posted;
        Posting expected;
    };
    const auto atFree = [](QueueHarness& test) {
        test.settings.islandPosition.set(IslandPosition::free);
    };
    const auto fullScreen = [](QueueHarness& test) {
        test.stage.fullScreen = true;
        test.settings.islandShowOverFullScreen.set(false);
    };
    const auto expanded = [](QueueHarness& test) {
        test.stage.shownPresentation = Presentation::expanded;
    };
    const Case cases[] = {
        {"not started", [](auto& test) { test.stage.isStarted = false; }, capsLock(),
         Posting::refused},
        {"free position, battery", atFree, battery(), Posting::refused},
        {"free position, caps lock", atFree, capsLock(), Posting::shown},
        {"meeting prompt, translation", [](auto& test) { test.stage.meetingPrompt = true; },
         translation(), Posting::refused},
        {"meeting prompt, caps lock", [](auto& test) { test.stage.meetingPrompt = true; },
         capsLock(), Posting::shown},
        {"no display", [](auto& test) { test.stage.screenDisplay.reset(); }, capsLock(),
         Posting::refused},
        {"full screen, queued kind", fullScreen, battery(), Posting::refused},
        {"full screen, immediate kind", fullScreen, capsLock(), Posting::shown},
        {"full screen allowed", [](auto& test) { test.stage.fullScreen = true; }, battery(),
         Posting::shown},
        {"hidden", [](auto& test) { test.stage.shownPresentation = Presentation::hidden; },
         battery(), Posting::shown},
        {"notice presentation without a notice",
         [](auto& test) { test.stage.shownPresentation = Presentation::notice; }, battery(),
         Posting::shown},
        {"expanded, battery", expanded, battery(), Posting::inlined},
        {"peeking, volume", [](auto& test) { test.stage.shownPresentation = Presentation::peek; },
         volume(), Posting::inlined},
        {"expanded, translation", expanded, translation(), Posting::shown},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        QueueHarness test;
        testCase.arrange(test);
        EXPECT_EQ(test.queue.post(testCase.posted), testCase.expected);
        const bool dropped = testCase.expected == Posting::shown;
        EXPECT_EQ(test.showing(testCase.posted), dropped);
        EXPECT_EQ(test.stage.inlineNotices.size(), testCase.expected == Posting::inlined ? 1u : 0u);
        EXPECT_TRUE(test.queue.pendingNotices().empty());
        EXPECT_EQ(taken(testCase.expected), testCase.expected != Posting::refused);
    }
}

TEST_F(IslandNoticeQueueTest, PrivateKindsHideTheIslandFromScreenSharing) {
    struct Case {
        IslandNotice posted;
        Presentation presentation;
        int hidden;
    };
    const Case cases[] = {
        {meeting(), Presentation::compact, 1},    {mirrored("b1"), Presentation::compact, 1},
        {reminders(2), Presentation::compact, 1}, {receipt(), Presentation::compact, 1},
        {battery(), Presentation::compact, 0},    {meeting(), Presentation::expanded, 1},
        {receipt(), Presentation::expanded, 1},   {battery(), Presentation::expanded, 0},
    };
    for (const auto& testCase : cases) {
        QueueHarness test;
        test.stage.shownPresentation = testCase.presentation;
        EXPECT_TRUE(taken(test.queue.post(testCase.posted)));
        EXPECT_EQ(test.stage.capturesHidden, testCase.hidden) << testCase.posted.content.index();
    }
}

TEST_F(IslandNoticeQueueTest, SameKindReplacesInPlaceAnimatedOnlyWhenTheLayoutChanges) {
    struct Case {
        IslandNotice first;
        IslandNotice second;
        bool animated;
    };
    const Case cases[] = {
        {volume(0.2), volume(0.3), false},
        {reminders(1), reminders(3), true},
        {reminders(0), reminders(1), false},
        {mirrored("b1"), mirrored("b2"), true},
        {displayQuestion(4), displayQuestion(4, 20), false},
    };
    for (const auto& testCase : cases) {
        QueueHarness test;
        ASSERT_EQ(test.queue.post(testCase.first), Posting::shown);
        EXPECT_EQ(test.queue.post(testCase.second), Posting::replaced);
        EXPECT_TRUE(test.showing(testCase.second));
        EXPECT_EQ(test.stage.noticeChanges.back().animated, testCase.animated);
        EXPECT_TRUE(test.queue.pendingNotices().empty());
    }
}

TEST_F(IslandNoticeQueueTest, AReplacementRearmsTheFullTimeAndTheOlderExpiryDoesNothing) {
    queue.post(volume(0.2));
    advance(1.0);
    const auto second = volume(0.3);
    EXPECT_EQ(queue.post(second), Posting::replaced);
    advance(1.4);  // past the first notice's 1.5 s
    EXPECT_TRUE(showing(second));
    advance(0.1);
    EXPECT_EQ(stage.shownPresentation, Presentation::compact);
    EXPECT_EQ(scheduler.pendingTimerCount(), 0u);
}

TEST_F(IslandNoticeQueueTest, ImmediateKindsPreemptAndRequeueOnlyTheRequeuedGroup) {
    // A volume notice pre-empted by brightness is dropped.
    queue.post(volume());
    const auto light = brightness();
    EXPECT_EQ(queue.post(light), Posting::shown);
    EXPECT_TRUE(showing(light));
    EXPECT_TRUE(queue.pendingNotices().empty());

    // A battery notice pre-empted by caps lock comes back when caps lock expires.
    advance(2);
    const auto power = battery();
    queue.post(power);
    EXPECT_EQ(queue.post(capsLock()), Posting::shown);
    ASSERT_EQ(queue.pendingNotices().size(), 1u);
    EXPECT_EQ(queue.pendingNotices().front(), power);
    advance(1.3);
    EXPECT_TRUE(showing(power));
    EXPECT_TRUE(queue.pendingNotices().empty());
}

TEST_F(IslandNoticeQueueTest, TheWaitingListKeepsTheNewestThreeWithoutRepeats) {
    queue.post(capsLock());
    std::vector<IslandNotice> posted;
    for (int i = 0; i < 5; ++i) {
        posted.push_back(message("m" + std::to_string(i)));
        EXPECT_EQ(queue.post(posted.back()), Posting::queued);
    }
    EXPECT_EQ(queue.pendingNotices(), (std::deque<IslandNotice>{posted[2], posted[3], posted[4]}));

    // Equal content waiting or on show is not queued twice; a newer mirrored notification
    // replaces the waiting ones.
    QueueHarness test;
    test.queue.post(message("on show"));
    const auto file = download("file:///d/a.pdf");
    test.queue.post(file);
    test.queue.post(download("file:///d/a.pdf"));
    test.queue.post(message("on show"));
    test.queue.post(mirrored("b1"));
    const auto newer = mirrored("b2");
    test.queue.post(newer);
    EXPECT_EQ(test.queue.pendingNotices(), (std::deque<IslandNotice>{file, newer}));
}

TEST_F(IslandNoticeQueueTest, NoticesShowInTurnAndTheDryQueueFoldsAndRechecksTheHover) {
    const auto first = battery(30);
    const auto second = download("file:///d/a.pdf");
    queue.post(first);
    queue.post(second);
    advance(3.5);
    EXPECT_TRUE(showing(second));
    EXPECT_EQ(stage.folds, 0);
    advance(6);
    EXPECT_EQ(stage.folds, 1);
    EXPECT_EQ(stage.shownPresentation, Presentation::compact);
    EXPECT_EQ(stage.hoverRechecks, std::vector<double>{0.32});
    EXPECT_FALSE(queue.expiryArmed());
}

TEST_F(IslandNoticeQueueTest, HoverPausesOnlyAfterThePointerMovedAndLeavingEndsSoon) {
    stage.pointer = {700, 960};
    const auto alert = meeting();
    queue.post(alert);
    EXPECT_EQ(queue.pointerAtNotice(), (Point{700, 960}));

    // Dropped under a resting pointer: not hovered, the 7 s run on.
    queue.handle({Action::Hovered{true}});
    EXPECT_FALSE(queue.noticeHovered());
    EXPECT_TRUE(queue.expiryArmed());

    stage.pointer = {702, 955};
    queue.handle({Action::Hovered{true}});
    EXPECT_TRUE(queue.noticeHovered());
    EXPECT_FALSE(queue.expiryArmed());
    advance(30);
    EXPECT_TRUE(showing(alert));

    queue.handle({Action::Hovered{false}});
    EXPECT_FALSE(queue.noticeHovered());
    advance(1.1);
    EXPECT_TRUE(showing(alert));
    advance(0.1);
    EXPECT_EQ(stage.shownPresentation, Presentation::compact);
}

TEST_F(IslandNoticeQueueTest, HoveringAMirroredNotificationMarksItRead) {
    stage.pointer = {1, 1};
    queue.post(mirrored("b9"));
    stage.pointer = {2, 2};
    queue.handle({Action::Hovered{true}});
    EXPECT_EQ(effectLog, std::vector<std::string>{"read b9"});
}

TEST_F(IslandNoticeQueueTest, StickyNoticesWaitForEscapeAndComeBackAfterAPreemption) {
    const auto card = translation();
    queue.post(card);
    EXPECT_FALSE(queue.expiryArmed());
    EXPECT_TRUE(queue.watchingEscape());
    advance(600);
    EXPECT_TRUE(showing(card));

    // Pre-empted by caps lock, it comes back (without a watch in between).
    queue.post(capsLock());
    EXPECT_FALSE(queue.watchingEscape());
    EXPECT_FALSE(stage.pressEscape());
    advance(1.3);
    EXPECT_TRUE(showing(card));
    EXPECT_TRUE(queue.watchingEscape());

    EXPECT_TRUE(stage.pressEscape());
    EXPECT_EQ(stage.shownPresentation, Presentation::compact);
    EXPECT_FALSE(queue.watchingEscape());
    EXPECT_FALSE(queue.endStickyNotice());
}

TEST_F(IslandNoticeQueueTest, OpeningTheIslandDiscardsWaitingNoticesAndReleasesBanners) {
    queue.post(capsLock());
    queue.post(battery());
    queue.post(mirrored("b3"));
    stage.apply(Presentation::expanded);
    EXPECT_TRUE(queue.pendingNotices().empty());
    EXPECT_FALSE(queue.expiryArmed());
    EXPECT_EQ(effectLog, std::vector<std::string>{"release b3"});

    // While open, notices go inline and never queue.
    EXPECT_EQ(queue.post(battery()), Posting::inlined);
    EXPECT_TRUE(queue.pendingNotices().empty());
}

TEST_F(IslandNoticeQueueTest, ClicksAnswerByKind) {
    struct Case {
        IslandNotice tapped;
        std::vector<std::string> effects;
        bool endsNotice;    // the next notice follows
        bool emptiesQueue;  // the waiting list is emptied to open a page
    };
    const Case cases[] = {
        {battery(), {"tab battery active"}, false, true},
        {notice(VadoveZuvezeoryAlert{"Buds", IslandOutput::airpods}),
         {"tab battery active"},
         false,
         true},
        {download("file:///d/a.pdf"), {"tab downloads active"}, false, true},
        {receipt(), {"highlight r7", "tab reminders active"}, false, true},
        {meeting(), {"meetings"}, false, true},
        {drive(IslandDriveAlert::State::mounted), {"open file:///media/backup"}, true, false},
        {drive(IslandDriveAlert::State::ejected), {}, true, false},
        {mirrored("b5", "app://mail"), {"read b5", "press b5", "open app app://mail"}, true, false},
        {translation(), {}, false, false},
        {displayQuestion(2), {}, false, false},
        {reminders(2), {}, false, false},
        {capsLock(), {}, true, false},
        {message("Copied"), {}, true, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.tapped.content.index());
        QueueHarness test;
        test.queue.post(testCase.tapped);
        const auto waiting = battery(77);
        if (!std::holds_alternative<IslandPowerEvent>(testCase.tapped.content))
            test.queue.post(waiting);
        else
            test.queue.enqueue(waiting);
        test.queue.handle({Action::Tapped{}});
        EXPECT_EQ(test.effectLog, testCase.effects);
        EXPECT_EQ(test.showing(waiting), testCase.endsNotice);
        EXPECT_EQ(test.queue.pendingNotices().empty(),
                  testCase.endsNotice || testCase.emptiesQueue);
        EXPECT_EQ(test.queue.expiryArmed(),
                  !testCase.emptiesQueue && !island_notice_groups::isSticky(test.onShow()));
    }
}

TEST_F(IslandNoticeQueueTest, APressedBannerOpensNoApp) {
    collaborators.pressWorks = true;
    queue.post(mirrored("b6", "app://chat"));
    queue.noticeTapped();
    EXPECT_EQ(effectLog, (std::vector<std::string>{"read b6", "press b6"}));
}

TEST_F(IslandNoticeQueueTest, ButtonsAndDismissAnswerTheNoticeOnShow) {
    struct Case {
        IslandNotice onShow;
        IslandNoticeAction action;
        std::vector<std::string> effects;
        bool stays;
    };
    const Case cases[] = {
        {drive(IslandDriveAlert::State::mounted),
         {Action::Eject{"file:///media/backup"}},
         {"eject file:///media/backup"},
         true},
        {download("file:///d/a.pdf"),
         {Action::Reveal{"file:///d/a.pdf"}},
         {"reveal file:///d/a.pdf"},
         false},
        {translation(), {Action::CopyTranslation{"Hello"}}, {"copy Hello"}, true},
        {displayQuestion(3), {Action::KeepDisplayOff{3}}, {"keep off 3"}, true},
        {displayQuestion(3), {Action::TurnDisplayOn{3}}, {"turn on 3"}, true},
        {mirrored("b8"), {Action::Dismiss{}}, {"read b8"}, false},
        {translation(), {Action::Dismiss{}}, {}, false},
        {reminders(2), {Action::Dismiss{}}, {"silence reminders"}, false},
        {meeting(),
         {Action::OpenMeeting{IslandMeetingFocus{IslandMeetingFocus::Recording{}}}},
         {"meetings"},
         true},
    };
    for (const auto& testCase : cases) {
        QueueHarness test;
        test.queue.post(testCase.onShow);
        test.queue.handle(testCase.action);
        EXPECT_EQ(test.effectLog, testCase.effects);
        EXPECT_EQ(test.showing(testCase.onShow), testCase.stays);
    }
}

TEST_F(IslandNoticeQueueTest, NextNoticeSilencesTheRemindersUnlessTheyAreKept) {
    queue.post(reminders(2));
    queue.showNextNotice(true);
    EXPECT_TRUE(effectLog.empty());
    queue.post(reminders(2));
    queue.showNextNotice();
    EXPECT_EQ(effectLog, std::vector<std::string>{"silence reminders"});
}

TEST_F(IslandNoticeQueueTest, WithdrawingADisplayRemovesItsNoticesOnly) {
    const auto own = displayQuestion(5);
    queue.post(own);
    const auto power = battery();
    queue.post(power);
    queue.enqueue(displayQuestion(5));
    queue.enqueue(displayQuestion(6));
    const auto other = queue.pendingNotices().back();
    queue.withdrawDisplayNotices(5);
    EXPECT_TRUE(showing(power));
    EXPECT_EQ(queue.pendingNotices(), std::deque<IslandNotice>{other});

    // Another display's question on show stays.
    queue.withdrawDisplayNotices(9);
    EXPECT_TRUE(showing(power));
}

TEST_F(IslandNoticeQueueTest, ADisplayQuestionLastsUntilItsDeadline) {
    const auto question = displayQuestion(1, 30);
    queue.post(question);
    advance(29.9);
    EXPECT_TRUE(showing(question));
    advance(0.1);
    EXPECT_FALSE(showing(question));
}

}  // namespace
}  // namespace korvane
