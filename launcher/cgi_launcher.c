/* cgi-launcher: replaces itself with the fixed CGI script of the web server's
 * installation. The arguments (our own name first, as the server gave it), the
 * environment, the open descriptors and the working directory all pass to the
 * script unchanged because the process image is replaced, not forked.
 *
 * Nothing is ever printed: when the script cannot be started the server sees a
 * CGI program that produced no output and exited with status 255. */
#include <unistd.h>

#ifndef TOLKARA_CGI_SCRIPT
#define TOLKARA_CGI_SCRIPT "/usr/local/corvane/cgi-sys/noticeboard.cgi"
#endif

int main(int argc, char* argv[]) {
    (void)argc;
    /* The path holds a slash, so execvp searches no PATH. */
    execvp(TOLKARA_CGI_SCRIPT, argv);
    return -1; /* exit status 255 */
}
