// Displays and the pointer as the framework reports them.
#include "framework/gui/Screen.h"
#include "GuiTestSupport.h"
#include "framework/core/RuntimeException.h"
#include "framework/gui/System.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

using namespace fw;

TEST(ScreenTest, PrimaryScreenComesFirstWithItsAreasAndDepth) {
    guitest::EnsureApp();
    ASSERT_GE(ScreenCount(), 1);
    // Index 0 is the primary screen, matching Qt's geometry and available area; the depth is
    // reported as 32.
    const Screen s(0);
    const QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(s.Left(), primary->geometry().x());
    EXPECT_EQ(s.Width(), primary->geometry().width());
    EXPECT_EQ(s.Height(), primary->geometry().height());
    EXPECT_EQ(s.AvailableTop(), primary->availableGeometry().y());
    EXPECT_EQ(s.AvailableHeight(), primary->availableGeometry().height());
    EXPECT_EQ(s.Depth(), 32);
    // Valid indices run from 0 to ScreenCount() - 1, and indices just past either end throw.
    EXPECT_THROW(Screen{ScreenCount()}, OutOfBoundsException);
    EXPECT_THROW(Screen{-1}, OutOfBoundsException);
}

TEST(ScreenTest, MousePositionIsGlobal) {
    guitest::EnsureApp();
    // Pointer coordinates are global, the same as QCursor::pos.
    EXPECT_EQ(System::MouseX(), QCursor::pos().x());
    EXPECT_EQ(System::MouseY(), QCursor::pos().y());
}
