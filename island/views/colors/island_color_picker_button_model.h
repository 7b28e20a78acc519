#pragma once

// IslandColorPickerButtonModel: the colour picker's button among the island's tools, as QML sees
// it: the eyedropper, black on white while the Colours page shows; a dot of the newest kept
// colour at its corner; its help, and the newest colour's hex code for assistive tools. A click
// presses the colour picker tool (a pick); a hold of 0.4 s moving at most 10 points opens the
// Colours page, and the click that ends the hold is swallowed, however long it lasted. Requests go
// through the island's actions. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "core/observable.h"

namespace korvane {

class ColorPickerService;
class IslandActionsObject;
class IslandAssistantButtonPress;
class IslandModel;

class IslandColorPickerButtonModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")

    Q_PROPERTY(bool selected READ selected NOTIFY lookChanged)
    Q_PROPERTY(bool hasDot READ hasDot NOTIFY lookChanged)
    Q_PROPERTY(QColor dot READ dot NOTIFY lookChanged)
    Q_PROPERTY(QString help READ help CONSTANT)
    Q_PROPERTY(QString accessibilityValue READ accessibilityValue NOTIFY lookChanged)

public:
    // The model, the service and the actions outlive the view model.
    IslandColorPickerButtonModel(IslandModel& model, ColorPickerService& colorPicker,
                                 IslandActionsObject& actions, QObject* parent = nullptr);
    ~IslandColorPickerButtonModel() override;

    bool selected() const;
    bool hasDot() const;
    QColor dot() const;
    QString help() const;
    QString accessibilityValue() const;

    // The pointer on the button: down and moving at a point of it, up; its click.
    Q_INVOKABLE void pressed(double x, double y);
    Q_INVOKABLE void moved(double x, double y);
    Q_INVOKABLE void released();
    Q_INVOKABLE void clicked();
    // Opens the Colours page.
    Q_INVOKABLE void showPage();

signals:
    void lookChanged();

private:
    IslandModel& model_;
    ColorPickerService& colorPicker_;
    IslandActionsObject& actions_;
    std::unique_ptr<IslandAssistantButtonPress> press_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
