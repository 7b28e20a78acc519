#include "ui/pictures/picture.h"

namespace korvane {

void Picture::registerConversion() {
    static const bool registered = QMetaType::registerConverter<QImage, Picture>(
        [](const QImage& image) { return Picture(image); });
    (void)registered;
}

}  // namespace korvane
