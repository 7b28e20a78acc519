#include "platform/linux/audio/named_sounds_pulse.h"

#include <array>
#include <utility>

#include "platform/linux/audio/shutter_sound_pulse.h"

namespace korvane::platform {
namespace {

// Each named sound as the freedesktop theme's sound closest to it in length and character: the
// short opening sounds as its light alerts, the closing ones as its completions and bells.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kThemeFiles{{
    {"Tink", "message.oga"},
    {"Pop", "dialog-information.oga"},
    {"Glass", "complete.oga"},
    {"Ping", "message-new-instant.oga"},
    {"Purr", "device-removed.oga"},
    {"Bottle", "window-attention.oga"},
    {"Submarine", "service-logout.oga"},
    {"Hero", "service-login.oga"},
    {"Funk", "dialog-warning.oga"},
    {"Morse", "window-question.oga"},
    {"Sosumi", "dialog-error.oga"},
    {"Blow", "power-plug.oga"},
    {"Frog", "power-unplug.oga"},
}};

}  // namespace

NamedSoundsPulse::NamedSoundsPulse(std::filesystem::path folder, std::string server)
    : folder_(std::move(folder)), server_(std::move(server)) {}

NamedSoundsPulse::~NamedSoundsPulse() = default;

std::optional<std::string_view> NamedSoundsPulse::themeFile(std::string_view name) {
    for (const auto& [sound, file] : kThemeFiles)
        if (sound == name)
            return file;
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
