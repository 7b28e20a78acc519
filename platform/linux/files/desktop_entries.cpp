#include "platform/linux/files/desktop_entries.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

#include "core/text/utf8_sequence.h"
#include "platform/linux/files/key_file_lines.h"
#include "platform/linux/files/xdg_data_folders.h"

namespace korvane::platform {

namespace fs = std::filesystem;

namespace {

// Desktop entries are a few kilobytes; a larger file is no entry.
constexpr std::uintmax_t kEntryEntrySizeLimit = 256 * 1024;

std::string entryFolded(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The file name of Exec='s first word, quoted or not.
std::string entryProgramOf(std::string_view exec) {
    exec = keyFileTrimmed(exec);
    std::string word;
    if (!exec.empty() && exec.front() == '"') {
        const auto end = exec.find('"', 1);
        word = std::string(exec.substr(1, end == std::string_view::npos ? exec.npos : end - 1));
    } else {
        word = std::string(exec.substr(0, exec.find_first_of(" \t")));
    }
    return fs::path(word).filename().string();
}

// The text with every byte that is no UTF-8 read as U+FFFD.
std::string entryValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto [length, valid] = utf8SequenceAt(text, i);
        if (valid)
            out.append(text.substr(i, length));
        else
            out += "\xEF\xBF\xBD";
        i += length;
    }
    return out;
}

// A value's escapes undone: \s, \n, \t, \r and \\.
std::string entryUnescaped(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char next = value[++i];
        switch (next) {
            case 's':
                out += ' ';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case '\\':
                out += '\\';
                break;
            default:  // not a string escape: the command's quoting reads it
                out += '\\';
                out += next;
        }
    }
    return out;
}

// The locale's forms a localized key may name, most exact first: "de_AT", "de".
std::vector<std::string> entryLocaleForms(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return {};
    std::vector<std::string> forms{std::string(locale)};
    if (const auto underscore = locale.find('_'); underscore != std::string_view::npos)
        forms.emplace_back(locale.substr(0, underscore));
    return forms;
}

// A real folder, whatever links lead to it; none when it is no folder.
using FolderIdentity = std::pair<dev_t, ino_t>;
std::optional<FolderIdentity> folderIdentity(const fs::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return std::nullopt;
    return FolderIdentity{status.st_dev, status.st_ino};
}

// The entries of a folder and of its subfolders. Each real folder is read once: a link to a
// folder already read, or to one of the applications folders (which give their entries ids of
// their own), adds nothing, where it once listed its entries again at each of four levels (ten
// links of a folder to itself made 11,111 entries).
void entryCollect(const fs::path& folder, const std::string& prefix, int depth,
                  std::set<FolderIdentity>& visited, std::set<std::string>& seen,
                  std::vector<DesktopEntry>& entries, const std::string& locale) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
        return;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error)
            return;
        const fs::path path = it->path();
        const std::string file = path.filename().string();
        if (it->is_directory(error)) {
            // Four levels of subfolders at most.
            if (const auto identity = folderIdentity(path);
                depth < 4 && identity && visited.insert(*identity).second)
                entryCollect(path, prefix + file + "-", depth + 1, visited, seen, entries, locale);
            continue;
        }
        if (path.extension() != ".desktop" || !it->is_regular_file(error))
            continue;
        std::string id = prefix + path.stem().string();
        if (!seen.insert(id).second)
            continue;  // an earlier folder's entry of that id wins, shown or hidden
        if (it->file_size(error) > kEntryEntrySizeLimit || error)
            continue;
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (auto entry = parseDesktopEntry(std::move(id), text.str(), locale)) {
            const fs::path resolved = fs::weakly_canonical(path, error);
            entry->file = error ? path.string() : resolved.string();
            entries.push_back(std::move(*entry));
        }
    }
}

}  // namespace

