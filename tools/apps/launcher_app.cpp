#include "tools/apps/launcher_app.h"

#include <algorithm>
#include <filesystem>

#include "core/localized.h"
#include "core/text/text_search.h"
#include "core/text/unicode_text.h"

namespace korvane {

std::string launcherIdentityKey(const std::optional<std::string>& bundleID,
                                const std::string& path) {
    if (bundleID && !bundleID->empty()) {
        // Desktop-file ids are ASCII; they are lower-cased without a trip through ICU.
        const bool ascii = std::all_of(bundleID->begin(), bundleID->end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (!ascii)
            return lowerCased(*bundleID);
        std::string key = *bundleID;
        for (char& c : key)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return key;
    }
    std::string standard = std::filesystem::path(path).lexically_normal().string();
    while (standard.size() > 1 && standard.back() == '/')
        standard.pop_back();
    return standard;
}

std::string InstalledApp::key() const {
    return launcherIdentityKey(bundleID, url);
}

std::string LauncherApp::key() const {
    return launcherIdentityKey(bundleID, path);
}

bool InstalledApp::precedes(const InstalledApp& other) const {
    if (const int order = compareText(name, other.name); order != 0)
        return order < 0;
    return url < other.url;
}

std::optional<std::string> AppPickerSection::title(Kind kind) {
    switch (kind) {
        case Kind::openNow:
            return localized("IslandApps", "Open Now");
        case Kind::all:
            return localized("IslandApps", "All Apps");
        case Kind::results:
            return std::nullopt;
    }
    return std::nullopt;
}

const char* AppPickerSection::name(Kind kind) {
    switch (kind) {
        case Kind::openNow:
            return "openNow";
        case Kind::all:
            return "all";
        case Kind::results:
            return "results";
    }
    return "all";
}

std::vector<LauncherApp> addingLauncherApp(const LauncherApp& app,
                                           const std::vector<LauncherApp>& list) {
    const std::string key = app.key();
    for (const LauncherApp& entry : list)
        if (entry.key() == key)
            return list;
    std::vector<LauncherApp> added = list;
    added.push_back(app);
    return added;
}

std::vector<LauncherApp> removingLauncherApp(const std::string& key,
                                             const std::vector<LauncherApp>& list) {
    std::vector<LauncherApp> kept;
    for (const LauncherApp& entry : list)
        if (entry.key() != key)
            kept.push_back(entry);
    return kept;
}

std::vector<LauncherApp> movingLauncherApp(const std::string& key, long index,
                                           const std::vector<LauncherApp>& list) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const LauncherApp& e) { return e.key() == key; });
    if (found == list.end())
        return list;
    std::vector<LauncherApp> moved = list;
    const LauncherApp app = *found;
    moved.erase(moved.begin() + (found - list.begin()));
    const long end = static_cast<long>(moved.size());
    moved.insert(moved.begin() + std::clamp(index, 0L, end), app);
    return moved;
}

void sortInstalledApps(std::vector<InstalledApp>& apps) {
    std::stable_sort(apps.begin(), apps.end(),
                     [](const InstalledApp& a, const InstalledApp& b) { return a.precedes(b); });
}

std::vector<InstalledApp> uniqueInstalledApps(const std::vector<InstalledApp>& apps,
                                              const std::set<std::string>& excluding) {
    std::set<std::string> seen;
    std::vector<InstalledApp> kept;
    for (const InstalledApp& app : apps) {
        const std::string key = app.key();
        if (excluding.count(key) == 0 && seen.insert(key).second)
            kept.push_back(app);
    }
    sortInstalledApps(kept);
    return kept;
}

}  // namespace korvane
