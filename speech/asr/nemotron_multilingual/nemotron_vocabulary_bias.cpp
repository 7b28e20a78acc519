#include "speech/asr/nemotron_multilingual/nemotron_vocabulary_bias.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/text/text_normalize.h"
#include "core/text/unicode_text.h"

namespace korvane::speech {

namespace {

constexpr char32_t kWordStart = U'\u2581';

using IdsByPiece = std::unordered_map<std::u32string, std::vector<std::int64_t>>;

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

bool isCJK(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF);
}

std::string biasNormalised(std::string_view text) {
    return normalizeText(lowerCased(text), NormalizationForm::Nfc);
}

bool isBiasWhitespace(std::string_view character) {
    const std::u32string scalars = scalarsOf(character);
    return !scalars.empty() && isWhitespaceOrNewline(scalars.front());
}

// The ids whose pieces are form[start...end] for some end, under the guards: never the bare
// mark, and never a single letter right after the mark that opens a form.
std::vector<std::int64_t> collectCandidates(const std::u32string& form, std::size_t start,
                                            const IdsByPiece& idsByPiece) {
    std::vector<std::int64_t> ids;
    for (std::size_t end = start; end < form.size(); ++end) {
        const std::u32string piece = form.substr(start, end - start + 1);
        if (piece == std::u32string(1, kWordStart))
            continue;
        const auto found = idsByPiece.find(piece);
        if (found == idsByPiece.end())
            continue;
        const auto letters = static_cast<std::size_t>(
            std::count_if(piece.begin(), piece.end(), [](char32_t c) { return c != kWordStart; }));
        if (start == 0 && form.front() == kWordStart && letters <= 1)
            continue;
        ids.insert(ids.end(), found->second.begin(), found->second.end());
    }
    return ids;
}

}  // namespace

bool NemotronVocabularyBias::containsCJK(std::string_view text) {
    const std::u32string scalars = scalarsOf(text);
    return std::any_of(scalars.begin(), scalars.end(), isCJK);
}

std::vector<std::string> NemotronVocabularyBias::usableForms(const CustomVocabularyTerm& term,
                                                             float defaultWeight) {
    const float weight =
        term.weight && *term.weight <= kMaxTokenBoost ? *term.weight : defaultWeight;
    if (!(weight > 0.0f))
        return {};
    std::vector<std::string_view> forms{term.text};
    if (term.aliases)
        forms.insert(forms.end(), term.aliases->begin(), term.aliases->end());
    std::vector<std::string> usable;
    for (const std::string_view form : forms) {
        const auto characters = graphemeClusters(form);
        const auto visible = static_cast<std::size_t>(std::count_if(
            characters.begin(), characters.end(),
            [](const std::string& character) { return !isBiasWhitespace(character); }));
        if (visible >= (containsCJK(form) ? 2u : 3u))
            usable.emplace_back(form);
    }
    return usable;
}

std::u32string NemotronVocabularyBias::pieceForm(std::string_view text) {
    const std::string s = biasNormalised(text);
    const std::u32string scalars = scalarsOf(s);
    const bool cjk = !scalars.empty() && isCJK(scalars.front());
    std::u32string form;
    bool atWordStart = true;
    for (const std::string& character : graphemeClusters(s)) {
        if (isBiasWhitespace(character)) {
            atWordStart = true;
            continue;
        }
        if (atWordStart && !cjk)
            form.push_back(kWordStart);
        atWordStart = false;
        form += scalarsOf(character);
    }
    return form;
}

