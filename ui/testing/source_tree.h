#pragma once

// The project's own source files, for the tests that check conventions over the whole tree: every
// file below the checkout with one of the given extensions, hidden folders, build folders and
// node_modules left out, and the ones the caller exempts (by their path relative to the checkout).
// Test code only.

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::ui::testing {

inline std::vector<std::filesystem::path> sourceFiles(
    const std::filesystem::path& root, std::initializer_list<std::string_view> extensions,
    const std::function<bool(const std::filesystem::path& relative)>& exempt) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (auto entry = fs::recursive_directory_iterator(root);
         entry != fs::recursive_directory_iterator(); ++entry) {
        const auto name = entry->path().filename().string();
        if (entry->is_directory() &&
            (name.starts_with('.') || name == "build" || name == "node_modules")) {
            entry.disable_recursion_pending();
            continue;
        }
        if (!entry->is_regular_file())
            continue;
        const std::string extension = entry->path().extension().string();
        bool wanted = false;
        for (std::string_view one : extensions)
            wanted = wanted || extension == one;
        if (wanted && !exempt(fs::relative(entry->path(), root)))
            files.push_back(entry->path());
    }
    return files;
}

// Whether a file (by its path relative to the checkout) is test code or a tool's rather than the
// program's: a test, a test fixture (in a testing/ folder), a benchmark or a fuzz target.
inline bool isTestOrToolSource(const std::filesystem::path& relative) {
    if (relative.stem().string().ends_with("_test"))
        return true;
    for (const auto& part : relative) {
        if (part == "testing" || part == "bench" || part == "fuzz")
            return true;
    }
    return false;
}

inline std::string fileContents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

}  // namespace korvane::ui::testing
