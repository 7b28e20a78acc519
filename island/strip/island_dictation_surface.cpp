#include "island/strip/island_dictation_surface.h"

#include <algorithm>

#include "core/localized.h"
#include "island/strip/island_strip_content.h"

namespace korvane {
namespace {

using Kind = DictationPhase::Kind;

// A size taken from the strip's height, never below 0 on a strip too low for it.
double sizeFromStripHeight(double height, double inset, double cap) {
    return std::max(std::min(height - inset, cap), 0.0);
}

}  // namespace

std::string dictationTitle(const DictationPhase& phase, const HUDStyle& style) {
    if (phase.kind == Kind::recording)
        return localized("IslandDictation", "Listening");
    if (phase.kind == Kind::succeeded)
        return localized("IslandDictation", "Done");
    if (style.editing)
        return localized("IslandDictation", "Editing\u2026");
    if (style.reminding)
        return localized("IslandDictation", "Adding Reminder\u2026");
    if (style.translating)
        return localized("IslandDictation", "Translating\u2026");
    return localized("IslandDictation", "Transcribing\u2026");
}

bool dictationShowsMuted(const DictationPhase& phase, bool microphoneMuted) {
    return microphoneMuted && phase.kind == Kind::recording;
}

IslandDictateButtonFace islandDictateButtonFace(const DictationPhase& phase,
                                                bool quickControlsShown) {
    using Face = IslandDictateButtonFace;
    Face face;
    const bool idle = phase.kind == Kind::idle;
    face.selected = quickControlsShown && idle;
    switch (phase.kind) {
        case Kind::recording:
            face.mark = Face::Mark::bars;
            face.help = localized("IslandDictation", "Listening \u2014 click to stop");
            face.accessibilityValue = localized("IslandDictation", "Listening");
            break;
        case Kind::processing:
            face.mark = Face::Mark::dots;
            face.help = localized("IslandDictation", "Transcribing\u2026");
            face.accessibilityValue = localized("IslandDictation", "Transcribing\u2026");
            break;
        case Kind::succeeded:
            face.mark = Face::Mark::checkmark;
            face.help = localized("IslandDictation", "Dictate \u2014 hold for Quick Controls");
            face.accessibilityValue = localized("IslandDictation", "Off");
            break;
        case Kind::idle:
            face.mark = Face::Mark::waveform;
            face.help = localized("IslandDictation", "Dictate \u2014 hold for Quick Controls");
            face.accessibilityValue = localized("IslandDictation", "Off");
            break;
    }
    face.blackSymbol = face.selected || !idle;
    face.fill = face.selected ? Face::Fill::white : idle ? Face::Fill::clear : Face::Fill::tint;
    return face;
}

IslandDictationStripFace islandDictationStripFace(const DictationPhase& phase,
                                                  const HUDStyle& style, bool muted,
                                                  double height) {
    using Face = IslandDictationStripFace;
    Face face;
    const bool room = dictationNeedsRoom(style);
    face.badgeInRow = room;
    switch (phase.kind) {
        case Kind::recording:
            if (dictationShowsMuted(phase, muted)) {
                face.leading = Face::Leading::mutedMicrophone;
                face.leadingSize = sizeFromStripHeight(height, 15, 13);
            } else {
                face.leading = Face::Leading::bars;
                face.leadingSize = sizeFromStripHeight(height, 12, 14);
            }
            face.trailing = Face::Trailing::elapsed;
            break;
        case Kind::processing:
            face.leading = Face::Leading::dots;
            if (!room && (style.translating || style.cleanup)) {
                face.trailing =
                    style.translating ? Face::Trailing::globe : Face::Trailing::sparkles;
                face.trailingSize = sizeFromStripHeight(height, 16, 12);
            }
            break;
        case Kind::succeeded:
            face.leading = Face::Leading::checkmark;
            face.leadingSize = sizeFromStripHeight(height, 12, 15);
            break;
        case Kind::idle:
            break;
    }
    return face;
}

IslandDictationBadgeFace islandDictationBadgeFace(const HUDStyle& style, bool mutedMicrophone) {
    using Face = IslandDictationBadgeFace;
    if (mutedMicrophone)
        return {Face::Kind::muted, "mic.slash.fill", std::nullopt,
                localized("IslandDictation", "Your microphone is muted")};
    if (style.reminding)
        return {Face::Kind::reminder, "checklist", std::nullopt,
                localized("IslandDictation", "Reminder")};
    if (style.editing) {
        std::string shown = style.label.empty() ? localized("IslandDictation", "Edit Selection")
                                                : "\u201C" + style.label + "\u201D";
        return {Face::Kind::editing, "pencil", std::nullopt, std::move(shown)};
    }
    Face face;
    if (style.cleanup && !style.translating)
        face.symbol = "sparkles";
    face.source = style.sourceLabel;
    face.text = style.label;
    return face;
}

}  // namespace korvane
