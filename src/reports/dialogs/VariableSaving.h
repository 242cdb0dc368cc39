#pragma once
// VariableSaving: the report variables kept across runs in the preference
// "Report_Variables", a dictionary of token -> text. Writes no file itself.
#include "framework/core/Dictionary.h"

namespace VariableSaving {

// Adds every stored variable to `vars` (same tokens are overwritten, others
// stay). Nothing when the preference is missing or not a dictionary; stored
// entries that are not text are skipped.
void Load(fw::Dictionary& vars);
// Replaces the stored variables by every entry of `vars`, values as text.
void Save(const fw::Dictionary& vars);
// Nothing when `vars` is nil.
void Save(const fw::Dictionary* vars);

} // namespace VariableSaving
