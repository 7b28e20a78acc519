#pragma once

// TranslateDictationRowModel: the settings row of the translate-dictation shortcut: a switch that
// is on exactly while a translate shortcut is set, and the shortcut's key caps with a caption by
// its mode. Switching on brings back the user's own shortcut (the current one, else the one kept
// when it was switched off, else the default double tap of the right Command key); switching off
// clears it, and the settings keep it for next time. Recording a new shortcut belongs to the
// shortcut editor of the settings window. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QStringList>

#include "core/observable.h"
#include "settings/shortcuts/shortcut.h"

namespace korvane {

struct ShortcutSettings;

class TranslateDictationRowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a settings page")

    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY shortcutChanged)
    Q_PROPERTY(QStringList keycaps READ keycaps NOTIFY shortcutChanged)
    Q_PROPERTY(QString editorCaption READ editorCaption NOTIFY shortcutChanged)

public:
    // `settings` outlives the model.
    explicit TranslateDictationRowModel(ShortcutSettings& settings, QObject* parent = nullptr);

    bool enabled() const;
    void setEnabled(bool enabled);
    QStringList keycaps() const;
    QString editorCaption() const;

signals:
    void shortcutChanged();

private:
    // The shortcut the row shows and a switch turned on stores.
    Shortcut shown() const;

    ShortcutSettings& settings_;
    Subscription changes_;
};

}  // namespace korvane
