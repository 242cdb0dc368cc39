/*
 * Holds the one registered main window in a function-local static pointer; Set overwrites it and
 * Current returns it.
 */
#include "mainwindow/MainWindowServices.h"

namespace {
MainWindowServices*& Registered() {
    static MainWindowServices* services = nullptr;
    return services;
}
} // namespace

MainWindowServices* MainWindowServices::Current() {
    return Registered();
}

void MainWindowServices::Set(MainWindowServices* services) {
    Registered() = services;
}
