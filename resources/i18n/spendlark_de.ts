<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="menubar.quit">
        <source>Quit Spendlark</source>
        <translation>Spendlark beenden</translation>
    </message>
    <message id="setup.window.title">
        <source>Spendlark Setup</source>
        <translation>Spendlark einrichten</translation>
    </message>
    <message id="cleanup.summary.backupNotice">
        <source>Spendlark edited your Claude Code config and kept a backup of each file it changed. If Claude Code was running at the same time and may have edited settings.json, .mcp.json, .claude.json, or CLAUDE.md concurrently, check the .bak-sl-reconcile files to confirm no data was lost.</source>
        <translation>Spendlark hat Ihre Claude-Code-Konfiguration bearbeitet und von jeder geänderten Datei eine Sicherung angelegt. Falls Claude Code gleichzeitig lief und settings.json, .mcp.json, .claude.json oder CLAUDE.md parallel bearbeitet haben könnte, prüfen Sie anhand der .bak-sl-reconcile-Dateien, dass keine Daten verloren gegangen sind.</translation>
    </message>
    <message id="cleanup.summary.nothingFound">
        <source>Nothing to clean up — no legacy artifacts found</source>
        <translation>Nichts zu bereinigen – keine Altlasten gefunden</translation>
    </message>
    <message id="cleanup.summary.allDeclined" numerus="yes">
        <source>Nothing removed — %n item(s) skipped at your request</source>
        <translation>
            <numerusform>Nichts entfernt – %n Element auf Ihren Wunsch übersprungen</numerusform>
            <numerusform>Nichts entfernt – %n Elemente auf Ihren Wunsch übersprungen</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.removedFailed" numerus="yes">
        <source>Removed %n item(s), %1 failed</source>
        <translation>
            <numerusform>%n Element entfernt, %1 fehlgeschlagen</numerusform>
            <numerusform>%n Elemente entfernt, %1 fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.removedAcross" numerus="yes">
        <source>Removed %n item(s) across %1</source>
        <translation>
            <numerusform>%n Element aus %1 entfernt</numerusform>
            <numerusform>%n Elemente aus %1 entfernt</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.declinedSuffix">
        <source>, %1 skipped at your request</source>
        <translation>, %1 auf Ihren Wunsch übersprungen</translation>
    </message>
    <message id="error.session_key_not_found">
        <source>Session key not found</source>
        <translation>Sitzungsschlüssel nicht gefunden</translation>
    </message>
    <message id="error.session_key_not_found.suggestion">
        <source>Add your session key in Settings.</source>
        <translation>Fügen Sie Ihren Sitzungsschlüssel in den Einstellungen hinzu.</translation>
    </message>
    <message id="error.api_unauthorized">
        <source>Not authorized</source>
        <translation>Nicht autorisiert</translation>
    </message>
    <message id="error.api_unauthorized.suggestion">
        <source>Update your session key in Settings.</source>
        <translation>Aktualisieren Sie Ihren Sitzungsschlüssel in den Einstellungen.</translation>
    </message>
    <message id="error.api_rate_limited">
        <source>Too many requests</source>
        <translation>Zu viele Anfragen</translation>
    </message>
    <message id="error.api_rate_limited.suggestion">
        <source>Wait a moment and try again.</source>
        <translation>Warten Sie einen Moment und versuchen Sie es erneut.</translation>
    </message>
    <message id="error.api_server_error">
        <source>The server reported an error</source>
        <translation>Der Server hat einen Fehler gemeldet</translation>
    </message>
    <message id="error.api_server_error.suggestion">
        <source>Try again later.</source>
        <translation>Versuchen Sie es später erneut.</translation>
    </message>
    <message id="notification.action.open">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="notification.session_warning.title">
        <source>Session Usage Warning</source>
        <translation>Warnung zur Sitzungsnutzung</translation>
    </message>
    <message id="notification.session_critical.title">
        <source>Session Limit Almost Reached</source>
        <translation>Sitzungslimit fast erreicht</translation>
    </message>
    <message id="notification.session_reset.title">
        <source>Session Reset</source>
        <translation>Sitzung zurückgesetzt</translation>
    </message>
    <message id="notification.weekly_warning.title">
        <source>Weekly Usage Warning</source>
        <translation>Warnung zur Wochennutzung</translation>
    </message>
    <message id="notification.weekly_critical.title">
        <source>Weekly Limit Almost Reached</source>
        <translation>Wochenlimit fast erreicht</translation>
    </message>
    <message id="notification.opus_warning.title">
        <source>Opus Usage Warning</source>
        <translation>Warnung zur Opus-Nutzung</translation>
    </message>
    <message id="notification.opus_critical.title">
        <source>Opus Limit Almost Reached</source>
        <translation>Opus-Limit fast erreicht</translation>
    </message>
    <message id="notification.enabled.title">
        <source>Notifications Enabled</source>
        <translation>Benachrichtigungen aktiviert</translation>
    </message>
    <message id="notification.session_warning.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>Sie haben %1 Ihres Sitzungslimits verbraucht. %2</translation>
    </message>
    <message id="notification.session_critical.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>Sie haben %1 Ihres Sitzungslimits verbraucht. %2</translation>
    </message>
    <message id="notification.session_reset.message">
        <source>Your session has reset. Full capacity is available again.</source>
        <translation>Ihre Sitzung wurde zurückgesetzt. Die volle Kapazität steht wieder zur Verfügung.</translation>
    </message>
    <message id="notification.weekly_warning.message">
        <source>You&apos;ve used %1 of your weekly limit. %2</source>
        <translation>Sie haben %1 Ihres Wochenlimits verbraucht. %2</translation>
    </message>
    <message id="notification.weekly_critical.message">
        <source>You&apos;ve used %1 of your weekly limit. %2</source>
        <translation>Sie haben %1 Ihres Wochenlimits verbraucht. %2</translation>
    </message>
    <message id="notification.opus_warning.message">
        <source>You&apos;ve used %1 of your weekly Opus limit. %2</source>
        <translation>Sie haben %1 Ihres wöchentlichen Opus-Limits verbraucht. %2</translation>
    </message>
    <message id="notification.opus_critical.message">
        <source>You&apos;ve used %1 of your weekly Opus limit. %2</source>
        <translation>Sie haben %1 Ihres wöchentlichen Opus-Limits verbraucht. %2</translation>
    </message>
    <message id="notification.enabled.message">
        <source>You&apos;ll be notified when your usage reaches the thresholds you set.</source>
        <translation>Sie werden benachrichtigt, sobald Ihre Nutzung die festgelegten Schwellenwerte erreicht.</translation>
    </message>
    <message id="notification.profile_auto_switched.title">
        <source>Profile Switched</source>
        <translation>Profil gewechselt</translation>
    </message>
    <message id="notification.profile_auto_switched.message">
        <source>Switched from %1 to %2.</source>
        <translation>Von %1 zu %2 gewechselt.</translation>
    </message>
    <message id="update.error.unavailable">
        <source>This build of Spendlark cannot install updates.</source>
        <translation>Diese Version von Spendlark kann keine Updates installieren.</translation>
    </message>
    <message id="update.error.feed">
        <source>Spendlark could not reach its update server.</source>
        <translation>Spendlark konnte seinen Update-Server nicht erreichen.</translation>
    </message>
    <message id="update.error.feed_format">
        <source>The update information could not be read.</source>
        <translation>Die Update-Informationen konnten nicht gelesen werden.</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>Das Update konnte nicht heruntergeladen werden.</translation>
    </message>
    <message id="update.error.signature">
        <source>The update is not signed by Spendlark and was not installed.</source>
        <translation>Das Update ist nicht von Spendlark signiert und wurde nicht installiert.</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed.</source>
        <translation>Das Update konnte nicht installiert werden.</translation>
    </message>
    <message id="debug.cleanup.linked_item">
        <source>Linked item</source>
        <translation>Verknüpftes Element</translation>
    </message>
    <message id="debug.cleanup.review_title">
        <source>Review artifacts to remove</source>
        <translation>Zu entfernende Altlasten prüfen</translation>
    </message>
    <message id="debug.cleanup.footnote">
        <source>This cannot be undone. Config files that are edited keep a .bak-sl-reconcile backup alongside the original. Anything you uncheck is recorded in the cleanup log as skipped at your request.</source>
        <translation>Dies kann nicht rückgängig gemacht werden. Bearbeitete Konfigurationsdateien behalten eine .bak-sl-reconcile-Sicherung neben dem Original. Alles, was Sie abwählen, wird im Bereinigungsprotokoll als auf Ihren Wunsch übersprungen vermerkt.</translation>
    </message>
    <message id="debug.cleanup.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="debug.cleanup.counts">
        <source>%1 found, %2 selected. Nothing has been removed yet — uncheck anything you want to keep.</source>
        <translation>%1 gefunden, %2 ausgewählt. Noch wurde nichts entfernt – wählen Sie ab, was Sie behalten möchten.</translation>
    </message>
    <message id="debug.cleanup.deselect_all">
        <source>Deselect All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message id="debug.cleanup.select_all">
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message id="debug.cleanup.remove_selected">
        <source>Remove Selected</source>
        <translation>Auswahl entfernen</translation>
    </message>
    <message id="debug.cleanup.remove_items" numerus="yes">
        <source>Remove %n Item(s)</source>
        <translation>
            <numerusform>%n Element entfernen</numerusform>
            <numerusform>%n Elemente entfernen</numerusform>
        </translation>
    </message>
    <message id="debug.cleanup.cleaning">
        <source>Cleaning…</source>
        <translation>Wird bereinigt …</translation>
    </message>
    <message id="debug.cleanup.confirm_title">
        <source>Clean up legacy artifacts?</source>
        <translation>Altlasten bereinigen?</translation>
    </message>
    <message id="debug.cleanup.confirm_message">
        <source>This removes leftover files, certificates, and configuration from an early build of Spendlark (0.1.7 or earlier). Only continue if you know you need this. This is a destructive operation and cannot be undone. You&apos;ll see exactly what would be removed before anything is deleted.</source>
        <translation>Dies entfernt übrig gebliebene Dateien, Zertifikate und Konfiguration einer frühen Version von Spendlark (0.1.7 oder älter). Fahren Sie nur fort, wenn Sie wissen, dass Sie dies brauchen. Der Vorgang löscht Daten und kann nicht rückgängig gemacht werden. Sie sehen genau, was entfernt würde, bevor etwas gelöscht wird.</translation>
    </message>
    <message id="debug.cleanup.review">
        <source>Review Artifacts…</source>
        <translation>Altlasten prüfen …</translation>
    </message>
    <message id="debug.title">
        <source>Debug Tools</source>
        <translation>Debug-Werkzeuge</translation>
    </message>
    <message id="debug.subtitle">
        <source>Inspect database, shipper, proxy, and network activity</source>
        <translation>Datenbank, Shipper, Proxy und Netzwerkaktivität untersuchen</translation>
    </message>
    <message id="debug.collect_diagnostics">
        <source>Collect Diagnostics</source>
        <translation>Diagnose sammeln</translation>
    </message>
    <message id="debug.collecting">
        <source>Collecting…</source>
        <translation>Wird gesammelt …</translation>
    </message>
    <message id="debug.diagnostics_failed">
        <source>Diagnostics collection failed</source>
        <translation>Diagnose konnte nicht gesammelt werden</translation>
    </message>
    <message id="debug.db.last_delivery">
        <source>Last Delivery</source>
        <translation>Letzte Zustellung</translation>
    </message>
    <message id="debug.db.no_rows">
        <source>No rows in outbox</source>
        <translation>Keine Zeilen im Postausgang</translation>
    </message>
    <message id="debug.db.open">
        <source>Open DB in File Manager</source>
        <translation>DB im Dateimanager öffnen</translation>
    </message>
    <message id="debug.db.loading">
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message id="debug.db.unreachable">
        <source>sl-monitor unreachable</source>
        <translation>sl-monitor nicht erreichbar</translation>
    </message>
    <message id="debug.db.col_time">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="debug.db.col_event">
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message id="debug.db.col_trace">
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
    <message id="debug.db.col_size">
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message id="debug.db.col_status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="debug.db.clean_title">
        <source>Delete delivered rows?</source>
        <translation>Zugestellte Zeilen löschen?</translation>
    </message>
    <message id="debug.db.clean_message">
        <source>Purges rows already shipped (telemetry_events + round_trip_records + shipping_state). Pending/failed rows are kept.</source>
        <translation>Löscht bereits versendete Zeilen (telemetry_events + round_trip_records + shipping_state). Ausstehende und fehlgeschlagene Zeilen bleiben erhalten.</translation>
    </message>
    <message id="debug.db.clean_button">
        <source>Clean</source>
        <translation>Bereinigen</translation>
    </message>
    <message id="debug.db.vacuum_title">
        <source>Vacuum the database?</source>
        <translation>Datenbank komprimieren?</translation>
    </message>
    <message id="debug.db.vacuum_message">
        <source>Reclaims free space on disk. Safe; may take a moment.</source>
        <translation>Gibt freien Speicherplatz auf dem Datenträger frei. Unbedenklich; kann einen Moment dauern.</translation>
    </message>
    <message id="debug.db.vacuum_button">
        <source>Vacuum</source>
        <translation>Komprimieren</translation>
    </message>
    <message id="debug.db.maintenance_failed">
        <source>Maintenance failed</source>
        <translation>Wartung fehlgeschlagen</translation>
    </message>
    <message id="debug.never">
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message id="debug.relative.seconds" numerus="yes">
        <source>%n sec.</source>
        <translation>
            <numerusform>%n Sek.</numerusform>
            <numerusform>%n Sek.</numerusform>
        </translation>
    </message>
    <message id="debug.relative.minutes" numerus="yes">
        <source>%n min.</source>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
    <message id="debug.relative.hours" numerus="yes">
        <source>%n hr.</source>
        <translation>
            <numerusform>%n Std.</numerusform>
            <numerusform>%n Std.</numerusform>
        </translation>
    </message>
    <message id="debug.relative.days" numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message id="debug.relative.weeks" numerus="yes">
        <source>%n wk.</source>
        <translation>
            <numerusform>%n Wo.</numerusform>
            <numerusform>%n Wo.</numerusform>
        </translation>
    </message>
    <message id="debug.relative.months" numerus="yes">
        <source>%n mo.</source>
        <translation>
            <numerusform>%n Mon.</numerusform>
            <numerusform>%n Mon.</numerusform>
        </translation>
    </message>
    <message id="debug.relative.years" numerus="yes">
        <source>%n yr.</source>
        <translation>
            <numerusform>%n J.</numerusform>
            <numerusform>%n J.</numerusform>
        </translation>
    </message>
    <message id="debug.relative.past">
        <source>%1 ago</source>
        <translation>vor %1</translation>
    </message>
    <message id="debug.relative.future">
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message id="debug.bytes.zero">
        <source>Zero KB</source>
        <translation>Null KB</translation>
    </message>
    <message id="debug.bytes.bytes" numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
    <message id="debug.init.not_started">
        <source>Not started</source>
        <translation>Nicht gestartet</translation>
    </message>
    <message id="debug.init.in_progress">
        <source>In progress...</source>
        <translation>Läuft …</translation>
    </message>
    <message id="debug.init.summary">
        <source>%1/%2 OK, %3 failed, %4 skipped — completed %5</source>
        <translation>%1/%2 OK, %3 fehlgeschlagen, %4 übersprungen – abgeschlossen %5</translation>
    </message>
    <message id="debug.init.keychain_note">
        <source>Temporary developer tooling for VM testing (the VM trusts the system CA store). Register in System Trust Store installs the current CA as a root in the system trust store — replacing any copy registered earlier — and asks for administrator authorization every time. Every account on this machine will then trust the certificates this CA signs.</source>
        <translation>Vorläufiges Entwicklerwerkzeug für Tests in VMs (die VM vertraut dem System-CA-Speicher). „Im System-Vertrauensspeicher registrieren“ installiert die aktuelle CA als Stammzertifikat im System-Vertrauensspeicher – eine früher registrierte Kopie wird ersetzt – und fragt jedes Mal nach Administratorrechten. Danach vertraut jedes Konto auf diesem Rechner den Zertifikaten, die diese CA signiert.</translation>
    </message>
    <message id="debug.init.register">
        <source>Register in System Trust Store</source>
        <translation>Im Vertrauensspeicher registrieren</translation>
    </message>
    <message id="debug.init.keychain_title">
        <source>System Trust Store CA (VM testing)</source>
        <translation>CA im Vertrauensspeicher des Systems (VM-Tests)</translation>
    </message>
    <message id="debug.init.pending">
        <source>Pending</source>
        <translation>Ausstehend</translation>
    </message>
    <message id="debug.init.ca_present">
        <source>Current CA is trusted as a root in the system trust store</source>
        <translation>Die aktuelle CA ist im Vertrauensspeicher des Systems als Stammzertifikat vertrauenswürdig</translation>
    </message>
    <message id="debug.init.ca_absent">
        <source>Current CA is not in the system trust store</source>
        <translation>Die aktuelle CA ist nicht im Vertrauensspeicher des Systems</translation>
    </message>
    <message id="debug.init.keychain_alert">
        <source>System trust store</source>
        <translation>Vertrauensspeicher des Systems</translation>
    </message>
    <message id="debug.history.open">
        <source>Open in File Manager</source>
        <translation>Im Dateimanager öffnen</translation>
    </message>
    <message id="debug.history.empty">
        <source>No history recorded yet</source>
        <translation>Noch kein Verlauf aufgezeichnet</translation>
    </message>
    <message id="debug.history.loading">
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message id="debug.history.col_version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="debug.history.col_source">
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message id="debug.history.col_date">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="debug.ne.stream_logs">
        <source>Stream NE logs with:</source>
        <translation>NE-Protokolle live anzeigen mit:</translation>
    </message>
    <message id="debug.logging_duration">
        <source>Logging Duration</source>
        <translation>Protokolldauer</translation>
    </message>
    <message id="debug.start_logging">
        <source>Start Logging</source>
        <translation>Protokoll starten</translation>
    </message>
    <message id="debug.stop_logging">
        <source>Stop Logging</source>
        <translation>Protokoll stoppen</translation>
    </message>
    <message id="debug.clear_logs">
        <source>Clear Logs</source>
        <translation>Protokolle leeren</translation>
    </message>
    <message id="debug.network_logger">
        <source>Network Logger</source>
        <translation>Netzwerkprotokoll</translation>
    </message>
    <message id="debug.network_logger_desc">
        <source>Capture the app&apos;s own HTTP requests for a limited time. Credentials are masked.</source>
        <translation>Zeichnet die eigenen HTTP-Anfragen der App für begrenzte Zeit auf. Zugangsdaten werden maskiert.</translation>
    </message>
    <message id="debug.no_requests">
        <source>No requests captured yet</source>
        <translation>Noch keine Anfragen aufgezeichnet</translation>
    </message>
    <message id="debug.captured_requests">
        <source>Captured Requests</source>
        <translation>Aufgezeichnete Anfragen</translation>
    </message>
    <message id="debug.logging_active">
        <source>Logging Active</source>
        <translation>Protokoll aktiv</translation>
    </message>
    <message id="debug.logging_inactive">
        <source>Logging Inactive</source>
        <translation>Protokoll inaktiv</translation>
    </message>
    <message id="debug.requests_logged" numerus="yes">
        <source>%n request(s) logged</source>
        <translation>
            <numerusform>%n Anfrage protokolliert</numerusform>
            <numerusform>%n Anfragen protokolliert</numerusform>
        </translation>
    </message>
    <message id="debug.stops_in">
        <source>Stops in %1</source>
        <translation>Endet in %1</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="debug.clear_all_logs">
        <source>Clear All Logs?</source>
        <translation>Alle Protokolle leeren?</translation>
    </message>
    <message id="debug.clear_logs_message">
        <source>This removes every captured request. A running capture goes on.</source>
        <translation>Dies entfernt alle aufgezeichneten Anfragen. Eine laufende Aufzeichnung wird fortgesetzt.</translation>
    </message>
    <message id="debug.proxy.no_env">
        <source>No environment variables set</source>
        <translation>Keine Umgebungsvariablen gesetzt</translation>
    </message>
    <message id="debug.proxy.env_subtitle">
        <source>Active user-session environment variables</source>
        <translation>Aktive Umgebungsvariablen der Benutzersitzung</translation>
    </message>
    <message id="debug.proxy.no_log">
        <source>No log output</source>
        <translation>Keine Protokollausgabe</translation>
    </message>
    <message id="debug.proxy.open_log">
        <source>Open Log in File Manager</source>
        <translation>Protokoll im Dateimanager öffnen</translation>
    </message>
    <message id="debug.proxy.not_set">
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message id="debug.proxy.restart_failed">
        <source>Restart failed</source>
        <translation>Neustart fehlgeschlagen</translation>
    </message>
    <message id="debug.shipper.retry_failed">
        <source>Retry failed</source>
        <translation>Wiederholung fehlgeschlagen</translation>
    </message>
    <message id="debug.close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="debug.request_details">
        <source>Request Details</source>
        <translation>Anfragedetails</translation>
    </message>
    <message id="debug.url">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="debug.method">
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message id="debug.status_code">
        <source>Status Code</source>
        <translation>Statuscode</translation>
    </message>
    <message id="debug.duration">
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message id="debug.duration_seconds">
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message id="debug.timestamp">
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message id="debug.basic_information">
        <source>Basic Information</source>
        <translation>Grundinformationen</translation>
    </message>
    <message id="debug.request_body">
        <source>Request Body</source>
        <translation>Anfrage-Body</translation>
    </message>
    <message id="debug.full_size">
        <source>Full size: %1</source>
        <translation>Volle Größe: %1</translation>
    </message>
    <message id="debug.response_preview">
        <source>Response Preview</source>
        <translation>Antwortvorschau</translation>
    </message>
    <message id="debug.error">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="alert.window_title">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="history.chart.dollars">
        <source>$%1</source>
        <translation>$%1</translation>
    </message>
    <message id="history.empty.session_title">
        <source>No session history yet</source>
        <translation>Noch kein Sitzungsverlauf</translation>
    </message>
    <message id="history.empty.weekly_title">
        <source>No weekly history yet</source>
        <translation>Noch kein Wochenverlauf</translation>
    </message>
    <message id="history.empty.billing_title">
        <source>No billing history yet</source>
        <translation>Noch kein Abrechnungsverlauf</translation>
    </message>
    <message id="history.empty.session_description">
        <source>A sample is kept each time a five-hour session resets.</source>
        <translation>Bei jeder Zurücksetzung einer Fünf-Stunden-Sitzung wird ein Messwert gespeichert.</translation>
    </message>
    <message id="history.empty.weekly_description">
        <source>A sample is kept each time the weekly window resets.</source>
        <translation>Bei jeder Zurücksetzung des Wochenfensters wird ein Messwert gespeichert.</translation>
    </message>
    <message id="history.empty.billing_description">
        <source>A sample is kept each time an API billing cycle ends.</source>
        <translation>Am Ende jedes API-Abrechnungszeitraums wird ein Messwert gespeichert.</translation>
    </message>
    <message id="history.chart.billing_title">
        <source>API spend per billing cycle</source>
        <translation>API-Ausgaben pro Abrechnungszeitraum</translation>
    </message>
    <message id="Claude">
        <source>Claude</source>
        <translation>Claude</translation>
    </message>
    <message id="60%">
        <source>60%</source>
        <translation>60%</translation>
    </message>
    <message id="ui.display_mode">
        <source>Display Mode</source>
        <translation>Anzeigemodus</translation>
    </message>
    <message id="ui.icon_style">
        <source>Icon Style</source>
        <translation>Symbolstil</translation>
    </message>
    <message id="metric.show_countdown">
        <source>Show countdown</source>
        <translation>Countdown anzeigen</translation>
    </message>
    <message id="metric.countdown_description">
        <source>Show the time until the next session next to the icon</source>
        <translation>Zeit bis zur nächsten Sitzung neben dem Symbol anzeigen</translation>
    </message>
    <message id="multiprofile.active_badge">
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message id="feedback.role_developer">
        <source>Developer</source>
        <translation>Entwickler/in</translation>
    </message>
    <message id="feedback.role_designer">
        <source>Designer</source>
        <translation>Designer/in</translation>
    </message>
    <message id="feedback.role_manager">
        <source>Manager</source>
        <translation>Manager/in</translation>
    </message>
    <message id="feedback.role_student">
        <source>Student</source>
        <translation>Student/in</translation>
    </message>
    <message id="feedback.role_researcher">
        <source>Researcher</source>
        <translation>Forscher/in</translation>
    </message>
    <message id="feedback.role_other">
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message id="feedback.title">
        <source>Share your feedback</source>
        <translation>Teilen Sie uns Ihre Meinung mit</translation>
    </message>
    <message id="feedback.subtitle">
        <source>Tell us who you are and how Spendlark works for you.</source>
        <translation>Erzählen Sie uns, wer Sie sind und wie Spendlark für Sie funktioniert.</translation>
    </message>
    <message id="feedback.name_placeholder">
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message id="feedback.title_label">
        <source>I am a</source>
        <translation>Ich bin</translation>
    </message>
    <message id="feedback.contact_placeholder">
        <source>Email or other contact</source>
        <translation>E-Mail oder anderer Kontakt</translation>
    </message>
    <message id="feedback.message_placeholder">
        <source>Anything you would like to tell us (optional)</source>
        <translation>Was Sie uns sonst mitteilen möchten (optional)</translation>
    </message>
    <message id="feedback.remind_later">
        <source>Remind Me Later</source>
        <translation>Später erinnern</translation>
    </message>
    <message id="feedback.submit">
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message id="feedback.never_show">
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message id="feedback.thanks">
        <source>Thank you for your feedback!</source>
        <translation>Vielen Dank für Ihr Feedback!</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="feedback.submitting">
        <source>Sending…</source>
        <translation>Wird gesendet …</translation>
    </message>
    <message id="github.enjoy_app">
        <source>Enjoying Spendlark?</source>
        <translation>Gefällt Ihnen Spendlark?</translation>
    </message>
    <message id="github.star_description">
        <source>A star on GitHub helps others find the project.</source>
        <translation>Ein Stern auf GitHub hilft anderen, das Projekt zu finden.</translation>
    </message>
    <message id="github.maybe_later">
        <source>Maybe Later</source>
        <translation>Vielleicht später</translation>
    </message>
    <message id="github.star_button">
        <source>Star on GitHub</source>
        <translation>Stern vergeben</translation>
    </message>
    <message id="github.never_show">
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message id="section.claudeai_title">
        <source>Claude.ai</source>
        <translation>Claude.ai</translation>
    </message>
    <message id="section.api_console_title">
        <source>API Console</source>
        <translation>API Console</translation>
    </message>
    <message id="section.cli_account_title">
        <source>CLI Account</source>
        <translation>CLI-Konto</translation>
    </message>
    <message id="section.appearance_title">
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message id="section.general_title">
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message id="section.identity_title">
        <source>Identity</source>
        <translation>Identität</translation>
    </message>
    <message id="section.history_title">
        <source>Usage History</source>
        <translation>Nutzungsverlauf</translation>
    </message>
    <message id="section.app_settings_title">
        <source>App Settings</source>
        <translation>App-Einstellungen</translation>
    </message>
    <message id="section.manage_profiles_title">
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message id="language.title">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="settings.claude_cli">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="section.shortcuts_title">
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message id="settings.updates">
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message id="section.mobile_app_title">
        <source>Mobile App</source>
        <translation>Mobile App</translation>
    </message>
    <message id="section.popover_title">
        <source>Popover</source>
        <translation>Panel</translation>
    </message>
    <message id="section.debug_title">
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message id="settings.about">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="section.claudeai_desc">
        <source>Claude.ai session key and organization</source>
        <translation>Claude.ai-Sitzungsschlüssel und Organisation</translation>
    </message>
    <message id="section.api_console_desc">
        <source>Anthropic Console billing and API keys</source>
        <translation>Abrechnung und API-Schlüssel der Anthropic Console</translation>
    </message>
    <message id="section.cli_account_desc">
        <source>Claude Code command-line account</source>
        <translation>Konto des Kommandozeilenwerkzeugs Claude Code</translation>
    </message>
    <message id="section.appearance_desc">
        <source>Tray icons and styles</source>
        <translation>Symbole und Stile im Infobereich</translation>
    </message>
    <message id="section.general_desc">
        <source>Refresh, notifications and daily budget</source>
        <translation>Aktualisierung, Benachrichtigungen und Tagesbudget</translation>
    </message>
    <message id="section.identity_desc">
        <source>Your name and department for attribution</source>
        <translation>Ihr Name und Ihre Abteilung für die Kostenzuordnung</translation>
    </message>
    <message id="section.history_desc">
        <source>Usage history charts and export</source>
        <translation>Diagramme und Export des Nutzungsverlaufs</translation>
    </message>
    <message id="section.app_settings_desc">
        <source>Launch at login, network extension and monitor</source>
        <translation>Start bei Anmeldung, Netzwerkerweiterung und Monitor</translation>
    </message>
    <message id="section.manage_profiles_desc">
        <source>Create, switch and manage profiles</source>
        <translation>Profile anlegen, wechseln und verwalten</translation>
    </message>
    <message id="language.subtitle">
        <source>Choose the app&apos;s language</source>
        <translation>Sprache der App wählen</translation>
    </message>
    <message id="settings.claude_cli.description">
        <source>Status line for the Claude Code command-line tool</source>
        <translation>Statuszeile für das Kommandozeilenwerkzeug Claude Code</translation>
    </message>
    <message id="section.shortcuts_desc">
        <source>Global keyboard shortcuts</source>
        <translation>Globale Tastenkürzel</translation>
    </message>
    <message id="settings.updates.description">
        <source>Check for and install updates</source>
        <translation>Updates suchen und installieren</translation>
    </message>
    <message id="section.mobile_app_desc">
        <source>Get Spendlark on your phone</source>
        <translation>Spendlark auf Ihrem Telefon</translation>
    </message>
    <message id="section.popover_desc">
        <source>Popover time display and format</source>
        <translation>Zeitanzeige und -format im Panel</translation>
    </message>
    <message id="section.debug_desc">
        <source>Diagnostics, logs and maintenance</source>
        <translation>Diagnose, Protokolle und Wartung</translation>
    </message>
    <message id="settings.about.description">
        <source>Version, contributors and links</source>
        <translation>Version, Mitwirkende und Links</translation>
    </message>
    <message id="sidebar.card.configured">
        <source>%1, configured</source>
        <translation>%1, eingerichtet</translation>
    </message>
    <message id="sidebar.card.missing">
        <source>%1, missing</source>
        <translation>%1, fehlt</translation>
    </message>
    <message id="section.active_profile">
        <source>Active Profile</source>
        <translation>Aktives Profil</translation>
    </message>
    <message id="section.credentials">
        <source>Credentials</source>
        <translation>Zugangsdaten</translation>
    </message>
    <message id="section.settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="section.app">
        <source>App</source>
        <translation>App</translation>
    </message>
    <message id="settings.version_format">
        <source>v%1</source>
        <translation>v%1</translation>
    </message>
    <message id="common.quit">
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message id="shortcuts.recording">
        <source>Recording…</source>
        <translation>Aufnahme …</translation>
    </message>
    <message id="shortcuts.record">
        <source>Record Shortcut</source>
        <translation>Kürzel aufnehmen</translation>
    </message>
    <message id="shortcuts.clear">
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message id="shortcuts.field_name">
        <source>Shortcut: %1</source>
        <translation>Tastenkürzel: %1</translation>
    </message>
    <message id="window.close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="window.minimize">
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message id="window.zoom">
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message id="update.window.checking">
        <source>Checking for updates…</source>
        <translation>Suche nach Updates …</translation>
    </message>
    <message id="update.window.available.title">
        <source>A new version of Spendlark is available</source>
        <translation>Eine neue Version von Spendlark ist verfügbar</translation>
    </message>
    <message id="update.window.available.detail">
        <source>Spendlark %1 is available. You have %2.</source>
        <translation>Spendlark %1 ist verfügbar. Sie haben %2.</translation>
    </message>
    <message id="update.window.downloading">
        <source>Downloading Spendlark %1…</source>
        <translation>Spendlark %1 wird heruntergeladen …</translation>
    </message>
    <message id="update.window.verifying">
        <source>Checking the update&apos;s signature…</source>
        <translation>Signatur des Updates wird geprüft …</translation>
    </message>
    <message id="update.window.installing">
        <source>Installing Spendlark %1…</source>
        <translation>Spendlark %1 wird installiert …</translation>
    </message>
    <message id="update.window.installing.detail">
        <source>Enter your password if the system asks for it.</source>
        <translation>Geben Sie Ihr Passwort ein, wenn das System danach fragt.</translation>
    </message>
    <message id="update.window.relaunching">
        <source>Restarting Spendlark…</source>
        <translation>Spendlark wird neu gestartet …</translation>
    </message>
    <message id="update.window.up_to_date.title">
        <source>You&apos;re up to date</source>
        <translation>Sie sind auf dem neuesten Stand</translation>
    </message>
    <message id="update.window.up_to_date.detail">
        <source>Spendlark %1 is the newest version available.</source>
        <translation>Spendlark %1 ist die neueste verfügbare Version.</translation>
    </message>
    <message id="update.window.failed.title">
        <source>Update failed</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message id="update.window.title">
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message id="update.window.install_and_relaunch">
        <source>Install and Relaunch</source>
        <translation>Installieren und neu starten</translation>
    </message>
    <message id="update.window.later">
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message id="update.window.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cert_health.detail.untrusted">
        <source>Your computer is waiting for you to trust Spendlark&apos;s certificate. Without it, Spendlark can&apos;t capture your AI telemetry.</source>
        <translation>Ihr Computer wartet darauf, dass Sie dem Zertifikat von Spendlark vertrauen. Ohne dieses kann Spendlark Ihre KI-Telemetrie nicht erfassen.</translation>
    </message>
    <message id="cert_health.detail.missing">
        <source>Spendlark&apos;s security certificate is missing from this computer. Recreating it takes a few seconds.</source>
        <translation>Das Sicherheitszertifikat von Spendlark fehlt auf diesem Computer. Es neu zu erstellen dauert einige Sekunden.</translation>
    </message>
    <message id="cert_health.detail.key_unreadable">
        <source>Your keyring is locked, so Spendlark can&apos;t reach its certificate. Unlock your keyring, then try again.</source>
        <translation>Ihr Schlüsselbund ist gesperrt, daher kann Spendlark nicht auf sein Zertifikat zugreifen. Entsperren Sie Ihren Schlüsselbund und versuchen Sie es erneut.</translation>
    </message>
    <message id="cert_health.hint.approve">
        <source>You may be asked for your keyring password.</source>
        <translation>Möglicherweise werden Sie nach dem Passwort Ihres Schlüsselbunds gefragt.</translation>
    </message>
    <message id="cert_health.hint.key_unreadable">
        <source>You&apos;ll be asked for your keyring password, usually the same as your login password.</source>
        <translation>Sie werden nach dem Passwort Ihres Schlüsselbunds gefragt, meist dasselbe wie Ihr Anmeldepasswort.</translation>
    </message>
    <message id="cert_health.button.untrusted">
        <source>Approve Certificate…</source>
        <translation>Zertifikat bestätigen …</translation>
    </message>
    <message id="cert_health.button.missing">
        <source>Set Up Certificate…</source>
        <translation>Zertifikat einrichten …</translation>
    </message>
    <message id="cert_health.button.key_unreadable">
        <source>Unlock Keyring…</source>
        <translation>Schlüsselbund entsperren …</translation>
    </message>
    <message id="cert_health.progress.untrusted">
        <source>Approving…</source>
        <translation>Wird bestätigt …</translation>
    </message>
    <message id="cert_health.progress.missing">
        <source>Setting Up…</source>
        <translation>Wird eingerichtet …</translation>
    </message>
    <message id="cert_health.progress.key_unreadable">
        <source>Unlocking…</source>
        <translation>Wird entsperrt …</translation>
    </message>
    <message id="cert_health.outcome.failed">
        <source>Setup couldn&apos;t finish: %1</source>
        <translation>Die Einrichtung konnte nicht abgeschlossen werden: %1</translation>
    </message>
    <message id="cert_health.outcome.still_locked">
        <source>Your keyring is still locked. Unlock it when the password prompt appears, then try again.</source>
        <translation>Ihr Schlüsselbund ist noch gesperrt. Entsperren Sie ihn, wenn die Passwortabfrage erscheint, und versuchen Sie es dann erneut.</translation>
    </message>
    <message id="cert_health.outcome.still_unhealthy">
        <source>Setup didn&apos;t take effect. Try restarting your computer, then contact your IT team if telemetry still isn&apos;t captured.</source>
        <translation>Die Einrichtung hat nicht gegriffen. Starten Sie Ihren Computer neu und wenden Sie sich an Ihr IT-Team, falls die Telemetrie weiterhin nicht erfasst wird.</translation>
    </message>
    <message id="cert_health.outcome.deferred">
        <source>Your keyring is still locked, so setup couldn&apos;t finish. Unlock it and try again.</source>
        <translation>Ihr Schlüsselbund ist noch gesperrt, daher konnte die Einrichtung nicht abgeschlossen werden. Entsperren Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message id="cert_health.title.broken">
        <source>AI telemetry isn&apos;t being captured</source>
        <translation>KI-Telemetrie wird nicht erfasst</translation>
    </message>
    <message id="cert_health.title.resolved">
        <source>AI telemetry is being captured again</source>
        <translation>KI-Telemetrie wird wieder erfasst</translation>
    </message>
    <message id="cert_health.outcome.recovered">
        <source>Restart your AI sessions (Claude Code, Cursor, and similar tools). If telemetry still isn&apos;t captured, restart your computer.</source>
        <translation>Starten Sie Ihre KI-Sitzungen neu (Claude Code, Cursor und ähnliche Werkzeuge). Wird die Telemetrie weiterhin nicht erfasst, starten Sie Ihren Computer neu.</translation>
    </message>
    <message id="popover.percent">
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message id="popover.a11y.level_safe">
        <source>on track</source>
        <translation>im Rahmen</translation>
    </message>
    <message id="popover.a11y.level_moderate">
        <source>running high</source>
        <translation>erhöht</translation>
    </message>
    <message id="popover.a11y.level_critical">
        <source>critical</source>
        <translation>kritisch</translation>
    </message>
    <message id="popover.a11y.no_figure">
        <source>%1, no figure</source>
        <translation>%1, kein Wert</translation>
    </message>
    <message id="popover.a11y.left">
        <source>%1, %2% left</source>
        <translation>%1, %2 % übrig</translation>
    </message>
    <message id="popover.a11y.used">
        <source>%1, %2% used</source>
        <translation>%1, %2 % verbraucht</translation>
    </message>
    <message id="popover.spend.requests" numerus="yes">
        <source>%n request(s)</source>
        <translation>
            <numerusform>%n Anfrage</numerusform>
            <numerusform>%n Anfragen</numerusform>
        </translation>
    </message>
    <message id="popover.spend.this_month">
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message id="popover.spend.count">
        <source>%1x</source>
        <translation>%1×</translation>
    </message>
    <message id="popover.spend.in">
        <source>In:</source>
        <translation>Eingabe:</translation>
    </message>
    <message id="popover.spend.out">
        <source>Out:</source>
        <translation>Ausgabe:</translation>
    </message>
    <message id="popover.spend.cache">
        <source>Cache:</source>
        <translation>Cache:</translation>
    </message>
    <message id="popover.spend.percent_of">
        <source>%1% of %2</source>
        <translation>%1 % von %2</translation>
    </message>
    <message id="menubar.resets_time">
        <source>Resets %1</source>
        <translation>Zurücksetzung: %1</translation>
    </message>
    <message id="menubar.resets_in">
        <source>Resets in %1</source>
        <translation>Zurücksetzung in %1</translation>
    </message>
    <message id="menubar.resets_both">
        <source>Resets in %1 (%2)</source>
        <translation>Zurücksetzung in %1 (%2)</translation>
    </message>
    <message id="menubar.api_credits">
        <source>API Credits</source>
        <translation>API-Guthaben</translation>
    </message>
    <message id="menubar.anthropic_console">
        <source>Anthropic Console</source>
        <translation>Anthropic Console</translation>
    </message>
    <message id="popover.api_cost.title">
        <source>API Cost</source>
        <translation>API-Kosten</translation>
    </message>
    <message id="popover.api_cost.subtitle">
        <source>This Month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message id="popover.chatgpt.credits">
        <source>Credits</source>
        <translation>Guthaben</translation>
    </message>
    <message id="popover.chatgpt.no_limit">
        <source>no spending limit set</source>
        <translation>kein Ausgabenlimit festgelegt</translation>
    </message>
    <message id="popover.chatgpt.remaining">
        <source>credits remaining</source>
        <translation>Guthaben verbleibend</translation>
    </message>
    <message id="popover.chatgpt.spend_limit_reached">
        <source>Workspace spend limit reached</source>
        <translation>Ausgabenlimit des Workspaces erreicht</translation>
    </message>
    <message id="popover.chatgpt.overage_reached">
        <source>Overage limit reached</source>
        <translation>Limit für Mehrnutzung erreicht</translation>
    </message>
    <message id="popover.spend.days_title">
        <source>Day&apos;s Spend</source>
        <translation>Tagesausgaben</translation>
    </message>
    <message id="popover.spend.api_key_title">
        <source>API Key Spend</source>
        <translation>Je API-Schlüssel</translation>
    </message>
    <message id="popover.spend.monthly_title">
        <source>Monthly Spend</source>
        <translation>Monatsausgaben</translation>
    </message>
    <message id="popover.spend.resets_monthly">
        <source>resets monthly</source>
        <translation>monatliche Zurücksetzung</translation>
    </message>
    <message id="popover.spend.enterprise_title">
        <source>Enterprise Spend</source>
        <translation>Org-Ausgaben</translation>
    </message>
    <message id="popover.spend.org_wide">
        <source>org-wide</source>
        <translation>organisationsweit</translation>
    </message>
    <message id="popover.spend.credit_balance">
        <source>Credit Balance</source>
        <translation>Guthaben</translation>
    </message>
    <message id="menubar.session_usage">
        <source>Session Usage</source>
        <translation>Sitzungsnutzung</translation>
    </message>
    <message id="menubar.5_hour_window">
        <source>5-hour window</source>
        <translation>5-Stunden-Fenster</translation>
    </message>
    <message id="menubar.weekly">
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message id="menubar.all_models">
        <source>All Models</source>
        <translation>Alle Modelle</translation>
    </message>
    <message id="menubar.opus_usage">
        <source>Opus Usage</source>
        <translation>Opus-Nutzung</translation>
    </message>
    <message id="menubar.sonnet_usage">
        <source>Sonnet Usage</source>
        <translation>Sonnet-Nutzung</translation>
    </message>
    <message id="popover.chatgpt.session">
        <source>ChatGPT Session</source>
        <translation>ChatGPT-Sitzung</translation>
    </message>
    <message id="popover.chatgpt.weekly">
        <source>ChatGPT Weekly</source>
        <translation>ChatGPT wöchentlich</translation>
    </message>
    <message id="popover.api_cost.chart">
        <source>Cost per day</source>
        <translation>Kosten pro Tag</translation>
    </message>
    <message id="popover.a11y.expanded">
        <source>expanded</source>
        <translation>ausgeklappt</translation>
    </message>
    <message id="popover.a11y.collapsed">
        <source>collapsed</source>
        <translation>eingeklappt</translation>
    </message>
    <message id="popover.spend.active_keys">
        <source>Active Keys</source>
        <translation>Aktive Schlüssel</translation>
    </message>
    <message id="popover.dashboard">
        <source>Usage</source>
        <translation>Nutzung</translation>
    </message>
    <message id="popover.a11y.profile_switcher">
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message id="popover.manage_profiles">
        <source>Manage Profiles…</source>
        <translation>Profile verwalten …</translation>
    </message>
    <message id="popover.header.refresh">
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="popover.header.settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="popover.a11y.service_status">
        <source>%1 status: %2</source>
        <translation>Status von %1: %2</translation>
    </message>
    <message id="popover.cert.dismiss">
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
    <message id="popover.a11y.viewed_profile">
        <source>Showing %1</source>
        <translation>Angezeigt: %1</translation>
    </message>
    <message id="popover.active">
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message id="popover.empty_state.no_credentials.title">
        <source>No credentials yet</source>
        <translation>Noch keine Zugangsdaten</translation>
    </message>
    <message id="popover.empty_state.no_credentials.message">
        <source>Add a Claude session key, a Console key or a ChatGPT sign-in in Settings to see your usage here.</source>
        <translation>Fügen Sie in den Einstellungen einen Claude-Sitzungsschlüssel, einen Console-Schlüssel oder eine ChatGPT-Anmeldung hinzu, um hier Ihre Nutzung zu sehen.</translation>
    </message>
    <message id="popover.banner.proxy_startup_failed">
        <source>The telemetry monitor failed to start. Open Settings for details.</source>
        <translation>Der Telemetrie-Monitor konnte nicht gestartet werden. Details finden Sie in den Einstellungen.</translation>
    </message>
    <message id="popover.banner.session_expired">
        <source>Session expired — reconnect in Settings</source>
        <translation>Sitzung abgelaufen – in den Einstellungen neu verbinden</translation>
    </message>
    <message id="popover.banner.unreachable">
        <source>Can&apos;t reach Anthropic — will retry</source>
        <translation>Anthropic nicht erreichbar – neuer Versuch folgt</translation>
    </message>
    <message id="popover.banner.updated_ago" numerus="yes">
        <source>Last updated %n min ago</source>
        <translation>
            <numerusform>Zuletzt aktualisiert vor %n Min.</numerusform>
            <numerusform>Zuletzt aktualisiert vor %n Min.</numerusform>
        </translation>
    </message>
    <message id="popover.no_profile">
        <source>No Profile</source>
        <translation>Kein Profil</translation>
    </message>
    <message id="popover.status.operational">
        <source>operational</source>
        <translation>betriebsbereit</translation>
    </message>
    <message id="popover.status.minor">
        <source>minor issues</source>
        <translation>kleinere Störungen</translation>
    </message>
    <message id="popover.status.major">
        <source>major outage</source>
        <translation>größerer Ausfall</translation>
    </message>
    <message id="popover.status.critical">
        <source>critical outage</source>
        <translation>kritischer Ausfall</translation>
    </message>
    <message id="popover.status.unknown">
        <source>status unknown</source>
        <translation>Status unbekannt</translation>
    </message>
    <message id="popover.status.degraded">
        <source>degraded</source>
        <translation>eingeschränkt</translation>
    </message>
    <message id="popover.status.downtime">
        <source>down</source>
        <translation>ausgefallen</translation>
    </message>
    <message id="popover.status.maintenance">
        <source>under maintenance</source>
        <translation>in Wartung</translation>
    </message>
    <message id="popover.monitor.bypass_active">
        <source>Bypass active — telemetry paused</source>
        <translation>Umgehung aktiv – Telemetrie pausiert</translation>
    </message>
    <message id="popover.monitor.unhealthy">
        <source>Monitor unhealthy — failing open</source>
        <translation>Monitor gestört – Verkehr wird direkt durchgeleitet</translation>
    </message>
    <message id="popover.monitor.foreign_interceptor">
        <source>A network extension is redirecting AI traffic — telemetry paused</source>
        <translation>Eine Netzwerkerweiterung leitet KI-Verkehr um – Telemetrie pausiert</translation>
    </message>
    <message id="popover.monitor.foreign_interceptor_help">
        <source>Another network extension is inspecting AI traffic ahead of Spendlark, so telemetry is paused. Ask your administrator to order Spendlark ahead of it through your organisation&apos;s policy, or contact Spendlark support.</source>
        <translation>Eine andere Netzwerkerweiterung prüft den KI-Verkehr vor Spendlark, daher ist die Telemetrie pausiert. Bitten Sie Ihre Administration, Spendlark über die Richtlinie Ihrer Organisation davor einzureihen, oder wenden Sie sich an den Spendlark-Support.</translation>
    </message>
    <message id="popover.monitor.healthy">
        <source>Monitor healthy</source>
        <translation>Monitor in Ordnung</translation>
    </message>
    <message id="popover.monitor.checking">
        <source>Checking monitor…</source>
        <translation>Monitor wird geprüft …</translation>
    </message>
    <message id="popover.bypass.resume">
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message id="popover.bypass.bypass">
        <source>Bypass</source>
        <translation>Umgehen</translation>
    </message>
    <message id="popover.bypass.resume_help">
        <source>Resume telemetry collection</source>
        <translation>Telemetrie-Erfassung fortsetzen</translation>
    </message>
    <message id="popover.bypass.pause_help">
        <source>Pause telemetry — pass all traffic through directly</source>
        <translation>Telemetrie pausieren – den gesamten Verkehr direkt durchleiten</translation>
    </message>
    <message id="app.name">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="about.version">
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message id="about.check_updates">
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message id="about.links">
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message id="about.star_github">
        <source>Star on GitHub</source>
        <translation>Auf GitHub einen Stern geben</translation>
    </message>
    <message id="about.report_issue">
        <source>Report an Issue</source>
        <translation>Problem melden</translation>
    </message>
    <message id="about.send_feedback">
        <source>Send Feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message id="about.run_setup_wizard">
        <source>Run Setup Wizard</source>
        <translation>Einrichtungsassistent starten</translation>
    </message>
    <message id="about.reset_app_data">
        <source>Reset App Data</source>
        <translation>App-Daten zurücksetzen</translation>
    </message>
    <message id="about.contributors">
        <source>Contributors (%1)</source>
        <translation>Mitwirkende (%1)</translation>
    </message>
    <message id="about.contributors_loading">
        <source>Loading contributors…</source>
        <translation>Mitwirkende werden geladen …</translation>
    </message>
    <message id="about.contributors_failed">
        <source>Could not load contributors.</source>
        <translation>Mitwirkende konnten nicht geladen werden.</translation>
    </message>
    <message id="common.retry">
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="about.reset_confirm">
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="about.reset_confirmation_title">
        <source>Reset all app data?</source>
        <translation>Alle App-Daten zurücksetzen?</translation>
    </message>
    <message id="about.reset_confirmation_message">
        <source>All settings and profiles are removed and Spendlark quits. Saved keys in the keyring are kept.</source>
        <translation>Alle Einstellungen und Profile werden entfernt und Spendlark wird beendet. Im Schlüsselbund gespeicherte Schlüssel bleiben erhalten.</translation>
    </message>
    <message id="settings.managed_note">
        <source>This setting is managed by your organization and cannot be changed.</source>
        <translation>Diese Einstellung wird von Ihrer Organisation verwaltet und kann nicht geändert werden.</translation>
    </message>
    <message id="appsettings.healthy">
        <source>Healthy</source>
        <translation>In Ordnung</translation>
    </message>
    <message id="appsettings.unhealthy" numerus="yes">
        <source>Unhealthy (%n failure(s))</source>
        <translation>
            <numerusform>Gestört (%n Fehler)</numerusform>
            <numerusform>Gestört (%n Fehler)</numerusform>
        </translation>
    </message>
    <message id="appsettings.last_seen">
        <source>Last seen: %1</source>
        <translation>Zuletzt gesehen: %1</translation>
    </message>
    <message id="appsettings.enabled_by_installer">
        <source>Enabled by installer</source>
        <translation>Vom Installationsprogramm aktiviert</translation>
    </message>
    <message id="general.launch_at_login">
        <source>Launch at login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message id="general.launch_at_login.description">
        <source>Start Spendlark when you log in</source>
        <translation>Spendlark starten, wenn Sie sich anmelden</translation>
    </message>
    <message id="appsettings.launch_failed">
        <source>Failed to set Launch at Login</source>
        <translation>Start bei Anmeldung konnte nicht eingerichtet werden</translation>
    </message>
    <message id="appsettings.install_extension">
        <source>Install Network Extension</source>
        <translation>Netzwerkerweiterung installieren</translation>
    </message>
    <message id="appsettings.extension_approval">
        <source>Approve the administrator password prompt to finish installing the extension.</source>
        <translation>Bestätigen Sie die Abfrage des Administratorpassworts, um die Installation der Erweiterung abzuschließen.</translation>
    </message>
    <message id="appsettings.retry">
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="appsettings.extension_failed">
        <source>Extension failed to load. Check its service with: systemctl status com.spendlark.Proxy.network-extension@%1.service</source>
        <translation>Die Erweiterung konnte nicht geladen werden. Prüfen Sie ihren Dienst mit: systemctl status com.spendlark.Proxy.network-extension@%1.service</translation>
    </message>
    <message id="general.watchdog_inactive">
        <source>The monitor is not being watched yet.</source>
        <translation>Der Monitor wird noch nicht überwacht.</translation>
    </message>
    <message id="error.generic">
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message id="claudecode.preview_no_components">
        <source>No components selected</source>
        <translation>Keine Komponenten ausgewählt</translation>
    </message>
    <message id="claudecode.error_no_components">
        <source>Select at least one component to show.</source>
        <translation>Wählen Sie mindestens eine anzuzeigende Komponente aus.</translation>
    </message>
    <message id="claudecode.error_no_sessionkey">
        <source>The active profile needs a valid Claude session key.</source>
        <translation>Das aktive Profil benötigt einen gültigen Claude-Sitzungsschlüssel.</translation>
    </message>
    <message id="claudecode.success_applied">
        <source>Status line applied. Restart Claude Code to see it.</source>
        <translation>Statuszeile übernommen. Starten Sie Claude Code neu, um sie zu sehen.</translation>
    </message>
    <message id="claudecode.success_disabled">
        <source>Status line turned off.</source>
        <translation>Statuszeile ausgeschaltet.</translation>
    </message>
    <message id="claudecode.title">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="claudecode.subtitle">
        <source>Show your usage in the Claude Code status line</source>
        <translation>Ihre Nutzung in der Statuszeile von Claude Code anzeigen</translation>
    </message>
    <message id="claudecode.preview_label">
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message id="ui.updates_realtime">
        <source>Updates in real time</source>
        <translation>Aktualisiert sich in Echtzeit</translation>
    </message>
    <message id="claudecode.preview_description">
        <source>A sample of what Claude Code will show with these components.</source>
        <translation>Ein Beispiel dafür, was Claude Code mit diesen Komponenten anzeigt.</translation>
    </message>
    <message id="claudecode.component_directory">
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message id="claudecode.component_branch">
        <source>Git branch</source>
        <translation>Git-Branch</translation>
    </message>
    <message id="claudecode.component_model">
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message id="claudecode.component_profile">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="claudecode.component_context">
        <source>Context window</source>
        <translation>Kontextfenster</translation>
    </message>
    <message id="claudecode.component_context_tokens">
        <source>As tokens</source>
        <translation>Als Tokens</translation>
    </message>
    <message id="claudecode.context_info">
        <source>Show the context fill as a token count instead of a percentage</source>
        <translation>Füllstand des Kontexts als Tokenzahl statt in Prozent anzeigen</translation>
    </message>
    <message id="claudecode.component_usage">
        <source>Usage</source>
        <translation>Nutzung</translation>
    </message>
    <message id="claudecode.component_progressbar">
        <source>Progress bar</source>
        <translation>Fortschrittsbalken</translation>
    </message>
    <message id="claudecode.component_resettime">
        <source>Reset time</source>
        <translation>Zurücksetzungszeit</translation>
    </message>
    <message id="claudecode.button_apply">
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message id="claudecode.button_reset">
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="claudecode.requirement_sessionkey">
        <source>Requires a Claude session key in the active profile.</source>
        <translation>Erfordert einen Claude-Sitzungsschlüssel im aktiven Profil.</translation>
    </message>
    <message id="claudecode.requirement_restart">
        <source>Restart Claude Code after applying.</source>
        <translation>Starten Sie Claude Code nach dem Übernehmen neu.</translation>
    </message>
    <message id="ui.display_components">
        <source>Display components</source>
        <translation>Angezeigte Komponenten</translation>
    </message>
    <message id="language.select_language">
        <source>Select language</source>
        <translation>Sprache auswählen</translation>
    </message>
    <message id="general.language.restart_note">
        <source>The new language applies after Spendlark restarts.</source>
        <translation>Die neue Sprache gilt nach einem Neustart von Spendlark.</translation>
    </message>
    <message id="language.restart_now">
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message id="language.restart_later">
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message id="language.restart_required">
        <source>Restart required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message id="language.restart_message">
        <source>Spendlark needs to restart to use the new language.</source>
        <translation>Spendlark muss neu starten, um die neue Sprache zu verwenden.</translation>
    </message>
    <message id="mobile.title">
        <source>Mobile App</source>
        <translation>Mobile App</translation>
    </message>
    <message id="mobile.subtitle">
        <source>Spendlark on your phone</source>
        <translation>Spendlark auf Ihrem Telefon</translation>
    </message>
    <message id="mobile.coming_soon_badge">
        <source>COMING SOON</source>
        <translation>DEMNÄCHST</translation>
    </message>
    <message id="mobile.notified">
        <source>You&apos;re on the list</source>
        <translation>Sie stehen auf der Liste</translation>
    </message>
    <message id="mobile.notified_desc">
        <source>We&apos;ll let you know when the mobile app is available.</source>
        <translation>Wir sagen Ihnen Bescheid, sobald die mobile App verfügbar ist.</translation>
    </message>
    <message id="mobile.cta_message">
        <source>Want to check your usage from your phone? Tell us you&apos;re interested.</source>
        <translation>Möchten Sie Ihre Nutzung auf dem Telefon verfolgen? Sagen Sie uns, dass Sie Interesse haben.</translation>
    </message>
    <message id="mobile.privacy_note">
        <source>No personal data is sent: only that someone is interested.</source>
        <translation>Es werden keine persönlichen Daten gesendet, nur dass jemand Interesse hat.</translation>
    </message>
    <message id="mobile.submitting">
        <source>Submitting…</source>
        <translation>Wird gesendet …</translation>
    </message>
    <message id="mobile.notify_me">
        <source>Notify Me</source>
        <translation>Benachrichtigen</translation>
    </message>
    <message id="mobile.error_title">
        <source>Something went wrong</source>
        <translation>Etwas ist schiefgelaufen</translation>
    </message>
    <message id="mobile.error_message">
        <source>Your interest could not be registered. Please try again later.</source>
        <translation>Ihr Interesse konnte nicht erfasst werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message id="common.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="popover.title">
        <source>Popover</source>
        <translation>Panel</translation>
    </message>
    <message id="popover.subtitle">
        <source>How the tray popover shows times</source>
        <translation>Wie das Panel im Infobereich Zeiten anzeigt</translation>
    </message>
    <message id="popover.time_display_reset">
        <source>Reset time</source>
        <translation>Zurücksetzungszeit</translation>
    </message>
    <message id="popover.time_display_remaining">
        <source>Time remaining</source>
        <translation>Restzeit</translation>
    </message>
    <message id="popover.time_display_both">
        <source>Both</source>
        <translation>Beides</translation>
    </message>
    <message id="popover.time_display">
        <source>Time display</source>
        <translation>Zeitanzeige</translation>
    </message>
    <message id="popover.time_display_desc">
        <source>Show when each usage window resets, how long until it does, or both.</source>
        <translation>Zeigt an, wann jedes Nutzungsfenster zurückgesetzt wird, wie lange es bis dahin dauert, oder beides.</translation>
    </message>
    <message id="popover.time_format_system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="popover.time_format_12h">
        <source>12-hour</source>
        <translation>12 Stunden</translation>
    </message>
    <message id="popover.time_format_24h">
        <source>24-hour</source>
        <translation>24 Stunden</translation>
    </message>
    <message id="popover.time_format">
        <source>Time format</source>
        <translation>Zeitformat</translation>
    </message>
    <message id="popover.time_format_desc">
        <source>Show times on a 12-hour or 24-hour clock, or as the system is set.</source>
        <translation>Zeiten im 12- oder 24-Stunden-Format anzeigen oder wie im System eingestellt.</translation>
    </message>
    <message id="shortcuts.toggle_popover">
        <source>Open popover</source>
        <translation>Panel öffnen</translation>
    </message>
    <message id="shortcuts.toggle_popover_desc">
        <source>Show or hide the usage popover</source>
        <translation>Nutzungspanel ein- oder ausblenden</translation>
    </message>
    <message id="shortcuts.refresh">
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="shortcuts.refresh_desc">
        <source>Fetch usage now</source>
        <translation>Nutzung jetzt abrufen</translation>
    </message>
    <message id="shortcuts.open_settings">
        <source>Open settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message id="shortcuts.open_settings_desc">
        <source>Open this settings window</source>
        <translation>Dieses Einstellungsfenster öffnen</translation>
    </message>
    <message id="shortcuts.next_profile">
        <source>Next profile</source>
        <translation>Nächstes Profil</translation>
    </message>
    <message id="shortcuts.next_profile_desc">
        <source>Switch to the next profile</source>
        <translation>Zum nächsten Profil wechseln</translation>
    </message>
    <message id="shortcuts.title">
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message id="shortcuts.subtitle">
        <source>Global shortcuts that work from any application</source>
        <translation>Globale Tastenkürzel, die in jeder Anwendung funktionieren</translation>
    </message>
    <message id="shortcuts.in_use">
        <source>In use by another application</source>
        <translation>Von einer anderen Anwendung belegt</translation>
    </message>
    <message id="shortcuts.info_title">
        <source>Shortcuts work everywhere</source>
        <translation>Tastenkürzel funktionieren überall</translation>
    </message>
    <message id="shortcuts.info_desc">
        <source>Click a field and press a key with Control, Alt, Shift or Super. Press Escape to cancel.</source>
        <translation>Klicken Sie auf ein Feld und drücken Sie eine Taste zusammen mit Strg, Alt, Umschalt oder Super. Mit Escape brechen Sie ab.</translation>
    </message>
    <message id="updates.version_value">
        <source>v%1 (%2)</source>
        <translation>v%1 (%2)</translation>
    </message>
    <message id="updates.ago_years" numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>vor %n Jahr</numerusform>
            <numerusform>vor %n Jahren</numerusform>
        </translation>
    </message>
    <message id="updates.ago_months" numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>vor %n Monat</numerusform>
            <numerusform>vor %n Monaten</numerusform>
        </translation>
    </message>
    <message id="updates.ago_weeks" numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>vor %n Woche</numerusform>
            <numerusform>vor %n Wochen</numerusform>
        </translation>
    </message>
    <message id="updates.ago_days" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message id="updates.ago_hours" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message id="updates.ago_minutes" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message id="updates.ago_seconds" numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>vor %n Sekunde</numerusform>
            <numerusform>vor %n Sekunden</numerusform>
        </translation>
    </message>
    <message id="settings.updates.never_checked">
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message id="updates.auto_check_explanation">
        <source>Periodically check for new versions in the background. You can still use &quot;Check for Updates&quot; below to check manually at any time.</source>
        <translation>Regelmäßig im Hintergrund nach neuen Versionen suchen. Mit „Nach Updates suchen“ unten können Sie jederzeit auch von Hand suchen.</translation>
    </message>
    <message id="updates.checks_off_explanation">
        <source>Your organization has turned off update checks. Updates are installed centrally by IT.</source>
        <translation>Ihre Organisation hat die Suche nach Updates ausgeschaltet. Updates werden zentral von der IT installiert.</translation>
    </message>
    <message id="settings.updates.title">
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message id="updates.version_info">
        <source>Version information</source>
        <translation>Versionsinformationen</translation>
    </message>
    <message id="settings.updates.current_version">
        <source>Current version</source>
        <translation>Aktuelle Version</translation>
    </message>
    <message id="settings.updates.last_check">
        <source>Last checked</source>
        <translation>Zuletzt gesucht</translation>
    </message>
    <message id="updates.update_preferences">
        <source>Update preferences</source>
        <translation>Update-Einstellungen</translation>
    </message>
    <message id="updates.auto_check">
        <source>Automatically check for updates</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message id="settings.updates.check_now">
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message id="wizard.enter_key">
        <source>Enter key</source>
        <translation>Schlüssel eingeben</translation>
    </message>
    <message id="wizard.select_org">
        <source>Select organization</source>
        <translation>Organisation wählen</translation>
    </message>
    <message id="wizard.confirm">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="Sign in to extract your session key automatically.">
        <source>Sign in to extract your session key automatically.</source>
        <translation>Melden Sie sich an, um Ihren Sitzungsschlüssel automatisch zu übernehmen.</translation>
    </message>
    <message id="Sign in to Anthropic Console">
        <source>Sign in to Anthropic Console</source>
        <translation>Bei der Anthropic Console anmelden</translation>
    </message>
    <message id="api.label_api_session_key">
        <source>Console session key</source>
        <translation>Console-Sitzungsschlüssel</translation>
    </message>
    <message id="api.placeholder_api_session_key">
        <source>Paste your Console session key</source>
        <translation>Console-Sitzungsschlüssel einfügen</translation>
    </message>
    <message id="api.help_api_session_key">
        <source>Copy the sessionKey cookie from your browser while signed in to the Anthropic Console.</source>
        <translation>Kopieren Sie das Cookie sessionKey aus Ihrem Browser, während Sie bei der Anthropic Console angemeldet sind.</translation>
    </message>
    <message id="Advanced: Manual Session Key">
        <source>Advanced: Manual Session Key</source>
        <translation>Erweitert: Sitzungsschlüssel von Hand</translation>
    </message>
    <message id="wizard.fetching">
        <source>Fetching…</source>
        <translation>Wird abgerufen …</translation>
    </message>
    <message id="wizard.fetch_organizations">
        <source>Fetch organizations</source>
        <translation>Organisationen abrufen</translation>
    </message>
    <message id="wizard.select_organization">
        <source>Select organization</source>
        <translation>Organisation auswählen</translation>
    </message>
    <message id="wizard.choose_organization">
        <source>Choose the organization whose usage this profile shows.</source>
        <translation>Wählen Sie die Organisation, deren Nutzung dieses Profil anzeigt.</translation>
    </message>
    <message id="common.back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="common.next">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="wizard.review_config">
        <source>Review configuration</source>
        <translation>Konfiguration prüfen</translation>
    </message>
    <message id="wizard.confirm_settings">
        <source>Check what will be saved for this profile.</source>
        <translation>Prüfen Sie, was für dieses Profil gespeichert wird.</translation>
    </message>
    <message id="wizard.api_session_key">
        <source>Console session key</source>
        <translation>Console-Sitzungsschlüssel</translation>
    </message>
    <message id="wizard.organization">
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message id="wizard.api_key_will_update">
        <source>Saving replaces the Console key stored for this profile.</source>
        <translation>Beim Speichern wird der für dieses Profil gespeicherte Console-Schlüssel ersetzt.</translation>
    </message>
    <message id="wizard.saving">
        <source>Saving…</source>
        <translation>Wird gespeichert …</translation>
    </message>
    <message id="wizard.save_configuration">
        <source>Save configuration</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message id="api.title">
        <source>API Console</source>
        <translation>API Console</translation>
    </message>
    <message id="api.subtitle">
        <source>Track Anthropic Console billing for this profile with a Console session key.</source>
        <translation>Verfolgen Sie die Abrechnung der Anthropic Console für dieses Profil mit einem Console-Sitzungsschlüssel.</translation>
    </message>
    <message id="common.remove">
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message id="general.connected">
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message id="general.not_connected">
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message id="Session expired">
        <source>Session expired</source>
        <translation>Sitzung abgelaufen</translation>
    </message>
    <message id="Expires soon">
        <source>Expires soon</source>
        <translation>Läuft bald ab</translation>
    </message>
    <message id="Expires ">
        <source>Expires %1</source>
        <translation>Läuft ab: %1</translation>
    </message>
    <message id="About ChatGPT sign-in">
        <source>About ChatGPT sign-in</source>
        <translation>Über die ChatGPT-Anmeldung</translation>
    </message>
    <message id="Connected">
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message id="Not connected">
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message id="Waiting for your browser…">
        <source>Waiting for your browser…</source>
        <translation>Warten auf Ihren Browser …</translation>
    </message>
    <message id="Sign in again">
        <source>Sign in again</source>
        <translation>Erneut anmelden</translation>
    </message>
    <message id="Sign in with ChatGPT">
        <source>Sign in with ChatGPT</source>
        <translation>Mit ChatGPT anmelden</translation>
    </message>
    <message id="Sign out">
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message id="cli.title">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="cli.subtitle">
        <source>Use the Claude Code command-line tool&apos;s sign-in for this profile.</source>
        <translation>Die Anmeldung des Kommandozeilenwerkzeugs Claude Code für dieses Profil verwenden.</translation>
    </message>
    <message id="cli.synced">
        <source>Synced</source>
        <translation>Synchronisiert</translation>
    </message>
    <message id="cli.not_synced">
        <source>Not synced</source>
        <translation>Nicht synchronisiert</translation>
    </message>
    <message id="cli.access_token">
        <source>Access token</source>
        <translation>Zugriffstoken</translation>
    </message>
    <message id="cli.subscription">
        <source>Subscription</source>
        <translation>Abonnement</translation>
    </message>
    <message id="cli.scopes">
        <source>Scopes</source>
        <translation>Berechtigungen</translation>
    </message>
    <message id="cli.sync_instructions">
        <source>Sign in with the claude command-line tool first, then sync its account here.</source>
        <translation>Melden Sie sich zuerst mit dem Kommandozeilenwerkzeug claude an und synchronisieren Sie dann dessen Konto hier.</translation>
    </message>
    <message id="cli.resync">
        <source>Re-sync</source>
        <translation>Erneut synchronisieren</translation>
    </message>
    <message id="cli.sync_from_code">
        <source>Sync from Claude Code</source>
        <translation>Von Claude Code synchronisieren</translation>
    </message>
    <message id="cli.account_details">
        <source>Account details</source>
        <translation>Kontodetails</translation>
    </message>
    <message id="cli.credentials_synced">
        <source>The Claude Code sign-in is saved in this profile.</source>
        <translation>Die Claude-Code-Anmeldung ist in diesem Profil gespeichert.</translation>
    </message>
    <message id="cli.no_credentials">
        <source>No Claude Code sign-in is saved in this profile.</source>
        <translation>In diesem Profil ist keine Claude-Code-Anmeldung gespeichert.</translation>
    </message>
    <message id="cli.about_title">
        <source>About Claude Code sync</source>
        <translation>Über die Claude-Code-Synchronisierung</translation>
    </message>
    <message id="cli.benefits">
        <source>Benefits</source>
        <translation>Vorteile</translation>
    </message>
    <message id="cli.benefit_1">
        <source>Usage is read with the tool&apos;s own sign-in, no session key needed.</source>
        <translation>Die Nutzung wird mit der eigenen Anmeldung des Werkzeugs gelesen, ohne Sitzungsschlüssel.</translation>
    </message>
    <message id="cli.benefit_2">
        <source>Switching to this profile gives the tool this account again.</source>
        <translation>Beim Wechsel zu diesem Profil erhält das Werkzeug wieder dieses Konto.</translation>
    </message>
    <message id="cli.benefit_3">
        <source>Each profile keeps its own copy of the sign-in.</source>
        <translation>Jedes Profil behält seine eigene Kopie der Anmeldung.</translation>
    </message>
    <message id="cli.tracking_note">
        <source>Usage of the tool&apos;s own sessions is tracked only while its sign-in is current.</source>
        <translation>Die Nutzung der eigenen Sitzungen des Werkzeugs wird nur erfasst, solange seine Anmeldung aktuell ist.</translation>
    </message>
    <message id="personal.configuration_title">
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message id="setup.step.enter_session_key">
        <source>Enter session key</source>
        <translation>Sitzungsschlüssel eingeben</translation>
    </message>
    <message id="personal.signin_sheet_title">
        <source>Sign in to Claude</source>
        <translation>Bei Claude anmelden</translation>
    </message>
    <message id="personal.signin_description">
        <source>Sign in to Claude and your session key is picked up for you.</source>
        <translation>Melden Sie sich bei Claude an, dann wird Ihr Sitzungsschlüssel automatisch übernommen.</translation>
    </message>
    <message id="personal.signin_button">
        <source>Sign in to Claude</source>
        <translation>Bei Claude anmelden</translation>
    </message>
    <message id="personal.label_session_key">
        <source>Session key</source>
        <translation>Sitzungsschlüssel</translation>
    </message>
    <message id="personal.help_session_key">
        <source>Copy the sessionKey cookie from your browser while signed in to Claude.</source>
        <translation>Kopieren Sie das Cookie sessionKey aus Ihrem Browser, während Sie bei Claude angemeldet sind.</translation>
    </message>
    <message id="personal.advanced_manual_key">
        <source>Advanced: enter a session key by hand</source>
        <translation>Erweitert: Sitzungsschlüssel von Hand eingeben</translation>
    </message>
    <message id="wizard.testing">
        <source>Testing…</source>
        <translation>Wird getestet …</translation>
    </message>
    <message id="wizard.test_connection">
        <source>Test connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message id="wizard.session_key">
        <source>Session key</source>
        <translation>Sitzungsschlüssel</translation>
    </message>
    <message id="wizard.key_will_update">
        <source>Saving replaces the session key stored for this profile.</source>
        <translation>Beim Speichern wird der für dieses Profil gespeicherte Sitzungsschlüssel ersetzt.</translation>
    </message>
    <message id="personal.title">
        <source>Claude.ai</source>
        <translation>Claude.ai</translation>
    </message>
    <message id="personal.subtitle">
        <source>Connect this profile to your Claude account to track its usage limits.</source>
        <translation>Verbinden Sie dieses Profil mit Ihrem Claude-Konto, um seine Nutzungslimits zu verfolgen.</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="Key configured">
        <source>Key configured</source>
        <translation>Schlüssel eingerichtet</translation>
    </message>
    <message id="Paste your API key">
        <source>Paste your API key</source>
        <translation>API-Schlüssel einfügen</translation>
    </message>
    <message id="Managed by your organization — provisioned via MDM and can&apos;t be changed here.">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>Von Ihrer Organisation verwaltet – durch deren Richtlinie festgelegt und hier nicht änderbar.</translation>
    </message>
    <message id="Save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="No telemetry events recorded yet.">
        <source>No telemetry events recorded yet.</source>
        <translation>Noch keine Telemetrie-Ereignisse aufgezeichnet.</translation>
    </message>
    <message id="No API key configured — events are queuing locally.">
        <source>No API key configured — events are queuing locally.</source>
        <translation>Kein API-Schlüssel eingerichtet – Ereignisse werden lokal gesammelt.</translation>
    </message>
    <message id="gateway.secrets.empty_hint">
        <source>Add a &quot;${secret:NAME}&quot; placeholder to a gateway-rewrite rule&apos;s headers to see it listed here.</source>
        <translation>Fügen Sie einen Platzhalter „${secret:NAME}“ in die Header einer Gateway-Umschreibregel ein, damit er hier aufgeführt wird.</translation>
    </message>
    <message id="gateway.secrets.paste_value">
        <source>Paste value</source>
        <translation>Wert einfügen</translation>
    </message>
    <message id="gateway.secrets.managed_note">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>Von Ihrer Organisation verwaltet – durch deren Richtlinie festgelegt und hier nicht änderbar.</translation>
    </message>
    <message id="gateway.secrets.save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="gateway.secrets.delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="gateway.editor.title_edit">
        <source>Edit Rewrite Rule</source>
        <translation>Umschreibregel bearbeiten</translation>
    </message>
    <message id="gateway.editor.title_add">
        <source>Add Rewrite Rule</source>
        <translation>Umschreibregel hinzufügen</translation>
    </message>
    <message id="gateway.editor.add_header">
        <source>Add header</source>
        <translation>Header hinzufügen</translation>
    </message>
    <message id="gateway.editor.add_header_to_remove">
        <source>Add header to remove</source>
        <translation>Zu entfernenden Header hinzufügen</translation>
    </message>
    <message id="gateway.editor.on_error_passthrough">
        <source>Passthrough</source>
        <translation>Durchleiten</translation>
    </message>
    <message id="gateway.editor.on_error_fail">
        <source>Fail</source>
        <translation>Fehler</translation>
    </message>
    <message id="gateway.editor.on_error_note">
        <source>Passthrough sends the request to the original provider if the destination is unreachable. Fail returns an error to the client instead.</source>
        <translation>„Durchleiten“ sendet die Anfrage an den ursprünglichen Anbieter, wenn das Ziel nicht erreichbar ist. „Fehler“ gibt stattdessen einen Fehler an den Client zurück.</translation>
    </message>
    <message id="gateway.editor.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="gateway.editor.save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="gateway.editor.header_name">
        <source>Header name</source>
        <translation>Header-Name</translation>
    </message>
    <message id="gateway.editor.equals">
        <source>=</source>
        <translation>=</translation>
    </message>
    <message id="gateway.editor.header_value">
        <source>Value (e.g. &quot;${secret:NAME}&quot;)</source>
        <translation>Wert (z. B. „${secret:NAME}“)</translation>
    </message>
    <message id="gateway.rules.toggle_caption_empty">
        <source>Add at least one rule to enable redirection.</source>
        <translation>Fügen Sie mindestens eine Regel hinzu, um die Umleitung zu aktivieren.</translation>
    </message>
    <message id="gateway.rules.toggle_caption">
        <source>Off keeps your rules but sends AI traffic to its provider unchanged.</source>
        <translation>„Aus“ behält Ihre Regeln, sendet KI-Verkehr aber unverändert an seinen Anbieter.</translation>
    </message>
    <message id="gateway.rules.status_pending">
        <source>Changes pending — activate to apply</source>
        <translation>Änderungen noch nicht aktiviert</translation>
    </message>
    <message id="gateway.rules.status_current">
        <source>Running monitor is up to date</source>
        <translation>Laufender Monitor ist auf dem neuesten Stand</translation>
    </message>
    <message id="gateway.rules.edit_rule">
        <source>Edit rule</source>
        <translation>Regel bearbeiten</translation>
    </message>
    <message id="gateway.rules.delete_rule">
        <source>Delete rule</source>
        <translation>Regel löschen</translation>
    </message>
    <message id="gateway.rules.enable">
        <source>Enable gateway rewrite</source>
        <translation>Gateway-Umschreibung aktivieren</translation>
    </message>
    <message id="gateway.rules.empty_hint">
        <source>Add a rule to redirect matching traffic to a gateway you control.</source>
        <translation>Fügen Sie eine Regel hinzu, um passenden Verkehr an ein Gateway unter Ihrer Kontrolle umzuleiten.</translation>
    </message>
    <message id="gateway.rules.managed_note">
        <source>Your organization has pushed a gateway-rewrite policy. It takes precedence over any rules you&apos;ve added locally; your local rules are kept and apply again automatically if the policy is removed.</source>
        <translation>Ihre Organisation hat eine Richtlinie für die Gateway-Umschreibung verteilt. Sie hat Vorrang vor lokal hinzugefügten Regeln; Ihre lokalen Regeln bleiben erhalten und gelten automatisch wieder, wenn die Richtlinie entfernt wird.</translation>
    </message>
    <message id="appearance.multiprofile_locked_title">
        <source>Multi-profile display is on</source>
        <translation>Mehrprofilanzeige ist aktiv</translation>
    </message>
    <message id="appearance.multiprofile_locked_description">
        <source>The tray shows every selected profile, so these settings of the active profile do not apply. Change the multi-profile options on the Profiles page.</source>
        <translation>Der Infobereich zeigt jedes ausgewählte Profil, daher gelten diese Einstellungen des aktiven Profils nicht. Ändern Sie die Mehrprofiloptionen auf der Seite „Profile“.</translation>
    </message>
    <message id="appearance.disable_multiprofile">
        <source>Switch to single profile</source>
        <translation>Zu Einzelprofil wechseln</translation>
    </message>
    <message id="appearance.title">
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message id="appearance.subtitle">
        <source>How the active profile shows in the tray</source>
        <translation>Wie das aktive Profil im Infobereich erscheint</translation>
    </message>
    <message id="appearance.monochrome_title">
        <source>Monochrome</source>
        <translation>Einfarbig</translation>
    </message>
    <message id="appearance.monochrome_description">
        <source>Draw the icons in the panel&apos;s text colour.</source>
        <translation>Symbole in der Textfarbe der Leiste zeichnen.</translation>
    </message>
    <message id="appearance.show_labels_title">
        <source>Show labels</source>
        <translation>Namen anzeigen</translation>
    </message>
    <message id="appearance.show_labels_description">
        <source>Name each metric beside its icon.</source>
        <translation>Jede Metrik neben ihrem Symbol benennen.</translation>
    </message>
    <message id="appearance.show_remaining_title">
        <source>Show remaining</source>
        <translation>Rest anzeigen</translation>
    </message>
    <message id="appearance.show_remaining_description">
        <source>Show what is left instead of what is used.</source>
        <translation>Anzeigen, was übrig ist, statt was verbraucht ist.</translation>
    </message>
    <message id="appearance.show_time_marker_title">
        <source>Show time marker</source>
        <translation>Zeitmarke anzeigen</translation>
    </message>
    <message id="appearance.show_time_marker_description">
        <source>Mark how much of the current window has passed.</source>
        <translation>Markieren, wie viel des aktuellen Zeitfensters vergangen ist.</translation>
    </message>
    <message id="appearance.pace_coloring_title">
        <source>Pace colouring</source>
        <translation>Tempo-Färbung</translation>
    </message>
    <message id="appearance.pace_coloring_description">
        <source>Colour usage by whether it runs ahead of the time passed.</source>
        <translation>Nutzung danach färben, ob sie der vergangenen Zeit vorauseilt.</translation>
    </message>
    <message id="appearance.global_settings">
        <source>Global Settings</source>
        <translation>Globale Einstellungen</translation>
    </message>
    <message id="appearance.global_subtitle">
        <source>Apply to every status item of this profile</source>
        <translation>Gilt für jedes Statussymbol dieses Profils</translation>
    </message>
    <message id="appearance.all_metrics_off_title">
        <source>All metrics are off</source>
        <translation>Alle Metriken sind aus</translation>
    </message>
    <message id="appearance.all_metrics_off_description">
        <source>The tray shows the app&apos;s logo until you turn a metric on.</source>
        <translation>Der Infobereich zeigt das Logo der App, bis Sie eine Metrik einschalten.</translation>
    </message>
    <message id="appearance.menu_bar_metrics">
        <source>Tray Metrics</source>
        <translation>Metriken im Infobereich</translation>
    </message>
    <message id="appearance.metrics_subtitle">
        <source>One status item per metric that is on</source>
        <translation>Ein Statussymbol pro eingeschalteter Metrik</translation>
    </message>
    <message id="history.chart.session_usage">
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message id="history.chart.weekly_usage">
        <source>Weekly</source>
        <translation>Woche</translation>
    </message>
    <message id="history.chart.usage_overview">
        <source>Usage Overview</source>
        <translation>Nutzungsübersicht</translation>
    </message>
    <message id="history.chart.no_data">
        <source>No data for this period</source>
        <translation>Keine Daten für diesen Zeitraum</translation>
    </message>
    <message id="history.chart.now">
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message id="Managed by your organization — set via MDM and can&apos;t be changed here.">
        <source>Managed by your organization — set by its policy file and can&apos;t be changed here.</source>
        <translation>Von Ihrer Organisation verwaltet – durch deren Richtliniendatei festgelegt und hier nicht änderbar.</translation>
    </message>
    <message id="Relaunch required">
        <source>Relaunch required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message id="Quit and reopen Spendlark (or log out and back in) for this change to take effect.">
        <source>Quit and reopen Spendlark (or log out and back in) for this change to take effect.</source>
        <translation>Beenden und öffnen Sie Spendlark erneut (oder melden Sie sich ab und wieder an), damit diese Änderung wirksam wird.</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Default limit:">
        <source>Default limit:</source>
        <translation>Standardlimit:</translation>
    </message>
    <message id="e.g. 50">
        <source>e.g. 50</source>
        <translation>z. B. 50</translation>
    </message>
    <message id="Clear">
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message id="Per-Key Overrides">
        <source>Per-Key Overrides</source>
        <translation>Abweichungen pro Schlüssel</translation>
    </message>
    <message id="Override the default budget for specific API keys discovered from your traffic.">
        <source>Override the default budget for specific API keys discovered from your traffic.</source>
        <translation>Das Standardbudget für bestimmte API-Schlüssel überschreiben, die in Ihrem Verkehr erkannt wurden.</translation>
    </message>
    <message id="default">
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message id="Set">
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message id="general.title">
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message id="general.subtitle">
        <source>Refresh, sessions and notifications of the active profile</source>
        <translation>Aktualisierung, Sitzungen und Benachrichtigungen des aktiven Profils</translation>
    </message>
    <message id="general.refresh_min">
        <source>10 sec</source>
        <translation>10 Sek.</translation>
    </message>
    <message id="general.refresh_max">
        <source>5 min</source>
        <translation>5 Min.</translation>
    </message>
    <message id="general.refresh_title">
        <source>Refresh Interval</source>
        <translation>Aktualisierungsintervall</translation>
    </message>
    <message id="general.refresh_subtitle">
        <source>How often this profile&apos;s usage is fetched</source>
        <translation>Wie oft die Nutzung dieses Profils abgerufen wird</translation>
    </message>
    <message id="general.autostart_toggle">
        <source>Start sessions automatically</source>
        <translation>Automatisch starten</translation>
    </message>
    <message id="general.autostart_description">
        <source>When a session window resets, start a new one so the next five hours begin at once.</source>
        <translation>Wenn ein Sitzungsfenster zurückgesetzt wird, sofort eine neue Sitzung starten, damit die nächsten fünf Stunden gleich beginnen.</translation>
    </message>
    <message id="Requirements:">
        <source>Requirements:</source>
        <translation>Voraussetzungen:</translation>
    </message>
    <message id="general.autostart_requirement">
        <source>Claude web credentials in this profile.</source>
        <translation>Claude-Web-Zugangsdaten in diesem Profil.</translation>
    </message>
    <message id="general.autostart_title">
        <source>Automatic Sessions</source>
        <translation>Automatische Sitzungen</translation>
    </message>
    <message id="general.autostart_subtitle">
        <source>Keep a session running</source>
        <translation>Eine Sitzung laufend halten</translation>
    </message>
    <message id="notifications.enable">
        <source>Enable notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message id="notifications.enable.description">
        <source>Tell me when usage crosses the levels below.</source>
        <translation>Mich benachrichtigen, wenn die Nutzung die unten stehenden Stufen überschreitet.</translation>
    </message>
    <message id="notifications.alert_thresholds">
        <source>Alert thresholds</source>
        <translation>Warnschwellen</translation>
    </message>
    <message id="notifications.threshold.warning">
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message id="notifications.threshold.high">
        <source>High usage</source>
        <translation>Hohe Nutzung</translation>
    </message>
    <message id="notifications.threshold.critical">
        <source>Critical</source>
        <translation>Kritisch</translation>
    </message>
    <message id="notifications.threshold.session_reset">
        <source>Session reset</source>
        <translation>Sitzung zurückgesetzt</translation>
    </message>
    <message id="notifications.custom_thresholds">
        <source>Custom thresholds</source>
        <translation>Eigene Schwellenwerte</translation>
    </message>
    <message id="general.notifications_title">
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message id="general.notifications_subtitle">
        <source>Usage alerts of this profile</source>
        <translation>Nutzungswarnungen dieses Profils</translation>
    </message>
    <message id="general.refresh_seconds" numerus="yes">
        <source>Refresh every %n second(s)</source>
        <translation>
            <numerusform>Alle %n Sekunde aktualisieren</numerusform>
            <numerusform>Alle %n Sekunden aktualisieren</numerusform>
        </translation>
    </message>
    <message id="identity.title">
        <source>Identity</source>
        <translation>Identität</translation>
    </message>
    <message id="identity.subtitle">
        <source>Who you are in your organisation&apos;s cost reports</source>
        <translation>Wer Sie in den Kostenberichten Ihrer Organisation sind</translation>
    </message>
    <message id="identity.managed">
        <source>Managed</source>
        <translation>Verwaltet</translation>
    </message>
    <message id="identity.user_name_placeholder">
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message id="identity.department_placeholder">
        <source>e.g. Engineering</source>
        <translation>z. B. Entwicklung</translation>
    </message>
    <message id="identity.user_name_title">
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message id="identity.user_name_subtitle">
        <source>How you appear in cost reports</source>
        <translation>Wie Sie in Kostenberichten erscheinen</translation>
    </message>
    <message id="identity.department_title">
        <source>Department</source>
        <translation>Abteilung</translation>
    </message>
    <message id="identity.department_subtitle">
        <source>The team your usage is billed to</source>
        <translation>Das Team, dem Ihre Nutzung in Rechnung gestellt wird</translation>
    </message>
    <message id="identity.mdm_note">
        <source>Some values are set by your organization&apos;s policy and cannot be changed here.</source>
        <translation>Einige Werte sind durch Ihre Organisation festgelegt und hier nicht änderbar.</translation>
    </message>
    <message id="profiles.create_title">
        <source>Create New Profile</source>
        <translation>Neues Profil anlegen</translation>
    </message>
    <message id="profiles.name_label">
        <source>Profile name</source>
        <translation>Profilname</translation>
    </message>
    <message id="profiles.name_placeholder">
        <source>e.g. Work, Personal</source>
        <translation>z. B. Arbeit, Privat</translation>
    </message>
    <message id="profiles.name_hint">
        <source>Leave it empty for a generated name. The new profile starts with default settings and no credentials.</source>
        <translation>Leer lassen für einen automatisch erzeugten Namen. Das neue Profil beginnt mit Standardeinstellungen und ohne Zugangsdaten.</translation>
    </message>
    <message id="common.create">
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message id="profiles.title">
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message id="profiles.subtitle">
        <source>Keep separate accounts, credentials and settings side by side.</source>
        <translation>Getrennte Konten, Zugangsdaten und Einstellungen nebeneinander führen.</translation>
    </message>
    <message id="profiles.create_new">
        <source>Create New Profile</source>
        <translation>Neues Profil anlegen</translation>
    </message>
    <message id="profiles.about_title">
        <source>About Profiles</source>
        <translation>Über Profile</translation>
    </message>
    <message id="profiles.about_description">
        <source>Each profile keeps its own:</source>
        <translation>Für jedes Profil getrennt gespeichert:</translation>
    </message>
    <message id="profiles.about_credentials">
        <source>Claude web credentials</source>
        <translation>Claude-Web-Zugangsdaten</translation>
    </message>
    <message id="profiles.about_api">
        <source>Console API credentials</source>
        <translation>Console-API-Zugangsdaten</translation>
    </message>
    <message id="profiles.about_cli">
        <source>Claude Code account</source>
        <translation>Claude-Code-Konto</translation>
    </message>
    <message id="profiles.about_appearance">
        <source>Tray appearance</source>
        <translation>Darstellung im Infobereich</translation>
    </message>
    <message id="profiles.about_notifications">
        <source>Notification settings</source>
        <translation>Benachrichtigungseinstellungen</translation>
    </message>
    <message id="profiles.about_refresh">
        <source>Refresh interval</source>
        <translation>Aktualisierungsintervall</translation>
    </message>
    <message id="multiprofile.enable_title">
        <source>Show multiple profiles</source>
        <translation>Mehrere Profile anzeigen</translation>
    </message>
    <message id="multiprofile.enable_description">
        <source>Show every selected profile in the tray at once instead of the active profile alone.</source>
        <translation>Alle ausgewählten Profile gleichzeitig im Infobereich zeigen statt nur das aktive Profil.</translation>
    </message>
    <message id="multiprofile.select_profiles">
        <source>Profiles to show</source>
        <translation>Anzuzeigende Profile</translation>
    </message>
    <message id="multiprofile.at_least_one">
        <source>At least one profile must stay selected.</source>
        <translation>Mindestens ein Profil muss ausgewählt bleiben.</translation>
    </message>
    <message id="multiprofile.icon_style">
        <source>Icon style</source>
        <translation>Symbolstil</translation>
    </message>
    <message id="multiprofile.style_circles">
        <source>Circles</source>
        <translation>Kreise</translation>
    </message>
    <message id="multiprofile.style_bars">
        <source>Bars</source>
        <translation>Balken</translation>
    </message>
    <message id="multiprofile.style_dots">
        <source>Dots</source>
        <translation>Punkte</translation>
    </message>
    <message id="multiprofile.style_percent">
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message id="multiprofile.show_week">
        <source>Show weekly usage</source>
        <translation>Wochennutzung anzeigen</translation>
    </message>
    <message id="multiprofile.show_week_description">
        <source>Add each profile&apos;s weekly usage to its icon.</source>
        <translation>Die Wochennutzung jedes Profils zu seinem Symbol hinzufügen.</translation>
    </message>
    <message id="multiprofile.show_label">
        <source>Show profile labels</source>
        <translation>Profilkürzel anzeigen</translation>
    </message>
    <message id="multiprofile.show_label_description">
        <source>Write each profile&apos;s initials under its icon.</source>
        <translation>Die Initialen jedes Profils unter sein Symbol schreiben.</translation>
    </message>
    <message id="multiprofile.use_system_color">
        <source>Use the system colour</source>
        <translation>Systemfarbe verwenden</translation>
    </message>
    <message id="multiprofile.use_system_color_description">
        <source>Draw the icons in the panel&apos;s text colour instead of usage colours.</source>
        <translation>Symbole in der Textfarbe der Leiste statt in Nutzungsfarben zeichnen.</translation>
    </message>
    <message id="multiprofile.info">
        <source>The tray shows one icon per selected profile; click one to open its usage.</source>
        <translation>Der Infobereich zeigt ein Symbol pro ausgewähltem Profil; klicken Sie darauf, um dessen Nutzung zu öffnen.</translation>
    </message>
    <message id="multiprofile.title">
        <source>Multi-Profile Display</source>
        <translation>Mehrprofilanzeige</translation>
    </message>
    <message id="multiprofile.subtitle">
        <source>Show several profiles in the tray at once.</source>
        <translation>Mehrere Profile gleichzeitig im Infobereich zeigen.</translation>
    </message>
    <message id="auto_switch.enable_title">
        <source>Switch profiles automatically</source>
        <translation>Profile automatisch wechseln</translation>
    </message>
    <message id="auto_switch.enable_description">
        <source>When the active profile reaches its session limit, switch to the next profile with usage left.</source>
        <translation>Wenn das aktive Profil sein Sitzungslimit erreicht, zum nächsten Profil mit verbleibender Nutzung wechseln.</translation>
    </message>
    <message id="auto_switch.title">
        <source>Automatic Switching</source>
        <translation>Automatischer Wechsel</translation>
    </message>
    <message id="auto_switch.subtitle">
        <source>Move to another profile when one runs out.</source>
        <translation>Zu einem anderen Profil wechseln, wenn eines ausgeschöpft ist.</translation>
    </message>
    <message id="notifications.custom_placeholder">
        <source>e.g. 80</source>
        <translation>z. B. 80</translation>
    </message>
    <message id="notifications.custom_add">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="notifications.custom_threshold">
        <source>Custom alert</source>
        <translation>Eigene Warnung</translation>
    </message>
    <message id="notifications.sound">
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message id="notifications.sound.default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="notifications.sound.none">
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message id="notifications.sound.preview">
        <source>Preview sound</source>
        <translation>Ton anhören</translation>
    </message>
    <message id="profiles.cli_synced">
        <source>CLI synced</source>
        <translation>CLI synchronisiert</translation>
    </message>
    <message id="profiles.created">
        <source>Created</source>
        <translation>Angelegt</translation>
    </message>
    <message id="profiles.delete_confirm">
        <source>Are you sure you want to delete &quot;%1&quot;? Its saved credentials and usage history are removed too.</source>
        <translation>Möchten Sie „%1“ wirklich löschen? Die gespeicherten Zugangsdaten und der Nutzungsverlauf werden ebenfalls entfernt.</translation>
    </message>
    <message id="profiles.active_badge">
        <source>ACTIVE</source>
        <translation>AKTIV</translation>
    </message>
    <message id="Profile Name">
        <source>Profile Name</source>
        <translation>Profilname</translation>
    </message>
    <message id="profiles.rename">
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message id="Business context (team, cost center, feature, …)">
        <source>Business context (team, cost center, feature, …)</source>
        <translation>Geschäftskontext (Team, Kostenstelle, Feature …)</translation>
    </message>
    <message id="profiles.activate">
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message id="profiles.delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="common.delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="profiles.delete_title">
        <source>Delete Profile</source>
        <translation>Profil löschen</translation>
    </message>
    <message id="Business Context for %1">
        <source>Business Context for %1</source>
        <translation>Geschäftskontext für %1</translation>
    </message>
    <message id="ACTIVE">
        <source>ACTIVE</source>
        <translation>AKTIV</translation>
    </message>
    <message id="context.explanation">
        <source>These key-value pairs are sent to the proxy as the &lt;code&gt;static_profile&lt;/code&gt; hint whenever this profile is active. Use them to attribute cost to a team, cost center, feature, or any other dimension.</source>
        <translation>Diese Schlüssel-Wert-Paare werden als Hinweis &lt;code&gt;static_profile&lt;/code&gt; an den Proxy gesendet, solange dieses Profil aktiv ist. Damit ordnen Sie Kosten einem Team, einer Kostenstelle, einem Feature oder jeder anderen Dimension zu.</translation>
    </message>
    <message id="Add">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="Add Suggested">
        <source>Add Suggested</source>
        <translation>Vorschlag hinzufügen</translation>
    </message>
    <message id="Saving will restart the proxy briefly so the new context takes effect.">
        <source>Saving will restart the proxy briefly so the new context takes effect.</source>
        <translation>Beim Speichern wird der Proxy kurz neu gestartet, damit der neue Kontext wirksam wird.</translation>
    </message>
    <message id="key (e.g. team)">
        <source>key (e.g. team)</source>
        <translation>Schlüssel (z. B. team)</translation>
    </message>
    <message id="value">
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message id="history.title">
        <source>Usage History</source>
        <translation>Nutzungsverlauf</translation>
    </message>
    <message id="history.subtitle">
        <source>How this profile&apos;s usage developed</source>
        <translation>Wie sich die Nutzung dieses Profils entwickelt hat</translation>
    </message>
    <message id="history.time_scale.5_hours">
        <source>5 Hours</source>
        <translation>5 Stunden</translation>
    </message>
    <message id="history.time_scale.24_hours">
        <source>24 Hours</source>
        <translation>24 Stunden</translation>
    </message>
    <message id="history.time_scale.7_days">
        <source>7 Days</source>
        <translation>7 Tage</translation>
    </message>
    <message id="history.time_scale.30_days">
        <source>30 Days</source>
        <translation>30 Tage</translation>
    </message>
    <message id="history.chart.api_billing">
        <source>API Billing</source>
        <translation>API-Abrechnung</translation>
    </message>
    <message id="history.export.title">
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message id="history.export.json">
        <source>Export as JSON</source>
        <translation>Als JSON exportieren</translation>
    </message>
    <message id="history.export.csv">
        <source>Export as CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message id="history.no_profile">
        <source>No active profile</source>
        <translation>Kein aktives Profil</translation>
    </message>
    <message id="uninstall.preflight.title">
        <source>Uninstall Spendlark?</source>
        <translation>Spendlark deinstallieren?</translation>
    </message>
    <message id="uninstall.preflight.intro">
        <source>This will remove:</source>
        <translation>Folgendes wird entfernt:</translation>
    </message>
    <message id="uninstall.preflight.certificate">
        <source>The Spendlark CA certificate</source>
        <translation>Das CA-Zertifikat von Spendlark</translation>
    </message>
    <message id="uninstall.preflight.extension">
        <source>The Spendlark network extension</source>
        <translation>Die Netzwerkerweiterung von Spendlark</translation>
    </message>
    <message id="uninstall.preflight.secrets">
        <source>All Spendlark keyring secrets</source>
        <translation>Alle Geheimnisse von Spendlark im Schlüsselbund</translation>
    </message>
    <message id="uninstall.preflight.data">
        <source>All Spendlark data and preferences</source>
        <translation>Alle Daten und Einstellungen von Spendlark</translation>
    </message>
    <message id="uninstall.preflight.reboot">
        <source>The network extension stops as soon as it is deactivated.</source>
        <translation>Die Netzwerkerweiterung stoppt, sobald sie deaktiviert ist.</translation>
    </message>
    <message id="uninstall.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="uninstall.confirm">
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message id="uninstall.progress.title">
        <source>Uninstalling Spendlark…</source>
        <translation>Spendlark wird deinstalliert …</translation>
    </message>
    <message id="uninstall.quit">
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message id="uninstall.summary.commandCaption">
        <source>To finish removing the network extension, run this in a terminal:</source>
        <translation>Um die Netzwerkerweiterung vollständig zu entfernen, führen Sie dies in einem Terminal aus:</translation>
    </message>
    <message id="uninstall.window.title">
        <source>Uninstall Spendlark</source>
        <translation>Spendlark deinstallieren</translation>
    </message>
    <message id="setup.step.get_session_key">
        <source>Connect your Claude account</source>
        <translation>Ihr Claude-Konto verbinden</translation>
    </message>
    <message id="setup.step.get_session_key.description">
        <source>Spendlark reads your Claude usage with your browser session key. It stays in your keyring.</source>
        <translation>Spendlark liest Ihre Claude-Nutzung mit dem Sitzungsschlüssel Ihres Browsers. Er bleibt in Ihrem Schlüsselbund.</translation>
    </message>
    <message id="setup.open_claude_ai">
        <source>Open Claude.ai</source>
        <translation>Claude.ai öffnen</translation>
    </message>
    <message id="setup.instruction.step1">
        <source>Open Claude.ai in your browser and sign in.</source>
        <translation>Öffnen Sie Claude.ai in Ihrem Browser und melden Sie sich an.</translation>
    </message>
    <message id="setup.instruction.step2">
        <source>Open the browser&apos;s developer tools and find the site&apos;s cookies.</source>
        <translation>Öffnen Sie die Entwicklerwerkzeuge des Browsers und suchen Sie die Cookies der Website.</translation>
    </message>
    <message id="setup.instruction.step3">
        <source>Copy the value of the cookie named sessionKey.</source>
        <translation>Kopieren Sie den Wert des Cookies namens sessionKey.</translation>
    </message>
    <message id="setup.instruction.step4">
        <source>Paste it below and press Test Connection.</source>
        <translation>Fügen Sie ihn unten ein und klicken Sie auf „Verbindung testen“.</translation>
    </message>
    <message id="personal.placeholder_session_key">
        <source>sk-ant-sid01-…</source>
        <translation>sk-ant-sid01-…</translation>
    </message>
    <message id="setup.paste_session_key">
        <source>Paste the whole key; it is checked before anything is sent.</source>
        <translation>Fügen Sie den ganzen Schlüssel ein; er wird geprüft, bevor etwas gesendet wird.</translation>
    </message>
    <message id="setup.skip_login">
        <source>Skip for now</source>
        <translation>Vorerst überspringen</translation>
    </message>
    <message id="setup.hide_instructions">
        <source>Hide Instructions</source>
        <translation>Anleitung ausblenden</translation>
    </message>
    <message id="setup.show_instructions">
        <source>Show Instructions</source>
        <translation>Anleitung anzeigen</translation>
    </message>
    <message id="wizard.select_org_title">
        <source>Your session key can see these organizations.</source>
        <translation>Ihr Sitzungsschlüssel hat Zugriff auf diese Organisationen.</translation>
    </message>
    <message id="wizard.select_org_subtitle">
        <source>Pick the one whose usage Spendlark should track.</source>
        <translation>Wählen Sie die Organisation, deren Nutzung Spendlark verfolgen soll.</translation>
    </message>
    <message id="wizard.config_summary">
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message id="setup.skip_login.summary">
        <source>Claude sign-in skipped. You can add it later in Settings.</source>
        <translation>Claude-Anmeldung übersprungen. Sie können sie später in den Einstellungen hinzufügen.</translation>
    </message>
    <message id="wizard.organization_id">
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message id="setup.auto_start_session">
        <source>Start Claude sessions automatically</source>
        <translation>Claude-Sitzungen automatisch starten</translation>
    </message>
    <message id="session.beta_badge">
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
    <message id="setup.auto_start_session.description">
        <source>When your Claude session window has ended, Spendlark sends a tiny message to start the next one, so its reset time is known.</source>
        <translation>Wenn Ihr Claude-Sitzungsfenster abgelaufen ist, sendet Spendlark eine winzige Nachricht, um das nächste zu starten, damit dessen Zurücksetzungszeit bekannt ist.</translation>
    </message>
    <message id="setup.enable_auto_start">
        <source>Enable auto-start</source>
        <translation>Autostart aktivieren</translation>
    </message>
    <message id="Managed by your organization.">
        <source>Managed by your organization.</source>
        <translation>Von Ihrer Organisation verwaltet.</translation>
    </message>
    <message id="Your Spendlark API key is already configured.">
        <source>Your Spendlark API key is already configured.</source>
        <translation>Ihr Spendlark-API-Schlüssel ist bereits eingerichtet.</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message id="Enter your Spendlark ingest API key to start shipping telemetry. You can skip this and configure it later in Settings.">
        <source>Enter your Spendlark ingest API key to start shipping telemetry. You can skip this and configure it later in Settings.</source>
        <translation>Geben Sie Ihren Spendlark-Ingest-API-Schlüssel ein, um mit dem Senden der Telemetrie zu beginnen. Sie können dies überspringen und später in den Einstellungen einrichten.</translation>
    </message>
    <message id="Ingest API Key">
        <source>Ingest API Key</source>
        <translation>Ingest-API-Schlüssel</translation>
    </message>
    <message id="Skip">
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message id="identity.select_department_placeholder">
        <source>Select your department</source>
        <translation>Abteilung auswählen</translation>
    </message>
    <message id="identity.field_invalid">
        <source>This answer isn&apos;t valid.</source>
        <translation>Diese Antwort ist ungültig.</translation>
    </message>
    <message id="identity.no_fields_for_department">
        <source>There are no questions for this department.</source>
        <translation>Für diese Abteilung gibt es keine Fragen.</translation>
    </message>
    <message id="identity.field_optional">
        <source>(optional)</source>
        <translation>(optional)</translation>
    </message>
    <message id="identity.select_placeholder">
        <source>Select…</source>
        <translation>Auswählen …</translation>
    </message>
    <message id="identity.email_domain">
        <source>@%1</source>
        <translation>@%1</translation>
    </message>
    <message id="wizard.identity_title">
        <source>About you</source>
        <translation>Über Sie</translation>
    </message>
    <message id="wizard.identity_subtitle">
        <source>Your organization uses this to attribute AI usage. Both are optional.</source>
        <translation>Ihre Organisation ordnet damit die KI-Nutzung zu. Beide Angaben sind optional.</translation>
    </message>
    <message id="setup.cli_detected.title">
        <source>Claude Code detected</source>
        <translation>Claude Code erkannt</translation>
    </message>
    <message id="setup.cli_detected.description">
        <source>Spendlark found Claude Code signed in on this computer and can track its usage right away.</source>
        <translation>Spendlark hat ein angemeldetes Claude Code auf diesem Computer gefunden und kann dessen Nutzung sofort verfolgen.</translation>
    </message>
    <message id="setup.cli_detected.configure">
        <source>Configure More Accounts</source>
        <translation>Weitere Konten einrichten</translation>
    </message>
    <message id="setup.cli_detected.start">
        <source>Start tracking with Claude Code</source>
        <translation>Claude Code jetzt verfolgen</translation>
    </message>
    <message id="Which accounts do you want to track?">
        <source>Which accounts do you want to track?</source>
        <translation>Welche Konten möchten Sie verfolgen?</translation>
    </message>
    <message id="Pick one or both. You can add the other later from Settings.">
        <source>Pick one or both. You can add the other later from Settings.</source>
        <translation>Wählen Sie eines oder beide. Das andere können Sie später in den Einstellungen hinzufügen.</translation>
    </message>
    <message id="Sign in to ChatGPT">
        <source>Sign in to ChatGPT</source>
        <translation>Bei ChatGPT anmelden</translation>
    </message>
    <message id="Signed in">
        <source>Signed in</source>
        <translation>Angemeldet</translation>
    </message>
    <message id="wizard.migration_failed">
        <source>Migration failed: %1</source>
        <translation>Migration fehlgeschlagen: %1</translation>
    </message>
    <message id="wizard.migration_success" numerus="yes">
        <source>Migrated %n setting(s) from the earlier installation</source>
        <translation>
            <numerusform>%n Einstellung aus der früheren Installation übernommen</numerusform>
            <numerusform>%n Einstellungen aus der früheren Installation übernommen</numerusform>
        </translation>
    </message>
    <message id="wizard.migration_skipped">
        <source>Migration skipped</source>
        <translation>Migration übersprungen</translation>
    </message>
    <message id="setup.cli_detecting">
        <source>Looking for Claude Code…</source>
        <translation>Suche nach Claude Code …</translation>
    </message>
    <message id="setup.welcome.title">
        <source>Welcome to Spendlark</source>
        <translation>Willkommen bei Spendlark</translation>
    </message>
    <message id="setup.welcome.subtitle">
        <source>Let&apos;s set up what Spendlark tracks for you.</source>
        <translation>Legen wir fest, was Spendlark für Sie verfolgt.</translation>
    </message>
    <message id="wizard.claude_code_info_title">
        <source>Claude Code is signed in on this computer</source>
        <translation>Claude Code ist auf diesem Computer angemeldet</translation>
    </message>
    <message id="wizard.claude_code_info_description">
        <source>Spendlark can track Claude Code without any further setup. Skip the steps below to use it as it is.</source>
        <translation>Spendlark kann Claude Code ohne weitere Einrichtung verfolgen. Überspringen Sie die folgenden Schritte, um es so zu verwenden.</translation>
    </message>
    <message id="wizard.claude_code_skip_setup">
        <source>Skip Setup</source>
        <translation>Einrichtung überspringen</translation>
    </message>
    <message id="wizard.migrate_old_data">
        <source>Bring over your earlier data</source>
        <translation>Frühere Daten übernehmen</translation>
    </message>
    <message id="wizard.migrate_description_short">
        <source>Import the settings of an earlier Spendlark installation.</source>
        <translation>Die Einstellungen einer früheren Spendlark-Installation importieren.</translation>
    </message>
    <message id="wizard.migrate_button">
        <source>Migrate</source>
        <translation>Übernehmen</translation>
    </message>
    <message id="wizard.skip_migration">
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message id="cleanup.summary.areas" numerus="yes">
        <source>%n area(s)</source>
        <translation>
            <numerusform>%n Bereich</numerusform>
            <numerusform>%n Bereichen</numerusform>
        </translation>
    </message>
    <message id="date.remaining.days" numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_seconds" numerus="yes">
        <source>in %n second(s)</source>
        <translation>
            <numerusform>in %n Sekunde</numerusform>
            <numerusform>in %n Sekunden</numerusform>
        </translation>
    </message>
    <message id="date.relative.seconds_ago" numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>vor %n Sekunde</numerusform>
            <numerusform>vor %n Sekunden</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_minutes" numerus="yes">
        <source>in %n minute(s)</source>
        <translation>
            <numerusform>in %n Minute</numerusform>
            <numerusform>in %n Minuten</numerusform>
        </translation>
    </message>
    <message id="date.relative.minutes_ago" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_hours" numerus="yes">
        <source>in %n hour(s)</source>
        <translation>
            <numerusform>in %n Stunde</numerusform>
            <numerusform>in %n Stunden</numerusform>
        </translation>
    </message>
    <message id="date.relative.hours_ago" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_days" numerus="yes">
        <source>in %n day(s)</source>
        <translation>
            <numerusform>in %n Tag</numerusform>
            <numerusform>in %n Tagen</numerusform>
        </translation>
    </message>
    <message id="date.relative.days_ago" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_weeks" numerus="yes">
        <source>in %n week(s)</source>
        <translation>
            <numerusform>in %n Woche</numerusform>
            <numerusform>in %n Wochen</numerusform>
        </translation>
    </message>
    <message id="date.relative.weeks_ago" numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>vor %n Woche</numerusform>
            <numerusform>vor %n Wochen</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_months" numerus="yes">
        <source>in %n month(s)</source>
        <translation>
            <numerusform>in %n Monat</numerusform>
            <numerusform>in %n Monaten</numerusform>
        </translation>
    </message>
    <message id="date.relative.months_ago" numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>vor %n Monat</numerusform>
            <numerusform>vor %n Monaten</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_years" numerus="yes">
        <source>in %n year(s)</source>
        <translation>
            <numerusform>in %n Jahr</numerusform>
            <numerusform>in %n Jahren</numerusform>
        </translation>
    </message>
    <message id="date.relative.years_ago" numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>vor %n Jahr</numerusform>
            <numerusform>vor %n Jahren</numerusform>
        </translation>
    </message>
    <message id="debug.shipper.events" numerus="yes">
        <source>%n event(s)</source>
        <translation>
            <numerusform>%n Ereignis</numerusform>
            <numerusform>%n Ereignisse</numerusform>
        </translation>
    </message>
    <message id="wizard.found_organizations" numerus="yes">
        <source>Found %n organization(s)</source>
        <translation>
            <numerusform>%n Organisation gefunden</numerusform>
            <numerusform>%n Organisationen gefunden</numerusform>
        </translation>
    </message>
    <message id="wizard.connection_success" numerus="yes">
        <source>Connection successful! Found %n organization(s)</source>
        <translation>
            <numerusform>Verbindung erfolgreich! %n Organisation gefunden</numerusform>
            <numerusform>Verbindung erfolgreich! %n Organisationen gefunden</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.shipped" numerus="yes">
        <source>%n shipped</source>
        <translation>
            <numerusform>%n gesendet</numerusform>
            <numerusform>%n gesendet</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.pending" numerus="yes">
        <source>%n pending</source>
        <translation>
            <numerusform>%n ausstehend</numerusform>
            <numerusform>%n ausstehend</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.failed" numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message id="gateway.rules.summary.headers_set" numerus="yes">
        <source>%n header(s) set</source>
        <translation>
            <numerusform>%n Header gesetzt</numerusform>
            <numerusform>%n Header gesetzt</numerusform>
        </translation>
    </message>
    <message id="gateway.rules.summary.headers_removed" numerus="yes">
        <source>%n header(s) removed</source>
        <translation>
            <numerusform>%n Header entfernt</numerusform>
            <numerusform>%n Header entfernt</numerusform>
        </translation>
    </message>
    <message id="budget.key_summary" numerus="yes">
        <source>%1 • %n req(s) • %2</source>
        <translation>
            <numerusform>%1 • %n Anfr. • %2</numerusform>
            <numerusform>%1 • %n Anfr. • %2</numerusform>
        </translation>
    </message>
    <message id="error.alert.open_settings">
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message id="error.alert.copy_code">
        <source>Copy Error Code</source>
        <translation>Fehlercode kopieren</translation>
    </message>
    <message id="error.alert.code">
        <source>Error Code: %1</source>
        <translation>Fehlercode: %1</translation>
    </message>
    <message id="error.alert.details">
        <source>Details: %1</source>
        <translation>Details: %1</translation>
    </message>
    <message id="date.reset.today">
        <source>Today %1</source>
        <translation>Heute %1</translation>
    </message>
    <message id="date.reset.tomorrow">
        <source>Tomorrow %1</source>
        <translation>Morgen %1</translation>
    </message>
    <message id="date.reset.day_pattern">
        <source>MMM d</source>
        <translation>d. MMM</translation>
    </message>
    <message id="date.reset.day_time">
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message id="date.remaining.reset_now">
        <source>Reset now</source>
        <translation>Jetzt zurückgesetzt</translation>
    </message>
    <message id="date.remaining.under_minute">
        <source>&lt; 1m</source>
        <translation>&lt; 1 Min.</translation>
    </message>
    <message id="date.remaining.minutes">
        <source>%1m</source>
        <translation>%1 Min.</translation>
    </message>
    <message id="date.remaining.hours">
        <source>%1h</source>
        <translation>%1 Std.</translation>
    </message>
    <message id="date.remaining.hours_minutes">
        <source>%1h %2m</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message id="date.remaining.days_hours">
        <source>%1d %2h</source>
        <translation>%1 T. %2 Std.</translation>
    </message>
    <message id="date.remaining.under_hour_short">
        <source>→&lt;1H</source>
        <translation>→&lt;1 Std.</translation>
    </message>
    <message id="date.remaining.hours_short">
        <source>→%1H</source>
        <translation>→%1 Std.</translation>
    </message>
    <message id="date.relative.now">
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message id="date.relative.tomorrow">
        <source>tomorrow</source>
        <translation>morgen</translation>
    </message>
    <message id="date.relative.yesterday">
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message id="date.relative.next_week">
        <source>next week</source>
        <translation>nächste Woche</translation>
    </message>
    <message id="date.relative.last_week">
        <source>last week</source>
        <translation>letzte Woche</translation>
    </message>
    <message id="date.relative.next_month">
        <source>next month</source>
        <translation>nächsten Monat</translation>
    </message>
    <message id="date.relative.last_month">
        <source>last month</source>
        <translation>letzten Monat</translation>
    </message>
    <message id="date.relative.next_year">
        <source>next year</source>
        <translation>nächstes Jahr</translation>
    </message>
    <message id="date.relative.last_year">
        <source>last year</source>
        <translation>letztes Jahr</translation>
    </message>
    <message id="popover.status.unknown_description">
        <source>Status Unknown</source>
        <translation>Status unbekannt</translation>
    </message>
    <message id="popover.spend.today">
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message id="notification.session_info.title">
        <source>Usage Info</source>
        <translation>Nutzungsinfo</translation>
    </message>
    <message id="notification.session_key_expiring.title">
        <source>API Session Expiring</source>
        <translation>API-Sitzung läuft ab</translation>
    </message>
    <message id="notification.resets">
        <source>Resets %1</source>
        <translation>Wird %1 zurückgesetzt</translation>
    </message>
    <message id="notification.session_info.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>Sie haben %1 Ihres Sitzungslimits genutzt. %2</translation>
    </message>
    <message id="notification.session_key_expiring.message">
        <source>Your API session key expires %1. Please re-authenticate to avoid interruption.</source>
        <translation>Ihr API-Sitzungsschlüssel läuft %1 ab. Bitte melden Sie sich erneut an, um Unterbrechungen zu vermeiden.</translation>
    </message>
    <message id="notification.session_key_expiring.soon">
        <source>Your API session key expires soon. Please re-authenticate to avoid interruption.</source>
        <translation>Ihr API-Sitzungsschlüssel läuft bald ab. Bitte melden Sie sich erneut an, um Unterbrechungen zu vermeiden.</translation>
    </message>
    <message id="notification.refresh_success.title">
        <source>Spendlark Updated</source>
        <translation>Spendlark aktualisiert</translation>
    </message>
    <message id="notification.refresh_success.message">
        <source>Successfully loaded usage data</source>
        <translation>Nutzungsdaten erfolgreich geladen</translation>
    </message>
    <message id="notification.claude_status.recovered">
        <source>Claude API Recovered</source>
        <translation>Claude API wieder verfügbar</translation>
    </message>
    <message id="notification.claude_status.changed">
        <source>Claude API Status Change</source>
        <translation>Statusänderung der Claude API</translation>
    </message>
    <message id="notification.cert_health.title">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="notification.cert_health.attention">
        <source>AI telemetry isn&apos;t being captured. Click to fix.</source>
        <translation>KI-Telemetrie wird nicht erfasst. Zum Beheben klicken.</translation>
    </message>
    <message id="notification.cert_health.recovered">
        <source>AI telemetry is being captured again. Click to see next steps.</source>
        <translation>KI-Telemetrie wird wieder erfasst. Für die nächsten Schritte klicken.</translation>
    </message>
    <message id="chatgpt.usage.no_data">
        <source>No usage data yet. Spendlark checks again shortly.</source>
        <translation>Noch keine Nutzungsdaten. Spendlark prüft in Kürze erneut.</translation>
    </message>
    <message id="chatgpt.usage.no_limit">
        <source>No spending limit is set on this account, so there&apos;s no balance to show.</source>
        <translation>Für dieses Konto ist kein Ausgabenlimit festgelegt, daher gibt es kein Guthaben anzuzeigen.</translation>
    </message>
    <message id="chatgpt.usage.windows">
        <source>Usage windows are shown in the Spendlark menu.</source>
        <translation>Nutzungsfenster werden im Spendlark-Menü angezeigt.</translation>
    </message>
    <message id="chatgpt.usage.no_codex">
        <source>You&apos;re signed in, but this seat doesn&apos;t have Codex access, so there&apos;s no usage to show.</source>
        <translation>Sie sind angemeldet, aber dieser Platz hat keinen Codex-Zugang, daher gibt es keine Nutzung anzuzeigen.</translation>
    </message>
    <message id="chatgpt.usage.expired">
        <source>Your ChatGPT session expired. Sign in again.</source>
        <translation>Ihre ChatGPT-Sitzung ist abgelaufen. Melden Sie sich erneut an.</translation>
    </message>
    <message id="chatgpt.usage.unreachable">
        <source>ChatGPT is temporarily unreachable. Spendlark will try again shortly.</source>
        <translation>ChatGPT ist vorübergehend nicht erreichbar. Spendlark versucht es in Kürze erneut.</translation>
    </message>
    <message id="chatgpt.usage.credit_balance">
        <source>Credit balance is shown in the Spendlark menu.</source>
        <translation>Das Guthaben wird im Spendlark-Menü angezeigt.</translation>
    </message>
    <message id="appearance.metric.session">
        <source>Session Usage</source>
        <translation>Sitzungsnutzung</translation>
    </message>
    <message id="appearance.metric.week">
        <source>Week Usage</source>
        <translation>Wochennutzung</translation>
    </message>
    <message id="appearance.metric.api">
        <source>API Key Spend</source>
        <translation>API-Schlüssel-Ausgaben</translation>
    </message>
    <message id="appearance.metric.local_spend">
        <source>Spend</source>
        <translation>Ausgaben</translation>
    </message>
    <message id="appearance.metric.session_desc">
        <source>5-hour rolling window usage</source>
        <translation>Nutzung im rollierenden 5-Stunden-Fenster</translation>
    </message>
    <message id="appearance.metric.week_desc">
        <source>Weekly token usage (all models)</source>
        <translation>Wöchentliche Token-Nutzung (alle Modelle)</translation>
    </message>
    <message id="appearance.metric.api_desc">
        <source>Monthly API key spend (local telemetry)</source>
        <translation>Monatliche API-Schlüssel-Ausgaben (lokale Telemetrie)</translation>
    </message>
    <message id="appearance.metric.local_spend_desc">
        <source>Monthly cost (with cap) or today&apos;s spend</source>
        <translation>Monatliche Kosten (mit Limit) oder heutige Ausgaben</translation>
    </message>
    <message id="appearance.style.battery">
        <source>Battery (Classic)</source>
        <translation>Batterie (klassisch)</translation>
    </message>
    <message id="appearance.style.progress_bar">
        <source>Progress Bar</source>
        <translation>Fortschrittsbalken</translation>
    </message>
    <message id="appearance.style.percentage">
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message id="appearance.style.icon">
        <source>Icon with Bar</source>
        <translation>Symbol mit Balken</translation>
    </message>
    <message id="appearance.style.compact">
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message id="appearance.week_mode.percentage">
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message id="appearance.week_mode.tokens">
        <source>Token Count</source>
        <translation>Token-Anzahl</translation>
    </message>
    <message id="appearance.week_mode.percentage_desc">
        <source>Show as percentage (e.g., 60%)</source>
        <translation>Als Prozentwert anzeigen (z. B. 60 %)</translation>
    </message>
    <message id="appearance.week_mode.tokens_desc">
        <source>Show token numbers (e.g., 600K/1M)</source>
        <translation>Token-Zahlen anzeigen (z. B. 600K/1M)</translation>
    </message>
    <message id="appearance.api_mode.remaining">
        <source>Remaining Credits</source>
        <translation>Verbleibendes Guthaben</translation>
    </message>
    <message id="appearance.api_mode.used">
        <source>Used Amount</source>
        <translation>Verbrauchter Betrag</translation>
    </message>
    <message id="appearance.api_mode.both">
        <source>Both (Used / Total)</source>
        <translation>Beides (verbraucht / gesamt)</translation>
    </message>
    <message id="appearance.api_mode.remaining_desc">
        <source>Show only remaining credits</source>
        <translation>Nur verbleibendes Guthaben anzeigen</translation>
    </message>
    <message id="appearance.api_mode.used_desc">
        <source>Show only amount spent</source>
        <translation>Nur ausgegebenen Betrag anzeigen</translation>
    </message>
    <message id="appearance.api_mode.both_desc">
        <source>Show both used and total</source>
        <translation>Verbrauch und Gesamtbetrag anzeigen</translation>
    </message>
    <message id="network.error.refused">
        <source>Could not connect to the server.</source>
        <translation>Keine Verbindung zum Server möglich.</translation>
    </message>
    <message id="network.error.host_not_found">
        <source>A server with the specified hostname could not be found.</source>
        <translation>Ein Server mit dem angegebenen Hostnamen wurde nicht gefunden.</translation>
    </message>
    <message id="network.error.timed_out">
        <source>The request timed out.</source>
        <translation>Zeitüberschreitung bei der Anfrage.</translation>
    </message>
    <message id="network.error.connection_lost">
        <source>The network connection was lost.</source>
        <translation>Die Netzwerkverbindung wurde unterbrochen.</translation>
    </message>
    <message id="network.error.ssl">
        <source>An SSL error has occurred and a secure connection to the server cannot be made.</source>
        <translation>Ein SSL-Fehler ist aufgetreten; eine sichere Verbindung zum Server ist nicht möglich.</translation>
    </message>
    <message id="network.error.offline">
        <source>The Internet connection appears to be offline.</source>
        <translation>Die Internetverbindung scheint getrennt zu sein.</translation>
    </message>
    <message id="network.error.failed">
        <source>The request failed.</source>
        <translation>Die Anfrage ist fehlgeschlagen.</translation>
    </message>
    <message id="chatgpt.signin.declined">
        <source>ChatGPT declined the sign-in (%1).</source>
        <translation>ChatGPT hat die Anmeldung abgelehnt (%1).</translation>
    </message>
    <message id="chatgpt.signin.no_codex">
        <source>This workspace doesn&apos;t have Codex enabled, so ChatGPT usage isn&apos;t available here.</source>
        <translation>In diesem Arbeitsbereich ist Codex nicht aktiviert, daher ist die ChatGPT-Nutzung hier nicht verfügbar.</translation>
    </message>
    <message id="chatgpt.signin.exchange_failed">
        <source>ChatGPT couldn&apos;t complete the sign-in. Try again shortly.</source>
        <translation>ChatGPT konnte die Anmeldung nicht abschließen. Versuchen Sie es in Kürze erneut.</translation>
    </message>
    <message id="chatgpt.signin.unreachable">
        <source>ChatGPT is temporarily unreachable. Try again shortly.</source>
        <translation>ChatGPT ist vorübergehend nicht erreichbar. Versuchen Sie es in Kürze erneut.</translation>
    </message>
    <message id="chatgpt.signin.ports">
        <source>Spendlark couldn&apos;t listen for the sign-in. Finish any Codex sign-in running in your terminal, then try again.</source>
        <translation>Spendlark konnte nicht auf die Anmeldung warten. Schließen Sie eine laufende Codex-Anmeldung im Terminal ab und versuchen Sie es dann erneut.</translation>
    </message>
    <message id="chatgpt.signin.timed_out">
        <source>The sign-in wasn&apos;t finished in time. Try again when you&apos;re ready.</source>
        <translation>Die Anmeldung wurde nicht rechtzeitig abgeschlossen. Versuchen Sie es erneut, wenn Sie bereit sind.</translation>
    </message>
    <message id="chatgpt.signin.state_mismatch">
        <source>That sign-in couldn&apos;t be verified. Start again from here rather than from an old browser tab.</source>
        <translation>Diese Anmeldung konnte nicht überprüft werden. Beginnen Sie hier neu statt in einem alten Browser-Tab.</translation>
    </message>
    <message id="chatgpt.signin.cancelled">
        <source>Sign-in cancelled.</source>
        <translation>Anmeldung abgebrochen.</translation>
    </message>
    <message id="chatgpt.signin.failed">
        <source>The sign-in failed.</source>
        <translation>Die Anmeldung ist fehlgeschlagen.</translation>
    </message>
    <message id="claude.error.network">
        <source>Network error: %1</source>
        <translation>Netzwerkfehler: %1</translation>
    </message>
    <message id="claude.error.server">
        <source>Server error: HTTP %1</source>
        <translation>Serverfehler: HTTP %1</translation>
    </message>
    <message id="claude.error.no_session_key">
        <source>No session key found. Please configure your Claude session key.</source>
        <translation>Kein Sitzungsschlüssel gefunden. Bitte richten Sie Ihren Claude-Sitzungsschlüssel ein.</translation>
    </message>
    <message id="claude.error.invalid_session_key">
        <source>Invalid session key format.</source>
        <translation>Ungültiges Format des Sitzungsschlüssels.</translation>
    </message>
    <message id="claude.error.invalid_response">
        <source>Invalid response from Claude API.</source>
        <translation>Ungültige Antwort der Claude API.</translation>
    </message>
    <message id="claude.error.unauthorized">
        <source>Unauthorized. Your session key may have expired.</source>
        <translation>Nicht autorisiert. Ihr Sitzungsschlüssel ist möglicherweise abgelaufen.</translation>
    </message>
    <message id="claude.error.connect">
        <source>Failed to connect to Claude API</source>
        <translation>Verbindung zur Claude API fehlgeschlagen</translation>
    </message>
    <message id="claude.error.connect.suggestion">
        <source>Please check your internet connection and try again</source>
        <translation>Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut</translation>
    </message>
    <message id="claude.error.unauthorized.suggestion">
        <source>Please update your session key in Settings</source>
        <translation>Bitte aktualisieren Sie Ihren Sitzungsschlüssel in den Einstellungen</translation>
    </message>
    <message id="claude.error.rate_limited">
        <source>Rate limited by Claude API</source>
        <translation>Von der Claude API gedrosselt</translation>
    </message>
    <message id="claude.error.rate_limited.suggestion">
        <source>Please wait a few minutes before trying again</source>
        <translation>Bitte warten Sie einige Minuten, bevor Sie es erneut versuchen</translation>
    </message>
    <message id="claude.error.server_error">
        <source>Claude API server error</source>
        <translation>Serverfehler der Claude API</translation>
    </message>
    <message id="claude.error.server_error.suggestion">
        <source>Please try again later</source>
        <translation>Bitte versuchen Sie es später erneut</translation>
    </message>
    <message id="claude.error.unexpected">
        <source>Unexpected API response</source>
        <translation>Unerwartete API-Antwort</translation>
    </message>
    <message id="claude.error.no_organizations">
        <source>No organizations found</source>
        <translation>Keine Organisationen gefunden</translation>
    </message>
    <message id="claude.error.no_organizations.suggestion">
        <source>Please ensure your Claude account has access to organizations</source>
        <translation>Bitte stellen Sie sicher, dass Ihr Claude-Konto Zugriff auf Organisationen hat</translation>
    </message>
    <message id="claude.error.parse_organizations">
        <source>Failed to parse organizations</source>
        <translation>Organisationen konnten nicht gelesen werden</translation>
    </message>
    <message id="claude.error.oauth">
        <source>OAuth Messages API request failed</source>
        <translation>Anfrage an die OAuth Messages API fehlgeschlagen</translation>
    </message>
    <message id="claude.error.oauth.suggestion">
        <source>Please re-sync your CLI account in Settings</source>
        <translation>Bitte synchronisieren Sie Ihr CLI-Konto in den Einstellungen erneut</translation>
    </message>
    <message id="cli.error.write_failed">
        <source>Failed to write credentials to %1 (status: %2).</source>
        <translation>Anmeldedaten konnten nicht nach %1 geschrieben werden (Status: %2).</translation>
    </message>
    <message id="cli.error.no_credentials">
        <source>No Claude Code credentials found in %1. Please log in to Claude Code first.</source>
        <translation>Keine Claude-Code-Anmeldedaten in %1 gefunden. Bitte melden Sie sich zuerst bei Claude Code an.</translation>
    </message>
    <message id="cli.error.invalid_json">
        <source>Claude Code credentials are corrupted or invalid.</source>
        <translation>Die Claude-Code-Anmeldedaten sind beschädigt oder ungültig.</translation>
    </message>
    <message id="cli.error.no_profile_credentials">
        <source>This profile has no synced CLI account.</source>
        <translation>Dieses Profil hat kein synchronisiertes CLI-Konto.</translation>
    </message>
    <message id="claudecode.error.no_profile">
        <source>No active profile found. Please create or select a profile first.</source>
        <translation>Kein aktives Profil gefunden. Bitte legen Sie zuerst ein Profil an oder wählen Sie eines aus.</translation>
    </message>
    <message id="claudecode.error.no_session_key">
        <source>Session key not found in active profile. Please configure your session key first.</source>
        <translation>Kein Sitzungsschlüssel im aktiven Profil. Bitte richten Sie zuerst Ihren Sitzungsschlüssel ein.</translation>
    </message>
    <message id="claudecode.error.no_organization">
        <source>Organization not configured in active profile. Please select an organization in the app settings.</source>
        <translation>Keine Organisation im aktiven Profil eingerichtet. Bitte wählen Sie in den Einstellungen eine Organisation aus.</translation>
    </message>
    <message id="cert_health.outcome.capture_not_started">
        <source>Capture didn&apos;t start after setup. Restart Spendlark from the menu.</source>
        <translation>Die Erfassung ist nach der Einrichtung nicht gestartet. Starten Sie Spendlark über das Menü neu.</translation>
    </message>
    <message id="debug.cleanup.gate_note">
        <source>This file is what identifies these items as Spendlark&apos;s. Removing it without them would leave them unrecognizable to any future cleanup:

