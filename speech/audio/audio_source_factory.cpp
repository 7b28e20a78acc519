#include "speech/audio/audio_source_factory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "core/uuid.h"
#include "platform/files/paths.h"
#include "speech/audio/audio_file_reader.h"
#include "speech/audio/soxr_resampler.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBlockFrames = 16384;
// An output block beyond this many frames means a rate pair no sane file has; refuse it rather
// than try to allocate it.
constexpr double kMaxOutputBlockFrames = 1 << 26;

AudioSourceError processingFailed(std::string message) {
    return {std::move(message)};
}

std::string newFileName() {
    return "tamberlune-streaming-" + Uuid::random().toString() + ".raw";
}

// Owns the temporary file until the operation succeeds: closes the handle on every path and
// removes the file unless released.
class TemporaryFile {
public:
    TemporaryFile(fs::path path, int fd) : path_(std::move(path)), fd_(fd) {}
    ~TemporaryFile() {
        closeHandle();
        if (!released_)
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const fs::path& path() const { return path_; }

    Result<void, std::string> write(const float* samples, std::size_t count) {
        const auto* bytes = reinterpret_cast<const char*>(samples);
        std::size_t left = count * sizeof(float);
        while (left > 0) {
            const ssize_t written = ::write(fd_, bytes, left);
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return fail(std::string(std::strerror(errno)));
            }
            bytes += written;
            left -= static_cast<std::size_t>(written);
        }
        return {};
    }

    Result<void, std::string> syncAndClose() {
        if (::fsync(fd_) != 0)
            return fail(std::string(std::strerror(errno)));
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            return fail(std::string(std::strerror(errno)));
        return {};
    }

    void release() { released_ = true; }

private:
    void closeHandle() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    fs::path path_;
    int fd_;
    bool released_ = false;
};

}  // namespace

AudioSourceFactory::AudioSourceFactory(std::string category) : logger_(std::move(category)) {}

Result<fs::path, AudioSourceError> AudioSourceFactory::temporaryDirectory() {
    auto paths = speechPaths();
    if (!paths)
        return fail(processingFailed(paths.error().message));
    auto folder = (*paths)->temporaryContentFolder();
    if (!folder)
        return fail(processingFailed("No private temporary folder: " + folder.error().message));
    return *folder;
}

Result<DiskBackedSource, AudioSourceError> AudioSourceFactory::makeDiskBackedSource(
    const fs::path& audioFile, std::int64_t targetSampleRate) const {
    const auto start = std::chrono::steady_clock::now();
    auto failWith = [this](std::string message) -> Unexpected<AudioSourceError> {
        logger_.error("Streaming audio source creation failed: {}", privateValue(message));
        return fail(processingFailed("Streaming audio source creation failed: " + message));
    };

    auto input = AudioFileReader::open(audioFile);
    if (!input)
        return failWith(input.error());
    const AudioFileFacts& info = input->facts();

    auto folder = temporaryDirectory();
    if (!folder)
        return fail(folder.error());
    const fs::path path = *folder / newFileName();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return fail(
            processingFailed("Failed to create temporary audio buffer at " + path.string()));
    }
    TemporaryFile file(path, fd);

    const double inputRate = info.sampleRate;
    const auto outputRate = static_cast<double>(targetSampleRate);
    const int channels = info.channels;
    std::optional<SoxrResampler> resampler;
    if (channels >= 1 && inputRate > 0 && outputRate > 0 && inputRate != outputRate) {
        auto made = SoxrResampler::create(inputRate, outputRate);
        if (made)
            resampler.emplace(std::move(*made));
    }
    if (channels < 1 || inputRate <= 0 || outputRate <= 0 ||
        (inputRate != outputRate && !resampler)) {
        return fail(processingFailed(
            fmt::format("Unsupported audio format {:.1f} Hz, {} ch; failed to create converter",
                        inputRate, channels)));
    }
    logger_.debug("Streaming conversion {:.1f}Hz×{}ch → {:.1f}Hz×1ch", inputRate, channels,
                  outputRate);

    // Convert and write, one block of input at a time.
    auto convertAndWrite = [&]() -> Result<std::int64_t, AudioSourceError> {
        const double room = std::ceil(outputRate * static_cast<double>(kBlockFrames) / inputRate);
        if (room > kMaxOutputBlockFrames) {
            return fail(processingFailed(
                fmt::format("Failed to allocate output buffer ({} frames)", room)));
        }
        std::vector<float> interleaved(kBlockFrames * static_cast<std::size_t>(channels));
        // The mono mix is made in place, at the block's start.
        float* const mono = interleaved.data();
        std::vector<float> output;
        output.reserve(std::max<std::size_t>(1024, static_cast<std::size_t>(room)) + 4096);
        std::int64_t total = 0;
        auto writeOutput = [&]() -> Result<void, AudioSourceError> {
            if (output.empty())
                return {};
            if (auto written = file.write(output.data(), output.size()); !written) {
                return fail(
                    processingFailed("Streaming audio source creation failed: " + written.error()));
            }
            total += static_cast<std::int64_t>(output.size());
            output.clear();
            return {};
        };
        for (;;) {
            const auto read = input->read(interleaved);
            if (!read)
                return fail(processingFailed("Failed while reading audio: " + read.error()));
            if (*read == 0)
                break;
            const std::size_t frames = *read;
            mixInterleavedToMono(
                std::span<const float>(interleaved.data(),
                                       frames * static_cast<std::size_t>(channels)),
                channels, mono);
            if (resampler) {
                if (auto done = resampler->process({mono, frames}, output); !done) {
                    return fail(processingFailed("Audio conversion failed: " + done.error()));
                }
            } else {
                output.assign(mono, mono + frames);
            }
            if (auto written = writeOutput(); !written)
                return fail(written.error());
        }
        if (resampler) {
            if (auto done = resampler->flush(output); !done) {
                return fail(processingFailed("Audio conversion failed: " + done.error()));
            }
        }
        if (auto written = writeOutput(); !written)
            return fail(written.error());
        return total;
    };
    auto total = convertAndWrite();
    if (!total) {
        logger_.error("Streaming conversion failed before file mapping: {}",
                      privateValue(total.error().description()));
        return fail(total.error());
    }
    if (auto closed = file.syncAndClose(); !closed)
        return failWith(closed.error());

    struct stat fileInfo {};
    if (::stat(path.c_str(), &fileInfo) == 0) {
        logger_.debug("Streaming audio temp file size={} bytes", fileInfo.st_size);
    }
    logger_.debug("Streaming audio total samples={}", *total);

    auto source = DiskBackedAudioSampleSource::open(path);
    if (!source)
        return failWith(source.error().message);
    if (source->sampleCount() != *total) {
        logger_.warning("Mapped sample count mismatch (reported={}, tracked={}); continuing",
                        source->sampleCount(), *total);
    }
    file.release();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return DiskBackedSource{std::move(*source), seconds};
}

}  // namespace korvane::speech
