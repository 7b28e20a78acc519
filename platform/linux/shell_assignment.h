#pragma once

// Reads one `NAME=value` line of the small shell-style files Linux keeps settings in
// (os-release, user-dirs.dirs), the way a POSIX shell reads a simple assignment:
//   - blank lines and lines starting with '#' hold no assignment; an optional leading "export"
//     is skipped; spaces around '=' are tolerated;
//   - the value is one shell word made of unquoted, "double-quoted" and 'single-quoted' parts;
//     a backslash escapes the next character (inside double quotes only before $ ` " \);
//   - with `variables`, $NAME and ${NAME} outside single quotes expand to their values and an
//     unknown name makes the line unreadable (nullopt); without, '$' is an ordinary character;
//   - an unquoted '#' after the value starts a comment; an unterminated quote makes the line
//     unreadable.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::platform {

using ShellVariables = std::map<std::string, std::string, std::less<>>;

struct ShellAssignment {
    std::string name;
    std::string value;

    bool operator==(const ShellAssignment&) const = default;
};

std::optional<ShellAssignment> parseShellAssignment(std::string_view line,
                                                    const ShellVariables* variables = nullptr);

}  // namespace korvane::platform
