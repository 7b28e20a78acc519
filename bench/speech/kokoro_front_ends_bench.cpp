// The Kokoro front ends against their speed figures: 1,000 English words through the English
// phonemizer (under 5 ms) and 1,000 French words through the French G2P (under 20 ms), every word
// answered by its lexicon; 1,000 Japanese characters through the tokenizer (under 10 ms) and the
// whole Japanese G2P; and opening a system dictionary of a published one's size (about 50 MB)
// with its checks (under 50 ms), and Debian's IPAdic itself when it is installed (opened, and
// the 1,000 characters tokenized over it). The other dictionaries are built here in the real
// byte layout. Each benchmark reports its figure's budget
// as the counter `budget_ms`.

#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/testing/temp_folder.h"
#include "speech/tts/french/french_g2p.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/japanese/japanese_g2p.h"
#include "speech/tts/japanese/japanese_mecab_dictionary.h"
#include "speech/tts/japanese/japanese_tokenizer.h"
#include "speech/tts/japanese/testing/mecab_dictionary_builder.h"
#include "speech/tts/kokoro/kokoro_ane_english_phonemizer.h"

namespace {

namespace fs = std::filesystem;
using namespace korvane::speech;

// `count` words of 3 to 9 letters from a fixed seed.
std::vector<std::string> words(std::size_t count, const std::vector<std::string>& letters) {
    std::mt19937 random(7);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < count; ++i) {
        std::string word;
        const std::size_t length = 3 + random() % 7;
        for (std::size_t k = 0; k < length; ++k)
            word += letters[random() % letters.size()];
        out.push_back(std::move(word));
    }
    return out;
}

std::vector<std::string> latinLetters() {
    std::vector<std::string> letters;
    for (char c = 'a'; c <= 'z'; ++c)
        letters.emplace_back(1, c);
    return letters;
}

std::string sentence(const std::vector<std::string>& list, const char* separator) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        text += list[i];
        text += i % 12 == 11 ? ", " : separator;
    }
    return text;
}

void BM_EnglishThousandWords(benchmark::State& state) {
    const std::vector<std::string> list = words(1000, latinLetters());
    PhonemeLexicon lower;
    for (const std::string& word : list)
        lower[word] = {"h", "ə", "l", "oʊ"};
    const KokoroAneEnglishPhonemizer phonemizer(lower, {{"A", {"ˈA"}}}, {}, {",", "."}, nullptr);
    const std::string text = sentence(list, " ");
    for (auto _ : state) {
        auto phonemes = phonemizer.phonemize(text);
        if (!phonemes) {
            state.SkipWithError(phonemes.error().message.c_str());
            return;
        }
        benchmark::DoNotOptimize(phonemes->data());
    }
    state.counters["budget_ms"] = 5;
}
BENCHMARK(BM_EnglishThousandWords)->Unit(benchmark::kMillisecond);

void BM_FrenchThousandWords(benchmark::State& state) {
    std::vector<std::string> letters = latinLetters();
    letters.insert(letters.end(), {"é", "è", "ê", "ç", "ô"});
    const std::vector<std::string> list = words(1000, letters);
    KokoroAneLexicon lexicon;
    for (const std::string& word : list)
        lexicon.lower[word] = "bɔ̃ʒuʁ";
    FrenchG2P g2p(lexicon, {});
    const std::string text = sentence(list, " ");
    for (auto _ : state) {
        auto phonemes = g2p.phonemize(text);
        if (!phonemes) {
            state.SkipWithError(phonemes.error().message.c_str());
            return;
        }
        benchmark::DoNotOptimize(phonemes->data());
    }
    state.counters["budget_ms"] = 20;
}
BENCHMARK(BM_FrenchThousandWords)->Unit(benchmark::kMillisecond);

struct JapaneseAssets {
    korvane::platform::testing::TempFolder folder;
    std::string text;

    JapaneseAssets() {
        korvane::speech::testing::writeJapaneseFrontEndAssets(folder.path());
        const char* pieces[] = {"日本語は", "こんにちは", "学校", "東京", "カタカナ", "、", "。"};
        std::mt19937 random(3);
        while (korvane::speech::synthesis_text::characters(text).size() < 1000)
            text += pieces[random() % std::size(pieces)];
    }
};

