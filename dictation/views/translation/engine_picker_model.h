#pragma once

// EnginePickerModel: the picker of a settings page that chooses which text engine serves one
// feature (the translation page's "Translation Engine"; the clean-up page's). Its options are the
// on-device model ("builtin", named by the selected polish model) and every remote model of the
// settings, in list order ("remote:" and the model's id), a Claude Code model marked as slow;
// choosing one writes its value into the feature's engine setting. A remote model that is not set
// up is still listed: the page's setup hint tells what is missing. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <string>

#include "core/observable.h"
#include "settings/storage/setting.h"

namespace korvane {

struct EngineSettings;

// One option of the picker: what it shows and the engine setting's value it stands for.
struct EnginePickerOptionRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)

public:
    QString label;
    QString value;

    bool operator==(const EnginePickerOptionRow&) const = default;
};

class EnginePickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a settings page")

    Q_PROPERTY(QList<korvane::EnginePickerOptionRow> options READ options NOTIFY optionsChanged)
    // The option holding the setting's value; -1 when none does (a remote model that is gone).
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)

public:
    // `settings` and `engineID` (one of its engine settings) outlive the model.
    EnginePickerModel(EngineSettings& settings, Setting<std::string>& engineID,
                      QObject* parent = nullptr);

    QList<EnginePickerOptionRow> options() const;
    int selectedIndex() const;
    Q_INVOKABLE void choose(int index);

signals:
    void optionsChanged();
    void selectionChanged();

private:
    std::vector<std::pair<QString, std::string>> entries() const;

    EngineSettings& settings_;
    Setting<std::string>& engineID_;
    Subscription modelsChanges_;
    Subscription choiceChanges_;
    Subscription polishModelChanges_;
};

}  // namespace korvane
