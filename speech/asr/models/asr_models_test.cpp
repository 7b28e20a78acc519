#include "speech/asr/models/asr_models.h"

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/testing/tiny_parakeet_bundle.h"
#include "speech/models/model_names.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using platform::ml::ComputeUnits;
using platform::testing::TempFolder;
using testing::TinyParakeetBundleOptions;

// ---- Versions ----

struct VersionRow {
    AsrModelVersion version;
    const char* repositoryId;
    const char* localFolder;
    std::optional<std::string> encoder;
    const char* decoder;
    const char* joint;
    const char* vocabulary;
    std::int64_t blankId;
    int decoderLayers;
    int encoderHiddenSize;
    bool fused;
    bool v3Family;
};

const VersionRow kVersions[] = {
    {AsrModelVersion::v2, "Tamberforge/parakeet-tdt-0.6b-v2-coreml", "parakeet-tdt-0.6b-v2",
     "Encoder.mlmodelc", "Decoder.mlmodelc", "JointDecision.mlmodelc", "parakeet_vocab.json", 1024,
     2, 1024, false, false},
    {AsrModelVersion::v3, "Tamberforge/parakeet-tdt-0.6b-v3-coreml", "parakeet-tdt-0.6b-v3",
     "Encoder.mlmodelc", "Decoder.mlmodelc", "JointDecisionv3.mlmodelc", "parakeet_vocab.json",
     8192, 2, 1024, false, true},
    {AsrModelVersion::redux, "Tamberforge/parakeet-redux-coreml", "parakeet-redux",
     "Encoder.mlmodelc", "Decoder.mlmodelc", "JointDecisionv3.mlmodelc", "parakeet_vocab.json",
     8192, 2, 1024, false, true},
    {AsrModelVersion::ultra, "Tamberforge/parakeet-ultra-coreml", "parakeet-ultra",
     "Encoder.mlmodelc", "Decoder.mlmodelc", "JointDecisionv3.mlmodelc", "parakeet_vocab.json",
     8192, 2, 1024, false, true},
    {AsrModelVersion::tdtCtc110m, "Tamberforge/parakeet-tdt-ctc-110m-coreml",
     "parakeet-tdt-ctc-110m", std::nullopt, "Decoder.mlmodelc", "JointDecision.mlmodelc",
     "parakeet_vocab.json", 1024, 1, 512, true, false},
    {AsrModelVersion::tdtJa, "Tamberforge/parakeet-0.6b-ja-coreml", "parakeet-ja",
     "Encoder.mlmodelc", "Decoderv2.mlmodelc", "Jointerv2.mlmodelc", "vocab.json", 3072, 2, 1024,
     false, false},
};

TEST(AsrModelVersionTest, EachVersionHasItsRepositoryFilesAndConstants) {
    for (const auto& row : kVersions) {
        SCOPED_TRACE(std::string(name(row.version)));
        EXPECT_EQ(repositoryId(repo(row.version)), row.repositoryId);
        EXPECT_EQ(localFolderName(row.version), row.localFolder);
        const AsrModelFileNames names = fileNames(row.version);
        EXPECT_EQ(names, (AsrModelFileNames{row.encoder, row.decoder, row.joint, row.vocabulary}));
        EXPECT_EQ(blankId(row.version), row.blankId);
        EXPECT_EQ(decoderLayers(row.version), row.decoderLayers);
        EXPECT_EQ(encoderHiddenSize(row.version), row.encoderHiddenSize);
        EXPECT_EQ(hasFusedEncoder(row.version), row.fused);
        EXPECT_EQ(isV3Family(row.version), row.v3Family);
        AsrModels bundle;
        bundle.version = row.version;
        EXPECT_EQ(bundle.usesSplitFrontend(), !row.fused);
    }
}

