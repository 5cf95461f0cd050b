#include "ui/Clipboard.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

namespace pellox {

namespace {

// The content that PutPasswordOnClipboard placed last. The clipboard owns it and deletes it when
// another program takes the clipboard over, which clears this pointer.
QPointer<const QMimeData>& PlacedPassword()
{
    static QPointer<const QMimeData> placed;
    return placed;
}

bool HoldsPlacedPassword(const QClipboard* clipboard)
{
    return clipboard->ownsClipboard() && PlacedPassword() != nullptr &&
           clipboard->mimeData(QClipboard::Clipboard) == PlacedPassword();
}

} // namespace

void PutPasswordOnClipboard(const std::string& password)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(password));
    // Klipper, wl-clip-persist and other history keepers skip content carrying this hint.
    data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    clipboard->setMimeData(data, QClipboard::Clipboard);
    PlacedPassword() = data;
}

void ServePasswordAfterClose()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (HoldsPlacedPassword(clipboard)) {
        // Another program's copy replaces the password and ends the wait. A lost display ends
        // the whole program inside Qt, which is the end wanted at logout.
        QEventLoop serving;
        QObject::connect(clipboard, &QClipboard::changed, &serving, [&serving, clipboard] {
            if (!HoldsPlacedPassword(clipboard)) {
                serving.quit();
            }
        });
        serving.exec();
    }
    // Qt hands what the program still owns at its end to a clipboard manager, which may keep a
    // secret in its history; whatever is left (a selection in the password field, a copy made
    // from it) goes with the program instead.
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        const bool owned =
            mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection();
        if (owned) {
            clipboard->clear(mode);
        }
    }
}

} // namespace pellox
