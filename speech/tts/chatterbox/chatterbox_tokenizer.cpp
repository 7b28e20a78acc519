#include "speech/tts/chatterbox/chatterbox_tokenizer.h"

#include <fmt/core.h>

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/files/atomic_file.h"
#include "core/text/text_normalize.h"
#include "core/text/unicode_text.h"
#include "speech/tts/chatterbox_error.h"
#include "speech/tts/frontend/synthesis_text.h"

namespace korvane::speech {

namespace {

Error tokenizerMalformed(std::string message) {
    return ChatterboxError::malformedAsset(std::move(message)).toError();
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kTokenizerReplacements{{
    {"...", ", "},
    {"\u2026", ", "},
    {":", ","},
    {" - ", ", "},
    {";", ", "},
    {"\u2014", "-"},
    {"\u2013", "-"},
    {" ,", ","},
    {"\u201C", "\""},
    {"\u201D", "\""},
    {"\u2018", "'"},
    {"\u2019", "'"},
}};

constexpr std::array<std::string_view, 10> kClosingCharacters{
    ".", "!", "?", "-", ",", "\u3001", "\uFF0C", "\u3002", "\uFF1F", "\uFF01"};

}  // namespace

Result<std::shared_ptr<const ChatterboxTokenizer>> ChatterboxTokenizer::load(
    const std::filesystem::path& file) {
    auto bytes = readFile(file, kMaximumFileBytes);
    if (!bytes) {
        if (bytes.error().code == "too-large")
            return fail(tokenizerMalformed(
                fmt::format("tokenizer json larger than {} bytes", kMaximumFileBytes)));
        return fail(bytes.error());
    }
    return parse(*bytes);
}

Result<std::shared_ptr<const ChatterboxTokenizer>> ChatterboxTokenizer::parse(
    std::string_view json) {
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded())
        return fail(Error{"json", "tokenizer json is not valid JSON"});
    std::shared_ptr<ChatterboxTokenizer> tokenizer(new ChatterboxTokenizer());
    const auto model = root.is_object() ? root.find("model") : root.end();
    if (model == root.end() || !model->is_object())
        return fail(tokenizerMalformed("tokenizer json missing model.vocab"));
    const auto vocab = model->find("vocab");
    if (vocab == model->end() || !vocab->is_object())
        return fail(tokenizerMalformed("tokenizer json missing model.vocab"));
    for (const auto& [symbol, id] : vocab->items()) {
        if (!id.is_number_integer())
            return fail(tokenizerMalformed("tokenizer json: non-integer id for vocab entry '" +
                                           symbol + "'"));
        tokenizer->vocab_[symbol] = id.get<std::int64_t>();
    }

    std::vector<std::pair<std::string, std::int64_t>> added;
    const auto addedTokens = root.find("added_tokens");
    if (addedTokens != root.end() && addedTokens->is_array()) {
        bool allObjects = true;
        for (const auto& entry : *addedTokens)
            allObjects = allObjects && entry.is_object();
        if (allObjects) {
            for (const auto& entry : *addedTokens) {
                const auto content = entry.find("content");
                const auto id = entry.find("id");
                if (content == entry.end() || !content->is_string() || id == entry.end() ||
                    !id->is_number_integer())
                    return fail(tokenizerMalformed("tokenizer json: malformed added_tokens entry"));
                added.emplace_back(content->get<std::string>(), id->get<std::int64_t>());
            }
        }
    }
    tokenizer->addedTokens_ = chatterbox_text::sortedAddedTokens(std::move(added));

    const auto merges = model->find("merges");
    if (merges != model->end() && merges->is_array()) {
        std::int64_t rank = 0;
        for (const auto& entry : *merges) {
            if (entry.is_string()) {
                tokenizer->mergeRank_[entry.get<std::string>()] = rank;
            } else if (entry.is_array() && entry.size() == 2 && entry[0].is_string() &&
                       entry[1].is_string()) {
                tokenizer
                    ->mergeRank_[entry[0].get<std::string>() + " " + entry[1].get<std::string>()] =
                    rank;
            }
            ++rank;
        }
    }
    if (const auto unk = tokenizer->vocab_.find("[UNK]"); unk != tokenizer->vocab_.end())
        tokenizer->unkId_ = unk->second;
    auto regex = TextRegex::compile("[\\w]+|[^\\w\\s]+");
    if (!regex)
        return fail(regex.error());
    tokenizer->splitRegex_ = std::move(*regex);
    return std::shared_ptr<const ChatterboxTokenizer>(std::move(tokenizer));
}

Result<void> ChatterboxTokenizer::validate(std::int64_t vocabularySize) const {
    const auto outside = [vocabularySize](std::int64_t id) {
        return id < 0 || id >= vocabularySize;
    };
    for (const auto& [symbol, id] : vocab_) {
        if (outside(id))
            return fail(tokenizerMalformed(fmt::format(
                "tokenizer vocab id {} for '{}' outside 0..<{}", id, symbol, vocabularySize)));
    }
    for (const auto& token : addedTokens_) {
        if (outside(token.id))
            return fail(tokenizerMalformed(
                fmt::format("tokenizer added-token id {} for '{}' outside 0..<{}", token.id,
                            token.content, vocabularySize)));
    }
    if (outside(unkId_))
        return fail(tokenizerMalformed(fmt::format("tokenizer [UNK] id {} out of range", unkId_)));
    return {};
}

std::vector<std::int64_t> ChatterboxTokenizer::encodeWord(std::string_view word) const {
    std::vector<std::string> symbols;
    for (const char32_t scalar : synthesis_text::scalars(word))
        symbols.push_back(synthesis_text::utf8(scalar));
    chatterbox_text::applyMerges(symbols, mergeRank_);
    std::vector<std::int64_t> ids;
    ids.reserve(symbols.size());
    for (const auto& symbol : symbols) {
        const auto found = vocab_.find(symbol);
        ids.push_back(found != vocab_.end() ? found->second : unkId_);
    }
    return ids;
}

std::vector<std::int64_t> ChatterboxTokenizer::encode(std::string_view text,
                                                      std::string_view language) const {
    std::string tagged =
        "[" + lowerCased(language) + "]" + normalizeText(lowerCased(text), NormalizationForm::Nfkd);
    std::string spaced;
    spaced.reserve(tagged.size());
    for (const char c : tagged) {
        if (c == ' ')
            spaced += "[SPACE]";
        else
            spaced += c;
    }
    std::vector<std::int64_t> ids;
    for (const auto& segment :
         chatterbox_text::splitOnAddedTokens(spaced, addedTokens_, /*onlyAtBracket=*/true)) {
        if (segment.added) {
            ids.push_back(segment.id);
            continue;
        }
        const auto words = splitRegex_->findAll(segment.text);
        if (!words)
            continue;
        for (const auto& word : *words) {
            const auto wordIds = encodeWord(word.text());
            ids.insert(ids.end(), wordIds.begin(), wordIds.end());
        }
    }
    return ids;
}

std::string ChatterboxTokenizer::prepareText(std::string_view text) {
    if (text.empty())
        return "You need to add some text for me to talk.";
    std::string cleaned = chatterbox_text::cleanUp(text, kTokenizerReplacements);
    if (!cleaned.empty()) {
        const std::string_view last = chatterbox_text::lastCharacter(cleaned);
        bool closed = false;
        for (const std::string_view closing : kClosingCharacters)
            closed = closed || last == closing;
        if (!closed)
            cleaned += ".";
    }
    if (cleaned.empty())
        return ".";
    return cleaned;
}

}  // namespace korvane::speech
