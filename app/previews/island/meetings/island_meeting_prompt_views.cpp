#include "app/previews/island/meetings/island_meeting_prompt_views.h"

#include <QObject>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/logger.h"
#include "island/views/island_actions_object.h"
#include "island/views/meetings/prompt/island_meeting_prompt_model.h"
#include "island/views/meetings/prompt/island_meeting_soon_model.h"
#include "meetings/countdown/desktop_meeting_countdown_controller.h"
#include "meetings/services/meeting_soon_service.h"
#include "platform/platform_ports.h"

namespace korvane::app {
namespace {

using PromptState = MeetingCountdownView::State;

// What the peek and the row read of the island's view model: the prompt over a countdown that
// shows one state (with a conference link), the island at the top edge and its band's height.
class IslandMeetingPromptPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* meetingPrompt READ meetingPrompt CONSTANT)
    Q_PROPERTY(bool attachedAtTop READ attachedAtTop CONSTANT)
    Q_PROPERTY(double peekStripHeight READ peekStripHeight CONSTANT)
    Q_PROPERTY(QString form READ form CONSTANT)

public:
    IslandMeetingPromptPreview(const platform::PlatformPorts& ports, const PromptState& shown,
                               QString form)
        : form_(std::move(form)),
          countdown_(MeetingCountdownEnvironment{
              ports.mainQueue, ports.screens, ports.desktopAppearance, ports.systemEvents, {}}) {
        countdown_.joinURL = "https://meet.example.com/weekly-design-review";
        countdown_.state.set(shown);
        prompt_ = std::make_unique<IslandMeetingPromptModel>(
            countdown_.state, &countdown_, [this] { return actions_.record().meetings(); });
    }

    QObject* meetingPrompt() const { return prompt_.get(); }
    bool attachedAtTop() const { return true; }
    double peekStripHeight() const { return 32; }
    QString form() const { return form_; }

private:
    QString form_;
    DesktopMeetingCountdownController countdown_;
    // The island's requests, which a preview sends nowhere.
    IslandActionsObject actions_;
    std::unique_ptr<IslandMeetingPromptModel> prompt_;
};

// A meeting-soon service that announces one meeting and nothing more.
class PreviewMeetingSoon final : public MeetingSoonService {
public:
    void dismissCurrent() override {}
    void setEnabled(bool) override {}
};

// What the meeting-soon strip and peek read of the island's view model: the meeting-soon model
// over a meeting starting in `startsIn` seconds (with a link and a guest), the island at the top
// edge and its band's height.
class IslandMeetingSoonPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* meetingSoon READ meetingSoon CONSTANT)
    Q_PROPERTY(bool attachedAtTop READ attachedAtTop CONSTANT)
    Q_PROPERTY(double peekStripHeight READ peekStripHeight CONSTANT)
    Q_PROPERTY(korvane::IslandMeetingSoonModel::Form form READ form CONSTANT)

public:
    IslandMeetingSoonPreview(const platform::PlatformPorts& ports, int startsIn,
                             IslandMeetingSoonModel::Form form)
        : form_(form) {
        CalendarEvent event;
        event.seriesID = "weekly-design-review";
        event.title = "Weekly design review";
        event.start = ports.mainQueue.clock().now() + std::chrono::seconds(startsIn);
        event.end = event.start + std::chrono::minutes(30);
        event.conferenceURL = "https://meet.example.com/weekly-design-review";
        event.attendees = std::vector<CalendarPerson>{{.isCurrentUser = false}};
        service_.event.set(event);
        soon_ = std::make_unique<IslandMeetingSoonModel>(
            &service_, &ports.mainQueue, true, [this] { return actions_.record().meetings(); });
    }

    QObject* meetingSoon() const { return soon_.get(); }
    bool attachedAtTop() const { return true; }
    double peekStripHeight() const { return 32; }
    IslandMeetingSoonModel::Form form() const { return form_; }

private:
    IslandMeetingSoonModel::Form form_;
    PreviewMeetingSoon service_;
    IslandActionsObject actions_;
    std::unique_ptr<IslandMeetingSoonModel> soon_;
};

void addIslandMeetingSoonView(ViewRegistry& registry, const char* name,
                              IslandMeetingSoonModel::Form form, int startsIn, QSize size) {
    auto added = registry.add(
        {std::string("IslandMeetingSoon") + name,
         QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandMeetingSoonPreview.qml")),
         [startsIn, form](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             return std::make_unique<IslandMeetingSoonPreview>(ports, startsIn, form);
         },
         size});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

void addIslandMeetingPromptView(ViewRegistry& registry, const char* form, const char* state,
                                const PromptState& shown, QSize size) {
    auto added = registry.add(
        {std::string("IslandMeetingPrompt") + form + "-" + state,
         QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandMeetingPromptPreview.qml")),
         [shown, form = QString::fromUtf8(form)](
             const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             return std::make_unique<IslandMeetingPromptPreview>(ports, shown, form);
         },
         size});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

}  // namespace

void registerIslandMeetingPromptViews(ViewRegistry& registry) {
    using Reason = MeetingStopPolicy::Reason;
    const std::string title = "Weekly design review";
    const std::pair<const char*, PromptState> states[] = {
        {"counting", PromptState::counting(title, 42, 60)},
        {"recording", PromptState::recording(title, true)},
        {"stopping", PromptState::stopping(title, 17, 60, Reason::meetingEnded)},
        {"skipped", PromptState::skipped(title)},
        {"unanswered", PromptState::unanswered(title)},
        {"kept", PromptState::kept(title)},
        {"stopped", PromptState::stopped(title, true)},
        {"idle", PromptState{}},
    };
    for (const auto& [name, shown] : states) {
        addIslandMeetingPromptView(registry, "Peek", name, shown, QSize(380, 132));
        addIslandMeetingPromptView(registry, "Row", name, shown, QSize(600, 60));
    }
    using Form = IslandMeetingSoonModel::Form;
    addIslandMeetingSoonView(registry, "Strip", Form::Strip, 190, QSize(200, 32));
    addIslandMeetingSoonView(registry, "Strip-started", Form::Strip, -20, QSize(200, 32));
    addIslandMeetingSoonView(registry, "Peek", Form::Peek, 190, QSize(380, 124));
}

}  // namespace korvane::app

#include "island_meeting_prompt_views.moc"
