<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="menubar.quit">
        <source>Quit Spendlark</source>
        <translation>Esci da Spendlark</translation>
    </message>
    <message id="setup.window.title">
        <source>Spendlark Setup</source>
        <translation>Configurazione di Spendlark</translation>
    </message>
    <message id="cleanup.summary.backupNotice">
        <source>Spendlark edited your Claude Code config and kept a backup of each file it changed. If Claude Code was running at the same time and may have edited settings.json, .mcp.json, .claude.json, or CLAUDE.md concurrently, check the .bak-sl-reconcile files to confirm no data was lost.</source>
        <translation>Spendlark ha modificato la configurazione di Claude Code e ha conservato una copia di backup di ogni file modificato. Se Claude Code era in esecuzione nello stesso momento e potrebbe aver modificato settings.json, .mcp.json, .claude.json o CLAUDE.md in contemporanea, controlla i file .bak-sl-reconcile per verificare che nessun dato sia andato perso.</translation>
    </message>
    <message id="cleanup.summary.nothingFound">
        <source>Nothing to clean up — no legacy artifacts found</source>
        <translation>Niente da pulire: nessun elemento obsoleto trovato</translation>
    </message>
    <message id="cleanup.summary.allDeclined" numerus="yes">
        <source>Nothing removed — %n item(s) skipped at your request</source>
        <translation>
            <numerusform>Nulla rimosso: %n elemento saltato su tua richiesta</numerusform>
            <numerusform>Nulla rimosso: %n elementi saltati su tua richiesta</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.removedFailed" numerus="yes">
        <source>Removed %n item(s), %1 failed</source>
        <translation>
            <numerusform>%n elemento rimosso, %1 non riusciti</numerusform>
            <numerusform>%n elementi rimossi, %1 non riusciti</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.removedAcross" numerus="yes">
        <source>Removed %n item(s) across %1</source>
        <translation>
            <numerusform>%n elemento rimosso in %1</numerusform>
            <numerusform>%n elementi rimossi in %1</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.declinedSuffix">
        <source>, %1 skipped at your request</source>
        <translation>, saltati su tua richiesta: %1</translation>
    </message>
    <message id="error.session_key_not_found">
        <source>Session key not found</source>
        <translation>Chiave di sessione non trovata</translation>
    </message>
    <message id="error.session_key_not_found.suggestion">
        <source>Add your session key in Settings.</source>
        <translation>Aggiungi la chiave di sessione nelle Impostazioni.</translation>
    </message>
    <message id="error.api_unauthorized">
        <source>Not authorized</source>
        <translation>Non autorizzato</translation>
    </message>
    <message id="error.api_unauthorized.suggestion">
        <source>Update your session key in Settings.</source>
        <translation>Aggiorna la chiave di sessione nelle Impostazioni.</translation>
    </message>
    <message id="error.api_rate_limited">
        <source>Too many requests</source>
        <translation>Troppe richieste</translation>
    </message>
    <message id="error.api_rate_limited.suggestion">
        <source>Wait a moment and try again.</source>
        <translation>Attendi qualche istante e riprova.</translation>
    </message>
    <message id="error.api_server_error">
        <source>The server reported an error</source>
        <translation>Il server ha segnalato un errore</translation>
    </message>
    <message id="error.api_server_error.suggestion">
        <source>Try again later.</source>
        <translation>Riprova più tardi.</translation>
    </message>
    <message id="notification.action.open">
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message id="notification.session_warning.title">
        <source>Session Usage Warning</source>
        <translation>Avviso di utilizzo della sessione</translation>
    </message>
    <message id="notification.session_critical.title">
        <source>Session Limit Almost Reached</source>
        <translation>Limite della sessione quasi raggiunto</translation>
    </message>
    <message id="notification.session_reset.title">
        <source>Session Reset</source>
        <translation>Sessione azzerata</translation>
    </message>
    <message id="notification.weekly_warning.title">
        <source>Weekly Usage Warning</source>
        <translation>Avviso di utilizzo settimanale</translation>
    </message>
    <message id="notification.weekly_critical.title">
        <source>Weekly Limit Almost Reached</source>
        <translation>Limite settimanale quasi raggiunto</translation>
    </message>
    <message id="notification.opus_warning.title">
        <source>Opus Usage Warning</source>
        <translation>Avviso di utilizzo di Opus</translation>
    </message>
    <message id="notification.opus_critical.title">
        <source>Opus Limit Almost Reached</source>
        <translation>Limite di Opus quasi raggiunto</translation>
    </message>
    <message id="notification.enabled.title">
        <source>Notifications Enabled</source>
        <translation>Notifiche attivate</translation>
    </message>
    <message id="notification.session_warning.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>Hai usato %1 del limite della sessione. %2</translation>
    </message>
    <message id="notification.session_critical.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>Hai usato %1 del limite della sessione. %2</translation>
    </message>
    <message id="notification.session_reset.message">
        <source>Your session has reset. Full capacity is available again.</source>
        <translation>La sessione si è azzerata. Hai di nuovo a disposizione l&apos;intera capacità.</translation>
    </message>
    <message id="notification.weekly_warning.message">
        <source>You&apos;ve used %1 of your weekly limit. %2</source>
        <translation>Hai usato %1 del limite settimanale. %2</translation>
    </message>
    <message id="notification.weekly_critical.message">
        <source>You&apos;ve used %1 of your weekly limit. %2</source>
        <translation>Hai usato %1 del limite settimanale. %2</translation>
    </message>
    <message id="notification.opus_warning.message">
        <source>You&apos;ve used %1 of your weekly Opus limit. %2</source>
        <translation>Hai usato %1 del limite settimanale di Opus. %2</translation>
    </message>
    <message id="notification.opus_critical.message">
        <source>You&apos;ve used %1 of your weekly Opus limit. %2</source>
        <translation>Hai usato %1 del limite settimanale di Opus. %2</translation>
    </message>
    <message id="notification.enabled.message">
        <source>You&apos;ll be notified when your usage reaches the thresholds you set.</source>
        <translation>Riceverai una notifica quando l&apos;utilizzo raggiunge le soglie che hai impostato.</translation>
    </message>
    <message id="notification.profile_auto_switched.title">
        <source>Profile Switched</source>
        <translation>Profilo cambiato</translation>
    </message>
    <message id="notification.profile_auto_switched.message">
        <source>Switched from %1 to %2.</source>
        <translation>Passato da %1 a %2.</translation>
    </message>
    <message id="update.error.unavailable">
        <source>This build of Spendlark cannot install updates.</source>
        <translation>Questa build di Spendlark non può installare aggiornamenti.</translation>
    </message>
    <message id="update.error.feed">
        <source>Spendlark could not reach its update server.</source>
        <translation>Spendlark non è riuscito a contattare il server degli aggiornamenti.</translation>
    </message>
    <message id="update.error.feed_format">
        <source>The update information could not be read.</source>
        <translation>Impossibile leggere le informazioni sull&apos;aggiornamento.</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>Impossibile scaricare l&apos;aggiornamento.</translation>
    </message>
    <message id="update.error.signature">
        <source>The update is not signed by Spendlark and was not installed.</source>
        <translation>L&apos;aggiornamento non è firmato da Spendlark e non è stato installato.</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed.</source>
        <translation>Impossibile installare l&apos;aggiornamento.</translation>
    </message>
    <message id="debug.cleanup.linked_item">
        <source>Linked item</source>
        <translation>Elemento collegato</translation>
    </message>
    <message id="debug.cleanup.review_title">
        <source>Review artifacts to remove</source>
        <translation>Controlla gli elementi da rimuovere</translation>
    </message>
    <message id="debug.cleanup.footnote">
        <source>This cannot be undone. Config files that are edited keep a .bak-sl-reconcile backup alongside the original. Anything you uncheck is recorded in the cleanup log as skipped at your request.</source>
        <translation>Questa operazione non può essere annullata. I file di configurazione modificati conservano un backup .bak-sl-reconcile accanto all&apos;originale. Tutto ciò che deselezioni viene annotato nel registro di pulizia come saltato su tua richiesta.</translation>
    </message>
    <message id="debug.cleanup.cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="debug.cleanup.counts">
        <source>%1 found, %2 selected. Nothing has been removed yet — uncheck anything you want to keep.</source>
        <translation>Trovati: %1, selezionati: %2. Non è stato ancora rimosso nulla: deseleziona ciò che vuoi conservare.</translation>
    </message>
    <message id="debug.cleanup.deselect_all">
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message id="debug.cleanup.select_all">
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message id="debug.cleanup.remove_selected">
        <source>Remove Selected</source>
        <translation>Rimuovi selezionati</translation>
    </message>
    <message id="debug.cleanup.remove_items" numerus="yes">
        <source>Remove %n Item(s)</source>
        <translation>
            <numerusform>Rimuovi %n elemento</numerusform>
            <numerusform>Rimuovi %n elementi</numerusform>
        </translation>
    </message>
    <message id="debug.cleanup.cleaning">
        <source>Cleaning…</source>
        <translation>Pulizia…</translation>
    </message>
    <message id="debug.cleanup.confirm_title">
        <source>Clean up legacy artifacts?</source>
        <translation>Pulire gli elementi obsoleti?</translation>
    </message>
    <message id="debug.cleanup.confirm_message">
        <source>This removes leftover files, certificates, and configuration from an early build of Spendlark (0.1.7 or earlier). Only continue if you know you need this. This is a destructive operation and cannot be undone. You&apos;ll see exactly what would be removed before anything is deleted.</source>
        <translation>Questa operazione rimuove file, certificati e configurazioni rimasti da una vecchia build di Spendlark (0.1.7 o precedente). Continua solo se sai di averne bisogno. È un&apos;operazione distruttiva e non può essere annullata. Prima che venga eliminato qualcosa, vedrai esattamente cosa verrebbe rimosso.</translation>
    </message>
    <message id="debug.cleanup.review">
        <source>Review Artifacts…</source>
        <translation>Controlla elementi…</translation>
    </message>
    <message id="debug.title">
        <source>Debug Tools</source>
        <translation>Strumenti di debug</translation>
    </message>
    <message id="debug.subtitle">
        <source>Inspect database, shipper, proxy, and network activity</source>
        <translation>Esamina database, shipper, proxy e attività di rete</translation>
    </message>
    <message id="debug.collect_diagnostics">
        <source>Collect Diagnostics</source>
        <translation>Raccogli diagnostica</translation>
    </message>
    <message id="debug.collecting">
        <source>Collecting…</source>
        <translation>Raccolta…</translation>
    </message>
    <message id="debug.diagnostics_failed">
        <source>Diagnostics collection failed</source>
        <translation>Raccolta della diagnostica non riuscita</translation>
    </message>
    <message id="debug.db.last_delivery">
        <source>Last Delivery</source>
        <translation>Ultima consegna</translation>
    </message>
    <message id="debug.db.no_rows">
        <source>No rows in outbox</source>
        <translation>Nessuna riga nella coda in uscita</translation>
    </message>
    <message id="debug.db.open">
        <source>Open DB in File Manager</source>
        <translation>Apri DB nel gestore file</translation>
    </message>
    <message id="debug.db.loading">
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message id="debug.db.unreachable">
        <source>sl-monitor unreachable</source>
        <translation>sl-monitor non raggiungibile</translation>
    </message>
    <message id="debug.db.col_time">
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message id="debug.db.col_event">
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message id="debug.db.col_trace">
        <source>Trace</source>
        <translation>Traccia</translation>
    </message>
    <message id="debug.db.col_size">
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message id="debug.db.col_status">
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message id="debug.db.clean_title">
        <source>Delete delivered rows?</source>
        <translation>Eliminare le righe consegnate?</translation>
    </message>
    <message id="debug.db.clean_message">
        <source>Purges rows already shipped (telemetry_events + round_trip_records + shipping_state). Pending/failed rows are kept.</source>
        <translation>Elimina le righe già inviate (telemetry_events + round_trip_records + shipping_state). Le righe in attesa o non riuscite vengono conservate.</translation>
    </message>
    <message id="debug.db.clean_button">
        <source>Clean</source>
        <translation>Pulisci</translation>
    </message>
    <message id="debug.db.vacuum_title">
        <source>Vacuum the database?</source>
        <translation>Compattare il database?</translation>
    </message>
    <message id="debug.db.vacuum_message">
        <source>Reclaims free space on disk. Safe; may take a moment.</source>
        <translation>Recupera lo spazio libero su disco. Operazione sicura; può richiedere qualche istante.</translation>
    </message>
    <message id="debug.db.vacuum_button">
        <source>Vacuum</source>
        <translation>Compatta</translation>
    </message>
    <message id="debug.db.maintenance_failed">
        <source>Maintenance failed</source>
        <translation>Manutenzione non riuscita</translation>
    </message>
    <message id="debug.never">
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message id="debug.relative.seconds" numerus="yes">
        <source>%n sec.</source>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
    <message id="debug.relative.minutes" numerus="yes">
        <source>%n min.</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message id="debug.relative.hours" numerus="yes">
        <source>%n hr.</source>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
    <message id="debug.relative.days" numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message id="debug.relative.weeks" numerus="yes">
        <source>%n wk.</source>
        <translation>
            <numerusform>%n sett.</numerusform>
            <numerusform>%n sett.</numerusform>
        </translation>
    </message>
    <message id="debug.relative.months" numerus="yes">
        <source>%n mo.</source>
        <translation>
            <numerusform>%n mese</numerusform>
            <numerusform>%n mesi</numerusform>
        </translation>
    </message>
    <message id="debug.relative.years" numerus="yes">
        <source>%n yr.</source>
        <translation>
            <numerusform>%n anno</numerusform>
            <numerusform>%n anni</numerusform>
        </translation>
    </message>
    <message id="debug.relative.past">
        <source>%1 ago</source>
        <translation>%1 fa</translation>
    </message>
    <message id="debug.relative.future">
        <source>in %1</source>
        <translation>tra %1</translation>
    </message>
    <message id="debug.bytes.zero">
        <source>Zero KB</source>
        <translation>0 KB</translation>
    </message>
    <message id="debug.bytes.bytes" numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n byte</numerusform>
        </translation>
    </message>
    <message id="debug.init.not_started">
        <source>Not started</source>
        <translation>Non avviato</translation>
    </message>
    <message id="debug.init.in_progress">
        <source>In progress...</source>
        <translation>In corso...</translation>
    </message>
    <message id="debug.init.summary">
        <source>%1/%2 OK, %3 failed, %4 skipped — completed %5</source>
        <translation>%1/%2 OK, %3 non riusciti, %4 saltati — completato %5</translation>
    </message>
    <message id="debug.init.keychain_note">
        <source>Temporary developer tooling for VM testing (the VM trusts the system CA store). Register in System Trust Store installs the current CA as a root in the system trust store — replacing any copy registered earlier — and asks for administrator authorization every time. Every account on this machine will then trust the certificates this CA signs.</source>
        <translation>Strumento di sviluppo provvisorio per i test in VM (la VM si fida dell&apos;archivio CA di sistema). &quot;Registra nell&apos;archivio attendibile di sistema&quot; installa la CA attuale come radice nell&apos;archivio attendibile di sistema, sostituendo eventuali copie registrate in precedenza, e chiede ogni volta l&apos;autorizzazione di amministratore. Da quel momento ogni account di questo computer si fiderà dei certificati firmati da questa CA.</translation>
    </message>
    <message id="debug.init.register">
        <source>Register in System Trust Store</source>
        <translation>Registra nell&apos;archivio di attendibilità di sistema</translation>
    </message>
    <message id="debug.init.keychain_title">
        <source>System Trust Store CA (VM testing)</source>
        <translation>CA nell&apos;archivio di attendibilità di sistema (test in VM)</translation>
    </message>
    <message id="debug.init.pending">
        <source>Pending</source>
        <translation>In attesa</translation>
    </message>
    <message id="debug.init.ca_present">
        <source>Current CA is trusted as a root in the system trust store</source>
        <translation>La CA attuale è considerata attendibile come radice nell&apos;archivio di attendibilità di sistema</translation>
    </message>
    <message id="debug.init.ca_absent">
        <source>Current CA is not in the system trust store</source>
        <translation>La CA attuale non è nell&apos;archivio di attendibilità di sistema</translation>
    </message>
    <message id="debug.init.keychain_alert">
        <source>System trust store</source>
        <translation>Archivio di attendibilità di sistema</translation>
    </message>
    <message id="debug.history.open">
        <source>Open in File Manager</source>
        <translation>Apri nel gestore file</translation>
    </message>
    <message id="debug.history.empty">
        <source>No history recorded yet</source>
        <translation>Nessuna cronologia registrata</translation>
    </message>
    <message id="debug.history.loading">
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message id="debug.history.col_version">
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message id="debug.history.col_source">
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message id="debug.history.col_date">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="debug.ne.stream_logs">
        <source>Stream NE logs with:</source>
        <translation>Segui i log dell&apos;estensione di rete con:</translation>
    </message>
    <message id="debug.logging_duration">
        <source>Logging Duration</source>
        <translation>Durata della registrazione</translation>
    </message>
    <message id="debug.start_logging">
        <source>Start Logging</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message id="debug.stop_logging">
        <source>Stop Logging</source>
        <translation>Ferma registrazione</translation>
    </message>
    <message id="debug.clear_logs">
        <source>Clear Logs</source>
        <translation>Cancella log</translation>
    </message>
    <message id="debug.network_logger">
        <source>Network Logger</source>
        <translation>Registro di rete</translation>
    </message>
    <message id="debug.network_logger_desc">
        <source>Capture the app&apos;s own HTTP requests for a limited time. Credentials are masked.</source>
        <translation>Acquisisce per un tempo limitato le richieste HTTP dell&apos;app stessa. Le credenziali vengono mascherate.</translation>
    </message>
    <message id="debug.no_requests">
        <source>No requests captured yet</source>
        <translation>Nessuna richiesta acquisita</translation>
    </message>
    <message id="debug.captured_requests">
        <source>Captured Requests</source>
        <translation>Richieste acquisite</translation>
    </message>
    <message id="debug.logging_active">
        <source>Logging Active</source>
        <translation>Registrazione attiva</translation>
    </message>
    <message id="debug.logging_inactive">
        <source>Logging Inactive</source>
        <translation>Registrazione inattiva</translation>
    </message>
    <message id="debug.requests_logged" numerus="yes">
        <source>%n request(s) logged</source>
        <translation>
            <numerusform>%n richiesta registrata</numerusform>
            <numerusform>%n richieste registrate</numerusform>
        </translation>
    </message>
    <message id="debug.stops_in">
        <source>Stops in %1</source>
        <translation>Si ferma tra %1</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="debug.clear_all_logs">
        <source>Clear All Logs?</source>
        <translation>Cancellare tutti i log?</translation>
    </message>
    <message id="debug.clear_logs_message">
        <source>This removes every captured request. A running capture goes on.</source>
        <translation>Vengono rimosse tutte le richieste acquisite. Un&apos;acquisizione in corso prosegue.</translation>
    </message>
    <message id="debug.proxy.no_env">
        <source>No environment variables set</source>
        <translation>Nessuna variabile d&apos;ambiente impostata</translation>
    </message>
    <message id="debug.proxy.env_subtitle">
        <source>Active user-session environment variables</source>
        <translation>Variabili d&apos;ambiente attive della sessione utente</translation>
    </message>
    <message id="debug.proxy.no_log">
        <source>No log output</source>
        <translation>Nessun output nel log</translation>
    </message>
    <message id="debug.proxy.open_log">
        <source>Open Log in File Manager</source>
        <translation>Apri log nel gestore file</translation>
    </message>
    <message id="debug.proxy.not_set">
        <source>not set</source>
        <translation>non impostata</translation>
    </message>
    <message id="debug.proxy.restart_failed">
        <source>Restart failed</source>
        <translation>Riavvio non riuscito</translation>
    </message>
    <message id="debug.shipper.retry_failed">
        <source>Retry failed</source>
        <translation>Nuovo tentativo non riuscito</translation>
    </message>
    <message id="debug.close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="debug.request_details">
        <source>Request Details</source>
        <translation>Dettagli richiesta</translation>
    </message>
    <message id="debug.url">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="debug.method">
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message id="debug.status_code">
        <source>Status Code</source>
        <translation>Codice di stato</translation>
    </message>
    <message id="debug.duration">
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message id="debug.duration_seconds">
        <source>%1 seconds</source>
        <translation>%1 secondi</translation>
    </message>
    <message id="debug.timestamp">
        <source>Timestamp</source>
        <translation>Data e ora</translation>
    </message>
    <message id="debug.basic_information">
        <source>Basic Information</source>
        <translation>Informazioni di base</translation>
    </message>
    <message id="debug.request_body">
        <source>Request Body</source>
        <translation>Corpo della richiesta</translation>
    </message>
    <message id="debug.full_size">
        <source>Full size: %1</source>
        <translation>Dimensione completa: %1</translation>
    </message>
    <message id="debug.response_preview">
        <source>Response Preview</source>
        <translation>Anteprima della risposta</translation>
    </message>
    <message id="debug.error">
        <source>Error</source>
        <translation>Errore</translation>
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
        <translation>Nessuna cronologia delle sessioni</translation>
    </message>
    <message id="history.empty.weekly_title">
        <source>No weekly history yet</source>
        <translation>Nessuna cronologia settimanale</translation>
    </message>
    <message id="history.empty.billing_title">
        <source>No billing history yet</source>
        <translation>Nessuna cronologia di fatturazione</translation>
    </message>
    <message id="history.empty.session_description">
        <source>A sample is kept each time a five-hour session resets.</source>
        <translation>Viene salvato un campione ogni volta che una sessione di cinque ore si azzera.</translation>
    </message>
    <message id="history.empty.weekly_description">
        <source>A sample is kept each time the weekly window resets.</source>
        <translation>Viene salvato un campione ogni volta che la finestra settimanale si azzera.</translation>
    </message>
    <message id="history.empty.billing_description">
        <source>A sample is kept each time an API billing cycle ends.</source>
        <translation>Viene salvato un campione al termine di ogni ciclo di fatturazione API.</translation>
    </message>
    <message id="history.chart.billing_title">
        <source>API spend per billing cycle</source>
        <translation>Spesa API per ciclo di fatturazione</translation>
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
        <translation>Modalità di visualizzazione</translation>
    </message>
    <message id="ui.icon_style">
        <source>Icon Style</source>
        <translation>Stile icona</translation>
    </message>
    <message id="metric.show_countdown">
        <source>Show countdown</source>
        <translation>Mostra conto alla rovescia</translation>
    </message>
    <message id="metric.countdown_description">
        <source>Show the time until the next session next to the icon</source>
        <translation>Mostra accanto all&apos;icona il tempo che manca alla prossima sessione</translation>
    </message>
    <message id="multiprofile.active_badge">
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message id="feedback.role_developer">
        <source>Developer</source>
        <translation>Sviluppatore</translation>
    </message>
    <message id="feedback.role_designer">
        <source>Designer</source>
        <translation>Designer</translation>
    </message>
    <message id="feedback.role_manager">
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message id="feedback.role_student">
        <source>Student</source>
        <translation>Studente</translation>
    </message>
    <message id="feedback.role_researcher">
        <source>Researcher</source>
        <translation>Ricercatore</translation>
    </message>
    <message id="feedback.role_other">
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message id="feedback.title">
        <source>Share your feedback</source>
        <translation>Condividi la tua opinione</translation>
    </message>
    <message id="feedback.subtitle">
        <source>Tell us who you are and how Spendlark works for you.</source>
        <translation>Raccontaci chi sei e come ti trovi con Spendlark.</translation>
    </message>
    <message id="feedback.name_placeholder">
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message id="feedback.title_label">
        <source>I am a</source>
        <translation>Sono</translation>
    </message>
    <message id="feedback.contact_placeholder">
        <source>Email or other contact</source>
        <translation>Email o altro contatto</translation>
    </message>
    <message id="feedback.message_placeholder">
        <source>Anything you would like to tell us (optional)</source>
        <translation>Qualsiasi cosa tu voglia dirci (facoltativo)</translation>
    </message>
    <message id="feedback.remind_later">
        <source>Remind Me Later</source>
        <translation>Ricordamelo più tardi</translation>
    </message>
    <message id="feedback.submit">
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message id="feedback.never_show">
        <source>Don&apos;t ask again</source>
        <translation>Non chiedere più</translation>
    </message>
    <message id="feedback.thanks">
        <source>Thank you for your feedback!</source>
        <translation>Grazie per la tua opinione!</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="feedback.submitting">
        <source>Sending…</source>
        <translation>Invio…</translation>
    </message>
    <message id="github.enjoy_app">
        <source>Enjoying Spendlark?</source>
        <translation>Ti piace Spendlark?</translation>
    </message>
    <message id="github.star_description">
        <source>A star on GitHub helps others find the project.</source>
        <translation>Una stella su GitHub aiuta altri a trovare il progetto.</translation>
    </message>
    <message id="github.maybe_later">
        <source>Maybe Later</source>
        <translation>Forse più tardi</translation>
    </message>
    <message id="github.star_button">
        <source>Star on GitHub</source>
        <translation>Stella su GitHub</translation>
    </message>
    <message id="github.never_show">
        <source>Don&apos;t show again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message id="section.claudeai_title">
        <source>Claude.ai</source>
        <translation>Claude.ai</translation>
    </message>
    <message id="section.api_console_title">
        <source>API Console</source>
        <translation>Console API</translation>
    </message>
    <message id="section.cli_account_title">
        <source>CLI Account</source>
        <translation>Account CLI</translation>
    </message>
    <message id="section.appearance_title">
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message id="section.general_title">
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message id="section.identity_title">
        <source>Identity</source>
        <translation>Identità</translation>
    </message>
    <message id="section.history_title">
        <source>Usage History</source>
        <translation>Cronologia utilizzo</translation>
    </message>
    <message id="section.app_settings_title">
        <source>App Settings</source>
        <translation>Impostazioni app</translation>
    </message>
    <message id="section.manage_profiles_title">
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message id="language.title">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="settings.claude_cli">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="section.shortcuts_title">
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message id="settings.updates">
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message id="section.mobile_app_title">
        <source>Mobile App</source>
        <translation>App mobile</translation>
    </message>
    <message id="section.popover_title">
        <source>Popover</source>
        <translation>Riquadro</translation>
    </message>
    <message id="section.debug_title">
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message id="settings.about">
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message id="section.claudeai_desc">
        <source>Claude.ai session key and organization</source>
        <translation>Chiave di sessione e organizzazione di Claude.ai</translation>
    </message>
    <message id="section.api_console_desc">
        <source>Anthropic Console billing and API keys</source>
        <translation>Fatturazione e chiavi API della Anthropic Console</translation>
    </message>
    <message id="section.cli_account_desc">
        <source>Claude Code command-line account</source>
        <translation>Account dello strumento a riga di comando Claude Code</translation>
    </message>
    <message id="section.appearance_desc">
        <source>Tray icons and styles</source>
        <translation>Icone e stili nell&apos;area di notifica</translation>
    </message>
    <message id="section.general_desc">
        <source>Refresh, notifications and daily budget</source>
        <translation>Aggiornamento, notifiche e budget giornaliero</translation>
    </message>
    <message id="section.identity_desc">
        <source>Your name and department for attribution</source>
        <translation>Nome e reparto a cui attribuire i costi</translation>
    </message>
    <message id="section.history_desc">
        <source>Usage history charts and export</source>
        <translation>Grafici della cronologia di utilizzo ed esportazione</translation>
    </message>
    <message id="section.app_settings_desc">
        <source>Launch at login, network extension and monitor</source>
        <translation>Avvio all&apos;accesso, estensione di rete e monitor</translation>
    </message>
    <message id="section.manage_profiles_desc">
        <source>Create, switch and manage profiles</source>
        <translation>Crea, cambia e gestisci i profili</translation>
    </message>
    <message id="language.subtitle">
        <source>Choose the app&apos;s language</source>
        <translation>Scegli la lingua dell&apos;app</translation>
    </message>
    <message id="settings.claude_cli.description">
        <source>Status line for the Claude Code command-line tool</source>
        <translation>Riga di stato per lo strumento a riga di comando Claude Code</translation>
    </message>
    <message id="section.shortcuts_desc">
        <source>Global keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera globali</translation>
    </message>
    <message id="settings.updates.description">
        <source>Check for and install updates</source>
        <translation>Cerca e installa aggiornamenti</translation>
    </message>
    <message id="section.mobile_app_desc">
        <source>Get Spendlark on your phone</source>
        <translation>Spendlark sul tuo telefono</translation>
    </message>
    <message id="section.popover_desc">
        <source>Popover time display and format</source>
        <translation>Visualizzazione e formato dell&apos;ora nel riquadro</translation>
    </message>
    <message id="section.debug_desc">
        <source>Diagnostics, logs and maintenance</source>
        <translation>Diagnostica, log e manutenzione</translation>
    </message>
    <message id="settings.about.description">
        <source>Version, contributors and links</source>
        <translation>Versione, collaboratori e link</translation>
    </message>
    <message id="sidebar.card.configured">
        <source>%1, configured</source>
        <translation>%1, configurato</translation>
    </message>
    <message id="sidebar.card.missing">
        <source>%1, missing</source>
        <translation>%1, mancante</translation>
    </message>
    <message id="section.active_profile">
        <source>Active Profile</source>
        <translation>Profilo attivo</translation>
    </message>
    <message id="section.credentials">
        <source>Credentials</source>
        <translation>Credenziali</translation>
    </message>
    <message id="section.settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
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
        <translation>Esci</translation>
    </message>
    <message id="shortcuts.recording">
        <source>Recording…</source>
        <translation>Registrazione…</translation>
    </message>
    <message id="shortcuts.record">
        <source>Record Shortcut</source>
        <translation>Registra scorciatoia</translation>
    </message>
    <message id="shortcuts.clear">
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message id="shortcuts.field_name">
        <source>Shortcut: %1</source>
        <translation>Scorciatoia: %1</translation>
    </message>
    <message id="window.close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="window.minimize">
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message id="window.zoom">
        <source>Zoom</source>
        <translation>Ingrandisci</translation>
    </message>
    <message id="update.window.checking">
        <source>Checking for updates…</source>
        <translation>Ricerca di aggiornamenti…</translation>
    </message>
    <message id="update.window.available.title">
        <source>A new version of Spendlark is available</source>
        <translation>È disponibile una nuova versione di Spendlark</translation>
    </message>
    <message id="update.window.available.detail">
        <source>Spendlark %1 is available. You have %2.</source>
        <translation>È disponibile Spendlark %1. Hai la versione %2.</translation>
    </message>
    <message id="update.window.downloading">
        <source>Downloading Spendlark %1…</source>
        <translation>Download di Spendlark %1…</translation>
    </message>
    <message id="update.window.verifying">
        <source>Checking the update&apos;s signature…</source>
        <translation>Verifica della firma dell&apos;aggiornamento…</translation>
    </message>
    <message id="update.window.installing">
        <source>Installing Spendlark %1…</source>
        <translation>Installazione di Spendlark %1…</translation>
    </message>
    <message id="update.window.installing.detail">
        <source>Enter your password if the system asks for it.</source>
        <translation>Inserisci la password se il sistema la richiede.</translation>
    </message>
    <message id="update.window.relaunching">
        <source>Restarting Spendlark…</source>
        <translation>Riavvio di Spendlark…</translation>
    </message>
    <message id="update.window.up_to_date.title">
        <source>You&apos;re up to date</source>
        <translation>Spendlark è aggiornato</translation>
    </message>
    <message id="update.window.up_to_date.detail">
        <source>Spendlark %1 is the newest version available.</source>
        <translation>Spendlark %1 è la versione più recente disponibile.</translation>
    </message>
    <message id="update.window.failed.title">
        <source>Update failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message id="update.window.title">
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message id="update.window.install_and_relaunch">
        <source>Install and Relaunch</source>
        <translation>Installa e riavvia</translation>
    </message>
    <message id="update.window.later">
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message id="update.window.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cert_health.detail.untrusted">
        <source>Your computer is waiting for you to trust Spendlark&apos;s certificate. Without it, Spendlark can&apos;t capture your AI telemetry.</source>
        <translation>Il computer attende che tu consideri attendibile il certificato di Spendlark. Senza di esso, Spendlark non può acquisire la telemetria IA.</translation>
    </message>
    <message id="cert_health.detail.missing">
        <source>Spendlark&apos;s security certificate is missing from this computer. Recreating it takes a few seconds.</source>
        <translation>Il certificato di sicurezza di Spendlark non è presente su questo computer. Ricrearlo richiede pochi secondi.</translation>
    </message>
    <message id="cert_health.detail.key_unreadable">
        <source>Your keyring is locked, so Spendlark can&apos;t reach its certificate. Unlock your keyring, then try again.</source>
        <translation>Il portachiavi è bloccato, quindi Spendlark non può accedere al suo certificato. Sblocca il portachiavi e riprova.</translation>
    </message>
    <message id="cert_health.hint.approve">
        <source>You may be asked for your keyring password.</source>
        <translation>Potrebbe esserti chiesta la password del portachiavi.</translation>
    </message>
    <message id="cert_health.hint.key_unreadable">
        <source>You&apos;ll be asked for your keyring password, usually the same as your login password.</source>
        <translation>Ti verrà chiesta la password del portachiavi, di solito la stessa della password di accesso.</translation>
    </message>
    <message id="cert_health.button.untrusted">
        <source>Approve Certificate…</source>
        <translation>Approva certificato…</translation>
    </message>
    <message id="cert_health.button.missing">
        <source>Set Up Certificate…</source>
        <translation>Configura certificato…</translation>
    </message>
    <message id="cert_health.button.key_unreadable">
        <source>Unlock Keyring…</source>
        <translation>Sblocca portachiavi…</translation>
    </message>
    <message id="cert_health.progress.untrusted">
        <source>Approving…</source>
        <translation>Approvazione…</translation>
    </message>
    <message id="cert_health.progress.missing">
        <source>Setting Up…</source>
        <translation>Configurazione…</translation>
    </message>
    <message id="cert_health.progress.key_unreadable">
        <source>Unlocking…</source>
        <translation>Sblocco…</translation>
    </message>
    <message id="cert_health.outcome.failed">
        <source>Setup couldn&apos;t finish: %1</source>
        <translation>Impossibile completare la configurazione: %1</translation>
    </message>
    <message id="cert_health.outcome.still_locked">
        <source>Your keyring is still locked. Unlock it when the password prompt appears, then try again.</source>
        <translation>Il portachiavi è ancora bloccato. Sbloccalo quando compare la richiesta della password, poi riprova.</translation>
    </message>
    <message id="cert_health.outcome.still_unhealthy">
        <source>Setup didn&apos;t take effect. Try restarting your computer, then contact your IT team if telemetry still isn&apos;t captured.</source>
        <translation>La configurazione non ha avuto effetto. Prova a riavviare il computer, poi contatta il tuo reparto IT se la telemetria non viene ancora acquisita.</translation>
    </message>
    <message id="cert_health.outcome.deferred">
        <source>Your keyring is still locked, so setup couldn&apos;t finish. Unlock it and try again.</source>
        <translation>Il portachiavi è ancora bloccato, quindi non è stato possibile completare la configurazione. Sbloccalo e riprova.</translation>
    </message>
    <message id="cert_health.title.broken">
        <source>AI telemetry isn&apos;t being captured</source>
        <translation>La telemetria IA non viene acquisita</translation>
    </message>
    <message id="cert_health.title.resolved">
        <source>AI telemetry is being captured again</source>
        <translation>La telemetria IA viene di nuovo acquisita</translation>
    </message>
    <message id="cert_health.outcome.recovered">
        <source>Restart your AI sessions (Claude Code, Cursor, and similar tools). If telemetry still isn&apos;t captured, restart your computer.</source>
        <translation>Riavvia le sessioni IA (Claude Code, Cursor e strumenti simili). Se la telemetria non viene ancora acquisita, riavvia il computer.</translation>
    </message>
    <message id="popover.percent">
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message id="popover.a11y.level_safe">
        <source>on track</source>
        <translation>nella norma</translation>
    </message>
    <message id="popover.a11y.level_moderate">
        <source>running high</source>
        <translation>elevato</translation>
    </message>
    <message id="popover.a11y.level_critical">
        <source>critical</source>
        <translation>critico</translation>
    </message>
    <message id="popover.a11y.no_figure">
        <source>%1, no figure</source>
        <translation>%1, nessun valore</translation>
    </message>
    <message id="popover.a11y.left">
        <source>%1, %2% left</source>
        <translation>%1, %2% rimanente</translation>
    </message>
    <message id="popover.a11y.used">
        <source>%1, %2% used</source>
        <translation>%1, %2% usato</translation>
    </message>
    <message id="popover.spend.requests" numerus="yes">
        <source>%n request(s)</source>
        <translation>
            <numerusform>%n richiesta</numerusform>
            <numerusform>%n richieste</numerusform>
        </translation>
    </message>
    <message id="popover.spend.this_month">
        <source>This month</source>
        <translation>Questo mese</translation>
    </message>
    <message id="popover.spend.count">
        <source>%1x</source>
        <translation>%1×</translation>
    </message>
    <message id="popover.spend.in">
        <source>In:</source>
        <translation>Input:</translation>
    </message>
    <message id="popover.spend.out">
        <source>Out:</source>
        <translation>Output:</translation>
    </message>
    <message id="popover.spend.cache">
        <source>Cache:</source>
        <translation>Cache:</translation>
    </message>
    <message id="popover.spend.percent_of">
        <source>%1% of %2</source>
        <translation>%1% di %2</translation>
    </message>
    <message id="menubar.resets_time">
        <source>Resets %1</source>
        <translation>Azzeramento: %1</translation>
    </message>
    <message id="menubar.resets_in">
        <source>Resets in %1</source>
        <translation>Si azzera tra %1</translation>
    </message>
    <message id="menubar.resets_both">
        <source>Resets in %1 (%2)</source>
        <translation>Si azzera tra %1 (%2)</translation>
    </message>
    <message id="menubar.api_credits">
        <source>API Credits</source>
        <translation>Crediti API</translation>
    </message>
    <message id="menubar.anthropic_console">
        <source>Anthropic Console</source>
        <translation>Anthropic Console</translation>
    </message>
    <message id="popover.api_cost.title">
        <source>API Cost</source>
        <translation>Costo API</translation>
    </message>
    <message id="popover.api_cost.subtitle">
        <source>This Month</source>
        <translation>Questo mese</translation>
    </message>
    <message id="popover.chatgpt.credits">
        <source>Credits</source>
        <translation>Crediti</translation>
    </message>
    <message id="popover.chatgpt.no_limit">
        <source>no spending limit set</source>
        <translation>nessun limite di spesa impostato</translation>
    </message>
    <message id="popover.chatgpt.remaining">
        <source>credits remaining</source>
        <translation>crediti rimanenti</translation>
    </message>
    <message id="popover.chatgpt.spend_limit_reached">
        <source>Workspace spend limit reached</source>
        <translation>Limite di spesa del workspace raggiunto</translation>
    </message>
    <message id="popover.chatgpt.overage_reached">
        <source>Overage limit reached</source>
        <translation>Limite di eccedenza raggiunto</translation>
    </message>
    <message id="popover.spend.days_title">
        <source>Day&apos;s Spend</source>
        <translation>Spesa del giorno</translation>
    </message>
    <message id="popover.spend.api_key_title">
        <source>API Key Spend</source>
        <translation>Spesa per chiave API</translation>
    </message>
    <message id="popover.spend.monthly_title">
        <source>Monthly Spend</source>
        <translation>Spesa mensile</translation>
    </message>
    <message id="popover.spend.resets_monthly">
        <source>resets monthly</source>
        <translation>si azzera ogni mese</translation>
    </message>
    <message id="popover.spend.enterprise_title">
        <source>Enterprise Spend</source>
        <translation>Spesa aziendale</translation>
    </message>
    <message id="popover.spend.org_wide">
        <source>org-wide</source>
        <translation>tutta l&apos;organizzazione</translation>
    </message>
    <message id="popover.spend.credit_balance">
        <source>Credit Balance</source>
        <translation>Saldo crediti</translation>
    </message>
    <message id="menubar.session_usage">
        <source>Session Usage</source>
        <translation>Utilizzo sessione</translation>
    </message>
    <message id="menubar.5_hour_window">
        <source>5-hour window</source>
        <translation>finestra di 5 ore</translation>
    </message>
    <message id="menubar.weekly">
        <source>Weekly</source>
        <translation>Settimanale</translation>
    </message>
    <message id="menubar.all_models">
        <source>All Models</source>
        <translation>Tutti i modelli</translation>
    </message>
    <message id="menubar.opus_usage">
        <source>Opus Usage</source>
        <translation>Utilizzo Opus</translation>
    </message>
    <message id="menubar.sonnet_usage">
        <source>Sonnet Usage</source>
        <translation>Utilizzo Sonnet</translation>
    </message>
    <message id="popover.chatgpt.session">
        <source>ChatGPT Session</source>
        <translation>Sessione ChatGPT</translation>
    </message>
    <message id="popover.chatgpt.weekly">
        <source>ChatGPT Weekly</source>
        <translation>ChatGPT settimanale</translation>
    </message>
    <message id="popover.api_cost.chart">
        <source>Cost per day</source>
        <translation>Costo giornaliero</translation>
    </message>
    <message id="popover.a11y.expanded">
        <source>expanded</source>
        <translation>espanso</translation>
    </message>
    <message id="popover.a11y.collapsed">
        <source>collapsed</source>
        <translation>compresso</translation>
    </message>
    <message id="popover.spend.active_keys">
        <source>Active Keys</source>
        <translation>Chiavi attive</translation>
    </message>
    <message id="popover.dashboard">
        <source>Usage</source>
        <translation>Utilizzo</translation>
    </message>
    <message id="popover.a11y.profile_switcher">
        <source>Profile: %1</source>
        <translation>Profilo: %1</translation>
    </message>
    <message id="popover.manage_profiles">
        <source>Manage Profiles…</source>
        <translation>Gestisci profili…</translation>
    </message>
    <message id="popover.header.refresh">
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="popover.header.settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="popover.a11y.service_status">
        <source>%1 status: %2</source>
        <translation>Stato di %1: %2</translation>
    </message>
    <message id="popover.cert.dismiss">
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
    <message id="popover.a11y.viewed_profile">
        <source>Showing %1</source>
        <translation>Visualizzazione di %1</translation>
    </message>
    <message id="popover.active">
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message id="popover.empty_state.no_credentials.title">
        <source>No credentials yet</source>
        <translation>Nessuna credenziale</translation>
    </message>
    <message id="popover.empty_state.no_credentials.message">
        <source>Add a Claude session key, a Console key or a ChatGPT sign-in in Settings to see your usage here.</source>
        <translation>Aggiungi una chiave di sessione di Claude, una chiave della Console o un accesso a ChatGPT nelle Impostazioni per vedere qui il tuo utilizzo.</translation>
    </message>
    <message id="popover.banner.proxy_startup_failed">
        <source>The telemetry monitor failed to start. Open Settings for details.</source>
        <translation>Impossibile avviare il monitor della telemetria. Apri le Impostazioni per i dettagli.</translation>
    </message>
    <message id="popover.banner.session_expired">
        <source>Session expired — reconnect in Settings</source>
        <translation>Sessione scaduta: riconnettiti nelle Impostazioni</translation>
    </message>
    <message id="popover.banner.unreachable">
        <source>Can&apos;t reach Anthropic — will retry</source>
        <translation>Anthropic non raggiungibile: nuovo tentativo in seguito</translation>
    </message>
    <message id="popover.banner.updated_ago" numerus="yes">
        <source>Last updated %n min ago</source>
        <translation>
            <numerusform>Aggiornato %n min fa</numerusform>
            <numerusform>Aggiornato %n min fa</numerusform>
        </translation>
    </message>
    <message id="popover.no_profile">
        <source>No Profile</source>
        <translation>Nessun profilo</translation>
    </message>
    <message id="popover.status.operational">
        <source>operational</source>
        <translation>operativo</translation>
    </message>
    <message id="popover.status.minor">
        <source>minor issues</source>
        <translation>problemi minori</translation>
    </message>
    <message id="popover.status.major">
        <source>major outage</source>
        <translation>interruzione grave</translation>
    </message>
    <message id="popover.status.critical">
        <source>critical outage</source>
        <translation>interruzione critica</translation>
    </message>
    <message id="popover.status.unknown">
        <source>status unknown</source>
        <translation>stato sconosciuto</translation>
    </message>
    <message id="popover.status.degraded">
        <source>degraded</source>
        <translation>prestazioni ridotte</translation>
    </message>
    <message id="popover.status.downtime">
        <source>down</source>
        <translation>non disponibile</translation>
    </message>
    <message id="popover.status.maintenance">
        <source>under maintenance</source>
        <translation>in manutenzione</translation>
    </message>
    <message id="popover.monitor.bypass_active">
        <source>Bypass active — telemetry paused</source>
        <translation>Bypass attivo: telemetria in pausa</translation>
    </message>
    <message id="popover.monitor.unhealthy">
        <source>Monitor unhealthy — failing open</source>
        <translation>Monitor non funzionante: traffico lasciato passare</translation>
    </message>
    <message id="popover.monitor.foreign_interceptor">
        <source>A network extension is redirecting AI traffic — telemetry paused</source>
        <translation>Un&apos;estensione di rete sta deviando il traffico IA: telemetria in pausa</translation>
    </message>
    <message id="popover.monitor.foreign_interceptor_help">
        <source>Another network extension is inspecting AI traffic ahead of Spendlark, so telemetry is paused. Ask your administrator to order Spendlark ahead of it through your organisation&apos;s policy, or contact Spendlark support.</source>
        <translation>Un&apos;altra estensione di rete sta esaminando il traffico IA prima di Spendlark, quindi la telemetria è in pausa. Chiedi all&apos;amministratore di dare la precedenza a Spendlark tramite i criteri della tua organizzazione oppure contatta l&apos;assistenza di Spendlark.</translation>
    </message>
    <message id="popover.monitor.healthy">
        <source>Monitor healthy</source>
        <translation>Monitor funzionante</translation>
    </message>
    <message id="popover.monitor.checking">
        <source>Checking monitor…</source>
        <translation>Verifica del monitor…</translation>
    </message>
    <message id="popover.bypass.resume">
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message id="popover.bypass.bypass">
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message id="popover.bypass.resume_help">
        <source>Resume telemetry collection</source>
        <translation>Riprendi la raccolta della telemetria</translation>
    </message>
    <message id="popover.bypass.pause_help">
        <source>Pause telemetry — pass all traffic through directly</source>
        <translation>Sospendi la telemetria e lascia passare direttamente tutto il traffico</translation>
    </message>
    <message id="app.name">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="about.version">
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message id="about.check_updates">
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message id="about.links">
        <source>Links</source>
        <translation>Link</translation>
    </message>
    <message id="about.star_github">
        <source>Star on GitHub</source>
        <translation>Stella su GitHub</translation>
    </message>
    <message id="about.report_issue">
        <source>Report an Issue</source>
        <translation>Segnala un problema</translation>
    </message>
    <message id="about.send_feedback">
        <source>Send Feedback</source>
        <translation>Invia un&apos;opinione</translation>
    </message>
    <message id="about.run_setup_wizard">
        <source>Run Setup Wizard</source>
        <translation>Avvia la procedura guidata</translation>
    </message>
    <message id="about.reset_app_data">
        <source>Reset App Data</source>
        <translation>Reimposta dati dell&apos;app</translation>
    </message>
    <message id="about.contributors">
        <source>Contributors (%1)</source>
        <translation>Collaboratori (%1)</translation>
    </message>
    <message id="about.contributors_loading">
        <source>Loading contributors…</source>
        <translation>Caricamento dei collaboratori…</translation>
    </message>
    <message id="about.contributors_failed">
        <source>Could not load contributors.</source>
        <translation>Impossibile caricare i collaboratori.</translation>
    </message>
    <message id="common.retry">
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message id="about.reset_confirm">
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message id="about.reset_confirmation_title">
        <source>Reset all app data?</source>
        <translation>Reimpostare tutti i dati dell&apos;app?</translation>
    </message>
    <message id="about.reset_confirmation_message">
        <source>All settings and profiles are removed and Spendlark quits. Saved keys in the keyring are kept.</source>
        <translation>Tutte le impostazioni e i profili vengono rimossi e Spendlark si chiude. Le chiavi salvate nel portachiavi vengono conservate.</translation>
    </message>
    <message id="settings.managed_note">
        <source>This setting is managed by your organization and cannot be changed.</source>
        <translation>Questa impostazione è gestita dalla tua organizzazione e non può essere modificata.</translation>
    </message>
    <message id="appsettings.healthy">
        <source>Healthy</source>
        <translation>Funzionante</translation>
    </message>
    <message id="appsettings.unhealthy" numerus="yes">
        <source>Unhealthy (%n failure(s))</source>
        <translation>
            <numerusform>Non integro (%n errore)</numerusform>
            <numerusform>Non integro (%n errori)</numerusform>
        </translation>
    </message>
    <message id="appsettings.last_seen">
        <source>Last seen: %1</source>
        <translation>Ultimo contatto: %1</translation>
    </message>
    <message id="appsettings.enabled_by_installer">
        <source>Enabled by installer</source>
        <translation>Abilitato dal programma di installazione</translation>
    </message>
    <message id="general.launch_at_login">
        <source>Launch at login</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message id="general.launch_at_login.description">
        <source>Start Spendlark when you log in</source>
        <translation>Avvia Spendlark quando accedi</translation>
    </message>
    <message id="appsettings.launch_failed">
        <source>Failed to set Launch at Login</source>
        <translation>Impossibile impostare l&apos;avvio all&apos;accesso</translation>
    </message>
    <message id="appsettings.install_extension">
        <source>Install Network Extension</source>
        <translation>Installa estensione di rete</translation>
    </message>
    <message id="appsettings.extension_approval">
        <source>Approve the administrator password prompt to finish installing the extension.</source>
        <translation>Approva la richiesta della password di amministratore per completare l&apos;installazione dell&apos;estensione.</translation>
    </message>
    <message id="appsettings.retry">
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message id="appsettings.extension_failed">
        <source>Extension failed to load. Check its service with: systemctl status com.spendlark.Proxy.network-extension@%1.service</source>
        <translation>Impossibile caricare l&apos;estensione. Controlla il suo servizio con: systemctl status com.spendlark.Proxy.network-extension@%1.service</translation>
    </message>
    <message id="general.watchdog_inactive">
        <source>The monitor is not being watched yet.</source>
        <translation>Il monitor non è ancora sorvegliato.</translation>
    </message>
    <message id="error.generic">
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message id="claudecode.preview_no_components">
        <source>No components selected</source>
        <translation>Nessun componente selezionato</translation>
    </message>
    <message id="claudecode.error_no_components">
        <source>Select at least one component to show.</source>
        <translation>Seleziona almeno un componente da mostrare.</translation>
    </message>
    <message id="claudecode.error_no_sessionkey">
        <source>The active profile needs a valid Claude session key.</source>
        <translation>Il profilo attivo deve avere una chiave di sessione di Claude valida.</translation>
    </message>
    <message id="claudecode.success_applied">
        <source>Status line applied. Restart Claude Code to see it.</source>
        <translation>Riga di stato applicata. Riavvia Claude Code per vederla.</translation>
    </message>
    <message id="claudecode.success_disabled">
        <source>Status line turned off.</source>
        <translation>Riga di stato disattivata.</translation>
    </message>
    <message id="claudecode.title">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="claudecode.subtitle">
        <source>Show your usage in the Claude Code status line</source>
        <translation>Mostra il tuo utilizzo nella riga di stato di Claude Code</translation>
    </message>
    <message id="claudecode.preview_label">
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message id="ui.updates_realtime">
        <source>Updates in real time</source>
        <translation>Si aggiorna in tempo reale</translation>
    </message>
    <message id="claudecode.preview_description">
        <source>A sample of what Claude Code will show with these components.</source>
        <translation>Un esempio di ciò che Claude Code mostrerà con questi componenti.</translation>
    </message>
    <message id="claudecode.component_directory">
        <source>Directory</source>
        <translation>Cartella</translation>
    </message>
    <message id="claudecode.component_branch">
        <source>Git branch</source>
        <translation>Ramo Git</translation>
    </message>
    <message id="claudecode.component_model">
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message id="claudecode.component_profile">
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message id="claudecode.component_context">
        <source>Context window</source>
        <translation>Finestra di contesto</translation>
    </message>
    <message id="claudecode.component_context_tokens">
        <source>As tokens</source>
        <translation>In token</translation>
    </message>
    <message id="claudecode.context_info">
        <source>Show the context fill as a token count instead of a percentage</source>
        <translation>Mostra il riempimento del contesto come numero di token invece che in percentuale</translation>
    </message>
    <message id="claudecode.component_usage">
        <source>Usage</source>
        <translation>Utilizzo</translation>
    </message>
    <message id="claudecode.component_progressbar">
        <source>Progress bar</source>
        <translation>Barra di avanzamento</translation>
    </message>
    <message id="claudecode.component_resettime">
        <source>Reset time</source>
        <translation>Ora di azzeramento</translation>
    </message>
    <message id="claudecode.button_apply">
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message id="claudecode.button_reset">
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message id="claudecode.requirement_sessionkey">
        <source>Requires a Claude session key in the active profile.</source>
        <translation>Richiede una chiave di sessione di Claude nel profilo attivo.</translation>
    </message>
    <message id="claudecode.requirement_restart">
        <source>Restart Claude Code after applying.</source>
        <translation>Riavvia Claude Code dopo aver applicato.</translation>
    </message>
    <message id="ui.display_components">
        <source>Display components</source>
        <translation>Componenti da mostrare</translation>
    </message>
    <message id="language.select_language">
        <source>Select language</source>
        <translation>Seleziona la lingua</translation>
    </message>
    <message id="general.language.restart_note">
        <source>The new language applies after Spendlark restarts.</source>
        <translation>La nuova lingua si applica dopo il riavvio di Spendlark.</translation>
    </message>
    <message id="language.restart_now">
        <source>Restart Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message id="language.restart_later">
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message id="language.restart_required">
        <source>Restart required</source>
        <translation>Riavvio necessario</translation>
    </message>
    <message id="language.restart_message">
        <source>Spendlark needs to restart to use the new language.</source>
        <translation>Spendlark deve riavviarsi per usare la nuova lingua.</translation>
    </message>
    <message id="mobile.title">
        <source>Mobile App</source>
        <translation>App mobile</translation>
    </message>
    <message id="mobile.subtitle">
        <source>Spendlark on your phone</source>
        <translation>Spendlark sul tuo telefono</translation>
    </message>
    <message id="mobile.coming_soon_badge">
        <source>COMING SOON</source>
        <translation>IN ARRIVO</translation>
    </message>
    <message id="mobile.notified">
        <source>You&apos;re on the list</source>
        <translation>Sei nella lista</translation>
    </message>
    <message id="mobile.notified_desc">
        <source>We&apos;ll let you know when the mobile app is available.</source>
        <translation>Ti avviseremo quando l&apos;app mobile sarà disponibile.</translation>
    </message>
    <message id="mobile.cta_message">
        <source>Want to check your usage from your phone? Tell us you&apos;re interested.</source>
        <translation>Vuoi controllare il tuo utilizzo dal telefono? Facci sapere che ti interessa.</translation>
    </message>
    <message id="mobile.privacy_note">
        <source>No personal data is sent: only that someone is interested.</source>
        <translation>Non viene inviato alcun dato personale: solo il fatto che qualcuno è interessato.</translation>
    </message>
    <message id="mobile.submitting">
        <source>Submitting…</source>
        <translation>Invio…</translation>
    </message>
    <message id="mobile.notify_me">
        <source>Notify Me</source>
        <translation>Avvisami</translation>
    </message>
    <message id="mobile.error_title">
        <source>Something went wrong</source>
        <translation>Si è verificato un problema</translation>
    </message>
    <message id="mobile.error_message">
        <source>Your interest could not be registered. Please try again later.</source>
        <translation>Non è stato possibile registrare il tuo interesse. Riprova più tardi.</translation>
    </message>
    <message id="common.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="popover.title">
        <source>Popover</source>
        <translation>Riquadro</translation>
    </message>
    <message id="popover.subtitle">
        <source>How the tray popover shows times</source>
        <translation>Come il riquadro dell&apos;area di notifica mostra gli orari</translation>
    </message>
    <message id="popover.time_display_reset">
        <source>Reset time</source>
        <translation>Ora di azzeramento</translation>
    </message>
    <message id="popover.time_display_remaining">
        <source>Time remaining</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message id="popover.time_display_both">
        <source>Both</source>
        <translation>Entrambi</translation>
    </message>
    <message id="popover.time_display">
        <source>Time display</source>
        <translation>Visualizzazione dell&apos;ora</translation>
    </message>
    <message id="popover.time_display_desc">
        <source>Show when each usage window resets, how long until it does, or both.</source>
        <translation>Mostra quando si azzera ogni finestra di utilizzo, quanto manca o entrambe le cose.</translation>
    </message>
    <message id="popover.time_format_system">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="popover.time_format_12h">
        <source>12-hour</source>
        <translation>12 ore</translation>
    </message>
    <message id="popover.time_format_24h">
        <source>24-hour</source>
        <translation>24 ore</translation>
    </message>
    <message id="popover.time_format">
        <source>Time format</source>
        <translation>Formato dell&apos;ora</translation>
    </message>
    <message id="popover.time_format_desc">
        <source>Show times on a 12-hour or 24-hour clock, or as the system is set.</source>
        <translation>Mostra gli orari nel formato a 12 o a 24 ore, oppure come impostato nel sistema.</translation>
    </message>
    <message id="shortcuts.toggle_popover">
        <source>Open popover</source>
        <translation>Apri riquadro</translation>
    </message>
    <message id="shortcuts.toggle_popover_desc">
        <source>Show or hide the usage popover</source>
        <translation>Mostra o nascondi il riquadro dell&apos;utilizzo</translation>
    </message>
    <message id="shortcuts.refresh">
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="shortcuts.refresh_desc">
        <source>Fetch usage now</source>
        <translation>Recupera subito l&apos;utilizzo</translation>
    </message>
    <message id="shortcuts.open_settings">
        <source>Open settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message id="shortcuts.open_settings_desc">
        <source>Open this settings window</source>
        <translation>Apri questa finestra delle impostazioni</translation>
    </message>
    <message id="shortcuts.next_profile">
        <source>Next profile</source>
        <translation>Profilo successivo</translation>
    </message>
    <message id="shortcuts.next_profile_desc">
        <source>Switch to the next profile</source>
        <translation>Passa al profilo successivo</translation>
    </message>
    <message id="shortcuts.title">
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message id="shortcuts.subtitle">
        <source>Global shortcuts that work from any application</source>
        <translation>Scorciatoie globali che funzionano da qualsiasi applicazione</translation>
    </message>
    <message id="shortcuts.in_use">
        <source>In use by another application</source>
        <translation>Già usata da un&apos;altra applicazione</translation>
    </message>
    <message id="shortcuts.info_title">
        <source>Shortcuts work everywhere</source>
        <translation>Le scorciatoie funzionano ovunque</translation>
    </message>
    <message id="shortcuts.info_desc">
        <source>Click a field and press a key with Control, Alt, Shift or Super. Press Escape to cancel.</source>
        <translation>Fai clic su un campo e premi un tasto insieme a Control, Alt, Shift o Super. Premi Esc per annullare.</translation>
    </message>
    <message id="updates.version_value">
        <source>v%1 (%2)</source>
        <translation>v%1 (%2)</translation>
    </message>
    <message id="updates.ago_years" numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>%n anno fa</numerusform>
            <numerusform>%n anni fa</numerusform>
        </translation>
    </message>
    <message id="updates.ago_months" numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>%n mese fa</numerusform>
            <numerusform>%n mesi fa</numerusform>
        </translation>
    </message>
    <message id="updates.ago_weeks" numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>%n settimana fa</numerusform>
            <numerusform>%n settimane fa</numerusform>
        </translation>
    </message>
    <message id="updates.ago_days" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message id="updates.ago_hours" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n ora fa</numerusform>
            <numerusform>%n ore fa</numerusform>
        </translation>
    </message>
    <message id="updates.ago_minutes" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minuto fa</numerusform>
            <numerusform>%n minuti fa</numerusform>
        </translation>
    </message>
    <message id="updates.ago_seconds" numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n secondo fa</numerusform>
            <numerusform>%n secondi fa</numerusform>
        </translation>
    </message>
    <message id="settings.updates.never_checked">
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message id="updates.auto_check_explanation">
        <source>Periodically check for new versions in the background. You can still use &quot;Check for Updates&quot; below to check manually at any time.</source>
        <translation>Cerca periodicamente nuove versioni in background. Puoi sempre usare «Cerca aggiornamenti» qui sotto per controllare manualmente in qualsiasi momento.</translation>
    </message>
    <message id="updates.checks_off_explanation">
        <source>Your organization has turned off update checks. Updates are installed centrally by IT.</source>
        <translation>La tua organizzazione ha disattivato la ricerca degli aggiornamenti. Gli aggiornamenti vengono installati centralmente dal reparto IT.</translation>
    </message>
    <message id="settings.updates.title">
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message id="updates.version_info">
        <source>Version information</source>
        <translation>Informazioni sulla versione</translation>
    </message>
    <message id="settings.updates.current_version">
        <source>Current version</source>
        <translation>Versione attuale</translation>
    </message>
    <message id="settings.updates.last_check">
        <source>Last checked</source>
        <translation>Ultimo controllo</translation>
    </message>
    <message id="updates.update_preferences">
        <source>Update preferences</source>
        <translation>Preferenze di aggiornamento</translation>
    </message>
    <message id="updates.auto_check">
        <source>Automatically check for updates</source>
        <translation>Cerca aggiornamenti automaticamente</translation>
    </message>
    <message id="settings.updates.check_now">
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message id="wizard.enter_key">
        <source>Enter key</source>
        <translation>Inserisci chiave</translation>
    </message>
    <message id="wizard.select_org">
        <source>Select organization</source>
        <translation>Scegli organizzazione</translation>
    </message>
    <message id="wizard.confirm">
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message id="Sign in to extract your session key automatically.">
        <source>Sign in to extract your session key automatically.</source>
        <translation>Accedi per ricavare automaticamente la chiave di sessione.</translation>
    </message>
    <message id="Sign in to Anthropic Console">
        <source>Sign in to Anthropic Console</source>
        <translation>Accedi alla Anthropic Console</translation>
    </message>
    <message id="api.label_api_session_key">
        <source>Console session key</source>
        <translation>Chiave di sessione della Console</translation>
    </message>
    <message id="api.placeholder_api_session_key">
        <source>Paste your Console session key</source>
        <translation>Incolla la chiave di sessione della Console</translation>
    </message>
    <message id="api.help_api_session_key">
        <source>Copy the sessionKey cookie from your browser while signed in to the Anthropic Console.</source>
        <translation>Copia il cookie sessionKey dal browser mentre hai eseguito l&apos;accesso alla Anthropic Console.</translation>
    </message>
    <message id="Advanced: Manual Session Key">
        <source>Advanced: Manual Session Key</source>
        <translation>Avanzate: chiave di sessione manuale</translation>
    </message>
    <message id="wizard.fetching">
        <source>Fetching…</source>
        <translation>Recupero…</translation>
    </message>
    <message id="wizard.fetch_organizations">
        <source>Fetch organizations</source>
        <translation>Recupera organizzazioni</translation>
    </message>
    <message id="wizard.select_organization">
        <source>Select organization</source>
        <translation>Scegli organizzazione</translation>
    </message>
    <message id="wizard.choose_organization">
        <source>Choose the organization whose usage this profile shows.</source>
        <translation>Scegli l&apos;organizzazione di cui questo profilo mostra l&apos;utilizzo.</translation>
    </message>
    <message id="common.back">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="common.next">
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message id="wizard.review_config">
        <source>Review configuration</source>
        <translation>Controlla la configurazione</translation>
    </message>
    <message id="wizard.confirm_settings">
        <source>Check what will be saved for this profile.</source>
        <translation>Controlla cosa verrà salvato per questo profilo.</translation>
    </message>
    <message id="wizard.api_session_key">
        <source>Console session key</source>
        <translation>Chiave di sessione della Console</translation>
    </message>
    <message id="wizard.organization">
        <source>Organization</source>
        <translation>Organizzazione</translation>
    </message>
    <message id="wizard.api_key_will_update">
        <source>Saving replaces the Console key stored for this profile.</source>
        <translation>Salvando, la chiave della Console memorizzata per questo profilo viene sostituita.</translation>
    </message>
    <message id="wizard.saving">
        <source>Saving…</source>
        <translation>Salvataggio…</translation>
    </message>
    <message id="wizard.save_configuration">
        <source>Save configuration</source>
        <translation>Salva configurazione</translation>
    </message>
    <message id="api.title">
        <source>API Console</source>
        <translation>Console API</translation>
    </message>
    <message id="api.subtitle">
        <source>Track Anthropic Console billing for this profile with a Console session key.</source>
        <translation>Monitora la fatturazione della Anthropic Console per questo profilo con una chiave di sessione della Console.</translation>
    </message>
    <message id="common.remove">
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message id="general.connected">
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message id="general.not_connected">
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message id="Session expired">
        <source>Session expired</source>
        <translation>Sessione scaduta</translation>
    </message>
    <message id="Expires soon">
        <source>Expires soon</source>
        <translation>Scade a breve</translation>
    </message>
    <message id="Expires ">
        <source>Expires %1</source>
        <translation>Scade %1</translation>
    </message>
    <message id="About ChatGPT sign-in">
        <source>About ChatGPT sign-in</source>
        <translation>Informazioni sull&apos;accesso a ChatGPT</translation>
    </message>
    <message id="Connected">
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message id="Not connected">
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message id="Waiting for your browser…">
        <source>Waiting for your browser…</source>
        <translation>In attesa del browser…</translation>
    </message>
    <message id="Sign in again">
        <source>Sign in again</source>
        <translation>Accedi di nuovo</translation>
    </message>
    <message id="Sign in with ChatGPT">
        <source>Sign in with ChatGPT</source>
        <translation>Accedi con ChatGPT</translation>
    </message>
    <message id="Sign out">
        <source>Sign out</source>
        <translation>Disconnetti</translation>
    </message>
    <message id="cli.title">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="cli.subtitle">
        <source>Use the Claude Code command-line tool&apos;s sign-in for this profile.</source>
        <translation>Usa per questo profilo l&apos;accesso dello strumento a riga di comando Claude Code.</translation>
    </message>
    <message id="cli.synced">
        <source>Synced</source>
        <translation>Sincronizzato</translation>
    </message>
    <message id="cli.not_synced">
        <source>Not synced</source>
        <translation>Non sincronizzato</translation>
    </message>
    <message id="cli.access_token">
        <source>Access token</source>
        <translation>Token di accesso</translation>
    </message>
    <message id="cli.subscription">
        <source>Subscription</source>
        <translation>Abbonamento</translation>
    </message>
    <message id="cli.scopes">
        <source>Scopes</source>
        <translation>Ambiti</translation>
    </message>
    <message id="cli.sync_instructions">
        <source>Sign in with the claude command-line tool first, then sync its account here.</source>
        <translation>Accedi prima con lo strumento a riga di comando claude, poi sincronizza qui il suo account.</translation>
    </message>
    <message id="cli.resync">
        <source>Re-sync</source>
        <translation>Risincronizza</translation>
    </message>
    <message id="cli.sync_from_code">
        <source>Sync from Claude Code</source>
        <translation>Sincronizza da Claude Code</translation>
    </message>
    <message id="cli.account_details">
        <source>Account details</source>
        <translation>Dettagli dell&apos;account</translation>
    </message>
    <message id="cli.credentials_synced">
        <source>The Claude Code sign-in is saved in this profile.</source>
        <translation>L&apos;accesso di Claude Code è salvato in questo profilo.</translation>
    </message>
    <message id="cli.no_credentials">
        <source>No Claude Code sign-in is saved in this profile.</source>
        <translation>In questo profilo non è salvato alcun accesso di Claude Code.</translation>
    </message>
    <message id="cli.about_title">
        <source>About Claude Code sync</source>
        <translation>Informazioni sulla sincronizzazione con Claude Code</translation>
    </message>
    <message id="cli.benefits">
        <source>Benefits</source>
        <translation>Vantaggi</translation>
    </message>
    <message id="cli.benefit_1">
        <source>Usage is read with the tool&apos;s own sign-in, no session key needed.</source>
        <translation>L&apos;utilizzo viene letto con l&apos;accesso dello strumento stesso, senza bisogno di una chiave di sessione.</translation>
    </message>
    <message id="cli.benefit_2">
        <source>Switching to this profile gives the tool this account again.</source>
        <translation>Passando a questo profilo, lo strumento riceve di nuovo questo account.</translation>
    </message>
    <message id="cli.benefit_3">
        <source>Each profile keeps its own copy of the sign-in.</source>
        <translation>Ogni profilo conserva la propria copia dell&apos;accesso.</translation>
    </message>
    <message id="cli.tracking_note">
        <source>Usage of the tool&apos;s own sessions is tracked only while its sign-in is current.</source>
        <translation>L&apos;utilizzo delle sessioni dello strumento viene monitorato solo finché il suo accesso è valido.</translation>
    </message>
    <message id="personal.configuration_title">
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message id="setup.step.enter_session_key">
        <source>Enter session key</source>
        <translation>Inserisci chiave di sessione</translation>
    </message>
    <message id="personal.signin_sheet_title">
        <source>Sign in to Claude</source>
        <translation>Accedi a Claude</translation>
    </message>
    <message id="personal.signin_description">
        <source>Sign in to Claude and your session key is picked up for you.</source>
        <translation>Accedi a Claude e la chiave di sessione verrà recuperata per te.</translation>
    </message>
    <message id="personal.signin_button">
        <source>Sign in to Claude</source>
        <translation>Accedi a Claude</translation>
    </message>
    <message id="personal.label_session_key">
        <source>Session key</source>
        <translation>Chiave di sessione</translation>
    </message>
    <message id="personal.help_session_key">
        <source>Copy the sessionKey cookie from your browser while signed in to Claude.</source>
        <translation>Copia il cookie sessionKey dal browser mentre hai eseguito l&apos;accesso a Claude.</translation>
    </message>
    <message id="personal.advanced_manual_key">
        <source>Advanced: enter a session key by hand</source>
        <translation>Avanzate: inserisci una chiave di sessione a mano</translation>
    </message>
    <message id="wizard.testing">
        <source>Testing…</source>
        <translation>Verifica…</translation>
    </message>
    <message id="wizard.test_connection">
        <source>Test connection</source>
        <translation>Verifica connessione</translation>
    </message>
    <message id="wizard.session_key">
        <source>Session key</source>
        <translation>Chiave di sessione</translation>
    </message>
    <message id="wizard.key_will_update">
        <source>Saving replaces the session key stored for this profile.</source>
        <translation>Salvando, la chiave di sessione memorizzata per questo profilo viene sostituita.</translation>
    </message>
    <message id="personal.title">
        <source>Claude.ai</source>
        <translation>Claude.ai</translation>
    </message>
    <message id="personal.subtitle">
        <source>Connect this profile to your Claude account to track its usage limits.</source>
        <translation>Collega questo profilo al tuo account Claude per monitorarne i limiti di utilizzo.</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="Key configured">
        <source>Key configured</source>
        <translation>Chiave configurata</translation>
    </message>
    <message id="Paste your API key">
        <source>Paste your API key</source>
        <translation>Incolla la chiave API</translation>
    </message>
    <message id="Managed by your organization — provisioned via MDM and can&apos;t be changed here.">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>Gestita dalla tua organizzazione: impostata dai criteri dell&apos;organizzazione e non modificabile qui.</translation>
    </message>
    <message id="Save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="No telemetry events recorded yet.">
        <source>No telemetry events recorded yet.</source>
        <translation>Nessun evento di telemetria ancora registrato.</translation>
    </message>
    <message id="No API key configured — events are queuing locally.">
        <source>No API key configured — events are queuing locally.</source>
        <translation>Nessuna chiave API configurata: gli eventi restano in coda in locale.</translation>
    </message>
    <message id="gateway.secrets.empty_hint">
        <source>Add a &quot;${secret:NAME}&quot; placeholder to a gateway-rewrite rule&apos;s headers to see it listed here.</source>
        <translation>Aggiungi un segnaposto &quot;${secret:NAME}&quot; alle intestazioni di una regola di riscrittura del gateway per vederlo elencato qui.</translation>
    </message>
    <message id="gateway.secrets.paste_value">
        <source>Paste value</source>
        <translation>Incolla il valore</translation>
    </message>
    <message id="gateway.secrets.managed_note">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>Gestito dalla tua organizzazione: impostato dai criteri dell&apos;organizzazione e non modificabile qui.</translation>
    </message>
    <message id="gateway.secrets.save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="gateway.secrets.delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="gateway.editor.title_edit">
        <source>Edit Rewrite Rule</source>
        <translation>Modifica regola di riscrittura</translation>
    </message>
    <message id="gateway.editor.title_add">
        <source>Add Rewrite Rule</source>
        <translation>Aggiungi regola di riscrittura</translation>
    </message>
    <message id="gateway.editor.add_header">
        <source>Add header</source>
        <translation>Aggiungi intestazione</translation>
    </message>
    <message id="gateway.editor.add_header_to_remove">
        <source>Add header to remove</source>
        <translation>Aggiungi intestazione da rimuovere</translation>
    </message>
    <message id="gateway.editor.on_error_passthrough">
        <source>Passthrough</source>
        <translation>Inoltra</translation>
    </message>
    <message id="gateway.editor.on_error_fail">
        <source>Fail</source>
        <translation>Errore</translation>
    </message>
    <message id="gateway.editor.on_error_note">
        <source>Passthrough sends the request to the original provider if the destination is unreachable. Fail returns an error to the client instead.</source>
        <translation>«Inoltra» invia la richiesta al fornitore originale se la destinazione non è raggiungibile. «Errore» restituisce invece un errore al client.</translation>
    </message>
    <message id="gateway.editor.cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="gateway.editor.save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="gateway.editor.header_name">
        <source>Header name</source>
        <translation>Nome intestazione</translation>
    </message>
    <message id="gateway.editor.equals">
        <source>=</source>
        <translation>=</translation>
    </message>
    <message id="gateway.editor.header_value">
        <source>Value (e.g. &quot;${secret:NAME}&quot;)</source>
        <translation>Valore (es. &quot;${secret:NAME}&quot;)</translation>
    </message>
    <message id="gateway.rules.toggle_caption_empty">
        <source>Add at least one rule to enable redirection.</source>
        <translation>Aggiungi almeno una regola per attivare il reindirizzamento.</translation>
    </message>
    <message id="gateway.rules.toggle_caption">
        <source>Off keeps your rules but sends AI traffic to its provider unchanged.</source>
        <translation>Se disattivato, le regole restano salvate ma il traffico IA arriva al suo fornitore senza modifiche.</translation>
    </message>
    <message id="gateway.rules.status_pending">
        <source>Changes pending — activate to apply</source>
        <translation>Modifiche in sospeso: attiva per applicarle</translation>
    </message>
    <message id="gateway.rules.status_current">
        <source>Running monitor is up to date</source>
        <translation>Il monitor in esecuzione è aggiornato</translation>
    </message>
    <message id="gateway.rules.edit_rule">
        <source>Edit rule</source>
        <translation>Modifica regola</translation>
    </message>
    <message id="gateway.rules.delete_rule">
        <source>Delete rule</source>
        <translation>Elimina regola</translation>
    </message>
    <message id="gateway.rules.enable">
        <source>Enable gateway rewrite</source>
        <translation>Attiva riscrittura del gateway</translation>
    </message>
    <message id="gateway.rules.empty_hint">
        <source>Add a rule to redirect matching traffic to a gateway you control.</source>
        <translation>Aggiungi una regola per reindirizzare il traffico corrispondente a un gateway sotto il tuo controllo.</translation>
    </message>
    <message id="gateway.rules.managed_note">
        <source>Your organization has pushed a gateway-rewrite policy. It takes precedence over any rules you&apos;ve added locally; your local rules are kept and apply again automatically if the policy is removed.</source>
        <translation>La tua organizzazione ha distribuito un criterio di riscrittura del gateway. Ha la precedenza sulle regole che hai aggiunto in locale; le tue regole locali vengono conservate e tornano a valere automaticamente se il criterio viene rimosso.</translation>
    </message>
    <message id="appearance.multiprofile_locked_title">
        <source>Multi-profile display is on</source>
        <translation>La visualizzazione multiprofilo è attiva</translation>
    </message>
    <message id="appearance.multiprofile_locked_description">
        <source>The tray shows every selected profile, so these settings of the active profile do not apply. Change the multi-profile options on the Profiles page.</source>
        <translation>L&apos;area di notifica mostra tutti i profili selezionati, quindi queste impostazioni del profilo attivo non si applicano. Cambia le opzioni multiprofilo nella pagina Profili.</translation>
    </message>
    <message id="appearance.disable_multiprofile">
        <source>Switch to single profile</source>
        <translation>Passa a profilo singolo</translation>
    </message>
    <message id="appearance.title">
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message id="appearance.subtitle">
        <source>How the active profile shows in the tray</source>
        <translation>Come appare il profilo attivo nell&apos;area di notifica</translation>
    </message>
    <message id="appearance.monochrome_title">
        <source>Monochrome</source>
        <translation>Monocromatico</translation>
    </message>
    <message id="appearance.monochrome_description">
        <source>Draw the icons in the panel&apos;s text colour.</source>
        <translation>Disegna le icone con il colore del testo del pannello.</translation>
    </message>
    <message id="appearance.show_labels_title">
        <source>Show labels</source>
        <translation>Mostra etichette</translation>
    </message>
    <message id="appearance.show_labels_description">
        <source>Name each metric beside its icon.</source>
        <translation>Mostra il nome di ogni metrica accanto alla sua icona.</translation>
    </message>
    <message id="appearance.show_remaining_title">
        <source>Show remaining</source>
        <translation>Mostra rimanente</translation>
    </message>
    <message id="appearance.show_remaining_description">
        <source>Show what is left instead of what is used.</source>
        <translation>Mostra quanto resta invece di quanto è stato usato.</translation>
    </message>
    <message id="appearance.show_time_marker_title">
        <source>Show time marker</source>
        <translation>Mostra indicatore del tempo</translation>
    </message>
    <message id="appearance.show_time_marker_description">
        <source>Mark how much of the current window has passed.</source>
        <translation>Indica quanta parte della finestra attuale è trascorsa.</translation>
    </message>
    <message id="appearance.pace_coloring_title">
        <source>Pace colouring</source>
        <translation>Colori in base al ritmo</translation>
    </message>
    <message id="appearance.pace_coloring_description">
        <source>Colour usage by whether it runs ahead of the time passed.</source>
        <translation>Colora l&apos;utilizzo a seconda che proceda più in fretta del tempo trascorso.</translation>
    </message>
    <message id="appearance.global_settings">
        <source>Global Settings</source>
        <translation>Impostazioni globali</translation>
    </message>
    <message id="appearance.global_subtitle">
        <source>Apply to every status item of this profile</source>
        <translation>Si applicano a tutte le voci di stato di questo profilo</translation>
    </message>
    <message id="appearance.all_metrics_off_title">
        <source>All metrics are off</source>
        <translation>Tutte le metriche sono disattivate</translation>
    </message>
    <message id="appearance.all_metrics_off_description">
        <source>The tray shows the app&apos;s logo until you turn a metric on.</source>
        <translation>L&apos;area di notifica mostra il logo dell&apos;app finché non attivi una metrica.</translation>
    </message>
    <message id="appearance.menu_bar_metrics">
        <source>Tray Metrics</source>
        <translation>Metriche dell&apos;area di notifica</translation>
    </message>
    <message id="appearance.metrics_subtitle">
        <source>One status item per metric that is on</source>
        <translation>Una voce di stato per ogni metrica attiva</translation>
    </message>
    <message id="history.chart.session_usage">
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message id="history.chart.weekly_usage">
        <source>Weekly</source>
        <translation>Settimanale</translation>
    </message>
    <message id="history.chart.usage_overview">
        <source>Usage Overview</source>
        <translation>Panoramica dell&apos;utilizzo</translation>
    </message>
    <message id="history.chart.no_data">
        <source>No data for this period</source>
        <translation>Nessun dato per questo periodo</translation>
    </message>
    <message id="history.chart.now">
        <source>Now</source>
        <translation>Adesso</translation>
    </message>
    <message id="Managed by your organization — set via MDM and can&apos;t be changed here.">
        <source>Managed by your organization — set by its policy file and can&apos;t be changed here.</source>
        <translation>Gestito dalla tua organizzazione: impostato dal suo file dei criteri e non modificabile qui.</translation>
    </message>
    <message id="Relaunch required">
        <source>Relaunch required</source>
        <translation>Riavvio necessario</translation>
    </message>
    <message id="Quit and reopen Spendlark (or log out and back in) for this change to take effect.">
        <source>Quit and reopen Spendlark (or log out and back in) for this change to take effect.</source>
        <translation>Chiudi e riapri Spendlark (oppure esci dalla sessione e accedi di nuovo) perché la modifica abbia effetto.</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Default limit:">
        <source>Default limit:</source>
        <translation>Limite base:</translation>
    </message>
    <message id="e.g. 50">
        <source>e.g. 50</source>
        <translation>es. 50</translation>
    </message>
    <message id="Clear">
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message id="Per-Key Overrides">
        <source>Per-Key Overrides</source>
        <translation>Limiti per chiave</translation>
    </message>
    <message id="Override the default budget for specific API keys discovered from your traffic.">
        <source>Override the default budget for specific API keys discovered from your traffic.</source>
        <translation>Sostituisci il budget predefinito per specifiche chiavi API rilevate nel tuo traffico.</translation>
    </message>
    <message id="default">
        <source>default</source>
        <translation>base</translation>
    </message>
    <message id="Set">
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message id="general.title">
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message id="general.subtitle">
        <source>Refresh, sessions and notifications of the active profile</source>
        <translation>Aggiornamento, sessioni e notifiche del profilo attivo</translation>
    </message>
    <message id="general.refresh_min">
        <source>10 sec</source>
        <translation>10 s</translation>
    </message>
    <message id="general.refresh_max">
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message id="general.refresh_title">
        <source>Refresh Interval</source>
        <translation>Intervallo di aggiornamento</translation>
    </message>
    <message id="general.refresh_subtitle">
        <source>How often this profile&apos;s usage is fetched</source>
        <translation>Ogni quanto viene recuperato l&apos;utilizzo di questo profilo</translation>
    </message>
    <message id="general.autostart_toggle">
        <source>Start sessions automatically</source>
        <translation>Avvia sessioni automaticamente</translation>
    </message>
    <message id="general.autostart_description">
        <source>When a session window resets, start a new one so the next five hours begin at once.</source>
        <translation>Quando una finestra di sessione si azzera, ne avvia una nuova così che le cinque ore successive partano subito.</translation>
    </message>
    <message id="Requirements:">
        <source>Requirements:</source>
        <translation>Requisiti:</translation>
    </message>
    <message id="general.autostart_requirement">
        <source>Claude web credentials in this profile.</source>
        <translation>Credenziali web di Claude in questo profilo.</translation>
    </message>
    <message id="general.autostart_title">
        <source>Automatic Sessions</source>
        <translation>Sessioni automatiche</translation>
    </message>
    <message id="general.autostart_subtitle">
        <source>Keep a session running</source>
        <translation>Mantieni una sessione sempre attiva</translation>
    </message>
    <message id="notifications.enable">
        <source>Enable notifications</source>
        <translation>Attiva notifiche</translation>
    </message>
    <message id="notifications.enable.description">
        <source>Tell me when usage crosses the levels below.</source>
        <translation>Avvisami quando l&apos;utilizzo supera i livelli qui sotto.</translation>
    </message>
    <message id="notifications.alert_thresholds">
        <source>Alert thresholds</source>
        <translation>Soglie di avviso</translation>
    </message>
    <message id="notifications.threshold.warning">
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message id="notifications.threshold.high">
        <source>High usage</source>
        <translation>Utilizzo elevato</translation>
    </message>
    <message id="notifications.threshold.critical">
        <source>Critical</source>
        <translation>Critico</translation>
    </message>
    <message id="notifications.threshold.session_reset">
        <source>Session reset</source>
        <translation>Azzeramento sessione</translation>
    </message>
    <message id="notifications.custom_thresholds">
        <source>Custom thresholds</source>
        <translation>Soglie personalizzate</translation>
    </message>
    <message id="general.notifications_title">
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message id="general.notifications_subtitle">
        <source>Usage alerts of this profile</source>
        <translation>Avvisi di utilizzo di questo profilo</translation>
    </message>
    <message id="general.refresh_seconds" numerus="yes">
        <source>Refresh every %n second(s)</source>
        <translation>
            <numerusform>Aggiorna ogni %n secondo</numerusform>
            <numerusform>Aggiorna ogni %n secondi</numerusform>
        </translation>
    </message>
    <message id="identity.title">
        <source>Identity</source>
        <translation>Identità</translation>
    </message>
    <message id="identity.subtitle">
        <source>Who you are in your organisation&apos;s cost reports</source>
        <translation>Chi sei nei report sui costi della tua organizzazione</translation>
    </message>
    <message id="identity.managed">
        <source>Managed</source>
        <translation>Gestito</translation>
    </message>
    <message id="identity.user_name_placeholder">
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message id="identity.department_placeholder">
        <source>e.g. Engineering</source>
        <translation>es. Ingegneria</translation>
    </message>
    <message id="identity.user_name_title">
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message id="identity.user_name_subtitle">
        <source>How you appear in cost reports</source>
        <translation>Come appari nei report sui costi</translation>
    </message>
    <message id="identity.department_title">
        <source>Department</source>
        <translation>Reparto</translation>
    </message>
    <message id="identity.department_subtitle">
        <source>The team your usage is billed to</source>
        <translation>Il team a cui viene addebitato il tuo utilizzo</translation>
    </message>
    <message id="identity.mdm_note">
        <source>Some values are set by your organization&apos;s policy and cannot be changed here.</source>
        <translation>Alcuni valori sono impostati dai criteri della tua organizzazione e non possono essere modificati qui.</translation>
    </message>
    <message id="profiles.create_title">
        <source>Create New Profile</source>
        <translation>Crea nuovo profilo</translation>
    </message>
    <message id="profiles.name_label">
        <source>Profile name</source>
        <translation>Nome del profilo</translation>
    </message>
    <message id="profiles.name_placeholder">
        <source>e.g. Work, Personal</source>
        <translation>es. Lavoro, Personale</translation>
    </message>
    <message id="profiles.name_hint">
        <source>Leave it empty for a generated name. The new profile starts with default settings and no credentials.</source>
        <translation>Lascialo vuoto per un nome generato automaticamente. Il nuovo profilo parte con le impostazioni predefinite e senza credenziali.</translation>
    </message>
    <message id="common.create">
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message id="profiles.title">
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message id="profiles.subtitle">
        <source>Keep separate accounts, credentials and settings side by side.</source>
        <translation>Tieni separati account, credenziali e impostazioni, uno accanto all&apos;altro.</translation>
    </message>
    <message id="profiles.create_new">
        <source>Create New Profile</source>
        <translation>Crea nuovo profilo</translation>
    </message>
    <message id="profiles.about_title">
        <source>About Profiles</source>
        <translation>Informazioni sui profili</translation>
    </message>
    <message id="profiles.about_description">
        <source>Each profile keeps its own:</source>
        <translation>Ogni profilo ha i propri:</translation>
    </message>
    <message id="profiles.about_credentials">
        <source>Claude web credentials</source>
        <translation>Credenziali web di Claude</translation>
    </message>
    <message id="profiles.about_api">
        <source>Console API credentials</source>
        <translation>Credenziali API della Console</translation>
    </message>
    <message id="profiles.about_cli">
        <source>Claude Code account</source>
        <translation>Account di Claude Code</translation>
    </message>
    <message id="profiles.about_appearance">
        <source>Tray appearance</source>
        <translation>Aspetto nell&apos;area di notifica</translation>
    </message>
    <message id="profiles.about_notifications">
        <source>Notification settings</source>
        <translation>Impostazioni delle notifiche</translation>
    </message>
    <message id="profiles.about_refresh">
        <source>Refresh interval</source>
        <translation>Intervallo di aggiornamento</translation>
    </message>
    <message id="multiprofile.enable_title">
        <source>Show multiple profiles</source>
        <translation>Mostra più profili</translation>
    </message>
    <message id="multiprofile.enable_description">
        <source>Show every selected profile in the tray at once instead of the active profile alone.</source>
        <translation>Mostra nell&apos;area di notifica tutti i profili selezionati contemporaneamente, invece del solo profilo attivo.</translation>
    </message>
    <message id="multiprofile.select_profiles">
        <source>Profiles to show</source>
        <translation>Profili da mostrare</translation>
    </message>
    <message id="multiprofile.at_least_one">
        <source>At least one profile must stay selected.</source>
        <translation>Deve restare selezionato almeno un profilo.</translation>
    </message>
    <message id="multiprofile.icon_style">
        <source>Icon style</source>
        <translation>Stile icona</translation>
    </message>
    <message id="multiprofile.style_circles">
        <source>Circles</source>
        <translation>Cerchi</translation>
    </message>
    <message id="multiprofile.style_bars">
        <source>Bars</source>
        <translation>Barre</translation>
    </message>
    <message id="multiprofile.style_dots">
        <source>Dots</source>
        <translation>Punti</translation>
    </message>
    <message id="multiprofile.style_percent">
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message id="multiprofile.show_week">
        <source>Show weekly usage</source>
        <translation>Mostra utilizzo settimanale</translation>
    </message>
    <message id="multiprofile.show_week_description">
        <source>Add each profile&apos;s weekly usage to its icon.</source>
        <translation>Aggiunge all&apos;icona di ogni profilo il suo utilizzo settimanale.</translation>
    </message>
    <message id="multiprofile.show_label">
        <source>Show profile labels</source>
        <translation>Mostra etichette dei profili</translation>
    </message>
    <message id="multiprofile.show_label_description">
        <source>Write each profile&apos;s initials under its icon.</source>
        <translation>Scrive le iniziali di ogni profilo sotto la sua icona.</translation>
    </message>
    <message id="multiprofile.use_system_color">
        <source>Use the system colour</source>
        <translation>Usa il colore di sistema</translation>
    </message>
    <message id="multiprofile.use_system_color_description">
        <source>Draw the icons in the panel&apos;s text colour instead of usage colours.</source>
        <translation>Disegna le icone con il colore del testo del pannello invece dei colori di utilizzo.</translation>
    </message>
    <message id="multiprofile.info">
        <source>The tray shows one icon per selected profile; click one to open its usage.</source>
        <translation>L&apos;area di notifica mostra un&apos;icona per ogni profilo selezionato; fai clic su una per aprirne l&apos;utilizzo.</translation>
    </message>
    <message id="multiprofile.title">
        <source>Multi-Profile Display</source>
        <translation>Visualizzazione multiprofilo</translation>
    </message>
    <message id="multiprofile.subtitle">
        <source>Show several profiles in the tray at once.</source>
        <translation>Mostra più profili contemporaneamente nell&apos;area di notifica.</translation>
    </message>
    <message id="auto_switch.enable_title">
        <source>Switch profiles automatically</source>
        <translation>Cambia profilo automaticamente</translation>
    </message>
    <message id="auto_switch.enable_description">
        <source>When the active profile reaches its session limit, switch to the next profile with usage left.</source>
        <translation>Quando il profilo attivo raggiunge il limite della sessione, passa al profilo successivo che ha ancora utilizzo disponibile.</translation>
    </message>
    <message id="auto_switch.title">
        <source>Automatic Switching</source>
        <translation>Cambio automatico</translation>
    </message>
    <message id="auto_switch.subtitle">
        <source>Move to another profile when one runs out.</source>
        <translation>Passa a un altro profilo quando uno esaurisce l&apos;utilizzo.</translation>
    </message>
    <message id="notifications.custom_placeholder">
        <source>e.g. 80</source>
        <translation>es. 80</translation>
    </message>
    <message id="notifications.custom_add">
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message id="notifications.custom_threshold">
        <source>Custom alert</source>
        <translation>Avviso personalizzato</translation>
    </message>
    <message id="notifications.sound">
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message id="notifications.sound.default">
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message id="notifications.sound.none">
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message id="notifications.sound.preview">
        <source>Preview sound</source>
        <translation>Ascolta suono</translation>
    </message>
    <message id="profiles.cli_synced">
        <source>CLI synced</source>
        <translation>CLI sincronizzata</translation>
    </message>
    <message id="profiles.created">
        <source>Created</source>
        <translation>Creato il</translation>
    </message>
    <message id="profiles.delete_confirm">
        <source>Are you sure you want to delete &quot;%1&quot;? Its saved credentials and usage history are removed too.</source>
        <translation>Vuoi davvero eliminare &quot;%1&quot;? Verranno rimosse anche le credenziali salvate e la cronologia di utilizzo.</translation>
    </message>
    <message id="profiles.active_badge">
        <source>ACTIVE</source>
        <translation>ATTIVO</translation>
    </message>
    <message id="Profile Name">
        <source>Profile Name</source>
        <translation>Nome del profilo</translation>
    </message>
    <message id="profiles.rename">
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message id="Business context (team, cost center, feature, …)">
        <source>Business context (team, cost center, feature, …)</source>
        <translation>Contesto aziendale (team, centro di costo, funzionalità, …)</translation>
    </message>
    <message id="profiles.activate">
        <source>Activate</source>
        <translation>Attiva</translation>
    </message>
    <message id="profiles.delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="common.delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="profiles.delete_title">
        <source>Delete Profile</source>
        <translation>Elimina profilo</translation>
    </message>
    <message id="Business Context for %1">
        <source>Business Context for %1</source>
        <translation>Contesto aziendale per %1</translation>
    </message>
    <message id="ACTIVE">
        <source>ACTIVE</source>
        <translation>ATTIVO</translation>
    </message>
    <message id="context.explanation">
        <source>These key-value pairs are sent to the proxy as the &lt;code&gt;static_profile&lt;/code&gt; hint whenever this profile is active. Use them to attribute cost to a team, cost center, feature, or any other dimension.</source>
        <translation>Queste coppie chiave-valore vengono inviate al proxy come suggerimento &lt;code&gt;static_profile&lt;/code&gt; ogni volta che questo profilo è attivo. Usale per attribuire i costi a un team, un centro di costo, una funzionalità o qualsiasi altra dimensione.</translation>
    </message>
    <message id="Add">
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message id="Add Suggested">
        <source>Add Suggested</source>
        <translation>Aggiungi suggerite</translation>
    </message>
    <message id="Saving will restart the proxy briefly so the new context takes effect.">
        <source>Saving will restart the proxy briefly so the new context takes effect.</source>
        <translation>Al salvataggio il proxy viene riavviato brevemente perché il nuovo contesto abbia effetto.</translation>
    </message>
    <message id="key (e.g. team)">
        <source>key (e.g. team)</source>
        <translation>chiave (es. team)</translation>
    </message>
    <message id="value">
        <source>value</source>
        <translation>valore</translation>
    </message>
    <message id="history.title">
        <source>Usage History</source>
        <translation>Cronologia utilizzo</translation>
    </message>
    <message id="history.subtitle">
        <source>How this profile&apos;s usage developed</source>
        <translation>Come si è evoluto l&apos;utilizzo di questo profilo</translation>
    </message>
    <message id="history.time_scale.5_hours">
        <source>5 Hours</source>
        <translation>5 ore</translation>
    </message>
    <message id="history.time_scale.24_hours">
        <source>24 Hours</source>
        <translation>24 ore</translation>
    </message>
    <message id="history.time_scale.7_days">
        <source>7 Days</source>
        <translation>7 giorni</translation>
    </message>
    <message id="history.time_scale.30_days">
        <source>30 Days</source>
        <translation>30 giorni</translation>
    </message>
    <message id="history.chart.api_billing">
        <source>API Billing</source>
        <translation>Fatturazione API</translation>
    </message>
    <message id="history.export.title">
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message id="history.export.json">
        <source>Export as JSON</source>
        <translation>Esporta come JSON</translation>
    </message>
    <message id="history.export.csv">
        <source>Export as CSV</source>
        <translation>Esporta come CSV</translation>
    </message>
    <message id="history.no_profile">
        <source>No active profile</source>
        <translation>Nessun profilo attivo</translation>
    </message>
    <message id="uninstall.preflight.title">
        <source>Uninstall Spendlark?</source>
        <translation>Disinstallare Spendlark?</translation>
    </message>
    <message id="uninstall.preflight.intro">
        <source>This will remove:</source>
        <translation>Verranno rimossi:</translation>
    </message>
    <message id="uninstall.preflight.certificate">
        <source>The Spendlark CA certificate</source>
        <translation>Il certificato CA di Spendlark</translation>
    </message>
    <message id="uninstall.preflight.extension">
        <source>The Spendlark network extension</source>
        <translation>L&apos;estensione di rete di Spendlark</translation>
    </message>
    <message id="uninstall.preflight.secrets">
        <source>All Spendlark keyring secrets</source>
        <translation>Tutti i segreti di Spendlark nel portachiavi</translation>
    </message>
    <message id="uninstall.preflight.data">
        <source>All Spendlark data and preferences</source>
        <translation>Tutti i dati e le preferenze di Spendlark</translation>
    </message>
    <message id="uninstall.preflight.reboot">
        <source>The network extension stops as soon as it is deactivated.</source>
        <translation>L&apos;estensione di rete si ferma non appena viene disattivata.</translation>
    </message>
    <message id="uninstall.cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="uninstall.confirm">
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
    </message>
    <message id="uninstall.progress.title">
        <source>Uninstalling Spendlark…</source>
        <translation>Disinstallazione di Spendlark…</translation>
    </message>
    <message id="uninstall.quit">
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message id="uninstall.summary.commandCaption">
        <source>To finish removing the network extension, run this in a terminal:</source>
        <translation>Per completare la rimozione dell&apos;estensione di rete, esegui questo comando in un terminale:</translation>
    </message>
    <message id="uninstall.window.title">
        <source>Uninstall Spendlark</source>
        <translation>Disinstalla Spendlark</translation>
    </message>
    <message id="setup.step.get_session_key">
        <source>Connect your Claude account</source>
        <translation>Collega il tuo account Claude</translation>
    </message>
    <message id="setup.step.get_session_key.description">
        <source>Spendlark reads your Claude usage with your browser session key. It stays in your keyring.</source>
        <translation>Spendlark legge il tuo utilizzo di Claude tramite la chiave di sessione del browser, che resta nel tuo portachiavi.</translation>
    </message>
    <message id="setup.open_claude_ai">
        <source>Open Claude.ai</source>
        <translation>Apri Claude.ai</translation>
    </message>
    <message id="setup.instruction.step1">
        <source>Open Claude.ai in your browser and sign in.</source>
        <translation>Apri Claude.ai nel browser ed esegui l&apos;accesso.</translation>
    </message>
    <message id="setup.instruction.step2">
        <source>Open the browser&apos;s developer tools and find the site&apos;s cookies.</source>
        <translation>Apri gli strumenti per sviluppatori del browser e trova i cookie del sito.</translation>
    </message>
    <message id="setup.instruction.step3">
        <source>Copy the value of the cookie named sessionKey.</source>
        <translation>Copia il valore del cookie chiamato sessionKey.</translation>
    </message>
    <message id="setup.instruction.step4">
        <source>Paste it below and press Test Connection.</source>
        <translation>Incollalo qui sotto e premi «Verifica connessione».</translation>
    </message>
    <message id="personal.placeholder_session_key">
        <source>sk-ant-sid01-…</source>
        <translation>sk-ant-sid01-…</translation>
    </message>
    <message id="setup.paste_session_key">
        <source>Paste the whole key; it is checked before anything is sent.</source>
        <translation>Incolla la chiave per intero; viene verificata prima di inviare qualsiasi cosa.</translation>
    </message>
    <message id="setup.skip_login">
        <source>Skip for now</source>
        <translation>Salta per ora</translation>
    </message>
    <message id="setup.hide_instructions">
        <source>Hide Instructions</source>
        <translation>Nascondi istruzioni</translation>
    </message>
    <message id="setup.show_instructions">
        <source>Show Instructions</source>
        <translation>Mostra istruzioni</translation>
    </message>
    <message id="wizard.select_org_title">
        <source>Your session key can see these organizations.</source>
        <translation>La tua chiave di sessione vede queste organizzazioni.</translation>
    </message>
    <message id="wizard.select_org_subtitle">
        <source>Pick the one whose usage Spendlark should track.</source>
        <translation>Scegli quella di cui Spendlark deve monitorare l&apos;utilizzo.</translation>
    </message>
    <message id="wizard.config_summary">
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message id="setup.skip_login.summary">
        <source>Claude sign-in skipped. You can add it later in Settings.</source>
        <translation>Accesso a Claude saltato. Puoi aggiungerlo più tardi nelle Impostazioni.</translation>
    </message>
    <message id="wizard.organization_id">
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message id="setup.auto_start_session">
        <source>Start Claude sessions automatically</source>
        <translation>Avvia automaticamente le sessioni di Claude</translation>
    </message>
    <message id="session.beta_badge">
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
    <message id="setup.auto_start_session.description">
        <source>When your Claude session window has ended, Spendlark sends a tiny message to start the next one, so its reset time is known.</source>
        <translation>Quando la finestra della sessione di Claude è terminata, Spendlark invia un brevissimo messaggio per avviare la successiva, così da conoscerne l&apos;ora di azzeramento.</translation>
    </message>
    <message id="setup.enable_auto_start">
        <source>Enable auto-start</source>
        <translation>Attiva avvio automatico</translation>
    </message>
    <message id="Managed by your organization.">
        <source>Managed by your organization.</source>
        <translation>Gestito dalla tua organizzazione.</translation>
    </message>
    <message id="Your Spendlark API key is already configured.">
        <source>Your Spendlark API key is already configured.</source>
        <translation>La tua chiave API di Spendlark è già configurata.</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message id="Enter your Spendlark ingest API key to start shipping telemetry. You can skip this and configure it later in Settings.">
        <source>Enter your Spendlark ingest API key to start shipping telemetry. You can skip this and configure it later in Settings.</source>
        <translation>Inserisci la chiave API di ingestione di Spendlark per iniziare a inviare la telemetria. Puoi saltare questo passaggio e configurarla più tardi nelle Impostazioni.</translation>
    </message>
    <message id="Ingest API Key">
        <source>Ingest API Key</source>
        <translation>Chiave API di ingestione</translation>
    </message>
    <message id="Skip">
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message id="identity.select_department_placeholder">
        <source>Select your department</source>
        <translation>Seleziona il tuo reparto</translation>
    </message>
    <message id="identity.field_invalid">
        <source>This answer isn&apos;t valid.</source>
        <translation>Questa risposta non è valida.</translation>
    </message>
    <message id="identity.no_fields_for_department">
        <source>There are no questions for this department.</source>
        <translation>Non ci sono domande per questo reparto.</translation>
    </message>
    <message id="identity.field_optional">
        <source>(optional)</source>
        <translation>(facoltativo)</translation>
    </message>
    <message id="identity.select_placeholder">
        <source>Select…</source>
        <translation>Seleziona…</translation>
    </message>
    <message id="identity.email_domain">
        <source>@%1</source>
        <translation>@%1</translation>
    </message>
    <message id="wizard.identity_title">
        <source>About you</source>
        <translation>Chi sei</translation>
    </message>
    <message id="wizard.identity_subtitle">
        <source>Your organization uses this to attribute AI usage. Both are optional.</source>
        <translation>La tua organizzazione usa questi dati per attribuire l&apos;utilizzo dell&apos;IA. Sono entrambi facoltativi.</translation>
    </message>
    <message id="setup.cli_detected.title">
        <source>Claude Code detected</source>
        <translation>Claude Code rilevato</translation>
    </message>
    <message id="setup.cli_detected.description">
        <source>Spendlark found Claude Code signed in on this computer and can track its usage right away.</source>
        <translation>Spendlark ha trovato Claude Code con l&apos;accesso eseguito su questo computer e può monitorarne subito l&apos;utilizzo.</translation>
    </message>
    <message id="setup.cli_detected.configure">
        <source>Configure More Accounts</source>
        <translation>Configura altri account</translation>
    </message>
    <message id="setup.cli_detected.start">
        <source>Start tracking with Claude Code</source>
        <translation>Inizia a monitorare con Claude Code</translation>
    </message>
    <message id="Which accounts do you want to track?">
        <source>Which accounts do you want to track?</source>
        <translation>Quali account vuoi monitorare?</translation>
    </message>
    <message id="Pick one or both. You can add the other later from Settings.">
        <source>Pick one or both. You can add the other later from Settings.</source>
        <translation>Scegline uno o entrambi. Puoi aggiungere l&apos;altro più tardi dalle Impostazioni.</translation>
    </message>
    <message id="Sign in to ChatGPT">
        <source>Sign in to ChatGPT</source>
        <translation>Accedi a ChatGPT</translation>
    </message>
    <message id="Signed in">
        <source>Signed in</source>
        <translation>Accesso eseguito</translation>
    </message>
    <message id="wizard.migration_failed">
        <source>Migration failed: %1</source>
        <translation>Migrazione non riuscita: %1</translation>
    </message>
    <message id="wizard.migration_success" numerus="yes">
        <source>Migrated %n setting(s) from the earlier installation</source>
        <translation>
            <numerusform>Migrata %n impostazione dall&apos;installazione precedente</numerusform>
            <numerusform>Migrate %n impostazioni dall&apos;installazione precedente</numerusform>
        </translation>
    </message>
    <message id="wizard.migration_skipped">
        <source>Migration skipped</source>
        <translation>Migrazione saltata</translation>
    </message>
    <message id="setup.cli_detecting">
        <source>Looking for Claude Code…</source>
        <translation>Ricerca di Claude Code…</translation>
    </message>
    <message id="setup.welcome.title">
        <source>Welcome to Spendlark</source>
        <translation>Benvenuto in Spendlark</translation>
    </message>
    <message id="setup.welcome.subtitle">
        <source>Let&apos;s set up what Spendlark tracks for you.</source>
        <translation>Configuriamo cosa Spendlark deve monitorare per te.</translation>
    </message>
    <message id="wizard.claude_code_info_title">
        <source>Claude Code is signed in on this computer</source>
        <translation>Claude Code ha l&apos;accesso eseguito su questo computer</translation>
    </message>
    <message id="wizard.claude_code_info_description">
        <source>Spendlark can track Claude Code without any further setup. Skip the steps below to use it as it is.</source>
        <translation>Spendlark può monitorare Claude Code senza altre configurazioni. Salta i passaggi qui sotto per usarlo così com&apos;è.</translation>
    </message>
    <message id="wizard.claude_code_skip_setup">
        <source>Skip Setup</source>
        <translation>Salta configurazione</translation>
    </message>
    <message id="wizard.migrate_old_data">
        <source>Bring over your earlier data</source>
        <translation>Importa i tuoi dati precedenti</translation>
    </message>
    <message id="wizard.migrate_description_short">
        <source>Import the settings of an earlier Spendlark installation.</source>
        <translation>Importa le impostazioni di un&apos;installazione precedente di Spendlark.</translation>
    </message>
    <message id="wizard.migrate_button">
        <source>Migrate</source>
        <translation>Migra</translation>
    </message>
    <message id="wizard.skip_migration">
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message id="cleanup.summary.areas" numerus="yes">
        <source>%n area(s)</source>
        <translation>
            <numerusform>%n area</numerusform>
            <numerusform>%n aree</numerusform>
        </translation>
    </message>
    <message id="date.remaining.days" numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_seconds" numerus="yes">
        <source>in %n second(s)</source>
        <translation>
            <numerusform>tra %n secondo</numerusform>
            <numerusform>tra %n secondi</numerusform>
        </translation>
    </message>
    <message id="date.relative.seconds_ago" numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n secondo fa</numerusform>
            <numerusform>%n secondi fa</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_minutes" numerus="yes">
        <source>in %n minute(s)</source>
        <translation>
            <numerusform>tra %n minuto</numerusform>
            <numerusform>tra %n minuti</numerusform>
        </translation>
    </message>
    <message id="date.relative.minutes_ago" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minuto fa</numerusform>
            <numerusform>%n minuti fa</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_hours" numerus="yes">
        <source>in %n hour(s)</source>
        <translation>
            <numerusform>tra %n ora</numerusform>
            <numerusform>tra %n ore</numerusform>
        </translation>
    </message>
    <message id="date.relative.hours_ago" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n ora fa</numerusform>
            <numerusform>%n ore fa</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_days" numerus="yes">
        <source>in %n day(s)</source>
        <translation>
            <numerusform>tra %n giorno</numerusform>
            <numerusform>tra %n giorni</numerusform>
        </translation>
    </message>
    <message id="date.relative.days_ago" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_weeks" numerus="yes">
        <source>in %n week(s)</source>
        <translation>
            <numerusform>tra %n settimana</numerusform>
            <numerusform>tra %n settimane</numerusform>
        </translation>
    </message>
    <message id="date.relative.weeks_ago" numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>%n settimana fa</numerusform>
            <numerusform>%n settimane fa</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_months" numerus="yes">
        <source>in %n month(s)</source>
        <translation>
            <numerusform>tra %n mese</numerusform>
            <numerusform>tra %n mesi</numerusform>
        </translation>
    </message>
    <message id="date.relative.months_ago" numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>%n mese fa</numerusform>
            <numerusform>%n mesi fa</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_years" numerus="yes">
        <source>in %n year(s)</source>
        <translation>
            <numerusform>tra %n anno</numerusform>
            <numerusform>tra %n anni</numerusform>
        </translation>
    </message>
    <message id="date.relative.years_ago" numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>%n anno fa</numerusform>
            <numerusform>%n anni fa</numerusform>
        </translation>
    </message>
    <message id="debug.shipper.events" numerus="yes">
        <source>%n event(s)</source>
        <translation>
            <numerusform>%n evento</numerusform>
            <numerusform>%n eventi</numerusform>
        </translation>
    </message>
    <message id="wizard.found_organizations" numerus="yes">
        <source>Found %n organization(s)</source>
        <translation>
            <numerusform>Trovata %n organizzazione</numerusform>
            <numerusform>Trovate %n organizzazioni</numerusform>
        </translation>
    </message>
    <message id="wizard.connection_success" numerus="yes">
        <source>Connection successful! Found %n organization(s)</source>
        <translation>
            <numerusform>Connessione riuscita! Trovata %n organizzazione</numerusform>
            <numerusform>Connessione riuscita! Trovate %n organizzazioni</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.shipped" numerus="yes">
        <source>%n shipped</source>
        <translation>
            <numerusform>%n inviato</numerusform>
            <numerusform>%n inviati</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.pending" numerus="yes">
        <source>%n pending</source>
        <translation>
            <numerusform>%n in attesa</numerusform>
            <numerusform>%n in attesa</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.failed" numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n non riuscito</numerusform>
            <numerusform>%n non riusciti</numerusform>
        </translation>
    </message>
    <message id="gateway.rules.summary.headers_set" numerus="yes">
        <source>%n header(s) set</source>
        <translation>
            <numerusform>%n header impostato</numerusform>
            <numerusform>%n header impostati</numerusform>
        </translation>
    </message>
    <message id="gateway.rules.summary.headers_removed" numerus="yes">
        <source>%n header(s) removed</source>
        <translation>
            <numerusform>%n header rimosso</numerusform>
            <numerusform>%n header rimossi</numerusform>
        </translation>
    </message>
    <message id="budget.key_summary" numerus="yes">
        <source>%1 • %n req(s) • %2</source>
        <translation>
            <numerusform>%1 • %n rich. • %2</numerusform>
            <numerusform>%1 • %n rich. • %2</numerusform>
        </translation>
    </message>
    <message id="error.alert.open_settings">
        <source>Open Settings</source>
        <translation>Apri Impostazioni</translation>
    </message>
    <message id="error.alert.copy_code">
        <source>Copy Error Code</source>
        <translation>Copia codice di errore</translation>
    </message>
    <message id="error.alert.code">
        <source>Error Code: %1</source>
        <translation>Codice di errore: %1</translation>
    </message>
    <message id="error.alert.details">
        <source>Details: %1</source>
        <translation>Dettagli: %1</translation>
    </message>
    <message id="date.reset.today">
        <source>Today %1</source>
        <translation>Oggi %1</translation>
    </message>
    <message id="date.reset.tomorrow">
        <source>Tomorrow %1</source>
        <translation>Domani %1</translation>
    </message>
    <message id="date.reset.day_pattern">
        <source>MMM d</source>
        <translation>d MMM</translation>
    </message>
    <message id="date.reset.day_time">
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message id="date.remaining.reset_now">
        <source>Reset now</source>
        <translation>Azzeramento ora</translation>
    </message>
    <message id="date.remaining.under_minute">
        <source>&lt; 1m</source>
        <translation>&lt; 1 min</translation>
    </message>
    <message id="date.remaining.minutes">
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message id="date.remaining.hours">
        <source>%1h</source>
        <translation>%1 h</translation>
    </message>
    <message id="date.remaining.hours_minutes">
        <source>%1h %2m</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message id="date.remaining.days_hours">
        <source>%1d %2h</source>
        <translation>%1 g %2 h</translation>
    </message>
    <message id="date.remaining.under_hour_short">
        <source>→&lt;1H</source>
        <translation>→&lt;1 h</translation>
    </message>
    <message id="date.remaining.hours_short">
        <source>→%1H</source>
        <translation>→%1 h</translation>
    </message>
    <message id="date.relative.now">
        <source>now</source>
        <translation>ora</translation>
    </message>
    <message id="date.relative.tomorrow">
        <source>tomorrow</source>
        <translation>domani</translation>
    </message>
    <message id="date.relative.yesterday">
        <source>yesterday</source>
        <translation>ieri</translation>
    </message>
    <message id="date.relative.next_week">
        <source>next week</source>
        <translation>la settimana prossima</translation>
    </message>
    <message id="date.relative.last_week">
        <source>last week</source>
        <translation>la settimana scorsa</translation>
    </message>
    <message id="date.relative.next_month">
        <source>next month</source>
        <translation>il mese prossimo</translation>
    </message>
    <message id="date.relative.last_month">
        <source>last month</source>
        <translation>il mese scorso</translation>
    </message>
    <message id="date.relative.next_year">
        <source>next year</source>
        <translation>l&apos;anno prossimo</translation>
    </message>
    <message id="date.relative.last_year">
        <source>last year</source>
        <translation>l&apos;anno scorso</translation>
    </message>
    <message id="popover.status.unknown_description">
        <source>Status Unknown</source>
        <translation>Stato sconosciuto</translation>
    </message>
    <message id="popover.spend.today">
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message id="notification.session_info.title">
        <source>Usage Info</source>
        <translation>Info sull&apos;utilizzo</translation>
    </message>
    <message id="notification.session_key_expiring.title">
        <source>API Session Expiring</source>
        <translation>Sessione API in scadenza</translation>
    </message>
    <message id="notification.resets">
        <source>Resets %1</source>
        <translation>Azzeramento %1</translation>
    </message>
    <message id="notification.session_info.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>Hai usato il %1 del limite della sessione. %2</translation>
    </message>
    <message id="notification.session_key_expiring.message">
        <source>Your API session key expires %1. Please re-authenticate to avoid interruption.</source>
        <translation>La tua chiave di sessione API scade %1. Autenticati di nuovo per evitare interruzioni.</translation>
    </message>
    <message id="notification.session_key_expiring.soon">
        <source>Your API session key expires soon. Please re-authenticate to avoid interruption.</source>
        <translation>La tua chiave di sessione API scade a breve. Autenticati di nuovo per evitare interruzioni.</translation>
    </message>
    <message id="notification.refresh_success.title">
        <source>Spendlark Updated</source>
        <translation>Spendlark aggiornato</translation>
    </message>
    <message id="notification.refresh_success.message">
        <source>Successfully loaded usage data</source>
        <translation>Dati di utilizzo caricati</translation>
    </message>
    <message id="notification.claude_status.recovered">
        <source>Claude API Recovered</source>
        <translation>API di Claude di nuovo disponibile</translation>
    </message>
    <message id="notification.claude_status.changed">
        <source>Claude API Status Change</source>
        <translation>Cambio di stato dell&apos;API di Claude</translation>
    </message>
    <message id="notification.cert_health.title">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="notification.cert_health.attention">
        <source>AI telemetry isn&apos;t being captured. Click to fix.</source>
        <translation>La telemetria IA non viene acquisita. Fai clic per risolvere.</translation>
    </message>
    <message id="notification.cert_health.recovered">
        <source>AI telemetry is being captured again. Click to see next steps.</source>
        <translation>La telemetria IA viene di nuovo acquisita. Fai clic per i passi successivi.</translation>
    </message>
    <message id="chatgpt.usage.no_data">
        <source>No usage data yet. Spendlark checks again shortly.</source>
        <translation>Ancora nessun dato di utilizzo. Spendlark ricontrollerà a breve.</translation>
    </message>
    <message id="chatgpt.usage.no_limit">
        <source>No spending limit is set on this account, so there&apos;s no balance to show.</source>
        <translation>Su questo account non è impostato alcun limite di spesa, quindi non c&apos;è un saldo da mostrare.</translation>
    </message>
    <message id="chatgpt.usage.windows">
        <source>Usage windows are shown in the Spendlark menu.</source>
        <translation>Le finestre di utilizzo sono mostrate nel menu di Spendlark.</translation>
    </message>
    <message id="chatgpt.usage.no_codex">
        <source>You&apos;re signed in, but this seat doesn&apos;t have Codex access, so there&apos;s no usage to show.</source>
        <translation>Hai eseguito l&apos;accesso, ma questa postazione non ha accesso a Codex, quindi non c&apos;è utilizzo da mostrare.</translation>
    </message>
    <message id="chatgpt.usage.expired">
        <source>Your ChatGPT session expired. Sign in again.</source>
        <translation>La tua sessione ChatGPT è scaduta. Accedi di nuovo.</translation>
    </message>
    <message id="chatgpt.usage.unreachable">
        <source>ChatGPT is temporarily unreachable. Spendlark will try again shortly.</source>
        <translation>ChatGPT è temporaneamente irraggiungibile. Spendlark riproverà a breve.</translation>
    </message>
    <message id="chatgpt.usage.credit_balance">
        <source>Credit balance is shown in the Spendlark menu.</source>
        <translation>Il saldo dei crediti è mostrato nel menu di Spendlark.</translation>
    </message>
    <message id="appearance.metric.session">
        <source>Session Usage</source>
        <translation>Utilizzo della sessione</translation>
    </message>
    <message id="appearance.metric.week">
        <source>Week Usage</source>
        <translation>Utilizzo settimanale</translation>
    </message>
    <message id="appearance.metric.api">
        <source>API Key Spend</source>
        <translation>Spesa della chiave API</translation>
    </message>
    <message id="appearance.metric.local_spend">
        <source>Spend</source>
        <translation>Spesa</translation>
    </message>
    <message id="appearance.metric.session_desc">
        <source>5-hour rolling window usage</source>
        <translation>Utilizzo nella finestra mobile di 5 ore</translation>
    </message>
    <message id="appearance.metric.week_desc">
        <source>Weekly token usage (all models)</source>
        <translation>Utilizzo settimanale di token (tutti i modelli)</translation>
    </message>
    <message id="appearance.metric.api_desc">
        <source>Monthly API key spend (local telemetry)</source>
        <translation>Spesa mensile della chiave API (telemetria locale)</translation>
    </message>
    <message id="appearance.metric.local_spend_desc">
        <source>Monthly cost (with cap) or today&apos;s spend</source>
        <translation>Costo mensile (con tetto) o spesa di oggi</translation>
    </message>
    <message id="appearance.style.battery">
        <source>Battery (Classic)</source>
        <translation>Batteria (classica)</translation>
    </message>
    <message id="appearance.style.progress_bar">
        <source>Progress Bar</source>
        <translation>Barra di avanzamento</translation>
    </message>
    <message id="appearance.style.percentage">
        <source>Percentage</source>
        <translation>Percentuale</translation>
    </message>
    <message id="appearance.style.icon">
        <source>Icon with Bar</source>
        <translation>Icona con barra</translation>
    </message>
    <message id="appearance.style.compact">
        <source>Compact</source>
        <translation>Compatto</translation>
    </message>
    <message id="appearance.week_mode.percentage">
        <source>Percentage</source>
        <translation>Percentuale</translation>
    </message>
    <message id="appearance.week_mode.tokens">
        <source>Token Count</source>
        <translation>Numero di token</translation>
    </message>
    <message id="appearance.week_mode.percentage_desc">
        <source>Show as percentage (e.g., 60%)</source>
        <translation>Mostra come percentuale (es. 60%)</translation>
    </message>
    <message id="appearance.week_mode.tokens_desc">
        <source>Show token numbers (e.g., 600K/1M)</source>
        <translation>Mostra i numeri di token (es. 600K/1M)</translation>
    </message>
    <message id="appearance.api_mode.remaining">
        <source>Remaining Credits</source>
        <translation>Crediti rimanenti</translation>
    </message>
    <message id="appearance.api_mode.used">
        <source>Used Amount</source>
        <translation>Importo usato</translation>
    </message>
    <message id="appearance.api_mode.both">
        <source>Both (Used / Total)</source>
        <translation>Entrambi (usato / totale)</translation>
    </message>
    <message id="appearance.api_mode.remaining_desc">
        <source>Show only remaining credits</source>
        <translation>Mostra solo i crediti rimanenti</translation>
    </message>
    <message id="appearance.api_mode.used_desc">
        <source>Show only amount spent</source>
        <translation>Mostra solo l&apos;importo speso</translation>
    </message>
    <message id="appearance.api_mode.both_desc">
        <source>Show both used and total</source>
        <translation>Mostra usato e totale</translation>
    </message>
    <message id="network.error.refused">
        <source>Could not connect to the server.</source>
        <translation>Impossibile connettersi al server.</translation>
    </message>
    <message id="network.error.host_not_found">
        <source>A server with the specified hostname could not be found.</source>
        <translation>Impossibile trovare un server con il nome host indicato.</translation>
    </message>
    <message id="network.error.timed_out">
        <source>The request timed out.</source>
        <translation>La richiesta è scaduta.</translation>
    </message>
    <message id="network.error.connection_lost">
        <source>The network connection was lost.</source>
        <translation>La connessione di rete si è interrotta.</translation>
    </message>
    <message id="network.error.ssl">
        <source>An SSL error has occurred and a secure connection to the server cannot be made.</source>
        <translation>Si è verificato un errore SSL e non è possibile stabilire una connessione sicura con il server.</translation>
    </message>
    <message id="network.error.offline">
        <source>The Internet connection appears to be offline.</source>
        <translation>La connessione a Internet sembra assente.</translation>
    </message>
    <message id="network.error.failed">
        <source>The request failed.</source>
        <translation>La richiesta non è riuscita.</translation>
    </message>
    <message id="chatgpt.signin.declined">
        <source>ChatGPT declined the sign-in (%1).</source>
        <translation>ChatGPT ha rifiutato l&apos;accesso (%1).</translation>
    </message>
    <message id="chatgpt.signin.no_codex">
        <source>This workspace doesn&apos;t have Codex enabled, so ChatGPT usage isn&apos;t available here.</source>
        <translation>In questo spazio di lavoro Codex non è attivo, quindi l&apos;utilizzo di ChatGPT non è disponibile qui.</translation>
    </message>
    <message id="chatgpt.signin.exchange_failed">
        <source>ChatGPT couldn&apos;t complete the sign-in. Try again shortly.</source>
        <translation>ChatGPT non è riuscito a completare l&apos;accesso. Riprova tra poco.</translation>
    </message>
    <message id="chatgpt.signin.unreachable">
        <source>ChatGPT is temporarily unreachable. Try again shortly.</source>
        <translation>ChatGPT è temporaneamente irraggiungibile. Riprova tra poco.</translation>
    </message>
    <message id="chatgpt.signin.ports">
        <source>Spendlark couldn&apos;t listen for the sign-in. Finish any Codex sign-in running in your terminal, then try again.</source>
        <translation>Spendlark non è riuscito ad attendere l&apos;accesso. Completa qualsiasi accesso a Codex in corso nel terminale, poi riprova.</translation>
    </message>
    <message id="chatgpt.signin.timed_out">
        <source>The sign-in wasn&apos;t finished in time. Try again when you&apos;re ready.</source>
        <translation>L&apos;accesso non è stato completato in tempo. Riprova quando sei pronto.</translation>
    </message>
    <message id="chatgpt.signin.state_mismatch">
        <source>That sign-in couldn&apos;t be verified. Start again from here rather than from an old browser tab.</source>
        <translation>Impossibile verificare quell&apos;accesso. Ricomincia da qui anziché da una vecchia scheda del browser.</translation>
    </message>
    <message id="chatgpt.signin.cancelled">
        <source>Sign-in cancelled.</source>
        <translation>Accesso annullato.</translation>
    </message>
    <message id="chatgpt.signin.failed">
        <source>The sign-in failed.</source>
        <translation>Accesso non riuscito.</translation>
    </message>
    <message id="claude.error.network">
        <source>Network error: %1</source>
        <translation>Errore di rete: %1</translation>
    </message>
    <message id="claude.error.server">
        <source>Server error: HTTP %1</source>
        <translation>Errore del server: HTTP %1</translation>
    </message>
    <message id="claude.error.no_session_key">
        <source>No session key found. Please configure your Claude session key.</source>
        <translation>Nessuna chiave di sessione trovata. Configura la tua chiave di sessione di Claude.</translation>
    </message>
    <message id="claude.error.invalid_session_key">
        <source>Invalid session key format.</source>
        <translation>Formato della chiave di sessione non valido.</translation>
    </message>
    <message id="claude.error.invalid_response">
        <source>Invalid response from Claude API.</source>
        <translation>Risposta non valida dall&apos;API di Claude.</translation>
    </message>
    <message id="claude.error.unauthorized">
        <source>Unauthorized. Your session key may have expired.</source>
        <translation>Non autorizzato. La tua chiave di sessione potrebbe essere scaduta.</translation>
    </message>
    <message id="claude.error.connect">
        <source>Failed to connect to Claude API</source>
        <translation>Impossibile connettersi all&apos;API di Claude</translation>
    </message>
    <message id="claude.error.connect.suggestion">
        <source>Please check your internet connection and try again</source>
        <translation>Controlla la connessione a Internet e riprova</translation>
    </message>
    <message id="claude.error.unauthorized.suggestion">
        <source>Please update your session key in Settings</source>
        <translation>Aggiorna la chiave di sessione nelle Impostazioni</translation>
    </message>
    <message id="claude.error.rate_limited">
        <source>Rate limited by Claude API</source>
        <translation>Limite di richieste raggiunto sull&apos;API di Claude</translation>
    </message>
    <message id="claude.error.rate_limited.suggestion">
        <source>Please wait a few minutes before trying again</source>
        <translation>Attendi qualche minuto prima di riprovare</translation>
    </message>
    <message id="claude.error.server_error">
        <source>Claude API server error</source>
        <translation>Errore del server dell&apos;API di Claude</translation>
    </message>
    <message id="claude.error.server_error.suggestion">
        <source>Please try again later</source>
        <translation>Riprova più tardi</translation>
    </message>
    <message id="claude.error.unexpected">
        <source>Unexpected API response</source>
        <translation>Risposta dell&apos;API inattesa</translation>
    </message>
    <message id="claude.error.no_organizations">
        <source>No organizations found</source>
        <translation>Nessuna organizzazione trovata</translation>
    </message>
    <message id="claude.error.no_organizations.suggestion">
        <source>Please ensure your Claude account has access to organizations</source>
        <translation>Verifica che il tuo account Claude abbia accesso a delle organizzazioni</translation>
    </message>
    <message id="claude.error.parse_organizations">
        <source>Failed to parse organizations</source>
        <translation>Impossibile leggere le organizzazioni</translation>
    </message>
    <message id="claude.error.oauth">
        <source>OAuth Messages API request failed</source>
        <translation>Richiesta all&apos;API OAuth Messages non riuscita</translation>
    </message>
    <message id="claude.error.oauth.suggestion">
        <source>Please re-sync your CLI account in Settings</source>
        <translation>Sincronizza di nuovo l&apos;account CLI nelle Impostazioni</translation>
    </message>
    <message id="cli.error.write_failed">
        <source>Failed to write credentials to %1 (status: %2).</source>
        <translation>Impossibile scrivere le credenziali in %1 (stato: %2).</translation>
    </message>
    <message id="cli.error.no_credentials">
        <source>No Claude Code credentials found in %1. Please log in to Claude Code first.</source>
        <translation>Nessuna credenziale di Claude Code trovata in %1. Accedi prima a Claude Code.</translation>
    </message>
    <message id="cli.error.invalid_json">
        <source>Claude Code credentials are corrupted or invalid.</source>
        <translation>Le credenziali di Claude Code sono danneggiate o non valide.</translation>
    </message>
    <message id="cli.error.no_profile_credentials">
        <source>This profile has no synced CLI account.</source>
        <translation>Questo profilo non ha un account CLI sincronizzato.</translation>
    </message>
    <message id="claudecode.error.no_profile">
        <source>No active profile found. Please create or select a profile first.</source>
        <translation>Nessun profilo attivo trovato. Crea o seleziona prima un profilo.</translation>
    </message>
    <message id="claudecode.error.no_session_key">
        <source>Session key not found in active profile. Please configure your session key first.</source>
        <translation>Nessuna chiave di sessione nel profilo attivo. Configura prima la chiave di sessione.</translation>
    </message>
    <message id="claudecode.error.no_organization">
        <source>Organization not configured in active profile. Please select an organization in the app settings.</source>
        <translation>Nessuna organizzazione configurata nel profilo attivo. Seleziona un&apos;organizzazione nelle impostazioni.</translation>
    </message>
    <message id="cert_health.outcome.capture_not_started">
        <source>Capture didn&apos;t start after setup. Restart Spendlark from the menu.</source>
        <translation>L&apos;acquisizione non è partita dopo la configurazione. Riavvia Spendlark dal menu.</translation>
    </message>
    <message id="debug.cleanup.gate_note">
        <source>This file is what identifies these items as Spendlark&apos;s. Removing it without them would leave them unrecognizable to any future cleanup:

