// How fast the core it runs on is, moment by moment. On these virtual machines the same work
// can take twice as long for a minute or so and then go back, so that a figure measured at one
// moment and one measured a minute later are not comparable as they stand. The gauge does a
// fixed piece of work every quarter of a second until it is stopped, and then prints how long
// that work took on average, in CPU microseconds: a figure measured beside it can be scaled by
// it to what the same work costs on a core of a fixed speed.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace {

volatile std::sig_atomic_t stopped = 0;

void stop(int) {
  stopped = 1;
}

double threadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// About half a millisecond of work on these machines at their usual speed: about 0.2 % of a
// core, little beside what it measures.
double timedWork() {
  const double start = threadCpuSeconds();
  std::uint64_t sum = 0;
  for (std::uint64_t i = 0; i < 400'000; ++i) {
    sum = sum * 6364136223846793005ULL + i;
    // Keeps the loop from being folded away.
    asm volatile("" : "+r"(sum));
  }
  return threadCpuSeconds() - start;
}

}  // namespace

int main() {
  std::signal(SIGTERM, stop);
  std::signal(SIGINT, stop);
  double total = 0;
  int samples = 0;
  const timespec pause{0, 250'000'000};
  while (stopped == 0) {
    total += timedWork();
    ++samples;
    nanosleep(&pause, nullptr);
  }
  std::printf("%.1f\n", samples > 0 ? total / samples * 1e6 : 0.0);
  return 0;
}
