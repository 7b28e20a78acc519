#include "speech/tts/kokoro/kokoro_ane_vocab.h"

#include <system_error>

#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "core/text/text_characters.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/kokoro/kokoro_ane_error.h"
#include "speech/tts/kokoro/kokoro_ane_variant.h"

namespace korvane::speech {

namespace fs = std::filesystem;

Result<KokoroAneVocab> KokoroAneVocab::load(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error))
        return fail(KokoroAneError::vocabMissing(file).toError());
    auto text = readFile(file, kMaximumFileBytes);
    if (!text)
        return fail(text.error());
    return parse(*text, file);
}

Result<KokoroAneVocab> KokoroAneVocab::parse(std::string_view text, const fs::path& file) {
    auto json = parseJson(text);
    if (!json)
        return fail(json.error());
    if (!json->is_object())
        return fail(
            KokoroAneError::vocabParseFailed(file, "expected top-level JSON object").toError());
    std::unordered_map<std::string, std::int32_t> map;
    map.reserve(json->size());
    for (const auto& [name, value] : json->items()) {
        if (characterCount(name) != 1)
            continue;
        // Only numbers with an exact 32-bit integer value: 5 and 5.0, never 5.5, "5" or 1e10.
        if (!value.is_number())
            continue;
        if (const auto id = jsonAs<std::int32_t>(value))
            map.emplace(name, *id);
    }
    return KokoroAneVocab(std::move(map));
}

Result<std::vector<std::int32_t>> KokoroAneVocab::encode(std::string_view phonemes) const {
    const std::vector<char32_t> scalars = synthesis_text::scalars(phonemes);
    if (scalars.size() > static_cast<std::size_t>(KokoroAneConstants::maxPhonemeLength))
        return fail(
            KokoroAneError::phonemeSequenceTooLong(static_cast<std::int64_t>(scalars.size()))
                .toError());
    std::vector<std::int32_t> ids;
    ids.reserve(scalars.size() + 2);
    ids.push_back(KokoroAneConstants::bosTokenId);
    std::string symbol;
    for (const char32_t scalar : scalars) {
        symbol = synthesis_text::utf8(scalar);
        if (const auto found = map_.find(symbol); found != map_.end())
            ids.push_back(found->second);
    }
    ids.push_back(KokoroAneConstants::eosTokenId);
    return ids;
}

}  // namespace korvane::speech
