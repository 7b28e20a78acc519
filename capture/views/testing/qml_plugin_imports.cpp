// The static QML plugins this folder's view tests load, imported once for the test binary.

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Korvane_CapturePlugin)
Q_IMPORT_QML_PLUGIN(Korvane_UiPlugin)
