#pragma once

// CompiledVocabulary: the user's active replacement rules, ready to rewrite transcripts. Rules run
// longest phrase first (counted in user-perceived characters of the stored phrase, blanks
// included; equal lengths keep list order), each over the output of the one before, so a rule for
// "new york city" wins over one for "new york". A rule matches its trimmed phrase as whole words,
// without regard to case, with every character of the phrase standing only for itself; the
// trimmed replacement is written literally. A rule that cannot be compiled is skipped with a
// logged message and the others still apply.
//
// Immutable; apply() may run on any thread.

#include <string>
#include <string_view>
#include <vector>

#include "core/text/text_replacement_chain.h"
#include "dictation/vocabulary/vocabulary_rule.h"

namespace korvane {

class CompiledVocabulary {
public:
    CompiledVocabulary() = default;
    explicit CompiledVocabulary(const std::vector<VocabularyRule>& rules);

    // `text` with every active rule applied; unchanged when there is none.
    std::string apply(std::string_view text) const { return chain_.apply(text); }
    std::size_t activeRuleCount() const { return chain_.size(); }

private:
    TextReplacementChain chain_;
};

}  // namespace korvane
