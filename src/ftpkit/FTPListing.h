#pragma once
// The entries of one listed folder, in the server's order.
#include "FTPListItem.h"

#include <vector>

namespace ftpkit {

class FTPListing {
public:
    FTPListing() = default;
    explicit FTPListing(const fw::String& path) : m_path(path) {}

    // Parses the text of a LIST reply (Unix and DOS/IIS lines). Lines it cannot
    // read, and names that are empty or hold "/" or NUL, are skipped. `now`
    // dates Unix lines that give a time in place of the year.
    static FTPListing Parse(const fw::String& path, const fw::String& text, const fw::Date& now);

    const fw::String& Path() const { return m_path; }
    fw::Integer Count() const { return static_cast<fw::Integer>(m_items.size()); }
    const FTPListItem& Item(fw::Integer i) const { return m_items.at(static_cast<size_t>(i)); }
    void Append(FTPListItem item);
    // The same listing without the entries whose name begins with ".".
    FTPListing VisibleFiles() const;

private:
    fw::String m_path;
    std::vector<FTPListItem> m_items;
};

} // namespace ftpkit
