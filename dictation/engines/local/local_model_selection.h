#pragma once

// LocalModelSelection: the on-device model the local polish engine is to run, as it loads it: a
// key that changes whenever another model or another installed revision is selected (the model
// id, "@", the revision of its install record, else the catalogue's), and the file to open (the
// installed file, else where the model's file would be: the models folder, its id, its file
// name), with the size and digest its install record holds. Plain value; selectedLocalModel()
// runs where the manager lives (the main thread).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

class PolishModelManager;

struct LocalModelSelection {
    std::string key;
    std::filesystem::path file;
    // What the install record says of the file: its size (0: unknown) and its SHA-256 (empty:
    // none recorded), checked before the file is loaded.
    std::int64_t expectedBytes = 0;
    std::string expectedSha256;

    bool operator==(const LocalModelSelection&) const = default;
};

// The selection for the stored "polishModelID" (absent, empty or unknown: the default model).
LocalModelSelection selectedLocalModel(const PolishModelManager& manager,
                                       std::optional<std::string_view> polishModelID);

}  // namespace korvane
