#pragma once

// Repo: the closed list of model repositories the speech package can use, all on the model hub
// under the "Tamberforge" account. For each it answers the raw path, the hub repository that holds
// it, the sub-folder inside that repository, the local folder of the downloaded copy (under the
// models directory) and the revision fetched by default. Everything is a pure function of the
// case; safe from any thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::speech {

enum class Repo : std::uint8_t {
    pickwell,
    vad,
    parakeetV3,
    parakeetRedux,
    parakeetUltra,
    parakeetV2,
    parakeetCtc110m,
    parakeetCtc06b,
    senseVoiceSmall,
    campPlus,
    fsmnVad,
    paraformerLargeZh,
    parakeetJa,
    parakeetEou160,
    parakeetEou320,
    parakeetEou1280,
    nemotronStreaming2240,
    nemotronStreaming1120,
    nemotronStreaming560,
    parakeetUnified,
    nemotronMultilingual,
    diarizer,
    kokoro,
    kokoroAne,
    kokoroAneZh,
    kokoroAneJa,
    sortformer,
    nemotron3Diarization,
    lseendAmi,
    lseendCallHome,
    lseendDihard2,
    lseendDihard3,
    pocketTts,
    multilingualG2p,
    parakeetTdtCtc110m,
    cohereTranscribeCoreml,
    canary1bV2,
    styletts2,
    supertonic3,
    neuTts,
    luxtts,
    velmoraMicro,
    velmoraNano,
    chatterbox,
    chatterboxNano,
    quorrel,
};

inline constexpr std::size_t repoCount = 46;

// Every case, in declaration order.
const std::array<Repo, repoCount>& allRepos();

// "Tamberforge/" + name.
std::string rawValue(Repo repo);
// The case whose raw value equals the text exactly (case-sensitive, whole text), else none.
std::optional<Repo> repoFromRawValue(std::string_view text);

// The raw value without the owner, e.g. "kokoro-82m-coreml/ANE".
std::string_view name(Repo repo);
// The hub repository, e.g. "Tamberforge/kokoro-82m-coreml" for kokoroAne.
std::string repositoryId(Repo repo);
// The folder inside the hub repository that holds the model files; none for the root.
std::optional<std::string_view> subPath(Repo repo);
// The folder under the models directory; a "/" inside makes nested folders.
std::string folderName(Repo repo);
// The revision fetched unless the registry's revision table overrides it.
std::string_view revision(Repo repo);
// The path of a model file inside the hub repository: sub-folder + "/" + file, or the file alone.
std::string remotePath(Repo repo, std::string_view fileName);

enum class ParakeetEncoderPrecision : std::uint8_t { int8, int8V2, int4 };

inline constexpr std::array<ParakeetEncoderPrecision, 3> allParakeetEncoderPrecisions{
    ParakeetEncoderPrecision::int8, ParakeetEncoderPrecision::int8V2,
    ParakeetEncoderPrecision::int4};

// "int8", "int8-v2", "int4".
std::string_view rawValue(ParakeetEncoderPrecision precision);
// Exact match on a raw value, else none.
std::optional<ParakeetEncoderPrecision> parakeetEncoderPrecisionFromRawValue(std::string_view text);
// "Encoder.mlmodelc", "Encoder_v2.mlmodelc", "EncoderInt4.mlmodelc".
std::string_view encoderFileName(ParakeetEncoderPrecision precision);

}  // namespace korvane::speech

// Hashes the raw value text.
template <>
struct std::hash<korvane::speech::Repo> {
    std::size_t operator()(korvane::speech::Repo repo) const noexcept;
};
