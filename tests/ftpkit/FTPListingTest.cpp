/*
 * Tests FTPListing::Parse on Unix and DOS directory-listing lines, with the clock fixed so that
 * year-less dates resolve the same way every run, then checks paths, the visible-file filter, and
 * how FTPResponse::FromLine splits a reply line into code, message and text. Each listing line is
 * parsed on its own with a CRLF added; lines that cannot be read produce no item.
 */
#include "ftpkit/FTPListing.h"
#include "ftpkit/FTPResponse.h"

#include <gtest/gtest.h>

using ftpkit::FTPListing;
using ftpkit::FTPResponse;

namespace {

// Expected result for one listing line; fields left out default to zero or false.
struct LineCase {
    const char* line;
    const char* name; // nullptr: the line is skipped
    bool dir = false;
    bool link = false;
    long long size = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
};

} // namespace

TEST(FTPListing, ParsesUnixAndDosLines) {
    // Fixed "now" of 15 June 2024, 12:00, so year inference does not depend on the test date.
    const fw::Date now(2024, 6, 15, 12, 0);
    const LineCase cases[] = {
        {"drwxr-xr-x   2 owner group      4096 Mar  1 12:05 reports", "reports", true, false, 4096, 2024, 3,
         1, 12, 5},
        {"-rw-r--r--   1 owner group   1048576 Jan 31  2019 site report.pdf", "site report.pdf", false, false,
         1048576, 2019, 1, 31, 0, 0},
        // A time without a year that would lie ahead belongs to last year.
        {"-rw-r--r--   1 owner group        10 Dec 24 08:00 old.txt", "old.txt", false, false, 10, 2023, 12,
         24, 8, 0},
        {"lrwxrwxrwx   1 owner group        11 Jun  2 09:30 latest -> reports/new", "latest", false, true, 11,
         2024, 6, 2, 9, 30},
        // No group column.
        {"-rw-r--r--   1 owner  512 Feb  3  2020 short.html", "short.html", false, false, 512, 2020, 2, 3, 0,
         0},
        {"03-01-24  02:15PM       <DIR>          Web Folder", "Web Folder", true, false, 0, 2024, 3, 1, 14,
         15},
        {"12-31-1999  12:00AM            123456 y2k.pdf", "y2k.pdf", false, false, 123456, 1999, 12, 31, 0,
         0},
        {"total 12", nullptr},
        {"", nullptr},
        {"garbage line with no shape", nullptr},
        {"-rw-r--r--   1 owner group 10 Foo 24 08:00 bad-month", nullptr},
        {"13-45-24  02:15PM  <DIR>  bad-date", nullptr},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.line);
        const FTPListing l = FTPListing::Parse("/www", fw::String(std::string(c.line) + "\r\n"), now);
        if (!c.name) {
            EXPECT_EQ(l.Count(), 0);
            continue;
        }
        ASSERT_EQ(l.Count(), 1);
        const auto& item = l.Item(0);
        EXPECT_EQ(item.Name().str(), c.name);
        // The path is the directory, a "/", then the name.
        EXPECT_EQ(item.Path().str(), std::string("/www/") + c.name);
        EXPECT_EQ(item.IsDirectory(), c.dir);
        EXPECT_EQ(item.IsLink(), c.link);
        EXPECT_EQ(item.IsFile(), !c.dir && !c.link);
        EXPECT_EQ(item.Size(), c.size);
        ASSERT_TRUE(item.LastModified().has_value());
        EXPECT_EQ(item.LastModified()->Year(), c.year);
        EXPECT_EQ(item.LastModified()->Month(), c.month);
        EXPECT_EQ(item.LastModified()->Day(), c.day);
        EXPECT_EQ(item.LastModified()->Hour(), c.hour);
        EXPECT_EQ(item.LastModified()->Minute(), c.minute);
    }
}

TEST(FTPListing, PathsAndVisibleFiles) {
    const fw::Date now(2024, 6, 15, 12, 0);
    const char* text = "drwxr-xr-x 2 o g 0 Mar 1 12:05 .\n"
                       "drwxr-xr-x 2 o g 0 Mar 1 12:05 ..\n"
                       "-rw-r--r-- 1 o g 5 Mar 1 12:05 .htaccess\n"
                       "-rw-r--r-- 1 o g 5 Mar 1 12:05 index.html\n"
                       "-rw-r--r-- 1 o g 5 Mar 1 12:05 a/b\n";
    const FTPListing root = FTPListing::Parse("/", text, now);
    // ".", ".." and ".htaccess" are kept, so index.html is the fourth item.
    ASSERT_EQ(root.Count(), 4); // the name with "/" is skipped
    EXPECT_EQ(root.Item(3).Path().str(), "/index.html");
    const FTPListing visible = root.VisibleFiles();
    EXPECT_EQ(visible.Path().str(), "/");
    // Of the four items only index.html remains visible.
    ASSERT_EQ(visible.Count(), 1);
    EXPECT_EQ(visible.Item(0).Name().str(), "index.html");
    // A directory ending in "/" does not double the separator.
    EXPECT_EQ(FTPListing::Parse("/a/", text, now).Item(3).Path().str(), "/a/index.html");
}

TEST(FTPResponse, ReadsReplyLines) {
    struct {
        const char* line;
        int code;
        const char* message;
        const char* text;
    } cases[] = {
        {"230 Login successful.", 230, "Login successful.", "230 Login successful."},
        {"220-Welcome", 220, "Welcome", "220-Welcome"},
        {"226", 226, "", "226 "},
        {"hello", 0, "hello", "hello"},
        {"22x nope", 0, "22x nope", "22x nope"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const FTPResponse r = FTPResponse::FromLine(c.line);
        EXPECT_EQ(r.Code(), c.code);
        EXPECT_EQ(r.Message().str(), c.message);
        EXPECT_EQ(r.Text().str(), c.text);
    }
}
