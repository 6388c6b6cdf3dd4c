// A stand-in for cvtool-pdf that never ends: it reads the page cvtool hands
// it on standard input, as the renderer does, and then waits far longer
// than any test does, so that cvtool's wait for it runs out.
#include <unistd.h>

int main() {
    char buffer[4096];
    while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
    for (int i = 0; i < 600; ++i)
        ::sleep(1);
    return 0;
}