std::optional<DesktopEntry> parseDesktopEntry(std::string id, std::string_view text,
                                              std::string_view locale) {
    DesktopEntry entry{.id = std::move(id)};
    const std::vector<std::string> forms = entryLocaleForms(locale);
    // How exact the localized name kept so far is: forms.size() for Name= itself.
    std::size_t nameRank = forms.size() + 1;
    bool application = false;
    bool hidden = false;
    forEachKeyFileEntry(
        text, [&](std::string_view group, std::string_view key, std::string_view value) {
            if (group != "Desktop Entry")
                return;
            if (key == "Type") {
                application = value == "Application";
            } else if (key == "Name" || key.substr(0, 5) == "Name[") {
                std::size_t rank = forms.size();
                if (key != "Name") {
                    const auto form =
                        std::find(forms.begin(), forms.end(), key.substr(5, key.size() - 6));
                    if (key.back() != ']' || form == forms.end())
                        return;
                    rank = static_cast<std::size_t>(form - forms.begin());
                }
                if (rank < nameRank) {
                    nameRank = rank;
                    entry.name = entryValidUtf8(entryUnescaped(value));
                }
            } else if (key == "Hidden") {
                hidden = value == "true";
            } else if (key == "NoDisplay") {
                entry.noDisplay = value == "true";
            } else if (key == "Icon") {
                entry.icon = entryUnescaped(value);
            } else if (key == "StartupWMClass")
                entry.startupWMClass = std::string(value);
            else if (key == "Exec") {
                entry.exec = entryUnescaped(value);
                entry.program = entryProgramOf(value);
            }
        });
    if (!application || hidden || entry.name.empty())
        return std::nullopt;
    return entry;
}

DesktopEntries::DesktopEntries(std::vector<fs::path> folders) : folders_(std::move(folders)) {}

std::vector<fs::path> DesktopEntries::xdgApplicationFolders() {
    std::vector<fs::path> folders;
    for (const fs::path& data : xdgDataFolders())
        folders.push_back(data / "applications");
    return folders;
}

std::string desktopEntryLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return {};
}

void DesktopEntries::load() {
    if (loaded_)
        return;
    loaded_ = true;
    std::set<std::string> seen;
    const std::string locale = desktopEntryLocale();
    // The applications folders first: each is read as itself, once, even where another one
    // links to it.
    std::set<FolderIdentity> visited;
    std::vector<fs::path> roots;
    for (const fs::path& folder : folders_)
        if (const auto identity = folderIdentity(folder); identity && visited.insert(*identity).second)
            roots.push_back(folder);
    for (const fs::path& folder : roots)
        entryCollect(folder, "", 0, visited, seen, entries_, locale);
}

const std::vector<DesktopEntry>& DesktopEntries::all() {
    load();
    return entries_;
}

std::optional<DesktopEntry> DesktopEntries::byFile(std::string_view file) {
    load();
    for (const DesktopEntry& entry : entries_)
        if (entry.file == file)
            return entry;
    return std::nullopt;
}

std::optional<DesktopEntry> DesktopEntries::forWindow(std::string_view windowClass,
                                                      std::string_view windowInstance,
                                                      std::string_view program) {
    load();
    const std::string wmClass = entryFolded(windowClass);
    const std::string instance = entryFolded(windowInstance);
    const auto named = [&](const std::string& name) {
        return !name.empty() && (name == wmClass || name == instance);
    };
    for (const DesktopEntry& entry : entries_)
        if (named(entryFolded(entry.startupWMClass)))
            return entry;
    for (const DesktopEntry& entry : entries_) {
        const std::string id = entryFolded(entry.id);
        const auto dot = id.rfind('.');
        if (named(id) || (dot != std::string::npos && named(id.substr(dot + 1))))
            return entry;
    }
    if (!program.empty())
        for (const DesktopEntry& entry : entries_)
            if (entry.program == program)
                return entry;
    return std::nullopt;
}

std::optional<DesktopEntry> DesktopEntries::byId(std::string_view id) {
    load();
    for (const DesktopEntry& entry : entries_)
        if (entry.id == id)
            return entry;
    return std::nullopt;
}

}  // namespace korvane::platform
