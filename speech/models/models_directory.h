#pragma once

// The folder speech models are cached in: the Application Support folder (on Linux
// $XDG_DATA_HOME, default ~/.local/share), then "Tamberlune", then "Models", then a repository's
// local folder when one is given (a "/" in it makes nested folders). The caller passes the
// Application Support folder (platform::Paths::dataHome()). Creates nothing on disk.

#include <filesystem>
#include <optional>

#include "speech/models/repo.h"

namespace korvane::platform {
class Paths;
}

namespace korvane::speech {

std::filesystem::path defaultModelsDirectory(const std::filesystem::path& applicationSupport,
                                             std::optional<Repo> repo = std::nullopt);

// The speech package's models root: defaultModelsDirectory() of the platform's Application
// Support folder. Where the platform gives none (an empty or relative folder), the root lies in
// the private per-user folder for temporary content (Paths::temporaryContentFolder(), mode 0700),
// never in a shared temporary folder that another user could plant or read; when not even that
// folder can be had, the result is empty and callers have nowhere to keep models. Looks nothing
// up but that folder, which the platform creates when asked for it.
std::filesystem::path defaultModelsRootDirectory(const platform::Paths& paths);

}  // namespace korvane::speech
