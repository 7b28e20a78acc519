#include "tools/apps/app_search.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/text/text_characters.h"
#include "core/text/text_search.h"
#include "core/text/unicode_text.h"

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

// A query word with what the rules ask of it, worked out once per search.
struct SearchToken {
    std::string text;
    bool singleNonCJK = false;  // one character of a script written with spaces
    bool severalCharacters = false;
};

std::vector<SearchToken> searchTokens(const std::vector<std::string>& tokens) {
    std::vector<SearchToken> prepared;
    for (const std::string& token : tokens) {
        const std::size_t count = characterCount(token);
        prepared.push_back({token, count == 1 && !containsCJK(token), count >= 2});
    }
    return prepared;
}

int ruleScore(const SearchToken& prepared, const AppSearch::Name& name,
              const SearchRuleScores& scores) {
    const std::string& token = prepared.text;
    if (name.folded == token)
        return scores.equal;
    if (startsWith(name.folded, token))
        return scores.prefix;
    for (const std::string& word : name.words)
        if (startsWith(word, token))
            return scores.wordPrefix;
    // A single letter of a script written with spaces matches only where a word starts.
    if (prepared.singleNonCJK)
        return 0;
    if (prepared.severalCharacters && startsWith(name.initials, token))
        return scores.initials;
    if (name.folded.find(token) != std::string::npos)
        return scores.contains;
    return 0;
}

int scoreNames(const std::vector<SearchToken>& tokens, const AppSearch::Name& primary,
               const std::vector<const AppSearch::Name*>& aliases) {
    int total = 0;
    for (const SearchToken& token : tokens) {
        int best = ruleScore(token, primary, kPrimaryScores);
        for (const AppSearch::Name* alias : aliases)
            if (alias->folded != primary.folded)
                best = std::max(best, ruleScore(token, *alias, kAliasScores));
        if (best == 0)
            return 0;
        total += best;
    }
    if (tokens.size() >= 2) {
        std::string joined;
        for (const SearchToken& token : tokens)
            joined += (joined.empty() ? "" : " ") + token.text;
        if (startsWith(primary.folded, joined))
            total += 20;
    }
    return total;
}

// The searchable forms of each entry's name and file name, with the name's length in characters,
// found by the entry's file. The list is folded where it is read (AppSearch::prepare, off the
// main thread), so that a key typed into the picker finds its names folded already; an entry not
// prepared, or whose name changed, is folded when searched. One cache for the process, behind a
// lock that a search holds while it reads the entries.
class SearchNameCache {
public:
    struct Entry {
        std::string name;
        AppSearch::Name primary;
        std::size_t characters;
        AppSearch::Name alias;  // the entry's file name without the extension
    };

    static Entry made(const InstalledApp& app) {
        return {app.name, AppSearch::Name(app.name), characterCount(app.name),
                AppSearch::Name(std::filesystem::path(app.url).stem().string())};
    }

    // Only with the lock held.
    const Entry& operator[](const InstalledApp& app) {
        auto found = entries_.find(app.url);
        if (found == entries_.end() || found->second.name != app.name)
            found = entries_.insert_or_assign(app.url, made(app)).first;
        return found->second;
    }
    void keep(const InstalledApp& app, Entry entry) {
        keepBounded();
        entries_.insert_or_assign(app.url, std::move(entry));
    }
    bool holds(const InstalledApp& app) const {
        const auto found = entries_.find(app.url);
        return found != entries_.end() && found->second.name == app.name;
    }
    // Called between searches only: a search holds references into the cache.
    void keepBounded() {
        if (entries_.size() > 50'000)
            entries_.clear();
    }

    std::mutex lock;

private:
    std::unordered_map<std::string, Entry> entries_;
};

SearchNameCache& searchNames() {
    static SearchNameCache cache;
    return cache;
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
    for (const std::string& alias : aliases)
        others.emplace_back(alias);
    std::vector<const Name*> pointers;
    for (const Name& other : others)
        pointers.push_back(&other);
    return scoreNames(searchTokens(tokens), primary, pointers);
}

namespace {

// The candidates that match, best first: higher scores, then shorter names, then input order.
std::vector<InstalledApp> rankCandidates(const std::vector<const InstalledApp*>& candidates,
                                         std::string_view query) {
    const std::vector<SearchToken> queryTokens = searchTokens(AppSearch::tokens(query));
    if (queryTokens.empty())
        return {};
    SearchNameCache& names = searchNames();
    const std::scoped_lock held(names.lock);
    names.keepBounded();
    struct Scored {
        int score;
        std::size_t length;
        std::size_t position;
    };
    std::vector<Scored> scored;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const SearchNameCache::Entry& entry = names[*candidates[i]];
        const int points = scoreNames(queryTokens, entry.primary, {&entry.alias});
        if (points > 0)
            scored.push_back({points, entry.characters, i});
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
        ranked.push_back(*candidates[entry.position]);
    return ranked;
}

}  // namespace

void AppSearch::prepare(const std::vector<InstalledApp>& apps) {
    SearchNameCache& names = searchNames();
    std::vector<const InstalledApp*> missing;
    {
        const std::scoped_lock held(names.lock);
        for (const InstalledApp& app : apps)
            if (!names.holds(app))
                missing.push_back(&app);
    }
    // Folded outside the lock, so that a search on the main thread meanwhile does not wait.
    std::vector<SearchNameCache::Entry> made;
    made.reserve(missing.size());
    for (const InstalledApp* app : missing)
        made.push_back(SearchNameCache::made(*app));
    const std::scoped_lock held(names.lock);
    for (std::size_t i = 0; i < missing.size(); ++i)
        names.keep(*missing[i], std::move(made[i]));
}

std::vector<InstalledApp> AppSearch::rank(const std::vector<InstalledApp>& candidates,
                                          std::string_view query) {
    std::vector<const InstalledApp*> pointers;
    pointers.reserve(candidates.size());
    for (const InstalledApp& app : candidates)
        pointers.push_back(&app);
    return rankCandidates(pointers, query);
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
    std::vector<const InstalledApp*> candidates;
    candidates.reserve(openNow.size() + all.size());
    // A desktop-file id in lower case is its own key and is not copied.
    std::deque<std::string> computedKeys;
    std::unordered_set<std::string_view> seen;
    seen.reserve(openNow.size() + all.size());
    for (const auto* list : {&openNow, &all})
        for (const InstalledApp& app : *list) {
            const bool ownKey =
                app.bundleID && !app.bundleID->empty() &&
                std::none_of(app.bundleID->begin(), app.bundleID->end(), [](char c) {
                    return (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
                });
            const std::string_view key =
                ownKey ? std::string_view(*app.bundleID) : computedKeys.emplace_back(app.key());
            if (seen.insert(key).second)
                candidates.push_back(&app);
        }
    return {{Kind::results, rankCandidates(candidates, query)}};
}

}  // namespace korvane
