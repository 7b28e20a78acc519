#include "capture/recording/engine/screen_recording_sound.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/logger.h"
#include "platform/audio/audio_devices.h"
#include "platform/audio/audio_input_engine.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/system_audio_tap.h"

namespace korvane {

namespace {

const Logger& recordingSoundLog() {
    static const Logger log{"app.korvane", "ScreenRecording"};
    return log;
}

// The microphone's buffers: 20 ms each, so that little is on its way when a segment ends.
constexpr std::uint32_t kMicrophoneBufferFrames = kScreenRecordingSoundRate / 50;

}  // namespace

struct ScreenRecordingSoundConverter::Context {
    SwrContext* swr = nullptr;
    std::vector<float> silence;  // for channels delivered without data
};

ScreenRecordingSoundConverter::ScreenRecordingSoundConverter(
    const platform::AudioStreamFormat& from)
    : from_(from) {
    if (from.sampleRate < 1000 || from.sampleRate > 384000 || from.channelCount == 0 ||
        from.channelCount > 8)
        return;
    const bool isFloat = from.sampleType == platform::AudioSampleType::float32;
    const AVSampleFormat input = from.interleaved
                                     ? (isFloat ? AV_SAMPLE_FMT_FLT : AV_SAMPLE_FMT_S16)
                                     : (isFloat ? AV_SAMPLE_FMT_FLTP : AV_SAMPLE_FMT_S16P);
    AVChannelLayout inputLayout{};
    AVChannelLayout outputLayout{};
    av_channel_layout_default(&inputLayout, static_cast<int>(from.channelCount));
    av_channel_layout_default(&outputLayout, kScreenRecordingSoundChannels);
    SwrContext* swr = nullptr;
    int code =
        swr_alloc_set_opts2(&swr, &outputLayout, AV_SAMPLE_FMT_FLT, kScreenRecordingSoundRate,
                            &inputLayout, input, static_cast<int>(from.sampleRate), 0, nullptr);
    // A mono microphone is heard at its own level on both sides, not 3 dB down.
    if (code >= 0 && from.channelCount == 1) {
        const double bothSides[] = {1.0, 1.0};
        code = swr_set_matrix(swr, bothSides, 1);
    }
    if (code >= 0)
        code = swr_init(swr);
    av_channel_layout_uninit(&inputLayout);
    av_channel_layout_uninit(&outputLayout);
    if (code < 0) {
        swr_free(&swr);
        return;
    }
    context_ = new Context{swr, {}};
}

ScreenRecordingSoundConverter::~ScreenRecordingSoundConverter() {
    if (context_ != nullptr) {
        swr_free(&context_->swr);
        delete context_;
    }
}

std::vector<float> ScreenRecordingSoundConverter::convert(const platform::AudioBufferList& list) {
    std::vector<float> out;
    if (context_ == nullptr || list.frameCount == 0 || list.buffers.empty())
        return out;
    const std::size_t sampleBytes = from_.bytesPerSample();
    std::vector<const std::uint8_t*> planes;
    std::size_t frames = list.frameCount;
    if (from_.interleaved) {
        const platform::AudioBufferRef& buffer = list.buffers[0];
        if (buffer.data == nullptr)
            return out;
        // Never more frames than the bytes hold, whatever the count says.
        frames = std::min(frames, buffer.byteSize / (sampleBytes * from_.channelCount));
        planes.push_back(static_cast<const std::uint8_t*>(buffer.data));
    } else {
        context_->silence.assign(frames * sampleBytes / sizeof(float) + 1, 0.0f);
        for (std::uint32_t c = 0; c < from_.channelCount; ++c) {
            const platform::AudioBufferRef* buffer =
                c < list.buffers.size() ? &list.buffers[c] : nullptr;
            if (buffer == nullptr || buffer->data == nullptr) {
                planes.push_back(reinterpret_cast<const std::uint8_t*>(context_->silence.data()));
                continue;
            }
            frames = std::min(frames, buffer->byteSize / sampleBytes);
            planes.push_back(static_cast<const std::uint8_t*>(buffer->data));
        }
    }
    if (frames == 0)
        return out;
    const int room = swr_get_out_samples(context_->swr, static_cast<int>(frames));
    if (room <= 0)
        return out;
    out.resize(static_cast<std::size_t>(room) * kScreenRecordingSoundChannels);
    auto* output = reinterpret_cast<std::uint8_t*>(out.data());
    const int made =
        swr_convert(context_->swr, &output, room, planes.data(), static_cast<int>(frames));
    out.resize(made > 0 ? static_cast<std::size_t>(made) * kScreenRecordingSoundChannels : 0);
    return out;
}

ScreenRecordingSoundMix::ScreenRecordingSoundMix(int sources)
    : sources_(static_cast<std::size_t>(std::max(sources, 1))) {}

std::optional<ScreenRecordingSoundPiece> ScreenRecordingSoundMix::add(
    int source, std::span<const float> samples, std::int64_t now) {
    constexpr auto kChannels = static_cast<std::size_t>(kScreenRecordingSoundChannels);
    if (source < 0 || static_cast<std::size_t>(source) >= sources_.size())
        return std::nullopt;
    Source& from = sources_[static_cast<std::size_t>(source)];
    const auto frames = static_cast<std::int64_t>(samples.size() / kChannels);
    std::int64_t start = now - frames;
    if (from.next && std::llabs(*from.next + frames - now) <= kDrift)
        start = *from.next;
    from.next = start + frames;
    if (!emitted_)
        emitted_ = start;
    // After a silence of every source, the mix goes on where the sound does: the writer fills
    // the gap, and no silence is held here. A second source may still be within kLag.
    if (pending_.empty() && start > *emitted_)
        emitted_ = sources_.size() == 1 ? start : std::max(*emitted_, std::min(start, now - kLag));

    const std::int64_t first = std::max(start, *emitted_);
    const std::int64_t end = start + frames;
    if (end > first) {
        const auto needed = static_cast<std::size_t>(end - *emitted_) * kChannels;
        if (pending_.size() < needed)
            pending_.resize(needed, 0.0f);
        for (std::int64_t at = first; at < end; ++at)
            for (std::size_t c = 0; c < kChannels; ++c)
                pending_[static_cast<std::size_t>(at - *emitted_) * kChannels + c] +=
                    samples[static_cast<std::size_t>(at - start) * kChannels + c];
    }

    // Settled: what every source has delivered, or what lies more than kLag behind the clock.
    std::int64_t settled = std::numeric_limits<std::int64_t>::max();
    for (const Source& each : sources_)
        settled = std::min(settled, each.next.value_or(std::numeric_limits<std::int64_t>::min()));
    settled = std::max(settled, now - kLag);
    return handOn(settled);
}

std::optional<ScreenRecordingSoundPiece> ScreenRecordingSoundMix::flush() {
    if (!emitted_)
        return std::nullopt;
    return handOn(std::numeric_limits<std::int64_t>::max());
}

std::optional<ScreenRecordingSoundPiece> ScreenRecordingSoundMix::handOn(std::int64_t settled) {
    constexpr auto kChannels = static_cast<std::size_t>(kScreenRecordingSoundChannels);
    settled = std::min(settled, *emitted_ + static_cast<std::int64_t>(pending_.size() / kChannels));
    if (settled <= *emitted_)
        return std::nullopt;
    ScreenRecordingSoundPiece piece;
    piece.start = *emitted_;
    const auto count = static_cast<std::size_t>(settled - *emitted_) * kChannels;
    piece.samples.assign(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(count));
    for (float& sample : piece.samples)
        sample = std::clamp(sample, -1.0f, 1.0f);
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(count));
    emitted_ = settled;
    return piece;
}

