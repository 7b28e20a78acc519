#pragma once

// A QML Text as a view draws it, for tests that hold C++ text measurement against a view: `size`
// goes through font.pixelSize as in every view, and `properties` set the rest (text, width,
// wrapMode; "family" and "weight" for the font's, else the application font's regular).
// Main thread, after testApplication().

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantMap>
#include <memory>
#include <stdexcept>

namespace korvane::ui::testing {

inline std::unique_ptr<QQuickItem> drawnText(double size, const QVariantMap& properties) {
    static QQmlEngine* const engine = new QQmlEngine;
    static QQmlComponent* const component = [] {
        auto* made = new QQmlComponent(engine);
        made->setData(R"(
            import QtQuick
            Text {
                property real size
                property string family: Qt.application.font.family
                property int weight: Font.Normal
                font.family: family
                font.pixelSize: size
                font.weight: weight
            }
        )",
                      QUrl());
        return made;
    }();
    std::unique_ptr<QQuickItem> text(qobject_cast<QQuickItem*>(component->create()));
    if (!text)
        throw std::runtime_error(component->errorString().toStdString());
    text->setProperty("size", size);
    for (auto property = properties.begin(); property != properties.end(); ++property)
        text->setProperty(property.key().toUtf8().constData(), property.value());
    return text;
}

}  // namespace korvane::ui::testing
