#include "speech/tts/spanish/internal/spanish_syllables.h"

#include <array>
#include <string_view>

#include "speech/tts/spanish/internal/spanish_tables.h"

namespace korvane::speech::SpanishG2P::syllables {

namespace {

bool isFrontVowelLetter(std::string_view letter) {
    return letter == "e" || letter == "i" || letter == "\u00E9" || letter == "\u00ED";
}

std::string baseVowel(std::string_view letter) {
    if (letter == "\u00E1")
        return "a";
    if (letter == "\u00E9")
        return "e";
    if (letter == "\u00ED")
        return "i";
    if (letter == "\u00F3")
        return "o";
    if (letter == "\u00FA" || letter == "\u00FC")
        return "u";
    return std::string(letter);
}

bool isTrillContext(std::string_view phone) {
    return phone == "n" || phone == "l" || phone == "s";
}

bool isOnsetCluster(const std::string& pair) {
    static constexpr std::array<std::string_view, 13> clusters{
        "p\u027E", "b\u027E", "t\u027E", "d\u027E", "k\u027E", "\u0261\u027E", "f\u027E",
        "pl",      "bl",      "kl",      "\u0261l", "fl",      "tl"};
    for (const std::string_view cluster : clusters) {
        if (cluster == pair)
            return true;
    }
    return false;
}

std::string_view diphthongSymbol(const std::string& pair) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> symbols{{
        {"ai", "I"},
        {"au", "W"},
        {"ei", "A"},
        {"oi", "o\u026A"},
        {"eu", "e\u028A"},
        {"ui", "uj"},
        {"ou", "o\u028A"},
    }};
    for (const auto& [key, symbol] : symbols) {
        if (key == pair)
            return symbol;
    }
    return {};
}

std::string written(const Segment& segment) {
    if (segment.kind == SegmentKind::glide)
        return segment.phone == "i" ? "j" : "w";
    return segment.phone;
}

}  // namespace

std::vector<Segment> segments(const std::vector<std::string>& letters) {
    std::vector<Segment> out;
    using enum SegmentKind;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::string& letter = letters[i];
        const bool last = i + 1 == letters.size();
        const std::string_view next = last ? std::string_view() : std::string_view(letters[i + 1]);
        const auto add = [&out](std::string phone, SegmentKind kind, bool accented = false) {
            out.push_back({std::move(phone), kind, accented});
        };
        if (letter == "a" || letter == "e" || letter == "o") {
            add(letter, vowel);
        } else if (letter == "\u00E1" || letter == "\u00E9" || letter == "\u00F3" ||
                   letter == "\u00ED" || letter == "\u00FA") {
            add(baseVowel(letter), vowel, true);
        } else if (letter == "i" || letter == "u" || letter == "\u00FC") {
            add(baseVowel(letter), glide);
        } else if (letter == "y") {
            if (!last && tables::vowelLetters().contains(next)) {
                add("\u029D", consonant);
            } else if (last && !out.empty() && out.back().phone == "u") {
                out.back().kind = vowel;
                add("j", consonant);
            } else {
                add("i", glide);
            }
        } else if (letter == "c") {
            if (next == "h") {
                add("\u02A7", consonant);
                ++i;
            } else {
                add(isFrontVowelLetter(next) ? "\u03B8" : "k", consonant);
            }
        } else if (letter == "q") {
            add("k", consonant);
            if (next == "u")
                ++i;
        } else if (letter == "g") {
            if (last && !out.empty() && out.back().phone == "n") {
                out.back().phone = "\u014B";
            } else if (last) {
                add("\u0261", consonant);
            } else if (isFrontVowelLetter(next)) {
                add("x", consonant);
            } else if (next == "u" && i + 2 < letters.size() && isFrontVowelLetter(letters[i + 2])) {
                add("\u0261", consonant);
                ++i;
            } else {
                add("\u0261", consonant);
            }
        } else if (letter == "j") {
            add("x", consonant);
        } else if (letter == "h") {
            if (i != 0 && !last)
                add("", consonant);
        } else if (letter == "l") {
            if (next == "l") {
                add("\u028E", consonant);
                ++i;
            } else {
                add("l", consonant);
            }
        } else if (letter == "r") {
            if (next == "r") {
                add("r", consonant);
                ++i;
            } else if (i == 0 || (!out.empty() && isTrillContext(out.back().phone))) {
                add("r", consonant);
            } else {
                add("\u027E", consonant);
            }
        } else if (letter == "\u00F1") {
            add("\u0272", consonant);
        } else if (letter == "v") {
            add("b", consonant);
        } else if (letter == "z") {
            add("\u03B8", consonant);
        } else if (letter == "x") {
            add("k", consonant);
            add("s", consonant);
        } else {
            add(letter, consonant);
        }
    }
    return out;
}

