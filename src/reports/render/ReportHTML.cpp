/*
 * Builds report HTML as plain strings: Escape guards every inserted value, Table turns a section's
 * record set into a table, and Section wraps that table with its heading, description and check
 * date.
 */
#include "ReportHTML.h"

#include "database/DBGlobals.h"

#include "framework/db/RecordSet.h"

namespace ReportHTML {

fw::String Escape(const fw::String& text) {
    std::string out;
    out.reserve(text.str().size());
    for (char c : text.str()) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return fw::String(out);
}

fw::String Section(const fw::String& title, const fw::String& description, const fw::String& table,
                   const fw::String& dateText) {
    // The table is appended unescaped because Table already built it as HTML and escaped its
    // values.
    fw::String html = "<h2>" + Escape(title) + "</h2>";
    if (!description.empty()) html = html + "<p class='table_description'>" + Escape(description) + "</p>";
    html = html + table;
    html = html + "<div class='date_checked'>Date Checked: " + Escape(dateText) + "</div>";
    return html;
}

fw::String Table(fw::RecordSet& rs, const fw::String& groupBy, const std::vector<fw::String>& columns) {
    std::string html = "<div align='center'><table width='80%'><tr>";
    for (const fw::String& column : columns)
        html += "<th>" + Escape(DBGlobals::GetHeaderForDBColumn(column)).str() + "</th>";
    html += "</tr>";
    // An empty group value neither starts a group row nor resets previousGroup, so records grouped
    // A, empty, A give a single A group row.
    fw::String previousGroup;
    long record = 0;
    // MoveFirst starts from the first record, whatever the set's current position.
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
        const fw::String group = rs.Field(groupBy).StringValue();
        if (!group.empty() && !(group == previousGroup)) {
            html += "<tr><td colspan='10' class='group'>" + Escape(group).str() + "</td></tr>";
            previousGroup = group;
        }
        ++record;
        // record counts data rows only and starts at 1, so the first data row is row1 and group
        // rows never shift the alternation.
        const char* cls = record % 2 == 1 ? "row1" : "row2";
        html += "<tr>";
        for (const fw::String& column : columns)
            html += std::string("<td class=") + cls + ">" + Escape(rs.Field(column).StringValue()).str() +
                    "</td>";
        html += "</tr>";
    }
    html += "</table></div>";
    return fw::String(html);
}

} // namespace ReportHTML
