#include "dictation/vocabulary/voice_commands.h"

#include <array>

#include "core/logger.h"
#include "core/text_characters.h"
#include "core/text_replacement_chain.h"

namespace korvane::VoiceCommands {
namespace {

struct SpokenMark {
    std::string_view name;
    std::string_view mark;
};

// Replaced in this order, so a longer name is gone before a shorter one inside it could match
// ("semicolon" before "colon"; the word boundaries keep them apart as well).
constexpr std::array<SpokenMark, 8> kSpokenMarks{{
    {"question mark", "?"},
    {"exclamation mark", "!"},
    {"exclamation point", "!"},
    {"full stop", "."},
    {"period", "."},
    {"semicolon", ";"},
    {"comma", ","},
    {"colon", ":"},
}};

std::vector<ReplacementStep> commandSteps() {
    std::vector<ReplacementStep> steps;
    // A line break swallows the blanks around the command and at most one comma or full stop on
    // either side of it.
    steps.push_back({"(?i)[ \\t]*[,.]?[ \\t]*\\bnew paragraph\\b[,.]?[ \\t]*", "\n\n"});
    steps.push_back({"(?i)[ \\t]*[,.]?[ \\t]*\\bnew line\\b[,.]?[ \\t]*", "\n"});
    // A mark attaches to the word before it, taking the blanks and one comma before the name and
    // one full stop or comma right after it; the blank after the name stays.
    for (const auto& spoken : kSpokenMarks) {
        steps.push_back({"(?i)[ \\t]*,?[ \\t]*\\b" + std::string(spoken.name) + "\\b[.,]?",
                         std::string(spoken.mark)});
    }
    steps.push_back({"([,.;:?!])(\\p{L})", "$1 $2"});
    steps.push_back({"[ \\t]{2,}", " "});
    return steps;
}

const TextReplacementChain& commandChain() {
    static const TextReplacementChain chain = [] {
        auto compiled = TextReplacementChain::compile(commandSteps());
        for (const auto& skipped : compiled.skipped())
            Logger("app.korvane", "VoiceCommands").fault("{}", skipped.error.message);
        return compiled;
    }();
    return chain;
}

}  // namespace

const std::vector<Command>& all() {
    static const std::vector<Command> commands{
        {"new line", "\u23CE"},
        {"new paragraph", "\u23CE\u23CE"},
        {"comma", ","},
        {"period / full stop", "."},
        {"question mark", "?"},
        {"exclamation mark", "!"},
        {"colon", ":"},
        {"semicolon", ";"},
        {"scratch that", "discards the dictation"},
    };
    return commands;
}

bool isDiscardCommand(std::string_view transcript) {
    const std::string core =
        trimmed(trimmed(lowerCased(transcript), CharacterClass::SpacesAndLineBreaks),
                CharacterClass::Punctuation);
    return core == "scratch that" || core == "delete that";
}

std::string apply(std::string_view transcript) {
    return trimmed(commandChain().apply(transcript), CharacterClass::SpacesAndLineBreaks);
}

}  // namespace korvane::VoiceCommands
