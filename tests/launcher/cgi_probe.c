/* Stand-in for the CGI program behind the launcher: reports exactly what it got.
 * Output: every argument NUL-terminated, "ENV:<TOLKARA_PROBE>\0", "CWD:<dir>\0",
 * then standard input copied byte for byte. */
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

int main(int argc, char* argv[]) {
    for (int i = 0; i < argc; ++i) {
        fputs(argv[i], stdout);
        fputc('\0', stdout);
    }
    const char* env = getenv("TOLKARA_PROBE");
    printf("ENV:%s", env ? env : "(unset)");
    fputc('\0', stdout);
    char cwd[4096];
    printf("CWD:%s", getcwd(cwd, sizeof cwd) ? cwd : "(unknown)");
    fputc('\0', stdout);
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, stdin)) > 0) {
        fwrite(buf, 1, n, stdout);
    }
    return 0;
}
