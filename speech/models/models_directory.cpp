#include "speech/models/models_directory.h"

#include "platform/paths.h"

namespace korvane::speech {

std::filesystem::path defaultModelsDirectory(const std::filesystem::path& applicationSupport,
                                             std::optional<Repo> repo) {
    auto directory = applicationSupport / "Tamberlune" / "Models";
    if (repo)
        directory /= std::filesystem::path(folderName(*repo));
    return directory;
}

std::filesystem::path defaultModelsRootDirectory(const platform::Paths& paths) {
    return defaultModelsDirectory(paths.dataHome());
}

}  // namespace korvane::speech
