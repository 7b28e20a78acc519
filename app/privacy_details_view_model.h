#pragma once

// PrivacyDetailsViewModel: the "Privacy Details" sheet over one privacy report, built when the
// sheet opens (each opening shows a report of that moment). It only reads the report; its one
// action is closing, through the dismiss function of whoever presents it. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <string>

#include "app/privacy_details.h"

namespace korvane::app {

class PrivacyDetailsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the About window")

    // [{title, footnote, rows: [{symbol, title, text, detail: [text], status, statusTone}]}];
    // statusTone is "secondary", "leaves" or "stays"; an absent footnote or status is "".
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)

public:
    PrivacyDetailsViewModel(const PrivacyReport& report, const PrivacyDetailsFacts& facts,
                            const std::string& locale, std::function<void()> dismiss,
                            QObject* parent = nullptr);

    QVariantList sections() const { return sections_; }

    // "Done" and Return.
    Q_INVOKABLE void done();

private:
    QVariantList sections_;
    std::function<void()> dismiss_;
};

}  // namespace korvane::app
