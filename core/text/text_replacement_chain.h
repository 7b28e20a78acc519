#pragma once

// TextReplacementChain: a fixed list of regular-expression replacements (ICU syntax) applied one
// after another, each replacing every match in the output of the one before. The text is converted
// once for the whole chain, so a chain of many steps over a long text costs little more than the
// matching itself.
//
// A step whose pattern does not compile, or whose replacement refers to a group the pattern does
// not have, is left out of the chain; its error is kept in skipped() so the owner can report it,
// and the other steps still apply. A step that fails while matching (ICU's stack or time limit)
// leaves the text as that step found it.
//
// Immutable once built and cheap to copy (the compiled steps are shared); apply() may run on
// several threads at once.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/text/text_regex.h"

namespace korvane {

struct ReplacementStep {
    std::string pattern;      // ICU regular expression
    std::string replacement;  // ICU replacement template ("$1" inserts group 1)
    RegexOptions options = {};
};

// A step left out of the chain: its index in the list given to compile() and why.
struct SkippedStep {
    std::size_t index;
    Error error;
};

class TextReplacementChain {
public:
    // An empty chain: apply() gives its input back.
    TextReplacementChain();
    static TextReplacementChain compile(const std::vector<ReplacementStep>& steps);

    // `text` after every step, in order.
    std::string apply(std::string_view text) const;

    // The steps that compiled, and the errors of those that did not, in step order.
    std::size_t size() const;
    const std::vector<SkippedStep>& skipped() const;

private:
    struct Impl;
    explicit TextReplacementChain(std::shared_ptr<const Impl> impl);
    std::shared_ptr<const Impl> impl_;
};

}  // namespace korvane
