#include "speech/asr/vocabulary/bpe_tokenizer.h"

#include <system_error>

#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "core/text/text_normalize.h"
#include "core/text/unicode_text.h"

namespace korvane::speech {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view bpeWordStart = "\u2581";

Unexpected<Error> bpeFailure(BpeTokenizer::Error::Kind kind, std::string value) {
    return fail(BpeTokenizer::Error{kind, std::move(value)}.toError());
}

std::string bpeCanonical(std::string_view text) {
    return normalizeText(text, NormalizationForm::Nfc);
}

// "x y" -> (x, y); "x y z" -> (x, "y z"); leading spaces skipped; anything else none.
std::optional<std::pair<std::string, std::string>> bpeMergePair(std::string_view entry) {
    while (entry.starts_with(' '))
        entry.remove_prefix(1);
    const auto space = entry.find(' ');
    if (space == std::string_view::npos || space == 0)
        return std::nullopt;
    std::string_view right = entry.substr(space + 1);
    while (right.starts_with(' '))
        right.remove_prefix(1);
    if (right.empty())
        return std::nullopt;
    return std::pair{std::string(entry.substr(0, space)), std::string(right)};
}

}  // namespace

std::string BpeTokenizer::Error::description() const {
    switch (kind) {
        case Kind::fileNotFound:
            return "tokenizer.json not found at " + value;
        case Kind::invalidJSON:
            return "Invalid JSON: " + value;
        case Kind::missingField:
            return "Missing required field: " + value;
        case Kind::unsupportedTokenizerType:
            return "Unsupported tokenizer type: " + value + ". Only 'BPE' is supported.";
    }
    return "Tokenizer failed";
}

korvane::Error BpeTokenizer::Error::toError() const {
    static constexpr std::string_view codes[] = {
        "bpe-tokenizer.file-not-found", "bpe-tokenizer.invalid-json", "bpe-tokenizer.missing-field",
        "bpe-tokenizer.unsupported-tokenizer-type"};
    return korvane::Error{std::string(codes[static_cast<int>(kind)]), description()};
}

BpeTokenizer::BpeTokenizer(std::map<std::string, std::int64_t, std::less<>> vocab,
                           std::vector<std::pair<std::string, std::string>> merges,
                           std::map<std::string, std::int64_t, std::less<>> addedTokens)
    : merges_(std::move(merges)) {
    for (auto& [piece, id] : vocab)
        vocab_.emplace(bpeCanonical(piece), id);
    for (auto& [piece, id] : addedTokens)
        addedTokens_.insert_or_assign(bpeCanonical(piece), id);
    for (std::size_t rank = 0; rank < merges_.size(); ++rank)
        ranks_.emplace(
            std::pair{bpeCanonical(merges_[rank].first), bpeCanonical(merges_[rank].second)}, rank);
}

