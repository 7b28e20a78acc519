#pragma once

// PasteboardSim: an in-memory Pasteboard for tests. writeFromOtherApp() changes the content as
// another application would. One thread.

#include <atomic>

#include "platform/pasteboard.h"

namespace korvane::platform {

class PasteboardSim final : public Pasteboard {
public:
    std::int64_t changeCount() const override { return changeCount_; }
    std::vector<std::string> types() const override;
    std::optional<std::string> data(std::string_view type) const override;
    std::int64_t write(std::vector<PasteboardRepresentation> contents) override;

    // A copy made in another application.
    void writeFromOtherApp(std::vector<PasteboardRepresentation> contents) {
        write(std::move(contents));
    }

private:
    std::atomic<std::int64_t> changeCount_ = 0;
    std::vector<PasteboardRepresentation> contents_;
};

}  // namespace korvane::platform
