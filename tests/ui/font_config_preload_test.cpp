/*
 * Tests a preloader that runs a given read on a second thread, kept off the processor the program
 * started on, and lets the caller wait for it. otherProcessors works out that thread's processor
 * mask from the allowed mask and the current processor. When the mask leaves no processor to
 * spare, no thread starts and wait returns at once. After the read, the thread can take one piece
 * of handed-over work, or an empty one that ends it, and the destructor waits for the thread. The
 * globals are shared, so each test resets them before making a preload.
 */
#include "ui/font_config_preload.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// CPU_ZERO clears the mask first, so an empty list gives an empty mask and not stack garbage.
cpu_set_t setOf(std::initializer_list<int> cpus) {
    cpu_set_t s;
    CPU_ZERO(&s);
    for (int c : cpus) CPU_SET(c, &s);
    return s;
}

TEST(FontConfigPreload, RunsOnTheProcessorsOtherThanStartUps) {
    struct Case {
        cpu_set_t allowed;
        int current;
        cpu_set_t expected;
    };
    // Each expected mask is the allowed one without the current processor: {0,1,2,3} on 2 gives
    // {0,1,3}. When the current processor is -1 or outside the mask, there is nothing to take out
    // and the mask comes back whole.
    const Case cases[] = {
        {setOf({0, 1}), 0, setOf({1})},
        {setOf({0, 1, 2, 3}), 2, setOf({0, 1, 3})},
        {setOf({3}), 3, setOf({})},           // one processor: none to spare
        {setOf({0, 1}), -1, setOf({0, 1})},   // the current one unknown
        {setOf({1, 2}), 0, setOf({1, 2})},    // running outside the mask
    };
    for (const Case& c : cases) {
        const cpu_set_t got = hl::ui::otherProcessors(c.allowed, c.current);
        EXPECT_TRUE(CPU_EQUAL(&got, &c.expected)) << "current " << c.current;
    }
}

// Written by slowRead on whichever thread runs it, hence atomics; each test sets g_reads to 0 and,
// where it checks threads, records its own thread in g_startThread first.
std::atomic<int> g_reads{0};
std::atomic<bool> g_readOnOtherThread{false};
std::thread::id g_startThread;

int slowRead() {
    // Long enough that a wait() not waiting would be seen.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    g_readOnOtherThread = std::this_thread::get_id() != g_startThread;
    ++g_reads;
    return 1;
}

// The tests that expect a second thread skip when the test's allowed mask holds fewer than two
// processors.
bool twoProcessors() {
    cpu_set_t allowed;
    return sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) >= 2;
}

// Restores the test thread's processors when the test ends.
struct KeptAffinity {
    cpu_set_t saved;
    KeptAffinity() { sched_getaffinity(0, sizeof saved, &saved); }
    ~KeptAffinity() { sched_setaffinity(0, sizeof saved, &saved); }
};

TEST(FontConfigPreload, ReadsOnceOnAnotherThreadAndWaitReturnsAfterIt) {
    if (!twoProcessors()) GTEST_SKIP() << "needs two processors";
    g_reads = 0;
    g_startThread = std::this_thread::get_id();
    hl::ui::FontConfigPreload preload(slowRead);
    ASSERT_TRUE(preload.started());
    preload.wait();
    EXPECT_EQ(g_reads, 1);
    EXPECT_TRUE(g_readOnOtherThread);
    preload.wait();  // a second wait is harmless
    EXPECT_EQ(g_reads, 1);
}

TEST(FontConfigPreload, WithOneProcessorNothingRunsAndWaitReturnsAtOnce) {
    KeptAffinity kept;
    // Pins the test thread to the one processor it is on, so the preload made next finds nothing
    // to spare; KeptAffinity undoes this when the test ends.
    const cpu_set_t one = setOf({sched_getcpu()});
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    g_reads = 0;
    {
        hl::ui::FontConfigPreload preload(slowRead);
        EXPECT_FALSE(preload.started());
        preload.wait();
    }
    EXPECT_EQ(g_reads, 0);
}

TEST(FontConfigPreload, TheDestructorWaitsForTheRead) {
    if (!twoProcessors()) GTEST_SKIP() << "needs two processors";
    g_reads = 0;
    g_startThread = std::this_thread::get_id();
    { hl::ui::FontConfigPreload preload(slowRead); }
    EXPECT_EQ(g_reads, 1);
}

TEST(FontConfigPreload, WorkHandedOverRunsOnTheThreadAfterTheReadOnce) {
    if (!twoProcessors()) GTEST_SKIP() << "needs two processors";
    g_reads = 0;
    g_startThread = std::this_thread::get_id();
    std::atomic<int> runs{0};
    std::atomic<bool> afterRead{false};
    std::atomic<bool> onOtherThread{false};
    {
        hl::ui::FontConfigPreload preload(slowRead);
        ASSERT_TRUE(preload.started());
        // Handed over before the read is done: it still waits for the read.
        EXPECT_TRUE(preload.thenRun([&] {
            afterRead = g_reads == 1;
            onOtherThread = std::this_thread::get_id() != g_startThread;
            // Long enough that a destructor not waiting would be seen.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ++runs;
        }));
        // Refused, so runs ends at 1 and not 11.
        EXPECT_FALSE(preload.thenRun([&] { runs += 10; }));  // once only
        preload.wait();
        EXPECT_EQ(g_reads, 1);
    }
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(afterRead);
    EXPECT_TRUE(onOtherThread);
}

TEST(FontConfigPreload, WithoutAThreadNoWorkIsTakenAndEmptyWorkEndsIt) {
    {
        KeptAffinity kept;
        const cpu_set_t one = setOf({sched_getcpu()});
        ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
        hl::ui::FontConfigPreload preload(slowRead);
        bool ran = false;
        // With no thread there is nothing to hand the work to; false tells the caller to run it.
        EXPECT_FALSE(preload.thenRun([&] { ran = true; }));
        EXPECT_FALSE(ran);  // the caller runs it itself
    }
    if (!twoProcessors()) GTEST_SKIP() << "needs two processors";
    // The thread waits after the read until told there is nothing more.
    hl::ui::FontConfigPreload preload(slowRead);
    preload.wait();
    // Empty work is still taken (true): it only tells the waiting thread there is nothing more, so
    // it can end.
    EXPECT_TRUE(preload.thenRun({}));
}

}  // namespace
