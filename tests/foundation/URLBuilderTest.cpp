#include "URLBuilder.h"

#include <gtest/gtest.h>

namespace {

URLBuilderError failure(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const URLBuilderError& e) {
        return e;
    }
    ADD_FAILURE() << "no error";
    return URLBuilderError::malformedURL({});
}

} // namespace

TEST(URLBuilder, BuildsPathsAndQueries)
{
    struct Case {
        QString base;
        QStringList components;
        QString expected;
    };
    const QList<Case> cases = {
        {QStringLiteral("https://claude.ai/api"), {QStringLiteral("a/b")}, QStringLiteral("https://claude.ai/api/a/b")},
        {QStringLiteral("https://claude.ai"), {QStringLiteral("/x/")}, QStringLiteral("https://claude.ai/x")},
        {QStringLiteral("https://claude.ai/api"), {QString()}, QStringLiteral("https://claude.ai/api/")},
        {QStringLiteral("https://claude.ai/api"), {QStringLiteral("///")}, QStringLiteral("https://claude.ai/api/")},
        {QStringLiteral("https://claude.ai/api/"), {QStringLiteral("orgs")}, QStringLiteral("https://claude.ai/api/orgs")},
        {QStringLiteral("https://claude.ai/api"),
         {QStringLiteral("organizations"), QStringLiteral(" 1234-abcd "), QStringLiteral("usage")},
         QStringLiteral("https://claude.ai/api/organizations/1234-abcd/usage")},
        {QStringLiteral("http://127.0.0.1:8080"), {QStringLiteral("a b?c#d")},
         QStringLiteral("http://127.0.0.1:8080/a%20b%3Fc%23d")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(URLBuilder(c.base).appendingPathComponents(c.components).build().toString(QUrl::FullyEncoded), c.expected)
            << c.base.toStdString();
}

TEST(URLBuilder, QueryItemsAreAppendedInOrderAndEncoded)
{
    const QUrl url = URLBuilder(QStringLiteral("https://api.example.com/v1?x=1"))
                         .addingQueryParameter(QStringLiteral("date"), QStringLiteral("2025-01-01T00:00:00Z"))
                         .addingQueryParameter(QStringLiteral("k"), QStringLiteral("a"))
                         .addingQueryParameter(QStringLiteral("k"), QStringLiteral("b&c=d e"))
                         .build();
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
              QStringLiteral("https://api.example.com/v1?x=1&date=2025-01-01T00:00:00Z&k=a&k=b%26c%3Dd%20e"));
}

TEST(URLBuilder, ErrorsCarryTheirPayloads)
{
    auto e = failure([] { URLBuilder(QStringLiteral("claude")); });
    EXPECT_EQ(e.errorDescription(), QStringLiteral("Invalid base URL: Missing scheme or host"));

    e = failure([] { URLBuilder(QStringLiteral("http://[::1")); });
    EXPECT_EQ(e.kind(), URLBuilderError::Kind::invalidBaseURL);
    EXPECT_EQ(e.text(), QStringLiteral("http://[::1"));

    const URLBuilder base(QStringLiteral("https://claude.ai/api"));
    for (const QString& bad : {QStringLiteral("  .. "), QStringLiteral("a..b"), QStringLiteral("x/../y")}) {
        e = failure([&] { base.appendingPath(bad); });
        EXPECT_EQ(e.errorDescription(), QStringLiteral("Invalid URL path: Path contains '..'"));
    }
    // the first bad component stops the rest
    e = failure([&] { base.appendingPathComponents({QStringLiteral("ok"), QStringLiteral(".."), QStringLiteral("")}); });
    EXPECT_EQ(e.kind(), URLBuilderError::Kind::invalidPath);

    e = failure([&] { base.addingQueryParameter(QString(), QStringLiteral("v")); });
    EXPECT_EQ(e.errorDescription(), QStringLiteral("Invalid query parameter: =Empty parameter name"));

    const URLBuilder ftp = URLBuilder(QStringLiteral("ftp://files.example.com"))
                               .appendingPath(QStringLiteral("pub"))
                               .addingQueryParameter(QStringLiteral("a"), QStringLiteral("b"));
    e = failure([&] { ftp.build(); });
    EXPECT_EQ(e.errorDescription(), QStringLiteral("Malformed URL: Invalid or missing URL scheme"));

    e = failure([] { URLBuilder(QStringLiteral("HTTPS://claude.ai")).build(); });
    EXPECT_EQ(e.errorDescription(), QStringLiteral("Malformed URL: Invalid or missing URL scheme"));
}

TEST(URLBuilder, IsImmutable)
{
    const URLBuilder base(QStringLiteral("https://claude.ai/api"));
    const URLBuilder child = base.appendingPath(QStringLiteral("x")).addingQueryParameter(QStringLiteral("q"), {});
    EXPECT_EQ(base.build().toString(), QStringLiteral("https://claude.ai/api"));
    EXPECT_EQ(child.build().toString(), QStringLiteral("https://claude.ai/api/x?q="));
}

TEST(URLBuilder, ClaudeStatus)
{
    EXPECT_EQ(URLBuilder::claudeStatus(QString()).build().path(), QStringLiteral("/api/v2"));
    EXPECT_EQ(URLBuilder::claudeStatus(QStringLiteral("summary.json"), QStringLiteral("http://127.0.0.1:9/api/v2"))
                  .build()
                  .toString(),
              QStringLiteral("http://127.0.0.1:9/api/v2/summary.json"));
}
