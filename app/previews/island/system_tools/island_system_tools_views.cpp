#include "app/previews/island/system_tools/island_system_tools_views.h"

#include <QUrl>
#include <chrono>

#include "app/previews/island/island_view_pictures.h"
#include "core/time/iso8601.h"
#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/views/shell/island_view_model.h"
#include "platform/platform_ports.h"
#include "tools/focus_service.h"
#include "tools/system/keep_awake_service.h"
#include "tools/system/keyboard_lock_service.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;

// Services that hold the state their picture shows and change nothing.
class SystemToolsKeepAwake final : public KeepAwakeService {
public:
    bool start(KeepAwakeDuration) override { return false; }
    void stop() override {}
    void update() override {}
};

class SystemToolsKeyboardLock final : public KeyboardLockService {
public:
    bool lock(KeyboardLockDuration, bool) override { return false; }
    void unlock() override {}
};

class SystemToolsFocus final : public FocusService {
public:
    void request(FocusMode, std::function<void(FocusOutcome)> done) override {
        done({FocusOutcome::Quiet{}});
    }
    void serialized(Intent, std::function<void(FocusOutcome)> done) override {
        done({FocusOutcome::Quiet{}});
    }
    void refresh() override {}
};

// The clock and the services of one picture, living as long as its view model (their child).
class SystemToolsPicture : public QObject {
public:
    explicit SystemToolsPicture(WallTime at) : clock(at) {}

    ManualScheduler clock;
    SystemToolsKeepAwake keepAwake;
    SystemToolsKeyboardLock keyboardLock;
    SystemToolsFocus focus;
};

enum class SystemToolsMenu { none, keepAwake, keyboardLock, focus };
enum class SystemToolsLock { unlocked, timed, untilUnlocked, escapeHeld };

struct SystemToolsShown {
    const char* name;
    bool on;
    SystemToolsMenu menu;
    SystemToolsLock lock;
    IslandPresentation presentation;
};

std::unique_ptr<QObject> systemToolsIsland(const SystemToolsShown& shown) {
    const WallTime now = *parseIso8601("2026-06-11T09:30:00Z");
    auto picture = std::make_unique<SystemToolsPicture>(now);
    FocusDirectory directory;
    for (FocusMode mode : kAllFocusModes)
        directory.availability[mode] = FocusAvailability::available;
    directory.availability[FocusMode::driving] = FocusAvailability::missing;
    directory.availability[FocusMode::gaming] = FocusAvailability::missing;
    directory.availability[FocusMode::reading] = FocusAvailability::missing;
    directory.availability[FocusMode::mindfulness] = FocusAvailability::missing;
    directory.availability[FocusMode::fitness] = FocusAvailability::notSetUp;
    picture->focus.directory.set(directory);
    picture->focus.state.set(FocusStatus::off());
    if (shown.on) {
        picture->keepAwake.session.set(keepAwakeSession(KeepAwakeDuration::oneHour, now - 18min));
        picture->keepAwake.staysActive.set(true);
        picture->keepAwake.keepsActive.set(true);
        picture->focus.state.set(FocusStatus::on(FocusMode::work, "Work"));
    }
    switch (shown.lock) {
        case SystemToolsLock::unlocked:
            break;
        case SystemToolsLock::timed:
            picture->keyboardLock.session.set(
                keyboardLockSession(KeyboardLockDuration::thirtySeconds, false, now - 18s));
            break;
        case SystemToolsLock::untilUnlocked:
            picture->keyboardLock.session.set(
                keyboardLockSession(KeyboardLockDuration::untilUnlocked, false, now));
            break;
        case SystemToolsLock::escapeHeld:
            picture->keyboardLock.session.set(
                keyboardLockSession(KeyboardLockDuration::oneMinute, false, now - 5s));
            picture->keyboardLock.escapeHeldSince.set(now - 1s);
            break;
    }
    auto model =
        std::make_unique<IslandModel>(pictureIslandMetrics(IslandEdge::top), picture->clock);
    auto viewModel = std::make_unique<IslandViewModel>(
        *model, IslandViewParts{.keepAwake = &picture->keepAwake,
                                .keyboardLock = &picture->keyboardLock,
                                .focus = &picture->focus});
    IslandActivity activity;
    activity.ridudCarries = true;
    activity.keyboardLocked = shown.lock != SystemToolsLock::unlocked;
    viewModel->setActivity(activity);
    model->presentation.set(shown.presentation);
    model->tab.set(IslandTab::home);
    switch (shown.menu) {
        case SystemToolsMenu::none:
            break;
        case SystemToolsMenu::keepAwake:
            model->isKeepAwakeMenuOpen.set(true);
            break;
        case SystemToolsMenu::keyboardLock:
            model->isKeyboardLockMenuOpen.set(true);
            break;
        case SystemToolsMenu::focus:
            model->isFocusMenuOpen.set(true);
            break;
    }
    viewModel->keepModel(std::move(model));
    picture.release()->setParent(viewModel.get());
    return viewModel;
}

}  // namespace

void registerIslandSystemToolsViews(ViewRegistry& registry) {
    using enum SystemToolsMenu;
    using enum SystemToolsLock;
    constexpr IslandPresentation opened = IslandPresentation::expanded;
    constexpr IslandPresentation folded = IslandPresentation::compact;
    const SystemToolsShown shown[] = {
        {"IslandSystemTools-off", false, none, unlocked, opened},
        {"IslandSystemTools-on", true, none, timed, opened},
        {"IslandKeepAwakeMenu", true, keepAwake, unlocked, opened},
        {"IslandKeyboardLockMenu", false, keyboardLock, timed, opened},
        {"IslandFocusMenu", true, focus, unlocked, opened},
        {"IslandKeyboardLockStrip-timed", false, none, timed, folded},
        {"IslandKeyboardLockStrip-until-unlocked", false, none, untilUnlocked, folded},
        {"IslandKeyboardLockStrip-escape-held", false, none, escapeHeld, folded},
    };
    for (const SystemToolsShown& item : shown) {
        const Result<void> added = registry.add(
            {item.name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandView.qml")),
             [item](const platform::PlatformPorts&) { return systemToolsIsland(item); },
             {},
             600ms});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app
