#include "speech/models/models_directory.h"

#include "platform/files/paths.h"

namespace korvane::speech {

std::filesystem::path defaultModelsDirectory(const std::filesystem::path& applicationSupport,
                                             std::optional<Repo> repo) {
    auto directory = applicationSupport / "Tamberlune" / "Models";
    if (repo)
        directory /= std::filesystem::path(folderName(*repo));
    return directory;
}

std::filesystem::path defaultModelsRootDirectory(const platform::Paths& paths) {
    const std::filesystem::path applicationSupport = paths.dataHome();
    if (!applicationSupport.empty() && applicationSupport.is_absolute())
        return defaultModelsDirectory(applicationSupport);
    auto temporary = paths.temporaryContentFolder();
    if (!temporary)
        return {};
    return defaultModelsDirectory(*temporary);
}

}  // namespace korvane::speech
