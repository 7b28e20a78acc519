#pragma once

// qtString(): a service's UTF-8 text as the QString a view model hands to QML.

#include <QString>
#include <string_view>

namespace korvane::ui {

inline QString qtString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace korvane::ui
