#include "island/views/microphone/island_microphone_button_model.h"

#include "core/localized.h"
#include "island/island_model.h"
#include "island/layout/buttons/island_assistant_button_press.h"
#include "island/views/island_actions_object.h"
#include "island/views/shell/pages/island_page_open_trace.h"
#include "tools/system/microphone_service.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

void sendFromMicrophoneButton(const IslandActionsObject& actions, IslandMicrophoneAction::Kind kind) {
    if (auto* assistant = actions.record().assistant())
        assistant->microphone({kind});
}

}  // namespace

IslandMicrophoneButtonModel::IslandMicrophoneButtonModel(IslandModel& model,
                                                         MicrophoneService& microphone,
                                                         IslandActionsObject& actions,
                                                         QObject* parent)
    : QObject(parent),
      model_(model),
      microphone_(microphone),
      actions_(actions),
      press_(std::make_unique<IslandAssistantButtonPress>(
          model.scheduler(),
          [this] {
              traceIslandPageOpen(IslandTab::microphone, IslandPageOpener::hold);
              showPage();
          },
          [this] {
              sendFromMicrophoneButton(actions_, IslandMicrophoneAction::Kind::toggleMute);
          })) {
    const auto redraw = [this](const auto&) { Q_EMIT changed(); };
    watches_.push_back(microphone_.isMuted.subscribe(redraw));
    watches_.push_back(model_.tab.subscribe(redraw));
}

IslandMicrophoneButtonModel::~IslandMicrophoneButtonModel() = default;

bool IslandMicrophoneButtonModel::muted() const {
    return microphone_.isMuted.get();
}

bool IslandMicrophoneButtonModel::selected() const {
    return model_.tab.get() == IslandTab::microphone;
}

QString IslandMicrophoneButtonModel::symbol() const {
    return muted() ? QStringLiteral("mic.slash.fill") : QStringLiteral("mic");
}

QString IslandMicrophoneButtonModel::help() const {
    return ui::qtString(
        muted() ? localized("IslandMicrophoneButton", "Every microphone is muted — click to unmute")
                : localized("IslandMicrophoneButton", "Mute every microphone — hold for more"));
}

QString IslandMicrophoneButtonModel::accessibleValue() const {
    return ui::qtString(muted() ? localized("IslandMicrophoneButton", "Muted")
                                : localized("IslandMicrophoneButton", "On"));
}

void IslandMicrophoneButtonModel::pressed(double x, double y) {
    press_->pressed({x, y});
}

void IslandMicrophoneButtonModel::moved(double x, double y) {
    press_->moved({x, y});
}

void IslandMicrophoneButtonModel::released() {
    press_->released();
}

void IslandMicrophoneButtonModel::clicked() {
    press_->clicked();
}

void IslandMicrophoneButtonModel::showPage() {
    sendFromMicrophoneButton(actions_, IslandMicrophoneAction::Kind::showPage);
}

}  // namespace korvane

#include "moc_island_microphone_button_model.cpp"
