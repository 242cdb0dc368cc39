#pragma once
// Menu handlers bound by item name (names compare without regard to case).
// A handler answers True when it handled the command.
#include "framework/core/String.h"

#include <functional>
#include <unordered_map>

namespace fw {

class MenuHandlerTable {
public:
    using Handler = std::function<Boolean()>;

    void Add(const String& itemName, Handler handler) { m_handlers[itemName] = std::move(handler); }
    void Remove(const String& itemName) { m_handlers.erase(itemName); }
    Boolean Has(const String& itemName) const { return m_handlers.count(itemName) != 0; }
    // Runs the handler bound to `itemName`; False when there is none.
    Boolean Invoke(const String& itemName) const;

private:
    std::unordered_map<String, Handler> m_handlers;
};

} // namespace fw
