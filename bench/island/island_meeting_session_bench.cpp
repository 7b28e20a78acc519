// The meeting session panel's redraws on a long meeting, with the meetings coordinator over sims:
//  - chooser redraw: the write-up chooser's rows read again and again on a two-hour transcript
//    (2,400 lines, one every three seconds) with a small remote window, so that every kind needs
//    several parts. The counter gives the pass counts made per redraw (goal: none once each kind
//    was counted; four again, one per kind, after the transcript, the engine or the setup change).
//  - threads read again: the Notes tab's thread, pager and byline read after the same 200
//    answers were published again (goal: no regrouping; the counter gives regroupings per read);
//  - editor keystrokes: 20 kB of notes typed one character at a time, 0.1 s apart, with a 0.7 s
//    pause after every 50 characters (goal: one setter call per keystroke and one save per pause).
// Times are of whatever build it is made in; the counters are the goal.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>
#include <string>
#include <vector>

#include "bench/testing/coordinator_bench_world.h"
#include "island/meetings/session/island_meeting_notes_writer.h"
#include "island/views/meetings/session/notes/island_meeting_notes_tab_model.h"
#include "island/views/meetings/session/notes/island_meeting_output_chooser_model.h"
#include "meetings/page/island_meetings_navigation.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "settings/app_settings_assistant.h"

namespace korvane {
namespace {

// The meetings coordinator over sims, showing a meeting of `lines` lines three seconds apart.
struct MeetingSessionWorld : CoordinatorBenchWorld {
    explicit MeetingSessionWorld(std::size_t lines)
        : CoordinatorBenchWorld(AssistantCoordinatorKind::meetings) {
        RemoteModel model;
        model.name = "qwen";
        model.contextWindow = 8192;
        saveRemoteModel(settings, model);
        settings.assistantMeetingEngineID.set("remote:" + model.id.toString());
        std::vector<AssistantUtterance> said;
        said.reserve(lines);
        for (std::size_t i = 0; i < lines; ++i)
            said.push_back(AssistantUtterance::spoken(
                i % 2 == 0 ? AssistantUtterance::Speaker::them : AssistantUtterance::Speaker::you,
                "Line " + std::to_string(i) +
                    " of a long planning meeting about the quarterly numbers and who does what.",
                mainQueue.now() + std::chrono::seconds(3 * i)));
        coordinator.utterances.set(std::move(said));
    }

    IslandMeetingsNavigation navigation;
};

constexpr std::size_t kTwoHourLines = 2400;

QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "island_meeting_session_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

// Redraws with nothing changed: the counts are made by the first redraw only.
void chooserRedraw(benchmark::State& state) {
    application();
    MeetingSessionWorld world(kTwoHourLines);
    IslandMeetingOutputChooserModel chooser(world.coordinator, world.settings, world.navigation);
    chooser.rows();
    const std::size_t before = chooser.passCountsForTest().countsMadeForTest();
    std::int64_t redraws = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(chooser.rows());
        ++redraws;
    }
    state.counters["counts_per_redraw"] =
        double(chooser.passCountsForTest().countsMadeForTest() - before) / double(redraws);
    state.counters["notes_passes"] =
        double(world.coordinator.passCount(AssistantMeetingOutput::notes));
}
BENCHMARK(chooserRedraw);

// A new line before each redraw: every kind is counted once more.
void chooserRedrawAfterALine(benchmark::State& state) {
    application();
    MeetingSessionWorld world(kTwoHourLines);
    IslandMeetingOutputChooserModel chooser(world.coordinator, world.settings, world.navigation);
    chooser.rows();
    const std::size_t before = chooser.passCountsForTest().countsMadeForTest();
    std::int64_t redraws = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<AssistantUtterance> lines = world.coordinator.utterances.get();
        lines.push_back(AssistantUtterance::spoken(AssistantUtterance::Speaker::them,
                                                   "One more line.", world.mainQueue.now()));
        world.coordinator.utterances.set(std::move(lines));
        state.ResumeTiming();
        benchmark::DoNotOptimize(chooser.rows());
        benchmark::DoNotOptimize(chooser.rows());
        ++redraws;
    }
    state.counters["counts_per_revision"] =
        double(chooser.passCountsForTest().countsMadeForTest() - before) / double(redraws);
}
BENCHMARK(chooserRedrawAfterALine)->Iterations(20);

// 200 write-ups on show; the same answers published again before each read.
void threadsReadAgain(benchmark::State& state) {
    application();
    MeetingSessionWorld world(10);
    platform::PasteboardSim pasteboard;
    platform::FileChooserSim chooser;
    std::vector<AssistantAnswer> answers;
    for (int index = 0; index < 200; ++index) {
        AssistantAnswer answer;
        answer.text = "## Notes " + std::to_string(index) + "\n- Ship on Friday";
        answer.model = "qwen";
        answer.meetingOutput = AssistantMeetingOutput::notes;
        answers.push_back(std::move(answer));
    }
    AssistantConversation shown = world.coordinator.currentConversation();
    shown.answers = answers;
    world.coordinator.showConversation(shown);
    IslandMeetingNotesTabModel tab({world.coordinator, world.settings, world.navigation,
                                    world.sessions, world.mainQueue, pasteboard, chooser});
    const std::size_t before = tab.threadBuildsForTest();
    std::int64_t reads = 0;
    for (auto _ : state) {
        world.coordinator.answers.set(world.coordinator.answers.get());
        benchmark::DoNotOptimize(tab.answers());
        benchmark::DoNotOptimize(tab.counterText());
        benchmark::DoNotOptimize(tab.byline());
        ++reads;
    }
    state.counters["regroupings_per_read"] =
        double(tab.threadBuildsForTest() - before) / double(reads);
}
BENCHMARK(threadsReadAgain);

// 20 kB typed into the notes editor; a pause of 0.7 s after every 50 keystrokes.
void editorTyping(benchmark::State& state) {
    application();
    MeetingSessionWorld world(10);
    AssistantAnswer notes;
    notes.text = "## Notes";
    notes.model = "qwen";
    AssistantConversation shown = world.coordinator.currentConversation();
    shown.answers = {notes};
    world.coordinator.showConversation(shown);
    IslandMeetingNotesEditor& editor = world.navigation.editor;
    editor.connect(world.mainQueue,
                   islandMeetingNotesWriter(world.coordinator, world.sessions, world.mainQueue));
    constexpr std::size_t kTyped = 20 * 1024;
    std::int64_t keystrokes = 0;
    std::int64_t pauses = 0;
    std::size_t saves = 0;
    for (auto _ : state) {
        editor.begin(notes.id, notes.text);
        const std::size_t savesBefore = editor.savesForTest();
        std::string text = notes.text;
        text.reserve(kTyped + notes.text.size());
        for (std::size_t typed = 0; typed < kTyped; ++typed) {
            text.push_back(typed % 61 == 60 ? '\n' : static_cast<char>('a' + typed % 26));
            editor.setText(text);
            ++keystrokes;
            if (typed % 50 == 49) {
                world.mainQueue.advanceBy(std::chrono::milliseconds(700));
                ++pauses;
            } else {
                world.mainQueue.advanceBy(std::chrono::milliseconds(100));
            }
        }
        saves += editor.savesForTest() - savesBefore;
        editor.finish();
    }
    state.counters["keystrokes"] = double(keystrokes);
    state.counters["saves_per_pause"] = double(saves) / double(pauses);
}
BENCHMARK(editorTyping)->Iterations(1);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
