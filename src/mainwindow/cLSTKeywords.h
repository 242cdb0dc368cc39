#pragma once
// cLSTKeywords: the keywords of one web site, one row per stored keyword; the
// row's text is the keyword as stored and its column-0 tag the keyword's id.
// Adds storing a keyword and appending its row in one step, lookups between
// rows and keyword ids, and the id added last. PreBackGroundPaint is taken
// here (it draws nothing) and never reaches the owner.
#include "controls/lists/MegaListbox.h"

class cLSTKeywords : public MegaListbox {
public:
    explicit cLSTKeywords(fw::ControlParent parent);

    // Stores the keyword ("Enter Keyword" for an empty text) for the site and
    // appends its row; sorts afterwards when asked. Nothing is appended when
    // the database refuses the insert.
    void AddKeywords(const String& keyword, fw::Int64 siteId, Boolean sortAfterwards);
    // The id in the row's tag; 0 for a row without one.
    fw::Int64 GetKeywordID(Integer row);
    // The first row carrying the id; 0 (not -1) when none does.
    Integer GetRowByKeywordByID(fw::Int64 id);
    // Ids of the rows whose column-0 box is ticked, in row order, joined by ",".
    String GetSelectedKeywordsAsString();

    // The id AddKeywords stored last; 0 until then, never reset.
    fw::Int64 LastAddedKeyId = 0;

protected:
    void Event_PreBackGroundPaint(fw::Graphics& g, Integer row, Integer column) override;
    // The alternate-row fill leaves its own colour in g: the text takes the
    // list's colours again (black; white on the focused selection).
    Boolean Event_CellTextPaint(fw::Graphics& g, Integer row, Integer column, Integer x, Integer y) override;

private:
    void YieldRow();
};