std::optional<std::vector<Syllable>> syllabify(std::vector<Segment>& segments) {
    using enum SegmentKind;
    const std::size_t count = segments.size();
    const auto kindAt = [&segments](std::size_t at) { return segments[at].kind; };
    if (count >= 1 && kindAt(0) == glide && (count == 1 || kindAt(1) == consonant))
        segments[0].kind = vowel;
    if (count >= 2) {
        for (std::size_t k = 1; k < count; ++k) {
            if (kindAt(k) != glide)
                continue;
            const bool isLast = k + 1 == count;
            if ((isLast && kindAt(k - 1) == consonant) ||
                (!isLast && kindAt(k - 1) == consonant && kindAt(k + 1) == consonant))
                segments[k].kind = vowel;
        }
        for (std::size_t k = 1; k + 1 < count; ++k) {
            if (kindAt(k) != glide || kindAt(k + 1) != vowel)
                continue;
            const std::string& before = segments[k - 1].phone;
            if (before != "l" && before != "r" && before != "\u027E")
                continue;
            if (k == 1 || kindAt(k - 2) == consonant || before == "r")
                segments[k].kind = vowel;
        }
        for (std::size_t k = 1; k < count; ++k) {
            if (kindAt(k - 1) == glide && kindAt(k) == glide)
                segments[k].kind = vowel;
        }
    }

    std::vector<std::vector<std::size_t>> nuclei;
    std::vector<std::size_t> current;
    bool holdsVowel = false;
    for (std::size_t k = 0; k < count; ++k) {
        if (kindAt(k) == consonant) {
            if (!current.empty())
                nuclei.push_back(std::move(current));
            current.clear();
            holdsVowel = false;
            continue;
        }
        if (kindAt(k) == vowel && holdsVowel) {
            nuclei.push_back(std::move(current));
            current.clear();
            holdsVowel = false;
        }
        current.push_back(k);
        holdsVowel = holdsVowel || kindAt(k) == vowel;
    }
    if (!current.empty())
        nuclei.push_back(std::move(current));
    if (nuclei.empty())
        return std::nullopt;

    std::vector<Syllable> result(nuclei.size());
    for (std::size_t n = 0; n < nuclei.size(); ++n)
        result[n].nucleus = nuclei[n];
    for (std::size_t k = 0; k < nuclei.front().front(); ++k)
        result.front().onset.push_back(k);
    for (std::size_t n = 0; n + 1 < nuclei.size(); ++n) {
        std::vector<std::size_t> between;
        for (std::size_t k = nuclei[n].back() + 1; k < nuclei[n + 1].front(); ++k)
            between.push_back(k);
        std::size_t onsetSize = between.size() <= 1 ? between.size() : 1;
        if (between.size() >= 2 &&
            isOnsetCluster(segments[between[between.size() - 2]].phone +
                           segments[between.back()].phone))
            onsetSize = 2;
        const std::size_t split = between.size() - onsetSize;
        result[n].coda.assign(between.begin(), between.begin() + static_cast<std::ptrdiff_t>(split));
        result[n + 1].onset.assign(between.begin() + static_cast<std::ptrdiff_t>(split),
                                   between.end());
    }
    for (std::size_t k = nuclei.back().back() + 1; k < count; ++k)
        result.back().coda.push_back(k);
    return result;
}

std::size_t stressedSyllable(std::string_view word, const std::vector<Segment>& segments,
                             const std::vector<Syllable>& syllables) {
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        for (const std::size_t k : syllables[i].nucleus) {
            if (segments[k].accented)
                return i;
        }
    }
    if (syllables.size() == 1)
        return 0;
    const char last = word.empty() ? '\0' : word.back();
    const bool penultimate = !word.empty() && std::string_view("aeiouns").find(last) !=
                                                  std::string_view::npos;
    return penultimate ? syllables.size() - 2 : syllables.size() - 1;
}

std::pair<std::string, std::string> splitNucleus(const std::vector<std::size_t>& nucleus,
                                                 const std::vector<Segment>& segments) {
    std::string before;
    std::string from;
    const std::size_t size = nucleus.size();
    if (size >= 2 && segments[nucleus[size - 1]].kind == SegmentKind::glide &&
        segments[nucleus[size - 2]].kind == SegmentKind::vowel) {
        const std::string_view symbol = diphthongSymbol(segments[nucleus[size - 2]].phone +
                                                        segments[nucleus[size - 1]].phone);
        if (!symbol.empty()) {
            for (std::size_t i = 0; i + 2 < size; ++i)
                before += written(segments[nucleus[i]]);
            return {before, std::string(symbol)};
        }
    }
    std::size_t main = size - 1;
    for (std::size_t i = 0; i < size; ++i) {
        if (segments[nucleus[i]].kind == SegmentKind::vowel) {
            main = i;
            break;
        }
    }
    for (std::size_t i = 0; i < size; ++i)
        (i < main ? before : from) += written(segments[nucleus[i]]);
    return {before, from};
}

}  // namespace korvane::speech::SpanishG2P::syllables
