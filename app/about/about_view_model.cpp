#include "app/about/about_view_model.h"

#include <QColor>

#include "app/about/about_card.h"
#include "core/localized.h"
#include "core/logger.h"
#include "ui/text/qt_string.h"

namespace korvane::app {

namespace {

constexpr double kCopiedMarkSeconds = 1.6;

QList<AboutPillarItem> pillarList(const IslandFeatures& available) {
    QList<AboutPillarItem> pillars;
    for (AboutPillar pillar : kAllAboutPillars) {
        const AboutTint tint = aboutPillarTint(pillar);
        AboutPillarItem item{.pillar = ui::qtString(aboutPillarRawValue(pillar)),
                             .title = ui::qtString(aboutPillarTitle(pillar)),
                             .subtitle = ui::qtString(aboutPillarSubtitle(pillar)),
                             .symbol = ui::qtString(aboutPillarSymbol(pillar)),
                             .tint = QColor::fromRgbF(
                                 static_cast<float>(tint.red), static_cast<float>(tint.green),
                                 static_cast<float>(tint.blue), static_cast<float>(tint.opacity)),
                             .features = {}};
        for (const auto& feature : aboutPillarFeatures(pillar, available)) {
            item.features.append({.id = ui::qtString(feature.id()),
                                  .title = ui::qtString(feature.title),
                                  .symbol = ui::qtString(feature.symbol)});
        }
        pillars.append(item);
    }
    return pillars;
}

bool isCardLink(const QString& url) {
    return url.startsWith(QLatin1String("https://")) || url.startsWith(QLatin1String("http://")) ||
           url.startsWith(QLatin1String("mailto:"));
}

const Logger& aboutViewModelLogger() {
    static const Logger instance("app", "AboutWindow");
    return instance;
}

}  // namespace

AboutViewModel::AboutViewModel(AboutEnvironment environment, QObject* parent)
    : QObject(parent), environment_(std::move(environment)) {
    refresh();
}

AboutViewModel::~AboutViewModel() = default;

void AboutViewModel::refresh() {
    const Bundle& bundle = *environment_.bundle;
    versionText_ = ui::qtString(aboutVersionText(bundle));
    const UpdateSource* updater = environment_.updater;
    updateLine_ = updater ? aboutUpdateLine(updater->available(),
                                            aboutUpdateStatus(updater->foundVersion(),
                                                              updater->lastUpdateCheckDate()),
                                            environment_.mainQueue.clock().now())
                          : AboutUpdateLine{};
    privacySummary_ = ui::qtString(environment_.privacySummary());
    pillars_ = pillarList(
        IslandFeatures{IslandFeatures::weatherEntitled(), environment_.songRecognitionOffered()});
    supportMailUrl_ =
        ui::qtString(app::supportMailUrl(AboutProduct::kSupportAddress, bundle, supportDetails()));
    Q_EMIT cardChanged();
}

std::string AboutViewModel::supportDetails() const {
    return app::supportDetails(*environment_.bundle, environment_.hostInfo.facts(),
                               environment_.speechModelName(), environment_.engineUses(),
                               environment_.interfaceLanguage());
}

QString AboutViewModel::copySymbol() const {
    return copied_ ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc");
}

QString AboutViewModel::copyTooltip() const {
    return ui::qtString(
        copied_ ? localized("AboutViewModel", "Copied")
                : localized("AboutViewModel", "Copy version and system details for support"));
}

QString AboutViewModel::productName() const {
    return ui::qtString(AboutProduct::kName);
}
QUrl AboutViewModel::iconSource() const {
    return QUrl(QStringLiteral("image://svg/app_icon.svg"));
}
QString AboutViewModel::supportAddress() const {
    return ui::qtString(AboutProduct::kSupportAddress);
}
QString AboutViewModel::webDomain() const {
    return ui::qtString(AboutProduct::kWebDomain);
}
QString AboutViewModel::tagline() const {
    return ui::qtString(AboutProduct::tagline());
}
QString AboutViewModel::localSpeechText() const {
    return ui::qtString(AboutProduct::localSpeech());
}
QString AboutViewModel::legalNotice() const {
    return ui::qtString(AboutProduct::legalNotice());
}

void AboutViewModel::copyDiagnostics() {
    environment_.pasteboard.clear();
    environment_.pasteboard.writeText(supportDetails());
    setCopied(true);
    // Earlier waits keep running: each copy starts its own, and the first to end clears the mark.
    copyResets_.push_back(
        environment_.mainQueue.after(seconds(kCopiedMarkSeconds), [this] { setCopied(false); }));
}

void AboutViewModel::setCopied(bool copied) {
    if (copied_ == copied)
        return;
    copied_ = copied;
    Q_EMIT copiedChanged();
}

void AboutViewModel::checkForUpdates() {
    if (environment_.updater && environment_.updater->available())
        environment_.updater->checkForUpdates();
}

void AboutViewModel::open(const QString& pillar) {
    const auto which = aboutPillarFromRawValue(pillar.toStdString());
    if (!which)
        return;
    switch (*which) {
        case AboutPillar::voice:
            if (environment_.island && environment_.island->hasStarted())
                environment_.island->openQuickControls();
            break;
        case AboutPillar::ai:
            environment_.showAssistantPanel();
            break;
        case AboutPillar::island:
            if (environment_.island)
                environment_.island->openIsland();
            break;
    }
}

void AboutViewModel::showPrivacyDetails() {
    if (!environment_.privacyReport)
        return;
    privacyDetails_ = std::make_unique<PrivacyDetailsViewModel>(
        environment_.privacyReport(), environment_.privacyFacts(), environment_.locale(),
        [this] { dismissPrivacyDetails(); }, this);
    Q_EMIT sheetChanged();
}

void AboutViewModel::dismissPrivacyDetails() {
    // The sheet's own button calls this; delete it once the call has returned to QML.
    if (auto* sheet = privacyDetails_.release())
        sheet->deleteLater();
    Q_EMIT sheetChanged();
}

void AboutViewModel::showAcknowledgements() {
    // A new sheet each time, so it always opens on its list page.
    acknowledgements_ = std::make_unique<AcknowledgementsViewModel>(
        environment_, [this] { dismissAcknowledgements(); }, this);
    Q_EMIT sheetChanged();
}

void AboutViewModel::dismissAcknowledgements() {
    // The sheet's own button calls this; delete it once the call has returned to QML.
    if (auto* sheet = acknowledgements_.release())
        sheet->deleteLater();
    Q_EMIT sheetChanged();
}

void AboutViewModel::openWebSite() {
    openLink(ui::qtString(AboutProduct::kWebSite));
}
void AboutViewModel::mailSupport() {
    openLink(supportMailUrl_);
}
void AboutViewModel::openPrivacyPolicy() {
    openLink(ui::qtString(AboutProduct::kPrivacyPage));
}
void AboutViewModel::openTerms() {
    openLink(ui::qtString(AboutProduct::kTermsPage));
}

void AboutViewModel::openLink(const QString& url) {
    if (!isCardLink(url))
        return;
    if (auto opened = environment_.workspace.open(url.toStdString()); !opened) {
        aboutViewModelLogger().warning("Could not open a link: {}", opened.error().message);
    }
}

}  // namespace korvane::app

#include "moc_about_view_model.cpp"
