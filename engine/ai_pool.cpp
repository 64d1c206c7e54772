// The worker pool: std::threads that sleep on a condition variable between jobs.
// A job is numbered; a thread runs each new job once if its worker number is in
// the job's range, and the caller waits until every thread of the range is done.
#include "engine/ai_pool.h"

#include "core/com_debug.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr int kMaxWorkers = 64;

struct AiPool {
  std::mutex lock;                 // guards everything below
  std::condition_variable wake;    // a new job, or the end
  std::condition_variable done;    // the last thread of a job has finished
  std::vector<std::thread> threads;  // worker i + 1 is threads[i]
  uint64_t job_number = 0;
  int workers = 0;                 // of the current job
  void (*job)(int, void*) = nullptr;
  void* arg = nullptr;
  int running = 0;                 // pool threads still in the current job
  bool quit = false;
  std::mutex run_lock;             // one job at a time
};

// Made on first use and never destroyed, so that no static destructor of another
// file can find it gone; AiPoolStop ends its threads.
AiPool& Pool() {
  static AiPool* pool = new AiPool;
  return *pool;
}

int threads_made = 0;  // under the pool's lock

// seen: the job number when the thread was made; it runs the jobs after it.
void AiPoolThread(int worker, uint64_t seen) {
  AiPool& p = Pool();
  std::unique_lock<std::mutex> hold(p.lock);
  for (;;) {
    p.wake.wait(hold, [&] { return p.quit || p.job_number != seen; });
    if (p.quit)
      return;
    seen = p.job_number;
    if (worker >= p.workers)
      continue;
    void (*job)(int, void*) = p.job;
    void* arg = p.arg;
    hold.unlock();
    job(worker, arg);
    hold.lock();
    if (--p.running == 0)
      p.done.notify_all();
  }
}

}  // namespace

int AiPoolDefaultWorkers() {
  cpu_set_t set;
  int cpus = 0;
  if (sched_getaffinity(0, sizeof set, &set) == 0)
    cpus = CPU_COUNT(&set);
  if (cpus <= 0)
    cpus = int(std::thread::hardware_concurrency());
  return std::clamp(cpus - 1, 1, kMaxWorkers);
}

int AiPoolReserve(int workers) {
  workers = std::clamp(workers, 1, kMaxWorkers);
  AiPool& p = Pool();
  std::lock_guard<std::mutex> run(p.run_lock);
  std::lock_guard<std::mutex> hold(p.lock);
  while (int(p.threads.size()) < workers - 1) {
    try {
      p.threads.emplace_back(AiPoolThread, int(p.threads.size()) + 1, p.job_number);
      threads_made++;
    } catch (const std::system_error&) {
      DebugError("AiPoolReserve", "cannot make search thread %d", int(p.threads.size()) + 1);
      break;
    }
  }
  return std::min(workers, int(p.threads.size()) + 1);
}

void AiPoolRun(int workers, void (*job)(int worker, void* arg), void* arg) {
  AiPool& p = Pool();
  std::lock_guard<std::mutex> run(p.run_lock);
  {
    std::lock_guard<std::mutex> hold(p.lock);
    workers = std::clamp(workers, 1, int(p.threads.size()) + 1);
    p.workers = workers;
    p.job = job;
    p.arg = arg;
    p.running = workers - 1;
    p.job_number++;
  }
  p.wake.notify_all();
  job(0, arg);
  std::unique_lock<std::mutex> hold(p.lock);
  p.done.wait(hold, [&] { return p.running == 0; });
  p.job = nullptr;
  p.arg = nullptr;
}

int AiPoolThreadsMade() {
  AiPool& p = Pool();
  std::lock_guard<std::mutex> hold(p.lock);
  return threads_made;
}

int AiPoolBusy() {
  AiPool& p = Pool();
  std::lock_guard<std::mutex> hold(p.lock);
  return p.running;
}

void AiPoolStop() {
  AiPool& p = Pool();
  std::lock_guard<std::mutex> run(p.run_lock);
  std::vector<std::thread> threads;
  {
    std::lock_guard<std::mutex> hold(p.lock);
    p.quit = true;
    threads.swap(p.threads);
  }
  p.wake.notify_all();
  for (std::thread& t : threads)
    t.join();
  std::lock_guard<std::mutex> hold(p.lock);
  p.quit = false;
}
