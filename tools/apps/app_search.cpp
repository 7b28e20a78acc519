#include "tools/apps/app_search.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/text_characters.h"
#include "core/text_search.h"
#include "core/unicode_text.h"

namespace korvane {
namespace {

constexpr SearchOptions kSearchFolding{
    .caseInsensitive = true, .diacriticInsensitive = true, .widthInsensitive = true};

std::string searchFolded(std::string_view text) {
    return foldForSearch(text, kSearchFolding);
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool isLetterOrNumber(char32_t c) {
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

bool isCased(char32_t c) {
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_CASED) != 0;
}

bool isLowerCase(char32_t c) {
    return isCased(c) && u_tolower(static_cast<UChar32>(c)) == static_cast<UChar32>(c);
}

bool isUpperCase(char32_t c) {
    return isCased(c) && u_toupper(static_cast<UChar32>(c)) == static_cast<UChar32>(c);
}

struct SearchRuleScores {
    int equal, prefix, wordPrefix, initials, contains;
};
constexpr SearchRuleScores kPrimaryScores{100, 80, 60, 50, 30};
constexpr SearchRuleScores kAliasScores{75, 60, 45, 37, 22};

int ruleScore(const std::string& token, bool singleNonCJK, const AppSearch::Name& name,
              const SearchRuleScores& scores) {
    if (name.folded == token)
        return scores.equal;
    if (startsWith(name.folded, token))
        return scores.prefix;
    for (const std::string& word : name.words)
        if (startsWith(word, token))
            return scores.wordPrefix;
    // A single letter of a script written with spaces matches only where a word starts.
    if (singleNonCJK)
        return 0;
    if (characterCount(token) >= 2 && startsWith(name.initials, token))
        return scores.initials;
    if (name.folded.find(token) != std::string::npos)
        return scores.contains;
    return 0;
}

std::string aliasOf(const InstalledApp& app) {
    return std::filesystem::path(app.url).stem().string();
}

}  // namespace

AppSearch::Name::Name(std::string_view name)
    : folded(searchFolded(name)), words(AppSearch::words(name)) {
    for (const std::string& word : words)
        initials += prefixOfCharacters(word, 1);
}

std::vector<std::string> AppSearch::words(std::string_view name) {
    std::vector<std::string> found;
    std::string current;
    char32_t previous = 0;
    for (const std::string& character : graphemeClusters(name)) {
        const char32_t c = codePointAt(character, 0);
        if (!isLetterOrNumber(c)) {
            if (!current.empty())
                found.push_back(std::exchange(current, {}));
        } else {
            if (previous != 0 && isLowerCase(previous) && isUpperCase(c) && !current.empty())
                found.push_back(std::exchange(current, {}));
            current += character;
        }
        previous = c;
    }
    if (!current.empty())
        found.push_back(std::move(current));
    for (std::string& word : found)
        word = searchFolded(word);
    return found;
}

std::vector<std::string> AppSearch::tokens(std::string_view query) {
    const std::string folded = searchFolded(query);
    std::vector<std::string> tokens;
    std::string current;
    for (const std::string& character : graphemeClusters(folded)) {
        if (isWhitespaceOrNewline(codePointAt(character, 0))) {
            if (!current.empty())
                tokens.push_back(std::exchange(current, {}));
        } else {
            current += character;
        }
    }
    if (!current.empty())
        tokens.push_back(std::move(current));
    return tokens;
}

bool containsCJK(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t c = codePointAt(text, offset);
        if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
            (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
            (c >= 0xAC00 && c <= 0xD7AF))
            return true;
        const auto lead = static_cast<unsigned char>(text[offset]);
        offset += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    }
    return false;
}

int AppSearch::score(const std::vector<std::string>& tokens, std::string_view name,
                     const std::vector<std::string>& aliases) {
    const Name primary(name);
    std::vector<Name> others;
    for (const std::string& alias : aliases) {
        Name other(alias);
        if (other.folded != primary.folded)
            others.push_back(std::move(other));
    }
    int total = 0;
    for (const std::string& token : tokens) {
        const bool singleNonCJK = characterCount(token) == 1 && !containsCJK(token);
        int best = ruleScore(token, singleNonCJK, primary, kPrimaryScores);
        for (const Name& other : others)
            best = std::max(best, ruleScore(token, singleNonCJK, other, kAliasScores));
        if (best == 0)
            return 0;
        total += best;
    }
    if (tokens.size() >= 2) {
        std::string joined;
        for (const std::string& token : tokens)
            joined += (joined.empty() ? "" : " ") + token;
        if (startsWith(primary.folded, joined))
            total += 20;
    }
    return total;
}

std::vector<InstalledApp> AppSearch::rank(const std::vector<InstalledApp>& candidates,
                                          std::string_view query) {
    const std::vector<std::string> queryTokens = tokens(query);
    if (queryTokens.empty())
        return {};
    struct Scored {
        int score;
        std::size_t length;
        std::size_t position;
    };
    std::vector<Scored> scored;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const InstalledApp& app = candidates[i];
        const int points = score(queryTokens, app.name, {aliasOf(app)});
        if (points > 0)
            scored.push_back({points, characterCount(app.name), i});
    }
    std::sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
        if (a.score != b.score)
            return a.score > b.score;
        if (a.length != b.length)
            return a.length < b.length;
        return a.position < b.position;
    });
    std::vector<InstalledApp> ranked;
    ranked.reserve(scored.size());
    for (const Scored& entry : scored)
        ranked.push_back(candidates[entry.position]);
    return ranked;
}

std::vector<AppPickerSection> AppSearch::sections(std::string_view query,
                                                  const std::vector<InstalledApp>& openNow,
                                                  const std::vector<InstalledApp>& all) {
    using Kind = AppPickerSection::Kind;
    if (tokens(query).empty()) {
        std::vector<AppPickerSection> sections;
        if (!openNow.empty())
            sections.push_back({Kind::openNow, openNow});
        if (!all.empty())
            sections.push_back({Kind::all, all});
        return sections;
    }
    std::vector<InstalledApp> candidates;
    std::set<std::string> seen;
    for (const auto* list : {&openNow, &all})
        for (const InstalledApp& app : *list)
            if (seen.insert(app.key()).second)
                candidates.push_back(app);
    return {{Kind::results, rank(candidates, query)}};
}

}  // namespace korvane
