/*
 * Starts test programs as child processes and collects what they print and how they end.
 * StartProgram spawns a program with input from /dev/null, output to a given descriptor and errors
 * to a file, and switches to fork and exec when another user is asked for. RunProgram builds on
 * it, capturing both streams in a temporary folder and reading them after the wait. RunOnTerminal
 * instead runs the program on a pseudo-terminal and answers its prompts as output arrives. Every
 * path turns the exit status into a code through WaitForProgram.
 */
#include "run_program.h"

#include <fcntl.h>
#include <grp.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string_view>

#include "temp_folder.h"

extern char** environ;

namespace tamvero::test {

namespace {

// argv[0] is the program path, then come the arguments and the null end that exec needs. The
// pointers point into the given strings, which must outlive the vector's use.
std::vector<char*> ArgumentVector(const std::string& program,
                                  const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// fork and exec, for what posix_spawn cannot do: another user.
pid_t StartAsUser(const std::string& program, const std::vector<std::string>& arguments,
                  int outputFd, const std::string& errorPath, uid_t user) {
    // Built before the fork, so the child allocates nothing and only makes system calls.
    std::vector<char*> argv = ArgumentVector(program, arguments);
    pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("cannot start " + program);
    if (pid > 0) return pid;
    int in = ::open("/dev/null", O_RDONLY);
    int out = outputFd >= 0 ? outputFd : ::open("/dev/null", O_WRONLY);
    int err = ::open(errorPath.c_str(), O_WRONLY | O_CREAT, 0600);
    // Groups are dropped and the group id set before setuid, since once the process is no longer
    // root those calls are refused; any failure ends the child with 127.
    if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 ||
        ::dup2(err, 2) < 0 || ::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 ||
        ::setuid(user) != 0)
        ::_exit(127);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}

}  // namespace

ProgramResult RunOnTerminal(const std::string& program, const std::vector<std::string>& arguments,
                            const std::vector<std::string>& answers) {
    std::vector<char*> argv = ArgumentVector(program, arguments);
    int terminal = -1;
    // The child gets the terminal as its standard input, output and error; terminal is the
    // parent's end.
    pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid < 0) throw std::runtime_error("cannot open a pseudo-terminal");
    if (pid == 0) {
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ProgramResult result;
    constexpr std::string_view kPrompt = "[y/N] ";
    std::size_t asked = 0, searchFrom = 0;
    for (;;) {
        char buffer[4096];
        ssize_t count = ::read(terminal, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;  // EIO once the program has closed its end
        result.out.append(buffer, static_cast<std::size_t>(count));
        // searchFrom keeps a prompt from being answered twice as out grows. Searching the whole
        // output also finds a prompt split over two reads, such as "[y/" followed by "N] ".
        for (std::size_t at; (at = result.out.find(kPrompt, searchFrom)) != std::string::npos;) {
            searchFrom = at + kPrompt.size();
            // Answers are used in order; once they run out, each prompt gets an empty line.
            std::string answer = asked < answers.size() ? answers[asked] : std::string();
            ++asked;
            answer += '\n';
            if (::write(terminal, answer.data(), answer.size()) < 0) break;
        }
    }
    ::close(terminal);
    result.exitCode = WaitForProgram(pid);
    return result;
}

pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                   int outputFd, const std::string& errorPath, uid_t user) {
    // uid_t(-1), the default, means the program runs as the caller.
    if (user != uid_t(-1)) return StartAsUser(program, arguments, outputFd, errorPath, user);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outputFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // The error file is created if missing, with mode 0600, and is not truncated.
    posix_spawn_file_actions_addopen(&actions, 2, errorPath.c_str(), O_WRONLY | O_CREAT, 0600);
    std::vector<char*> argv = ArgumentVector(program, arguments);
    pid_t pid;
    // posix_spawn returns an error number instead of setting errno, so only its return value is
    // checked.
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + program);
    return pid;
}

bool MayRunAs(uid_t user) {
    const pid_t pid = ::fork();
    // Tried in a throwaway child, so this process keeps its own ids; exit 0 means both changes
    // worked.
    if (pid == 0) ::_exit(::setgid(user) == 0 && ::setuid(user) == 0 ? 0 : 1);
    return pid > 0 && WaitForProgram(pid) == 0;
}

int WaitForProgram(pid_t pid) {
    int status = 0;
    // Retries whenever the wait fails, as when a signal interrupts it.
    while (::waitpid(pid, &status, 0) < 0) {
    }
    // A program killed by signal 9 gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    TempFolder capture;
    std::string outPath = capture / "out", errPath = capture / "err";
    // O_CLOEXEC keeps this descriptor out of the child; the copy on the child's standard output,
    // made by dup2, does not carry the flag.
    int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    pid_t pid = StartProgram(program, arguments, out, errPath);
    ::close(out);
    ProgramResult result;
    result.exitCode = WaitForProgram(pid);
    // Read only after the wait, once the program can write no more.
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    return result;
}

}  // namespace tamvero::test
