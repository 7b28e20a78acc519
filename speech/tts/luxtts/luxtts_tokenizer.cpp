#include "speech/tts/luxtts/luxtts_tokenizer.h"

#include <charconv>
#include <set>

#include "core/files/atomic_file.h"
#include "core/text/utf8_sequence.h"
#include "speech/app_logger.h"
#include "speech/tts/luxtts/luxtts_error.h"

namespace korvane::speech {

namespace {

const AppLogger& tokensLogger() {
    static const AppLogger shared("LuxTtsTokenizer");
    return shared;
}

Unexpected<Error> tokensFailure(std::string message) {
    return fail(LuxTtsError::tokenizerFailed(std::move(message)).toError());
}

// A decimal with an optional sign and nothing else.
std::optional<std::int64_t> strictTokenId(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return std::nullopt;
    }
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

Result<LuxTtsTokenizer> LuxTtsTokenizer::load(const std::filesystem::path& file) {
    auto bytes = readFile(file);
    if (!bytes)
        return tokensFailure("cannot read " + file.string() + ": " + bytes.error().message);
    return parse(*bytes, file);
}

Result<LuxTtsTokenizer> LuxTtsTokenizer::parse(std::string_view text,
                                               const std::filesystem::path& path) {
    if (!isValidUtf8(text))
        return tokensFailure("cannot read " + path.string() + ": the file is not UTF-8 text");
    LuxTtsTokenizer tokenizer;
    std::size_t start = 0;
    while (start <= text.size()) {
        // A line feed after a carriage return is part of one character with it: no line end.
        std::size_t end = start;
        while (end < text.size() && (text[end] != '\n' || (end > 0 && text[end - 1] == '\r')))
            ++end;
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty())
            continue;
        const std::size_t tab = line.find('\t');
        const auto id =
            tab == std::string_view::npos ? std::nullopt : strictTokenId(line.substr(tab + 1));
        if (!id)
            return tokensFailure("malformed tokens.txt line: " + std::string(line));
        std::string token(line.substr(0, tab));
        if (tokenizer.tokenToId.contains(token))
            return tokensFailure("duplicate token: " + token);
        tokenizer.tokenToId.emplace(std::move(token), *id);
    }
    const auto pad = tokenizer.tokenToId.find("_");
    if (pad == tokenizer.tokenToId.end())
        return tokensFailure("tokens.txt has no pad token '_'");
    tokenizer.padId = pad->second;
    return tokenizer;
}

std::vector<std::int64_t> LuxTtsTokenizer::encode(std::string_view phonemes) const {
    std::vector<std::int64_t> ids;
    ids.reserve(phonemes.size());
    std::set<std::string> unknown;
    std::string scalar;
    for (std::size_t i = 0; i < phonemes.size();) {
        const auto [length, valid] = utf8SequenceAt(phonemes, i);
        // A broken sequence reads as U+FFFD, as a decoded text would hold it.
        scalar.assign(valid ? phonemes.substr(i, length) : std::string_view("\uFFFD"));
        i += length;
        if (const auto found = tokenToId.find(scalar); found != tokenToId.end())
            ids.push_back(found->second);
        else
            unknown.insert(scalar);
    }
    if (!unknown.empty()) {
        std::string listed;
        for (const std::string& symbol : unknown)
            listed += (listed.empty() ? "" : " ") + symbol;
        tokensLogger().warning("Skipped OOV phoneme tokens: {}", privateValue(listed));
    }
    return ids;
}

std::vector<std::int64_t> LuxTtsTokenizer::encode(const std::vector<std::string>& tokens) const {
    std::vector<std::int64_t> ids;
    ids.reserve(tokens.size());
    for (const std::string& token : tokens) {
        if (const auto found = tokenToId.find(token); found != tokenToId.end())
            ids.push_back(found->second);
    }
    return ids;
}

}  // namespace korvane::speech
