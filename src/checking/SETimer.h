#pragma once
// SETimer: the dispatch timer of a rank check. A plain timer; the check sets
// its period and mode.
#include "framework/threads/Timer.h"

class SETimer : public fw::Timer {};
