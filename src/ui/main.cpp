// The program's start-up: the application, its title, the window, the event loop, the end.

#include "Fonts.h"
#include "Main.h"
#include "QtTranslations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Qt needs the arguments for its own platform options; the program reads none itself.
    QApplication application(argc, argv);
    // The task-bar text and the caption of the error boxes.
    QApplication::setApplicationDisplayName(QStringLiteral("Pellox"));
    pellox::RegisterFontSubstitutions();
    pellox::LoadJapaneseQtTexts(application);

    pellox::TfrmMain frmMain(pellox::MakePlatformBackend());
    frmMain.show();
    return QApplication::exec();
}
