#pragma once
// Marks the wrappers whose objects can stand in a property list.
class CFPropertyList {
public:
    virtual ~CFPropertyList() = default;
};
