#pragma once
// The application's preference keys and the defaults their readers pass.
// Keys are written exactly as here (note the lower-case "left"/"top" of the
// keyword sheet and the history drawer). A default is what a getter answers
// when the key is missing or holds another kind; it is never stored.
#include "framework/core/String.h"

namespace PreferenceKeys {

// Rank checking.
inline constexpr const char* Max_Results = "Max_Results";                         // integer, 50
inline constexpr const char* Store_Results = "Store_Results";                     // integer, 5
inline constexpr const char* Max_Connections = "Max_Connections";                 // integer, 3
inline constexpr const char* Connection_Delay = "Connection_Delay";               // integer, 5 (seconds)
inline constexpr const char* Connection_Timeout = "Connection_Timeout";           // integer, 5 (seconds)
inline constexpr const char* Exact_URL_Match = "Exact_URL_Match";                 // Boolean, false
inline constexpr const char* Treat_WWW = "Treat_WWW";                             // Boolean, true
inline constexpr const char* One_Result = "One_Result";                           // Boolean, true
inline constexpr const char* Selected_Search_Engines = "Selected_Search_Engines"; // text, ""
// Updates (times in fw::Date TotalSeconds).
inline constexpr const char* Check_Version = "Check_Version";         // Boolean, true
inline constexpr const char* Last_Update_Check = "Last_Update_Check"; // double, 0 = never
inline constexpr const char* SkipVersionPrefix = "SkipVersion-";      // + version: Boolean, false
inline constexpr const char* ses_updated = "ses_updated";             // double, now
// Main window and reports.
inline constexpr const char* Company_Details = "Company_Details";             // text
inline constexpr const char* Sort_Keywords = "Sort_Keywords";                 // Boolean, true
inline constexpr const char* DomainDetails_Visible = "DomainDetails_Visible"; // Boolean, true
inline constexpr const char* Optimize_results = "Optimize_results";           // text, "5"
// Whole objects.
inline constexpr const char* Filters = "Filters";                   // array of FilterDetails
inline constexpr const char* ReportTemplates = "ReportTemplates";   // array of ReportTemplate
inline constexpr const char* Report_Variables = "Report_Variables"; // dictionary of strings
inline constexpr const char* FTP_Accounts = "FTP_Accounts";         // FTPAccounts
inline constexpr const char* Competitor_Analysis_Templates =
    "Competitor_Analysis_Templates";                        // array of dictionaries
inline constexpr const char* Graph_Colors = "Graph_Colors"; // array of colours

// Window frames (integers; WindowPositionUnset = nothing stored).
inline constexpr const char* Main_Left = "Main_Left";
inline constexpr const char* Main_Top = "Main_Top";
inline constexpr const char* Main_Width = "Main_Width";
inline constexpr const char* Main_Height = "Main_Height";
inline constexpr const char* Check_Left = "Check_Left";
inline constexpr const char* Check_Top = "Check_Top";
inline constexpr const char* Check_Width = "Check_Width";
inline constexpr const char* Check_Height = "Check_Height";
inline constexpr const char* Compare_Left = "Compare_Left";
inline constexpr const char* Compare_Top = "Compare_Top";
inline constexpr const char* Compare_Width = "Compare_Width";
inline constexpr const char* Compare_Height = "Compare_Height";
inline constexpr const char* Legend_Left = "Legend_Left";
inline constexpr const char* Legend_Top = "Legend_Top";
inline constexpr const char* Legend_Width = "Legend_Width";
inline constexpr const char* Legend_Height = "Legend_Height";
inline constexpr const char* Sitelore_Left = "Sitelore_Left";
inline constexpr const char* Sitelore_Top = "Sitelore_Top";
inline constexpr const char* Sitelore_Width = "Sitelore_Width";
inline constexpr const char* Sitelore_Height = "Sitelore_Height";
inline constexpr const char* Keywords_left = "Keywords_left";
inline constexpr const char* Keywords_top = "Keywords_top";
inline constexpr const char* History_left = "History_left";
inline constexpr const char* History_top = "History_top";

// "SkipVersion-" followed by the offered version's text.
inline fw::String SkipVersion(const fw::String& version) {
    return fw::String(SkipVersionPrefix) + version;
}

} // namespace PreferenceKeys

namespace PreferenceDefaults {

inline constexpr fw::Integer Max_Results = 50;
inline constexpr fw::Integer Store_Results = 5;
inline constexpr fw::Integer Max_Connections = 3;
inline constexpr fw::Integer Connection_Delay = 5;
inline constexpr fw::Integer Connection_Timeout = 5;
inline constexpr bool Exact_URL_Match = false;
inline constexpr bool Treat_WWW = true;
inline constexpr bool One_Result = true;
inline constexpr bool Check_Version = true;
inline constexpr fw::Double Last_Update_Check = 0;
inline constexpr bool SkipVersion = false;
inline constexpr const char* Company_Details = "Created with Rankvane from Brannic Software";
inline constexpr const char* Selected_Search_Engines = "";
inline constexpr bool Sort_Keywords = true;
inline constexpr bool DomainDetails_Visible = true;
inline constexpr const char* Optimize_results = "5";
inline constexpr fw::Integer WindowPositionUnset = -10000;
// ses_updated: the current time, as fw::Date().TotalSeconds().
fw::Double ses_updated();

} // namespace PreferenceDefaults
