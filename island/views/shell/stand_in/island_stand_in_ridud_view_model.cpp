#include "island/views/shell/stand_in/island_stand_in_ridud_view_model.h"

#include <algorithm>

#include "island/island_model.h"
#include "island/layout/arrangement/island_root_views.h"
#include "island/presentation/island_spring.h"
#include "island/views/assistant/island_assistant_view_model.h"
#include "island/views/controls/look/island_button_style_object.h"
#include "island/views/dictation/island_dictation_view_model.h"
#include "island/views/downloads/island_download_activity_model.h"
#include "island/views/island_actions_object.h"
#include "island/views/meetings/prompt/island_meeting_soon_model.h"
#include "island/views/microphone/island_microphone_strip_model.h"
#include "island/views/music/island_song_strip_model.h"
#include "island/views/record/island_recording_card_view_model.h"
#include "island/views/screenshots/island_screenshot_card_view_model.h"
#include "island/views/shell/island_module_view.h"
#include "island/views/stopwatch/island_stopwatch_view_model.h"
#include "island/views/system_tools/island_keyboard_lock_strip_model.h"
#include "island/views/timer/island_timer_view_model.h"
#include "ui/motion/spring_easing.h"

namespace korvane {

// A strip's view model needs an island model (for the selected page and the metrics) and an
// actions record; the drawn ridud's strip presses nothing, so both are its own. `make` builds the
// view model over them.
template <class View>
struct IslandStandInRidudViewModel::Carried {
    template <class Make>
    Carried(const IslandMetrics& metrics, Scheduler& scheduler, Make make)
        : model(metrics, scheduler), view(make(model, actions)) {}
    IslandModel model;
    IslandActionsObject actions;
    View view;
};

IslandStandInRidudViewModel::IslandStandInRidudViewModel(const IslandMetrics& metrics,
                                                         Activity activity, QObject* parent)
    : QObject(parent),
      metrics_(metrics),
      window_(standInRidudWindowSize(metrics)),
      activity_(std::move(activity)),
      look_(currentLook()) {}

IslandStandInRidudViewModel::~IslandStandInRidudViewModel() = default;

void IslandStandInRidudViewModel::carrySongs(std::unique_ptr<IslandSongStripModel> song) {
    song_ = std::move(song);
    emit lookChanged();
}

void IslandStandInRidudViewModel::carryKeyboardLock(
    std::unique_ptr<IslandKeyboardLockStripModel> strip) {
    keyboardLockStrip_ = std::move(strip);
    emit lookChanged();
}

void IslandStandInRidudViewModel::carryMicrophone(
    std::unique_ptr<IslandMicrophoneStripModel> strip) {
    microphoneStrip_ = std::move(strip);
    emit lookChanged();
}

void IslandStandInRidudViewModel::carryTimer(TimerService& timer, Scheduler& scheduler) {
    timer_ = std::make_unique<Carried<IslandTimerViewModel>>(
        metrics_, scheduler, [&](IslandModel& model, IslandActionsObject& actions) {
            return IslandTimerViewModel(model, timer, actions);
        });
    emit lookChanged();
}

IslandTimerViewModel* IslandStandInRidudViewModel::timer() const {
    return timer_ ? &timer_->view : nullptr;
}

void IslandStandInRidudViewModel::carryStopwatch(StopwatchService& stopwatch,
                                                 Scheduler& scheduler) {
    stopwatch_ = std::make_unique<Carried<IslandStopwatchViewModel>>(
        metrics_, scheduler, [&](IslandModel& model, IslandActionsObject& actions) {
            return IslandStopwatchViewModel(model, stopwatch, actions);
        });
    emit lookChanged();
}

IslandStopwatchViewModel* IslandStandInRidudViewModel::stopwatch() const {
    return stopwatch_ ? &stopwatch_->view : nullptr;
}

void IslandStandInRidudViewModel::carryScreenshot(ScreenshotService& screenshot,
                                                  Scheduler& scheduler) {
    screenshot_ = std::make_unique<Carried<IslandScreenshotCardViewModel>>(
        metrics_, scheduler, [&](IslandModel& model, IslandActionsObject& actions) {
            return IslandScreenshotCardViewModel(model, &screenshot, actions);
        });
    emit lookChanged();
}

void IslandStandInRidudViewModel::carryDownloads(DownloadsService& downloads) {
    downloadActivity_ = std::make_unique<IslandDownloadActivityModel>(downloads);
    emit lookChanged();
}

void IslandStandInRidudViewModel::carryRecording(ScreenRecordingService& recorder,
                                                 Scheduler& scheduler, bool reduceMotion) {
    recording_ = std::make_unique<Carried<IslandRecordingCardViewModel>>(
        metrics_, scheduler, [&](IslandModel& model, IslandActionsObject& actions) {
            return IslandRecordingCardViewModel(model, &recorder, nullptr, actions, reduceMotion);
        });
    emit lookChanged();
}

IslandRecordingCardViewModel* IslandStandInRidudViewModel::recordingCard() const {
    return recording_ ? &recording_->view : nullptr;
}

void IslandStandInRidudViewModel::carryMeetingSoon(MeetingSoonService& meetings,
                                                   Scheduler& scheduler, bool reduceMotion) {
    meetingSoon_ = std::make_unique<IslandMeetingSoonModel>(&meetings, &scheduler, reduceMotion,
                                                            [] { return nullptr; });
    emit lookChanged();
}

void IslandStandInRidudViewModel::carryAssistant(IslandAssistantGlance& assistant,
                                                 Scheduler& scheduler, bool reduceMotion) {
    assistant_ = std::make_unique<Carried<IslandAssistantViewModel>>(
        metrics_, scheduler, [&](IslandModel& model, IslandActionsObject& actions) {
            return IslandAssistantViewModel(model, assistant, actions, reduceMotion);
        });
    emit lookChanged();
}

IslandAssistantViewModel* IslandStandInRidudViewModel::assistant() const {
    return assistant_ ? &assistant_->view : nullptr;
}

IslandScreenshotCardViewModel* IslandStandInRidudViewModel::screenshotCard() const {
    return screenshot_ ? &screenshot_->view : nullptr;
}

void IslandStandInRidudViewModel::carryDictation(DictationIndicator& indicator,
                                                 IslandDictationSources sources,
                                                 Scheduler& scheduler) {
    dictation_ = std::make_unique<Carried<IslandDictationViewModel>>(
        metrics_, scheduler, [&](IslandModel& model, IslandActionsObject& actions) {
            return IslandDictationViewModel(model, indicator, actions, sources);
        });
    emit lookChanged();
}

IslandDictationViewModel* IslandStandInRidudViewModel::dictation() const {
    return dictation_ ? &dictation_->view : nullptr;
}

double IslandStandInRidudViewModel::badgeRow() const {
    // A wide strip is taller than the resting island by its badge row.
    return look_.wide ? std::max(0.0, look_.body.height - metrics_.compactSize.height) : 0.0;
}

QUrl IslandStandInRidudViewModel::stripSource() const {
    if (!look_.strip)
        return {};
    const bool carried =
        (*look_.strip == IslandStripContent::song && song_) ||
        (*look_.strip == IslandStripContent::keyboardLock && keyboardLockStrip_) ||
        (*look_.strip == IslandStripContent::microphoneMuted && microphoneStrip_) ||
        (*look_.strip == IslandStripContent::timer && timer_) ||
        (*look_.strip == IslandStripContent::stopwatch && stopwatch_) ||
        (*look_.strip == IslandStripContent::screenshot && screenshot_) ||
        (*look_.strip == IslandStripContent::dictation && dictation_) ||
        (*look_.strip == IslandStripContent::download && downloadActivity_) ||
        (*look_.strip == IslandStripContent::recording && recording_) ||
        (*look_.strip == IslandStripContent::meetingSoon && meetingSoon_) ||
        (*look_.strip == IslandStripContent::assistant && assistant_);
    return carried ? islandModuleView(islandStripView(*look_.strip).view) : QUrl();
}

IslandStandInLook IslandStandInRidudViewModel::currentLook() const {
    const IslandActivity activity = activity_.read ? activity_.read() : IslandActivity{};
    const bool free = activity_.freePosition && activity_.freePosition();
    return IslandStandInLook::make(metrics_, activity, free);
}

void IslandStandInRidudViewModel::refresh() {
    IslandStandInLook look = currentLook();
    const bool covered = activity_.islandOpen && activity_.islandOpen();
    if (look == look_ && covered == covered_)
        return;
    look_ = look;
    covered_ = covered;
    emit lookChanged();
}

void IslandStandInRidudViewModel::keepSubscriptions(std::vector<Subscription> subscriptions) {
    for (auto& subscription : subscriptions)
        subscriptions_.push_back(std::move(subscription));
}

QString IslandStandInRidudViewModel::stripSymbol() const {
    if (!look_.strip)
        return {};
    const std::string_view symbol = islandStripView(*look_.strip).symbol;
    return QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size()));
}

int IslandStandInRidudViewModel::springDuration() const {
    return springMilliseconds(kIslandSpringC.response, kIslandSpringC.dampingFraction);
}

QEasingCurve IslandStandInRidudViewModel::springEasing() const {
    return springEasingCurve(kIslandSpringC.response, kIslandSpringC.dampingFraction);
}

}  // namespace korvane

#include "moc_island_stand_in_ridud_view_model.cpp"
