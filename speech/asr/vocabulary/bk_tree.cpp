#include "speech/asr/vocabulary/bk_tree.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "core/text/unicode_text.h"
#include "speech/string_utils.h"

namespace korvane::speech {

struct BKTree::Node {
    CustomVocabularyTerm term;
    std::string normalizedText;
    // The grapheme clusters of `normalizedText` as keys (CharacterKeys), split once for all the
    // comparisons with it.
    std::vector<std::uint32_t> characters;
    // Every node under key k lies k edits from this node's text.
    std::map<std::int64_t, std::shared_ptr<const Node>> children;
};

namespace {

struct Entry {
    const CustomVocabularyTerm* term;
    std::vector<std::uint32_t> characters;
};

std::int64_t distance(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    return static_cast<std::int64_t>(StringUtils::editDistance(a, b));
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
    std::int64_t distanceTo(const std::vector<std::uint32_t>& text) const {
        if (length_ == 0)
            return static_cast<std::int64_t>(text.size());
        const std::uint64_t last = std::uint64_t{1} << (length_ - 1);
        std::uint64_t pv = ~std::uint64_t{0};
        std::uint64_t mv = 0;
        std::int64_t score = length_;
        for (const std::uint32_t key : text) {
            const std::uint64_t eq = positionsOf(key);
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
    std::array<std::uint64_t, 256> ascii_{};
    std::vector<std::pair<std::uint32_t, std::uint64_t>> others_;
};

template <class Node>
std::shared_ptr<const Node> buildNode(std::vector<Entry> entries) {
    if (entries.empty())
        return nullptr;
    auto node = std::make_shared<Node>();
    node->term = *entries.front().term;
    node->normalizedText = node->term.textLowercased;
    node->characters = std::move(entries.front().characters);
    std::map<std::int64_t, std::vector<Entry>> buckets;
    for (std::size_t i = 1; i < entries.size(); ++i)
        buckets[distance(node->characters, entries[i].characters)].push_back(std::move(entries[i]));
    for (auto& [key, bucket] : buckets)
        node->children.emplace(key, buildNode<Node>(std::move(bucket)));
    return node;
}

}  // namespace

// Grapheme clusters as numbers, so that comparing two is comparing two integers: a cluster of
// one byte is that byte, any other the number it was given when a term first held it.
struct BKTree::CharacterKeys {
    std::map<std::string, std::uint32_t, std::less<>> numbers;

    // The keys of a term's text, numbering the clusters not seen before.
    std::vector<std::uint32_t> add(std::string_view text) {
        std::vector<std::uint32_t> keys;
        for (const std::string& cluster : StringUtils::characters(text)) {
            if (cluster.size() == 1) {
                keys.push_back(static_cast<unsigned char>(cluster[0]));
                continue;
            }
            const auto number = kFirstNumber + static_cast<std::uint32_t>(numbers.size());
            keys.push_back(numbers.emplace(cluster, number).first->second);
        }
        return keys;
    }

    // The keys of a query; a cluster no term holds gets a number beyond every term's.
    std::vector<std::uint32_t> lookUp(std::string_view text) const {
        std::vector<std::uint32_t> keys;
        std::uint32_t unseen = kFirstNumber + static_cast<std::uint32_t>(numbers.size());
        for (const std::string& cluster : StringUtils::characters(text)) {
            if (cluster.size() == 1) {
                keys.push_back(static_cast<unsigned char>(cluster[0]));
            } else if (auto found = numbers.find(cluster); found != numbers.end()) {
                keys.push_back(found->second);
            } else {
                keys.push_back(unseen++);
            }
        }
        return keys;
    }

    static constexpr std::uint32_t kFirstNumber = 256;
};

BKTree::BKTree(const std::vector<CustomVocabularyTerm>& terms) : termCount_(terms.size()) {
    auto keys = std::make_shared<CharacterKeys>();
    std::vector<Entry> entries;
    entries.reserve(terms.size());
    for (const CustomVocabularyTerm& term : terms)
        entries.push_back({&term, keys->add(term.textLowercased)});
    root_ = buildNode<Node>(std::move(entries));
    keys_ = std::move(keys);
}

std::vector<BKTree::SearchResult> BKTree::search(std::string_view query,
                                                 std::int64_t maxDistance) const {
    std::vector<SearchResult> results;
    if (!root_ || maxDistance < 0)
        return results;
    const auto queryCharacters = keys_->lookUp(lowerCased(query));
    std::optional<QueryPattern> pattern;
    if (QueryPattern::fits(queryCharacters))
        pattern.emplace(queryCharacters);
    std::vector<const Node*> stack{root_.get()};
    while (!stack.empty()) {
        const Node* node = stack.back();
        stack.pop_back();
        // The lengths alone may show the text too far for a result and for every child (whose
        // keys reach at most the last one): then neither needs the distance.
        const auto lengthGap = std::abs(static_cast<std::int64_t>(queryCharacters.size()) -
                                        static_cast<std::int64_t>(node->characters.size()));
        const std::int64_t reach =
            maxDistance + (node->children.empty() ? 0 : node->children.rbegin()->first);
        if (lengthGap > reach)
            continue;
        const std::int64_t d = pattern ? pattern->distanceTo(node->characters)
                                       : distance(queryCharacters, node->characters);
        if (d <= maxDistance)
            results.push_back({node->term, node->normalizedText, d});
        // By the triangle inequality no text within the bound lies in the other subtrees.
        const auto first = node->children.lower_bound(std::max<std::int64_t>(0, d - maxDistance));
        const auto last = node->children.upper_bound(d + maxDistance);
        for (auto child = first; child != last; ++child)
            stack.push_back(child->second.get());
    }
    return results;
}

}  // namespace korvane::speech
