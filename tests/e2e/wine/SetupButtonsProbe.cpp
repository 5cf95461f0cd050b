// Measures each visible push button of the shown Pellox setup window (its question, while it
// asks one): the width of its caption in the button's own font against the room inside the
// button's edge, in physical pixels; and each line of a question's message against the width of
// the message, which wraps a line wider than that. It prints dpi=DPI of the window, then one
// line per button and per line of the message, «TEXT» text=WIDTH room=WIDTH. Exits with 2 when
// a text is wider than its room, with 1 when no setup window is shown.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Button {
    std::wstring caption;
    long text = 0;
    long room = 0;
};

// A message box holds its message in the static control with this id.
constexpr int MessageId = 0xFFFF;

// The setup's page and, while it asks, its question are titled "Pellox ..."; the question wins.
BOOL CALLBACK FindSetup(HWND window, LPARAM found)
{
    wchar_t title[64]{};
    GetWindowTextW(window, title, 64);
    if (IsWindowVisible(window) && std::wstring_view(title).starts_with(L"Pellox ")) {
        auto& setup = *reinterpret_cast<HWND*>(found);
        if (setup == nullptr || GetDlgItem(window, MessageId) != nullptr) {
            setup = window;
        }
    }
    return TRUE;
}

// Each line of the window's message, measured as one line in the message's font.
void MeasureMessage(HWND setup, std::vector<Button>& lines)
{
    HWND message = GetDlgItem(setup, MessageId);
    if (message == nullptr) {
        return;
    }
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(message)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(message, text.data(), static_cast<int>(text.size()))));
    RECT client{};
    GetClientRect(message, &client);
    HDC dc = GetDC(message);
    auto* font = reinterpret_cast<HFONT>(SendMessageW(message, WM_GETFONT, 0, 0));
    HGDIOBJ previous = SelectObject(dc, font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find(L'\n', start);
        end = end == std::wstring::npos ? text.size() : end;
        Button line;
        line.caption = text.substr(start, end - start);
        if (!line.caption.empty() && line.caption.back() == L'\r') {
            line.caption.pop_back();
        }
        if (!line.caption.empty()) {
            RECT drawn{};
            DrawTextW(dc, line.caption.c_str(), -1, &drawn, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
            line.text = drawn.right - drawn.left;
            line.room = client.right - client.left;
            lines.push_back(line);
        }
        start = end + 1;
    }
    SelectObject(dc, previous);
    ReleaseDC(message, dc);
}

BOOL CALLBACK MeasureButton(HWND window, LPARAM buttons)
{
    wchar_t className[16]{};
    GetClassNameW(window, className, 16);
    const auto type = GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK;
    if (std::wstring_view(className) != L"Button" || !IsWindowVisible(window) ||
        (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON))
        return TRUE;
    Button button;
    button.caption.resize(static_cast<size_t>(GetWindowTextLengthW(window)) + 1);
    button.caption.resize(static_cast<size_t>(
        GetWindowTextW(window, button.caption.data(), static_cast<int>(button.caption.size()))));
    // As the button draws it: in its own font, the & of its access key taking no room.
    HDC dc = GetDC(window);
    auto* font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    HGDIOBJ previous = SelectObject(dc, font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
    RECT text{};
    DrawTextW(dc, button.caption.c_str(), -1, &text, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    // Within the 3D edge and the focus rectangle drawn one pixel inside it.
    RECT client{};
    GetClientRect(window, &client);
    const long inset = GetSystemMetricsForDpi(SM_CXEDGE, GetDpiForWindow(window)) + 1;
    button.text = text.right - text.left;
    button.room = client.right - client.left - 2 * inset;
    reinterpret_cast<std::vector<Button>*>(buttons)->push_back(button);
    return TRUE;
}

std::string Utf8(const std::wstring& text)
{
    std::string bytes(
        static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                        nullptr);
    bytes.pop_back();
    return bytes;
}

} // namespace

int main()
{
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    HWND setup = nullptr;
    EnumWindows(FindSetup, reinterpret_cast<LPARAM>(&setup));
    if (setup == nullptr) {
        std::fprintf(stderr, "no setup window shown\n");
        return 1;
    }
    std::vector<Button> buttons;
    EnumChildWindows(setup, MeasureButton, reinterpret_cast<LPARAM>(&buttons));
    int status = buttons.empty() ? 1 : 0;
    MeasureMessage(setup, buttons);
    std::printf("dpi=%u\n", GetDpiForWindow(setup));
    for (const Button& button : buttons) {
        std::printf("«%s» text=%ld room=%ld\n", Utf8(button.caption).c_str(), button.text, button.room);
        if (button.text > button.room)
            status = 2;
    }
    return status;
}
