#include "island/views/notices/island_inline_notice_view_model.h"

#include "core/format/format_locale.h"
#include "island/island_model.h"

namespace korvane {

IslandNoticeTextContext IslandInlineNoticeViewModel::currentTextContext() {
    return {std::chrono::system_clock::now(), userFormatLocale(), {}};
}

IslandInlineNoticeViewModel::IslandInlineNoticeViewModel(std::optional<IslandNotice> notice,
                                                         TextContext context, QObject* parent)
    : QObject(parent), context_(std::move(context)) {
    setNotice(std::move(notice));
}

IslandInlineNoticeViewModel::IslandInlineNoticeViewModel(IslandModel& model, TextContext context,
                                                         QObject* parent)
    : QObject(parent), context_(std::move(context)) {
    watch_ = model.inlineNotice.subscribe(
        [this](const std::optional<IslandNotice>& notice) { setNotice(notice); }, true);
}

void IslandInlineNoticeViewModel::setNotice(std::optional<IslandNotice> notice) {
    notice_ = std::move(notice);
    level_.reset();
    symbol_.clear();
    text_.clear();
    if (notice_) {
        if (const auto* level = std::get_if<IslandLevel>(&notice_->content))
            level_ = *level;
        symbol_ = QString::fromStdString(islandInlineNoticeSymbol(*notice_));
        text_ = QString::fromStdString(islandInlineNoticeText(*notice_, context_()));
    }
    emit noticeChanged();
}

}  // namespace korvane

#include "moc_island_inline_notice_view_model.cpp"
