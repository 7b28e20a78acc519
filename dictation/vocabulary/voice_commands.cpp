#include "dictation/vocabulary/voice_commands.h"

#include <array>
#include <optional>

#include "core/localized.h"
#include "core/logger.h"
#include "core/text/text_characters.h"
#include "core/text/unicode_text.h"
#include "core/text/text_regex.h"
#include "core/text/text_replacement_chain.h"

namespace korvane::VoiceCommands {
namespace {

// One replacement pass of a command word. It replaces, left to right and without overlaps, every
// stretch that the pattern
//   (?i)[ \t]*[<before>]?[ \t]*\b<word>\b[<after>]?   (then [ \t]* when blanksAfter)
// matches, where <before> and <after> are sets of marks. The word is found with ICU; the blanks
// and marks around it are taken by hand, which gives the same stretches as that pattern but spares
// the regex engine an attempt at every blank of the text.
struct CommandPass {
    std::string_view word;
    std::string_view marksBefore;
    std::string_view marksAfter;
    bool blanksAfter;
    std::string_view replacement;
};

constexpr bool isBlank(char byte) {
    return byte == ' ' || byte == '\t';
}

constexpr std::array<CommandPass, 10> kPasses{{
    // A line break swallows the blanks around the command and at most one comma or full stop on
    // either side of it.
    {"new paragraph", ",.", ",.", true, "\n\n"},
    {"new line", ",.", ",.", true, "\n"},
    // A mark attaches to the word before it, taking the blanks and one comma before the name and
    // one full stop or comma right after it; the blank after the name stays. Longer names go
    // before the ones they hold ("semicolon" before "colon").
    {"question mark", ",", ".,", false, "?"},
    {"exclamation mark", ",", ".,", false, "!"},
    {"exclamation point", ",", ".,", false, "!"},
    {"full stop", ",", ".,", false, "."},
    {"period", ",", ".,", false, "."},
    {"semicolon", ",", ".,", false, ";"},
    {"comma", ",", ".,", false, ","},
    {"colon", ",", ".,", false, ":"},
}};

const Logger& voiceCommandsLogger() {
    static const Logger log("app.korvane", "VoiceCommands");
    return log;
}

// The word of each pass as a whole word in any letter case; none for one that failed to compile
// (which the constant words never do).
const std::vector<std::optional<TextRegex>>& wordPatterns() {
    static const auto patterns = [] {
        std::vector<std::optional<TextRegex>> compiled;
        for (const auto& pass : kPasses) {
            auto regex = TextRegex::compile("\\b" + std::string(pass.word) + "\\b",
                                            RegexOptions{.caseInsensitive = true});
            if (!regex)
                voiceCommandsLogger().fault("{}", regex.error().message);
            compiled.push_back(regex ? std::optional(std::move(regex).value()) : std::nullopt);
        }
        return compiled;
    }();
    return patterns;
}

std::string runPass(const CommandPass& pass, const TextRegex& word, std::string text) {
    auto found = word.findAll(text);
    if (!found || found->empty())
        return text;
    std::string out;
    out.reserve(text.size());
    std::size_t done = 0;  // the text up to here is in `out` or consumed
    for (const auto& match : *found) {
        std::size_t start = match.range().offset;
        if (start < done)
            continue;
        // Earliest start: blanks, then one of the marks, then blanks, never into the last match.
        while (start > done && isBlank(text[start - 1]))
            --start;
        if (start > done && pass.marksBefore.find(text[start - 1]) != std::string_view::npos) {
            --start;
            while (start > done && isBlank(text[start - 1]))
                --start;
        }
        std::size_t end = match.range().end();
        if (end < text.size() && pass.marksAfter.find(text[end]) != std::string_view::npos)
            ++end;
        while (pass.blanksAfter && end < text.size() && isBlank(text[end]))
            ++end;
        out.append(text, done, start - done);
        out.append(pass.replacement);
        done = end;
    }
    out.append(text, done, std::string::npos);
    return out;
}

const TextReplacementChain& spacingChain() {
    static const TextReplacementChain chain = [] {
        auto compiled = TextReplacementChain::compile({
            // One space between a mark and a letter that follows it directly, anywhere.
            {"([,.;:?!])(\\p{L})", "$1 $2"},
            // Runs of blanks become one space; line breaks stay.
            {"[ \\t]{2,}", " "},
        });
        for (const auto& skipped : compiled.skipped())
            voiceCommandsLogger().fault("{}", skipped.error.message);
        return compiled;
    }();
    return chain;
}

}  // namespace

std::vector<Command> all() {
    return {
        {"new line", "\u23CE"},
        {"new paragraph", "\u23CE\u23CE"},
        {"comma", ","},
        {"period / full stop", "."},
        {"question mark", "?"},
        {"exclamation mark", "!"},
        {"colon", ":"},
        {"semicolon", ";"},
        {"scratch that", localized("VoiceCommands", "discards the dictation")},
    };
}

bool isDiscardCommand(std::string_view transcript) {
    const std::string core =
        trimmed(trimmed(lowerCased(transcript), CharacterClass::SpacesAndLineBreaks),
                CharacterClass::Punctuation);
    return core == "scratch that" || core == "delete that";
}

std::string apply(std::string_view transcript) {
    std::string text(transcript);
    const auto& words = wordPatterns();
    for (std::size_t i = 0; i < kPasses.size(); ++i) {
        if (words[i])
            text = runPass(kPasses[i], *words[i], std::move(text));
    }
    return trimmed(spacingChain().apply(text), CharacterClass::SpacesAndLineBreaks);
}

}  // namespace korvane::VoiceCommands
