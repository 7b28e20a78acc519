#include "speech/tts/chatterbox/nano/chatterbox_nano_tokenizer.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "core/files/atomic_file.h"
#include "core/text/utf8_sequence.h"
#include "speech/tts/chatterbox_error.h"

namespace korvane::speech {

namespace {

Error nanoMalformed(std::string message) {
    return ChatterboxError::malformedAsset(std::move(message)).toError();
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kNanoReplacements{{
    {"\u2026", ", "},
    {":", ","},
    {"\u2014", "-"},
    {"\u2013", "-"},
    {" ,", ","},
    {"\u201C", "\""},
    {"\u201D", "\""},
    {"\u2018", "'"},
    {"\u2019", "'"},
}};

Result<std::string> readNanoFile(const std::filesystem::path& file) {
    auto bytes = readFile(file, ChatterboxNanoTokenizer::kMaximumFileBytes);
    if (!bytes && bytes.error().code == "too-large")
        return fail(nanoMalformed(fmt::format("{}: larger than {} bytes", file.filename().string(),
                                              ChatterboxNanoTokenizer::kMaximumFileBytes)));
    return bytes;
}

// A JSON object of integral ids, else a malformed asset naming the file.
Result<std::vector<std::pair<std::string, std::int64_t>>> readNanoIds(std::string_view json,
                                                                      std::string_view name) {
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded())
        return fail(Error{"json", std::string(name) + " is not valid JSON"});
    if (!root.is_object())
        return fail(nanoMalformed(std::string(name) + ": not an object"));
    std::vector<std::pair<std::string, std::int64_t>> ids;
    ids.reserve(root.size());
    for (const auto& [key, id] : root.items()) {
        if (!id.is_number_integer())
            return fail(nanoMalformed(std::string(name) + ": non-integer id for '" + key + "'"));
        ids.emplace_back(key, id.get<std::int64_t>());
    }
    return ids;
}

}  // namespace

const std::array<std::string, 256>& ChatterboxNanoTokenizer::byteCharacters() {
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> chars;
        char32_t next = 256;
        for (int byte = 0; byte < 256; ++byte) {
            const bool printable = (byte >= 33 && byte <= 126) || (byte >= 161 && byte <= 172) ||
                                   (byte >= 174 && byte <= 255);
            appendUtf8(chars[static_cast<std::size_t>(byte)],
                       printable ? static_cast<char32_t>(byte) : next++);
        }
        return chars;
    }();
    return table;
}

Result<std::shared_ptr<const ChatterboxNanoTokenizer>> ChatterboxNanoTokenizer::load(
    const std::filesystem::path& vocabFile, const std::filesystem::path& mergesFile,
    const std::filesystem::path& addedTokensFile) {
    auto vocab = readNanoFile(vocabFile);
    if (!vocab)
        return fail(vocab.error());
    auto merges = readNanoFile(mergesFile);
    if (!merges)
        return fail(merges.error());
    auto added = readNanoFile(addedTokensFile);
    if (!added)
        return fail(added.error());
    return parse(*vocab, *merges, *added, vocabFile.filename().string(),
                 addedTokensFile.filename().string());
}

Result<std::shared_ptr<const ChatterboxNanoTokenizer>> ChatterboxNanoTokenizer::parse(
    std::string_view vocabJson, std::string_view merges, std::string_view addedTokensJson,
    std::string_view vocabName, std::string_view addedTokensName) {
    std::shared_ptr<ChatterboxNanoTokenizer> tokenizer(new ChatterboxNanoTokenizer());
    auto vocab = readNanoIds(vocabJson, vocabName);
    if (!vocab)
        return fail(vocab.error());
    for (auto& [symbol, id] : *vocab)
        tokenizer->vocab_[std::move(symbol)] = id;

    if (!isValidUtf8(merges))
        return fail(Error{"encoding", "merges.txt is not valid UTF-8"});
    std::int64_t rank = 0;
    std::size_t start = 0;
    while (start <= merges.size()) {
        const std::size_t end = std::min(merges.find('\n', start), merges.size());
        const std::string_view line = merges.substr(start, end - start);
        if (!line.empty() && line.front() != '#')
            tokenizer->mergeRank_[std::string(line)] = rank++;
        start = end + 1;
    }

    auto added = readNanoIds(addedTokensJson, addedTokensName);
    if (!added)
        return fail(added.error());
    tokenizer->addedTokens_ = chatterbox_text::sortedAddedTokens(std::move(*added));

    auto regex = TextRegex::compile(
        "'s|'t|'re|'ve|'m|'ll|'d| ?\\p{L}+| ?\\p{N}+| ?[^\\s\\p{L}\\p{N}]+|\\s+(?!\\S)|\\s+");
    if (!regex)
        return fail(regex.error());
    tokenizer->splitRegex_ = std::move(*regex);
    return std::shared_ptr<const ChatterboxNanoTokenizer>(std::move(tokenizer));
}

Result<void> ChatterboxNanoTokenizer::validate(std::int64_t vocabularySize) const {
    const auto outside = [vocabularySize](std::int64_t id) {
        return id < 0 || id >= vocabularySize;
    };
    for (const auto& [symbol, id] : vocab_) {
        if (outside(id))
            return fail(nanoMalformed(
                fmt::format("vocab id {} for '{}' outside 0..<{}", id, symbol, vocabularySize)));
    }
    for (const auto& token : addedTokens_) {
        if (outside(token.id))
            return fail(nanoMalformed(fmt::format("added-token id {} for '{}' outside 0..<{}",
                                                  token.id, token.content, vocabularySize)));
    }
    return {};
}

std::vector<std::int64_t> ChatterboxNanoTokenizer::encode(std::string_view text) const {
    const auto& bytes = byteCharacters();
    std::vector<std::int64_t> ids;
    for (const auto& segment :
         chatterbox_text::splitOnAddedTokens(text, addedTokens_, /*onlyAtBracket=*/false)) {
        if (segment.added) {
            ids.push_back(segment.id);
            continue;
        }
        const auto pieces = splitRegex_->findAll(segment.text);
        if (!pieces)
            continue;
        for (const auto& piece : *pieces) {
            std::vector<std::string> symbols;
            symbols.reserve(piece.text().size());
            for (const char byte : piece.text())
                symbols.push_back(bytes[static_cast<unsigned char>(byte)]);
            chatterbox_text::applyMerges(symbols, mergeRank_);
            for (const auto& symbol : symbols) {
                if (const auto found = vocab_.find(symbol); found != vocab_.end())
                    ids.push_back(found->second);
            }
        }
    }
    return ids;
}

std::string ChatterboxNanoTokenizer::prepareText(std::string_view text) {
    if (text.empty())
        return "You need to add some text for me to talk.";
    std::string cleaned = chatterbox_text::cleanUp(text, kNanoReplacements);
    if (!cleaned.empty()) {
        const std::string_view last = chatterbox_text::lastCharacter(cleaned);
        if (last != "." && last != "!" && last != "?" && last != "-" && last != ",")
            cleaned += ".";
    }
    return cleaned;
}

}  // namespace korvane::speech