TEST(AsrModelVersionTest, PrecisionPicksTheV3EncoderAndHubVariantOnly) {
    const struct {
        ParakeetEncoderPrecision precision;
        const char* encoder;
        const char* variant;
    } rows[] = {{ParakeetEncoderPrecision::int8, "Encoder.mlmodelc", "int8"},
                {ParakeetEncoderPrecision::int8V2, "Encoder_v2.mlmodelc", "int8-v2"},
                {ParakeetEncoderPrecision::int4, "EncoderInt4.mlmodelc", "int4"}};
    for (const auto& row : rows) {
        EXPECT_EQ(fileNames(AsrModelVersion::v3, row.precision).encoder, row.encoder);
        EXPECT_EQ(hubVariant(AsrModelVersion::v3, row.precision), row.variant);
        EXPECT_EQ(fileNames(AsrModelVersion::ultra, row.precision).encoder, "Encoder.mlmodelc");
        EXPECT_EQ(hubVariant(AsrModelVersion::ultra, row.precision), std::nullopt);
    }
}

// The bundle's required files and the package's model-name table must never drift apart: the
// download fetches the table's set and the presence check tests the bundle's.
TEST(AsrModelsTest, RequiredNamesAgreeWithTheModelNameTable) {
    for (const AsrModelVersion version : allAsrModelVersions) {
        for (const auto precision : allParakeetEncoderPrecisions) {
            SCOPED_TRACE(std::string(name(version)) + " " + std::string(rawValue(precision)));
            const auto variant = hubVariant(version, precision);
            EXPECT_EQ(AsrModels::requiredModelNames(version, precision),
                      ModelNames::requiredModels(repo(version), variant));
        }
    }
    EXPECT_EQ(AsrModels::requiredModels(),
              makeModelFileSet({"Preprocessor.mlmodelc", "Encoder.mlmodelc", "Decoder.mlmodelc",
                                "JointDecision.mlmodelc"}));
}

// ---- Errors ----

TEST(AsrModelsErrorTest, DescriptionsAndCodes) {
    const struct {
        AsrModelsError error;
        const char* description;
        const char* code;
    } rows[] = {
        {AsrModelsError::modelNotFound("Encoder.mlmodelc", "/m/parakeet-ultra/Encoder.mlmodelc"),
         "ASR model 'Encoder.mlmodelc' not found at: /m/parakeet-ultra/Encoder.mlmodelc",
         "asr-models.model-not-found"},
        {AsrModelsError::downloadFailed("offline"), "Failed to download ASR models: offline",
         "asr-models.download-failed"},
        {AsrModelsError::loadingFailed("Failed to load decoder model"),
         "Failed to load ASR models: Failed to load decoder model", "asr-models.loading-failed"},
        {AsrModelsError::modelCompilationFailed("bad"),
         "Failed to compile ASR models: bad. Try deleting the models and re-downloading.",
         "asr-models.model-compilation-failed"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.error.description(), row.description);
        const Error error = row.error.toError();
        EXPECT_EQ(error, (Error{row.code, row.description}));
        EXPECT_TRUE(AsrModelsError::matches(error, row.error.kind));
    }
}

// ---- Vocabulary ----

struct VocabularyCase {
    const char* name;
    std::string content;
    std::optional<TokenVocabulary> expected;
    const char* errorMessage = nullptr;
};

const VocabularyCase kVocabularyCases[] = {
    {"array", R"(["a","b"])", TokenVocabulary{{0, "a"}, {1, "b"}}},
    {"object skips non-integer keys", R"({"0":"a","+2":"c","x":"y"})",
     TokenVocabulary{{0, "a"}, {2, "c"}}},
    {"negative and signed keys", R"({"-1":"m","007":"s","+":"p","1.5":"f"," 3":"w"})",
     TokenVocabulary{{-1, "m"}, {7, "s"}}},
    {"keys at the 64-bit limits",
     R"({"9223372036854775807":"max","-9223372036854775808":"min",
        "9223372036854775808":"over","-9223372036854775809":"under"})",
     TokenVocabulary{{INT64_MAX, "max"}, {INT64_MIN, "min"}}},
    {"empty array", "[]", TokenVocabulary{}},
    {"array holding a number", R"(["a",1])", std::nullopt, "Vocabulary file has unexpected format"},
    {"object holding a number", R"({"0":"a","1":2})", std::nullopt,
     "Vocabulary file has unexpected format"},
    {"scalar", R"("a")", std::nullopt, "Vocabulary file has unexpected format"},
    {"not JSON", "{\"0\": ", std::nullopt, "Vocabulary parsing failed"},
    {"empty file", "", std::nullopt, "Vocabulary parsing failed"},
};

