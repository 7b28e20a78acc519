#include "capture/recording/engine/screen_recorder.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <span>
#include <utility>

#include "capture/recording/engine/screen_recording_capture_plan.h"
#include "core/logger.h"
#include "core/scheduling/thread_name.h"

namespace korvane {

namespace {

const Logger& screenRecorderLog() {
    static const Logger log{"app.korvane", "ScreenRecording"};
    return log;
}

Unexpected<ScreenRecordingEngineError> screenRecorderFailure(Error error) {
    return fail(ScreenRecordingEngineError{std::move(error)});
}

}  // namespace

// What the recorder and its threads share. The encoding thread holds it, so that an encoder left
// to finish a slow segment after the recorder is gone still has its queue and its gate.
struct ScreenRecorder::Shared {
    explicit Shared(Scheduler& main) : main(main) {}

    bool recorderGone() {
        const std::lock_guard lock(mutex);
        return gone;
    }

    // From the sound's threads. At most kHeldSound frames wait; the oldest go first.
    void pushSound(ScreenRecordingSoundPiece piece) {
        const std::lock_guard lock(soundMutex);
        soundFrames += piece.samples.size() / kScreenRecordingSoundChannels;
        sound.push_back(std::move(piece));
        while (soundFrames > kHeldSound) {
            soundFrames -= sound.front().samples.size() / kScreenRecordingSoundChannels;
            sound.pop_front();
        }
    }
    std::deque<ScreenRecordingSoundPiece> takeSound() {
        const std::lock_guard lock(soundMutex);
        soundFrames = 0;
        return std::exchange(sound, {});
    }

    static constexpr std::size_t kHeldSound = 10 * kScreenRecordingSoundRate;

    // Where the sound of the segment being opened may begin (a resume's moment): set on the main
    // thread before its step is queued, read by the encoding thread when it takes that step.
    void setSoundFrom(std::int64_t sample) {
        const std::lock_guard lock(soundMutex);
        soundFrom = sample;
    }
    std::int64_t takeSoundFrom() {
        const std::lock_guard lock(soundMutex);
        return soundFrom;
    }

