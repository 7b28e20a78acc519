#include "speech/asr/single_shot/token_vocabulary_file.h"

#include "core/files/atomic_file.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/models/vocabulary_json.h"

namespace korvane::speech {

namespace {

// Far above any real vocabulary; a file this large is not one.
constexpr std::size_t kVocabularySizeLimit = 64u << 20;

}  // namespace

Result<TokenVocabulary> readTokenVocabularyFile(const std::filesystem::path& folder) {
    auto text = readFile(folder / kTokenVocabularyFileName, kVocabularySizeLimit);
    if (!text)
        return fail(text.error());
    auto vocabulary = parseVocabularyJson(*text);
    if (!vocabulary) {
        return fail(
            ASRError::processingFailed("Failed to parse vocab.json (expected array or dict)")
                .toError());
    }
    return std::move(vocabulary).value();
}

}  // namespace korvane::speech
