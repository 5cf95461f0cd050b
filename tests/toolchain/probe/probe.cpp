// A buffer on the stack, which the stack protector guards, read by a call that the checked libc
// functions check, since its length is known only when it runs: hardening-check can then see
// both.

#include <cstddef>
#include <unistd.h>

int main(int argc, char**)
{
    char buffer[64];
    const ssize_t got = read(STDIN_FILENO, buffer, static_cast<std::size_t>(argc) * 8);
    return got > 0 ? buffer[0] : 0;
}
