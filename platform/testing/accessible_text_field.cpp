// accessible_text_field: a small Qt application with one text field that tests read through the
// desktop's accessibility interface. Arguments: the text, then the selection's start and end in
// UTF-16 units (the caret stands at the end), then "line" for a one-line field or "lines" for a
// multi-line one. It prints "ready" once its window is active and the field has focus, and runs
// until it is ended. Test code only; accessibility is switched on through the environment
// (QT_LINUX_ACCESSIBILITY_ALWAYS_ON), as the tests start it.

#include <QApplication>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setApplicationName("accessible-text-field");
    if (argc < 5) {
        std::fputs("usage: accessible_text_field TEXT START END line|lines\n", stderr);
        return 2;
    }
    const auto text = QString::fromUtf8(argv[1]);
    const int start = std::atoi(argv[2]);
    const int end = std::atoi(argv[3]);
    const bool multiline = QString::fromUtf8(argv[4]) == "lines";

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // A second field, so that finding the focused one is a real search.
    layout->addWidget(new QLineEdit("another field"));
    QWidget* field = nullptr;
    if (multiline) {
        auto* edit = new QTextEdit;
        edit->setPlainText(text);
        auto cursor = edit->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        field = edit;
    } else {
        auto* edit = new QLineEdit(text);
        edit->setSelection(start, end - start);
        field = edit;
    }
    layout->addWidget(field);
    window.show();
    window.activateWindow();
    field->setFocus();

    auto* poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, [&] {
        if (window.isActiveWindow() && field->hasFocus()) {
            poll->stop();
            std::puts("ready");
            std::fflush(stdout);
        }
    });
    poll->start(20);
    return application.exec();
}
