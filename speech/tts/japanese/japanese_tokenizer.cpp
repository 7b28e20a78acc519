#include "speech/tts/japanese/japanese_tokenizer.h"

#include <unicode/uchar.h>

#include <limits>
#include <map>
#include <set>
#include <span>

#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/japanese/japanese_mecab_dictionary.h"

namespace korvane::speech {

namespace {

struct JapaneseNode {
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t cost = 0;
    std::int64_t rightID = 0;
    std::int64_t featureOffset = -1;
    bool isUnknown = false;
    std::int64_t charType = 0;
    std::int64_t previous = -1;
};

struct JapaneseCandidate {
    std::int64_t byteLength = 0;
    std::int64_t leftID = 0;
    std::int64_t rightID = 0;
    std::int64_t cost = 0;
    std::int64_t featureOffset = 0;
    bool isUnknown = false;
};

struct JapaneseScalar {
    std::size_t offset = 0;
    std::size_t length = 0;
    char32_t value = 0;
    JapaneseMecabDictionary::CharInfo info;
};

// The text's scalars with their byte offsets, reading invalid bytes as U+FFFD one byte each.
std::vector<JapaneseScalar> japaneseScalars(std::string_view text,
                                            const JapaneseMecabDictionary& dictionary) {
    std::vector<JapaneseScalar> scalars;
    scalars.reserve(text.size());
    std::size_t offset = 0;
    while (offset < text.size()) {
        const char32_t value = synthesis_text::firstScalar(text.substr(offset));
        std::size_t length = value == U'\uFFFD' ? 1 : synthesis_text::utf8(value).size();
        // A real U+FFFD is three bytes; an invalid byte is one.
        if (value == U'\uFFFD' && text.substr(offset).starts_with("\xEF\xBF\xBD"))
            length = 3;
        scalars.push_back({offset, length, value, dictionary.charInfo(value)});
        offset += length;
    }
    return scalars;
}

// The bytes of the run of scalars from a position that all hold a category bit, worked out once
// per bit for the whole text (from its end backwards), so that grouping costs one pass per
// category however long the runs are.
class JapaneseCategoryRuns {
public:
    explicit JapaneseCategoryRuns(const std::vector<JapaneseScalar>& scalars) : scalars_(scalars) {}

