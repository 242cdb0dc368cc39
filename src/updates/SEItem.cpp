/*
 * Builds the SQL text for one row. Each value passes through SQLify inside single quotes, and the
 * update finds its row by name.
 */
#include "SEItem.h"

#include "support/StringUtils.h"

using StringUtils::SQLify;

fw::String SEItem::GetInsertSQL() const {
    return "INSERT into searchengines (name,country,url,parsecode) VALUES ('" + SQLify(Name) + "','" +
           SQLify(Country) + "','" + SQLify(URL) + "','" + SQLify(ParseCode) + "')";
}

fw::String SEItem::GetUpdateSQL() const {
    return "UPDATE searchengines SET country='" + SQLify(Country) + "',url='" + SQLify(URL) +
           "',parsecode='" + SQLify(ParseCode) + "' WHERE name='" + SQLify(Name) + "'";
}
