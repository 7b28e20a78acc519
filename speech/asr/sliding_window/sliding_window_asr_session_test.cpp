#include "speech/asr/sliding_window/sliding_window_asr_session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "core/files/atomic_file.h"
#include "platform/ml/model.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/models/asr_model_version.h"
#include "speech/asr/streaming/streaming_model_variant.h"
#include "speech/asr/testing/asr_manager_test_support.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/asr/testing/tiny_parakeet_bundle.h"
#include "speech/asr/testing/tiny_parakeet_programs.h"
#include "speech/asr/unified/testing/tiny_unified_models.h"
#include "speech/models/model_names.h"
#include "speech/models/models_directory.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech::testing {
namespace {

namespace fs = std::filesystem;

SlidingWindowAsrConfig sessionWindows() {
    SlidingWindowAsrConfig config;
    config.chunkSeconds = 1.28;
    config.leftContextSeconds = 0.64;
    config.rightContextSeconds = 0.64;
    return config;
}

// Every id below the v3 blank id has a piece, the tiny bundle's words among them.
TokenVocabulary sessionV3Vocabulary() {
    auto vocabulary = completeTinyVocabulary(blankId(AsrModelVersion::v3));
    for (const auto& [id, piece] : tinyVocabulary())
        vocabulary[id] = piece;
    return vocabulary;
}

class SlidingWindowSessionTest : public RecogniserTest {
protected:
    void SetUp() override {
        testing::registerTinyUnifiedPrograms();
        const fs::path folder = root_ / fs::path(localFolderName(AsrModelVersion::v3));
        TinyParakeetOptions options;
        options.vocabulary = sessionV3Vocabulary();
        bundle_ = std::make_unique<TinyParakeet>(makeBundleAt(folder, options));
        ASSERT_TRUE(writeFileAtomically(folder / std::string(ModelNames::ASR::vocabulary),
                                        vocabularyJson(options.vocabulary)));
        // The bundle's hub requests are answered from the folder, the first held while a test
        // holds the gate.
        AsrModels::setHubModelRequestForTest(
            [this](Repo repo, const std::vector<std::string>& names, const fs::path& modelsRoot,
                   platform::ml::ComputeUnits units, std::optional<std::string_view>,
                   const DownloadConfig&, const DownloadProgressHandler&,
                   const HubContext&) -> HubResult<LoadedModels> {
                if (requests_.fetch_add(1) == 0 && holdFirstRequest_) {
                    entered_.set_value();
                    gate_.get_future().wait();
                }
                if (failLoads_)
                    return fail(HubError(Error{"test.hub-down", "The hub is down"}));
                LoadedModels models;
                for (const auto& name : names) {
                    platform::ml::ModelConfiguration configuration;
                    configuration.computeUnits = units;
                    auto model = platform::ml::Model::load(
                        modelsRoot / fs::path(folderName(repo)) / name, configuration);
                    if (!model)
                        return fail(HubError(model.error()));
                    models.emplace(name, model.value());
                }
                return models;
            });
    }
    void TearDown() override { AsrModels::setHubModelRequestForTest(nullptr); }

    TinyParakeet makeBundleAt(const fs::path& folder, TinyParakeetOptions options) {
        auto bundle = TinyParakeet::create(folder, std::move(options));
        EXPECT_TRUE(bundle.ok()) << (bundle.ok() ? "" : bundle.error().message);
        return std::move(*bundle);
    }

    SlidingWindowSessionEnvironment sessionEnvironment() {
        SlidingWindowSessionEnvironment environment;
        environment.modelsFolder = root_ / fs::path(localFolderName(AsrModelVersion::v3));
        environment.streams = {this->environment(), &hub_.context()};
        environment.engines = {fixedEnvironment({}), &hub_.context()};
        environment.onJoinCreation = [this](AudioSource) { joined_.set_value(); };
        return environment;
    }

    int count(LogLevel level, const std::string& message) const {
        int n = 0;
        for (const auto& line : log_.lines())
            n += line.level == level && line.message == message;
        return n;
    }

