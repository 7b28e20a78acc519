#include "capture/markup/markup_session.h"

#include <algorithm>
#include <utility>

#include "capture/markup/markup_drawing.h"
#include "capture/markup/markup_flattening.h"
#include "core/localized.h"
#include "platform/files/defaults_store.h"

namespace korvane {

std::string failureText(MarkupRenderFailure failure) {
    switch (failure) {
        case MarkupRenderFailure::cropOutsidePicture:
            return localized("MarkupSession", "The crop lies outside the picture.");
        case MarkupRenderFailure::encodingFailed:
            break;
    }
    return localized("MarkupSession", "The marked-up picture couldn’t be made.");
}

MarkupSession::MarkupSession(ScreenshotRecord record, platform::PremultipliedPixels image,
                             MarkupSessionEnvironment environment)
    : environment_(environment),
      record_(std::move(record)),
      image_(std::make_shared<const platform::PremultipliedPixels>(std::move(image))),
      scale_(std::max(record_.scale, 1.0)),
      style_(savedStyle(environment.defaults)) {}

MarkupStyle MarkupSession::savedStyle(const platform::DefaultsReader& defaults) {
    MarkupStyle style;
    const std::optional<std::string> color = defaults.textFor(kColorKey);
    style.color = color ? markupColorFromRaw(*color).value_or(MarkupColor::red) : MarkupColor::red;
    style.weight = markupWeightFromRaw(defaults.integerFor(kWeightKey).value_or(0))
                       .value_or(MarkupWeight::regular);
    return style;
}

void MarkupSession::saveStyle(platform::DefaultsDomain& defaults, MarkupStyle style) {
    defaults.set(kColorKey, std::string(rawValue(style.color)));
    defaults.set(kWeightKey, static_cast<std::int64_t>(rawValue(style.weight)));
}

Rect MarkupSession::wholePicture() const {
    return {0, 0, static_cast<double>(image_->size.width),
            static_cast<double>(image_->size.height)};
}

void MarkupSession::announce() {
    changes_.set(changes_.get() + 1);
}

void MarkupSession::setTool(MarkupTool tool) {
    const MarkupTool old = std::exchange(tool_, tool);
    toolDidChange(old);
    announce();
}

void MarkupSession::toolDidChange(MarkupTool old) {
    if (old == tool_)
        return;
    if (old == MarkupTool::crop)
        applyCrop();
    if (tool_ == MarkupTool::crop)
        cropDraft_ = history_.current.crop.value_or(wholePicture());
    if (tool_ != MarkupTool::select)
        selection_.reset();
}

void MarkupSession::setStyle(MarkupStyle style) {
    style_ = style;
    styleDidChange();
    announce();
}

void MarkupSession::styleDidChange() {
    saveStyle(environment_.defaults, style_);
    if (!selection_)
        return;
    const MarkupItem* selected = history_.current.item(*selection_);
    if (!selected || selected->style == style_)
        return;
    MarkupItem restyled = *selected;
    restyled.style = style_;
    MarkupDocument copy = history_.current;
    copy.replace(restyled);
    commit(std::move(copy));
}

void MarkupSession::setSelection(std::optional<Uuid> selection) {
    selection_ = selection;
    announce();
}

void MarkupSession::setLive(std::optional<MarkupDocument> live) {
    live_ = std::move(live);
    announce();
}

void MarkupSession::setCropDraft(std::optional<Rect> draft) {
    cropDraft_ = draft;
    announce();
}

void MarkupSession::setEditingText(std::optional<Uuid> id) {
    editingText_ = id;
    announce();
}

void MarkupSession::commit(MarkupDocument document) {
    live_.reset();
    history_.commit(std::move(document));
    announce();
}

void MarkupSession::add(MarkupItem item) {
    MarkupDocument copy = history_.current;
    copy.items.push_back(std::move(item));
    commit(std::move(copy));
}

void MarkupSession::deleteSelection() {
    if (!selection_)
        return;
    MarkupDocument copy = history_.current;
    copy.remove(*selection_);
    selection_.reset();
    commit(std::move(copy));
}

MarkupCropOutcome MarkupSession::applyCrop() {
    if (!cropDraft_)
        return MarkupCropOutcome::noDraft;
    const Rect draft = *std::exchange(cropDraft_, std::nullopt);
    const std::optional<platform::PictureCrop> area = wholePixelArea(draft, image_->size);
    if (!area) {
        // Nothing of the draft is on the picture: the crop the user had stays.
        announce();
        return MarkupCropOutcome::outsidePicture;
    }
    const Rect areaRect{static_cast<double>(area->x), static_cast<double>(area->y),
                        static_cast<double>(area->width), static_cast<double>(area->height)};
    MarkupDocument copy = history_.current;
    if (areaRect == wholePicture() || area->width < 4 || area->height < 4)
        copy.crop.reset();
    else
        copy.crop = areaRect;
    commit(std::move(copy));
    return MarkupCropOutcome::applied;
}

void MarkupSession::changeHistory(MarkupHistoryStep step) {
    live_.reset();
    cropDraft_.reset();
    if (step == MarkupHistoryStep::undo)
        history_.undo();
    else
        history_.redo();
    dropStaleSelection();
    announce();
}

void MarkupSession::dropStaleSelection() {
    if (selection_ && !history_.current.item(*selection_))
        selection_.reset();
}

bool MarkupSession::hasChanges() const {
    return history_.current != history_.original || cropDraft_.has_value();
}

Result<std::string, MarkupRenderFailure> MarkupSession::renderedData() {
    return rendering().render();
}

MarkupRendering MarkupSession::rendering() {
    if (tool_ == MarkupTool::crop)
        applyCrop();
    return {.document = history_.current,
            .image = image_,
            .scale = scale_,
            .renderer = &environment_.renderer,
            .codec = &environment_.codec};
}

Result<std::string, MarkupRenderFailure> MarkupRendering::render() const {
    const std::optional<platform::PremultipliedPixels> flattened =
        renderDocument(document, *image, scale, *renderer);
    if (!flattened)
        return fail(MarkupRenderFailure::cropOutsidePicture);
    std::optional<std::string> png = codec->pngOfPremultipliedPixels(*flattened, 72 * scale);
    if (!png)
        return fail(MarkupRenderFailure::encodingFailed);
    return std::move(*png);
}

}  // namespace korvane
