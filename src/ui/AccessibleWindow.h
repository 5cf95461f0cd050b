#pragma once
// What a screen reader meets in the window itself: a frame named after its title, and a
// password field that it reads like any text but can never write.

namespace pellox {

// Makes the window and its password field answer a screen reader so.
void InstallAccessibleWindow();

} // namespace pellox