Result<std::shared_ptr<const BpeTokenizer>> BpeTokenizer::load(const fs::path& folder) {
    const fs::path file = folder / "tokenizer.json";
    std::error_code code;
    if (!fs::exists(file, code))
        return bpeFailure(Error::Kind::fileNotFound, file.string());
    auto text = readFile(file);
    if (!text)
        return fail(text.error());
    auto root = parseJson(*text);
    if (!root)
        return fail(root.error());
    if (!root->is_object())
        return bpeFailure(Error::Kind::invalidJSON, "Root is not a dictionary");
    const auto model = root->find("model");
    if (model == root->end() || !model->is_object())
        return bpeFailure(Error::Kind::missingField, "model");
    const auto type = model->find("type");
    if (type == model->end() || !type->is_string())
        return bpeFailure(Error::Kind::missingField, "model.type");
    if (type->get<std::string>() != "BPE")
        return bpeFailure(Error::Kind::unsupportedTokenizerType, type->get<std::string>());
    const auto vocabJson = model->find("vocab");
    bool vocabOk = vocabJson != model->end() && vocabJson->is_object();
    std::map<std::string, std::int64_t, std::less<>> vocab;
    if (vocabOk) {
        for (const auto& [piece, id] : vocabJson->items()) {
            if (!id.is_number_integer()) {
                vocabOk = false;
                break;
            }
            vocab.emplace(piece, id.get<std::int64_t>());
        }
    }
    if (!vocabOk)
        return bpeFailure(Error::Kind::missingField, "model.vocab");
    const auto mergesJson = model->find("merges");
    bool mergesOk = mergesJson != model->end() && mergesJson->is_array();
    std::vector<std::pair<std::string, std::string>> merges;
    if (mergesOk) {
        for (const auto& entry : *mergesJson) {
            if (!entry.is_string()) {
                mergesOk = false;
                break;
            }
            if (auto pair = bpeMergePair(entry.get<std::string>()))
                merges.push_back(std::move(*pair));
        }
    }
    if (!mergesOk)
        return bpeFailure(Error::Kind::missingField, "model.merges");
    std::map<std::string, std::int64_t, std::less<>> added;
    if (const auto tokens = root->find("added_tokens");
        tokens != root->end() && tokens->is_array()) {
        for (const auto& token : *tokens) {
            if (!token.is_object())
                continue;
            const auto content = token.find("content");
            const auto id = token.find("id");
            if (content == token.end() || !content->is_string() || id == token.end() ||
                !id->is_number_integer())
                continue;
            added.insert_or_assign(content->get<std::string>(), id->get<std::int64_t>());
        }
    }
    return std::shared_ptr<const BpeTokenizer>(
        std::make_shared<BpeTokenizer>(std::move(vocab), std::move(merges), std::move(added)));
}

std::int64_t BpeTokenizer::idOf(const std::string& piece) const {
    const std::string canonical = bpeCanonical(piece);
    if (const auto found = addedTokens_.find(canonical); found != addedTokens_.end())
        return found->second;
    if (const auto found = vocab_.find(canonical); found != vocab_.end())
        return found->second;
    if (const auto found = addedTokens_.find("<unk>"); found != addedTokens_.end())
        return found->second;
    if (const auto found = vocab_.find("<unk>"); found != vocab_.end())
        return found->second;
    return 0;
}

std::vector<std::int64_t> BpeTokenizer::encode(std::string_view text, bool addPrefixSpace) const {
    const std::string normalized = normalizeText(lowerCased(text), NormalizationForm::Nfkc);
    std::string marked = addPrefixSpace ? std::string(bpeWordStart) : std::string();
    for (const char c : normalized) {
        if (c == ' ')
            marked += bpeWordStart;
        else
            marked.push_back(c);
    }
    std::vector<std::string> pieces = graphemeClusters(marked);
    for (auto& piece : pieces)
        piece = bpeCanonical(piece);
    while (pieces.size() >= 2) {
        std::optional<std::size_t> bestRank;
        std::pair<std::string, std::string> best;
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
            const auto found = ranks_.find({pieces[i], pieces[i + 1]});
            // Only a strictly lower rank replaces the leftmost choice.
            if (found != ranks_.end() && (!bestRank || found->second < *bestRank)) {
                bestRank = found->second;
                best = found->first;
            }
        }
        if (!bestRank)
            break;
        std::vector<std::string> merged;
        merged.reserve(pieces.size());
        for (std::size_t i = 0; i < pieces.size();) {
            if (i + 1 < pieces.size() && pieces[i] == best.first && pieces[i + 1] == best.second) {
                merged.push_back(bpeCanonical(pieces[i] + pieces[i + 1]));
                i += 2;
            } else {
                merged.push_back(std::move(pieces[i]));
                i += 1;
            }
        }
        pieces = std::move(merged);
    }
    std::vector<std::int64_t> ids;
    ids.reserve(pieces.size());
    for (const auto& piece : pieces)
        ids.push_back(idOf(piece));
    return ids;
}

}  // namespace korvane::speech
