#include "app/privacy_details_view_model.h"

#include <QVariantMap>

namespace korvane::app {
namespace {

QString privacyQt(const std::string& text) {
    return QString::fromStdString(text);
}

QString toneName(PrivacyStatusTone tone) {
    switch (tone) {
        case PrivacyStatusTone::leaves:
            return QStringLiteral("leaves");
        case PrivacyStatusTone::stays:
            return QStringLiteral("stays");
        case PrivacyStatusTone::secondary:
            break;
    }
    return QStringLiteral("secondary");
}

QVariantMap privacyRowMap(const PrivacyDetailsRow& row) {
    QStringList detail;
    for (const auto& line : row.detail)
        detail.append(privacyQt(line));
    return {
        {QStringLiteral("symbol"), privacyQt(row.symbol)},
        {QStringLiteral("title"), privacyQt(row.title)},
        {QStringLiteral("text"), privacyQt(row.text)},
        {QStringLiteral("detail"), detail},
        {QStringLiteral("status"), privacyQt(row.status.value_or(""))},
        {QStringLiteral("statusTone"), toneName(row.statusTone)},
    };
}

}  // namespace

PrivacyDetailsViewModel::PrivacyDetailsViewModel(const PrivacyReport& report,
                                                 const PrivacyDetailsFacts& facts,
                                                 const std::string& locale,
                                                 std::function<void()> dismiss, QObject* parent)
    : QObject(parent), dismiss_(std::move(dismiss)) {
    for (const auto& section : privacyDetailsSections(report, facts, locale)) {
        QVariantList rows;
        for (const auto& row : section.rows)
            rows.append(privacyRowMap(row));
        sections_.append(QVariantMap{
            {QStringLiteral("title"), privacyQt(section.title)},
            {QStringLiteral("footnote"), privacyQt(section.footnote.value_or(""))},
            {QStringLiteral("rows"), rows},
        });
    }
}

void PrivacyDetailsViewModel::done() {
    if (dismiss_)
        dismiss_();
}

}  // namespace korvane::app
