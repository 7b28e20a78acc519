#include "speech/asr/private_compile_folder.h"

#include <stdlib.h>

#include <string>

#include "platform/files/paths.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

Result<std::filesystem::path> makePrivateCompileFolder(std::string_view prefix) {
    auto paths = speechPaths();
    if (!paths)
        return fail(paths.error());
    auto base = (*paths)->temporaryContentFolder();
    if (!base)
        return fail(base.error());
    std::string pattern = (*base / (std::string(prefix) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        return fail("io", "Could not create a temporary folder for compiling a model");
    return std::filesystem::path(pattern);
}

}  // namespace korvane::speech
