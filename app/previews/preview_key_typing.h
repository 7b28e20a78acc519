#pragma once

// PreviewKeyTyping: the view model of a picture that shows what a field does with a typed key
// (TextBoundTipPreview.qml): it sends a field the key events the keyboard would. Previews only.

#include <QObject>
#include <QString>

class QQuickItem;

namespace korvane::app {

class PreviewKeyTyping : public QObject {
    Q_OBJECT

public:
    // Presses and releases a key for each character of `text` on `field`, through its event
    // filters, as typing there does.
    Q_INVOKABLE void type(QQuickItem* field, const QString& text);
};

}  // namespace korvane::app
