#include "app/island_meeting_prompt_views.h"

#include <QObject>
#include <memory>
#include <string>
#include <utility>

#include "core/logger.h"
#include "island/views/island_meeting_prompt_model.h"
#include "meetings/desktop_meeting_countdown_controller.h"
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
        prompt_ =
            std::make_unique<IslandMeetingPromptModel>(countdown_.state, &countdown_, nullptr);
    }

    QObject* meetingPrompt() const { return prompt_.get(); }
    bool attachedAtTop() const { return true; }
    double peekStripHeight() const { return 32; }
    QString form() const { return form_; }

private:
    QString form_;
    DesktopMeetingCountdownController countdown_;
    std::unique_ptr<IslandMeetingPromptModel> prompt_;
};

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
}

}  // namespace korvane::app

#include "island_meeting_prompt_views.moc"
