#pragma once
#include <QString>

// Writes the user guide PDF to `path`; true on success.
bool WriteUserGuide(const QString& path);
