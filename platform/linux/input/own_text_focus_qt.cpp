#include "platform/linux/input/own_text_focus_qt.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QObject>
#include <QVariant>
#include <QWindow>

namespace korvane::platform {
namespace {

bool hasMethod(const QObject& object, const char* signature) {
    return object.metaObject()->indexOfMethod(signature) >= 0;
}

// The focused window's focus object when it is an editable text item.
QObject* editableTextItem() {
    const QWindow* window = QGuiApplication::focusWindow();
    QObject* object = QGuiApplication::focusObject();
    if (!window || !object)
        return nullptr;
    const QVariant readOnly = object->property("readOnly");
    const bool textItem = object->property("selectionStart").isValid() &&
                          object->property("selectionEnd").isValid() &&
                          object->property("length").isValid() && readOnly.isValid() &&
                          hasMethod(*object, "insert(int,QString)") &&
                          hasMethod(*object, "remove(int,int)");
    return textItem && !readOnly.toBool() ? object : nullptr;
}

}  // namespace

std::optional<OwnTextSelection> OwnTextFocusQt::focusedEditableText() const {
    const QObject* item = editableTextItem();
    if (!item)
        return std::nullopt;
    const auto start = item->property("selectionStart").toLongLong();
    const auto end = item->property("selectionEnd").toLongLong();
    return OwnTextSelection{start, end - start};
}

std::optional<std::string> OwnTextFocusQt::focusedText() const {
    QObject* item = editableTextItem();
    if (!item)
        return std::nullopt;
    // getText() gives the plain text that the selection counts in, also for a rich-text item,
    // whose text property is markup.
    QString text;
    const auto length = item->property("length").toInt();
    if (!QMetaObject::invokeMethod(item, "getText", Q_RETURN_ARG(QString, text), Q_ARG(int, 0),
                                   Q_ARG(int, length)))
        text = item->property("text").toString();
    return text.toStdString();
}

bool OwnTextFocusQt::replace(std::int64_t location, std::int64_t length, std::string_view text) {
    QObject* item = editableTextItem();
    if (!item)
        return false;
    const auto size = item->property("length").toLongLong();
    if (location < 0 || length < 0 || location + length > size)
        return false;
    const int start = static_cast<int>(location);
    const auto inserted = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QMetaObject::invokeMethod(item, "remove", Q_ARG(int, start),
                              Q_ARG(int, static_cast<int>(location + length)));
    QMetaObject::invokeMethod(item, "insert", Q_ARG(int, start), Q_ARG(QString, inserted));
    item->setProperty("cursorPosition", start + static_cast<int>(inserted.size()));
    return true;
}

}  // namespace korvane::platform
