#include "app/previews/island/meetings/island_meeting_notes_views.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/previews/assistant/assistant_preview_world.h"
#include "app/view_registry/view_registry.h"
#include "core/time/iso8601.h"
#include "island/views/meetings/session/notes/island_meeting_follow_up_bar_model.h"
#include "island/views/meetings/session/notes/island_meeting_notes_tab_model.h"
#include "island/views/meetings/session/notes/island_meeting_output_chooser_model.h"
#include "meetings/page/island_meetings_navigation.h"
#include "platform/files/file_chooser.h"
#include "platform/input/pasteboard.h"
#include "settings/app_settings_assistant.h"
#include "settings/engines/remote_model.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;

// The panel's preview world with a meetings coordinator, and the navigation of its session
// panel; owned by the view model it serves.
class MeetingNotesPreviewWorld : public PanelPreviewWorld {
public:
    explicit MeetingNotesPreviewWorld(const platform::PlatformPorts& ports)
        : PanelPreviewWorld(ports, AssistantCoordinatorKind::meetings),
          ports_(ports),
          coordinator(PanelPreviewWorld::coordinator()) {}

    // A meeting of `lines` lines, a minute apart from 09:30 UTC on 11 June 2026.
    void showMeeting(int lines) {
        const WallTime start = *parseIso8601("2026-06-11T09:30:00Z");
        std::vector<AssistantUtterance> said;
        for (int index = 0; index < lines; ++index)
            said.push_back(AssistantUtterance::spoken(
                index % 2 ? AssistantUtterance::Speaker::them : AssistantUtterance::Speaker::you,
                "Line " + std::to_string(index) +
                    " of the quarterly planning discussion, with enough words in it to cost a "
                    "few dozen tokens each time it is sent along.",
                start + std::chrono::minutes(index)));
        coordinator.utterances.set(std::move(said));
    }

    // The meeting engine becomes a remote model whose window is `window` tokens.
    void useRemoteMeetingModel(std::int64_t window) {
        RemoteModel model;
        model.name = "Qwen3 8B";
        model.contextWindow = window;
        saveRemoteModel(settings, model);
        settings.assistantMeetingEngineID.set("remote:" + model.id.toString());
    }

    // The Notes tab over this world.
    std::unique_ptr<IslandMeetingNotesTabModel> notesTab() {
        return std::make_unique<IslandMeetingNotesTabModel>(
            IslandMeetingNotesTabInputs{coordinator, settings, navigation, store(),
                                        ports_.mainQueue, ports_.pasteboard, ports_.fileChooser});
    }

    // Opens a stored meeting of one line with this summary and no write-up.
    void openStoredMeeting(std::string summary) {
        AssistantSessionRecord record;
        record.id = Uuid::random();
        record.mode = AssistantMode::meetingNotes;
        record.startedAt = *parseIso8601("2026-06-11T09:30:00Z");
        record.endedAt = record.startedAt + 30min;
        record.lines = {{AssistantSessionLine::Kind::them, "Let's start with the launch date.",
                         record.startedAt, std::nullopt}};
        record.summary = std::move(summary);
        store().upsert(record);
        coordinator.openSession(record);
    }

    // Shows these answers in the meeting on show.
    void showAnswers(std::vector<AssistantAnswer> answers) {
        AssistantConversation shown = coordinator.currentConversation();
        shown.answers = std::move(answers);
        coordinator.showConversation(shown);
    }

    const platform::PlatformPorts& ports_;
    AssistantCoordinator& coordinator;
    IslandMeetingsNavigation navigation;
};

// A two-hour-style meeting read in parts: the notes and minutes rows carry pass badges.
std::unique_ptr<QObject> chooserPreview(const platform::PlatformPorts& ports) {
    auto world = std::make_unique<MeetingNotesPreviewWorld>(ports);
    world->useRemoteMeetingModel(2048);
    world->showMeeting(40);
    world->coordinator.setMeetingOutput(AssistantMeetingOutput::notes);
    world->coordinator.setNotesFormat(AssistantNotesFormat::meeting);
    auto model = std::make_unique<IslandMeetingOutputChooserModel>(
        world->coordinator, world->settings, world->navigation);
    world.release()->setParent(model.get());
    return model;
}

// The bar under meeting notes, a question being typed.
std::unique_ptr<QObject> followUpBarPreview(const platform::PlatformPorts& ports) {
    auto world = std::make_unique<MeetingNotesPreviewWorld>(ports);
    world->showMeeting(3);
    AssistantAnswer notes;
    notes.text = "## Decisions\n- Ship on Friday";
    notes.model = "Qwen3 8B";
    notes.meetingOutput = AssistantMeetingOutput::notes;
    world->navigation.followUp.set("Who owns the launch checklist?");
    auto model =
        std::make_unique<IslandMeetingFollowUpBarModel>(world->coordinator, world->navigation);
    model->setAnswer(notes);
    world.release()->setParent(model.get());
    return model;
}

