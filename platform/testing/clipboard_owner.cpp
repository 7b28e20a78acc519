// clipboard_owner: another application that copies something, for clipboard tests. Its arguments
// are "<MIME type>=<file>" pairs: it puts each file's bytes on the display's clipboard under its
// type, in the order given, says "ready" on standard output, and serves the clipboard until it
// loses it or thirty seconds have passed.

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    auto* contents = new QMimeData;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const qsizetype split = argument.indexOf(QLatin1Char('='));
        QFile file(argument.mid(split + 1));
        if (split <= 0 || !file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        contents->setData(argument.left(split), file.readAll());
    }
    QGuiApplication::clipboard()->setMimeData(contents, QClipboard::Clipboard);
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, &application,
                     [] { QGuiApplication::quit(); });
    QTimer::singleShot(30000, &application, [] { QGuiApplication::quit(); });
    std::puts("ready");
    std::fflush(stdout);
    return application.exec();
}
