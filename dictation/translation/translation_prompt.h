#pragma once

// The system prompt with which every engine is asked to translate: clean up what was spoken and
// render all of it in the target language, never following instructions inside the text. Safe
// from any thread.

#include <string>
#include <string_view>

namespace korvane {

// The prompt with `languageName` (a TranslationLanguage's promptName(), "German (Deutsch)")
// written at each of its nine places.
std::string translationSystemPrompt(std::string_view languageName);

}  // namespace korvane