%1

They are checked and unchecked together.</source>
        <translation>È questo file a identificare questi elementi come di Spendlark. Rimuoverlo senza di essi li renderebbe irriconoscibili per qualsiasi pulizia futura:

%1

Vengono selezionati e deselezionati insieme.</translation>
    </message>
    <message id="debug.cleanup.dependent_note">
        <source>This item is only identifiable as Spendlark&apos;s because of:

%1

Keeping this item also keeps that file, so it can still be recognized later.</source>
        <translation>Questo elemento è riconoscibile come di Spendlark solo grazie a:

%1

Tenere questo elemento mantiene anche quel file, così potrà essere riconosciuto in seguito.</translation>
    </message>
    <message id="debug.cleanup.title">
        <source>Legacy Artifact Cleanup</source>
        <translation>Pulizia dei vecchi artefatti</translation>
    </message>
    <message id="debug.cleanup.view_results">
        <source>View cleanup results</source>
        <translation>Vedi i risultati della pulizia</translation>
    </message>
    <message id="debug.cleanup.subtitle">
        <source>Remove artifacts from very early versions of the Spendlark app.</source>
        <translation>Rimuovi gli artefatti delle primissime versioni dell&apos;app Spendlark.</translation>
    </message>
    <message id="debug.cleanup.perform">
        <source>Perform Cleanup</source>
        <translation>Esegui pulizia</translation>
    </message>
    <message id="debug.unknown_error">
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message id="debug.db.schema_version">
        <source>Schema Version</source>
        <translation>Versione dello schema</translation>
    </message>
    <message id="debug.db.total_events">
        <source>Total Events</source>
        <translation>Eventi totali</translation>
    </message>
    <message id="debug.db.file_size">
        <source>DB File Size</source>
        <translation>Dimensione del file DB</translation>
    </message>
    <message id="debug.db.overview_title">
        <source>Database Overview</source>
        <translation>Panoramica del database</translation>
    </message>
    <message id="debug.db.overview_subtitle">
        <source>Local telemetry storage state</source>
        <translation>Stato dell&apos;archivio locale della telemetria</translation>
    </message>
    <message id="debug.db.pending">
        <source>Pending</source>
        <translation>In attesa</translation>
    </message>
    <message id="debug.db.shipped">
        <source>Shipped</source>
        <translation>Inviati</translation>
    </message>
    <message id="debug.db.failed">
        <source>Failed</source>
        <translation>Non riusciti</translation>
    </message>
    <message id="debug.db.delivery_title">
        <source>Delivery Status</source>
        <translation>Stato della consegna</translation>
    </message>
    <message id="debug.db.delivery_subtitle">
        <source>Shipping state of captured rows</source>
        <translation>Stato di invio delle righe acquisite</translation>
    </message>
    <message id="debug.db.recent_title">
        <source>Recent Events</source>
        <translation>Eventi recenti</translation>
    </message>
    <message id="debug.db.recent_subtitle">
        <source>Last 10 OTel outbox rows</source>
        <translation>Ultime 10 righe della coda in uscita OTel</translation>
    </message>
    <message id="debug.refresh">
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="debug.db.clean">
        <source>Clean</source>
        <translation>Pulisci</translation>
    </message>
    <message id="debug.db.vacuum">
        <source>Vacuum</source>
        <translation>Compatta</translation>
    </message>
    <message id="debug.elapsed.hours_minutes">
        <source>%1h %2m</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message id="debug.elapsed.seconds">
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message id="debug.elapsed.minutes_seconds">
        <source>%1m %2s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message id="debug.step.env_cleanup">
        <source>Env Cleanup</source>
        <translation>Pulizia ambiente</translation>
    </message>
    <message id="debug.step.proxy_runtime">
        <source>Proxy Runtime</source>
        <translation>Esecuzione proxy</translation>
    </message>
    <message id="debug.step.cert_generate">
        <source>Cert Generate</source>
        <translation>Generazione certificato</translation>
    </message>
    <message id="debug.step.cert_install">
        <source>Cert Install</source>
        <translation>Installazione certificato</translation>
    </message>
    <message id="debug.step.cert_trust">
        <source>Cert Trust</source>
        <translation>Attendibilità certificato</translation>
    </message>
    <message id="debug.step.ca_bundle">
        <source>CA Bundle</source>
        <translation>Bundle CA</translation>
    </message>
    <message id="debug.step.database">
        <source>Database</source>
        <translation>Database</translation>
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
        <translation>Estensione di rete</translation>
    </message>
    <message id="debug.step.ai_interception">
        <source>AI Interception</source>
        <translation>Intercettazione IA</translation>
    </message>
    <message id="debug.init.board_title">
        <source>Infrastructure Init</source>
        <translation>Inizializzazione dell&apos;infrastruttura</translation>
    </message>
    <message id="debug.init.unregister">
        <source>Unregister</source>
        <translation>Annulla registrazione</translation>
    </message>
    <message id="debug.init.failures_title">
        <source>Failures</source>
        <translation>Errori</translation>
    </message>
    <message id="debug.init.failures_subtitle">
        <source>Steps that need attention</source>
        <translation>Passaggi che richiedono attenzione</translation>
    </message>
    <message id="debug.init.failures_count">
        <source>Failures (%1)</source>
        <translation>Errori (%1)</translation>
    </message>
    <message id="debug.history.title">
        <source>Install &amp; Upgrade History</source>
        <translation>Cronologia di installazioni e aggiornamenti</translation>
    </message>
    <message id="debug.history.subtitle">
        <source>Every version this machine has run, oldest first</source>
        <translation>Ogni versione eseguita su questo computer, dalla più vecchia</translation>
    </message>
    <message id="debug.ne.enabled">
        <source>Enabled</source>
        <translation>Attivata</translation>
    </message>
    <message id="debug.ne.process">
        <source>NE Process</source>
        <translation>Processo NE</translation>
    </message>
    <message id="debug.ne.uptime">
        <source>NE Uptime</source>
        <translation>Tempo di attività NE</translation>
    </message>
    <message id="debug.ne.last_heartbeat">
        <source>Last Heartbeat</source>
        <translation>Ultimo segnale</translation>
    </message>
    <message id="debug.ne.status_title">
        <source>Extension Status</source>
        <translation>Stato dell&apos;estensione</translation>
    </message>
    <message id="debug.ne.status_subtitle">
        <source>System extension lifecycle and health</source>
        <translation>Ciclo di vita e stato dell&apos;estensione di sistema</translation>
    </message>
    <message id="debug.ne.total_flows">
        <source>Total Flows Seen</source>
        <translation>Flussi visti in totale</translation>
    </message>
    <message id="debug.ne.matched">
        <source>AI Provider Match</source>
        <translation>Corrispondenze provider IA</translation>
    </message>
    <message id="debug.ne.passed">
        <source>Passed Through</source>
        <translation>Lasciati passare</translation>
    </message>
    <message id="debug.ne.last_flow">
        <source>Last Flow</source>
        <translation>Ultimo flusso</translation>
    </message>
    <message id="debug.ne.flows_title">
        <source>Flow Statistics</source>
        <translation>Statistiche dei flussi</translation>
    </message>
    <message id="debug.ne.flows_subtitle">
        <source>Traffic observed by the network extension (Phase 1: observe-only)</source>
        <translation>Traffico osservato dall&apos;estensione di rete (fase 1: solo osservazione)</translation>
    </message>
    <message id="debug.ne.bypass">
        <source>Bypass Enabled</source>
        <translation>Bypass attivo</translation>
    </message>
    <message id="debug.ne.monitor_health">
        <source>Monitor Health</source>
        <translation>Stato del monitor</translation>
    </message>
    <message id="debug.ne.domains">
        <source>Intercepted Domains</source>
        <translation>Domini intercettati</translation>
    </message>
    <message id="debug.ne.config_title">
        <source>Extension Configuration</source>
        <translation>Configurazione dell&apos;estensione</translation>
    </message>
    <message id="debug.ne.config_subtitle">
        <source>Shared state via App Group defaults</source>
        <translation>Stato condiviso tramite i valori predefiniti del gruppo di app</translation>
    </message>
    <message id="debug.ne.console_title">
        <source>Console Logging</source>
        <translation>Log della console</translation>
    </message>
    <message id="debug.ne.console_subtitle">
        <source>View NE logs in real time</source>
        <translation>Visualizza i log NE in tempo reale</translation>
    </message>
    <message id="debug.yes">
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message id="debug.no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="debug.running">
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message id="debug.not_running">
        <source>Not Running</source>
        <translation>Non in esecuzione</translation>
    </message>
    <message id="debug.healthy">
        <source>Healthy</source>
        <translation>Integro</translation>
    </message>
    <message id="debug.unhealthy">
        <source>Unhealthy</source>
        <translation>Non integro</translation>
    </message>
    <message id="debug.ne.using_defaults">
        <source>Using defaults</source>
        <translation>Valori predefiniti in uso</translation>
    </message>
    <message id="debug.proxy.unbound">
        <source>Process restarted but did not bind the port within 5 seconds.</source>
        <translation>Il processo è stato riavviato ma non ha occupato la porta entro 5 secondi.</translation>
    </message>
    <message id="debug.proxy.port">
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message id="debug.proxy.uptime">
        <source>Uptime</source>
        <translation>Tempo di attività</translation>
    </message>
    <message id="debug.proxy.watchdog">
        <source>Watchdog</source>
        <translation>Watchdog</translation>
    </message>
    <message id="debug.proxy.owns_port">
        <source>Owns port</source>
        <translation>Possiede la porta</translation>
    </message>
    <message id="debug.proxy.process_title">
        <source>Proxy Process</source>
        <translation>Processo proxy</translation>
    </message>
    <message id="debug.proxy.process_subtitle">
        <source>Local API monitor (sl-monitor)</source>
        <translation>Monitor API locale (sl-monitor)</translation>
    </message>
    <message id="debug.proxy.log_title">
        <source>Proxy Log</source>
        <translation>Log del proxy</translation>
    </message>
    <message id="debug.proxy.log_subtitle">
        <source>Last 20 lines of proxy.log</source>
        <translation>Ultime 20 righe di proxy.log</translation>
    </message>
    <message id="debug.proxy.restart">
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message id="debug.stopped">
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message id="debug.proxy.unhealthy_fails">
        <source>Unhealthy (fails: %1)</source>
        <translation>Non integro (errori: %1)</translation>
    </message>
    <message id="debug.proxy.owns_port_yes">
        <source>Yes (current build)</source>
        <translation>Sì (build attuale)</translation>
    </message>
    <message id="debug.shipper.delivered">
        <source>Delivered</source>
        <translation>Consegnati</translation>
    </message>
    <message id="debug.shipper.last_delivery">
        <source>Last Delivery</source>
        <translation>Ultima consegna</translation>
    </message>
    <message id="debug.shipper.last_error">
        <source>Last Error</source>
        <translation>Ultimo errore</translation>
    </message>
    <message id="debug.shipper.status_title">
        <source>Shipper Status</source>
        <translation>Stato dello shipper</translation>
    </message>
    <message id="debug.shipper.status_subtitle">
        <source>Telemetry delivery to Spendlark</source>
        <translation>Consegna della telemetria a Spendlark</translation>
    </message>
    <message id="debug.shipper.total">
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message id="debug.shipper.pipeline_title">
        <source>Delivery Pipeline</source>
        <translation>Pipeline di consegna</translation>
    </message>
    <message id="debug.shipper.pipeline_subtitle">
        <source>Current event delivery counts</source>
        <translation>Conteggi attuali della consegna degli eventi</translation>
    </message>
    <message id="debug.shipper.retry_failed_button">
        <source>Retry Failed</source>
        <translation>Riprova non riusciti</translation>
    </message>
    <message id="debug.tab.init">
        <source>Init</source>
        <translation>Init</translation>
    </message>
    <message id="debug.tab.database">
        <source>Database</source>
        <translation>Database</translation>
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
        <translation>Estensione</translation>
    </message>
    <message id="debug.tab.network_log">
        <source>Network Log</source>
        <translation>Log di rete</translation>
    </message>
    <message id="debug.tab.history">
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message id="debug.network.duration">
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message id="kit.button.accessible">
        <source>%1 button</source>
        <translation>Pulsante %1</translation>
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
        <translation>Privacy</translation>
    </message>
    <message id="section.gateway_rewrite_title">
        <source>Rewrite</source>
        <translation>Riscrittura</translation>
    </message>
    <message id="section.chatgpt_desc">
        <source>ChatGPT Enterprise or Business credit balance and usage</source>
        <translation>Saldo dei crediti e utilizzo di ChatGPT Enterprise o Business</translation>
    </message>
    <message id="section.spendlark_key_desc">
        <source>Spendlark ingest API key for telemetry delivery</source>
        <translation>Chiave API di ingestione di Spendlark per la consegna della telemetria</translation>
    </message>
    <message id="section.privacy_desc">
        <source>Control the work context attached to your AI prompts.</source>
        <translation>Controlla il contesto di lavoro allegato ai tuoi prompt IA.</translation>
    </message>
    <message id="section.gateway_rewrite_desc">
        <source>Redirect AI provider traffic and manage the secrets your rules reference</source>
        <translation>Reindirizza il traffico dei provider IA e gestisci i segreti a cui fanno riferimento le tue regole</translation>
    </message>
    <message id="section.debug_short">
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message id="section.about_short">
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message id="settings.window.title">
        <source>Spendlark - Settings</source>
        <translation>Spendlark - Impostazioni</translation>
    </message>
    <message id="wizard.step_indicator.accessible">
        <source>Step %1 of %2: %3</source>
        <translation>Passaggio %1 di %2: %3</translation>
    </message>
    <message id="menubar.badge.attention">
        <source>Spendlark — AI telemetry isn&apos;t being captured. Click for details.</source>
        <translation>Spendlark: la telemetria IA non viene acquisita. Fai clic per i dettagli.</translation>
    </message>
    <message id="menubar.badge.resolved">
        <source>Spendlark — AI telemetry is being captured again. Click for details.</source>
        <translation>Spendlark: la telemetria IA viene di nuovo acquisita. Fai clic per i dettagli.</translation>
    </message>
    <message id="cert_health.outcome.declined_in_wizard">
        <source>Setup was cancelled. Use the button below whenever you&apos;re ready.</source>
        <translation>La configurazione è stata annullata. Usa il pulsante qui sotto quando sei pronto.</translation>
    </message>
    <message id="cert_health.outcome.declined_in_popover">
        <source>Setup was cancelled. Select the option above whenever you&apos;re ready.</source>
        <translation>La configurazione è stata annullata. Scegli l&apos;opzione qui sopra quando sei pronto.</translation>
    </message>
    <message id="popover.checked.seconds_ago">
        <source>%1s ago</source>
        <translation>%1 s fa</translation>
    </message>
    <message id="popover.checked.minutes_ago">
        <source>%1m ago</source>
        <translation>%1 min fa</translation>
    </message>
    <message id="popover.checked.hours_ago">
        <source>%1h ago</source>
        <translation>%1 h fa</translation>
    </message>
    <message id="updates.managed_tooltip">
        <source>Updates are managed by your organization.</source>
        <translation>Gli aggiornamenti sono gestiti dalla tua organizzazione.</translation>
    </message>
    <message id="appsettings.monitor_subtitle">
        <source>Status of the local API monitor (sl-monitor on port %1).</source>
        <translation>Stato del monitor API locale (sl-monitor sulla porta %1).</translation>
    </message>
    <message id="appsettings.proxy_title">
        <source>Enable transparent proxy</source>
        <translation>Attiva il proxy trasparente</translation>
    </message>
    <message id="appsettings.proxy_description">
        <source>Route AI provider traffic through the local monitor system-wide. No environment variables needed.</source>
        <translation>Instrada il traffico dei provider IA attraverso il monitor locale in tutto il sistema. Nessuna variabile d&apos;ambiente necessaria.</translation>
    </message>
    <message id="appsettings.extension_title">
        <source>Network Extension</source>
        <translation>Estensione di rete</translation>
    </message>
    <message id="appsettings.extension_description">
        <source>System-wide interception of AI provider traffic. Replaces the proxy environment variable approach.</source>
        <translation>Intercettazione a livello di sistema del traffico dei provider IA. Sostituisce il metodo della variabile d&apos;ambiente del proxy.</translation>
    </message>
    <message id="appsettings.health_title">
        <source>Monitor Health</source>
        <translation>Stato del monitor</translation>
    </message>
    <message id="extension.state.unknown">
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message id="extension.state.not_installed">
        <source>Not Installed</source>
        <translation>Non installata</translation>
    </message>
    <message id="extension.state.pending_approval">
        <source>Pending Approval</source>
        <translation>In attesa di approvazione</translation>
    </message>
    <message id="extension.state.installed">
        <source>Installed</source>
        <translation>Installata</translation>
    </message>
    <message id="extension.state.activating">
        <source>Activating...</source>
        <translation>Attivazione…</translation>
    </message>
    <message id="extension.state.active">
        <source>Active</source>
        <translation>Attiva</translation>
    </message>
    <message id="extension.state.deactivating">
        <source>Deactivating...</source>
        <translation>Disattivazione…</translation>
    </message>
    <message id="extension.state.error">
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message id="updates.version_unknown">
        <source>Unknown</source>
        <translation>Sconosciuta</translation>
    </message>
    <message id="api.signin_sheet_title">
        <source>Sign in to Anthropic Console</source>
        <translation>Accedi ad Anthropic Console</translation>
    </message>
    <message id="common.failed_to_fetch">
        <source>Failed to fetch: %1</source>
        <translation>Recupero non riuscito: %1</translation>
    </message>
    <message id="common.failed_to_save">
        <source>Failed to save: %1</source>
        <translation>Salvataggio non riuscito: %1</translation>
    </message>
    <message id="chatgpt.title">
        <source>ChatGPT</source>
        <translation>ChatGPT</translation>
    </message>
    <message id="chatgpt.subtitle">
        <source>Your ChatGPT Enterprise or Business credit balance and usage windows.</source>
        <translation>Il saldo dei crediti e le finestre di utilizzo di ChatGPT Enterprise o Business.</translation>
    </message>
    <message id="chatgpt.note_browser">
        <source>Sign-in opens your real browser, so your company&apos;s identity provider works the way it normally does.</source>
        <translation>L&apos;accesso apre il tuo browser, così il provider di identità della tua azienda funziona come sempre.</translation>
    </message>
    <message id="chatgpt.note_privacy">
        <source>Spendlark reads your credit balance and usage windows only. It never reads your conversations.</source>
        <translation>Spendlark legge solo il saldo dei crediti e le finestre di utilizzo. Non legge mai le tue conversazioni.</translation>
    </message>
    <message id="chatgpt.note_codex">
        <source>Your workspace needs Codex enabled. Without it, there is no balance to show.</source>
        <translation>Nel tuo spazio di lavoro deve essere attivo Codex. Senza di esso non c&apos;è un saldo da mostrare.</translation>
    </message>
    <message id="chatgpt.updated_ago">
        <source>Updated %1 ago</source>
        <translation>Aggiornato %1 fa</translation>
    </message>
    <message id="chatgpt.account">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="chatgpt.workspace">
        <source>Workspace</source>
        <translation>Spazio di lavoro</translation>
    </message>
    <message id="chatgpt.signin_prompt">
        <source>Sign in with your ChatGPT work account to see your credit balance. Your browser will open.</source>
        <translation>Accedi con il tuo account di lavoro ChatGPT per vedere il saldo dei crediti. Si aprirà il browser.</translation>
    </message>
    <message id="chatgpt.account_signed_in">
        <source>Signed in through your browser</source>
        <translation>Accesso eseguito tramite il browser</translation>
    </message>
    <message id="chatgpt.account_signed_out">
        <source>Not signed in</source>
        <translation>Accesso non eseguito</translation>
    </message>
    <message id="spendlark_key.configured_ends_in">
        <source>Key configured (ends in %1)</source>
        <translation>Chiave configurata (termina con %1)</translation>
    </message>
    <message id="spendlark_key.not_configured">
        <source>No API key configured — telemetry delivery is paused.</source>
        <translation>Nessuna chiave API configurata: la consegna della telemetria è in pausa.</translation>
    </message>
    <message id="common.failed_to_delete">
        <source>Failed to delete: %1</source>
        <translation>Eliminazione non riuscita: %1</translation>
    </message>
    <message id="spendlark_key.title">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="spendlark_key.subtitle">
        <source>Ingest API key for shipping telemetry to the Spendlark platform.</source>
        <translation>Chiave API di ingestione per inviare la telemetria alla piattaforma Spendlark.</translation>
    </message>
    <message id="spendlark_key.card_title">
        <source>Ingest API Key</source>
        <translation>Chiave API di ingestione</translation>
    </message>
    <message id="spendlark_key.card_subtitle">
        <source>Required for telemetry delivery. Events are queued locally until a valid key is configured.</source>
        <translation>Necessaria per la consegna della telemetria. Gli eventi restano in coda in locale finché non viene configurata una chiave valida.</translation>
    </message>
    <message id="spendlark_key.delivery_title">
        <source>Delivery Status</source>
        <translation>Stato della consegna</translation>
    </message>
    <message id="spendlark_key.delivery_subtitle">
        <source>Event delivery health from local telemetry.</source>
        <translation>Stato della consegna degli eventi dalla telemetria locale.</translation>
    </message>
    <message id="gateway.secrets.configured">
        <source>Configured</source>
        <translation>Configurato</translation>
    </message>
    <message id="gateway.secrets.configured_ends_in">
        <source>Configured (ends in %1)</source>
        <translation>Configurato (termina con %1)</translation>
    </message>
    <message id="gateway.secrets.not_set">
        <source>Not set</source>
        <translation>Non impostato</translation>
    </message>
    <message id="gateway.secrets.none_referenced">
        <source>No gateway-rewrite rule currently references a named secret.</source>
        <translation>Nessuna regola di riscrittura del gateway fa riferimento ora a un segreto con nome.</translation>
    </message>
    <message id="gateway.secrets.list_subtitle">
        <source>Values referenced by your rules. Stored in the keyring on this device and never travel through your organization&apos;s policy. A rotated or newly-saved value takes effect the next time Spendlark restarts the monitor.</source>
        <translation>Valori a cui fanno riferimento le tue regole. Sono conservati nel portachiavi di questo dispositivo e non passano mai per i criteri della tua organizzazione. Un valore rinnovato o appena salvato ha effetto al prossimo riavvio del monitor da parte di Spendlark.</translation>
    </message>
    <message id="gateway.secrets.title">
        <source>Named Secrets</source>
        <translation>Segreti con nome</translation>
    </message>
    <message id="gateway.editor.invalid_rule">
        <source>Invalid rule</source>
        <translation>Regola non valida</translation>
    </message>
    <message id="gateway.editor.host">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="gateway.editor.path_prefix">
        <source>Path prefix (optional)</source>
        <translation>Prefisso del percorso (facoltativo)</translation>
    </message>
    <message id="gateway.editor.match">
        <source>Match</source>
        <translation>Corrispondenza</translation>
    </message>
    <message id="gateway.editor.destination">
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message id="gateway.editor.headers_set">
        <source>Headers to set</source>
        <translation>Header da impostare</translation>
    </message>
    <message id="gateway.editor.headers_remove">
        <source>Headers to remove</source>
        <translation>Header da rimuovere</translation>
    </message>
    <message id="gateway.editor.on_error">
        <source>On error</source>
        <translation>In caso di errore</translation>
    </message>
    <message id="gateway.rules.summary.path">
        <source>path %1</source>
        <translation>percorso %1</translation>
    </message>
    <message id="common.failed_to_update">
        <source>Failed to update: %1</source>
        <translation>Aggiornamento non riuscito: %1</translation>
    </message>
    <message id="gateway.rules.activation_failed">
        <source>Activation failed: %1</source>
        <translation>Attivazione non riuscita: %1</translation>
    </message>
    <message id="gateway.rules.activating">
        <source>Activating…</source>
        <translation>Attivazione…</translation>
    </message>
    <message id="gateway.rules.activate">
        <source>Activate Changes</source>
        <translation>Attiva modifiche</translation>
    </message>
    <message id="gateway.rules.managed_subtitle">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>Gestito dalla tua organizzazione: impostato dai suoi criteri, non modificabile qui.</translation>
    </message>
    <message id="gateway.rules.empty_subtitle">
        <source>No rules configured. AI provider traffic is sent to its provider unchanged.</source>
        <translation>Nessuna regola configurata. Il traffico dei provider IA arriva al provider senza modifiche.</translation>
    </message>
    <message id="gateway.rules.subtitle">
        <source>Rules are evaluated in order; the first match wins. Save persists a rule immediately; Activate Changes makes saved rules live.</source>
        <translation>Le regole vengono valutate in ordine; vince la prima corrispondenza. &quot;Salva&quot; conserva subito una regola; &quot;Attiva modifiche&quot; rende operative le regole salvate.</translation>
    </message>
    <message id="gateway.rules.redirect_title">
        <source>Redirect</source>
        <translation>Reindirizzamento</translation>
    </message>
    <message id="gateway.rules.redirect_subtitle">
        <source>Turn redirection on or off, then Activate to apply your saved rules to the running monitor.</source>
        <translation>Attiva o disattiva il reindirizzamento, poi fai clic su «Attiva modifiche» per applicare le regole salvate al monitor in esecuzione.</translation>
    </message>
    <message id="gateway.rules.title">
        <source>Rewrite Rules</source>
        <translation>Regole di riscrittura</translation>
    </message>
    <message id="gateway.rules.add">
        <source>Add Rule</source>
        <translation>Aggiungi regola</translation>
    </message>
    <message id="gateway.unknown_error">
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message id="gateway.tab.rules">
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message id="gateway.title">
        <source>Rewrite</source>
        <translation>Riscrittura</translation>
    </message>
    <message id="gateway.subtitle">
        <source>Redirect matching AI provider traffic to a gateway you control, and manage the named secrets your rules reference.</source>
        <translation>Reindirizza il traffico corrispondente dei provider IA verso un gateway che controlli e gestisci i segreti con nome a cui fanno riferimento le tue regole.</translation>
    </message>
    <message id="privacy.title">
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message id="privacy.subtitle">
        <source>Control the work context Spendlark attaches to your AI prompts.</source>
        <translation>Controlla il contesto di lavoro che Spendlark allega ai tuoi prompt IA.</translation>
    </message>
    <message id="privacy.toggle_title">
        <source>Enhance prompts with work context</source>
        <translation>Arricchisci i prompt con il contesto di lavoro</translation>
    </message>
    <message id="privacy.toggle_description">
        <source>When on, Spendlark tags your AI prompts with activity, project, and ticket context for cost attribution. When off, prompts are sent unmodified. Relaunch Spendlark (or log out and back in) for a change to take effect.</source>
        <translation>Se attivo, Spendlark aggiunge ai tuoi prompt IA il contesto di attività, progetto e ticket per attribuire i costi. Se disattivo, i prompt vengono inviati senza modifiche. Riavvia Spendlark (o esci e rientra nella sessione) perché la modifica abbia effetto.</translation>
    </message>
    <message id="privacy.card_title">
        <source>Prompt Context Enhancement</source>
        <translation>Arricchimento del contesto dei prompt</translation>
    </message>
    <message id="privacy.card_subtitle">
        <source>Adds lightweight work context to your AI prompts so usage can be attributed for cost reporting.</source>
        <translation>Aggiunge un contesto di lavoro leggero ai tuoi prompt IA, così l&apos;utilizzo può essere attribuito nei report dei costi.</translation>
    </message>
    <message id="budget.title">
        <source>Daily Spend Budget</source>
        <translation>Budget di spesa giornaliero</translation>
    </message>
    <message id="budget.subtitle">
        <source>Set a daily spending limit. The battery in the tray fills and changes color as you approach your budget.</source>
        <translation>Imposta un limite di spesa giornaliero. La batteria nell&apos;area di notifica si riempie e cambia colore man mano che ti avvicini al budget.</translation>
    </message>
    <message id="uninstall.step.remove_launch_agent">
        <source>Remove launch agent</source>
        <translation>Rimuovi il servizio di avvio automatico</translation>
    </message>
    <message id="uninstall.step.disable_launch_at_login">
        <source>Disable Launch at Login</source>
        <translation>Disattiva l&apos;avvio all&apos;accesso</translation>
    </message>
    <message id="uninstall.step.stop_network_tunnel">
        <source>Stop the network tunnel</source>
        <translation>Ferma il tunnel di rete</translation>
    </message>
    <message id="uninstall.step.remove_tunnel_config">
        <source>Remove tunnel configuration</source>
        <translation>Rimuovi la configurazione del tunnel</translation>
    </message>
    <message id="uninstall.step.deactivate_system_extension">
        <source>Deactivate network extension</source>
        <translation>Disattiva l&apos;estensione di rete</translation>
    </message>
    <message id="uninstall.step.remove_trusted_certificate">
        <source>Remove trusted certificate</source>
        <translation>Rimuovi il certificato attendibile</translation>
    </message>
    <message id="uninstall.step.remove_system_certificate">
        <source>Remove certificate from system trust store</source>
        <translation>Rimuovi il certificato dall&apos;archivio attendibile di sistema</translation>
    </message>
    <message id="uninstall.step.delete_keychain_items">
        <source>Delete keyring items</source>
        <translation>Elimina le voci del portachiavi</translation>
    </message>
    <message id="uninstall.step.wipe_app_data">
        <source>Delete Spendlark data</source>
        <translation>Elimina i dati di Spendlark</translation>
    </message>
    <message id="uninstall.step.clear_preferences">
        <source>Clear user preferences</source>
        <translation>Cancella le preferenze utente</translation>
    </message>
    <message id="uninstall.step.clear_trust_env_vars">
        <source>Clear CA-trust environment variables</source>
        <translation>Cancella le variabili d&apos;ambiente di attendibilità della CA</translation>
    </message>
    <message id="uninstall.step.remove_statusline">
        <source>Remove Claude Code statusline</source>
        <translation>Rimuovi la riga di stato di Claude Code</translation>
    </message>
    <message id="uninstall.step.remove_library_artifacts">
        <source>Remove cache and configuration folders</source>
        <translation>Rimuovi le cartelle di cache e configurazione</translation>
    </message>
    <message id="uninstall.step.trash_app">
        <source>Remove the app package</source>
        <translation>Rimuovi il pacchetto dell&apos;app</translation>
    </message>
    <message id="uninstall.summary.not_uninstalled">
        <source>Spendlark was not uninstalled</source>
        <translation>Spendlark non è stato disinstallato</translation>
    </message>
    <message id="uninstall.summary.partial">
        <source>Spendlark has been partially uninstalled</source>
        <translation>Spendlark è stato disinstallato in parte</translation>
    </message>
    <message id="uninstall.summary.done">
        <source>Spendlark has been uninstalled</source>
        <translation>Spendlark è stato disinstallato</translation>
    </message>
    <message id="wizard.cert.title_needs_action">
        <source>One last step</source>
        <translation>Un ultimo passaggio</translation>
    </message>
    <message id="wizard.cert.title_done">
        <source>You&apos;re all set</source>
        <translation>Tutto pronto</translation>
    </message>
    <message id="wizard.cert.title_issue">
        <source>Almost there</source>
        <translation>Ci siamo quasi</translation>
    </message>
    <message id="wizard.cert.already_trusted">
        <source>Spendlark&apos;s certificate is already trusted on this computer. Nothing else to do here.</source>
        <translation>Il certificato di Spendlark è già attendibile su questo computer. Non c&apos;è altro da fare qui.</translation>
    </message>
    <message id="wizard.cert.explanation">
        <source>Spendlark measures your AI usage by inspecting local network traffic, which needs a certificate this computer trusts. This last step sets that up.</source>
        <translation>Spendlark misura il tuo utilizzo dell&apos;IA esaminando il traffico di rete locale, il che richiede un certificato di cui questo computer si fidi. Quest&apos;ultimo passaggio lo configura.</translation>
    </message>
    <message id="wizard.cert.finish">
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message id="wizard.cert.later">
        <source>I&apos;ll do this later</source>
        <translation>Lo farò più tardi</translation>
    </message>
    <message id="wizard.cert.later_note">
        <source>You can finish this any time from the Spendlark icon in the tray.</source>
        <translation>Puoi completarlo in qualsiasi momento dall&apos;icona di Spendlark nell&apos;area di notifica.</translation>
    </message>
    <message id="wizard.spendlark_key.title">
        <source>Spendlark API Key</source>
        <translation>Chiave API di Spendlark</translation>
    </message>
    <message id="wizard.provider.claude_subtitle">
        <source>Claude.ai and Claude Code usage and spend</source>
        <translation>Utilizzo e spesa di Claude.ai e Claude Code</translation>
    </message>
    <message id="wizard.provider.chatgpt_subtitle">
        <source>ChatGPT Enterprise or Business credit balance</source>
        <translation>Saldo dei crediti di ChatGPT Enterprise o Business</translation>
    </message>
    <message id="shortcuts.unavailable">
        <source>This desktop session does not offer global shortcuts. The keys you set here are kept and work in a session that does.</source>
        <translation>Questa sessione desktop non offre scorciatoie globali. I tasti che imposti qui vengono conservati e funzionano in una sessione che le offre.</translation>
    </message>
    <message id="chatgpt.sign_out_failed">
        <source>Spendlark couldn&apos;t sign you out: your keyring didn&apos;t let it remove the ChatGPT sign-in. Unlock your keyring, then sign out again.</source>
        <translation>Spendlark non è riuscito a disconnetterti: il portachiavi non gli ha permesso di rimuovere l&apos;accesso a ChatGPT. Sblocca il portachiavi, quindi disconnettiti di nuovo.</translation>
    </message>
    <message id="debug.diagnostics_saved_to">
        <source>Saved to %1</source>
        <translation>Salvato in %1</translation>
    </message>
    <message id="feedback.error_rejected">
        <source>Your feedback wasn&apos;t accepted by the feedback service. Please try again later.</source>
        <translation>Il servizio di feedback non ha accettato la tua opinione. Riprova più tardi.</translation>
    </message>
    <message id="feedback.error_failed">
        <source>Your feedback couldn&apos;t be sent: the feedback service didn&apos;t answer. Check your connection and try again.</source>
        <translation>Impossibile inviare la tua opinione: il servizio di feedback non ha risposto. Controlla la connessione e riprova.</translation>
    </message>
    <message id="feedback.error_not_sent">
        <source>Your feedback can&apos;t be sent: the feedback address isn&apos;t a secure one.</source>
        <translation>Impossibile inviare la tua opinione: l&apos;indirizzo del feedback non è sicuro.</translation>
    </message>
    <message id="popover.spend.updating">
        <source>Updating…</source>
        <translation>Aggiornamento…</translation>
    </message>
    <message id="websignin.own_window">
        <source>The sign-in page opened in a window of its own.</source>
        <translation>La pagina di accesso si è aperta in una finestra separata.</translation>
    </message>
    <message id="websignin.helper_failed">
        <source>The sign-in window couldn&apos;t start. Paste your session key instead.</source>
        <translation>Impossibile avviare la finestra di accesso. Incolla invece la tua chiave di sessione.</translation>
    </message>
</context>
</TS>
