#pragma once

// The clean-up every language-model answer goes through before the program uses it: the wrapping
// chat models put around an answer is removed (reasoning blocks, a code fence around the whole
// answer, a label such as "output:", a pair of quotes around a one-line answer). Pure functions,
// safe from any thread.

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// stripThinking, stripCodeFence, stripPreamble and stripWrappingQuotes in that order, then trimmed
// of white space and line breaks; none when nothing is left.
std::optional<std::string> cleanModelOutput(std::string_view answer);

// Removes <think>, <thinking> and <reasoning> blocks (any letter case); an opening tag without
// its closing tag removes everything up to and including it. The result is trimmed.
std::string stripThinking(std::string_view text);
// The inside of an answer that is wholly one ``` fence (its first line, with any language name,
// and a closing fence line dropped); any other text unchanged.
std::string stripCodeFence(std::string_view text);
// Drops a leading "output:", "translation:", "translated:", "corrected:", "result:" or "answer:"
// (any letter case) and the blanks after it; any other text unchanged.
std::string stripPreamble(std::string_view text);
// Drops straight, curly or angle quotes around a one-line answer that holds no such quote inside;
// any other text unchanged.
std::string stripWrappingQuotes(std::string_view text);

}  // namespace korvane
