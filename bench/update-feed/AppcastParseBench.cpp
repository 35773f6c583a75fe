// Times Appcast::parse on a feed of about 4 MiB (the most the program downloads) against a
// plain QXmlStreamReader walk of the same bytes (readNext until the end, nothing kept),
// alternating, in the same run; the median of each and their ratio. Three feeds: an ordinary
// one of many items, one whose every element has as many attributes as the bounds allow, and
// one whose single element carries 200,000 attributes (refused by its markup; the walk alone
// takes time in the square of them, so it runs once, and only with --hostile-walk).
//
//   build/bench/bench_update_feed [--rounds N] [--hostile-walk]

#include "Appcast.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double millisecondsOf(const std::function<void()>& work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

qint64 walk(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    qint64 tokens = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        ++tokens;
    }
    return tokens;
}

// Items as the real feed writes them, with release notes, until the feed is about `bytes` long.
QByteArray ordinaryFeed(qsizetype bytes)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rss version=\"2.0\" xmlns:sl=\"https://spendlark.com/xmlns/appcast\" "
                     "xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n<channel>\n<title>Spendlark</title>\n<link>https://example.com/</link>\n";
    const QByteArray signature = QByteArray(64, 's').toBase64();
    for (int build = 1; xml.size() < bytes - 1024; ++build) {
        const QByteArray n = QByteArray::number(build);
        xml += "<item>\n<title>Version 1." + n + ".0</title>\n<pubDate>Mon, 01 Jan 2024 00:00:00 +0000</pubDate>\n"
               "<description><![CDATA[<h2>What's new</h2><ul><li>Faster start</li><li>Fixes &amp; more</li></ul>]]></description>\n"
               "<sl:version>" + n + "</sl:version>\n<sl:shortVersionString>1." + n + ".0</sl:shortVersionString>\n"
               "<sl:channel>stable</sl:channel>\n"
               "<enclosure url=\"https://updates.example.com/spendlark_1." + n + ".0_amd64.deb\" length=\"48213456\" "
               "type=\"application/vnd.debian.binary-package\" sl:edSignature=\"" + signature + "\"/>\n</item>\n";
    }
    return xml + "</channel>\n</rss>\n";
}

// Elements with as many attributes as the bounds allow, until the feed is about `bytes` long:
// the most the reader's per-element cost can take.
QByteArray boundedFeed(qsizetype bytes)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel>";
    while (xml.size() < bytes - 1024) {
        xml += "<e";
        for (int i = 0; i < 32; ++i)
            xml += " a" + QByteArray::number(i) + "=\"v\"";
        xml += "/>";
    }
    return xml + "</channel></rss>";
}

QByteArray hostileFeed()
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<rss version=\"2.0\" xmlns:sl=\"https://spendlark.com/xmlns/appcast\"><channel><item>"
                     "<sl:version>900</sl:version><enclosure url=\"https://h/p.deb\" length=\"7\"";
    for (int i = 0; i < 200'000; ++i)
        xml += " attribute" + QByteArray::number(i) + "=\"v\"";
    return xml + "/></item></channel></rss>";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 9;
    bool hostileWalk = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--rounds") && i + 1 < args.size())
            rounds = args[++i].toInt();
        else if (args[i] == QLatin1String("--hostile-walk"))
            hostileWalk = true;
    }

    const auto compare = [rounds](const char* name, const QByteArray& xml) {
        std::vector<double> parses, walks;
        size_t items = 0;
        for (int r = 0; r < rounds; ++r) {
            walks.push_back(millisecondsOf([&] { walk(xml); }));
            parses.push_back(millisecondsOf([&] { items = Appcast::parse(xml).items.size(); }));
        }
        const double parse = median(parses), plain = median(walks);
        std::printf("%s: %.2f MiB, %zu items kept\n", name, double(xml.size()) / (1 << 20), items);
        std::printf("  Appcast::parse          median %8.1f ms\n", parse);
        std::printf("  QXmlStreamReader walk   median %8.1f ms\n", plain);
        std::printf("  ratio                          %8.2f x\n", parse / plain);
    };
    compare("ordinary feed", ordinaryFeed(4 << 20));
    compare("32 attributes on every element", boundedFeed(4 << 20));

    const QByteArray hostile = hostileFeed();
    std::vector<double> refusals;
    QString refusal;
    for (int r = 0; r < rounds; ++r)
        refusals.push_back(millisecondsOf([&] {
            try {
                Appcast::parse(hostile);
            } catch (const AppcastError& e) {
                refusal = QString::fromUtf8(e.what());
            }
        }));
    std::printf("200,000-attribute feed: %.2f MiB\n", double(hostile.size()) / (1 << 20));
    std::printf("  Appcast::parse          median %8.1f ms (%s)\n", median(refusals), qPrintable(refusal));
    if (hostileWalk)
        std::printf("  QXmlStreamReader walk   once   %8.1f ms\n", millisecondsOf([&] { walk(hostile); }));
    return 0;
}
