#pragma once

// The types and constants of the protobuf form of an ML program as the runtime's ValueType and
// Literal (program.h): tensor types of every element type the runtime has (unknown dimensions
// kept as unknown), states, lists, tuples and dictionaries; immediate tensors in the encoding the
// writer uses (fp32 as floats, fp64 as doubles, int32/int16/uint16 as ints, int64/uint64 as long
// ints, bool as bools, strings as strings, and fp16/bf16/int8/uint8/uint32 and the packed
// sub-byte types as raw little-endian bytes; the raw-bytes form is accepted for every numeric
// type, ints for every integer type up to 32 bits), weight-file references and nested values.
// A vector of unknown length takes the length of its data.
//
// Checks: the data fits the declared element type and shape (compared before anything is
// allocated, so a huge declared shape costs nothing), weight-file references have a fixed shape,
// the items of a tuple, list or dictionary have the kinds their type declares.
// Errors carry no place (the program reader adds it): kMilUnsupportedError for a type this
// runtime has no dtype for (8-bit floats, an element type number it does not know, variable
// rank, a type kind it does not read); kMlModelInvalidError for anything inconsistent. Pure
// functions, safe from any thread.

#include "core/result.h"
#include "platform/ml/runtime/program.h"

namespace CoreML::Specification::MILSpec {
class Value;
class ValueType;
}  // namespace CoreML::Specification::MILSpec

namespace korvane::platform::ml::runtime::internal {

Result<ValueType> valueTypeFromProto(const CoreML::Specification::MILSpec::ValueType& proto);
Result<Literal> literalFromProto(const CoreML::Specification::MILSpec::Value& proto);

}  // namespace korvane::platform::ml::runtime::internal
