#pragma once

// ScopedQtLocale: makes `name` Qt's default locale (what QLocale() answers) for the life of the
// object and puts the previous one back after, so a test can give Qt a locale other than the
// program's format locale, as a desktop whose LANG differs from the chosen language does. Test
// code only; main thread.

#include <QLocale>
#include <QString>

namespace korvane::testing {

class ScopedQtLocale {
public:
    explicit ScopedQtLocale(const char* name) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~ScopedQtLocale() { QLocale::setDefault(saved_); }
    ScopedQtLocale(const ScopedQtLocale&) = delete;
    ScopedQtLocale& operator=(const ScopedQtLocale&) = delete;

private:
    QLocale saved_;
};

}  // namespace korvane::testing
