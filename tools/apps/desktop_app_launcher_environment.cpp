#include "tools/apps/desktop_app_launcher_environment.h"

#include "core/scheduling/executor.h"
#include "core/text/unicode_text.h"
#include "platform/files/file_viewer.h"
#include "platform/system/desktop_applications.h"
#include "tools/apps/app_search.h"

namespace korvane {
namespace {

InstalledApp installedFrom(const platform::DesktopApplication& application) {
    return InstalledApp{application.file,
                        application.id.empty() ? std::nullopt : std::optional(application.id),
                        application.name};
}

// The application's entry: by its id where it has one (so a moved or overridden entry is still
// found), else at its path.
std::optional<platform::DesktopApplication> entryOf(platform::DesktopApplications& applications,
                                                    const LauncherApp& app) {
    if (app.bundleID && !app.bundleID->empty())
        return applications.entry(*app.bundleID);
    return applications.entryAt(app.path);
}

}  // namespace

AppLauncherEnvironment desktopAppLauncherEnvironment(const DesktopAppLauncherPorts& ports) {
    platform::DesktopApplications& applications = ports.applications;
    AppLauncherEnvironment environment;
    environment.store = &ports.store;
    environment.keyboard = &ports.keyboard;
    environment.keyboardIsTaken = ports.keyboardIsTaken;
    environment.locate = [&applications](const LauncherApp& app) -> std::optional<std::string> {
        if (auto found = entryOf(applications, app))
            return found->file;
        return std::nullopt;
    };
    environment.describe = [&applications](const std::string& file) -> std::optional<InstalledApp> {
        if (auto found = applications.entryAt(file))
            return installedFrom(*found);
        return std::nullopt;
    };
    environment.running = [&applications] {
        std::vector<RunningApp> list;
        for (const platform::RunningDesktopApplication& running : applications.running())
            if (!running.application.id.empty())
                list.push_back({installedFrom(running.application), running.isRegular});
        return list;
    };
    environment.watchRunning = [&applications](std::function<void()> handler) {
        return applications.watch([handler = std::move(handler)](auto change) {
            if (change == platform::DesktopApplicationChange::running)
                handler();
        });
    };
    environment.watchInstalled = [&applications](std::function<void()> handler) {
        return applications.watch([handler = std::move(handler)](auto change) {
            if (change == platform::DesktopApplicationChange::installed)
                handler();
        });
    };
    environment.watchWorkspace = [&applications](std::function<void()> handler) {
        return applications.watch([handler = std::move(handler)](auto change) {
            if (change == platform::DesktopApplicationChange::activated)
                handler();
        });
    };
    environment.installedApps = [&applications, &main = ports.main, &work = ports.work](
                                    std::function<void(std::vector<InstalledApp>)> done) {
        work.post([&applications, &main, done = std::move(done)] {
            std::vector<InstalledApp> found;
            for (const platform::DesktopApplication& application : applications.installed())
                found.push_back(installedFrom(application));
            // Folded here, off the main thread, so that the picker's first key is as quick as
            // the next ones.
            AppSearch::prepare(found);
            main.post([done, found = std::move(found)]() mutable { done(std::move(found)); });
        });
    };
    environment.dockApps = [&applications] {
        std::vector<LauncherApp> dock;
        for (const std::string& id : applications.favourites()) {
            auto found = applications.entry(id);
            LauncherApp app = found ? LauncherApp{found->id, found->file, found->name}
                                    : LauncherApp{id, std::string(), id};
            dock = addingLauncherApp(app, dock);
        }
        return dock;
    };
    environment.open = [&applications, &main = ports.main](const std::string& file,
                                                           std::function<void(bool)> done) {
        const std::optional<platform::DesktopApplication> found = applications.entryAt(file);
        const bool ok = found && applications.open(*found);
        main.post([done = std::move(done), ok] { done(ok); });
    };
    environment.reveal = [&viewer = ports.viewer](const std::string& file) {
        (void)viewer.revealFiles({file});
    };
    environment.quit = [&applications](const std::string& key) {
        bool asked = false;
        for (const platform::RunningDesktopApplication& running : applications.running())
            if (!running.application.id.empty() && installedFrom(running.application).key() == key)
                asked = applications.quit(running.application.id) || asked;
        return asked;
    };
    environment.icon = [&applications](const std::string& file) {
        const auto found = applications.entryAt(file);
        return found ? found->icon : std::string();
    };
    environment.ownID = ports.ownID ? std::optional(lowerCased(*ports.ownID)) : std::nullopt;
    return environment;
}

}  // namespace korvane
