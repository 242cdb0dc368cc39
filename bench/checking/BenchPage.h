#pragma once
// A result page of about 100 KB in the markup of the "Google" pattern family:
// 100 results with snippets, a head with style and script, the checked site
// at rank 37.
#include <string>

inline std::string BenchResultPage() {
    std::string page =
        "<!doctype html><html><head><meta charset=\"utf-8\"><title>red shoes - Search</title><style>";
    for (int i = 0; i < 60; ++i)
        page +=
            ".c" + std::to_string(i) + "{margin:0 " + std::to_string(i) + "px;color:#333;font:13px arial}";
    page += "</style><script>var q='red shoes';function t(n){return n*2;}</script></head><body><div "
            "id=res><ol>\n";
    for (int i = 1; i <= 100; ++i) {
        const std::string n = std::to_string(i);
        const std::string url = i == 37
                                    ? "http://www.example.com/shoes/red.html"
                                    : "http://shop" + n + ".example.org/catalog/item?id=" + n + "&amp;ref=s";
        page += "<li class=g><h3 class=r><a href=\"" + url + "\" class=l onmousedown=\"return rwt(this," + n +
                ")\"><em>Red</em> shoes &amp; boots, offer " + n + "</a></h3><div class=s>";
        for (int k = 0; k < 9; ++k)
            page += "Snippet text about <b>red shoes</b> number " + n + " with some words &middot; more ";
        page += "<br><cite>shop" + n + ".example.org/catalog</cite></div></li>\n";
    }
    page += "</ol></div></body></html>\n";
    return page;
}
