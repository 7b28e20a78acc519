#include "capture/recording/segmented_screen_recording_service.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "capture/recording/screen_recording_file_name.h"
#include "capture/recording/testing/concatenating_movie_files.h"
#include "capture/recording/testing/screen_recording_service_sim.h"
#include "core/files/folder_is_usable.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/log_capture.h"
#include "core/testing/temp_folder.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/media/movie_files_sim.h"
#include "platform/sim/media/movie_gifs_sim.h"

namespace korvane {
namespace segmented_screen_recording_service_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Kind = ScreenRecordingService::Status::Kind;
using Report = ScreenRecordingReport::Kind;
using Failure = ScreenRecordingFailure::Kind;
using EngineResult = Result<void, ScreenRecordingEngineError>;
using Mic = platform::MicrophoneAuthorization;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// What every engine of one test was asked, in order, and the answers it still owes.
struct EngineLog {
    std::vector<std::string> calls;
    std::deque<std::function<void()>> owed;
    // Answers at once instead of owing the answer.
    bool answersAtOnce = true;
    // Writes a segment file when it begins one.
    bool writesSegments = true;
    bool startFails = false;
    bool segmentStepsFail = false;

    // Gives the oldest owed answer; false when none is owed.
    bool answerNext() {
        if (owed.empty())
            return false;
        auto answer = std::move(owed.front());
        owed.pop_front();
        answer();
        return true;
    }
};

// An engine that logs its calls and writes "segment <name>" into each segment it begins.
class FakeEngine final : public ScreenRecordingEngine {
public:
    explicit FakeEngine(EngineLog& log) : log_(log) {}

    void start(const ScreenRecordingTarget& target, const ScreenRecordingOptions&,
               std::vector<std::uint32_t> leavingOut, fs::path segment, Done done) override {
        std::string line = "start " + testing::ScreenRecordingServiceSim::describe(target) + " " +
                           segment.filename().string();
        for (std::uint32_t window : leavingOut)
            line += " -" + std::to_string(window);
        log_.calls.push_back(line);
        answer([this, segment, done = std::move(done)] {
            if (log_.startFails)
                return done(fail(ScreenRecordingEngineError{ScreenshotError::noDisplay}));
            write(segment);
            done({});
        });
    }
    void beginSegment(fs::path segment, Done done) override {
        log_.calls.push_back("beginSegment " + segment.filename().string());
        answer([this, segment, done = std::move(done)] {
            if (log_.segmentStepsFail)
                return done(fail(ScreenRecordingEngineError{Error{"encoder", "Encoder gone."}}));
            write(segment);
            done({});
        });
    }
    void endSegment(Done done) override {
        log_.calls.push_back("endSegment");
        answer([this, done = std::move(done)] {
            if (log_.segmentStepsFail)
                return done(fail(ScreenRecordingEngineError{Error{"encoder", "Encoder gone."}}));
            done({});
        });
    }
    void stop(std::function<void()> done) override {
        log_.calls.push_back("stop");
        answer(std::move(done));
    }

private:
    void answer(std::function<void()> reply) {
        if (log_.answersAtOnce)
            reply();
        else
            log_.owed.push_back(std::move(reply));
    }
    void write(const fs::path& segment) {
        if (!log_.writesSegments)
            return;
        writeFile(segment, "segment " + segment.filename().string() + ";");
        // Private, as the recorder's own files are.
        fs::permissions(segment, fs::perms::owner_read | fs::perms::owner_write);
    }

    EngineLog& log_;
};

const ScreenRecordingTarget kScreen{ScreenRecordingTarget::Screen{1}};
const ScreenRecordingTarget kWindow{ScreenRecordingTarget::Window{77}};

// The service over fakes and a temporary folder: "Chosen" is the chosen folder, "Videos" the
// fallback, "work" the folder of work folders. Folders are tested with folderIsUsable unless a
// test answers itself.
// Writes each step the service tells its recording observer into `events` ("willStart screen 1",
// "didEnd", "didFinish").
class RecordingObserverLog final : public ScreenRecordingObserver {
public:
    explicit RecordingObserverLog(std::vector<std::string>& events) : events_(events) {}
    void willStart(const ScreenRecordingTarget& target) override {
        events_.push_back("willStart " + testing::ScreenRecordingServiceSim::describe(target));
    }
    void didEnd() override { events_.push_back("didEnd"); }
    void didFinish() override { events_.push_back("didFinish"); }

private:
    std::vector<std::string>& events_;
};

struct RecordingRig {
    korvane::testing::TempFolder temp;
    ManualScheduler main;
    ManualExecutor work;
    platform::PasteboardSim pasteboard;
    korvane::testing::ConcatenatingMovieFiles movies;
    platform::MovieGifsSim gifs;
    EngineLog engines;
    std::vector<FakeEngine*> made;
    ScreenRecordingOptions options;
    std::optional<fs::path> fallback;
    bool permission = true;
    Mic microphone = Mic::authorized;
    std::optional<bool> microphoneAnswer;  // none: the request waits
    std::function<void(bool)> pendingMicrophone;
    bool answerFolderChecks = true;
    std::vector<fs::path> checkedFolders;
    std::function<void(bool)> pendingCheck;
    std::vector<std::string> events;
    RecordingObserverLog observer{events};
    std::vector<fs::path> recycled, revealed;
    // Where the work folders go; "work" in the temporary folder unless a test moves it.
    fs::path workRoot;
    std::unique_ptr<SegmentedScreenRecordingService> service;

