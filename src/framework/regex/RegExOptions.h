#pragma once
// fw::RegExOptions: how a RegEx compiles its pattern. Letter case is ignored
// unless CaseSensitive is set; "." matches line ends only with DotMatchAll;
// ^ and $ match at line ends only when TreatTargetAsOneLine is cleared.
#include "framework/core/Types.h"

namespace fw {

class RegExOptions {
public:
    Boolean CaseSensitive() const { return m_caseSensitive; }
    void CaseSensitive(Boolean v) { m_caseSensitive = v; }
    Boolean DotMatchAll() const { return m_dotMatchAll; }
    void DotMatchAll(Boolean v) { m_dotMatchAll = v; }
    Boolean Greedy() const { return m_greedy; }
    void Greedy(Boolean v) { m_greedy = v; }
    Boolean TreatTargetAsOneLine() const { return m_oneLine; }
    void TreatTargetAsOneLine(Boolean v) { m_oneLine = v; }

    friend bool operator==(const RegExOptions&, const RegExOptions&) = default;

private:
    Boolean m_caseSensitive = false;
    Boolean m_dotMatchAll = false;
    Boolean m_greedy = true;
    Boolean m_oneLine = true;
};

} // namespace fw
