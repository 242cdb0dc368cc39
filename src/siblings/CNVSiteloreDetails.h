#pragma once
// CNVSiteloreDetails: the strip under the main window's results that shows
// what the domain product knows of the selected site's domain: a thumbnail,
// the creation date, the description, PageRank, Alexa rank, links and tags.
// Without a row for the domain it offers "Add to Sitelore" (a message to the
// running product); without the product it describes what would show and
// offers its download page.
//
// The owner calls GetInfo with a site's or result's URL and Clear when
// nothing is selected. The domain's row is fetched only when the domain
// changes; every paint draws the view afresh from it.
#include "CanvasItem.h"
#include "SiteloreDB.h"
#include "controls/DoubleBufferedCanvas.h"

#include <memory>
#include <vector>

class CNVSiteloreDetails : public DoubleBufferedCanvas {
public:
    explicit CNVSiteloreDetails(fw::ControlParent parent);
    ~CNVSiteloreDetails() override;

    // The designed height of the strip.
    static constexpr fw::Integer kHeight = 100;

    // Shows the details of the url's domain (no query when it is the domain
    // already shown, case ignored).
    void GetInfo(const fw::String& url);
    // Marks the product as not installed; the next paint shows it.
    void ShowNotInstalledMessage();
    // Draws the placeholder view on g and refills Buttons; nothing for nil.
    void ShowNoInformation(fw::Graphics* g);
    // Back to "Select a Search Result".
    void Clear();
    // The first button whose rectangle holds the point, edges included.
    std::shared_ptr<CanvasItem> OverButton(fw::Integer x, fw::Integer y);

    // The buttons the latest paint drew.
    std::vector<std::shared_ptr<CanvasItem>> Buttons;

    // For the owner and tests: what the strip shows now.
    const fw::String& Domain() const { return MyDomain; }
    fw::Boolean IsNotInstalled() const { return NotInstalled; }
    // The reader of the product's file; nil when it was not found.
    const std::shared_ptr<SiteloreDB>& Database() const { return DBSitelore; }

    // The placeholder's sample description and the messages of the views.
    static constexpr const char* kSampleDescription =
        "This is where the website description would go if it was in Sitelore.";
    static constexpr const char* kNotInstalledMessage =
        "Sitelore will retrieve important popularity and search engine statistics to help understand why a "
        "website ranks high in search engines and display them here.";
    static constexpr const char* kNoDetailsMessage = "No Details Available";
    static constexpr const char* kSelectMessage = "Select a Search Result";

protected:
    void OnOpen() override;
    void OnPaint(fw::Graphics& g) override;
    fw::Boolean Event_MouseDown(fw::Integer x, fw::Integer y) override;
    void Event_MouseMove(fw::Integer x, fw::Integer y) override;
    fw::Boolean Event_ConstructContextualMenu(const fw::MenuItem::Ptr& base, fw::Integer x,
                                              fw::Integer y) override;
    fw::Boolean Event_ContextualMenuAction(const fw::MenuItem::Ptr& hitItem) override;

    // Asks the domain product to add the shown domain.
    virtual void AddToSitelore();
    // The description shortened until it fits the description's area.
    fw::String FitDescription(fw::Graphics& g, fw::String text, fw::Integer width, fw::Integer height);

private:
    void DrawDetails(fw::Graphics& g, fw::Integer width, fw::Integer height);

    fw::String MyDomain;
    std::shared_ptr<SiteloreDB> DBSitelore;
    fw::Ref<fw::RecordSet> rs;
    fw::Boolean NotInstalled = false;
};
