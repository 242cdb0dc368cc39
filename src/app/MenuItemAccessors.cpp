/*
 * Looks up menu items by name in whatever bar the running application holds. Callers get nullptr,
 * not a failure, when the application, its bar or the item is absent. The macro stamps out one
 * accessor per item, using the function's own name as the lookup key.
 */
#include "MenuItemAccessors.h"

#include "framework/gui/Application.h"
#include "framework/gui/MenuBar.h"

namespace MenuItems {

fw::MenuItem::Ptr Find(const fw::String& name) {
    fw::Application* app = fw::Application::Instance();
    if (!app) return nullptr;
    auto bar = app->MenuBar();
    return bar ? bar->FindItem(name) : nullptr;
}

} // namespace MenuItems

// #Name turns the accessor's name into the item name, so each accessor must be spelt exactly as
// its item in MenuBar1.
#define RANKVANE_MENU_ACCESSOR(Name)                                                                         \
    fw::MenuItem::Ptr Name() {                                                                               \
        return MenuItems::Find(#Name);                                                                       \
    }

RANKVANE_MENU_ACCESSOR(WindowMenu)
RANKVANE_MENU_ACCESSOR(WindowSitelore)
RANKVANE_MENU_ACCESSOR(WindowHistory)
RANKVANE_MENU_ACCESSOR(WindowZoom)
RANKVANE_MENU_ACCESSOR(WindowMinimize)
RANKVANE_MENU_ACCESSOR(ReportsSaveReportTemplateAs)
RANKVANE_MENU_ACCESSOR(ReportsEditFilterProperties)
RANKVANE_MENU_ACCESSOR(ReportsEditDescription)
RANKVANE_MENU_ACCESSOR(ReportsDuplicate)
RANKVANE_MENU_ACCESSOR(ViewShowDomainDetails)
RANKVANE_MENU_ACCESSOR(ViewShowLegend)
RANKVANE_MENU_ACCESSOR(EditSelectAll)
