#include "ui/text/qt_localizer.h"

#include <QCoreApplication>

#include "core/localized.h"

namespace korvane::ui {

namespace {

std::string translateWithQt(const char* context, const char* sourceText) {
    return QCoreApplication::translate(context, sourceText).toStdString();
}

}  // namespace

void installQtLocalizer() {
    installLocalizer(translateWithQt);
}

}  // namespace korvane::ui
