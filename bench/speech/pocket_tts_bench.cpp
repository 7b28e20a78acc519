// PocketTTS against its speed figures: chunking 10,000 characters of text (under 50 ms), the
// work per frame outside the models (under 0.5 ms) and the first frame of a synthesis (under
// 50 ms) over stand-in models that answer at once (they hand the cache tensors back as they
// came, as the real ones hand back new ones), the copy of a 24-layer attention cache (under
// 30 ms) and the post filter over 60 s of audio (under 5 ms). The SentencePiece model is built
// here from the words of the text and their prefixes, letters and the 256 byte pieces, about the
// size a trainer writes for one language. Each benchmark reports its figure's budget as the
// counter `budget_ms` beside its time.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/testing/temp_folder.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "speech/app_logger.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/pockettts/synthesis/pocket_tts_kv_cache.h"
#include "speech/tts/pockettts/models/pocket_tts_model_store.h"
#include "speech/tts/pockettts/synthesis/pocket_tts_synthesizer.h"
#include "speech/tts/pockettts/synthesis/pocket_tts_text_chunking.h"
#include "speech/tts/pockettts/testing/pocket_tts_pack_fixture.h"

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

namespace ml = korvane::platform::ml;
using Features = ml::DictionaryFeatureProvider::Features;

constexpr int kBenchLayers = 6;

ml::FeatureDescription benchFeature(std::string name, std::vector<std::int64_t> shape = {}) {
    ml::FeatureDescription described;
    described.name = std::move(name);
    described.shape = std::move(shape);
    if (!described.shape.empty())
        described.dataType = ml::MultiArrayDataType::Float32;
    return described;
}

ml::FeatureValue benchArray(std::vector<std::int64_t> shape, float value) {
    auto array = ml::MultiArray::create(std::move(shape), ml::MultiArrayDataType::Float32).value();
    std::fill(array->dataAs<float>(), array->dataAs<float>() + array->count(), value);
    return ml::FeatureValue::fromMultiArray(array);
}

float benchValue(const ml::FeatureProvider& in, const char* name) {
    return in.featureValue(name)->multiArrayValue()->dataAs<float>()[0];
}

// The caches handed back as they came, every counter advanced by `step`.
void passCaches(const ml::FeatureProvider& in, Features& out, float step) {
    for (int layer = 0; layer < kBenchLayers; ++layer) {
        out.emplace(fmt::format("new_cache_{}_x", 2 * layer + 1),
                    *in.featureValue(fmt::format("cache{}", layer)));
        out.emplace(
            fmt::format("new_position_{}", layer),
            benchArray({1}, benchValue(in, fmt::format("position{}", layer).c_str()) + step));
    }
}

void registerPocketStandIns() {
    ml::ModelDescription cond;
    ml::ModelDescription flow;
    for (const char* name : {"conditioning", "valid_len"})
        cond.inputs.push_back(benchFeature(name));
    for (const char* name : {"sequence", "bos_emb"})
        flow.inputs.push_back(benchFeature(name));
    for (int layer = 0; layer < kBenchLayers; ++layer) {
        for (ml::ModelDescription* model : {&cond, &flow}) {
            model->inputs.push_back(benchFeature(fmt::format("cache{}", layer)));
            model->inputs.push_back(benchFeature(fmt::format("position{}", layer)));
            model->outputs.push_back(
                benchFeature(fmt::format("new_cache_{}_x", 2 * layer + 1), {2, 1, 512, 16, 64}));
            model->outputs.push_back(benchFeature(fmt::format("new_position_{}", layer), {1}));
        }
    }
    flow.outputs.push_back(benchFeature("hidden", {1, 1, 1024}));
    flow.outputs.push_back(benchFeature("eos", {1, 1, 1}));
    ml::registerTestModelForTest(
        "bench-pocket-cond", cond,
        [](const ml::FeatureProvider& in, ml::ModelState::Buffers&) -> korvane::Result<Features> {
            Features out;
            passCaches(in, out, benchValue(in, "valid_len"));
            return out;
        });
    const ml::FeatureValue hidden = benchArray({1, 1, 1024}, 0.01f);
    const ml::FeatureValue eos = benchArray({1, 1, 1}, -10.0f);
    ml::registerTestModelForTest(
        "bench-pocket-flow", flow,
        [hidden, eos](const ml::FeatureProvider& in,
                      ml::ModelState::Buffers&) -> korvane::Result<Features> {
            Features out{{"hidden", hidden}, {"eos", eos}};
            passCaches(in, out, 1.0f);
            return out;
        });
    ml::ModelDescription decoder;
    decoder.inputs = {benchFeature("transformer_out"), benchFeature("latent_init")};
    decoder.outputs = {benchFeature("latent_final", {1, 32})};
    ml::registerTestModelForTest(
        "bench-pocket-decoder", decoder,
        [](const ml::FeatureProvider& in, ml::ModelState::Buffers&) -> korvane::Result<Features> {
            return Features{{"latent_final", *in.featureValue("latent_init")}};
        });
    ml::ModelDescription mimi;
    mimi.inputs = {benchFeature("latent"), benchFeature("upsample_partial", {1, 4})};
    mimi.outputs = {benchFeature("audio", {1, 1, 1920}), benchFeature("var_1", {1, 4})};
    const ml::FeatureValue audio = benchArray({1, 1, 1920}, 0.1f);
    ml::registerTestModelForTest(
        "bench-pocket-mimi", mimi,
        [audio](const ml::FeatureProvider& in,
                ml::ModelState::Buffers&) -> korvane::Result<Features> {
            return Features{{"audio", audio}, {"var_1", *in.featureValue("upsample_partial")}};
        });
}

