// The Windows clipboard after 生成, as other programs see it: a small reader program beside
// this test reads it back with GetClipboardData, and a holder program keeps it open.

#include "FakeSettingsBackend.h"
#include "generation/SystemRandomSource.h"
#include "ui/ErrorBox.h"
#include "ui/Main.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pellox {
namespace {

// Builds the path from the directory of the running test rather than the working directory, so the
// helper programs are found wherever the test is started from.
QString Helper(const char* name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

// window and errors are declared before previousPresenter_, so both exist by the time its
// initializer installs the presenter that writes to errors.
class ClipboardWin32Test : public testing::Test {
protected:
    ClipboardWin32Test()
        : previousPresenter_(
              SetErrorBoxPresenter([this](const QString&, const QString& text) { errors.push_back(text); }))
    {
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Pellox"));
        window->show();
        // EXPECT and not ASSERT, because gtest's fatal assertions return from the function and a
        // constructor cannot use them.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The installed presenter captures this, so the old one goes back here, in the destructor's
    // body, which runs before errors and window are destroyed.
    ~ClipboardWin32Test() override { SetErrorBoxPresenter(previousPresenter_); }

    void Generate() const
    {
        QTest::mouseClick(window->Control<"cmdMake">(), Qt::LeftButton, {},
                          QPoint(5, window->Control<"cmdMake">()->height() / 2));
    }

    // The reader's lines, one text. Its request for the data reaches this process as a render
    // message, so the event loop runs while the reader does.
    static std::string ReadClipboardElsewhere()
    {
        QProcess reader;
        // The spy is connected before the start, so the end of a quick reader cannot be missed.
        QSignalSpy finished(&reader, &QProcess::finished);
        reader.start(Helper("pellox-clipboard-reader.exe"), {});
        EXPECT_TRUE(finished.wait(20000)) << "the reader did not end";
        EXPECT_EQ(reader.exitCode(), 0);
        return reader.readAllStandardOutput().replace("\r\n", "\n").toStdString();
    }

    std::unique_ptr<TfrmMain> window = std::make_unique<TfrmMain>(std::make_unique<FakeSettingsBackend>(),
                                                                  std::make_unique<SystemRandomSource>());
    std::vector<QString> errors;

private:
    ErrorBoxPresenter previousPresenter_;
};

TEST_F(ClipboardWin32Test, HoldsThePasswordAsTextWithTheThreeFormatsThatKeepItPrivate)
{
    Generate();
    const QString password = window->Control<"txtPassword">()->text();
    // The store is empty, so the length is the layout's own fixed 8.
    ASSERT_EQ(password.size(), 8);

    // The 1 is the size in bytes of the first format's data, while the two zeros are DWORD values
    // that the reader printed.
    EXPECT_EQ(ReadClipboardElsewhere(), "text=" + password.toStdString() +
                                            "\n"
                                            "ExcludeClipboardContentFromMonitorProcessing=1\n"
                                            "CanIncludeInClipboardHistory=0\n"
                                            "CanUploadToCloudClipboard=0\n");
    EXPECT_TRUE(errors.empty());
}

TEST_F(ClipboardWin32Test, AClipboardHeldByAnotherProgramGivesTheErrorBoxAndKeepsThePasswordShown)
{
    Generate();
    const std::string before = ReadClipboardElsewhere();

    QProcess holder;
    holder.start(Helper("pellox-clipboard-holder.exe"), {});
    // The holder flushes its line after OpenClipboard has succeeded, so once it arrives the
    // clipboard is known to be taken and the next Generate must meet it closed to others.
    ASSERT_TRUE(holder.waitForReadyRead(20000)) << "the holder did not start";
    ASSERT_EQ(holder.readAllStandardOutput().trimmed(), QByteArrayLiteral("held"));

    Generate();
    const QString shown = window->Control<"txtPassword">()->text();
    // The end of its input ends the holder's read loop, and it then closes the clipboard. This has
    // to come before the last read, since the reader gives up after 50 tries 20 ms apart, about a
    // second.
    holder.closeWriteChannel();
    EXPECT_TRUE(holder.waitForFinished(20000));

    EXPECT_EQ(errors, std::vector<QString>{QStringLiteral("クリップボードを開くことができません.")});
    EXPECT_EQ(shown.size(), 8);
    EXPECT_EQ(ReadClipboardElsewhere(), before) << "the earlier password stays on the clipboard";
}

} // namespace
} // namespace pellox
