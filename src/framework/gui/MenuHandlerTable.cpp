#include "MenuHandlerTable.h"

namespace fw {

Boolean MenuHandlerTable::Invoke(const String& itemName) const {
    auto it = m_handlers.find(itemName);
    if (it == m_handlers.end() || !it->second) return false;
    // Copy: a handler may rebind or remove itself while it runs.
    Handler h = it->second;
    return h();
}

} // namespace fw
