// Runs two programs in alternating pairs (A then B, then B then A, so that drift
// of the machine falls on both) and compares their CPU time (and the kernel's
// part of it), wall time and peak memory, each taken from the kernel's account
// of the finished process.
//   paired_runs [-n pairs] [-w warm-ups] program-a program-b
// Prints each program's median and spread, and the median of the per-pair
// ratios A/B with their spread: what a paired comparison should show.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
struct Run {
    double cpu_ms;
    double sys_ms;  // the part of the CPU time spent in the kernel
    double wall_ms;
    double peak_mib;
};

double now_ms()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

Run run(const char* program)
{
    const double start = now_ms();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        std::perror(program);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) {
        std::perror("paired_runs");
        std::exit(2);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", program, status);
        std::exit(2);
    }
    auto ms = [](timeval t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {ms(usage.ru_utime) + ms(usage.ru_stime), ms(usage.ru_stime), now_ms() - start, usage.ru_maxrss / 1024.0};
}

// The value at fraction q of the sorted values (0.5: the median).
double at(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * (v.size() - 1) + 0.5)];
}

void row(const char* what, const std::vector<double>& v, const char* unit)
{
    std::printf("  %-9s median %8.2f %s   quartiles %8.2f – %-8.2f  range %8.2f – %.2f\n", what, at(v, 0.5), unit,
                at(v, 0.25), at(v, 0.75), at(v, 0.0), at(v, 1.0));
}

void usage_exit()
{
    std::fprintf(stderr, "usage: paired_runs [-n pairs] [-w warm-ups] program-a program-b\n");
    std::exit(2);
}
}

int main(int argc, char** argv)
{
    int pairs = 20;
    int warm = 2;
    int opt;
    while ((opt = getopt(argc, argv, "n:w:")) != -1) {
        if (opt == 'n') pairs = std::atoi(optarg);
        else if (opt == 'w') warm = std::atoi(optarg);
        else usage_exit();
    }
    if (argc - optind != 2 || pairs < 1 || warm < 0) usage_exit();
    const char* a = argv[optind];
    const char* b = argv[optind + 1];
    for (int i = 0; i < warm; ++i) run(a), run(b);

    std::vector<Run> ra, rb;
    for (int i = 0; i < pairs; ++i) {
        if (i % 2 == 0) ra.push_back(run(a)), rb.push_back(run(b));
        else rb.push_back(run(b)), ra.push_back(run(a));
    }
    auto field = [](const std::vector<Run>& runs, double Run::*f) {
        std::vector<double> v;
        for (const Run& r : runs) v.push_back(r.*f);
        return v;
    };
    auto ratios = [&](double Run::*f) {
        std::vector<double> v;
        for (int i = 0; i < pairs; ++i) v.push_back(ra[i].*f / rb[i].*f);
        return v;
    };
    std::printf("%d pairs\n", pairs);
    for (const auto& [name, runs] : {std::pair{a, &ra}, std::pair{b, &rb}}) {
        std::printf("%s\n", name);
        row("CPU", field(*runs, &Run::cpu_ms), "ms ");
        row("of it sys", field(*runs, &Run::sys_ms), "ms ");
        row("wall", field(*runs, &Run::wall_ms), "ms ");
        row("peak", field(*runs, &Run::peak_mib), "MiB");
    }
    std::printf("A/B, per pair\n");
    row("CPU", ratios(&Run::cpu_ms), "×  ");
    row("wall", ratios(&Run::wall_ms), "×  ");
    row("peak", ratios(&Run::peak_mib), "×  ");
    return 0;
}