    fs::path root_ = temp_.path() / "Models";
    std::unique_ptr<TinyParakeet> bundle_;
    LoopbackHub hub_;
    std::atomic<int> requests_{0};
    bool holdFirstRequest_ = false;
    bool failLoads_ = false;
    std::promise<void> entered_;
    std::promise<void> gate_;
    std::promise<void> joined_;
    LogCapture log_{"SlidingWindowSession"};
};

TEST_F(SlidingWindowSessionTest, SourcesShareOneBundleAndKeepOneStreamEach) {
    SlidingWindowAsrSession session(sessionEnvironment());
    session.cleanup();  // an empty session only logs
    EXPECT_EQ(log_.lines().size(), 3u);

    auto microphone = session.createStream(AudioSource::microphone, sessionWindows());
    ASSERT_TRUE(microphone.ok()) << microphone.error().message;
    EXPECT_TRUE(session.hasLoadedModels());
    const int loadRequests = requests_.load();
    EXPECT_GT(loadRequests, 0);

    auto system = session.createStream(AudioSource::system, sessionWindows());
    ASSERT_TRUE(system.ok());
    EXPECT_NE(*system, *microphone);
    EXPECT_EQ(requests_.load(), loadRequests);  // the bundle is not loaded again
    EXPECT_EQ(count(LogLevel::Info, "Loading ASR models for session..."), 1);

    // Another configuration for a source that has a stream gets that stream.
    auto again = session.createStream(AudioSource::microphone, SlidingWindowAsrConfig::eager());
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(*again, *microphone);
    EXPECT_EQ((*again)->config(), sessionWindows());
    EXPECT_EQ(count(LogLevel::Warning,
                    "Stream already exists for source: microphone. Returning existing stream."),
              1);
    EXPECT_EQ(session.activeStreams().size(), 2u);

    // A stream of the session runs: started for its source and decoding over the shared bundle.
    EXPECT_EQ((*microphone)->audioSource(), AudioSource::microphone);
    EXPECT_EQ((*system)->audioSource(), AudioSource::system);
    (*microphone)->streamAudio(*PcmBuffer::fromChannels(16000, {tinySpeech({30, 31, 32})}));
    EXPECT_EQ((*microphone)->finish().value(), "one two three");

    // A removed stream is forgotten, not stopped; the source then gets a new one.
    session.removeStream(AudioSource::system);
    EXPECT_EQ(session.stream(AudioSource::system), nullptr);
    EXPECT_EQ(count(LogLevel::Info, "Removed stream for source: system"), 1);
    (*system)->streamAudio(*PcmBuffer::fromChannels(16000, {tinySpeech({33})}));
    EXPECT_EQ((*system)->finish().value(), "four");
    auto replaced = session.createStream(AudioSource::system, sessionWindows());
    ASSERT_TRUE(replaced.ok());
    EXPECT_NE(*replaced, *system);

    auto updates = (*replaced)->transcriptionUpdates();
    session.cleanup();
    EXPECT_TRUE(updates->isClosed());  // cancelled
    EXPECT_TRUE(session.activeStreams().empty());
    EXPECT_FALSE(session.hasLoadedModels());
    EXPECT_EQ(count(LogLevel::Info, "Canceled stream for source: microphone"), 1);

    // After a cleanup the bundle is loaded anew.
    ASSERT_TRUE(session.createStream(AudioSource::microphone, sessionWindows()).ok());
    EXPECT_EQ(requests_.load(), 2 * loadRequests);
}

TEST_F(SlidingWindowSessionTest, OverlappingCreationsOfOneSourceShareOneStream) {
    holdFirstRequest_ = true;
    SlidingWindowAsrSession session(sessionEnvironment());
    auto first = std::async(std::launch::async, [&] {
        return session.createStream(AudioSource::microphone, sessionWindows());
    });
    entered_.get_future().wait();  // the first creation is loading the bundle
    auto second = std::async(std::launch::async, [&] {
        return session.createStream(AudioSource::microphone, sessionWindows());
    });
    joined_.get_future().wait();  // the second waits for it
    gate_.set_value();
    auto a = first.get();
    auto b = second.get();
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(session.stream(AudioSource::microphone), *a);
    EXPECT_EQ(count(LogLevel::Info, "Creating new stream for source: microphone"), 1);
}

TEST_F(SlidingWindowSessionTest, FailedCreationsStoreNothing) {
    {
        failLoads_ = true;
        SlidingWindowAsrSession session(sessionEnvironment());
        const auto refused = session.createStream(AudioSource::microphone, sessionWindows());
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.error().message, "The hub is down");
        EXPECT_FALSE(session.hasLoadedModels());
        EXPECT_EQ(session.stream(AudioSource::microphone), nullptr);
        failLoads_ = false;
    }
    SlidingWindowAsrSession session(sessionEnvironment());
    SlidingWindowAsrConfig tooLong;
    tooLong.chunkSeconds = 12.0;
    const auto refused = session.createStream(AudioSource::microphone, tooLong);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(SlidingWindowAsrError::matches(refused.error(),
                                               SlidingWindowAsrError::Kind::invalidConfiguration));
    EXPECT_TRUE(session.activeStreams().empty());
    EXPECT_TRUE(session.hasLoadedModels());  // loaded before the stream was made
}

TEST_F(SlidingWindowSessionTest, EachSourceKeepsOneStreamingEngineOfItsOwnModels) {
    SimSpeechEnvironment speech;
    const auto unified = *unifiedConfig(StreamingModelVariant::parakeetUnified320ms);
    writeTinyUnifiedFolder(
        defaultModelsRootDirectory(speech.paths()) / fs::path(folderName(Repo::parakeetUnified)),
        {ModelNames::ParakeetUnified::streamingEncoderFile(UnifiedEncoderPrecision::int8,
                                                           unified.encoderFileTag())});
    SlidingWindowAsrSession session(sessionEnvironment());

    auto engine =
        session.createEngine(StreamingModelVariant::parakeetUnified320ms, AudioSource::microphone);
    ASSERT_TRUE(engine.ok()) << engine.error().message;
    EXPECT_EQ((*engine)->displayName(), "Parakeet Unified 0.6B (320ms)");
    EXPECT_FALSE(session.hasLoadedModels());  // engines load their own models
    auto other =
        session.createEngine(StreamingModelVariant::parakeetEou160ms, AudioSource::microphone);
    ASSERT_TRUE(other.ok());
    EXPECT_EQ(*other, *engine);
    EXPECT_EQ(count(LogLevel::Warning,
                    "Engine already exists for source: microphone. Returning existing engine."),
              1);

    // The offline encoder is neither on disk nor on the hub.
    auto missing =
        session.createEngine(StreamingModelVariant::parakeetUnifiedOffline15s, AudioSource::system);
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(session.engine(AudioSource::system), nullptr);

    session.cleanup();
    EXPECT_EQ(count(LogLevel::Info, "Reset engine for source: microphone"), 1);
    EXPECT_EQ(session.engine(AudioSource::microphone), nullptr);
    // The caller still holds a working engine.
    EXPECT_EQ((*engine)->getPartialTranscript(), "");
}

}  // namespace
}  // namespace korvane::speech::testing
