#include "app/about/privacy/privacy_details_view_model.h"

namespace korvane::app {
namespace {

QString privacyQt(const std::string& text) {
    return QString::fromStdString(text);
}

PrivacyDetailsViewModel::Tone privacyTone(PrivacyStatusTone tone) {
    switch (tone) {
        case PrivacyStatusTone::leaves:
            return PrivacyDetailsViewModel::Leaves;
        case PrivacyStatusTone::stays:
            return PrivacyDetailsViewModel::Stays;
        case PrivacyStatusTone::secondary:
            break;
    }
    return PrivacyDetailsViewModel::Secondary;
}

PrivacyDetailsRowItem privacyRowItem(const PrivacyDetailsRow& row) {
    PrivacyDetailsRowItem item{.symbol = privacyQt(row.symbol),
                               .title = privacyQt(row.title),
                               .text = privacyQt(row.text),
                               .status = privacyQt(row.status.value_or("")),
                               .statusTone = privacyTone(row.statusTone)};
    for (const auto& line : row.detail)
        item.detail.append(privacyQt(line));
    return item;
}

}  // namespace

PrivacyDetailsViewModel::PrivacyDetailsViewModel(const PrivacyReport& report,
                                                 const PrivacyDetailsFacts& facts,
                                                 const std::string& locale,
                                                 std::function<void()> dismiss, QObject* parent)
    : QObject(parent), dismiss_(std::move(dismiss)) {
    for (const auto& section : privacyDetailsSections(report, facts, locale)) {
        PrivacyDetailsSectionItem item{.title = privacyQt(section.title),
                                       .footnote = privacyQt(section.footnote.value_or(""))};
        for (const auto& row : section.rows)
            item.rows.append(privacyRowItem(row));
        sections_.append(item);
    }
}

void PrivacyDetailsViewModel::done() {
    if (dismiss_)
        dismiss_();
}

}  // namespace korvane::app

#include "moc_privacy_details_view_model.cpp"
