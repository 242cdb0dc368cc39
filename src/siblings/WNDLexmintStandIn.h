#pragma once
// Stand-in until the sibling products land: the keyword product's import
// window, a plain document window with its title.
#include "app/WindowMenuWindow.h"
#include "framework/gui/ImplicitInstance.h"

class WNDLexmint : public WindowMenuWindow {
public:
    WNDLexmint() {
        Title("Brannic Lexmint");
        Width(420);
        Height(300);
        AddMenuHandler("FileClose", [this] { return Close(), true; });
    }
    static WNDLexmint* Instance() {
        static fw::ImplicitInstance<WNDLexmint> instance;
        return instance.Get();
    }
};
