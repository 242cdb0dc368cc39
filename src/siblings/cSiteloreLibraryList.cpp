/*
 * Extends MegaListbox into the group list of the domain window. AddGroup stores a copy of each
 * group as its row's tag, GetGroup reads it back, and a row without a tag stands for the library
 * of all domains. A change of selection turns the row into a query: the library query, a smart
 * group's own SQL, or the plain-group query followed by the group's ID. That query is raised
 * through GroupSelected, and painting puts a library, smart or folder icon before each row's text.
 */
#include "cSiteloreLibraryList.h"

#include "SiteloreDB.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "support/Resources.h"

#include <string>

cSiteloreLibraryList::cSiteloreLibraryList(fw::ControlParent parent) : MegaListbox(parent) {}

cSiteloreLibraryList::~cSiteloreLibraryList() = default;

void cSiteloreLibraryList::AddGroup(const DomainGroup& group) {
    AddRow(group.Name);
    // The group is copied into a shared_ptr, so the tag does not depend on the caller's object.
    CellTag(LastIndex(), 0, fw::Variant(std::make_shared<DomainGroup>(group)));
}

std::shared_ptr<DomainGroup> cSiteloreLibraryList::GetGroup(Integer row) {
    if (row < 0 || row >= ListCount()) return nullptr;
    return CellTag(row, 0).ObjectValue<DomainGroup>().shared();
}

fw::Boolean cSiteloreLibraryList::isSmartGroup(Integer row) {
    auto group = GetGroup(row);
    // A group counts as smart only when it has its own SQL text.
    return group && !group->SQL.empty();
}

void cSiteloreLibraryList::Event_Open() {
    UseGradient(true);
    SmartPic = Resources::GetPNGPicture("smart-small.png");
    LibraryPic = Resources::GetPNGPicture("library-small.png");
    GroupPic = Resources::GetPNGPicture("small-folder.png");
    // Moves column 0's text right by kTextOffset, leaving room for the icon drawn at x = 5.
    ColumnAlignmentOffset(0, kTextOffset);
    MegaListbox::Event_Open();
}

void cSiteloreLibraryList::Event_Change() {
    const Integer row = ListIndex();
    // A click below the last group leaves the domains as they are.
    if (row >= 0) {
        auto group = GetGroup(row);
        if (!group)
            Event_GroupSelected(SiteloreDB::kLibraryQuery);
        else if (!group->SQL.empty())
            Event_GroupSelected(group->SQL);
        else
            Event_GroupSelected(String(SiteloreDB::kPlainGroupQuery) + String(std::to_string(group->ID)));
    }
    MegaListbox::Event_Change();
}

fw::Boolean cSiteloreLibraryList::Event_CellBackgroundPaint(fw::Graphics& g, Integer row, Integer column) {
    // The base background is painted first so the icon lands on top of it, and the base's result
    // is returned unchanged.
    const Boolean handled = MegaListbox::Event_CellBackgroundPaint(g, row, column);
    if (column != 0 || row < 0 || row >= ListCount()) return handled;
    // Row 0 always gets the library icon, whatever its tag.
    fw::Ref<fw::Picture> icon = row == 0 ? LibraryPic : (isSmartGroup(row) ? SmartPic : GroupPic);
    if (icon) g.DrawPicture(icon, 5, (GetRowHeight() - icon->Height()) / 2);
    return handled;
}

void cSiteloreLibraryList::Event_GroupSelected(const String& sql) {
    if (GroupSelected) GroupSelected(sql);
}
