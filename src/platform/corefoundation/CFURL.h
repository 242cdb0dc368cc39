#pragma once
// A Core Foundation URL naming a file or folder, convertible to and from
// file references and the framework's file objects.
#include "CFObject.h"
#include "CFString.h"

#include "framework/core/Ref.h"
#include "framework/files/FolderItem.h"

#include <functional>

class FSRef;

class CFURL : public CFObject {
public:
    CFURL(fw::Integer reference, bool retain) : CFObject(reference, retain) {}
    // A nil path raises NilObjectException; pathStyle 0 is POSIX.
    CFURL(const CFString* path, fw::Integer pathStyle, bool isDirectory);
    CFURL(const fw::String& path, fw::Integer pathStyle, bool isDirectory);
    // A nil ref raises CFNilObjectException.
    explicit CFURL(const FSRef* ref);

    // Nil when the URL's item cannot be referenced.
    fw::Ref<FSRef> GetFSRef() const;
    fw::Ref<CFString> GetString() const;
    // Nil, after one beep, when the URL yields no file reference.
    fw::FolderItem GetFolderItem() const;
    operator fw::FolderItem() const { return GetFolderItem(); }
    // Gives up the held URL and names the file object instead (FSRefException
    // when it cannot be referenced).
    CFURL& operator=(const fw::FolderItem& f);

    // The alert sound of GetFolderItem; tests replace it.
    static std::function<void()>& BeepSound();

private:
    void Create(const CFString* path, fw::Integer pathStyle, bool isDirectory);
    void Create(const FSRef* ref);
};
