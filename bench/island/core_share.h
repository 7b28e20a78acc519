#pragma once

// CoreShare: how a run shared the machine. A motion's frames are timed against a 25 ms goal, and
// a thread kept off a processor by other work for 10-25 ms puts a gap over it that no change to
// the program mends; so the bench runs pinned (`taskset -c 8-11`) with other work kept to the
// other cores. Taken at the start and at the end of the run, it tells from /proc/stat and the
// processes' own times how much processor time other work took on the run's own cores (it should
// be next to none), how busy the other cores were (a busy machine is what the goal is measured
// on), and the load average. Linux only; bench code.

#include <sched.h>
#include <stdlib.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace korvane::bench {

class CoreShare {
public:
    // Counts the cores this process may run on against the rest, with the processes that are the
    // run's own work: this one and `others` (the X server).
    explicit CoreShare(std::vector<pid_t> others) : pids_(std::move(others)) {
        pids_.push_back(::getpid());
        cpu_set_t set;
        CPU_ZERO(&set);
        if (::sched_getaffinity(0, sizeof(set), &set) == 0) {
            for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
                if (CPU_ISSET(cpu, &set))
                    own_.push_back(cpu);
            }
        }
        start_ = now();
    }

    // Prints the share since the start.
    void print() const {
        const Sample end = now();
        const double hz = static_cast<double>(::sysconf(_SC_CLK_TCK));
        const double ownCoresBusy = (end.ownBusy - start_.ownBusy) / hz;
        const double runTime = (end.runTicks - start_.runTicks) / hz;
        const double elsewhereBusy = end.elsewhereBusy - start_.elsewhereBusy;
        const double elsewhereAll = end.elsewhereAll - start_.elsewhereAll;
        double load[3] = {0, 0, 0};
        const int loads = ::getloadavg(load, 3);
        std::printf(
            "the run's cores %s: the program and its X server %.1f s of processor time, other work "
            "%.1f s; the other %d core(s) %.0f %% busy; load %.2f %.2f %.2f (at the start %.2f)\n",
            coreList().c_str(), runTime, std::max(0.0, ownCoresBusy - runTime), cores_ - size(),
            elsewhereAll > 0 ? 100 * elsewhereBusy / elsewhereAll : 0.0, loads > 0 ? load[0] : 0,
            loads > 1 ? load[1] : 0, loads > 2 ? load[2] : 0, startLoad_);
    }

private:
    struct Sample {
        double ownBusy = 0;        // ticks busy on the run's cores, by any process
        double elsewhereBusy = 0;  // ticks busy on the other cores
        double elsewhereAll = 0;   // all ticks of the other cores
        double runTicks = 0;       // the run's processes' own ticks
    };

    int size() const { return static_cast<int>(own_.size()); }

    bool owns(int cpu) const {
        for (const int own : own_) {
            if (own == cpu)
                return true;
        }
        return false;
    }

    // A process's user and system time, in ticks (the fields after its name, which may hold
    // spaces, in /proc/<pid>/stat).
    static double ticksOf(pid_t pid) {
        std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const auto name = text.rfind(')');
        if (name == std::string::npos)
            return 0;
        std::istringstream fields(text.substr(name + 2));
        std::string field;
        double user = 0;
        double system = 0;
        // From the state (field 3): user time is field 14, system time field 15.
        for (int index = 3; index <= 15 && fields >> field; ++index) {
            if (index == 14)
                user = std::strtod(field.c_str(), nullptr);
            if (index == 15)
                system = std::strtod(field.c_str(), nullptr);
        }
        return user + system;
    }

    Sample now() const {
        Sample sample;
        std::ifstream stat("/proc/stat");
        std::string line;
        int cores = 0;
        while (std::getline(stat, line)) {
            int cpu = 0;
            // One line per core ("cpu3 ..."), after the machine's sum ("cpu ...").
            if (line.rfind("cpu", 0) != 0 || line.size() < 4 ||
                !std::isdigit(static_cast<unsigned char>(line[3])) ||
                std::sscanf(line.c_str(), "cpu%d", &cpu) != 1)
                continue;
            ++cores;
            std::istringstream fields(line.substr(line.find(' ')));
            // user nice system idle iowait irq softirq steal
            double ticks[8] = {0, 0, 0, 0, 0, 0, 0, 0};
            for (double& tick : ticks)
                fields >> tick;
            const double idle = ticks[3] + ticks[4];
            double all = 0;
            for (const double tick : ticks)
                all += tick;
            if (owns(cpu)) {
                sample.ownBusy += all - idle;
            } else {
                sample.elsewhereBusy += all - idle;
                sample.elsewhereAll += all;
            }
        }
        cores_ = cores;
        for (const pid_t pid : pids_)
            sample.runTicks += ticksOf(pid);
        return sample;
    }

    std::string coreList() const {
        std::string list;
        for (std::size_t i = 0; i < own_.size(); ++i) {
            const bool runStart = i == 0 || own_[i - 1] != own_[i] - 1;
            const bool runEnd = i + 1 == own_.size() || own_[i + 1] != own_[i] + 1;
            if (runStart)
                list += (list.empty() ? "" : ",") + std::to_string(own_[i]);
            else if (runEnd)
                list += "-" + std::to_string(own_[i]);
        }
        return list;
    }

    std::vector<pid_t> pids_;
    std::vector<int> own_;
    mutable int cores_ = 0;
    Sample start_;
    double startLoad_ = [] {
        double load[1] = {0};
        return ::getloadavg(load, 1) == 1 ? load[0] : 0.0;
    }();
};

}  // namespace korvane::bench
