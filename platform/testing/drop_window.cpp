// drop_window: a small Qt application whose window takes drops from other applications, for
// tests that drag something out of the program. Arguments: the window's x, y, width and height
// on the screen. It prints "ready" once its window is shown, "over" each time a drag moves over
// it, and for each drop "drop <action> <formats> <urls>" (the drop's action as Qt numbers it, its
// MIME formats joined by ',', and its URLs joined by ' '), and runs until it is ended. Test code
// only.

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace {

class DropWindow : public QWidget {
protected:
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* event) override {
        event->acceptProposedAction();
        std::puts("over");
        std::fflush(stdout);
    }
    void dropEvent(QDropEvent* event) override {
        QStringList urls;
        for (const QUrl& url : event->mimeData()->urls())
            urls.append(url.toString());
        std::printf("drop %d %s %s\n", int(event->proposedAction()),
                    event->mimeData()->formats().join(QLatin1Char(',')).toUtf8().constData(),
                    urls.join(QLatin1Char(' ')).toUtf8().constData());
        std::fflush(stdout);
        event->acceptProposedAction();
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: drop_window x y width height\n");
        return 2;
    }
    DropWindow window;
    window.setAcceptDrops(true);
    window.setGeometry(QString(argv[1]).toInt(), QString(argv[2]).toInt(),
                       QString(argv[3]).toInt(), QString(argv[4]).toInt());
    window.show();
    auto* poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, [&] {
        if (window.windowHandle() != nullptr && window.windowHandle()->isExposed()) {
            poll->stop();
            std::puts("ready");
            std::fflush(stdout);
        }
    });
    poll->start(20);
    return application.exec();
}
