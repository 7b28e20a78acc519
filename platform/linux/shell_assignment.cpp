#include "platform/linux/shell_assignment.h"

namespace korvane::platform {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool isNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool isNameChar(char c) {
    return isNameStart(c) || (c >= '0' && c <= '9');
}

void skipBlanks(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
}

std::string_view readName(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    if (pos < text.size() && isNameStart(text[pos])) {
        ++pos;
        while (pos < text.size() && isNameChar(text[pos]))
            ++pos;
    }
    return text.substr(start, pos - start);
}

// Expands the variable reference starting at text[pos] == '$' into `out`. Returns false when the
// reference names no known variable.
bool expand(std::string_view text, std::size_t& pos, const ShellVariables& variables,
            std::string& out) {
    ++pos;  // '$'
    std::string_view name;
    if (pos < text.size() && text[pos] == '{') {
        ++pos;
        name = readName(text, pos);
        if (pos >= text.size() || text[pos] != '}')
            return false;
        ++pos;
    } else {
        name = readName(text, pos);
        if (name.empty()) {
            out += '$';  // a lone '$' stands for itself
            return true;
        }
    }
    const auto found = variables.find(name);
    if (found == variables.end())
        return false;
    out += found->second;
    return true;
}

}  // namespace

std::optional<ShellAssignment> parseShellAssignment(std::string_view line,
                                                    const ShellVariables* variables) {
    std::size_t pos = 0;
    skipBlanks(line, pos);
    if (pos >= line.size() || line[pos] == '#')
        return std::nullopt;
    if (line.substr(pos).starts_with("export") && pos + 6 < line.size() && isBlank(line[pos + 6])) {
        pos += 6;
        skipBlanks(line, pos);
    }

    ShellAssignment assignment;
    assignment.name = std::string(readName(line, pos));
    if (assignment.name.empty())
        return std::nullopt;
    skipBlanks(line, pos);
    if (pos >= line.size() || line[pos] != '=')
        return std::nullopt;
    ++pos;
    skipBlanks(line, pos);

    std::string& value = assignment.value;
    while (pos < line.size() && !isBlank(line[pos])) {
        const char c = line[pos];
        if (c == '\'') {
            const std::size_t end = line.find('\'', pos + 1);
            if (end == std::string_view::npos)
                return std::nullopt;
            value.append(line.substr(pos + 1, end - pos - 1));
            pos = end + 1;
        } else if (c == '"') {
            ++pos;
            for (;;) {
                if (pos >= line.size())
                    return std::nullopt;
                const char d = line[pos];
                if (d == '"') {
                    ++pos;
                    break;
                }
                if (d == '\\' && pos + 1 < line.size()) {
                    const char next = line[pos + 1];
                    if (next == '$' || next == '`' || next == '"' || next == '\\') {
                        value += next;
                        pos += 2;
                        continue;
                    }
                }
                if (d == '$' && variables) {
                    if (!expand(line, pos, *variables, value))
                        return std::nullopt;
                    continue;
                }
                value += d;
                ++pos;
            }
        } else if (c == '\\') {
            if (pos + 1 < line.size())
                value += line[pos + 1];
            pos += 2;
        } else if (c == '$' && variables) {
            if (!expand(line, pos, *variables, value))
                return std::nullopt;
        } else {
            value += c;
            ++pos;
        }
    }
    // Only a comment may follow the value.
    skipBlanks(line, pos);
    if (pos < line.size() && line[pos] != '#')
        return std::nullopt;
    return assignment;
}

}  // namespace korvane::platform
