#pragma once
// Stand-in until the sibling products land: the domain product's window, a
// plain window with its title that keeps the shared visibility flag.
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/Window.h"
#include "preferences/GraphColors.h"

class WNDSitelore : public fw::Window {
public:
    WNDSitelore() {
        Title("Sitelore");
        Width(420);
        Height(300);
    }
    static WNDSitelore* Instance() {
        static fw::ImplicitInstance<WNDSitelore> instance;
        return instance.Get();
    }

protected:
    void Event_Open() override {
        MGlobals::SiteloreWindowVisible = true;
        fw::Window::Event_Open();
    }
    void Event_Close() override {
        MGlobals::SiteloreWindowVisible = false;
        fw::Window::Event_Close();
    }
};
