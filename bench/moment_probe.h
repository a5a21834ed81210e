#pragma once
// What one moment of the game costs the thread that lives it: CPU and wall time,
// page faults, context switches and, where the processor's counters can be read,
// instructions. Everything is counted on the calling thread only.
#include <linux/perf_event.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>

// One timed moment; instructions is -1 where the counter could not be opened.
struct MomentCost {
    std::string kind;
    double cpu_ms = 0;
    double wall_ms = 0;
    long minor_faults = 0;
    long major_faults = 0;
    long voluntary_switches = 0;
    long involuntary_switches = 0;
    std::int64_t instructions = -1;
};

// Measures moments on the thread that made it: start(), the moment, then stop().
class MomentProbe {
public:
    MomentProbe()
    {
        perf_event_attr attr{};
        attr.size = sizeof attr;
        attr.type = PERF_TYPE_HARDWARE;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.exclude_kernel = 1;  // the game's own instructions, readable without privileges
        attr.exclude_hv = 1;
        counter_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
        static bool told = false;
        if (counter_ < 0 && !told) {
            told = true;
            std::perror("moment_probe: no instruction counter (perf_event_open); instructions reported as -1");
        }
    }
    ~MomentProbe()
    {
        if (counter_ >= 0) close(counter_);
    }
    MomentProbe(const MomentProbe&) = delete;
    MomentProbe& operator=(const MomentProbe&) = delete;

    void start() { from_ = now(); }

    MomentCost stop(std::string kind) const
    {
        const Reading to = now();
        MomentCost c;
        c.kind = std::move(kind);
        c.cpu_ms = to.cpu_ms - from_.cpu_ms;
        c.wall_ms = to.wall_ms - from_.wall_ms;
        c.minor_faults = to.usage.ru_minflt - from_.usage.ru_minflt;
        c.major_faults = to.usage.ru_majflt - from_.usage.ru_majflt;
        c.voluntary_switches = to.usage.ru_nvcsw - from_.usage.ru_nvcsw;
        c.involuntary_switches = to.usage.ru_nivcsw - from_.usage.ru_nivcsw;
        if (counter_ >= 0 && to.instructions >= 0 && from_.instructions >= 0)
            c.instructions = to.instructions - from_.instructions;
        return c;
    }

private:
    struct Reading {
        double cpu_ms = 0;
        double wall_ms = 0;
        rusage usage{};
        std::int64_t instructions = -1;
    };
    static double ms(const timespec& t) { return t.tv_sec * 1e3 + t.tv_nsec / 1e6; }
    Reading now() const
    {
        Reading r;
        if (counter_ >= 0) {
            std::uint64_t n = 0;
            if (read(counter_, &n, sizeof n) == sizeof n) r.instructions = static_cast<std::int64_t>(n);
        }
        getrusage(RUSAGE_THREAD, &r.usage);
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        r.cpu_ms = ms(t);
        clock_gettime(CLOCK_MONOTONIC, &t);
        r.wall_ms = ms(t);
        return r;
    }

    int counter_ = -1;
    Reading from_;
};
