#pragma once
// cSiteloreLibraryList: the domain window's group list. Row 0 is the library
// of all domains (no tag); each further row is one group with its
// DomainGroup as the tag of column 0. Rows show a library, smart-group or
// folder icon. Selecting a row raises GroupSelected with the query that lists
// that row's domains.
#include "DomainGroup.h"
#include "controls/lists/MegaListbox.h"

#include <functional>
#include <memory>

class cSiteloreLibraryList : public MegaListbox {
public:
    explicit cSiteloreLibraryList(fw::ControlParent parent);
    ~cSiteloreLibraryList() override;

    // Appends a row for the group, the group as its tag.
    virtual void AddGroup(const DomainGroup& group);
    // The row's group; nullptr for the library row and rows out of range.
    virtual std::shared_ptr<DomainGroup> GetGroup(Integer row);
    virtual Boolean isSmartGroup(Integer row);

    // The query of the row the selection moved to.
    std::function<void(const String& sql)> GroupSelected;

    // The room left for the row icon before the text.
    static constexpr Integer kTextOffset = 22;

protected:
    void Event_Open() override;
    void Event_Change() override;
    Boolean Event_CellBackgroundPaint(fw::Graphics& g, Integer row, Integer column) override;
    virtual void Event_GroupSelected(const String& sql);

private:
    fw::Ref<fw::Picture> SmartPic;
    fw::Ref<fw::Picture> LibraryPic;
    fw::Ref<fw::Picture> GroupPic;
};
