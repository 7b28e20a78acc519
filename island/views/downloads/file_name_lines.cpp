#include "island/views/downloads/file_name_lines.h"

#include <QFontMetricsF>
#include <string>
#include <string_view>

#include "island/views/downloads/island_download_cells.h"

namespace korvane {

QStringList fileNameLines(const QString& name, const QFont& font, double width) {
    const QFontMetricsF metrics(font);
    QStringList lines;
    for (const std::string& line :
         downloadNameLines(name.toStdString(), [&](std::string_view text) {
             return metrics.horizontalAdvance(QString::fromUtf8(
                        text.data(), static_cast<qsizetype>(text.size()))) <= width;
         }))
        lines.push_back(QString::fromStdString(line));
    return lines;
}

}  // namespace korvane
