#include "island/views/timer/island_timer_view_model.h"

#include <chrono>
#include <cmath>

#include "core/format/format_locale.h"
#include "core/scheduling/scheduler.h"
#include "island/actions/island_page_actions.h"
#include "island/island_model.h"
#include "island/layout/buttons/island_assistant_button_press.h"
#include "island/timer/island_timer_alert_card.h"
#include "island/tools/island_tool_requests.h"
#include "island/views/island_actions_object.h"
#include "island/views/shell/pages/island_page_open_trace.h"
#include "tools/timer/timer_service.h"

namespace korvane {
namespace {

QString timerQString(const std::string& value) {
    return QString::fromStdString(value);
}

std::string timerViewLocale() {
    return userFormatLocale();
}

}  // namespace

IslandTimerViewModel::IslandTimerViewModel(IslandModel& model, TimerService& timer,
                                           IslandActionsObject& actions, QObject* parent)
    : QObject(parent),
      model_(model),
      timer_(timer),
      actions_(actions),
      press_(std::make_unique<IslandAssistantButtonPress>(
          model.scheduler(),
          [this] {
              traceIslandPageOpen(IslandTab::timer, IslandPageOpener::hold);
              showPage();
              // What the hold opened closes on Escape, with the island.
              model_.foldsOnEscape.set(true);
          },
          [this] { actions_.press(QStringLiteral("timer")); })),
      ticks_(model.scheduler()) {
    const auto follow = [this](const auto&) { redraw(); };
    watches_.push_back(timer_.countdown.subscribe(follow));
    watches_.push_back(timer_.isRinging.subscribe(follow));
    watches_.push_back(timer_.lastLength.subscribe(follow));
    watches_.push_back(timer_.tickAnchor.subscribe([this](const auto&) { followAnchor(); }));
    watches_.push_back(model_.tab.subscribe([this](IslandTab) { emit selectedChanged(); }));
    followAnchor();
}

IslandTimerViewModel::~IslandTimerViewModel() = default;

void IslandTimerViewModel::redraw() {
    IslandTimerLook look =
        islandTimerLook(timer_.countdown.get(), timer_.remaining(), timer_.fractionRemaining(),
                        timer_.lastLength.get(), timerViewLocale());
    const bool ringing = timer_.isRinging.get();
    const bool standingChanged = look.standing != look_.standing;
    if (look == look_ && ringing == ringing_)
        return;
    look_ = std::move(look);
    ringing_ = ringing;
    emit lookChanged();
    if (standingChanged)
        emit selectedChanged();
}

void IslandTimerViewModel::followAnchor() {
    ticks_.follow(timer_.tickAnchor.get(), [this] { redraw(); });
}

IslandTimerViewModel::Standing IslandTimerViewModel::standing() const {
    switch (look_.standing) {
        case TimerStanding::off:
            return Off;
        case TimerStanding::running:
            return Running;
        case TimerStanding::paused:
            return Paused;
        case TimerStanding::finished:
            return Finished;
    }
    return Off;
}

bool IslandTimerViewModel::selected() const {
    return model_.tab.get() == IslandTab::timer;
}

bool IslandTimerViewModel::ringing() const {
    return ringing_;
}

QString IslandTimerViewModel::timeText() const {
    return timerQString(look_.timeText);
}

QString IslandTimerViewModel::buttonHelp() const {
    return timerQString(look_.buttonHelp);
}

QString IslandTimerViewModel::buttonValue() const {
    return timerQString(look_.buttonValue);
}

QString IslandTimerViewModel::endTime() const {
    return timerQString(look_.endTime);
}

QString IslandTimerViewModel::faceValue() const {
    return timerQString(look_.faceValue);
}

QString IslandTimerViewModel::title() const {
    return timerQString(look_.title);
}

QString IslandTimerViewModel::subtitle() const {
    return timerQString(look_.subtitle);
}

QString IslandTimerViewModel::primaryTitle() const {
    return timerQString(look_.primaryTitle);
}

QString IslandTimerViewModel::primarySymbol() const {
    return timerQString(look_.primarySymbol);
}

QString IslandTimerViewModel::miniSymbol() const {
    return timerQString(look_.miniSymbol);
}

QString IslandTimerViewModel::miniHelp() const {
    return timerQString(look_.miniHelp);
}

QString IslandTimerViewModel::plusOneTitle() const {
    return timerQString(timerPlusText(60, timerViewLocale()));
}

QString IslandTimerViewModel::plusFiveTitle() const {
    return timerQString(timerPlusText(300, timerViewLocale()));
}

bool IslandTimerViewModel::alertCardShown() const {
    return look_.standing == TimerStanding::finished && !selected();
}

double IslandTimerViewModel::stripRingSize(double height) const {
    return islandTimerStripRingSize(height);
}

double IslandTimerViewModel::stripBellSize(double height) const {
    return islandTimerStripBellSize(height);
}

QVariantMap IslandTimerViewModel::alertCardPlace(QRectF button, double width, double height) const {
    const bool atTop = model_.metrics.get().edge == IslandEdge::top;
    const IslandTimerAlertCardPlace place = IslandTimerAlertCardPlace::make(
        Rect{button.x(), button.y(), button.width(), button.height()}, width, height, atTop);
    return {{QStringLiteral("x"), place.x},
            {QStringLiteral("y"), place.y},
            {QStringLiteral("pointerX"), place.pointerX},
            {QStringLiteral("showsPointer"), place.showsPointer},
            {QStringLiteral("pointsUp"), place.pointsUp}};
}

void IslandTimerViewModel::placeButton(QRectF bounds) {
    if (buttonPlaced_ && bounds == buttonBounds_)
        return;
    buttonBounds_ = bounds;
    buttonPlaced_ = true;
    emit buttonPlaceChanged();
}

void IslandTimerViewModel::pressed(double x, double y) {
    press_->pressed({x, y});
}

void IslandTimerViewModel::moved(double x, double y) {
    press_->moved({x, y});
}

void IslandTimerViewModel::released() {
    press_->released();
}

void IslandTimerViewModel::clicked() {
    press_->clicked();
}

void IslandTimerViewModel::showPage() {
    if (auto* tools = actions_.record().tools())
        tools->showTimerPage();
}

void IslandTimerViewModel::primary() {
    switch (timer_.standing()) {
        case TimerStanding::off:
            return;
        case TimerStanding::running:
            return timer_.pause();
        case TimerStanding::paused:
            return timer_.resume();
        case TimerStanding::finished:
            return stop();
    }
}

void IslandTimerViewModel::mini() {
    if (timer_.standing() == TimerStanding::finished)
        restart();
    else
        stop();
}

void IslandTimerViewModel::add(double seconds) {
    answer({IslandTimerAnswer::Add{seconds}});
}

void IslandTimerViewModel::stop() {
    answer({IslandTimerAnswer::Stop{}});
}

void IslandTimerViewModel::restart() {
    answer({IslandTimerAnswer::Restart{}});
}

void IslandTimerViewModel::answer(const IslandTimerAnswer& answer) {
    if (auto* tools = actions_.record().tools())
        tools->answerTimer(answer);
}

}  // namespace korvane

#include "moc_island_timer_view_model.cpp"
