#pragma once

// LocalModelSelection: the on-device model the local polish engine is to run, as it loads it: a
// key that changes whenever another model or another installed revision is selected (the model
// id, "@", the revision of its install record, else the catalogue's), and the file to open (the
// installed file, else where the model's file would be: the models folder, its id, its file
// name). Plain value; selectedLocalModel() runs where the manager lives (the main thread).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

class PolishModelManager;

struct LocalModelSelection {
    std::string key;
    std::filesystem::path file;

    bool operator==(const LocalModelSelection&) const = default;
};

// The selection for the stored "polishModelID" (absent, empty or unknown: the default model).
LocalModelSelection selectedLocalModel(const PolishModelManager& manager,
                                       std::optional<std::string_view> polishModelID);

}  // namespace korvane
