#pragma once
// The program's one error beep, for rejected input; it shows nothing and changes nothing.

#include <functional>

namespace pellox {

// Sounds the platform's default beep, or calls the hook in its place when one is set.
void MessageBeep();

// Puts a hook in place of the sound (tests listen through it); an empty hook restores it.
void SetBeepHook(std::function<void()> hook);

} // namespace pellox
