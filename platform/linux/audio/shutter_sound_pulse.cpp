#include "platform/linux/audio/shutter_sound_pulse.h"

#include <pulse/error.h>
#include <pulse/simple.h>
#include <sndfile.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "core/logger.h"
#include "core/scheduling/thread_name.h"
#include "platform/linux/display/gsettings_flag.h"

namespace korvane::platform {

namespace shutter_sound_pulse {

const Logger& log() {
    static const Logger logger("app.korvane", "Sound");
    return logger;
}

struct DecodedSound {
    std::vector<float> samples;  // interleaved
    int channels = 0;
    int sampleRate = 0;
};

std::optional<DecodedSound> decode(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    if (!sound)
        return std::nullopt;
    DecodedSound decoded{.samples = {}, .channels = info.channels, .sampleRate = info.samplerate};
    // Ten seconds at most: a shutter sound is a fraction of one.
    const sf_count_t frames = std::min<sf_count_t>(info.frames, sf_count_t{10} * info.samplerate);
    if (info.channels <= 0 || info.channels > 8 || info.samplerate <= 0 || frames <= 0) {
        sf_close(sound);
        return std::nullopt;
    }
    decoded.samples.resize(static_cast<std::size_t>(frames * info.channels));
    const sf_count_t read = sf_readf_float(sound, decoded.samples.data(), frames);
    sf_close(sound);
    if (read <= 0)
        return std::nullopt;
    decoded.samples.resize(static_cast<std::size_t>(read * info.channels));
    return decoded;
}

}  // namespace shutter_sound_pulse

// The playing thread: waits for a play request, then writes the sound in short chunks, so that a
// newer request is seen within one chunk and starts the sound over.
class ShutterSoundPulse::Player {
public:
    Player(std::filesystem::path sound, std::string server)
        : file_(std::move(sound)), server_(std::move(server)), thread_([this] { run(); }) {
        nameThread(thread_, "shutter-sound");
    }
    ~Player() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void request() {
        {
            std::lock_guard lock(mutex_);
            ++requested_;
        }
        wake_.notify_all();
    }

private:
    void run() {
        std::uint64_t played = 0;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || requested_ != played; });
                if (stopping_)
                    return;
                played = requested_;
            }
            if (!sound_ && !loadFailed_) {
                sound_ = shutter_sound_pulse::decode(file_);
                loadFailed_ = !sound_;
                if (loadFailed_)
                    shutter_sound_pulse::log().error("The shutter sound couldn't be read: {}",
                                                     file_.string());
            }
            if (sound_)
                played = playFromStart(played);
        }
    }

    // Plays the sound once; returns the request it answered last (a newer one restarts it).
    std::uint64_t playFromStart(std::uint64_t request) {
        const pa_sample_spec format{.format = PA_SAMPLE_FLOAT32LE,
                                    .rate = static_cast<std::uint32_t>(sound_->sampleRate),
                                    .channels = static_cast<std::uint8_t>(sound_->channels)};
        // A short buffer (40 ms) keeps the writes in step with the sound, so that a newer
        // request is seen while the sound is still playing, not after all of it was queued.
        const auto bytesPerSecond = static_cast<std::uint32_t>(
            sound_->sampleRate * sound_->channels * static_cast<int>(sizeof(float)));
        const pa_buffer_attr buffer{.maxlength = static_cast<std::uint32_t>(-1),
                                    .tlength = bytesPerSecond / 25,
                                    .prebuf = static_cast<std::uint32_t>(-1),
                                    .minreq = static_cast<std::uint32_t>(-1),
                                    .fragsize = static_cast<std::uint32_t>(-1)};
        int error = 0;
        pa_simple* stream = pa_simple_new(server_.empty() ? nullptr : server_.c_str(), "Korvane",
                                          PA_STREAM_PLAYBACK, nullptr, "Screenshot", &format,
                                          nullptr, &buffer, &error);
        if (!stream) {
            if (!serverFailureLogged_)
                shutter_sound_pulse::log().error("The shutter sound couldn't be played: {}",
                                                 pa_strerror(error));
            serverFailureLogged_ = true;
            return request;
        }
        const std::size_t chunk = static_cast<std::size_t>(sound_->sampleRate / 50) *
                                  static_cast<std::size_t>(sound_->channels);
        std::size_t at = 0;
        bool stopped = false;
        while (at < sound_->samples.size()) {
            {
                std::lock_guard lock(mutex_);
                if (stopping_) {
                    stopped = true;
                    break;
                }
                if (requested_ != request) {
                    request = requested_;
                    at = 0;
                    pa_simple_flush(stream, nullptr);
                }
            }
            const std::size_t count = std::min(chunk, sound_->samples.size() - at);
            if (pa_simple_write(stream, sound_->samples.data() + at, count * sizeof(float),
                                &error) < 0)
                break;
            at += count;
        }
        if (stopped)
            pa_simple_flush(stream, nullptr);
        else
            pa_simple_drain(stream, nullptr);
        pa_simple_free(stream);
        return request;
    }

    const std::filesystem::path file_;
    const std::string server_;
    // Only the playing thread touches these.
    std::optional<shutter_sound_pulse::DecodedSound> sound_;
    bool loadFailed_ = false;
    bool serverFailureLogged_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::uint64_t requested_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

ShutterSoundPulse::ShutterSoundPulse(std::filesystem::path sound,
                                     std::function<bool()> interfaceSoundsOn, std::string server)
    : sound_(std::move(sound)),
      server_(std::move(server)),
      interfaceSoundsOn_(std::move(interfaceSoundsOn)) {}

ShutterSoundPulse::~ShutterSoundPulse() = default;

void ShutterSoundPulse::play() {
    if (interfaceSoundsOn_ && !interfaceSoundsOn_())
        return;
    if (!player_)
        player_ = std::make_unique<Player>(sound_, server_);
    player_->request();
}

bool ShutterSoundPulse::desktopInterfaceSoundsOn() {
    return readGSettingsFlag("org.gnome.desktop.sound", "event-sounds").value_or(true);
}

}  // namespace korvane::platform
