#pragma once

// IslandColorsPageModel: what the island's Colours page (IslandColorsPage) shows of the colour
// picker and what its controls do. Without a picked colour the page invites a pick; otherwise it
// shows the colour in hand (the selected entry, else the newest) large with its code in the
// user's copy format, its pin and remove actions and its contrast with white and black text; the
// "Copy As" list of all nine formats with the copy format's radio buttons; and the recent colours,
// pinned first, with the two-step clear that falls back by itself after 4 seconds. Copies, pins,
// removals, selections and clears go to the service; the pick goes through the island's tools.
// The copied marks follow the clipboard: a copy made elsewhere takes them off within half a
// second while the model lives.
//
// Main thread. The service, the settings, the actions and the scheduler outlive the model.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "tools/color_picker/picked_color.h"

namespace korvane {

class AppSettings;
class ColorPickerService;
class IslandActionsObject;
class Scheduler;

class IslandColorsPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's content view model")

    Q_PROPERTY(bool hasColors READ hasColors NOTIFY changed)
    // The colour in hand: its swatch, the ink on it, its code in the copy format, the copy
    // format's name, whether it is pinned and whether it lies outside sRGB (the "P3" badge).
    Q_PROPERTY(QColor swatch READ swatch NOTIFY changed)
    Q_PROPERTY(QColor ink READ ink NOTIFY changed)
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(QString copyHelp READ copyHelp NOTIFY changed)
    Q_PROPERTY(bool pinned READ pinned NOTIFY changed)
    Q_PROPERTY(bool outsideSRGB READ outsideSRGB NOTIFY changed)
    // The "P3" badge's text, shown while the colour lies outside sRGB.
    Q_PROPERTY(QString wideBadge READ wideBadge CONSTANT)
    // The two contrast chips (white text, then black text): sample ("Aa"), swatch, sampleInk,
    // ratio, mark ("AAA", "AA" or "" for the cross), markWarns (orange), title, verdict, help.
    Q_PROPERTY(QVariantList contrasts READ contrasts NOTIFY changed)
    // The nine format rows: title, value, copied, isDefault, radioHelp, radioName.
    Q_PROPERTY(QVariantList formats READ formats NOTIFY changed)
    // The widest format title, for the title column's width.
    Q_PROPERTY(QString widestTitle READ widestTitle CONSTANT)
    // The recent colours, pinned first: id, swatch, ink, pinned, selected, help, name.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(bool showsClear READ showsClear NOTIFY changed)
    Q_PROPERTY(bool confirmingClear READ confirmingClear NOTIFY changed)

public:
    IslandColorsPageModel(ColorPickerService& colorPicker, AppSettings& settings,
                          IslandActionsObject& actions, Scheduler& scheduler,
                          QObject* parent = nullptr);
    ~IslandColorsPageModel() override;

    bool hasColors() const { return inHand_.has_value(); }
    QColor swatch() const;
    QColor ink() const;
    QString code() const;
    QString copyHelp() const;
    bool pinned() const { return inHand_ && inHand_->isPinned; }
    bool outsideSRGB() const { return inHand_ && !inHand_->color.isInSRGB(); }
    QString wideBadge() const { return QStringLiteral("P3"); }
    QVariantList contrasts() const;
    QVariantList formats() const;
    QString widestTitle() const;
    QVariantList tiles() const;
    QString countText() const;
    bool showsClear() const;
    bool confirmingClear() const { return confirmingClear_; }

    // Starts a pick through the island (which folds for it).
    Q_INVOKABLE void pick();
    // Copies the colour in hand in the copy format (its big swatch) or in format row `row`.
    Q_INVOKABLE void copyInHand();
    Q_INVOKABLE void copyFormat(int row);
    // Makes format row `row` the copy format.
    Q_INVOKABLE void chooseFormat(int row);
    Q_INVOKABLE void togglePin();
    Q_INVOKABLE void removeInHand();
    Q_INVOKABLE void select(const QString& id);
    // The first press asks again; the second clears every unpinned colour.
    Q_INVOKABLE void pressClear();

signals:
    void changed();

private:
    void refresh();

    ColorPickerService& colorPicker_;
    AppSettings& settings_;
    IslandActionsObject& actions_;
    Scheduler& scheduler_;
    std::optional<PickedColor> inHand_;
    bool confirmingClear_ = false;
    // What the copied marks showed last, so that a clipboard change redraws them.
    std::vector<bool> copiedShown_;
    std::vector<Subscription> watches_;
    Subscription clearFallsBack_;
    Subscription clipboardCheck_;
};

}  // namespace korvane
