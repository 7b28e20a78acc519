#pragma once

// ShortcutRowModel: one row of the shortcut settings: the feature's name, a caption on how the
// shortcut works, an optional longer explanation, and the shortcut's well. A plain row always has
// its shortcut; a switchable row has a switch and shows the well only while it is on; a panel row
// (an assistant panel action, key combinations only) offers to restore the action's default while
// its shortcut differs from it. What the switch and the restore do is the maker's: the row only
// calls them. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "app/settings_window/shortcuts/shortcut_well_model.h"

namespace korvane {

class ShortcutRowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shortcut settings")

    // "plain", "toggle" or "panel".
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(QString info READ info CONSTANT)
    Q_PROPERTY(bool isOn READ isOn WRITE setIsOn NOTIFY changed)
    Q_PROPERTY(bool restorable READ restorable NOTIFY changed)
    Q_PROPERTY(korvane::ShortcutWellModel* well READ well CONSTANT)

public:
    enum class Kind { plain, toggle, panel };
    struct Behaviour {
        std::function<std::string()> caption;
        // Switchable rows.
        std::function<bool()> isOn;
        std::function<void(bool)> setIsOn;
        // Panel rows: whether the shortcut differs from the default, and putting it back.
        std::function<bool()> restorable;
        std::function<void()> restore;
    };

    ShortcutRowModel(Kind kind, std::string label, std::string info, Behaviour behaviour,
                     std::unique_ptr<ShortcutWellModel> well, QObject* parent = nullptr);
    ~ShortcutRowModel() override;

    QString kind() const;
    QString label() const { return label_; }
    QString caption() const;
    QString info() const { return info_; }
    bool isOn() const;
    void setIsOn(bool on);
    bool restorable() const;
    ShortcutWellModel* well() const { return well_.get(); }
    ShortcutWellModel& wellModel() const { return *well_; }

    Q_INVOKABLE void restore();

    // A setting it shows changed.
    void refresh();

signals:
    void changed();

private:
    Kind kind_;
    QString label_;
    QString info_;
    Behaviour behaviour_;
    std::unique_ptr<ShortcutWellModel> well_;
};

}  // namespace korvane
