#pragma once

// Where a module the program loads at its first use (a shared library built beside it: the PDF
// form, the diagram drawer, the model reader) is looked for: the running program's folder first,
// then the folder the build put the module in, for a program or test run from elsewhere.

#include <filesystem>
#include <string_view>
#include <vector>

namespace korvane {

// `file`: the module's file name; `builtFolder`: the folder the build wrote it to. Each place once.
std::vector<std::filesystem::path> programModulePaths(std::string_view file,
                                                      std::string_view builtFolder);

}  // namespace korvane
