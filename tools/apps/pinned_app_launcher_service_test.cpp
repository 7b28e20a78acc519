#include "tools/apps/pinned_app_launcher_service.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/files/file_viewer_sim.h"
#include "platform/sim/input/calculator_keyboard_capturing_sim.h"
#include "platform/sim/system/desktop_applications_sim.h"
#include "tools/apps/defaults_app_launcher_store.h"
#include "tools/apps/desktop_app_launcher_environment.h"

namespace korvane {
namespace {

using platform::CalculatorKeyPress;
using platform::DesktopApplication;

DesktopApplication desktopApp(const std::string& id, const std::string& name) {
    return DesktopApplication{id, name, "/usr/share/applications/" + id + ".desktop",
                              "/icons/" + id + ".png"};
}

struct Launcher {
    platform::DesktopApplicationsSim desktop;
    platform::CalculatorKeyboardCapturingSim keyboard;
    platform::FileViewerSim viewer;
    platform::DefaultsDomainSim defaults{"test"};
    UserDefaultsAppLauncherStore store{defaults};
    ManualExecutor main;
    ManualExecutor work;
    bool keyboardTaken = false;
    std::vector<AppLauncherReport> reports;
    std::unique_ptr<PinnedAppLauncherService> service;

    Launcher() {
        desktop.apps = {desktopApp("org.xfce.mousepad", "Mousepad"), desktopApp("xterm", "XTerm"),
                        desktopApp("firefox-esr", "Firefox ESR"),
                        desktopApp("app.korvane.Korvane", "Korvane")};
        make();
    }
    void make() {
        service = std::make_unique<PinnedAppLauncherService>(desktopAppLauncherEnvironment(
            DesktopAppLauncherPorts{.applications = desktop,
                                    .keyboard = keyboard,
                                    .viewer = viewer,
                                    .store = store,
                                    .main = main,
                                    .work = work,
                                    .keyboardIsTaken = [this] { return keyboardTaken; },
                                    .ownID = "app.korvane.Korvane"}));
        service->report = [this](const AppLauncherReport& report) { reports.push_back(report); };
    }
    InstalledApp installed(const std::string& id) {
        for (const DesktopApplication& app : desktop.apps)
            if (app.id == id)
                return InstalledApp{app.file, app.id, app.name};
        return {};
    }
    void pin(const std::string& id) { service->toggle(installed(id)); }
    void settle() {
        while (work.runAll() + main.runAll() > 0) {
        }
    }
    bool type(std::string characters, std::uint16_t code = 0) {
        return keyboard.press(CalculatorKeyPress{characters, characters, code});
    }
    std::vector<std::string> pinnedKeys() const {
        std::vector<std::string> keys;
        for (const LauncherApp& app : service->apps.get())
            keys.push_back(app.key());
        return keys;
    }
    std::vector<std::string> itemNames() const {
        std::vector<std::string> names;
        for (const InstalledApp& app : service->items())
            names.push_back(app.name);
        return names;
    }
};

TEST(PinnedAppLauncherServiceTest, PinsAreStoredInOrderAndSurviveANewService) {
    Launcher t;
    t.pin("org.xfce.mousepad");
    t.pin("xterm");
    t.pin("firefox-esr");
    t.service->setApps(movingLauncherApp("firefox-esr", 0, t.service->apps.get()));
    const std::size_t writes = t.defaults.writes().size();
    t.service->setApps(t.service->apps.get());
    EXPECT_EQ(t.defaults.writes().size(), writes) << "an equal list is saved again";

    t.make();
    EXPECT_EQ(t.pinnedKeys(),
              (std::vector<std::string>{"firefox-esr", "org.xfce.mousepad", "xterm"}));
    EXPECT_EQ(t.service->name(t.service->apps.get()[0]), "Firefox ESR");
    EXPECT_TRUE(t.service->isPinned("xterm"));
    t.pin("xterm");
    EXPECT_FALSE(t.service->isPinned("xterm"));
}

// A program that starts before the desktop has read its applications finds its pins once they
// are read: they stood unfound, with the dashed icon, until the list was changed.
TEST(PinnedAppLauncherServiceTest, PinsAreFoundWithTheirIconsOnceTheDesktopHasReadItsApps) {
    Launcher t;
    t.pin("org.xfce.mousepad");
    const auto installed = t.desktop.apps;
    t.desktop.apps.clear();
    t.make();
    const LauncherApp& pinned = t.service->apps.get().front();
    ASSERT_EQ(t.service->url(pinned), std::nullopt) << "found before the desktop read its apps";
    EXPECT_EQ(t.service->icon("/usr/share/applications/org.xfce.mousepad.desktop"), "");

    t.desktop.apps = installed;
    t.desktop.change(platform::DesktopApplicationChange::installed);
    EXPECT_EQ(t.service->url(pinned), "/usr/share/applications/org.xfce.mousepad.desktop");
    EXPECT_EQ(t.service->icon(*t.service->url(pinned)), "/icons/org.xfce.mousepad.png")
        << "the icon asked for before the apps were read is kept";
}

TEST(PinnedAppLauncherServiceTest, OpeningBringsARunningAppForwardStartsAnotherAndReports) {
    Launcher t;
    t.pin("org.xfce.mousepad");
    t.pin("xterm");
    t.desktop.windows = {{t.desktop.apps[1], true}};

    t.service->open("org.xfce.mousepad", AppLaunchIntent::plain);
    t.service->open("xterm", AppLaunchIntent::keepOpen);
    t.settle();
    EXPECT_EQ(t.desktop.started, (std::vector<std::string>{"org.xfce.mousepad"}));
    EXPECT_EQ(t.desktop.broughtForward, (std::vector<std::string>{"xterm"}));
    EXPECT_EQ(t.reports, (std::vector<AppLauncherReport>{{AppLauncherReport::Opened{false}},
                                                         {AppLauncherReport::Opened{true}}}));

    t.reports.clear();
    t.service->open("xterm", AppLaunchIntent::reveal);
    ASSERT_EQ(t.viewer.revealed.size(), 1u);
    EXPECT_EQ(t.viewer.revealed[0][0], "/usr/share/applications/xterm.desktop");
    t.desktop.opens = false;
    t.service->open("org.xfce.mousepad", AppLaunchIntent::plain);
    t.settle();
    t.service->open("nobody", AppLaunchIntent::plain);
    EXPECT_EQ(t.reports,
              (std::vector<AppLauncherReport>{{AppLauncherReport::Revealed{}},
                                              {AppLauncherReport::Opened{false}},
                                              {AppLauncherReport::CouldNotOpen{"Mousepad"}}}));

    // An app whose entry went away stays pinned and is reported missing, even for a reveal.
    t.reports.clear();
    std::erase_if(t.desktop.apps, [](const auto& app) { return app.id == "xterm"; });
    t.service->open("xterm", AppLaunchIntent::reveal);
    EXPECT_EQ(t.reports, (std::vector<AppLauncherReport>{{AppLauncherReport::Missing{"XTerm"}}}));
    EXPECT_FALSE(t.service->url(t.service->apps.get()[1]));
    EXPECT_EQ(t.service->apps.get().size(), 2u);
}

TEST(PinnedAppLauncherServiceTest, RunningAppsFollowTheDesktopWhileWatched) {
    Launcher t;
    t.desktop.windows = {{t.desktop.apps[1], true},
                         {t.desktop.apps[1], true},
                         {t.desktop.apps[3], true},
                         {t.desktop.apps[2], false}};
    // The service hears of a new reading of the installed apps for as long as it lives.
    const std::size_t watchers = t.desktop.watcherCount();
    Subscription watch = t.service->watchRunning();
    EXPECT_EQ(t.service->running.get(),
              (std::set<std::string>{"xterm", "app.korvane.korvane", "firefox-esr"}));
    t.service->openPicker();
    t.settle();
    // Regular apps only, once each, never the program itself.
    ASSERT_EQ(t.service->openNow.get().size(), 1u);
    EXPECT_EQ(t.service->openNow.get()[0].name, "XTerm");

    t.desktop.quit("xterm");
    EXPECT_FALSE(t.service->running.get().count("xterm"));
    watch.reset();
    EXPECT_EQ(t.desktop.watcherCount(), watchers);
    t.service.reset();
    EXPECT_EQ(t.desktop.watcherCount(), 0u);
}

TEST(PinnedAppLauncherServiceTest, TheDockIsSuggestedWhileNothingIsPinned) {
    Launcher t;
    t.desktop.dock = {"xterm", "app.korvane.Korvane", "gone", "xterm", "org.xfce.mousepad"};
    t.service->refreshDockSuggestions();
    std::vector<std::string> suggested;
    for (const LauncherApp& app : t.service->dockSuggestions.get())
        suggested.push_back(app.key());
    EXPECT_EQ(suggested, (std::vector<std::string>{"xterm", "org.xfce.mousepad"}));
    t.service->addDockSuggestions();
    EXPECT_EQ(t.pinnedKeys(), suggested);
    EXPECT_TRUE(t.service->dockSuggestions.get().empty());
}

TEST(PinnedAppLauncherServiceTest, ThePickerSearchesAsTheUserTypesAndPinsWithReturn) {
    Launcher t;
    t.service->openPicker();
    EXPECT_TRUE(t.service->isTyping.get());
    EXPECT_FALSE(t.service->installed.get()) << "the scan answered before it ran";
    t.settle();
    EXPECT_EQ(t.itemNames(), (std::vector<std::string>{"Firefox ESR", "Mousepad", "XTerm"}));
    EXPECT_FALSE(t.service->selection.get());

    EXPECT_TRUE(t.type("x"));
    EXPECT_TRUE(t.type("t"));
    EXPECT_EQ(t.service->query.get(), "xt");
    EXPECT_EQ(t.itemNames(), (std::vector<std::string>{"XTerm"}));
    EXPECT_EQ(t.service->selection.get(), 0u);
    EXPECT_TRUE(t.type("\r", 36));
    EXPECT_TRUE(t.service->isPinned("xterm"));

    // Backward delete takes a whole character; Escape clears, then drops the selection, then
    // closes.
    t.service->setQuery("mé");
    EXPECT_TRUE(t.type("\x7f", 51));
    EXPECT_EQ(t.service->query.get(), "m");
    EXPECT_TRUE(t.type("\x1b", 53));
    EXPECT_EQ(t.service->query.get(), "");
    t.service->moveSelection(PickerDirection::right);
    EXPECT_TRUE(t.type("\x1b", 53));
    EXPECT_FALSE(t.service->selection.get());
    EXPECT_TRUE(t.service->isPicking.get());
    EXPECT_TRUE(t.type("\x1b", 53));
    EXPECT_FALSE(t.service->isPicking.get());
    EXPECT_FALSE(t.keyboard.held());
}

TEST(PinnedAppLauncherServiceTest, TypingGivesWayToShortcutsDictationAndARefusedKeyboard) {
    Launcher t;
    t.service->openPicker();
    platform::CalculatorKeyPress quit{"q", "q", 12};
    quit.command = true;
    EXPECT_FALSE(t.keyboard.press(quit)) << "Ctrl-Q was kept from its application";
    EXPECT_FALSE(t.service->isTyping.get());
    EXPECT_TRUE(t.service->isPicking.get());

    t.service->startTyping();
    t.keyboardTaken = true;
    EXPECT_FALSE(t.type("a"));
    EXPECT_FALSE(t.service->isTyping.get());
    t.service->startTyping();
    EXPECT_FALSE(t.service->isTyping.get());
    EXPECT_FALSE(t.service->typingRefused.get());

    t.keyboardTaken = false;
    t.keyboard.refuses = true;
    t.service->startTyping();
    EXPECT_TRUE(t.service->typingRefused.get());
    t.keyboard.refuses = false;
    t.service->startTyping();
    EXPECT_TRUE(t.service->isTyping.get());
    EXPECT_FALSE(t.service->typingRefused.get());
}

TEST(PinnedAppLauncherServiceTest, TabStepsThroughSectionsWithoutWrapping) {
    Launcher t;
    t.desktop.windows = {{t.desktop.apps[0], true}};
    t.service->openPicker();
    t.settle();
    ASSERT_EQ(t.service->sections.get().size(), 2u);
    EXPECT_TRUE(t.type("\t", 48));
    EXPECT_EQ(t.service->selection.get(), 0u);
    EXPECT_TRUE(t.type("\t", 48));
    EXPECT_EQ(t.service->selection.get(), 1u);
    EXPECT_TRUE(t.type("\t", 48));
    EXPECT_EQ(t.service->selection.get(), 1u) << "Tab wrapped around";
    const long serial = t.service->scrollRequest.get()->serial;
    t.service->moveSelection(PickerDirection::up);
    EXPECT_EQ(t.service->selection.get(), 0u);
    t.service->moveSelection(PickerDirection::up);
    EXPECT_GT(t.service->scrollRequest.get()->serial, serial + 1);
}

}  // namespace
}  // namespace korvane
