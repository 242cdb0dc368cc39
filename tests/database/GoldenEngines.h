/*
 * Holds the expected contents of the searchengines table of a freshly created rank database, for a
 * row-by-row comparison. The schema test dumps the table ordered by id and joins each row's
 * columns with bars. It matches each row against the entry at position id minus one, with the
 * pattern letter expanded through GoldenPattern into the full parsecode text. Rows that share a
 * letter share one stored pattern, so five strings cover all sixty-five rows. The array and the
 * function are both inline, so every test source that includes the header uses one definition.
 */
#pragma once
// The 65 engine rows a new rank database holds: id, name, country, query URL
// template (the engines' public hosts) and the result pattern's letter.
struct GoldenEngine {
    // Expected primary key. The ids run from 1 to 65 without gaps, which is what lets the
    // comparison index the dump by id minus one.
    int id;
    // Exact stored name. The schema test's name lookups compare it with letter case, so the case
    // here matters.
    const char* name;
    // Country text as stored. The engine queries reduce these rows to 23 distinct countries, and
    // five of the rows carry Canada.
    const char* country;
    // Query template kept verbatim, bracketed placeholders included; the dump must match it
    // character for character.
    const char* url;
    // Key into GoldenPattern, which turns it into the expected parsecode text for the row.
    char pattern;
};

