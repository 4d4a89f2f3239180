// Test support: a child process started by fork and exec, its standard input
// fed and its output read through pipes in one poll loop, so that neither
// side blocks the other, and its process group killed at the timeout.
#include "support/run_program.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace {

// A pipe whose ends close with it; both ends close on exec.
struct Pipe {
    int fd[2] = {-1, -1};
    Pipe() {
        if (pipe2(fd, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    }
    ~Pipe() {
        close_end(0);
        close_end(1);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    void close_end(int k) {
        if (fd[k] >= 0) ::close(fd[k]);
        fd[k] = -1;
    }
};

// In the child: the standard streams in place, the directory, then the
// program. Only calls that are safe between fork and exec; on failure the
// errno goes up the report pipe.
[[noreturn]] void start_child(const Command& c, char* const* argv, int in, int out, int err,
                              int report) {
    setpgid(0, 0);
    std::signal(SIGPIPE, SIG_DFL);
    if (dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 || chdir(c.dir.c_str()) != 0) {
        int e = errno;
        (void)!write(report, &e, sizeof e);
        _exit(127);
    }
    execvp(argv[0], argv);
    int e = errno;
    (void)!write(report, &e, sizeof e);
    _exit(127);
}

// Writes what is left of the input, as much as the pipe takes; closes the
// pipe at the end of the input or when the program has closed its side.
void feed(Pipe& in, const std::string& input, std::size_t& sent) {
    while (sent < input.size()) {
        ssize_t n = ::write(in.fd[1], input.data() + sent, input.size() - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) return;
        break; // EPIPE: the program reads no more
    }
    in.close_end(1);
}

// Appends what the pipe holds; closes it at its end.
void drain(Pipe& p, std::string& text) {
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(p.fd[0], buf, sizeof buf);
        if (n > 0) {
            text.append(buf, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) return;
        p.close_end(0);
        return;
    }
}

std::string command_line(const Command& c) {
    std::string s;
    for (const auto& a : c.argv) s += (s.empty() ? "" : " ") + a;
    return s + " (in " + c.dir.string() + ")";
}

} // namespace

std::ostream& operator<<(std::ostream& os, const RunResult& r) {
    if (r.timed_out)
        os << "[timed out]\n";
    else if (r.signal)
        os << "[ended by signal " << r.signal << " (" << strsignal(r.signal) << ")]\n";
    else
        os << "[exit status " << r.status << "]\n";
    os << r.out;
    if (!r.err.empty()) os << "[standard error]\n" << r.err;
    return os;
}

RunResult run(const Command& c) {
    // A program that stops reading its input must not end the test process.
    static const bool sigpipe_ignored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    (void)sigpipe_ignored;

    RunResult r;
    if (c.argv.empty()) {
        ADD_FAILURE() << "no command to run";
        return r;
    }
    std::vector<char*> argv;
    for (const auto& a : c.argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    Pipe in, out, err, report;
    int stdout_fd = out.fd[1];
    int file_fd = -1;
    if (!c.stdout_file.empty()) {
        file_fd = ::open(c.stdout_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (file_fd < 0) {
            ADD_FAILURE() << "cannot open " << c.stdout_file << ": " << std::strerror(errno);
            return r;
        }
        stdout_fd = file_fd;
    }
    pid_t pid = fork();
    if (pid < 0) {
        if (file_fd >= 0) ::close(file_fd);
        ADD_FAILURE() << "fork failed: " << std::strerror(errno);
        return r;
    }
    if (pid == 0)
        start_child(c, argv.data(), in.fd[0], stdout_fd, c.merge_stderr ? stdout_fd : err.fd[1],
                    report.fd[1]);

    // The child's ends belong to the child alone: the pipes end when it does.
    setpgid(pid, pid); // also here, so that the group exists before any kill
    if (file_fd >= 0) ::close(file_fd);
    in.close_end(0);
    out.close_end(1);
    err.close_end(1);
    report.close_end(1);
    int start_errno = 0;
    bool not_started = ::read(report.fd[0], &start_errno, sizeof start_errno) ==
                       static_cast<ssize_t>(sizeof start_errno);
    if (!c.stdout_file.empty()) out.close_end(0);
    if (c.merge_stderr) err.close_end(0);
    for (int fd : {in.fd[1], out.fd[0], err.fd[0]})
        if (fd >= 0) fcntl(fd, F_SETFL, O_NONBLOCK);

    std::size_t sent = 0;
    if (c.input.empty() || not_started) in.close_end(1);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(c.timeout_seconds);
    while (in.fd[1] >= 0 || out.fd[0] >= 0 || err.fd[0] >= 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            r.timed_out = true;
            kill(-pid, SIGKILL);
            break;
        }
        pollfd fds[3] = {{in.fd[1], POLLOUT, 0}, {out.fd[0], POLLIN, 0}, {err.fd[0], POLLIN, 0}};
        int ready = poll(fds, 3, static_cast<int>(std::min<long long>(left.count(), 1000)));
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        if (fds[0].revents) feed(in, c.input, sent);
        if (fds[1].revents) drain(out, r.out);
        if (fds[2].revents) drain(err, r.err);
    }
    int raw = 0;
    while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
    }
    if (not_started) {
        ADD_FAILURE() << "cannot start " << command_line(c) << ": " << std::strerror(start_errno);
        return r;
    }
    if (r.timed_out) {
        ADD_FAILURE() << command_line(c) << " did not end within " << c.timeout_seconds
                      << " s; its output so far:\n"
                      << r.out << r.err;
        return r;
    }
    if (WIFEXITED(raw)) r.status = WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) r.signal = WTERMSIG(raw);
    return r;
}

fs::path program_path(const std::string& program) {
    return fs::path(PLANEFEM_BIN_DIR) / program;
}

bool have_program(const std::string& program) {
    return fs::exists(program_path(program));
}

RunResult run_program(const fs::path& dir, const std::string& program,
                      const std::vector<std::string>& args, const std::string& input) {
    Command c({program_path(program).string()}, dir, input);
    c.argv.insert(c.argv.end(), args.begin(), args.end());
    c.merge_stderr = true;
    return run(c);
}

bool have_command(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string d; std::getline(dirs, d, ':');)
        if (!d.empty() && access((fs::path(d) / name).c_str(), X_OK) == 0) return true;
    return false;
}

} // namespace testing_support
