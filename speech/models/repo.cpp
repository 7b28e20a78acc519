#include "speech/models/repo.h"

#include <functional>

namespace korvane::speech {

namespace {

constexpr std::string_view owner = "Tamberforge/";

// One row per case, in declaration order. An empty repository means "Tamberforge/" + name; an
// empty folder means the name with every "-coreml" removed.
struct RepoRow {
    Repo repo;
    std::string_view name;
    std::string_view repository;
    std::string_view subPath;
    std::string_view folder;
};

constexpr std::array<RepoRow, repoCount> rows{{
    {Repo::pickwell, "pickwell-coreml", "", "", ""},
    {Repo::vad, "silero-vad-coreml", "", "", ""},
    {Repo::parakeetV3, "parakeet-tdt-0.6b-v3-coreml", "", "", ""},
    {Repo::parakeetRedux, "parakeet-redux-coreml", "", "", ""},
    {Repo::parakeetUltra, "parakeet-ultra-coreml", "", "", ""},
    {Repo::parakeetV2, "parakeet-tdt-0.6b-v2-coreml", "", "", ""},
    {Repo::parakeetCtc110m, "parakeet-ctc-110m-coreml", "parakeet-ctc-110m-coreml", "",
     "parakeet-ctc-110m-coreml"},
    {Repo::parakeetCtc06b, "parakeet-ctc-0.6b-coreml", "parakeet-ctc-0.6b-coreml", "",
     "parakeet-ctc-0.6b-coreml"},
    {Repo::senseVoiceSmall, "sensevoice-small-coreml", "", "", ""},
    {Repo::campPlus, "campplus-coreml", "", "", ""},
    {Repo::fsmnVad, "fsmn-vad-coreml", "", "", ""},
    {Repo::paraformerLargeZh, "paraformer-large-zh-coreml", "", "", ""},
    {Repo::parakeetJa, "parakeet-0.6b-ja-coreml", "", "", "parakeet-ja"},
    {Repo::parakeetEou160, "parakeet-realtime-eou-120m-coreml/160ms",
     "parakeet-realtime-eou-120m-coreml", "160ms", "parakeet-eou-streaming/160ms"},
    {Repo::parakeetEou320, "parakeet-realtime-eou-120m-coreml/320ms",
     "parakeet-realtime-eou-120m-coreml", "320ms", "parakeet-eou-streaming/320ms"},
    {Repo::parakeetEou1280, "parakeet-realtime-eou-120m-coreml/1280ms",
     "parakeet-realtime-eou-120m-coreml", "1280ms", "parakeet-eou-streaming/1280ms"},
    {Repo::nemotronStreaming2240, "nemotron-speech-streaming-en-0.6b-coreml/2240ms",
     "nemotron-speech-streaming-en-0.6b-coreml", "nemotron_coreml_2240ms",
     "nemotron-streaming/2240ms"},
    {Repo::nemotronStreaming1120, "nemotron-speech-streaming-en-0.6b-coreml/1120ms",
     "nemotron-speech-streaming-en-0.6b-coreml", "nemotron_coreml_1120ms",
     "nemotron-streaming/1120ms"},
    {Repo::nemotronStreaming560, "nemotron-speech-streaming-en-0.6b-coreml/560ms",
     "nemotron-speech-streaming-en-0.6b-coreml", "nemotron_coreml_560ms",
     "nemotron-streaming/560ms"},
    {Repo::parakeetUnified, "parakeet-unified-en-0.6b-coreml", "", "", ""},
    {Repo::nemotronMultilingual, "Nemotron-3.5-ASR-Streaming-Multilingual-0.6b-CoreML",
     "Nemotron-3.5-ASR-Streaming-Multilingual-0.6b-CoreML", "", "nemotron-multilingual"},
    {Repo::diarizer, "speaker-diarization-coreml", "", "", ""},
    {Repo::kokoro, "kokoro-82m-coreml", "", "", "kokoro"},
    {Repo::kokoroAne, "kokoro-82m-coreml/ANE", "kokoro-82m-coreml", "ANE", "kokoro-82m-coreml/ANE"},
    {Repo::kokoroAneZh, "kokoro-82m-coreml/ANE-zh", "kokoro-82m-coreml", "ANE-zh",
     "kokoro-82m-coreml/ANE-zh"},
    {Repo::kokoroAneJa, "kokoro-82m-coreml/ANE-ja", "kokoro-82m-coreml", "ANE-ja",
     "kokoro-82m-coreml/ANE-ja"},
    {Repo::sortformer, "diar-streaming-sortformer-coreml", "diar-streaming-sortformer-coreml", "",
     "sortformer"},
    {Repo::nemotron3Diarization, "nemotron-3-diarization-coreml", "", "", ""},
    {Repo::lseendAmi, "ls-eend-coreml/optimized/ami", "ls-eend-coreml", "optimized/ami",
     "ls-eend/ami"},
    {Repo::lseendCallHome, "ls-eend-coreml/optimized/ch", "ls-eend-coreml", "optimized/ch",
     "ls-eend/ch"},
    {Repo::lseendDihard2, "ls-eend-coreml/optimized/dih2", "ls-eend-coreml", "optimized/dih2",
     "ls-eend/dih2"},
    {Repo::lseendDihard3, "ls-eend-coreml/optimized/dih3", "ls-eend-coreml", "optimized/dih3",
     "ls-eend/dih3"},
    {Repo::pocketTts, "pocket-tts-coreml", "", "", ""},
    {Repo::multilingualG2p, "charsiu-g2p-byt5-coreml", "", "", ""},
    {Repo::parakeetTdtCtc110m, "parakeet-tdt-ctc-110m-coreml", "parakeet-tdt-ctc-110m-coreml", "",
     "parakeet-tdt-ctc-110m"},
    {Repo::cohereTranscribeCoreml, "cohere-transcribe-03-2026-coreml/q8",
     "cohere-transcribe-03-2026-coreml", "q8", "cohere-transcribe/q8"},
    {Repo::canary1bV2, "canary-1b-v2-coreml", "", "", ""},
    {Repo::styletts2, "StyleTTS-2-coreml/iteration_3/compiled", "StyleTTS-2-coreml",
     "iteration_3/compiled", "styletts2"},
    {Repo::supertonic3, "supertonic-3-coreml", "", "", "supertonic-3"},
    {Repo::neuTts, "neutts-2e-coreml", "", "", ""},
    {Repo::luxtts, "luxtts-coreml", "", "", ""},
    {Repo::velmoraMicro, "velmora-v2-coreml/micro", "velmora-v2-coreml", "micro",
     "velmora-v2-coreml/micro"},
    {Repo::velmoraNano, "velmora-v2-coreml/nano", "velmora-v2-coreml", "nano",
     "velmora-v2-coreml/nano"},
    {Repo::chatterbox, "chatterbox-multilingual-coreml", "", "", ""},
    {Repo::chatterboxNano, "chatterbox-nano-coreml", "", "", ""},
    {Repo::quorrel, "quorrel-coreml", "", "", ""},
}};

const RepoRow& row(Repo repo) {
    return rows[static_cast<std::size_t>(repo)];
}

constexpr bool rowsFollowDeclarationOrder() {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<std::size_t>(rows[i].repo) != i)
            return false;
    }
    return true;
}
static_assert(rowsFollowDeclarationOrder());

