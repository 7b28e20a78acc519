// Where LuxTTS puts the primary stress of 1,000 everyday English words (speech/everyday_words.txt:
// function words, dates, the home, work and travel, verbs and their past forms), against
// espeak-ng's American English on the same words, each spoken alone. A word of more than one
// syllable agrees when both stress the same syllable, counted from the start. The goal: every word
// the pronunciation dictionary holds stressed where the dictionary marks it, so that rules guess
// only for the words it lacks; the agreement with espeak-ng shows how often the two now differ.
//
// By default the lexicon the build installs beside this program is read; each
// `--resources=<folder>` reads the lexicon and rules of another resource folder instead (an
// earlier build's, for a before and after in one run), one line per folder in the order given.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/testing/peer_process.h"
#include "speech/package_resources.h"
#include "speech/tts/luxtts/luxtts_g2p.h"

namespace {

namespace fs = std::filesystem;
using korvane::speech::LuxTtsG2p;

std::vector<std::string> everydayWords() {
    std::vector<std::string> words;
    std::ifstream in(KORVANE_BENCH_STRESS_WORDS);
    for (std::string word; std::getline(in, word);) {
        if (!word.empty())
            words.push_back(word);
    }
    return words;
}

// The next scalar of `text` at `at`, which moves past it.
char32_t nextScalar(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t scalar = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int i = 1; i < length && at + i < text.size(); ++i)
        scalar = (scalar << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    at += length;
    return scalar;
}

bool isVowel(char32_t c) {
    static constexpr std::u32string_view vowels =
        U"aeiouyæɐɑɒɔəɚɛɜɘɞɤɨɪɯɵʉʊʌʏᵻøœ";
    return vowels.find(c) != std::u32string_view::npos;
}

// A pronunciation's syllables and the one its primary mark stands before (none without one).
// A run of vowels is one syllable (diphthongs, and long vowels with their mark), and so is a
// consonant under the syllabic mark ("bˈʌʔn̩").
struct Stress {
    int syllables = 0;
    std::optional<int> primary;
};

Stress stressOf(std::string_view ipa) {
    Stress stress;
    bool inVowel = false;
    for (std::size_t at = 0; at < ipa.size();) {
        const char32_t c = nextScalar(ipa, at);
        if (c == U'ˈ') {
            if (!stress.primary)
                stress.primary = stress.syllables;
            inVowel = false;
        } else if (isVowel(c)) {
            stress.syllables += inVowel ? 0 : 1;
            inVowel = true;
        } else if (c == U'\u0329') {
            ++stress.syllables;
            inVowel = false;
        } else if (c != U'ː' && c != U'ˌ') {
            inVowel = false;
        }
    }
    return stress;
}

// espeak-ng's pronunciation of each word, each said as a sentence of its own.
std::optional<std::vector<std::string>> espeakPronunciations(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& word : words)
        text += word + ".\n";
    const auto run = korvane::bench::runProcess({"espeak-ng", "-q", "--ipa", "-v", "en-us", text});
    if (run.exitCode != 0)
        return std::nullopt;
    std::vector<std::string> lines;
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find_first_not_of(' ');
        if (first != std::string::npos)
            lines.push_back(line.substr(first));
    }
    if (lines.size() != words.size())
        return std::nullopt;
    return lines;
}

void compare(const std::string& label, const LuxTtsG2p& g2p, const std::vector<std::string>& words,
             const std::vector<std::string>& espeak) {
    int polysyllabic = 0;
    std::vector<std::string> differing;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string ours = g2p.phonemize(words[i]);
        const Stress mine = stressOf(ours);
        if (mine.syllables < 2)
            continue;
        ++polysyllabic;
        if (mine.primary != stressOf(espeak[i]).primary)
            differing.push_back(words[i] + " " + ours + " (" + espeak[i] + ")");
    }
    std::printf("%6zu %13d %14zu %9.1f %%  %s\n", words.size(), polysyllabic, differing.size(),
                polysyllabic > 0 ? 100.0 * (polysyllabic - static_cast<int>(differing.size())) /
                                       polysyllabic
                                 : 0.0,
                label.c_str());
    std::string list;
    for (const auto& word : differing)
        list += "  " + word + "\n";
    std::printf("%s", list.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> folders;
    for (int i = 1; i < argc; ++i) {
        constexpr std::string_view flag = "--resources=";
        if (std::string_view(argv[i]).starts_with(flag)) {
            folders.emplace_back(argv[i] + flag.size());
        } else {
            std::fprintf(stderr, "usage: %s [--resources=<folder>]...\n", argv[0]);
            return 2;
        }
    }
    if (folders.empty()) {
        const auto installed = korvane::speech::packageResourceFolder();
        if (!installed) {
            std::fprintf(stderr, "no resource folder beside the benchmark\n");
            return 1;
        }
        folders.push_back(*installed);
    }
    const auto words = everydayWords();
    const auto espeak = espeakPronunciations(words);
    if (words.empty() || !espeak) {
        std::fprintf(stderr, "espeak-ng did not answer one line per word\n");
        return 1;
    }
    std::printf("Primary stress against espeak-ng (en-us), %zu everyday words; the words whose "
                "stress differs follow each line as ours (espeak-ng's)\n",
                words.size());
    std::printf("goal: each word the dictionary holds stressed where it marks it; rules only for "
                "the words it lacks\n");
    std::printf("%6s %13s %14s %11s  %s\n", "words", "polysyllabic", "other primary",
                "agreement", "resources");
    for (const auto& folder : folders) {
        auto g2p = LuxTtsG2p::load(folder / LuxTtsG2p::lexiconResource,
                                   folder / LuxTtsG2p::rulesResource);
        if (!g2p) {
            std::fprintf(stderr, "%s: %s\n", folder.c_str(), g2p.error().message.c_str());
            return 1;
        }
        compare(folder.string(), *g2p, words, *espeak);
    }
    return 0;
}
