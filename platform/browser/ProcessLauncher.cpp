/*
 * Starts a program straight from an argument vector and leaves a detached thread to collect its
 * exit. A program that cannot start is reported in the returned status; one that fails later is
 * reported through the log and the callback.
 */
#include "platform/browser/ProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace platform {
namespace {

// The started program may outlive the app (a browser often does), so nobody can wait for it
// on exit; a detached thread reaps it and reports a failed exit.
void ReapInBackground(pid_t pid, std::string program, FailedExit onFailedExit) {
    std::thread([pid, program = std::move(program), onFailedExit = std::move(onFailedExit)] {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid)
            return;
        std::string failure;
        // WEXITSTATUS means something only after a normal exit, so WIFEXITED is tested first. An
        // exit with 3 gives "... exited with status 3"; an exit with 0 leaves the text empty and
        // nothing is reported.
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
            failure = program + " exited with status " + std::to_string(WEXITSTATUS(status));
        else if (WIFSIGNALED(status))
            failure = program + " ended by signal " + std::to_string(WTERMSIG(status));
        if (failure.empty())
            return;
        engine::Log::Error(failure);
        if (onFailedExit)
            onFailedExit(failure);
    }).detach();
}

}  // namespace

engine::Status SpawnProcess(const std::vector<std::string>& arguments, FailedExit onFailedExit) {
    if (arguments.empty() || arguments.front().empty())
        return engine::Error{"no program to start"};
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // These pointers borrow from arguments, which must stay unchanged until the spawn call
    // returns.
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (error != 0) {
        return engine::Error{"cannot start " + arguments.front() + ": " + std::strerror(error)};
    }
    ReapInBackground(pid, arguments.front(), std::move(onFailedExit));
    return engine::Status::Success();
}

}  // namespace platform
