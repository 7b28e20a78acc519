#include "dictation/hud/recording_hud_content.h"

#include "core/localized.h"
#include "core/text/text_wrap.h"

namespace korvane {
namespace {

constexpr int kIndicatorWidth = 200;
constexpr int kMessageWidth = 440;

}  // namespace

RecordingHUDContent RecordingHUDContent::of(const RecordingHUDMode& mode, const HUDStyle& style) {
    RecordingHUDContent content;
    content.tint = style.tint();
    content.indicatorWidth =
        mode.kind == RecordingHUDMode::Kind::message ? kMessageWidth : kIndicatorWidth;
    // The first that applies decides the header.
    if (style.editing) {
        content.header = Header::glyph;
        content.symbol = "pencil";
    } else if (style.reminding) {
        content.header = Header::chip;
        content.symbol = "checklist";
        content.chipText = localized("RecordingHUD", "Reminder");
    } else if (!style.label.empty()) {
        content.header = Header::chip;
        if (style.cleanup)
            content.symbol = "sparkles";
        // Language names and the instruction are shown as they stand.
        content.chipSource = style.sourceLabel;
        content.chipText = style.label;
    } else if (style.cleanup) {
        content.header = Header::glyph;
        content.symbol = "sparkles";
    }
    if (style.editing && !style.label.empty())
        content.instruction = "\u201C" + style.label + "\u201D";
    return content;
}

WrappedText RecordingHUDContent::messageLines(std::string_view message,
                                              const TextMeasurer& measurer) {
    return wrapText(message, measurer, kMessageTextWidth, kMessageLines);
}

}  // namespace korvane
