#pragma once

// LockScreenSpaceSim: a layer above the lock screen that the test opens or closes with
// `available`; it keeps the windows added and whether a layer stands now. One thread.

#include <cstdint>
#include <vector>

#include "platform/display/lock_screen_space.h"

namespace korvane::platform {

class LockScreenSpaceSim final : public LockScreenSpace {
public:
    bool add(std::uint64_t window) override {
        if (!available)
            return false;
        standing = true;
        windows.push_back(window);
        return true;
    }
    void tearDown() override {
        if (standing)
            ++tearDowns;
        standing = false;
        windows.clear();
    }

    bool available = true;
    bool standing = false;
    int tearDowns = 0;
    std::vector<std::uint64_t> windows;
};

}  // namespace korvane::platform
