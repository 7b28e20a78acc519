#include "speech/tts/japanese/japanese_g2p.h"

#include "core/files/atomic_file.h"
#include "core/text/unicode_text.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/japanese/japanese_mecab_dictionary.h"
#include "speech/tts/kokoro/kokoro_ane_error.h"
#include "speech/tts/kokoro/kokoro_ane_variant.h"

namespace korvane::speech {

namespace {

bool japaneseIsNewline(char32_t scalar) {
    return scalar == U'\n' || scalar == U'\r' || scalar == U'\v' || scalar == U'\f' ||
           scalar == U'\u0085' || scalar == U'\u2028' || scalar == U'\u2029';
}

}  // namespace

JapaneseCutlet::WordList JapaneseG2P::parseWordList(std::string_view text) {
    JapaneseCutlet::WordList words;
    std::string line;
    const auto finish = [&] {
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos) {
            const std::size_t last = line.find_last_not_of(" \t");
            words.insert(line.substr(first, last - first + 1));
        }
        line.clear();
    };
    for (const char32_t scalar : synthesis_text::scalars(text)) {
        if (japaneseIsNewline(scalar))
            finish();
        else
            line += synthesis_text::utf8(scalar);
    }
    finish();
    return words;
}

Result<std::shared_ptr<JapaneseG2P>> JapaneseG2P::load(const std::filesystem::path& directory) {
    auto dictionary = JapaneseMecabDictionary::load(directory);
    if (!dictionary)
        return fail(dictionary.error());
    auto list = readFile(directory / KokoroAneConstants::japaneseWordsFile, kMaximumWordListBytes);
    if (!list)
        return fail(list.error());
    return std::make_shared<JapaneseG2P>(JapaneseTokenizer(std::move(*dictionary)),
                                         parseWordList(*list));
}

JapaneseG2P::JapaneseG2P(JapaneseTokenizer tokenizer, JapaneseCutlet::WordList dictionaryWords)
    : tokenizer_(std::move(tokenizer)), dictionaryWords_(std::move(dictionaryWords)) {}

Result<std::string> JapaneseG2P::phonemize(std::string_view text) {
    std::lock_guard executor(executor_);
    const std::string trimmed = trimmedWhitespace(text);
    if (trimmed.empty())
        return fail(
            KokoroAneError::inputProcessingFailed("Japanese G2P received empty text.").toError());
    std::string phonemes = JapaneseCutlet::phonemes(trimmed, tokenizer_, dictionaryWords_);
    if (phonemes.empty()) {
        return fail(KokoroAneError::inputProcessingFailed(
                        "Japanese G2P produced no phonemes for '" + std::string(text) + "'.")
                        .toError());
    }
    return phonemes;
}

}  // namespace korvane::speech
