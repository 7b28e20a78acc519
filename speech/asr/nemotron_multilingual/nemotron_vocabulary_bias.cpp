#include "speech/asr/nemotron_multilingual/nemotron_vocabulary_bias.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <map>

namespace korvane::speech {

namespace {

constexpr char32_t kWordStart = U'\u2581';
constexpr std::size_t kMinTermCharacters = 2;
constexpr std::size_t kMaxTermCharacters = 48;

std::u32string scalarsOf(std::string_view text) {
    std::u32string scalars;
    scalars.reserve(text.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t at = 0;
    while (at < length) {
        UChar32 c = 0;
        U8_NEXT_OR_FFFD(bytes, at, length, c);
        scalars.push_back(static_cast<char32_t>(c));
    }
    return scalars;
}

// The vocabulary's spelling of a written term: a word-start mark, then the text with its spaces
// read as marks; none when the text is not of a usable length.
std::optional<std::u32string> spellingOf(std::string_view text) {
    std::u32string spelling(1, kWordStart);
    for (const char32_t c : scalarsOf(text)) {
        if (c == U' ') {
            if (spelling.back() != kWordStart)
                spelling.push_back(kWordStart);
        } else {
            spelling.push_back(c);
        }
    }
    while (spelling.size() > 1 && spelling.back() == kWordStart)
        spelling.pop_back();
    const std::size_t characters = spelling.size() - 1;
    if (characters < kMinTermCharacters || characters > kMaxTermCharacters)
        return std::nullopt;
    return spelling;
}

}  // namespace

std::optional<NemotronVocabularyBias> NemotronVocabularyBias::make(
    const std::vector<CustomVocabularyTerm>& terms, const NemotronMultilingualTokenizer& tokenizer,
    float defaultBoost) {
    NemotronVocabularyBias bias;
    for (const CustomVocabularyTerm& term : terms) {
        if (term.weight && !(*term.weight > 0.0f))
            continue;
        const float boost =
            term.weight && *term.weight <= kMaxTokenBoost ? *term.weight : defaultBoost;
        std::vector<std::string_view> forms{term.text};
        if (term.aliases)
            forms.insert(forms.end(), term.aliases->begin(), term.aliases->end());
        for (const std::string_view form : forms) {
            if (auto spelling = spellingOf(form))
                bias.spellings_.push_back({std::move(*spelling), boost, {}});
        }
    }
    if (bias.spellings_.empty())
        return std::nullopt;

    // Pieces by their first character, so that a continuation is looked for among few pieces.
    std::map<char32_t, std::vector<std::int64_t>> byFirstCharacter;
    for (const auto& [id, text] : tokenizer.base().idToToken()) {
        if (tokenizer.langTagTokenIds().count(id) != 0 || text.empty())
            continue;
        std::u32string piece = scalarsOf(text);
        byFirstCharacter[piece.front()].push_back(id);
        bias.pieceById_.emplace(id, std::move(piece));
    }
    for (auto& [first, ids] : byFirstCharacter)
        std::sort(ids.begin(), ids.end());
    for (Spelling& spelling : bias.spellings_) {
        const std::u32string& characters = spelling.characters;
        spelling.continuations.resize(characters.size());
        for (std::size_t k = 1; k < characters.size(); ++k) {
            const auto found = byFirstCharacter.find(characters[k]);
            if (found == byFirstCharacter.end())
                continue;
            for (const std::int64_t id : found->second) {
                const std::u32string& piece = bias.pieceById_.at(id);
                if (characters.compare(k, piece.size(), piece) == 0 &&
                    k + piece.size() <= characters.size()) {
                    spelling.continuations[k].push_back(id);
                }
            }
        }
        bias.tailCap_ = std::max(bias.tailCap_, characters.size());
    }
    bias.tail_.reserve(bias.tailCap_ * 2 + 64);
    return bias;
}

void NemotronVocabularyBias::reset() {
    tail_.clear();
    candidates_.clear();
    candidatesValid_ = false;
}

void NemotronVocabularyBias::restoreTail(const std::u32string& tail) {
    tail_.assign(tail);
    candidates_.clear();
    candidatesValid_ = false;
}

void NemotronVocabularyBias::advance(std::int64_t tokenId) {
    const auto found = pieceById_.find(tokenId);
    if (found == pieceById_.end())
        return;
    tail_.append(found->second);
    if (tail_.size() > tailCap_)
        tail_.erase(0, tail_.size() - tailCap_);
    candidates_.clear();
    candidatesValid_ = false;
}

const std::vector<std::pair<std::int64_t, float>>& NemotronVocabularyBias::candidates() {
    if (candidatesValid_)
        return candidates_;
    candidates_.clear();
    for (const Spelling& spelling : spellings_) {
        const std::u32string& characters = spelling.characters;
        const std::size_t longest = std::min(tail_.size(), characters.size() - 1);
        for (std::size_t k = 1; k <= longest; ++k) {
            if (tail_.compare(tail_.size() - k, k, characters, 0, k) != 0)
                continue;
            for (const std::int64_t id : spelling.continuations[k]) {
                const auto same =
                    std::find_if(candidates_.begin(), candidates_.end(),
                                 [id](const auto& candidate) { return candidate.first == id; });
                if (same == candidates_.end())
                    candidates_.emplace_back(id, spelling.boost);
                else
                    same->second = std::max(same->second, spelling.boost);
            }
        }
    }
    std::sort(candidates_.begin(), candidates_.end());
    candidatesValid_ = true;
    return candidates_;
}

}  // namespace korvane::speech
