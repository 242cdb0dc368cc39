#pragma once
// Apple events, answered from Linux. An event is addressed by class, id and
// the target application's creator code; Send hands it to the transport. The
// default transport knows the Finder's "misc"/"slct" (show a file in its
// folder, through the desktop's file manager, else by opening the folder) and
// "misc"/"actv" (nothing to do here), and the domain product's "SLRQ"/"ADD-"
// (a message on the session bus, see SiblingMessages); every other event fails.
#include "framework/core/String.h"
#include "framework/files/FolderItem.h"

#include <functional>
#include <map>
#include <memory>

namespace macos {

class AppleEvent {
public:
    AppleEvent(const fw::String& eventClass, const fw::String& eventID, const fw::String& creator);

    const fw::String& EventClass() const { return m_class; }
    const fw::String& EventID() const { return m_id; }
    const fw::String& Creator() const { return m_creator; }

    void StringParam(const fw::String& key, const fw::String& value) { m_strings[key.str()] = value; }
    fw::String StringParam(const fw::String& key) const;
    void FolderItemParam(const fw::String& key, const fw::FolderItem& item) { m_items[key.str()] = item; }
    fw::FolderItem FolderItemParam(const fw::String& key) const;

    // True when the event was delivered.
    bool Send();

    // Replaces the delivery of every event (nullptr: the default transport).
    using Transport = std::function<bool(const AppleEvent&)>;
    static Transport SetTransport(Transport t);

private:
    fw::String m_class, m_id, m_creator;
    std::map<std::string, fw::String> m_strings;
    std::map<std::string, fw::FolderItem> m_items;
};

// Builds an event (the framework's global function).
std::shared_ptr<AppleEvent> NewAppleEvent(const fw::String& eventClass, const fw::String& eventID,
                                          const fw::String& creator);

} // namespace macos
