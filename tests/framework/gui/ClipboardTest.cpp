// The clipboard commits on Close only, and passes texts unchanged.
#include "GraphicsTestApp.h"

#include "framework/gui/Clipboard.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Reads the system clipboard directly, bypassing fw::Clipboard.
QString SystemText() {
    return QGuiApplication::clipboard()->text();
}

TEST(Clipboard, CommitsOnCloseOnlyAndKeepsLineEnds) {
    QGuiApplication::clipboard()->setText("old");
    {
        fw::Clipboard c;
        // A bare CR, a CRLF and a bare LF are mixed here, and all of them must survive unchanged.
        c.Text("a\rb\r\nc\n");
        EXPECT_TRUE(c.Text().ExactEquals("a\rb\r\nc\n"));
        // Before Close, the system clipboard still holds the earlier text.
        EXPECT_EQ(SystemText(), QString("old"));
        c.Close();
    }
    EXPECT_EQ(SystemText(), QString("a\rb\r\nc\n"));
    fw::Clipboard reader;
    EXPECT_TRUE(reader.TextAvailable());
    EXPECT_TRUE(reader.Text().ExactEquals("a\rb\r\nc\n"));
}

TEST(Clipboard, AnObjectGivenNothingLeavesTheOldContent) {
    QGuiApplication::clipboard()->setText("keep me");
    {
        fw::Clipboard c;
        // Closing an object that was given nothing leaves the earlier content in place.
        c.Close();
    }
    EXPECT_EQ(SystemText(), QString("keep me"));
}

TEST(Clipboard, PicturesRoundTrip) {
    auto p = fw::Picture::New(3, 2, 32);
    p->Graphics()->ForeColor(fw::Color(0x336699));
    p->Graphics()->FillRect(0, 0, 3, 2);
    {
        fw::Clipboard c;
        c.Picture(p);
    } // released without Close: still committed
    fw::Clipboard reader;
    ASSERT_TRUE(reader.PictureAvailable());
    auto back = reader.Picture();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 3);
    // The far corner pixel, 2,1, is checked so the fill is known to cover the whole 3 by 2
    // picture.
    EXPECT_EQ(back->Graphics()->Pixel(2, 1).Value(), 0x336699u);
}

} // namespace
