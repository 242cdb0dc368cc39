#pragma once
// Gives the sibling-product windows what they use of the application and the
// main window (the web-page question, adding a web site, the site list).

class App;

void InstallSiblingServices(App& app);
