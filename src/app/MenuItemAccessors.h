#pragma once
// Items of the application's menu bar that code enables, checks or relabels,
// each found by its name anywhere in the bar set on the application object.
// Each answers nullptr when there is no application, no bar or no such item.
#include "framework/gui/MenuItem.h"

namespace MenuItems {

// The item of that name in the application's menu bar, nullptr when missing.
fw::MenuItem::Ptr Find(const fw::String& name);

} // namespace MenuItems

fw::MenuItem::Ptr WindowMenu();
fw::MenuItem::Ptr WindowSitelore();
fw::MenuItem::Ptr WindowHistory();
fw::MenuItem::Ptr WindowZoom();
fw::MenuItem::Ptr WindowMinimize();
fw::MenuItem::Ptr ReportsSaveReportTemplateAs();
fw::MenuItem::Ptr ReportsEditFilterProperties();
fw::MenuItem::Ptr ReportsEditDescription();
fw::MenuItem::Ptr ReportsDuplicate();
fw::MenuItem::Ptr ViewShowDomainDetails();
fw::MenuItem::Ptr ViewShowLegend();
fw::MenuItem::Ptr EditSelectAll();
