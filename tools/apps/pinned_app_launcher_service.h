#pragma once

// PinnedAppLauncherService: the program's app launcher. It keeps the user's pinned applications
// in their order and stored, finds where each is now and what it is called, follows which
// applications run, offers the dock's favourites while nothing is pinned, opens (or brings
// forward), reveals and quits applications and reports how that went. Where the desktop reads its
// applications anew, the pinned ones are found again and their icons asked for again, so that a
// list read after the program's start shows them. It also holds the app
// picker: its search text, sections, selection and the keyboard it takes while the user types.
// Every desktop effect goes through its environment. Main thread only; lives as long as the
// program (answers of the environment that come after it are dropped).

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/observable.h"
#include "tools/apps/app_launcher_environment.h"
#include "tools/apps/app_launcher_service.h"
#include "tools/picker/emoji_grid.h"

namespace korvane {

class PinnedAppLauncherService final : public AppLauncherService {
public:
    explicit PinnedAppLauncherService(AppLauncherEnvironment environment);
    ~PinnedAppLauncherService() override;
    PinnedAppLauncherService(const PinnedAppLauncherService&) = delete;
    PinnedAppLauncherService& operator=(const PinnedAppLauncherService&) = delete;

    // The pinned applications in the user's order.
    Observable<std::vector<LauncherApp>> apps;
    // By identity key: where each pinned application is now and its name.
    Observable<std::map<std::string, ResolvedApp>> resolved;
    // The identity keys of the running applications.
    Observable<std::set<std::string>> running;
    // The dock's applications, offered while nothing is pinned.
    Observable<std::vector<LauncherApp>> dockSuggestions;
    // The picker.
    Observable<bool> isPicking{false};
    Observable<std::optional<std::vector<InstalledApp>>> installed;  // none before the first scan
    Observable<std::vector<InstalledApp>> openNow;
    Observable<std::string> query;
    Observable<std::vector<AppPickerSection>> sections;
    Observable<std::optional<std::size_t>> selection;
    Observable<std::optional<AppPickerScrollRequest>> scrollRequest;
    Observable<bool> isTyping{false};
    Observable<bool> typingRefused{false};

    const AppLauncherEnvironment& environment() const { return environment_; }

    // The pinned list: replaced (and saved) when it differs.
    void setApps(std::vector<LauncherApp> list);
    void toggle(const InstalledApp& app);
    void addDockSuggestions();
    bool isPinned(const std::string& key) const;
    void resolveApps();
    std::optional<std::string> url(const LauncherApp& app) const;
    std::string name(const LauncherApp& app) const;
    // The icon file of the application at `url`, asked of the desktop once per path.
    std::string icon(const std::string& url) const;
    void open(const std::string& key, AppLaunchIntent intent);
    void refreshRunning();
    void refreshDockSuggestions();
    // Keeps `running` current while the subscription lives.
    Subscription watchRunning();

    // AppLauncherService
    void startObserving() override;
    void stopTyping() override;
    void closePicker() override;

    // The picker.
    void openPicker();
    void setQuery(const std::string& text);
    void startTyping();
    const std::vector<InstalledApp>& items() const { return items_; }
    std::optional<InstalledApp> item(std::size_t index) const;
    void rebuildSections(bool keepSelection);
    void moveSelection(PickerDirection direction);
    void moveSection(int step);
    // True when the key was consumed.
    bool handleKey(const platform::CalculatorKeyPress& press);
    void startScan();
    long columns() const { return columns_; }
    void setColumns(long columns);

private:
    void requestScroll(std::size_t position);
    void report_(const AppLauncherReport& value);

    AppLauncherEnvironment environment_;
    std::vector<InstalledApp> items_;
    long columns_ = 1;
    EmojiGrid grid_;
    bool scanning_ = false;
    mutable std::map<std::string, std::string> icons_;
    long scrollSerial_ = 0;
    std::function<void()> stopWatchingWorkspace_;
    std::function<void()> stopWatchingInstalled_;
    // Answers of the environment hold this weakly, so that they are dropped after the service.
    std::shared_ptr<PinnedAppLauncherService*> self_;
};

}  // namespace korvane
