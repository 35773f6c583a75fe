#include "GatewayRewriteRuleEditorModel.h"
#include "GatewayRewriteRuleEditorSheet.h"
#include "GatewayRewriteRulesModel.h"
#include "GatewayRewriteRulesView.h"

#include "GatewayTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A sheet shown offscreen, with what it handed back.
struct Editor {
    QList<GatewayRewriteRule> saved;
    int cancelled = 0;
    std::unique_ptr<GatewayRewriteRuleEditorSheet> sheet;

    explicit Editor(std::optional<GatewayRewriteRule> rule = std::nullopt)
    {
        sheet = std::make_unique<GatewayRewriteRuleEditorSheet>(
            nullptr, std::move(rule), [this](const GatewayRewriteRule& r) { saved << r; }, [this] { ++cancelled; });
        sheet->setAttribute(Qt::WA_DeleteOnClose, false);
        sheet->show();
    }

    QLineEdit* field(const char* name) const { return child<QLineEdit>(sheet.get(), QString::fromLatin1(name)); }
    QWidget* save() const { return child(sheet.get(), QStringLiteral("saveButton")); }
    QString failure() const
    {
        auto* label = child<QLabel>(sheet.get(), QStringLiteral("failureText"));
        return label->isVisible() ? label->text() : QString();
    }
    QList<QWidget*> setRows() const { return laidOut(child(sheet.get(), QStringLiteral("headerSetRows"))); }
    QList<QWidget*> removeRows() const { return laidOut(child(sheet.get(), QStringLiteral("headerRemoveRows"))); }
    void addSetRow(const QString& name, const QString& value)
    {
        click(child(sheet.get(), QStringLiteral("addHeaderButton")));
        QWidget* row = setRows().last();
        typeInto(child<QLineEdit>(row, QStringLiteral("headerSetName")), name);
        typeInto(child<QLineEdit>(row, QStringLiteral("headerSetValue")), value);
    }
    void addRemoveRow(const QString& name)
    {
        click(child(sheet.get(), QStringLiteral("addRemoveHeaderButton")));
        typeInto(child<QLineEdit>(removeRows().last(), QStringLiteral("headerRemoveName")), name);
    }
    GatewayRewriteRule pressSave()
    {
        const qsizetype before = saved.size();
        click(save());
        EXPECT_EQ(saved.size(), before + 1);
        return saved.isEmpty() ? GatewayRewriteRule {} : saved.last();
    }
    QAbstractButton* segment(int i) const
    {
        return child<SegmentedPicker>(sheet.get(), QStringLiteral("onErrorPicker"))->segment(i);
    }
};

} // namespace

TEST(GatewayRewriteRuleEditor, AddingShowsEachMissingHostInTurnAndSaveOnlyWhenValid)
{
    Editor e;
    EXPECT_EQ(labelText(e.sheet.get(), QStringLiteral("editorTitle")), QStringLiteral("Add Rewrite Rule"));
    EXPECT_EQ(e.field("matchHostField")->placeholderText(), QStringLiteral("api.anthropic.com"));
    EXPECT_EQ(e.field("toHostField")->placeholderText(), QStringLiteral("gateway.example.com"));
    EXPECT_TRUE(e.setRows().isEmpty());
    EXPECT_TRUE(e.segment(0)->isChecked());
    EXPECT_EQ(e.failure(), QStringLiteral("Host to match is required."));
    EXPECT_FALSE(e.save()->isEnabled());
    click(e.save());
    EXPECT_TRUE(e.saved.isEmpty());

    typeInto(e.field("matchHostField"), QStringLiteral("   "));
    EXPECT_EQ(e.failure(), QStringLiteral("Host to match is required.")); // spaces only: empty
    typeInto(e.field("matchHostField"), QStringLiteral(" \tapi.anthropic.com\u00a0"));
    EXPECT_EQ(e.failure(), QStringLiteral("Destination host is required."));
    EXPECT_FALSE(e.save()->isEnabled());
    typeInto(e.field("toHostField"), QStringLiteral("  gw.corp "));
    typeInto(e.field("matchPathPrefixField"), QStringLiteral(" /v1/ "));
    typeInto(e.field("toPathPrefixField"), QStringLiteral("\t/anthropic/"));
    e.addSetRow(QStringLiteral(" X-Team "), QStringLiteral("  ${secret:TEAM} "));
    EXPECT_EQ(e.failure(), QString());
    EXPECT_TRUE(e.save()->isEnabled());

    const GatewayRewriteRule rule = e.pressSave();
    EXPECT_EQ(rule.match, (RuleMatch {QStringLiteral("api.anthropic.com"), QStringLiteral("/v1/")}));
    EXPECT_EQ(rule.to, (RuleTo {QStringLiteral("gw.corp"), QStringLiteral("/anthropic/")}));
    EXPECT_EQ(rule.headers.set, (QMap<QString, QString> {{QStringLiteral("X-Team"), QStringLiteral("  ${secret:TEAM} ")}}));
    EXPECT_EQ(rule.onError, QStringLiteral("passthrough"));
    EXPECT_TRUE(e.sheet->isVisible()); // the caller closes it

    // Another press: another new id; Cancel hands nothing back.
    EXPECT_NE(e.pressSave().id, rule.id);
    click(child(e.sheet.get(), QStringLiteral("cancelButton")));
    EXPECT_EQ(e.cancelled, 1);
    EXPECT_EQ(e.saved.size(), 2);
}