// clang-format off
inline const GoldenEngine kGoldenEngines[65] = {
    {1, "Google US", "United States", "http://www.google.com/search?start=[^4]&hl=en&q=[^0]&btnG=Google+Search", 'L'},
    {2, "Google CA", "Canada", "http://www.google.ca/search?start=[^4]&hl=en&q=[^0]&btnG=Google+Search", 'L'},
    {3, "Google IT", "Italy", "http://www.google.it/search?start=[^4]&hl=it&q=[^0]&btnG=Cerca+con+Google", 'L'},
    {4, "Google UK", "United Kingdom", "http://www.google.co.uk/search?start=[^4]&hl=en&q=[^0]&btnG=Google+Search", 'L'},
    {5, "Google FR", "France", "http://www.google.fr/search?start=[^4]&hl=fr&q=[^0]&btnG=Recherche+Google", 'L'},
    {6, "Google DE", "Germany", "http://www.google.de/search?start=[^4]&hl=de&q=[^0]&btnG=Google-Suche", 'L'},
    {7, "Google ES", "Spain", "http://www.google.es/search?start=[^4]&hl=es&q=[^0]&btnG=Buscar+con+Google", 'L'},
    {8, "Yahoo US", "United States", "http://search.yahooapis.com/WebSearchService/V1/webSearch?appid=[^YID]&query=[^0]&results=[^2]&start=[^3]", 'J'},
    {9, "Yahoo CA", "Canada", "http://search.yahooapis.com/WebSearchService/V1/webSearch?appid=[^YID]&query=[^0]&results=[^2]&region=ca&start=[^3]", 'J'},
    {10, "Yahoo AU", "Australia", "http://search.yahooapis.com/WebSearchService/V1/webSearch?appid=[^YID]&query=[^0]&results=[^2]&region=au&start=[^3]", 'J'},
    {11, "Yahoo FR", "France", "http://search.yahooapis.com/WebSearchService/V1/webSearch?appid=[^YID]&query=[^0]&results=[^2]&region=fr&start=[^3]", 'J'},
    {12, "Yahoo RU", "Russian Federation", "http://search.yahooapis.com/WebSearchService/V1/webSearch?appid=[^YID]&query=[^0]&results=[^2]&region=ru&start=[^3]", 'J'},
    {13, "Yahoo ES", "Spain", "http://search.yahooapis.com/WebSearchService/V1/webSearch?appid=[^YID]&query=[^0]&results=[^2]&region=es&start=[^3]", 'J'},
    {14, "Yahoo UK", "United Kingdom", "http://search.yahooapis.com/WebSearchService/V1/webSearch?appid=[^YID]&query=[^0]&results=[^2]&region=uk&start=[^3]", 'J'},
    {15, "Yahoo DE", "Germany", "http://search.yahooapis.com/WebSearchService/V1/webSearch?appid=[^YID]&query=[^0]&results=[^2]&region=de&start=[^3]", 'J'},
    {16, "Yahoo AT", "Austria", "http://search.yahooapis.com/WebSearchService/V1/webSearch?appid=[^YID]&query=[^0]&results=[^2]&region=at&start=[^3]", 'J'},
    {17, "Yahoo FI", "Finland", "http://search.yahooapis.com/WebSearchService/V1/webSearch?appid=[^YID]&query=[^0]&results=[^2]&region=fi&start=[^3]", 'J'},
    {18, "Yahoo IT", "Italy", "http://search.yahooapis.com/WebSearchService/V1/webSearch?appid=[^YID]&query=[^0]&results=[^2]&region=it&start=[^3]", 'J'},
    {19, "Yahoo SQ", "Singapore", "http://search.yahooapis.com/WebSearchService/V1/webSearch?appid=[^YID]&query=[^0]&results=[^2]&region=sg&start=[^3]", 'J'},
    {20, "Bing US", "United States", "http://api.bing.net/xml.aspx?Appid=[^BID]&query=[^0]&sources=web&web.count=[^7]&web.offset=[^8]&market=en-US", 'N'},
    {21, "Bing UK", "United Kingdom", "http://api.bing.net/xml.aspx?Appid=[^BID]&query=[^0]&sources=web&web.count=[^7]&web.offset=[^8]&market=en-GB", 'N'},
    {22, "Bing IT", "Italy", "http://api.bing.net/xml.aspx?Appid=[^BID]&query=[^0]&sources=web&web.count=[^7]&web.offset=[^8]&market=it-IT", 'N'},
    {23, "Bing AU", "Australia", "http://api.bing.net/xml.aspx?Appid=[^BID]&query=[^0]&sources=web&web.count=[^7]&web.offset=[^8]&market=en-AU", 'N'},
    {24, "Bing CA", "Canada", "http://api.bing.net/xml.aspx?Appid=[^BID]&query=[^0]&sources=web&web.count=[^7]&web.offset=[^8]&market=en-CA", 'N'},
    {25, "Bing FI", "Finland", "http://api.bing.net/xml.aspx?Appid=[^BID]&query=[^0]&sources=web&web.count=[^7]&web.offset=[^8]&market=fi-FI", 'N'},
    {26, "Bing FR", "France", "http://api.bing.net/xml.aspx?Appid=[^BID]&query=[^0]&sources=web&web.count=[^7]&web.offset=[^8]&market=fr-FR", 'N'},
    {27, "Bing DE", "Germany", "http://api.bing.net/xml.aspx?Appid=[^BID]&query=[^0]&sources=web&web.count=[^7]&web.offset=[^8]&market=de-DE", 'N'},
    {28, "Bing JP", "Japan", "http://api.bing.net/xml.aspx?Appid=[^BID]&query=[^0]&sources=web&web.count=[^7]&web.offset=[^8]&market=ja-JP", 'N'},
    {29, "Bing SG", "Singapore", "http://api.bing.net/xml.aspx?Appid=[^BID]&query=[^0]&sources=web&web.count=[^7]&web.offset=[^8]&market=en-SG", 'N'},
    {30, "Bing RU", "Russian Federation", "http://api.bing.net/xml.aspx?Appid=[^BID]&query=[^0]&sources=web&web.count=[^7]&web.offset=[^8]&market=ru-RU", 'N'},
    {31, "Bing ES", "Spain", "http://api.bing.net/xml.aspx?Appid=[^BID]&query=[^0]&sources=web&web.count=[^7]&web.offset=[^8]&market=es-ES", 'N'},
    {32, "Altavista US", "United States", "http://www.altavista.com/web/results?itag=ody&q=[^0]&stq=[^4]", 'M'},
    {33, "Altavista AU", "Australia", "http://au.altavista.com/web/results?itag=ody&q=[^0]&stq=[^4]", 'M'},
    {34, "Altavista FR", "France", "http://fr.altavista.com/web/results?itag=ody&q=[^0]&stq=[^4]", 'M'},
    {35, "Altavista AT", "Austria", "http://at.altavista.com/web/results?itag=ody&q=[^0]&stq=[^4]", 'M'},
    {36, "Altavista DE", "Germany", "http://de.altavista.com/web/results?itag=ody&q=[^0]&stq=[^4]", 'M'},
    {37, "Altavista ES", "Spain", "http://es.altavista.com/web/results?itag=ody&q=[^0]&stq=[^4]", 'M'},
    {38, "Altavista IN", "India", "http://in.altavista.com/web/results?itag=ody&q=[^0]&stq=[^4]", 'M'},
    {39, "Altavista IT", "Italy", "http://it.altavista.com/web/results?itag=ody&q=[^0]&stq=[^4]", 'M'},
    {40, "Altavista CA", "Canada", "http://ca.altavista.com/web/results?itag=ody&q=[^0]&stq=[^4]", 'M'},
    {41, "Altavista CA (French)", "Canada", "http://www.altavista.com/web/results?itag=ody&q=[^0]&stq=[^4]", 'M'},
    {42, "Altavista FI", "Finland", "http://www.altavista.com/web/results?itag=ody&q=[^0]&stq=[^4]", 'M'},
    {43, "Altavista UK", "United Kingdom", "http://uk.altavista.com/web/results?itag=ody&q=[^0]&stq=[^4]", 'M'},
    {44, "ASK Jeeves US", "United States", "http://www.ask.com/web?&q=[^0]&search=search&page=[^6]", 'K'},
    {45, "Google BE", "Belgium", "http://www.google.be/search?start=[^4]&hl=nl&q=[^0]&btnG=Google+Search", 'L'},
    {46, "Google NL", "Netherlands", "http://www.google.nl/search?start=[^4]&hl=nl&q=[^0]&btnG=Google+Search", 'L'},
    {47, "Yahoo NL", "Netherlands", "http://search.yahooapis.com/WebSearchService/V1/webSearch?appid=[^YID]&query=[^0]&results=[^2]&region=nl&start=[^3]", 'J'},
    {48, "Bing NL", "Netherlands", "http://api.bing.net/xml.aspx?Appid=[^BID]&query=[^0]&sources=web&web.count=[^7]&web.offset=[^8]&market=nl-NL", 'N'},
    {49, "ASK Jeeves NL", "Netherlands", "http://nl.ask.com/web?&q=[^0]&search=search&page=[^6]", 'K'},
    {50, "Bing NZ", "New Zealand", "http://api.bing.net/xml.aspx?Appid=[^BID]&query=[^0]&sources=web&web.count=[^7]&web.offset=[^8]&market=en-NZ", 'N'},
    {51, "Google NZ", "New Zealand", "http://www.google.co.nz/search?start=[^4]&hl=en&q=[^0]&btnG=Google+Search", 'L'},
    {52, "Google AU", "Australia", "http://www.google.com.au/search?start=[^4]&hl=en&q=[^0]&btnG=Google+Search", 'L'},
    {53, "Google PT", "Portugal", "http://www.google.pt/search?hl=pt-PT&q=[^0]&btnG=Pesquisa+do+Google&start=[^4]", 'L'},
    {54, "Google DK", "Denmark", "http://www.google.dk/search?hl=da&q=[^0]&start=[^4]", 'L'},
    {55, "Google JP", "Japan", "http://www.google.co.jp/search?hl=ja&q=[^0]&start=[^4]", 'L'},
    {56, "Google MX", "Mexico", "http://www.google.com.mx/search?hl=es&q=[^0]&start=[^4]", 'L'},
    {57, "Google NO", "Norway", "http://www.google.no/search?hl=no&q=[^0]&start=[^4]", 'L'},
    {58, "Google SE", "Sweden", "http://www.google.se/search?hl=sv&q=[^0]&start=[^4]", 'L'},
    {59, "Google CH", "Switzerland", "http://www.google.ch/search?hl=de&q=[^0]&start=[^4]", 'L'},
    {60, "Yahoo SE", "Sweden", "http://search.yahooapis.com/WebSearchService/V1/webSearch?appid=[^YID]&query=[^0]&results=[^2]&region=se&start=[^3]", 'J'},
    {61, "Yahoo CH", "Switzerland", "http://search.yahooapis.com/WebSearchService/V1/webSearch?appid=[^YID]&query=[^0]&results=[^2]&region=ch&start=[^3]", 'J'},
    {62, "Yahoo NO", "Norway", "http://search.yahooapis.com/WebSearchService/V1/webSearch?appid=[^YID]&query=[^0]&results=[^2]&region=no&start=[^3]", 'J'},
    {63, "Yahoo DK", "Denmark", "http://search.yahooapis.com/WebSearchService/V1/webSearch?appid=[^YID]&query=[^0]&results=[^2]&region=dk&start=[^3]", 'J'},
    {64, "Yahoo MX", "Mexico", "http://search.yahooapis.com/WebSearchService/V1/webSearch?appid=[^YID]&query=[^0]&results=[^2]&region=mx&start=[^3]", 'J'},
    {65, "Google UK (Local)", "United Kingdom", "http://www.google.co.uk/search?hl=en&q=[^0]&meta=cr%3DcountryUK%7CcountryGB", 'L'},
};

