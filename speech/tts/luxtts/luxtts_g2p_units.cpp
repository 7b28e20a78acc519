// LuxTtsG2p's pronunciation of one clause run: grouping the items into units (phrases, words,
// compounds, literals), the homograph forms and pause marks the left context expects, and the
// form of each unit that its position and its right-hand neighbour call for.

#include <unicode/uchar.h>

#include "core/text/unicode_text.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/luxtts/luxtts_g2p.h"
#include "speech/tts/luxtts/luxtts_phonemes.h"

namespace korvane::speech {

namespace {

namespace phonemes = luxtts_phonemes;
using Row = LuxTtsG2p::Row;
using Kind = LuxTtsItem::Kind;

struct Unit {
    enum class Kind { phrase, word, hyph, literal };
    Kind kind = Kind::word;
    const LuxTtsG2p::PhraseEntry* phrase = nullptr;
    std::size_t first = 0;
    std::size_t count = 1;
    std::optional<std::string> form;
    bool pause = false;
};

// What stands to the right of the unit being pronounced.
struct RightContext {
    std::optional<char32_t> next;
    bool breakFollows = false;
    bool stressFollows = false;
    bool stressAnywhere = false;

    bool vowelFollows() const { return next && phonemes::isVowel(*next); }
    bool rhoticFollows() const { return next && *next == phonemes::rhotic; }
};

std::string withoutLastScalar(std::string_view text) {
    auto characters = synthesis_text::scalars(text);
    if (!characters.empty())
        characters.pop_back();
    std::string out;
    for (const char32_t c : characters)
        out += synthesis_text::utf8(c);
    return out;
}

std::string lastScalar(std::string_view text) {
    const auto characters = synthesis_text::scalars(text);
    return characters.empty() ? std::string() : synthesis_text::utf8(characters.back());
}

// The form of a lexicon row for its place: the run's end, before a break, before "ɹ" or a
// vowel, at the start, unstressed where nothing stressed follows, else the default.
// `usedUnstressed` tells the caller that the unstressed form was taken.
std::string contextualForm(const Row& row, bool isEnd, bool isStart, const RightContext& right,
                           bool stressFollows, bool& usedUnstressed) {
    usedUnstressed = false;
    if (isEnd)
        return row.final.value_or(row.mid);
    if (!row.unstr || stressFollows || right.breakFollows) {
        if (right.breakFollows)
            return row.pause.value_or(row.mid);
        if (right.rhoticFollows() && row.rvar)
            return *row.rvar;
        if (right.vowelFollows() && row.vowel)
            return *row.vowel;
        if (isStart && row.start)
            return *row.start;
        return row.mid;
    }
    usedUnstressed = true;
    std::string form = *row.unstr;
    if (right.vowelFollows() && row.vowel && !row.mid.empty()) {
        const std::string m = lastScalar(row.mid);
        if (*row.vowel == row.mid + "\u0279" && form.ends_with(m))
            return form + "\u0279";
        if (*row.vowel == withoutLastScalar(row.mid) + "\u027E" && form.ends_with(m))
            return withoutLastScalar(form) + "\u027E";
    }
    return form;
}

bool startsUpperCase(std::string_view word) {
    return !word.empty() && u_isupper(static_cast<UChar32>(synthesis_text::firstScalar(word)));
}

}  // namespace

std::optional<std::string> LuxTtsG2p::triggerKey(std::string_view word) {
    const std::string v = lowerCased(synthesis_text::replacedEvery(word, "\u2019", "'"));
    if (v == "i" && word != "I")
        return std::nullopt;
    if (v == "won't")
        return "will";
    if (v == "can't")
        return "can";
    if (v == "shan't")
        return "shall";
    if (v.ends_with("n't"))
        return v.substr(0, v.size() - 3);
    if (v.ends_with("'ll"))
        return "will";
    if (v.ends_with("'ve"))
        return "have";
    if (v.ends_with("'s"))
        return "is";
    return v;
}

std::optional<std::string> LuxTtsG2p::formKey(std::string_view word, int verb, int verbS, int noun,
                                              int past) {
    if (verb > 0)
        return "verb";
    if (verbS > 0 && lowerCased(word).ends_with('s'))
        return "verb";
    if (past > 0)
        return "past";
    if (noun > 0)
        return "noun";
    return std::nullopt;
}

std::vector<std::string> LuxTtsG2p::convertRun(const std::vector<LuxTtsItem>& items,
                                               const std::vector<bool>& breaks) const {
    const std::size_t n = items.size();
    const auto breakBefore = [&](std::size_t at) { return at < breaks.size() && breaks[at]; };

    // Grouping: the longest accepted phrase at each word, else the item alone.
    std::vector<Unit> units;
    for (std::size_t j = 0; j < n;) {
        const LuxTtsItem& item = items[j];
        if (item.kind != Kind::word) {
            units.push_back(
                {.kind = item.kind == Kind::hyph ? Unit::Kind::hyph : Unit::Kind::literal,
                 .phrase = nullptr,
                 .first = j,
                 .count = 1,
                 .form = std::nullopt,
                 .pause = false});
            ++j;
            continue;
        }
        const std::size_t longest =
            std::min(n - j, static_cast<std::size_t>(std::max(maxPhraseLength, 1)));
        const PhraseEntry* accepted = nullptr;
        std::size_t acceptedLength = 0;
        for (std::size_t length = longest; length >= 2 && !accepted; --length) {
            std::string key;
            bool usable = true;
            for (std::size_t k = j; k < j + length && usable; ++k) {
                usable = items[k].kind == Kind::word && (k == j || !breakBefore(k));
                if (k > j)
                    key += ' ';
                key += lowerCased(items[k].text);
            }
            if (!usable)
                continue;
            const auto found = phrases.find(key);
            if (found == phrases.end())
                continue;
            const PhraseEntry& entry = found->second;
            const bool atEnd = j + length == n, isFirst = j == 0;
            const bool anyMiddle = entry.mid || entry.midcap || entry.vowel || entry.rvar;
            if ((anyMiddle || (atEnd && entry.final) ||
                 (isFirst && (entry.start || entry.startcap))) &&
                (!entry.atEndOnly || atEnd || anyMiddle)) {
                accepted = &entry;
                acceptedLength = length;
            }
        }
        if (accepted) {
            units.push_back({.kind = Unit::Kind::phrase,
                             .phrase = accepted,
                             .first = j,
                             .count = acceptedLength,
                             .form = std::nullopt,
                             .pause = false});
            j += acceptedLength;
        } else {
            units.push_back({.kind = Unit::Kind::word,
                             .phrase = nullptr,
                             .first = j,
                             .count = 1,
                             .form = std::nullopt,
                             .pause = false});
            ++j;
        }
    }

    // Left to right: the homograph form each word is expected to take, and pause marks.
    int verb = 0, verbS = 0, noun = 0, past = 0;
    int sincePause = 0;
    for (Unit& unit : units) {
        if (breakBefore(unit.first))
            sincePause = 0;
        if (unit.kind == Unit::Kind::word) {
            const std::string& w = items[unit.first].text;
            unit.form = formKey(w, verb, verbS, noun, past);
            if (pauseWords.contains(lowerCased(w)) && sincePause >= 2 && unit.first + 1 != n) {
                unit.pause = true;
                sincePause = 0;
            }
        }
        if (unit.kind == Unit::Kind::word || unit.kind == Unit::Kind::phrase) {
            for (std::size_t k = unit.first; k < unit.first + unit.count; ++k) {
                const auto key = triggerKey(items[k].text);
                if (key) {
                    if (pastf.contains(*key)) {
                        verb = 0, noun = 0, past = 3;
                    } else if (verbf.contains(*key)) {
                        verbS = 0, verb = 2, noun = 0;
                    } else if (verbsf.contains(*key)) {
                        past = 0, verb = 0, noun = 0, verbS = 2;
                    } else if (nounf.contains(*key)) {
                        past = 0, verbS = 0, verb = 0, noun = 2;
                    }
                }
                if (!key || !verbextend.contains(*key)) {
                    for (int* counter : {&verb, &verbS, &noun, &past})
                        *counter = std::max(*counter - 1, 0);
                }
            }
        }
        if (!unit.pause)
            sincePause += static_cast<int>(unit.count);
    }

    // Right to left: each unit's form for its place and its right-hand neighbour.
    std::vector<std::string> out(units.size());
    RightContext right;
    for (std::size_t u = units.size(); u-- > 0;) {
        const Unit& unit = units[u];
        const bool isEnd = unit.first + unit.count == n;
        const bool isStart = unit.first == 0;
        std::string pronunciation;
        switch (unit.kind) {
            case Unit::Kind::word: {
                const std::string& w = items[unit.first].text;
                if (isSpelledAcronym(w)) {
                    pronunciation = spellLetters(w);
                    break;
                }
                if (unit.form) {
                    const auto word = homographs.find(lowerCased(w));
                    if (word != homographs.end()) {
                        const auto form = word->second.find(*unit.form);
                        if (form != word->second.end()) {
                            pronunciation = form->second;
                            break;
                        }
                    }
                }
                const Row* row = lookupRow(w);
                if (!row) {
                    pronunciation = fallbackWord(w);
                    break;
                }
                bool unstressed = false;
                pronunciation =
                    contextualForm(*row, isEnd, isStart, right, right.stressFollows, unstressed);
                if (unstressed)
                    right.stressFollows = false;
                break;
            }
            case Unit::Kind::hyph: {
                const auto& parts = items[unit.first].parts;
                std::string joined;
                for (const auto& part : parts)
                    joined += (joined.empty() ? "" : "-") + part;
                bool unstressed = false;
                if (const Row* row = lookupRow(joined)) {
                    pronunciation = contextualForm(*row, isEnd, isStart, right,
                                                   right.stressAnywhere, unstressed);
                } else {
                    for (std::size_t p = 0; p < parts.size(); ++p) {
                        const std::string& part = parts[p];
                        const Row* partRow = lookupRow(part);
                        if (p + 1 < parts.size()) {
                            pronunciation += partRow ? partRow->mid : fallbackWord(part);
                        } else if (isSpelledAcronym(part)) {
                            pronunciation += spellLetters(part);
                        } else if (!partRow) {
                            pronunciation += fallbackWord(part);
                        } else {
                            pronunciation += contextualForm(*partRow, isEnd, false, right,
                                                            right.stressAnywhere, unstressed);
                        }
                    }
                }
                right.stressFollows = right.stressAnywhere;
                break;
            }
            case Unit::Kind::literal:
                pronunciation = items[unit.first].text;
                break;
            case Unit::Kind::phrase: {
                std::vector<std::string> words;
                for (std::size_t k = unit.first; k < unit.first + unit.count; ++k)
                    words.push_back(items[k].text);
                pronunciation = phrasePronunciation(*unit.phrase, words, isEnd, isStart, right.next,
                                                    right.breakFollows);
                break;
            }
        }
        right.next = firstPhoneme(pronunciation);
        right.breakFollows = unit.pause || breakBefore(unit.first);
        if (pronunciation.find("\u02C8") != std::string::npos)
            right.stressFollows = right.stressAnywhere = true;
        out[u] = std::move(pronunciation);
    }
    return out;
}

std::string LuxTtsG2p::phrasePronunciation(const PhraseEntry& entry,
                                           const std::vector<std::string>& words, bool isEnd,
                                           bool isStart, std::optional<char32_t> next,
                                           bool breakFollows) const {
    const bool capital = !words.empty() && startsUpperCase(words.front());
    if (isStart) {
        if (capital && entry.startcap)
            return *entry.startcap;
        if (entry.start)
            return *entry.start;
    }
    if (isEnd && entry.final)
        return *entry.final;
    if (next && !isEnd && !breakFollows) {
        if (*next == phonemes::rhotic && entry.rvar)
            return *entry.rvar;
        if (phonemes::isVowel(*next) && entry.vowel)
            return *entry.vowel;
    }
    if (!isEnd) {
        if (capital && entry.midcap)
            return *entry.midcap;
        if (entry.mid)
            return *entry.mid;
    }
    std::string out;
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (k > 0)
            out += ' ';
        if (const Row* row = lookupRow(words[k]))
            out += isEnd && k + 1 == words.size() ? row->final.value_or(row->mid) : row->mid;
        else
            out += fallbackWord(words[k]);
    }
    return out;
}

}  // namespace korvane::speech
