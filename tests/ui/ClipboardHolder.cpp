// Keeps the clipboard open, as a busy program may, so that nobody else can change it: prints
// "held" once it has it, and lets it go when its standard input ends.

#include <windows.h>

#include <cstdio>

int main()
{
    if (!OpenClipboard(nullptr)) {
        std::printf("the clipboard cannot be opened\n");
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    char buffer[64];
    DWORD read = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &read, nullptr) && read > 0) {
    }
    CloseClipboard();
    return 0;
}
