#include <gtest/gtest.h>

#include "core_state.h"
#include "fake_host.h"
#include "host.h"

using namespace lex;

TEST(PendingMessages, AreLetThroughAtMostEveryFewMillisecondsAndFlushTheSplash) {
    ResetCoreState();
    lextest::FakeHost host;
    lextest::FakeSplash splash;
    Splash = &splash;
    SplashShown = true;

    ProcessPendingMessages(true);
    EXPECT_EQ(host.processed, 1);
    EXPECT_EQ(splash.flushes, 1);
    // Calls right after are skipped: a loop may call this for every line.
    for (int i = 0; i < 1000; ++i)
        ProcessPendingMessages();
    EXPECT_LT(host.processed, 5);
    EXPECT_EQ(splash.flushes, host.processed);

    SplashShown = false;
    ProcessPendingMessages(true);
    EXPECT_EQ(splash.flushes, host.processed - 1); // a splash that is gone is left alone
    Splash = nullptr;
}