%1

They are checked and unchecked together.</source>
        <translation>Diese Datei weist diese Elemente als Spendlarks aus. Würde sie ohne sie entfernt, könnte keine spätere Bereinigung sie mehr erkennen:

%1

Sie werden gemeinsam an- und abgewählt.</translation>
    </message>
    <message id="debug.cleanup.dependent_note">
        <source>This item is only identifiable as Spendlark&apos;s because of:

%1

Keeping this item also keeps that file, so it can still be recognized later.</source>
        <translation>Dieses Element ist nur anhand folgender Datei als Spendlarks erkennbar:

%1

Wer dieses Element behält, behält auch diese Datei, damit es später noch erkannt wird.</translation>
    </message>
    <message id="debug.cleanup.title">
        <source>Legacy Artifact Cleanup</source>
        <translation>Bereinigung alter Artefakte</translation>
    </message>
    <message id="debug.cleanup.view_results">
        <source>View cleanup results</source>
        <translation>Ergebnisse der Bereinigung anzeigen</translation>
    </message>
    <message id="debug.cleanup.subtitle">
        <source>Remove artifacts from very early versions of the Spendlark app.</source>
        <translation>Artefakte sehr früher Versionen der Spendlark-App entfernen.</translation>
    </message>
    <message id="debug.cleanup.perform">
        <source>Perform Cleanup</source>
        <translation>Bereinigung durchführen</translation>
    </message>
    <message id="debug.unknown_error">
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message id="debug.db.schema_version">
        <source>Schema Version</source>
        <translation>Schema-Version</translation>
    </message>
    <message id="debug.db.total_events">
        <source>Total Events</source>
        <translation>Ereignisse gesamt</translation>
    </message>
    <message id="debug.db.file_size">
        <source>DB File Size</source>
        <translation>Größe der DB-Datei</translation>
    </message>
    <message id="debug.db.overview_title">
        <source>Database Overview</source>
        <translation>Datenbankübersicht</translation>
    </message>
    <message id="debug.db.overview_subtitle">
        <source>Local telemetry storage state</source>
        <translation>Zustand des lokalen Telemetriespeichers</translation>
    </message>
    <message id="debug.db.pending">
        <source>Pending</source>
        <translation>Ausstehend</translation>
    </message>
    <message id="debug.db.shipped">
        <source>Shipped</source>
        <translation>Gesendet</translation>
    </message>
    <message id="debug.db.failed">
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="debug.db.delivery_title">
        <source>Delivery Status</source>
        <translation>Zustellstatus</translation>
    </message>
    <message id="debug.db.delivery_subtitle">
        <source>Shipping state of captured rows</source>
        <translation>Sendestatus der erfassten Zeilen</translation>
    </message>
    <message id="debug.db.recent_title">
        <source>Recent Events</source>
        <translation>Letzte Ereignisse</translation>
    </message>
    <message id="debug.db.recent_subtitle">
        <source>Last 10 OTel outbox rows</source>
        <translation>Letzte 10 OTel-Outbox-Zeilen</translation>
    </message>
    <message id="debug.refresh">
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="debug.db.clean">
        <source>Clean</source>
        <translation>Bereinigen</translation>
    </message>
    <message id="debug.db.vacuum">
        <source>Vacuum</source>
        <translation>Komprimieren</translation>
    </message>
    <message id="debug.elapsed.hours_minutes">
        <source>%1h %2m</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message id="debug.elapsed.seconds">
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message id="debug.elapsed.minutes_seconds">
        <source>%1m %2s</source>
        <translation>%1 Min. %2 s</translation>
    </message>
    <message id="debug.step.env_cleanup">
        <source>Env Cleanup</source>
        <translation>Umgebung bereinigen</translation>
    </message>
    <message id="debug.step.proxy_runtime">
        <source>Proxy Runtime</source>
        <translation>Proxy-Laufzeit</translation>
    </message>
    <message id="debug.step.cert_generate">
        <source>Cert Generate</source>
        <translation>Zertifikat erzeugen</translation>
    </message>
    <message id="debug.step.cert_install">
        <source>Cert Install</source>
        <translation>Zertifikat installieren</translation>
    </message>
    <message id="debug.step.cert_trust">
        <source>Cert Trust</source>
        <translation>Zertifikat vertrauen</translation>
    </message>
    <message id="debug.step.ca_bundle">
        <source>CA Bundle</source>
        <translation>CA-Bündel</translation>
    </message>
    <message id="debug.step.database">
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message id="debug.step.proxy">
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message id="debug.step.shipper">
        <source>Shipper</source>
        <translation>Shipper</translation>
    </message>
    <message id="debug.step.network_extension">
        <source>Network Extension</source>
        <translation>Netzwerkerweiterung</translation>
    </message>
    <message id="debug.step.ai_interception">
        <source>AI Interception</source>
        <translation>KI-Abfangen</translation>
    </message>
    <message id="debug.init.board_title">
        <source>Infrastructure Init</source>
        <translation>Infrastruktur-Initialisierung</translation>
    </message>
    <message id="debug.init.unregister">
        <source>Unregister</source>
        <translation>Registrierung aufheben</translation>
    </message>
    <message id="debug.init.failures_title">
        <source>Failures</source>
        <translation>Fehler</translation>
    </message>
    <message id="debug.init.failures_subtitle">
        <source>Steps that need attention</source>
        <translation>Schritte, die Aufmerksamkeit brauchen</translation>
    </message>
    <message id="debug.init.failures_count">
        <source>Failures (%1)</source>
        <translation>Fehler (%1)</translation>
    </message>
    <message id="debug.history.title">
        <source>Install &amp; Upgrade History</source>
        <translation>Installations- und Aktualisierungsverlauf</translation>
    </message>
    <message id="debug.history.subtitle">
        <source>Every version this machine has run, oldest first</source>
        <translation>Jede Version, die auf diesem Rechner lief, älteste zuerst</translation>
    </message>
    <message id="debug.ne.enabled">
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message id="debug.ne.process">
        <source>NE Process</source>
        <translation>NE-Prozess</translation>
    </message>
    <message id="debug.ne.uptime">
        <source>NE Uptime</source>
        <translation>NE-Laufzeit</translation>
    </message>
    <message id="debug.ne.last_heartbeat">
        <source>Last Heartbeat</source>
        <translation>Letztes Lebenszeichen</translation>
    </message>
    <message id="debug.ne.status_title">
        <source>Extension Status</source>
        <translation>Erweiterungsstatus</translation>
    </message>
    <message id="debug.ne.status_subtitle">
        <source>System extension lifecycle and health</source>
        <translation>Lebenszyklus und Zustand der Systemerweiterung</translation>
    </message>
    <message id="debug.ne.total_flows">
        <source>Total Flows Seen</source>
        <translation>Gesehene Verbindungen gesamt</translation>
    </message>
    <message id="debug.ne.matched">
        <source>AI Provider Match</source>
        <translation>KI-Anbieter-Treffer</translation>
    </message>
    <message id="debug.ne.passed">
        <source>Passed Through</source>
        <translation>Durchgelassen</translation>
    </message>
    <message id="debug.ne.last_flow">
        <source>Last Flow</source>
        <translation>Letzte Verbindung</translation>
    </message>
    <message id="debug.ne.flows_title">
        <source>Flow Statistics</source>
        <translation>Verbindungsstatistik</translation>
    </message>
    <message id="debug.ne.flows_subtitle">
        <source>Traffic observed by the network extension (Phase 1: observe-only)</source>
        <translation>Von der Netzwerkerweiterung beobachteter Verkehr (Phase 1: nur beobachten)</translation>
    </message>
    <message id="debug.ne.bypass">
        <source>Bypass Enabled</source>
        <translation>Umgehung aktiviert</translation>
    </message>
    <message id="debug.ne.monitor_health">
        <source>Monitor Health</source>
        <translation>Monitor-Zustand</translation>
    </message>
    <message id="debug.ne.domains">
        <source>Intercepted Domains</source>
        <translation>Abgefangene Domains</translation>
    </message>
    <message id="debug.ne.config_title">
        <source>Extension Configuration</source>
        <translation>Erweiterungskonfiguration</translation>
    </message>
    <message id="debug.ne.config_subtitle">
        <source>Shared state via App Group defaults</source>
        <translation>Gemeinsamer Zustand über App-Group-Standardwerte</translation>
    </message>
    <message id="debug.ne.console_title">
        <source>Console Logging</source>
        <translation>Konsolenprotokoll</translation>
    </message>
    <message id="debug.ne.console_subtitle">
        <source>View NE logs in real time</source>
        <translation>NE-Protokolle in Echtzeit ansehen</translation>
    </message>
    <message id="debug.yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="debug.no">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="debug.running">
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message id="debug.not_running">
        <source>Not Running</source>
        <translation>Läuft nicht</translation>
    </message>
    <message id="debug.healthy">
        <source>Healthy</source>
        <translation>Intakt</translation>
    </message>
    <message id="debug.unhealthy">
        <source>Unhealthy</source>
        <translation>Gestört</translation>
    </message>
    <message id="debug.ne.using_defaults">
        <source>Using defaults</source>
        <translation>Standardwerte aktiv</translation>
    </message>
    <message id="debug.proxy.unbound">
        <source>Process restarted but did not bind the port within 5 seconds.</source>
        <translation>Der Prozess wurde neu gestartet, hat den Port aber nicht innerhalb von 5 Sekunden belegt.</translation>
    </message>
    <message id="debug.proxy.port">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="debug.proxy.uptime">
        <source>Uptime</source>
        <translation>Laufzeit</translation>
    </message>
    <message id="debug.proxy.watchdog">
        <source>Watchdog</source>
        <translation>Watchdog</translation>
    </message>
    <message id="debug.proxy.owns_port">
        <source>Owns port</source>
        <translation>Besitzt Port</translation>
    </message>
    <message id="debug.proxy.process_title">
        <source>Proxy Process</source>
        <translation>Proxy-Prozess</translation>
    </message>
    <message id="debug.proxy.process_subtitle">
        <source>Local API monitor (sl-monitor)</source>
        <translation>Lokaler API-Monitor (sl-monitor)</translation>
    </message>
    <message id="debug.proxy.log_title">
        <source>Proxy Log</source>
        <translation>Proxy-Protokoll</translation>
    </message>
    <message id="debug.proxy.log_subtitle">
        <source>Last 20 lines of proxy.log</source>
        <translation>Letzte 20 Zeilen von proxy.log</translation>
    </message>
    <message id="debug.proxy.restart">
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message id="debug.stopped">
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message id="debug.proxy.unhealthy_fails">
        <source>Unhealthy (fails: %1)</source>
        <translation>Gestört (Fehler: %1)</translation>
    </message>
    <message id="debug.proxy.owns_port_yes">
        <source>Yes (current build)</source>
        <translation>Ja (aktuelle Version)</translation>
    </message>
    <message id="debug.shipper.delivered">
        <source>Delivered</source>
        <translation>Zugestellt</translation>
    </message>
    <message id="debug.shipper.last_delivery">
        <source>Last Delivery</source>
        <translation>Letzte Zustellung</translation>
    </message>
    <message id="debug.shipper.last_error">
        <source>Last Error</source>
        <translation>Letzter Fehler</translation>
    </message>
    <message id="debug.shipper.status_title">
        <source>Shipper Status</source>
        <translation>Shipper-Status</translation>
    </message>
    <message id="debug.shipper.status_subtitle">
        <source>Telemetry delivery to Spendlark</source>
        <translation>Zustellung der Telemetrie an Spendlark</translation>
    </message>
    <message id="debug.shipper.total">
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message id="debug.shipper.pipeline_title">
        <source>Delivery Pipeline</source>
        <translation>Zustell-Pipeline</translation>
    </message>
    <message id="debug.shipper.pipeline_subtitle">
        <source>Current event delivery counts</source>
        <translation>Aktuelle Zustellzahlen der Ereignisse</translation>
    </message>
    <message id="debug.shipper.retry_failed_button">
        <source>Retry Failed</source>
        <translation>Fehlgeschlagene wiederholen</translation>
    </message>
    <message id="debug.tab.init">
        <source>Init</source>
        <translation>Init</translation>
    </message>
    <message id="debug.tab.database">
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message id="debug.tab.shipper">
        <source>Shipper</source>
        <translation>Shipper</translation>
    </message>
    <message id="debug.tab.proxy">
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message id="debug.tab.extension">
        <source>Extension</source>
        <translation>Erweiterung</translation>
    </message>
    <message id="debug.tab.network_log">
        <source>Network Log</source>
        <translation>Netzwerkprotokoll</translation>
    </message>
    <message id="debug.tab.history">
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message id="debug.network.duration">
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message id="kit.button.accessible">
        <source>%1 button</source>
        <translation>Schaltfläche %1</translation>
    </message>
    <message id="section.chatgpt_title">
        <source>ChatGPT</source>
        <translation>ChatGPT</translation>
    </message>
    <message id="section.spendlark_key_title">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="section.privacy_title">
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message id="section.gateway_rewrite_title">
        <source>Rewrite</source>
        <translation>Umschreiben</translation>
    </message>
    <message id="section.chatgpt_desc">
        <source>ChatGPT Enterprise or Business credit balance and usage</source>
        <translation>Guthaben und Nutzung von ChatGPT Enterprise oder Business</translation>
    </message>
    <message id="section.spendlark_key_desc">
        <source>Spendlark ingest API key for telemetry delivery</source>
        <translation>Spendlark-Ingest-API-Schlüssel für die Telemetrie-Zustellung</translation>
    </message>
    <message id="section.privacy_desc">
        <source>Control the work context attached to your AI prompts.</source>
        <translation>Steuern Sie den Arbeitskontext, der Ihren KI-Prompts beigefügt wird.</translation>
    </message>
    <message id="section.gateway_rewrite_desc">
        <source>Redirect AI provider traffic and manage the secrets your rules reference</source>
        <translation>KI-Anbieter-Verkehr umleiten und die Geheimnisse verwalten, auf die Ihre Regeln verweisen</translation>
    </message>
    <message id="section.debug_short">
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message id="section.about_short">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="settings.window.title">
        <source>Spendlark - Settings</source>
        <translation>Spendlark – Einstellungen</translation>
    </message>
    <message id="wizard.step_indicator.accessible">
        <source>Step %1 of %2: %3</source>
        <translation>Schritt %1 von %2: %3</translation>
    </message>
    <message id="menubar.badge.attention">
        <source>Spendlark — AI telemetry isn&apos;t being captured. Click for details.</source>
        <translation>Spendlark – KI-Telemetrie wird nicht erfasst. Für Details klicken.</translation>
    </message>
    <message id="menubar.badge.resolved">
        <source>Spendlark — AI telemetry is being captured again. Click for details.</source>
        <translation>Spendlark – KI-Telemetrie wird wieder erfasst. Für Details klicken.</translation>
    </message>
    <message id="cert_health.outcome.declined_in_wizard">
        <source>Setup was cancelled. Use the button below whenever you&apos;re ready.</source>
        <translation>Die Einrichtung wurde abgebrochen. Nutzen Sie die Schaltfläche unten, sobald Sie bereit sind.</translation>
    </message>
    <message id="cert_health.outcome.declined_in_popover">
        <source>Setup was cancelled. Select the option above whenever you&apos;re ready.</source>
        <translation>Die Einrichtung wurde abgebrochen. Wählen Sie die Option oben, sobald Sie bereit sind.</translation>
    </message>
    <message id="popover.checked.seconds_ago">
        <source>%1s ago</source>
        <translation>vor %1 s</translation>
    </message>
    <message id="popover.checked.minutes_ago">
        <source>%1m ago</source>
        <translation>vor %1 Min.</translation>
    </message>
    <message id="popover.checked.hours_ago">
        <source>%1h ago</source>
        <translation>vor %1 Std.</translation>
    </message>
    <message id="updates.managed_tooltip">
        <source>Updates are managed by your organization.</source>
        <translation>Aktualisierungen werden von Ihrer Organisation verwaltet.</translation>
    </message>
    <message id="appsettings.monitor_subtitle">
        <source>Status of the local API monitor (sl-monitor on port %1).</source>
        <translation>Status des lokalen API-Monitors (sl-monitor auf Port %1).</translation>
    </message>
    <message id="appsettings.proxy_title">
        <source>Enable transparent proxy</source>
        <translation>Transparenten Proxy aktivieren</translation>
    </message>
    <message id="appsettings.proxy_description">
        <source>Route AI provider traffic through the local monitor system-wide. No environment variables needed.</source>
        <translation>KI-Anbieter-Verkehr systemweit über den lokalen Monitor leiten. Keine Umgebungsvariablen nötig.</translation>
    </message>
    <message id="appsettings.extension_title">
        <source>Network Extension</source>
        <translation>Netzwerkerweiterung</translation>
    </message>
    <message id="appsettings.extension_description">
        <source>System-wide interception of AI provider traffic. Replaces the proxy environment variable approach.</source>
        <translation>Systemweites Abfangen des KI-Anbieter-Verkehrs. Ersetzt den Weg über die Proxy-Umgebungsvariable.</translation>
    </message>
    <message id="appsettings.health_title">
        <source>Monitor Health</source>
        <translation>Monitor-Zustand</translation>
    </message>
    <message id="extension.state.unknown">
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message id="extension.state.not_installed">
        <source>Not Installed</source>
        <translation>Nicht installiert</translation>
    </message>
    <message id="extension.state.pending_approval">
        <source>Pending Approval</source>
        <translation>Genehmigung ausstehend</translation>
    </message>
    <message id="extension.state.installed">
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message id="extension.state.activating">
        <source>Activating...</source>
        <translation>Wird aktiviert …</translation>
    </message>
    <message id="extension.state.active">
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message id="extension.state.deactivating">
        <source>Deactivating...</source>
        <translation>Wird deaktiviert …</translation>
    </message>
    <message id="extension.state.error">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="updates.version_unknown">
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message id="api.signin_sheet_title">
        <source>Sign in to Anthropic Console</source>
        <translation>Bei der Anthropic Console anmelden</translation>
    </message>
    <message id="common.failed_to_fetch">
        <source>Failed to fetch: %1</source>
        <translation>Abrufen fehlgeschlagen: %1</translation>
    </message>
    <message id="common.failed_to_save">
        <source>Failed to save: %1</source>
        <translation>Speichern fehlgeschlagen: %1</translation>
    </message>
    <message id="chatgpt.title">
        <source>ChatGPT</source>
        <translation>ChatGPT</translation>
    </message>
    <message id="chatgpt.subtitle">
        <source>Your ChatGPT Enterprise or Business credit balance and usage windows.</source>
        <translation>Ihr Guthaben und Ihre Nutzungsfenster bei ChatGPT Enterprise oder Business.</translation>
    </message>
    <message id="chatgpt.note_browser">
        <source>Sign-in opens your real browser, so your company&apos;s identity provider works the way it normally does.</source>
        <translation>Die Anmeldung öffnet Ihren eigenen Browser, damit der Identitätsanbieter Ihres Unternehmens wie gewohnt funktioniert.</translation>
    </message>
    <message id="chatgpt.note_privacy">
        <source>Spendlark reads your credit balance and usage windows only. It never reads your conversations.</source>
        <translation>Spendlark liest nur Ihr Guthaben und Ihre Nutzungsfenster. Ihre Unterhaltungen liest es nie.</translation>
    </message>
    <message id="chatgpt.note_codex">
        <source>Your workspace needs Codex enabled. Without it, there is no balance to show.</source>
        <translation>In Ihrem Arbeitsbereich muss Codex aktiviert sein. Sonst gibt es kein Guthaben anzuzeigen.</translation>
    </message>
    <message id="chatgpt.updated_ago">
        <source>Updated %1 ago</source>
        <translation>Vor %1 aktualisiert</translation>
    </message>
    <message id="chatgpt.account">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="chatgpt.workspace">
        <source>Workspace</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message id="chatgpt.signin_prompt">
        <source>Sign in with your ChatGPT work account to see your credit balance. Your browser will open.</source>
        <translation>Melden Sie sich mit Ihrem ChatGPT-Arbeitskonto an, um Ihr Guthaben zu sehen. Ihr Browser wird geöffnet.</translation>
    </message>
    <message id="chatgpt.account_signed_in">
        <source>Signed in through your browser</source>
        <translation>Über Ihren Browser angemeldet</translation>
    </message>
    <message id="chatgpt.account_signed_out">
        <source>Not signed in</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message id="spendlark_key.configured_ends_in">
        <source>Key configured (ends in %1)</source>
        <translation>Schlüssel eingerichtet (endet auf %1)</translation>
    </message>
    <message id="spendlark_key.not_configured">
        <source>No API key configured — telemetry delivery is paused.</source>
        <translation>Kein API-Schlüssel eingerichtet – die Telemetrie-Zustellung ist angehalten.</translation>
    </message>
    <message id="common.failed_to_delete">
        <source>Failed to delete: %1</source>
        <translation>Löschen fehlgeschlagen: %1</translation>
    </message>
    <message id="spendlark_key.title">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="spendlark_key.subtitle">
        <source>Ingest API key for shipping telemetry to the Spendlark platform.</source>
        <translation>Ingest-API-Schlüssel zum Senden der Telemetrie an die Spendlark-Plattform.</translation>
    </message>
    <message id="spendlark_key.card_title">
        <source>Ingest API Key</source>
        <translation>Ingest-API-Schlüssel</translation>
    </message>
    <message id="spendlark_key.card_subtitle">
        <source>Required for telemetry delivery. Events are queued locally until a valid key is configured.</source>
        <translation>Für die Telemetrie-Zustellung erforderlich. Ereignisse werden lokal gesammelt, bis ein gültiger Schlüssel eingerichtet ist.</translation>
    </message>
    <message id="spendlark_key.delivery_title">
        <source>Delivery Status</source>
        <translation>Zustellstatus</translation>
    </message>
    <message id="spendlark_key.delivery_subtitle">
        <source>Event delivery health from local telemetry.</source>
        <translation>Zustand der Ereigniszustellung laut lokaler Telemetrie.</translation>
    </message>
    <message id="gateway.secrets.configured">
        <source>Configured</source>
        <translation>Eingerichtet</translation>
    </message>
    <message id="gateway.secrets.configured_ends_in">
        <source>Configured (ends in %1)</source>
        <translation>Eingerichtet (endet auf %1)</translation>
    </message>
    <message id="gateway.secrets.not_set">
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message id="gateway.secrets.none_referenced">
        <source>No gateway-rewrite rule currently references a named secret.</source>
        <translation>Keine Gateway-Umschreibregel verweist derzeit auf ein benanntes Geheimnis.</translation>
    </message>
    <message id="gateway.secrets.list_subtitle">
        <source>Values referenced by your rules. Stored in the keyring on this device and never travel through your organization&apos;s policy. A rotated or newly-saved value takes effect the next time Spendlark restarts the monitor.</source>
        <translation>Werte, auf die Ihre Regeln verweisen. Sie liegen im Schlüsselbund dieses Geräts und gehen nie über die Richtlinie Ihrer Organisation. Ein erneuerter oder neu gespeicherter Wert gilt, sobald Spendlark den Monitor das nächste Mal neu startet.</translation>
    </message>
    <message id="gateway.secrets.title">
        <source>Named Secrets</source>
        <translation>Benannte Geheimnisse</translation>
    </message>
    <message id="gateway.editor.invalid_rule">
        <source>Invalid rule</source>
        <translation>Ungültige Regel</translation>
    </message>
    <message id="gateway.editor.host">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="gateway.editor.path_prefix">
        <source>Path prefix (optional)</source>
        <translation>Pfadpräfix (optional)</translation>
    </message>
    <message id="gateway.editor.match">
        <source>Match</source>
        <translation>Treffer</translation>
    </message>
    <message id="gateway.editor.destination">
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message id="gateway.editor.headers_set">
        <source>Headers to set</source>
        <translation>Zu setzende Header</translation>
    </message>
    <message id="gateway.editor.headers_remove">
        <source>Headers to remove</source>
        <translation>Zu entfernende Header</translation>
    </message>
    <message id="gateway.editor.on_error">
        <source>On error</source>
        <translation>Bei Fehler</translation>
    </message>
    <message id="gateway.rules.summary.path">
        <source>path %1</source>
        <translation>Pfad %1</translation>
    </message>
    <message id="common.failed_to_update">
        <source>Failed to update: %1</source>
        <translation>Aktualisieren fehlgeschlagen: %1</translation>
    </message>
    <message id="gateway.rules.activation_failed">
        <source>Activation failed: %1</source>
        <translation>Aktivierung fehlgeschlagen: %1</translation>
    </message>
    <message id="gateway.rules.activating">
        <source>Activating…</source>
        <translation>Wird aktiviert …</translation>
    </message>
    <message id="gateway.rules.activate">
        <source>Activate Changes</source>
        <translation>Änderungen aktivieren</translation>
    </message>
    <message id="gateway.rules.managed_subtitle">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>Von Ihrer Organisation verwaltet – durch deren Richtlinie festgelegt und hier nicht änderbar.</translation>
    </message>
    <message id="gateway.rules.empty_subtitle">
        <source>No rules configured. AI provider traffic is sent to its provider unchanged.</source>
        <translation>Keine Regeln eingerichtet. KI-Anbieter-Verkehr geht unverändert an seinen Anbieter.</translation>
    </message>
    <message id="gateway.rules.subtitle">
        <source>Rules are evaluated in order; the first match wins. Save persists a rule immediately; Activate Changes makes saved rules live.</source>
        <translation>Regeln werden der Reihe nach geprüft; der erste Treffer gilt. „Speichern“ sichert eine Regel sofort; „Änderungen aktivieren“ setzt gespeicherte Regeln in Kraft.</translation>
    </message>
    <message id="gateway.rules.redirect_title">
        <source>Redirect</source>
        <translation>Umleitung</translation>
    </message>
    <message id="gateway.rules.redirect_subtitle">
        <source>Turn redirection on or off, then Activate to apply your saved rules to the running monitor.</source>
        <translation>Schalten Sie die Umleitung ein oder aus und aktivieren Sie dann, um Ihre gespeicherten Regeln im laufenden Monitor anzuwenden.</translation>
    </message>
    <message id="gateway.rules.title">
        <source>Rewrite Rules</source>
        <translation>Umschreibregeln</translation>
    </message>
    <message id="gateway.rules.add">
        <source>Add Rule</source>
        <translation>Regel hinzufügen</translation>
    </message>
    <message id="gateway.unknown_error">
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message id="gateway.tab.rules">
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message id="gateway.title">
        <source>Rewrite</source>
        <translation>Umschreiben</translation>
    </message>
    <message id="gateway.subtitle">
        <source>Redirect matching AI provider traffic to a gateway you control, and manage the named secrets your rules reference.</source>
        <translation>Passenden KI-Anbieter-Verkehr an ein Gateway unter Ihrer Kontrolle umleiten und die benannten Geheimnisse verwalten, auf die Ihre Regeln verweisen.</translation>
    </message>
    <message id="privacy.title">
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message id="privacy.subtitle">
        <source>Control the work context Spendlark attaches to your AI prompts.</source>
        <translation>Steuern Sie den Arbeitskontext, den Spendlark Ihren KI-Prompts beifügt.</translation>
    </message>
    <message id="privacy.toggle_title">
        <source>Enhance prompts with work context</source>
        <translation>Prompts mit Arbeitskontext anreichern</translation>
    </message>
    <message id="privacy.toggle_description">
        <source>When on, Spendlark tags your AI prompts with activity, project, and ticket context for cost attribution. When off, prompts are sent unmodified. Relaunch Spendlark (or log out and back in) for a change to take effect.</source>
        <translation>Wenn aktiviert, versieht Spendlark Ihre KI-Prompts mit Aktivitäts-, Projekt- und Ticketkontext zur Kostenzuordnung. Wenn deaktiviert, werden Prompts unverändert gesendet. Starten Sie Spendlark neu (oder melden Sie sich ab und wieder an), damit eine Änderung wirkt.</translation>
    </message>
    <message id="privacy.card_title">
        <source>Prompt Context Enhancement</source>
        <translation>Prompt-Kontextanreicherung</translation>
    </message>
    <message id="privacy.card_subtitle">
        <source>Adds lightweight work context to your AI prompts so usage can be attributed for cost reporting.</source>
        <translation>Fügt Ihren KI-Prompts schlanken Arbeitskontext hinzu, damit die Nutzung für Kostenberichte zugeordnet werden kann.</translation>
    </message>
    <message id="budget.title">
        <source>Daily Spend Budget</source>
        <translation>Tägliches Ausgabenbudget</translation>
    </message>
    <message id="budget.subtitle">
        <source>Set a daily spending limit. The battery in the tray fills and changes color as you approach your budget.</source>
        <translation>Legen Sie ein tägliches Ausgabenlimit fest. Die Batterie im Infobereich füllt sich und wechselt die Farbe, je näher Sie Ihrem Budget kommen.</translation>
    </message>
    <message id="uninstall.step.remove_launch_agent">
        <source>Remove launch agent</source>
        <translation>Autostart-Dienst entfernen</translation>
    </message>
    <message id="uninstall.step.disable_launch_at_login">
        <source>Disable Launch at Login</source>
        <translation>Start bei Anmeldung deaktivieren</translation>
    </message>
    <message id="uninstall.step.stop_network_tunnel">
        <source>Stop the network tunnel</source>
        <translation>Netzwerktunnel beenden</translation>
    </message>
    <message id="uninstall.step.remove_tunnel_config">
        <source>Remove tunnel configuration</source>
        <translation>Tunnelkonfiguration entfernen</translation>
    </message>
    <message id="uninstall.step.deactivate_system_extension">
        <source>Deactivate network extension</source>
        <translation>Netzwerkerweiterung deaktivieren</translation>
    </message>
    <message id="uninstall.step.remove_trusted_certificate">
        <source>Remove trusted certificate</source>
        <translation>Vertrauenswürdiges Zertifikat entfernen</translation>
    </message>
    <message id="uninstall.step.remove_system_certificate">
        <source>Remove certificate from system trust store</source>
        <translation>Zertifikat aus dem System-Vertrauensspeicher entfernen</translation>
    </message>
    <message id="uninstall.step.delete_keychain_items">
        <source>Delete keyring items</source>
        <translation>Einträge im Schlüsselbund löschen</translation>
    </message>
    <message id="uninstall.step.wipe_app_data">
        <source>Delete Spendlark data</source>
        <translation>Spendlark-Daten löschen</translation>
    </message>
    <message id="uninstall.step.clear_preferences">
        <source>Clear user preferences</source>
        <translation>Benutzereinstellungen zurücksetzen</translation>
    </message>
    <message id="uninstall.step.clear_trust_env_vars">
        <source>Clear CA-trust environment variables</source>
        <translation>CA-Vertrauens-Umgebungsvariablen entfernen</translation>
    </message>
    <message id="uninstall.step.remove_statusline">
        <source>Remove Claude Code statusline</source>
        <translation>Claude-Code-Statuszeile entfernen</translation>
    </message>
    <message id="uninstall.step.remove_library_artifacts">
        <source>Remove cache and configuration folders</source>
        <translation>Cache- und Konfigurationsordner entfernen</translation>
    </message>
    <message id="uninstall.step.trash_app">
        <source>Remove the app package</source>
        <translation>Programmpaket entfernen</translation>
    </message>
    <message id="uninstall.summary.not_uninstalled">
        <source>Spendlark was not uninstalled</source>
        <translation>Spendlark wurde nicht deinstalliert</translation>
    </message>
    <message id="uninstall.summary.partial">
        <source>Spendlark has been partially uninstalled</source>
        <translation>Spendlark wurde teilweise deinstalliert</translation>
    </message>
    <message id="uninstall.summary.done">
        <source>Spendlark has been uninstalled</source>
        <translation>Spendlark wurde deinstalliert</translation>
    </message>
    <message id="wizard.cert.title_needs_action">
        <source>One last step</source>
        <translation>Ein letzter Schritt</translation>
    </message>
    <message id="wizard.cert.title_done">
        <source>You&apos;re all set</source>
        <translation>Alles erledigt</translation>
    </message>
    <message id="wizard.cert.title_issue">
        <source>Almost there</source>
        <translation>Fast geschafft</translation>
    </message>
    <message id="wizard.cert.already_trusted">
        <source>Spendlark&apos;s certificate is already trusted on this computer. Nothing else to do here.</source>
        <translation>Das Zertifikat von Spendlark ist auf diesem Computer bereits vertrauenswürdig. Hier ist nichts mehr zu tun.</translation>
    </message>
    <message id="wizard.cert.explanation">
        <source>Spendlark measures your AI usage by inspecting local network traffic, which needs a certificate this computer trusts. This last step sets that up.</source>
        <translation>Spendlark misst Ihre KI-Nutzung anhand des lokalen Netzwerkverkehrs und braucht dafür ein Zertifikat, dem dieser Computer vertraut. Dieser letzte Schritt richtet es ein.</translation>
    </message>
    <message id="wizard.cert.finish">
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message id="wizard.cert.later">
        <source>I&apos;ll do this later</source>
        <translation>Später erledigen</translation>
    </message>
    <message id="wizard.cert.later_note">
        <source>You can finish this any time from the Spendlark icon in the tray.</source>
        <translation>Sie können dies jederzeit über das Spendlark-Symbol im Infobereich abschließen.</translation>
    </message>
    <message id="wizard.spendlark_key.title">
        <source>Spendlark API Key</source>
        <translation>Spendlark-API-Schlüssel</translation>
    </message>
    <message id="wizard.provider.claude_subtitle">
        <source>Claude.ai and Claude Code usage and spend</source>
        <translation>Nutzung und Ausgaben von Claude.ai und Claude Code</translation>
    </message>
    <message id="wizard.provider.chatgpt_subtitle">
        <source>ChatGPT Enterprise or Business credit balance</source>
        <translation>Guthaben von ChatGPT Enterprise oder Business</translation>
    </message>
    <message id="shortcuts.unavailable">
        <source>This desktop session does not offer global shortcuts. The keys you set here are kept and work in a session that does.</source>
        <translation>Diese Desktop-Sitzung bietet keine globalen Tastenkürzel. Die hier festgelegten Tasten bleiben gespeichert und wirken in einer Sitzung, die sie bietet.</translation>
    </message>
    <message id="chatgpt.sign_out_failed">
        <source>Spendlark couldn&apos;t sign you out: your keyring didn&apos;t let it remove the ChatGPT sign-in. Unlock your keyring, then sign out again.</source>
        <translation>Spendlark konnte Sie nicht abmelden: Ihr Schlüsselbund hat das Entfernen der ChatGPT-Anmeldung nicht zugelassen. Entsperren Sie Ihren Schlüsselbund und melden Sie sich dann erneut ab.</translation>
    </message>
    <message id="debug.diagnostics_saved_to">
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message id="feedback.error_rejected">
        <source>Your feedback wasn&apos;t accepted by the feedback service. Please try again later.</source>
        <translation>Ihr Feedback wurde vom Feedback-Dienst nicht angenommen. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message id="feedback.error_failed">
        <source>Your feedback couldn&apos;t be sent: the feedback service didn&apos;t answer. Check your connection and try again.</source>
        <translation>Ihr Feedback konnte nicht gesendet werden: Der Feedback-Dienst hat nicht geantwortet. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message id="feedback.error_not_sent">
        <source>Your feedback can&apos;t be sent: the feedback address isn&apos;t a secure one.</source>
        <translation>Ihr Feedback kann nicht gesendet werden: Die Feedback-Adresse ist nicht sicher.</translation>
    </message>
    <message id="popover.spend.updating">
        <source>Updating…</source>
        <translation>Wird aktualisiert…</translation>
    </message>
    <message id="websignin.own_window">
        <source>The sign-in page opened in a window of its own.</source>
        <translation>Die Anmeldeseite wurde in einem eigenen Fenster geöffnet.</translation>
    </message>
    <message id="websignin.helper_failed">
        <source>The sign-in window couldn&apos;t start. Paste your session key instead.</source>
        <translation>Das Anmeldefenster konnte nicht gestartet werden. Fügen Sie stattdessen Ihren Sitzungsschlüssel ein.</translation>
    </message>
</context>
</TS>
