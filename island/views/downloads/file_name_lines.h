#pragma once

// A file's name as a tile or card shows it, for QML: on one line, or on two broken as
// downloadNameLines breaks it, measured in the font the view draws it in, `width` wide. The
// downloads' tiles, the Home widget's files and the Clipboard's files cards show names so. Main
// thread (it measures with Qt's fonts).

#include <QFont>
#include <QString>
#include <QStringList>

namespace korvane {

QStringList fileNameLines(const QString& name, const QFont& font, double width);

}  // namespace korvane
