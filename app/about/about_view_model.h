#pragma once

// AboutViewModel: the About window's card. It shows the program's version and build, the state
// of software updates (absent where the platform cannot update the program), the three product
// pillars with their feature symbols, a privacy statement, the product's links, and it copies or
// mails the support details. The Acknowledgements open as a sheet over it. Every value is read
// again on refresh(), which the window calls each time it is shown. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <vector>

#include "app/about/about_card.h"
#include "app/about/about_environment.h"
#include "app/about/about_pillar.h"
#include "app/about/acknowledgements_view_model.h"
#include "app/about/privacy/privacy_details_view_model.h"
#include "core/observable.h"

namespace korvane::app {

// A feature under a pillar: its id (equal for equal features), title and symbol.
struct AboutFeatureItem {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)

public:
    QString id;
    QString title;
    QString symbol;

    bool operator==(const AboutFeatureItem&) const = default;
};

// A pillar of the card: its raw text ("voice", "ai", "island"), which open() takes, its title,
// description, badge symbol and tint, and its features in display order.
struct AboutPillarItem {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString pillar MEMBER pillar)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QColor tint MEMBER tint)
    Q_PROPERTY(QList<korvane::app::AboutFeatureItem> features MEMBER features)

public:
    QString pillar;
    QString title;
    QString subtitle;
    QString symbol;
    QColor tint;
    QList<AboutFeatureItem> features;

    bool operator==(const AboutPillarItem&) const = default;
};

class AboutViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the About window controller")

    Q_PROPERTY(QString productName READ productName CONSTANT)
    // The application's icon, 64 pixels square in the card.
    Q_PROPERTY(QUrl iconSource READ iconSource CONSTANT)
    Q_PROPERTY(QString versionText READ versionText NOTIFY cardChanged)
    Q_PROPERTY(bool updateLineVisible READ updateLineVisible NOTIFY cardChanged)
    Q_PROPERTY(QString updateText READ updateText NOTIFY cardChanged)
    Q_PROPERTY(QString updateButtonText READ updateButtonText NOTIFY cardChanged)
    Q_PROPERTY(QString privacySummary READ privacySummary NOTIFY cardChanged)
    Q_PROPERTY(bool privacyDetailsAvailable READ privacyDetailsAvailable CONSTANT)
    Q_PROPERTY(QList<korvane::app::AboutPillarItem> pillars READ pillars NOTIFY cardChanged)
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)
    Q_PROPERTY(QString copySymbol READ copySymbol NOTIFY copiedChanged)
    Q_PROPERTY(QString copyTooltip READ copyTooltip NOTIFY copiedChanged)
    Q_PROPERTY(QString supportAddress READ supportAddress CONSTANT)
    Q_PROPERTY(QString webDomain READ webDomain CONSTANT)
    Q_PROPERTY(QString tagline READ tagline CONSTANT)
    Q_PROPERTY(QString localSpeechText READ localSpeechText CONSTANT)
    Q_PROPERTY(QString legalNotice READ legalNotice CONSTANT)
    // The open Acknowledgements sheet; null while it is closed.
    Q_PROPERTY(QObject* acknowledgements READ acknowledgements NOTIFY sheetChanged)
    // The open Privacy Details sheet; null while it is closed.
    Q_PROPERTY(QObject* privacyDetails READ privacyDetails NOTIFY sheetChanged)

public:
    explicit AboutViewModel(AboutEnvironment environment, QObject* parent = nullptr);
    ~AboutViewModel() override;

    QString productName() const;
    QUrl iconSource() const;
    QString versionText() const { return versionText_; }
    bool updateLineVisible() const { return updateLine_.visible; }
    QString updateText() const { return QString::fromStdString(updateLine_.text); }
    QString updateButtonText() const { return QString::fromStdString(updateLine_.buttonText); }
    QString privacySummary() const { return privacySummary_; }
    bool privacyDetailsAvailable() const { return static_cast<bool>(environment_.privacyReport); }
    QList<AboutPillarItem> pillars() const { return pillars_; }
    bool copied() const { return copied_; }
    QString copySymbol() const;
    QString copyTooltip() const;
    QString supportMailUrl() const { return supportMailUrl_; }
    QString supportAddress() const;
    QString webDomain() const;
    QString tagline() const;
    QString localSpeechText() const;
    QString legalNotice() const;
    QObject* acknowledgements() const { return acknowledgements_.get(); }
    QObject* privacyDetails() const { return privacyDetails_.get(); }

    // The support details of the running program and machine, as support reads them.
    std::string supportDetails() const;

    // Reads every value of the card again.
    Q_INVOKABLE void refresh();
    // Puts the support details on the clipboard and shows the copied mark for 1.6 seconds.
    Q_INVOKABLE void copyDiagnostics();
    Q_INVOKABLE void checkForUpdates();
    // Runs a pillar row: `pillar` is its raw text ("voice", "ai", "island").
    Q_INVOKABLE void open(const QString& pillar);
    // Opens the Privacy Details sheet over a report built for this opening.
    Q_INVOKABLE void showPrivacyDetails();
    Q_INVOKABLE void showAcknowledgements();
    // The footer's links, opened with the desktop's handler.
    Q_INVOKABLE void openWebSite();
    Q_INVOKABLE void mailSupport();
    Q_INVOKABLE void openPrivacyPolicy();
    Q_INVOKABLE void openTerms();
    // Opens a web page or mail link with the desktop's handler; any other address is refused.
    void openLink(const QString& url);

Q_SIGNALS:
    void cardChanged();
    void copiedChanged();
    void sheetChanged();

private:
    void setCopied(bool copied);
    void dismissAcknowledgements();
    void dismissPrivacyDetails();

    AboutEnvironment environment_;
    QString versionText_;
    AboutUpdateLine updateLine_;
    QString privacySummary_;
    QList<AboutPillarItem> pillars_;
    QString supportMailUrl_;
    bool copied_ = false;
    // One wait per copy; the first to end clears the mark.
    std::vector<Subscription> copyResets_;
    std::unique_ptr<AcknowledgementsViewModel> acknowledgements_;
    std::unique_ptr<PrivacyDetailsViewModel> privacyDetails_;
};

}  // namespace korvane::app
