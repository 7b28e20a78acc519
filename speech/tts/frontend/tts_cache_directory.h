#pragma once

// TtsCacheDirectory: the folder on disk that every speech-synthesis back end keeps its models in.
// Its root is "tamberlune" in the user's caches folder ($XDG_CACHE_HOME, else ~/.cache, from the
// installed SpeechEnvironment's Paths), and the back ends' common models folder is "Models"
// inside it. Each call creates its folder (with any missing parents) when nothing exists at the
// path; something that exists there is taken as it is, not checked for being a folder. Failures
// are the file system's ("io", or "speech-environment" when no Paths are installed). Stateless;
// any thread.

#include <filesystem>

#include "core/result.h"

namespace korvane::platform {
class Paths;
}

namespace korvane::speech::TtsCacheDirectory {

// <caches>/tamberlune.
Result<std::filesystem::path> baseDirectory();
Result<std::filesystem::path> baseDirectory(const platform::Paths& paths);

// <caches>/tamberlune/Models.
Result<std::filesystem::path> modelsDirectory();
Result<std::filesystem::path> modelsDirectory(const platform::Paths& paths);

}  // namespace korvane::speech::TtsCacheDirectory
