#include "platform/linux/files/applications/desktop_entry_command.h"

namespace korvane::platform {
namespace {

struct CommandWord {
    std::string text;
    bool quoted = false;
};

std::optional<std::vector<CommandWord>> commandWords(std::string_view exec) {
    std::vector<CommandWord> words;
    std::optional<CommandWord> current;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (c == ' ' || c == '\t' || c == '\n') {
            if (current)
                words.push_back(std::move(*current));
            current.reset();
            continue;
        }
        if (c != '"') {
            if (!current)
                current.emplace();
            current->text += c;
            continue;
        }
        if (!current)
            current.emplace();
        current->quoted = true;
        bool closed = false;
        for (++i; i < exec.size(); ++i) {
            const char q = exec[i];
            if (q == '"') {
                closed = true;
                break;
            }
            if (q == '\\' && i + 1 < exec.size() &&
                std::string_view("\"`$\\").find(exec[i + 1]) != std::string_view::npos)
                ++i;
            current->text += exec[i];
        }
        if (!closed)
            return std::nullopt;
    }
    if (current)
        words.push_back(std::move(*current));
    return words;
}

}  // namespace

std::optional<std::vector<std::string>> desktopEntryCommand(
    std::string_view exec, const DesktopEntryCommandContext& context) {
    const auto words = commandWords(exec);
    if (!words || words->empty())
        return std::nullopt;
    std::vector<std::string> arguments;
    for (const CommandWord& word : *words) {
        // A quoted word holds no field codes, but "%%" is still a percent sign there, as the
        // desktop's own launcher reads it: "100%%" in quotes is 100%.
        if (word.quoted) {
            std::string text;
            for (std::size_t i = 0; i < word.text.size(); ++i) {
                text += word.text[i];
                if (word.text[i] == '%' && i + 1 < word.text.size() && word.text[i + 1] == '%')
                    ++i;
            }
            arguments.push_back(std::move(text));
            continue;
        }
        if (word.text == "%i") {
            if (!context.icon.empty()) {
                arguments.emplace_back("--icon");
                arguments.push_back(context.icon);
            }
            continue;
        }
        std::string expanded;
        bool onlyDropped = true;
        for (std::size_t i = 0; i < word.text.size(); ++i) {
            if (word.text[i] != '%') {
                expanded += word.text[i];
                onlyDropped = false;
                continue;
            }
            if (i + 1 == word.text.size())
                return std::nullopt;
            const char code = word.text[++i];
            switch (code) {
                case '%':
                    expanded += '%';
                    onlyDropped = false;
                    break;
                case 'c':
                    expanded += context.name;
                    onlyDropped = false;
                    break;
                case 'k':
                    expanded += context.file;
                    onlyDropped = false;
                    break;
                case 'f':
                case 'F':
                case 'u':
                case 'U':
                case 'd':
                case 'D':
                case 'n':
                case 'N':
                case 'v':
                case 'm':
                case 'i':
                    break;
                default:
                    return std::nullopt;
            }
        }
        if (!onlyDropped || !expanded.empty())
            arguments.push_back(std::move(expanded));
    }
    if (arguments.empty() || arguments.front().empty())
        return std::nullopt;
    // A NUL byte, in the command or in the name or icon it names, would end its argument there.
    for (const std::string& argument : arguments)
        if (argument.find('\0') != std::string::npos)
            return std::nullopt;
    return arguments;
}

std::optional<std::vector<std::string>> desktopTerminalCommand(
    const std::optional<std::string>& terminalVariable,
    const std::function<bool(const std::string&)>& installed) {
    std::vector<std::string> candidates;
    if (terminalVariable && !terminalVariable->empty())
        candidates.push_back(*terminalVariable);
    candidates.insert(candidates.end(), {"x-terminal-emulator", "xterm"});
    for (const std::string& terminal : candidates)
        if (installed(terminal))
            return std::vector<std::string>{terminal, "-e"};
    return std::nullopt;
}

}  // namespace korvane::platform
