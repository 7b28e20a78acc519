#pragma once

// DataFolders: points XDG_DATA_HOME at a test's folder and XDG_DATA_DIRS at nothing else while it
// lives, so that the desktop entries and icon themes the code under test finds are the test's
// own; the variables are set back as they were after. Test code only; one at a time.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace korvane::platform::testing {

class DataFolders {
public:
    explicit DataFolders(const std::filesystem::path& folder) {
        for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS"})
            if (const char* value = std::getenv(name))
                kept_.emplace_back(name, value);
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (folder / "none").c_str(), 1);
    }
    ~DataFolders() {
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_DATA_DIRS");
        for (const auto& [name, value] : kept_)
            ::setenv(name.c_str(), value.c_str(), 1);
    }
    DataFolders(const DataFolders&) = delete;
    DataFolders& operator=(const DataFolders&) = delete;

private:
    std::vector<std::pair<std::string, std::string>> kept_;
};

}  // namespace korvane::platform::testing
