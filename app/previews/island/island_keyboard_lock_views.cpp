#include "app/previews/island/island_keyboard_lock_views.h"

#include <QUrl>
#include <chrono>
#include <optional>

#include "app/previews/island/island_view_pictures.h"
#include "core/iso8601.h"
#include "core/logger.h"
#include "core/manual_scheduler.h"
#include "island/island_model.h"
#include "island/views/shell/island_view_model.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"
#include "tools/system/keyboard_lock_service.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;

// The keyboard lock of a picture: its session is set once and it locks nothing.
class PictureMenuKeyboardLock final : public KeyboardLockService {
public:
    bool lock(KeyboardLockDuration, bool) override { return false; }
    void unlock() override {}
};

// The clock, the lock and the settings of one picture, living as long as its view model.
class KeyboardLockPicture : public QObject {
public:
    KeyboardLockPicture(const platform::PlatformPorts& ports, WallTime at)
        : clock(at),
          settings(ports.defaults.standard(),
                   AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}) {}

    ManualScheduler clock;
    PictureMenuKeyboardLock keyboardLock;
    AppSettings settings;
};

struct KeyboardLockShown {
    const char* name;
    std::optional<KeyboardLockDuration> lock;
    bool cleansScreen = false;
};

std::unique_ptr<QObject> keyboardLockIsland(const platform::PlatformPorts& ports,
                                            const KeyboardLockShown& shown) {
    const WallTime now = *parseIso8601("2026-06-11T09:30:00Z");
    auto picture = std::make_unique<KeyboardLockPicture>(ports, now);
    if (shown.lock) {
        KeyboardLockSession session = keyboardLockSession(*shown.lock, shown.cleansScreen, now - 15s);
        picture->keyboardLock.session.set(session);
    }
    auto model = std::make_unique<IslandModel>(pictureIslandMetrics(IslandEdge::top), picture->clock);
    auto viewModel = std::make_unique<IslandViewModel>(
        *model, IslandViewParts{.settings = &picture->settings,
                                .keyboardLock = &picture->keyboardLock});
    model->isKeyboardLockMenuOpen.set(true);
    model->presentation.set(IslandPresentation::expanded);
    viewModel->keepModel(std::move(model));
    picture.release()->setParent(viewModel.get());
    return viewModel;
}

}  // namespace

void registerIslandKeyboardLockViews(ViewRegistry& registry) {
    const KeyboardLockShown shown[] = {
        {"IslandKeyboardLockMenu-unlocked", std::nullopt},
        {"IslandKeyboardLockMenu-timed", KeyboardLockDuration::oneMinute},
        {"IslandKeyboardLockMenu-cleaning", KeyboardLockDuration::untilUnlocked, true},
    };
    for (const KeyboardLockShown& item : shown) {
        const Result<void> added = registry.add(
            {item.name, QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandView.qml")),
             [item](const platform::PlatformPorts& ports) { return keyboardLockIsland(ports, item); },
             {},
             600ms});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app