TEST(AsrModelsVocabularyTest, ParsesArraysAndIntegerKeyedObjects) {
    TempFolder temp;
    for (const auto& row : kVocabularyCases) {
        SCOPED_TRACE(row.name);
        const fs::path file = temp.path() / "parakeet_vocab.json";
        platform::testing::writeBytes(file, row.content);
        auto vocabulary = AsrModels::loadVocabulary(file);
        if (row.expected) {
            ASSERT_TRUE(vocabulary.ok()) << vocabulary.error().description();
            EXPECT_EQ(vocabulary.value(), *row.expected);
        } else {
            ASSERT_FALSE(vocabulary.ok());
            EXPECT_EQ(vocabulary.error(), AsrModelsError::loadingFailed(row.errorMessage));
        }
    }
}

TEST(AsrModelsVocabularyTest, LogsTheTokenCountAndOnlyParseFailures) {
    TempFolder temp;
    const fs::path file = temp.path() / "vocab.json";
    platform::testing::writeBytes(file, "[]");
    korvane::testing::LogCapture log("AsrModels");
    ASSERT_TRUE(AsrModels::loadVocabulary(file).ok());
    EXPECT_EQ(log.messages(),
              std::vector<std::string>{"Loaded vocabulary with 0 tokens from <private>"});

    log.clear();
    platform::testing::writeBytes(file, R"([1])");
    ASSERT_FALSE(AsrModels::loadVocabulary(file).ok());
    EXPECT_TRUE(log.messages().empty()) << "a wrong shape is not logged";

    platform::testing::writeBytes(file, "nonsense");
    ASSERT_FALSE(AsrModels::loadVocabulary(file).ok());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.lines()[0].message.starts_with(
        "Failed to load or parse vocabulary file at <private>: "));
}

TEST(AsrModelsVocabularyTest, MissingFileIsModelNotFoundAfterAWarning) {
    TempFolder temp;
    const fs::path file = temp.path() / "parakeet-ultra" / "parakeet_vocab.json";
    korvane::testing::LogCapture log("AsrModels");
    auto vocabulary = AsrModels::loadVocabulary(file);
    ASSERT_FALSE(vocabulary.ok());
    EXPECT_EQ(vocabulary.error(), AsrModelsError::modelNotFound("parakeet_vocab.json", file));
    EXPECT_EQ(log.messages(),
              std::vector<std::string>{"Vocabulary file not found at <private>. Please ensure "
                                       "the vocab file is downloaded with the models."});
}

TEST(AsrModelsVocabularyTest, VersionVocabularyIsReadFromTheVersionFolderNextToTheDirectory) {
    TempFolder temp;
    platform::testing::writeBytes(temp.path() / "parakeet-ja" / "vocab.json", R"(["a"])");
    auto vocabulary = AsrModels::loadVocabulary(AsrModelVersion::tdtJa, temp.path() / "elsewhere");
    ASSERT_TRUE(vocabulary.ok());
    EXPECT_EQ(vocabulary.value(), (TokenVocabulary{{0, "a"}}));
}

// ---- Presence ----

struct PresenceCase {
    const char* name;
    AsrModelVersion version;
    ParakeetEncoderPrecision written;
    ParakeetEncoderPrecision checked;
    std::vector<std::string> removed;
    bool expected;
};

