#include "platform/linux/files/applications/desktop_entries.h"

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
#include "platform/linux/files/applications/program_on_path.h"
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

// The forms a localized key may name for the languages, most wanted first and each once: for
// "sr_RS.UTF-8@latin" sr_RS@latin, sr_RS, sr@latin, then sr (the encoding is never named).
std::vector<std::string> entryLocaleForms(const std::vector<std::string>& languages) {
    std::vector<std::string> forms;
    const auto add = [&forms](std::string form) {
        if (std::find(forms.begin(), forms.end(), form) == forms.end())
            forms.push_back(std::move(form));
    };
    for (const std::string& language : languages) {
        const std::string_view name(language);
        const std::size_t at = name.find('@');
        const std::string_view modifier =
            at == std::string_view::npos ? std::string_view() : name.substr(at + 1);
        const std::string_view locale = name.substr(0, name.find_first_of(".@"));
        if (locale.empty() || locale == "C" || locale == "POSIX")
            continue;
        const std::size_t underscore = locale.find('_');
        const std::string lang(locale.substr(0, underscore));
        const bool hasCountry = underscore != std::string_view::npos;
        if (hasCountry && !modifier.empty())
            add(std::string(locale) + "@" + std::string(modifier));
        if (hasCountry)
            add(std::string(locale));
        if (!modifier.empty())
            add(lang + "@" + std::string(modifier));
        add(lang);
    }
    return forms;
}

// The strings of a list value ("GNOME;Unity;"): split at unescaped ";", empty ones dropped.
std::vector<std::string> entryList(std::string_view value) {
    std::vector<std::string> items;
    std::string item;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == ';') {
            item += ';';
            ++i;
        } else if (value[i] == ';') {
            if (!item.empty())
                items.push_back(std::move(item));
            item.clear();
        } else {
            item += value[i];
        }
    }
    if (!item.empty())
        items.push_back(std::move(item));
    return items;
}

// Whether an entry shows on the desktops running: the first of them that OnlyShowIn or
// NotShowIn names decides; when neither names any, it shows unless OnlyShowIn is given.
bool entryShowsOn(const std::vector<std::string>& desktops,
                  const std::optional<std::vector<std::string>>& onlyShowIn,
                  const std::vector<std::string>& notShowIn) {
    const auto names = [](const std::vector<std::string>& list, const std::string& desktop) {
        return std::find(list.begin(), list.end(), desktop) != list.end();
    };
    for (const std::string& desktop : desktops) {
        if (onlyShowIn && names(*onlyShowIn, desktop))
            return true;
        if (names(notShowIn, desktop))
            return false;
    }
    return !onlyShowIn;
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
                  std::vector<DesktopEntry>& entries, const DesktopEntrySession& session) {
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
                entryCollect(path, prefix + file + "-", depth + 1, visited, seen, entries, session);
            continue;
        }
        if (path.extension() != ".desktop" || !it->is_regular_file(error))
            continue;
        std::string id = prefix + path.stem().string();
        if (seen.contains(id))
            continue;  // an earlier folder's entry of that id wins, shown or hidden
        if (it->file_size(error) > kEntryEntrySizeLimit || error) {
            seen.insert(id);
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto entry = parseDesktopEntry(id, text.str(), session);
        // An entry whose program is not installed is no entry: a later folder's may stand.
        if (entry && !entry->tryExec.empty() && !programOnPath(entry->tryExec))
            continue;
        seen.insert(id);
        if (entry) {
            const fs::path resolved = fs::weakly_canonical(path, error);
            entry->file = error ? path.string() : resolved.string();
            entries.push_back(std::move(*entry));
        }
    }
}

}  // namespace

std::optional<DesktopEntry> parseDesktopEntry(std::string id, std::string_view text,
                                              const DesktopEntrySession& session) {
    DesktopEntry entry{.id = std::move(id)};
    const std::vector<std::string> forms = entryLocaleForms(session.languages);
    std::optional<std::vector<std::string>> onlyShowIn;
    std::vector<std::string> notShowIn;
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
                    entry.name = repairedUtf8(entryUnescaped(value));
                }
            } else if (key == "Hidden") {
                hidden = value == "true";
            } else if (key == "NoDisplay") {
                entry.noDisplay = value == "true";
            } else if (key == "OnlyShowIn") {
                onlyShowIn = entryList(value);
            } else if (key == "NotShowIn") {
                notShowIn = entryList(value);
            } else if (key == "TryExec") {
                entry.tryExec = entryUnescaped(value);
            } else if (key == "Terminal") {
                entry.terminal = value == "true";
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
    if (!entryShowsOn(session.desktops, onlyShowIn, notShowIn))
        entry.noDisplay = true;
    return entry;
}

DesktopEntrySession DesktopEntrySession::current() {
    const auto split = [](std::string_view list) {
        std::vector<std::string> names;
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            if (const std::string_view name = list.substr(0, colon); !name.empty())
                names.emplace_back(name);
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
        return names;
    };
    DesktopEntrySession session;
    if (const char* language = std::getenv("LANGUAGE"); language && *language) {
        session.languages = split(language);
    } else {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
            if (const char* value = std::getenv(name); value && *value) {
                session.languages = {value};
                break;
            }
    }
    if (const char* desktops = std::getenv("XDG_CURRENT_DESKTOP"))
        session.desktops = split(desktops);
    return session;
}

DesktopEntries::DesktopEntries(std::vector<fs::path> folders, DesktopEntrySession session)
    : folders_(std::move(folders)), session_(std::move(session)) {}

std::vector<fs::path> DesktopEntries::xdgApplicationFolders() {
    std::vector<fs::path> folders;
    for (const fs::path& data : xdgDataFolders())
        folders.push_back(data / "applications");
    return folders;
}

void DesktopEntries::load() {
    if (loaded_)
        return;
    loaded_ = true;
    std::set<std::string> seen;
    // The applications folders first: each is read as itself, once, even where another one
    // links to it.
    std::set<FolderIdentity> visited;
    std::vector<fs::path> roots;
    for (const fs::path& folder : folders_)
        if (const auto identity = folderIdentity(folder); identity && visited.insert(*identity).second)
            roots.push_back(folder);
    for (const fs::path& folder : roots)
        entryCollect(folder, "", 0, visited, seen, entries_, session_);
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
