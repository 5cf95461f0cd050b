#pragma once
// The program's one error box: a failure's message with a full stop, captioned with the
// application's name. It reports and returns; it does not decide what happens next.

#include <QString>

#include <functional>

namespace pellox {

// Shows «message.» in a critical box with an OK button, captioned with the display name.
void ShowErrorBox(const QString& message);

// How the box reaches the user. Tests install their own to observe the box without a modal
// dialog; the previous presenter is returned so that it can be put back.
using ErrorBoxPresenter = std::function<void(const QString& caption, const QString& text)>;
ErrorBoxPresenter SetErrorBoxPresenter(ErrorBoxPresenter presenter);

} // namespace pellox
