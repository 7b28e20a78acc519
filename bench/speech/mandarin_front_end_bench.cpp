// The Mandarin front end against its speed figures, over tables of the real assets' size built
// here: readings for the 20,902 characters of the unified block (every seventh one polyphonic),
// 100,000 phrases of two to four characters, and Jieba emissions for every character. Loading
// (parsing the two dictionary payloads and the three Jieba tables) must take under 200 ms, and
// 1,000 characters of text under 20 ms through the whole pipeline (numbers, segmentation,
// sandhi, symbols). Each benchmark reports its budget as `budget_ms`.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "core/text/utf8_sequence.h"
#include "speech/tts/mandarin/mandarin_g2p.h"
#include "speech/tts/mandarin/mandarin_jieba_hmm.h"
#include "speech/tts/mandarin/mandarin_pinyin_dict.h"

namespace {

using namespace korvane::speech;

constexpr char32_t kFirst = 0x4E00;
constexpr char32_t kLast = 0x9FA5;
const char* const kReadings[] = {"zh\u014Dng", "gu\u00F3", "r\u00E9n", "h\u01CEo", "n\u01D0",
                                 "w\u01D2",    "men",      "sh\u00EC", "y\u012B",  "b\u00F9"};

std::string utf8(char32_t scalar) {
    std::string out;
    korvane::appendUtf8(out, scalar);
    return out;
}

void appendReading(std::string& out, const char* reading) {
    out += static_cast<char>(std::char_traits<char>::length(reading));
    out += reading;
}

struct Assets {
    std::string singles;
    std::string phrases;
    MandarinJiebaHmmTables::Serialized jieba;
};

const Assets& assets() {
    static const Assets built = [] {
        Assets files;
        std::mt19937 random(37);
        for (char32_t c = kFirst; c <= kLast; ++c) {
            for (int i = 0; i < 4; ++i)
                files.singles += static_cast<char>((c >> (8 * i)) & 0xFF);
            const int count = c % 7 == 0 ? 2 : 1;
            files.singles += static_cast<char>(count);
            for (int k = 0; k < count; ++k)
                appendReading(files.singles, kReadings[(c + k) % std::size(kReadings)]);
        }
        for (int p = 0; p < 100000; ++p) {
            const int length = 2 + static_cast<int>(random() % 3);
            std::string phrase;
            for (int k = 0; k < length; ++k)
                phrase += utf8(kFirst + random() % (kLast - kFirst + 1));
            files.phrases += static_cast<char>(phrase.size() & 0xFF);
            files.phrases += static_cast<char>(phrase.size() >> 8);
            files.phrases += phrase;
            files.phrases += static_cast<char>(length);
            for (int k = 0; k < length; ++k)
                appendReading(files.phrases, kReadings[random() % std::size(kReadings)]);
        }
        MandarinJiebaHmmTables tables;
        tables.start = {-0.26, -3.14e38, -3.14e38, -1.46};
        tables.trans = {{{-3.14e38, -0.92, -0.51, -3.14e38},
                         {-3.14e38, -1.26, -0.33, -3.14e38},
                         {-0.59, -3.14e38, -3.14e38, -0.81},
                         {-0.72, -3.14e38, -3.14e38, -0.67}}};
        for (char32_t c = kFirst; c <= kLast; ++c) {
            const double shift = static_cast<double>(c % 13) / 4.0;
            tables.emit[c] = {-8.0 - shift, -9.0 + shift / 2, -8.5 - shift / 3, -7.5 - shift / 5};
        }
        files.jieba = tables.serialized();
        return files;
    }();
    return built;
}

MandarinG2P loaded() {
    const Assets& files = assets();
    MandarinG2P g2p;
    g2p.dict = std::make_shared<const MandarinPinyinDict>(
        MandarinPinyinDict::parsePhrases(files.phrases).value(),
        MandarinPinyinDict::parseSingles(files.singles).value());
    g2p.jiebaHmm = MandarinJiebaHmm{
        MandarinJiebaHmmTables::parse(files.jieba.start, files.jieba.trans, files.jieba.emit)
            .value()};
    return g2p;
}

void BM_MandarinLoadTables(benchmark::State& state) {
    assets();
    for (auto _ : state)
        benchmark::DoNotOptimize(loaded());
    state.counters["budget_ms"] = 200;
}
BENCHMARK(BM_MandarinLoadTables)->Unit(benchmark::kMillisecond);

void BM_MandarinThousandCharacters(benchmark::State& state) {
    const MandarinG2P g2p = loaded();
    std::mt19937 random(11);
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        if (i % 40 == 39)
            text += "\uFF0C";
        else if (i % 97 == 0)
            text += "2024";
        else
            text += utf8(kFirst + random() % (kLast - kFirst + 1));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(g2p.phonemize(text));
    state.counters["budget_ms"] = 20;
}
BENCHMARK(BM_MandarinThousandCharacters)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
