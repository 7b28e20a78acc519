#pragma once

// qtString(): a service's UTF-8 text as the QString a view model hands to QML.

#include <QString>
#include <string>

namespace korvane::ui {

inline QString qtString(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace korvane::ui
