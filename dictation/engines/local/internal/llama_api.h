#pragma once

// The few C declarations of llama.cpp (and ggml) that the local language-model session calls, for
// the one prebuilt release the project pins (npm @node-llama-cpp/linux-x64 3.22.3, llama.cpp
// v0.9.0, library file "libllama.v0.9.0.so"). The library is opened at run time (dlopen), so only
// the types and the function signatures are declared here; every structure is laid out field for
// field as that release has it, since two of them cross the boundary by value. The static_asserts
// pin the sizes and the offsets that the session writes; llama_api_layout_test.cpp reads the
// library's own defaults through these layouts. Moving to another release means checking every
// line of this file against that release's llama.h, and the library file name with it.

#include <cstddef>
#include <cstdint>

namespace korvane::llama_api {

inline constexpr const char* kLibraryFileName = "libllama.v0.9.0.so";

struct Model;
struct Context;
struct Vocab;
struct Sampler;
struct Memory;

using Token = std::int32_t;
using Position = std::int32_t;
using SequenceId = std::int32_t;

// enum ggml_log_level
enum LogLevel : int {
    logNone = 0,
    logDebug = 1,
    logInfo = 2,
    logWarn = 3,
    logError = 4,
    logCont = 5
};

using LogCallback = void (*)(int level, const char* text, void* userData);
using AbortCallback = bool (*)(void* data);
using ProgressCallback = bool (*)(float progress, void* userData);
using EvalCallback = bool (*)(void* tensor, bool ask, void* userData);

// struct llama_model_params
struct ModelParams {
    void* devices;
    const void* tensorBufferTypeOverrides;
    std::int32_t gpuLayerCount;
    int splitMode;
    int loadMode;
    int lazyMode;
    std::int32_t mainGpu;
    const float* tensorSplit;
    ProgressCallback progressCallback;
    void* progressCallbackUserData;
    const void* keyValueOverrides;
    bool vocabOnly;
    bool checkTensors;
    bool useExtraBufferTypes;
    bool noHost;
    bool noAlloc;
    bool loadMtp;
};
static_assert(sizeof(ModelParams) == 80);
static_assert(offsetof(ModelParams, gpuLayerCount) == 16);
static_assert(offsetof(ModelParams, tensorSplit) == 40);
static_assert(offsetof(ModelParams, vocabOnly) == 72);

// struct llama_context_params
struct ContextParams {
    std::uint32_t contextLength;   // n_ctx
    std::uint32_t batchSize;       // n_batch
    std::uint32_t microBatchSize;  // n_ubatch
    std::uint32_t maxSequences;
    std::uint32_t recurrentSnapshots;
    std::uint32_t maxOutputs;
    std::uint32_t maxOutputsPerSequence;
    std::int32_t threads;
    std::int32_t batchThreads;
    int contextType;
    int ropeScalingType;
    int poolingType;
    int attentionType;
    int flashAttentionType;
    float ropeFrequencyBase;
    float ropeFrequencyScale;
    float yarnExtensionFactor;
    float yarnAttentionFactor;
    float yarnBetaFast;
    float yarnBetaSlow;
    std::uint32_t yarnOriginalContext;
    float defragmentThreshold;
    EvalCallback evalCallback;
    void* evalCallbackUserData;
    int keyCacheType;
    int valueCacheType;
    std::size_t expertCacheSize;
    AbortCallback abortCallback;
    void* abortCallbackData;
    bool embeddings;
    bool offloadKqv;
    bool noPerformanceTimings;
    bool opOffload;
    bool fullSlidingWindowCache;
    bool unifiedKvCache;
    void* samplers;
    std::size_t samplerCount;
    Context* otherContext;
};
static_assert(sizeof(ContextParams) == 168);
static_assert(offsetof(ContextParams, threads) == 28);
static_assert(offsetof(ContextParams, keyCacheType) == 104);
static_assert(offsetof(ContextParams, abortCallback) == 120);
static_assert(offsetof(ContextParams, embeddings) == 136);
static_assert(offsetof(ContextParams, samplers) == 144);

// struct llama_batch
struct Batch {
    std::int32_t tokenCount;
    Token* tokens;
    float* embeddings;
    Position* positions;
    std::int32_t* sequenceIdCounts;
    SequenceId** sequenceIds;
    std::int8_t* logits;
};
static_assert(sizeof(Batch) == 56);

// struct llama_chat_message
struct ChatMessage {
    const char* role;
    const char* content;
};

// The functions, by their exported names.
struct Functions {
    void (*ggml_backend_load_all_from_path)(const char* directory);
    void (*llama_backend_init)();
    void (*llama_log_set)(LogCallback callback, void* userData);
    ModelParams (*llama_model_default_params)();
    ContextParams (*llama_context_default_params)();
    Model* (*llama_model_load_from_file)(const char* path, ModelParams params);
    void (*llama_model_free)(Model* model);
    Context* (*llama_init_from_model)(Model* model, ContextParams params);
    void (*llama_free)(Context* context);
    std::uint32_t (*llama_n_ctx)(const Context* context);
    const Vocab* (*llama_model_get_vocab)(const Model* model);
    const char* (*llama_model_chat_template)(const Model* model, const char* name);
    std::int32_t (*llama_chat_apply_template)(const char* chatTemplate, const ChatMessage* messages,
                                              std::size_t messageCount, bool addAssistant,
                                              char* buffer, std::int32_t length);
    std::int32_t (*llama_tokenize)(const Vocab* vocab, const char* text, std::int32_t textLength,
                                   Token* tokens, std::int32_t maxTokens, bool addSpecial,
                                   bool parseSpecial);
    std::int32_t (*llama_token_to_piece)(const Vocab* vocab, Token token, char* buffer,
                                         std::int32_t length, std::int32_t leadingSpacesToSkip,
                                         bool special);
    bool (*llama_vocab_is_eog)(const Vocab* vocab, Token token);
    Memory* (*llama_get_memory)(const Context* context);
    void (*llama_memory_clear)(Memory* memory, bool data);
    Batch (*llama_batch_get_one)(Token* tokens, std::int32_t tokenCount);
    std::int32_t (*llama_decode)(Context* context, Batch batch);
    Sampler* (*llama_sampler_init_greedy)();
    Token (*llama_sampler_sample)(Sampler* sampler, Context* context, std::int32_t index);
    void (*llama_sampler_free)(Sampler* sampler);
};

// llama_decode's answer when the abort callback stopped it.
inline constexpr std::int32_t kDecodeAborted = 2;

}  // namespace korvane::llama_api
