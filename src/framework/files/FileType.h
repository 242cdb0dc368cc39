#pragma once
// FileType: a document kind for open and save dialogs. Extensions is a list
// separated by ";" whose entries may carry a leading ".". The Mac codes are
// kept but mean nothing here.
#include "framework/core/String.h"

namespace fw {

class FileType {
public:
    FileType() = default;
    FileType(const String& name, const String& extensions, const String& macType = String("????"),
             const String& macCreator = String("????"))
        : m_name(name), m_extensions(extensions), m_macType(macType), m_macCreator(macCreator) {}

    const String& Name() const { return m_name; }
    void Name(const String& v) { m_name = v; }
    const String& Extensions() const { return m_extensions; }
    void Extensions(const String& v) { m_extensions = v; }
    const String& MacType() const { return m_macType; }
    void MacType(const String& v) { m_macType = v; }
    const String& MacCreator() const { return m_macCreator; }
    void MacCreator(const String& v) { m_macCreator = v; }

    // Glob patterns of the extensions, "*.txt" style; case variants are the dialog's matter.
    std::vector<String> Patterns() const;
    // A dialog name filter: "TEXT (*.txt)".
    String NameFilter() const;

private:
    String m_name;
    String m_extensions;
    String m_macType;
    String m_macCreator;
};

} // namespace fw
