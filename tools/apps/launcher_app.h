#pragma once

// The app launcher's records: an application found on the desktop (`InstalledApp`), one the user
// pinned to the island (`LauncherApp`) and a section of the app picker (`AppPickerSection`); the
// identity key by which two records are the same application; and the pure rules that add, remove
// and move pinned applications and order installed ones. On this desktop an application is its
// desktop entry: its `bundleID` is the desktop-file id ("org.xfce.mousepad") and its path that of
// the ".desktop" file. Pure values and functions; any thread.

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace korvane {

// An application found among the desktop's entries.
struct InstalledApp {
    std::string url;                      // the entry's file, links resolved
    std::optional<std::string> bundleID;  // the desktop-file id; never empty when present
    std::string name;                     // the name to show

    bool operator==(const InstalledApp&) const = default;

    // The identity key (see launcherIdentityKey).
    std::string key() const;
    // Listed before `other`: names in the locale's order with numbers by value, then paths.
    bool precedes(const InstalledApp& other) const;
};

// A pinned application as the user chose it; the name is shown while it cannot be found.
struct LauncherApp {
    std::optional<std::string> bundleID;  // as it was when pinned, its letter case kept
    std::string path;
    std::string name;

    bool operator==(const LauncherApp&) const = default;

    std::string key() const;
};

// One section of the picker; its id is its kind.
struct AppPickerSection {
    enum class Kind { openNow, all, results };

    Kind kind = Kind::all;
    std::vector<InstalledApp> apps;

    bool operator==(const AppPickerSection&) const = default;

    // "Open Now", "All Apps" (localized); none for search results.
    static std::optional<std::string> title(Kind kind);
    // The case's name ("openNow", "all", "results"), which tells picker tiles apart.
    static const char* name(Kind kind);
};

// The identifier lower-cased when it is present and not empty, else the path made absolute in
// form: "." and ".." resolved and a trailing "/" dropped.
std::string launcherIdentityKey(const std::optional<std::string>& bundleID,
                                const std::string& path);

// `list` with `app` appended, unless an entry of its key is there already (that one stays).
std::vector<LauncherApp> addingLauncherApp(const LauncherApp& app,
                                           const std::vector<LauncherApp>& list);
// `list` without every entry of `key`.
std::vector<LauncherApp> removingLauncherApp(const std::string& key,
                                             const std::vector<LauncherApp>& list);
// `list` with the first entry of `key` moved to `index`, clamped to the list; unchanged when no
// entry has that key.
std::vector<LauncherApp> movingLauncherApp(const std::string& key, long index,
                                           const std::vector<LauncherApp>& list);

void sortInstalledApps(std::vector<InstalledApp>& apps);
// The first app of each key, without the keys in `excluding`, sorted.
std::vector<InstalledApp> uniqueInstalledApps(const std::vector<InstalledApp>& apps,
                                              const std::set<std::string>& excluding);

}  // namespace korvane
