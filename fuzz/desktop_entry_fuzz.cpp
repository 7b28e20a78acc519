// libFuzzer target for the desktop entries the app launcher and the notification mirror read:
// the bytes are a ".desktop" file, read as DesktopEntries reads each one, and its Exec value is
// split into the command a launch would start. Nothing may crash; a name is valid UTF-8, and a
// command's arguments hold no NUL byte (which would end an argument early). Build it with
// fuzz/CMakeLists.txt and run it with `make fuzz`.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/text/utf8_sequence.h"
#include "platform/linux/files/applications/desktop_entries.h"
#include "platform/linux/files/applications/desktop_entry_command.h"

using namespace korvane;
using namespace korvane::platform;

namespace {}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const DesktopEntrySession sessions[] = {
        {},
        {.languages = {"sr_RS.UTF-8@latin", "de_AT.UTF-8@euro"}, .desktops = {"GNOME", "XFCE"}},
    };
    for (const DesktopEntrySession& session : sessions) {
        const auto entry = parseDesktopEntry("org.example.Fuzzed", text, session);
        if (!entry)
            continue;
        if (entry->name.empty() || !isValidUtf8(entry->name)) {
            std::fprintf(stderr, "an entry's name is empty or no UTF-8\n");
            std::abort();
        }
        const auto command = desktopEntryCommand(
            entry->exec, DesktopEntryCommandContext{entry->icon, entry->name, "/fuzzed.desktop"});
        if (!command)
            continue;
        for (const std::string& argument : *command) {
            if (argument.find('\0') != std::string::npos) {
                std::fprintf(stderr, "an argument holds a NUL byte\n");
                std::abort();
            }
        }
    }
    return 0;
}
