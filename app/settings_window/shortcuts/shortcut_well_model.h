#pragma once

// ShortcutWellModel: one shortcut's well and its editor. The well shows the shortcut's key caps
// with a warning mark when something is wrong with it; the editor offers the trigger modes the
// row allows, records a key combination or the modifier key of a double tap or hold, switches
// "either side", and says in its badge whether the shortcut is available (also whether the key
// tap could take it, as soon as the tap answers). It owns no copy of the
// shortcut: every change goes through the binding into the setting at once, and nothing is ever
// refused. Closing the editor ends any capture, so the global hot keys always come back. Main
// thread; the binding's owner and the capture's ports outlive it.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/settings_window/shortcuts/shortcut_availability.h"
#include "app/settings_window/shortcuts/shortcut_capture.h"
#include "settings/shortcuts/shortcut.h"
#include "settings/shortcuts/shortcut_owner.h"

namespace korvane {

// How a well reads and writes its shortcut, and who else uses an equal one.
struct ShortcutWellBinding {
    std::function<Shortcut()> get;
    std::function<void(const Shortcut&)> set;
    // The title of another owner whose shortcut would fire on the same input.
    std::function<std::optional<std::string>(const Shortcut&, const ShortcutOwner&)> conflict;
    // The editor's caption, which may follow the shortcut's mode.
    std::function<std::string()> caption;
};

class ShortcutWellModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a shortcut row")

    Q_PROPERTY(QStringList caps READ caps NOTIFY changed)
    // The shortcut as running text ("Ctrl+Alt+I", "Right Ctrl ×2"): what its caps read as.
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool warns READ warns NOTIFY changed)
    Q_PROPERTY(bool editing READ editing WRITE setEditing NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    // The picker's segments; empty when the row allows one mode only (no picker).
    Q_PROPERTY(QStringList modeTitles READ modeTitles CONSTANT)
    Q_PROPERTY(int modeIndex READ modeIndex NOTIFY changed)
    // Whether the editor shows the key recorder (else the modifier controls).
    Q_PROPERTY(bool recordsKeys READ recordsKeys NOTIFY changed)
    Q_PROPERTY(QString modifierCap READ modifierCap NOTIFY changed)
    Q_PROPERTY(bool eitherSide READ eitherSide WRITE setEitherSide NOTIFY changed)
    Q_PROPERTY(bool capturingKeys READ capturingKeys NOTIFY changed)
    Q_PROPERTY(bool capturingModifier READ capturingModifier NOTIFY changed)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY changed)
    Q_PROPERTY(QString badgeSymbol READ badgeSymbol NOTIFY changed)
    // "secondary", "warning" or "success".
    Q_PROPERTY(QString badgeTone READ badgeTone NOTIFY changed)

public:
    ShortcutWellModel(ShortcutWellBinding binding, ShortcutOwner owner,
                      std::vector<ShortcutMode> allowedModes, ShortcutCaptureEnvironment capture,
                      QObject* parent = nullptr);
    ~ShortcutWellModel() override;

    QStringList caps() const;
    QString text() const;
    bool warns() const;
    bool editing() const { return editing_; }
    void setEditing(bool editing);
    QString caption() const;
    QStringList modeTitles() const;
    int modeIndex() const;
    bool recordsKeys() const;
    QString modifierCap() const;
    bool eitherSide() const;
    void setEitherSide(bool either);
    bool capturingKeys() const { return capturing_ && kind_ == ShortcutCaptureKind::keyCombo; }
    bool capturingModifier() const { return capturing_ && kind_ == ShortcutCaptureKind::modifier; }
    QString badgeText() const;
    QString badgeSymbol() const;
    QString badgeTone() const;

    // Picks a trigger mode; only the mode changes, after the picker's own update is over.
    Q_INVOKABLE void chooseMode(int index);
    // A click on a recorder: starts capturing, or stops without a change.
    Q_INVOKABLE void toggleKeyCapture();
    Q_INVOKABLE void toggleModifierCapture();

    // The bound shortcut changed elsewhere.
    void refresh() { emit changed(); }

signals:
    void changed();

private:
    void toggleCapture(ShortcutCaptureKind kind);
    // Why the key tap could not take the shortcut, if it could not.
    std::optional<platform::UnclaimableReason> refusal(const Shortcut& shortcut) const;
    // What the badge says of the shortcut now.
    ShortcutAvailability availability() const;

    ShortcutWellBinding binding_;
    ShortcutOwner owner_;
    std::vector<ShortcutMode> allowedModes_;
    ShortcutCapture capture_;
    Observable<std::vector<platform::UnclaimableKey>>* refusedKeys_;
    Subscription refusals_;
    ShortcutCaptureKind kind_ = ShortcutCaptureKind::keyCombo;
    bool capturing_ = false;
    bool editing_ = false;
};

}  // namespace korvane