    std::int64_t bytesFrom(std::size_t index, std::uint32_t bit) {
        auto [found, made] = runs_.try_emplace(bit);
        std::vector<std::int64_t>& run = found->second;
        if (made) {
            run.assign(scalars_.size() + 1, 0);
            for (std::size_t k = scalars_.size(); k-- > 0;) {
                if (scalars_[k].info.type & bit)
                    run[k] = static_cast<std::int64_t>(scalars_[k].length) + run[k + 1];
            }
        }
        return run[index];
    }

private:
    const std::vector<JapaneseScalar>& scalars_;
    std::map<std::uint32_t, std::vector<std::int64_t>> runs_;
};

std::int64_t japaneseConnection(const JapaneseMecabDictionary& dictionary, std::int64_t left,
                                std::int64_t right) {
    return dictionary.connectionCost(left, right).value_or(0);
}

}  // namespace

JapaneseTokenizer::JapaneseTokenizer(std::shared_ptr<const JapaneseMecabDictionary> dictionary)
    : dictionary_(std::move(dictionary)) {}

std::vector<JapaneseTokenizer::Word> JapaneseTokenizer::tokenize(std::string_view text) const {
    if (text.empty())
        return {};
    const JapaneseMecabDictionary& dictionary = *dictionary_;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    const std::vector<JapaneseScalar> scalars = japaneseScalars(text, dictionary);

    JapaneseCategoryRuns runs(scalars);
    std::vector<JapaneseNode> nodes{JapaneseNode{}};
    std::vector<std::vector<std::int64_t>> endNodes(text.size() + 1);
    endNodes[0].push_back(0);
    std::vector<JapaneseCandidate> candidates;
    for (std::size_t i = 0; i < scalars.size(); ++i) {
        const JapaneseScalar& scalar = scalars[i];
        const std::size_t x = scalar.offset;
        if (endNodes[x].empty())
            continue;
        if (u_isUWhiteSpace(static_cast<UChar32>(scalar.value))) {
            auto& next = endNodes[x + scalar.length];
            next.insert(next.end(), endNodes[x].begin(), endNodes[x].end());
            continue;
        }
        candidates.clear();
        for (const JapaneseMecabDictionary::Entry& entry : dictionary.system().lookup(bytes, x)) {
            candidates.push_back({entry.byteLength, entry.leftID, entry.rightID, entry.cost,
                                  entry.featureOffset, false});
        }
        const JapaneseMecabDictionary::CharInfo& info = scalar.info;
        if (candidates.empty() || info.invoke) {
            const std::uint32_t bit = info.defaultType <= 31 ? 1u << info.defaultType : 0u;
            const auto hasBit = [&](std::size_t k) {
                return bit != 0 && (scalars[k].info.type & bit);
            };
            std::set<std::int64_t> lengths;
            if (info.group && bit != 0) {
                const std::int64_t run = runs.bytesFrom(i, bit);
                if (run > 0)
                    lengths.insert(run);
            }
            std::int64_t total = 0;
            for (std::size_t k = 0; k < info.length; ++k) {
                if (i + k >= scalars.size() || !hasBit(i + k))
                    break;
                total += static_cast<std::int64_t>(scalars[i + k].length);
                lengths.insert(total);
            }
            if (lengths.empty())
                lengths.insert(static_cast<std::int64_t>(scalar.length));
            const auto& names = dictionary.categoryNames();
            const std::string name =
                info.defaultType < names.size() ? names[info.defaultType] : "DEFAULT";
            const auto entries = dictionary.unknown().exactLookup(name);
            for (const std::int64_t length : lengths) {
                for (const JapaneseMecabDictionary::Entry& entry : entries) {
                    candidates.push_back({length, entry.leftID, entry.rightID, entry.cost,
                                          entry.featureOffset, true});
                }
            }
        }
        for (const JapaneseCandidate& candidate : candidates) {
            std::int64_t best = std::numeric_limits<std::int64_t>::max();
            std::int64_t previous = -1;
            for (const std::int64_t index : endNodes[x]) {
                const JapaneseNode& from = nodes[static_cast<std::size_t>(index)];
                const std::int64_t cost =
                    from.cost + candidate.cost +
                    japaneseConnection(dictionary, from.rightID, candidate.leftID);
                if (previous < 0 || cost < best) {
                    best = cost;
                    previous = index;
                }
            }
            const std::size_t end = x + static_cast<std::size_t>(candidate.byteLength);
            nodes.push_back({static_cast<std::int64_t>(x), static_cast<std::int64_t>(end), best,
                             candidate.rightID, candidate.featureOffset, candidate.isUnknown,
                             info.defaultType, previous});
            endNodes[end].push_back(static_cast<std::int64_t>(nodes.size() - 1));
        }
    }

    std::int64_t winner = -1;
    std::int64_t winnerTotal = 0;
    for (const std::int64_t index : endNodes[text.size()]) {
        if (index == 0)
            continue;
        const JapaneseNode& node = nodes[static_cast<std::size_t>(index)];
        const std::int64_t total = node.cost + japaneseConnection(dictionary, node.rightID, 0);
        if (winner < 0 || total < winnerTotal) {
            winner = index;
            winnerTotal = total;
        }
    }
    if (winner < 0)
        return {};
    std::vector<const JapaneseNode*> path;
    for (std::int64_t at = winner; at >= 1; at = nodes[static_cast<std::size_t>(at)].previous)
        path.push_back(&nodes[static_cast<std::size_t>(at)]);
    std::vector<Word> words;
    words.reserve(path.size());
    for (auto node = path.rbegin(); node != path.rend(); ++node) {
        Word word;
        const auto start = static_cast<std::size_t>((*node)->start);
        // Decoded scalar by scalar, so invalid bytes come out as U+FFFD.
        for (const char32_t value : synthesis_text::scalars(
                 text.substr(start, static_cast<std::size_t>((*node)->end) - start)))
            word.surface += synthesis_text::utf8(value);
        if (!(*node)->isUnknown) {
            const auto fields = dictionary.system().features((*node)->featureOffset);
            word.pron = fields[1];
            word.kana = fields[2];
        }
        word.charType = (*node)->charType;
        word.isUnknown = (*node)->isUnknown;
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace korvane::speech
