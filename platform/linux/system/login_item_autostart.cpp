#include "platform/linux/system/login_item_autostart.h"

#include <fmt/core.h>
#include <unistd.h>

#include <string_view>
#include <system_error>
#include <utility>

#include "core/files/atomic_file.h"
#include "platform/linux/files/applications/desktop_entries.h"
#include "platform/linux/files/applications/desktop_entry_command.h"
#include "platform/linux/files/key_file_lines.h"
#include "platform/linux/program_launch_file.h"

namespace korvane::platform {

namespace fs = std::filesystem;

namespace {

// An autostart entry is a few hundred bytes; anything far larger is not the program's.
constexpr std::size_t kAutostartEntrySizeLimit = 64 * 1024;

bool autostartFlagSays(std::string_view value, std::string_view word) {
    return value == word;
}

}  // namespace

std::string autostartExecValue(const fs::path& program) {
    // The argument's own quoting first, then the key file's string escapes over the whole value.
    std::string quoted = "\"";
    for (const char c : program.string()) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
        if (c == '%')
            quoted += '%';
    }
    quoted += '"';
    std::string value;
    for (const char c : quoted) {
        switch (c) {
            case '\\': value += "\\\\"; break;
            case '\n': value += "\\n"; break;
            case '\t': value += "\\t"; break;
            case '\r': value += "\\r"; break;
            default: value += c;
        }
    }
    return value;
}

LoginItemAutostart::LoginItemAutostart(fs::path configHome, fs::path executable)
    : configHome_(std::move(configHome)), executable_(std::move(executable)) {}

fs::path LoginItemAutostart::runningExecutable() {
    std::error_code error;
    const fs::path own = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : programLaunchFile(own);
}

fs::path LoginItemAutostart::entryFile() const {
    return configHome_ / "autostart" / "korvane.desktop";
}

LoginItemStatus LoginItemAutostart::status() const {
    const auto text = readFile(entryFile(), kAutostartEntrySizeLimit);
    if (!text)
        return LoginItemStatus::notRegistered;
    bool switchedOff = false;
    forEachKeyFileEntry(*text, [&](std::string_view group, std::string_view key,
                                   std::string_view value) {
        if (group != "Desktop Entry")
            return;
        if ((key == "Hidden" && autostartFlagSays(value, "true")) ||
            (key == "X-GNOME-Autostart-enabled" && autostartFlagSays(value, "false")))
            switchedOff = true;
    });
    if (switchedOff)
        return LoginItemStatus::notRegistered;
    const auto entry = parseDesktopEntry("korvane", *text);
    if (!entry)
        return LoginItemStatus::notRegistered;
    const auto command = desktopEntryCommand(entry->exec, {});
    if (!command || command->empty() || ::access(command->front().c_str(), X_OK) != 0)
        return LoginItemStatus::notFound;
    return LoginItemStatus::enabled;
}

Result<void> LoginItemAutostart::registerItem() {
    if (executable_.empty() || !executable_.is_absolute())
        return fail("no-program", "The program's own file could not be found.");
    const std::string entry = fmt::format(
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Korvane\n"
        "Exec={}\n"
        "X-GNOME-Autostart-enabled=true\n",
        autostartExecValue(executable_));
    auto written = writeFileAtomically(entryFile(), entry);
    if (!written)
        return fail("write-failed", written.error().message);
    return {};
}

Result<void> LoginItemAutostart::unregisterItem() {
    std::error_code error;
    const fs::path file = entryFile();
    if (fs::is_directory(fs::symlink_status(file, error)))
        return fail("not-a-file", fmt::format("{} is a folder, not an autostart entry",
                                              file.string()));
    fs::remove(file, error);
    if (error)
        return fail("remove-failed", fmt::format("Could not remove {}: {}", file.string(),
                                                 error.message()));
    return {};
}

}  // namespace korvane::platform
