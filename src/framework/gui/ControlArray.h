#pragma once
// fw::ControlArray<T>: the members of a control array, by Index. A new member
// takes the lowest free index; a member that closes frees its index.
//
//   LookupSocket.Add(new SESocket(this));   // design member: index 0
//   auto* s = LookupSocket.Add(new SESocket(this));
//   s->Error = [this, s] { LookupSocket_Error(s->Index()); };
#include "Control.h"
#include "framework/core/RuntimeException.h"

#include <map>
#include <memory>

namespace fw {

template <class T> class ControlArray {
public:
    // Takes `member` into the array with the lowest free index; answers it.
    T* Add(T* member) {
        Integer i = 0;
        while (Has(i))
            ++i;
        member->Index(i);
        m_members[i] = Member{member, member->LifeToken()};
        return member;
    }
    // The member with `index`; OutOfBoundsException when there is none.
    T* operator[](Integer index) const {
        auto it = m_members.find(index);
        if (it == m_members.end() || it->second.life.expired())
            throw OutOfBoundsException("no control array member with that index");
        return it->second.control;
    }
    Boolean Has(Integer index) const {
        auto it = m_members.find(index);
        return it != m_members.end() && !it->second.life.expired();
    }
    // Number of live members.
    Integer Count() const {
        Integer n = 0;
        for (auto& [i, m] : m_members)
            n += m.life.expired() ? 0 : 1;
        return n;
    }
    // Highest index in use, -1 when empty.
    Integer Ubound() const {
        Integer u = -1;
        for (auto& [i, m] : m_members)
            if (!m.life.expired()) u = i;
        return u;
    }
    // Closes the member with `index` (its index becomes free at once).
    void Remove(Integer index) {
        auto it = m_members.find(index);
        if (it == m_members.end()) return;
        Member m = it->second;
        m_members.erase(it);
        if (!m.life.expired()) m.control->Close();
    }

private:
    struct Member {
        T* control;
        std::weak_ptr<void> life;
    };
    std::map<Integer, Member> m_members;
};

} // namespace fw
