#pragma once

// The command line of a desktop entry's Exec= (its string escapes already undone), split into the
// program and its arguments as the entry names them, to be started without a shell: words split
// at blanks, double-quoted words kept whole with \", \`, \$ and \\ read as the character, the
// field codes for files and URLs dropped (a launcher opens none), %i the entry's icon, %c its
// name, %k its file and %% a percent sign (in a quoted word too, where no other field code is
// read). Characters a shell would read (";", "$(…)", "`") are plain characters of an argument
// here. Pure; any thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::platform {

struct DesktopEntryCommandContext {
    std::string icon;
    std::string name;
    std::string file;
};

// None when the command is empty, its quoting is broken (an open quote, an unknown field code) or
// an argument holds a NUL byte (from the command, or the name or icon a field code names), which
// would end the argument there and start only a part of the command.
std::optional<std::vector<std::string>> desktopEntryCommand(
    std::string_view exec, const DesktopEntryCommandContext& context);

// The words put before the command of a Terminal=true entry, so that it runs in the user's
// terminal, still without a shell: the program $TERMINAL names when it is installed, else
// x-terminal-emulator (the system's choice of terminal), else xterm, each followed by "-e", which
// takes the rest as the command and its arguments. None when no terminal is installed.
// `installed`: whether a program of that name or path can be started.
std::optional<std::vector<std::string>> desktopTerminalCommand(
    const std::optional<std::string>& terminalVariable,
    const std::function<bool(const std::string&)>& installed);

}  // namespace korvane::platform
