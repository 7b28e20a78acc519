#include "island/views/microphone/island_microphone_page_model.h"

#include <algorithm>

#include "core/localized.h"
#include "island/actions/island_page_actions.h"
#include "island/views/island_actions_object.h"
#include "settings/dictation/dictation_settings.h"
#include "tools/system/microphone_service.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

constexpr std::size_t kMicrophonePageApps = 3;

void sendFromMicrophonePage(const IslandActionsObject& actions, IslandMicrophoneAction action) {
    if (auto* assistant = actions.record().assistant())
        assistant->microphone(action);
}

}  // namespace

IslandMicrophonePageModel::IslandMicrophonePageModel(MicrophoneService& microphone,
                                                     DictationSettings& settings,
                                                     IslandActionsObject& actions, IconOf iconOf,
                                                     QObject* parent)
    : QObject(parent),
      microphone_(microphone),
      settings_(settings),
      actions_(actions),
      iconOf_(std::move(iconOf)) {
    const auto redraw = [this](const auto&) { Q_EMIT changed(); };
    watches_.push_back(microphone_.isMuted.subscribe(redraw));
    watches_.push_back(microphone_.devices.subscribe(redraw));
    watches_.push_back(microphone_.listeningApps.subscribe(redraw));
    watches_.push_back(settings_.inputDeviceUID.subscribe(redraw));
}

IslandMicrophonePageModel::~IslandMicrophonePageModel() = default;

bool IslandMicrophonePageModel::muted() const {
    return microphone_.isMuted.get();
}

QString IslandMicrophonePageModel::muteSymbol() const {
    return muted() ? QStringLiteral("mic.slash.fill") : QStringLiteral("mic.fill");
}

QString IslandMicrophonePageModel::muteHelp() const {
    return ui::qtString(muted() ? localized("IslandMicrophonePage", "Unmute")
                                : localized("IslandMicrophonePage", "Mute"));
}

QString IslandMicrophonePageModel::title() const {
    return ui::qtString(muted() ? localized("IslandMicrophonePage", "Microphone Muted")
                                : localized("IslandMicrophonePage", "Microphone On"));
}

QString IslandMicrophonePageModel::caption() const {
    return ui::qtString(muted() ? localized("IslandMicrophonePage", "Every app hears silence")
                                : localized("IslandMicrophonePage", "Mute it for every app at once"));
}

QList<IslandMicrophoneDeviceRow> IslandMicrophonePageModel::devices() const {
    const auto& listed = microphone_.devices.get();
    // A stored UID whose device is gone stays stored; only the check moves to System Default.
    const std::string& stored = settings_.inputDeviceUID.get();
    const bool present =
        std::any_of(listed.begin(), listed.end(),
                    [&](const MicrophoneService::InputDevice& device) { return device.uid == stored; });
    const std::string chosen = present ? stored : std::string();
    QList<IslandMicrophoneDeviceRow> rows;
    rows.append({QString(), ui::qtString(localized("IslandMicrophonePage", "System Default")),
                 chosen.empty()});
    for (const MicrophoneService::InputDevice& device : listed)
        rows.append({ui::qtString(device.uid), ui::qtString(device.name),
                     !chosen.empty() && device.uid == chosen});
    return rows;
}

bool IslandMicrophonePageModel::devicesScroll() const {
    return microphone_.devices.get().size() >= 3;
}

QList<IslandMicrophoneAppRow> IslandMicrophonePageModel::listening() const {
    QList<IslandMicrophoneAppRow> rows;
    const auto& apps = microphone_.listeningApps.get();
    for (std::size_t i = 0; i < std::min(apps.size(), kMicrophonePageApps); ++i) {
        IslandMicrophoneAppRow row{ui::qtString(apps[i].name), {}};
        // Looked up for every drawing: an application installed meanwhile gets its icon.
        if (iconOf_) {
            const std::string file = iconOf_(apps[i].bundleID);
            if (!file.empty())
                row.icon = QUrl::fromLocalFile(ui::qtString(file));
        }
        rows.append(row);
    }
    return rows;
}

void IslandMicrophonePageModel::shown(bool shown) {
    if (shown) {
        if (shown_++ == 0) {
            microphone_.refresh();
            tracking_ = microphone_.trackListeningApps();
        }
    } else if (shown_ > 0 && --shown_ == 0) {
        tracking_.reset();
    }
}

void IslandMicrophonePageModel::toggleMute() {
    sendFromMicrophonePage(actions_, {IslandMicrophoneAction::Kind::toggleMute});
}

void IslandMicrophonePageModel::select(const QString& uid) {
    sendFromMicrophonePage(actions_, {IslandMicrophoneAction::Kind::selectForDictation, uid.toStdString()});
}

}  // namespace korvane

#include "moc_island_microphone_page_model.cpp"
