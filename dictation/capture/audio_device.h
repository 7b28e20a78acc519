#pragma once

// AudioInputDevice and AudioOutputDevice: an audio device as the settings and the assistant know
// it: the platform's id (valid while the device is present), its persistent UID (stored in
// settings) and its name as shown to the user. Plain values.

#include <cstdint>
#include <string>

namespace korvane {

struct AudioInputDevice {
    std::uint32_t id = 0;
    std::string uid;
    std::string name;

    bool operator==(const AudioInputDevice&) const = default;
};

struct AudioOutputDevice {
    std::uint32_t id = 0;
    std::string uid;
    std::string name;

    bool operator==(const AudioOutputDevice&) const = default;
};

}  // namespace korvane
