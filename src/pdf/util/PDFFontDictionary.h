#pragma once
// PDFFontDictionary: a page's fonts by long font name, in the order they were
// added (the order of the page's /Font entries).
#include "framework/core/Ref.h"
#include "framework/core/String.h"

#include <utility>
#include <vector>

class PDFFont;

class PDFFontDictionary {
public:
    // The font stored under the long name, or nil.
    fw::Ref<PDFFont> Lookup(const fw::String& longName) const {
        for (const auto& [name, font] : mEntries)
            if (name.ExactEquals(longName)) return font;
        return nullptr;
    }
    void Value(const fw::String& longName, const fw::Ref<PDFFont>& font) {
        mEntries.emplace_back(longName, font);
    }
    fw::Boolean HasKey(const fw::String& longName) const { return !Lookup(longName).IsNil(); }
    fw::Integer Count() const { return static_cast<fw::Integer>(mEntries.size()); }
    const std::vector<std::pair<fw::String, fw::Ref<PDFFont>>>& Entries() const { return mEntries; }
    void Clear() { mEntries.clear(); }

private:
    std::vector<std::pair<fw::String, fw::Ref<PDFFont>>> mEntries;
};