// The result patterns of the final rows, by letter.
inline const char* GoldenPattern(char letter) {
    // Maps each of the five letters used in the table to its full pattern text. The raw literals
    // use re as their delimiter, so the quotes, backslashes and parentheses inside the patterns
    // need no escaping. They reach the comparison exactly as written here, and any change to the
    // stored patterns must be mirrored character for character.
    switch (letter) {
    // The first group is the title and the second the link. K, L and M capture the link target
    // before the text, so the two groups are not in the same order for every letter.
    case 'J': return R"re(<result>\W*<title>(.+?)</title>\W*<Summary.+?>\W*<url>(.*?)>)re";
    // Matches anchors whose id starts with r followed by a digit, capturing the href and then the
    // anchor text.
    case 'K': return R"re(<a id="r[0-9].*?" href="(.*?)" onmousedown=".*?".*?>(.*?)</a>)re";
    // The non-greedy groups stop at the first closing quote and the first closing anchor, so one
    // match spans one result heading rather than running on to a later one.
    case 'L': return R"re(<h3 class=r><a href="([^"]*?)"[^>]*?>(.*?)</a>.*?</??h3)re";
    // Captures only the part of the href after the double asterisk, then the link text.
    case 'M': return R"re(<br class='lb'><a class='res' href='[^*]+\*\*(.*?)'>(.*?)</a><br>)re";
    // The title comes first here, as with J. The second group begins at the opening Url tag
    // itself.
    case 'N': return R"re(<web:WebResult><web:Title>(.+?)</web:Title><web:Description>.*?</web:Description>(<web:Url>.+?)</web:URL>.+?</web:WebResult>)re";
    }
    // Any other letter yields an empty string, so a table row given an unknown letter would be
    // expected to hold an empty parsecode.
    return "";
}
// clang-format on
