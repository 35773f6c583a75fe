#include "IdentitySchema.h"

#include "InMemoryPreferenceStore.h"

#include "settings/LogCapture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

FieldDefinition field(FieldKind kind, bool required = true, const char* key = "f")
{
    return FieldDefinition{QString::fromLatin1(key), QStringLiteral("Label"), std::move(kind), required};
}

} // namespace

TEST(IdentitySchema, AnswerValidationByKind)
{
    const auto options = QList<PickerOption>{{QStringLiteral("eng"), QStringLiteral("Engineering")}};
    struct Row {
        const char* what;
        FieldDefinition definition;
        QString answer;
        bool valid;
    };
    const Row rows[] = {
        {"required picker, empty", field(FieldKind::picker(options)), QString(), false},
        {"optional picker, empty", field(FieldKind::picker(options), false), QString(), true},
        {"picker value", field(FieldKind::picker(options)), QStringLiteral("eng"), true},
        {"picker label is not a value", field(FieldKind::picker(options)), QStringLiteral("Engineering"), false},
        {"four digits", field(FieldKind::freetext(std::nullopt, QStringLiteral("[0-9]{4}"))), QStringLiteral("1234"), true},
        {"five digits", field(FieldKind::freetext(std::nullopt, QStringLiteral("[0-9]{4}"))), QStringLiteral("12345"), false},
        {"letter in front", field(FieldKind::freetext(std::nullopt, QStringLiteral("[0-9]{4}"))), QStringLiteral("a1234"), false},
        {"first alternative is a prefix", field(FieldKind::freetext(std::nullopt, QStringLiteral("ab|abc"))), QStringLiteral("abc"), false},
        {"pattern does not compile", field(FieldKind::freetext(std::nullopt, QStringLiteral("(["))), QStringLiteral("x"), false},
        {"no pattern", field(FieldKind::freetext()), QStringLiteral("anything at all"), true},
        {"white space is content", field(FieldKind::freetext()), QStringLiteral(" "), true},
        {"email local part", field(FieldKind::email(QStringLiteral("corp.example"))), QStringLiteral("ana.b+x_1%-"), true},
        {"email with at sign", field(FieldKind::email(QStringLiteral("corp.example"))), QStringLiteral("ana@corp"), false},
        {"email with space", field(FieldKind::email(QStringLiteral("corp.example"))), QStringLiteral("ana b"), false},
        {"email with accent", field(FieldKind::email(QStringLiteral("corp.example"))), QStringLiteral("an\u00e1"), false},
        {"optional email, empty", field(FieldKind::email(QStringLiteral("d")), false), QString(), true},
        {"multiselect never by itself", field(FieldKind::multiselect(options), false), QStringLiteral("eng"), false},
        {"toggle", field(FieldKind::toggle()), QString(), true},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.definition.isValid(r.answer), r.valid) << r.what;
}

TEST(IdentitySchema, FieldsForDepartmentAndCompleteness)
{
    IdentitySchemaConfig config;
    config.departments.insert(QStringLiteral("eng"), DepartmentConfig{{field(FieldKind::multiselect({{QStringLiteral("c"), QStringLiteral("C")}}), true, "langs"),
                                                                       field(FieldKind::toggle(), true, "oncall")},
                                                                      QStringLiteral("Engineering")});
    config.departments.insert(QStringLiteral("Sales"), DepartmentConfig{{}, std::nullopt});
    config.commonFields = {CommonField{field(FieldKind::freetext(), false, "everyone"), std::nullopt},
                           CommonField{field(FieldKind::freetext(), true, "eng-only"), QSet<QString>{QStringLiteral("eng")}},
                           CommonField{field(FieldKind::freetext(), true, "nobody"), QSet<QString>{}}};

    QStringList keys;
    for (const auto& f : config.fields(QStringLiteral("unknown")))
        keys << f.key;
    EXPECT_EQ(keys, QStringList{QStringLiteral("everyone")});
    EXPECT_EQ(config.fields(QStringLiteral("eng")).size(), 4);
    EXPECT_EQ(config.sortedDepartmentNames(), (QStringList{QStringLiteral("Sales"), QStringLiteral("eng")}));
    EXPECT_EQ(config.displayName(QStringLiteral("Sales")), QStringLiteral("Sales"));
    EXPECT_EQ(config.displayName(QStringLiteral("eng")), QStringLiteral("Engineering"));

    IdentitySchemaValues values;
    EXPECT_FALSE(values.canProceed(config));
    values.chooseDepartment(QStringLiteral("Sales"));
    EXPECT_TRUE(values.canProceed(config)); // only the optional common field

    values.chooseDepartment(QStringLiteral("eng"));
    values.fields.insert(QStringLiteral("eng-only"), QStringLiteral("x"));
    values.multiFields.insert(QStringLiteral("langs"), {});
    EXPECT_FALSE(values.canProceed(config)); // required multiple choice left empty
    values.multiFields[QStringLiteral("langs")] = {QStringLiteral("c")};
    EXPECT_TRUE(values.canProceed(config)); // the required switch may stay off

    values.chooseDepartment(QStringLiteral("eng"));
    EXPECT_EQ(values.fields.size(), 1);
    values.chooseDepartment(std::nullopt);
    EXPECT_TRUE(values.fields.isEmpty() && values.multiFields.isEmpty() && values.toggles.isEmpty());
}

