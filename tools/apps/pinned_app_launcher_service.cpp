#include "tools/apps/pinned_app_launcher_service.h"

#include <algorithm>
#include <numeric>

#include "core/logger.h"
#include "core/text/text_characters.h"
#include "core/text/unicode_text.h"
#include "platform/input/calculator_keyboard_capturing.h"
#include "tools/apps/app_search.h"

namespace korvane {
namespace {

const Logger& launcherLogger() {
    static const Logger logger("app.korvane", "Apps");
    return logger;
}

std::set<std::string> keysOf(const std::vector<LauncherApp>& list) {
    std::set<std::string> keys;
    for (const LauncherApp& app : list)
        keys.insert(app.key());
    return keys;
}

std::vector<std::size_t> sectionCounts(const std::vector<AppPickerSection>& sections) {
    std::vector<std::size_t> counts;
    for (const AppPickerSection& section : sections)
        counts.push_back(section.apps.size());
    return counts;
}

// The query less its last word: the blanks at its end, then the rest back to the blank before.
std::string withoutLastWord(const std::string& query) {
    std::vector<std::string> characters = graphemeClusters(query);
    const auto blank = [](const std::string& c) {
        return isWhitespaceOrNewline(codePointAt(c, 0));
    };
    while (!characters.empty() && blank(characters.back()))
        characters.pop_back();
    while (!characters.empty() && !blank(characters.back()))
        characters.pop_back();
    return std::accumulate(characters.begin(), characters.end(), std::string());
}

}  // namespace

PinnedAppLauncherService::PinnedAppLauncherService(AppLauncherEnvironment environment)
    : environment_(std::move(environment)),
      self_(std::make_shared<PinnedAppLauncherService*>(this)) {
    apps.set(environment_.store ? environment_.store->load() : std::vector<LauncherApp>{});
    resolveApps();
    if (environment_.watchInstalled)
        stopWatchingInstalled_ = environment_.watchInstalled([weak = std::weak_ptr(self_)] {
            if (auto self = weak.lock()) {
                (*self)->icons_.clear();
                (*self)->resolveApps();
                (*self)->refreshDockSuggestions();
            }
        });
}

PinnedAppLauncherService::~PinnedAppLauncherService() {
    if (stopWatchingInstalled_)
        stopWatchingInstalled_();
    if (stopWatchingWorkspace_)
        stopWatchingWorkspace_();
    stopTyping();
}

void PinnedAppLauncherService::report_(const AppLauncherReport& value) {
    if (report)
        report(value);
}

void PinnedAppLauncherService::setApps(std::vector<LauncherApp> list) {
    if (list == apps.get())
        return;
    const bool keysChanged = keysOf(list) != keysOf(apps.get());
    apps.set(std::move(list));
    if (environment_.store)
        environment_.store->save(apps.get());
    if (keysChanged) {
        resolveApps();
        refreshDockSuggestions();
    }
}

void PinnedAppLauncherService::toggle(const InstalledApp& app) {
    const std::string key = app.key();
    if (isPinned(key)) {
        setApps(removingLauncherApp(key, apps.get()));
        return;
    }
    setApps(addingLauncherApp(LauncherApp{app.bundleID, app.url, app.name}, apps.get()));
}

void PinnedAppLauncherService::addDockSuggestions() {
    std::vector<LauncherApp> list = apps.get();
    for (const LauncherApp& suggestion : dockSuggestions.get())
        list = addingLauncherApp(suggestion, list);
    setApps(std::move(list));
}

bool PinnedAppLauncherService::isPinned(const std::string& key) const {
    return std::any_of(apps.get().begin(), apps.get().end(),
                       [&](const LauncherApp& app) { return app.key() == key; });
}

void PinnedAppLauncherService::resolveApps() {
    std::map<std::string, ResolvedApp> map;
    for (const LauncherApp& app : apps.get()) {
        std::optional<std::string> where =
            environment_.locate ? environment_.locate(app) : std::nullopt;
        std::string shown = app.name;
        if (where && environment_.describe)
            if (auto described = environment_.describe(*where))
                shown = described->name;
        map[app.key()] = ResolvedApp{std::move(where), std::move(shown)};
    }
    resolved.set(std::move(map));
}

std::optional<std::string> PinnedAppLauncherService::url(const LauncherApp& app) const {
    const auto found = resolved.get().find(app.key());
    return found == resolved.get().end() ? std::nullopt : found->second.url;
}

std::string PinnedAppLauncherService::name(const LauncherApp& app) const {
    const auto found = resolved.get().find(app.key());
    return found == resolved.get().end() ? app.name : found->second.name;
}

std::string PinnedAppLauncherService::icon(const std::string& url) const {
    if (const auto cached = icons_.find(url); cached != icons_.end())
        return cached->second;
    std::string file = environment_.icon ? environment_.icon(url) : std::string();
    icons_.emplace(url, file);
    return file;
}

void PinnedAppLauncherService::open(const std::string& key, AppLaunchIntent intent) {
    const auto& list = apps.get();
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const LauncherApp& a) { return a.key() == key; });
    if (found == list.end())
        return;
    const LauncherApp app = *found;
    const std::optional<std::string> where =
        environment_.locate ? environment_.locate(app) : std::nullopt;
    if (!where) {
        resolveApps();
        report_({AppLauncherReport::Missing{app.name}});
        return;
    }
    if (intent == AppLaunchIntent::reveal) {
        if (environment_.reveal)
            environment_.reveal(*where);
        report_({AppLauncherReport::Revealed{}});
        return;
    }
    const std::string shown = name(app);
    // Reported at once, before the application has started, so the island folds without delay.
    report_({AppLauncherReport::Opened{intent == AppLaunchIntent::keepOpen}});
    if (!environment_.open)
        return;
    environment_.open(*where, [weak = std::weak_ptr(self_), path = *where, shown](bool ok) {
        if (ok)
            return;
        launcherLogger().error("The desktop wouldn't open {}", path);
        if (auto self = weak.lock())
            (*self)->report_({AppLauncherReport::CouldNotOpen{shown}});
    });
}

