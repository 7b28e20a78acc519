#pragma once

// UnavailableClipboardService: the program's clipboard history until it is built: it keeps no
// clips, so every clip asked for is unavailable and has no text. It records nothing. Main thread.

#include <functional>
#include <optional>
#include <string>

#include "tools/clipboard/clipboard_service.h"

namespace korvane {

class UnavailableClipboardService final : public ClipboardService {
public:
    void start() override {}
    void use(Uuid, ClipUse, std::function<void(ClipUseOutcome)> done) override {
        done(ClipUseOutcome::unavailable);
    }
    void copyText(Uuid, std::function<void(std::optional<std::string>)> done) override {
        done(std::nullopt);
    }
    void open(Uuid) override {}
};

}  // namespace korvane
