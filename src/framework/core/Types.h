#pragma once
// The framework's scalar type names, as the system's code spells them.
#include <cstdint>

namespace fw {

using Integer = int32_t;
using UInt32 = uint32_t;
using Int64 = int64_t;
using UInt64 = uint64_t;
using Double = double;
using Single = float;
using Boolean = bool;

} // namespace fw
