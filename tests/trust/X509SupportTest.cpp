#include "X509Support.h"

#include "trust/TestCA.h"

#include <gtest/gtest.h>

// Bundles come from other tools: line endings, indentation and stray blocks vary.
TEST(X509Support, PEMChainsKeepEachCertificateWhateverItsSpacingAndSkipWhatIsNotOne)
{
    const TestCert a(TestCert::authority(QStringLiteral("A"))), b(TestCert::authority(QStringLiteral("B")));
    const QByteArray pa = a.certPEM(), pb = b.certPEM();
    QByteArray crlf = pa;
    crlf.replace("\n", "\r\n");
    QByteArray indented = pb;
    indented.replace("\n", "\n \t");
    QByteArray badCharacter = pb;
    badCharacter.insert(pb.indexOf('\n') + 5, '*');
    const QByteArray notACertificate = "-----BEGIN CERTIFICATE-----\naGVsbG8gd29ybGQ=\n-----END CERTIFICATE-----\n";
    const QByteArray unterminated = pb.left(pb.indexOf("-----END"));

    const struct {
        const char* name;
        QByteArray text;
        QList<QByteArray> expected;
    } cases[] = {
        {"two blocks", pa + pb, {a.der(), b.der()}},
        {"CRLF and indentation", "# comment\r\n" + crlf + indented, {a.der(), b.der()}},
        {"a block that is not base64", badCharacter + pa, {a.der()}},
        {"a block that is not a certificate", notACertificate + pb, {b.der()}},
        {"an unterminated last block", pa + unterminated, {a.der()}},
        {"nothing", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(X509Support::parsePEMChain(QString::fromUtf8(c.text)), c.expected);
    }
}
