/*
 * Builds the three toolbar items in order and gives Cancel the image from maskmid when maskmid
 * yields one. It then enables every item and clears its help tag.
 */
#include "reports/dialogs/TBReportEditor.h"

#include "framework/gui/Picture.h"
#include "support/BundlePicture.h"

TBReportEditor::TBReportEditor(fw::Window* window) : fw::Toolbar(window) {
    Name("TBReportEditor1");
    TBCancel = Append("TBCancel", "Cancel");
    if (auto placeholder = maskmid()) TBCancel->Icon(placeholder->ToImage());
    ToolItem3 = Append("ToolItem3", "Untitled", fw::ToolItem::FlexibleSpace);
    TBApply = Append("TBApply", "Apply");
    for (fw::Integer i = 0; i < Count(); ++i) {
        Item(i)->Enabled(true);
        Item(i)->HelpTag("");
    }
}
