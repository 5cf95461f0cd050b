/*
 * Sends each message through one replaceable presenter, kept in a function-local static that
 * starts as the modal critical box.
 */
#include "ui/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace pellox {

namespace {

void ShowCriticalBox(const QString& caption, const QString& text)
{
    QMessageBox::critical(QApplication::activeWindow(), caption, text, QMessageBox::Ok);
}

ErrorBoxPresenter& CurrentPresenter()
{
    static ErrorBoxPresenter presenter = ShowCriticalBox;
    return presenter;
}

} // namespace

void ShowErrorBox(const QString& message)
{
    CurrentPresenter()(QGuiApplication::applicationDisplayName(), message + QLatin1Char('.'));
}

ErrorBoxPresenter SetErrorBoxPresenter(ErrorBoxPresenter presenter)
{
    // An empty presenter puts the critical box back, so ShowErrorBox can call the stored one
    // unchecked.
    return std::exchange(CurrentPresenter(), presenter ? std::move(presenter) : ShowCriticalBox);
}

} // namespace pellox
