#include "capture/recording/engine/screen_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/run_queue_until.h"
#include "platform/sim/audio/audio_system_sim.h"
#include "platform/sim/display/screen_frames_sim.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/media/movie_writer_sim.h"
#include "platform/testing/temp_folder.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Target = ScreenRecordingTarget;
using EngineResult = Result<void, ScreenRecordingEngineError>;

// A recorder over the sims, with the main queue run by the test.
struct ScreenRecorderSimRig {
    ManualScheduler main;
    platform::ScreensSim screens;
    platform::ScreenFramesSim frames;
    platform::MovieWriterSim movies;
    platform::AudioSystemSim audio;
    platform::testing::TempFolder folder;
    std::unique_ptr<ScreenRecorder> recorder = std::make_unique<ScreenRecorder>(
        ScreenRecorder::Ports{main, screens, frames, movies, audio});

    // Runs the main queue until `done` holds (real time: the recorder's threads run on their own).
    template <class Predicate>
    bool runUntil(Predicate done,
                  std::chrono::milliseconds limit = korvane::testing::kEventDeadline) {
        return korvane::testing::runQueueUntil(main, done, limit);
    }

    std::optional<EngineResult> call(std::function<void(ScreenRecordingEngine::Done)> operation) {
        std::optional<EngineResult> answer;
        operation([&](EngineResult result) { answer = std::move(result); });
        runUntil([&] { return answer.has_value(); });
        return answer;
    }

    std::optional<EngineResult> start(const Target& target, ScreenRecordingOptions options = {}) {
        return call([&](auto done) {
            recorder->start(target, options, {}, folder.path() / "1.mp4", std::move(done));
        });
    }

    bool stop() {
        bool stopped = false;
        recorder->stop([&] { stopped = true; });
        return runUntil([&] { return stopped; });
    }

    std::size_t framesIn(std::size_t movie) {
        const auto all = movies.movies();
        return movie < all.size() ? all[movie].frames.size() : 0;
    }

    // Plays as the audio threads would, 10 ms at a time in real time, while `more` holds:
    // `system` on the system-audio tap and `microphone` on the microphone, each a constant level
    // (a source not started hears nothing), while the main queue runs.
    void playWhile(const std::function<bool()>& more, float system, float microphone) {
        const std::vector<float> systemPiece(480 * 2, system);
        const std::vector<float> microphonePiece(480 * 2, microphone);
        auto next = std::chrono::steady_clock::now();
        while (more()) {
            next += 10ms;
            runUntil([&] { return std::chrono::steady_clock::now() >= next; }, 50ms);
            if (platform::SystemAudioTapSim* tap = audio.systemAudioTap()) {
                const platform::AudioBufferRef ref{systemPiece.data(),
                                                   systemPiece.size() * sizeof(float), 2};
                tap->deliver({std::span(&ref, 1), 480});
            }
            if (platform::AudioInputEngineSim* engine = audio.inputEngine())
                engine->deliverFloat(microphonePiece);
        }
    }

    void play(std::chrono::milliseconds length, float system, float microphone) {
        const auto end = std::chrono::steady_clock::now() + length;
        playWhile([&] { return std::chrono::steady_clock::now() < end; }, system, microphone);
    }

    // Plays until movie `movie` holds `frames` pictures (at most the event deadline): a loaded
    // machine grabs fewer pictures in a given time, and the sound follows the pictures.
    void playUntilPictures(std::size_t movie, std::size_t frames, float system, float microphone) {
        const auto limit = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        playWhile(
            [&] { return framesIn(movie) < frames && std::chrono::steady_clock::now() < limit; },
            system, microphone);
    }
};

// The sound of a movie of the sim writer, first channel, with its level between two times.
struct SimSound {
    std::vector<float> left;

