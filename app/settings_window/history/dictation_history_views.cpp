#include "app/settings_window/history/dictation_history_views.h"

#include <QObject>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/settings_window/history/dictation_history_page_model.h"
#include "app/view_registry/preview_links.h"
#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "dictation/history/history_store.h"
#include "platform/platform_ports.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/files/paths_sim.h"
#include "settings/app_settings.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;

// A history of the preview's own in a folder of its own, with settings of its own; owned by the
// page's view model as its QObject child.
class DictationHistoryPreview : public QObject {
public:
    DictationHistoryPreview(const platform::PlatformPorts& ports, int extra, int pinned)
        : settings(defaults_.standard(),
                   AppSettingsPlatform{defaults_, ports.paths, ports.mainQueue}),
          paths_(folder_.path().toStdString()),
          store(paths_, settings.historyRetention, ports.mainQueue.clock()) {
        settings.historyRetention.set(HistoryRetention::forever);
        const WallTime now = ports.mainQueue.clock().now();
        struct Sample {
            const char* text;
            const char* raw;
            double seconds;
            std::chrono::minutes age;
        };
        const Sample samples[] = {
            {"Let's move the design review to Thursday at ten and invite the whole team.",
             "lets move the design review to thursday at ten and uh invite the whole team", 6.4,
             12min},
            {"Remember to send Ada the slides before lunch.", nullptr, 3.1, 95min},
            {"The build is green again.", nullptr, 0.8, 26h},
            {"Dear Grace, thank you for the quick answer. The numbers look right to me, and I "
             "will forward them to finance this afternoon.",
             "dear grace thank you for the quick answer the numbers look right to me and i will "
             "forward them to finance this afternoon",
             11.0, 50h},
        };
        std::vector<TranscriptionRecord> records;
        for (int i = 0; i < pinned; ++i)
            records.push_back({Uuid::random(), "Weekly status: shipped, testing, next up.",
                               std::nullopt, now - 3h * (i + 1), 4.0, "Parakeet TDT 0.6B", true});
        for (const Sample& sample : samples)
            records.push_back({Uuid::random(), sample.text,
                               sample.raw ? std::optional<std::string>(sample.raw) : std::nullopt,
                               now - sample.age, sample.seconds, "Parakeet TDT 0.6B",
                               std::nullopt});
        for (int i = 0; i < extra; ++i)
            records.push_back({Uuid::random(), "Note " + std::to_string(i + 1) + " for later.",
                               std::nullopt, now - 72h - 1h * i, 2.0, "SenseVoice Small",
                               std::nullopt});
        store.records.set(std::move(records));
    }

    platform::DefaultsStoreSim defaults_;
    AppSettings settings;
    QTemporaryDir folder_;
    platform::PathsSim paths_;
    HistoryStore store;
};

using PageSetup = std::function<void(DictationHistoryPageModel&)>;

void addDictationHistoryView(ViewRegistry& registry, const char* name, int extra, int pinned,
                             bool empty, PageSetup setup, int height) {
    auto added = registry.add(
        {std::string("DictationHistoryView-") + name,
         QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/DictationHistoryView.qml")),
         [extra, pinned, empty,
          setup](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             auto preview = std::make_unique<DictationHistoryPreview>(ports, extra, pinned);
             if (empty)
                 preview->store.records.set({});
             auto* links = new PreviewLinks(preview.get());
             auto viewModel =
                 std::make_unique<DictationHistoryPageModel>(DictationHistoryPageModel::Environment{
                     .settings = preview->settings,
                     .history = preview->store,
                     .fileChooser = ports.fileChooser,
                     .pasteboard = ports.pasteboard,
                     .mainQueue = ports.mainQueue,
                     .insertIntoPreviousApp = links->link<std::string>(),
                 });
             preview.release()->setParent(viewModel.get());
             if (setup)
                 setup(*viewModel);
             return viewModel;
         },
         QSize(560, height)});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

}  // namespace

void registerDictationHistoryViews(ViewRegistry& registry) {
    addDictationHistoryView(registry, "empty", 0, 0, true, {}, 560);
    addDictationHistoryView(
        registry, "noResults", 0, 0, false,
        [](DictationHistoryPageModel& page) { page.setQuery(QStringLiteral("quarterly")); }, 620);
    addDictationHistoryView(registry, "pinned", 0, 2, false, {}, 900);
    // 30 more: the first page of 25 with the pager.
    addDictationHistoryView(registry, "paged", 30, 0, false, {}, 1900);
    addDictationHistoryView(
        registry, "original", 0, 0, false,
        [](DictationHistoryPageModel& page) { page.toggleOriginal(page.pageRows().front().id); },
        820);
}

}  // namespace korvane::app
