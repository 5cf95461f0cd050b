// The program's start-up: the application, its title, the window, the event loop, the end.

#include "generation/SystemRandomSource.h"
#include "settings/ProgramArguments.h"
#include "ui/Clipboard.h"
#include "ui/Fonts.h"
#include "ui/HelpAndVersion.h"
#include "ui/Main.h"
#include "ui/QtTranslations.h"
#include "ui/ShowAnswer.h"

#include <QApplication>

#include <memory>
#include <optional>
#include <string>

int main(int argc, char** argv)
{
    // The task-bar text and the caption of the error boxes and of the answer's box.
    const QString title = QStringLiteral("Pellox");
    // --help and --version are answered before Qt starts, so that they need no display.
    QStringList arguments;
    for (const std::string& argument : pellox::Utf8Arguments(argc, argv)) {
        arguments.push_back(QString::fromStdString(argument));
    }
    if (const std::optional<std::string> answer = pellox::HelpAndVersionText(arguments)) {
        return pellox::ShowAnswer(*answer, title);
    }
    // Qt takes its own platform options from the arguments.
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(title);
    // Names the installed desktop entry, so that X11 and Wayland desktops show the
    // window with its entry's icon (Wayland shows none without it).
    QGuiApplication::setDesktopFileName(QStringLiteral(PELLOX_APP_ID));
    pellox::SetUpProgramFonts();
    pellox::LoadJapaneseQtTexts(application);

    pellox::TfrmMain frmMain(pellox::MakePlatformBackend(), std::make_unique<pellox::SystemRandomSource>());
    frmMain.show();
    const int status = QApplication::exec();
    // The window has gone; a password on the clipboard stays pasteable until something replaces it.
    pellox::ServePasswordAfterClose();
    return status;
}