    Scheduler& main;
    ScreenRecordingFrameQueue queue;
    std::mutex mutex;
    std::condition_variable encoderEnds;
    bool gone = false;          // the recorder is being destroyed: no more answers
    bool encoderEnded = false;  // the encoding thread has nothing left to do
    // Sound waiting for the encoding thread, which takes it before each queue item: frames
    // come at the recording's rate while it runs (paused too), so sound waits at most a frame.
    std::mutex soundMutex;
    std::deque<ScreenRecordingSoundPiece> sound;
    std::size_t soundFrames = 0;
    std::int64_t soundFrom = 0;
};

ScreenRecorder::ScreenRecorder(Ports ports)
    : ports_(ports), shared_(std::make_shared<Shared>(ports.main)) {}

ScreenRecorder::~ScreenRecorder() {
    {
        // From here on the threads post nothing, and what they posted before does not run.
        const std::lock_guard lock(shared_->mutex);
        shared_->gone = true;
    }
    endGrabbing();
    if (sound_)
        sound_->stop();
    if (!encoder_.joinable())
        return;
    ScreenRecordingQueueItem item;
    item.kind = ScreenRecordingQueueItem::Kind::stop;
    shared_->queue.pushStep(std::move(item));
    std::unique_lock lock(shared_->mutex);
    const bool ended =
        shared_->encoderEnds.wait_for(lock, kFinishLimit, [this] { return shared_->encoderEnded; });
    lock.unlock();
    if (ended) {
        encoder_.join();
        return;
    }
    // The thread owns the movie it is closing and shares only `shared_`; it ends after the close.
    screenRecorderLog().error("A recording segment never finished closing; leaving it behind");
    encoder_.detach();
}

std::uint64_t ScreenRecorder::droppedFrames() const {
    return shared_->queue.droppedFrames();
}

void ScreenRecorder::onMain(const std::shared_ptr<Shared>& shared, std::function<void()> task) {
    // Posting under the lock: the destructor's closing of the gate comes wholly before or after.
    const std::lock_guard lock(shared->mutex);
    if (shared->gone)
        return;
    shared->main.post([shared, task = std::move(task)] {
        if (!shared->recorderGone())
            task();
    });
}

void ScreenRecorder::start(const ScreenRecordingTarget& target,
                           const ScreenRecordingOptions& options, std::vector<std::uint32_t>,
                           std::filesystem::path segment, Done done) {
    if (stopping_ || encoder_.joinable())
        return done({});
    auto request = screenRecordingFrameRequest(target, ports_.screens.screens());
    if (!request)
        return done(fail(ScreenRecordingEngineError{request.error()}));
    request->showsCursor = true;
    request->showsClicks = options.showsClicks;
    auto source = ports_.frames.open(*request);
    if (!source) {
        switch (source.error()) {
            case platform::ScreenFrames::Failure::noWindow:
                return done(fail(ScreenRecordingEngineError{ScreenshotError::noImage}));
            case platform::ScreenFrames::Failure::noDisplay:
                return done(fail(ScreenRecordingEngineError{ScreenshotError::noDisplay}));
            case platform::ScreenFrames::Failure::failed:
                break;
        }
        return done(screenRecorderFailure({"capture", "The screen could not be captured."}));
    }
    source_ = std::move(*source);
    framesPerSecond_ = options.framesPerSecond > 0 ? options.framesPerSecond : 30;
    platform::MovieFormat format{
        options.format == ScreenRecordingFormat::hevc ? platform::MovieFormat::Codec::hevc
                                                      : platform::MovieFormat::Codec::h264,
        source_->width(), source_->height(), static_cast<int>(framesPerSecond_)};
    // The recording's clock, shared by the frames' ticks and the sound's sample numbers.
    begin_ = std::chrono::steady_clock::now();
    if (options.systemAudio || options.microphone) {
        format.sound =
            platform::MovieSound{kScreenRecordingSoundRate, kScreenRecordingSoundChannels};
        sound_ = std::make_unique<ScreenRecordingSound>(ports_.audio);
        Result<void> heard =
            sound_->start({options.systemAudio, options.microphone, options.microphoneID}, begin_,
                          [shared = shared_](ScreenRecordingSoundPiece piece) {
                              shared->pushSound(std::move(piece));
                          });
        if (!heard) {
            // The sound has stopped what it started; the frame source goes too.
            source_.reset();
            screenRecorderLog().error("The recording's sound could not start: {}",
                                      heard.error().message);
            return done(screenRecorderFailure(heard.error()));
        }
    }
    encoder_ = std::thread([shared = shared_, &movies = ports_.movies, format, this] {
        encodeLoop(shared, movies, format, this);
    });
    nameThread(encoder_, "record-encode");
    // The first movie opens on the encoding thread: an encoder takes a while to set up.
    queueStep(ScreenRecordingQueueItem::Kind::beginSegment, std::move(segment), false,
              [this, done = std::move(done)](Result<void> opened) {
                  if (!opened) {
                      // A start that fails leaves nothing running.
                      if (sound_)
                          sound_->stop();
                      return done(screenRecorderFailure(opened.error()));
                  }
                  hasSegment_ = true;
                  if (stopping_)
                      return done({});
                  capturing_ = true;
                  grabber_ = std::thread(
                      [this, fps = framesPerSecond_, begin = begin_] { grabLoop(fps, begin); });
                  nameThread(grabber_, "record-grab");
                  done({});
              });
}

void ScreenRecorder::beginSegment(std::filesystem::path segment, Done done) {
    if (!capturing_ || stopping_ || hasSegment_)
        return done({});
    // The frame grabbed just before the resume may open the segment; the sound made before it
    // still belongs to the pause.
    const auto resumedAt = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - begin_);
    shared_->setSoundFrom(resumedAt.count() * kScreenRecordingSoundRate / 1'000'000);
    queueStep(ScreenRecordingQueueItem::Kind::beginSegment, std::move(segment), false,
              [this, done = std::move(done)](Result<void> opened) {
                  if (!opened)
                      return done(screenRecorderFailure(opened.error()));
                  hasSegment_ = true;
                  done({});
              });
}

