#include "dictation/engines/local/llama_chat_session.h"

#include <algorithm>
#include <array>
#include <climits>

#include "core/logger.h"
#include "dictation/engines/local/gguf_file_check.h"
#include "dictation/engines/local/llama_library.h"

namespace korvane {

namespace api = llama_api;

struct LlamaChatSession::Handles {
    const api::Functions* functions = nullptr;
    api::Model* model = nullptr;
    api::Context* context = nullptr;
    api::Sampler* sampler = nullptr;
    const api::Vocab* vocab = nullptr;
    std::uint32_t batchSize = 1;
    // Read by the abort callback, which may run on llama.cpp's compute threads.
    const LlamaReplyLimits* activeLimits = nullptr;

    ~Handles() {
        if (sampler != nullptr)
            functions->llama_sampler_free(sampler);
        if (context != nullptr)
            functions->llama_free(context);
        if (model != nullptr)
            functions->llama_model_free(model);
    }
};

namespace {

const Logger& llamaChatSessionLogger() {
    static const Logger log("app.korvane", "PolishEngine");
    return log;
}

bool limitReached(const LlamaReplyLimits& limits) {
    return limits.cancellation.cancelled() || std::chrono::steady_clock::now() >= limits.deadline;
}

Unexpected<Error> stopped(const LlamaReplyLimits& limits) {
    if (limits.cancellation.cancelled())
        return fail("cancelled", "The on-device model was stopped.");
    return fail("timedOut", "The on-device model did not answer in time.");
}

}  // namespace

Result<std::unique_ptr<LlamaChatSession>> LlamaChatSession::load(
    const LlamaLibrary& library, const std::filesystem::path& modelFile,
    LlamaSessionParameters parameters, std::vector<LlamaChatTurn> messages) {
    // Some damage stops the whole process inside llama.cpp instead of failing the load.
    if (auto checked = checkGgufStructure(modelFile); !checked)
        return fail(checked.error());
    const auto& functions = library.api();
    auto handles = std::make_unique<Handles>();
    handles->functions = &functions;
    handles->batchSize = std::max<std::uint32_t>(1, parameters.batchSize);

    LlamaLibrary::clearErrors();
    auto modelParams = functions.llama_model_default_params();
    handles->model = functions.llama_model_load_from_file(modelFile.c_str(), modelParams);
    if (handles->model == nullptr) {
        auto reason = LlamaLibrary::errorReason();
        return fail("loadFailed", "The model file is truncated or damaged" +
                                      (reason.empty() ? std::string(".") : ": " + reason));
    }

    auto contextParams = functions.llama_context_default_params();
    contextParams.contextLength = parameters.contextLength;
    contextParams.batchSize = parameters.batchSize;
    contextParams.threads = parameters.threadCount;
    contextParams.batchThreads = parameters.threadCount;
    contextParams.abortCallback = &LlamaChatSession::shouldAbort;
    contextParams.abortCallbackData = handles.get();
    LlamaLibrary::clearErrors();
    handles->context = functions.llama_init_from_model(handles->model, contextParams);
    if (handles->context == nullptr) {
        auto reason = LlamaLibrary::errorReason();
        return fail("contextFailed", "The model could not be prepared for use" +
                                         (reason.empty() ? std::string(".") : ": " + reason));
    }
    handles->vocab = functions.llama_model_get_vocab(handles->model);
    handles->sampler = functions.llama_sampler_init_greedy();
    return std::unique_ptr<LlamaChatSession>(
        new LlamaChatSession(library, std::move(handles), std::move(messages)));
}

LlamaChatSession::LlamaChatSession(const LlamaLibrary& library, std::unique_ptr<Handles> handles,
                                   std::vector<LlamaChatTurn> messages)
    : library_(library), handles_(std::move(handles)), messages_(std::move(messages)) {}

LlamaChatSession::~LlamaChatSession() = default;

std::uint32_t LlamaChatSession::contextLength() const {
    return library_.api().llama_n_ctx(handles_->context);
}

bool LlamaChatSession::shouldAbort(void* data) {
    const auto* limits = static_cast<const Handles*>(data)->activeLimits;
    return limits != nullptr && limitReached(*limits);
}

Result<std::string> LlamaChatSession::renderPrompt(std::string_view userText) const {
    const auto& functions = library_.api();
    std::vector<api::ChatMessage> chat;
    chat.reserve(messages_.size() + 1);
    for (const auto& message : messages_)
        chat.push_back({message.role.c_str(), message.content.c_str()});
    const std::string user(userText);
    chat.push_back({"user", user.c_str()});

    std::size_t textSize = 0;
    for (const auto& message : messages_)
        textSize += message.content.size();
    std::vector<char> buffer(2 * (textSize + user.size()) + 256);
    const auto render = [&](const char* chatTemplate) {
        auto length = functions.llama_chat_apply_template(chatTemplate, chat.data(), chat.size(),
                                                          true, buffer.data(),
                                                          static_cast<std::int32_t>(buffer.size()));
        if (length > static_cast<std::int32_t>(buffer.size())) {
            buffer.resize(static_cast<std::size_t>(length));
            length = functions.llama_chat_apply_template(chatTemplate, chat.data(), chat.size(),
                                                         true, buffer.data(), length);
        }
        return length;
    };
    // The model's own template; llama.cpp recognises the common families by their markers.
    const char* ownTemplate = functions.llama_model_chat_template(handles_->model, nullptr);
    auto length = render(ownTemplate);
    if (length < 0 && ownTemplate != nullptr) {
        llamaChatSessionLogger().warning(
            "The model's chat template is not one llama.cpp knows; using ChatML");
        length = render("chatml");
    }
    if (length < 0)
        return fail("templateFailed", "The model's chat format could not be applied.");
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

Result<std::vector<std::int32_t>> LlamaChatSession::tokenize(const std::string& prompt) const {
    const auto& functions = library_.api();
    std::vector<std::int32_t> tokens(prompt.size() + 2);
    const auto textLength = static_cast<std::int32_t>(prompt.size());
    auto count = functions.llama_tokenize(handles_->vocab, prompt.data(), textLength, tokens.data(),
                                          static_cast<std::int32_t>(tokens.size()), true, true);
    if (count < 0 && count != INT32_MIN) {
        tokens.resize(static_cast<std::size_t>(-count));
        count = functions.llama_tokenize(handles_->vocab, prompt.data(), textLength, tokens.data(),
                                         static_cast<std::int32_t>(tokens.size()), true, true);
    }
    if (count < 0)
        return fail("promptTooLong", "The text is too long for the on-device model.");
    tokens.resize(static_cast<std::size_t>(count));
    return tokens;
}

Result<void> LlamaChatSession::decode(std::int32_t* tokens, std::int32_t count) {
    const auto& functions = library_.api();
    const auto status =
        functions.llama_decode(handles_->context, functions.llama_batch_get_one(tokens, count));
    if (status == 0)
        return {};
    if (status == api::kDecodeAborted && activeLimits_ != nullptr)
        return stopped(*activeLimits_);
    return fail("decodeFailed", "The on-device model failed while reading the text (" +
                                    std::to_string(status) + ").");
}

std::string LlamaChatSession::piece(std::int32_t token) const {
    const auto& functions = library_.api();
    std::array<char, 64> small{};
    auto length = functions.llama_token_to_piece(handles_->vocab, token, small.data(),
                                                 static_cast<std::int32_t>(small.size()), 0, false);
    if (length >= 0)
        return std::string(small.data(), static_cast<std::size_t>(length));
    std::string large(static_cast<std::size_t>(-length), '\0');
    length = functions.llama_token_to_piece(handles_->vocab, token, large.data(),
                                            static_cast<std::int32_t>(large.size()), 0, false);
    large.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return large;
}

Result<std::string> LlamaChatSession::reply(std::string_view userText,
                                            const LlamaReplyLimits& limits) {
    const auto& functions = library_.api();
    if (limitReached(limits))
        return stopped(limits);
    auto prompt = renderPrompt(userText);
    if (!prompt)
        return fail(prompt.error());
    auto tokens = tokenize(*prompt);
    if (!tokens)
        return fail(tokens.error());
    const auto contextSize = static_cast<std::size_t>(contextLength());
    if (tokens->size() >= contextSize)
        return fail("promptTooLong", "The text is too long for the on-device model.");

    // Only for this reply: the abort callback reads the limits while a decode runs.
    struct ActiveLimits {
        LlamaChatSession& session;
        ~ActiveLimits() { session.activeLimits_ = session.handles_->activeLimits = nullptr; }
    } active{*this};
    activeLimits_ = handles_->activeLimits = &limits;

    functions.llama_memory_clear(functions.llama_get_memory(handles_->context), true);
    const std::size_t batchSize = handles_->batchSize;
    for (std::size_t start = 0; start < tokens->size(); start += batchSize) {
        const auto count = std::min(batchSize, tokens->size() - start);
        if (auto decoded = decode(tokens->data() + start, static_cast<std::int32_t>(count));
            !decoded)
            return fail(decoded.error());
    }

    std::string answer;
    std::size_t used = tokens->size();
    while (true) {
        if (limitReached(limits))
            return stopped(limits);
        std::int32_t next =
            functions.llama_sampler_sample(handles_->sampler, handles_->context, -1);
        if (functions.llama_vocab_is_eog(handles_->vocab, next))
            break;
        answer += piece(next);
        // A full context ends the answer where it stands.
        if (used >= contextSize)
            break;
        if (auto decoded = decode(&next, 1); !decoded)
            return fail(decoded.error());
        ++used;
    }
    return answer;
}

}  // namespace korvane
