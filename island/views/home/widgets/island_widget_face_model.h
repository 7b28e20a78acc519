#pragma once

// IslandWidgetFaceModel: a small Home widget's face (island/home/widgets/island_widget_face.h) as QML
// sees it, for the shared small layout (IslandWidgetSmallLayout.qml): the kind's title and tint,
// the face's parts, and the presses of its circular and accessory buttons. A kind's model derives
// from it, sets the face from its service and carries the presses out. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "island/home/widgets/island_widget_face.h"
#include "settings/island/island_home_widgets.h"

namespace korvane {

class IslandWidgetFaceModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

public:
    // The value's colour, as QML compares it (IslandWidgetFaceModel.Dim, ...).
    enum Tone { Plain, Dim, Tint, Faint, Half, Quiet, Soft };
    Q_ENUM(Tone)

private:
    Q_PROPERTY(QString widget READ widget CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QColor tint READ tint NOTIFY faceChanged)
    // The button's tint: the accent where the face gives one, else the tint.
    Q_PROPERTY(QColor buttonTint READ buttonTint NOTIFY faceChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY faceChanged)
    Q_PROPERTY(QString value READ value NOTIFY faceChanged)
    Q_PROPERTY(QString valueSymbol READ valueSymbol NOTIFY faceChanged)
    Q_PROPERTY(Tone tone READ tone NOTIFY faceChanged)
    // The value's colour: white, white at 40 %, 30 %, 50 %, 45 % or 60 %, or the tint, by the tone.
    Q_PROPERTY(QColor valueColor READ valueColor NOTIFY faceChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY faceChanged)
    Q_PROPERTY(QString buttonSymbol READ buttonSymbol NOTIFY faceChanged)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY faceChanged)
    Q_PROPERTY(bool buttonOn READ buttonOn NOTIFY faceChanged)
    // The button stands where the icon would when its symbol is the icon's, ".fill" aside.
    Q_PROPERTY(bool buttonTakesIcon READ buttonTakesIcon NOTIFY faceChanged)
    Q_PROPERTY(QString accessorySymbol READ accessorySymbol NOTIFY faceChanged)
    Q_PROPERTY(QString accessoryLabel READ accessoryLabel NOTIFY faceChanged)
    Q_PROPERTY(QString accessibilityValue READ accessibilityValue NOTIFY faceChanged)
    // A colour swatch in the value's place: its fill, the ink of its label and the label.
    Q_PROPERTY(bool hasSwatch READ hasSwatch NOTIFY faceChanged)
    Q_PROPERTY(QColor swatchColor READ swatchColor NOTIFY faceChanged)
    Q_PROPERTY(QColor swatchInk READ swatchInk NOTIFY faceChanged)
    Q_PROPERTY(QString swatchText READ swatchText NOTIFY faceChanged)
    // Small icons in the accessory's place: file URLs, an empty one drawing nothing.
    Q_PROPERTY(QStringList accessoryIcons READ accessoryIcons NOTIFY faceChanged)
    Q_PROPERTY(bool valueKeepsEnd READ valueKeepsEnd NOTIFY faceChanged)
    // The value in the widgets' text font, on at most `valueLines` lines.
    Q_PROPERTY(bool valueIsText READ valueIsText NOTIFY faceChanged)
    Q_PROPERTY(int valueLines READ valueLines NOTIFY faceChanged)
    // A picture strip in the value's place: whether one shows, its source ("" while not read) and
    // what assistive tools hear of it.
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY faceChanged)
    Q_PROPERTY(QString picture READ picture NOTIFY faceChanged)
    Q_PROPERTY(QString pictureLabel READ pictureLabel NOTIFY faceChanged)
    // The working dots in the value's place; a recording dot in the accessory's.
    Q_PROPERTY(bool thinkingDots READ thinkingDots NOTIFY faceChanged)
    Q_PROPERTY(bool recordingDot READ recordingDot NOTIFY faceChanged)
    // A request the widget made is under way: the face is dimmed.
    Q_PROPERTY(bool working READ working NOTIFY faceChanged)

public:
    explicit IslandWidgetFaceModel(IslandWidget widget, QObject* parent = nullptr);
    // A face that stays as given (a kind whose service has nothing that changes to show).
    IslandWidgetFaceModel(IslandWidget widget, IslandWidgetFace face, QObject* parent = nullptr);
    ~IslandWidgetFaceModel() override;

    QString widget() const;
    QString title() const;
    QColor tint() const;
    QColor buttonTint() const;
    QString symbol() const;
    QString value() const;
    QString valueSymbol() const;
    Tone tone() const;
    QColor valueColor() const;
    QString caption() const;
    QString buttonSymbol() const;
    QString buttonLabel() const;
    bool buttonOn() const { return face_.buttonOn; }
    bool buttonTakesIcon() const;
    QString accessorySymbol() const;
    QString accessoryLabel() const;
    QString accessibilityValue() const;
    bool hasSwatch() const { return face_.swatch.has_value(); }
    QColor swatchColor() const;
    QColor swatchInk() const;
    QString swatchText() const;
    QStringList accessoryIcons() const;
    bool valueKeepsEnd() const { return face_.valueKeepsEnd; }
    bool valueIsText() const { return face_.valueIsText; }
    int valueLines() const { return std::max(face_.valueLines, 1); }
    bool hasPicture() const { return face_.picture.has_value(); }
    QString picture() const;
    QString pictureLabel() const;
    bool thinkingDots() const { return face_.thinkingDots; }
    bool recordingDot() const { return face_.recordingDot; }
    bool working() const { return face_.working; }
    const IslandWidgetFace& face() const { return face_; }

    Q_INVOKABLE virtual void pressButton() {}
    Q_INVOKABLE virtual void pressAccessory() {}

signals:
    void faceChanged();

protected:
    // Shows `face`; announces it when it differs from the one on show.
    void show(IslandWidgetFace face);

private:
    IslandWidget widget_;
    IslandWidgetFace face_;
};

// Whether a button of `buttonSymbol` takes the place of an icon of `symbol`: the two are the same
// once every ".fill" is taken out of both.
bool islandWidgetButtonTakesIcon(std::string_view buttonSymbol, std::string_view symbol);

}  // namespace korvane
