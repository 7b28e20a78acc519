#include "island/views/shell/island_module_view.h"

#include <QFile>
#include <QString>

namespace korvane {

QUrl islandModuleView(std::string_view view) {
    const QString file = QStringLiteral(":/qt/qml/Korvane/Island/") +
                         QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size())) +
                         QStringLiteral(".qml");
    if (view.empty() || !QFile::exists(file))
        return {};
    return QUrl(QStringLiteral("qrc") + file);
}

}  // namespace korvane
