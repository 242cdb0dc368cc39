#pragma once
// SEXMLParser: reads the search-engine definitions feed (root "searchengines",
// version "1.1", "item" elements; or an "error" root with "message"s) and
// applies the items of the owner's kind to the searchengines table.
//
// It runs as a cooperative thread; reading yields after every element it
// visits. Applying runs without a yield inside a savepoint of its own (nested
// in a transaction already open), so the feed lands whole or not at all and
// nothing pending on the connection is committed early or lost. Each ParseXML
// starts from empty lists.
#include "SEItem.h"

#include "framework/threads/Thread.h"

#include <functional>
#include <vector>

class SEXMLParser : public fw::Thread {
public:
    std::vector<SEItem> Items;
    std::vector<fw::String> NewSearchEngines;
    fw::String ErrorMessage;

    // True when the feed was read and applied and the change committed.
    fw::Boolean ParseXML(const fw::String& xmlText);
    fw::Boolean UpdateDatabase();

    std::function<void(fw::Integer lastIndex)> Start;
    std::function<void(fw::Integer index)> Progress;
    std::function<fw::String()> GetSEType;

protected:
    virtual void Event_Start(fw::Integer lastIndex);
    virtual void Event_Progress(fw::Integer index);
    virtual fw::String Event_GetSEType();
};
