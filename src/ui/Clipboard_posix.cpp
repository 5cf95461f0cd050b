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

// The text of the password placed last; it outlives its content, which a copy made from the
// password field (Ctrl+C) replaces with the same text.
QString& PlacedText()
{
    static QString text;
    return text;
}

bool HoldsPlacedPassword(const QClipboard* clipboard)
{
    return clipboard->ownsClipboard() && PlacedPassword() != nullptr &&
           clipboard->mimeData(QClipboard::Clipboard) == PlacedPassword();
}

// Whether the program offers the password, whichever of its copies put it there last.
bool OffersThePassword(const QClipboard* clipboard)
{
    const QMimeData* offered = clipboard->mimeData(QClipboard::Clipboard);
    return clipboard->ownsClipboard() && offered != nullptr && offered->hasText() && !PlacedText().isNull() &&
           offered->text() == PlacedText();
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
    PlacedText() = data->text();
}

void ServePasswordAfterClose()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A copy of the password made in the window lacks the secret's hint: the password goes back
    // as it was placed, so that it is served, and skipped by history keepers, as after 生成.
    if (!HoldsPlacedPassword(clipboard) && OffersThePassword(clipboard)) {
        PutPasswordOnClipboard(PlacedText().toStdString());
    }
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
