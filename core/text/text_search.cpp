#include "core/text/text_search.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>

#include "core/format/format_locale.h"
#include "core/internal/icu_utf8.h"
#include "core/logger.h"

namespace korvane {
namespace {

using internal::toUtf8;

const icu::Normalizer2& nfd() {
    UErrorCode status = U_ZERO_ERROR;
    static const icu::Normalizer2* instance = icu::Normalizer2::getNFDInstance(status);
    return *instance;
}

const icu::Normalizer2& nfkd() {
    UErrorCode status = U_ZERO_ERROR;
    static const icu::Normalizer2* instance = icu::Normalizer2::getNFKDInstance(status);
    return *instance;
}

icu::UnicodeString normalized(const icu::Normalizer2& normalizer, const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    auto result = normalizer.normalize(text, status);
    return U_SUCCESS(status) ? result : text;
}

bool isWidthVariant(UChar32 c) {
    const auto type = u_getIntPropertyValue(c, UCHAR_DECOMPOSITION_TYPE);
    return type == U_DT_WIDE || type == U_DT_NARROW;
}

// Folds a piece of text as the options ask, leaving it decomposed (NFD). Decomposed form keeps the
// fold of a text equal to the concatenated folds of its pieces, when it is cut where a new
// character starts.
icu::UnicodeString foldDecomposed(const icu::UnicodeString& text, SearchOptions options) {
    auto folded = normalized(nfd(), text);
    if (options.widthInsensitive) {
        icu::UnicodeString narrowed;
        bool changed = false;
        for (int32_t i = 0; i < folded.length();) {
            const UChar32 c = folded.char32At(i);
            if (isWidthVariant(c)) {
                narrowed += normalized(nfkd(), icu::UnicodeString(c));
                changed = true;
            } else {
                narrowed += c;
            }
            i += U16_LENGTH(c);
        }
        if (changed)
            folded = normalized(nfd(), narrowed);
    }
    if (options.caseInsensitive) {
        folded.foldCase(U_FOLD_CASE_DEFAULT);
        folded = normalized(nfd(), folded);
    }
    if (options.diacriticInsensitive) {
        icu::UnicodeString bare;
        for (int32_t i = 0; i < folded.length();) {
            const UChar32 c = folded.char32At(i);
            if (u_charType(c) != U_NON_SPACING_MARK)
                bare += c;
            i += U16_LENGTH(c);
        }
        folded = bare;
    }
    return folded;
}

// The haystack after folding, with where each folded piece came from.
struct FoldedText {
    std::string text;
    // Pieces that fold to something, in order: where each starts in `text` and in the original.
    // A piece ends where the next begins; pieces that fold to nothing (a lone combining mark under
    // diacritic folding) belong to the piece before them.
    std::vector<std::size_t> foldedStarts;
    std::vector<std::size_t> originalStarts;
    std::size_t originalSize = 0;

    // The index of the piece starting exactly at `foldedOffset`, if any.
    std::optional<std::size_t> pieceStartingAt(std::size_t foldedOffset) const {
        const auto found = std::lower_bound(foldedStarts.begin(), foldedStarts.end(), foldedOffset);
        if (found == foldedStarts.end() || *found != foldedOffset)
            return std::nullopt;
        return static_cast<std::size_t>(found - foldedStarts.begin());
    }

    std::size_t originalStart(std::size_t piece) const { return originalStarts[piece]; }
    std::size_t originalEnd(std::size_t piece) const {
        return piece + 1 < originalStarts.size() ? originalStarts[piece + 1] : originalSize;
    }
};

// Cuts `text` before every character that starts afresh under canonical decomposition (so a base
// letter stays with its combining marks) and folds each piece.
FoldedText foldWithMap(std::string_view text, SearchOptions options) {
    FoldedText result;
    result.originalSize = text.size();
    // At most one piece per byte; reserving keeps long texts from being copied as they grow, and
    // untouched capacity costs no memory pages.
    result.text.reserve(text.size());
    result.foldedStarts.reserve(text.size());
    result.originalStarts.reserve(text.size());
    // Most pieces are single characters that recur; folding each only once keeps long texts fast.
    std::unordered_map<UChar32, std::string> singleCache;

    icu::UnicodeString piece;
    UChar32 pieceFirst = 0;
    int32_t pieceLength = 0;  // characters in the piece
    std::size_t pieceStart = 0;
    const auto flush = [&] {
        if (pieceLength == 0)
            return;
        std::string folded;
        if (pieceLength == 1 && pieceFirst < 0x80) {
            folded.assign(1, static_cast<char>(options.caseInsensitive && pieceFirst >= 'A' &&
                                                       pieceFirst <= 'Z'
                                                   ? pieceFirst - 'A' + 'a'
                                                   : pieceFirst));
        } else if (pieceLength == 1) {
            auto [entry, inserted] = singleCache.try_emplace(pieceFirst);
            if (inserted)
                entry->second = toUtf8(foldDecomposed(piece, options));
            folded = entry->second;
        } else {
            folded = toUtf8(foldDecomposed(piece, options));
        }
        if (!folded.empty()) {
            result.foldedStarts.push_back(result.text.size());
            result.originalStarts.push_back(pieceStart);
            result.text += folded;
        }
        piece.remove();
        pieceLength = 0;
    };

    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto size = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < size;) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT_OR_FFFD(bytes, i, size, c);
        if (pieceLength > 0 && nfd().hasBoundaryBefore(c))
            flush();
        if (pieceLength == 0) {
            pieceStart = static_cast<std::size_t>(start);
            pieceFirst = c;
        }
        piece += c;
        ++pieceLength;
    }
    flush();
    return result;
}

}  // namespace

