#include "speech/tts/frontend/sentence_piece_proto.h"

#include <cstring>
#include <string_view>

#include "core/text/utf8_sequence.h"

namespace korvane::speech::SentencePieceProto {

namespace {

// A cursor over one message's bytes.
class WireReader {
public:
    explicit WireReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool atEnd() const { return position_ >= bytes_.size(); }
    std::size_t remaining() const { return bytes_.size() - position_; }

    Result<std::uint64_t, ParseError> varint() {
        std::uint64_t value = 0;
        for (int k = 0; k < 10; ++k) {
            if (atEnd())
                return fail(ParseError::unexpectedEnd);
            const std::uint8_t byte = bytes_[position_++];
            if (k == 9) {
                // The tenth byte holds bit 63 alone and must end the varint.
                if (byte & 0x80)
                    return fail(ParseError::invalidData);
                value |= static_cast<std::uint64_t>(byte & 0x01) << 63;
                return value;
            }
            value |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * k);
            if (!(byte & 0x80))
                return value;
        }
        return fail(ParseError::invalidData);
    }

    Result<std::span<const std::uint8_t>, ParseError> take(std::uint64_t count) {
        if (count > remaining())
            return fail(ParseError::unexpectedEnd);
        const auto taken = bytes_.subspan(position_, static_cast<std::size_t>(count));
        position_ += static_cast<std::size_t>(count);
        return taken;
    }

    // Skips a field's value by its wire type; groups and reserved types are invalid.
    Result<void, ParseError> skip(std::uint64_t wireType) {
        switch (wireType) {
            case 0: {
                auto dropped = varint();
                if (!dropped)
                    return fail(dropped.error());
                return {};
            }
            case 1:
            case 5: {
                auto skipped = take(wireType == 1 ? 8 : 4);
                if (!skipped)
                    return fail(skipped.error());
                return {};
            }
            case 2: {
                auto length = varint();
                if (!length)
                    return fail(length.error());
                auto skipped = take(*length);
                if (!skipped)
                    return fail(skipped.error());
                return {};
            }
            default:
                return fail(ParseError::invalidData);
        }
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

Result<Piece, ParseError> parsePiece(std::span<const std::uint8_t> bytes) {
    WireReader reader(bytes);
    Piece piece;
    while (!reader.atEnd()) {
        auto tag = reader.varint();
        if (!tag)
            return fail(tag.error());
        const std::uint64_t field = *tag >> 3;
        const std::uint64_t wireType = *tag & 7;
        if (field == 1 && wireType == 2) {
            auto length = reader.varint();
            if (!length)
                return fail(length.error());
            auto text = reader.take(*length);
            if (!text)
                return fail(text.error());
            const std::string_view pieceText(reinterpret_cast<const char*>(text->data()),
                                             text->size());
            if (!isValidUtf8(pieceText))
                return fail(ParseError::invalidUtf8);
            piece.piece.assign(pieceText);
        } else if (field == 2 && wireType == 5) {
            auto raw = reader.take(4);
            if (!raw)
                return fail(raw.error());
            const std::uint32_t bits = static_cast<std::uint32_t>((*raw)[0]) |
                                       static_cast<std::uint32_t>((*raw)[1]) << 8 |
                                       static_cast<std::uint32_t>((*raw)[2]) << 16 |
                                       static_cast<std::uint32_t>((*raw)[3]) << 24;
            std::memcpy(&piece.score, &bits, sizeof piece.score);
        } else if (auto skipped = reader.skip(wireType); !skipped) {
            return fail(skipped.error());
        }
    }
    return piece;
}

}  // namespace

Result<std::vector<Piece>, ParseError> parse(std::span<const std::uint8_t> bytes) {
    WireReader reader(bytes);
    std::vector<Piece> pieces;
    while (!reader.atEnd()) {
        auto tag = reader.varint();
        if (!tag)
            return fail(tag.error());
        const std::uint64_t field = *tag >> 3;
        const std::uint64_t wireType = *tag & 7;
        if (wireType != 2 || field != 1) {
            if (auto skipped = reader.skip(wireType); !skipped)
                return fail(skipped.error());
            continue;
        }
        auto length = reader.varint();
        if (!length)
            return fail(length.error());
        auto message = reader.take(*length);
        if (!message)
            return fail(message.error());
        auto piece = parsePiece(*message);
        if (!piece)
            return fail(piece.error());
        pieces.push_back(std::move(*piece));
    }
    return pieces;
}

}  // namespace korvane::speech::SentencePieceProto
