#pragma once

// InsertionSeam: the rules that join dictated text to the text the user is already writing:
// whether a separator goes before and after it (and which), whether its first letter changes
// case, whether its final sentence mark is dropped because the sentence goes on after the caret,
// and how many blanks before the caret are deleted first. They look only at the dictated text,
// the caret context and the language. Each of the three questions (leading separator, first
// letter, terminator) can be marked uncertain, so a language-model pass may revisit exactly
// those.
//
// A character is a user-perceived character (extended grapheme cluster); characters compare by
// canonical equivalence. Pure functions, safe from any thread. UTF-8 in.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "dictation/seam/caret_context.h"

namespace korvane {

class InsertionSeam {
public:
    enum class Separator { none, space, narrowNoBreakSpace };
    enum class LetterCase { keep, upper, lower };
    enum class TerminatorAction { keep, drop };
    // The three questions; their text values are "leading", "firstLetter" and "terminator".
    enum class Decision { leading, firstLetter, terminator };

    struct Plan {
        // What goes before the text, and after it.
        Separator separator = Separator::none;
        Separator trailingSeparator = Separator::none;
        // For the text's first character.
        LetterCase letterCase = LetterCase::keep;
        // For the text's final sentence mark.
        TerminatorAction terminator = TerminatorAction::keep;
        // Characters to delete before the caret, 0 to 2.
        std::int64_t deleteBefore = 0;
        std::set<Decision> uncertain;

        bool operator==(const Plan&) const = default;
    };

    // The plan for `text` at `context`; the default plan for an empty text.
    static Plan decide(std::string_view text, const CaretContext& context);

    // Whether `character` (one user-perceived character) is one of the twelve sentence marks a
    // dropped terminator removes: . ! ? … ‼ ⁉ 。 ！ ？ ؟ । ۔
    static bool isTerminator(std::string_view character);

    // The separator as text: "", U+0020 or U+202F.
    static std::string_view text(Separator separator);
};

std::string_view rawValue(InsertionSeam::Decision decision);
// The cases' names as logs write them: "none", "space", "narrowNoBreakSpace"; "keep", "upper",
// "lower"; "keep", "drop".
std::string_view separatorName(InsertionSeam::Separator separator);
std::string_view letterCaseName(InsertionSeam::LetterCase letterCase);
std::string_view terminatorName(InsertionSeam::TerminatorAction action);
std::optional<InsertionSeam::Decision> seamDecisionFromRawValue(std::string_view text);

}  // namespace korvane
