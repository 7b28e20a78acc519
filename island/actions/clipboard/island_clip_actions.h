#pragma once

// IslandClipActions: what the clipboard page and its home widget do with a clip: use it (paste,
// paste as plain text, copy), copy the text recognised in a picture clip, open it, and say so
// when a dragged clip is gone. Each outcome is a message in the island's toast; a paste folds the
// island unless it is pinned. Answers that come after the actions are gone do nothing.
//
// The island controller owns one and hands its operations to the pages. Main thread only.

#include <memory>

#include "core/uuid.h"
#include "island/actions/clipboard/island_clip_requests.h"
#include "tools/clipboard/clipboard_service.h"

namespace korvane {

class IslandFoldStage;
class IslandModel;

class IslandClipActions final : public IslandClipRequests {
public:
    // Everything passed outlives the actions.
    IslandClipActions(IslandModel& model, IslandFoldStage& stage, ClipboardService& clipboard);

    void use(const Uuid& clip, ClipUse how) override;
    // Nothing while that clip's text is already being read.
    void copyText(const Uuid& clip) override;
    // Opens a link clip or shows a files clip, then folds unless pinned.
    void open(const Uuid& clip) override;
    void dragUnavailable() override;

private:
    IslandModel& model_;
    IslandFoldStage& stage_;
    ClipboardService& clipboard_;
    // Held weakly by the service's answers.
    std::shared_ptr<IslandClipActions*> self_;
};

}  // namespace korvane
