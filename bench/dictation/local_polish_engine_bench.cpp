// The on-device polish engine over the prebuilt llama.cpp library with the tests' generated GGUF
// model (2 layers, 64 wide, 356 tokens): loading a model with the engine's parameters (context
// 8192, batch 2048, the engine's thread count), one whole reply to a dictation under the real
// clean-up prompt (about 4,100 prompt tokens, since the tiny vocabulary spells text letter by
// letter), one reply under a short prompt, and generation speed on a model that never stops. The
// tiny model measures the engine's own overhead and llama.cpp's fixed costs, not a real model's.
// The engine's thread count is the default; BENCH_THREADS=n runs with n threads instead (on a busy
// machine ggml's spinning worker threads cost far more than the tiny model's arithmetic).

#include <benchmark/benchmark.h>

#include <future>
#include <optional>
#include <thread>

#include "core/scheduling/serial_queue.h"
#include "core/testing/temp_folder.h"
#include "dictation/engines/local/llama_chat_session.h"
#include "dictation/engines/local/llama_library.h"
#include "dictation/engines/local/llama_polish_engine.h"
#include "dictation/engines/local/testing/tiny_gguf_model.h"
#include "dictation/polish/polish_prompts.h"

namespace korvane {
namespace {

const std::string kDictation =
    "so um i think we should move the meeting to thursday and ask the team about the new build "
    "uh before friday";

int engineThreads() {
    if (const char* forced = std::getenv("BENCH_THREADS"))
        return std::atoi(forced);
    return localModelThreadCount(std::nullopt, std::max(1U, std::thread::hardware_concurrency()));
}

const LlamaLibrary& library() {
    static const LlamaLibrary* opened = [] {
        auto result = LlamaLibrary::open();
        if (!result) {
            std::fprintf(stderr, "%s\n", result.error().message.c_str());
            std::exit(1);
        }
        return *result;
    }();
    return *opened;
}

struct ModelFile {
    testing::TempFolder folder;
    std::filesystem::path path;
    explicit ModelFile(testing::TinyGgufModel model = {}) : path(folder.path() / "tiny.gguf") {
        testing::writeTinyGgufModel(path, model);
    }
};

std::unique_ptr<LlamaChatSession> load(const std::filesystem::path& file,
                                       std::uint32_t context = 8192) {
    auto session = LlamaChatSession::load(library(), file, {context, 2048, engineThreads()},
                                          {{"system", std::string(dictationCleanupPrompt())}});
    if (!session) {
        std::fprintf(stderr, "%s\n", session.error().message.c_str());
        std::exit(1);
    }
    return std::move(*session);
}

void BM_LocalModelLoad(benchmark::State& state) {
    const ModelFile model;
    for (auto _ : state)
        benchmark::DoNotOptimize(load(model.path));
    state.counters["threads"] = engineThreads();
}
BENCHMARK(BM_LocalModelLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void replyUnder(benchmark::State& state, const std::string& systemPrompt) {
    const ModelFile model;
    auto session = load(model.path);
    session->setMessages({{"system", systemPrompt}});
    for (auto _ : state) {
        auto answer = session->reply(kDictation);
        if (!answer || *answer != "OK")
            state.SkipWithError("the reply failed");
        benchmark::DoNotOptimize(answer);
    }
}

void BM_LocalModelReplyCleanupPrompt(benchmark::State& state) {
    replyUnder(state, std::string(dictationCleanupPrompt()));
}
BENCHMARK(BM_LocalModelReplyCleanupPrompt)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LocalModelReplyShortPrompt(benchmark::State& state) {
    replyUnder(state, "Fix the text.");
}
BENCHMARK(BM_LocalModelReplyShortPrompt)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Generated tokens per second: the endless model fills a 1,024-token context.
void BM_LocalModelGeneration(benchmark::State& state) {
    testing::TinyGgufModel endless;
    endless.reply = "ab";
    endless.endless = true;
    const ModelFile model(endless);
    auto session = load(model.path, 1024);
    session->setMessages({{"system", "Go."}});
    std::size_t tokens = 0;
    for (auto _ : state) {
        auto answer = session->reply("go");
        if (!answer)
            state.SkipWithError("the reply failed");
        tokens += answer->size();
    }
    state.counters["tokens/s"] =
        benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LocalModelGeneration)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The engine's whole job as the clean-up pass runs it: first job (load and reply), then warm.
void BM_LocalEngineFirstAndWarmJob(benchmark::State& state) {
    const ModelFile model;
    const bool warm = state.range(0) == 1;
    LlamaPolishEngineEnvironment environment;
    environment.selectedModel = [&] {
        return LocalModelSelection{.key = "tiny@1", .file = model.path};
    };
    environment.threadCount = engineThreads();
    SerialQueue queue("bench.local-engine");
    std::unique_ptr<LlamaPolishEngine> engine;
    for (auto _ : state) {
        state.PauseTiming();
        engine.reset();  // released while the clock is stopped
        engine = std::make_unique<LlamaPolishEngine>(queue, environment);
        if (warm) {
            engine->prepare();
            std::promise<void> loaded;
            queue.post([&] { loaded.set_value(); });
            loaded.get_future().wait();
        }
        state.ResumeTiming();
        std::promise<std::optional<std::string>> answer;
        engine->generate(std::string(dictationCleanupPrompt()), kDictation,
                         [&](std::optional<std::string> text) { answer.set_value(text); });
        if (answer.get_future().get() != "OK")
            state.SkipWithError("the job failed");
    }
}
BENCHMARK(BM_LocalEngineFirstAndWarmJob)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("warm")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