TEST(GatewayRewriteRuleEditor, HeaderLinesBecomeTheCandidatesHeaders)
{
    Editor e;
    typeInto(e.field("matchHostField"), QStringLiteral("a"));
    typeInto(e.field("toHostField"), QStringLiteral("b"));
    e.addSetRow(QStringLiteral("X-Key"), QStringLiteral("first"));
    e.addSetRow(QStringLiteral("  "), QStringLiteral("dropped with its blank name"));
    e.addSetRow(QStringLiteral("X-Empty"), QString());
    e.addSetRow(QStringLiteral("x-key"), QStringLiteral("case differs"));
    e.addSetRow(QStringLiteral("X-Key "), QStringLiteral("lower wins"));
    e.addRemoveRow(QStringLiteral("Cookie"));
    e.addRemoveRow(QStringLiteral(" "));
    e.addRemoveRow(QStringLiteral("Cookie"));
    EXPECT_EQ(e.failure(), QString());

    const GatewayRewriteRule rule = e.pressSave();
    EXPECT_EQ(rule.headers.set, (QMap<QString, QString> {{QStringLiteral("X-Key"), QStringLiteral("lower wins")},
                                                          {QStringLiteral("x-key"), QStringLiteral("case differs")},
                                                          {QStringLiteral("X-Empty"), QString()}}));
    EXPECT_EQ(rule.headers.remove, (QStringList {QStringLiteral("Cookie"), QStringLiteral("Cookie")}));

    // Removing a line removes that line only, even beside a twin.
    e.addSetRow(QStringLiteral("X-Twin"), QStringLiteral("v"));
    e.addSetRow(QStringLiteral("X-Twin"), QStringLiteral("v"));
    const QList<QWidget*> before = e.setRows();
    click(child(before.last(), QStringLiteral("headerSetRemoveButton")));
    EXPECT_EQ(e.setRows().size(), before.size() - 1);
    EXPECT_EQ(e.pressSave().headers.set.value(QStringLiteral("X-Twin")), QStringLiteral("v"));
    click(child(e.removeRows().first(), QStringLiteral("headerRemoveRemoveButton")));
    EXPECT_EQ(e.pressSave().headers.remove, (QStringList {QStringLiteral("Cookie")}));

    // The candidate is judged, not the fields: traceparent between spaces in either list.
    e.addRemoveRow(QStringLiteral("  TraceParent "));
    EXPECT_EQ(e.failure(), QStringLiteral("Rules can't set or remove the traceparent header \u2014 the rewriter owns it."));
    EXPECT_FALSE(e.save()->isEnabled());
    click(child(e.removeRows().last(), QStringLiteral("headerRemoveRemoveButton")));
    e.addSetRow(QStringLiteral("traceparent"), QStringLiteral("x"));
    EXPECT_EQ(e.failure(), QStringLiteral("Rules can't set or remove the traceparent header \u2014 the rewriter owns it."));
    typeInto(child<QLineEdit>(e.setRows().last(), QStringLiteral("headerSetName")), QStringLiteral("X Bad"));
    EXPECT_EQ(e.failure(), QStringLiteral("\"X Bad\" isn't a valid header name: use letters, digits and !#$%&'*+-.^_`|~ only."));
}