const PresenceCase kPresenceCases[] = {
    {"complete",
     AsrModelVersion::ultra,
     ParakeetEncoderPrecision::int8,
     ParakeetEncoderPrecision::int8,
     {},
     true},
    {"vocabulary missing",
     AsrModelVersion::ultra,
     ParakeetEncoderPrecision::int8,
     ParakeetEncoderPrecision::int8,
     {"parakeet_vocab.json"},
     false},
    {"decoder missing",
     AsrModelVersion::v2,
     ParakeetEncoderPrecision::int8,
     ParakeetEncoderPrecision::int8,
     {"Decoder.mlmodelc"},
     false},
    {"preprocessor missing",
     AsrModelVersion::tdtJa,
     ParakeetEncoderPrecision::int8,
     ParakeetEncoderPrecision::int8,
     {"Preprocessor.mlmodelc"},
     false},
    {"v3 int4 needs its own encoder",
     AsrModelVersion::v3,
     ParakeetEncoderPrecision::int8,
     ParakeetEncoderPrecision::int4,
     {},
     false},
    {"v3 int4 complete",
     AsrModelVersion::v3,
     ParakeetEncoderPrecision::int4,
     ParakeetEncoderPrecision::int4,
     {},
     true},
    {"fused version has no encoder file",
     AsrModelVersion::tdtCtc110m,
     ParakeetEncoderPrecision::int8,
     ParakeetEncoderPrecision::int8,
     {},
     true},
    {"everything missing",
     AsrModelVersion::v3,
     ParakeetEncoderPrecision::int8,
     ParakeetEncoderPrecision::int8,
     {"Preprocessor.mlmodelc", "Encoder.mlmodelc", "Decoder.mlmodelc", "JointDecisionv3.mlmodelc",
      "parakeet_vocab.json"},
     false},
};

TEST(AsrModelsPresenceTest, ChecksEveryRequiredFileAndTheVocabulary) {
    for (const auto& row : kPresenceCases) {
        SCOPED_TRACE(row.name);
        TempFolder temp;
        TinyParakeetBundleOptions options;
        options.version = row.version;
        options.encoderPrecision = row.written;
        const fs::path folder = testing::writeTinyParakeetBundle(temp.path(), options);
        for (const auto& name : row.removed)
            fs::remove_all(folder / name);
        EXPECT_EQ(AsrModels::exists(folder, row.version, row.checked), row.expected);
    }
}

TEST(AsrModelsPresenceTest, LooksInTheVersionFolderNextToTheGivenOne) {
    TempFolder temp;
    TinyParakeetBundleOptions options;
    options.version = AsrModelVersion::ultra;
    testing::writeTinyParakeetBundle(temp.path(), options);
    EXPECT_TRUE(AsrModels::exists(temp.path() / "some-other-name", AsrModelVersion::ultra));
    EXPECT_FALSE(AsrModels::exists(temp.path() / "parakeet-ultra", AsrModelVersion::redux));
}

TEST(AsrModelsPresenceTest, ReadsTheVersionFromThePath) {
    const struct {
        const char* path;
        AsrModelVersion version;
    } rows[] = {
        {"/m/parakeet-ultra", AsrModelVersion::ultra},
        {"/m/Parakeet-TDT-CTC-110M", AsrModelVersion::tdtCtc110m},
        {"/m/parakeet-tdt-0.6b-v2", AsrModelVersion::v2},
        {"/m/parakeet-ja", AsrModelVersion::tdtJa},
        {"/m/parakeet-redux/x", AsrModelVersion::redux},
        {"/m/models", AsrModelVersion::v3},
    };
    for (const auto& row : rows)
        EXPECT_EQ(AsrModels::versionFromPath(row.path), row.version) << row.path;

    TempFolder temp;
    TinyParakeetBundleOptions options;
    options.version = AsrModelVersion::ultra;
    testing::writeTinyParakeetBundle(temp.path(), options);
    EXPECT_TRUE(AsrModels::modelsExist(temp.path() / "parakeet-ultra"));
    // A path naming no version checks v3, which is not there.
    EXPECT_FALSE(AsrModels::modelsExist(temp.path() / "models"));
}

// ---- Configuration ----

TEST(AsrModelsConfigurationTest, DefaultConfigurationRunsOnTheCpuUnderCI) {
    const auto onCi = AsrModels::defaultConfiguration(false, fixedEnvironment({{"CI", ""}}));
    EXPECT_EQ(onCi.computeUnits, ComputeUnits::cpuOnly);
    EXPECT_FALSE(onCi.allowLowPrecisionAccumulationOnGPU);
    const auto local = AsrModels::defaultConfiguration(true, fixedEnvironment({}));
    EXPECT_EQ(local.computeUnits, ComputeUnits::cpuAndNeuralEngine);
    EXPECT_TRUE(local.allowLowPrecisionAccumulationOnGPU);
    EXPECT_TRUE(AsrModels::optimizedPredictionOptions().outputBackings.empty());
}

