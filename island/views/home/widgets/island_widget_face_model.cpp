#include "island/views/home/widgets/island_widget_face_model.h"

#include <QUrl>
#include <string>

#include "island/home/island_widget_catalogue.h"
#include "island/views/colors/island_color_contrast.h"

namespace korvane {
namespace {

QString faceText(const std::string& value) {
    return QString::fromStdString(value);
}

std::string withoutFill(std::string_view symbol) {
    std::string plain(symbol);
    for (auto at = plain.find(".fill"); at != std::string::npos; at = plain.find(".fill"))
        plain.erase(at, 5);
    return plain;
}

}  // namespace

bool islandWidgetButtonTakesIcon(std::string_view buttonSymbol, std::string_view symbol) {
    return !buttonSymbol.empty() && withoutFill(buttonSymbol) == withoutFill(symbol);
}

IslandWidgetFaceModel::IslandWidgetFaceModel(IslandWidget widget, QObject* parent)
    : QObject(parent), widget_(widget) {
    face_.symbol = std::string(islandWidgetSymbol(widget));
}

IslandWidgetFaceModel::IslandWidgetFaceModel(IslandWidget widget, IslandWidgetFace face,
                                             QObject* parent)
    : IslandWidgetFaceModel(widget, parent) {
    show(std::move(face));
}

IslandWidgetFaceModel::~IslandWidgetFaceModel() = default;

void IslandWidgetFaceModel::show(IslandWidgetFace face) {
    if (face.symbol.empty())
        face.symbol = std::string(islandWidgetSymbol(widget_));
    if (face == face_)
        return;
    face_ = std::move(face);
    emit faceChanged();
}

QString IslandWidgetFaceModel::widget() const {
    return QString::fromUtf8(rawValue(widget_).data(),
                             static_cast<qsizetype>(rawValue(widget_).size()));
}

QString IslandWidgetFaceModel::title() const {
    return faceText(islandWidgetTitle(widget_));
}

QColor IslandWidgetFaceModel::tint() const {
    if (face_.tint)
        return QColor::fromRgbF(static_cast<float>(face_.tint->red),
                                static_cast<float>(face_.tint->green),
                                static_cast<float>(face_.tint->blue));
    const auto tint = islandWidgetTint(widget_);
    return QColor::fromRgbF(static_cast<float>(tint.red), static_cast<float>(tint.green),
                            static_cast<float>(tint.blue));
}

QColor IslandWidgetFaceModel::buttonTint() const {
    if (face_.buttonTint)
        return QColor::fromRgbF(static_cast<float>(face_.buttonTint->red),
                                static_cast<float>(face_.buttonTint->green),
                                static_cast<float>(face_.buttonTint->blue));
    return tint();
}

QString IslandWidgetFaceModel::symbol() const {
    return faceText(face_.symbol);
}

QString IslandWidgetFaceModel::value() const {
    return faceText(face_.value);
}

QString IslandWidgetFaceModel::valueSymbol() const {
    return faceText(face_.valueSymbol);
}

IslandWidgetFaceModel::Tone IslandWidgetFaceModel::tone() const {
    switch (face_.tone) {
        case IslandWidgetFace::Tone::plain:
            return Plain;
        case IslandWidgetFace::Tone::dim:
            return Dim;
        case IslandWidgetFace::Tone::tint:
            return Tint;
        case IslandWidgetFace::Tone::faint:
            return Faint;
        case IslandWidgetFace::Tone::half:
            return Half;
        case IslandWidgetFace::Tone::quiet:
            return Quiet;
        case IslandWidgetFace::Tone::soft:
            return Soft;
    }
    return Plain;
}

QColor IslandWidgetFaceModel::valueColor() const {
    switch (face_.tone) {
        case IslandWidgetFace::Tone::plain:
            return QColor::fromRgbF(1, 1, 1);
        case IslandWidgetFace::Tone::dim:
            return QColor::fromRgbF(1, 1, 1, 0.4f);
        case IslandWidgetFace::Tone::tint:
            return buttonTint();
        case IslandWidgetFace::Tone::faint:
            return QColor::fromRgbF(1, 1, 1, 0.3f);
        case IslandWidgetFace::Tone::half:
            return QColor::fromRgbF(1, 1, 1, 0.5f);
        case IslandWidgetFace::Tone::quiet:
            return QColor::fromRgbF(1, 1, 1, 0.45f);
        case IslandWidgetFace::Tone::soft:
            return QColor::fromRgbF(1, 1, 1, 0.6f);
    }
    return QColor::fromRgbF(1, 1, 1);
}

QString IslandWidgetFaceModel::caption() const {
    return faceText(face_.caption);
}

QString IslandWidgetFaceModel::buttonSymbol() const {
    return faceText(face_.buttonSymbol);
}

QString IslandWidgetFaceModel::buttonLabel() const {
    return faceText(face_.buttonLabel);
}

bool IslandWidgetFaceModel::buttonTakesIcon() const {
    return islandWidgetButtonTakesIcon(face_.buttonSymbol, face_.symbol);
}

QString IslandWidgetFaceModel::accessorySymbol() const {
    return faceText(face_.accessorySymbol);
}

QString IslandWidgetFaceModel::accessoryLabel() const {
    return faceText(face_.accessoryLabel);
}

QString IslandWidgetFaceModel::accessibilityValue() const {
    return faceText(face_.accessibilityValue);
}

QColor IslandWidgetFaceModel::swatchColor() const {
    return face_.swatch ? korvane::swatchColor(*face_.swatch) : QColor();
}

QColor IslandWidgetFaceModel::swatchInk() const {
    return face_.swatch ? inkOn(*face_.swatch) : QColor();
}

QString IslandWidgetFaceModel::picture() const {
    return face_.picture ? faceText(*face_.picture) : QString();
}

QString IslandWidgetFaceModel::pictureLabel() const {
    return faceText(face_.pictureLabel);
}

QString IslandWidgetFaceModel::swatchText() const {
    return faceText(face_.swatchText);
}

QStringList IslandWidgetFaceModel::accessoryIcons() const {
    QStringList icons;
    for (const std::string& icon : face_.accessoryIcons)
        icons.append(icon.empty() ? QString()
                                  : QUrl::fromLocalFile(QString::fromStdString(icon)).toString());
    return icons;
}

}  // namespace korvane

#include "moc_island_widget_face_model.cpp"