void ScreenRecorder::endSegment(Done done) {
    if (!encoder_.joinable() || stopping_ || !hasSegment_)
        return done({});
    hasSegment_ = false;
    queueStep(ScreenRecordingQueueItem::Kind::endSegment, {}, true,
              [done = std::move(done)](Result<void> closed) {
                  if (!closed)
                      return done(screenRecorderFailure(closed.error()));
                  done({});
              });
}

void ScreenRecorder::stop(std::function<void()> done) {
    stopping_ = true;
    if (!encoder_.joinable())
        return done();
    endGrabbing();
    // The sound's last pieces are queued before the stop step, so the segment takes them.
    if (sound_)
        sound_->stop();
    hasSegment_ = false;
    queueStep(ScreenRecordingQueueItem::Kind::stop, {}, true,
              [done = std::move(done)](Result<void> closed) {
                  if (!closed)
                      screenRecorderLog().error("Recording output failed: {}",
                                                closed.error().message);
                  // The encoding thread ends after this step. The destructor joins it, waiting
                  // at most kFinishLimit for a segment that has not finished yet.
                  done();
              });
}

void ScreenRecorder::queueStep(ScreenRecordingQueueItem::Kind kind, std::filesystem::path segment,
                               bool limited, std::function<void(Result<void>)> done) {
    const std::uint64_t step = ++nextStep_;
    PendingStep pending{std::move(done), {}};
    if (limited) {
        pending.limit = ports_.main.after(kFinishLimit, [this, step] {
            const auto found = pending_.find(step);
            if (found == pending_.end())
                return;
            screenRecorderLog().error(
                "A recording segment never reported finishing; carrying on without it");
            auto finished = std::move(found->second.done);
            pending_.erase(found);
            finished({});
        });
    }
    pending_.emplace(step, std::move(pending));
    ScreenRecordingQueueItem item;
    item.kind = kind;
    item.segment = std::move(segment);
    item.step = step;
    shared_->queue.pushStep(std::move(item));
}

void ScreenRecorder::answerStep(std::uint64_t step, Result<void> result) {
    const auto found = pending_.find(step);
    if (found == pending_.end())
        return;  // carried on without it already
    auto done = std::move(found->second.done);
    pending_.erase(found);
    done(std::move(result));
}

void ScreenRecorder::grabLoop(std::int64_t framesPerSecond,
                              std::chrono::steady_clock::time_point begin) {
    using Clock = std::chrono::steady_clock;
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / static_cast<double>(framesPerSecond)));
    std::int64_t tick = (Clock::now() - begin) / interval;
    while (!grabbingStops_.load()) {
        platform::ScreenFrame frame;
        if (Result<void, platform::ScreenFrameSource::Failure> grabbed = source_->grab(frame);
            !grabbed) {
            const bool windowGone =
                grabbed.error() == platform::ScreenFrameSource::Failure::windowGone;
            onMain(shared_, [this, windowGone] {
                grabbingEnded(windowGone ? "the recorded window closed"
                                         : "the screen could not be read");
            });
            return;
        }
        shared_->queue.pushFrame(std::move(frame), tick);
        // The next tick still ahead; ticks already past are skipped, not made up for.
        const std::int64_t next = (Clock::now() - begin) / interval + 1;
        if (next > tick + 1)
            missedTicks_ += static_cast<std::uint64_t>(next - tick - 1);
        tick = next;
        std::this_thread::sleep_until(begin + tick * interval);
    }
}

