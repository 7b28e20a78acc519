#include "speech/audio/audio_file_reader.h"

#include "speech/audio/internal/audio_file_source.h"
#include "speech/audio/internal/sndfile_source.h"
#include "speech/audio/internal/wav_file_source.h"

namespace korvane::speech {

Result<AudioFileReader, std::string> AudioFileReader::open(const std::filesystem::path& path) {
    auto wav = internal::openWavFile(path);
    if (!wav)
        return fail(wav.error());
    if (auto& opened = *wav)
        return AudioFileReader(std::move(opened->source), opened->facts, false);
    auto other = internal::openWithLibsndfile(path);
    if (!other)
        return fail(other.error());
    return AudioFileReader(std::move(other->source), other->facts, true);
}

AudioFileReader::AudioFileReader(std::unique_ptr<internal::AudioFileSource> source,
                                 AudioFileFacts facts, bool throughLibsndfile)
    : source_(std::move(source)), facts_(facts), throughLibsndfile_(throughLibsndfile) {}

AudioFileReader::AudioFileReader(AudioFileReader&&) noexcept = default;
AudioFileReader& AudioFileReader::operator=(AudioFileReader&&) noexcept = default;
AudioFileReader::~AudioFileReader() = default;

Result<std::size_t, std::string> AudioFileReader::read(std::span<float> interleaved) {
    return source_->read(interleaved);
}

}  // namespace korvane::speech
