#include "island/actions/clipboard/island_clip_actions.h"

#include "core/localized.h"
#include "island/presentation/island_fold_stage.h"
#include "island/island_model.h"

namespace korvane {

namespace {

constexpr const char* kClipGone =
    localizable("IslandClipActions", "This clip can't be used any more");

}  // namespace

IslandClipActions::IslandClipActions(IslandModel& model, IslandFoldStage& stage,
                                     ClipboardService& clipboard)
    : model_(model),
      stage_(stage),
      clipboard_(clipboard),
      self_(std::make_shared<IslandClipActions*>(this)) {}

void IslandClipActions::use(const Uuid& clip, ClipUse how) {
    clipboard_.use(clip, how, [weak = std::weak_ptr(self_)](ClipUseOutcome outcome) {
        const auto self = weak.lock();
        if (!self)
            return;
        IslandClipActions& actions = **self;
        switch (outcome) {
            case ClipUseOutcome::pasted:
                foldUnlessPinned(actions.model_, actions.stage_);
                return;
            case ClipUseOutcome::copied:
                actions.model_.showToast(localized("IslandClipActions", "Copied"));
                return;
            case ClipUseOutcome::copiedNotPasted:
                actions.model_.showToast(
                    localized("IslandClipActions",
                              "Copied — this desktop doesn't let Korvane type the paste"));
                return;
            case ClipUseOutcome::unavailable:
                actions.model_.showToast(localized("IslandClipActions", kClipGone));
                return;
        }
    });
}

void IslandClipActions::copyText(const Uuid& clip) {
    if (clipboard_.readingText.get().count(clip) != 0)
        return;
    clipboard_.copyText(clip, [weak = std::weak_ptr(self_)](ClipTextCopy copy) {
        const auto self = weak.lock();
        if (!self)
            return;
        // Text the clipboard refused is no copy, though it stays kept as a clip.
        (*self)->model_.showToast(
            !copy.text    ? localized("IslandClipActions", "No text found in this picture")
            : copy.copied ? localized("IslandClipActions", "Text copied")
                          : localized("IslandClipActions", "Couldn't copy the text"));
    });
}

void IslandClipActions::open(const Uuid& clip) {
    clipboard_.open(clip);
    foldUnlessPinned(model_, stage_);
}

void IslandClipActions::dragUnavailable() {
    model_.showToast(localized("IslandClipActions", kClipGone));
}

}  // namespace korvane
