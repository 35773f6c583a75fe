// Renders every view of the settings kit to PNG, offscreen, for people to look at:
// <name>-<state>-<scheme>@<n>x.png in the folder given with --out.

#include "AppPaths.h"
#include "ConsoleAuthWebView.h"
#include "InterfaceLanguage.h"
#include "Theme.h"

#include "GalleryShots.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTranslator>

#include <cstdio>

namespace {

// German runs longest and Japanese needs its own fonts: the settings window, the popover and the
// wizard are rendered in both as well, light and at 1x, to look for cut-off and overlapping text.
// --languages picks others (zh-cn, to see its Han forms).
const QStringList kLanguages{QStringLiteral("de"), QStringLiteral("ja")};

bool isTranslatedShot(const GalleryShot& shot)
{
    const QString full = shot.name + QLatin1Char('-') + shot.state;
    for (const char* prefix : {"settings-window", "page-", "popover-", "wizard-", "chatgpt-", "certificate-", "uninstall-"})
        if (full.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

QString translatedFile(const GalleryShot& shot, const QString& code)
{
    return QStringLiteral("%1-%2-light-%3@1x.png").arg(shot.name, shot.state, code);
}

} // namespace

int main(int argc, char** argv)
{
    // The views' fakes make temporary folders and live as long as the gallery, so their own
    // clean-up never runs: every temporary folder goes inside this one, removed on the way out.
    QTemporaryDir scratch;
    if (scratch.isValid())
        qputenv("TMPDIR", QFile::encodeName(scratch.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The helper's window shot runs a browser in this process (the program itself never does).
    prepareWebSignIn();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder for the PNG files."), QStringLiteral("DIR"));
    parser.addOption(out);
    QCommandLineOption list(QStringLiteral("list"), QStringLiteral("Print the file names it writes, and nothing else."));
    parser.addOption(list);
    QCommandLineOption only(QStringLiteral("only"), QStringLiteral("Render only the shots whose name starts with this."),
                            QStringLiteral("NAME"));
    parser.addOption(only);
    QCommandLineOption languagesOption(QStringLiteral("languages"), QStringLiteral("The languages of the translated shots (default de,ja)."),
                                       QStringLiteral("CODES"));
    parser.addOption(languagesOption);
    parser.process(app);
    const QStringList languages =
        parser.isSet(languagesOption) ? parser.value(languagesOption).split(QLatin1Char(','), Qt::SkipEmptyParts) : kLanguages;
    if (parser.isSet(list)) {
        for (const QString& scheme : {QStringLiteral("light"), QStringLiteral("dark")})
            for (const GalleryShot& shot : galleryShots())
                for (const int n : {1, 2})
                    std::printf("%s\n", qPrintable(QStringLiteral("%1-%2-%3@%4x.png").arg(shot.name, shot.state, scheme).arg(n)));
        for (const QString& code : languages)
            for (const GalleryShot& shot : galleryShots())
                if (isTranslatedShot(shot))
                    std::printf("%s\n", qPrintable(translatedFile(shot, code)));
        return 0;
    }
    if (!parser.isSet(out)) {
        std::fprintf(stderr, "usage: sl-ui-gallery --out DIR\n");
        return 2;
    }
    const QString dir = parser.value(out);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dir));
        return 1;
    }
    QTranslator english;
    if (english.load(QStringLiteral("spendlark_en"), AppPaths::shareDir() + QStringLiteral("/i18n")))
        QApplication::installTranslator(&english);

    int written = 0;
    int failed = 0;
    for (const auto scheme : {Theme::Scheme::light, Theme::Scheme::dark}) {
        Theme::shared().force(scheme);
        const QString schemeName = scheme == Theme::Scheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
        for (const GalleryShot& shot : galleryShots()) {
            if (parser.isSet(only) && !shot.name.startsWith(parser.value(only)))
                continue;
            for (const int n : {1, 2}) {
                const QImage image = renderShot(shot, n);
                const QString file = QStringLiteral("%1/%2-%3-%4@%5x.png").arg(dir, shot.name, shot.state, schemeName).arg(n);
                if (image.isNull() || !image.save(file)) {
                    std::fprintf(stderr, "failed: %s\n", qPrintable(file));
                    ++failed;
                    continue;
                }
                ++written;
            }
        }
    }
    Theme::shared().force(Theme::Scheme::light);
    for (const QString& code : languages) {
        QTranslator language;
        if (!language.load(QStringLiteral("spendlark_") + code, AppPaths::shareDir() + QStringLiteral("/i18n"))) {
            std::fprintf(stderr, "no translation for %s\n", qPrintable(code));
            ++failed;
            continue;
        }
        QApplication::installTranslator(&language);
        InterfaceLanguage::apply(code);
        for (const GalleryShot& shot : galleryShots()) {
            if (!isTranslatedShot(shot) || (parser.isSet(only) && !shot.name.startsWith(parser.value(only))))
                continue;
            const QImage image = renderShot(shot, 1);
            const QString file = dir + QLatin1Char('/') + translatedFile(shot, code);
            if (image.isNull() || !image.save(file)) {
                std::fprintf(stderr, "failed: %s\n", qPrintable(file));
                ++failed;
                continue;
            }
            ++written;
        }
        QApplication::removeTranslator(&language);
        InterfaceLanguage::apply(QStringLiteral("en"));
    }
    std::printf("%d images written to %s\n", written, qPrintable(dir));
    return failed ? 1 : 0;
}
