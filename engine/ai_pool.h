// The search's worker threads: made when a search first needs them and kept,
// asleep, for the searches that follow. A job runs on the calling thread (worker
// 0) and on pool threads (workers 1 and up) at once.
// State: the threads and the job they run (one pool, module state). One job runs
// at a time; a second caller waits for the first job to end.
#pragma once

// Threads a search should use on this machine: the processors it may run on, less
// one for the game, and at least one.
int AiPoolDefaultWorkers();
// Makes pool threads until `workers` workers can run (the caller and workers - 1
// threads), at most 64. Returns the workers that can run: fewer when a thread
// cannot be made (logged).
int AiPoolReserve(int workers);
// Runs job(worker, arg) on workers 0..workers-1 (workers no more than the last
// AiPoolReserve returned) and returns when every one has returned.
void AiPoolRun(int workers, void (*job)(int worker, void* arg), void* arg);
// Pool threads made since the program started (they are made once and reused).
int AiPoolThreadsMade();
// Pool threads inside a job now.
int AiPoolBusy();
// Ends and joins the pool threads; a later AiPoolReserve makes new ones.
void AiPoolStop();
