/*
 * Checks HTTPURL::Parse against a table of absolute, relative and malformed inputs. Relative rows
 * resolve against one parsed base URL. Each row expects one of two outcomes: success with a
 * canonical text, a connection host and a port, or failure with a given error code written through
 * the out parameter.
 */
#include "framework/net/HTTPURL.h"

#include <gtest/gtest.h>

using fw::HTTPURL;

TEST(HTTPURL, ParsesResolvesAndEncodes) {
    HTTPURL base;
    // Parse writes its failure code into this out parameter.
    fw::Integer code = 0;
    // The base has a non-default port and a query, so the relative rows show what they inherit.
    // '/next?page=2' keeps scheme, host and port 8443. '?q=b' also keeps the path /search.
    // '//other.example/x' keeps only the scheme, so it falls back to port 443.
    ASSERT_TRUE(HTTPURL::Parse("https://engine.example:8443/search?q=a", base, code));

    // Only one side of each row is checked: error when ok is false, and text, host and port when
    // ok is true.
    struct Case {
        const char* url;
        bool relativeToBase;
        bool ok;
        int error;
        const char* text; // canonical form when ok
        const char* host; // connection host when ok
        int port;
    };
    // The rows show these behaviours: the scheme is lowercased and the fragment dropped; a missing
    // scheme becomes http; user info is removed; ports default to 80 or 443; leading and trailing
    // spaces are trimmed. Unsafe path characters are percent-encoded while an existing %26 and '+'
    // stay as written. A non-ASCII host name turns into its xn-- form. An unsupported scheme gives
    // 101, a bad host 103 and a port of 0, above 65535 or not numeric 107.
    const Case cases[] = {
        {"http://Example.com", false, true, 0, "http://Example.com/", "Example.com", 80},
        {"HTTPS://a.example/x?y=1#frag", false, true, 0, "https://a.example/x?y=1", "a.example", 443},
        {"www.example.com/path", false, true, 0, "http://www.example.com/path", "www.example.com", 80},
        {"http://127.0.0.1:8080?q=1", false, true, 0, "http://127.0.0.1:8080/?q=1", "127.0.0.1", 8080},
        {"http://user:pw@h.example/", false, true, 0, "http://h.example/", "h.example", 80},
        {"http://[::1]:81/a", false, true, 0, "http://[::1]:81/a", "::1", 81},
        {"  http://h.example/a b\"c<é>  ", false, true, 0, "http://h.example/a%20b%22c%3C%C3%A9%3E",
         "h.example", 80},
        {"http://h.example/q=red+shoes%26x", false, true, 0, "http://h.example/q=red+shoes%26x", "h.example",
         80},
        {"/next?page=2", true, true, 0, "https://engine.example:8443/next?page=2", "engine.example", 8443},
        {"?q=b", true, true, 0, "https://engine.example:8443/search?q=b", "engine.example", 8443},
        {"//other.example/x", true, true, 0, "https://other.example/x", "other.example", 443},
        {"ftp://h.example/file", false, false, 101, "", "", 0},
        {"http:///nohost", false, false, 103, "", "", 0},
        {"", false, false, 103, "", "", 0},
        {"http://h.example:0/", false, false, 107, "", "", 0},
        {"http://h.example:70000/", false, false, 107, "", "", 0},
        {"http://h.example:8x/", false, false, 107, "", "", 0},
        // Hosts outside names, IPv4 and bracketed IPv6 never reach the resolver or the Host header.
        {"http://a]b::80/", false, false, 103, "", "", 0},
        {"[[x]", true, false, 103, "", "", 0},
        {"http://a[b]c/", false, false, 103, "", "", 0},
        {"http://a^b/", false, false, 103, "", "", 0},
        {"http://a{b}/", false, false, 103, "", "", 0},
        {"http://a:b:80/", false, false, 103, "", "", 0},
        {"http://[1.2.3.4]/", false, false, 103, "", "", 0},
        {"http://[v1.x]/", false, false, 103, "", "", 0},
        {"http://[::1%25lo]/", false, false, 103, "", "", 0},
        {"http://a\"b/", false, false, 103, "", "", 0},
        {"http://caf\xC3/", false, false, 103, "", "", 0},
        {"http://a_b-c.~d/", false, true, 0, "http://a_b-c.~d/", "a_b-c.~d", 80},
        {"http://[2001:db8::a]:8080/", false, true, 0, "http://[2001:db8::a]:8080/", "2001:db8::a", 8080},
        {"http://b\xC3\xBC"
         "cher.example/x",
         false, true, 0, "http://xn--bcher-kva.example/x", "xn--bcher-kva.example", 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        HTTPURL u;
        // The code is reset for each row, so a value left from an earlier failure cannot satisfy
        // this row's check.
        code = 0;
        // The base is passed only to relative rows. '[[x]' still fails with 103 even though it has
        // a base.
        const bool ok = HTTPURL::Parse(c.url, u, code, c.relativeToBase ? &base : nullptr);
        EXPECT_EQ(ok, c.ok);
        // On failure only the code is compared; the object's contents are not inspected.
        if (!ok) {
            EXPECT_EQ(code, c.error);
            continue;
        }
        EXPECT_EQ(u.Text().str(), c.text);
        // Host() is the bare connection host. For the IPv6 row it is '::1', while Text() keeps
        // '[::1]:81'.
        EXPECT_EQ(u.Host().str(), c.host);
        EXPECT_EQ(u.Port(), c.port);
    }
}