TEST(IdentitySchema, AnswersJsonForm)
{
    nlohmann::json j = IdentitySchemaValues{};
    EXPECT_EQ(j.dump(), R"({"fields":{},"multiFields":{},"toggles":{}})");
    const auto back = j.get<IdentitySchemaValues>();
    EXPECT_FALSE(back.department.has_value());
    EXPECT_THROW(nlohmann::json({{"department", "eng"}}).get<IdentitySchemaValues>(), nlohmann::json::exception);
    EXPECT_THROW(nlohmann::json({{"fields", {{"a", 1}}}, {"multiFields", nlohmann::json::object()}, {"toggles", nlohmann::json::object()}})
                     .get<IdentitySchemaValues>(),
                 nlohmann::json::exception);
}

TEST(IdentitySchema, ServiceWithTheSwitchOffNeverLoads)
{
    InMemoryPreferenceStore defaults;
    defaults.set(QStringLiteral("departments"), QVariantMap{{QStringLiteral("eng"), QVariantMap{}}});
    IdentitySchemaService service(defaults, false);
    EXPECT_TRUE(std::holds_alternative<IdentitySchemaError>(service.load()));
}

TEST(DemoSchemaSeeder, SeedsOnlyTheDepartmentsDictionary)
{
    QTemporaryDir dir;
    auto file = [&](const char* name, const QByteArray& body) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0">)" + body + "</plist>");
        return path;
    };
    InMemoryPreferenceStore defaults;
    LogCapture log;

    DemoSchemaSeeder::seed(defaults, std::nullopt);
    DemoSchemaSeeder::seed(defaults, file("list.plist", "<array><string>x</string></array>"));
    DemoSchemaSeeder::seed(defaults, file("nodepts.plist", "<dict><key>other</key><integer>1</integer></dict>"));
    DemoSchemaSeeder::seed(defaults, file("broken.plist", "<dict><key>departments</key>"));
    EXPECT_FALSE(defaults.contains(QStringLiteral("departments")));
    EXPECT_EQ(log.messages(), (QStringList{
                                  QStringLiteral("DemoSchemaSeeder: bundled demo-identity-schema.plist not found \u2014 wizard will fall back to legacy fields"),
                                  QStringLiteral("DemoSchemaSeeder: list.plist root is not a dictionary"),
                                  QStringLiteral("DemoSchemaSeeder: nodepts.plist is missing top-level 'departments' key"),
                                  QStringLiteral("DemoSchemaSeeder: failed to read broken.plist"),
                              }));

    DemoSchemaSeeder::seed(defaults, file("one.plist", "<dict><key>departments</key><dict><key>eng</key><dict/></dict></dict>"));
    DemoSchemaSeeder::seed(defaults, file("two.plist",
                                          "<dict><key>departments</key><dict><key>ops</key><dict><key>displayName</key><string>Ops</string></dict>"
                                          "<key>sales</key><dict/></dict><key>extra</key><true/></dict>"));
    const auto seeded = defaults.map(QStringLiteral("departments"));
    ASSERT_TRUE(seeded.has_value());
    EXPECT_EQ(seeded->keys(), (QStringList{QStringLiteral("ops"), QStringLiteral("sales")}));
    EXPECT_FALSE(defaults.contains(QStringLiteral("extra")));
    EXPECT_TRUE(log.contains(QStringLiteral("DemoSchemaSeeder: seeded 'departments' from two.plist (2 departments)")));
}

TEST(DemoSchemaSeeder, TheBundledDemoSchemaSeedsItsDepartments)
{
    const auto path = DemoSchemaSeeder::bundledSchemaPath();
    ASSERT_TRUE(path.has_value());
    InMemoryPreferenceStore defaults;
    DemoSchemaSeeder::seed(defaults);
    const auto departments = defaults.map(QStringLiteral("departments"));
    ASSERT_TRUE(departments.has_value());
    EXPECT_EQ(departments->keys(), (QStringList{QStringLiteral("engineering"), QStringLiteral("sales")}));
}
