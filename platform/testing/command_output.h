#pragma once

// commandOutput: runs a shell command line of the test's own and gives what it printed on its
// standard output, without the last line break (its errors are dropped); empty when it could not
// run. Test code only.

#include <cstdio>
#include <string>

namespace korvane::platform::testing {

inline std::string commandOutput(const std::string& command) {
    FILE* output = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!output)
        return {};
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, output))
        text += buffer;
    ::pclose(output);
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

}  // namespace korvane::platform::testing
