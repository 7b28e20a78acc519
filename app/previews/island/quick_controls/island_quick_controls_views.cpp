#include "app/previews/island/quick_controls/island_quick_controls_views.h"

#include <QObject>
#include <QUrl>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/views/island_actions_object.h"
#include "island/views/quick_controls/island_quick_controls_page_model.h"
#include "platform/platform_ports.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "settings/app_settings.h"
#include "settings/engines/remote_model.h"

namespace korvane::app {
namespace {

enum class QuickPreviewKind {
    ready,
    // The languages of a new install: the spoken language detected, translations into English.
    defaults,
    // A speech model that hears one language: Dictate has nothing to choose, so its tile is off.
    fixedLanguage,
    cleanupUnavailable,
    translateOff,
    targets,
    spokenLanguages,
    speechModels,
    engines
};

IslandMetrics quickPreviewMetrics() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    display.standInRidud = Rect{620, 868, 200, 32};
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

// What the page reads of the island content's view model: the page model over settings, model
// states and engines of the preview's own.
class IslandQuickControlsPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* quickControls READ quickControls CONSTANT)

public:
    IslandQuickControlsPreview(const platform::PlatformPorts& ports, QuickPreviewKind kind)
        : queue_(ports.mainQueue.clock().now()),
          settings_(defaults_.standard(),
                    AppSettingsPlatform{defaults_, ports.paths, ports.mainQueue}) {
        AppSettings& settings = settings_;
        settings.selectedModelID.set(kind == QuickPreviewKind::fixedLanguage
                                         ? "apple-speech-analyzer"
                                         : "parakeet-ultra-0.6b-int8");
        if (kind != QuickPreviewKind::defaults) {
            settings.dictationLanguage.set("de");
            settings.translationTargetLanguage.set("fr");
        }
        settings.selectionTranslationTargetLanguage.set("en");
        settings.cleanupEnabled.set(true);
        settings.pinnedLanguages.set({"de", "ja"});
        speech_.set({{"parakeet-ultra-0.6b-int8", ModelDownloadState::downloaded()},
                     {"apple-speech-analyzer", ModelDownloadState::downloaded()}});
        if (kind == QuickPreviewKind::cleanupUnavailable)
            ready_.clear();
        if (kind == QuickPreviewKind::translateOff)
            settings.translateShortcut.set(std::nullopt);
        if (kind == QuickPreviewKind::engines) {
            RemoteModel remote;
            remote.id = *Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");
            remote.name = "Llama 3.1 on the office server";
            remote.host = "192.168.1.20";
            remote.port = 8080;
            settings.remoteModels.set({remote});
        }
        page_ = std::make_unique<IslandQuickControlsPageModel>(
            model_, settings,
            IslandQuickControlsSources{
                .speechStates = speech_,
                .polishStates = polishStates_,
                .polishUpdates = polishUpdates_,
                .polishUpdating = polishUpdating_,
                .engineReady =
                    [this](std::string_view id) { return ready_.contains(std::string(id)); }},
            actions_);
        if (kind == QuickPreviewKind::targets)
            page_->openList(static_cast<int>(QuickPicker::translationTarget));
        if (kind == QuickPreviewKind::spokenLanguages)
            page_->openList(static_cast<int>(QuickPicker::spokenLanguage));
        if (kind == QuickPreviewKind::speechModels)
            page_->openList(static_cast<int>(QuickPicker::speechModel));
        if (kind == QuickPreviewKind::engines)
            page_->openList(static_cast<int>(QuickPicker::cleanupEngine));
    }

    QObject* quickControls() const { return page_.get(); }

private:
    ManualScheduler queue_;
    IslandModel model_{quickPreviewMetrics(), queue_};
    // Settings of the preview's own, so that what its presses write stays with it.
    platform::DefaultsStoreSim defaults_;
    AppSettings settings_;
    Observable<std::map<std::string, ModelDownloadState>> speech_;
    Observable<std::map<std::string, ModelDownloadState>> polishStates_;
    Observable<std::set<std::string>> polishUpdates_;
    Observable<std::set<std::string>> polishUpdating_;
    std::set<std::string> ready_{"builtin"};
    IslandActionsObject actions_;
    std::unique_ptr<IslandQuickControlsPageModel> page_;
};

}  // namespace

void registerIslandQuickControlsViews(ViewRegistry& registry) {
    for (const auto& [name, kind] :
         {std::pair{"ready", QuickPreviewKind::ready},
          std::pair{"defaults", QuickPreviewKind::defaults},
          std::pair{"fixed-language", QuickPreviewKind::fixedLanguage},
          std::pair{"cleanup-unavailable", QuickPreviewKind::cleanupUnavailable},
          std::pair{"translate-off", QuickPreviewKind::translateOff},
          std::pair{"targets", QuickPreviewKind::targets},
          std::pair{"spoken-languages", QuickPreviewKind::spokenLanguages},
          std::pair{"speech-models", QuickPreviewKind::speechModels},
          std::pair{"engines", QuickPreviewKind::engines}}) {
        auto added = registry.add(
            {std::string("IslandQuickControlsPage-") + name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandQuickControlsPagePreview.qml")),
             [kind = kind](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandQuickControlsPreview>(ports, kind);
             },
             QSize(804, 242)});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app

#include "island_quick_controls_views.moc"