    RecordingRig() {
        workRoot = temp.path() / "work";
        options.countdown = 0;
        options.folder = temp.path() / "Chosen";
        fallback = temp.path() / "Videos";
        service = std::make_unique<SegmentedScreenRecordingService>(environment());
        service->recordingObserver = &observer;
        service->report = [this](const ScreenRecordingReport& report) {
            events.push_back("report " + std::to_string(static_cast<int>(report.kind)) + " " +
                             report.fallback + " " + report.folder);
        };
    }

    ScreenRecordingEnvironment environment() {
        return ScreenRecordingEnvironment{
            .makeEngine =
                [this] {
                    auto engine = std::make_unique<FakeEngine>(engines);
                    made.push_back(engine.get());
                    return engine;
                },
            .hasPermission = [this] { return permission; },
            .requestPermission = [this] { events.push_back("requestPermission"); },
            .microphoneStatus = [this] { return microphone; },
            .requestMicrophone =
                [this](std::function<void(bool)> done) {
                    events.push_back("requestMicrophone");
                    if (microphoneAnswer)
                        main.post([done, granted = *microphoneAnswer] { done(granted); });
                    else
                        pendingMicrophone = std::move(done);
                },
            .options = [this] { return options; },
            .pasteboard = pasteboard,
            .recycle =
                [this](const ScreenRecordingEnvironment::Files& files) {
                    recycled.insert(recycled.end(), files.begin(), files.end());
                },
            .reveal =
                [this](const ScreenRecordingEnvironment::Files& files) {
                    revealed.insert(revealed.end(), files.begin(), files.end());
                },
            .now = [this] { return main.now(); },
            .sleep = [this](Duration delay,
                            std::function<void()> then) { return main.after(delay, then); },
            .workDirectory = [this] { return workRoot; },
            .checkFolder =
                [this](fs::path folder, std::function<void(bool)> done) {
                    checkedFolders.push_back(folder);
                    if (!answerFolderChecks) {
                        pendingCheck = std::move(done);
                        return;
                    }
                    work.post([this, folder, done] {
                        const bool usable = folderIsUsable(folder);
                        main.post([done, usable] { done(usable); });
                    });
                },
            .fallbackFolder = [this] { return fallback; },
            .movies = movies,
            .gifs = gifs,
            .movieWork = work,
            .mainQueue = main,
        };
    }

    SegmentedScreenRecordingService& s() { return *service; }
    Kind kind() { return s().status.get().kind; }

    // Runs the main queue and the background work until neither has anything left.
    void settle() {
        while (main.runPending() + work.runAll() > 0) {
        }
    }

    // Starts a screen recording without countdown and lets capture begin.
    void record(const ScreenRecordingTarget& target = kScreen) {
        s().start(target);
        settle();
    }

    // The work folders in "work".
    std::vector<fs::path> workFolders() const {
        std::vector<fs::path> found;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(workRoot, error))
            found.push_back(entry.path());
        return found;
    }

    std::vector<fs::path> filesIn(const fs::path& folder) const {
        std::vector<fs::path> found;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error))
            found.push_back(entry.path().filename());
        std::sort(found.begin(), found.end());
        return found;
    }

    const ScreenRecordingResult* result() {
        const auto& preview = s().preview.get();
        return preview ? std::get_if<ScreenRecordingResult>(&preview->value) : nullptr;
    }
    std::optional<ScreenRecordingFailure> failure() {
        const auto& preview = s().preview.get();
        if (!preview)
            return std::nullopt;
        if (const auto* shown = std::get_if<ScreenRecordingFailure>(&preview->value))
            return *shown;
        return std::nullopt;
    }

    // The base name a recording started now gets.
    std::string baseName() const { return screenRecordingFileName(main.now(), {}); }
};

std::string reportLine(Report kind, const std::string& fallback = {},
                       const std::string& folder = {}) {
    return "report " + std::to_string(static_cast<int>(kind)) + " " + fallback + " " + folder;
}

// --- the requests in each status

