#pragma once

// AudioSampleSource: random access to a long recording of mono float samples, for readers that
// take it window by window. ArrayAudioSampleSource holds the samples in memory;
// DiskBackedAudioSampleSource maps a temporary file of raw samples (made by AudioSourceFactory).
// Sources are values; copies share their data, and reading from several threads at once is safe.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

class AudioSampleSource {
public:
    virtual ~AudioSampleSource() = default;
    virtual std::int64_t sampleCount() const = 0;
    // Copies samples [offset, offset + k) to destination[0, k), k = min(count, sampleCount -
    // offset). A negative offset counts as 0; places past k are left as they were.
    virtual void copySamples(float* destination, std::int64_t offset, std::int64_t count) const = 0;
};

class ArrayAudioSampleSource final : public AudioSampleSource {
public:
    explicit ArrayAudioSampleSource(std::vector<float> samples) : samples_(std::move(samples)) {}

    const std::vector<float>& samples() const { return samples_; }
    std::int64_t sampleCount() const override { return static_cast<std::int64_t>(samples_.size()); }
    void copySamples(float* destination, std::int64_t offset, std::int64_t count) const override;

private:
    std::vector<float> samples_;
};

// Read-only bytes of a file, mapped into memory (or read in when the file is empty or cannot be
// mapped). Unmapped when the last holder lets go; removing the file does not invalidate them.
class MappedSamples;

class DiskBackedAudioSampleSource final : public AudioSampleSource {
public:
    static constexpr std::int64_t floatStride = 4;

    // Maps `fileURL`, a file of little-endian 32-bit float samples with no header.
    static Result<DiskBackedAudioSampleSource> open(const std::filesystem::path& fileURL);

    const std::filesystem::path& fileURL() const { return fileURL_; }
    // The mapped bytes.
    std::span<const std::byte> mappedData() const;
    std::int64_t sampleCount() const override { return sampleCount_; }
    void copySamples(float* destination, std::int64_t offset, std::int64_t count) const override;
    // Removes the temporary file; an error when it cannot be removed (e.g. it is already gone).
    // The mapped samples stay readable.
    Result<void> cleanup() const;

private:
    DiskBackedAudioSampleSource(std::shared_ptr<const MappedSamples> mapped,
                                std::filesystem::path fileURL);

    std::shared_ptr<const MappedSamples> mapped_;
    std::filesystem::path fileURL_;
    std::int64_t sampleCount_ = 0;
};

// Where live audio comes from.
enum class AudioSource { microphone, system };

// "microphone", "system".
inline std::string_view audioSourceName(AudioSource source) {
    return source == AudioSource::microphone ? "microphone" : "system";
}

}  // namespace korvane::speech