TEST(AsrModelsConfigurationTest, EachFileHasItsComputeUnits) {
    platform::ml::ModelConfiguration configuration;
    configuration.computeUnits = ComputeUnits::cpuAndGPU;
    const struct {
        const char* file;
        AsrModelVersion version;
        std::optional<ComputeUnits> encoderUnits;
        ComputeUnits expected;
    } rows[] = {
        {"Preprocessor.mlmodelc", AsrModelVersion::ultra, std::nullopt, ComputeUnits::cpuOnly},
        {"Preprocessor.mlmodelc", AsrModelVersion::tdtCtc110m, std::nullopt,
         ComputeUnits::cpuAndGPU},
        {"Encoder.mlmodelc", AsrModelVersion::ultra, std::nullopt, ComputeUnits::cpuAndGPU},
        {"Encoder.mlmodelc", AsrModelVersion::ultra, ComputeUnits::all, ComputeUnits::all},
        {"EncoderInt4.mlmodelc", AsrModelVersion::v3, ComputeUnits::all, ComputeUnits::all},
        {"Decoder.mlmodelc", AsrModelVersion::ultra, ComputeUnits::all, ComputeUnits::cpuAndGPU},
        {"CtcHead.mlmodelc", AsrModelVersion::tdtCtc110m, ComputeUnits::all,
         ComputeUnits::cpuAndGPU},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(
            AsrModels::computeUnitsFor(row.file, row.version, configuration, row.encoderUnits),
            row.expected)
            << row.file;
    }
}

// ---- Validation ----

class AsrModelsValidationTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ml::registerTestModelForTest(
            kProgram, {},
            [](const platform::ml::FeatureProvider&, platform::ml::ModelState::Buffers&)
                -> Result<platform::ml::DictionaryFeatureProvider::Features> {
                return platform::ml::DictionaryFeatureProvider::Features{};
            });
    }
    void TearDown() override { platform::ml::unregisterTestModelForTest(kProgram); }

    fs::path writeUltra() {
        TinyParakeetBundleOptions options;
        options.version = AsrModelVersion::ultra;
        options.programs = {kProgram, kProgram, kProgram, kProgram, kProgram};
        return testing::writeTinyParakeetBundle(
            AsrModels::defaultCacheDirectory(AsrModelVersion::ultra, temp_.path()).parent_path(),
            options);
    }

    static constexpr const char* kProgram = "asr-models-validation-test";
    TempFolder temp_;
};

TEST_F(AsrModelsValidationTest, OpensEveryModelOfTheDefaultFolder) {
    const fs::path folder = writeUltra();
    EXPECT_EQ(folder, temp_.path() / "Tamberlune" / "Models" / "parakeet-ultra");
    EXPECT_TRUE(AsrModels::isModelValid(AsrModelVersion::ultra, ParakeetEncoderPrecision::int8,
                                        temp_.path()));
}

TEST_F(AsrModelsValidationTest, FailsOnAMissingOrDamagedModel) {
    korvane::testing::LogCapture log("AsrModels");
    EXPECT_FALSE(AsrModels::isModelValid(AsrModelVersion::ultra, ParakeetEncoderPrecision::int8,
                                         temp_.path()));
    EXPECT_EQ(log.messages(),
              std::vector<std::string>{"Model validation failed: model files not found"});

    const fs::path folder = writeUltra();
    platform::testing::writeBytes(folder / "Decoder.mlmodelc" / "metadata.json", "{");
    log.clear();
    EXPECT_FALSE(AsrModels::isModelValid(AsrModelVersion::ultra, ParakeetEncoderPrecision::int8,
                                         temp_.path()));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.lines()[0].message.starts_with("Model validation failed: Decoder - "));
}

}  // namespace
}  // namespace korvane::speech
