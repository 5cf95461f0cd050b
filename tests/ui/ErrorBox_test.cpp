/*
 * Records what the error box would show through a substitute presenter and checks that each
 * message gains a full stop and the application's display name as its caption.
 */
#include "ui/ErrorBox.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <vector>

namespace pellox {
namespace {

TEST(ErrorBox, ShowsTheMessageWithAFullStopUnderTheApplicationsName)
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Pellox"));
    std::vector<std::pair<QString, QString>> shown;
    const ErrorBoxPresenter previous = SetErrorBoxPresenter(
        [&shown](const QString& caption, const QString& text) { shown.emplace_back(caption, text); });

    ShowErrorBox(QStringLiteral("'Alpha' のデータ型が不正です"));
    ShowErrorBox(QStringLiteral("キー Pellox の作成に失敗しました"));

    // Restored before the checks, because the presenter refers to the local list and ASSERT_EQ may
    // leave the test early.
    SetErrorBoxPresenter(previous);
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0].first, QStringLiteral("Pellox"));
    EXPECT_EQ(shown[0].second, QStringLiteral("'Alpha' のデータ型が不正です."));
    EXPECT_EQ(shown[1].second, QStringLiteral("キー Pellox の作成に失敗しました."));
}

} // namespace
} // namespace pellox
