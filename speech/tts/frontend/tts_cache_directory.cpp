#include "speech/tts/frontend/tts_cache_directory.h"

#include <fmt/core.h>

#include <system_error>

#include "platform/files/paths.h"
#include "speech/speech_environment.h"

namespace korvane::speech::TtsCacheDirectory {

namespace fs = std::filesystem;

namespace {

// Creates `folder` when nothing is at its path; an existing entry of any kind is accepted.
Result<fs::path> ensuredCacheFolder(fs::path folder) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(folder, error)))
        return folder;
    fs::create_directories(folder, error);
    if (error) {
        return fail(Error{"io", fmt::format("Could not create the folder {}: {}", folder.string(),
                                            error.message())});
    }
    return folder;
}

}  // namespace

Result<fs::path> baseDirectory(const platform::Paths& paths) {
    return ensuredCacheFolder(paths.cacheHome() / "tamberlune");
}

Result<fs::path> baseDirectory() {
    auto paths = speechPaths();
    if (!paths)
        return fail(paths.error());
    return baseDirectory(**paths);
}

Result<fs::path> modelsDirectory(const platform::Paths& paths) {
    auto base = baseDirectory(paths);
    if (!base)
        return base;
    return ensuredCacheFolder(*base / "Models");
}

Result<fs::path> modelsDirectory() {
    auto paths = speechPaths();
    if (!paths)
        return fail(paths.error());
    return modelsDirectory(**paths);
}

}  // namespace korvane::speech::TtsCacheDirectory
