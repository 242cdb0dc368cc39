/*
 * Tests FTPReplyReader, which collects bytes through Feed and returns one whole reply per
 * successful Next, and the values FTPResponse reads out of reply text. ReadAll feeds the same
 * bytes in pieces of different sizes, so splitting the input at any point must not change the
 * replies found; once a line or reply grows past its cap, the reader records a failure and yields
 * nothing more.
 */
#include "ftpkit/FTPReplyReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ftpkit::FTPReplyReader;
using ftpkit::FTPResponse;

namespace {

struct Read {
    std::vector<std::string> replies; // Text() of each
    FTPReplyReader::Failure failure = FTPReplyReader::kNone;
};

// Feeds the bytes in pieces of the given size and drains every finished reply after each Feed, so
// replies split across pieces are also tested.
Read ReadAll(const std::string& bytes, size_t piece) {
    FTPReplyReader reader;
    Read out;
    FTPResponse r;
    for (size_t at = 0; at < bytes.size(); at += piece) {
        reader.Feed(std::string_view(bytes).substr(at, piece));
        while (reader.Next(r))
            out.replies.push_back(r.Text().str());
    }
    out.failure = reader.Failed();
    return out;
}

} // namespace

TEST(FTPReplyReader, SplitsRepliesHoweverTheBytesArrive) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> replies;
    };
    const Case cases[] = {
        {"one line, CRLF", "220 Ready\r\n", {"220 Ready"}},
        {"LF only, two replies", "331 Password\n230 In\n", {"331 Password", "230 In"}},
        {"no line end yet", "220 Rea", {}},
        {"stray text skipped", "hello\r\n 220 no\r\n250 Done\r\n", {"250 Done"}},
        {"codes outside 1xx to 5xx are text", "050 early\r\n600 odd\r\n000 zero\r\n200 ok\r\n", {"200 ok"}},
        {"multi-line",
         "220-Welcome\r\n220-second\r\n third\r\n220 End\r\n",
         {"220 Welcome\nsecond\n third\nEnd"}},
        {"multi-line ends on the bare code", "211-Features\r\n UTF8\r\n211\r\n", {"211 Features\n UTF8\n"}},
        {"other code inside a multi-line reply",
         "220-a\r\n230 not the end\r\n220 b\r\n",
         {"220 a\n230 not the end\nb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One Feed of the whole input, single bytes, and pieces of 5 must all give the same
        // replies.
        for (size_t piece : {c.bytes.size() + 1, size_t{1}, size_t{5}}) {
            const Read r = ReadAll(c.bytes, piece);
            EXPECT_EQ(r.replies, c.replies) << "pieces of " << piece;
            EXPECT_EQ(r.failure, FTPReplyReader::kNone);
        }
    }
}

TEST(FTPReplyReader, CapsEachLineAndEachReply) {
    // A line without an end, a long line with one, and a multi-line reply of
    // lines below the line cap that would grow without end.
    std::string flood = "220-x\r\n";
    // Each added line is 60006 bytes, under the line cap, and lines are added until the reply
    // exceeds kMaxReply.
    while (flood.size() <= FTPReplyReader::kMaxReply)
        flood += "220-" + std::string(60000, 'y') + "\r\n";
    const struct {
        std::string bytes;
        FTPReplyReader::Failure failure;
    } cases[] = {
        {std::string(FTPReplyReader::kMaxLine + 1, 'z'), FTPReplyReader::kLineTooLong},
        {"220 " + std::string(FTPReplyReader::kMaxLine, 'z') + "\r\n", FTPReplyReader::kLineTooLong},
        {flood, FTPReplyReader::kReplyTooLarge},
        {"220 " + std::string(FTPReplyReader::kMaxLine - 10, 'z') + "\r\n", FTPReplyReader::kNone},
    };
    for (const auto& c : cases) {
        for (size_t piece : {c.bytes.size() + 1, size_t{4096}}) {
            const Read r = ReadAll(c.bytes, piece);
            EXPECT_EQ(r.failure, c.failure) << c.bytes.size() << " bytes in pieces of " << piece;
            // A failure yields no replies at all, not the ones completed before the cap was hit.
            EXPECT_EQ(r.replies.size(), c.failure == FTPReplyReader::kNone ? 1u : 0u);
        }
    }
}

TEST(FTPReplyReader, ValuesReadOutOfReplies) {
    const struct {
        const char* message;
        double size;
    } sizes[] = {
        {"Opening BINARY mode data connection for x (1048576 bytes)", 1048576},
        {"(0 bytes)", 0},
        {"(999999999999999999 bytes)", 999999999999999999.0},
        {"(1000000000000000000 bytes)", -1}, // 19 digits: no file is that large
        {"Opening data connection", -1},
        {"1234 bytes)", -1},
        {"( bytes)", -1},
    };
    for (const auto& c : sizes)
        EXPECT_EQ(FTPResponse(150, c.message).AnnouncedSize(), c.size) << c.message;
    // 309 digits overflow a double: unknown, never an exception.
    const std::string huge = "(2" + std::string(308, '0') + " bytes)";
    EXPECT_EQ(FTPResponse(150, fw::String(huge)).AnnouncedSize(), -1);

    // The last two numbers give the port, 195 × 256 + 80 = 50000.
    EXPECT_EQ(FTPResponse(227, "Entering Passive Mode (127,0,0,1,195,80).").PassivePort(), 195 * 256 + 80);
    // A value over 255, fewer than six numbers and text with no numbers each give 0.
    for (const char* bad : {"(127,0,0,1,256,1)", "(127,0,0)", "(1,2,3,4,0,0)", "none"})
        EXPECT_EQ(FTPResponse(227, bad).PassivePort(), 0) << bad;

    // A doubled quote inside the quoted path reads as one quote.
    EXPECT_EQ(FTPResponse(257, "\"/a \"\"b\"\"\" is current").QuotedPath().str(), "/a \"b\"");
    EXPECT_EQ(FTPResponse(257, "\"unterminated").QuotedPath().str(), "");
}
