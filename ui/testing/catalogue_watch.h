#pragma once

// CatalogueWatch: hears every text the program looks up in the interface language's catalogue
// (QML's qsTr and C++'s localized() both ask Qt's translators) and keeps those the English
// catalogue lacks. The build collects that catalogue from the sources (lupdate), and a text it
// cannot see there (a context named by a constant, a text handed through a helper, one of a
// table left unmarked) reaches the screen in English whatever the language. Qt's own texts
// (contexts "QPlatformTheme", "QShortcut", ...) are not the program's and are let through.
// While it lives, core's localized() looks texts up through Qt, as the program's does.
// Test code only: install one on the application for as long as the views are made; lookups may
// come from any thread.

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QTranslator>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "core/localized.h"
#include "ui/text/qt_localizer.h"

namespace korvane::testing {

class CatalogueWatch final : public QTranslator {
public:
    // `englishCatalogue`: the compiled English catalogue, ":/i18n/korvane_en.qm" in the program.
        explicit CatalogueWatch(const QString& englishCatalogue) {
        loaded_ = english_.load(englishCatalogue);
        QCoreApplication::installTranslator(this);
        previousLocalizer_ = installLocalizer(nullptr);
        ui::installQtLocalizer();
    }
    ~CatalogueWatch() override {
        installLocalizer(previousLocalizer_);
        QCoreApplication::removeTranslator(this);
    }
    CatalogueWatch(const CatalogueWatch&) = delete;
    CatalogueWatch& operator=(const CatalogueWatch&) = delete;

    bool loaded() const { return loaded_; }

    // The texts asked for since the last call that the catalogue lacks, as "Context: text".
    std::vector<std::string> takeMissing() {
        const std::lock_guard lock(mutex_);
        std::vector<std::string> missing(missing_.begin(), missing_.end());
        missing_.clear();
        return missing;
    }

    // Answers nothing of its own: the translators installed before it give the text.
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (!context || !sourceText || !*sourceText || qtOwn(context))
            return {};
        if (english_.translate(context, sourceText, disambiguation, n).isEmpty()) {
            const std::lock_guard lock(mutex_);
            missing_.insert(std::string(context) + ": " + sourceText);
        }
        return {};
    }

    bool isEmpty() const override { return false; }

private:
    static bool qtOwn(const char* context) {
        static const QRegularExpression qtContext(QStringLiteral("^Q[A-Z]"));
        return qtContext.match(QLatin1String(context)).hasMatch();
    }

    QTranslator english_;
    bool loaded_ = false;
    Localizer previousLocalizer_ = nullptr;
    mutable std::mutex mutex_;
    mutable std::set<std::string> missing_;
};

}  // namespace korvane::testing
