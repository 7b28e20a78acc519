#pragma once

// QmlScene: a test's QML scene over the views' QML modules, in an offscreen window of its own.
// load() makes the scene's root item from QML text (loadFile() from a file of the modules) and
// puts it in the window at `size`; it answers the component's errors, empty when the scene was
// made. Test code only; main thread.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>
#include <memory>
#include <string>

namespace korvane::testing {

struct QmlScene {
    QmlScene() { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }

    std::string load(const char* qml, QSize size, const QVariantMap& initialProperties = {}) {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        return make(component, size, initialProperties);
    }

    // The same from a QML file of the views' modules ("qrc:/qt/qml/Korvane/...").
    std::string loadFile(const char* url, QSize size, const QVariantMap& initialProperties = {}) {
        QQmlComponent component(&engine, QUrl(QString::fromUtf8(url)));
        return make(component, size, initialProperties);
    }

    template <typename T>
    T* item(const char* property) const {
        return root->property(property).value<T*>();
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;

private:
    std::string make(QQmlComponent& component, QSize size, const QVariantMap& initialProperties) {
        // Qt 6.4 crashes when asked to create from a component that did not compile.
        if (!component.isReady())
            return component.errorString().toStdString();
        root.reset(
            qobject_cast<QQuickItem*>(component.createWithInitialProperties(initialProperties)));
        if (!root)
            return component.errorString().toStdString();
        root->setParentItem(window.contentItem());
        window.resize(size);
        return {};
    }
};

}  // namespace korvane::testing