TEST(SegmentedScreenRecordingServiceTest, EachRequestDoesWhatItsStatusAllows) {
    enum class From { idle, countingDown, recording, finishing };
    enum class Request { start, stop, cancelCountdown, togglePause, discard };
    struct Case {
        From from;
        Request request;
        Kind after;
        std::vector<std::string> events;  // after the setting up
        std::vector<std::string> engineCalls;
    };
    const std::string screen = "willStart screen 1";
    const Case cases[] = {
        {From::idle, Request::start, Kind::recording, {screen}, {"start screen 1 1.mp4"}},
        {From::idle, Request::stop, Kind::idle, {}, {}},
        {From::idle, Request::cancelCountdown, Kind::idle, {}, {}},
        {From::idle, Request::togglePause, Kind::idle, {}, {}},
        {From::idle, Request::discard, Kind::idle, {}, {}},
        {From::countingDown, Request::start, Kind::countingDown, {}, {}},
        {From::countingDown, Request::stop, Kind::idle, {"didEnd"}, {}},
        {From::countingDown, Request::cancelCountdown, Kind::idle, {"didEnd"}, {}},
        {From::countingDown, Request::togglePause, Kind::countingDown, {}, {}},
        {From::countingDown, Request::discard, Kind::idle, {"didEnd"}, {}},
        {From::recording, Request::start, Kind::recording, {}, {}},
        {From::recording, Request::stop, Kind::idle, {"didEnd", "didFinish"}, {"stop"}},
        {From::recording, Request::cancelCountdown, Kind::recording, {}, {}},
        {From::recording, Request::togglePause, Kind::recording, {}, {"endSegment"}},
        {From::recording,
         Request::discard,
         Kind::idle,
         {"didEnd", reportLine(Report::discarded)},
         {"stop"}},
        {From::finishing, Request::start, Kind::finishing, {}, {}},
        {From::finishing, Request::stop, Kind::finishing, {}, {}},
        {From::finishing, Request::cancelCountdown, Kind::finishing, {}, {}},
        {From::finishing, Request::togglePause, Kind::finishing, {}, {}},
        {From::finishing, Request::discard, Kind::finishing, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << static_cast<int>(c.from) << " request "
                                          << static_cast<int>(c.request));
        RecordingRig rig;
        switch (c.from) {
            case From::idle:
                break;
            case From::countingDown:
                rig.options.countdown = 3;
                rig.record();
                break;
            case From::recording:
                rig.record();
                break;
            case From::finishing:
                rig.record();
                // The engine's stop stays unanswered, so the recording stays in finishing.
                rig.engines.answersAtOnce = false;
                rig.s().stop();
                rig.settle();
                break;
        }
        rig.events.clear();
        rig.engines.calls.clear();
        switch (c.request) {
            case Request::start:
                rig.s().start(kScreen);
                break;
            case Request::stop:
                rig.s().stop();
                break;
            case Request::cancelCountdown:
                rig.s().cancelCountdown();
                break;
            case Request::togglePause:
                rig.s().togglePause();
                break;
            case Request::discard:
                rig.s().discard();
                break;
        }
        rig.settle();
        EXPECT_EQ(rig.kind(), c.after);
        EXPECT_EQ(rig.events, c.events);
        EXPECT_EQ(rig.engines.calls, c.engineCalls);
    }
}

// --- countdown

TEST(SegmentedScreenRecordingServiceTest, ACountdownAnnouncesOnceAndCaptureBeginsWhenItEnds) {
    RecordingRig rig;
    rig.options.countdown = 3;
    rig.s().windowsToLeaveOut = [] { return std::vector<std::uint32_t>{5, 9}; };
    const WallTime startedAt = rig.main.now();
    rig.s().start(kWindow);
    rig.settle();

    EXPECT_EQ(rig.kind(), Kind::countingDown);
    EXPECT_EQ(rig.s().status.get().endsAt, startedAt + 3s);
    EXPECT_EQ(rig.s().status.get().target, kWindow);
    ASSERT_TRUE(rig.s().stripState());
    EXPECT_EQ(
        rig.s().stripState()->value,
        (ScreenRecordingStripState{ScreenRecordingStripState::Countdown{startedAt + 3s}}.value));
    EXPECT_EQ(rig.events, (std::vector<std::string>{"willStart window 77"}));
    EXPECT_TRUE(rig.made.empty());
    EXPECT_FALSE(rig.s().recordingOptions.get());

    rig.main.advanceBy(2900ms);
    EXPECT_EQ(rig.kind(), Kind::countingDown);
    rig.main.advanceBy(100ms);
    rig.settle();
    EXPECT_EQ(rig.kind(), Kind::recording);
    EXPECT_EQ(rig.s().status.get().clock,
              (ScreenRecordingClock{.runningSince = startedAt + 3s, .banked = 0}));
    EXPECT_EQ(rig.events, (std::vector<std::string>{"willStart window 77"}));
    EXPECT_EQ(rig.engines.calls, (std::vector<std::string>{"start window 77 1.mp4 -5 -9"}));
    EXPECT_EQ(rig.s().recordingOptions.get(), rig.options);
}

TEST(SegmentedScreenRecordingServiceTest, StoppingACountdownSavesNothingAndMakesNoWorkFolder) {
    RecordingRig rig;
    rig.options.countdown = 3;
    rig.s().preview.set(ScreenRecordingPreview{ScreenRecordingPreview::Gif{"/tmp/old.gif"}});
    rig.record();
    // A start clears the last preview.
    EXPECT_FALSE(rig.s().preview.get());
    rig.s().stop();
    rig.main.advanceBy(5s);
    rig.settle();
    EXPECT_EQ(rig.kind(), Kind::idle);
    EXPECT_EQ(rig.events, (std::vector<std::string>{"willStart screen 1", "didEnd"}));
    EXPECT_FALSE(rig.s().preview.get());
    EXPECT_TRUE(rig.made.empty());
    EXPECT_TRUE(rig.workFolders().empty());
}

TEST(SegmentedScreenRecordingServiceTest, ACancelledCountdownDoesNotStartTheNextOneEarly) {
    RecordingRig rig;
    rig.options.countdown = 3;
    rig.record();
    rig.main.advanceBy(2s);
    rig.s().cancelCountdown();
    rig.record();
    // The first countdown would have ended now.
    rig.main.advanceBy(1500ms);
    rig.settle();
    EXPECT_EQ(rig.kind(), Kind::countingDown);
    EXPECT_TRUE(rig.made.empty());
    rig.main.advanceBy(1500ms);
    rig.settle();
    EXPECT_EQ(rig.kind(), Kind::recording);
    EXPECT_EQ(rig.made.size(), 1u);
}

