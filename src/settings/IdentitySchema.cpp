#include "IdentitySchema.h"

#include "AppPaths.h"
#include "JsonRead.h"
#include "PreferenceStore.h"
#include "PropertyList.h"
#include "SettingsLog.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The first match of the pattern must cover the whole answer (no anchors needed).
bool firstMatchCoversWhole(const QRegularExpression& re, const QString& answer)
{
    if (!re.isValid())
        return false;
    const auto m = re.match(answer);
    return m.hasMatch() && m.capturedStart() == 0 && m.capturedLength() == answer.size();
}

} // namespace

bool FieldDefinition::isValid(const QString& answer) const
{
    return std::visit(
        [&](const auto& k) -> bool {
            using K = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<K, FieldKind::Picker>) {
                if (answer.isEmpty())
                    return !required;
                return std::any_of(k.options.cbegin(), k.options.cend(), [&](const PickerOption& o) { return o.value == answer; });
            } else if constexpr (std::is_same_v<K, FieldKind::Multiselect>) {
                return false; // judged by canProceed over multiFields
            } else if constexpr (std::is_same_v<K, FieldKind::Freetext>) {
                if (answer.isEmpty())
                    return !required;
                if (!k.regex || k.regex->isEmpty())
                    return true;
                return firstMatchCoversWhole(QRegularExpression(*k.regex), answer);
            } else if constexpr (std::is_same_v<K, FieldKind::Email>) {
                if (answer.isEmpty())
                    return !required;
                static const QRegularExpression localPart(QStringLiteral("^[A-Za-z0-9._%+-]+$"));
                return firstMatchCoversWhole(localPart, answer);
            } else {
                return true;
            }
        },
        kind.kind);
}

bool CommonField::applies(const QString& department) const
{
    return !forDepartments || forDepartments->contains(department);
}

QList<FieldDefinition> IdentitySchemaConfig::fields(const QString& department) const
{
    QList<FieldDefinition> out;
    if (auto it = departments.constFind(department); it != departments.cend())
        out = it->fields;
    for (const auto& common : commonFields)
        if (common.applies(department))
            out.append(common.definition);
    return out;
}

QStringList IdentitySchemaConfig::sortedDepartmentNames() const
{
    QStringList names = departments.keys();
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    return names;
}

QString IdentitySchemaConfig::displayName(const QString& department) const
{
    auto it = departments.constFind(department);
    if (it == departments.cend() || !it->displayName)
        return department;
    return *it->displayName;
}

void IdentitySchemaValues::chooseDepartment(const std::optional<QString>& newDepartment)
{
    if (newDepartment != department) {
        fields.clear();
        multiFields.clear();
        toggles.clear();
    }
    department = newDepartment;
}

bool IdentitySchemaValues::canProceed(const IdentitySchemaConfig& config) const
{
    if (!department)
        return false;
    const auto list = config.fields(*department);
    for (const auto& field : list) {
        const bool passes = std::visit(
            [&](const auto& k) -> bool {
                using K = std::decay_t<decltype(k)>;
                if constexpr (std::is_same_v<K, FieldKind::Multiselect>)
                    return !field.required || !multiFields.value(field.key).isEmpty();
                else if constexpr (std::is_same_v<K, FieldKind::Toggle>)
                    return true;
                else
                    return field.isValid(fields.value(field.key));
            },
            field.kind.kind);
        if (!passes)
            return false;
    }
    return true;
}

namespace {

template <typename J>
void writeValues(J& j, const IdentitySchemaValues& v)
{
    j = J::object();
    if (v.department)
        j["department"] = v.department->toStdString();
    J fields = J::object();
    for (auto it = v.fields.cbegin(); it != v.fields.cend(); ++it)
        fields[it.key().toStdString()] = it.value().toStdString();
    J multi = J::object();
    for (auto it = v.multiFields.cbegin(); it != v.multiFields.cend(); ++it) {
        J list = J::array();
        for (const auto& s : it.value())
            list.push_back(s.toStdString());
        multi[it.key().toStdString()] = list;
    }
    J toggles = J::object();
    for (auto it = v.toggles.cbegin(); it != v.toggles.cend(); ++it)
        toggles[it.key().toStdString()] = it.value();
    j["fields"] = fields;
    j["multiFields"] = multi;
    j["toggles"] = toggles;
}

[[noreturn]] void fail(const std::string& what)
{
    throw nlohmann::json::type_error::create(302, what, nullptr);
}

const nlohmann::json& requiredObject(const nlohmann::json& j, const char* key)
{
    const auto& v = JsonRead::present(j, key);
    if (!v.is_object())
        JsonRead::wrongType(key, "object");
    return v;
}

} // namespace

