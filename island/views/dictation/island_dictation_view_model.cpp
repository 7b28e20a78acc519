#include "island/views/dictation/island_dictation_view_model.h"

#include <chrono>
#include <utility>

#include "dictation/indicator/dictation_indicator.h"
#include "island/actions/island_actions.h"
#include "island/island_model.h"
#include "island/strip/island_dictation_surface.h"
#include "island/views/island_actions_object.h"
#include "island/views/shell/pages/island_page_open_trace.h"
#include "island/views/strip/island_voice_level.h"
#include "tools/system/microphone_service.h"

namespace korvane {
namespace {

QString dictationText(const std::string& text) {
    return QString::fromStdString(text);
}

IslandDictationViewModel::StripLeading stripLeading(IslandDictationStripFace::Leading leading) {
    using L = IslandDictationStripFace::Leading;
    switch (leading) {
        case L::mutedMicrophone:
            return IslandDictationViewModel::LeadingMutedMicrophone;
        case L::bars:
            return IslandDictationViewModel::LeadingBars;
        case L::dots:
            return IslandDictationViewModel::LeadingDots;
        case L::checkmark:
            return IslandDictationViewModel::LeadingCheckmark;
        case L::none:
            break;
    }
    return IslandDictationViewModel::LeadingNone;
}

IslandDictationViewModel::StripTrailing stripTrailing(IslandDictationStripFace::Trailing trailing) {
    using T = IslandDictationStripFace::Trailing;
    switch (trailing) {
        case T::elapsed:
            return IslandDictationViewModel::TrailingElapsed;
        case T::globe:
            return IslandDictationViewModel::TrailingGlobe;
        case T::sparkles:
            return IslandDictationViewModel::TrailingSparkles;
        case T::none:
            break;
    }
    return IslandDictationViewModel::TrailingNone;
}

}  // namespace

IslandDictationViewModel::IslandDictationViewModel(IslandModel& model,
                                                   DictationIndicator& indicator,
                                                   IslandActionsObject& actions,
                                                   IslandDictationSources sources, QObject* parent)
    : QObject(parent),
      model_(model),
      indicator_(indicator),
      actions_(actions),
      sources_(sources),
      longPressClick_(model.scheduler()) {
    if (sources_.level)
        recorder_ = std::make_unique<IslandVoiceLevel>(*sources_.level);
    const auto follow = [this](const auto&) {
        ++revision_;
        emit changed();
    };
    watches_.push_back(indicator_.phase.subscribe(follow));
    watches_.push_back(indicator_.style.subscribe(follow));
    watches_.push_back(model_.tab.subscribe(follow));
    if (sources_.microphone)
        watches_.push_back(sources_.microphone->isMuted.subscribe(follow));
}

IslandDictationViewModel::~IslandDictationViewModel() = default;

IslandDictationViewModel::Phase IslandDictationViewModel::phase() const {
    switch (indicator_.phase.get().kind) {
        case DictationPhase::Kind::recording:
            return Recording;
        case DictationPhase::Kind::processing:
            return Processing;
        case DictationPhase::Kind::succeeded:
            return Succeeded;
        case DictationPhase::Kind::idle:
            break;
    }
    return Idle;
}

bool IslandDictationViewModel::idle() const {
    return indicator_.phase.get().kind == DictationPhase::Kind::idle;
}

QDateTime IslandDictationViewModel::since() const {
    const DictationPhase phase = indicator_.phase.get();
    if (phase.kind != DictationPhase::Kind::recording)
        return {};
    const auto msecs = std::chrono::duration_cast<std::chrono::milliseconds>(
        phase.recordingStart.time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(msecs.count(), Qt::UTC);
}

QColor IslandDictationViewModel::tint() const {
    const HudColor colour = indicator_.style.get().tint();
    return QColor::fromRgbF(static_cast<float>(colour.red), static_cast<float>(colour.green),
                            static_cast<float>(colour.blue));
}

bool IslandDictationViewModel::muted() const {
    return dictationShowsMuted(indicator_.phase.get(),
                               sources_.microphone && sources_.microphone->isMuted.get());
}

QString IslandDictationViewModel::title() const {
    return dictationText(dictationTitle(indicator_.phase.get(), indicator_.style.get()));
}

namespace {

IslandDictateButtonFace dictateButtonOf(const DictationIndicator& indicator,
                                        const IslandModel& model) {
    return islandDictateButtonFace(indicator.phase.get(),
                                   model.tab.get() == IslandTab::quickControls);
}

}  // namespace

IslandDictationViewModel::ButtonMark IslandDictationViewModel::buttonMark() const {
    using M = IslandDictateButtonFace::Mark;
    switch (dictateButtonOf(indicator_, model_).mark) {
        case M::bars:
            return Bars;
        case M::dots:
            return Dots;
        case M::checkmark:
            return Checkmark;
        case M::waveform:
            break;
    }
    return Waveform;
}

IslandDictationViewModel::ButtonFill IslandDictationViewModel::buttonFill() const {
    using F = IslandDictateButtonFace::Fill;
    switch (dictateButtonOf(indicator_, model_).fill) {
        case F::white:
            return White;
        case F::tint:
            return Tint;
        case F::clear:
            break;
    }
    return Clear;
}

bool IslandDictationViewModel::buttonBlack() const {
    return dictateButtonOf(indicator_, model_).blackSymbol;
}

bool IslandDictationViewModel::buttonSelected() const {
    return dictateButtonOf(indicator_, model_).selected;
}

QString IslandDictationViewModel::buttonHelp() const {
    return dictationText(dictateButtonOf(indicator_, model_).help);
}

QString IslandDictationViewModel::buttonValue() const {
    return dictationText(dictateButtonOf(indicator_, model_).accessibilityValue);
}

namespace {

IslandDictationBadgeFace dictationBadgeOf(const DictationIndicator& indicator, bool muted) {
    return islandDictationBadgeFace(indicator.style.get(), muted);
}

}  // namespace

IslandDictationViewModel::BadgeKind IslandDictationViewModel::badgeKind() const {
    using K = IslandDictationBadgeFace::Kind;
    switch (dictationBadgeOf(indicator_, muted()).kind) {
        case K::muted:
            return Muted;
        case K::reminder:
            return Reminder;
        case K::editing:
            return Editing;
        case K::plain:
            break;
    }
    return Plain;
}

QString IslandDictationViewModel::badgeSymbol() const {
    return dictationText(dictationBadgeOf(indicator_, muted()).symbol);
}

QString IslandDictationViewModel::badgeSource() const {
    return dictationText(dictationBadgeOf(indicator_, muted()).source.value_or(std::string()));
}

QString IslandDictationViewModel::badgeText() const {
    return dictationText(dictationBadgeOf(indicator_, muted()).text);
}

IslandDictationStripRow IslandDictationViewModel::strip(double height) const {
    const IslandDictationStripFace face =
        islandDictationStripFace(indicator_.phase.get(), indicator_.style.get(),
                                 sources_.microphone && sources_.microphone->isMuted.get(), height);
    return {.leading = stripLeading(face.leading),
            .leadingSize = face.leadingSize,
            .trailing = stripTrailing(face.trailing),
            .trailingSize = face.trailingSize,
            .badgeInRow = face.badgeInRow};
}

void IslandDictationViewModel::click() {
    if (!longPressClick_.swallows())
        send(IslandDictationAction::toggle);
}

void IslandDictationViewModel::released() {
    longPressClick_.released();
}

void IslandDictationViewModel::longPress() {
    longPressClick_.held();
    traceIslandPageOpen(IslandTab::quickControls, IslandPageOpener::hold);
    send(IslandDictationAction::quickControls);
}

void IslandDictationViewModel::stop() const {
    send(IslandDictationAction::stop);
}

void IslandDictationViewModel::cancel() const {
    send(IslandDictationAction::cancel);
}

void IslandDictationViewModel::openQuickControls() const {
    send(IslandDictationAction::quickControls);
}

void IslandDictationViewModel::send(IslandDictationAction action) const {
    if (auto* requests = actions_.record().assistant())
        requests->dictation(action);
}

}  // namespace korvane

#include "moc_island_dictation_view_model.cpp"