    explicit SimSound(const platform::MovieWriterSim::Movie& movie) {
        for (std::size_t i = 0; i < movie.sound.size(); i += 2)
            left.push_back(movie.sound[i]);
    }
    double seconds() const { return static_cast<double>(left.size()) / 48000.0; }
    float loudest() const {
        float most = 0;
        for (float sample : left)
            most = std::max(most, std::fabs(sample));
        return most;
    }
    // The mean level from `from` seconds to `to` seconds before the end.
    double meanBetween(double from, double beforeEnd) const {
        const auto begin = static_cast<std::size_t>(from * 48000);
        const auto end = left.size() - static_cast<std::size_t>(beforeEnd * 48000);
        double sum = 0;
        for (std::size_t i = begin; i < end; ++i)
            sum += left[i];
        return begin < end ? sum / static_cast<double>(end - begin) : -1;
    }
};

TEST(ScreenRecorderTest, PausingEndsOneSegmentAndResumingOpensTheNextWhileGrabbingGoesOn) {
    ScreenRecorderSimRig rig;
    ScreenRecordingOptions options;
    options.framesPerSecond = 60;
    options.format = ScreenRecordingFormat::hevc;
    const auto started = rig.start(Target{Target::Screen{0}}, options);
    ASSERT_TRUE(started && *started);
    ASSERT_TRUE(rig.runUntil([&] { return rig.framesIn(0) >= 5; }));

    const auto ended = rig.call([&](auto done) { rig.recorder->endSegment(std::move(done)); });
    ASSERT_TRUE(ended && *ended);
    EXPECT_TRUE(rig.movies.movies()[0].finished);
    // Paused: frames are grabbed and let go.
    const int grabsWhenPaused = rig.frames.grabs.load();
    const std::size_t firstLength = rig.framesIn(0);
    ASSERT_TRUE(rig.runUntil([&] { return rig.frames.grabs.load() > grabsWhenPaused + 3; }));
    EXPECT_EQ(rig.framesIn(0), firstLength);
    EXPECT_EQ(rig.movies.movies().size(), 1u);

    const auto resumed = rig.call([&](auto done) {
        rig.recorder->beginSegment(rig.folder.path() / "2.mp4", std::move(done));
    });
    ASSERT_TRUE(resumed && *resumed);
    ASSERT_TRUE(rig.runUntil([&] { return rig.framesIn(1) >= 3; }));
    ASSERT_TRUE(rig.stop());

    const auto movies = rig.movies.movies();
    ASSERT_EQ(movies.size(), 2u);
    for (const auto& movie : movies) {
        EXPECT_TRUE(movie.finished);
        EXPECT_EQ(movie.format.codec, platform::MovieFormat::Codec::hevc);
        EXPECT_EQ(movie.format.framesPerSecond, 60);
        EXPECT_EQ(movie.format.width, 1440);
        EXPECT_EQ(movie.format.height, 900);
        // Each segment counts its frames from 0, in growing order.
        ASSERT_FALSE(movie.frames.empty());
        EXPECT_EQ(movie.frames.front(), 0);
        EXPECT_TRUE(std::is_sorted(movie.frames.begin(), movie.frames.end()));
    }
    EXPECT_EQ(movies[1].path, rig.folder.path() / "2.mp4");
    // A stopped engine never captures again.
    const int grabsAfterStop = rig.frames.grabs.load();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(rig.frames.grabs.load(), grabsAfterStop);
    const auto again = rig.start(Target{Target::Screen{0}});
    ASSERT_TRUE(again && *again);
    EXPECT_EQ(rig.movies.movies().size(), 2u);
}

