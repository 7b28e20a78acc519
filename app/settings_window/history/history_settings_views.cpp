#include "app/settings_window/history/history_settings_views.h"

#include <QObject>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assistant/sessions/assistant_session_json.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/views/history/history_settings_view_model.h"
#include "assistant/views/history/label_series_list_model.h"
#include "assistant/views/history/saved_session_list_model.h"
#include "assistant/views/history/session_retention_section_model.h"
#include "core/files/atomic_file.h"
#include "core/logger.h"
#include "core/scheduling/serial_queue.h"
#include "platform/platform_ports.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "settings/app_settings.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;

// Saved sessions of every mode, some months old, in a folder of the preview's own, with settings
// of its own; owned by the pane's view model as its QObject child.
class HistoryPreview : public QObject {
public:
    // `extra` more sessions follow the samples, so that the list has pages.
    HistoryPreview(const platform::PlatformPorts& ports, int extra)
        : settings(defaults_.standard(),
                   AppSettingsPlatform{defaults_, ports.paths, ports.mainQueue}),
          store(writeArchive(ports.mainQueue.clock().now(), extra), ports.mainQueue,
                storeEnvironment()) {}

    platform::DefaultsStoreSim defaults_;
    AppSettings settings;
    QTemporaryDir folder_;
    SerialQueue archiveQueue_{"app.korvane.preview-archive"};
    AssistantSessionStore store;

private:
    AssistantSessionStoreEnvironment storeEnvironment() {
        AssistantSessionStoreEnvironment environment;
        environment.archiveQueue = &archiveQueue_;
        return environment;
    }

    std::filesystem::path writeArchive(WallTime now, int extra) {
        const std::filesystem::path folder = folder_.path().toStdString();
        struct Sample {
            const char* title;
            AssistantMode mode;
            AssistantScenario scenario;
            int daysAgo;
            std::vector<std::string> labels;
        };
        const Sample samples[] = {
            {"Pricing call with Acme",
             AssistantMode::liveAnswers,
             AssistantScenario::salesCall,
             1,
             {"Renewals"}},
            {"Daily standup",
             AssistantMode::meetingNotes,
             AssistantScenario::meeting,
             2,
             {"Daily"}},
            {"Release checklist", AssistantMode::chat, AssistantScenario::general, 9, {}},
            {"Design review",
             AssistantMode::meetingNotes,
             AssistantScenario::meeting,
             120,
             {"Design", "Q3 planning"}},
            {"Interview practice",
             AssistantMode::liveAnswers,
             AssistantScenario::interview,
             200,
             {}},
        };
        std::vector<AssistantSessionRecord> records;
        for (const Sample& sample : samples) {
            AssistantSessionRecord record;
            record.id = Uuid::random();
            record.title = sample.title;
            record.mode = sample.mode;
            record.scenario = sample.scenario;
            record.startedAt = now - sample.daysAgo * 24h;
            record.endedAt = record.startedAt + 12min + 34s;
            if (!sample.labels.empty())
                record.labels = sample.labels;
            record.lines = {
                {AssistantSessionLine::Kind::you, "Can you hear me?", record.startedAt + 1min,
                 std::nullopt},
                {AssistantSessionLine::Kind::them,
                 "Yes, go ahead. Does the annual plan include support?", record.startedAt + 2min,
                 std::nullopt},
            };
            record.answers = {{.text = "They asked whether the annual plan includes support.",
                               .model = "Local model",
                               .date = record.startedAt + 3min,
                               .question = "What did they ask about pricing?"}};
            if (sample.mode == AssistantMode::meetingNotes)
                record.answers.push_back(
                    {.text = "### Summary\nThe team walked through the open work.\n\n"
                             "### Action items\n- Send the revised deck to Acme\n"
                             "- Book the review room for Thursday",
                     .model = "Local model",
                     .date = record.startedAt + 11min,
                     .question = "Notes \u00b7 12:11\u202fAM \u00b7 Meeting \u00b7 whole session",
                     .meetingOutput = AssistantMeetingOutput::notes});
            records.push_back(std::move(record));
        }
        for (int i = 0; i < extra; ++i) {
            AssistantSessionRecord record;
            record.id = Uuid::random();
            record.title = "Weekly sync " + std::to_string(i + 1);
            record.mode = AssistantMode::liveAnswers;
            record.startedAt = now - (10 + i) * 24h;
            record.endedAt = record.startedAt + 25min;
            records.push_back(std::move(record));
        }
        auto written = writeFileAtomically(folder / "assistant-sessions.json",
                                           encodeAssistantSessionArchive(records));
        if (!written)
            Logger("app", "views").error("{}", written.error().message);
        return folder;
    }
};

using PaneSetup = std::function<void(HistorySettingsViewModel&)>;

void addHistorySettingsView(ViewRegistry& registry, const char* name, int extra, PaneSetup setup,
                            int height) {
    auto added = registry.add(
        {std::string("HistorySettingsView-") + name,
         QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/HistorySettingsView.qml")),
         [setup, extra](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             auto preview = std::make_unique<HistoryPreview>(ports, extra);
             auto viewModel = std::make_unique<HistorySettingsViewModel>(HistorySettingsEnvironment{
                 .settings = preview->settings,
                 .store = preview->store,
                 .fileChooser = ports.fileChooser,
                 .sessionIDsInUse = [] { return std::set<Uuid>{}; },
                 .deletion = {},
                 .clock = ports.mainQueue.clock(),
                 .place = {},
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

void registerHistorySettingsViews(ViewRegistry& registry) {
    addHistorySettingsView(
        registry, "retentionQuestion", 0,
        [](HistorySettingsViewModel& pane) {
            pane.retentionSection().choose(static_cast<int>(AssistantSessionRetention::quarter));
        },
        720);
    // 30 sessions: the first page of 25 with the pager.
    addHistorySettingsView(registry, "pagedList", 25, {}, 1600);
    addHistorySettingsView(
        registry, "expandedRow", 0,
        [](HistorySettingsViewModel& pane) {
            SavedSessionListModel& list = pane.sessionList();
            list.setQuery(QStringLiteral("annual plan"));
            list.toggleExpanded(list.rows().front().id);
        },
        1100);
    addHistorySettingsView(
        registry, "labels", 0,
        [](HistorySettingsViewModel& pane) {
            SavedSessionListModel& list = pane.sessionList();
            list.setQuery(QStringLiteral("no such session"));
            LabelSeriesListModel& labels = pane.labelList();
            labels.toggleDigest(QStringLiteral("meetingNotes"), QStringLiteral("Daily"));
            labels.toggleRecolor(QStringLiteral("meetingNotes"), QStringLiteral("Design"));
            labels.beginRename(QStringLiteral("liveAnswers"), QStringLiteral("Renewals"));
            labels.setRenameText(QStringLiteral("?!"));
            labels.commitRename();
        },
        1000);
}

}  // namespace korvane::app
