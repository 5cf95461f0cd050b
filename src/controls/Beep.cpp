/*
 * Sounds the error beep through QApplication, or runs the replacement hook, which lives in one
 * function-local static.
 */
#include "controls/Beep.h"

#include <QApplication>

#include <utility>

namespace pellox {
namespace {

std::function<void()>& Hook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

void MessageBeep()
{
    if (Hook()) {
        Hook()();
    } else {
        QApplication::beep();
    }
}

void SetBeepHook(std::function<void()> hook) { Hook() = std::move(hook); }

} // namespace pellox
