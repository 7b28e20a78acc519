#pragma once

// MandarinPolyphoneCatalog: the readings the g2pW polyphone model chooses among, from
// "POLYPHONIC_CHARS.txt" (one character, a space or tab, one bopomofo reading per line; "#"
// comments and blank lines skipped). The model scores every distinct reading (`labels`, sorted);
// each character has the label indices of its own readings in file order. Faults are
// LoadError::malformed naming the line. toneNumbered() writes a reading's tone mark as a digit
// (ˊ 2, ˇ 3, ˋ 4, ˙ 5, none 1). Immutable value; any thread.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

struct MandarinPolyphoneCatalog {
    struct LoadError {
        std::string message;
        // "POLYPHONIC_CHARS.txt parse error: <message>".
        std::string description() const;
        Error toError() const;
    };

    static constexpr std::size_t kMaximumFileBytes = 16u << 20;

    std::vector<std::string> chars;
    std::vector<std::string> labels;
    std::map<std::string, std::vector<std::size_t>, std::less<>> candidatesByChar;
    std::map<std::string, std::size_t, std::less<>> charIndex;

    static Result<MandarinPolyphoneCatalog> parse(std::string_view text);
    static Result<MandarinPolyphoneCatalog> load(const std::filesystem::path& file);

    const std::vector<std::size_t>* candidates(std::string_view character) const;
    std::optional<std::string> label(std::size_t index) const;
    std::optional<std::string> toneNumberedLabel(std::size_t index) const;
    static std::string toneNumbered(std::string_view reading);
};

}  // namespace korvane::speech