void ScreenRecorder::encodeLoop(const std::shared_ptr<Shared>& shared,
                                platform::MovieWriter& movies, platform::MovieFormat format,
                                ScreenRecorder* owner) {
    std::unique_ptr<platform::MovieFile> movie;
    std::int64_t firstTick = -1;
    std::int64_t lastTick = -1;
    // Sound that came before the current segment's first frame, whose tick places it; the last
    // 2 seconds of it are kept.
    std::deque<ScreenRecordingSoundPiece> early;
    bool soundFailed = false;
    std::int64_t soundFrom = 0;  // sound before this sample is not the segment's
    const auto writeSound = [&](const ScreenRecordingSoundPiece& piece) {
        const std::int64_t origin = firstTick * kScreenRecordingSoundRate / format.framesPerSecond;
        const std::int64_t frames =
            static_cast<std::int64_t>(piece.samples.size() / kScreenRecordingSoundChannels);
        const std::int64_t skip = std::clamp<std::int64_t>(soundFrom - piece.start, 0, frames);
        if (skip == frames)
            return;
        const std::span<const float> kept(
            piece.samples.data() + skip * kScreenRecordingSoundChannels,
            piece.samples.size() - static_cast<std::size_t>(skip) * kScreenRecordingSoundChannels);
        Result<void> written = movie->writeSound(kept, piece.start + skip - origin);
        if (!written && !soundFailed) {
            soundFailed = true;
            onMain(shared, [reason = written.error().message] {
                screenRecorderLog().error("The recording's sound could not be written: {}", reason);
            });
        }
    };
    const auto takeSound = [&] {
        if (!format.sound)
            return;
        for (ScreenRecordingSoundPiece& piece : shared->takeSound()) {
            if (movie && firstTick >= 0) {
                writeSound(piece);
                continue;
            }
            early.push_back(std::move(piece));
            const std::int64_t end =
                early.back().start + static_cast<std::int64_t>(early.back().samples.size() /
                                                               kScreenRecordingSoundChannels);
            while (early.size() > 1 && early.front().start < end - 2 * kScreenRecordingSoundRate)
                early.pop_front();
        }
    };
    const auto answer = [&shared, owner](std::uint64_t step, Result<void> result) {
        onMain(shared, [owner, step, result = std::move(result)]() mutable {
            owner->answerStep(step, std::move(result));
        });
    };
    const auto close = [&]() -> Result<void> {
        if (!movie)
            return {};
        Result<void> finished = movie->finish();
        movie.reset();
        return finished;
    };
    const auto end = [&] {
        {
            const std::lock_guard lock(shared->mutex);
            shared->encoderEnded = true;
        }
        shared->encoderEnds.notify_all();
    };
    while (true) {
        ScreenRecordingQueueItem item = shared->queue.pop();
        if (shared->recorderGone()) {
            // Whatever was still queued is for a recorder that is gone: the movie being written
            // is closed, and nothing more is opened.
            (void)close();
            return end();
        }
        takeSound();
        switch (item.kind) {
            case ScreenRecordingQueueItem::Kind::frame: {
                if (!movie || item.tick <= lastTick)
                    break;
                if (firstTick < 0) {
                    firstTick = item.tick;
                    for (const ScreenRecordingSoundPiece& piece : early)
                        writeSound(piece);
                    early.clear();
                }
                lastTick = item.tick;
                if (Result<void> written = movie->write(item.frame, item.tick - firstTick);
                    !written) {
                    const std::string reason = written.error().message;
                    onMain(shared, [reason] {
                        screenRecorderLog().error("Recording output failed: {}", reason);
                    });
                    // The segment ends here, as far as it was written.
                    (void)close();
                }
                break;
            }
            case ScreenRecordingQueueItem::Kind::beginSegment: {
                Result<void> closed = close();
                auto opened = movies.open(item.segment, format);
                firstTick = -1;
                soundFrom = shared->takeSoundFrom();
                if (opened)
                    movie = std::move(*opened);
                answer(item.step, opened ? std::move(closed) : fail(opened.error()));
                break;
            }
            case ScreenRecordingQueueItem::Kind::endSegment:
                answer(item.step, close());
                break;
            case ScreenRecordingQueueItem::Kind::stop:
                answer(item.step, close());
                return end();
        }
    }
}

void ScreenRecorder::grabbingEnded(std::string reason) {
    if (stopping_ || !capturing_)
        return;
    screenRecorderLog().error("The recording was stopped: {}", reason);
    endGrabbing();
    if (stoppedBySystem)
        stoppedBySystem();
}

void ScreenRecorder::endGrabbing() {
    capturing_ = false;
    grabbingStops_ = true;
    if (grabber_.joinable())
        grabber_.join();
}

}  // namespace korvane
