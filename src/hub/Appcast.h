#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QUrl>

#include <optional>
#include <stdexcept>
#include <vector>

// One offered update of the feed: an RSS item with our elements and its package enclosure.
struct AppcastItem {
    QString title;
    qint64 buildNumber = 0;    // sl:version
    QString shortVersionString; // sl:shortVersionString, shown to the user
    QString channel;            // sl:channel; "stable" when absent
    QUrl packageURL;            // enclosure url
    qint64 length = 0;          // enclosure length, bytes
    QString type;               // enclosure type
    QByteArray edSignature;     // enclosure sl:edSignature, decoded: Ed25519 over the package bytes

    // "1.2.0 (512)" or the build number alone.
    QString displayVersion() const;
};

class AppcastError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The update feed: RSS 2.0 whose items carry elements of the namespace below.
//
//   <rss version="2.0" xmlns:sl="https://spendlark.com/xmlns/appcast">
//     <channel><item>
//       <title>…</title>
//       <sl:version>512</sl:version>
//       <sl:shortVersionString>1.2.0</sl:shortVersionString>
//       <sl:channel>beta</sl:channel>
//       <enclosure url="https://…/spendlark_1.2.0_amd64.deb" length="123" type="application/vnd.debian.binary-package"
//                  sl:edSignature="base64"/>
//     </item></channel>
//   </rss>
namespace Appcast {

inline constexpr const char* namespaceURI = "https://spendlark.com/xmlns/appcast";
// Items read from one feed; those after are left out (one line in `skipped` says how many).
inline constexpr size_t maxItems = 500;

struct Feed {
    std::vector<AppcastItem> items;   // items that read whole
    QStringList skipped;              // one line per item left out, and why
};

// Throws AppcastError when the document is not an RSS feed.
Feed parse(const QByteArray& xml);

// Why an item may not be offered, or nothing when it may: no https package, no length, no
// signature of Ed25519's size.
std::optional<QString> unusableReason(const AppcastItem& item);

// The item with the highest build above `currentBuild` on one of `channels` that may be offered.
std::optional<AppcastItem> bestCandidate(const std::vector<AppcastItem>& items, qint64 currentBuild,
                                         const QSet<QString>& channels);

} // namespace Appcast
