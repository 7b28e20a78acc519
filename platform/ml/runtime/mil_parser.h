#pragma once

// parseMilProgram: reads the text form of an ML program (a compiled model's model.mil) into a
// Program (program.h). The grammar, lenient about whitespace and argument order:
//
//   program    := "program" "(" VERSION ")" attributes? "{" function* "}"
//   function   := "func" NAME "<" OPSET ">" "(" (type NAME ("," type NAME)*)? ")" attributes?
//                 block ";"?
//   block      := "{" statement* "}" "->" "(" (NAME ("," NAME)*)? ")"
//   statement  := (type NAME ("," type NAME)* "=")? OP "(" (NAME "=" arg ("," ...)*)? ")"
//                 attributes? (("(" params ")")? block ";"?)* ";"
//   arg        := NAME | literal | "(" arg ("," arg)* ")"
//   attributes := "[" NAME "=" literal ("," NAME "=" literal)* "]"
//   type       := "tensor" "<" DTYPE "," "[" (DIM ("," DIM)*)? "]" ">" | DTYPE (a scalar)
//               | "state" "<" type ">" | "list" "<" type "," (INT | "?") ">"
//               | "tuple" "<" type ("," type)* ">" | "dict" "<" type "," type ">"
//   literal    := type "(" payload ")"; payload is a scalar, a (nested or flat) "[...]" array,
//                 BLOBFILE(path = string("..."), offset = uint64(N)), "{{k, v}, ...}" for a
//                 dictionary or "(a, b)" for a tuple.
//
// Beyond the grammar it checks: literal values fit their declared dtype and shape, weight-file
// references have a fixed shape, every value is defined once and before it is used (nested
// blocks see the enclosing values), returned names exist, function names are unique. Opsets it
// does not know are kept by name (Function::opset is empty) for the loader to refuse.
//
// Errors: kMilSyntaxError with "<source> line L, column C: ..." for malformed text,
// kMilTruncatedError (same message form) when the text ends before the program does: any error
// in a text that stops inside a string, with a bracket, brace, parenthesis or type still open, or
// in the middle of a word (a cut-off download, whatever the cut made the parser stumble on);
// kMilUnsupportedError for a well-formed type name this runtime has no dtype for. Deeply nested
// text is refused rather than allowed to exhaust the stack. Pure function, safe from any thread.

#include <string_view>

#include "core/result.h"
#include "platform/ml/runtime/mil_lexer.h"
#include "platform/ml/runtime/program.h"

namespace korvane::platform::ml::runtime {

inline constexpr std::string_view kMilUnsupportedError = "ml.mil.unsupported";

Result<Program> parseMilProgram(std::string_view text, std::string_view sourceName = "model.mil");

}  // namespace korvane::platform::ml::runtime
