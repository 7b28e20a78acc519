// Loading a model folder: which decode models are taken, the compiled-model cache, compute
// units, the batched window, warm-up, the checks against "metadata.json", the shared model set,
// and the variant names.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/nemotron_multilingual/shared_nemotron_multilingual_models.h"
#include "speech/asr/nemotron_multilingual/testing/nemotron_test_support.h"
#include "speech/asr/streaming/streaming_model_variant.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using testing::TinyNemotronFolderOptions;
using testing::TinyNemotronRole;

class NemotronLoadingTest : public testing::NemotronManagerTest {
protected:
    Result<void> loadInto(StreamingNemotronMultilingualAsrManager& manager,
                          const TinyNemotronFolderOptions& options, const std::string& name) {
        const fs::path folder = folder_.path() / name;
        testing::writeTinyNemotronFolder(folder, options);
        return manager.loadModels(folder);
    }
};

TEST_F(NemotronLoadingTest, FusedModelsRankTripleFusionThenB3B1ThenMerged) {
    TinyNemotronFolderOptions all;
    all.decoderJointArgmax = all.decoderJointNoEncProj = all.decoderJoint = true;
    auto manager = makeManager();
    ASSERT_TRUE(loadInto(*manager, all, "all"));
    EXPECT_TRUE(logs_->has(LogLevel::Info, "Loaded decoder_joint_argmax — using triple-fusion"));
    EXPECT_EQ(logs_->count("Loaded decoder_joint_noencproj"), 0);
    EXPECT_EQ(logs_->count("Loaded decoder_joint —"), 0);

    logs_->clear();
    TinyNemotronFolderOptions withoutArgmax = all;
    withoutArgmax.decoderJointArgmax = false;
    auto second = makeManager();
    ASSERT_TRUE(loadInto(*second, withoutArgmax, "noargmax"));
    EXPECT_TRUE(logs_->has(LogLevel::Info, "Loaded decoder_joint_noencproj — using B3+B1"));
    EXPECT_EQ(logs_->count("Loaded decoder_joint —"), 0);
}

TEST_F(NemotronLoadingTest, PackageIsCompiledOnceIntoTheModelFolder) {
    TinyNemotronFolderOptions options;
    options.packages = {"decoder"};
    const fs::path folder = folder_.path() / "packaged";
    testing::writeTinyNemotronFolder(folder, options);
    auto first = makeManager();
    ASSERT_TRUE(first->loadModels(folder));
    EXPECT_TRUE(
        logs_->has(LogLevel::Info, "Compiling decoder.mlpackage to .mlmodelc (first run only)..."));
    EXPECT_TRUE(fs::exists(folder / "decoder.mlmodelc" / "coremldata.bin"));

    logs_->clear();
    auto second = makeManager();
    ASSERT_TRUE(second->loadModels(folder));
    EXPECT_EQ(logs_->count("Compiling"), 0);
    // Nothing is left in the model folder but the models themselves.
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.ends_with(".mlmodelc") || name.ends_with(".mlpackage") ||
                    name.ends_with(".json"))
            << name;
    }
}

TEST_F(NemotronLoadingTest, ComputeUnitsAreReadPerModelAndKeptOnTheConfiguration) {
    variables_["TAMBERLUNE_ENCODER_CU"] = "cpu_and_gpu";
    variables_["TAMBERLUNE_JOINT_CU"] = "GPU";
    variables_["TAMBERLUNE_DECODERJOINT_CU"] = "CPU";
    auto manager = makeManager();
    TinyNemotronFolderOptions options;
    options.decoderJoint = true;
    ASSERT_TRUE(loadInto(*manager, options, "units"));
    EXPECT_TRUE(logs_->has(LogLevel::Info, "TAMBERLUNE_ENCODER_CU=CPU_AND_GPU → MLComputeUnits.1"));
    EXPECT_TRUE(
        logs_->has(LogLevel::Warning, "Unknown value for TAMBERLUNE_JOINT_CU: GPU; ignoring"));
    // No decoder_joint_argmax in the folder: its variable is neither read nor reported.
    EXPECT_EQ(logs_->count("TAMBERLUNE_DECODERJOINT_CU"), 0);
    EXPECT_EQ(manager->mlConfiguration().computeUnits,
              platform::ml::ComputeUnits::cpuAndNeuralEngine);
    EXPECT_TRUE(manager->mlConfiguration().allowLowPrecisionAccumulationOnGPU);
}