// --- pause and resume

TEST(SegmentedScreenRecordingServiceTest, PauseAndResumeWriteNumberedSegmentsInOneWorkFolder) {
    struct Case {
        ScreenRecordingFormat format;
        const char* extension;
    };
    for (const Case c :
         {Case{ScreenRecordingFormat::mp4, "mp4"}, Case{ScreenRecordingFormat::hevc, "mov"}}) {
        SCOPED_TRACE(c.extension);
        RecordingRig rig;
        rig.options.format = c.format;
        const WallTime startedAt = rig.main.now();
        rig.record();
        ASSERT_TRUE(rig.s().workFolderForTest());
        const fs::path folder = *rig.s().workFolderForTest();
        EXPECT_EQ(folder.parent_path(), rig.temp.path() / "work");
        const std::string name = folder.filename().string();
        ASSERT_EQ(name.rfind(SegmentedScreenRecordingService::kWorkFolderPrefix, 0), 0u);
        EXPECT_TRUE(Uuid::parse(name.substr(18)));

        rig.main.advanceBy(2s);
        rig.s().togglePause();
        rig.settle();
        EXPECT_EQ(rig.s().status.get().clock,
                  (ScreenRecordingClock{.runningSince = std::nullopt, .banked = 2}));
        rig.main.advanceBy(10s);
        rig.s().togglePause();
        rig.settle();
        EXPECT_EQ(rig.s().status.get().clock,
                  (ScreenRecordingClock{.runningSince = startedAt + 12s, .banked = 2}));
        rig.s().togglePause();
        rig.s().togglePause();
        rig.settle();

        const std::string ext = c.extension;
        EXPECT_EQ(rig.s().segmentsForTest(),
                  (std::vector<fs::path>{folder / ("1." + ext), folder / ("2." + ext),
                                         folder / ("3." + ext)}));
        EXPECT_EQ(rig.engines.calls,
                  (std::vector<std::string>{"start screen 1 1." + ext, "endSegment",
                                            "beginSegment 2." + ext, "endSegment",
                                            "beginSegment 3." + ext}));
        EXPECT_EQ(rig.workFolders(), (std::vector<fs::path>{folder}));
    }
}

TEST(SegmentedScreenRecordingServiceTest, EngineCallsReachTheEngineOneAfterTheOtherInOrder) {
    RecordingRig rig;
    rig.engines.answersAtOnce = false;
    rig.record();
    rig.s().togglePause();
    rig.s().togglePause();
    rig.s().stop();
    rig.settle();
    const std::vector<std::string> all{"start screen 1 1.mp4", "endSegment", "beginSegment 2.mp4",
                                       "stop"};
    for (std::size_t answered = 0; answered < all.size(); ++answered) {
        SCOPED_TRACE(answered);
        // Only the next call has reached the engine; it waits for the answer.
        EXPECT_EQ(rig.engines.calls,
                  std::vector<std::string>(all.begin(), all.begin() + answered + 1));
        EXPECT_EQ(rig.kind(), Kind::finishing);
        ASSERT_TRUE(rig.engines.answerNext());
        rig.settle();
    }
    EXPECT_EQ(rig.kind(), Kind::idle);
    ASSERT_TRUE(rig.result());
    EXPECT_EQ(rig.movies.calls.front(), "join h264 1.mp4 2.mp4 -> " + rig.baseName() + ".mp4");
}

// --- discard

TEST(SegmentedScreenRecordingServiceTest, DiscardSavesNothingAndRemovesTheWorkFolderAfterStop) {
    RecordingRig rig;
    rig.record();
    rig.engines.answersAtOnce = false;
    rig.s().togglePause();
    const fs::path folder = *rig.s().workFolderForTest();
    rig.s().discard();
    rig.settle();

    EXPECT_EQ(rig.kind(), Kind::idle);
    EXPECT_EQ(rig.events, (std::vector<std::string>{"willStart screen 1", "didEnd",
                                                    reportLine(Report::discarded)}));
    EXPECT_FALSE(rig.s().preview.get());
    EXPECT_FALSE(rig.s().recordingOptions.get());
    // The stop waits for the queued end of the segment, and the folder for the stop.
    EXPECT_EQ(rig.engines.calls, (std::vector<std::string>{"start screen 1 1.mp4", "endSegment"}));
    EXPECT_TRUE(fs::exists(folder));
    ASSERT_TRUE(rig.engines.answerNext());
    rig.settle();
    EXPECT_EQ(rig.engines.calls.back(), "stop");
    EXPECT_TRUE(fs::exists(folder));
    ASSERT_TRUE(rig.engines.answerNext());
    rig.settle();
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(rig.filesIn(rig.options.folder).empty());
    EXPECT_TRUE(rig.movies.calls.empty());
}

// --- stale answers

