#pragma once
// mCompetitorAnalysis: the saved competitor analyses, a TransportableArray of
// dictionaries (MyName, searchEngineID, keywordIDs, websiteIDs, Title,
// MaxRank) kept in order under the preference "Competitor_Analysis_Templates".
// The competitor window lists and edits them; the reports window offers them
// as graph sections.
#include "framework/core/Ref.h"
#include "framework/core/String.h"

class TransportableArray;
class TransportableDictionary;

namespace mCompetitorAnalysis {

inline constexpr const char* kTemplatesKey = "Competitor_Analysis_Templates";

// True from the first Showme of a competitor window until that window closes.
inline bool CompetitorWindowOpened = false;

fw::String kTriedToDeleteMissing();

// Appends `d` to the stored array (a new one when none is stored), stores the
// array again and adds its row to the competitor window, which is created
// when there is none.
void AddTemplate(const fw::Ref<TransportableDictionary>& d);
// Removes element `index` (0-based) and stores the array again; when there is
// no such element, a message and nothing stored.
void RemoveTemplate(fw::Integer index);
// `arr` becomes the stored array itself (not a copy), or a new empty array
// when nothing is stored; it stays as it was when the preference holds
// something other than an array.
void LoadTemplates(fw::Ref<TransportableArray>& arr);

} // namespace mCompetitorAnalysis