TEST(ScreenRecorderTest, TargetsThatAreGoneFailWithTheScreenshotErrors) {
    ScreenRecorderSimRig rig;
    const auto window = rig.start(Target{Target::Window{42}});
    ASSERT_TRUE(window && !*window);
    EXPECT_EQ(std::get<ScreenshotError>(window->error()), ScreenshotError::noImage);

    ScreenRecorderSimRig other;
    const auto area = other.start(Target{Target::Area{3, Rect{0, 0, 100, 100}}});
    ASSERT_TRUE(area && !*area);
    EXPECT_EQ(std::get<ScreenshotError>(area->error()), ScreenshotError::noDisplay);
    EXPECT_TRUE(other.movies.movies().empty());

    ScreenRecorderSimRig refused;
    refused.movies.failOpen = true;
    const auto unopened = refused.start(Target{Target::Screen{0}});
    ASSERT_TRUE(unopened && !*unopened);
    EXPECT_TRUE(std::holds_alternative<Error>(unopened->error()));
    EXPECT_EQ(refused.frames.grabs.load(), 0);
}

TEST(ScreenRecorderTest, AWindowThatClosesStopsTheRecordingOnceAndItsSegmentIsKept) {
    ScreenRecorderSimRig rig;
    rig.frames.addWindow(42, 801, 601);
    int systemStops = 0;
    rig.recorder->stoppedBySystem = [&] { ++systemStops; };
    ScreenRecordingOptions options;
    options.showsClicks = true;
    const auto started = rig.start(Target{Target::Window{42}}, options);
    ASSERT_TRUE(started && *started);
    EXPECT_TRUE(rig.frames.opened.at(0).showsClicks);
    EXPECT_TRUE(rig.frames.opened.at(0).showsCursor);
    ASSERT_TRUE(rig.runUntil([&] { return rig.framesIn(0) >= 2; }));
    rig.frames.closeWindow(42);
    ASSERT_TRUE(rig.runUntil([&] { return systemStops == 1; }));
    // The service stops and saves what was written.
    ASSERT_TRUE(rig.stop());
    EXPECT_EQ(systemStops, 1);
    const auto movies = rig.movies.movies();
    ASSERT_EQ(movies.size(), 1u);
    EXPECT_TRUE(movies[0].finished);
    // Odd window sides are lowered to even for the encoder.
    EXPECT_EQ(movies[0].format.width, 800);
    EXPECT_EQ(movies[0].format.height, 600);
}

TEST(ScreenRecorderTest, StopBeforeTheFirstSegmentOpensAnswersStartWithoutCapturing) {
    ScreenRecorderSimRig rig;
    std::optional<EngineResult> started;
    bool stopped = false;
    rig.recorder->start(Target{Target::Screen{0}}, {}, {}, rig.folder.path() / "1.mp4",
                        [&](EngineResult result) { started = std::move(result); });
    rig.recorder->stop([&] { stopped = true; });
    ASSERT_TRUE(rig.runUntil([&] { return started && stopped; }));
    EXPECT_TRUE(*started);
    EXPECT_EQ(rig.frames.grabs.load(), 0);
    ASSERT_EQ(rig.movies.movies().size(), 1u);
    EXPECT_TRUE(rig.movies.movies()[0].finished);
    // Segment calls after stop do nothing.
    const auto begun = rig.call([&](auto done) {
        rig.recorder->beginSegment(rig.folder.path() / "2.mp4", std::move(done));
    });
    ASSERT_TRUE(begun && *begun);
    EXPECT_EQ(rig.movies.movies().size(), 1u);
}

TEST(ScreenRecorderTest, ASegmentThatNeverFinishesIsCarriedOnWithoutAfterFiveSeconds) {
    ScreenRecorderSimRig rig;
    const auto started = rig.start(Target{Target::Screen{0}});
    ASSERT_TRUE(started && *started);
    rig.movies.holdFinishing();
    std::optional<EngineResult> ended;
    rig.recorder->endSegment([&](EngineResult result) { ended = std::move(result); });
    rig.runUntil([&] { return ended.has_value(); }, 100ms);
    EXPECT_FALSE(ended);
    rig.main.advanceBy(4900ms);
    EXPECT_FALSE(ended);
    rig.main.advanceBy(100ms);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(*ended);
    // The late finish report changes nothing; the recording goes on with a new segment.
    rig.movies.release();
    const auto resumed = rig.call([&](auto done) {
        rig.recorder->beginSegment(rig.folder.path() / "2.mp4", std::move(done));
    });
    ASSERT_TRUE(resumed && *resumed);
    ASSERT_TRUE(rig.runUntil([&] { return rig.framesIn(1) >= 1; }));
    ASSERT_TRUE(rig.stop());
    EXPECT_TRUE(rig.movies.movies()[0].finished);
    EXPECT_TRUE(rig.movies.movies()[1].finished);
}

