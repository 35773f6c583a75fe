#include <gtest/gtest.h>

#include <QApplication>
#include <QTranslator>

namespace {

// The English texts of the build, as the program loads them, so tests read no raw keys.
class EnglishTexts : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (m_translator.load(QStringLiteral("spendlark_en"), QStringLiteral(SL_BUILD_DIR "/share/spendlark/i18n")))
            QCoreApplication::installTranslator(&m_translator);
    }

private:
    QTranslator m_translator;
};

const auto* const kEnglish = ::testing::AddGlobalTestEnvironment(new EnglishTexts);

} // namespace
