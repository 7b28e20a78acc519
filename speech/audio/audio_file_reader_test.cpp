#include "speech/audio/audio_file_reader.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "speech/audio/testing/audio_test_fixtures.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// What libsndfile reads from a file: its header's facts and every sample; none when it refuses.
struct LibsndfileReading {
    AudioFileFacts facts;
    std::vector<float> samples;
};

std::optional<LibsndfileReading> readWithLibsndfile(const fs::path& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr)
        return std::nullopt;
    sf_close(file);
    return LibsndfileReading{{info.channels, info.samplerate, info.frames},
                             testing::readAudioFile(path)};
}

// Every sample the reader gives, read `blockFrames` frames at a time.
Result<std::vector<float>, std::string> readAll(AudioFileReader& reader, std::size_t blockFrames) {
    const auto channels = static_cast<std::size_t>(reader.facts().channels);
    std::vector<float> all;
    std::vector<float> block(blockFrames * channels);
    for (;;) {
        auto read = reader.read(block);
        if (!read)
            return fail(read.error());
        if (*read == 0)
            return all;
        all.insert(all.end(), block.begin(), block.begin() + *read * channels);
    }
}

// Reads `path` with the reader in blocks of each size and checks it against libsndfile.
void expectSameAsLibsndfile(const fs::path& path,
                            std::initializer_list<std::size_t> blockSizes = {1, 1000, 1 << 16}) {
    const auto expected = readWithLibsndfile(path);
    ASSERT_TRUE(expected) << "libsndfile refuses the fixture";
    for (const std::size_t blockFrames : blockSizes) {
        SCOPED_TRACE("blocks of " + std::to_string(blockFrames) + " frames");
        auto reader = AudioFileReader::open(path);
        ASSERT_TRUE(reader) << reader.error();
        EXPECT_EQ(reader->facts().channels, expected->facts.channels);
        EXPECT_EQ(reader->facts().sampleRate, expected->facts.sampleRate);
        EXPECT_EQ(reader->facts().frames, expected->facts.frames);
        auto samples = readAll(*reader, blockFrames);
        ASSERT_TRUE(samples) << samples.error();
        EXPECT_EQ(*samples, expected->samples);
    }
}

// Random values over the whole range and the extremes, different per channel.
std::vector<std::vector<float>> testChannels(int count, std::size_t frames) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    std::vector<std::vector<float>> channels(static_cast<std::size_t>(count));
    for (auto& channel : channels) {
        channel = {1.0f, -1.0f, 0.0f, 1e-6f};
        while (channel.size() < frames)
            channel.push_back(value(random));
    }
    return channels;
}

Bytes fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

void putLittleEndian32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> (8 * i));
}

// A chunk with `id` and `size` bytes of body (zeros), padded to an even length.
Bytes chunk(const char* id, std::uint32_t size) {
    Bytes bytes(8 + size + size % 2, 0);
    std::copy(id, id + 4, bytes.begin());
    putLittleEndian32(bytes, 4, size);
    return bytes;
}

// A 16-bit stereo WAV file written by libsndfile (a 44-byte header, then the samples).
Bytes plainWav(const fs::path& folder) {
    const auto path = folder / "plain.wav";
    EXPECT_TRUE(testing::writeAudioFile(path, 22050, SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                        testChannels(2, 3000)));
    return fileBytes(path);
}

// The plain file with `extra` placed before its format chunk (at 12) or its data chunk (at 36).
Bytes withChunkAt(const fs::path& folder, std::size_t at, const Bytes& extra) {
    Bytes bytes = plainWav(folder);
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), extra.begin(), extra.end());
    putLittleEndian32(bytes, 4, static_cast<std::uint32_t>(bytes.size() - 8));
    return bytes;
}

struct ReadFileCase {
    const char* name;
    // Writes the file into the folder under the given name.
    std::function<void(const fs::path& folder, const fs::path& path)> write;
    bool throughLibsndfile;
};