void PinnedAppLauncherService::refreshRunning() {
    const std::vector<RunningApp> list =
        environment_.running ? environment_.running() : std::vector<RunningApp>{};
    std::set<std::string> keys;
    for (const RunningApp& entry : list)
        keys.insert(entry.app.key());
    running.set(keys);
    if (!isPicking.get())
        return;
    std::vector<InstalledApp> regular;
    std::set<std::string> seen;
    for (const RunningApp& entry : list) {
        const std::string key = entry.app.key();
        if (!entry.isRegular || key == environment_.ownID || !seen.insert(key).second)
            continue;
        regular.push_back(entry.app);
    }
    sortInstalledApps(regular);
    if (regular != openNow.get()) {
        openNow.set(std::move(regular));
        rebuildSections(true);
    }
}

void PinnedAppLauncherService::refreshDockSuggestions() {
    if (!apps.get().empty()) {
        dockSuggestions.set({});
        return;
    }
    std::vector<LauncherApp> suggestions;
    if (environment_.dockApps)
        for (const LauncherApp& app : environment_.dockApps())
            if (app.key() != environment_.ownID && environment_.locate && environment_.locate(app))
                suggestions.push_back(app);
    dockSuggestions.set(std::move(suggestions));
}

Subscription PinnedAppLauncherService::watchRunning() {
    refreshRunning();
    if (!environment_.watchRunning)
        return {};
    std::function<void()> cancel = environment_.watchRunning([weak = std::weak_ptr(self_)] {
        if (auto self = weak.lock())
            (*self)->refreshRunning();
    });
    return Subscription(std::move(cancel));
}

void PinnedAppLauncherService::startObserving() {
    if (stopWatchingWorkspace_ || !environment_.watchWorkspace)
        return;
    stopWatchingWorkspace_ = environment_.watchWorkspace([weak = std::weak_ptr(self_)] {
        if (auto self = weak.lock())
            (*self)->stopTyping();
    });
}

void PinnedAppLauncherService::openPicker() {
    if (!isPicking.get()) {
        isPicking.set(true);
        query.set({});
        selection.set(std::nullopt);
        refreshRunning();
        rebuildSections(false);
        startScan();
    }
    startTyping();
}

void PinnedAppLauncherService::closePicker() {
    stopTyping();
    if (!isPicking.get())
        return;
    isPicking.set(false);
    query.set({});
    selection.set(std::nullopt);
    sections.set({});
    items_.clear();
}

void PinnedAppLauncherService::startScan() {
    if (scanning_ || !environment_.installedApps)
        return;
    scanning_ = true;
    environment_.installedApps([weak = std::weak_ptr(self_)](std::vector<InstalledApp> found) {
        auto self = weak.lock();
        if (!self)
            return;
        PinnedAppLauncherService& service = **self;
        service.scanning_ = false;
        std::set<std::string> own;
        if (service.environment_.ownID)
            own.insert(*service.environment_.ownID);
        std::vector<InstalledApp> unique = uniqueInstalledApps(found, own);
        if (service.installed.get() && *service.installed.get() == unique)
            return;
        service.installed.set(std::move(unique));
        if (service.isPicking.get())
            service.rebuildSections(true);
    });
}

