#pragma once

// SentencePieceProto: reads the piece list (texts and scores) of a SentencePiece unigram model
// file, the protocol-buffer "model" file SentencePiece trainers write, without a protocol-buffer
// library. Only field 1 of the top-level message (the pieces) is read; the trainer and
// normaliser settings are skipped, and so is each piece's type. Lengths and skips are checked
// against the end of the bytes (of the piece message, inside one), however large the length.
// Pure; any thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"

namespace korvane::speech::SentencePieceProto {

struct Piece {
    std::string piece;
    float score = 0;

    bool operator==(const Piece&) const = default;
};

enum class ParseError {
    // A group or reserved wire type, or a varint of more than 10 bytes.
    invalidData,
    // A varint, field or length that runs past the end.
    unexpectedEnd,
    // A piece text that is not valid UTF-8.
    invalidUtf8,
};

// The pieces in file order; empty bytes give none.
Result<std::vector<Piece>, ParseError> parse(std::span<const std::uint8_t> bytes);

}  // namespace korvane::speech::SentencePieceProto