// A cached English pack of stand-ins with the fixture's constants and voice, loaded.
struct PocketBenchPack {
    korvane::speech::testing::SimSpeechEnvironment environment;
    korvane::testing::TempFolder folder;
    std::unique_ptr<PocketTtsModelStore> store;
    PocketTtsVoiceData voice;

    PocketBenchPack() {
        // The synthesis logs each chunk at info level; only warnings are of interest here.
        AppLogger::setMinimumLevel(AppLogger::Level::warning);
        registerPocketStandIns();
        const auto pack = folder.path() / "Models" / "pocket-tts" / "v2.1" / "english";
        const std::pair<const char*, const char*> bundles[] = {
            {"cond_prefill.mlmodelc", "bench-pocket-cond"},
            {"flowlm_step.mlmodelc", "bench-pocket-flow"},
            {"flow_decoder_fused.mlmodelc", "bench-pocket-decoder"},
            {"mimi_decoder.mlmodelc", "bench-pocket-mimi"},
        };
        for (const auto& [bundle, program] : bundles)
            korvane::platform::testing::writeCompiledModelFolder(
                pack / bundle, korvane::platform::testing::metadataFor(std::string(program)));
        korvane::speech::testing::writeTinyConstants(
            pack, {}, {.layers = kBenchLayers, .positions = 125, .offset = 125});
        store = std::make_unique<PocketTtsModelStore>(
            PocketTtsLanguage::english, PocketTtsResourceDownloader::Access{folder.path(), {}});
        if (auto loaded = store->loadIfNeeded(); !loaded) {
            std::fprintf(stderr, "pack: %s\n", loaded.error().message.c_str());
            std::abort();
        }
        voice = store->voiceData("alba").value();
    }
};

PocketBenchPack& benchPack() {
    static PocketBenchPack pack;
    return pack;
}

using BenchClock = std::chrono::steady_clock;

double secondsBetween(BenchClock::time_point from, BenchClock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

void BM_PocketTtsFirstFrame(benchmark::State& state) {
    auto& pack = benchPack();
    PocketTtsSynthesizer::StreamRequest request;
    request.seed = 1;
    for (auto _ : state) {
        const auto start = BenchClock::now();
        auto stream = PocketTtsSynthesizer::synthesizeStreaming(
                          *pack.store, "Hello there, how are you doing today?", pack.voice, request)
                          .value();
        auto frame = stream->next();
        state.SetIterationTime(secondsBetween(start, BenchClock::now()));
        benchmark::DoNotOptimize(frame);
    }
    reportBudget(state, 50e-3);
}
BENCHMARK(BM_PocketTtsFirstFrame)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_PocketTtsWorkPerFrame(benchmark::State& state) {
    auto& pack = benchPack();
    PocketTtsSynthesizer::StreamRequest request;
    request.seed = 1;
    int frames = 0;
    for (auto _ : state) {
        // No end of speech: the text's estimate of 112 frames ends the chunk.
        auto stream = PocketTtsSynthesizer::synthesizeStreaming(
                          *pack.store, "one two three four five six seven", pack.voice, request)
                          .value();
        (void)stream->next();
        const auto start = BenchClock::now();
        frames = 0;
        while (auto frame = stream->next()) {
            if (!*frame)
                break;
            ++frames;
        }
        state.SetIterationTime(secondsBetween(start, BenchClock::now()) / std::max(frames, 1));
    }
    state.counters["frames"] = frames + 1;
    reportBudget(state, 0.5e-3);
}
BENCHMARK(BM_PocketTtsWorkPerFrame)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

void BM_PocketTtsCopy24LayerCache(benchmark::State& state) {
    const auto cache = PocketTtsSynthesizer::makeEmptyKVCache(24, false).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(PocketTtsSynthesizer::copyKVCache(cache));
    reportBudget(state, 30e-3);
}
BENCHMARK(BM_PocketTtsCopy24LayerCache)->Unit(benchmark::kMillisecond);

void BM_PocketTtsPostFilterSixtySeconds(benchmark::State& state) {
    std::vector<float> samples(60 * 24000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.01f);
    for (auto _ : state) {
        // Filtering the same buffer again and again: its level stays near the sine's.
        PocketTtsSynthesizer::applyPostFilter(samples);
        benchmark::DoNotOptimize(samples.data());
    }
    reportBudget(state, 5e-3);
}
BENCHMARK(BM_PocketTtsPostFilterSixtySeconds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
