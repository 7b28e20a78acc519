#include "app/about/about_views.h"

#include <nlohmann/json.hpp>

#include "app/about/about_card.h"
#include "app/about/about_view_model.h"
#include "app/about/acknowledgements_view_model.h"
#include "app/about/acknowledgements/model_credits.h"
#include "app/view_registry/preview_links.h"
#include "app/about/privacy/privacy_details_view_model.h"
#include "island/island_entry_points.h"
#include "core/format/format_locale.h"
#include "core/logger.h"
#include "platform/platform_ports.h"

namespace korvane::app {

namespace {

QUrl appView(const char* file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/") + QLatin1String(file));
}

void addAboutView(ViewRegistry& registry, ViewEntry entry) {
    if (auto added = registry.add(std::move(entry)); !added) {
        Logger("app", "views").error("{}", added.error().message);
    }
}

// A set-up that shows every kind of row: an engine that sends to a provider, one out of use, a
// Claude Code engine with its folder, a server on this computer, a deleted engine, the attendee,
// session and Claude Code rows, switches on and off, and the rows only some platforms offer.
std::unique_ptr<QObject> samplePrivacyDetails() {
    RemoteModel cloud;
    cloud.id = Uuid::random();
    cloud.name = "GPT-4o mini";
    cloud.host = "https://api.openai.com";
    cloud.port = 443;
    RemoteModel claude;
    claude.id = Uuid::random();
    claude.name = "Claude Code in Project Notes";
    claude.kind = RemoteModelKind::claudeCode;
    claude.claude = nlohmann::json{{"folder", "/home/ana/Project Notes"}};
    RemoteModel ollama;
    ollama.id = Uuid::random();
    ollama.name = "llama3.1";
    const auto id = [](const RemoteModel& model) { return "remote:" + model.id.toString(); };

    PrivacyInputs inputs;
    inputs.remoteModels = {cloud, claude, ollama};
    inputs.engineIDs = {{EngineSlot::cleanup, id(cloud)},
                        {EngineSlot::translation, "builtin"},
                        {EngineSlot::assist, id(claude)},
                        {EngineSlot::meetingNotes, id(ollama)},
                        {EngineSlot::chat, "remote:" + Uuid::random().toString()}};
    inputs.builtinModelName = "Gemma 4 E2B";
    inputs.cleanupOn = true;
    inputs.calendarOn = inputs.attendeeNamesToRemote = inputs.sessionsSaved = true;
    inputs.remindersOn = inputs.downloadsOn = inputs.lyricsOn = inputs.coverArtOn = true;
    // The sheet as this program shows it: no updater and no song recognition on Linux, and no
    // weather place chosen yet.
    const PrivacyDetailsFacts facts;
    auto links = std::make_unique<PreviewLinks>();
    auto sheet = std::make_unique<PrivacyDetailsViewModel>(PrivacyReport(inputs), facts,
                                                           userFormatLocale(),
                                                           links->link());
    links.release()->setParent(sheet.get());
    return sheet;
}

// The sheet lists the catalogues' models, none of them installed.
AboutEnvironment acknowledgementsEnvironment(const platform::PlatformPorts& ports) {
    AboutEnvironment environment = aboutEnvironment(ports);
    environment.speechModels = [] { return speechModelCredits(); };
    environment.polishModels = [] { return polishModelCredits({}); };
    return environment;
}

// The island as the About window's pillars reach it in a preview: every way there is a link.
class PreviewIslandEntryPoints final : public PreviewLinks, public IslandEntryPoints {
public:
    bool hasStarted() const override { return true; }
    void openIsland() override { link()(); }
    void openQuickControls() override { link()(); }
};

}  // namespace

AboutEnvironment aboutEnvironment(const platform::PlatformPorts& ports) {
    return AboutEnvironment{ports.mainQueue, ports.pasteboard, ports.workspace, ports.hostInfo};
}

void registerAboutViews(ViewRegistry& registry) {
    addAboutView(registry, {"AboutWindow",
                            appView("AboutWindow.qml"),
                            [](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                                auto island = std::make_unique<PreviewIslandEntryPoints>();
                                AboutEnvironment environment = aboutEnvironment(ports);
                                environment.island = island.get();
                                environment.showAssistantPanel = island->link();
                                auto about =
                                    std::make_unique<AboutViewModel>(std::move(environment));
                                island.release()->setParent(about.get());
                                return about;
                            },
                            {}});
    addAboutView(registry, {"AcknowledgementsSheet", appView("AcknowledgementsSheet.qml"),
                            [](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                                auto links = std::make_unique<PreviewLinks>();
                                auto sheet = std::make_unique<AcknowledgementsViewModel>(
                                    acknowledgementsEnvironment(ports), links->link());
                                links.release()->setParent(sheet.get());
                                return sheet;
                            },
                            QSize(460, 540)});
    addAboutView(registry, {"PrivacyDetailsSheet", appView("PrivacyDetailsSheet.qml"),
                            [](const platform::PlatformPorts&) { return samplePrivacyDetails(); },
                            QSize(460, 560)});
    // The same sheet drawn tall enough to show every row at once, for people to read.
    addAboutView(registry, {"PrivacyDetailsSheetWhole", appView("PrivacyDetailsSheet.qml"),
                            [](const platform::PlatformPorts&) { return samplePrivacyDetails(); },
                            QSize(460, 1720)});
    // The sheet's second page: the licence text of one component.
    addAboutView(registry, {"AcknowledgementsLicense", appView("AcknowledgementsSheet.qml"),
                            [](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                                auto links = std::make_unique<PreviewLinks>();
                                auto sheet = std::make_unique<AcknowledgementsViewModel>(
                                    acknowledgementsEnvironment(ports), links->link());
                                links.release()->setParent(sheet.get());
                                sheet->viewLicense(static_cast<int>(BundledLicense::qt));
                                return sheet;
                            },
                            QSize(460, 540)});
}

}  // namespace korvane::app
