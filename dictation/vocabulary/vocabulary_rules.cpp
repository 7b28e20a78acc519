#include "dictation/vocabulary/vocabulary_rules.h"

#include <algorithm>

#include "core/logger.h"
#include "core/text/text_characters.h"

namespace korvane {
namespace {

ReplacementStep ruleStep(const VocabularyRule& rule) {
    // Whole words: neither a word character just before nor just after the phrase, tested on its
    // outer characters whatever they are (".mov" needs no word character before its point).
    return ReplacementStep{
        "(?i)(?<!\\w)" + TextRegex::escapedPattern(trimmed(rule.phrase, CharacterClass::Blanks)) +
            "(?!\\w)",
        TextRegex::escapedReplacement(trimmed(rule.replacement, CharacterClass::Blanks))};
}

}  // namespace

CompiledVocabulary::CompiledVocabulary(const std::vector<VocabularyRule>& rules) {
    struct Ranked {
        std::size_t length;
        const VocabularyRule* rule;
    };
    std::vector<Ranked> active;
    for (const auto& rule : rules) {
        if (rule.isActive())
            active.push_back({characterCount(rule.phrase), &rule});
    }
    std::stable_sort(active.begin(), active.end(),
                     [](const Ranked& a, const Ranked& b) { return a.length > b.length; });
    std::vector<ReplacementStep> steps;
    steps.reserve(active.size());
    for (const auto& ranked : active)
        steps.push_back(ruleStep(*ranked.rule));
    chain_ = TextReplacementChain::compile(steps);
    for (const auto& skipped : chain_.skipped()) {
        Logger("app.korvane", "Vocabulary")
            .error("Replacement rule {} is skipped, its phrase cannot be matched: {}",
                   active[skipped.index].rule->id.toString(), privateValue(skipped.error.message));
    }
}

}  // namespace korvane
