// The start-up benchmark's baseline: what any Qt Widgets window of Pellox's size costs. One
// label «パスワード：» in the window's font, activated on showing as the Pellox window is,
// and nothing else: no controls, no settings, no icon.

#include "ui/Fonts.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace {

class BaselineWindow : public QWidget {
public:
    BaselineWindow()
    {
        setWindowTitle(QStringLiteral("Pellox"));
        setFixedSize(418, 467);
        setFont(pellox::WindowFont());
        auto* label = new QLabel(QStringLiteral("パスワード："), this);
        label->setGeometry(8, 16, 73, 25);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        // As Pellox does: take the focus without a window manager to hand it out.
        activateWindow();
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Pellox"));
    pellox::SetUpProgramFonts();
    BaselineWindow window;
    window.show();
    return QApplication::exec();
}