// Each file's frames and facts equal libsndfile's reading of it; plain WAV files are read by the
// built-in reader, everything else by libsndfile.
TEST(AudioFileReaderTest, ReadsWhatLibsndfileReads) {
    auto written = [](int format, int channels, int rate) {
        return [=](const fs::path&, const fs::path& path) {
            ASSERT_TRUE(testing::writeAudioFile(path, rate, format, testChannels(channels, 5000)));
        };
    };
    auto crafted = [](std::function<Bytes(const fs::path&)> make) {
        return
            [=](const fs::path& folder, const fs::path& path) { writeBytes(path, make(folder)); };
    };
    const ReadFileCase cases[] = {
        {"16-bit mono", written(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 16000), false},
        {"16-bit stereo", written(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 48000), false},
        {"24-bit mono", written(SF_FORMAT_WAV | SF_FORMAT_PCM_24, 1, 44100), false},
        {"24-bit stereo", written(SF_FORMAT_WAV | SF_FORMAT_PCM_24, 2, 96000), false},
        {"32-bit stereo", written(SF_FORMAT_WAV | SF_FORMAT_PCM_32, 2, 8000), false},
        {"float mono", written(SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 16000), false},
        {"float stereo", written(SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 48000), false},
        {"extensible 16-bit stereo", written(SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 2, 48000), false},
        {"extensible 24-bit six channels", written(SF_FORMAT_WAVEX | SF_FORMAT_PCM_24, 6, 22050),
         false},
        {"extensible float stereo", written(SF_FORMAT_WAVEX | SF_FORMAT_FLOAT, 2, 32000), false},
        {"chunk before the format",
         crafted([](const fs::path& folder) { return withChunkAt(folder, 12, chunk("JUNK", 28)); }),
         false},
        {"data size left open by its writer", crafted([](const fs::path& folder) {
             Bytes bytes = plainWav(folder);
             putLittleEndian32(bytes, 40, 0xFFFFFFFFu);
             return bytes;
         }),
         false},
        {"8-bit", written(SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 2, 16000), true},
        {"64-bit float", written(SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 1, 16000), true},
        {"mu-law", written(SF_FORMAT_WAV | SF_FORMAT_ULAW, 1, 8000), true},
        {"FLAC", written(SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2, 44100), true},
        {"AIFF", written(SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 2, 44100), true},
        {"RF64", written(SF_FORMAT_RF64 | SF_FORMAT_PCM_16, 1, 16000), true},
        {"odd-sized chunk before the data",
         crafted([](const fs::path& folder) { return withChunkAt(folder, 36, chunk("LIST", 5)); }),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempFolder folder;
        const auto path = folder.path() / "file";
        c.write(folder.path(), path);
        expectSameAsLibsndfile(path);
        auto reader = AudioFileReader::open(path);
        ASSERT_TRUE(reader) << reader.error();
        EXPECT_EQ(reader->readsWithLibsndfileForTest(), c.throughLibsndfile);
    }
}

// A WAV file cut anywhere: cut in its header it is an error with a clear text, cut in its data it
// reads up to the last whole frame; either way as libsndfile has it.
TEST(AudioFileReaderTest, CutFilesFailOrEndEarlyAsLibsndfileHasThem) {
    testing::TempFolder folder;
    const auto source = folder.path() / "whole.wav";
    for (const int format : {SF_FORMAT_PCM_16, SF_FORMAT_FLOAT}) {
        ASSERT_TRUE(
            testing::writeAudioFile(source, 16000, SF_FORMAT_WAV | format, testChannels(2, 20)));
        const Bytes whole = fileBytes(source);
        for (std::size_t length = 0; length < whole.size(); ++length) {
            SCOPED_TRACE("format " + std::to_string(format) + " cut to " + std::to_string(length) +
                         " bytes");
            const auto path = folder.path() / "cut.wav";
            writeBytes(path,
                       Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
            auto reader = AudioFileReader::open(path);
            if (!readWithLibsndfile(path)) {
                ASSERT_FALSE(reader);
                EXPECT_FALSE(reader.error().empty());
                continue;
            }
            expectSameAsLibsndfile(path, {7});
        }
    }
    // Cut inside its format chunk: the built-in reader says what is wrong.
    const Bytes whole = fileBytes(source);
    const auto path = folder.path() / "cut.wav";
    writeBytes(path, Bytes(whole.begin(), whole.begin() + 30));
    auto reader = AudioFileReader::open(path);
    ASSERT_FALSE(reader);
    EXPECT_EQ(reader.error(),
              "The WAV file ends before its audio data: it was cut short or damaged");
}

TEST(AudioFileReaderTest, MissingFileAndNoAudio) {
    testing::TempFolder folder;
    auto missing = AudioFileReader::open(folder.path() / "missing.wav");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), "No such file or directory");

    const auto text = folder.path() / "text.wav";
    std::ofstream(text) << "not audio at all";
    auto notAudio = AudioFileReader::open(text);
    ASSERT_FALSE(notAudio);
    EXPECT_FALSE(notAudio.error().empty());
}

}  // namespace
}  // namespace korvane::speech
