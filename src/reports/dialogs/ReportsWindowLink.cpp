/*
 * Keeps one installed reports window in a file-level pointer that Install overwrites and Open
 * reads.
 */
#include "reports/dialogs/ReportsWindowLink.h"

namespace {

ReportsWindowLink* g_open = nullptr;

} // namespace

ReportsWindowLink* ReportsWindowLink::Open() {
    return g_open;
}

void ReportsWindowLink::Install(ReportsWindowLink* window) {
    g_open = window;
}

void ReportsWindowLink::Remove(ReportsWindowLink* window) {
    if (g_open == window) g_open = nullptr;
}
