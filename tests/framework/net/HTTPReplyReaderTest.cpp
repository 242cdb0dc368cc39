/*
 * Checks the incremental HTTP reply reader. Each case in the table is fed whole, a byte at a time
 * and in 7-byte pieces, and the completion flag, error code, status and collected body must agree
 * in all three. The body is read and discarded after every feed, so a body spread over pieces is
 * gathered by concatenation. In the table, error 102 marks a reply whose connection ended too
 * early and 101 marks a reply that breaks the format. A second test checks header order,
 * case-insensitive look-up, folding and the raw header text.
 */
#include "framework/net/HTTPReplyReader.h"

#include <gtest/gtest.h>

using fw::HTTPReplyReader;

namespace {

// What one reading produced: the complete flag, the error code, the status and the body gathered
// over all feeds.
struct Outcome {
    bool complete = false;
    int error = 0;
    int status = 0;
    std::string body;
};

// Feeds `reply` in pieces of `step` bytes (0 = all at once), then ends the
// connection when `close` is set.
Outcome Read(const std::string& reply, size_t step, bool close) {
    HTTPReplyReader r;
    Outcome o;
    // Step 0 means the whole reply at once; an empty reply gets step 1, so the loop, which then
    // runs no times, never steps by 0.
    if (step == 0) step = reply.size() ? reply.size() : 1;
    for (size_t i = 0; i < reply.size(); i += step) {
        r.Feed(std::string_view(reply).substr(i, step));
        // Body holds only what was decoded since the last DiscardBody, so each piece is collected
        // exactly once.
        o.body += r.Body();
        r.DiscardBody();
    }
    // End marks the connection as closed: it ends an until-close body and turns an unfinished
    // reply into error 102.
    if (close) r.End();
    // Takes any body that only End released.
    o.body += r.Body();
    o.complete = r.Complete();
    o.error = r.ErrorCode();
    o.status = r.Status();
    return o;
}

} // namespace

TEST(HTTPReplyReader, FramingsAndFaults) {
    struct Case {
        const char* name;
        std::string reply;
        bool close;
        bool complete;
        int error;
        int status;
        std::string body;
    };
    const Case cases[] = {
        {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhelloEXTRA", false, true, 0, 200, "hello"},
        {"LF only, no reason", "HTTP/1.0 404\nContent-Length: 2\n\nno", false, true, 0, 404, "no"},
        {"chunked with extension and trailer",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, Chunked\r\n\r\n4;x=y\r\nWiki\r\n9\r\npedia in \r\n0\r\n"
         "Expires: never\r\n\r\n",
         false, true, 0, 200, "Wikipedia in "},
        {"chunked wins over length",
         "HTTP/1.1 200 OK\r\nContent-Length: 99\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
         false, true, 0, 200, "abc"},
        {"until close", "HTTP/1.1 200 OK\r\n\r\nall of it", true, true, 0, 200, "all of it"},
        {"interim reply skipped", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 302 Found\r\nLocation: /x\r\n\r\n",
         true, true, 0, 302, ""},
        {"204 has no body", "HTTP/1.1 204 No Content\r\n\r\n", false, true, 0, 204, ""},
        {"repeated equal lengths", "HTTP/1.1 200 OK\r\nContent-Length: 2, 2\r\n\r\nok", false, true, 0, 200,
         "ok"},
        {"body shorter than its length", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nshort", true, false,
         102, 200, "short"},
        {"closed inside the headers", "HTTP/1.1 200 OK\r\nContent-Le", true, false, 102, 200, ""},
        {"closed before anything", "", true, false, 102, 0, ""},
        {"chunked cut short", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nab", true, false,
         102, 200, "ab"},
        {"not HTTP", "<html>hello</html>\r\n", true, false, 101, 0, ""},
        {"bad status code", "HTTP/1.1 2x0 OK\r\n\r\n", true, false, 101, 0, ""},
        {"header without colon", "HTTP/1.1 200 OK\r\nBroken header\r\n\r\n", true, false, 101, 200, ""},
        {"blank before colon", "HTTP/1.1 200 OK\r\nContent-Length : 3\r\n\r\nabc", true, false, 101, 200, ""},
        {"bad length", "HTTP/1.1 200 OK\r\nContent-Length: -3\r\n\r\nabc", true, false, 101, 200, ""},
        {"conflicting lengths", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabcd", true,
         false, 101, 200, ""},
        {"bad chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", true, false, 101,
         200, ""},
        {"chunk without its line end",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabcX\r\n0\r\n\r\n", true, false, 101, 200,
         "abc"},
        {"endless header block", "HTTP/1.1 200 OK\r\nX: " + std::string(70000, 'a'), false, false, 101, 200,
         ""},
    };
    for (const Case& c : cases) {
        // Step 1 splits every line end and step 7 cuts through tokens, so the framing must not
        // depend on where reads end.
        for (size_t step : {size_t(0), size_t(1), size_t(7)}) {
            Outcome o = Read(c.reply, step, c.close);
            SCOPED_TRACE(std::string(c.name) + " step " + std::to_string(step));
            EXPECT_EQ(o.complete, c.complete);
            EXPECT_EQ(o.error, c.error);
            EXPECT_EQ(o.status, c.status);
            EXPECT_EQ(o.body, c.body);
        }
    }
}

TEST(HTTPReplyReader, HeadersKeepOrderFoldingAndSource) {
    HTTPReplyReader r;
    const std::string head = "Set-Cookie: a=1\r\nLOCATION: http://x.example/\r\nX-Long: one\r\n  two\r\n"
                             "set-cookie: b=2\r\n";
    r.Feed("HTTP/1.1 302 Found\r\n" + head + "\r\n");
    ASSERT_TRUE(r.HeadersComplete());
    const auto& h = r.Headers();
    // Four headers: the folded continuation belongs to X-Long, whose value joins its lines with
    // one space.
    EXPECT_EQ(h.Count(), 4);
    EXPECT_TRUE(h.Value(fw::String("location")).ExactEquals("http://x.example/"));
    // Look-up ignores case and returns the first of the two Set-Cookie values, while Name keeps
    // the case as sent.
    EXPECT_TRUE(h.Value(fw::String("set-COOKIE")).ExactEquals("a=1"));
    EXPECT_TRUE(h.Value(fw::String("x-long")).ExactEquals("one two"));
    EXPECT_TRUE(h.Value(fw::String("missing")).empty());
    EXPECT_TRUE(h.Name(3).ExactEquals("set-cookie"));
    // Source is the header lines as received, without the status line or the closing blank line.
    EXPECT_TRUE(h.Source().ExactEquals(head));
}
