#pragma once
// Shared by the side-window tests: a main window that answers the side
// windows' calls and records them.
#include "mainwindow/MainWindowServices.h"

#include <functional>
#include <vector>

namespace liststest {

struct FakeMainWindow : MainWindowServices {
    fw::Int64 site = -1;
    int showResults = 0;
    std::function<void()> onShowResults;
    std::vector<std::vector<fw::String>> loads;
    std::vector<fw::Int64> loadSites;
    bool loadAnswer = true;

    FakeMainWindow() { MainWindowServices::Set(this); }
    ~FakeMainWindow() override { MainWindowServices::Set(nullptr); }

    fw::Int64 SelectedWebSiteID() override { return site; }
    void ShowResults() override {
        ++showResults;
        if (onShowResults) onShowResults();
    }
    fw::Boolean LoadKeywords(const std::vector<fw::String>& names, fw::Int64 urlId) override {
        loads.push_back(names);
        loadSites.push_back(urlId);
        return loadAnswer;
    }
    fw::Window* MainWindow() override { return nullptr; }
};

} // namespace liststest
