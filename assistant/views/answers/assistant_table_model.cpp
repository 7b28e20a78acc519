#include "assistant/views/answers/assistant_table_model.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cmath>

#include "assistant/answers/answer_table_layout.h"
#include "assistant/views/answers/answer_inline_markup.h"

namespace korvane {
namespace {

constexpr double kHeaderTint = 0.07;
constexpr double kEvenRowTint = 0.03;
constexpr double kHeaderRule = 0.16;
constexpr double kBodyRule = 0.09;

QFont assistantTableCellFont(double size, bool header) {
    QFont font;
    font.setPixelSize(static_cast<int>(std::lround(size)));
    font.setWeight(header ? QFont::DemiBold : QFont::Normal);
    return font;
}

int assistantTableAlignmentFlag(AssistantMarkdown::Table::Alignment alignment) {
    switch (alignment) {
        case AssistantMarkdown::Table::Alignment::center:
            return Qt::AlignHCenter;
        case AssistantMarkdown::Table::Alignment::trailing:
            return Qt::AlignRight;
        case AssistantMarkdown::Table::Alignment::leading:
            break;
    }
    return Qt::AlignLeft;
}

}  // namespace

AssistantTableModel::AssistantTableModel(const AssistantMarkdown::Table& table, const Look& look,
                                         QObject* parent)
    : QObject(parent), table_(table), fontSize_(std::max(look.textSize - 1, 10.0)) {
    std::vector<const std::vector<std::string>*> all{&table_.header};
    for (const auto& row : table_.rows)
        all.push_back(&row);
    const QFont headerFont = assistantTableCellFont(fontSize_, true);
    const QFont bodyFont = assistantTableCellFont(fontSize_, false);
    std::vector<double> longest(table_.header.size(), 0.0);
    for (std::size_t r = 0; r < all.size(); ++r) {
        QStringList cells;
        for (std::size_t c = 0; c < all[r]->size(); ++c) {
            const std::string& text = (*all[r])[c];
            cells.append(QString::fromStdString(
                answerRichText(text, look.monospaceFamily, look.highlightTerm, look.markOpening)));
            if (c < longest.size())
                longest[c] =
                    std::max(longest[c], longestWordWidth(text, r == 0 ? headerFont : bodyFont));
        }
        const bool last = r + 1 == all.size();
        const double fill = r == 0 ? kHeaderTint : (r % 2 == 1 ? 0.0 : kEvenRowTint);
        const double rule = last ? 0.0 : (r == 0 ? kHeaderRule : kBodyRule);
        rows_.append({fill, rule, r == 0, cells});
    }
    for (std::size_t c = 0; c < table_.header.size(); ++c) {
        minimums_.push_back(AnswerTableLayout::minimumWidth(longest[c]));
        minimumWidths_.append(minimums_.back());
        alignments_.append(assistantTableAlignmentFlag(
            c < table_.alignments.size() ? table_.alignments[c]
                                         : AssistantMarkdown::Table::Alignment::leading));
    }
}

QVariantList AssistantTableModel::columnWidths(const QVariantList& natural, double width) const {
    std::vector<double> naturals;
    for (const QVariant& value : natural)
        naturals.push_back(std::ceil(value.toDouble()));
    const std::optional<double> offered = width > 0 ? std::optional<double>(width) : std::nullopt;
    QVariantList widths;
    for (const double w : AnswerTableLayout::columnWidths(naturals, minimums_, offered))
        widths.append(w);
    return widths;
}

double AssistantTableModel::hairline(double devicePixelRatio) {
    return 1.0 / std::max(devicePixelRatio, 1.0);
}

double AssistantTableModel::longestWordWidth(const std::string& text, const QFont& font) {
    // The characters the cell shows: its markup marks do not count.
    const QString shown =
        QTextDocumentFragment::fromHtml(QString::fromStdString(answerRichText(text, "monospace")))
            .toPlainText();
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString& word :
         shown.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, std::ceil(metrics.horizontalAdvance(word)));
    return widest;
}

}  // namespace korvane

#include "moc_assistant_table_model.cpp"
