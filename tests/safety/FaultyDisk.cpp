#include "safety/FaultyDisk.h"

#include "support/Testing.h"

#include <QScopeGuard>
#include <QThreadPool>

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace zeb::test {
namespace {

/// Global, for the C functions have no other way to learn of it. No fault is due while `write` is 0.
struct {
    int write = 0;
    Fault fault = Fault::Kill;
    std::atomic<int> count = 0;
} plan;

/// Counts a write and says whether it fails. Before a kill, `tear` does the part that reaches the disk.
bool fails(const std::function<void()>& tear = [] {})
{
    if (plan.write == 0)
        return false;
    const int number = ++plan.count;
    if (number < plan.write || (number > plan.write && plan.fault == Fault::FailOnce))
        return false;
    if (plan.fault == Fault::Kill) {
        tear();
        std::raise(SIGKILL);
    }
    errno = ENOSPC;
    return true;
}

bool isDataFile(int descriptor)
{
    struct stat status {};
    return descriptor > STDERR_FILENO && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

template <typename Function>
Function* original(Function*, const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

Outcome workUnder(Fault fault, int write, const std::function<void()>& work)
{
    plan.count = 0;
    plan.fault = fault;
    plan.write = write;
    const auto disarm = qScopeGuard([] { plan.write = 0; });
    const bool failed = failureOf(work).has_value();
    if (plan.count < write)
        return failed ? Outcome::Broken : Outcome::Undisturbed;
    return failed ? Outcome::Failed : Outcome::Succeeded;
}

Outcome killInChild(int write, const std::function<void()>& work) noexcept
{
    QThreadPool::globalInstance()->waitForDone(); // a child would wait for threads that it does not have
    const pid_t child = fork();
    if (child == 0)
        _exit(workUnder(Fault::Kill, write, work) == Outcome::Undisturbed ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return Outcome::Broken;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return Outcome::Killed;
    return status == 0 ? Outcome::Undisturbed : Outcome::Broken;
}

} // namespace

Outcome runOnFaultyDisk(Fault fault, int write, const std::function<void()>& work)
{
    return fault == Fault::Kill ? killInChild(write, work) : workUnder(fault, write, work);
}

} // namespace zeb::test

using zeb::test::fails;
using zeb::test::isDataFile;
using zeb::test::original;

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t size)
{
    static auto* const real = original(write, "write");
    const auto tear = [&] { real(descriptor, bytes, size / 2); };
    return isDataFile(descriptor) && fails(tear) ? -1 : real(descriptor, bytes, size);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset)
{
    static auto* const real = original(pwrite64, "pwrite64");
    return fails([&] { real(descriptor, bytes, size / 2, offset); }) ? -1
                                                                     : real(descriptor, bytes, size, offset);
}

int ftruncate64(int descriptor, off64_t size) noexcept
{
    static auto* const real = original(ftruncate64, "ftruncate64");
    return fails() ? -1 : real(descriptor, size);
}

int unlink(const char* path) noexcept
{
    static auto* const real = original(unlink, "unlink");
    return fails() ? -1 : real(path);
}

int rename(const char* from, const char* to) noexcept
{
    static auto* const real = original(rename, "rename");
    return fails() ? -1 : real(from, to);
}

// What a killed process has written is kept without a flush, so a flush need not take its time.

int fsync(int)
{
    return fails() ? -1 : 0;
}

int fdatasync(int)
{
    return fails() ? -1 : 0;
}

} // extern "C"
