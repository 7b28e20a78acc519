#pragma once

// PasteboardQt: the Pasteboard over Qt's clipboard, which on X11 is the CLIPBOARD selection. The
// change count is kept here: it goes up on each change Qt reports, whether this program or
// another one made it (Qt learns of foreign changes through XFixes). Needs a QGuiApplication;
// main thread only, but for changeCount().

#include <atomic>
#include <memory>

#include "platform/input/pasteboard.h"

class QObject;

namespace korvane::platform {

class PasteboardQt final : public Pasteboard {
public:
    PasteboardQt();
    ~PasteboardQt() override;
    PasteboardQt(const PasteboardQt&) = delete;
    PasteboardQt& operator=(const PasteboardQt&) = delete;

    std::int64_t changeCount() const override { return changeCount_; }
    std::vector<std::string> types() const override;
    std::optional<std::string> data(std::string_view type) const override;
    std::int64_t write(std::vector<PasteboardRepresentation> contents) override;
    std::optional<std::int64_t> fetchesOfOwnContent() const override;
    bool holdsOwnWrite() const override;

private:
    std::optional<std::string> readData(std::string_view type) const;

    std::atomic<std::int64_t> changeCount_ = 0;
    // Fetches of what this program wrote last (see write()).
    std::shared_ptr<std::atomic<std::int64_t>> fetches_ =
        std::make_shared<std::atomic<std::int64_t>>(0);
    // The receiver of the clipboard's change signal; the connection ends with it.
    std::unique_ptr<QObject> listener_;
};

}  // namespace korvane::platform
