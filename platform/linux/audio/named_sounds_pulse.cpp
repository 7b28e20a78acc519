#include "platform/linux/audio/named_sounds_pulse.h"

#include <utility>

#include "platform/audio/desktop_sounds.h"
#include "platform/linux/audio/shutter_sound_pulse.h"

namespace korvane::platform {

NamedSoundsPulse::NamedSoundsPulse(std::filesystem::path folder, std::string server)
    : folder_(std::move(folder)), server_(std::move(server)) {}

NamedSoundsPulse::~NamedSoundsPulse() = default;

std::optional<std::string_view> NamedSoundsPulse::themeFile(std::string_view name) {
    if (const auto sound = desktopSoundFor(name))
        return sound->themeFile;
    return std::nullopt;
}

void NamedSoundsPulse::play(std::string_view name) {
    const auto file = themeFile(name);
    if (!file)
        return;
    auto found = players_.find(name);
    if (found == players_.end()) {
        // The dictation's own switch says whether its sounds play, not the desktop's.
        found = players_
                    .emplace(std::string(name), std::make_unique<ShutterSoundPulse>(
                                                    folder_ / *file, [] { return true; }, server_))
                    .first;
    }
    found->second->play();
}

}  // namespace korvane::platform
