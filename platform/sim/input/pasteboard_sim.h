#pragma once

// PasteboardSim: an in-memory Pasteboard for tests. writeFromOtherApp() changes the content as
// another application would. One thread.

#include <atomic>

#include "platform/input/pasteboard.h"

namespace korvane::platform {

class PasteboardSim final : public Pasteboard {
public:
    std::int64_t changeCount() const override { return changeCount_; }
    std::vector<std::string> types() const override;
    std::optional<std::string> data(std::string_view type) const override;
    std::int64_t write(std::vector<PasteboardRepresentation> contents) override;

    bool holdsOwnWrite() const override { return ownWrite_; }

    // A copy made in another application.
    void writeFromOtherApp(std::vector<PasteboardRepresentation> contents) {
        write(std::move(contents));
        ownWrite_ = false;
    }
    // While set, this program's writes are refused, as when another client keeps the selection.
    bool refusesWrites = false;

private:
    std::atomic<std::int64_t> changeCount_ = 0;
    std::vector<PasteboardRepresentation> contents_;
    bool ownWrite_ = false;
};

}  // namespace korvane::platform