std::string withoutCoremlSuffixes(std::string_view text) {
    constexpr std::string_view suffix = "-coreml";
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        if (text.starts_with(suffix)) {
            text.remove_prefix(suffix.size());
        } else {
            result.push_back(text.front());
            text.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace

const std::array<Repo, repoCount>& allRepos() {
    static const std::array<Repo, repoCount> repos = [] {
        std::array<Repo, repoCount> result{};
        for (std::size_t i = 0; i < rows.size(); ++i)
            result[i] = rows[i].repo;
        return result;
    }();
    return repos;
}

std::string rawValue(Repo repo) {
    return std::string(owner) + std::string(row(repo).name);
}

std::optional<Repo> repoFromRawValue(std::string_view text) {
    if (!text.starts_with(owner))
        return std::nullopt;
    text.remove_prefix(owner.size());
    for (const auto& candidate : rows) {
        if (candidate.name == text)
            return candidate.repo;
    }
    return std::nullopt;
}

std::string_view name(Repo repo) {
    return row(repo).name;
}

std::string repositoryId(Repo repo) {
    const auto& r = row(repo);
    return std::string(owner) + std::string(r.repository.empty() ? r.name : r.repository);
}

std::optional<std::string_view> subPath(Repo repo) {
    const auto& r = row(repo);
    if (r.subPath.empty())
        return std::nullopt;
    return r.subPath;
}

std::string folderName(Repo repo) {
    const auto& r = row(repo);
    if (!r.folder.empty())
        return std::string(r.folder);
    return withoutCoremlSuffixes(r.name);
}

std::string_view revision(Repo repo) {
    // The diarizer is pinned to a known-good commit; everything else follows the main branch.
    if (repo == Repo::diarizer)
        return "df2625ac79a7ac6b65ad868fee6d80f320da4232";
    return "main";
}

std::string remotePath(Repo repo, std::string_view fileName) {
    if (const auto folder = subPath(repo)) {
        return std::string(*folder) + "/" + std::string(fileName);
    }
    return std::string(fileName);
}

std::string_view rawValue(ParakeetEncoderPrecision precision) {
    switch (precision) {
        case ParakeetEncoderPrecision::int8:
            return "int8";
        case ParakeetEncoderPrecision::int8V2:
            return "int8-v2";
        case ParakeetEncoderPrecision::int4:
            return "int4";
    }
    return "int8";
}

std::optional<ParakeetEncoderPrecision> parakeetEncoderPrecisionFromRawValue(
    std::string_view text) {
    for (auto precision : allParakeetEncoderPrecisions) {
        if (rawValue(precision) == text)
            return precision;
    }
    return std::nullopt;
}

std::string_view encoderFileName(ParakeetEncoderPrecision precision) {
    switch (precision) {
        case ParakeetEncoderPrecision::int8:
            return "Encoder.mlmodelc";
        case ParakeetEncoderPrecision::int8V2:
            return "Encoder_v2.mlmodelc";
        case ParakeetEncoderPrecision::int4:
            return "EncoderInt4.mlmodelc";
    }
    return "Encoder.mlmodelc";
}

}  // namespace korvane::speech

std::size_t std::hash<korvane::speech::Repo>::operator()(
    korvane::speech::Repo repo) const noexcept {
    return std::hash<std::string>{}(korvane::speech::rawValue(repo));
}