std::string foldForSearch(std::string_view text, SearchOptions options) {
    const auto input = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
    UErrorCode status = U_ZERO_ERROR;
    const auto* nfc = icu::Normalizer2::getNFCInstance(status);
    return toUtf8(normalized(*nfc, foldDecomposed(input, options)));
}

SearchPattern::SearchPattern(std::string_view needle, SearchOptions options)
    : folded_(needle.empty() ? std::string()
                             : toUtf8(foldDecomposed(icu::UnicodeString::fromUTF8(icu::StringPiece(
                                                         needle.data(), needle.size())),
                                                     options))),
      options_(options),
      foldedIsAscii_(std::all_of(folded_.begin(), folded_.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {}

// Plain ASCII stays ASCII under every option (only A-Z change, under case folding) and every byte
// is a character of its own, so ranges in the fold are ranges in the haystack.
std::vector<TextRange> SearchPattern::findAllInAscii(std::string_view haystack,
                                                     std::size_t limit) const {
    std::vector<TextRange> ranges;
    if (!foldedIsAscii_)
        return ranges;
    const bool fold = options_.caseInsensitive;
    const auto same = [fold](char h, char n) {
        return (fold && h >= 'A' && h <= 'Z' ? static_cast<char>(h - 'A' + 'a') : h) == n;
    };
    auto from = haystack.begin();
    while (ranges.size() < limit) {
        const auto at = std::search(from, haystack.end(), folded_.begin(), folded_.end(), same);
        if (at == haystack.end())
            break;
        const auto offset = static_cast<std::size_t>(at - haystack.begin());
        ranges.push_back({offset, folded_.size()});
        from = at + static_cast<std::ptrdiff_t>(folded_.size());
    }
    return ranges;
}

std::vector<TextRange> SearchPattern::findAll(std::string_view haystack, std::size_t limit) const {
    std::vector<TextRange> ranges;
    if (folded_.empty() || haystack.empty() || limit == 0)
        return ranges;
    if (std::all_of(haystack.begin(), haystack.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return findAllInAscii(haystack, limit);

    const FoldedText folded = foldWithMap(haystack, options_);
    std::size_t from = 0;
    while (ranges.size() < limit) {
        const std::size_t at = folded.text.find(folded_, from);
        if (at == std::string::npos)
            break;
        const std::size_t end = at + folded_.size();
        // Both ends must fall between pieces: "e" alone does not find the "e" of "e" + U+0301.
        const auto first = folded.pieceStartingAt(at);
        const auto next = end == folded.text.size() ? std::optional(folded.foldedStarts.size())
                                                    : folded.pieceStartingAt(end);
        if (!first || !next) {
            from = at + 1;
            continue;
        }
        const std::size_t originalStart = folded.originalStart(*first);
        const std::size_t originalEnd = folded.originalEnd(*next - 1);
        ranges.push_back({originalStart, originalEnd - originalStart});
        from = end;
    }
    return ranges;
}

std::optional<TextRange> SearchPattern::find(std::string_view haystack) const {
    auto ranges = findAll(haystack, 1);
    if (ranges.empty())
        return std::nullopt;
    return ranges.front();
}

std::vector<TextRange> findAllText(std::string_view haystack, std::string_view needle,
                                   SearchOptions options, std::size_t limit) {
    if (needle.empty() || haystack.empty() || limit == 0)
        return {};
    return SearchPattern(needle, options).findAll(haystack, limit);
}

std::optional<TextRange> findText(std::string_view haystack, std::string_view needle,
                                  SearchOptions options) {
    if (needle.empty() || haystack.empty())
        return std::nullopt;
    return SearchPattern(needle, options).find(haystack);
}

bool containsText(std::string_view haystack, std::string_view needle, SearchOptions options) {
    return findText(haystack, needle, options).has_value();
}

int compareText(std::string_view a, std::string_view b, std::string_view locale) {
    // Opening a collator is costly, so each thread keeps one per locale; a collator is not shared
    // between threads.
    thread_local std::map<std::string, std::unique_ptr<icu::Collator>, std::less<>> collators;
    const std::string name = resolvedFormatLocale(locale);
    auto found = collators.find(name);
    if (found == collators.end()) {
        const icu::Locale icuLocale(name.c_str());
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icuLocale, status));
        if (U_FAILURE(status) || !collator) {
            Logger("core", "text")
                .error("No collator for locale \"{}\": {}", locale, u_errorName(status));
            collator.reset();
        } else {
            collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
        }
        found = collators.emplace(name, std::move(collator)).first;
    }
    if (!found->second)
        return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);

    UErrorCode status = U_ZERO_ERROR;
    const auto order = found->second->compareUTF8(icu::StringPiece(a.data(), a.size()),
                                                  icu::StringPiece(b.data(), b.size()), status);
    if (U_FAILURE(status))
        return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    return order == UCOL_LESS ? -1 : (order == UCOL_EQUAL ? 0 : 1);
}

}  // namespace korvane
