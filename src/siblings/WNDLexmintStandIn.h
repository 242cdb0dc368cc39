#pragma once
// The keyword import window; kept under this name for the main window's files.
#include "siblings/WNDLexmint.h"
