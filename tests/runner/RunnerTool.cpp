// A stand-in for the tools the runner starts. Usage: runner_tool <mode> [n]
//   silent       writes nothing, exits 0
//   mixed N      N numbered lines, alternately to stdout and stderr, unbuffered
//   last         one line, then ends at once without any clean-up
//   exit N       exits with status N
//   args         writes each of its arguments, argv[0] included, as "[arg]"
//   bytes N      writes N bytes to stdout
//   endless      writes to stdout until it is stopped
//   stdin        reads standard input to its end, writes the byte count
//   linger       leaves a background process holding the output open, exits 0
//   sleep N      sleeps N seconds
//   cwd          writes its current directory
//   self         writes the path of its own executable
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <string>

#ifdef _WIN32
#include <process.h>
#include <windows.h>

void SleepSeconds(long seconds) { ::Sleep(static_cast<DWORD>(seconds) * 1000); }
std::string OwnPath() {
    char path[MAX_PATH * 4] = {};
    ::GetModuleFileNameA(nullptr, path, sizeof path);
    return path;
}
// The child inherits the standard handles, as a shell's background job does.
int Linger(const char* self) { return _spawnl(_P_NOWAIT, self, self, "sleep", "30", nullptr) == -1 ? 1 : 0; }
#else
#include <unistd.h>

void SleepSeconds(long seconds) { ::sleep(static_cast<unsigned>(seconds)); }
std::string OwnPath() { return std::filesystem::read_symlink("/proc/self/exe").string(); }
int Linger(const char*) { return std::system("sleep 30 &"); }
#endif

int main(int argc, char* argv[]) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const long n = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 0;
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    if (mode == "silent") return 0;
    if (mode == "mixed") {
        for (long i = 0; i < n; ++i)
            std::fprintf(i % 2 == 0 ? stdout : stderr, "%s line %ld\n", i % 2 == 0 ? "out" : "err", i);
        return 0;
    }
    if (mode == "last") {
        std::fputs("the last line\n", stdout);
        std::_Exit(0);
    }
    if (mode == "exit") return static_cast<int>(n);
    if (mode == "args") {
        for (int i = 0; i < argc; ++i) std::printf("[%s]\n", argv[i]);
        return 0;
    }
    if (mode == "bytes") {
        std::string block(1 << 16, '\0');
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>('a' + i % 26);
        for (long left = n; left > 0; left -= static_cast<long>(block.size()))
            std::fwrite(block.data(), 1, std::min<std::size_t>(block.size(), static_cast<std::size_t>(left)), stdout);
        return 0;
    }
    if (mode == "endless") {
        const std::string block(1 << 16, 'e');
        for (;;) std::fwrite(block.data(), 1, block.size(), stdout);
    }
    if (mode == "stdin") {
        long count = 0;
        while (std::getchar() != EOF) ++count;
        std::printf("%ld\n", count);
        return 0;
    }
    if (mode == "linger") return Linger(OwnPath().c_str());
    if (mode == "sleep") {
        SleepSeconds(n);
        return 0;
    }
    if (mode == "cwd") {
        std::printf("%s\n", std::filesystem::current_path().string().c_str());
        return 0;
    }
    if (mode == "self") {
        std::printf("%s\n", OwnPath().c_str());
        return 0;
    }
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
}
