#pragma once
// Places a generated password on the system clipboard as plain text, marked as a secret so
// that clipboard managers and clipboard history leave it out. Reads nothing back.

#include <stdexcept>
#include <string>

namespace pellox {

class ClipboardError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message shown when the clipboard cannot be taken over.
inline constexpr const char* ClipboardOpenFailure = "クリップボードを開くことができません";

// Replaces the clipboard's content with the password; ClipboardError when that fails.
void PutPasswordOnClipboard(const std::string& password);

} // namespace pellox
