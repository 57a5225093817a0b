/* cgi-launcher: replaces itself with the fixed CGI script of the web server's
 * installation. The arguments (our own name first, as the server gave it), the
 * environment, the open descriptors and the working directory all pass to the
 * script unchanged because the process image is replaced, not forked.
 *
 * Every argument belongs to the script, so the launcher has no options of its own
 * with one exception: run by hand (no GATEWAY_INTERFACE in the environment, which
 * every CGI request carries) with "--version" as its only argument, it prints its
 * version. A web request therefore always reaches the script untouched.
 *
 * Otherwise nothing is ever printed: when the script cannot be started the server
 * sees a CGI program that produced no output and exited with status 255. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "tolkara_version.h"

#ifndef TOLKARA_CGI_SCRIPT
#define TOLKARA_CGI_SCRIPT "/usr/local/corvane/cgi-sys/noticeboard.cgi"
#endif

static int AsksForVersion(int argc, char* argv[]) {
    return argc == 2 && strcmp(argv[1], "--version") == 0 && getenv("GATEWAY_INTERFACE") == NULL;
}

int main(int argc, char* argv[]) {
    if (AsksForVersion(argc, argv)) {
        printf("cgi-launcher (Tolkara) %s\nscript: %s\n", TOLKARA_VERSION, TOLKARA_CGI_SCRIPT);
        return fflush(stdout) == 0 && !ferror(stdout) ? 0 : 1;
    }
    /* The path holds a slash, so execvp searches no PATH. */
    execvp(TOLKARA_CGI_SCRIPT, argv);
    return -1; /* exit status 255 */
}
