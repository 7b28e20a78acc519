#pragma once

// ShortcutSettingsViewModel: the Shortcut pane: every global shortcut of the program, feature by
// feature in eleven sections, and inside the AI Assistant section the assistant panel's own
// shortcuts in a group that opens on demand, with a way to put them all back. Every row reads and
// writes the shared settings, which store each change at once; the page follows every change of
// them while shown. Main thread; the settings and the capture's ports outlive it.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

#include "app/settings_window/shortcuts/shortcut_capture.h"
#include "app/settings_window/shortcuts/shortcut_row_model.h"
#include "core/observable.h"

namespace korvane {

class AppSettings;

class ShortcutSettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")

    // Each a map: header, footer, rows (ShortcutRowModel objects), panelGroup (whether the
    // assistant panel's group ends the section).
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(bool panelExpanded READ panelExpanded WRITE setPanelExpanded NOTIFY changed)
    // Each a map: heading, rows.
    Q_PROPERTY(QVariantList panelGroups READ panelGroups CONSTANT)
    Q_PROPERTY(bool canRestorePanelDefaults READ canRestorePanelDefaults NOTIFY changed)

public:
    ShortcutSettingsViewModel(AppSettings& settings, ShortcutCaptureEnvironment capture,
                              QObject* parent = nullptr);
    ~ShortcutSettingsViewModel() override;

    QVariantList sections() const;
    bool panelExpanded() const { return panelExpanded_; }
    void setPanelExpanded(bool expanded);
    QVariantList panelGroups() const;
    bool canRestorePanelDefaults() const;

    // Every panel action back to its default shortcut.
    Q_INVOKABLE void restorePanelDefaults();

    // The row labelled `label`, for tests; null when there is none.
    ShortcutRowModel* row(const QString& label) const;

signals:
    void changed();

private:
    struct Section {
        QString header;
        QString footer;
        std::vector<ShortcutRowModel*> rows;
        bool panelGroup = false;
    };
    struct PanelGroup {
        QString heading;
        std::vector<ShortcutRowModel*> rows;
    };

    void refresh();

    AppSettings& settings_;
    std::vector<std::unique_ptr<ShortcutRowModel>> rows_;
    std::vector<Section> sections_;
    std::vector<PanelGroup> panelGroups_;
    bool panelExpanded_ = false;
    std::vector<Subscription> follows_;
};

}  // namespace korvane
