#pragma once

// IslandFocusViewModel: the Focus tool as QML sees it, over the Focus service
// (island_focus_looks.h): the button (a click turns Do Not Disturb on, or the Focus that is on
// off; a hold opens the menu), drawn at 55 % while a request runs, and the menu of the modes the
// system has, one entry per mode with its marks. Every time the menu opens the service reads the
// system's Focus again. Requests go through the island's actions. Main thread; the service
// outlives the view model.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantList>

#include "island/layout/tool_looks/island_focus_looks.h"
#include "island/views/system_tools/island_menu_tool_model.h"

namespace korvane {

class FocusService;

// One mode of the menu: its title, symbol, tint, fill (one colour, or the two of a gradient),
// whether it is on, whether it is set up, its tooltip and accessibility value.
struct IslandFocusEntryRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QColor tint MEMBER tint)
    Q_PROPERTY(QVariantList fill MEMBER fill)
    Q_PROPERTY(bool current MEMBER current)
    Q_PROPERTY(bool notSetUp MEMBER notSetUp)
    Q_PROPERTY(QString help MEMBER help)
    Q_PROPERTY(QString value MEMBER value)

public:
    QString title;
    QString symbol;
    QColor tint;
    QVariantList fill;
    bool current = false;
    bool notSetUp = false;
    QString help;
    QString value;
};

class IslandFocusViewModel : public IslandMenuToolModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's root view")

public:
    // The button's circle (IslandFocusViewModel.ModeFill, ...): IslandFocusButtonFill.
    enum Fill { ClearFill, ModeFill, WhiteFill };
    Q_ENUM(Fill)

private:
    Q_PROPERTY(bool working READ working NOTIFY lookChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY lookChanged)
    Q_PROPERTY(Fill fill READ fill NOTIFY lookChanged)
    // The mode's colours while a known mode is on: one, or the two of a gradient.
    Q_PROPERTY(QVariantList fillColors READ fillColors NOTIFY lookChanged)
    Q_PROPERTY(QString help READ help NOTIFY lookChanged)
    Q_PROPERTY(QString accessibilityValue READ accessibilityValue NOTIFY lookChanged)
    // The menu: its entries (IslandFocusEntryRows), how many stand in a row and how wide each is,
    // and the header's name of the Focus on (empty: none) in its tint.
    Q_PROPERTY(QList<korvane::IslandFocusEntryRow> entries READ entries NOTIFY lookChanged)
    Q_PROPERTY(int entriesPerRow READ entriesPerRow NOTIFY lookChanged)
    Q_PROPERTY(double entryWidth READ entryWidth NOTIFY lookChanged)
    Q_PROPERTY(QString headerName READ headerName NOTIFY lookChanged)
    Q_PROPERTY(QColor headerTint READ headerTint NOTIFY lookChanged)

public:
    IslandFocusViewModel(IslandModel& model, FocusService& focus, IslandActionsObject& actions,
                         QObject* parent = nullptr);
    ~IslandFocusViewModel() override;

    bool working() const;
    QString symbol() const;
    Fill fill() const;
    QVariantList fillColors() const;
    QString help() const { return QString::fromStdString(look_.help); }
    QString accessibilityValue() const { return QString::fromStdString(look_.accessibilityValue); }
    QList<IslandFocusEntryRow> entries() const;
    int entriesPerRow() const;
    double entryWidth() const;
    QString headerName() const;
    QColor headerTint() const;

    // The entry at `index` of entries: closes the menus, then asks for that mode.
    Q_INVOKABLE void choose(int index);

signals:
    void lookChanged();

protected:
    Size menuSize() const override;

private:
    void redraw();
    int modeCount() const;

    FocusService& focus_;
    IslandFocusButtonLook look_;
};

}  // namespace korvane
