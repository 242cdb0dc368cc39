#pragma once
// What the sibling-product windows need of the application and of the main
// window, reached through slots so that this layer stays below them. The
// application fills them at start-up; tests fill them with recorders. An
// empty slot does nothing.
#include "framework/core/String.h"

#include <functional>

class MegaListbox;

namespace SiblingHost {

struct Services {
    // The application's question before a web page opens (App.ShowInWeb).
    std::function<void(const fw::String& url, const fw::String& message)> ShowInWeb;
    // Adds a web site to the main window's site list (cLSTWebSites.AddURL),
    // creating the main window when there is none.
    std::function<fw::Boolean(const fw::String& url)> AddURL;
    // The main window's site list (LSTWebSites), creating the main window when
    // there is none; nullptr when there is no main window.
    std::function<MegaListbox*()> WebSiteList;
};

// The services in use (one set for the whole application).
Services& Current();

// Asks before opening the page; nothing when no application is installed.
void ShowInWeb(const fw::String& url, const fw::String& message);

// Opens an absolute http or https address in the web browser, without asking;
// any other address is ignored.
void OpenPage(const fw::String& url);

// The sibling products' pages on the maker's web site.
fw::String SitelorePage();
fw::String LexmintPage();

} // namespace SiblingHost
