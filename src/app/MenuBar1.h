#pragma once
// MenuBar1: the application's one menu bar (File, Edit, View, Reports, Window,
// Help). Built once on first request and kept until the application releases
// it at exit. Commands are bound to its items by name elsewhere.
#include "framework/gui/MenuBar.h"

class MenuBar1 : public fw::MenuBar {
public:
    MenuBar1();

    // The one instance, built on the first call.
    static std::shared_ptr<MenuBar1> Instance();
    // Drops the instance (at exit); the next Instance() builds a new bar.
    static void Release();

protected:
    void Untitled0(); // File
    void Untitled1(); // Edit
    void Untitled2(); // View
    void Untitled3(); // Reports
    void Untitled4(); // Window
    void Untitled5(); // Help

private:
    void AddMenu(const char* name, const fw::String& text);
    // Appends `item` to the menu `menuName` (or to its submenu `submenuName`).
    // A submenu that already made a child of that name keeps it and takes
    // the table's text and shortcut instead, so no item shows twice.
    void AddItem(const char* menuName, const char* submenuName, fw::MenuItem::Ptr item, const char* name,
                 const fw::String& text, const char* shortcut = "");
};
