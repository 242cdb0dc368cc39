#pragma once
// The framework's file error codes, reported by folder items and streams in
// their LastErrorCode after a failed operation (0 = success).
#include "framework/core/Types.h"

namespace fw {

constexpr Integer kFileErrorNone = 0;
constexpr Integer kFileErrorDestinationMissing = 100;
constexpr Integer kFileErrorNotFound = 101;
constexpr Integer kFileErrorAccessDenied = 102;
constexpr Integer kFileErrorNoMemory = 103;
constexpr Integer kFileErrorInUse = 104;
constexpr Integer kFileErrorInvalidName = 105;
// A move between two file systems (the system's cross-volume result code).
constexpr Integer kFileErrorOtherVolume = -10;

// Maps an errno value to the framework's code. ENOENT gives 101, or 100 when
// `parentMissing` says the containing folder itself is absent; a full disk or
// quota counts as "not enough memory"; anything unknown is "access denied".
Integer FileErrorFromErrno(int err, bool parentMissing = false);

} // namespace fw
