// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace mindwell::cli::testing {
namespace {

// A fresh folder under the system temporary path, removed with everything in it when the object is
// destroyed.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mindwell-cli-XXXXXX");
        // mkdtemp overwrites the six X's inside pattern's own buffer, so pattern holds the
        // folder's real name afterwards.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // The error_code overload keeps the destructor from throwing; a folder that cannot be
        // removed is simply left behind.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// One folder for the whole test program, made on the first call and removed when static objects
// are destroyed at exit; every temporary file and captured output shares it.
const std::filesystem::path& Folder() {
    static const TemporaryFolder folder;
    return folder.Path();
}

// A missing or unreadable file gives an empty string, since the stream then yields no characters.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Called only in the forked child: on any failure it ends the child with status 127 through _exit,
// so the test program's own code and buffers are never run or flushed there.
void Redirect(const char* path, int flags, int target) {
    const int fd = open(path, flags, 0600);
    if (fd < 0 || dup2(fd, target) < 0) _exit(127);
    // After dup2 the target already refers to the file, so the original descriptor is closed.
    close(fd);
}

}  // namespace

// A second call with the same name overwrites the earlier file, such as the "stdin" file each
// RunCli writes.
std::string TemporaryFile(const std::string& name, const std::string& contents) {
    const std::filesystem::path path = Folder() / name;
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

namespace {

// The pointers point into the strings' own buffers, so arguments must outlive the result and stay
// unchanged; the trailing null ends the list for execv.
std::vector<char*> Argv(std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    std::transform(arguments.begin(), arguments.end(), std::back_inserter(argv),
                   [](std::string& argument) { return argument.data(); });
    argv.push_back(nullptr);
    return argv;
}

// Standard output goes to stdoutPath or to the folder's "stdout" file, standard error to its
// "stderr" file; both are read back only after the child has ended.
CliResult Run(const std::vector<std::string>& args, const char* stdinPath, const char* stdoutPath,
              const std::vector<std::string>& environment) {
    const std::string out = stdoutPath != nullptr ? stdoutPath : (Folder() / "stdout").string();
    const std::string err = Folder() / "stderr";

    // The program's path is both argv[0] and the file execv runs.
    std::vector<std::string> arguments{MINDWELL_CLI_PATH};
    arguments.insert(arguments.end(), args.begin(), args.end());
    std::vector<char*> argv = Argv(arguments);
    // A copy whose buffers putenv can keep in the child's environment until execv.
    std::vector<std::string> settings = environment;

    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        if (stdinPath != nullptr) {
            Redirect(stdinPath, O_RDONLY, STDIN_FILENO);
        } else {
            // Closed rather than redirected, so the program finds no standard input at all and a
            // read fails with a bad descriptor.
            close(STDIN_FILENO);
        }
        Redirect(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
        Redirect(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
        for (std::string& setting : settings) putenv(setting.data());
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 both reaps the child and reports its resource use; ru_maxrss is counted in kilobytes.
    if (wait4(child, &status, 0, &usage) != child) throw std::runtime_error("wait4 failed");

    CliResult result;
    result.peakKib = usage.ru_maxrss;
    // A child ended by a signal is shown shell-style: SIGKILL, signal 9, gives 128 + 9 = 137.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // With stdoutPath given, out stays empty and the output is only in that file.
    if (stdoutPath == nullptr) result.out = ReadAll(out);
    result.err = ReadAll(err);
    return result;
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& args, const std::string& input,
                 const char* stdoutPath) {
    // Even an empty input goes through a file, so standard input is always a regular file holding
    // exactly `input`.
    const std::string in = TemporaryFile("stdin", input);
    return Run(args, in.c_str(), stdoutPath, {});
}

CliResult RunCliOn(const std::vector<std::string>& args, const char* stdinPath,
                   const std::vector<std::string>& environment) {
    return Run(args, stdinPath, nullptr, environment);
}

RunningCli::RunningCli(const std::vector<std::string>& args) {
    // A program that has ended makes a write into its pipe fail, rather than end the test.
    signal(SIGPIPE, SIG_IGN);
    std::array<int, 2> input{};
    std::array<int, 2> error{};
    if (pipe(input.data()) != 0 || pipe(error.data()) != 0) throw std::runtime_error("pipe failed");
    std::vector<std::string> arguments{MINDWELL_CLI_PATH};
    arguments.insert(arguments.end(), args.begin(), args.end());
    std::vector<char*> argv = Argv(arguments);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // In the child, standard input becomes the read end of one pipe, standard error the write
        // end of the other, and standard output is discarded.
        if (dup2(input[0], STDIN_FILENO) < 0 || dup2(error[1], STDERR_FILENO) < 0) _exit(127);
        Redirect("/dev/null", O_WRONLY, STDOUT_FILENO);
        // Every original pipe descriptor is closed, so the child holds no write end of its own
        // input and can see end of input once the test closes input_.
        for (const int fd : {input[0], input[1], error[0], error[1]}) close(fd);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // The parent closes the ends it does not use, so that reading error_ sees end of file once the
    // program has exited.
    close(input[0]);
    close(error[1]);
    input_ = input[1];
    error_ = error[0];
}

RunningCli::~RunningCli() {
    close(input_);
    close(error_);
    // Killing and then waiting reaps the child whether or not it had already ended.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

void RunningCli::Write(const std::string& bytes) {
    std::size_t written = 0;
    // write may take fewer bytes than asked, so the loop continues from where it stopped; since
    // SIGPIPE is ignored, a program that has exited makes write fail and this throws.
    while (written < bytes.size()) {
        const ssize_t now = write(input_, bytes.data() + written, bytes.size() - written);
        if (now <= 0) throw std::runtime_error("write failed");
        written += static_cast<std::size_t>(now);
    }
}

// Reads one byte at a time, so nothing past the first line end is consumed; at end of file or on a
// read error it returns what it has, which may lack its line end or be empty.
std::string RunningCli::ReadErrorLine() {
    std::string line;
    char c = 0;
    while (line.empty() || line.back() != '\n') {
        if (read(error_, &c, 1) != 1) break;
        line += c;
    }
    return line;
}

}  // namespace mindwell::cli::testing
