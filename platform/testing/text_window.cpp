// text_window: a small Qt application with one multi-line text field holding the keyboard focus,
// for tests that type or paste into another application. Arguments: the field's first text
// (optional), then "selected" to select all of it or "caret=N" to put the caret before its Nth
// UTF-16 unit (else the caret is at its end). It prints "ready" once its window is active
// and the field has focus, then "text <hex>" (the field's whole text, UTF-8 in hexadecimal) each
// time the text changes, and runs until it is ended. Test code only.

#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setApplicationName("text-window");
    auto* field = new QPlainTextEdit;
    if (argc > 1)
        field->setPlainText(QString::fromUtf8(argv[1]));
    const QByteArray placement = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    if (placement == "selected") {
        field->selectAll();
    } else if (placement.startsWith("caret=")) {
        QTextCursor cursor = field->textCursor();
        cursor.setPosition(placement.mid(6).toInt());
        field->setTextCursor(cursor);
    } else {
        field->moveCursor(QTextCursor::End);
    }
    QObject::connect(field, &QPlainTextEdit::textChanged, [field] {
        std::printf("text %s\n", field->toPlainText().toUtf8().toHex().constData());
        std::fflush(stdout);
    });
    field->resize(300, 200);
    field->show();
    field->activateWindow();
    field->setFocus();

    auto* poll = new QTimer(field);
    QObject::connect(poll, &QTimer::timeout, [&] {
        if (field->isActiveWindow() && field->hasFocus()) {
            poll->stop();
            std::puts("ready");
            std::fflush(stdout);
        }
    });
    poll->start(20);
    return application.exec();
}