// Meeting notes of a planning meeting, and a "Shorter" rewrite of them.
AssistantAnswer previewNotes() {
    AssistantAnswer notes;
    notes.text =
        "## Summary\nThe team agreed to ship the new onboarding on **Friday** and to keep the "
        "old flow for one more week.\n\n## Decisions\n- Ship on Friday\n- Keep the old flow "
        "until June 20\n\n## Action items\n- **Ann** — the launch checklist, by Thursday\n"
        "- **Bob** — the release notes";
    notes.model = "Qwen3 8B";
    notes.date = *parseIso8601("2026-06-11T10:15:00Z");
    notes.question = request(AssistantMeetingOutput::notes);
    notes.meetingOutput = AssistantMeetingOutput::notes;
    return notes;
}

std::unique_ptr<QObject> withNotesWorld(std::unique_ptr<QObject> model,
                                        std::unique_ptr<MeetingNotesPreviewWorld> world) {
    world.release()->setParent(model.get());
    return model;
}

// Two write-ups, the first with a rewrite: the first thread on show.
std::unique_ptr<QObject> notesThreadsPreview(const platform::PlatformPorts& ports) {
    auto world = std::make_unique<MeetingNotesPreviewWorld>(ports);
    world->showMeeting(3);
    const AssistantAnswer notes = previewNotes();
    AssistantAnswer shorter;
    shorter.text = "- Ship on **Friday**\n- **Ann**: checklist by Thursday";
    shorter.model = "Qwen3 8B";
    shorter.threadID = notes.id;
    shorter.origin = AssistantRefinement::shorter;
    shorter.meetingOutput = AssistantMeetingOutput::notes;
    AssistantAnswer minutes = previewNotes();
    minutes.id = Uuid::random();
    minutes.meetingOutput = AssistantMeetingOutput::minutes;
    minutes.question = request(AssistantMeetingOutput::minutes);
    world->showAnswers({notes, minutes, shorter});
    world->navigation.browsedThread.set(0);
    auto tab = world->notesTab();
    return withNotesWorld(std::move(tab), std::move(world));
}

// The notes being edited by hand, after a saved edit (Revert shown).
std::unique_ptr<QObject> notesEditingPreview(const platform::PlatformPorts& ports) {
    auto world = std::make_unique<MeetingNotesPreviewWorld>(ports);
    world->showMeeting(3);
    AssistantAnswer notes = previewNotes();
    notes.originalText = notes.text;
    notes.text += "\n- **Cem** — tell support";
    notes.editedAt = *parseIso8601("2026-06-11T10:20:00Z");
    world->showAnswers({notes});
    auto tab = world->notesTab();
    world->navigation.editor.begin(notes.id, notes.text);
    return withNotesWorld(std::move(tab), std::move(world));
}

// A follow-up being written into the notes' thread.
std::unique_ptr<QObject> notesProgressPreview(const platform::PlatformPorts& ports) {
    auto world = std::make_unique<MeetingNotesPreviewWorld>(ports);
    world->showMeeting(3);
    const AssistantAnswer notes = previewNotes();
    world->showAnswers({notes});
    world->coordinator.answering.set({AssistantMode::meetingNotes});
    world->coordinator.answeringThreads.set({{AssistantMode::meetingNotes, notes.id}});
    world->coordinator.answeringTokens.set(
        {{AssistantMode::meetingNotes, world->coordinator.currentConversation().token}});
    world->coordinator.liveProgress.set(
        {{AssistantMode::meetingNotes,
          AssistantLiveProgress{.activity = "Reading the meeting…",
                                .text = "Ann owns the launch checklist; Bob writes the"}}});
    auto tab = world->notesTab();
    return withNotesWorld(std::move(tab), std::move(world));
}

// A stored meeting with a summary and no write-up yet.
std::unique_ptr<QObject> notesEmptyPreview(const platform::PlatformPorts& ports) {
    auto world = std::make_unique<MeetingNotesPreviewWorld>(ports);
    world->openStoredMeeting(
        "The team settled the launch date of the new onboarding and who prepares what.");
    auto tab = world->notesTab();
    return withNotesWorld(std::move(tab), std::move(world));
}

QUrl meetingNotesView(const char* file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/") + QLatin1String(file));
}

}  // namespace

void registerIslandMeetingNotesViews(ViewRegistry& registry) {
    const QUrl notesTab(
        QStringLiteral("qrc:/qt/qml/Korvane/Assistant/IslandMeetingNotesTabPreview.qml"));
    const ViewEntry entries[] = {
        {"IslandMeetingNotesTab-threads", notesTab, notesThreadsPreview, QSize(460, 520)},
        {"IslandMeetingNotesTab-editing", notesTab, notesEditingPreview, QSize(460, 420)},
        {"IslandMeetingNotesTab-progress", notesTab, notesProgressPreview, QSize(460, 480)},
        {"IslandMeetingNotesTab-empty", notesTab, notesEmptyPreview, QSize(460, 200)},
        {"IslandMeetingOutputChooser", meetingNotesView("IslandMeetingOutputChooserPreview.qml"),
         chooserPreview, QSize(420, 520)},
        {"IslandMeetingFollowUpBar", meetingNotesView("IslandMeetingFollowUpBarPreview.qml"),
         followUpBarPreview, QSize(460, 110)},
    };
    for (const ViewEntry& entry : entries) {
        if (auto added = registry.add(entry); !added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app
