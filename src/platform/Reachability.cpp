#include "Reachability.h"

#include "NetlinkDump.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QNetworkInformation>
#include <QSocketNotifier>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr unsigned kLinkGone = RTNH_F_DEAD | RTNH_F_LINKDOWN;

// A default route that can carry traffic: unicast (not unreachable, blackhole or prohibit)
// through at least one next hop whose link is up.
bool isUsableDefaultRoute(const nlmsghdr& message)
{
    if (message.nlmsg_len < NLMSG_LENGTH(sizeof(rtmsg)))
        return false;
    const auto* route = static_cast<const rtmsg*>(NLMSG_DATA(&message));
    if ((route->rtm_family != AF_INET && route->rtm_family != AF_INET6) || route->rtm_dst_len != 0
        || route->rtm_type != RTN_UNICAST)
        return false;
    int length = RTM_PAYLOAD(&message);
    for (auto* attribute = RTM_RTA(route); RTA_OK(attribute, length); attribute = RTA_NEXT(attribute, length)) {
        if (attribute->rta_type != RTA_MULTIPATH)
            continue;
        // Several next hops: the flags are each hop's own.
        int left = RTA_PAYLOAD(attribute);
        for (auto* hop = static_cast<rtnexthop*>(RTA_DATA(attribute));
             left >= int(sizeof(rtnexthop)) && hop->rtnh_len >= sizeof(rtnexthop) && hop->rtnh_len <= left;
             left -= RTNH_ALIGN(hop->rtnh_len), hop = RTNH_NEXT(hop)) {
            if (!(hop->rtnh_flags & kLinkGone))
                return true;
        }
        return false;
    }
    return !(route->rtm_flags & kLinkGone);
}

bool networkManagerOnSystemBus()
{
    const QDBusConnection bus = QDBusConnection::systemBus();
    QDBusConnectionInterface* daemon = bus.isConnected() ? bus.interface() : nullptr;
    return daemon && daemon->isServiceRegistered(QStringLiteral("org.freedesktop.NetworkManager")).value();
}

bool isSatisfied(QNetworkInformation::Reachability reachability)
{
    // Site covers networks whose route out the connectivity check could not prove (captive
    // portals, intranets behind a proxy): a path exists, as the platform's monitor counts it.
    return reachability == QNetworkInformation::Reachability::Online
        || reachability == QNetworkInformation::Reachability::Site;
}

} // namespace

// MARK: the routing table

std::optional<bool> DefaultRouteSource::hasUsableDefaultRoute()
{
    struct {
        nlmsghdr header;
        rtmsg body;
    } request{};
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof(rtmsg));
    request.header.nlmsg_type = RTM_GETROUTE;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = 1;
    request.body.rtm_family = AF_UNSPEC;
    bool found = false;
    const bool answered = Netlink::dump(NETLINK_ROUTE, &request, request.header.nlmsg_len, std::chrono::seconds(2), [&found](const nlmsghdr& message) {
        found = found || (message.nlmsg_type == RTM_NEWROUTE && isUsableDefaultRoute(message));
    });
    return answered ? std::optional<bool>(found) : std::nullopt;
}

DefaultRouteSource::~DefaultRouteSource() { stop(); }

bool DefaultRouteSource::start()
{
    stop();
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (fd < 0)
        return false;
    // Subscribed before the first reading, so that no change falls between the two.
    sockaddr_nl local{};
    local.nl_family = AF_NETLINK;
    local.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE;
    const std::optional<bool> now =
        ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 ? hasUsableDefaultRoute() : std::nullopt;
    if (!now) {
        ::close(fd);
        return false;
    }
    m_socket = fd;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &DefaultRouteSource::readChanges);
    m_reported = now;
    Q_EMIT pathUpdated(*now);
    return true;
}

void DefaultRouteSource::stop()
{
    delete m_notifier;
    m_notifier = nullptr;
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
    m_reported.reset();
}

void DefaultRouteSource::readChanges()
{
    // The messages only say that something changed; the table is read afresh once they are all
    // in (lost ones, ENOBUFS, included).
    char buffer[8192];
    for (;;) {
        const ssize_t received = ::recv(m_socket, buffer, sizeof buffer, 0);
        if (received < 0 && errno != EINTR && errno != ENOBUFS)
            break;
    }
    const std::optional<bool> now = hasUsableDefaultRoute();
    if (!now || now == m_reported)
        return;
    m_reported = now;
    Q_EMIT pathUpdated(*now);
}

// MARK: the system's choice

SystemReachabilitySource::~SystemReachabilitySource() = default;

bool SystemReachabilitySource::start()
{
    // Without NetworkManager, Qt would pick GLib's network monitor: GIO, its modules and
    // their libraries stay in the process (some megabytes) to read the same routing table.
    if (!m_routes && !QNetworkInformation::instance() && !networkManagerOnSystemBus()) {
        m_routes = std::make_unique<DefaultRouteSource>();
        connect(m_routes.get(), &ReachabilitySource::pathUpdated, this, &ReachabilitySource::pathUpdated);
    }
    if (m_routes) {
        if (m_routes->start())
            return true;
        m_routes.reset();
    }
    return startQNetworkInformation();
}

bool SystemReachabilitySource::startQNetworkInformation()
{
    // The process has one QNetworkInformation; a second source reuses whatever is loaded.
    if (!QNetworkInformation::instance()
        && !QNetworkInformation::loadBackendByName(QStringLiteral("networkmanager"))
        && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return false;
    auto* info = QNetworkInformation::instance();
    if (!info || !info->supports(QNetworkInformation::Feature::Reachability))
        return false;
    connect(info, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability r) { Q_EMIT pathUpdated(isSatisfied(r)); });
    Q_EMIT pathUpdated(isSatisfied(info->reachability()));
    return true;
}

void SystemReachabilitySource::stop()
{
    if (m_routes)
        m_routes->stop();
    if (auto* info = QNetworkInformation::instance())
        disconnect(info, nullptr, this, nullptr);
}