TEST(SegmentedScreenRecordingServiceTest, AnswersOfADiscardedCaptureDoNotTouchTheNextOne) {
    RecordingRig rig;
    rig.engines.answersAtOnce = false;
    rig.record();
    rig.s().togglePause();
    rig.s().discard();
    rig.settle();
    // The next capture runs while the discarded one's engine still owes its answers.
    rig.engines.answersAtOnce = true;
    rig.record();
    ASSERT_EQ(rig.made.size(), 2u);
    ASSERT_EQ(rig.kind(), Kind::recording);
    const auto clockBefore = rig.s().status.get().clock;

    korvane::testing::LogCapture log("ScreenRecording");
    rig.engines.startFails = true;
    rig.engines.segmentStepsFail = true;
    while (rig.engines.answerNext())
        rig.settle();
    EXPECT_EQ(rig.kind(), Kind::recording);
    EXPECT_EQ(rig.s().status.get().clock, clockBefore);
    EXPECT_FALSE(rig.s().preview.get());
    // The failed end of the old segment is only logged.
    EXPECT_EQ(log.messages(),
              (std::vector<std::string>{"Couldn't pause or resume the recording: Encoder gone."}));
}

// --- failures before and while starting

TEST(SegmentedScreenRecordingServiceTest, AFailedCheckShowsItsFailureAndRecordsNothing) {
    struct Case {
        const char* name;
        std::function<void(RecordingRig&)> arrange;
        ScreenRecordingFailure failure;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"no permission",
         [](RecordingRig& rig) { rig.permission = false; },
         {Failure::permission, ""},
         {"requestPermission", "didFinish"}},
        {"the folder is a file",
         [](RecordingRig& rig) {
             rig.options.folder = rig.temp.path() / "Movie Folder";
             writeFile(rig.options.folder, "");
         },
         {Failure::folder, "Movie Folder"},
         {"didFinish"}},
        {"microphone denied",
         [](RecordingRig& rig) {
             rig.options.microphone = true;
             rig.microphone = Mic::denied;
         },
         {Failure::microphone, ""},
         {"didFinish"}},
        {"microphone restricted",
         [](RecordingRig& rig) {
             rig.options.microphone = true;
             rig.microphone = Mic::restricted;
         },
         {Failure::microphone, ""},
         {"didFinish"}},
        {"microphone refused when asked",
         [](RecordingRig& rig) {
             rig.options.microphone = true;
             rig.microphone = Mic::notDetermined;
             rig.microphoneAnswer = false;
         },
         {Failure::microphone, ""},
         {"requestMicrophone", "didFinish"}},
        {"the engine cannot start",
         [](RecordingRig& rig) { rig.engines.startFails = true; },
         {Failure::failed, ""},
         {"willStart screen 1", "didEnd", "didFinish"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingRig rig;
        c.arrange(rig);
        korvane::testing::LogCapture log("ScreenRecording");
        rig.record();
        EXPECT_EQ(rig.kind(), Kind::idle);
        // A folder failure carries where the folder is, so it can be shown.
        ScreenRecordingFailure expected = c.failure;
        if (expected.kind == Failure::folder)
            expected.location = rig.options.folder;
        EXPECT_EQ(rig.failure(), expected);
        EXPECT_EQ(rig.events, c.events);
        EXPECT_TRUE(rig.workFolders().empty());
        EXPECT_FALSE(rig.s().recordingOptions.get());
        const std::vector<std::string> logged =
            c.failure.kind == Failure::failed
                ? std::vector<std::string>{"Recording didn't start: The display to record is not "
                                           "there."}
                : std::vector<std::string>{};
        EXPECT_EQ(log.messages(), logged);
    }
}

TEST(SegmentedScreenRecordingServiceTest, OnlyUsableFoldersAreRemembered) {
    RecordingRig rig;
    rig.answerFolderChecks = false;
    rig.s().start(kScreen);
    // A start while the folder is being tested does nothing.
    rig.s().start(kScreen);
    EXPECT_EQ(rig.checkedFolders.size(), 1u);
    rig.pendingCheck(false);
    rig.settle();
    // The folder by its name, and where it is, so the card can show it.
    EXPECT_EQ(rig.failure(),
              (ScreenRecordingFailure{Failure::folder, "Chosen", rig.checkedFolders.front()}));
    EXPECT_EQ(rig.checkedFolders.front().filename(), "Chosen");

    rig.s().start(kScreen);
    ASSERT_EQ(rig.checkedFolders.size(), 2u);
    rig.pendingCheck(true);
    rig.settle();
    EXPECT_EQ(rig.kind(), Kind::recording);
    rig.s().stop();
    rig.settle();
    rig.s().start(kScreen);
    rig.settle();
    EXPECT_EQ(rig.checkedFolders.size(), 2u);
    EXPECT_EQ(rig.kind(), Kind::recording);
    EXPECT_EQ(rig.s().writableFoldersForTest(), (std::set<fs::path>{rig.options.folder}));
}

TEST(SegmentedScreenRecordingServiceTest, MicrophoneAccessGivenWhenAskedStartsTheRecording) {
    RecordingRig rig;
    rig.options.microphone = true;
    rig.microphone = Mic::notDetermined;
    rig.s().start(kScreen);
    rig.settle();
    EXPECT_EQ(rig.kind(), Kind::idle);
    ASSERT_TRUE(rig.pendingMicrophone);
    rig.pendingMicrophone(true);
    rig.settle();
    EXPECT_EQ(rig.kind(), Kind::recording);
    EXPECT_EQ(rig.events, (std::vector<std::string>{"requestMicrophone", "willStart screen 1"}));
}

TEST(SegmentedScreenRecordingServiceTest, AFailedPauseStopsAndSavesWhatWasWritten) {
    RecordingRig rig;
    rig.record();
    korvane::testing::LogCapture log("ScreenRecording");
    rig.engines.segmentStepsFail = true;
    rig.s().togglePause();
    rig.settle();
    EXPECT_EQ(rig.kind(), Kind::idle);
    EXPECT_EQ(rig.engines.calls,
              (std::vector<std::string>{"start screen 1 1.mp4", "endSegment", "stop"}));
    ASSERT_TRUE(rig.result());
    EXPECT_EQ(readFile(rig.result()->url), "segment 1.mp4;");
    EXPECT_EQ(log.messages().front(), "Couldn't pause or resume the recording: Encoder gone.");
}

TEST(SegmentedScreenRecordingServiceTest, TheSystemEndingTheCaptureStopsLikeTheUser) {
    RecordingRig rig;
    rig.record();
    ASSERT_EQ(rig.made.size(), 1u);
    rig.made.front()->stoppedBySystem();
    rig.settle();
    EXPECT_EQ(rig.kind(), Kind::idle);
    EXPECT_EQ(rig.events, (std::vector<std::string>{"willStart screen 1", "didEnd", "didFinish"}));
    EXPECT_TRUE(rig.result());
}

// --- finishing

TEST(SegmentedScreenRecordingServiceTest, AStopBeforeAnythingWasWrittenShowsAFailure) {
    RecordingRig rig;
    rig.engines.writesSegments = false;
    korvane::testing::LogCapture log("ScreenRecording");
    rig.record();
    rig.s().stop();
    rig.settle();
    EXPECT_EQ(rig.kind(), Kind::idle);
    EXPECT_EQ(rig.failure(), (ScreenRecordingFailure{Failure::failed, ""}));
    EXPECT_TRUE(rig.workFolders().empty());
    EXPECT_EQ(log.messages(),
              (std::vector<std::string>{"The recording couldn't be saved: nothing was written"}));
}

TEST(SegmentedScreenRecordingServiceTest, OneSegmentIsMovedIntoTheChosenFolderReadableByAll) {
    RecordingRig rig;
    rig.movies.movieMetrics = {.duration = 2.5, .pixelWidth = 1279.9, .pixelHeight = 720.2};
    rig.movies.posterSize = platform::PictureSize{640, 360};
    const WallTime startedAt = rig.main.now();
    rig.record(kWindow);
    const fs::path folder = *rig.s().workFolderForTest();
    rig.main.advanceBy(3s);
    rig.s().stop();
    rig.settle();

    const std::string name = screenRecordingFileName(startedAt, {});
    const fs::path saved = rig.options.folder / (name + ".mp4");
    ASSERT_TRUE(rig.result());
    EXPECT_EQ(rig.result()->url, saved);
    EXPECT_EQ(rig.result()->date, startedAt);
    EXPECT_EQ(rig.result()->mode, ScreenRecordingMode::window);
    EXPECT_EQ(rig.result()->duration, 2.5);
    EXPECT_EQ(rig.result()->pixelWidth, 1279);
    EXPECT_EQ(rig.result()->pixelHeight, 720);
    EXPECT_EQ(rig.result()->byteCount, static_cast<std::int64_t>(readFile(saved).size()));
    EXPECT_EQ(readFile(saved), "segment 1.mp4;");
    struct stat info {};
    ASSERT_EQ(::stat(saved.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    EXPECT_FALSE(fs::exists(folder));
    ASSERT_TRUE(rig.s().poster.get());
    EXPECT_EQ(rig.s().poster.get()->size, (platform::PictureSize{640, 360}));
    EXPECT_EQ(rig.movies.calls,
              (std::vector<std::string>{"metrics " + saved.filename().string(),
                                        "poster " + saved.filename().string() + " 640"}));
    EXPECT_EQ(rig.events, (std::vector<std::string>{"willStart window 77", "didEnd", "didFinish"}));
    EXPECT_FALSE(rig.s().recordingOptions.get());
    EXPECT_TRUE(rig.s().segmentsForTest().empty());
}

TEST(SegmentedScreenRecordingServiceTest, ASegmentOnAnotherFileSystemIsCopiedIntoPlace) {
    std::string pattern = "/dev/shm/korvane-test.XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        GTEST_SKIP() << "no memory file system to record into";
    const fs::path memory = pattern;
    RecordingRig rig;
    struct stat memoryInfo {
    }, diskInfo{};
    ASSERT_EQ(::stat(memory.c_str(), &memoryInfo), 0);
    ASSERT_EQ(::stat(rig.temp.path().c_str(), &diskInfo), 0);
    if (memoryInfo.st_dev == diskInfo.st_dev) {
        fs::remove_all(memory);
        GTEST_SKIP() << "/dev/shm is on the same file system as the test folder";
    }
    rig.workRoot = memory;
    rig.record();
    const fs::path folder = *rig.s().workFolderForTest();
    rig.s().stop();
    rig.settle();
    ASSERT_TRUE(rig.result());
    EXPECT_EQ(rig.result()->url.parent_path(), rig.options.folder);
    EXPECT_EQ(readFile(rig.result()->url), "segment 1.mp4;");
    struct stat info {};
    ASSERT_EQ(::stat(rig.result()->url.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    EXPECT_FALSE(fs::exists(folder));
    fs::remove_all(memory);
}

TEST(SegmentedScreenRecordingServiceTest, SeveralSegmentsAreJoinedInOrderAndTheWorkFolderGoes) {
    RecordingRig rig;
    rig.options.format = ScreenRecordingFormat::hevc;
    rig.record();
    const fs::path folder = *rig.s().workFolderForTest();
    for (int step = 0; step < 4; ++step)
        rig.s().togglePause();
    rig.s().stop();
    rig.settle();
    ASSERT_TRUE(rig.result());
    const std::string name = rig.baseName() + ".mov";
    EXPECT_EQ(rig.result()->url, rig.options.folder / name);
    EXPECT_EQ(readFile(rig.result()->url), "segment 1.mov;segment 2.mov;segment 3.mov;");
    EXPECT_EQ(rig.movies.calls.front(), "join hevc 1.mov 2.mov 3.mov -> " + name);
    EXPECT_FALSE(fs::exists(folder));
    // No poster could be made.
    EXPECT_FALSE(rig.s().poster.get());
}

TEST(SegmentedScreenRecordingServiceTest, SegmentsThatWereNeverWrittenAreLeftOutOfTheJoin) {
    RecordingRig rig;
    rig.record();
    rig.s().togglePause();
    rig.settle();
    // The second segment never gets a file.
    rig.engines.writesSegments = false;
    rig.s().togglePause();
    rig.s().stop();
    rig.settle();
    ASSERT_TRUE(rig.result());
    EXPECT_EQ(readFile(rig.result()->url), "segment 1.mp4;");
    EXPECT_TRUE(std::none_of(rig.movies.calls.begin(), rig.movies.calls.end(),
                             [](const std::string& call) { return call.starts_with("join"); }));
}

TEST(SegmentedScreenRecordingServiceTest, AnUnwritableChosenFolderSendsTheMovieToVideos) {
    RecordingRig rig;
    korvane::testing::LogCapture log("ScreenRecording");
    rig.record();
    ASSERT_EQ(rig.s().writableFoldersForTest().count(rig.options.folder), 1u);
    // The chosen folder is replaced by a file while recording.
    fs::remove_all(rig.options.folder);
    writeFile(rig.options.folder, "");
    rig.s().stop();
    rig.settle();

    ASSERT_TRUE(rig.result());
    EXPECT_EQ(rig.result()->url.parent_path(), *rig.fallback);
    EXPECT_EQ(rig.events.back(), reportLine(Report::savedElsewhere, "Videos", "Chosen"));
    EXPECT_EQ(rig.s().writableFoldersForTest().count(rig.options.folder), 0u);
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_TRUE(log.messages().front().starts_with("The recording couldn't be saved in " +
                                                   rig.options.folder.string() + ": "))
        << log.messages().front();
}

TEST(SegmentedScreenRecordingServiceTest, TheVideosFolderChosenThroughADotDotIsTriedOnce) {
    struct Case {
        const char* name;
        bool joinFails;
    };
    for (const Case c : {Case{"saved", false}, Case{"failing", true}}) {
        SCOPED_TRACE(c.name);
        RecordingRig rig;
        fs::create_directories(rig.temp.path() / "Videos" / "Clips");
        rig.options.folder = rig.temp.path() / "Videos" / "Clips" / "..";
        rig.movies.joinFails = c.joinFails;
        korvane::testing::LogCapture log("ScreenRecording");
        rig.record();
        rig.s().togglePause();
        rig.s().togglePause();
        rig.s().stop();
        rig.settle();
        const auto joins =
            std::count_if(rig.movies.calls.begin(), rig.movies.calls.end(),
                          [](const std::string& call) { return call.starts_with("join"); });
        EXPECT_EQ(joins, 1);
        EXPECT_EQ(rig.events.back(), "didFinish");
        if (c.joinFails) {
            EXPECT_EQ(rig.failure(), (ScreenRecordingFailure{Failure::failed, ""}));
        } else {
            ASSERT_TRUE(rig.result());
            EXPECT_EQ(rig.result()->url.parent_path(), rig.options.folder);
        }
    }
}

TEST(SegmentedScreenRecordingServiceTest, WhenEveryFolderFailsTheSegmentsAreKept) {
    RecordingRig rig;
    rig.movies.joinFails = true;
    korvane::testing::LogCapture log("ScreenRecording");
    rig.record();
    const fs::path folder = *rig.s().workFolderForTest();
    rig.s().togglePause();
    rig.s().togglePause();
    rig.s().stop();
    rig.settle();
    EXPECT_EQ(rig.kind(), Kind::idle);
    EXPECT_EQ(rig.failure(), (ScreenRecordingFailure{Failure::failed, ""}));
    EXPECT_EQ(rig.filesIn(folder), (std::vector<fs::path>{"1.mp4", "2.mp4"}));
    const std::vector<std::string> messages = log.messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_TRUE(messages[0].starts_with("The recording couldn't be saved in " +
                                        rig.options.folder.string()));
    EXPECT_TRUE(
        messages[1].starts_with("The recording couldn't be saved in " + rig.fallback->string()));
    EXPECT_EQ(messages[2], "The recording's segments are kept in " + folder.string());
    EXPECT_TRUE(rig.s().writableFoldersForTest().empty());
    EXPECT_TRUE(rig.filesIn(rig.options.folder).empty());
}

TEST(SegmentedScreenRecordingServiceTest, ANameAlreadyTakenGetsTheNextFreeNumber) {
    struct Case {
        std::vector<std::string> taken;  // after the base name
        std::string saved;
    };
    const Case cases[] = {
        {{".mp4"}, " 2.mp4"},
        {{".mp4", " 2.mp4"}, " 3.mp4"},
        {{".mp4", " 3.mp4"}, " 2.mp4"},
        {{".mov"}, ".mp4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        RecordingRig rig;
        fs::create_directories(rig.options.folder);
        for (const std::string& taken : c.taken)
            writeFile(rig.options.folder / (rig.baseName() + taken), "earlier");
        rig.record();
        rig.s().stop();
        rig.settle();
        ASSERT_TRUE(rig.result());
        EXPECT_EQ(rig.result()->url, rig.options.folder / (rig.baseName() + c.saved));
        for (const std::string& taken : c.taken)
            EXPECT_EQ(readFile(rig.options.folder / (rig.baseName() + taken)), "earlier");
    }
}

// --- uses of a finished recording

TEST(SegmentedScreenRecordingServiceTest, UsesActOnFilesThatExistAndReportTheGoneOnes) {
    enum class Use { copy, reveal, remove };
    struct Case {
        Use use;
        bool exists;
        std::vector<std::string> events;
        bool copied, revealed, recycled, previewKept;
    };
    const Case cases[] = {
        {Use::copy, true, {reportLine(Report::copied)}, true, false, false, true},
        {Use::copy, false, {reportLine(Report::unavailable)}, false, false, false, true},
        {Use::reveal, true, {}, false, true, false, true},
        {Use::reveal, false, {reportLine(Report::unavailable)}, false, false, false, true},
        {Use::remove, true, {reportLine(Report::deleted)}, false, false, true, false},
        {Use::remove, false, {reportLine(Report::deleted)}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "use " << static_cast<int>(c.use) << " exists " << c.exists);
        RecordingRig rig;
        const fs::path movie = rig.temp.path() / "My Recording.mp4";
        if (c.exists)
            writeFile(movie, "movie");
        rig.s().preview.set(ScreenRecordingPreview{ScreenRecordingResult{.url = movie}});
        rig.pasteboard.writeText("before");
        switch (c.use) {
            case Use::copy:
                rig.s().copy(movie);
                break;
            case Use::reveal:
                rig.s().reveal(movie);
                break;
            case Use::remove:
                rig.s().deleteRecording(movie);
                break;
        }
        EXPECT_EQ(rig.events, c.events);
        if (c.copied) {
            EXPECT_EQ(rig.pasteboard.contents(),
                      (std::vector<platform::PasteboardRepresentation>{
                          {"text/uri-list",
                           "file://" + rig.temp.path().string() + "/My%20Recording.mp4\r\n"},
                          {"org.nspasteboard.source", "app.korvane"}}));
            EXPECT_EQ(rig.pasteboard.files(), (std::vector<fs::path>{movie}));
        } else {
            EXPECT_EQ(rig.pasteboard.text(), "before");
        }
        EXPECT_EQ(rig.revealed,
                  c.revealed ? std::vector<fs::path>{movie} : std::vector<fs::path>{});
        EXPECT_EQ(rig.recycled,
                  c.recycled ? std::vector<fs::path>{movie} : std::vector<fs::path>{});
        EXPECT_EQ(rig.s().preview.get().has_value(), c.previewKept);
    }
}

TEST(SegmentedScreenRecordingServiceTest, AGifIsMadeBesideTheRecordingOneAtATime) {
    struct Case {
        bool isMovie;
        std::string report;
        bool gifShown;
    };
    const Case cases[] = {
        {true, reportLine(Report::gifSaved), true},
        {false, reportLine(Report::couldntMakeGIF), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "movie " << c.isMovie);
        RecordingRig rig;
        const fs::path movie = rig.temp.path() / "My Recording.mp4";
        const fs::path gif = rig.temp.path() / "My Recording.gif";
        if (c.isMovie)
            ASSERT_TRUE(platform::writeSimMovie(
                movie, {platform::MovieFormat::Codec::h264, 1600, 900, {{2.5, 0xff0000}}}));
        else
            writeFile(movie, "not a movie");
        const ScreenRecordingResult recording{.url = movie, .duration = 2.5};
        rig.s().preview.set(ScreenRecordingPreview{recording});

        rig.s().makeGIF(recording);
        EXPECT_TRUE(rig.s().makingGIF.get());
        // A second ask while the first runs does nothing.
        rig.s().makeGIF(recording);
        rig.settle();

        EXPECT_FALSE(rig.s().makingGIF.get());
        EXPECT_EQ(rig.events, std::vector<std::string>{c.report});
        ASSERT_TRUE(rig.s().preview.get());
        if (c.gifShown) {
            EXPECT_EQ(rig.s().preview.get()->value,
                      (ScreenRecordingPreview{ScreenRecordingPreview::Gif{gif}}.value));
            const std::optional<platform::SimGif> made = platform::readSimGif(gif);
            ASSERT_TRUE(made);
            EXPECT_EQ(made->frames.size(), 25u);
            EXPECT_EQ(made->width, 800);
        } else {
            EXPECT_EQ(rig.s().preview.get()->value, (ScreenRecordingPreview{recording}.value));
            EXPECT_FALSE(fs::exists(gif));
        }
    }
}

}  // namespace segmented_screen_recording_service_test
}  // namespace korvane
