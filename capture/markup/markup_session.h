#pragma once

// MarkupSession: the editing state of one markup editor window: the screenshot and its decoded
// picture, the undo history of its markup, the chosen tool and style, the selection, the document
// shown during a gesture, the crop being edited and the text item being typed. The canvas and the
// editor view read and change it; copying, saving and keeping the result go through its rendered
// PNG. Nothing of it is stored but the last chosen style ("markupColor", "markupWeight" in the
// user defaults).
//
// Main thread only. `changes()` is raised after every change of the state above, so that views
// redraw from it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "capture/markup/markup_history.h"
#include "capture/markup/markup_painter.h"
#include "capture/markup/markup_style.h"
#include "capture/screenshots/shelf/screenshot_record.h"
#include "core/observable.h"
#include "core/result.h"
#include "platform/media/picture_codec.h"

namespace korvane {

namespace platform {
class DefaultsDomain;
class DefaultsReader;
}  // namespace platform

// What the session needs of the rest of the program; all outlive it.
struct MarkupSessionEnvironment {
    platform::DefaultsDomain& defaults;   // the program's own domain, for the last chosen style
    const platform::PictureCodec& codec;  // encodes the flattened picture as PNG
    const MarkupRenderer& renderer;       // flattens and measures text
};

// Why a session gives no picture: its crop lies wholly outside the picture, or encoding failed.
enum class MarkupRenderFailure { cropOutsidePicture, encodingFailed };
// The text a user is shown for it ("The crop lies outside the picture.").
std::string failureText(MarkupRenderFailure failure);

// What applying the crop draft did.
enum class MarkupCropOutcome {
    noDraft,         // there was no draft: nothing changed
    applied,         // the draft is the document's crop (none when it is the whole picture)
    outsidePicture,  // the draft lay wholly outside the picture: dropped, the crop kept as it was
};

enum class MarkupHistoryStep { undo, redo };

// What a session's finished picture is made of, taken on the main thread; render() makes the
// picture from it on any thread the renderer allows, so that flattening and encoding can be done
// away from the main thread. The renderer and the codec are the session's.
struct MarkupRendering {
    MarkupDocument document;
    std::shared_ptr<const platform::PremultipliedPixels> image;
    double scale = 1;
    const MarkupRenderer* renderer = nullptr;
    const platform::PictureCodec* codec = nullptr;

    // The picture as PNG stating 72 × scale dots per inch.
    Result<std::string, MarkupRenderFailure> render() const;
};

class MarkupSession {
public:
    inline static constexpr const char* kColorKey = "markupColor";
    inline static constexpr const char* kWeightKey = "markupWeight";

    // A session with an empty document, the arrow tool and the stored style. `image` is the
    // screenshot decoded (PictureCodec::decodedPixels).
    MarkupSession(ScreenshotRecord record, platform::PremultipliedPixels image,
                  MarkupSessionEnvironment environment);
    MarkupSession(const MarkupSession&) = delete;
    MarkupSession& operator=(const MarkupSession&) = delete;

    const ScreenshotRecord& record() const { return record_; }
    const platform::PremultipliedPixels& image() const { return *image_; }
    // Pixels per point: the record's scale, at least 1.
    double scale() const { return scale_; }
    const MarkupTextMeasurer& measurer() const { return environment_.renderer; }

    const MarkupHistory& history() const { return history_; }
    MarkupTool tool() const { return tool_; }
    MarkupStyle style() const { return style_; }
    std::optional<Uuid> selection() const { return selection_; }
    const std::optional<MarkupDocument>& live() const { return live_; }
    std::optional<Rect> cropDraft() const { return cropDraft_; }
    std::optional<Uuid> editingText() const { return editingText_; }
    // Raised after every change of the session's state.
    Observable<std::uint64_t>& changes() { return changes_; }

    // Leaving the crop tool applies the draft; entering it starts a draft of the current crop
    // (or the whole picture); any tool but select drops the selection.
    void setTool(MarkupTool tool);
    // Remembers the style for the next editor and restyles the selected item (one undo step).
    void setStyle(MarkupStyle style);
    void setSelection(std::optional<Uuid> selection);
    void setLive(std::optional<MarkupDocument> live);
    void setCropDraft(std::optional<Rect> draft);
    void setEditingText(std::optional<Uuid> id);

    // The document to show: the live one during a gesture, else the current one.
    const MarkupDocument& document() const { return live_ ? *live_ : history_.current; }
    // Ends a gesture: clears the live document and commits `document` (no step when unchanged).
    void commit(MarkupDocument document);
    // Appends `item` to the current document as one undo step.
    void add(MarkupItem item);
    // Removes the selected item; nothing without a selection.
    void deleteSelection();
    MarkupCropOutcome applyCrop();
    // Undo or redo; drops the live document, the crop draft and a selection left without item.
    void changeHistory(MarkupHistoryStep step);
    void dropStaleSelection();

    // The document differs from the one the editor opened with, or a crop draft is pending.
    bool hasChanges() const;
    // The finished picture as PNG stating 72 × scale dots per inch; the crop being edited is
    // applied first (the tool stays crop). A gesture in progress is not part of it.
    Result<std::string, MarkupRenderFailure> renderedData();
    // What renderedData() renders, as it is now (the crop being edited applied first), to be
    // rendered later or elsewhere.
    MarkupRendering rendering();

    // The style under the two defaults keys: an unknown or missing colour is red, a weight other
    // than 1 or 3 regular.
    static MarkupStyle savedStyle(const platform::DefaultsReader& defaults);
    static void saveStyle(platform::DefaultsDomain& defaults, MarkupStyle style);

private:
    void toolDidChange(MarkupTool old);
    void styleDidChange();
    void announce();
    Rect wholePicture() const;

    MarkupSessionEnvironment environment_;
    ScreenshotRecord record_;
    // Shared with the renderings taken, which may outlive the session.
    std::shared_ptr<const platform::PremultipliedPixels> image_;
    double scale_ = 1;
    MarkupHistory history_{MarkupDocument{}};
    MarkupTool tool_ = MarkupTool::arrow;
    MarkupStyle style_{};
    std::optional<Uuid> selection_{};
    std::optional<MarkupDocument> live_{};
    std::optional<Rect> cropDraft_{};
    std::optional<Uuid> editingText_{};
    Observable<std::uint64_t> changes_{0};
};

}  // namespace korvane
