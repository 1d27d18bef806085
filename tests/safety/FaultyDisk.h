#pragma once

#include <functional>

// This program replaces the C library's functions that change a file: writing, flushing, truncating, deleting
// and renaming. So SQLite, Qt and our own code all meet the same disk, and each such call is a "write".

namespace zeb::test {

enum class Fault {
    Kill,     ///< the process is killed in the middle of the write
    FailOnce, ///< the write fails for want of space
    StayFull, ///< so do all that follow, those of the rollback too
};

enum class Outcome {
    Undisturbed, ///< the work needed fewer writes, and succeeded
    Succeeded,   ///< in spite of the fault
    Failed,      ///< it threw a Failure
    Killed,
    Broken, ///< it crashed, or failed before the fault
};

/// Does the work with the fault at the write of that number, from 1. It is a child process that is killed.
Outcome runOnFaultyDisk(Fault fault, int write, const std::function<void()>& work);

} // namespace zeb::test
