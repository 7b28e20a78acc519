#pragma once

// IslandChatRowsModel: the rows of the chat page's conversation as a list model, one per
// IslandChatItem, identified by the item's id: a typed question (a bubble), a picture with its
// thumbnail, a picture that is not at hand (a placeholder, also for a picture whose preview no
// longer decodes), or an answer with its meta line and copy look. A new list is told as the rows
// inserted, removed or changed, and a kept row is told only when what it shows changed, so an
// answer row whose text, model and size stay is not rebuilt while another answer streams in.
// Main thread.

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QImage>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "assistant/island_chat/island_chat_item.h"

namespace korvane {

class IslandChatRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chat page's conversation")

public:
    // What a row shows, as QML compares its kind (IslandChatRowsModel.Reply, ...): a typed
    // question, a picture, a picture that is not at hand, or an answer.
    enum class Kind { Message, Picture, Missing, Reply };
    Q_ENUM(Kind)

    enum Role {
        KindRole = Qt::UserRole + 1,  // a Kind
        RowIdRole,
        TextRole,
        MetaRole,
        CopiedRole,
        LabelRole,  // a picture's source, or the placeholder's text
        ThumbnailRole,
        ThumbnailAspectRole,  // height per width
        TextSizeRole,
    };

    struct Looks {
        // Whether an answer's copy button shows "Copied".
        std::function<bool(const Uuid&)> copied;
        // The stored pictures being read back.
        std::function<const std::set<Uuid>&()> loading;
        std::function<double()> textSize;
    };

    explicit IslandChatRowsModel(Looks looks, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Takes the new list and tells what came, went or changed.
    void setItems(std::vector<IslandChatItem> items);
    // Tells every row again whose look may have changed (the copy looks, the loading pictures,
    // the text size); rows that look the same are not told.
    void refreshLooks();

    const std::vector<IslandChatItem>& items() const { return items_; }
    // The row of an item id; none when it is not listed.
    std::optional<int> rowOf(const Uuid& id) const;

    // Rows told as changed since the model was made.
    std::size_t changedRowsForTest() const { return changedRows_; }

private:
    // What a row shows, to tell which rows changed.
    struct RowKey {
        Uuid id;
        Kind kind = Kind::Message;
        std::size_t textHash = 0;
        std::string model;
        std::optional<Uuid> pictureID;
        bool loading = false;
        bool copied = false;
        double textSize = 0;
        bool operator==(const RowKey&) const = default;
    };
    RowKey keyOf(const IslandChatItem& item) const;
    Kind kindOf(const IslandChatItem& item) const;
    // The decoded preview of a picture; null when it does not decode.
    const QImage& thumbnail(const AssistantScreenshot& picture) const;
    void refresh(std::size_t row);

    Looks looks_;
    std::vector<IslandChatItem> items_;
    std::vector<RowKey> keys_;
    mutable std::map<Uuid, QImage> thumbnails_;
    std::size_t changedRows_ = 0;
};

}  // namespace korvane
