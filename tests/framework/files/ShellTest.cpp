/*
 * Tests Shell, which runs a program and puts its output in Result and its exit status in
 * ErrorCode. A list of arguments reaches the program as given, and a single command-line string is
 * split, not interpreted by a shell. Mode 1 returns at once and calls Completed from the Qt event
 * loop.
 */
#include "framework/files/Shell.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

using namespace fw;

TEST(Shell, ArgumentsReachTheProgramUnchanged) {
    Shell sh;
    // printf reuses its format for each argument, so every argument shows up whole, followed by |.
    sh.Execute("printf", {"%s|", "a b", "$(echo injected)", "; rm -rf x", "'q'"});
    EXPECT_EQ(sh.ErrorCode(), 0);
    EXPECT_EQ(sh.Result(), String("a b|$(echo injected)|; rm -rf x|'q'|"));
}

TEST(Shell, CommandLineIsSplitNotInterpreted) {
    Shell sh;
    sh.Execute(String("echo \"two words\" `id` $HOME"));
    EXPECT_EQ(sh.Result(), String("two words `id` $HOME\n"));
}

TEST(Shell, StandardInputIsClosedSoPromptsDoNotHang) {
    Shell sh;
    sh.TimeOut(10000);
    sh.Execute("sh", {"-c", "read answer; echo \"got:$answer\"; exit 3"});
    EXPECT_EQ(sh.Result(), String("got:\n"));
    EXPECT_EQ(sh.ErrorCode(), 3);
}

TEST(Shell, TimeOutAndMissingProgram) {
    Shell sh;
    sh.TimeOut(100);
    sh.Execute("sleep", {"5"});
    // A program stopped at the time-out reports -1.
    EXPECT_EQ(sh.ErrorCode(), -1);
    sh.Execute("/nonexistent/program", {});
    EXPECT_EQ(sh.ErrorCode(), Shell::kCannotStart);
}

TEST(Shell, AsynchronousModeRaisesCompleted) {
    int argc = 0;
    // The event loop that delivers Completed needs a QCoreApplication. The single shot ends the
    // loop if Completed never comes.
    QCoreApplication app(argc, nullptr);
    Shell sh;
    sh.Mode(1);
    QEventLoop loop;
    bool completed = false;
    sh.Completed = [&] {
        completed = true;
        loop.quit();
    };
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    sh.Execute("echo", {"hello"});
    EXPECT_TRUE(sh.IsRunning() || completed);
    loop.exec();
    EXPECT_TRUE(completed);
    EXPECT_EQ(sh.ErrorCode(), 0);
    EXPECT_EQ(sh.ReadAll(), String("hello\n"));
    EXPECT_FALSE(sh.IsRunning());
}
