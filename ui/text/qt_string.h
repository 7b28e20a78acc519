#pragma once

// qtString(): a service's UTF-8 text as the QString a view model hands to QML. outsideQtString():
// the same for text from outside the program (a reminder's title, a name, another application's
// notification) drawn in a title, chip, label or notification: a bidirectional override or
// isolate it leaves open is closed at its end, so that it cannot turn round what is drawn after
// it (core/text/outside_line.h).

#include <QString>
#include <string_view>

#include "core/text/outside_line.h"

namespace korvane::ui {

inline QString qtString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString outsideQtString(std::string_view text) {
    return QString::fromStdString(withDirectionsClosed(text));
}

}  // namespace korvane::ui
