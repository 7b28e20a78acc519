// The synthesis text front end against its speed figures: SentencePiece over 1,000 characters
// (under 1 ms), the English normaliser and SSML over 10 kB (under 20 ms each) and 10 s of 24 kHz
// post-processing (under 5 ms). The SentencePiece model is built here: the pieces of an English
// vocabulary of about 6,000 entries (every word of the text and its prefixes, letters, and the 256
// byte pieces), as a trainer would write them. Each benchmark reports its figure's budget as the
// counter `budget_ms` beside its time.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "speech/tts/frontend/audio_post_processor.h"
#include "speech/tts/frontend/english_text_normalizer.h"
#include "speech/tts/frontend/sentence_piece_tokenizer.h"
#include "speech/tts/frontend/ssml_processor.h"

namespace {

using namespace korvane::speech;

const char* const kSentences[] = {
    "On 12/25/2024 at 3:45pm the 21st train left platform 9 with 1,250 passengers. ",
    "In the 1980s about 3.14 percent of 007 agents drove 42 cars, said Dr. Smith. ",
    "Café owners naïvely priced the crème brûlée at 12 euros in 1999, then 2150. ",
    "Hello world, how are you doing today? The quick brown fox jumps over it. ",
};

std::string textOf(std::size_t bytes) {
    std::string text;
    for (std::size_t i = 0; text.size() < bytes; ++i)
        text += kSentences[i % std::size(kSentences)];
    return text.substr(0, bytes);
}

std::string ssmlOf(std::size_t bytes) {
    std::string text = "<speak>";
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        text += kSentences[i % std::size(kSentences)];
        text += "<phoneme alphabet=\"ipa\" ph=\"t \u0259 m \u0251 t o\u028A\">tomato</phoneme> ";
        text += "<say-as interpret-as=\"date\" format=\"mdy\">12/25/2024</say-as> ";
        text += "<sub alias=\"World Wide Web\">WWW</sub> ";
    }
    return text + "</speak>";
}

void putVarint(std::vector<std::uint8_t>& out, std::uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

std::vector<std::uint8_t> modelBytes() {
    std::set<std::string> pieces;
    std::string word;
    const std::string text = textOf(4000);
    // Prefixes and suffixes that end and start on whole UTF-8 characters.
    const auto isContinuation = [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    };
    const auto addWord = [&](const std::string& w) {
        for (std::size_t length = 1; length <= w.size() && length <= 10; ++length) {
            if (length == w.size() || !isContinuation(w[length]))
                pieces.insert("\u2581" + w.substr(0, length));
            if (!isContinuation(w[w.size() - length]))
                pieces.insert(w.substr(w.size() - length));
        }
    };
    for (const char c : text) {
        if (c == ' ') {
            addWord(word);
            word.clear();
        } else {
            word += c;
        }
    }
    for (char c = 'a'; c <= 'z'; ++c)
        pieces.insert(std::string(1, c));
    for (int byte = 0; byte < 256; ++byte) {
        char name[8];
        std::snprintf(name, sizeof name, "<0x%02X>", byte);
        pieces.insert(name);
    }
    std::vector<std::uint8_t> out;
    float score = -1;
    for (const std::string& piece : pieces) {
        std::vector<std::uint8_t> message{0x0A};
        putVarint(message, piece.size());
        message.insert(message.end(), piece.begin(), piece.end());
        message.push_back(0x15);
        std::uint8_t raw[4];
        score -= 0.001f;
        std::memcpy(raw, &score, 4);
        message.insert(message.end(), raw, raw + 4);
        out.push_back(0x0A);
        putVarint(out, message.size());
        out.insert(out.end(), message.begin(), message.end());
    }
    return out;
}

// The figure's budget beside the measured time, in milliseconds.
void reportBudget(benchmark::State& state, double budgetSeconds) {
    state.counters["budget_ms"] = budgetSeconds * 1e3;
}

void BM_SentencePieceThousandCharacters(benchmark::State& state) {
    const SentencePieceTokenizer tokenizer = SentencePieceTokenizer::create(modelBytes()).value();
    const std::string text = textOf(1000);
    state.counters["pieces"] = static_cast<double>(tokenizer.pieces().size());
    for (auto _ : state)
        benchmark::DoNotOptimize(tokenizer.tokenize(text));
    reportBudget(state, 1e-3);
}
BENCHMARK(BM_SentencePieceThousandCharacters)->Unit(benchmark::kMicrosecond);

void BM_EnglishNormalizerTenKilobytes(benchmark::State& state) {
    const std::string text = textOf(10 * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(EnglishTextNormalizer::normalize(text));
    reportBudget(state, 20e-3);
}
BENCHMARK(BM_EnglishNormalizerTenKilobytes)->Unit(benchmark::kMillisecond);

void BM_SSMLTenKilobytes(benchmark::State& state) {
    const std::string text = ssmlOf(10 * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(SSMLProcessor::process(text));
    reportBudget(state, 20e-3);
}
BENCHMARK(BM_SSMLTenKilobytes)->Unit(benchmark::kMillisecond);

// A megabyte of text through the normaliser: no bound is set, it must simply finish.
void BM_EnglishNormalizerOneMegabyte(benchmark::State& state) {
    const std::string text = textOf(1 << 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(EnglishTextNormalizer::normalize(text));
}
BENCHMARK(BM_EnglishNormalizerOneMegabyte)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PostProcessingTenSeconds(benchmark::State& state) {
    std::vector<float> samples(240000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.05f);
    for (auto _ : state) {
        AudioPostProcessor::process(samples, 24000, -6, true);
        benchmark::ClobberMemory();
    }
    reportBudget(state, 5e-3);
}
BENCHMARK(BM_PostProcessingTenSeconds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
