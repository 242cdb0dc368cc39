#pragma once
// The domain-details strip; kept under this name for the main window's files.
#include "siblings/CNVSiteloreDetails.h"
