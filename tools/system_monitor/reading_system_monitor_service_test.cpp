#include "tools/system_monitor/reading_system_monitor_service.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/system/system_reader_sim.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

platform::SystemReading reading(double time, std::uint32_t busy, std::optional<double> power = {}) {
    platform::SystemReading made;
    made.time = time;
    made.cores = {{busy, 0, static_cast<std::uint32_t>(time * 100), 0}};
    made.power = power;
    return made;
}

class ReadingSystemMonitorServiceTest : public ::testing::Test {
protected:
    // Runs the reader's queue and the main queue until both are still.
    void settle() {
        while (queue_.runAll() + main_.runPending() > 0) {
        }
    }

    ManualScheduler main_;
    ManualExecutor queue_;
    platform::SystemReaderSim reader_;
    ReadingSystemMonitorService service_{reader_, queue_, main_};
};

TEST_F(ReadingSystemMonitorServiceTest, ReadsAtOnceThenAfterHalfASecondThenEveryTwoSeconds) {
    reader_.queue(reading(10, 0, 4));
    reader_.queue(reading(10.5, 50, 6));
    {
        const Subscription run = service_.monitor();
        settle();
        ASSERT_TRUE(service_.snapshot.get());
        EXPECT_FALSE(service_.snapshot.get()->cpu) << "the first reading has nothing before it";
        EXPECT_EQ(reader_.reads(), 1);
        main_.advanceBy(499ms);
        settle();
        EXPECT_EQ(reader_.reads(), 1);
        main_.advanceBy(1ms);
        settle();
        EXPECT_EQ(reader_.reads(), 2);
        EXPECT_TRUE(service_.snapshot.get()->cpu);
        EXPECT_EQ(service_.history.get().points.size(), 2u);
        EXPECT_EQ(service_.smoothedPower(), 5);
        main_.advanceBy(1999ms);
        settle();
        EXPECT_EQ(reader_.reads(), 2);
        main_.advanceBy(1ms);
        settle();
        EXPECT_EQ(reader_.reads(), 3);
    }
    // Ending the run stops the readings, releases the sensors and keeps what was shown.
    settle();
    EXPECT_EQ(reader_.releases(), 1);
    main_.advanceBy(10s);
    settle();
    EXPECT_EQ(reader_.reads(), 3);
    EXPECT_TRUE(service_.snapshot.get());
    EXPECT_EQ(service_.history.get().points.size(), 3u);
}

TEST_F(ReadingSystemMonitorServiceTest, AReadingUnderWayWhenTheViewClosesIsDropped) {
    reader_.queue(reading(10, 0));
    {
        const Subscription run = service_.monitor();
        queue_.runAll();  // read, but the answer waits on the main queue
    }
    settle();
    EXPECT_FALSE(service_.snapshot.get());
    EXPECT_EQ(reader_.releases(), 1);
}

TEST_F(ReadingSystemMonitorServiceTest, ANewerRunTakesOverAndStartsAfresh) {
    reader_.queue(reading(10, 0));
    reader_.queue(reading(12, 50));
    reader_.queue(reading(14, 90));
    Subscription widget = service_.monitor();
    settle();
    Subscription page = service_.monitor();
    settle();
    // The page's first reading had no previous one: the widget's was forgotten.
    EXPECT_FALSE(service_.snapshot.get()->cpu);
    // The widget going away touches nothing of the page's run.
    widget.reset();
    settle();
    EXPECT_EQ(reader_.releases(), 0);
    main_.advanceBy(500ms);
    settle();
    EXPECT_EQ(reader_.reads(), 3) << "only the newest run reads";
    EXPECT_TRUE(service_.snapshot.get()->cpu);
    page.reset();
    settle();
    EXPECT_EQ(reader_.releases(), 1);
}

TEST_F(ReadingSystemMonitorServiceTest, SmoothedPowerFallsBackToTheSnapshot) {
    EXPECT_FALSE(service_.smoothedPower());
    service_.apply(reading(1, 0));
    EXPECT_FALSE(service_.smoothedPower());
    service_.history.set(SystemHistory{});
    SystemSnapshot shown;
    shown.power = 9;
    service_.snapshot.set(shown);
    EXPECT_EQ(service_.smoothedPower(), 9);
}

// Every view of the monitor asks for the same applications' icons at every reading: the desktop
// is asked once per desktop file, an application without an icon included.
TEST(ReadingSystemMonitorServiceIconsTest, AnApplicationsIconIsAskedOfTheDesktopOnce) {
    ManualScheduler main;
    ManualExecutor queue;
    platform::SystemReaderSim reader;
    std::vector<std::string> asked;
    ReadingSystemMonitorService service(reader, queue, main, [&](const std::string& file) {
        asked.push_back(file);
        return file == "/apps/org.xfce.mousepad.desktop" ? std::string("/icons/mousepad.svg")
                                                         : std::string();
    });
    for (int reading = 0; reading < 3; ++reading) {
        EXPECT_EQ(service.icon("/apps/org.xfce.mousepad.desktop"), "/icons/mousepad.svg");
        EXPECT_EQ(service.icon("/apps/plain.desktop"), "");
    }
    EXPECT_EQ(asked,
              (std::vector<std::string>{"/apps/org.xfce.mousepad.desktop", "/apps/plain.desktop"}));

    ReadingSystemMonitorService without(reader, queue, main);
    EXPECT_EQ(without.icon("/apps/org.xfce.mousepad.desktop"), "");
}

TEST(ReadingSystemMonitorServiceLifeTest, ReadingsAfterTheServiceHasGoneAreDropped) {
    ManualScheduler main;
    ManualExecutor queue;
    platform::SystemReaderSim reader;
    Subscription run;
    {
        ReadingSystemMonitorService service(reader, queue, main);
        run = service.monitor();
    }
    queue.runAll();
    main.runPending();  // the reading reaches no service
    run.reset();        // nor does the end of its run
    EXPECT_EQ(reader.reads(), 1);
    EXPECT_EQ(reader.releases(), 0);
}

}  // namespace
}  // namespace korvane
