#include "ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

// The gallery writes every picture it lists (German and Japanese shots among them), and none of them is blank.
TEST(UiGallery, WritesEveryListedPictureAndNoneIsBlank)
{
    const QString tool = QStringLiteral(SL_BUILD_DIR "/bin/sl-ui-gallery");
    QProcess list;
    list.start(tool, {QStringLiteral("--list")});
    ASSERT_TRUE(list.waitForFinished(30000));
    const QStringList expected = QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(expected.size(), 40);

    QTemporaryDir out;
    QProcess run;
    run.start(tool, {QStringLiteral("--out"), out.path()});
    // Hundreds of pictures: minutes on a loaded machine.
    ASSERT_TRUE(run.waitForFinished(600000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
    for (const QString& name : expected) {
        const QImage image(out.filePath(name));
        ASSERT_FALSE(image.isNull()) << qPrintable(name);
        EXPECT_FALSE(isBlank(image)) << qPrintable(name);
        EXPECT_TRUE(name.contains(QStringLiteral("@1x")) || name.contains(QStringLiteral("@2x")));
    }
    const QImage one(out.filePath(expected.first()));
    const QString two = expected.first();
    EXPECT_EQ(QImage(out.filePath(QString(two).replace(QStringLiteral("@1x"), QStringLiteral("@2x")))).width(), one.width() * 2);
}
