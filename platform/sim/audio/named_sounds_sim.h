#pragma once

// NamedSoundsSim: records the names of the sounds asked for, in order. One thread.

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/named_sounds.h"

namespace korvane::platform {

class NamedSoundsSim final : public NamedSounds {
public:
    void play(std::string_view name) override { played.emplace_back(name); }

    std::vector<std::string> played;
};

}  // namespace korvane::platform
