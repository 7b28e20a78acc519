#include "capture/views/markup_canvas_model.h"

#include <cmath>

namespace korvane {

MarkupCanvasModel::MarkupCanvasModel(MarkupSession& session, std::function<void()> done,
                                     std::function<void()> closeWindow, QObject* parent)
    : QObject(parent),
      session_(session),
      controller_(std::make_unique<MarkupCanvasController>(
          session, MarkupCanvasController::Actions{std::move(done), std::move(closeWindow)})) {
    redraws_ = controller_->redraws().subscribe([this](std::uint64_t) {
        const bool shown = textFieldShown();
        const bool opened = shown && !fieldWasShown_;
        fieldWasShown_ = shown;
        emit changed();
        if (opened)
            emit textFieldOpened();
    });
}

MarkupCanvasModel::~MarkupCanvasModel() = default;

double MarkupCanvasModel::textFieldX() const {
    const auto field = controller_->textField();
    return field ? field->frame.x : 0;
}

double MarkupCanvasModel::textFieldY() const {
    const auto field = controller_->textField();
    return field ? field->frame.y : 0;
}

double MarkupCanvasModel::textFieldWidth() const {
    const auto field = controller_->textField();
    return field ? field->frame.width : 0;
}

double MarkupCanvasModel::textFieldHeight() const {
    const auto field = controller_->textField();
    return field ? field->frame.height : 0;
}

int MarkupCanvasModel::textFieldFontPixelSize() const {
    const auto field = controller_->textField();
    return field ? std::max(1, static_cast<int>(std::lround(field->fontPixelSize))) : 1;
}

QColor MarkupCanvasModel::textFieldColor() const {
    const auto field = controller_->textField();
    if (!field)
        return {};
    return QColor::fromRgbF(static_cast<float>(field->color.red),
                            static_cast<float>(field->color.green),
                            static_cast<float>(field->color.blue));
}

QString MarkupCanvasModel::textFieldText() const {
    const auto field = controller_->textField();
    return field ? QString::fromStdString(field->text) : QString();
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
