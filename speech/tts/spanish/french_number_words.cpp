// French cardinal words (vingt et un, soixante et onze, quatre-vingts, mille et un, deux cents
// millions) for the number expansion of the Kokoro engine's French voices.

#include <array>
#include <string>

#include "speech/tts/spanish/spanish_g2p.h"

namespace korvane::speech::SpanishG2P {

namespace {

constexpr std::array<const char*, 20> kFrenchUnits{
    "z\u00E9ro", "un",     "deux",     "trois",    "quatre",  "cinq",     "six",
    "sept",      "huit",   "neuf",     "dix",      "onze",    "douze",    "treize",
    "quatorze",  "quinze", "seize",    "dix-sept", "dix-huit", "dix-neuf"};
constexpr std::array<const char*, 7> kFrenchTens{"",        "",          "vingt",  "trente",
                                                 "quarante", "cinquante", "soixante"};

}  // namespace

std::string frenchBelowHundred(std::int64_t n) {
    if (n < 20)
        return kFrenchUnits[static_cast<std::size_t>(n)];
    const auto t = static_cast<std::size_t>(n / 10);
    const auto u = static_cast<std::size_t>(n % 10);
    if (t <= 6) {
        if (u == 0)
            return kFrenchTens[t];
        if (u == 1)
            return std::string(kFrenchTens[t]) + " et un";
        return std::string(kFrenchTens[t]) + "-" + kFrenchUnits[u];
    }
    if (t == 7)
        return u == 1 ? "soixante et onze" : std::string("soixante-") + kFrenchUnits[10 + u];
    if (t == 8)
        return u == 0 ? "quatre-vingts" : std::string("quatre-vingt-") + kFrenchUnits[u];
    return std::string("quatre-vingt-") + kFrenchUnits[10 + u];
}

std::string frenchBelowThousand(std::int64_t n) {
    const std::int64_t rest = n % 100;
    std::string words;
    if (n >= 100 && n <= 199)
        words = "cent";
    else if (n >= 200)
        words = std::string(kFrenchUnits[static_cast<std::size_t>(n / 100)]) +
                (rest != 0 ? " cent" : " cents");
    if (n == 0 || rest > 0) {
        if (!words.empty())
            words += ' ';
        words += frenchBelowHundred(rest);
    }
    return words;
}

std::string frenchCardinal(std::int64_t n) {
    if (n < 1000)
        return frenchBelowThousand(n);
    if (n < 1'000'000) {
        const std::int64_t thousands = n / 1000;
        const std::int64_t rest = n % 1000;
        std::string words = thousands == 1 ? "mille" : frenchBelowThousand(thousands) + " mille";
        if (rest == 0)
            return words;
        if (thousands == 1 && rest == 1)
            return words + " et un";
        return words + " " + frenchBelowThousand(rest);
    }
    const bool millions = n < 1'000'000'000;
    const std::int64_t unit = millions ? 1'000'000 : 1'000'000'000;
    const std::int64_t count = n / unit;
    std::string words = count == 1 ? (millions ? "un million" : "un milliard")
                                   : frenchCardinal(count) + (millions ? " millions" : " milliards");
    if (n % unit != 0)
        words += " " + frenchCardinal(n % unit);
    return words;
}

}  // namespace korvane::speech::SpanishG2P
