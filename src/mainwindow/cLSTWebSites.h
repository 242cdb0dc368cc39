#pragma once
// cLSTWebSites: the list of the user's web sites, one row per row of `urls`
// in database order (never sorted); the row's text is the stored URL and its
// column-0 tag a URLItem with the site's id. Adds loading, adding a site,
// writing an inline rename back, its own row drawing (badge picture, URL,
// 42 pixels kept free on the right for the keyword-count badge) and lookups
// between rows and site ids. Open, the paint events and CellLostFocus are
// taken here and never reach the owner.
#include "controls/lists/MegaListbox.h"

namespace fw {
class Picture;
}

class cLSTWebSites : public MegaListbox {
public:
    explicit cLSTWebSites(fw::ControlParent parent);

    // Stores the site and appends its row; False (no row) when the database
    // refused the insert. The text is stored as given.
    Boolean AddURL(const String& url);
    // -1 when no row is selected.
    fw::Int64 GetIDForSelectedURL();
    // -1 for a row outside the list or without a URLItem.
    fw::Int64 GetIDForRow(Integer row);
    // Replaces every row by the stored sites; no row stays selected.
    void LoadURLSFromDB();
    // The first row carrying the id; 0 (not -1) for a negative or unknown id.
    Integer GetWebsiteRowByID(fw::Int64 id);
    // Ids of the rows whose column-0 box is ticked, in row order, joined by ",".
    String GetCheckedWebsitesAsString();
    Boolean isURLSelected(Integer row);
    Integer URLCount();
    Boolean isURL(Integer row);
    Boolean isGroup(Integer row);

    // Design setting: no badge picture, no count badge, no text indent.
    Boolean HideIconAndKeywordNumber = false;

    // The width kept free at the right of every row for the count badge.
    static constexpr Integer kBadgeRoom = 42;

protected:
    void Event_Open() override;
    void Event_PreBackGroundPaint(fw::Graphics& g, Integer row, Integer column) override;
    Boolean Event_CellBackgroundPaint(fw::Graphics& g, Integer row, Integer column) override;
    Boolean Event_CellTextPaint(fw::Graphics& g, Integer row, Integer column, Integer x, Integer y) override;
    void Event_CellLostFocus(Integer row, Integer column) override;

private:
    class URLItem* ItemAt(Integer row);
    void YieldRow();

    fw::Ref<fw::Picture> RowPic;
};
