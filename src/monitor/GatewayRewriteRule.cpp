#include "GatewayRewriteRule.h"

#include "JsonRead.h"
#include "JsonSupport.h"

namespace {

// Spaces and tabs only: a line break is not trimmed, so "\n" is a host as far as this goes.
bool isTrimmable(QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; }

bool blankAfterTrimming(const QString& text)
{
    for (const QChar c : text)
        if (!isTrimmable(c))
            return false;
    return true;
}

bool isTraceparent(const QString& name) { return name.compare(QLatin1String("traceparent"), Qt::CaseInsensitive) == 0; }

// An HTTP token: one or more of the characters a header field name may hold.
bool isHTTPToken(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool alnum = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
        if (!alnum && !QStringView(u"!#$%&'*+-.^_`|~").contains(c))
            return false;
    }
    return true;
}

bool breaksHeaderLine(const QString& value)
{
    return value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')) || value.contains(QChar(u'\0'));
}

nlohmann::json hostPathJson(const RuleHostPath& v) { return {{"host", v.host}, {"path_prefix", v.pathPrefix}}; }

RuleHostPath hostPathFrom(const nlohmann::json& j, const char* what)
{
    JsonRead::requireObject(j, what);
    return {JsonRead::required<QString>(j, "host"), JsonRead::required<QString>(j, "path_prefix")};
}

} // namespace

QString GatewayRewriteRule::ValidationError::errorDescription() const
{
    switch (m_case) {
    case Case::missingMatchHost:
        return QStringLiteral("Host to match is required.");
    case Case::missingDestinationHost:
        return QStringLiteral("Destination host is required.");
    case Case::invalidOnError:
        return QStringLiteral("on_error must be \"passthrough\" or \"fail\" (got \"%1\").").arg(m_value);
    case Case::traceparentHeader:
        return QStringLiteral("Rules can't set or remove the traceparent header \u2014 the rewriter owns it.");
    case Case::invalidHeader:
        if (m_inHeaderValue)
            return QStringLiteral("The value of header \"%1\" can't contain line breaks or NUL characters.").arg(m_value);
        return QStringLiteral("\"%1\" isn't a valid header name: use letters, digits and !#$%&'*+-.^_`|~ only.")
            .arg(QString(m_value).replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n")).remove(QChar(u'\0')));
    }
    return {};
}

std::optional<GatewayRewriteRule::ValidationError> GatewayRewriteRule::validationError() const
{
    if (blankAfterTrimming(match.host))
        return ValidationError::missingMatchHost();
    if (blankAfterTrimming(to.host))
        return ValidationError::missingDestinationHost();
    if (!onError.isEmpty() && onError != QLatin1String("passthrough") && onError != QLatin1String("fail"))
        return ValidationError::invalidOnError(onError);
    for (auto it = headers.set.cbegin(); it != headers.set.cend(); ++it)
        if (isTraceparent(it.key()))
            return ValidationError::traceparentHeader();
    for (const QString& name : headers.remove)
        if (isTraceparent(name))
            return ValidationError::traceparentHeader();
    for (auto it = headers.set.cbegin(); it != headers.set.cend(); ++it) {
        if (!isHTTPToken(it.key()))
            return ValidationError::invalidHeaderName(it.key());
        if (breaksHeaderLine(it.value()))
            return ValidationError::invalidHeaderValue(it.key());
    }
    for (const QString& name : headers.remove)
        if (!isHTTPToken(name))
            return ValidationError::invalidHeaderName(name);
    return std::nullopt;
}

nlohmann::json GatewayRewriteRule::toJson() const
{
    nlohmann::json set = nlohmann::json::object();
    for (auto it = headers.set.cbegin(); it != headers.set.cend(); ++it)
        set[it.key().toStdString()] = it.value();
    nlohmann::json remove = nlohmann::json::array();
    for (const QString& name : headers.remove)
        remove.push_back(name);
    return {{"match", hostPathJson(match)},
            {"to", hostPathJson(to)},
            {"headers", {{"set", std::move(set)}, {"remove", std::move(remove)}}},
            {"on_error", onError}};
}

GatewayRewriteRule GatewayRewriteRule::fromJson(const nlohmann::json& j)
{
    JsonRead::requireObject(j, "rule");
    GatewayRewriteRule rule;
    rule.match = hostPathFrom(JsonRead::present(j, "match"), "match");
    rule.to = hostPathFrom(JsonRead::present(j, "to"), "to");
    const nlohmann::json& headers = JsonRead::present(j, "headers");
    JsonRead::requireObject(headers, "headers");
    const nlohmann::json& set = JsonRead::present(headers, "set");
    JsonRead::requireObject(set, "set");
    for (auto it = set.begin(); it != set.end(); ++it)
        rule.headers.set.insert(QString::fromStdString(it.key()), JsonRead::convert<QString>(it.value(), "set"));
    const nlohmann::json& remove = JsonRead::present(headers, "remove");
    if (!remove.is_array())
        JsonRead::wrongType("remove", "array");
    for (const nlohmann::json& name : remove)
        rule.headers.remove << JsonRead::convert<QString>(name, "remove");
    rule.onError = JsonRead::required<QString>(j, "on_error");
    return rule;
}

nlohmann::json GatewayRewriteRuleSet::toJson() const
{
    nlohmann::json list = nlohmann::json::array();
    for (const GatewayRewriteRule& rule : rules)
        list.push_back(rule.toJson());
    return {{"enabled", enabled}, {"rules", std::move(list)}};
}

GatewayRewriteRuleSet GatewayRewriteRuleSet::fromJson(const nlohmann::json& j)
{
    JsonRead::requireObject(j, "rule set");
    GatewayRewriteRuleSet set;
    set.enabled = JsonRead::required<bool>(j, "enabled");
    const nlohmann::json& rules = JsonRead::present(j, "rules");
    if (!rules.is_array())
        JsonRead::wrongType("rules", "array");
    for (const nlohmann::json& rule : rules)
        set.rules << GatewayRewriteRule::fromJson(rule);
    return set;
}

QByteArray GatewayRewriteRuleSet::encoded() const { return Json::dumpBytes(toJson()); }

std::optional<GatewayRewriteRuleSet> GatewayRewriteRuleSet::decode(const QByteArray& bytes)
{
    const auto j = Json::parse(bytes);
    if (!j)
        return std::nullopt;
    try {
        return fromJson(*j);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}
