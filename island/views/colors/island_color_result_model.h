#pragma once

// IslandColorResultModel: the colour just picked, as the colour picker's peek shows it (the
// strip's dot and the result card): the swatch with its code in the copy format, the status
// line ("Copied as HEX" while that copy is still on the clipboard, else the hint to click a
// value), the three quick formats (the copy format first) with their copied marks, and the
// buttons to close the result, pick again and open the Colours page. Empty while the picker has
// no preview. The copied marks follow the clipboard: a copy made elsewhere takes them off within
// half a second.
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
#include "settings/capture/color_format.h"
#include "tools/color_picker/picked_color.h"

namespace korvane {

class AppSettings;
class ColorPickerService;
class IslandActionsObject;
class Scheduler;

class IslandColorResultModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")

    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QColor swatch READ swatch NOTIFY changed)
    Q_PROPERTY(QColor ink READ ink NOTIFY changed)
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(QString copyHelp READ copyHelp NOTIFY changed)
    // Whether the colour lies outside sRGB, which the swatch marks with its badge.
    Q_PROPERTY(bool outsideSRGB READ outsideSRGB NOTIFY changed)
    Q_PROPERTY(QString wideBadge READ wideBadge CONSTANT)
    // "Copied as HEX" (with its check) or the hint.
    Q_PROPERTY(bool statusCopied READ statusCopied NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    // The quick format rows: title, value, copied.
    Q_PROPERTY(QVariantList formats READ formats NOTIFY changed)
    // The longest of their titles, for the title column's width.
    Q_PROPERTY(QString widestTitle READ widestTitle NOTIFY changed)

public:
    IslandColorResultModel(ColorPickerService& colorPicker, AppSettings& settings,
                           IslandActionsObject& actions, Scheduler& scheduler,
                           QObject* parent = nullptr);
    ~IslandColorResultModel() override;

    bool shown() const { return picked_.has_value(); }
    QColor swatch() const;
    QColor ink() const;
    QString code() const;
    QString copyHelp() const;
    bool outsideSRGB() const { return picked_ && !picked_->color.isInSRGB(); }
    QString wideBadge() const { return QStringLiteral("P3"); }
    bool statusCopied() const;
    QString status() const;
    QVariantList formats() const;
    QString widestTitle() const;

    Q_INVOKABLE void copyCode();
    Q_INVOKABLE void copyFormat(int row);
    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void pickAgain();
    Q_INVOKABLE void showPage();

signals:
    void changed();

private:
    void refresh();
    // The first format, in case order, that the picked colour is copied in now.
    std::optional<ColorFormat> copiedFormat() const;

    ColorPickerService& colorPicker_;
    AppSettings& settings_;
    IslandActionsObject& actions_;
    std::optional<PickedColor> picked_;
    std::optional<ColorFormat> copiedShown_;
    std::vector<Subscription> watches_;
    Subscription clipboardCheck_;
};

}  // namespace korvane