// Destroyed at any moment of a recording, the recorder closes the segment it was writing and
// nothing it left behind runs: its answers are dropped, its threads neither post nor grab again.
// Many rounds, so that the destruction meets the threads at many points of their work.
TEST(ScreenRecorderTest, DestroyedAtAnyMomentItClosesItsSegmentAndNothingOfItRunsAfter) {
    enum class Moment { starting, recording, endingSegment, beginningSegment, stopping };
    const Moment moments[] = {Moment::starting, Moment::recording, Moment::endingSegment,
                              Moment::beginningSegment, Moment::stopping};
    for (int round = 0; round < 8; ++round) {
        for (const Moment moment : moments) {
            SCOPED_TRACE("round " + std::to_string(round) + ", moment " +
                         std::to_string(static_cast<int>(moment)));
            ScreenRecorderSimRig rig;
            int answers = 0;
            const auto counted = [&answers](EngineResult) { ++answers; };
            ScreenRecordingOptions options;
            options.framesPerSecond = 120;
            if (moment == Moment::starting) {
                rig.recorder->start(Target{Target::Screen{0}}, options, {},
                                    rig.folder.path() / "1.mp4", counted);
            } else {
                const auto started = rig.start(Target{Target::Screen{0}}, options);
                ASSERT_TRUE(started && *started);
                ASSERT_TRUE(rig.runUntil([&] { return rig.framesIn(0) >= 1; }));
            }
            if (moment == Moment::endingSegment)
                rig.recorder->endSegment(counted);
            if (moment == Moment::beginningSegment) {
                const auto ended =
                    rig.call([&](auto done) { rig.recorder->endSegment(std::move(done)); });
                ASSERT_TRUE(ended && *ended);
                rig.recorder->beginSegment(rig.folder.path() / "2.mp4", counted);
            }
            if (moment == Moment::stopping)
                rig.recorder->stop([&answers] { ++answers; });
            // Give the threads a moment to post answers for a recorder about to go.
            std::this_thread::sleep_for(std::chrono::milliseconds(round));
            rig.recorder.reset();

            const int grabsAfter = rig.frames.grabs.load();
            rig.main.runPending();
            rig.main.advanceBy(2 * ScreenRecorder::kFinishLimit);
            std::this_thread::sleep_for(20ms);
            rig.main.runPending();
            EXPECT_EQ(answers, 0);
            EXPECT_EQ(rig.frames.grabs.load(), grabsAfter);
            for (const auto& movie : rig.movies.movies())
                EXPECT_TRUE(movie.finished) << movie.path;
        }
    }
}

