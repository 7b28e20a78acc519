#include "speech/audio/audio_sample_source.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
#include <regex>

#include "platform/files/paths.h"
#include "speech/audio/audio_source_factory.h"
#include "speech/audio/testing/audio_test_fixtures.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using testing::sine;
using testing::TempFolder;

// The test's own speech environment, whose private folder for temporary content takes the
// sample files.
class RuntimeFolder {
public:
    fs::path samplesFolder() const { return environment_.paths().temporaryContentFolder().value(); }
    std::size_t fileCount() const {
        if (!fs::exists(samplesFolder()))
            return 0;
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(samplesFolder()), {}));
    }

private:
    testing::SimSpeechEnvironment environment_;
};

std::vector<float> ramp(std::size_t count) {
    std::vector<float> values(count);
    std::iota(values.begin(), values.end(), 0.0f);
    return values;
}

// The copy rule, checked against both kinds of source over the same 100 samples.
TEST(AudioSampleSourceTest, CopiesTheAvailablePartOfTheRange) {
    RuntimeFolder runtime;
    TempFolder folder;
    const auto values = ramp(100);
    const auto raw = folder.path() / "ramp.raw";
    std::ofstream(raw, std::ios::binary)
        .write(reinterpret_cast<const char*>(values.data()),
               static_cast<std::streamsize>(values.size() * 4));
    auto disk = DiskBackedAudioSampleSource::open(raw);
    ASSERT_TRUE(disk);
    ArrayAudioSampleSource array(values);

    struct Case {
        std::int64_t offset;
        std::int64_t count;
        int firstCopied;  // -1: nothing copied
        int copied;
    } cases[] = {
        {-5, 10, 0, 10}, {95, 10, 95, 5}, {100, 10, -1, 0},
        {0, 0, -1, 0},   {10, -3, -1, 0}, {0, 100, 0, 100},
    };
    for (const AudioSampleSource* source : {static_cast<const AudioSampleSource*>(&array),
                                            static_cast<const AudioSampleSource*>(&*disk)}) {
        ASSERT_EQ(source->sampleCount(), 100);
        for (const auto& c : cases) {
            std::vector<float> destination(100, -1.0f);
            source->copySamples(destination.data(), c.offset, c.count);
            for (int i = 0; i < 100; ++i) {
                const float expected = i < c.copied ? static_cast<float>(c.firstCopied + i) : -1.0f;
                ASSERT_EQ(destination[static_cast<std::size_t>(i)], expected)
                    << "offset " << c.offset << " count " << c.count << " place " << i;
            }
        }
    }
}

struct FactoryCase {
    const char* name;
    int rate;
    int channels;
    int format;
    std::int64_t targetRate;
};

class AudioSourceFactoryTest : public ::testing::TestWithParam<FactoryCase> {};

