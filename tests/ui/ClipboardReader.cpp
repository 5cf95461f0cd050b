// Another program's view of the clipboard: prints the text and the three formats that keep a
// password out of clipboard monitors, history and the cloud, one line each.
//   text=<CF_UNICODETEXT in UTF-8>
//   ExcludeClipboardContentFromMonitorProcessing=<size of its data in bytes>
//   CanIncludeInClipboardHistory=<its DWORD>
//   CanUploadToCloudClipboard=<its DWORD>
// A format that is missing prints "missing". Exit status 1 when the clipboard cannot be opened.

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

void PrintText()
{
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    const auto* wide = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
    if (wide == nullptr) {
        std::printf("text=missing\n");
        return;
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), size, nullptr, nullptr);
    GlobalUnlock(data);
    std::printf("text=%s\n", utf8.c_str());
}

void PrintRegistered(const char* name, bool asDword)
{
    HANDLE data = GetClipboardData(RegisterClipboardFormatA(name));
    const void* bytes = data ? GlobalLock(data) : nullptr;
    if (bytes == nullptr) {
        std::printf("%s=missing\n", name);
        return;
    }
    const SIZE_T size = GlobalSize(data);
    if (!asDword) {
        std::printf("%s=%zu\n", name, static_cast<size_t>(size));
    } else if (size < sizeof(DWORD)) {
        std::printf("%s=short:%zu\n", name, static_cast<size_t>(size));
    } else {
        std::printf("%s=%lu\n", name, *static_cast<const DWORD*>(bytes));
    }
    GlobalUnlock(data);
}

} // namespace

int main()
{
    // The owner renders on request; a moment's contention is not a failure.
    bool open = false;
    for (int attempt = 0; attempt < 50 && !open; ++attempt) {
        open = OpenClipboard(nullptr) != 0;
        if (!open) {
            Sleep(20);
        }
    }
    if (!open) {
        std::printf("the clipboard cannot be opened\n");
        return 1;
    }
    PrintText();
    PrintRegistered("ExcludeClipboardContentFromMonitorProcessing", false);
    PrintRegistered("CanIncludeInClipboardHistory", true);
    PrintRegistered("CanUploadToCloudClipboard", true);
    CloseClipboard();
    return 0;
}
