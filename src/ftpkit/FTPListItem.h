#pragma once
// One entry of a folder listing.
#include "framework/core/Date.h"
#include "framework/core/String.h"

#include <optional>

namespace ftpkit {

class FTPListItem {
public:
    const fw::String& Name() const { return m_name; }
    void Name(const fw::String& v) { m_name = v; }
    // Absolute: the listing's path, "/" unless it ends in one, and the name.
    const fw::String& Path() const { return m_path; }
    void Path(const fw::String& v) { m_path = v; }
    // Empty when the line gave no date.
    const std::optional<fw::Date>& LastModified() const { return m_modified; }
    void LastModified(const std::optional<fw::Date>& v) { m_modified = v; }
    bool IsDirectory() const { return m_directory; }
    void IsDirectory(bool v) { m_directory = v; }
    bool IsLink() const { return m_link; }
    void IsLink(bool v) { m_link = v; }
    bool IsFile() const { return !m_directory && !m_link; }
    fw::Int64 Size() const { return m_size; }
    void Size(fw::Int64 v) { m_size = v; }
    // Where a link points, as the server wrote it.
    const fw::String& LinkTarget() const { return m_target; }
    void LinkTarget(const fw::String& v) { m_target = v; }

private:
    fw::String m_name;
    fw::String m_path;
    std::optional<fw::Date> m_modified;
    bool m_directory = false;
    bool m_link = false;
    fw::Int64 m_size = 0;
    fw::String m_target;
};

} // namespace ftpkit
