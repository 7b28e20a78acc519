#pragma once

// DeviceMicrophoneService: the program's MicrophoneService over the desktop's MicrophoneInputs.
// Every input the desktop lists is a microphone here, virtual and remapped ones too: many desktops
// make a remapped or echo-cancelling source the default, and what applications record from is
// that source, whose feed a mute of the device behind it may not reach (a remap of a monitor has
// no device at all).
//
// Mute: each microphone is muted; one that refuses is turned down to 0 when its volume reads
// above 0.001, its level saved (under its UID, else its id in decimal) in
// "microphoneMuteSavedLevels", and otherwise left as it is, logged, and counted as still live.
// The wish is stored in "microphoneMuteWanted". Unmute: every microphone is unmuted; one with a
// saved level gets it back (looked up by UID), one that cannot be muted and sits at 0.001 or
// below comes back at 0.75; the saved levels are removed and the wish cleared.
//
// Refresh (at start, and 0.15 s after a burst of the desktop's changes): while the wish holds, a
// microphone that was not there at the last refresh is muted as above (none counts as new at the
// first refresh); `isMuted` is true only when there is a microphone and every one is muted; a
// wish found with the default microphone audible, not new, is dropped (after a launch the user
// may have turned it on elsewhere). Main thread; the inputs, the domain and the scheduler outlive
// the service.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <set>
#include <vector>

#include "core/scheduling/scheduler.h"
#include "platform/audio/microphone_inputs.h"
#include "tools/system/microphone_service.h"

namespace korvane::platform {
class DefaultsDomain;
}

namespace korvane {

class DeviceMicrophoneService final : public MicrophoneService {
public:
    static constexpr Duration kRefreshDelay = std::chrono::milliseconds(150);
    static constexpr Duration kListeningInterval = std::chrono::seconds(2);
    static constexpr float kSilentLevel = 0.001f;
    static constexpr float kRestoredLevel = 0.75f;

    // The name of the desktop entry a program recording from a microphone belongs to; none: the
    // program has no entry, and the name it gives itself stands.
    using EntryName = std::function<std::optional<std::string>(const std::string& program)>;

    // `ownProcess`: this program's process id, never listed among the listening applications.
    DeviceMicrophoneService(platform::MicrophoneInputs& inputs, platform::DefaultsDomain& defaults,
                            Scheduler& main, int ownProcess, EntryName entryName = {});
    ~DeviceMicrophoneService() override;

    void mute() override;
    void unmute() override;
    void startListening() override;
    Subscription trackListeningApps() override;

    // Re-reads the devices and the muted state.
    void refresh() override;
    // The applications recording from a microphone now, one entry per program.
    std::vector<ListeningApp> currentListeningApps();

private:
    // Mutes one microphone, or turns it down with its level saved; false when neither was done.
    bool silence(const platform::MicrophoneInput& microphone);
    bool isSilent(const platform::MicrophoneInput& microphone) const;
    bool wanted() const;
    void setWanted(bool wanted);
    void scheduleRefresh();
    void publishListeningApps();

    platform::MicrophoneInputs& inputs_;
    platform::DefaultsDomain& defaults_;
    Scheduler& main_;
    int ownProcess_;
    EntryName entryName_;
    // The entry names found, by program, so that a poll reads no file twice.
    std::map<std::string, std::optional<std::string>> entryNames_;
    Subscription observing_;
    Subscription pendingRefresh_;
    Subscription listeningPoll_;
    int listeningHolders_ = 0;
    std::set<std::uint32_t> knownDevices_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
