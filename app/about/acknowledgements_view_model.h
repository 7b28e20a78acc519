#pragma once

// AcknowledgementsViewModel: the Acknowledgements sheet over the About window. It has two pages,
// the list and the licence text of one component; it always starts on the list. "Done" on either
// page calls the dismiss action the presenter gave it. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "app/about/about_environment.h"
#include "app/about/acknowledgements/acknowledgements.h"
#include "app/about/acknowledgements/bundled_license.h"

namespace korvane::app {

// A row of the sheet: its symbol, name, detail, what it is based on, its licence's name, and
// whether it shows "View License".
struct AcknowledgementRowItem {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString basedOn MEMBER basedOn)
    Q_PROPERTY(QString licenseName MEMBER licenseName)
    Q_PROPERTY(bool hasLicenseLink MEMBER hasLicenseLink)

public:
    QString symbol;
    QString name;
    QString detail;
    QString basedOn;
    QString licenseName;
    bool hasLicenseLink = false;

    bool operator==(const AcknowledgementRowItem&) const = default;
};

// A section of the sheet: its title, its rows and its footnote.
struct AcknowledgementSectionItem {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString footnote MEMBER footnote)
    Q_PROPERTY(QList<korvane::app::AcknowledgementRowItem> rows MEMBER rows)

public:
    QString title;
    QString footnote;
    QList<AcknowledgementRowItem> rows{};

    bool operator==(const AcknowledgementSectionItem&) const = default;
};

class AcknowledgementsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the About window")

    // A row with hasLicenseLink shows "View License", which runs openLicense() with its place.
    Q_PROPERTY(QList<korvane::app::AcknowledgementSectionItem> sections READ sections CONSTANT)
    Q_PROPERTY(bool showingLicense READ showingLicense NOTIFY pageChanged)
    Q_PROPERTY(QString licenseTitle READ licenseTitle NOTIFY pageChanged)
    Q_PROPERTY(QString licenseText READ licenseText NOTIFY pageChanged)
    // The component's home page and its link label; empty when it has none.
    Q_PROPERTY(QString homePageUrl READ homePageUrl NOTIFY pageChanged)
    Q_PROPERTY(QString homePageLabel READ homePageLabel NOTIFY pageChanged)

public:
    AcknowledgementsViewModel(AboutEnvironment environment, std::function<void()> dismiss,
                              QObject* parent = nullptr);

    QList<AcknowledgementSectionItem> sections() const { return sectionList_; }
    bool showingLicense() const { return shownLicense_.has_value(); }
    QString licenseTitle() const;
    QString licenseText() const { return licenseText_; }
    QString homePageUrl() const;
    QString homePageLabel() const;
    std::optional<BundledLicense> shownLicense() const { return shownLicense_; }

    // "View License" of row `row` of section `section`: a component's licence page in the
    // sheet, a model's licence on the web; nothing for a row without a licence link.
    Q_INVOKABLE void openLicense(int section, int row);
    // The shown component's home page, in the user's browser.
    Q_INVOKABLE void openHomePage();
    Q_INVOKABLE void back();
    Q_INVOKABLE void done();

    // Shows the licence page of component `index` (its place in the component list).
    void viewLicense(int index);
    // Opens a licence or home page in the user's browser; only web addresses are opened.
    void openLink(const QString& url);

Q_SIGNALS:
    void pageChanged();

private:
    AboutEnvironment environment_;
    std::function<void()> dismiss_;
    std::vector<AcknowledgementSection> sections_;
    QList<AcknowledgementSectionItem> sectionList_;
    std::optional<BundledLicense> shownLicense_;
    QString licenseText_;
};

// The licence text of a component from `folder`: empty when the file is missing or not UTF-8.
QString readLicenseText(const QString& folder, BundledLicense license);

}  // namespace korvane::app
