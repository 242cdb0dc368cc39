#include "cLSTWebSites.h"

#include "database/DBGlobals.h"

void cLSTWebSites::LoadURLSFromDB() {
    DeleteAllRows();
    if (!DBGlobals::MyDB) return;
    fw::Array<fw::String> urls;
    fw::Array<fw::Int64> ids;
    DBGlobals::MyDB->GetURLS(urls, ids);
    for (fw::Integer i = 0; i < urls.Count() && i < ids.Count(); ++i) {
        AddRow(urls[i]);
        RowTag(ListCount() - 1, fw::Variant(ids[i]));
    }
}
