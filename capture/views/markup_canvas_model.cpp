#include "capture/views/markup_canvas_model.h"

#include <cmath>

namespace korvane {

MarkupCanvasModel::MarkupCanvasModel(MarkupSession& session, std::function<void()> done,
                                     std::function<void()> closeWindow, QObject* parent)
    : QObject(parent),
      session_(session),
      controller_(std::make_unique<MarkupCanvasController>(
          session, MarkupCanvasController::Actions{std::move(done), std::move(closeWindow)})) {
    field_ = controller_->textField();
    redraws_ = controller_->redraws().subscribe([this](std::uint64_t) {
        const bool wasShown = field_.has_value();
        field_ = controller_->textField();
        const bool opened = field_ && !wasShown;
        emit changed();
        if (opened)
            emit textFieldOpened();
    });
}

MarkupCanvasModel::~MarkupCanvasModel() = default;

double MarkupCanvasModel::textFieldX() const {
    return field_ ? field_->frame.x : 0;
}

double MarkupCanvasModel::textFieldY() const {
    return field_ ? field_->frame.y : 0;
}

double MarkupCanvasModel::textFieldWidth() const {
    return field_ ? field_->frame.width : 0;
}

double MarkupCanvasModel::textFieldHeight() const {
    return field_ ? field_->frame.height : 0;
}

int MarkupCanvasModel::textFieldFontPixelSize() const {
    return field_ ? std::max(1, static_cast<int>(std::lround(field_->fontPixelSize))) : 1;
}

QColor MarkupCanvasModel::textFieldColor() const {
    if (!field_)
        return {};
    return QColor::fromRgbF(static_cast<float>(field_->color.red),
                            static_cast<float>(field_->color.green),
                            static_cast<float>(field_->color.blue));
}

QString MarkupCanvasModel::textFieldText() const {
    return field_ ? QString::fromStdString(field_->text) : QString();
}

void MarkupCanvasModel::textEdited(const QString& text) {
    controller_->textChanged(text.toStdString());
}

void MarkupCanvasModel::commitText() {
    controller_->commitTextEditing();
}

void MarkupCanvasModel::cancelText() {
    controller_->cancelTextEditing();
}

}  // namespace korvane
