#include "JWTClaims.h"

#include <QByteArray>

std::optional<JWTClaims> JWTClaims::fromJWT(const QString& jwt)
{
    const QStringList pieces = jwt.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (pieces.size() < 2)
        return std::nullopt;
    QByteArray payload = pieces.at(1).toLatin1();
    if (pieces.at(1).size() != payload.size() || QString::fromLatin1(payload) != pieces.at(1))
        return std::nullopt; // not base64 text
    payload.replace('-', '+').replace('_', '/');
    const int r = payload.size() % 4;
    if (r > 0)
        payload.append(QByteArray(4 - r, '='));
    const auto decoded = QByteArray::fromBase64Encoding(payload, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    auto json = nlohmann::json::parse(decoded.decoded.begin(), decoded.decoded.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    return JWTClaims(std::move(json));
}

const nlohmann::json* JWTClaims::valueAt(const QStringList& keyPath) const
{
    const nlohmann::json* current = &m_payload;
    for (const QString& key : keyPath) {
        if (!current->is_object())
            return nullptr;
        auto it = current->find(key.toStdString());
        if (it == current->end())
            return nullptr;
        current = &*it;
    }
    return current;
}

std::optional<QString> JWTClaims::string(const QStringList& keyPath) const
{
    const auto* v = valueAt(keyPath);
    if (!v || !v->is_string())
        return std::nullopt;
    return QString::fromStdString(v->get<std::string>());
}

std::optional<double> JWTClaims::number(const QStringList& keyPath) const
{
    const auto* v = valueAt(keyPath);
    if (!v)
        return std::nullopt;
    if (v->is_number())
        return v->get<double>();
    if (v->is_boolean())
        return v->get<bool>() ? 1.0 : 0.0; // read as numbers, as the token readers we replace did
    return std::nullopt;
}
