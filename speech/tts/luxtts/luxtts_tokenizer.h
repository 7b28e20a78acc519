#pragma once

// LuxTtsTokenizer: phoneme strings to the token ids the LuxTTS text encoder takes. The vocabulary
// comes from the model repository's "tokens.txt": one "token<TAB>id" line per entry, blank lines
// skipped, "_" the required pad token. Lines end at a line feed that is a character of its own,
// so a carriage return before it joins it and a CRLF file reads as one (malformed) line. Ids are
// read as signed 64-bit decimals; the synthesizer refuses those past 32 bits.
//
// encode(phonemes) looks up every Unicode scalar alone (a broken UTF-8 sequence as U+FFFD) and
// skips (and logs once, as a private value) the ones it does not know; encode(tokens) maps whole
// strings and drops unknown ones silently. An immutable value once loaded: any thread may read it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

struct LuxTtsTokenizer {
    std::unordered_map<std::string, std::int64_t> tokenToId;
    std::int64_t padId = 0;

    // Fails with LuxTtsError::tokenizerFailed: "cannot read <path>: ...", "malformed tokens.txt
    // line: <line>", "duplicate token: <token>", "tokens.txt has no pad token '_'".
    static Result<LuxTtsTokenizer> load(const std::filesystem::path& file);
    // The same over the file's bytes, `path` naming it in the messages.
    static Result<LuxTtsTokenizer> parse(std::string_view text, const std::filesystem::path& path);

    std::vector<std::int64_t> encode(std::string_view phonemes) const;
    std::vector<std::int64_t> encode(const std::vector<std::string>& tokens) const;
};

}  // namespace korvane::speech
