// The program's start-up: the application, its title, the window, the event loop, the end.

#include "Clipboard.h"
#include "Fonts.h"
#include "Main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Qt needs the arguments for its own platform options; the program reads none itself.
    QApplication application(argc, argv);
    // The task-bar text and the caption of the error boxes.
    QApplication::setApplicationDisplayName(QStringLiteral("Pellox"));
    pellox::SetUpProgramFonts();

    pellox::TfrmMain frmMain(pellox::MakePlatformBackend());
    frmMain.show();
    const int status = QApplication::exec();
    // The window has gone; a password on the clipboard stays pasteable until something replaces it.
    pellox::ServePasswordAfterClose();
    return status;
}
