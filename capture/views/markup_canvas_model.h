#pragma once

// MarkupCanvasModel: the markup canvas's view model. It owns the canvas's gesture controller over
// one markup session and hands QML the in-place text field (its frame, font, colour and text)
// and the field's three actions. MarkupCanvasItem draws and feeds the controller. Main thread.

#include <qqmlintegration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "capture/markup/markup_canvas_controller.h"
#include "core/observable.h"

namespace korvane {

class MarkupCanvasModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++ over a markup session")
    Q_PROPERTY(bool textFieldShown READ textFieldShown NOTIFY changed)
    Q_PROPERTY(double textFieldX READ textFieldX NOTIFY changed)
    Q_PROPERTY(double textFieldY READ textFieldY NOTIFY changed)
    Q_PROPERTY(double textFieldWidth READ textFieldWidth NOTIFY changed)
    Q_PROPERTY(double textFieldHeight READ textFieldHeight NOTIFY changed)
    Q_PROPERTY(int textFieldFontPixelSize READ textFieldFontPixelSize NOTIFY changed)
    Q_PROPERTY(QColor textFieldColor READ textFieldColor NOTIFY changed)
    Q_PROPERTY(QString textFieldText READ textFieldText NOTIFY textFieldOpened)

public:
    // `done` runs on Return outside the crop tool, `closeWindow` on Ctrl+W.
    MarkupCanvasModel(MarkupSession& session, std::function<void()> done,
                      std::function<void()> closeWindow, QObject* parent = nullptr);
    ~MarkupCanvasModel() override;

    MarkupCanvasController& controller() { return *controller_; }
    MarkupSession& session() { return session_; }

    bool textFieldShown() const { return field_.has_value(); }
    double textFieldX() const;
    double textFieldY() const;
    double textFieldWidth() const;
    double textFieldHeight() const;
    int textFieldFontPixelSize() const;
    QColor textFieldColor() const;
    QString textFieldText() const;

    Q_INVOKABLE void textEdited(const QString& text);
    // Return in the field, or its focus lost.
    Q_INVOKABLE void commitText();
    // Escape in the field.
    Q_INVOKABLE void cancelText();

signals:
    void changed();
    // A text item began to be typed: the field takes its text and the focus.
    void textFieldOpened();

private:
    MarkupSession& session_;
    std::unique_ptr<MarkupCanvasController> controller_;
    Subscription redraws_;
    // The text field as of the last redraw: measuring it takes the text's layout, so it is read
    // once per redraw rather than once per property.
    std::optional<MarkupTextField> field_;
};

}  // namespace korvane
