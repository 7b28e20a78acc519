#include "island/views/keyboard_lock/island_keyboard_lock_view_model.h"

#include <QLocale>
#include <algorithm>
#include <chrono>

#include "core/localized.h"
#include "core/scheduler.h"
#include "island/actions/island_actions.h"
#include "island/island_model.h"
#include "island/layout/island_assistant_button_press.h"
#include "island/presentation/island_spring_motion.h"
#include "island/tools/duration_text.h"
#include "island/tools/island_duration_titles.h"
#include "island/tools/island_tool.h"
#include "island/tools/island_tool_requests.h"
#include "island/views/island_actions_object.h"
#include "tools/system/keyboard_lock_service.h"

namespace korvane {
namespace {

// The menu opens on this spring.
constexpr IslandSpring kKeyboardLockMenuSpring{0.18, 1.0, 0};
constexpr Size kKeyboardLockMenuSize{360, 146};

std::string keyboardLockLocale() {
    return QLocale().name().toStdString();
}

}  // namespace

IslandKeyboardLockViewModel::IslandKeyboardLockViewModel(IslandModel& model,
                                                         KeyboardLockService& keyboardLock,
                                                         IslandActionsObject& actions,
                                                         QObject* parent)
    : QObject(parent),
      model_(model),
      keyboardLock_(keyboardLock),
      actions_(actions),
      press_(std::make_unique<IslandAssistantButtonPress>(
          model.scheduler(), [this] { openMenu(); }, [this] { pressTool(); })) {
    watches_.push_back(keyboardLock_.session.subscribe([this](const auto&) {
        followMenu();
        emit lookChanged();
    }));
    watches_.push_back(model_.isKeyboardLockMenuOpen.subscribe([this](bool) {
        followMenu();
        emit menuChanged();
    }));
    watches_.push_back(model_.metrics.subscribe([this](const auto&) { emit menuChanged(); }));
}

IslandKeyboardLockViewModel::~IslandKeyboardLockViewModel() = default;

bool IslandKeyboardLockViewModel::locked() const {
    return keyboardLock_.isLocked();
}

QString IslandKeyboardLockViewModel::buttonHelp() const {
    return QString::fromStdString(
        locked() ? localized("IslandKeyboardLock", "Keyboard locked \u2014 click to unlock")
                 : localized("IslandKeyboardLock", "Lock Keyboard \u2014 hold to choose how long"));
}

QString IslandKeyboardLockViewModel::buttonValue() const {
    if (!locked())
        return QString::fromStdString(localized("IslandKeyboardLock", "Off"));
    const QString left = timeLeft();
    return left.isEmpty() ? QString::fromStdString(localized("IslandKeyboardLock", "Until Unlocked"))
                          : left;
}

QString IslandKeyboardLockViewModel::timeLeft() const {
    const auto& session = keyboardLock_.session.get();
    if (!session || !session->timed.endsAt)
        return {};
    const double remaining =
        std::max(0.0, std::chrono::duration<double>(*session->timed.endsAt -
                                                    model_.scheduler().clock().now())
                          .count());
    return QString::fromStdString(shortDurationText(remaining, keyboardLockLocale()) +
                                  localized("IslandKeyboardLock", " left"));
}

bool IslandKeyboardLockViewModel::menuOpen() const {
    return model_.isKeyboardLockMenuOpen.get();
}

double IslandKeyboardLockViewModel::menuWidth() const {
    return kKeyboardLockMenuSize.width;
}

double IslandKeyboardLockViewModel::menuHeight() const {
    return kKeyboardLockMenuSize.height;
}

int IslandKeyboardLockViewModel::menuFadeDuration() const {
    return static_cast<int>(IslandSpringMotion(kKeyboardLockMenuSpring).settleSeconds() * 1000 +
                            0.5);
}

bool IslandKeyboardLockViewModel::selects(KeyboardLockDuration duration) const {
    const auto& session = keyboardLock_.session.get();
    return session && !session->cleansScreen && session->timed.duration == duration;
}

QList<IslandToggleRow> IslandKeyboardLockViewModel::timedChoices() const {
    QList<IslandToggleRow> rows;
    for (const KeyboardLockDuration duration : kAllKeyboardLockDurations)
        if (duration != KeyboardLockDuration::untilUnlocked)
            rows.append(IslandToggleRow{
                .title = QString::fromStdString(
                    keyboardLockDurationTitle(duration, keyboardLockLocale())),
                .symbol = {},
                .isOn = selects(duration),
                .help = {},
                .value = {}});
    return rows;
}

QString IslandKeyboardLockViewModel::untilUnlockedTitle() const {
    return QString::fromStdString(
        keyboardLockDurationTitle(KeyboardLockDuration::untilUnlocked, keyboardLockLocale()));
}

bool IslandKeyboardLockViewModel::untilUnlockedSelected() const {
    return selects(KeyboardLockDuration::untilUnlocked);
}

bool IslandKeyboardLockViewModel::cleanScreenSelected() const {
    const auto& session = keyboardLock_.session.get();
    return session && session->cleansScreen;
}

void IslandKeyboardLockViewModel::followMenu() {
    const auto& session = keyboardLock_.session.get();
    if (menuOpen() && session && session->timed.endsAt) {
        if (!ticks_.active())
            ticks_ = model_.scheduler().every(std::chrono::seconds(1),
                                              [this] { emit lookChanged(); });
    } else {
        ticks_.reset();
    }
}

void IslandKeyboardLockViewModel::setAnchor(double x, double y, double width, double height) {
    const QRectF bounds(x, y, width, height);
    if (anchor_ == bounds)
        return;
    anchor_ = bounds;
    ++anchorRevision_;
    emit menuChanged();
}

void IslandKeyboardLockViewModel::pressed(double x, double y) {
    press_->pressed({x, y});
}

void IslandKeyboardLockViewModel::moved(double x, double y) {
    press_->moved({x, y});
}

void IslandKeyboardLockViewModel::released() {
    press_->released();
}

void IslandKeyboardLockViewModel::clicked() {
    press_->clicked();
}

void IslandKeyboardLockViewModel::pressTool() const {
    if (IslandToolRequests* tools = actions_.record().tools())
        tools->press(IslandTool::keyboardLock);
}

void IslandKeyboardLockViewModel::openMenu() {
    // Closing every tool menu first leaves at most one open.
    model_.animate(kKeyboardLockMenuSpring, [this] {
        model_.closeMenus();
        model_.isKeyboardLockMenuOpen.set(true);
    });
}

void IslandKeyboardLockViewModel::closeMenus() {
    model_.animate(std::nullopt, [this] { model_.closeMenus(); });
}

IslandPopOutPlace IslandKeyboardLockViewModel::placeMenu(double originX, double originY,
                                                         double width, double height) const {
    return IslandPopOutPlace::of(anchor_, {originX, originY}, {width, height},
                                 kKeyboardLockMenuSize, model_.metrics.get().edge);
}

void IslandKeyboardLockViewModel::choose(int index) {
    if (index < 0 || index >= static_cast<int>(kAllKeyboardLockDurations.size()))
        return;
    closeMenus();
    if (IslandToolRequests* tools = actions_.record().tools())
        tools->keyboardLock(kAllKeyboardLockDurations[static_cast<std::size_t>(index)]);
}

void IslandKeyboardLockViewModel::cleanScreen() {
    closeMenus();
    if (IslandToolRequests* tools = actions_.record().tools())
        tools->cleanScreen();
}

}  // namespace korvane
