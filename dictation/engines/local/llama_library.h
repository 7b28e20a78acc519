#pragma once

// LlamaLibrary: the prebuilt llama.cpp library the build installs (npm @node-llama-cpp/linux-x64),
// opened at run time with dlopen together with the best ggml CPU back end for this processor
// from the same folder. Opened once per process and never closed (ggml keeps global state); its
// log lines go to the program's log (category "LlamaCpp"), the routine ones at debug level.
//
// Thread safety: open() may be called from any thread; the functions are llama.cpp's own (a
// model or context is used from one thread at a time).

#include <filesystem>
#include <string>

#include "core/result.h"
#include "dictation/engines/local/internal/llama_api.h"

namespace korvane {

class LlamaLibrary {
public:
    // The folder the build installs the library in (under the source tree's node_modules).
    static std::filesystem::path defaultFolder();

    // The library in `folder`, opened and initialised on the first successful call; later calls
    // whose folder holds the library file give that same library. Fails, without side effects,
    // when the library file is missing from `folder` or cannot be opened, or when it lacks one of
    // the functions used: code "llamaLibraryMissing" with a message that says to run
    // scripts/bootstrap.
    static Result<const LlamaLibrary*> open(const std::filesystem::path& folder = defaultFolder());

    const llama_api::Functions& api() const { return api_; }

    // Why the last call on this thread failed, from the error lines llama.cpp logged since
    // clearErrors(): the first line without a file path, without its function-name prefixes
    // ("failed to read header"); empty when it logged none.
    static std::string errorReason();
    static void clearErrors();

private:
    llama_api::Functions api_{};
};

}  // namespace korvane
