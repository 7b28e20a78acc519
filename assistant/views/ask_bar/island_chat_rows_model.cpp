#include "assistant/views/ask_bar/island_chat_rows_model.h"

#include <QByteArray>
#include <QString>
#include <functional>

#include "assistant/island_chat/island_chat_answer_row.h"

namespace korvane {

IslandChatRowsModel::IslandChatRowsModel(Looks looks, QObject* parent)
    : QAbstractListModel(parent), looks_(std::move(looks)) {}

int IslandChatRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QHash<int, QByteArray> IslandChatRowsModel::roleNames() const {
    return {{KindRole, "kind"},           {RowIdRole, "rowId"},
            {TextRole, "text"},           {MetaRole, "meta"},
            {CopiedRole, "copied"},       {LabelRole, "label"},
            {ThumbnailRole, "thumbnail"}, {ThumbnailAspectRole, "thumbnailAspect"},
            {TextSizeRole, "textSize"}};
}

const QImage& IslandChatRowsModel::thumbnail(const AssistantScreenshot& picture) const {
    auto found = thumbnails_.find(picture.id);
    if (found == thumbnails_.end())
        found = thumbnails_
                    .emplace(picture.id,
                             QImage::fromData(QByteArray::fromStdString(picture.thumbnail.png)))
                    .first;
    return found->second;
}

IslandChatRowsModel::Kind IslandChatRowsModel::kindOf(const IslandChatItem& item) const {
    if (item.isReply())
        return Kind::Reply;
    const auto& utterance = std::get<AssistantUtterance>(item.payload);
    if (utterance.screenshot)
        // A picture whose preview no longer decodes shows as one that is not at hand.
        return thumbnail(*utterance.screenshot).isNull() ? Kind::Missing : Kind::Picture;
    return utterance.isScreenshotPlaceholder ? Kind::Missing : Kind::Message;
}

IslandChatRowsModel::RowKey IslandChatRowsModel::keyOf(const IslandChatItem& item) const {
    RowKey key;
    key.id = item.id();
    key.kind = kindOf(item);
    if (const auto* answer = std::get_if<AssistantAnswer>(&item.payload)) {
        key.textHash = std::hash<std::string>{}(answer->text);
        key.model = answer->model;
        key.copied = looks_.copied && looks_.copied(answer->id);
        key.textSize = looks_.textSize ? looks_.textSize() : 0;
        return key;
    }
    const auto& utterance = std::get<AssistantUtterance>(item.payload);
    key.textHash = std::hash<std::string>{}(utterance.text);
    if (utterance.screenshot)
        key.pictureID = utterance.screenshot->id;
    if (key.kind == Kind::Missing && !utterance.screenshot && utterance.restoredScreenshotID &&
        looks_.loading)
        key.loading = looks_.loading().contains(*utterance.restoredScreenshotID);
    return key;
}

QVariant IslandChatRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(items_.size()))
        return {};
    const IslandChatItem& item = items_[static_cast<std::size_t>(index.row())];
    const RowKey& key = keys_[static_cast<std::size_t>(index.row())];
    const auto* answer = std::get_if<AssistantAnswer>(&item.payload);
    const auto* utterance = std::get_if<AssistantUtterance>(&item.payload);
    switch (role) {
        case KindRole:
            return static_cast<int>(key.kind);
        case RowIdRole:
            return QString::fromStdString(key.id.toString());
        case TextRole:
            return QString::fromStdString(answer ? answer->text : utterance->text);
        case MetaRole:
            return answer ? QString::fromStdString(IslandChatAnswerRow::of(*answer, 0).metaLine())
                          : QString();
        case CopiedRole:
            return key.copied;
        case LabelRole:
            if (key.kind == Kind::Picture)
                return QString::fromStdString(islandChatPictureLabel(
                    utterance->screenshot->source == AssistantScreenshot::Source::imported));
            if (key.kind == Kind::Missing)
                return QString::fromStdString(islandChatMissingPictureLabel(key.loading));
            return QString();
        case ThumbnailRole:
            return key.kind == Kind::Picture ? thumbnail(*utterance->screenshot) : QImage();
        case ThumbnailAspectRole: {
            if (key.kind != Kind::Picture)
                return 0.0;
            const QImage& image = thumbnail(*utterance->screenshot);
            return image.width() > 0 ? static_cast<double>(image.height()) / image.width() : 0.0;
        }
        case TextSizeRole:
            return key.textSize;
        default:
            return {};
    }
}

void IslandChatRowsModel::setItems(std::vector<IslandChatItem> items) {
    const std::size_t oldCount = items_.size();
    const std::size_t newCount = items.size();
    // The rows kept at the start and at the end, matched by id; what lies between went or came.
    std::size_t prefix = 0;
    while (prefix < oldCount && prefix < newCount && items_[prefix].id() == items[prefix].id())
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < oldCount - prefix && suffix < newCount - prefix &&
           items_[oldCount - 1 - suffix].id() == items[newCount - 1 - suffix].id())
        ++suffix;

    if (oldCount - prefix - suffix > 0) {
        beginRemoveRows({}, static_cast<int>(prefix), static_cast<int>(oldCount - suffix - 1));
        const auto from = static_cast<std::ptrdiff_t>(prefix);
        const auto to = static_cast<std::ptrdiff_t>(oldCount - suffix);
        items_.erase(items_.begin() + from, items_.begin() + to);
        keys_.erase(keys_.begin() + from, keys_.begin() + to);
        endRemoveRows();
    }
    if (newCount - prefix - suffix > 0) {
        beginInsertRows({}, static_cast<int>(prefix), static_cast<int>(newCount - suffix - 1));
        const auto at = static_cast<std::ptrdiff_t>(prefix);
        std::vector<RowKey> added;
        for (std::size_t i = prefix; i < newCount - suffix; ++i)
            added.push_back(keyOf(items[i]));
        items_.insert(items_.begin() + at, items.begin() + at,
                      items.begin() + static_cast<std::ptrdiff_t>(newCount - suffix));
        keys_.insert(keys_.begin() + at, added.begin(), added.end());
        endInsertRows();
    }
    for (std::size_t row = 0; row < newCount; ++row) {
        const bool kept = row < prefix || row >= newCount - suffix;
        if (!kept)
            continue;
        items_[row] = std::move(items[row]);
        refresh(row);
    }
    std::erase_if(thumbnails_, [this](const auto& entry) {
        for (const RowKey& key : keys_)
            if (key.pictureID == entry.first)
                return false;
        return true;
    });
}

void IslandChatRowsModel::refresh(std::size_t row) {
    RowKey key = keyOf(items_[row]);
    if (key == keys_[row])
        return;
    keys_[row] = std::move(key);
    ++changedRows_;
    emit dataChanged(index(static_cast<int>(row)), index(static_cast<int>(row)));
}

void IslandChatRowsModel::refreshLooks() {
    for (std::size_t row = 0; row < items_.size(); ++row)
        refresh(row);
}

std::optional<int> IslandChatRowsModel::rowOf(const Uuid& id) const {
    for (std::size_t row = 0; row < items_.size(); ++row)
        if (items_[row].id() == id)
            return static_cast<int>(row);
    return std::nullopt;
}

}  // namespace korvane

#include "moc_island_chat_rows_model.cpp"
