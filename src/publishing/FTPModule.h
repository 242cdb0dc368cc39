#pragma once
// Path and size helpers of the FTP windows.
#include "framework/core/String.h"

namespace FTPModule {

// The folder above `path`: "/" for a top-level folder, `fallback` for the
// root or a bare name, else the path without its last part (a relative
// result is taken from `fallback`). One trailing "/" is ignored.
fw::String ParentDirectory(const fw::String& path, const fw::String& fallback);

// A byte count as "512B", "2K", "1.5MB" or "2.5GB" (no blank before the unit;
// bytes with thousands grouping, kilobytes rounded, the others to one decimal).
fw::String FormatBytes(double bytes);

} // namespace FTPModule
