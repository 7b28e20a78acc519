#include "speech/audio/internal/wav_file_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

namespace korvane::speech::internal {

namespace {

enum class Encoding { int16, int24, int32, float32 };

constexpr std::uint16_t kPcmTag = 1;
constexpr std::uint16_t kFloatTag = 3;
constexpr std::uint16_t kExtensibleTag = 0xFFFE;
// The extensible format's sub-format is the usual tag followed by these twelve bytes.
constexpr unsigned char kSubFormatTail[12] = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                              0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
// libsndfile's own limit; a header claiming more is left to it.
constexpr int kMostChannels = 1024;
// Chunks walked before the data chunk; a file with more is left to libsndfile.
constexpr int kMostChunks = 256;

std::uint16_t littleEndian16(const unsigned char* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

std::uint32_t littleEndian32(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::string systemError() {
    return std::strerror(errno);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads up to `size` bytes at `offset`: fewer only where the file ends.
Result<std::size_t, std::string> readAt(int fd, void* into, std::size_t size, off_t offset) {
    auto* bytes = static_cast<unsigned char*>(into);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got =
            ::pread(fd, bytes + done, size - done, offset + static_cast<off_t>(done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return fail(systemError());
        }
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

struct SampleFormat {
    Encoding encoding;
    int channels;
    int sampleRate;
    std::size_t bytesPerSample;
};

// The format chunk's body when this reader takes it as it stands.
std::optional<SampleFormat> sampleFormat(const unsigned char* body, std::size_t size) {
    if (size < 16)
        return std::nullopt;
    std::uint16_t tag = littleEndian16(body);
    const int channels = littleEndian16(body + 2);
    const std::uint32_t sampleRate = littleEndian32(body + 4);
    const std::uint16_t blockAlign = littleEndian16(body + 12);
    const std::uint16_t bits = littleEndian16(body + 14);
    if (tag == kExtensibleTag) {
        // cbSize 22, valid bits equal to the container's, the standard sub-format.
        if (size < 40 || littleEndian16(body + 16) < 22 || littleEndian16(body + 18) != bits ||
            std::memcmp(body + 28, kSubFormatTail, sizeof kSubFormatTail) != 0 ||
            littleEndian16(body + 26) != 0) {
            return std::nullopt;
        }
        tag = littleEndian16(body + 24);
    }
    std::optional<Encoding> encoding;
    if (tag == kPcmTag && bits == 16)
        encoding = Encoding::int16;
    else if (tag == kPcmTag && bits == 24)
        encoding = Encoding::int24;
    else if (tag == kPcmTag && bits == 32)
        encoding = Encoding::int32;
    else if (tag == kFloatTag && bits == 32)
        encoding = Encoding::float32;
    const std::size_t bytesPerSample = bits / 8u;
    if (!encoding || channels < 1 || channels > kMostChannels || sampleRate < 1 ||
        sampleRate > static_cast<std::uint32_t>(INT32_MAX) ||
        blockAlign != bytesPerSample * static_cast<std::size_t>(channels)) {
        return std::nullopt;
    }
    return SampleFormat{*encoding, channels, static_cast<int>(sampleRate), bytesPerSample};
}

// Turns `count` little-endian samples starting at `raw` into floats at `out`. `raw` may lie in
// the same memory as `out`, starting at most count * (4 - bytes per sample) bytes after it:
// sample i is read before float i is written, and float i ends where sample i + 1 may begin at
// the earliest, so no sample is overwritten before it is read.
void decode(Encoding encoding, const unsigned char* raw, std::size_t count, float* out) {
    switch (encoding) {
        case Encoding::int16:
            for (std::size_t i = 0; i < count; ++i) {
                const auto value = static_cast<std::int16_t>(littleEndian16(raw + 2 * i));
                out[i] = static_cast<float>(value) * (1.0f / 32768.0f);
            }
            return;
        case Encoding::int24:
            for (std::size_t i = 0; i < count; ++i) {
                const unsigned char* sample = raw + 3 * i;
                // The 24 bits at the top of an int32, as libsndfile widens them.
                const auto value =
                    static_cast<std::int32_t>(static_cast<std::uint32_t>(sample[0]) << 8 |
                                              static_cast<std::uint32_t>(sample[1]) << 16 |
                                              static_cast<std::uint32_t>(sample[2]) << 24);
                out[i] = static_cast<float>(value) * (1.0f / 2147483648.0f);
            }
            return;
        case Encoding::int32:
            for (std::size_t i = 0; i < count; ++i) {
                const auto value = static_cast<std::int32_t>(littleEndian32(raw + 4 * i));
                out[i] = static_cast<float>(value) * (1.0f / 2147483648.0f);
            }
            return;
        case Encoding::float32:
            for (std::size_t i = 0; i < count; ++i) {
                const std::uint32_t bits = littleEndian32(raw + 4 * i);
                std::memcpy(out + i, &bits, sizeof bits);
            }
            return;
    }
}

class WavFileSource final : public AudioFileSource {
public:
    WavFileSource(FileDescriptor file, SampleFormat format, off_t dataOffset, std::int64_t frames)
        : file_(std::move(file)), format_(format), dataOffset_(dataOffset), frames_(frames) {}

    Result<std::size_t, std::string> read(std::span<float> interleaved) override {
        const auto channels = static_cast<std::size_t>(format_.channels);
        const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(
            static_cast<std::int64_t>(interleaved.size() / channels), frames_ - position_));
        if (wanted == 0)
            return std::size_t{0};
        const std::size_t samples = wanted * channels;
        const std::size_t frameBytes = channels * format_.bytesPerSample;
        // The raw samples go to the end of the caller's buffer and are turned into floats from
        // its start, so no second buffer is needed.
        auto* raw = reinterpret_cast<unsigned char*>(interleaved.data()) +
                    samples * (sizeof(float) - format_.bytesPerSample);
        auto got =
            readAt(file_.get(), raw, wanted * frameBytes,
                   dataOffset_ + static_cast<off_t>(position_) * static_cast<off_t>(frameBytes));
        if (!got)
            return fail(got.error());
        const std::size_t frames = *got / frameBytes;
        decode(format_.encoding, raw, frames * channels, interleaved.data());
        // A file that shrank since it was opened ends here.
        position_ = frames < wanted ? frames_ : position_ + static_cast<std::int64_t>(frames);
        return frames;
    }

private:
    FileDescriptor file_;
    SampleFormat format_;
    off_t dataOffset_;
    std::int64_t frames_;
    std::int64_t position_ = 0;
};

Result<std::optional<OpenedAudioFile>, std::string> notMine() {
    return std::optional<OpenedAudioFile>();
}

Result<std::optional<OpenedAudioFile>, std::string> endsBeforeItsAudio() {
    return fail(
        std::string("The WAV file ends before its audio data: it was cut short or damaged"));
}

}  // namespace

Result<std::optional<OpenedAudioFile>, std::string> openWavFile(const std::filesystem::path& path) {
    // Not blocking: a named pipe is found out by the check below and left to libsndfile unread.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0)
        return fail(systemError());
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return fail(systemError());
    if (!S_ISREG(status.st_mode))
        return notMine();
    const off_t fileSize = status.st_size;

    unsigned char header[12];
    auto got = readAt(file.get(), header, sizeof header, 0);
    if (!got)
        return fail(got.error());
    if (*got < sizeof header || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0) {
        return notMine();
    }

    std::optional<SampleFormat> format;
    off_t offset = sizeof header;
    for (int chunk = 0; chunk < kMostChunks; ++chunk) {
        unsigned char chunkHeader[8];
        got = readAt(file.get(), chunkHeader, sizeof chunkHeader, offset);
        if (!got)
            return fail(got.error());
        if (*got < sizeof chunkHeader) {
            // Cut inside the data chunk's header: libsndfile reads that as a file without
            // frames, and decides.
            const bool dataChunk = *got >= 4 && std::memcmp(chunkHeader, "data", 4) == 0;
            return dataChunk ? notMine() : endsBeforeItsAudio();
        }
        const std::uint32_t size = littleEndian32(chunkHeader + 4);
        const off_t body = offset + static_cast<off_t>(sizeof chunkHeader);
        if (std::memcmp(chunkHeader, "fmt ", 4) == 0) {
            // Extensible chunks hold 40 bytes; the rest, if any, is not needed.
            unsigned char formatBody[40];
            const std::size_t wanted = std::min<std::size_t>(size, sizeof formatBody);
            got = readAt(file.get(), formatBody, wanted, body);
            if (!got)
                return fail(got.error());
            if (*got < wanted)
                return endsBeforeItsAudio();
            if (format || size % 2 != 0)
                return notMine();
            format = sampleFormat(formatBody, wanted);
            if (!format)
                return notMine();
        } else if (std::memcmp(chunkHeader, "data", 4) == 0) {
            // An empty data chunk may be one its writer never finished: libsndfile decides.
            if (!format || size == 0)
                return notMine();
            const auto frameBytes =
                static_cast<off_t>(format->bytesPerSample) * static_cast<off_t>(format->channels);
            const off_t bytes = std::min<off_t>(size, std::max<off_t>(fileSize - body, 0));
            const std::int64_t frames = bytes / frameBytes;
            const AudioFileFacts facts{format->channels, format->sampleRate, frames};
            return std::optional<OpenedAudioFile>(OpenedAudioFile{
                std::make_unique<WavFileSource>(std::move(file), *format, body, frames), facts});
        } else if (size % 2 != 0) {
            // Odd chunks are padded by some writers and not by others.
            return notMine();
        }
        offset = body + static_cast<off_t>(size);
        if (offset > fileSize)
            return notMine();
    }
    return notMine();
}

}  // namespace korvane::speech::internal
