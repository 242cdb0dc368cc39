/*
 * Fills the sibling host's current service table with callbacks into the application and the main
 * window; each callback looks its target up only when it is called.
 */
#include "SiblingServices.h"

#include "App.h"
#include "mainwindow/WNDMain.h"
#include "mainwindow/cLSTWebSites.h"
#include "siblings/SiblingHost.h"

void InstallSiblingServices(App&) {
    SiblingHost::Services& s = SiblingHost::Current();
    s.ShowInWeb = [](const fw::String& url, const fw::String& message) {
        if (App* app = App::Instance()) app->ShowInWeb(url, message);
    };
    s.AddURL = [](const fw::String& url) {
        cLSTWebSites* sites = WNDMain::Instance()->LSTWebSites;
        // Without a site list the URL is not added.
        return sites ? sites->AddURL(url) : false;
    };
    s.WebSiteList = []() -> MegaListbox* { return WNDMain::Instance()->LSTWebSites; };
}
