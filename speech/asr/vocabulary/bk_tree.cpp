#include "speech/asr/vocabulary/bk_tree.h"

#include <algorithm>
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
    std::vector<const Node*> stack{root_.get()};
    while (!stack.empty()) {
        const Node* node = stack.back();
        stack.pop_back();
        const std::int64_t d = distance(queryCharacters, node->characters);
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
