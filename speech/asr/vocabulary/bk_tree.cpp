#include "speech/asr/vocabulary/bk_tree.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

#include "core/text/unicode_text.h"
#include "speech/string_utils.h"

namespace korvane::speech {

namespace {

// How often each bucket of characters occurs in a text. Characters sharing a bucket count as
// equal, which can only raise the count of characters two texts share: the bound drawn from it
// stays a lower bound of the distance. The letters a to z fall into buckets of their own.
bool countLetters(const std::vector<std::uint32_t>& keys, BKTree::LetterCounts& counts) {
    counts.fill(0);
    for (const std::uint32_t key : keys) {
        std::uint8_t& count = counts[key % BKTree::kCountBuckets];
        if (count == 255)
            return false;
        ++count;
    }
    return true;
}

// Edits can keep at most the characters two texts share (as many of each as both hold), and
// every other character of the longer text costs one: a lower bound of their distance.
std::int64_t letterCountBound(const BKTree::LetterCounts& a, std::size_t aLength,
                              const BKTree::LetterCounts& b, std::size_t bLength) {
    unsigned shared = 0;
    for (std::size_t i = 0; i < BKTree::kCountBuckets; ++i)
        shared += std::min(a[i], b[i]);
    return static_cast<std::int64_t>(std::max(aLength, bLength)) - shared;
}

// The query as the pattern of a bit-parallel edit distance (one machine word per text character
// in place of a row of the table): for each character key, the bits of the query positions that
// hold it. Only for queries of at most 64 characters.
class QueryPattern {
public:
    explicit QueryPattern(const std::vector<std::uint32_t>& query)
        : length_(static_cast<int>(query.size())) {
        for (int i = 0; i < length_; ++i) {
            const std::uint32_t key = query[static_cast<std::size_t>(i)];
            const std::uint64_t bit = std::uint64_t{1} << i;
            if (key < ascii_.size()) {
                ascii_[key] |= bit;
            } else {
                auto found = std::find_if(others_.begin(), others_.end(),
                                          [&](const auto& entry) { return entry.first == key; });
                if (found == others_.end())
                    others_.emplace_back(key, bit);
                else
                    found->second |= bit;
            }
        }
    }

    static bool fits(const std::vector<std::uint32_t>& query) { return query.size() <= 64; }

    // The edit distance between the query and `text`.
    std::int64_t distanceTo(const std::uint32_t* text, std::size_t size) const {
        if (length_ == 0)
            return static_cast<std::int64_t>(size);
        const std::uint64_t last = std::uint64_t{1} << (length_ - 1);
        std::uint64_t pv = ~std::uint64_t{0};
        std::uint64_t mv = 0;
        std::int64_t score = length_;
        for (std::size_t j = 0; j < size; ++j) {
            const std::uint64_t eq = positionsOf(text[j]);
            const std::uint64_t xv = eq | mv;
            const std::uint64_t xh = (((eq & pv) + pv) ^ pv) | eq;
            std::uint64_t ph = mv | ~(xh | pv);
            std::uint64_t mh = pv & xh;
            if (ph & last)
                ++score;
            else if (mh & last)
                --score;
            // A whole-text distance: the row above the table starts at 0, 1, 2, ...
            ph = (ph << 1) | 1;
            mh <<= 1;
            pv = mh | ~(xv | ph);
            mv = ph & xv;
        }
        return score;
    }

private:
    std::uint64_t positionsOf(std::uint32_t key) const {
        if (key < ascii_.size())
            return ascii_[key];
        for (const auto& [other, bits] : others_) {
            if (other == key)
                return bits;
        }
        return 0;
    }

    int length_;
    std::array<std::uint64_t, 128> ascii_{};
    std::vector<std::pair<std::uint32_t, std::uint64_t>> others_;
};

}  // namespace

// Grapheme clusters as numbers, so that comparing two is comparing two integers: a cluster of
// one byte is that byte, any other the number it was given when a term first held it.
class BKTree::CharacterKeys {
public:
    // The keys of a term's text, numbering the clusters not seen before.
    std::vector<std::uint32_t> add(std::string_view text) {
        if (isPlainAscii(text))
            return bytes(text);
        std::vector<std::uint32_t> keys;
        for (const std::string& cluster : StringUtils::characters(text)) {
            if (cluster.size() == 1) {
                keys.push_back(static_cast<unsigned char>(cluster[0]));
                continue;
            }
            const auto number = kFirstNumber + static_cast<std::uint32_t>(numbers_.size());
            keys.push_back(numbers_.emplace(cluster, number).first->second);
        }
        return keys;
    }

    // The keys of a query; a cluster no term holds gets a number beyond every term's.
    std::vector<std::uint32_t> lookUp(std::string_view text) const {
        if (isPlainAscii(text))
            return bytes(text);
        std::vector<std::uint32_t> keys;
        std::uint32_t unseen = kFirstNumber + static_cast<std::uint32_t>(numbers_.size());
        for (const std::string& cluster : StringUtils::characters(text)) {
            if (cluster.size() == 1) {
                keys.push_back(static_cast<unsigned char>(cluster[0]));
            } else if (auto found = numbers_.find(cluster); found != numbers_.end()) {
                keys.push_back(found->second);
            } else {
                keys.push_back(unseen++);
            }
        }
        return keys;
    }

private:
    // ASCII without a carriage return splits into one cluster per byte, each its own composed
    // form (a carriage return and a line feed would be one cluster), so it needs no segmentation.
    static bool isPlainAscii(std::string_view text) {
        return std::all_of(text.begin(), text.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x80 && c != '\r';
        });
    }

