#include "dictation/views/hud/recording_hud_view_model.h"

#include "core/text/text_wrap.h"
#include "ui/text/font_text_measurer.h"

namespace korvane {

namespace {

// The message's font in the view: ThemeType.fontBody (13), semibold.
const FontTextMeasurer& messageFont() {
    static const FontTextMeasurer font = FontTextMeasurer::systemFont(13, 600);
    return font;
}

}  // namespace

RecordingHUDViewModel::RecordingHUDViewModel(Observable<RecordingHUDMode>& mode,
                                             Observable<HUDStyle>& style, Observable<float>& level,
                                             Scheduler& mainQueue,
                                             RecordingHUDAnimation::Uniform uniform,
                                             QObject* parent)
    : QObject(parent),
      modeSource_(mode),
      styleSource_(style),
      level_(level),
      uniform_(std::move(uniform)) {
    update();
    modeChanges_ = modeSource_.subscribe([this](const RecordingHUDMode&) { update(); });
    styleChanges_ = styleSource_.subscribe([this](const HUDStyle&) { update(); });
    tick_ = mainQueue.every(kTick, [this] { advance(); });
}

void RecordingHUDViewModel::update() {
    mode_ = modeSource_.get();
    content_ = RecordingHUDContent::of(mode_, styleSource_.get());
    messageLines_ = mode_.kind == RecordingHUDMode::Kind::message
                        ? QString::fromStdString(
                              RecordingHUDContent::messageLines(mode_.text, messageFont()).joined())
                        : QString();
    emit contentChanged();
}

RecordingHUDViewModel::Mode RecordingHUDViewModel::mode() const {
    switch (mode_.kind) {
        case RecordingHUDMode::Kind::message:
            return Mode::Message;
        case RecordingHUDMode::Kind::processing:
            return Mode::Processing;
        case RecordingHUDMode::Kind::recording:
            break;
    }
    return Mode::Recording;
}

RecordingHUDViewModel::Header RecordingHUDViewModel::header() const {
    switch (content_.header) {
        case RecordingHUDContent::Header::glyph:
            return Header::Glyph;
        case RecordingHUDContent::Header::chip:
            return Header::Chip;
        case RecordingHUDContent::Header::none:
            break;
    }
    return Header::None;
}

QString RecordingHUDViewModel::chipSource() const {
    return content_.chipSource ? QString::fromStdString(*content_.chipSource) : QString();
}

QColor RecordingHUDViewModel::tint() const {
    return QColor::fromRgbF(static_cast<float>(content_.tint.red),
                            static_cast<float>(content_.tint.green),
                            static_cast<float>(content_.tint.blue));
}

QList<qreal> RecordingHUDViewModel::barHeights() const {
    QList<qreal> heights;
    for (int bar = 0; bar < RecordingHUDAnimation::kBarCount; ++bar)
        heights.append(animation_.barHeight(bar));
    return heights;
}

QList<qreal> RecordingHUDViewModel::dotScales() const {
    QList<qreal> scales;
    for (int dot = 0; dot < RecordingHUDAnimation::kDotCount; ++dot)
        scales.append(animation_.dot(dot).scale);
    return scales;
}

QList<qreal> RecordingHUDViewModel::dotOpacities() const {
    QList<qreal> opacities;
    for (int dot = 0; dot < RecordingHUDAnimation::kDotCount; ++dot)
        opacities.append(animation_.dot(dot).opacity);
    return opacities;
}

void RecordingHUDViewModel::advance() {
    animation_.advance(mode_, level_.get(), uniform_);
    switch (mode_.kind) {
        case RecordingHUDMode::Kind::recording:
            emit barsChanged();
            emit dotsChanged();  // the wave returned to its start
            break;
        case RecordingHUDMode::Kind::processing:
            emit dotsChanged();
            break;
        case RecordingHUDMode::Kind::message:
            break;
    }
}

}  // namespace korvane

#include "moc_recording_hud_view_model.cpp"
