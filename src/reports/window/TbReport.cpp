/*
 * Builds the reports toolbar in a fixed order: variables at 0, spaces at 1 to 3, the three section
 * and appearance commands at 4 to 6, a flexible space at 7, then print, publish and export at 8 to
 * 10. The window sets icons by these indices. Only the variables item may get an image here, and
 * only when maskmid yields one.
 */
#include "TbReport.h"

#include "support/BundlePicture.h"
#include "support/Localization.h"

#include "framework/gui/ToolItem.h"

TbReport::TbReport(fw::Window* window) : fw::Toolbar(window) {
    Name("TbReport1");
    TBVariables = Append("TBVariables", "Report Variables");
    if (auto placeholder = maskmid()) TBVariables->Icon(placeholder->ToImage());
    ToolItem2 = Append("ToolItem2", "Untitled", fw::ToolItem::Space);
    ToolItem3 = Append("ToolItem3", "Untitled", fw::ToolItem::Space);
    ToolItem4 = Append("ToolItem4", "Untitled", fw::ToolItem::Space);
    TBReportsFilter = Append("TBReportsFilter", Localization::kAddResultsFilter());
    TBTextSection = Append("TBTextSection", "Add Text Section");
    TBAppearance = Append("TBAppearance", "Appearance");
    ToolItem1 = Append("ToolItem1", "Untitled", fw::ToolItem::FlexibleSpace);
    TBPrintReport = Append("TBPrintReport", "Print Report");
    TBPublish = Append("TBPublish", "Publish Report");
    TBCreateReport = Append("TBCreateReport", "Export Report");
    // One pass after all items are appended enables each item, spaces included, and clears its
    // help tag.
    for (fw::Integer i = 0; i < Count(); ++i) {
        Item(i)->Enabled(true);
        Item(i)->HelpTag("");
    }
}
