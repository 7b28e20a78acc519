#include "app/previews/island/apps/island_apps_views.h"

#include <QObject>
#include <QUrl>
#include <memory>

#include "app/previews/preview_app_icon.h"
#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/views/apps/island_apps_page_model.h"
#include "island/views/island_actions_object.h"
#include "platform/platform_ports.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/files/file_viewer_sim.h"
#include "platform/sim/input/calculator_keyboard_capturing_sim.h"
#include "platform/sim/system/desktop_applications_sim.h"
#include "tools/apps/defaults_app_launcher_store.h"
#include "tools/apps/desktop_app_launcher_environment.h"
#include "tools/apps/pinned_app_launcher_service.h"

namespace korvane::app {
namespace {

enum class AppsPreviewState {
    grid,
    menu,
    drag,
    empty,
    emptyDock,
    pickerLooking,
    picker,
    pickerSearch,
    pickerNone,
    pickerRefused
};

// What the page reads of the island content's view model: the page model over a desktop of a
// few applications.
class IslandAppsPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* apps READ apps CONSTANT)

public:
    explicit IslandAppsPreview(AppsPreviewState state) {
        // Their icons as the desktop's entries name them; the two terminals of the xterm package
        // share theirs, their names tell them apart.
        desktop_.apps = {previewApp("org.xfce.mousepad", "Mousepad", "org.xfce.mousepad"),
                         previewApp("debian-xterm", "XTerm", "mini.xterm"),
                         previewApp("vim", "Vim", "gvim"),
                         previewApp("debian-uxterm", "UXTerm", "mini.xterm"),
                         previewApp("lxterminal", "LXTerminal", "lxterminal"),
                         previewApp("org.gnome.Calculator", "Calculator", "org.gnome.Calculator"),
                         previewApp("org.gnome.Nautilus", "Files", "org.gnome.Nautilus")};
        desktop_.windows = {{desktop_.apps[1], true}, {desktop_.apps[0], true}};
        desktop_.dock = {"org.gnome.Nautilus", "org.xfce.mousepad"};
        keyboard_.refuses = state == AppsPreviewState::pickerRefused;
        launcher_ = std::make_unique<PinnedAppLauncherService>(desktopAppLauncherEnvironment(
            DesktopAppLauncherPorts{.applications = desktop_,
                                    .keyboard = keyboard_,
                                    .viewer = viewer_,
                                    .store = store_,
                                    .main = main_,
                                    .work = work_,
                                    .keyboardIsTaken = [] { return false; },
                                    .ownID = std::nullopt}));
        const bool empty = state == AppsPreviewState::empty || state == AppsPreviewState::emptyDock;
        if (!empty) {
            for (const char* id : {"org.xfce.mousepad", "debian-xterm", "vim"})
                if (auto found = desktop_.entry(id))
                    launcher_->toggle(InstalledApp{found->file, found->id, found->name});
            // A pinned app whose entry is gone.
            launcher_->setApps(addingLauncherApp(
                LauncherApp{"org.gimp.GIMP", "/usr/share/applications/org.gimp.GIMP.desktop",
                            "GNU Image Manipulation Program"},
                launcher_->apps.get()));
        }
        if (state != AppsPreviewState::emptyDock)
            desktop_.dock.clear();
        page_ = std::make_unique<IslandAppsPageModel>(*launcher_, &actions_, queue_);
        page_->setShown(true);
        page_->setGridWidth(784);
        if (state == AppsPreviewState::grid)
            page_->hover(100, 20);
        if (state == AppsPreviewState::menu)
            page_->menuAt(100, 20);
        if (state == AppsPreviewState::drag) {
            page_->beginDrag(100, 20);
            page_->dragTo(150, 40);
        }
        if (state >= AppsPreviewState::pickerLooking) {
            launcher_->openPicker();
            if (state != AppsPreviewState::pickerLooking)
                while (work_.runAll() + main_.runAll() > 0) {
                }
            if (state == AppsPreviewState::picker)
                launcher_->moveSelection(PickerDirection::right);
            if (state == AppsPreviewState::pickerSearch)
                launcher_->setQuery("term");
            if (state == AppsPreviewState::pickerNone)
                launcher_->setQuery("photoshop");
        }
    }

    QObject* apps() const { return page_.get(); }

private:
    platform::DesktopApplicationsSim desktop_;
    platform::CalculatorKeyboardCapturingSim keyboard_;
    platform::FileViewerSim viewer_;
    platform::DefaultsDomainSim defaults_{"preview"};
    UserDefaultsAppLauncherStore store_{defaults_};
    ManualExecutor main_;
    ManualExecutor work_;
    // The grid's hold and edge-scroll timers, which a still preview never runs.
    ManualScheduler queue_;
    std::unique_ptr<PinnedAppLauncherService> launcher_;
    // The island's requests, which a preview sends nowhere.
    IslandActionsObject actions_;
    std::unique_ptr<IslandAppsPageModel> page_;
};

}  // namespace

void registerIslandAppsViews(ViewRegistry& registry) {
    struct AppsPreviewEntry {
        const char* name;
        AppsPreviewState state;
    } entries[] = {
        {"grid", AppsPreviewState::grid},
        {"menu", AppsPreviewState::menu},
        {"drag", AppsPreviewState::drag},
        {"empty", AppsPreviewState::empty},
        {"empty-dock", AppsPreviewState::emptyDock},
        {"picker-looking", AppsPreviewState::pickerLooking},
        {"picker", AppsPreviewState::picker},
        {"picker-search", AppsPreviewState::pickerSearch},
        {"picker-none", AppsPreviewState::pickerNone},
        {"picker-refused", AppsPreviewState::pickerRefused},
    };
    for (const AppsPreviewEntry& entry : entries) {
        auto added = registry.add(
            {std::string("IslandAppsPage-") + entry.name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandAppsPagePreview.qml")),
             [state = entry.state](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandAppsPreview>(state);
             },
             QSize(804, 218)});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app

#include "island_apps_views.moc"
