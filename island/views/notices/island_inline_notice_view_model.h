#pragma once

// IslandInlineNoticeViewModel: the inline notice as QML draws it: for a volume or brightness level
// its symbol and a bar of 16 segments (dimmed while muted), for every other kind its symbol and
// its one-line text (island_inline_notice_text.h). It follows the island model's inline notice,
// or shows a notice it is given. Texts reach QML as plain text. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "core/observable.h"
#include "island/notices/island_inline_notice_text.h"
#include "island/notices/island_notice.h"

namespace korvane {

class IslandModel;

class IslandInlineNoticeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's views")
    Q_PROPERTY(bool shown READ shown NOTIFY noticeChanged)
    Q_PROPERTY(bool isLevel READ isLevel NOTIFY noticeChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY noticeChanged)
    Q_PROPERTY(QString text READ text NOTIFY noticeChanged)
    Q_PROPERTY(int litSegments READ litSegments NOTIFY noticeChanged)
    Q_PROPERTY(int segmentCount READ segmentCount CONSTANT)
    Q_PROPERTY(double level READ level NOTIFY noticeChanged)
    Q_PROPERTY(bool dimmed READ dimmed NOTIFY noticeChanged)

public:
    // Where the texts are made, asked at each change: the moment, locale and time zone.
    using TextContext = std::function<IslandNoticeTextContext()>;

    // The program's: the system clock, the interface locale, the process's time zone.
    static IslandNoticeTextContext currentTextContext();

    // Shows `notice`, or nothing.
    explicit IslandInlineNoticeViewModel(std::optional<IslandNotice> notice = std::nullopt,
                                         TextContext context = currentTextContext,
                                         QObject* parent = nullptr);
    // Follows the model's inline notice; `model` outlives the view model.
    explicit IslandInlineNoticeViewModel(IslandModel& model,
                                         TextContext context = currentTextContext,
                                         QObject* parent = nullptr);

    void setNotice(std::optional<IslandNotice> notice);

    bool shown() const { return notice_.has_value(); }
    bool isLevel() const { return level_.has_value(); }
    QString symbol() const { return symbol_; }
    QString text() const { return text_; }
    int litSegments() const { return level_ ? islandLevelLitSegments(level_->value) : 0; }
    int segmentCount() const { return kIslandLevelSegments; }
    double level() const { return level_ ? level_->value : 0; }
    bool dimmed() const { return level_ && level_->isMuted; }

signals:
    void noticeChanged();

private:
    TextContext context_;
    std::optional<IslandNotice> notice_;
    std::optional<IslandLevel> level_;
    QString symbol_;
    QString text_;
    Subscription watch_;
};

}  // namespace korvane
