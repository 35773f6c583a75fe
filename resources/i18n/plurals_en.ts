<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="cleanup.summary.allDeclined" numerus="yes">
        <source>Nothing removed — %n item(s) skipped at your request</source>
        <translation>
            <numerusform>Nothing removed — %n item skipped at your request</numerusform>
            <numerusform>Nothing removed — %n items skipped at your request</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.removedFailed" numerus="yes">
        <source>Removed %n item(s), %1 failed</source>
        <translation>
            <numerusform>Removed %n item, %1 failed</numerusform>
            <numerusform>Removed %n items, %1 failed</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.removedAcross" numerus="yes">
        <source>Removed %n item(s) across %1</source>
        <translation>
            <numerusform>Removed %n item across %1</numerusform>
            <numerusform>Removed %n items across %1</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.areas" numerus="yes">
        <source>%n area(s)</source>
        <translation>
            <numerusform>%n area</numerusform>
            <numerusform>%n areas</numerusform>
        </translation>
    </message>
    <message id="date.remaining.days" numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_seconds" numerus="yes">
        <source>in %n second(s)</source>
        <translation>
            <numerusform>in %n second</numerusform>
            <numerusform>in %n seconds</numerusform>
        </translation>
    </message>
    <message id="date.relative.seconds_ago" numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n second ago</numerusform>
            <numerusform>%n seconds ago</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_minutes" numerus="yes">
        <source>in %n minute(s)</source>
        <translation>
            <numerusform>in %n minute</numerusform>
            <numerusform>in %n minutes</numerusform>
        </translation>
    </message>
    <message id="date.relative.minutes_ago" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minute ago</numerusform>
            <numerusform>%n minutes ago</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_hours" numerus="yes">
        <source>in %n hour(s)</source>
        <translation>
            <numerusform>in %n hour</numerusform>
            <numerusform>in %n hours</numerusform>
        </translation>
    </message>
    <message id="date.relative.hours_ago" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n hour ago</numerusform>
            <numerusform>%n hours ago</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_days" numerus="yes">
        <source>in %n day(s)</source>
        <translation>
            <numerusform>in %n day</numerusform>
            <numerusform>in %n days</numerusform>
        </translation>
    </message>
    <message id="date.relative.days_ago" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_weeks" numerus="yes">
        <source>in %n week(s)</source>
        <translation>
            <numerusform>in %n week</numerusform>
            <numerusform>in %n weeks</numerusform>
        </translation>
    </message>
    <message id="date.relative.weeks_ago" numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>%n week ago</numerusform>
            <numerusform>%n weeks ago</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_months" numerus="yes">
        <source>in %n month(s)</source>
        <translation>
            <numerusform>in %n month</numerusform>
            <numerusform>in %n months</numerusform>
        </translation>
    </message>
    <message id="date.relative.months_ago" numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>%n month ago</numerusform>
            <numerusform>%n months ago</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_years" numerus="yes">
        <source>in %n year(s)</source>
        <translation>
            <numerusform>in %n year</numerusform>
            <numerusform>in %n years</numerusform>
        </translation>
    </message>
    <message id="date.relative.years_ago" numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>%n year ago</numerusform>
            <numerusform>%n years ago</numerusform>
        </translation>
    </message>
    <message id="debug.cleanup.remove_items" numerus="yes">
        <source>Remove %n Item(s)</source>
        <translation>
            <numerusform>Remove %n Item</numerusform>
            <numerusform>Remove %n Items</numerusform>
        </translation>
    </message>
    <message id="debug.relative.seconds" numerus="yes">
        <source>%n sec.</source>
        <translation>
            <numerusform>%n sec.</numerusform>
            <numerusform>%n sec.</numerusform>
        </translation>
    </message>
    <message id="debug.relative.minutes" numerus="yes">
        <source>%n min.</source>
        <translation>
            <numerusform>%n min.</numerusform>
            <numerusform>%n min.</numerusform>
        </translation>
    </message>
    <message id="debug.relative.hours" numerus="yes">
        <source>%n hr.</source>
        <translation>
            <numerusform>%n hr.</numerusform>
            <numerusform>%n hr.</numerusform>
        </translation>
    </message>
    <message id="debug.relative.days" numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message id="debug.relative.weeks" numerus="yes">
        <source>%n wk.</source>
        <translation>
            <numerusform>%n wk.</numerusform>
            <numerusform>%n wk.</numerusform>
        </translation>
    </message>
    <message id="debug.relative.months" numerus="yes">
        <source>%n mo.</source>
        <translation>
            <numerusform>%n mo.</numerusform>
            <numerusform>%n mo.</numerusform>
        </translation>
    </message>
    <message id="debug.relative.years" numerus="yes">
        <source>%n yr.</source>
        <translation>
            <numerusform>%n yr.</numerusform>
            <numerusform>%n yr.</numerusform>
        </translation>
    </message>
    <message id="debug.bytes.bytes" numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message id="debug.requests_logged" numerus="yes">
        <source>%n request(s) logged</source>
        <translation>
            <numerusform>%n request logged</numerusform>
            <numerusform>%n requests logged</numerusform>
        </translation>
    </message>
    <message id="debug.shipper.events" numerus="yes">
        <source>%n event(s)</source>
        <translation>
            <numerusform>%n event</numerusform>
            <numerusform>%n events</numerusform>
        </translation>
    </message>
    <message id="popover.spend.requests" numerus="yes">
        <source>%n request(s)</source>
        <translation>
            <numerusform>%n request</numerusform>
            <numerusform>%n requests</numerusform>
        </translation>
    </message>
    <message id="popover.banner.updated_ago" numerus="yes">
        <source>Last updated %n min ago</source>
        <translation>
            <numerusform>Last updated %n min ago</numerusform>
            <numerusform>Last updated %n min ago</numerusform>
        </translation>
    </message>
    <message id="appsettings.unhealthy" numerus="yes">
        <source>Unhealthy (%n failure(s))</source>
        <translation>
            <numerusform>Unhealthy (%n failure)</numerusform>
            <numerusform>Unhealthy (%n failures)</numerusform>
        </translation>
    </message>
    <message id="updates.ago_years" numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>%n year ago</numerusform>
            <numerusform>%n years ago</numerusform>
        </translation>
    </message>
    <message id="updates.ago_months" numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>%n month ago</numerusform>
            <numerusform>%n months ago</numerusform>
        </translation>
    </message>
    <message id="updates.ago_weeks" numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>%n week ago</numerusform>
            <numerusform>%n weeks ago</numerusform>
        </translation>
    </message>
    <message id="updates.ago_days" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
    <message id="updates.ago_hours" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n hour ago</numerusform>
            <numerusform>%n hours ago</numerusform>
        </translation>
    </message>
    <message id="updates.ago_minutes" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minute ago</numerusform>
            <numerusform>%n minutes ago</numerusform>
        </translation>
    </message>
    <message id="updates.ago_seconds" numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n second ago</numerusform>
            <numerusform>%n seconds ago</numerusform>
        </translation>
    </message>
    <message id="wizard.found_organizations" numerus="yes">
        <source>Found %n organization(s)</source>
        <translation>
            <numerusform>Found %n organization</numerusform>
            <numerusform>Found %n organizations</numerusform>
        </translation>
    </message>
    <message id="wizard.connection_success" numerus="yes">
        <source>Connection successful! Found %n organization(s)</source>
        <translation>
            <numerusform>Connection successful! Found %n organization</numerusform>
            <numerusform>Connection successful! Found %n organizations</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.shipped" numerus="yes">
        <source>%n shipped</source>
        <translation>
            <numerusform>%n shipped</numerusform>
            <numerusform>%n shipped</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.pending" numerus="yes">
        <source>%n pending</source>
        <translation>
            <numerusform>%n pending</numerusform>
            <numerusform>%n pending</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.failed" numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n failed</numerusform>
            <numerusform>%n failed</numerusform>
        </translation>
    </message>
    <message id="gateway.rules.summary.headers_set" numerus="yes">
        <source>%n header(s) set</source>
        <translation>
            <numerusform>%n header set</numerusform>
            <numerusform>%n headers set</numerusform>
        </translation>
    </message>
    <message id="gateway.rules.summary.headers_removed" numerus="yes">
        <source>%n header(s) removed</source>
        <translation>
            <numerusform>%n header removed</numerusform>
            <numerusform>%n headers removed</numerusform>
        </translation>
    </message>
    <message id="budget.key_summary" numerus="yes">
        <source>%1 • %n req(s) • %2</source>
        <translation>
            <numerusform>%1 • %n req • %2</numerusform>
            <numerusform>%1 • %n reqs • %2</numerusform>
        </translation>
    </message>
    <message id="general.refresh_seconds" numerus="yes">
        <source>Refresh every %n second(s)</source>
        <translation>
            <numerusform>Refresh every %n second</numerusform>
            <numerusform>Refresh every %n seconds</numerusform>
        </translation>
    </message>
    <message id="wizard.migration_success" numerus="yes">
        <source>Migrated %n setting(s) from the earlier installation</source>
        <translation>
            <numerusform>Migrated %n setting from the earlier installation</numerusform>
            <numerusform>Migrated %n settings from the earlier installation</numerusform>
        </translation>
    </message>
</context>
</TS>
