#include "app/about/acknowledgements/license_text.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <vector>

namespace korvane::app {

namespace {

// A field of a copyright-file paragraph: "Name: first line", then its continuation lines without
// their indent (a lone "." stands for an empty line).
struct Field {
    std::string name;
    std::string firstLine;
    std::vector<std::string> body;
};

// A paragraph of the copyright file: its lines as written and its fields.
struct Paragraph {
    std::size_t firstLine = 0;
    std::size_t endLine = 0;
    std::vector<Field> fields;
    bool comment = true;

    const Field* field(std::string_view name) const {
        for (const Field& f : fields) {
            if (f.name == name)
                return &f;
        }
        return nullptr;
    }
};

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

bool isBlank(const std::string& line) {
    return std::all_of(line.begin(), line.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// "Name:" at the start of a line: letters, digits and dashes, then a colon.
std::optional<std::size_t> fieldColon(const std::string& line) {
    std::size_t i = 0;
    while (i < line.size() && (std::isalnum(static_cast<unsigned char>(line[i])) || line[i] == '-'))
        ++i;
    if (i == 0 || i >= line.size() || line[i] != ':' ||
        !std::isalpha(static_cast<unsigned char>(line[0])))
        return std::nullopt;
    return i;
}

bool startsParagraphOfFields(const std::string& line) {
    return line.starts_with('#') || fieldColon(line).has_value();
}

Paragraph parseParagraph(const std::vector<std::string>& lines, std::size_t first,
                         std::size_t end) {
    Paragraph paragraph{first, end, {}, true};
    for (std::size_t i = first; i < end; ++i) {
        const std::string& line = lines[i];
        if (line.starts_with('#'))
            continue;
        if (const auto colon = fieldColon(line)) {
            paragraph.comment = false;
            paragraph.fields.push_back(
                {line.substr(0, *colon), trimmed(std::string_view(line).substr(*colon + 1)), {}});
        } else if (!paragraph.fields.empty()) {
            const std::string text = trimmed(line);
            paragraph.fields.back().body.push_back(text == "." ? std::string() : text);
        }
    }
    return paragraph;
}

std::string joined(const std::vector<std::string>& lines, std::size_t first, std::size_t end) {
    std::string text;
    for (std::size_t i = first; i < end; ++i) {
        text += lines[i];
        if (i + 1 < end)
            text += '\n';
    }
    return text;
}

std::string bodyText(const Field& field) {
    return joined(field.body, 0, field.body.size());
}

bool startsLikeCopyright(std::string_view line) {
    std::string start(line.substr(0, 9));
    std::transform(start.begin(), start.end(), start.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return start.starts_with("copyright") || start.starts_with("(c)") || line.starts_with("\u00A9");
}

// The licences a licence expression names, in order: "LGPL-3 or GPL-2" names two; "GPL-3 with
// Qt-1.0 exception" is one name.
std::vector<std::string> licenseNames(const std::string& expression) {
    std::vector<std::string> names;
    std::string current;
    std::string word;
    const auto endName = [&] {
        if (!trimmed(current).empty())
            names.push_back(trimmed(current));
        current.clear();
    };
    for (std::size_t i = 0; i <= expression.size(); ++i) {
        const char c = i < expression.size() ? expression[i] : ' ';
        if (c != ' ' && c != ',' && c != '\t') {
            word += c;
            continue;
        }
        if (word == "or" || word == "and") {
            endName();
        } else if (!word.empty()) {
            current += (current.empty() ? "" : " ") + word;
        }
        word.clear();
        if (c == ',')
            endName();
    }
    endName();
    return names;
}

}  // namespace

std::string shownLicenseText(std::string_view collected) {
    const std::vector<std::string> lines = linesOf(collected);
    if (lines.empty() || !lines.front().starts_with("Format:"))
        return std::string(collected);

    // The paragraphs of the copyright file, up to the first one that is not made of fields: the
    // standard licence text appended after the file.
    std::vector<Paragraph> paragraphs;
    std::size_t appended = lines.size();
    for (std::size_t i = 0; i < lines.size();) {
        if (isBlank(lines[i])) {
            ++i;
            continue;
        }
        if (!startsParagraphOfFields(lines[i])) {
            appended = i;
            break;
        }
        std::size_t end = i;
        while (end < lines.size() && !isBlank(lines[end]))
            ++end;
        paragraphs.push_back(parseParagraph(lines, i, end));
        i = end;
    }

    const Paragraph* main = nullptr;
    for (const Paragraph& paragraph : paragraphs) {
        const Field* files = paragraph.field("Files");
        if (!files)
            continue;
        const std::string patterns = " " + files->firstLine + " ";
        if (patterns.find(" * ") != std::string::npos) {
            main = &paragraph;
            break;
        }
        if (!main)
            main = &paragraph;
    }

    std::set<const Paragraph*> shown{&paragraphs.front()};
    std::vector<std::string> parts;
    if (main) {
        shown.insert(main);
        std::string head;
        if (const Field* copyright = main->field("Copyright")) {
            std::vector<std::string> holders{copyright->firstLine};
            holders.insert(holders.end(), copyright->body.begin(), copyright->body.end());
            bool continues = false;
            for (const std::string& holder : holders) {
                if (holder.empty())
                    continue;
                // A holder written over two lines goes on after a comma.
                const char* lead = continues                     ? "          "
                                   : startsLikeCopyright(holder) ? ""
                                                                 : "Copyright ";
                head += lead + holder + "\n";
                continues = holder.back() == ',';
            }
        }
        if (const Field* license = main->field("License")) {
            head += "License: " + license->firstLine;
            parts.push_back(head);
            if (!license->body.empty())
                parts.push_back(bodyText(*license));
            for (const std::string& name : licenseNames(license->firstLine)) {
                const std::string base = name.substr(0, name.find(" with "));
                for (const std::string& wanted : {name, base}) {
                    const auto text = std::find_if(
                        paragraphs.begin(), paragraphs.end(), [&](const Paragraph& paragraph) {
                            const Field* own = paragraph.field("License");
                            return !paragraph.field("Files") && own && own->firstLine == wanted &&
                                   !shown.contains(&paragraph);
                        });
                    if (text == paragraphs.end())
                        continue;
                    shown.insert(&*text);
                    parts.push_back(bodyText(*text->field("License")));
                    break;
                }
            }
        } else if (!head.empty()) {
            head.pop_back();
            parts.push_back(head);
        }
    }
    if (appended < lines.size())
        parts.push_back(joined(lines, appended, lines.size()));
    for (const Paragraph& paragraph : paragraphs) {
        if (!paragraph.comment && !shown.contains(&paragraph))
            parts.push_back(joined(lines, paragraph.firstLine, paragraph.endLine));
    }

    std::string text;
    for (std::string part : parts) {
        while (!part.empty() && (part.back() == '\n' || part.back() == ' '))
            part.pop_back();
        if (trimmed(part).empty())
            continue;
        if (!text.empty())
            text += "\n\n";
        text += part;
    }
    return text + "\n";
}

namespace {

// A line as long as this was broken at the writer's column: the next goes on with the sentence.
constexpr std::size_t kBrokenAtColumn = 50;

std::size_t indentOf(const std::string& line) {
    const auto first = line.find_first_not_of(" \t");
    return first == std::string::npos ? line.size() : first;
}

// "- item", "* item", "o item", "1. item", "a) item", "(b) item": a list item begins.
bool beginsListItem(std::string_view line) {
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (line.size() >= 2 && (line[0] == '-' || line[0] == '*' || line[0] == 'o') && line[1] == ' ')
        return true;
    std::size_t i = line.starts_with('(') ? 1 : 0;
    const std::size_t start = i;
    while (i < line.size() && std::isalnum(static_cast<unsigned char>(line[i])) && i - start < 3)
        ++i;
    return i > start && i < line.size() && (line[i] == ')' || line[i] == '.') &&
           (i + 1 == line.size() || line[i + 1] == ' ');
}

}  // namespace

std::string unwrappedLicenseText(std::string_view text) {
    const std::vector<std::string> lines = linesOf(text);
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (i > 0) {
            const std::string& before = lines[i - 1];
            const bool joins = !isBlank(line) && !isBlank(before) &&
                               before.size() >= kBrokenAtColumn &&
                               indentOf(line) == indentOf(before) && !beginsListItem(line) &&
                               !startsLikeCopyright(trimmed(line));
            if (joins) {
                while (!out.empty() && out.back() == ' ')
                    out.pop_back();
                out += ' ';
                out += line.substr(indentOf(line));
                continue;
            }
            out += '\n';
        }
        out += line;
    }
    return out;
}

}  // namespace korvane::app
