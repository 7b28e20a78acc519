#pragma once

// MilLexer: splits the text of a model.mil program into tokens, each with the line and column it
// starts at so that parse errors can point at the place in the file. Tokens:
//   identifiers    [A-Za-z_][A-Za-z0-9_@]*   (value, op, function and type names; true/false)
//   numbers        decimal or C99 hexadecimal, optionally negative: 42, -3, 1.5e-3, 0x1.8p-3,
//                  and the words inf / nan after a minus sign (-inf)
//   strings        double-quoted; \" \\ \n \t \r are the escapes understood
//   punctuation    ( ) [ ] { } < > , = ; ? and the arrow ->
// Whitespace separates tokens and is otherwise ignored. A character outside these forms, an
// unterminated string or an unknown escape is an error naming its line and column. Pure function.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace korvane::platform::ml::runtime {

enum class MilTokenKind { identifier, integer, floating, string, punctuation, end };

struct MilToken {
    MilTokenKind kind = MilTokenKind::end;
    // The token as written; for a string its decoded content (without quotes); for punctuation
    // the character or "->".
    std::string text;
    int line = 1;
    int column = 1;

    bool isPunctuation(std::string_view which) const {
        return kind == MilTokenKind::punctuation && text == which;
    }
    bool isIdentifier(std::string_view which) const {
        return kind == MilTokenKind::identifier && text == which;
    }
};

// Error codes of lexing and parsing failures: text that does not follow the grammar, and text
// that stops before the program is complete (a cut-off file).
inline constexpr std::string_view kMilSyntaxError = "ml.mil.syntax";
inline constexpr std::string_view kMilTruncatedError = "ml.mil.truncated";

// Tokenises `source`; the list always ends with one `end` token. `sourceName` (e.g. "model.mil")
// starts every error message.
Result<std::vector<MilToken>> tokenizeMil(std::string_view source,
                                          std::string_view sourceName = "model.mil");

// "model.mil line 3, column 14: <what>", the form of every syntax error.
Error milSyntaxError(std::string_view sourceName, int line, int column, std::string_view what);

}  // namespace korvane::platform::ml::runtime
