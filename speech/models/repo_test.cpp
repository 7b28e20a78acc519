#include "speech/models/repo.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "platform/sim/files/paths_sim.h"
#include "platform/testing/temp_folder.h"
#include "speech/models/models_directory.h"

namespace korvane::speech {
namespace {

struct RepoCase {
    Repo repo;
    const char* rawValue;
    const char* repositoryId;
    const char* subPath;  // "" for the repository root
    const char* folder;
};

// Every repository: where it lives on the hub and where its copy lives locally.
const RepoCase repoCases[] = {
    {Repo::pickwell, "Tamberforge/pickwell-coreml", "Tamberforge/pickwell-coreml", "", "pickwell"},
    {Repo::vad, "Tamberforge/silero-vad-coreml", "Tamberforge/silero-vad-coreml", "", "silero-vad"},
    {Repo::parakeetV3, "Tamberforge/parakeet-tdt-0.6b-v3-coreml",
     "Tamberforge/parakeet-tdt-0.6b-v3-coreml", "", "parakeet-tdt-0.6b-v3"},
    {Repo::parakeetRedux, "Tamberforge/parakeet-redux-coreml", "Tamberforge/parakeet-redux-coreml",
     "", "parakeet-redux"},
    {Repo::parakeetUltra, "Tamberforge/parakeet-ultra-coreml", "Tamberforge/parakeet-ultra-coreml",
     "", "parakeet-ultra"},
    {Repo::parakeetV2, "Tamberforge/parakeet-tdt-0.6b-v2-coreml",
     "Tamberforge/parakeet-tdt-0.6b-v2-coreml", "", "parakeet-tdt-0.6b-v2"},
    {Repo::parakeetCtc110m, "Tamberforge/parakeet-ctc-110m-coreml",
     "Tamberforge/parakeet-ctc-110m-coreml", "", "parakeet-ctc-110m-coreml"},
    {Repo::parakeetCtc06b, "Tamberforge/parakeet-ctc-0.6b-coreml",
     "Tamberforge/parakeet-ctc-0.6b-coreml", "", "parakeet-ctc-0.6b-coreml"},
    {Repo::senseVoiceSmall, "Tamberforge/sensevoice-small-coreml",
     "Tamberforge/sensevoice-small-coreml", "", "sensevoice-small"},
    {Repo::campPlus, "Tamberforge/campplus-coreml", "Tamberforge/campplus-coreml", "", "campplus"},
    {Repo::fsmnVad, "Tamberforge/fsmn-vad-coreml", "Tamberforge/fsmn-vad-coreml", "", "fsmn-vad"},
    {Repo::paraformerLargeZh, "Tamberforge/paraformer-large-zh-coreml",
     "Tamberforge/paraformer-large-zh-coreml", "", "paraformer-large-zh"},
    {Repo::parakeetJa, "Tamberforge/parakeet-0.6b-ja-coreml", "Tamberforge/parakeet-0.6b-ja-coreml",
     "", "parakeet-ja"},
    {Repo::parakeetEou160, "Tamberforge/parakeet-realtime-eou-120m-coreml/160ms",
     "Tamberforge/parakeet-realtime-eou-120m-coreml", "160ms", "parakeet-eou-streaming/160ms"},
    {Repo::parakeetEou320, "Tamberforge/parakeet-realtime-eou-120m-coreml/320ms",
     "Tamberforge/parakeet-realtime-eou-120m-coreml", "320ms", "parakeet-eou-streaming/320ms"},
    {Repo::parakeetEou1280, "Tamberforge/parakeet-realtime-eou-120m-coreml/1280ms",
     "Tamberforge/parakeet-realtime-eou-120m-coreml", "1280ms", "parakeet-eou-streaming/1280ms"},
    {Repo::nemotronStreaming2240, "Tamberforge/nemotron-speech-streaming-en-0.6b-coreml/2240ms",
     "Tamberforge/nemotron-speech-streaming-en-0.6b-coreml", "nemotron_coreml_2240ms",
     "nemotron-streaming/2240ms"},
    {Repo::nemotronStreaming1120, "Tamberforge/nemotron-speech-streaming-en-0.6b-coreml/1120ms",
     "Tamberforge/nemotron-speech-streaming-en-0.6b-coreml", "nemotron_coreml_1120ms",
     "nemotron-streaming/1120ms"},
    {Repo::nemotronStreaming560, "Tamberforge/nemotron-speech-streaming-en-0.6b-coreml/560ms",
     "Tamberforge/nemotron-speech-streaming-en-0.6b-coreml", "nemotron_coreml_560ms",
     "nemotron-streaming/560ms"},
    {Repo::parakeetUnified, "Tamberforge/parakeet-unified-en-0.6b-coreml",
     "Tamberforge/parakeet-unified-en-0.6b-coreml", "", "parakeet-unified-en-0.6b"},
    {Repo::nemotronMultilingual, "Tamberforge/Nemotron-3.5-ASR-Streaming-Multilingual-0.6b-CoreML",
     "Tamberforge/Nemotron-3.5-ASR-Streaming-Multilingual-0.6b-CoreML", "",
     "nemotron-multilingual"},
    {Repo::diarizer, "Tamberforge/speaker-diarization-coreml",
     "Tamberforge/speaker-diarization-coreml", "", "speaker-diarization"},
    {Repo::kokoro, "Tamberforge/kokoro-82m-coreml", "Tamberforge/kokoro-82m-coreml", "", "kokoro"},
    {Repo::kokoroAne, "Tamberforge/kokoro-82m-coreml/ANE", "Tamberforge/kokoro-82m-coreml", "ANE",
     "kokoro-82m-coreml/ANE"},
    {Repo::kokoroAneZh, "Tamberforge/kokoro-82m-coreml/ANE-zh", "Tamberforge/kokoro-82m-coreml",
     "ANE-zh", "kokoro-82m-coreml/ANE-zh"},
    {Repo::kokoroAneJa, "Tamberforge/kokoro-82m-coreml/ANE-ja", "Tamberforge/kokoro-82m-coreml",
     "ANE-ja", "kokoro-82m-coreml/ANE-ja"},
    {Repo::sortformer, "Tamberforge/diar-streaming-sortformer-coreml",
     "Tamberforge/diar-streaming-sortformer-coreml", "", "sortformer"},
    {Repo::nemotron3Diarization, "Tamberforge/nemotron-3-diarization-coreml",
     "Tamberforge/nemotron-3-diarization-coreml", "", "nemotron-3-diarization"},
    {Repo::lseendAmi, "Tamberforge/ls-eend-coreml/optimized/ami", "Tamberforge/ls-eend-coreml",
     "optimized/ami", "ls-eend/ami"},
    {Repo::lseendCallHome, "Tamberforge/ls-eend-coreml/optimized/ch", "Tamberforge/ls-eend-coreml",
     "optimized/ch", "ls-eend/ch"},
    {Repo::lseendDihard2, "Tamberforge/ls-eend-coreml/optimized/dih2", "Tamberforge/ls-eend-coreml",
     "optimized/dih2", "ls-eend/dih2"},
    {Repo::lseendDihard3, "Tamberforge/ls-eend-coreml/optimized/dih3", "Tamberforge/ls-eend-coreml",
     "optimized/dih3", "ls-eend/dih3"},
    {Repo::pocketTts, "Tamberforge/pocket-tts-coreml", "Tamberforge/pocket-tts-coreml", "",
     "pocket-tts"},
    {Repo::multilingualG2p, "Tamberforge/charsiu-g2p-byt5-coreml",
     "Tamberforge/charsiu-g2p-byt5-coreml", "", "charsiu-g2p-byt5"},
    {Repo::parakeetTdtCtc110m, "Tamberforge/parakeet-tdt-ctc-110m-coreml",
     "Tamberforge/parakeet-tdt-ctc-110m-coreml", "", "parakeet-tdt-ctc-110m"},
    {Repo::cohereTranscribeCoreml, "Tamberforge/cohere-transcribe-03-2026-coreml/q8",
     "Tamberforge/cohere-transcribe-03-2026-coreml", "q8", "cohere-transcribe/q8"},
    {Repo::canary1bV2, "Tamberforge/canary-1b-v2-coreml", "Tamberforge/canary-1b-v2-coreml", "",
     "canary-1b-v2"},
    {Repo::styletts2, "Tamberforge/StyleTTS-2-coreml/iteration_3/compiled",
     "Tamberforge/StyleTTS-2-coreml", "iteration_3/compiled", "styletts2"},
    {Repo::supertonic3, "Tamberforge/supertonic-3-coreml", "Tamberforge/supertonic-3-coreml", "",
     "supertonic-3"},
    {Repo::neuTts, "Tamberforge/neutts-2e-coreml", "Tamberforge/neutts-2e-coreml", "", "neutts-2e"},
    {Repo::luxtts, "Tamberforge/luxtts-coreml", "Tamberforge/luxtts-coreml", "", "luxtts"},
    {Repo::velmoraMicro, "Tamberforge/velmora-v2-coreml/micro", "Tamberforge/velmora-v2-coreml",
     "micro", "velmora-v2-coreml/micro"},
    {Repo::velmoraNano, "Tamberforge/velmora-v2-coreml/nano", "Tamberforge/velmora-v2-coreml", "nano",
     "velmora-v2-coreml/nano"},
    {Repo::chatterbox, "Tamberforge/chatterbox-multilingual-coreml",
     "Tamberforge/chatterbox-multilingual-coreml", "", "chatterbox-multilingual"},
    {Repo::chatterboxNano, "Tamberforge/chatterbox-nano-coreml",
     "Tamberforge/chatterbox-nano-coreml", "", "chatterbox-nano"},
    {Repo::quorrel, "Tamberforge/quorrel-coreml", "Tamberforge/quorrel-coreml", "", "quorrel"},
};

TEST(RepoTest, EveryRepositoryHasItsHubAndLocalLocation) {
    ASSERT_EQ(std::size(repoCases), repoCount);
    for (std::size_t i = 0; i < repoCount; ++i) {
        const auto& c = repoCases[i];
        SCOPED_TRACE(c.rawValue);
        EXPECT_EQ(allRepos()[i], c.repo) << "declaration order";
        EXPECT_EQ(rawValue(c.repo), c.rawValue);
        EXPECT_EQ(std::string("Tamberforge/") + std::string(name(c.repo)), c.rawValue);
        EXPECT_EQ(repositoryId(c.repo), c.repositoryId);
        EXPECT_EQ(subPath(c.repo).value_or(""), c.subPath);
        EXPECT_EQ(folderName(c.repo), c.folder);
        EXPECT_EQ(repoFromRawValue(c.rawValue), c.repo);
    }
}

TEST(RepoTest, OnlyTheDiarizerIsPinnedToACommit) {
    for (Repo repo : allRepos()) {
        if (repo == Repo::diarizer) {
            EXPECT_EQ(revision(repo), "df2625ac79a7ac6b65ad868fee6d80f320da4232");
        } else {
            EXPECT_EQ(revision(repo), "main") << rawValue(repo);
        }
    }
}

TEST(RepoTest, RawValueMustMatchExactly) {
    for (const char* text : {"kokoro-82m-coreml/ANE", "Tamberforge/kokoro-82m-coreml/ane",
                             "Tamberforge/kokoro-82m-coreml/ANE/", "tamberforge/pickwell-coreml",
                             "Tamberforge/", "", " Tamberforge/pickwell-coreml"}) {
        EXPECT_EQ(repoFromRawValue(text), std::nullopt) << text;
    }
}

TEST(RepoTest, RemotePathPutsTheSubFolderBeforeTheFile) {
    EXPECT_EQ(remotePath(Repo::nemotronStreaming560, "encoder.mlmodelc"),
              "nemotron_coreml_560ms/encoder.mlmodelc");
    EXPECT_EQ(remotePath(Repo::styletts2, "bert_fp16.mlmodelc"),
              "iteration_3/compiled/bert_fp16.mlmodelc");
    EXPECT_EQ(remotePath(Repo::kokoro, "G2PEncoder.mlmodelc"), "G2PEncoder.mlmodelc");
}

TEST(RepoTest, HashFollowsEquality) {
    std::unordered_set<Repo> seen(allRepos().begin(), allRepos().end());
    EXPECT_EQ(seen.size(), repoCount);
    EXPECT_EQ(std::hash<Repo>{}(Repo::kokoroAne),
              std::hash<std::string>{}(rawValue(Repo::kokoroAne)));
}

TEST(RepoTest, EncoderPrecisionAcceptsOnlyExactRawValues) {
    EXPECT_EQ(parakeetEncoderPrecisionFromRawValue("int8-v2"), ParakeetEncoderPrecision::int8V2);
    EXPECT_EQ(encoderFileName(ParakeetEncoderPrecision::int8V2), "Encoder_v2.mlmodelc");
    for (const char* text : {"int8_v2", "INT4", "", "int16"}) {
        EXPECT_EQ(parakeetEncoderPrecisionFromRawValue(text), std::nullopt) << text;
    }
    for (auto precision : allParakeetEncoderPrecisions) {
        EXPECT_EQ(parakeetEncoderPrecisionFromRawValue(rawValue(precision)), precision);
    }
}

TEST(ModelsDirectoryTest, NestsTheRepositoryFolderUnderTheModelsFolder) {
    const std::filesystem::path base = "/data";
    EXPECT_EQ(defaultModelsDirectory(base), "/data/Tamberlune/Models");
    EXPECT_EQ(defaultModelsDirectory(base, Repo::lseendAmi), "/data/Tamberlune/Models/ls-eend/ami");
    const auto nested = defaultModelsDirectory(base, Repo::kokoroAne);
    EXPECT_EQ(nested.filename(), "ANE");
    EXPECT_EQ(nested.parent_path().filename(), "kokoro-82m-coreml");
}

// Paths whose Application Support folder is `applicationSupport` and whose other folders are the
// sim's.
class ModelsRootPaths final : public platform::Paths {
public:
    ModelsRootPaths(std::filesystem::path root, std::filesystem::path applicationSupport)
        : sim_(std::move(root)), applicationSupport_(std::move(applicationSupport)) {}
    std::filesystem::path home() const override { return sim_.home(); }
    std::filesystem::path configHome() const override { return sim_.configHome(); }
    std::filesystem::path dataHome() const override { return applicationSupport_; }
    std::filesystem::path cacheHome() const override { return sim_.cacheHome(); }
    Result<std::filesystem::path> runtimeDirectory() const override {
        return sim_.runtimeDirectory();
    }
    std::filesystem::path userDirectory(platform::UserDirectory directory) const override {
        return sim_.userDirectory(directory);
    }
    Result<std::filesystem::path> temporaryContentFolder() const override {
        return sim_.temporaryContentFolder();
    }

private:
    platform::PathsSim sim_;
    std::filesystem::path applicationSupport_;
};

TEST(ModelsRootDirectoryTest, LiesInApplicationSupportOrElseInThePrivateTemporaryFolder) {
    const platform::testing::TempFolder folder;
    const auto privateFolder = platform::PathsSim(folder.path()).temporaryContentFolder();
    ASSERT_TRUE(privateFolder);
    struct Case {
        std::filesystem::path applicationSupport;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {folder.path() / "data", folder.path() / "data" / "Tamberlune" / "Models"},
        {"", *privateFolder / "Tamberlune" / "Models"},
        {"relative/share", *privateFolder / "Tamberlune" / "Models"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.applicationSupport.string());
        const ModelsRootPaths paths(folder.path(), c.applicationSupport);
        const auto root = defaultModelsRootDirectory(paths);
        EXPECT_EQ(root, c.expected);
        EXPECT_EQ(defaultModelsRootDirectory(paths), root);
        EXPECT_FALSE(std::filesystem::exists(root));
    }
}

TEST(ModelsRootDirectoryTest, IsEmptyWhenNoPrivateFolderCanBeHad) {
    const platform::testing::TempFolder folder;
    // A runtime folder that others may enter is refused, and so is the folder inside it.
    std::filesystem::create_directories(folder.path() / "runtime");
    std::filesystem::permissions(folder.path() / "runtime", std::filesystem::perms::all);
    const ModelsRootPaths paths(folder.path(), "");
    ASSERT_FALSE(paths.temporaryContentFolder());
    EXPECT_TRUE(defaultModelsRootDirectory(paths).empty());
}

}  // namespace
}  // namespace korvane::speech
