#include "app/previews/island/meetings/meeting_countdown_views.h"

#include <QObject>
#include <utility>

#include "core/logger.h"
#include "island/views/meetings/prompt/meeting_countdown_view_model.h"

namespace korvane::app {
namespace {

using State = MeetingCountdownView::State;

// The state a previewed panel draws, owned by the view model that reads it (as its QObject
// child it goes after it).
class MeetingCountdownPreviewState : public QObject {
public:
    explicit MeetingCountdownPreviewState(State shown) : state(std::move(shown)) {}
    Observable<State> state;
};

void addMeetingCountdownView(ViewRegistry& registry, const char* name, State shown) {
    auto added = registry.add(
        {std::string("MeetingCountdownView-") + name,
         QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/MeetingCountdownView.qml")),
         [shown = std::move(shown)](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
             auto preview = std::make_unique<MeetingCountdownPreviewState>(shown);
             auto viewModel =
                 std::make_unique<MeetingCountdownViewModel>(preview->state, nullptr, nullptr);
             preview.release()->setParent(viewModel.get());
             return viewModel;
         },
         QSize(400, 76)});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

}  // namespace

void registerMeetingCountdownViews(ViewRegistry& registry) {
    using Reason = MeetingStopPolicy::Reason;
    addMeetingCountdownView(registry, "counting", State::counting("Weekly design review", 42, 60));
    addMeetingCountdownView(registry, "recording", State::recording("Weekly design review", true));
    addMeetingCountdownView(registry, "stopping",
                            State::stopping("Weekly design review", 17, 60, Reason::meetingEnded));
    addMeetingCountdownView(registry, "skipped", State::skipped("Weekly design review"));
    addMeetingCountdownView(registry, "unanswered", State::unanswered("Weekly design review"));
    addMeetingCountdownView(registry, "kept", State::kept("Weekly design review"));
    addMeetingCountdownView(registry, "stopped", State::stopped("Weekly design review", true));
    addMeetingCountdownView(registry, "idle", State{});
}

}  // namespace korvane::app
