#include "tools/system/device_microphone_service.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/logger.h"
#include "platform/files/defaults_store.h"

namespace korvane {
namespace {

constexpr const char* kMuteWantedKey = "microphoneMuteWanted";
constexpr const char* kSavedLevelsKey = "microphoneMuteSavedLevels";

const Logger& microphoneLog() {
    static const Logger logger("app.korvane", "Microphone");
    return logger;
}

std::string levelKey(const platform::MicrophoneInput& microphone) {
    return microphone.uid ? *microphone.uid : std::to_string(microphone.id);
}

}  // namespace

DeviceMicrophoneService::DeviceMicrophoneService(platform::MicrophoneInputs& inputs,
                                                 platform::DefaultsDomain& defaults,
                                                 Scheduler& main, int ownProcess,
                                                 EntryName entryName)
    : inputs_(inputs),
      defaults_(defaults),
      main_(main),
      ownProcess_(ownProcess),
      entryName_(std::move(entryName)) {}

DeviceMicrophoneService::~DeviceMicrophoneService() {
    *alive_ = false;
}

bool DeviceMicrophoneService::isSilent(const platform::MicrophoneInput& microphone) const {
    if (microphone.canMute && microphone.muted)
        return true;
    return microphone.volume && *microphone.volume <= kSilentLevel;
}

bool DeviceMicrophoneService::wanted() const {
    return defaults_.boolFor(kMuteWantedKey).value_or(false);
}

void DeviceMicrophoneService::setWanted(bool wanted) {
    defaults_.set(kMuteWantedKey, wanted);
}

bool DeviceMicrophoneService::silence(const platform::MicrophoneInput& microphone) {
    if (microphone.canMute && inputs_.setMuted(microphone.id, true))
        return true;
    if (microphone.volume && *microphone.volume > kSilentLevel) {
        platform::PlistDictionary levels =
            defaults_.dictionaryFor(kSavedLevelsKey).value_or(platform::PlistDictionary{});
        levels[levelKey(microphone)] = static_cast<double>(*microphone.volume);
        defaults_.set(kSavedLevelsKey, std::move(levels));
        if (inputs_.setVolume(microphone.id, 0))
            return true;
    }
    microphoneLog().error("Couldn't mute device {}: it takes neither a mute nor a volume",
                          microphone.id);
    return false;
}

void DeviceMicrophoneService::mute() {
    for (const platform::MicrophoneInput& microphone : inputs_.inputs())
        silence(microphone);
    setWanted(true);
    refresh();
}

void DeviceMicrophoneService::unmute() {
    const auto stored = defaults_.dictionaryFor(kSavedLevelsKey);
    for (const platform::MicrophoneInput& microphone : inputs_.inputs()) {
        if (microphone.canMute && !inputs_.setMuted(microphone.id, false))
            microphoneLog().error("Couldn't unmute device {}", microphone.id);
        if (stored && microphone.uid) {
            const auto saved = stored->find(*microphone.uid);
            if (saved != stored->end())
                if (const double* level = saved->second.as<double>()) {
                    inputs_.setVolume(microphone.id, static_cast<float>(*level));
                    continue;
                }
        }
        if (microphone.canMute)
            continue;
        if (microphone.volume && *microphone.volume <= kSilentLevel)
            inputs_.setVolume(microphone.id, kRestoredLevel);
    }
    if (stored)
        defaults_.remove(kSavedLevelsKey);
    setWanted(false);
    refresh();
}

void DeviceMicrophoneService::refresh() {
    std::vector<platform::MicrophoneInput> current = inputs_.inputs();
    std::vector<InputDevice> listed;
    for (const platform::MicrophoneInput& input : current) {
        if (input.uid && !input.uid->empty())
            listed.push_back({input.id, *input.uid, input.name});
    }
    devices.set(std::move(listed));
    std::set<std::uint32_t> ids;
    for (const platform::MicrophoneInput& microphone : current)
        ids.insert(microphone.id);
    std::set<std::uint32_t> added;
    if (!knownDevices_.empty())
        for (std::uint32_t id : ids)
            if (!knownDevices_.contains(id))
                added.insert(id);
    knownDevices_ = ids;

    bool silencedNew = false;
    if (wanted())
        for (const platform::MicrophoneInput& microphone : current)
            if (added.contains(microphone.id) && !isSilent(microphone))
                silencedNew = silence(microphone) || silencedNew;
    if (silencedNew)
        current = inputs_.inputs();

    const bool allMuted = !current.empty() &&
                          std::all_of(current.begin(), current.end(),
                                      [&](const auto& microphone) { return isSilent(microphone); });
    isMuted.set(allMuted);

    if (wanted()) {
        const auto defaultInput = inputs_.defaultInput();
        const auto found = std::find_if(
            current.begin(), current.end(),
            [&](const auto& microphone) { return defaultInput && microphone.id == *defaultInput; });
        if (found != current.end() && !isSilent(*found) && !added.contains(found->id))
            setWanted(false);
    }
}

void DeviceMicrophoneService::startListening() {
    if (!observing_.active())
        observing_ = inputs_.observe([this] { scheduleRefresh(); });
    refresh();
}

void DeviceMicrophoneService::scheduleRefresh() {
    if (pendingRefresh_.active())
        return;
    pendingRefresh_ = main_.after(kRefreshDelay, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.lock())
            return;
        pendingRefresh_ = Subscription();
        refresh();
    });
}

std::vector<MicrophoneService::ListeningApp> DeviceMicrophoneService::currentListeningApps() {
    std::vector<ListeningApp> apps;
    for (const platform::RecordingProcess& process : inputs_.recordingProcesses()) {
        if (process.pid == ownProcess_)
            continue;
        ListeningApp app;
        app.bundleID =
            process.executable.empty() ? std::to_string(process.pid) : process.executable;
        app.name = process.name.empty() ? app.bundleID : process.name;
        // An application is named as the desktop names it, by its entry's Name=.
        if (!process.executable.empty() && entryName_) {
            auto found = entryNames_.find(process.executable);
            if (found == entryNames_.end())
                found = entryNames_.emplace(process.executable, entryName_(process.executable)).first;
            if (found->second && !found->second->empty())
                app.name = *found->second;
        }
        const bool seen = std::any_of(apps.begin(), apps.end(), [&](const ListeningApp& other) {
            return other.bundleID == app.bundleID;
        });
        if (!seen)
            apps.push_back(std::move(app));
    }
    return apps;
}

void DeviceMicrophoneService::publishListeningApps() {
    listeningApps.set(currentListeningApps());
}

Subscription DeviceMicrophoneService::trackListeningApps() {
    if (listeningHolders_++ == 0) {
        publishListeningApps();
        listeningPoll_ = main_.every(kListeningInterval, [this] { publishListeningApps(); });
    }
    return Subscription([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock() && --listeningHolders_ == 0)
            listeningPoll_.reset();
    });
}

}  // namespace korvane
