/*
 * Reads one key, switching a terminal to raw mode only for the read.
 */
#include "key_wait.h"

#include <cstdio>
#include <termios.h>
#include <unistd.h>

int WaitForKey()
{
    std::fflush(stdout);
    termios saved{};
    // Pipes, files and terminals whose settings cannot be read fall back to a plain buffered
    // getchar.
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved) != 0) {
        return std::getchar();
    }
    termios raw = saved;
    raw.c_lflag &= ~(ICANON | ECHO | ISIG);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // TCSAFLUSH discards typed-ahead input, so an earlier keystroke does not end the wait.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
    unsigned char key = 0;
    const ssize_t got = read(STDIN_FILENO, &key, 1);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    return got == 1 ? key : EOF;
}
