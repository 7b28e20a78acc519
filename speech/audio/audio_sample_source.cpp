#include "speech/audio/audio_sample_source.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace korvane::speech {

namespace {

// The shared copy rule of both kinds of source.
void copyRange(const std::byte* data, std::int64_t sampleCount, float* destination,
               std::int64_t offset, std::int64_t count) {
    if (count <= 0 || sampleCount <= 0)
        return;
    offset = std::max<std::int64_t>(offset, 0);
    if (offset >= sampleCount)
        return;
    const std::int64_t taken = std::min(count, sampleCount - offset);
    std::memmove(destination, data + offset * 4, static_cast<std::size_t>(taken) * 4);
}

std::string systemMessage(int error) {
    return std::strerror(error);
}

}  // namespace

void ArrayAudioSampleSource::copySamples(float* destination, std::int64_t offset,
                                         std::int64_t count) const {
    copyRange(reinterpret_cast<const std::byte*>(samples_.data()), sampleCount(), destination,
              offset, count);
}

class MappedSamples {
public:
    MappedSamples(const std::byte* data, std::size_t size, bool mapped)
        : data_(data), size_(size), mapped_(mapped) {}
    ~MappedSamples() {
        if (mapped_) {
            munmap(const_cast<std::byte*>(data_), size_);
        } else {
            delete[] data_;
        }
    }
    MappedSamples(const MappedSamples&) = delete;
    MappedSamples& operator=(const MappedSamples&) = delete;

    std::span<const std::byte> bytes() const { return {data_, size_}; }

private:
    const std::byte* data_;
    std::size_t size_;
    bool mapped_;
};

Result<DiskBackedAudioSampleSource> DiskBackedAudioSampleSource::open(
    const std::filesystem::path& fileURL) {
    const int fd = ::open(fileURL.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return fail("file-error", systemMessage(errno));
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = errno;
        ::close(fd);
        return fail("file-error", error != 0 ? systemMessage(error) : "Not a regular file");
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    std::shared_ptr<const MappedSamples> mapped;
    if (size == 0) {
        mapped = std::make_shared<MappedSamples>(nullptr, 0, false);
    } else if (void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
               address != MAP_FAILED) {
        mapped =
            std::make_shared<MappedSamples>(static_cast<const std::byte*>(address), size, true);
    } else {
        // Mapping refused (some file systems): read the bytes in instead.
        auto* bytes = new std::byte[size];
        std::size_t done = 0;
        while (done < size) {
            const ssize_t got = ::pread(fd, bytes + done, size - done, static_cast<off_t>(done));
            if (got <= 0) {
                const int error = got < 0 ? errno : EIO;
                delete[] bytes;
                ::close(fd);
                return fail("file-error", systemMessage(error));
            }
            done += static_cast<std::size_t>(got);
        }
        mapped = std::make_shared<MappedSamples>(bytes, size, false);
    }
    ::close(fd);
    return DiskBackedAudioSampleSource(std::move(mapped), fileURL);
}

DiskBackedAudioSampleSource::DiskBackedAudioSampleSource(
    std::shared_ptr<const MappedSamples> mapped, std::filesystem::path fileURL)
    : mapped_(std::move(mapped)),
      fileURL_(std::move(fileURL)),
      sampleCount_(static_cast<std::int64_t>(mapped_->bytes().size()) / floatStride) {}

std::span<const std::byte> DiskBackedAudioSampleSource::mappedData() const {
    return mapped_->bytes();
}

void DiskBackedAudioSampleSource::copySamples(float* destination, std::int64_t offset,
                                              std::int64_t count) const {
    copyRange(mapped_->bytes().data(), sampleCount_, destination, offset, count);
}

Result<void> DiskBackedAudioSampleSource::cleanup() const {
    std::error_code error;
    if (!std::filesystem::remove(fileURL_, error)) {
        return fail("file-error", error ? error.message() : "The file does not exist");
    }
    return {};
}

}  // namespace korvane::speech
