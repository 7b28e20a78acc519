#pragma once

// AssistantLabelFilterRowModel: the label filter row above the saved sessions as QML draws it: the
// chips in at most two rows (every row once expanded), each with its text, count, colour and
// selected look, the expand or collapse chip and the row's height. The owner hands in the mode's
// label vocabulary, the number of sessions without a label, the mode, a seed width and the filter,
// and listens to filterChanged; the row changes nothing but the filter. QML reports the row's width
// through `measuredWidth`. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assistant/labels/assistant_label_filter_row.h"
#include "assistant/sessions/assistant_session_record.h"
#include "core/observable.h"
#include "core/text/text_measurer.h"
#include "settings/assistant/assistant_label_filter.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

class AppSettings;

// A chip of the filter row: its id, kind (an AssistantLabelFilterRowModel::ChipKind), name, count
// ("" without one), whether it is selected, its colour (a series') and its width.
struct AssistantFilterChipView {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString countText MEMBER countText)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(double width MEMBER width)

public:
    QString id;
    int kind = 0;
    QString name;
    QString countText;
    bool selected = false;
    QColor color;
    double width = 0;

    bool operator==(const AssistantFilterChipView&) const = default;
};

// A line of the filter row: its chips in order.
struct AssistantFilterChipLine {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QList<korvane::AssistantFilterChipView> chips MEMBER chips)

public:
    QList<AssistantFilterChipView> chips;

    bool operator==(const AssistantFilterChipLine&) const = default;
};

class AssistantLabelFilterRowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the sessions sidebar")
    Q_PROPERTY(QList<korvane::AssistantFilterChipLine> rows READ rows NOTIFY layoutChanged)
    Q_PROPERTY(bool overflowing READ overflowing NOTIFY layoutChanged)
    Q_PROPERTY(bool expanded READ expanded NOTIFY layoutChanged)
    Q_PROPERTY(QString expandText READ expandText NOTIFY layoutChanged)
    Q_PROPERTY(QString expandHelp READ expandHelp NOTIFY layoutChanged)
    Q_PROPERTY(double rowHeight READ rowHeight NOTIFY layoutChanged)
    Q_PROPERTY(bool scrolls READ scrolls NOTIFY layoutChanged)
    Q_PROPERTY(double measuredWidth READ measuredWidth WRITE setMeasuredWidth NOTIFY layoutChanged)

public:
    // What a chip is: a series, the sessions without one, or the chip that clears the filter.
    enum class ChipKind { Series, Unlabeled, Clear };
    Q_ENUM(ChipKind)

    // `settings` (the label colours) outlives the model. The measurer sets text in the row's font;
    // none: Noto Sans 10 semibold. `locale` formats the counts; empty: the interface locale.
    AssistantLabelFilterRowModel(AppSettings& settings,
                                 std::unique_ptr<TextMeasurer> measurer = nullptr,
                                 std::string locale = {}, QObject* parent = nullptr);
    ~AssistantLabelFilterRowModel() override;

    void setVocabulary(std::vector<AssistantLabelUsage> vocabulary);
    void setUnlabeledCount(std::int64_t count);
    void setMode(AssistantMode mode);
    void setSeedWidth(double width);
    void setFilter(AssistantLabelFilter filter);
    const AssistantLabelFilter& filter() const { return filter_; }
    const AssistantLabelFilterRow::ChipRows& layout() const { return layout_; }

    QList<AssistantFilterChipLine> rows() const { return rows_; }
    bool overflowing() const { return layout_.overflowing; }
    bool expanded() const { return expanded_; }
    QString expandText() const;
    QString expandHelp() const;
    double rowHeight() const { return AssistantLabelFilterRow::height(layout_.rows.size()); }
    bool scrolls() const { return expanded_ && layout_.rows.size() >= 7; }
    double measuredWidth() const { return measured_.value_or(0); }
    void setMeasuredWidth(double width);

    // A click on the chip with this id.
    Q_INVOKABLE void click(const QString& chipID);
    Q_INVOKABLE void toggleExpanded();

signals:
    void layoutChanged();
    void filterChanged();

private:
    void relayout();

    AppSettings& settings_;
    std::unique_ptr<TextMeasurer> measurer_;
    std::string locale_;
    std::vector<AssistantLabelUsage> vocabulary_;
    std::int64_t unlabeledCount_ = 0;
    AssistantMode mode_ = AssistantMode::liveAnswers;
    double seedWidth_ = 0;
    std::optional<double> measured_;
    bool expanded_ = false;
    AssistantLabelFilter filter_;
    AssistantLabelFilterRow::ChipRows layout_;
    QList<AssistantFilterChipLine> rows_;
    Subscription colors_;
};

}  // namespace korvane
