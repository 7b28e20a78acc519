#pragma once

// Title case as the program writes its buttons, menu items, headings and status words: every word
// capitalized but articles, coordinating conjunctions and short prepositions inside the text
// ("Record a Meeting", "Show on All Workspaces"). A text that ends as a sentence does is a message
// and keeps its sentence capitals ("Delete this label?"), and a hint after a dash is a sentence
// ("Keep Awake — hold to choose how long"). Test code only: the conventions check and the
// view models' tests of the texts they hand out.

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::ui::testing {

// Words a title keeps in lower case inside it. "Up", "Off" and "In" stand as particles as often as
// prepositions ("Set Up", "Turn Off", "Sign In"), so a word of this list may take either case.
inline bool isMinorWord(std::string_view word) {
    static const std::set<std::string_view> words = {
        "a",    "an",   "the", "and", "but", "or",   "nor", "for",  "so",  "yet", "as",
        "at",   "by",   "from", "in", "into", "of",  "off", "on",   "onto", "over", "per",
        "to",   "via",  "vs",  "with"};
    return words.contains(word);
}

inline bool endsAsSentence(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return !text.empty() && std::string_view(".?!:").find(text.back()) != std::string_view::npos;
}

// The words of `text` that a title would capitalize but that it writes in lower case, as written
// (escapes kept); none for a sentence. "Copy transcript" gives "transcript", "Record a Meeting"
// none, "Delete this label?" none.
inline std::vector<std::string> lowerCaseWords(std::string_view text) {
    std::vector<std::string> found;
    if (endsAsSentence(text))
        return found;
    // A name may go on after a dash with a hint, which is a sentence: "Keep Awake — hold to
    // choose how long".
    for (std::string_view dash : {"\u2014", "\\u2014"})
        if (const auto at = text.find(dash); at != std::string_view::npos)
            text = text.substr(0, at);
    bool first = true;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find_first_of(" /", at), text.size());
        std::string_view word = text.substr(at, end - at);
        at = end + 1;
        // Opening brackets and quotes (ASCII or a UTF-8 curly quote) lead into the word.
        while (!word.empty() && std::string_view("(\"[").find(word.front()) != std::string_view::npos)
            word.remove_prefix(1);
        if (word.starts_with("\u201c") || word.starts_with("\u2018"))
            word.remove_prefix(3);
        if (word.empty())
            continue;
        const bool leading = first;
        first = false;
        if (!std::islower(static_cast<unsigned char>(word.front())))
            continue;
        std::size_t letters = 0;
        while (letters < word.size() && std::isalpha(static_cast<unsigned char>(word[letters])))
            ++letters;
        if (!leading && isMinorWord(word.substr(0, letters)))
            continue;
        found.emplace_back(word);
    }
    return found;
}

}  // namespace korvane::ui::testing
