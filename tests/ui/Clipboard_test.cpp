/*
 * Checks through Qt's own view of the clipboard that a password replaces the earlier text exactly
 * and is marked secret.
 */
#include "ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

namespace pellox {
namespace {

TEST(Clipboard, HoldsExactlyThePasswordAsTextMarkedSecret)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));

    // The backslash, quotes and ampersand would show any escaping or mnemonic handling on the way.
    PutPasswordOnClipboard("a\\b \"c&");

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("a\\b \"c&"));
    EXPECT_EQ(data->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArrayLiteral("secret"));
}

TEST(Clipboard, AnEmptyPasswordReplacesTheEarlierContent)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));

    PutPasswordOnClipboard("");

    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
}

} // namespace
} // namespace pellox