// A segment that never finishes closing holds destruction no longer than the finish limit; the
// movie is closed on its own once it can be, after the recorder is gone.
TEST(ScreenRecorderTest, DestructionWaitsAtMostTheFinishLimitForASegmentThatWillNotClose) {
    ScreenRecorderSimRig rig;
    const auto started = rig.start(Target{Target::Screen{0}});
    ASSERT_TRUE(started && *started);
    ASSERT_TRUE(rig.runUntil([&] { return rig.framesIn(0) >= 1; }));
    rig.movies.holdFinishing();

    std::atomic<bool> destroyed = false;
    const auto begin = std::chrono::steady_clock::now();
    std::thread destroying([&] {
        rig.recorder.reset();
        destroyed = true;
    });
    // A destructor that waited for the held segment would not return before the release.
    const auto deadline = begin + ScreenRecorder::kFinishLimit + korvane::testing::kEventDeadline;
    while (!destroyed && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    const auto took = std::chrono::steady_clock::now() - begin;
    const bool destroyedInTime = destroyed.load();
    const bool finishedWhenHeld = rig.movies.movies()[0].finished;
    rig.movies.release();  // lets a destructor that waits for the close return after all
    destroying.join();
    ASSERT_TRUE(destroyedInTime) << "the destructor waited for the held segment";
    EXPECT_GE(took, ScreenRecorder::kFinishLimit - 100ms);
    EXPECT_FALSE(finishedWhenHeld);

    // Let go, the encoding thread left behind closes the movie, and posts nothing.
    ASSERT_TRUE(rig.runUntil([&] { return rig.movies.movies()[0].finished; }));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(rig.main.runPending(), 0u);
}

TEST(ScreenRecorderSoundTest, TheOptionsChooseTheSourcesAndTheirSoundFillsTheSegment) {
    ScreenRecorderSimRig silent;
    const auto plain = silent.start(Target{Target::Screen{0}});
    ASSERT_TRUE(plain && *plain);
    EXPECT_EQ(silent.audio.systemAudioTap(), nullptr);
    EXPECT_EQ(silent.audio.inputEngine(), nullptr);
    ASSERT_TRUE(silent.stop());
    EXPECT_FALSE(silent.movies.movies()[0].format.sound);

    ScreenRecorderSimRig rig;
    ScreenRecordingOptions options;
    options.systemAudio = true;
    const auto started = rig.start(Target{Target::Screen{0}}, options);
    ASSERT_TRUE(started && *started);
    ASSERT_NE(rig.audio.systemAudioTap(), nullptr);
    EXPECT_EQ(rig.audio.inputEngine(), nullptr) << "the microphone is off";
    EXPECT_EQ(rig.audio.systemAudioTap()->createdFor, std::vector<std::string>{""})
        << "the default output";
    rig.playUntilPictures(0, 12, 0.3f, 0.0f);
    ASSERT_TRUE(rig.stop());
    EXPECT_EQ(rig.audio.systemAudioTap()->steps,
              (std::vector<std::string>{"create", "start", "stopIO", "destroy"}));

    const auto movie = rig.movies.movies()[0];
    ASSERT_TRUE(movie.format.sound);
    EXPECT_EQ(*movie.format.sound, (platform::MovieSound{48000, 2}));
    const SimSound sound(movie);
    // As long as the pictures, and the tone throughout (the edges aside).
    const double pictures = static_cast<double>(movie.frames.back() + 1) / 30.0;
    EXPECT_NEAR(sound.seconds(), pictures, 0.001);
    EXPECT_GT(pictures, 0.3);
    EXPECT_NEAR(sound.meanBetween(0.05, 0.05), 0.3, 0.01);
}

TEST(ScreenRecorderSoundTest, TheMicrophoneAndTheSystemAudioAreMixed) {
    ScreenRecorderSimRig rig;
    ScreenRecordingOptions options;
    options.systemAudio = true;
    options.microphone = true;
    // A microphone that is not there: the default input is recorded.
    options.microphoneID = "usb-gone";
    const auto started = rig.start(Target{Target::Screen{0}}, options);
    ASSERT_TRUE(started && *started);
    ASSERT_NE(rig.audio.inputEngine(), nullptr);
    EXPECT_EQ(rig.audio.inputEngine()->recordingDevice(), 1u);
    rig.playUntilPictures(0, 12, 0.3f, 0.2f);
    ASSERT_TRUE(rig.stop());
    EXPECT_FALSE(rig.audio.inputEngine()->isRunning());

    const SimSound sound(rig.movies.movies()[0]);
    EXPECT_GT(sound.seconds(), 0.3);
    EXPECT_NEAR(sound.meanBetween(0.05, 0.05), 0.5, 0.02);
    // Full scale at most, however loud the sources are together.
    ScreenRecorderSimRig loud;
    ASSERT_TRUE(*loud.start(Target{Target::Screen{0}}, options));
    loud.play(200ms, 0.8f, 0.8f);
    ASSERT_TRUE(loud.stop());
    EXPECT_LE(SimSound(loud.movies.movies()[0]).loudest(), 1.0f);
}

TEST(ScreenRecorderSoundTest, SoundMadeWhilePausedIsLetGoWithTheFrames) {
    ScreenRecorderSimRig rig;
    ScreenRecordingOptions options;
    options.systemAudio = true;
    ASSERT_TRUE(*rig.start(Target{Target::Screen{0}}, options));
    rig.playUntilPictures(0, 9, 0.3f, 0.0f);
    const auto ended = rig.call([&](auto done) { rig.recorder->endSegment(std::move(done)); });
    ASSERT_TRUE(ended && *ended);
    rig.play(300ms, 0.9f, 0.0f);
    const auto resumed = rig.call([&](auto done) {
        rig.recorder->beginSegment(rig.folder.path() / "2.mp4", std::move(done));
    });
    ASSERT_TRUE(resumed && *resumed);
    rig.playUntilPictures(1, 9, 0.3f, 0.0f);
    ASSERT_TRUE(rig.stop());

    const auto movies = rig.movies.movies();
    ASSERT_EQ(movies.size(), 2u);
    for (const auto& movie : movies) {
        const SimSound sound(movie);
        EXPECT_NEAR(sound.seconds(), static_cast<double>(movie.frames.back() + 1) / 30.0, 0.001);
        EXPECT_GT(sound.seconds(), 0.2);
        EXPECT_LT(sound.loudest(), 0.5f) << "nothing of the pause is heard";
        EXPECT_NEAR(sound.meanBetween(0.05, 0.05), 0.3, 0.02);
    }
}

TEST(ScreenRecorderSoundTest, ASourceThatCannotStartFailsTheStartWithNothingLeftRunning) {
    ScreenRecordingOptions options;
    options.systemAudio = true;
    ScreenRecorderSimRig noTap;
    noTap.audio.tapCreateStatuses = {5};
    const auto tapless = noTap.start(Target{Target::Screen{0}}, options);
    ASSERT_TRUE(tapless && !*tapless);
    EXPECT_TRUE(noTap.movies.movies().empty());
    EXPECT_EQ(noTap.frames.grabs.load(), 0);

    options.microphone = true;
    ScreenRecorderSimRig noMicrophone;
    noMicrophone.audio.engineFailedStarts = 1;
    const auto deaf = noMicrophone.start(Target{Target::Screen{0}}, options);
    ASSERT_TRUE(deaf && !*deaf);
    EXPECT_TRUE(noMicrophone.movies.movies().empty());
    EXPECT_NE(std::get<Error>(deaf->error()).message.find("microphone"), std::string::npos);
    EXPECT_FALSE(noMicrophone.audio.systemAudioTap()->ioRunning());
    EXPECT_FALSE(noMicrophone.audio.systemAudioTap()->hasTap());
    EXPECT_FALSE(noMicrophone.audio.inputEngine()->isRunning());
    // The engine is discarded after a failed start; stopping it answers at once.
    EXPECT_TRUE(noMicrophone.stop());

    // The sound starts first; a first segment that cannot be opened stops it again.
    ScreenRecorderSimRig noMovie;
    noMovie.movies.failOpen = true;
    const auto unopened = noMovie.start(Target{Target::Screen{0}}, options);
    ASSERT_TRUE(unopened && !*unopened);
    EXPECT_FALSE(noMovie.audio.systemAudioTap()->ioRunning());
    EXPECT_FALSE(noMovie.audio.inputEngine()->isRunning());
}

}  // namespace
}  // namespace korvane
