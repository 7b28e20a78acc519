#pragma once

// TextRegex: regular expressions in ICU syntax over UTF-8 text. Matches are reported as byte
// ranges into the text that was searched, together with the matched text, so callers can slice
// their own std::string without converting offsets. Bytes that are not valid UTF-8 match as
// U+FFFD; the offsets still count the original bytes.
//
// A compiled TextRegex is immutable and cheap to copy (the compiled pattern is shared); it may be
// used from several threads at once.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.h"
#include "core/text/text_range.h"

namespace korvane {

struct RegexOptions {
    // Letters match regardless of case (full Unicode case folding).
    bool caseInsensitive = false;
    // "^" and "$" also match at the start and end of every line, not only of the whole text.
    bool multiline = false;
};

// One capture group of a match: where it is and what it matched.
struct RegexCapture {
    TextRange range;
    std::string text;

    bool operator==(const RegexCapture&) const = default;
};

struct RegexMatch {
    // groups[0] is the whole match; groups[i] is capture group i, nullopt when that group took no
    // part in the match (an untaken alternative, an optional group that was skipped).
    std::vector<std::optional<RegexCapture>> groups;

    const TextRange& range() const { return groups.front()->range; }
    const std::string& text() const { return groups.front()->text; }
};

class TextRegex {
public:
    // Compiles `pattern`. A faulty pattern is the error "invalid-regex", whose message quotes the
    // pattern and says what is wrong and where.
    static Result<TextRegex> compile(std::string_view pattern, RegexOptions options = {});

    // Every non-overlapping match, in order. Fails only when the matcher gives up (a pattern that
    // backtracks past ICU's stack limit).
    Result<std::vector<RegexMatch>> findAll(std::string_view text) const;

    // The first match, or nullopt when there is none.
    Result<std::optional<RegexMatch>> firstMatch(std::string_view text) const;

    // Replaces every match with `replacement` in ICU replacement syntax: "$1" or "${name}" insert
    // a capture group, "\$" is a literal dollar sign. A reference to a group the pattern does not
    // have is the error "invalid-replacement".
    Result<std::string> replaceAll(std::string_view text, std::string_view replacement) const;

    // The number of capture groups, not counting the whole match.
    std::size_t groupCount() const;

    // A pattern that matches exactly `text`, escaped character by character: every ASCII
    // character other than a letter or digit is written as a \x{..} escape, so no character of
    // it keeps a meaning in the pattern language.
    static std::string escapedPattern(std::string_view text);
    // A replacement that inserts exactly `text`: "$" and "\" are escaped with a backslash.
    static std::string escapedReplacement(std::string_view text);
    const std::string& pattern() const;

private:
    struct Impl;
    explicit TextRegex(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
    Result<std::vector<RegexMatch>> collect(std::string_view text, std::size_t limit) const;

    std::shared_ptr<const Impl> impl_;
};

}  // namespace korvane
