#pragma once
// TbReport: the reports window's toolbar: eleven enabled items, the seven
// report commands and four spaces between them.
#include "framework/gui/Toolbar.h"

class TbReport : public fw::Toolbar {
public:
    explicit TbReport(fw::Window* window);

    fw::ToolItem* TBVariables = nullptr;
    fw::ToolItem* ToolItem2 = nullptr;
    fw::ToolItem* ToolItem3 = nullptr;
    fw::ToolItem* ToolItem4 = nullptr;
    fw::ToolItem* TBReportsFilter = nullptr;
    fw::ToolItem* TBTextSection = nullptr;
    fw::ToolItem* TBAppearance = nullptr;
    fw::ToolItem* ToolItem1 = nullptr;
    fw::ToolItem* TBPrintReport = nullptr;
    fw::ToolItem* TBPublish = nullptr;
    fw::ToolItem* TBCreateReport = nullptr;
};
