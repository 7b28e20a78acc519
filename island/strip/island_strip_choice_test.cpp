#include "island/strip/island_strip_choice.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "island/strip/island_activity.h"
#include "island/strip/island_peek_choice.h"

namespace korvane {
namespace {

using C = IslandStripContent;
using PhaseKind = DictationIndicator::Phase::Kind;

struct Activity {
    std::string name;
    // Which field it sets; two activities of one field cannot run together.
    std::string field;
    std::function<void(IslandActivity&)> start;
    C content;
};

// Every activity that fills the strip, from the most pressing to the least.
std::vector<Activity> activitiesInOrder() {
    return {
        {"dictation", "dictation",
         [](IslandActivity& a) {
             a.ridudCarries = true;
             a.dictationPhase = PhaseKind::processing;
         },
         C::dictation},
        {"recording", "recording", [](IslandActivity& a) { a.recordingStrip = true; },
         C::recording},
        {"keyboard lock", "keyboard", [](IslandActivity& a) { a.keyboardLocked = true; },
         C::keyboardLock},
        {"finished timer", "timer", [](IslandActivity& a) { a.timer = TimerStanding::finished; },
         C::timer},
        {"screenshot countdown", "screenshot", [](IslandActivity& a) { a.screenshotStrip = true; },
         C::screenshot},
        {"assistant", "assistant",
         [](IslandActivity& a) {
             a.assistantEnabled = true;
             a.assistantListening = true;
         },
         C::assistant},
        {"muted microphone", "microphone", [](IslandActivity& a) { a.microphoneMuted = true; },
         C::microphoneMuted},
        {"running stopwatch", "stopwatch", [](IslandActivity& a) { a.stopwatchRunning = true; },
         C::stopwatch},
        {"meeting soon", "meeting",
         [](IslandActivity& a) {
             a.meetingSoonEnabled = true;
             a.meetingSoonEvent = true;
         },
         C::meetingSoon},
        {"song", "song",
         [](IslandActivity& a) {
             a.nowPlayingEnabled = true;
             a.nowPlayingLive = true;
         },
         C::song},
        {"running timer", "timer", [](IslandActivity& a) { a.timer = TimerStanding::running; },
         C::timer},
        {"download", "download", [](IslandActivity& a) { a.downloadOnRidud = true; }, C::download},
        {"paused timer", "timer", [](IslandActivity& a) { a.timer = TimerStanding::paused; },
         C::timer},
        {"stopped stopwatch with time", "stopwatchBanked",
         [](IslandActivity& a) { a.stopwatchBanked = true; }, C::stopwatch},
    };
}

TEST(IslandStripChoiceTest, EachActivityAloneShowsItsStripAndTheMorePressingOneWins) {
    EXPECT_EQ(islandStripContentFor(IslandActivity{}), std::nullopt);
    const auto activities = activitiesInOrder();
    for (std::size_t i = 0; i < activities.size(); ++i) {
        IslandActivity alone;
        activities[i].start(alone);
        EXPECT_EQ(islandStripContentFor(alone), activities[i].content) << activities[i].name;
        for (std::size_t j = i + 1; j < activities.size(); ++j) {
            if (activities[i].field == activities[j].field) {
                continue;
            }
            IslandActivity both;
            activities[j].start(both);
            activities[i].start(both);
            EXPECT_EQ(islandStripContentFor(both), activities[i].content)
                << activities[i].name << " over " << activities[j].name;
        }
    }
}

TEST(IslandStripChoiceTest, ActivitiesTheSettingsOrTheIslandLeaveOutShowNothing) {
    struct Case {
        const char* name;
        std::function<void(IslandActivity&)> start;
    };
    const std::vector<Case> cases = {
        {"dictation the island does not carry",
         [](IslandActivity& a) { a.dictationPhase = PhaseKind::recording; }},
        {"idle dictation", [](IslandActivity& a) { a.ridudCarries = true; }},
        {"recording result still pending",
         [](IslandActivity& a) { a.recordingResultPending = true; }},
        {"assistant listening, island assistant off",
         [](IslandActivity& a) { a.assistantListening = true; }},
        {"meeting soon, setting off", [](IslandActivity& a) { a.meetingSoonEvent = true; }},
        {"song live, setting off", [](IslandActivity& a) { a.nowPlayingLive = true; }},
        {"previews alone", [](IslandActivity& a) { a.screenshotPreview = a.colorPreview = true; }},
    };
    for (const auto& c : cases) {
        IslandActivity activity;
        c.start(activity);
        EXPECT_EQ(islandStripContentFor(activity), std::nullopt) << c.name;
    }
}

TEST(IslandPeekChoiceTest, PicksThePeekCardByPrecedence) {
    struct Case {
        const char* name;
        std::function<void(IslandActivity&)> set;
        std::optional<C> strip;
        IslandPeek peek;
        bool meetingPrompt = false;
    };
    const std::vector<Case> cases = {
        {"nothing at all", [](IslandActivity&) {}, std::nullopt, IslandPeek::song},
        {"meeting prompt over a finished timer and dictation",
         [](IslandActivity& a) { a.timer = TimerStanding::finished; }, C::dictation,
         IslandPeek::meetingPrompt, true},
        {"finished timer over dictation",
         [](IslandActivity& a) { a.timer = TimerStanding::finished; }, C::dictation,
         IslandPeek::timerAlert},
        {"dictation strip over a pending recording",
         [](IslandActivity& a) { a.recordingResultPending = true; }, C::dictation,
         IslandPeek::dictation},
        {"recording finishing over previews",
         [](IslandActivity& a) {
             a.recordingResultPending = true;
             a.screenshotPreview = a.colorPreview = true;
         },
         C::assistant, IslandPeek::recording},
        {"screenshot preview over colour preview",
         [](IslandActivity& a) { a.screenshotPreview = a.colorPreview = true; }, std::nullopt,
         IslandPeek::screenshot},
        {"colour preview over the assistant strip",
         [](IslandActivity& a) { a.colorPreview = true; }, C::assistant, IslandPeek::color},
        {"assistant strip", [](IslandActivity&) {}, C::assistant, IslandPeek::assistant},
        {"muted microphone strip", [](IslandActivity&) {}, C::microphoneMuted,
         IslandPeek::microphone},
        {"meeting-soon strip", [](IslandActivity&) {}, C::meetingSoon, IslandPeek::meetingSoon},
        {"other strips show the song", [](IslandActivity&) {}, C::stopwatch, IslandPeek::song},
        {"running timer strip shows the song",
         [](IslandActivity& a) { a.timer = TimerStanding::running; }, C::timer, IslandPeek::song},
    };
    for (const auto& c : cases) {
        IslandActivity activity;
        c.set(activity);
        EXPECT_EQ(islandPeekFor(c.meetingPrompt, activity, c.strip), c.peek) << c.name;
    }
}

}  // namespace
}  // namespace korvane
