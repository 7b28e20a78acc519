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
        "a",   "an",   "the",  "and", "but",  "or",  "nor",  "for", "so",
        "yet", "as",   "at",   "by",  "from", "in",  "into", "of",  "off",
        "on",  "onto", "over", "per", "to",   "via", "vs",   "with"};
    return words.contains(word);
}

inline bool endsAsSentence(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return !text.empty() && std::string_view(".?!:").find(text.back()) != std::string_view::npos;
}

// The texts a message in ICU's syntax reads as (core/format/plural_text.h): each form of each of
// its counts in turn, the other counts at their `other` form, "#" as a digit. "{count, plural,
// one {# Language} other {# Languages}}" reads "1 Language" and "1 Languages". A text without
// such a count reads as itself.
inline std::vector<std::string> messageForms(std::string_view text) {
    struct Argument {
        std::size_t start = 0, end = 0;  // the braces' span in `text`
        std::vector<std::string> forms;
        std::string other;
    };
    std::vector<Argument> arguments;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{')
            continue;
        std::size_t depth = 0, close = i;
        for (; close < text.size(); ++close) {
            if (text[close] == '{')
                ++depth;
            else if (text[close] == '}' && --depth == 0)
                break;
        }
        if (close >= text.size())
            break;
        const std::string_view inside = text.substr(i + 1, close - i - 1);
        const std::size_t firstComma = inside.find(',');
        const std::size_t secondComma =
            firstComma == std::string_view::npos ? firstComma : inside.find(',', firstComma + 1);
        const bool chooses = secondComma != std::string_view::npos &&
                             (inside.substr(firstComma, secondComma - firstComma).find("plural") !=
                                  std::string_view::npos ||
                              inside.substr(firstComma, secondComma - firstComma).find("select") !=
                                  std::string_view::npos);
        if (chooses) {
            Argument argument{.start = i, .end = close + 1, .forms = {}, .other = {}};
            std::string_view rest = inside.substr(secondComma + 1);
            while (true) {
                const std::size_t open = rest.find('{');
                if (open == std::string_view::npos)
                    break;
                std::string_view keyword = rest.substr(0, open);
                while (!keyword.empty() && keyword.front() == ' ')
                    keyword.remove_prefix(1);
                while (!keyword.empty() && keyword.back() == ' ')
                    keyword.remove_suffix(1);
                std::size_t level = 0, end = open;
                for (; end < rest.size(); ++end) {
                    if (rest[end] == '{')
                        ++level;
                    else if (rest[end] == '}' && --level == 0)
                        break;
                }
                std::string form(rest.substr(open + 1, end - open - 1));
                for (std::size_t hash = form.find('#'); hash != std::string::npos;
                     hash = form.find('#', hash))
                    form.replace(hash, 1, "1");
                if (keyword == "other")
                    argument.other = form;
                argument.forms.push_back(std::move(form));
                if (end >= rest.size())
                    break;
                rest = rest.substr(end + 1);
            }
            arguments.push_back(std::move(argument));
        }
        i = close;
    }
    if (arguments.empty())
        return {std::string(text)};
    std::vector<std::string> texts;
    for (std::size_t chosen = 0; chosen < arguments.size(); ++chosen) {
        for (const std::string& form : arguments[chosen].forms) {
            std::string read;
            std::size_t at = 0;
            for (std::size_t k = 0; k < arguments.size(); ++k) {
                read += text.substr(at, arguments[k].start - at);
                read += k == chosen ? form : arguments[k].other;
                at = arguments[k].end;
            }
            read += text.substr(at);
            texts.push_back(std::move(read));
        }
    }
    return texts;
}

// The words of `text` that a title would capitalize but that it writes in lower case, as written
// (escapes kept); none for a sentence. "Copy transcript" gives "transcript", "Record a Meeting"
// none, "Delete this label?" none. A message with counts is judged by each of its forms.
inline std::vector<std::string> lowerCaseWords(std::string_view text);

inline std::vector<std::string> lowerCaseWordsOfForm(std::string_view text) {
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
        while (!word.empty() &&
               std::string_view("(\"[").find(word.front()) != std::string_view::npos)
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

inline std::vector<std::string> lowerCaseWords(std::string_view text) {
    std::vector<std::string> found;
    for (const std::string& form : messageForms(text)) {
        for (std::string& word : lowerCaseWordsOfForm(form)) {
            if (std::find(found.begin(), found.end(), word) == found.end())
                found.push_back(std::move(word));
        }
    }
    return found;
}

}  // namespace korvane::ui::testing
