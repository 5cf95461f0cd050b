#include "ui/Clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace pellox {

namespace {

// Qt's windows platform offers a type that is no known MIME type to Windows as the registered
// clipboard format of that very name. (Its "application/x-qt-windows-mime;value=" form is
// only understood when reading: written, it registers the whole text as the format's name.)
QString RegisteredFormat(const char* name) { return QLatin1String(name); }

} // namespace

void PutPasswordOnClipboard(const std::string& password)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(password));
    // Clipboard monitors skip content that carries this format, whatever its data.
    data->setData(RegisteredFormat("ExcludeClipboardContentFromMonitorProcessing"), QByteArray(1, '\0'));
    // A DWORD 0 keeps the password out of the clipboard history and the cloud clipboard.
    const QByteArray dwordZero(4, '\0');
    data->setData(RegisteredFormat("CanIncludeInClipboardHistory"), dwordZero);
    data->setData(RegisteredFormat("CanUploadToCloudClipboard"), dwordZero);
    clipboard->setMimeData(data, QClipboard::Clipboard);
    // Qt only logs a clipboard that could not be opened; ownership tells whether it worked.
    if (!clipboard->ownsClipboard()) {
        throw ClipboardError(ClipboardOpenFailure);
    }
}

void ServePasswordAfterClose()
{
    // Windows keeps the clipboard's content itself once the program has ended; Qt flushes it
    // there at the end, so there is nothing to wait for.
}

} // namespace pellox
