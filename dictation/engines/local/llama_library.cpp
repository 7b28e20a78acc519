#include "dictation/engines/local/llama_library.h"

#include <dlfcn.h>

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "core/logger.h"

#ifndef KORVANE_LLAMA_LIBRARY_DIR
#error "KORVANE_LLAMA_LIBRARY_DIR names the folder of the prebuilt llama.cpp library"
#endif

namespace korvane {
namespace {

const Logger& llamaLog() {
    static const Logger log("app.korvane", "LlamaCpp");
    return log;
}

thread_local std::vector<std::string> errorLines;
thread_local llama_api::LogLevel lastLevel = llama_api::logInfo;

std::string_view withoutLineBreak(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// llama.cpp's log lines: loading prints hundreds of routine lines, so only warnings and errors
// reach the default log level. A continued line keeps the level of the line it continues.
void forwardLogLine(int level, const char* text, void*) {
    if (text == nullptr)
        return;
    const auto line = withoutLineBreak(text);
    if (level == llama_api::logCont) {
        level = lastLevel;
        if (level == llama_api::logError && !errorLines.empty())
            errorLines.back().append(line);
    } else {
        lastLevel = static_cast<llama_api::LogLevel>(level);
        if (level == llama_api::logError)
            errorLines.emplace_back(line);
    }
    if (line.empty())
        return;
    switch (level) {
        case llama_api::logError:
            llamaLog().error("{}", line);
            break;
        case llama_api::logWarn:
            llamaLog().warning("{}", line);
            break;
        default:
            llamaLog().debug("{}", line);
            break;
    }
}

template <typename Function>
bool resolve(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

bool resolveAll(void* handle, llama_api::Functions& api) {
#define KORVANE_RESOLVE(name) resolve(handle, #name, api.name)
    return KORVANE_RESOLVE(ggml_backend_load_all_from_path) &&
           KORVANE_RESOLVE(llama_backend_init) && KORVANE_RESOLVE(llama_log_set) &&
           KORVANE_RESOLVE(llama_model_default_params) &&
           KORVANE_RESOLVE(llama_context_default_params) &&
           KORVANE_RESOLVE(llama_model_load_from_file) && KORVANE_RESOLVE(llama_model_free) &&
           KORVANE_RESOLVE(llama_init_from_model) && KORVANE_RESOLVE(llama_free) &&
           KORVANE_RESOLVE(llama_n_ctx) && KORVANE_RESOLVE(llama_model_get_vocab) &&
           KORVANE_RESOLVE(llama_model_chat_template) &&
           KORVANE_RESOLVE(llama_chat_apply_template) && KORVANE_RESOLVE(llama_tokenize) &&
           KORVANE_RESOLVE(llama_token_to_piece) && KORVANE_RESOLVE(llama_vocab_is_eog) &&
           KORVANE_RESOLVE(llama_get_memory) && KORVANE_RESOLVE(llama_memory_clear) &&
           KORVANE_RESOLVE(llama_batch_get_one) && KORVANE_RESOLVE(llama_decode) &&
           KORVANE_RESOLVE(llama_sampler_init_greedy) && KORVANE_RESOLVE(llama_sampler_sample) &&
           KORVANE_RESOLVE(llama_sampler_free);
#undef KORVANE_RESOLVE
}

Unexpected<Error> missing(const std::string& detail) {
    return fail("llamaLibraryMissing",
                "The on-device language model library could not be loaded (" + detail +
                    "). Run scripts/bootstrap to install it.");
}

}  // namespace

std::filesystem::path LlamaLibrary::defaultFolder() {
    return KORVANE_LLAMA_LIBRARY_DIR;
}

Result<const LlamaLibrary*> LlamaLibrary::open(const std::filesystem::path& folder) {
    const auto file = folder / llama_api::kLibraryFileName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return missing(std::string(llama_api::kLibraryFileName).append(" is not installed"));

    static std::mutex mutex;
    static LlamaLibrary* opened = nullptr;
    const std::lock_guard lock(mutex);
    if (opened != nullptr)
        return static_cast<const LlamaLibrary*>(opened);
    // Local symbols: two copies of ggml in one process (another library's) must not mix.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = dlerror();
        return missing(reason != nullptr ? reason : "dlopen failed");
    }
    auto library = std::make_unique<LlamaLibrary>();
    if (!resolveAll(handle, library->api_)) {
        dlclose(handle);
        return missing("a function is missing from " + std::string(llama_api::kLibraryFileName));
    }
    const auto& api = library->api_;
    api.llama_log_set(forwardLogLine, nullptr);
    // The CPU back end comes as one library per instruction-set level; ggml picks the best.
    api.ggml_backend_load_all_from_path(folder.c_str());
    api.llama_backend_init();
    opened = library.release();
    llamaLog().info("Opened {}", llama_api::kLibraryFileName);
    return static_cast<const LlamaLibrary*>(opened);
}

std::string LlamaLibrary::errorReason() {
    // llama.cpp writes "function: error loading model: reason", and a last line naming the
    // file; the reason is the first line without a path, without its function prefixes.
    for (const auto& line : errorLines) {
        if (line.find('/') != std::string::npos)
            continue;
        std::string_view reason = line;
        for (auto colon = reason.find(": "); colon != std::string_view::npos;
             colon = reason.find(": ")) {
            const auto prefix = reason.substr(0, colon);
            if (prefix != "error loading model" &&
                prefix.find_first_of(" '") != std::string_view::npos)
                break;
            reason.remove_prefix(colon + 2);
        }
        return std::string(reason);
    }
    return {};
}

void LlamaLibrary::clearErrors() {
    errorLines.clear();
}

}  // namespace korvane
