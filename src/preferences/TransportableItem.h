#pragma once
// TransportableItem: the interface of every value kept in the preferences
// and saved as XML. Value kinds and containers live in this folder; records
// of other subsystems implement it too and are rebuilt through the registry
// of TransportManager. Items are shared: containers hold references.
#include "framework/core/Ref.h"
#include "framework/xml/XmlNode.h"

class TransportableItem {
public:
    // Kind codes answered by Type(). Code 10 names both TransportableString
    // and TransportableInt64: a consumer that wants text tests the class.
    static constexpr fw::Integer kRecord = 0;
    static constexpr fw::Integer kInteger = 2;
    static constexpr fw::Integer kDouble = 3;
    static constexpr fw::Integer kBoolean = 4;
    static constexpr fw::Integer kArray = 5;
    static constexpr fw::Integer kDictionary = 6;
    static constexpr fw::Integer kColor = 7;
    static constexpr fw::Integer kFolderItem = 8;
    static constexpr fw::Integer kBinary = 9;
    static constexpr fw::Integer kString = 10;

    virtual ~TransportableItem() = default;
    virtual fw::Integer Type() const = 0;
    // A new element (made with TransportManager::NewXMLElement/NewXMLText)
    // that represents the object, or a nil node for none.
    virtual fw::XmlNode AsXMLElement() const = 0;
};

using TransportableItemRef = fw::Ref<TransportableItem>;