void to_json(nlohmann::json& j, const IdentitySchemaValues& values) { writeValues(j, values); }
void to_json(nlohmann::ordered_json& j, const IdentitySchemaValues& values) { writeValues(j, values); }

void from_json(const nlohmann::json& j, IdentitySchemaValues& values)
{
    JsonRead::requireObject(j, "identityValues");
    IdentitySchemaValues out;
    out.department = JsonRead::optional<QString>(j, "department");
    for (const auto& [k, v] : requiredObject(j, "fields").items()) {
        if (!v.is_string())
            fail("key 'fields': values must be strings");
        out.fields.insert(QString::fromStdString(k), QString::fromStdString(v.get<std::string>()));
    }
    for (const auto& [k, v] : requiredObject(j, "multiFields").items()) {
        if (!v.is_array())
            fail("key 'multiFields': values must be arrays of strings");
        QStringList list;
        for (const auto& s : v) {
            if (!s.is_string())
                fail("key 'multiFields': values must be arrays of strings");
            list << QString::fromStdString(s.get<std::string>());
        }
        out.multiFields.insert(QString::fromStdString(k), list);
    }
    for (const auto& [k, v] : requiredObject(j, "toggles").items()) {
        if (!v.is_boolean())
            fail("key 'toggles': values must be booleans");
        out.toggles.insert(QString::fromStdString(k), v.get<bool>());
    }
    values = std::move(out);
}

IdentitySchemaService& IdentitySchemaService::shared()
{
    static IdentitySchemaService s(PreferenceStore::shared(), false);
    return s;
}

IdentitySchemaService::IdentitySchemaService(PreferenceStore& defaults, bool schemaEnabled)
    : m_defaults(defaults)
    , m_schemaEnabled(schemaEnabled)
{
}

std::variant<IdentitySchemaConfig, IdentitySchemaError> IdentitySchemaService::load() const
{
    if (!m_schemaEnabled)
        return IdentitySchemaError::schemaDisabled;
    // No loader is built behind the switch: the forms use the two plain identity fields.
    return IdentitySchemaError::noSchema;
}

std::optional<QString> DemoSchemaSeeder::bundledSchemaPath()
{
    const QString path = AppPaths::shareDir() + QStringLiteral("/demo-identity-schema.plist");
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return path;
}

void DemoSchemaSeeder::seed(PreferenceStore& defaults) { seed(defaults, bundledSchemaPath()); }

void DemoSchemaSeeder::seed(PreferenceStore& defaults, const std::optional<QString>& plistPath)
{
    const QString resource = QStringLiteral("demo-identity-schema");
    const QString extension = QStringLiteral("plist");
    const QString departmentsKey = QStringLiteral("departments");
    if (!plistPath) {
        SettingsLog::logWarning(QStringLiteral("DemoSchemaSeeder: bundled ") + resource + QLatin1Char('.') + extension
                                + QStringLiteral(" not found \u2014 wizard will fall back to legacy fields"));
        return;
    }
    const QString fileName = QFileInfo(*plistPath).fileName();
    QFile file(*plistPath);
    if (!file.open(QIODevice::ReadOnly)) {
        SettingsLog::logError(QStringLiteral("DemoSchemaSeeder: failed to read ") + fileName, file.errorString());
        return;
    }
    QString parseError;
    const auto root = PropertyList::parse(file.readAll(), &parseError);
    if (!root) {
        SettingsLog::logError(QStringLiteral("DemoSchemaSeeder: failed to read ") + fileName, parseError);
        return;
    }
    if (root->typeId() != QMetaType::QVariantMap) {
        SettingsLog::logWarning(QStringLiteral("DemoSchemaSeeder: ") + fileName + QStringLiteral(" root is not a dictionary"));
        return;
    }
    const QVariant departments = root->toMap().value(departmentsKey);
    if (departments.typeId() != QMetaType::QVariantMap) {
        SettingsLog::logWarning(QStringLiteral("DemoSchemaSeeder: ") + fileName + QStringLiteral(" is missing top-level '")
                                + departmentsKey + QStringLiteral("' key"));
        return;
    }
    defaults.set(departmentsKey, departments);
    SettingsLog::logInfo(QStringLiteral("DemoSchemaSeeder: seeded '") + departmentsKey + QStringLiteral("' from ") + fileName
                         + QStringLiteral(" (") + QString::number(departments.toMap().size()) + QStringLiteral(" departments)"));
}
