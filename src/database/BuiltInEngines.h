/*
 * Holds the built-in search-engine rows and the result patterns that the rank database's data
 * steps copy into the `searchengines` table. A step inserts Engine rows by id range, joining host
 * and path into the url column and storing the pattern as the parse code. Later steps rewrite urls
 * and overwrite parse codes by name prefix, so the pattern a row has here is only its value at
 * insertion. kBingMarkets is read when a step renames the rows whose names start with "MSN": the
 * second word of the new name picks the market text appended to kBingSearch.
 */
#pragma once
// The built-in search engines and the result patterns the data steps write.
#include <array>

namespace BuiltInEngines {

// Every pointer refers to a string literal, so the whole table is a constant expression with no
// start-up cost.
struct Engine {
    int id; // the id a new file gives the row
    const char* name;
    const char* country;
    const char* host; // scheme and host
    // Placeholders are [^…] tokens such as [^0] or [^YID]; the data steps rewrite some of them by
    // plain text replacement, so their exact spelling matters.
    const char* path; // path and query with placeholders
    // Each pattern has two capture groups: link then title in the HTML patterns, title then link
    // in kB, kJ and kN.
    const char* pattern;
};

// Result patterns, by the letter the data steps know them by.
// clang-format off
inline constexpr const char* kA = R"re(<h2 class=r><a href="(.*?)" class=l>(.*?)</a></h2>)re";
// The title group here is greedy (.+); kJ, written later over the same rows, is the lazy form
// (.+?), so one reply with several results is not swallowed into a single title.
inline constexpr const char* kB = R"re(<result>\W*<title>(.+)</title>\W*<Summary.+?>\W*<url>(.*?)>)re";
// Accepts list items with any attributes whose h3 holds the link.
inline constexpr const char* kC = R"re(<li[^>]*?><h3><a href="(.*?)".*?>(.*?)</h3>)re";
inline constexpr const char* kD = R"re(<br class='lb'><a class='res' href='(.*?)'>(.*?)</a><br>)re";
// The id and onmousedown values are skipped with lazy wildcards; kK narrows the id to "r" followed
// by a digit.
inline constexpr const char* kE = R"re(<a id=".*?" href="(.*?)" onmousedown=".*?".*?>(.*?)</a>)re";
// Like kA, but any text may sit between </a> and </h2>.
inline constexpr const char* kF = R"re(<h2 class=r><a href="(.*?)" class=l>(.*?)</a>.*?</h2>)re";
inline constexpr const char* kG = R"re(<h2 class=r><a href="(.*?)" class=l>(.*?)</a>.*?</??h2)re";
// Same as kG with h3 headings.
inline constexpr const char* kH = R"re(<h3 class=r><a href="(.*?)" class=l>(.*?)</a>.*?</??h3)re";
// The link group excludes double quotes, so it cannot run past the end of the href value.
inline constexpr const char* kI = R"re(<h3 class=r><a href="([^"]*?)" class=l>(.*?)</a>.*?</??h3)re";
inline constexpr const char* kJ = R"re(<result>\W*<title>(.+?)</title>\W*<Summary.+?>\W*<url>(.*?)>)re";
inline constexpr const char* kK = R"re(<a id="r[0-9].*?" href="(.*?)" onmousedown=".*?".*?>(.*?)</a>)re";
// Drops the class=l requirement: any attributes may follow the href.
inline constexpr const char* kL = R"re(<h3 class=r><a href="([^"]*?)"[^>]*?>(.*?)</a>.*?</??h3)re";
// The href must start with characters other than * followed by **; only what follows the ** is
// captured.
inline constexpr const char* kM = R"re(<br class='lb'><a class='res' href='[^*]+\*\*(.*?)'>(.*?)</a><br>)re";
// Matches one WebResult element of an XML reply, skipping the Description content.
inline constexpr const char* kN = R"re(<web:WebResult><web:Title>(.+?)</web:Title><web:Description>.*?</web:Description>(<web:Url>.+?)</web:URL>.+?</web:WebResult>)re";
// clang-format on

// The engines' public hosts.
inline constexpr const char* kGoogle = "http://www.google.com";
inline constexpr const char* kYahooAPI = "http://search.yahooapis.com";
inline constexpr const char* kMSN = "http://search.msn.com";
inline constexpr const char* kAltavista = "http://www.altavista.com";
inline constexpr const char* kAsk = "http://www.ask.com";
inline constexpr const char* kAskNL = "http://nl.ask.com";
// No built-in row uses this host; it only forms the url of converted rows.
inline constexpr const char* kBingAPI = "http://api.bing.net";

// Shared by the rows that search with hl=en; rows in other languages spell out their own path.
inline constexpr const char* kGoogleSearch = "/search?num=[^1]&hl=en&q=[^0]&btnG=Google+Search";
// RV_YAHOO below produces this same path with "&region=" and a code appended.
inline constexpr const char* kYahooSearch =
    "/WebSearchService/V1/webSearch?appid=[^YID]&query=[^0]&results=[^1]";
inline constexpr const char* kAltavistaSearch = "/web/results?itag=ody&q=[^0]&nbq=[^1]";
inline constexpr const char* kAskSearch = "/web?&q=[^0]&search=search";
inline constexpr const char* kBingSearch =
    "/xml.aspx?Appid=[^BID]&query=[^0]&sources=web&web.count=[^7]&web.offset=[^8]&market=";

// Rows are listed with their full path; the Yahoo and MSN rows differ only in
// the region or location code.
#define RV_YAHOO(code) "/WebSearchService/V1/webSearch?appid=[^YID]&query=[^0]&results=[^1]&region=" code
// Uses [^2] and adds &start=[^3]; Version17Update rewrites older rows into exactly this shape.
#define RV_YAHOO18(code)                                                                                     \
    "/WebSearchService/V1/webSearch?appid=[^YID]&query=[^0]&results=[^2]&region=" code "&start=[^3]"
// The code goes after "loc:", e.g. RV_MSN("GB") gives "/results.aspx?q=[^0]+loc:GB&go=Submit".
#define RV_MSN(code) "/results.aspx?q=[^0]+loc:" code "&go=Submit"

// Ids run from 1 to 65 without gaps, but InsertEngines filters on the id field, not the position.
// The count must equal the row count: extra rows do not compile, and missing ones would become
// rows of id 0 with null strings.
inline constexpr std::array<Engine, 65> kEngines = {{
    {1, "Google US", "United States", kGoogle, kGoogleSearch, kA},
    {2, "Google CA", "Canada", "http://www.google.ca", kGoogleSearch, kA},
    {3, "Google IT", "Italy", "http://www.google.it", "/search?num=[^1]&hl=it&q=[^0]&btnG=Cerca+con+Google",
     kA},
    {4, "Google UK", "United Kingdom", "http://www.google.co.uk", kGoogleSearch, kA},
    {5, "Google FR", "France", "http://www.google.fr", "/search?num=[^1]&hl=fr&q=[^0]&btnG=Recherche+Google",
     kA},
    {6, "Google DE", "Germany", "http://www.google.de", "/search?num=[^1]&hl=de&q=[^0]&btnG=Google-Suche",
     kA},
    {7, "Google ES", "Spain", "http://www.google.es", "/search?num=[^1]&hl=es&q=[^0]&btnG=Buscar+con+Google",
     kA},
    {8, "Yahoo US", "United States", kYahooAPI, kYahooSearch, kB},
    {9, "Yahoo CA", "Canada", kYahooAPI, RV_YAHOO("ca"), kB},
    {10, "Yahoo AU", "Australia", kYahooAPI, RV_YAHOO("au"), kB},
    {11, "Yahoo FR", "France", kYahooAPI, RV_YAHOO("fr"), kB},
    {12, "Yahoo RU", "Russian Federation", kYahooAPI, RV_YAHOO("ru"), kB},
    {13, "Yahoo ES", "Spain", kYahooAPI, RV_YAHOO("es"), kB},
    {14, "Yahoo UK", "United Kingdom", kYahooAPI, RV_YAHOO("uk"), kB},
    {15, "Yahoo DE", "Germany", kYahooAPI, RV_YAHOO("de"), kB},
    {16, "Yahoo AT", "Austria", kYahooAPI, RV_YAHOO("at"), kB},
    {17, "Yahoo FI", "Finland", kYahooAPI, RV_YAHOO("fi"), kB},
    {18, "Yahoo IT", "Italy", kYahooAPI, RV_YAHOO("it"), kB},
    {19, "Yahoo SQ", "Singapore", kYahooAPI, RV_YAHOO("sg"), kB},
    {20, "MSN US", "United States", kMSN, RV_MSN("US"), kC},
    {21, "MSN UK", "United Kingdom", kMSN, RV_MSN("GB"), kC},
    {22, "MSN IT", "Italy", kMSN, RV_MSN("IT"), kC},
    {23, "MSN AU", "Australia", kMSN, RV_MSN("AU"), kC},
    {24, "MSN CA", "Canada", kMSN, RV_MSN("CA"), kC},
    {25, "MSN FI", "Finland", kMSN, RV_MSN("FI"), kC},
    {26, "MSN FR", "France", kMSN, RV_MSN("FR"), kC},
    {27, "MSN DE", "Germany", kMSN, RV_MSN("DE"), kC},
    {28, "MSN JP", "Japan", kMSN, RV_MSN("JP"), kC},
    {29, "MSN SG", "Singapore", kMSN, RV_MSN("SG"), kC},
    {30, "MSN RU", "Russian Federation", kMSN, RV_MSN("RU"), kC},
    {31, "MSN ES", "Spain", kMSN, RV_MSN("ES"), kC},
    {32, "Altavista US", "United States", kAltavista, kAltavistaSearch, kD},
    {33, "Altavista AU", "Australia", "http://au.altavista.com", kAltavistaSearch, kD},
    {34, "Altavista FR", "France", "http://fr.altavista.com", kAltavistaSearch, kD},
    {35, "Altavista AT", "Austria", "http://at.altavista.com", kAltavistaSearch, kD},
    {36, "Altavista DE", "Germany", "http://de.altavista.com", kAltavistaSearch, kD},
    {37, "Altavista ES", "Spain", "http://es.altavista.com", kAltavistaSearch, kD},
    {38, "Altavista IN", "India", "http://in.altavista.com", kAltavistaSearch, kD},
    {39, "Altavista IT", "Italy", "http://it.altavista.com", kAltavistaSearch, kD},
    {40, "Altavista CA", "Canada", "http://ca.altavista.com", kAltavistaSearch, kD},
    {41, "Altavista CA (French)", "Canada", kAltavista, kAltavistaSearch, kD},
    {42, "Altavista FI", "Finland", kAltavista, kAltavistaSearch, kD},
    {43, "Altavista UK", "United Kingdom", "http://uk.altavista.com", kAltavistaSearch, kD},
    {44, "ASK Jeeves US", "United States", kAsk, kAskSearch, kE},
    {45, "Google BE", "Belgium", "http://www.google.be", "/search?num=[^1]&hl=nl&q=[^0]&btnG=Google+Search",
     kA},
    {46, "Google NL", "Netherlands", "http://www.google.nl",
     "/search?num=[^1]&hl=nl&q=[^0]&btnG=Google+Search", kA},
    {47, "Yahoo NL", "Netherlands", kYahooAPI, RV_YAHOO("nl"), kB},
    {48, "MSN NL", "Netherlands", kMSN, RV_MSN("NL"), kC},
    {49, "ASK Jeeves NL", "Netherlands", kAskNL, kAskSearch, kE},
    {50, "MSN NZ", "New Zealand", kMSN, RV_MSN("NZ"), kC},
    {51, "Google NZ", "New Zealand", "http://www.google.co.nz", kGoogleSearch, kA},
    {52, "Google AU", "Australia", "http://www.google.com.au", kGoogleSearch, kF},
    {53, "Google PT", "Portugal", "http://www.google.pt",
     "/search?hl=pt-PT&q=[^0]&btnG=Pesquisa+do+Google&start=[^4]", kG},
    {54, "Google DK", "Denmark", "http://www.google.dk", "/search?hl=da&q=[^0]&start=[^4]", kG},
    {55, "Google JP", "Japan", "http://www.google.co.jp", "/search?hl=ja&q=[^0]&start=[^4]", kG},
    {56, "Google MX", "Mexico", "http://www.google.com.mx", "/search?hl=es&q=[^0]&start=[^4]", kG},
    {57, "Google NO", "Norway", "http://www.google.no", "/search?hl=no&q=[^0]&start=[^4]", kG},
    {58, "Google SE", "Sweden", "http://www.google.se", "/search?hl=sv&q=[^0]&start=[^4]", kG},
    {59, "Google CH", "Switzerland", "http://www.google.ch", "/search?hl=de&q=[^0]&start=[^4]", kG},
    {60, "Yahoo SE", "Sweden", kYahooAPI, RV_YAHOO18("se"), kB},
    {61, "Yahoo CH", "Switzerland", kYahooAPI, RV_YAHOO18("ch"), kB},
    {62, "Yahoo NO", "Norway", kYahooAPI, RV_YAHOO18("no"), kB},
    {63, "Yahoo DK", "Denmark", kYahooAPI, RV_YAHOO18("dk"), kB},
    {64, "Yahoo MX", "Mexico", kYahooAPI, RV_YAHOO18("mx"), kB},
    {65, "Google UK (Local)", "United Kingdom", "http://www.google.co.uk",
     "/search?hl=en&q=[^0]&meta=cr%3DcountryUK%7CcountryGB", kI},
}};

#undef RV_YAHOO
#undef RV_YAHOO18
#undef RV_MSN

// Bing markets by the country code of a converted MSN row.
struct Market {
    // The second word of a renamed row's name, e.g. "UK" from "Bing UK". This is the name code,
    // not the loc code passed to RV_MSN, which for that row is "GB".
    const char* code;
    const char* market;
};
// Fourteen codes, one for each "MSN" row in kEngines; a code not listed leaves that row's url
// unchanged.
inline constexpr std::array<Market, 14> kBingMarkets = {{
    {"US", "en-US"},
    {"AU", "en-AU"},
    {"UK", "en-GB"},
    {"IT", "it-IT"},
    {"CA", "en-CA"},
    {"FI", "fi-FI"},
    {"FR", "fr-FR"},
    {"DE", "de-DE"},
    {"JP", "ja-JP"},
    {"SG", "en-SG"},
    {"RU", "ru-RU"},
    {"ES", "es-ES"},
    {"NL", "nl-NL"},
    {"NZ", "en-NZ"},
}};

} // namespace BuiltInEngines