void PinnedAppLauncherService::rebuildSections(bool keepSelection) {
    static const std::vector<InstalledApp> kNoApps;
    std::vector<AppPickerSection> built = AppSearch::sections(
        query.get(), openNow.get(), installed.get() ? *installed.get() : kNoApps);
    items_.clear();
    for (const AppPickerSection& section : built)
        items_.insert(items_.end(), section.apps.begin(), section.apps.end());
    grid_ = EmojiGrid(sectionCounts(built), columns_);
    sections.set(std::move(built));
    if (keepSelection && selection.get() && *selection.get() < items_.size())
        return;
    selection.set(!query.get().empty() && !items_.empty() ? std::optional<std::size_t>(0)
                                                          : std::nullopt);
}

void PinnedAppLauncherService::setQuery(const std::string& text) {
    if (text == query.get())
        return;
    query.set(text);
    rebuildSections(false);
    if (!items_.empty())
        requestScroll(0);
}

std::optional<InstalledApp> PinnedAppLauncherService::item(std::size_t index) const {
    if (index >= items_.size())
        return std::nullopt;
    return items_[index];
}

void PinnedAppLauncherService::requestScroll(std::size_t position) {
    scrollRequest.set(AppPickerScrollRequest{position, ++scrollSerial_});
}

void PinnedAppLauncherService::moveSelection(PickerDirection direction) {
    const std::optional<std::size_t> next = grid_.item(selection.get(), direction);
    if (!next)
        return;
    selection.set(next);
    requestScroll(*next);
}

void PinnedAppLauncherService::moveSection(int step) {
    const auto& list = sections.get();
    if (list.size() < 2)
        return;
    long current = 0;
    if (selection.get()) {
        std::size_t end = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            end += list[i].apps.size();
            if (*selection.get() < end) {
                current = static_cast<long>(i);
                break;
            }
        }
    } else if (step > 0) {
        step = 0;
    }
    const long target = current + step;
    if (target < 0 || target >= static_cast<long>(list.size()))
        return;
    std::size_t first = 0;
    for (long i = 0; i < target; ++i)
        first += list[static_cast<std::size_t>(i)].apps.size();
    selection.set(first);
    requestScroll(first);
}

void PinnedAppLauncherService::startTyping() {
    if (!isPicking.get() || isTyping.get())
        return;
    if (environment_.keyboardIsTaken && environment_.keyboardIsTaken())
        return;
    bool ok = false;
    if (environment_.keyboard)
        ok = environment_.keyboard->take([weak = std::weak_ptr(self_)](const auto& press) {
            auto self = weak.lock();
            return self ? (*self)->handleKey(press) : false;
        });
    isTyping.set(ok);
    typingRefused.set(!ok);
}

void PinnedAppLauncherService::stopTyping() {
    if (!isTyping.get())
        return;
    if (environment_.keyboard)
        environment_.keyboard->release();
    isTyping.set(false);
}

bool PinnedAppLauncherService::handleKey(const platform::CalculatorKeyPress& press) {
    if (environment_.keyboardIsTaken && environment_.keyboardIsTaken()) {
        stopTyping();
        return false;
    }
    using Plain = PickerCommand::Plain;
    const PickerCommand command = pickerCommand(press);
    if (const auto* text = std::get_if<PickerCommand::Text>(&command.value)) {
        setQuery(query.get() + text->text);
    } else if (const auto* move = std::get_if<PickerCommand::Move>(&command.value)) {
        moveSelection(move->direction);
    } else if (std::holds_alternative<PickerCommand::Choose>(command.value)) {
        if (selection.get())
            if (auto chosen = item(*selection.get()))
                toggle(*chosen);
    } else {
        switch (std::get<Plain>(command.value)) {
            case Plain::deleteBackward:
                // A whole user-perceived character goes, never a byte of one.
                if (!query.get().empty()) {
                    std::vector<std::string> characters = graphemeClusters(query.get());
                    characters.pop_back();
                    setQuery(std::accumulate(characters.begin(), characters.end(), std::string()));
                }
                break;
            case Plain::deleteWord:
                setQuery(withoutLastWord(query.get()));
                break;
            case Plain::clear:
                setQuery({});
                break;
            case Plain::nextSection:
                moveSection(1);
                break;
            case Plain::previousSection:
                moveSection(-1);
                break;
            case Plain::escape:
                if (!query.get().empty())
                    setQuery({});
                else if (!selection.get())
                    closePicker();
                else
                    selection.set(std::nullopt);
                break;
            case Plain::copy:
            case Plain::consume:
                break;
            case Plain::pass:
                stopTyping();
                return false;
        }
    }
    return true;
}

void PinnedAppLauncherService::setColumns(long columns) {
    if (columns == columns_)
        return;
    columns_ = columns;
    grid_ = EmojiGrid(sectionCounts(sections.get()), columns_);
}

}  // namespace korvane
