#include "app/previews/preview_key_typing.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>

namespace korvane::app {

void PreviewKeyTyping::type(QQuickItem* field, const QString& text) {
    if (!field)
        return;
    for (const QChar character : text) {
        const int key = character.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(field, &release);
    }
}

}  // namespace korvane::app
