#pragma once
// Stand-in until the sibling products land: the domain-details strip under
// the main window's results. It remembers the domain it was given (reduced to
// the domain without sub-domain) and draws it on a light band.
#include "framework/gui/Canvas.h"
#include "framework/gui/Graphics.h"
#include "support/mURLs.h"

class CNVSiteloreDetails : public fw::Canvas {
public:
    explicit CNVSiteloreDetails(fw::ControlParent parent) : fw::Canvas(parent) {}

    // Forgets the domain shown.
    void Clear() {
        Domain = fw::String();
        Invalidate();
    }
    // Shows the domain of `url`; the domain already shown does nothing.
    void GetInfo(const fw::String& url) {
        const fw::String domain = mURLs::GetDomainNoSubDomain(url);
        if (fw::Lowercase(domain) == fw::Lowercase(Domain)) return;
        Domain = domain;
        Invalidate();
    }
    fw::String Domain;

protected:
    void Event_Paint(fw::Graphics& g) override {
        g.ForeColor(fw::RGB(0xF4, 0xF6, 0xFA));
        g.FillRect(0, 0, g.Width(), g.Height());
        g.ForeColor(fw::RGB(0xB0, 0xB8, 0xC4));
        g.DrawLine(0, 0, g.Width(), 0);
        g.ForeColor(fw::RGB(0x4D, 0x4D, 0x4D));
        g.TextFont("SmallSystem");
        g.DrawString(Domain.empty() ? fw::String("No domain selected") : Domain, 10, 20);
        fw::Canvas::Event_Paint(g);
    }
};
