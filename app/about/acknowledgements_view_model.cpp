#include "app/about/acknowledgements_view_model.h"

#include <QFile>
#include <QStringDecoder>

#include "app/about/acknowledgements/acknowledgements.h"
#include "app/about/acknowledgements/license_text.h"
#include "core/logger.h"
#include "ui/text/qt_string.h"

namespace korvane::app {

namespace {

AcknowledgementRowItem rowItem(const AcknowledgementRow& row) {
    return {.symbol = ui::qtString(row.symbol),
            .name = ui::qtString(row.name),
            .detail = ui::qtString(row.detail),
            .basedOn = ui::qtString(row.basedOn),
            .licenseName = ui::qtString(row.licenseName),
            .hasLicenseLink = row.component.has_value() || !row.licenseUrl.empty()};
}

bool isWebAddress(const QString& url) {
    return url.startsWith(QLatin1String("https://")) || url.startsWith(QLatin1String("http://"));
}

}  // namespace

QString readLicenseText(const QString& folder, BundledLicense license) {
    QFile file(folder + QLatin1Char('/') + ui::qtString(bundledLicenseFileName(license)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return {};
    return text;
}

AcknowledgementsViewModel::AcknowledgementsViewModel(AboutEnvironment environment,
                                                     std::function<void()> dismiss, QObject* parent)
    : QObject(parent),
      environment_(std::move(environment)),
      dismiss_(std::move(dismiss)),
      sections_(acknowledgementSections(environment_.speechModels(), environment_.polishModels())) {
    for (const auto& section : sections_) {
        AcknowledgementSectionItem item{.title = ui::qtString(section.title),
                                        .footnote = ui::qtString(section.footnote)};
        for (const auto& row : section.rows)
            item.rows.append(rowItem(row));
        sectionList_.append(item);
    }
}

QString AcknowledgementsViewModel::licenseTitle() const {
    if (!shownLicense_)
        return {};
    return ui::qtString(std::string(bundledLicenseInfo(*shownLicense_).name));
}

QString AcknowledgementsViewModel::homePageUrl() const {
    if (!shownLicense_)
        return {};
    return ui::qtString(std::string(bundledLicenseInfo(*shownLicense_).homePage));
}

QString AcknowledgementsViewModel::homePageLabel() const {
    if (!shownLicense_)
        return {};
    const auto address = bundledLicenseInfo(*shownLicense_).homePage;
    return address.empty() ? QString() : ui::qtString(webAddressLabel(address));
}

void AcknowledgementsViewModel::viewLicense(int index) {
    if (index < 0 || index >= static_cast<int>(kAllBundledLicenses.size()))
        return;
    shownLicense_ = kAllBundledLicenses[static_cast<std::size_t>(index)];
    const QString collected =
        readLicenseText(ui::qtString(environment_.licenseFolder), *shownLicense_);
    licenseText_ =
        ui::qtString(unwrappedLicenseText(shownLicenseText(collected.toStdString())));
    Q_EMIT pageChanged();
}

void AcknowledgementsViewModel::openLicense(int section, int row) {
    if (section < 0 || section >= static_cast<int>(sections_.size()))
        return;
    const auto& rows = sections_[static_cast<std::size_t>(section)].rows;
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    const AcknowledgementRow& entry = rows[static_cast<std::size_t>(row)];
    if (entry.component) {
        viewLicense(static_cast<int>(*entry.component));
    } else if (!entry.licenseUrl.empty()) {
        openLink(ui::qtString(entry.licenseUrl));
    }
}

void AcknowledgementsViewModel::openHomePage() {
    if (const QString url = homePageUrl(); !url.isEmpty())
        openLink(url);
}

void AcknowledgementsViewModel::back() {
    if (!shownLicense_)
        return;
    shownLicense_.reset();
    licenseText_.clear();
    Q_EMIT pageChanged();
}

void AcknowledgementsViewModel::done() {
    if (dismiss_)
        dismiss_();
}

void AcknowledgementsViewModel::openLink(const QString& url) {
    if (!isWebAddress(url))
        return;
    if (auto opened = environment_.workspace.open(url.toStdString()); !opened) {
        Logger("app", "Acknowledgements")
            .warning("Could not open a link: {}", opened.error().message);
    }
}

}  // namespace korvane::app

#include "moc_acknowledgements_view_model.cpp"
