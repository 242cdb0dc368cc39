#pragma once
// TBReportEditor: the report text editor's toolbar: Cancel, a flexible
// space, Apply.
#include "framework/gui/Toolbar.h"

class TBReportEditor : public fw::Toolbar {
public:
    explicit TBReportEditor(fw::Window* window);

    fw::ToolItem* TBCancel = nullptr;
    fw::ToolItem* ToolItem3 = nullptr;
    fw::ToolItem* TBApply = nullptr;
};
