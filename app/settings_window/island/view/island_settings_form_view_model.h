#pragma once

// IslandSettingsFormViewModel: shows one page of the island pane (a SettingsFormPage) to QML as
// its sections of rows and hands the user's acts back by row id. The view calls appeared() when
// the page comes on screen; the program becoming active again is heard here. A shortcut row is
// shown through a row of the Shortcut pane's own (ShortcutRowModel), made once per row by
// `shortcutRows` and kept while the page lives, so that its editor stays open as the form is
// rebuilt; without a maker the row shows its text. Main thread; owns its page and those rows.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "settings/shortcuts/shortcut_owner.h"

namespace korvane {

class SettingsFormHost;
class SettingsFormPage;
class ShortcutRowModel;

// Makes the Shortcut pane's row of a shortcut owner; null where it has none.
using ShortcutRowMakerFunction =
    std::function<std::unique_ptr<ShortcutRowModel>(ShortcutOwner::Kind)>;

class IslandSettingsFormViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")
    // Each a map: header, footer, alert and rows; a row is a map of its fields, `kind` by name
    // ("toggle", "picker", "segmented", "value", "button", "entry", "field", "note", "pageLink",
    // "hero", "widget", "shortcut"); a shortcut row's `shortcutRow` is its ShortcutRowModel, or
    // null.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
    // The id of the button row whose question is open; empty: none. A row whose button asks
    // first (a `confirmTitle`) opens its question here and acts only on its destructive answer.
    Q_PROPERTY(QString confirming READ confirming NOTIFY confirmingChanged)

public:
    explicit IslandSettingsFormViewModel(std::unique_ptr<SettingsFormPage> page,
                                         ShortcutRowMakerFunction shortcutRows = {},
                                         QObject* parent = nullptr);
    ~IslandSettingsFormViewModel() override;

    QVariantList sections() const { return sections_; }
    QString confirming() const { return confirming_; }
    SettingsFormHost& host() { return *host_; }

    Q_INVOKABLE void toggle(const QString& id, bool on);
    Q_INVOKABLE void choose(const QString& id, int index);
    Q_INVOKABLE void press(const QString& id);
    Q_INVOKABLE void commit(const QString& id, const QString& text);
    // Whether the widget of the row `dropped`, let go over the widget row `id`, lands after that
    // row: a dropped widget takes the row's place, so one dragged down from above it lands after
    // it, one dragged up from below it before it. False where either row is not on the page.
    Q_INVOKABLE bool dropLandsAfter(const QString& id, const QString& dropped) const;
    Q_INVOKABLE void remove(const QString& id);
    Q_INVOKABLE void appeared();
    // Opens the question of the row `id`; a row that asks nothing is pressed at once.
    Q_INVOKABLE void ask(const QString& id);
    // The question's answer: `act` presses its row, either way the question closes.
    Q_INVOKABLE void answer(bool act);

Q_SIGNALS:
    void sectionsChanged();
    void confirmingChanged();

private:
    void redraw();

    // The row of the shortcut row `row`, made on its first showing.
    ShortcutRowModel* shortcutRow(const std::string& id, ShortcutOwner::Kind owner);

    ShortcutRowMakerFunction makeShortcutRow_;
    std::map<std::string, std::unique_ptr<ShortcutRowModel>> shortcutRows_;
    std::unique_ptr<SettingsFormHost> host_;
    QVariantList sections_;
    QString confirming_;
};

}  // namespace korvane
