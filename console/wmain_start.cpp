// Console start-up: the programs' entry function is wmain; its arguments are
// not used by any of them. Output that could not be written (a closed or
// full standard output) is a failure of the whole run, reported here once.
#include <cerrno>
#include <cstdio>
#include <cstring>

int wmain(int argc, wchar_t* argv[]);

namespace {

const char* ProgramName(const char* path)
{
    if (!path) return "program";
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

}  // namespace

int main(int, char** argv)
{
    const int code = wmain(0, nullptr);
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if (flushed && !std::ferror(stdout)) return code;
    std::fprintf(stderr, "%s: cannot write to standard output%s%s\n", ProgramName(argv[0]), error ? ": " : "",
                 error ? std::strerror(error) : "");
    return code != 0 ? code : 1;
}
