#pragma once

// UserDefaultsAppLauncherStore: the pinned applications in the settings store, under
// "islandLauncherApps" as the data of a JSON array of {"bundleID", "path", "name"} objects
// ("bundleID" left out when there is none). No key means none pinned, and saving an empty list
// removes the key. A stored value that does not read is kept under
// "islandLauncherApps.unreadable" before the next save replaces it, and a list that cannot be
// written (a path that is no UTF-8) leaves the stored one as it was. Main thread.

#include <optional>
#include <string>
#include <vector>

#include "platform/files/plist_value.h"
#include "tools/apps/app_launcher_environment.h"

namespace korvane {

namespace platform {
class DefaultsDomain;
}

// The stored form of a pinned list; none when it cannot be written.
std::optional<std::string> encodeLauncherApps(const std::vector<LauncherApp>& apps);
// None when the text is no JSON array of pinned applications.
std::optional<std::vector<LauncherApp>> decodeLauncherApps(std::string_view text);

class UserDefaultsAppLauncherStore final : public AppLauncherStoring {
public:
    static constexpr const char* kKey = "islandLauncherApps";
    static constexpr const char* kUnreadableKey = "islandLauncherApps.unreadable";

    explicit UserDefaultsAppLauncherStore(platform::DefaultsDomain& defaults);

    std::vector<LauncherApp> load() override;
    void save(const std::vector<LauncherApp>& apps) override;

private:
    platform::DefaultsDomain& defaults_;
    // What the last load could not read, set aside before the next save.
    std::optional<platform::PlistData> unreadable_;
};

}  // namespace korvane
