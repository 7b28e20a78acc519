#pragma once

// PrivacyDetailsViewModel: the "Privacy Details" sheet over one privacy report, built when the
// sheet opens (each opening shows a report of that moment). It only reads the report; its one
// action is closing, through the dismiss function of whoever presents it. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "app/about/privacy/privacy_details.h"

namespace korvane::app {

// A row of the sheet: its symbol, title, explanation (an engine row's engine text), an engine's
// detail lines, its status ("" when it has none) and the status's tone (a
// PrivacyDetailsViewModel::Tone).
struct PrivacyDetailsRowItem {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QStringList detail MEMBER detail)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(int statusTone MEMBER statusTone)

public:
    QString symbol;
    QString title;
    QString text;
    QStringList detail{};
    QString status;
    int statusTone = 0;

    bool operator==(const PrivacyDetailsRowItem&) const = default;
};

// A section of the sheet: its title, its rows and its footnote ("" when it has none).
struct PrivacyDetailsSectionItem {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString footnote MEMBER footnote)
    Q_PROPERTY(QList<korvane::app::PrivacyDetailsRowItem> rows MEMBER rows)

public:
    QString title;
    QString footnote;
    QList<PrivacyDetailsRowItem> rows{};

    bool operator==(const PrivacyDetailsSectionItem&) const = default;
};

class PrivacyDetailsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the About window")

    Q_PROPERTY(QList<korvane::app::PrivacyDetailsSectionItem> sections READ sections CONSTANT)

public:
    // The colour a status is drawn in, as QML compares it (PrivacyDetailsViewModel.Leaves, ...):
    // secondary text, what leaves the computer, or what stays on it.
    enum Tone { Secondary, Leaves, Stays };
    Q_ENUM(Tone)

    PrivacyDetailsViewModel(const PrivacyReport& report, const PrivacyDetailsFacts& facts,
                            const std::string& locale, std::function<void()> dismiss,
                            QObject* parent = nullptr);

    QList<PrivacyDetailsSectionItem> sections() const { return sections_; }

    // "Done" and Return.
    Q_INVOKABLE void done();

private:
    QList<PrivacyDetailsSectionItem> sections_;
    std::function<void()> dismiss_;
};

}  // namespace korvane::app
