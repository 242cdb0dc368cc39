#pragma once
// SelectableToolbarItem: a toolbar item that marks itself as the selected
// item of its toolbar when clicked (from 10.4 on) and raises Action; code
// calls SetSelected for the same effect.
#include "framework/gui/ToolItem.h"

#include <functional>

namespace fw {
class Toolbar;
}

class SelectableToolbarItem : public fw::ToolItem {
public:
    SelectableToolbarItem(const fw::String& name, const fw::String& caption);

    // Appends a new item to `toolbar` and routes its clicks to Event_Action.
    static SelectableToolbarItem* AddTo(fw::Toolbar* toolbar, const fw::String& name,
                                        const fw::String& caption);

    virtual void Event_Action();
    virtual void SetSelected();

    std::function<void()> Action;

private:
    fw::Integer ChangeAttributes(fw::Integer setAttributes, fw::Integer clearAttributes);
    static fw::Boolean SystemVersionIsTigerOrLater();
};
