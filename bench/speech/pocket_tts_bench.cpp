// PocketTTS against its speed figures: chunking 10,000 characters of text (under 50 ms). The
// SentencePiece model is built here from the words of the text and their prefixes, letters and
// the 256 byte pieces, about the size a trainer writes for one language. Each benchmark reports
// its figure's budget as the counter `budget_ms` beside its time.

#include <benchmark/benchmark.h>

#include <cstring>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "speech/tts/pockettts/pocket_tts_text_chunking.h"

namespace {

using namespace korvane::speech;

const char* const kSentences[] = {
    "On the 21st of May the train left platform 9 with 1,250 passengers aboard. ",
    "Dr. Smith said that about 3.5 percent of them, mostly students, were late; nobody minded. ",
    "Hello world, how are you doing today? The quick brown fox jumps over the lazy dog! ",
    "A very long sentence without any stop that simply goes on and on with words and more "
    "words until the reader wonders whether it will ever end or keep running past the edge "
    "of the page into the margin and beyond it ",
};

std::string benchText(std::size_t bytes) {
    std::string text;
    for (std::size_t i = 0; text.size() < bytes; ++i)
        text += kSentences[i % std::size(kSentences)];
    return text.substr(0, bytes);
}

void pushVarint(std::string& out, std::uint64_t value) {
    while (value >= 0x80) {
        out += static_cast<char>(value | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

SentencePieceTokenizer benchTokenizer() {
    std::set<std::string> pieces;
    std::string word;
    for (const char c : benchText(2000) + " ") {
        if (c != ' ') {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        for (std::size_t length = 1; length <= word.size() && length <= 10; ++length) {
            pieces.insert("\u2581" + word.substr(0, length));
            pieces.insert(word.substr(word.size() - length));
        }
        word.clear();
    }
    for (int byte = 0; byte < 256; ++byte) {
        char name[8];
        std::snprintf(name, sizeof name, "<0x%02X>", byte);
        pieces.insert(name);
    }
    std::string bytes;
    float score = -1;
    for (const std::string& piece : pieces) {
        std::string message = "\x0A";
        pushVarint(message, piece.size());
        message += piece;
        message += '\x15';
        score -= 0.001f;
        char raw[4];
        std::memcpy(raw, &score, 4);
        message.append(raw, 4);
        bytes += '\x0A';
        pushVarint(bytes, message.size());
        bytes += message;
    }
    return SentencePieceTokenizer::create(
               std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))
        .value();
}

void reportBudget(benchmark::State& state, double budgetSeconds) {
    state.counters["budget_ms"] = budgetSeconds * 1e3;
}

void BM_PocketTtsChunkTenThousandCharacters(benchmark::State& state) {
    const SentencePieceTokenizer tokenizer = benchTokenizer();
    const std::string text = benchText(10000);
    std::size_t chunks = 0;
    for (auto _ : state) {
        // A shipped voice of 125 positions and the budget that leaves.
        const auto result =
            PocketTtsSynthesizer::chunkText(text, tokenizer, 386, 125, PocketTtsLanguage::english);
        chunks = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["chunks"] = static_cast<double>(chunks);
    state.counters["pieces"] = static_cast<double>(tokenizer.pieces().size());
    reportBudget(state, 50e-3);
}
BENCHMARK(BM_PocketTtsChunkTenThousandCharacters)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
