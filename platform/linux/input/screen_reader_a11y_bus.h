#pragma once

// ScreenReaderA11yBus: whether a screen reader runs, from the accessibility bus's launcher on the
// session bus: the ScreenReaderEnabled property of org.a11y.Status at /org/a11y/bus of
// org.a11y.Bus, which Orca and the desktop's accessibility settings set. The property is asked at
// the start and whenever the launcher comes, and followed through PropertiesChanged; without the
// launcher (or without a session bus) no screen reader runs, and nothing is logged.
//
// Main thread (the thread of the Qt event loop).

#include <memory>
#include <string>

#include "platform/input/screen_reader.h"

namespace korvane::platform {

class ScreenReaderA11yBus final : public ScreenReader {
public:
    // The session bus, or with `busAddress` set the bus at that address (tests run a bus of their
    // own).
    explicit ScreenReaderA11yBus(std::string busAddress = {});
    ~ScreenReaderA11yBus() override;
    ScreenReaderA11yBus(const ScreenReaderA11yBus&) = delete;
    ScreenReaderA11yBus& operator=(const ScreenReaderA11yBus&) = delete;

    bool isRunning() const override;

private:
    class Client;
    std::unique_ptr<Client> client_;
};

}  // namespace korvane::platform
