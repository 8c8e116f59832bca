/*
 * Runs a program and captures its standard output through a pipe; in the web build it just returns
 * an error. The parent closes its write end, reads until end of file and only then waits for the
 * exit status. That order keeps the two processes from blocking each other.
 */
#include "platform/gallery/CommandOutput.h"

#ifdef __EMSCRIPTEN__

namespace platform {

// A web page starts no programs.
engine::Result<std::string> ReadCommandOutput(const std::vector<std::string>& arguments) {
    return engine::Error{"cannot start " +
                         (arguments.empty() ? std::string("a program") : arguments.front()) +
                         " in the browser"};
}

}  // namespace platform

#else

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace platform {
namespace {

// Closes a descriptor once; -1 means nothing to close.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    void Close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
};

std::string ReadAll(int fd) {
    std::string output;
    std::array<char, 512> buffer{};
    for (;;) {
        // A read of zero means that every write end is closed. errno is looked at only after a
        // negative result, and an interrupted read is tried again.
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n > 0) {
            output.append(buffer.data(), static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            return output;
        }
    }
}

engine::Status WaitForSuccess(pid_t pid, const std::string& program) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return engine::Error{"cannot wait for " + program + ": " + std::strerror(errno)};
    }
    // Death by a signal counts as failure too, and the exit status is read only after a normal
    // exit.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return engine::Error{program + " failed"};
    return engine::Status::Success();
}

}  // namespace

engine::Result<std::string> ReadCommandOutput(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments.front().empty())
        return engine::Error{"no program to run"};
    std::array<int, 2> ends{};
    // O_CLOEXEC keeps both pipe ends from leaking into started programs. The copy that dup2 puts
    // on standard output does not inherit the flag, so the child can still write.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0)
        return engine::Error{std::string("cannot make a pipe: ") + std::strerror(errno)};
    Descriptor readEnd(ends[0]);
    Descriptor writeEnd(ends[1]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd.get(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, ReadAll would never see end of file, even after the
    // child had exited.
    writeEnd.Close();
    if (error != 0)
        return engine::Error{"cannot start " + arguments.front() + ": " + std::strerror(error)};

    // Reading comes before waiting: a child that fills the pipe blocks until someone reads, so
    // waiting first could hang both.
    std::string output = ReadAll(readEnd.get());
    if (engine::Status waited = WaitForSuccess(pid, arguments.front()); !waited)
        return engine::Error{waited.ErrorMessage()};
    return output;
}

}  // namespace platform

#endif