std::optional<NemotronVocabularyBias> NemotronVocabularyBias::make(
    const std::vector<CustomVocabularyTerm>& terms,
    const std::unordered_map<std::int64_t, std::string>& idToToken, float defaultBoost) {
    NemotronVocabularyBias bias;
    for (const CustomVocabularyTerm& term : terms) {
        // Not-a-number fails the comparison and takes the default, as a missing weight does.
        const float boost =
            term.weight && *term.weight <= kMaxTokenBoost ? *term.weight : defaultBoost;
        for (const std::string& form : usableForms(term, defaultBoost)) {
            std::u32string pieces = pieceForm(form);
            if (!pieces.empty())
                bias.entries_.push_back({std::move(pieces), boost, {}});
        }
    }
    if (bias.entries_.empty())
        return std::nullopt;
    for (const Entry& entry : bias.entries_)
        bias.tailCap_ = std::max(bias.tailCap_, entry.pieceForm.size());

    IdsByPiece idsByPiece;
    for (const auto& [id, text] : idToToken) {
        if (text.size() >= 2 && text.front() == '<' && text.back() == '>')
            continue;
        std::u32string piece = scalarsOf(biasNormalised(text));
        idsByPiece[piece].push_back(id);
        bias.pieceById_.emplace(id, std::move(piece));
    }
    for (auto& [piece, ids] : idsByPiece)
        std::sort(ids.begin(), ids.end());

    bias.trie_.emplace_back();
    std::map<std::int64_t, float> freshStarts;
    for (std::uint32_t k = 0; k < bias.entries_.size(); ++k) {
        Entry& entry = bias.entries_[k];
        std::uint32_t node = 0;
        for (const char32_t c : entry.pieceForm) {
            const auto [child, isNew] = bias.trie_[node].children.try_emplace(
                c, static_cast<std::uint32_t>(bias.trie_.size()));
            const std::uint32_t next = child->second;
            if (isNew)
                bias.trie_.emplace_back();
            node = next;
            bias.trie_[node].entryIndices.push_back(k);
        }
        for (const std::int64_t id : collectCandidates(entry.pieceForm, 0, idsByPiece)) {
            const auto [slot, isNew] = freshStarts.try_emplace(id, entry.boost);
            if (!isNew && entry.boost > slot->second)
                slot->second = entry.boost;
        }
        entry.continuations.resize(entry.pieceForm.size());
        for (std::size_t start = 1; start < entry.pieceForm.size(); ++start)
            entry.continuations[start] = collectCandidates(entry.pieceForm, start, idsByPiece);
    }
    for (const auto& [id, boost] : freshStarts) {
        bias.freshIndexById_.emplace(id, bias.freshStartCandidates_.size());
        bias.freshStartCandidates_.push_back({id, boost});
    }
    bias.tail_.reserve(bias.tailCap_ * 2 + 64);
    return bias;
}

void NemotronVocabularyBias::reset() {
    tail_.clear();
    isCached_ = false;
}

void NemotronVocabularyBias::restoreTail(const std::u32string& tail) {
    tail_.assign(tail);
    isCached_ = false;
}

void NemotronVocabularyBias::observe(std::int64_t tokenId) {
    const auto found = pieceById_.find(tokenId);
    if (found == pieceById_.end())
        return;
    tail_.append(found->second);
    if (tail_.size() > tailCap_)
        tail_.erase(0, tail_.size() - tailCap_);
    isCached_ = false;
}

const std::vector<NemotronVocabularyBias::Candidate>& NemotronVocabularyBias::candidates() {
    if (isCached_)
        return cached_;
    cached_.assign(freshStartCandidates_.begin(), freshStartCandidates_.end());
    const std::size_t freshCount = cached_.size();
    addedIndexById_.clear();
    const std::size_t n = tail_.size();
    const std::size_t w = std::min(tailCap_, n);
    // Longest suffix first: every form whose beginning the suffix spells continues after it.
    for (std::size_t i = n - w; i < n; ++i) {
        std::uint32_t node = 0;
        bool matched = true;
        for (std::size_t at = i; at < n; ++at) {
            const auto child = trie_[node].children.find(tail_[at]);
            if (child == trie_[node].children.end()) {
                matched = false;
                break;
            }
            node = child->second;
        }
        if (!matched)
            continue;
        const std::size_t start = n - i;
        for (const std::uint32_t k : trie_[node].entryIndices) {
            const Entry& entry = entries_[k];
            if (start >= entry.pieceForm.size())
                continue;
            for (const std::int64_t id : entry.continuations[start]) {
                if (const auto fresh = freshIndexById_.find(id); fresh != freshIndexById_.end()) {
                    float& boost = cached_[fresh->second].boost;
                    boost = std::max(boost, entry.boost);
                } else if (const auto [slot, isNew] =
                               addedIndexById_.try_emplace(id, cached_.size());
                           isNew) {
                    cached_.push_back({id, entry.boost});
                } else {
                    float& boost = cached_[slot->second].boost;
                    boost = std::max(boost, entry.boost);
                }
            }
        }
    }
    const auto byId = [](const Candidate& a, const Candidate& b) { return a.tokenId < b.tokenId; };
    std::sort(cached_.begin() + static_cast<std::ptrdiff_t>(freshCount), cached_.end(), byId);
    std::inplace_merge(cached_.begin(), cached_.begin() + static_cast<std::ptrdiff_t>(freshCount),
                       cached_.end(), byId);
    isCached_ = true;
    return cached_;
}

}  // namespace korvane::speech
