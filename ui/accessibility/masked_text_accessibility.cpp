#include "ui/accessibility/masked_text_accessibility.h"

#include <QAccessible>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QQuickItem>

#include "ui/accessibility/masked_text_accessible.h"

namespace korvane::ui {

namespace {

bool isTextInput(const QObject* object) {
    return object != nullptr && object->inherits("QQuickTextInput");
}

// Describes a text input anew when its echo mode changes between showing and hiding its text.
// Qt Quick describes an item as soon as its Accessible attached object is made, which can be
// before QML has set its echo mode; a description made then would read the typed text.
class EchoModeWatcher final : public QObject {
    Q_OBJECT
public:
    static EchoModeWatcher& shared() {
        static auto* watcher = new EchoModeWatcher;
        return *watcher;
    }

    void watch(QObject* input) {
        const QMetaObject* type = input->metaObject();
        const QMetaMethod changed =
            type->property(type->indexOfProperty("echoMode")).notifySignal();
        const QMetaMethod describe =
            metaObject()->method(metaObject()->indexOfSlot("describeAnew()"));
        connect(input, changed, this, describe, Qt::UniqueConnection);
    }

private slots:
    void describeAnew() {
        QObject* input = sender();
        QAccessibleInterface* described = QAccessible::queryAccessibleInterface(input);
        if (described == nullptr)
            return;
        const bool masked = dynamic_cast<MaskedTextAccessible*>(described) != nullptr;
        // The next query goes through the factory again.
        if (masked != MaskedTextAccessible::hidesText(*input))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(described));
    }
};

QAccessibleInterface* describeTextInput(const QString&, QObject* object) {
    if (!isTextInput(object))
        return nullptr;
    EchoModeWatcher::shared().watch(object);
    if (!MaskedTextAccessible::hidesText(*object))
        return nullptr;  // Qt Quick's own description
    return new MaskedTextAccessible(static_cast<QQuickItem*>(object));
}

}  // namespace

void installMaskedTextAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Asked before Qt Quick's factory, which its library installs as it loads.
    QAccessible::installFactory(describeTextInput);
}

}  // namespace korvane::ui

#include "masked_text_accessibility.moc"