ScreenRecordingSound::ScreenRecordingSound(platform::AudioSystem& audio) : audio_(audio) {}

ScreenRecordingSound::~ScreenRecordingSound() {
    stop();
}

Result<void> ScreenRecordingSound::start(const Sources& sources,
                                         std::chrono::steady_clock::time_point begin,
                                         Deliver deliver) {
    stop();
    live_ = true;
    begin_ = begin;
    deliver_ = std::move(deliver);
    mix_ = std::make_unique<ScreenRecordingSoundMix>((sources.systemAudio ? 1 : 0) +
                                                     (sources.microphone ? 1 : 0));
    int next = 0;
    if (sources.systemAudio) {
        const auto refused = [this](const std::string& why) -> Unexpected<Error> {
            stop();
            return fail("sound", "The system audio could not be recorded: " + why);
        };
        tap_ = audio_.makeSystemAudioTap();
        if (const int status = tap_->createTap(std::nullopt); status != 0)
            return refused("no tap on the output (status " + std::to_string(status) + ")");
        const std::optional<platform::AudioStreamFormat> format = tap_->tapFormat();
        if (!format)
            return refused("the output's format cannot be read");
        tapConverter_ = std::make_unique<ScreenRecordingSoundConverter>(*format);
        if (!tapConverter_->valid())
            return refused("its format cannot be converted (" + format->description() + ")");
        const int source = next++;
        if (const int status = tap_->startIO([this, source](const platform::AudioBufferList& l) {
                add(source, l, *tapConverter_);
            });
            status != 0)
            return refused("it does not start (status " + std::to_string(status) + ")");
    }
    if (sources.microphone) {
        const auto refused = [this](const std::string& why) -> Unexpected<Error> {
            stop();
            return fail("sound", "The microphone could not be recorded: " + why);
        };
        microphone_ = audio_.makeInputEngine();
        std::optional<std::uint32_t> device;
        if (sources.microphoneID && !sources.microphoneID->empty()) {
            for (const platform::AudioDeviceRecord& record : audio_.devices().inputDevices())
                if (record.uid == sources.microphoneID)
                    device = record.id;
            if (!device)
                recordingSoundLog().warning(
                    "The chosen microphone {} is not there; recording the default input",
                    *sources.microphoneID);
        }
        if (const int status = microphone_->selectInputDevice(device); status != 0)
            recordingSoundLog().warning(
                "The chosen microphone cannot be selected (status {}); recording the default "
                "input",
                status);
        if (microphone_->inputFormat().sampleRate <= 0)
            return refused("there is no input");
        // The engine records in the format it is asked for.
        const platform::AudioStreamFormat format{
            static_cast<double>(kScreenRecordingSoundRate),
            static_cast<std::uint32_t>(kScreenRecordingSoundChannels),
            platform::AudioSampleType::float32, true};
        microphoneConverter_ = std::make_unique<ScreenRecordingSoundConverter>(format);
        const int source = next++;
        microphone_->installTap(kMicrophoneBufferFrames, format,
                                [this, source](const platform::AudioBufferList& l) {
                                    add(source, l, *microphoneConverter_);
                                });
        if (Result<void> started = microphone_->start(); !started)
            return refused(started.error().message);
    }
    return {};
}

void ScreenRecordingSound::stop() {
    if (!live_)
        return;
    live_ = false;
    // The sources stay made (stopped) until the sound is destroyed.
    if (tap_) {
        tap_->stopIO();
        tap_->destroyTap();
    }
    if (microphone_) {
        microphone_->removeTap();
        microphone_->stop();
    }
    const std::lock_guard lock(mutex_);
    if (mix_) {
        if (std::optional<ScreenRecordingSoundPiece> rest = mix_->flush())
            deliver_(std::move(*rest));
        mix_.reset();
    }
}

void ScreenRecordingSound::add(int source, const platform::AudioBufferList& list,
                               ScreenRecordingSoundConverter& converter) {
    std::vector<float> samples = converter.convert(list);
    if (samples.empty())
        return;
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - begin_);
    const std::int64_t now = elapsed.count() * kScreenRecordingSoundRate / 1'000'000;
    const std::lock_guard lock(mutex_);
    if (!mix_)
        return;
    if (std::optional<ScreenRecordingSoundPiece> piece = mix_->add(source, samples, now))
        deliver_(std::move(*piece));
}

}  // namespace korvane
