#pragma once
// Places a generated password on the system clipboard as plain text, marked as a secret so
// that clipboard managers and clipboard history leave it out, and keeps it pasteable after the
// window has closed. Reads nothing back.

#include <stdexcept>
#include <string>

namespace pellox {

class ClipboardError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message shown when the clipboard cannot be taken over.
inline constexpr const char* ClipboardOpenFailure = "クリップボードを開くことができません";

// Replaces the clipboard's content with the password. ClipboardError only on Windows, when another
// program holds the clipboard open; Qt's clipboard on X11 and Wayland reports no failure, so
// there it never throws.
void PutPasswordOnClipboard(const std::string& password);

// Runs once the window has closed, before the program ends. Where the clipboard's content lives
// in the program that offered it (X11, Wayland) and the clipboard still holds the password put
// there last, it goes on serving that password, windowless, until another program takes the
// clipboard or the display connection ends; otherwise it returns at once. It then gives up
// whatever the program still owns, so nothing is handed to a clipboard manager at the end.
// Where the system keeps the clipboard's content (Windows), it returns at once.
void ServePasswordAfterClose();

} // namespace pellox
