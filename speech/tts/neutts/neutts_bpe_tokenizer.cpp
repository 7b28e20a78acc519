#include "speech/tts/neutts/neutts_bpe_tokenizer.h"

#include <algorithm>
#include <queue>

#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "speech/tts/neutts/neutts_error.h"

namespace korvane::speech {

namespace {

std::string neuTtsUtf8(char32_t scalar) {
    std::string out;
    if (scalar < 0x80) {
        out += static_cast<char>(scalar);
    } else if (scalar < 0x800) {
        out += static_cast<char>(0xC0 | (scalar >> 6));
        out += static_cast<char>(0x80 | (scalar & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (scalar >> 12));
        out += static_cast<char>(0x80 | ((scalar >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (scalar & 0x3F));
    }
    return out;
}

// The pattern of a Split pre-tokenizer entry, when `entry` is one with a `Regex` string.
std::optional<std::string> neuTtsSplitPattern(const nlohmann::json& entry) {
    if (!entry.is_object() || jsonAs<std::string>(entry.value("type", nlohmann::json())) != "Split")
        return std::nullopt;
    const auto pattern = entry.find("pattern");
    if (pattern == entry.end() || !pattern->is_object())
        return std::nullopt;
    const auto regex = pattern->find("Regex");
    if (regex == pattern->end() || !regex->is_string())
        return std::nullopt;
    return regex->get<std::string>();
}

std::string neuTtsPattern(const nlohmann::json& root) {
    const auto pre = root.find("pre_tokenizer");
    if (pre == root.end() || !pre->is_object())
        return std::string(NeuTtsBpeTokenizer::kDefaultPattern);
    if (auto own = neuTtsSplitPattern(*pre))
        return *own;
    const auto list = pre->find("pretokenizers");
    if (list != pre->end() && list->is_array()) {
        for (const auto& entry : *list) {
            if (auto found = neuTtsSplitPattern(entry))
                return *found;
        }
    }
    return std::string(NeuTtsBpeTokenizer::kDefaultPattern);
}

}  // namespace

const std::array<std::string, 256>& NeuTtsBpeTokenizer::byteCharacters() {
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> made;
        char32_t next = 256;
        for (int byte = 0; byte < 256; ++byte) {
            const bool printable =
                (byte >= 33 && byte <= 126) || (byte >= 161 && byte <= 172) || byte >= 174;
            made[byte] = neuTtsUtf8(printable ? static_cast<char32_t>(byte) : next++);
        }
        return made;
    }();
    return table;
}

Result<std::shared_ptr<const NeuTtsBpeTokenizer>> NeuTtsBpeTokenizer::load(
    const std::filesystem::path& file) {
    auto bytes = readFile(file);
    if (!bytes)
        return fail(bytes.error());
    return parse(*bytes);
}

Result<std::shared_ptr<const NeuTtsBpeTokenizer>> NeuTtsBpeTokenizer::parse(std::string_view json) {
    auto parsed = parseJson(json);
    if (!parsed)
        return fail(parsed.error());
    const nlohmann::json& root = *parsed;
    if (!root.is_object())
        return fail(NeuTtsError::malformedTokenizerJson("root is not an object").toError());
    const auto model = root.find("model");
    if (model == root.end() || !model->is_object() || !model->contains("vocab") ||
        !(*model)["vocab"].is_object())
        return fail(NeuTtsError::malformedTokenizerJson("missing model.vocab").toError());
    const auto merges = model->find("merges");
    if (merges == model->end() || !merges->is_array())
        return fail(NeuTtsError::malformedTokenizerJson("missing model.merges").toError());

    std::shared_ptr<NeuTtsBpeTokenizer> tokenizer(new NeuTtsBpeTokenizer());
    for (const auto& [symbol, id] : (*model)["vocab"].items()) {
        if (auto value = jsonAs<std::int64_t>(id))
            tokenizer->vocab_[symbol] = *value;
    }
    std::int64_t rank = 0;
    for (const auto& entry : *merges) {
        if (entry.is_string()) {
            tokenizer->mergeRank_[entry.get<std::string>()] = rank;
        } else if (entry.is_array() && entry.size() == 2 && entry[0].is_string() &&
                   entry[1].is_string()) {
            tokenizer->mergeRank_[entry[0].get<std::string>() + " " + entry[1].get<std::string>()] =
                rank;
        }
        ++rank;
    }
    const auto added = root.find("added_tokens");
    if (added != root.end() && added->is_array() &&
        std::all_of(added->begin(), added->end(), [](const auto& e) { return e.is_object(); })) {
        for (const auto& entry : *added) {
            const auto content = jsonAs<std::string>(entry.value("content", nlohmann::json()));
            const auto id = jsonAs<std::int64_t>(entry.value("id", nlohmann::json()));
            if (content && id)
                tokenizer->addedTokens_[*content] = *id;
        }
    }
    auto regex = TextRegex::compile(neuTtsPattern(root));
    if (!regex)
        return fail(regex.error());
    tokenizer->splitRegex_ = std::move(*regex);
    (void)byteCharacters();
    return std::shared_ptr<const NeuTtsBpeTokenizer>(std::move(tokenizer));
}

void NeuTtsBpeTokenizer::mergePiece(std::vector<std::string>& symbols) const {
    const std::size_t n = symbols.size();
    if (n < 2)
        return;
    // A doubly linked list over the symbols; a merge grows the left node and retires the right
    // one. Heap entries name both nodes with the versions they had when pushed, so an entry
    // outlived by a merge on either side is recognised and skipped.
    std::vector<std::size_t> next(n), previous(n);
    std::vector<std::uint32_t> version(n, 0);
    std::vector<bool> alive(n, true);
    for (std::size_t i = 0; i < n; ++i) {
        next[i] = i + 1;
        previous[i] = i == 0 ? n : i - 1;
    }
    struct Pair {
        std::int64_t rank;
        std::size_t left;
        std::size_t right;
        std::uint32_t leftVersion;
        std::uint32_t rightVersion;
        // The lowest rank first, then the leftmost: node indexes keep the text's order.
        bool operator>(const Pair& other) const {
            return rank != other.rank ? rank > other.rank : left > other.left;
        }
    };
    std::priority_queue<Pair, std::vector<Pair>, std::greater<>> heap;
    const auto push = [&](std::size_t left, std::size_t right) {
        const auto found = mergeRank_.find(symbols[left] + " " + symbols[right]);
        if (found != mergeRank_.end())
            heap.push({found->second, left, right, version[left], version[right]});
    };
    for (std::size_t i = 0; i + 1 < n; ++i)
        push(i, i + 1);
    while (!heap.empty()) {
        const Pair pair = heap.top();
        heap.pop();
        if (!alive[pair.left] || !alive[pair.right] || next[pair.left] != pair.right ||
            version[pair.left] != pair.leftVersion || version[pair.right] != pair.rightVersion)
            continue;
        symbols[pair.left] += symbols[pair.right];
        ++version[pair.left];
        alive[pair.right] = false;
        next[pair.left] = next[pair.right];
        if (next[pair.left] < n)
            previous[next[pair.left]] = pair.left;
        if (previous[pair.left] < n)
            push(previous[pair.left], pair.left);
        if (next[pair.left] < n)
            push(pair.left, next[pair.left]);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!alive[i])
            continue;
        if (kept != i)
            symbols[kept] = std::move(symbols[i]);
        ++kept;
    }
    symbols.resize(kept);
}

std::vector<std::int64_t> NeuTtsBpeTokenizer::encode(std::string_view text) const {
    std::vector<std::int64_t> ids;
    auto matches = splitRegex_->findAll(text);
    if (!matches)
        return ids;
    const auto& table = byteCharacters();
    std::vector<std::string> symbols;
    for (const RegexMatch& match : *matches) {
        const std::string_view piece = text.substr(match.range().offset, match.range().length);
        symbols.clear();
        for (const char byte : piece)
            symbols.push_back(table[static_cast<unsigned char>(byte)]);
        mergePiece(symbols);
        for (const std::string& symbol : symbols) {
            const auto found = vocab_.find(symbol);
            if (found != vocab_.end())
                ids.push_back(found->second);
        }
    }
    return ids;
}

std::optional<std::int64_t> NeuTtsBpeTokenizer::tokenID(std::string_view token) const {
    const std::string key(token);
    if (const auto added = addedTokens_.find(key); added != addedTokens_.end())
        return added->second;
    if (const auto found = vocab_.find(key); found != vocab_.end())
        return found->second;
    return std::nullopt;
}

}  // namespace korvane::speech