TEST(GatewayRewriteRuleEditor, EditingPrefillsSortedHeadersAndKeepsTheRuleId)
{
    GatewayRewriteRule stored = makeRule(QStringLiteral(" api.anthropic.com"), QStringLiteral("gw"));
    stored.match.pathPrefix = QStringLiteral("/v1/");
    stored.headers.set = {{QStringLiteral("x-b"), QStringLiteral("2")}, {QStringLiteral("X-A"), QStringLiteral("1")}, {QStringLiteral("a"), QStringLiteral(" 3 ")}};
    stored.headers.remove = {QStringLiteral("Cookie"), QStringLiteral("Cookie")};
    stored.onError = QStringLiteral("fail");
    Editor e(stored);
    EXPECT_EQ(labelText(e.sheet.get(), QStringLiteral("editorTitle")), QStringLiteral("Edit Rewrite Rule"));
    EXPECT_EQ(e.field("matchHostField")->text(), QStringLiteral(" api.anthropic.com")); // as stored
    QStringList names;
    for (QWidget* row : e.setRows())
        names << child<QLineEdit>(row, QStringLiteral("headerSetName"))->text();
    EXPECT_EQ(names, (QStringList {QStringLiteral("X-A"), QStringLiteral("a"), QStringLiteral("x-b")}));
    EXPECT_EQ(e.removeRows().size(), 2);
    EXPECT_TRUE(e.segment(1)->isChecked());

    typeInto(e.field("toHostField"), QStringLiteral("gw2"));
    const GatewayRewriteRule saved = e.pressSave();
    EXPECT_EQ(saved.id, stored.id);
    EXPECT_EQ(saved.match.host, QStringLiteral("api.anthropic.com"));
    EXPECT_EQ(saved.headers.set.value(QStringLiteral("a")), QStringLiteral(" 3 "));
    EXPECT_EQ(saved.headers.remove.size(), 2);

    // Sorting is by code points after composition: é composed or not sorts after z, and a
    // character beyond the basic plane after one inside it.
    const auto sorted = GatewayRewriteRuleEditorModel::sortedHeaders(
        {{QStringLiteral("e\u0301"), {}}, {QStringLiteral("z"), {}}, {QString::fromUcs4(U"\U0001F600"), {}}, {QStringLiteral("\uFB01"), {}}});
    QStringList order;
    for (const auto& [name, value] : sorted)
        order << name;
    EXPECT_EQ(order, (QStringList {QStringLiteral("z"), QStringLiteral("e\u0301"), QStringLiteral("\uFB01"), QString::fromUcs4(U"\U0001F600")}));
}

TEST(GatewayRewriteRuleEditor, StoredOnErrorValuesSelectTheirSegmentOrNone)
{
    GatewayRewriteRule empty = makeRule(QStringLiteral("a"), QStringLiteral("b"));
    empty.onError = QString();
    Editor blank(empty);
    EXPECT_TRUE(blank.segment(0)->isChecked());
    EXPECT_EQ(blank.pressSave().onError, QStringLiteral("passthrough"));

    GatewayRewriteRule other = makeRule(QStringLiteral("a"), QStringLiteral("b"));
    other.onError = QStringLiteral("retry");
    Editor e(other);
    EXPECT_FALSE(e.segment(0)->isChecked());
    EXPECT_FALSE(e.segment(1)->isChecked());
    EXPECT_EQ(e.failure(), QStringLiteral("on_error must be \"passthrough\" or \"fail\" (got \"retry\")."));
    EXPECT_FALSE(e.save()->isEnabled());
    click(e.segment(1));
    EXPECT_EQ(e.failure(), QString());
    EXPECT_EQ(e.pressSave().onError, QStringLiteral("fail"));
    click(e.segment(0));
    EXPECT_EQ(e.pressSave().onError, QStringLiteral("passthrough"));
}

TEST(GatewayRewriteRuleRow, SummaryListsOnlyWhatTheRuleHas)
{
    GatewayRewriteRule bare = makeRule(QStringLiteral("a"), QStringLiteral("b"));
    bare.onError = QString();
    bare.to.pathPrefix = QStringLiteral("/not-shown/");
    GatewayRewriteRule full = makeRule(QStringLiteral("api.anthropic.com"), QStringLiteral("gw.corp"));
    full.match.pathPrefix = QStringLiteral("/anthropic/");
    full.headers.set = {{QStringLiteral("A"), QStringLiteral("1")}, {QStringLiteral("B"), QStringLiteral("2")}};
    full.headers.remove = {QStringLiteral("Cookie")};
    full.onError = QStringLiteral("fail");
    const QList<QPair<GatewayRewriteRule, QString>> cases {
        {bare, QStringLiteral("on_error: passthrough")},
        {full, QStringLiteral("path /anthropic/ \u2022 2 headers set \u2022 1 header removed \u2022 on_error: fail")},
    };
    for (const auto& [rule, summary] : cases) {
        GatewayRewriteRuleRow row(rule, {}, {});
        EXPECT_EQ(row.summary(), summary);
        EXPECT_EQ(labelText(&row, QStringLiteral("ruleSummary")), summary);
    }
}
