// The start-up benchmark's second yardstick: the Pellox window's controls as Qt's stock
// widgets, started as Pellox starts, in the same font set-up.

#include "StockWindow.h"
#include "ui/Fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Pellox"));
    pellox::SetUpProgramFonts();
    pellox::StockWindow window;
    window.show();
    return QApplication::exec();
}