TEST_P(AudioSourceFactoryTest, ConvertsFileIntoPrivateMappedSamples) {
    const FactoryCase& c = GetParam();
    RuntimeFolder runtime;
    TempFolder folder;
    const auto input = folder.path() / "input";
    const auto frames = static_cast<std::size_t>(c.rate * 3);  // several 16384-frame blocks
    std::vector<std::vector<float>> channels(static_cast<std::size_t>(c.channels),
                                             sine(1000.0, c.rate, frames));
    ASSERT_TRUE(testing::writeAudioFile(input, c.rate, c.format, channels));

    auto made = AudioSourceFactory().makeDiskBackedSource(input, c.targetRate);
    ASSERT_TRUE(made) << made.error().description();
    const auto& source = made->source;
    EXPECT_GE(made->seconds, 0.0);
    EXPECT_NEAR(static_cast<double>(source.sampleCount()), 3.0 * static_cast<double>(c.targetRate),
                2.0);
    std::vector<float> samples(static_cast<std::size_t>(source.sampleCount()));
    source.copySamples(samples.data(), 0, source.sampleCount());
    EXPECT_NEAR(testing::zeroCrossingFrequency(samples, static_cast<double>(c.targetRate)), 1000.0,
                2.0);

    // Private file in the private folder, named as promised, holding only the samples.
    EXPECT_EQ(source.fileURL().parent_path(), runtime.samplesFolder());
    EXPECT_TRUE(
        std::regex_match(source.fileURL().filename().string(),
                         std::regex("tamberlune-streaming-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-"
                                    "[0-9A-F]{4}-[0-9A-F]{12}\\.raw")));
    struct stat info {};
    ASSERT_EQ(::stat(source.fileURL().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(static_cast<std::int64_t>(info.st_size), source.sampleCount() * 4);
    ASSERT_EQ(::stat(runtime.samplesFolder().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // Cleanup removes the file; the mapped samples stay readable; a second cleanup fails.
    ASSERT_TRUE(source.cleanup());
    EXPECT_FALSE(fs::exists(source.fileURL()));
    float last = 0.0f;
    source.copySamples(&last, source.sampleCount() - 1, 1);
    EXPECT_EQ(last, samples.back());
    EXPECT_FALSE(source.cleanup());
}

INSTANTIATE_TEST_SUITE_P(
    Files, AudioSourceFactoryTest,
    ::testing::Values(
        FactoryCase{"Stereo44kTo16k", 44100, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 16000},
        FactoryCase{"Mono8kTo16k", 8000, 1, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 16000},
        FactoryCase{"Mono96kTo8k", 96000, 1, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 8000},
        FactoryCase{"Quad16kKept", 16000, 4, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 16000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioSourceFactoryExactTest, FileAtTargetRateIsCopiedSampleForSample) {
    RuntimeFolder runtime;
    TempFolder folder;
    const auto input = folder.path() / "exact.wav";
    const auto samples = sine(440.0, 16000.0, 40000);
    ASSERT_TRUE(testing::writeAudioFile(input, 16000, SF_FORMAT_WAV | SF_FORMAT_FLOAT, {samples}));
    auto made = AudioSourceFactory().makeDiskBackedSource(input, 16000);
    ASSERT_TRUE(made);
    std::vector<float> copied(samples.size());
    made->source.copySamples(copied.data(), 0, static_cast<std::int64_t>(copied.size()));
    EXPECT_EQ(copied, samples);
    EXPECT_TRUE(made->source.cleanup());
}

TEST(AudioSourceFactoryExactTest, EmptyFileGivesEmptySource) {
    RuntimeFolder runtime;
    TempFolder folder;
    const auto input = folder.path() / "empty.wav";
    ASSERT_TRUE(testing::writeAudioFile(input, 16000, SF_FORMAT_WAV | SF_FORMAT_PCM_16, {{}}));
    auto made = AudioSourceFactory().makeDiskBackedSource(input, 16000);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->source.sampleCount(), 0);
    float untouched = 5.0f;
    made->source.copySamples(&untouched, 0, 1);
    EXPECT_EQ(untouched, 5.0f);
    EXPECT_TRUE(made->source.cleanup());
}

// Failures leave no temporary file behind: an unreadable input fails before one is made, and a
// conversion that cannot start removes the one it made.
TEST(AudioSourceFactoryExactTest, FailuresLeaveNoTemporaryFile) {
    RuntimeFolder runtime;
    TempFolder folder;
    const auto garbage = folder.path() / "garbage.wav";
    std::ofstream(garbage) << "not audio at all";
    auto unreadable = AudioSourceFactory().makeDiskBackedSource(garbage, 16000);
    ASSERT_FALSE(unreadable);
    EXPECT_EQ(unreadable.error().message.rfind("Streaming audio source creation failed: ", 0), 0u);
    EXPECT_EQ(unreadable.error().description().rfind("Processing failed: ", 0), 0u);
    EXPECT_EQ(runtime.fileCount(), 0u);

    const auto input = folder.path() / "tone.wav";
    ASSERT_TRUE(testing::writeAudioFile(input, 16000, SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                        {sine(440.0, 16000.0, 1600)}));
    auto unsupported = AudioSourceFactory().makeDiskBackedSource(input, 0);
    ASSERT_FALSE(unsupported);
    EXPECT_NE(unsupported.error().message.find("failed to create converter"), std::string::npos);
    EXPECT_EQ(runtime.fileCount(), 0u);
}

// Folders whose private folder for temporary content the platform refuses, as it does one that
// is shared with others.
class RefusingPaths final : public platform::Paths {
public:
    explicit RefusingPaths(fs::path root) : root_(std::move(root)) {}
    fs::path home() const override { return root_; }
    fs::path configHome() const override { return root_; }
    fs::path dataHome() const override { return root_; }
    fs::path cacheHome() const override { return root_; }
    Result<fs::path> runtimeDirectory() const override { return root_; }
    fs::path userDirectory(platform::UserDirectory) const override { return root_; }
    Result<fs::path> temporaryContentFolder() const override {
        return fail("unsafe-folder", "The folder is open to others.");
    }

private:
    fs::path root_;
};

TEST(AudioSourceFactoryExactTest, SharedTemporaryFolderIsRefused) {
    TempFolder folder;
    const RefusingPaths paths(folder.path());
    const auto previous = installSpeechEnvironment({&paths});
    const auto input = folder.path() / "tone.wav";
    ASSERT_TRUE(testing::writeAudioFile(input, 16000, SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                        {sine(440.0, 16000.0, 1600)}));
    auto made = AudioSourceFactory().makeDiskBackedSource(input, 16000);
    installSpeechEnvironment(previous);
    ASSERT_FALSE(made);
    EXPECT_NE(made.error().message.find("The folder is open to others."), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1)
        << "only the input is there";
}

}  // namespace
}  // namespace korvane::speech
