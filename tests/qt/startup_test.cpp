// SPDX-License-Identifier: MIT
// Qt's messages from the start, held back until the window opens, then passed on as
// Qt gave them.
#include "app/startup.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Passed {
    std::optional<std::string> category; // none where Qt gave none
    QString text;
};
QList<Passed> passedOn;

void keep(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    passedOn.append({context.category ? std::optional<std::string>(context.category) : std::nullopt, text});
}

TEST(QtStartup, PassesOnHeldMessagesAsQtGaveThem)
{
    passedOn.clear();
    const QtMessageHandler before = qInstallMessageHandler(keep);
    catchStartupFailure();
    // qErrnoWarning gives no category, as Qt's complaint about a runtime directory does.
    qErrnoWarning(2, "QStandardPaths: error creating runtime directory '%s'", "/proc/none");
    QMessageLogger(nullptr, 0, nullptr, "qt.qpa.fonts").warning("no fonts");
    const bool heldBack = passedOn.isEmpty();
    startupSucceeded();
    qInstallMessageHandler(before);

    EXPECT_TRUE(heldBack) << "messages passed on before the window opened";
    ASSERT_EQ(passedOn.size(), 2);
    EXPECT_EQ(passedOn[0].category, std::nullopt) << "an empty category, which Qt prints as a leading ': '";
    EXPECT_TRUE(passedOn[0].text.startsWith(QStringLiteral("QStandardPaths: error creating runtime directory '/proc/none'")));
    EXPECT_EQ(passedOn[1].category, std::optional<std::string>("qt.qpa.fonts"));
    EXPECT_EQ(passedOn[1].text, QStringLiteral("no fonts"));
}

} // namespace
