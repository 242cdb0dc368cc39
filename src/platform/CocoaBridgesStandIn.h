#pragma once
// Stand-in until the native bridges land: nothing needs loading on this
// platform, and the spell-checking text fields reach the checker directly.
namespace Cocoa {
inline void Initialize() {}
} // namespace Cocoa

namespace CocoaSpellChecker {
inline void CocoaSpellCheckerInitialize() {}
} // namespace CocoaSpellChecker
