#pragma once

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>
#include <variant>

class PreferenceStore;

// One option of a picker or multiple-choice field.
struct PickerOption {
    QString value; // stored as the answer
    QString label; // shown
    bool operator==(const PickerOption&) const = default;
};

// What kind of answer a field takes and where the answer is kept.
struct FieldKind {
    struct Picker { QList<PickerOption> options; bool operator==(const Picker&) const = default; };
    struct Multiselect { QList<PickerOption> options; bool operator==(const Multiselect&) const = default; };
    struct Freetext { std::optional<QString> placeholder; std::optional<QString> regex; bool operator==(const Freetext&) const = default; };
    struct Email { QString domain; std::optional<QString> placeholder; bool operator==(const Email&) const = default; };
    struct Toggle { bool operator==(const Toggle&) const = default; };

    std::variant<Picker, Multiselect, Freetext, Email, Toggle> kind;

    static FieldKind picker(QList<PickerOption> options) { return {Picker{std::move(options)}}; }
    static FieldKind multiselect(QList<PickerOption> options) { return {Multiselect{std::move(options)}}; }
    static FieldKind freetext(std::optional<QString> placeholder = std::nullopt, std::optional<QString> regex = std::nullopt)
    {
        return {Freetext{std::move(placeholder), std::move(regex)}};
    }
    static FieldKind email(QString domain, std::optional<QString> placeholder = std::nullopt) { return {Email{std::move(domain), std::move(placeholder)}}; }
    static FieldKind toggle() { return {Toggle{}}; }

    bool operator==(const FieldKind&) const = default;
};

struct FieldDefinition {
    QString key;
    QString label;
    FieldKind kind;
    bool required = false;

    // Whether one answer is acceptable for this field. Never fails.
    bool isValid(const QString& answer) const;

    bool operator==(const FieldDefinition&) const = default;
};

struct DepartmentConfig {
    QList<FieldDefinition> fields;
    std::optional<QString> displayName;
    bool operator==(const DepartmentConfig&) const = default;
};

// A field shared by several departments; no set means every department.
struct CommonField {
    FieldDefinition definition;
    std::optional<QSet<QString>> forDepartments;

    bool applies(const QString& department) const;
    bool operator==(const CommonField&) const = default;
};

struct IdentitySchemaConfig {
    QMap<QString, DepartmentConfig> departments;
    QList<CommonField> commonFields;

    // The department's own fields, then the common fields that apply to it.
    QList<FieldDefinition> fields(const QString& department) const;
    QStringList sortedDepartmentNames() const;
    QString displayName(const QString& department) const;

    bool operator==(const IdentitySchemaConfig&) const = default;
};

// A profile's answers to the identity questions.
struct IdentitySchemaValues {
    std::optional<QString> department;
    QMap<QString, QString> fields;          // picker, free-text and e-mail answers
    QMap<QString, QStringList> multiFields; // multiple-choice answers
    QMap<QString, bool> toggles;

    // A different department (or none) clears every answer first.
    void chooseDepartment(const std::optional<QString>& department);
    bool canProceed(const IdentitySchemaConfig& config) const;

    bool operator==(const IdentitySchemaValues&) const = default;
};

// "department" only when present; "fields", "multiFields" and "toggles" always, and required.
void to_json(nlohmann::json& j, const IdentitySchemaValues& values);
void to_json(nlohmann::ordered_json& j, const IdentitySchemaValues& values);
void from_json(const nlohmann::json& j, IdentitySchemaValues& values);

enum class IdentitySchemaError { schemaDisabled, noSchema };

// Where the setup wizard asks for the identity schema. Built with its schema switch off.
class IdentitySchemaService
{
public:
    static IdentitySchemaService& shared();
    IdentitySchemaService(PreferenceStore& defaults, bool schemaEnabled);

    std::variant<IdentitySchemaConfig, IdentitySchemaError> load() const;
    bool schemaEnabled() const { return m_schemaEnabled; }

private:
    PreferenceStore& m_defaults;
    const bool m_schemaEnabled;
};

// Copies the demonstration schema's "departments" into the preferences.
class DemoSchemaSeeder
{
public:
    // The bundled file: share/spendlark/demo-identity-schema.plist, absent when not installed.
    static std::optional<QString> bundledSchemaPath();
    static void seed(PreferenceStore& defaults);
    static void seed(PreferenceStore& defaults, const std::optional<QString>& plistPath);
};
