#include "speech/tts/chatterbox_tables.h"

#include <optional>
#include <utility>

#include "speech/tts/chatterbox_error.h"
#include "speech/tts/safetensors_file.h"

namespace korvane::speech {

namespace {

// Widths and minimum row counts the multilingual model's inputs are built for.
constexpr std::int64_t kTextVocabularyRows = 2454;
constexpr std::int64_t kSpeechVocabularyRows = 8194;
constexpr std::int64_t kTextPositionRows = 256;
constexpr std::int64_t kSpeechPositionRows = 1024;
constexpr std::int64_t kMelBins = 80;
constexpr std::int64_t kMaxPromptFeatureRows = 1000;
constexpr std::size_t kSpeakerEmbeddingSize = 192;

// Reads one table into `destination`; false (with the error kept) on failure.
bool readTable(const SafetensorsFile& file, const char* name, ChatterboxTable& destination,
               std::optional<Error>& error) {
    auto table = file.table(name);
    if (!table) {
        error = table.error();
        return false;
    }
    destination = std::move(table).value();
    return true;
}

}  // namespace

Result<ChatterboxTables> ChatterboxTables::load(const std::filesystem::path& file) {
    const auto opened = SafetensorsFile::open(file);
    if (!opened)
        return fail(opened.error());
    ChatterboxTables tables;
    std::optional<Error> error;
    if (!readTable(*opened, "text_emb", tables.textEmb, error) ||
        !readTable(*opened, "speech_emb", tables.speechEmb, error) ||
        !readTable(*opened, "text_pos_emb", tables.textPos, error) ||
        !readTable(*opened, "speech_pos_emb", tables.speechPos, error)) {
        return fail(std::move(*error));
    }
    return tables;
}

Result<ChatterboxTables::Voice> ChatterboxTables::Voice::load(const std::filesystem::path& file) {
    const auto opened = SafetensorsFile::open(file);
    if (!opened)
        return fail(opened.error());
    Voice voice;
    std::optional<Error> error;
    if (!readTable(*opened, "t3_cond_emb", voice.condEmb, error) ||
        !readTable(*opened, "prompt_feat", voice.promptFeat, error)) {
        return fail(std::move(*error));
    }
    auto tokens = opened->int32s("prompt_token");
    if (!tokens)
        return fail(tokens.error());
    voice.promptTokens = std::move(tokens).value();
    Table embedding;
    if (!readTable(*opened, "embedding", embedding, error))
        return fail(std::move(*error));
    voice.embedding = std::move(embedding.values);
    return voice;
}

Result<void> ChatterboxTables::validateDimensions(const ChatterboxTables& tables,
                                                  const Voice& voice, std::int64_t width) {
    const std::int64_t modelWidth = width;
    const bool tablesFit =
        tables.textEmb.cols == modelWidth && tables.speechEmb.cols == modelWidth &&
        tables.textPos.cols == modelWidth && tables.speechPos.cols == modelWidth &&
        tables.textEmb.rows >= kTextVocabularyRows &&
        tables.speechEmb.rows >= kSpeechVocabularyRows &&
        tables.textPos.rows >= kTextPositionRows && tables.speechPos.rows >= kSpeechPositionRows;
    if (!tablesFit)
        return fail(ChatterboxError::malformedAsset("tables dimensions mismatch").toError());

    const auto promptTokenCount = static_cast<std::int64_t>(voice.promptTokens.size());
    const bool voiceFits = voice.condEmb.cols == modelWidth && voice.promptFeat.cols == kMelBins &&
                           voice.promptFeat.rows <= kMaxPromptFeatureRows &&
                           voice.promptFeat.rows == 2 * promptTokenCount &&
                           voice.embedding.size() == kSpeakerEmbeddingSize;
    if (!voiceFits)
        return fail(ChatterboxError::malformedAsset("voice dimensions mismatch").toError());
    return {};
}

}  // namespace korvane::speech
