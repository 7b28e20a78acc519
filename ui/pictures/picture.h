#pragma once

// Picture: a picture handed from a view model to the item that draws it. QML knows it by type
// (it does not know QImage), so the bindings that carry a picture can be checked; the QImage
// inside passes as it stands. Pictures that come in untyped, as a QImage from a list model's role
// or an invokable, turn into a Picture when assigned (registerConversion). Main thread.

#include <QtQml/qqmlregistration.h>

#include <QImage>
#include <QMetaType>

namespace korvane {

class Picture {
    Q_GADGET
    QML_NAMED_ELEMENT(picture)

public:
    Picture() = default;
    // Implicit: a view model that holds a QImage returns it as a Picture.
    Picture(QImage image) : image_(std::move(image)) {}  // NOLINT(google-explicit-constructor)

    const QImage& image() const { return image_; }
    bool isNull() const { return image_.isNull(); }

    friend bool operator==(const Picture& a, const Picture& b) { return a.image_ == b.image_; }

    // Lets a QImage be assigned to a Picture property from QML. Safe to call again.
    static void registerConversion();

private:
    QImage image_;
};

}  // namespace korvane