    static std::vector<std::uint32_t> bytes(std::string_view text) {
        std::vector<std::uint32_t> keys(text.size());
        std::transform(text.begin(), text.end(), keys.begin(),
                       [](char c) { return static_cast<unsigned char>(c); });
        return keys;
    }

    static constexpr std::uint32_t kFirstNumber = 256;
    std::map<std::string, std::uint32_t, std::less<>> numbers_;
};

struct BKTree::Index {
    struct Stored {
        std::uint32_t term = 0;
        // Its character keys in `characters`.
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        // False for a text so long that a count would not fit: it is always compared.
        bool counted = false;
        LetterCounts counts{};
    };

    std::vector<CustomVocabularyTerm> terms;
    CharacterKeys keys;
    std::vector<std::uint32_t> characters;
    // Shortest text first, terms of one length in their order.
    std::vector<Stored> stored;
    // The first of `stored` at least so many characters long, for every length up to the
    // longest and one beyond.
    std::vector<std::size_t> firstOfLength;
};

BKTree::BKTree(const std::vector<CustomVocabularyTerm>& terms) : termCount_(terms.size()) {
    auto index = std::make_shared<Index>();
    index->terms = terms;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const auto keys = index->keys.add(terms[i].textLowercased);
        Index::Stored stored;
        stored.term = static_cast<std::uint32_t>(i);
        stored.offset = static_cast<std::uint32_t>(index->characters.size());
        stored.length = static_cast<std::uint32_t>(keys.size());
        stored.counted = countLetters(keys, stored.counts);
        index->characters.insert(index->characters.end(), keys.begin(), keys.end());
        index->stored.push_back(stored);
    }
    std::stable_sort(index->stored.begin(), index->stored.end(),
                     [](const auto& a, const auto& b) { return a.length < b.length; });
    const std::size_t longest = index->stored.empty() ? 0 : index->stored.back().length;
    index->firstOfLength.resize(longest + 2);
    for (std::size_t length = 0; length < index->firstOfLength.size(); ++length)
        index->firstOfLength[length] = static_cast<std::size_t>(
            std::lower_bound(index->stored.begin(), index->stored.end(), length,
                             [](const auto& s, std::size_t l) { return s.length < l; }) -
            index->stored.begin());
    index_ = std::move(index);
}

std::vector<BKTree::SearchResult> BKTree::search(std::string_view query,
                                                 std::int64_t maxDistance) const {
    std::vector<SearchResult> results;
    if (termCount_ == 0 || maxDistance < 0)
        return results;
    const Index& index = *index_;
    const auto queryKeys = index.keys.lookUp(lowerCased(query));
    const std::size_t n = queryKeys.size();
    LetterCounts queryCounts;
    const bool queryCounted = countLetters(queryKeys, queryCounts);
    const bool bitParallel = QueryPattern::fits(queryKeys);
    const QueryPattern pattern(bitParallel ? queryKeys : std::vector<std::uint32_t>{});

    // Texts whose length differs from the query's by more than the bound are that far at least.
    const std::size_t longest = index.firstOfLength.size() - 2;
    const auto bound = static_cast<std::size_t>(
        std::min<std::int64_t>(maxDistance, static_cast<std::int64_t>(std::max(n, longest))));
    const std::size_t shortestLength = n > bound ? n - bound : 0;
    const std::size_t longestLength = std::min(n + bound, longest);
    if (shortestLength > longestLength)
        return results;

    std::vector<std::pair<std::uint32_t, std::int64_t>> found;
    const auto end =
        index.stored.begin() + static_cast<std::ptrdiff_t>(index.firstOfLength[longestLength + 1]);
    for (auto it = index.stored.begin() +
                   static_cast<std::ptrdiff_t>(index.firstOfLength[shortestLength]);
         it != end; ++it) {
        const Index::Stored& stored = *it;
        if (queryCounted && stored.counted &&
            letterCountBound(queryCounts, n, stored.counts, stored.length) > maxDistance)
            continue;
        const std::uint32_t* text = index.characters.data() + stored.offset;
        const std::int64_t d =
            bitParallel ? pattern.distanceTo(text, stored.length)
                        : static_cast<std::int64_t>(StringUtils::editDistance(
                              queryKeys, std::vector<std::uint32_t>(text, text + stored.length)));
        if (d <= maxDistance)
            found.emplace_back(stored.term, d);
    }
    std::sort(found.begin(), found.end());
    results.reserve(found.size());
    for (const auto& [term, d] : found) {
        const CustomVocabularyTerm& stored = index.terms[term];
        results.push_back({stored, stored.textLowercased, d});
    }
    return results;
}

}  // namespace korvane::speech
