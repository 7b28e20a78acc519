#include "app/previews/assistant/assistant_sidebar_views.h"

#include <chrono>
#include <functional>

#include "app/previews/assistant/assistant_preview_world.h"
#include "assistant/views/sidebar/assistant_session_sidebar_model.h"
#include "core/logger.h"
#include "platform/input/haptic_feedback.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;

// Saved live-answers sessions of today, yesterday and earlier, with labels, a suggestion and a
// meeting, and the sidebar's host state; owned by the sidebar's view model.
class SidebarPreviewWorld : public PanelPreviewWorld {
public:
    explicit SidebarPreviewWorld(const platform::PlatformPorts& ports)
        : PanelPreviewWorld(ports), haptics_(ports.haptics) {
        store().deleteAll();
        // The day headings read relative to the pictures' clock, which the sidebar is given.
        const WallTime now = ports.mainQueue.clock().now();
        add("Acme onboarding call", now - 1h, {"Acme", "Customer interviews", "Pilot"},
            "We went through the budget for the pilot and the rollout plan.", std::nullopt,
            [](AssistantSessionRecord& record) {
                record.summary = "Pilot budget agreed; the rollout starts with two teams.";
            });
        add("Budget review <draft>", now - 3h, {"Q3 planning"}, "Cut travel by 20%.");
        add("Candidate screen: platform team", now - 26h, {"Candidate screens"},
            "Walk me through how you'd migrate the billing service.");
        add("Weekly sync", now - 28h, {}, "Next week's budget and the on-call rota.",
            "Team rituals", [](AssistantSessionRecord& record) {
                CalendarEventSnapshot meeting;
                meeting.title = "Team weekly";
                record.calendarEvent = meeting;
            });
        add("Retro on the release", now - 74h, {"Acme"}, "What went well and what did not.",
            std::nullopt, [](AssistantSessionRecord& record) {
                CalendarEventSnapshot meeting;
                meeting.title = "Release retrospective with the platform and design teams";
                record.suggestedCalendarEvent = meeting;
            });
        add("", now - 98h, {}, "An untitled chat about the deploy.");
    }

    void add(std::string title, WallTime started, std::vector<std::string> labels, std::string line,
             std::optional<std::string> suggestedLabel = std::nullopt,
             const std::function<void(AssistantSessionRecord&)>& more = {}) {
        AssistantSessionRecord record;
        record.suggestedLabel = std::move(suggestedLabel);
        record.id = Uuid::random();
        record.mode = AssistantMode::liveAnswers;
        record.startedAt = started;
        record.endedAt = started + 25min;
        if (!title.empty())
            record.title = std::move(title);
        if (!labels.empty())
            record.labels = std::move(labels);
        record.lines.push_back(
            {AssistantSessionLine::Kind::them, std::move(line), started + 1min, std::nullopt});
        if (more)
            more(record);
        store().upsert(record);
        sampleIDs_.push_back(record.id);
    }

    AssistantSessionSidebarHost host() {
        return {.labelFilter = filter,
                .selection = selection,
                .onEditLabels = {},
                .onEditLabelsForSelection = {},
                .acceptsShortcuts = {},
                .showsContextMenu = true,
                .sessionDeleted = [this](Uuid id) { coordinator().dropDeletedSession(id); },
                .recordingSessionIDs = {},
                .openElsewhere = {},
                .haptics = &haptics_};
    }

    Uuid id(std::size_t index) const { return sampleIDs_[index]; }

    Observable<AssistantLabelFilter> filter;
    Observable<AssistantSessionSelection> selection;

private:
    platform::HapticFeedback& haptics_;
    std::vector<Uuid> sampleIDs_;
};

enum class SidebarPreview { browsing, hover, search, rename, selecting, confirm, undo, savingOff };

std::unique_ptr<QObject> sidebarPreview(const platform::PlatformPorts& ports, SidebarPreview kind) {
    auto* world = new SidebarPreviewWorld(ports);
    AssistantCoordinator& coordinator = world->coordinator();
    coordinator.mode.set(kind == SidebarPreview::savingOff ? AssistantMode::chat
                                                           : AssistantMode::liveAnswers);
    if (kind == SidebarPreview::savingOff)
        world->settings.assistantSessionHistoryEnabled.set(false);
    // The first session is the one the panel shows; the second is still being recorded.
    coordinator.activeSessionID.set(world->id(0));
    coordinator.capturingSessionIDs.set({world->id(1)});
    auto model = std::make_unique<AssistantSessionSidebarModel>(
        coordinator, world->settings, world->store(), world->host(),
        [&clock = ports.mainQueue.clock()] { return clock.now(); });
    world->setParent(model.get());
    model->setWidth(250);
    const auto id = [&](std::size_t index) {
        return QString::fromStdString(world->id(index).toString());
    };
    switch (kind) {
        case SidebarPreview::browsing:
        case SidebarPreview::savingOff:
            break;
        case SidebarPreview::hover:
            model->setHovered(id(3), true);
            break;
        case SidebarPreview::search:
            world->filter.set(AssistantLabelFilter::all());
            model->setQuery(QStringLiteral("budget"));
            break;
        case SidebarPreview::rename:
            model->startRename(id(2));
            model->setRenameText(QStringLiteral("Candidate screen: Maria"));
            break;
        case SidebarPreview::selecting:
            model->click(id(2), false, true);
            model->click(id(3), false, true);
            break;
        case SidebarPreview::confirm:
            model->click(id(1), false, true);
            model->click(id(4), false, true);
            model->askToDeleteSelected();
            break;
        case SidebarPreview::undo:
            model->click(id(4), false, true);
            model->click(id(5), false, true);
            model->deleteSelected();
            break;
    }
    return model;
}

}  // namespace

void registerAssistantSidebarViews(ViewRegistry& registry) {
    const std::pair<const char*, SidebarPreview> views[] = {
        {"AssistantSessionSidebar", SidebarPreview::browsing},
        {"AssistantSessionSidebarHover", SidebarPreview::hover},
        {"AssistantSessionSidebarSearch", SidebarPreview::search},
        {"AssistantSessionSidebarRename", SidebarPreview::rename},
        {"AssistantSessionSidebarSelecting", SidebarPreview::selecting},
        {"AssistantSessionSidebarConfirm", SidebarPreview::confirm},
        {"AssistantSessionSidebarUndo", SidebarPreview::undo},
        {"AssistantSessionSidebarSavingOff", SidebarPreview::savingOff},
    };
    for (const auto& [name, kind] : views) {
        auto added =
            registry.add({name,
                          QUrl(QStringLiteral(
                              "qrc:/qt/qml/Korvane/Assistant/AssistantSessionSidebarPreview.qml")),
                          [kind = kind](const platform::PlatformPorts& ports) {
                              return sidebarPreview(ports, kind);
                          },
                          {}});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app