TEST_F(NemotronLoadingTest, SmartSpeculativeDecisionIsReported) {
    struct Case {
        std::optional<std::string> value;
        bool batched;
        LogLevel level;
        std::string message;
    };
    const Case cases[] = {
        {std::nullopt, false, LogLevel::Info,
         "Smart-spec: assets missing (joint_noencproj_batched.mlpackage); falling back to legacy "
         "inner loop"},
        {"1", false, LogLevel::Warning, "Smart-spec: assets missing"},
        {"FALSE", true, LogLevel::Info,
         "Smart-spec: explicitly disabled via TAMBERLUNE_ENABLE_SMART_SPECULATIVE=FALSE"},
        {"No", false, LogLevel::Info,
         "explicitly disabled via TAMBERLUNE_ENABLE_SMART_SPECULATIVE=No"},
        {std::nullopt, true, LogLevel::Info,
         "Smart-spec: enabled (default-on; assets present; K=4)"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        logs_->clear();
        variables_.erase("TAMBERLUNE_ENABLE_SMART_SPECULATIVE");
        if (c.value)
            variables_["TAMBERLUNE_ENABLE_SMART_SPECULATIVE"] = *c.value;
        TinyNemotronFolderOptions options;
        options.jointNoEncProjBatched = c.batched;
        auto manager = makeManager();
        ASSERT_TRUE(loadInto(*manager, options, "smart" + std::to_string(index++)));
        EXPECT_TRUE(logs_->has(c.level, c.message));
        EXPECT_EQ(manager->jointNoEncProjBatchedK(), c.batched ? 4 : 8);
    }
}

TEST_F(NemotronLoadingTest, WarmUpRunsOneDecodePathOnce) {
    struct Case {
        const char* name;
        TinyNemotronFolderOptions options;
        std::map<TinyNemotronRole, int> calls;
    };
    TinyNemotronFolderOptions legacy;
    TinyNemotronFolderOptions fused;
    fused.decoderJointArgmax = true;
    fused.decoder = fused.joint = false;
    TinyNemotronFolderOptions b3b1;
    b3b1.decoderJointNoEncProj = true;
    b3b1.jointNoEncProjBatched = true;
    const Case cases[] = {
        {"legacy",
         legacy,
         {{TinyNemotronRole::encoder, 1},
          {TinyNemotronRole::decoder, 1},
          {TinyNemotronRole::joint, 1}}},
        {"fused",
         fused,
         {{TinyNemotronRole::encoder, 1}, {TinyNemotronRole::decoderJointArgmax, 1}}},
        {"b3b1",
         b3b1,
         {{TinyNemotronRole::encoder, 1},
          {TinyNemotronRole::decoder, 1},
          {TinyNemotronRole::joint, 1},
          {TinyNemotronRole::jointNoEncProjBatched, 1},
          {TinyNemotronRole::decoderJointNoEncProj, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::clearTinyNemotronCalls();
        logs_->clear();
        auto manager = makeManager();
        ASSERT_TRUE(loadInto(*manager, c.options, c.name));
        for (const auto& [role, count] : c.calls)
            EXPECT_EQ(testing::tinyNemotronCalls(role), count);
        EXPECT_TRUE(logs_->has(LogLevel::Info, "Model warm-up complete"));
        // Warm-up leaves the stream as the reset made it.
        EXPECT_EQ(manager->decoderMemoryForTest().lastToken, 12);
    }
}

TEST_F(NemotronLoadingTest, BadFoldersFailWithAClearErrorAndStayOnDisk) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        std::string message;
    };
    const Case cases[] = {
        {"no-metadata", [](const fs::path& f) { fs::remove(f / "metadata.json"); },
         "metadata.json not found at "},
        {"metadata-array",
         [](const fs::path& f) { platform::testing::writeBytes(f / "metadata.json", "[1, 2]"); },
         "Invalid multilingual metadata.json format"},
        {"metadata-cut",
         [](const fs::path& f) {
             platform::testing::writeBytes(f / "metadata.json", "{\"vocab_size\": 1");
         },
         ""},
        {"no-tokenizer", [](const fs::path& f) { fs::remove(f / "tokenizer.json"); }, ""},
        {"tokenizer-array",
         [](const fs::path& f) { platform::testing::writeBytes(f / "tokenizer.json", "[]"); }, ""},
        {"encoder-cut",
         [](const fs::path& f) { fs::remove(f / "encoder.mlmodelc" / "coremldata.bin"); }, ""},
        {"no-encoder", [](const fs::path& f) { fs::remove_all(f / "encoder.mlmodelc"); },
         "Could not find encoder.mlmodelc or encoder.mlpackage in "},
        // The encoder and a bare decoder without its joint: nothing to decode with. Loading says
        // so rather than every chunk failing as if nothing were loaded.
        {"no-decode-path", [](const fs::path& f) { fs::remove_all(f / "joint.mlmodelc"); },
         "No decode path: need a fused decoder_joint (B1/B3/B2) or bare decoder+joint"},
        {"wider-encoder",
         [](const fs::path& f) {
             auto metadata = testing::tinyNemotronMetadata({});
             metadata["encoder_dim"] = 8;
             platform::testing::writeBytes(f / "metadata.json", metadata.dump());
         },
         "The encoder model does not fit metadata.json"},
        {"narrow-logits",
         [](const fs::path& f) {
             auto metadata = testing::tinyNemotronMetadata({});
             metadata["vocab_size"] = 20;
             metadata["blank_idx"] = 20;
             platform::testing::writeBytes(f / "metadata.json", metadata.dump());
         },
         "logits hold 13 values"},
        {"huge-blank",
         [](const fs::path& f) {
             auto metadata = testing::tinyNemotronMetadata({});
             metadata["blank_idx"] = 5000000000LL;
             platform::testing::writeBytes(f / "metadata.json", metadata.dump());
         },
         "blank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = folder_.path() / c.name;
        testing::writeTinyNemotronFolder(folder, {});
        c.damage(folder);
        auto manager = makeManager();
        auto loaded = manager->loadModels(folder);
        ASSERT_FALSE(loaded);
        EXPECT_NE(loaded.error().message.find(c.message), std::string::npos)
            << loaded.error().message;
        EXPECT_TRUE(fs::exists(folder));
        // A failed load never decodes.
        EXPECT_FALSE(manager->processBufferedAudio(std::vector<float>(3000, 0.0f)));
    }
}

TEST_F(NemotronLoadingTest, StatefulEncoderKeepsItsCachesInTheModelState) {
    testing::setTinyNemotronScript(testing::tinyNemotronScriptOf({{3, {5}}}));
    TinyNemotronFolderOptions options;
    options.statefulEncoder = true;
    auto manager = loadedManager(options);
    EXPECT_TRUE(logs_->has(LogLevel::Info,
                           "Loaded stateful encoder — its cache stays in the model's state"));
    ASSERT_TRUE(manager->processBufferedAudio(std::vector<float>(2 * chunkSamples(), 0.0f)));
    auto text = manager->finish();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "w5");
    ASSERT_EQ(manager->lastFinishStats().processedChunks, 2);
    EXPECT_NE(manager->encoderMemoryForTest().encoderState, nullptr);
}

TEST_F(NemotronLoadingTest, SharedSetServesSeveralManagersAtOnce) {
    testing::setTinyNemotronScript(testing::tinyNemotronScriptOf({{1, {1}}, {4, {2}}}));
    const fs::path folder = folder_.path() / "shared";
    TinyNemotronFolderOptions options;
    options.decoderJoint = true;
    options.decoder = options.joint = false;
    options.packages = {"decoder_joint"};
    testing::writeTinyNemotronFolder(folder, options);
    auto set =
        SharedNemotronMultilingualModels::preload(folder, std::nullopt, fixedEnvironment({}));
    ASSERT_TRUE(set) << set.error().code << ": " << set.error().message;
    EXPECT_TRUE(logs_->has(LogLevel::Info, "Lean B1 ship: bare decoder/joint omitted"));
    EXPECT_TRUE(logs_->has(LogLevel::Info, "Compiled + loaded shared decoder_joint.mlpackage"));
    // The shared preload keeps no compiled copy in the model folder.
    EXPECT_FALSE(fs::exists(folder / "decoder_joint.mlmodelc"));

    constexpr int kManagers = 3;
    std::vector<std::unique_ptr<StreamingNemotronMultilingualAsrManager>> managers;
    for (int i = 0; i < kManagers; ++i) {
        managers.push_back(makeManager());
        ASSERT_TRUE(managers.back()->loadModels(*set));
    }
    std::vector<std::string> texts(kManagers);
    std::vector<std::thread> threads;
    for (int i = 0; i < kManagers; ++i) {
        threads.emplace_back([&, i] {
            for (int chunk = 0; chunk < 3; ++chunk) {
                (void)managers[static_cast<std::size_t>(i)]->processBufferedAudio(
                    std::vector<float>(static_cast<std::size_t>(chunkSamples()), 0.0f));
            }
            auto text = managers[static_cast<std::size_t>(i)]->finish();
            texts[static_cast<std::size_t>(i)] = text ? *text : text.error().message;
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (const std::string& text : texts)
        EXPECT_EQ(text, "w1 w2");
}

TEST_F(NemotronLoadingTest, PreloadRefusesSetsWithoutADecodePath) {
    struct Case {
        const char* name;
        TinyNemotronFolderOptions options;
        std::string message;
    };
    TinyNemotronFolderOptions decoderOnly;
    decoderOnly.joint = false;
    TinyNemotronFolderOptions batchedWithoutPair;
    batchedWithoutPair.decoderJointArgmax = batchedWithoutPair.jointNoEncProjBatched = true;
    batchedWithoutPair.joint = false;
    const Case cases[] = {
        {"decoder-only", decoderOnly, "No decode path in "},
        {"batched", batchedWithoutPair,
         "Smart-spec asset joint_noencproj_batched present but bare decoder/joint missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = folder_.path() / c.name;
        testing::writeTinyNemotronFolder(folder, c.options);
        auto set =
            SharedNemotronMultilingualModels::preload(folder, std::nullopt, fixedEnvironment({}));
        ASSERT_FALSE(set);
        EXPECT_NE(set.error().message.find(c.message), std::string::npos) << set.error().message;
    }
}

TEST(StreamingModelVariantTest, NamesFamiliesRepositoriesAndChunkSizes) {
    EXPECT_EQ(displayName(StreamingModelVariant::nemotron2240ms), "Nemotron 0.6B (2240ms)");
    EXPECT_EQ(displayName(StreamingModelVariant::parakeetUnifiedOffline15s),
              "Parakeet Unified 0.6B (offline 15s batch)");
    EXPECT_EQ(repo(StreamingModelVariant::parakeetEou320ms), Repo::parakeetEou320);
    EXPECT_EQ(nemotronChunkSize(StreamingModelVariant::nemotron560ms), NemotronChunkSize::ms560);
    EXPECT_EQ(eouChunkSize(StreamingModelVariant::nemotron560ms), std::nullopt);
    const auto offline = StreamingModelVariant::parakeetUnifiedOffline15s;
    EXPECT_EQ(engineFamily(offline), StreamingEngineFamily::parakeetUnified);
    EXPECT_EQ(unifiedConfig(offline), std::nullopt);
    const auto unified = unifiedConfig(StreamingModelVariant::parakeetUnified640ms);
    ASSERT_TRUE(unified);
    EXPECT_EQ(unified->chunkFrames, 7);
    EXPECT_EQ(unified->rightFrames, 1);
    EXPECT_EQ(unified->blankIdx, 1024);
    for (const StreamingModelVariant variant : allStreamingModelVariants()) {
        if (const auto config = unifiedConfig(variant)) {
            const std::string latency =
                std::to_string((config->chunkFrames + config->rightFrames) * 80) + "ms";
            EXPECT_NE(displayName(variant).find(latency), std::string_view::npos);
        }
    }
    EXPECT_EQ(streamingEngineFamilyFromRawValue("nemotron"), StreamingEngineFamily::nemotron);
    EXPECT_EQ(streamingEngineFamilyFromRawValue("Nemotron"), std::nullopt);
    EXPECT_EQ(rawValue(StreamingEngineFamily::parakeetEou), "parakeet-eou");
}

}  // namespace
}  // namespace korvane::speech