void BM_JapaneseThousandCharacters(benchmark::State& state) {
    static JapaneseAssets assets;
    auto dictionary = JapaneseMecabDictionary::load(assets.folder.path());
    if (!dictionary) {
        state.SkipWithError(dictionary.error().message.c_str());
        return;
    }
    const JapaneseTokenizer tokenizer(*dictionary);
    auto g2p = JapaneseG2P::load(assets.folder.path());
    const bool whole = state.range(0) == 1;
    for (auto _ : state) {
        if (whole) {
            auto phonemes = (*g2p)->phonemize(assets.text);
            benchmark::DoNotOptimize(phonemes);
        } else {
            auto split = tokenizer.tokenize(assets.text);
            benchmark::DoNotOptimize(split.data());
        }
    }
    state.SetLabel(whole ? "tokenizer and kana rules" : "tokenizer");
    state.counters["budget_ms"] = 10;
}
BENCHMARK(BM_JapaneseThousandCharacters)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A system dictionary of a published one's size: 2,000 surfaces of one to four kana and kanji,
// each with one token, and long feature strings that bring the file to about 50 MB. (The test
// builder's trie construction grows with the square of the trie, too slow for the 390,000
// surfaces of a published dictionary; opening maps the file and checks its sections, whatever
// the entries are.)
struct RealSizeDictionary {
    korvane::platform::testing::TempFolder folder;

    RealSizeDictionary() {
        korvane::speech::testing::writeSmallMecabDictionary(folder.path());
        std::map<std::string, std::vector<korvane::speech::testing::MecabToken>> entries;
        std::mt19937 random(11);
        const std::string padding(25'000, 'x');
        while (entries.size() < 2'000) {
            std::string surface;
            const std::size_t length = 1 + random() % 4;
            for (std::size_t k = 0; k < length; ++k) {
                const char32_t scalar =
                    random() % 2 ? 0x3041 + random() % 83 : 0x4E00 + random() % 3000;
                surface += korvane::speech::synthesis_text::utf8(scalar);
            }
            entries[surface] = {{1, 1, static_cast<std::int16_t>(random() % 5000),
                                 "\u540D\u8A5E,\u4E00\u822C,*,*,*,*," + surface + "," + padding}};
        }
        const std::string bytes = korvane::speech::testing::mecabDictionaryFile(entries, 4, 4);
        std::ofstream(folder.path() / "sys.dic", std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
};

void BM_OpenRealSizeSystemDictionary(benchmark::State& state) {
    static RealSizeDictionary dictionary;
    for (auto _ : state) {
        auto loaded = JapaneseMecabDictionary::load(dictionary.folder.path());
        if (!loaded) {
            state.SkipWithError(loaded.error().message.c_str());
            return;
        }
        benchmark::DoNotOptimize(loaded->get());
    }
    state.counters["bytes"] =
        static_cast<double>(fs::file_size(dictionary.folder.path() / "sys.dic"));
    state.counters["budget_ms"] = 50;
}
BENCHMARK(BM_OpenRealSizeSystemDictionary)->Unit(benchmark::kMillisecond);

// Debian's IPAdic compiled to UTF-8 (mecab-ipadic-utf8, installed by scripts/bootstrap):
// a published 49 MB sys.dic with its unknown words, classes and 1316 x 1316 matrix.
void BM_OpenDebianIpadic(benchmark::State& state) {
    const fs::path folder = "/var/lib/mecab/dic/ipadic-utf8";
    if (!fs::exists(folder / "sys.dic")) {
        state.SkipWithError("mecab-ipadic-utf8 is not installed");
        return;
    }
    for (auto _ : state) {
        auto loaded = JapaneseMecabDictionary::load(folder);
        if (!loaded) {
            state.SkipWithError(loaded.error().message.c_str());
            return;
        }
        benchmark::DoNotOptimize(loaded->get());
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(folder / "sys.dic"));
    state.counters["budget_ms"] = 50;
}
BENCHMARK(BM_OpenDebianIpadic)->Unit(benchmark::kMillisecond);

// The same 1,000 characters tokenized over Debian's IPAdic: a lattice over 390,000 words and
// its 1316 x 1316 connection costs.
void BM_JapaneseThousandCharactersOverIpadic(benchmark::State& state) {
    static JapaneseAssets assets;
    auto dictionary = JapaneseMecabDictionary::load("/var/lib/mecab/dic/ipadic-utf8");
    if (!dictionary) {
        state.SkipWithError("mecab-ipadic-utf8 is not installed");
        return;
    }
    const JapaneseTokenizer tokenizer(*dictionary);
    for (auto _ : state) {
        auto split = tokenizer.tokenize(assets.text);
        benchmark::DoNotOptimize(split.data());
    }
    state.counters["budget_ms"] = 10;
}
BENCHMARK(BM_JapaneseThousandCharactersOverIpadic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
