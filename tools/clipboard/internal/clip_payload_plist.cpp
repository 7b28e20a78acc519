#include "tools/clipboard/internal/clip_payload_plist.h"

#include <cstdint>
#include <vector>

namespace korvane::internal {

namespace {

constexpr std::string_view kPlistMagic = "bplist00";
constexpr std::size_t kTrailerSize = 32;

// Object markers of the binary format (high nibble), the low nibble holding a count below 15.
constexpr unsigned kIntMarker = 0x1;
constexpr unsigned kDataMarker = 0x4;
constexpr unsigned kAsciiMarker = 0x5;
constexpr unsigned kArrayMarker = 0xA;
constexpr unsigned kDictMarker = 0xD;

void appendBigEndian(std::string& out, std::uint64_t value, unsigned width) {
    for (unsigned i = width; i-- > 0;)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void appendMarker(std::string& out, unsigned marker, std::uint64_t count) {
    if (count < 15) {
        out += static_cast<char>((marker << 4) | count);
        return;
    }
    out += static_cast<char>((marker << 4) | 0xF);
    out += static_cast<char>((kIntMarker << 4) | 3);  // an 8-byte integer
    appendBigEndian(out, count, 8);
}

// Writes objects in order; each object's offset is noted.
class PlistWriter {
public:
    void begin() { offsets_.push_back(body_.size() + kPlistMagic.size()); }
    std::string& body() { return body_; }

    std::string finish(std::uint64_t topObject, unsigned refSize) const {
        std::string out(kPlistMagic);
        out += body_;
        const std::uint64_t tableOffset = out.size();
        const unsigned offsetSize = 8;
        for (const std::uint64_t offset : offsets_)
            appendBigEndian(out, offset, offsetSize);
        out.append(6, '\0');
        out += static_cast<char>(offsetSize);
        out += static_cast<char>(refSize);
        appendBigEndian(out, offsets_.size(), 8);
        appendBigEndian(out, topObject, 8);
        appendBigEndian(out, tableOffset, 8);
        return out;
    }

private:
    std::string body_;
    std::vector<std::uint64_t> offsets_;
};

class PlistReader {
public:
    static std::optional<PlistReader> open(std::string_view bytes) {
        if (bytes.size() < kPlistMagic.size() + kTrailerSize || !bytes.starts_with(kPlistMagic))
            return std::nullopt;
        PlistReader reader(bytes);
        const std::string_view trailer = bytes.substr(bytes.size() - kTrailerSize);
        reader.offsetSize_ = static_cast<unsigned char>(trailer[6]);
        reader.refSize_ = static_cast<unsigned char>(trailer[7]);
        const auto count = reader.bigEndian(bytes.size() - kTrailerSize + 8, 8);
        const auto top = reader.bigEndian(bytes.size() - kTrailerSize + 16, 8);
        const auto table = reader.bigEndian(bytes.size() - kTrailerSize + 24, 8);
        const auto valid = [](unsigned size) { return size >= 1 && size <= 8; };
        if (!count || !top || !table || !valid(reader.offsetSize_) || !valid(reader.refSize_))
            return std::nullopt;
        const std::size_t tableEnd = bytes.size() - kTrailerSize;
        if (*table < kPlistMagic.size() || *table > tableEnd || *count == 0 ||
            *count > (tableEnd - *table) / reader.offsetSize_ || *top >= *count) {
            return std::nullopt;
        }
        reader.objectCount_ = *count;
        reader.tableOffset_ = *table;
        reader.top_ = *top;
        return reader;
    }

    std::uint64_t top() const { return top_; }

    // The object's marker, its count and where its content begins.
    struct Header {
        unsigned marker;
        std::uint64_t count;
        std::size_t content;
    };
    std::optional<Header> header(std::uint64_t object) const {
        if (object >= objectCount_)
            return std::nullopt;
        const auto offset = bigEndian(tableOffset_ + object * offsetSize_, offsetSize_);
        if (!offset || *offset < kPlistMagic.size() || *offset >= tableOffset_)
            return std::nullopt;
        const unsigned byte = static_cast<unsigned char>(bytes_[*offset]);
        Header header{byte >> 4u, byte & 0xFu, static_cast<std::size_t>(*offset) + 1};
        if (header.count == 0xF) {
            if (header.content >= tableOffset_)
                return std::nullopt;
            const auto sizeByte = static_cast<unsigned char>(bytes_[header.content]);
            if ((sizeByte >> 4u) != kIntMarker || (sizeByte & 0xFu) > 3)
                return std::nullopt;
            const unsigned width = 1u << (sizeByte & 0xFu);
            const auto count = bigEndian(header.content + 1, width);
            if (!count)
                return std::nullopt;
            header.count = *count;
            header.content += 1 + width;
        }
        return header;
    }

    // The bytes of a data or ASCII string object of `marker`.
    std::optional<std::string_view> bytesOf(std::uint64_t object, unsigned marker) const {
        const auto found = header(object);
        if (!found || found->marker != marker || found->content > tableOffset_ ||
            found->count > tableOffset_ - found->content) {
            return std::nullopt;
        }
        return bytes_.substr(found->content, found->count);
    }

    // The references of an array (or, doubled, a dictionary).
    std::optional<std::vector<std::uint64_t>> references(std::uint64_t object,
                                                         unsigned marker) const {
        const auto found = header(object);
        if (!found || found->marker != marker)
            return std::nullopt;
        const std::uint64_t count = marker == kDictMarker ? found->count * 2 : found->count;
        if (found->content > tableOffset_ || count > (tableOffset_ - found->content) / refSize_)
            return std::nullopt;
        std::vector<std::uint64_t> refs;
        refs.reserve(count);
        for (std::uint64_t i = 0; i < count; ++i) {
            const auto ref = bigEndian(found->content + i * refSize_, refSize_);
            if (!ref || *ref >= objectCount_)
                return std::nullopt;
            refs.push_back(*ref);
        }
        return refs;
    }

    // A dictionary with ASCII keys: the value of `key`.
    std::optional<std::uint64_t> valueOf(std::uint64_t dictionary, std::string_view key) const {
        const auto refs = references(dictionary, kDictMarker);
        if (!refs)
            return std::nullopt;
        const std::size_t half = refs->size() / 2;
        for (std::size_t i = 0; i < half; ++i) {
            if (bytesOf((*refs)[i], kAsciiMarker) == key)
                return (*refs)[half + i];
        }
        return std::nullopt;
    }

private:
    explicit PlistReader(std::string_view bytes) : bytes_(bytes) {}

    std::optional<std::uint64_t> bigEndian(std::size_t at, unsigned width) const {
        if (at > bytes_.size() || width > bytes_.size() - at)
            return std::nullopt;
        std::uint64_t value = 0;
        for (unsigned i = 0; i < width; ++i)
            value = (value << 8) | static_cast<unsigned char>(bytes_[at + i]);
        return value;
    }

    std::string_view bytes_;
    unsigned offsetSize_ = 0;
    unsigned refSize_ = 0;
    std::uint64_t objectCount_ = 0;
    std::size_t tableOffset_ = 0;
    std::uint64_t top_ = 0;
};

}  // namespace

std::optional<std::string> encodeClipPayloadPlist(const ClipPayload& whole) {
    ClipPayload payload;
    for (const auto& item : whole.items) {
        auto& kept = payload.items.emplace_back();
        for (const auto& representation : item)
            if (clip_types::isStoredType(representation.type))
                kept.push_back(representation);
    }
    // Objects: 0 the top dictionary, 1 "items", 2 "type", 3 "data", 4 the items array, then per
    // item its array, and per representation its dictionary, type string and data.
    std::size_t objects = 5;
    for (const auto& item : payload.items)
        objects += 1 + 3 * item.size();
    constexpr unsigned refSize = 4;
    if (objects > 0xFFFFFFFFu)
        return std::nullopt;
    PlistWriter writer;
    std::string& body = writer.body();
    const auto ascii = [&](std::string_view text) {
        writer.begin();
        appendMarker(body, kAsciiMarker, text.size());
        body += text;
    };
    writer.begin();
    appendMarker(body, kDictMarker, 1);
    appendBigEndian(body, 1, refSize);
    appendBigEndian(body, 4, refSize);
    ascii("items");
    ascii("type");
    ascii("data");
    // Items array, whose item arrays follow it in order.
    std::uint64_t next = 5;
    writer.begin();
    appendMarker(body, kArrayMarker, payload.items.size());
    std::vector<std::uint64_t> itemObjects;
    for (const auto& item : payload.items) {
        itemObjects.push_back(next);
        appendBigEndian(body, next, refSize);
        next += 1 + 3 * item.size();
    }
    for (std::size_t i = 0; i < payload.items.size(); ++i) {
        const auto& item = payload.items[i];
        writer.begin();
        appendMarker(body, kArrayMarker, item.size());
        for (std::size_t r = 0; r < item.size(); ++r)
            appendBigEndian(body, itemObjects[i] + 1 + 3 * r, refSize);
        for (std::size_t r = 0; r < item.size(); ++r) {
            const std::uint64_t dictionary = itemObjects[i] + 1 + 3 * r;
            writer.begin();
            appendMarker(body, kDictMarker, 2);
            appendBigEndian(body, 2, refSize);
            appendBigEndian(body, 3, refSize);
            appendBigEndian(body, dictionary + 1, refSize);
            appendBigEndian(body, dictionary + 2, refSize);
            ascii(item[r].type);
            writer.begin();
            appendMarker(body, kDataMarker, item[r].data.size());
            body += item[r].data;
        }
    }
    return writer.finish(0, refSize);
}

std::optional<ClipPayload> decodeClipPayloadPlist(std::string_view bytes) {
    const auto reader = PlistReader::open(bytes);
    if (!reader)
        return std::nullopt;
    const auto itemsObject = reader->valueOf(reader->top(), "items");
    const auto items = itemsObject ? reader->references(*itemsObject, kArrayMarker) : std::nullopt;
    if (!items)
        return std::nullopt;
    ClipPayload payload;
    for (const std::uint64_t itemObject : *items) {
        const auto representations = reader->references(itemObject, kArrayMarker);
        if (!representations)
            return std::nullopt;
        ClipPayload::Item item;
        for (const std::uint64_t representation : *representations) {
            const auto type = reader->valueOf(representation, "type");
            const auto data = reader->valueOf(representation, "data");
            const auto typeText = type ? reader->bytesOf(*type, kAsciiMarker) : std::nullopt;
            const auto dataBytes = data ? reader->bytesOf(*data, kDataMarker) : std::nullopt;
            if (!typeText || !dataBytes)
                return std::nullopt;
            if (clip_types::isStoredType(*typeText))
                item.push_back({std::string(*typeText), std::string(*dataBytes)});
        }
        payload.items.push_back(std::move(item));
    }
    return payload;
}

}  // namespace korvane::internal
