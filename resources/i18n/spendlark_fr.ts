<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="menubar.quit">
        <source>Quit Spendlark</source>
        <translation>Quitter Spendlark</translation>
    </message>
    <message id="setup.window.title">
        <source>Spendlark Setup</source>
        <translation>Configuration de Spendlark</translation>
    </message>
    <message id="cleanup.summary.backupNotice">
        <source>Spendlark edited your Claude Code config and kept a backup of each file it changed. If Claude Code was running at the same time and may have edited settings.json, .mcp.json, .claude.json, or CLAUDE.md concurrently, check the .bak-sl-reconcile files to confirm no data was lost.</source>
        <translation>Spendlark a modifié votre configuration de Claude Code et a conservé une sauvegarde de chaque fichier modifié. Si Claude Code était en cours d&apos;exécution au même moment et a pu modifier settings.json, .mcp.json, .claude.json ou CLAUDE.md en parallèle, vérifiez les fichiers .bak-sl-reconcile pour confirmer qu&apos;aucune donnée n&apos;a été perdue.</translation>
    </message>
    <message id="cleanup.summary.nothingFound">
        <source>Nothing to clean up — no legacy artifacts found</source>
        <translation>Rien à nettoyer — aucun élément hérité trouvé</translation>
    </message>
    <message id="cleanup.summary.allDeclined" numerus="yes">
        <source>Nothing removed — %n item(s) skipped at your request</source>
        <translation>
            <numerusform>Rien n&apos;a été supprimé : %n élément ignoré à votre demande</numerusform>
            <numerusform>Rien n&apos;a été supprimé : %n éléments ignorés à votre demande</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.removedFailed" numerus="yes">
        <source>Removed %n item(s), %1 failed</source>
        <translation>
            <numerusform>%n élément supprimé, %1 en échec</numerusform>
            <numerusform>%n éléments supprimés, %1 en échec</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.removedAcross" numerus="yes">
        <source>Removed %n item(s) across %1</source>
        <translation>
            <numerusform>%n élément supprimé dans %1</numerusform>
            <numerusform>%n éléments supprimés dans %1</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.declinedSuffix">
        <source>, %1 skipped at your request</source>
        <translation>, %1 ignoré(s) à votre demande</translation>
    </message>
    <message id="error.session_key_not_found">
        <source>Session key not found</source>
        <translation>Clé de session introuvable</translation>
    </message>
    <message id="error.session_key_not_found.suggestion">
        <source>Add your session key in Settings.</source>
        <translation>Ajoutez votre clé de session dans les paramètres.</translation>
    </message>
    <message id="error.api_unauthorized">
        <source>Not authorized</source>
        <translation>Accès non autorisé</translation>
    </message>
    <message id="error.api_unauthorized.suggestion">
        <source>Update your session key in Settings.</source>
        <translation>Mettez à jour votre clé de session dans les paramètres.</translation>
    </message>
    <message id="error.api_rate_limited">
        <source>Too many requests</source>
        <translation>Trop de requêtes</translation>
    </message>
    <message id="error.api_rate_limited.suggestion">
        <source>Wait a moment and try again.</source>
        <translation>Patientez un instant, puis réessayez.</translation>
    </message>
    <message id="error.api_server_error">
        <source>The server reported an error</source>
        <translation>Le serveur a signalé une erreur</translation>
    </message>
    <message id="error.api_server_error.suggestion">
        <source>Try again later.</source>
        <translation>Réessayez plus tard.</translation>
    </message>
    <message id="notification.action.open">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="notification.session_warning.title">
        <source>Session Usage Warning</source>
        <translation>Alerte d&apos;utilisation de la session</translation>
    </message>
    <message id="notification.session_critical.title">
        <source>Session Limit Almost Reached</source>
        <translation>Limite de session presque atteinte</translation>
    </message>
    <message id="notification.session_reset.title">
        <source>Session Reset</source>
        <translation>Session réinitialisée</translation>
    </message>
    <message id="notification.weekly_warning.title">
        <source>Weekly Usage Warning</source>
        <translation>Alerte d&apos;utilisation hebdomadaire</translation>
    </message>
    <message id="notification.weekly_critical.title">
        <source>Weekly Limit Almost Reached</source>
        <translation>Limite hebdomadaire presque atteinte</translation>
    </message>
    <message id="notification.opus_warning.title">
        <source>Opus Usage Warning</source>
        <translation>Alerte d&apos;utilisation d&apos;Opus</translation>
    </message>
    <message id="notification.opus_critical.title">
        <source>Opus Limit Almost Reached</source>
        <translation>Limite d&apos;Opus presque atteinte</translation>
    </message>
    <message id="notification.enabled.title">
        <source>Notifications Enabled</source>
        <translation>Notifications activées</translation>
    </message>
    <message id="notification.session_warning.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>Vous avez utilisé %1 de votre limite de session. %2</translation>
    </message>
    <message id="notification.session_critical.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>Vous avez utilisé %1 de votre limite de session. %2</translation>
    </message>
    <message id="notification.session_reset.message">
        <source>Your session has reset. Full capacity is available again.</source>
        <translation>Votre session a été réinitialisée. Toute la capacité est de nouveau disponible.</translation>
    </message>
    <message id="notification.weekly_warning.message">
        <source>You&apos;ve used %1 of your weekly limit. %2</source>
        <translation>Vous avez utilisé %1 de votre limite hebdomadaire. %2</translation>
    </message>
    <message id="notification.weekly_critical.message">
        <source>You&apos;ve used %1 of your weekly limit. %2</source>
        <translation>Vous avez utilisé %1 de votre limite hebdomadaire. %2</translation>
    </message>
    <message id="notification.opus_warning.message">
        <source>You&apos;ve used %1 of your weekly Opus limit. %2</source>
        <translation>Vous avez utilisé %1 de votre limite hebdomadaire d&apos;Opus. %2</translation>
    </message>
    <message id="notification.opus_critical.message">
        <source>You&apos;ve used %1 of your weekly Opus limit. %2</source>
        <translation>Vous avez utilisé %1 de votre limite hebdomadaire d&apos;Opus. %2</translation>
    </message>
    <message id="notification.enabled.message">
        <source>You&apos;ll be notified when your usage reaches the thresholds you set.</source>
        <translation>Vous serez averti lorsque votre utilisation atteindra les seuils que vous avez définis.</translation>
    </message>
    <message id="notification.profile_auto_switched.title">
        <source>Profile Switched</source>
        <translation>Profil changé</translation>
    </message>
    <message id="notification.profile_auto_switched.message">
        <source>Switched from %1 to %2.</source>
        <translation>Passage de %1 à %2.</translation>
    </message>
    <message id="update.error.unavailable">
        <source>This build of Spendlark cannot install updates.</source>
        <translation>Cette version de Spendlark ne peut pas installer de mises à jour.</translation>
    </message>
    <message id="update.error.feed">
        <source>Spendlark could not reach its update server.</source>
        <translation>Spendlark n&apos;a pas pu joindre son serveur de mises à jour.</translation>
    </message>
    <message id="update.error.feed_format">
        <source>The update information could not be read.</source>
        <translation>Les informations de mise à jour n&apos;ont pas pu être lues.</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>La mise à jour n&apos;a pas pu être téléchargée.</translation>
    </message>
    <message id="update.error.signature">
        <source>The update is not signed by Spendlark and was not installed.</source>
        <translation>La mise à jour n&apos;est pas signée par Spendlark et n&apos;a pas été installée.</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed.</source>
        <translation>La mise à jour n&apos;a pas pu être installée.</translation>
    </message>
    <message id="debug.cleanup.linked_item">
        <source>Linked item</source>
        <translation>Élément lié</translation>
    </message>
    <message id="debug.cleanup.review_title">
        <source>Review artifacts to remove</source>
        <translation>Vérifier les éléments à supprimer</translation>
    </message>
    <message id="debug.cleanup.footnote">
        <source>This cannot be undone. Config files that are edited keep a .bak-sl-reconcile backup alongside the original. Anything you uncheck is recorded in the cleanup log as skipped at your request.</source>
        <translation>Cette action est irréversible. Les fichiers de configuration modifiés conservent une sauvegarde .bak-sl-reconcile à côté de l&apos;original. Tout ce que vous décochez est consigné dans le journal de nettoyage comme ignoré à votre demande.</translation>
    </message>
    <message id="debug.cleanup.cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="debug.cleanup.counts">
        <source>%1 found, %2 selected. Nothing has been removed yet — uncheck anything you want to keep.</source>
        <translation>%1 trouvé(s), %2 sélectionné(s). Rien n&apos;a encore été supprimé — décochez ce que vous souhaitez conserver.</translation>
    </message>
    <message id="debug.cleanup.deselect_all">
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message id="debug.cleanup.select_all">
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="debug.cleanup.remove_selected">
        <source>Remove Selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message id="debug.cleanup.remove_items" numerus="yes">
        <source>Remove %n Item(s)</source>
        <translation>
            <numerusform>Supprimer %n élément</numerusform>
            <numerusform>Supprimer %n éléments</numerusform>
        </translation>
    </message>
    <message id="debug.cleanup.cleaning">
        <source>Cleaning…</source>
        <translation>Nettoyage…</translation>
    </message>
    <message id="debug.cleanup.confirm_title">
        <source>Clean up legacy artifacts?</source>
        <translation>Nettoyer les éléments hérités ?</translation>
    </message>
    <message id="debug.cleanup.confirm_message">
        <source>This removes leftover files, certificates, and configuration from an early build of Spendlark (0.1.7 or earlier). Only continue if you know you need this. This is a destructive operation and cannot be undone. You&apos;ll see exactly what would be removed before anything is deleted.</source>
        <translation>Cette opération supprime les fichiers, certificats et éléments de configuration laissés par une ancienne version de Spendlark (0.1.7 ou antérieure). Ne continuez que si vous savez que c&apos;est nécessaire. Cette opération est destructive et irréversible. Vous verrez exactement ce qui serait supprimé avant toute suppression.</translation>
    </message>
    <message id="debug.cleanup.review">
        <source>Review Artifacts…</source>
        <translation>Vérifier les éléments…</translation>
    </message>
    <message id="debug.title">
        <source>Debug Tools</source>
        <translation>Outils de débogage</translation>
    </message>
    <message id="debug.subtitle">
        <source>Inspect database, shipper, proxy, and network activity</source>
        <translation>Inspecter la base de données, l&apos;expéditeur, le proxy et l&apos;activité réseau</translation>
    </message>
    <message id="debug.collect_diagnostics">
        <source>Collect Diagnostics</source>
        <translation>Collecter les diagnostics</translation>
    </message>
    <message id="debug.collecting">
        <source>Collecting…</source>
        <translation>Collecte…</translation>
    </message>
    <message id="debug.diagnostics_failed">
        <source>Diagnostics collection failed</source>
        <translation>Échec de la collecte des diagnostics</translation>
    </message>
    <message id="debug.db.last_delivery">
        <source>Last Delivery</source>
        <translation>Dernière livraison</translation>
    </message>
    <message id="debug.db.no_rows">
        <source>No rows in outbox</source>
        <translation>Aucune ligne dans la file d&apos;envoi</translation>
    </message>
    <message id="debug.db.open">
        <source>Open DB in File Manager</source>
        <translation>Ouvrir la BD dans le gestionnaire de fichiers</translation>
    </message>
    <message id="debug.db.loading">
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message id="debug.db.unreachable">
        <source>sl-monitor unreachable</source>
        <translation>sl-monitor injoignable</translation>
    </message>
    <message id="debug.db.col_time">
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message id="debug.db.col_event">
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message id="debug.db.col_trace">
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
    <message id="debug.db.col_size">
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message id="debug.db.col_status">
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message id="debug.db.clean_title">
        <source>Delete delivered rows?</source>
        <translation>Supprimer les lignes livrées ?</translation>
    </message>
    <message id="debug.db.clean_message">
        <source>Purges rows already shipped (telemetry_events + round_trip_records + shipping_state). Pending/failed rows are kept.</source>
        <translation>Purge les lignes déjà expédiées (telemetry_events + round_trip_records + shipping_state). Les lignes en attente ou en échec sont conservées.</translation>
    </message>
    <message id="debug.db.clean_button">
        <source>Clean</source>
        <translation>Nettoyer</translation>
    </message>
    <message id="debug.db.vacuum_title">
        <source>Vacuum the database?</source>
        <translation>Compacter la base de données ?</translation>
    </message>
    <message id="debug.db.vacuum_message">
        <source>Reclaims free space on disk. Safe; may take a moment.</source>
        <translation>Récupère l&apos;espace libre sur le disque. Sans risque ; peut prendre un moment.</translation>
    </message>
    <message id="debug.db.vacuum_button">
        <source>Vacuum</source>
        <translation>Compacter</translation>
    </message>
    <message id="debug.db.maintenance_failed">
        <source>Maintenance failed</source>
        <translation>Échec de la maintenance</translation>
    </message>
    <message id="debug.never">
        <source>Never</source>
        <translation>Jamais</translation>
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
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message id="debug.relative.weeks" numerus="yes">
        <source>%n wk.</source>
        <translation>
            <numerusform>%n sem.</numerusform>
            <numerusform>%n sem.</numerusform>
        </translation>
    </message>
    <message id="debug.relative.months" numerus="yes">
        <source>%n mo.</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message id="debug.relative.years" numerus="yes">
        <source>%n yr.</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message id="debug.relative.past">
        <source>%1 ago</source>
        <translation>il y a %1</translation>
    </message>
    <message id="debug.relative.future">
        <source>in %1</source>
        <translation>dans %1</translation>
    </message>
    <message id="debug.bytes.zero">
        <source>Zero KB</source>
        <translation>Zéro Ko</translation>
    </message>
    <message id="debug.bytes.bytes" numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message id="debug.init.not_started">
        <source>Not started</source>
        <translation>Non démarré</translation>
    </message>
    <message id="debug.init.in_progress">
        <source>In progress...</source>
        <translation>En cours…</translation>
    </message>
    <message id="debug.init.summary">
        <source>%1/%2 OK, %3 failed, %4 skipped — completed %5</source>
        <translation>%1/%2 OK, %3 en échec, %4 ignoré(s) — terminé %5</translation>
    </message>
    <message id="debug.init.keychain_note">
        <source>Temporary developer tooling for VM testing (the VM trusts the system CA store). Register in System Trust Store installs the current CA as a root in the system trust store — replacing any copy registered earlier — and asks for administrator authorization every time. Every account on this machine will then trust the certificates this CA signs.</source>
        <translation>Outil de développement provisoire pour les tests en VM (la VM fait confiance au magasin d&apos;AC du système). « Enregistrer dans le magasin de confiance du système » installe l&apos;AC actuelle comme racine dans le magasin de confiance du système — en remplaçant toute copie enregistrée auparavant — et demande une autorisation d&apos;administrateur à chaque fois. Chaque compte de cette machine fera ensuite confiance aux certificats signés par cette AC.</translation>
    </message>
    <message id="debug.init.register">
        <source>Register in System Trust Store</source>
        <translation>Enregistrer dans le magasin de confiance</translation>
    </message>
    <message id="debug.init.keychain_title">
        <source>System Trust Store CA (VM testing)</source>
        <translation>AC dans le magasin de confiance du système (tests en VM)</translation>
    </message>
    <message id="debug.init.pending">
        <source>Pending</source>
        <translation>En attente</translation>
    </message>
    <message id="debug.init.ca_present">
        <source>Current CA is trusted as a root in the system trust store</source>
        <translation>L&apos;AC actuelle est approuvée comme racine dans le magasin de confiance du système</translation>
    </message>
    <message id="debug.init.ca_absent">
        <source>Current CA is not in the system trust store</source>
        <translation>L&apos;AC actuelle ne figure pas dans le magasin de confiance du système</translation>
    </message>
    <message id="debug.init.keychain_alert">
        <source>System trust store</source>
        <translation>Magasin de confiance du système</translation>
    </message>
    <message id="debug.history.open">
        <source>Open in File Manager</source>
        <translation>Ouvrir dans le gestionnaire de fichiers</translation>
    </message>
    <message id="debug.history.empty">
        <source>No history recorded yet</source>
        <translation>Aucun historique enregistré pour l&apos;instant</translation>
    </message>
    <message id="debug.history.loading">
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message id="debug.history.col_version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="debug.history.col_source">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="debug.history.col_date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="debug.ne.stream_logs">
        <source>Stream NE logs with:</source>
        <translation>Suivre les journaux de l&apos;extension avec :</translation>
    </message>
    <message id="debug.logging_duration">
        <source>Logging Duration</source>
        <translation>Durée de journalisation</translation>
    </message>
    <message id="debug.start_logging">
        <source>Start Logging</source>
        <translation>Démarrer la journalisation</translation>
    </message>
    <message id="debug.stop_logging">
        <source>Stop Logging</source>
        <translation>Arrêter la journalisation</translation>
    </message>
    <message id="debug.clear_logs">
        <source>Clear Logs</source>
        <translation>Effacer les journaux</translation>
    </message>
    <message id="debug.network_logger">
        <source>Network Logger</source>
        <translation>Journal réseau</translation>
    </message>
    <message id="debug.network_logger_desc">
        <source>Capture the app&apos;s own HTTP requests for a limited time. Credentials are masked.</source>
        <translation>Capture les requêtes HTTP de l&apos;application elle-même pendant une durée limitée. Les identifiants sont masqués.</translation>
    </message>
    <message id="debug.no_requests">
        <source>No requests captured yet</source>
        <translation>Aucune requête capturée pour l&apos;instant</translation>
    </message>
    <message id="debug.captured_requests">
        <source>Captured Requests</source>
        <translation>Requêtes capturées</translation>
    </message>
    <message id="debug.logging_active">
        <source>Logging Active</source>
        <translation>Journalisation active</translation>
    </message>
    <message id="debug.logging_inactive">
        <source>Logging Inactive</source>
        <translation>Journalisation inactive</translation>
    </message>
    <message id="debug.requests_logged" numerus="yes">
        <source>%n request(s) logged</source>
        <translation>
            <numerusform>%n requête journalisée</numerusform>
            <numerusform>%n requêtes journalisées</numerusform>
        </translation>
    </message>
    <message id="debug.stops_in">
        <source>Stops in %1</source>
        <translation>S&apos;arrête dans %1</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="debug.clear_all_logs">
        <source>Clear All Logs?</source>
        <translation>Effacer tous les journaux ?</translation>
    </message>
    <message id="debug.clear_logs_message">
        <source>This removes every captured request. A running capture goes on.</source>
        <translation>Cette action supprime toutes les requêtes capturées. Une capture en cours continue.</translation>
    </message>
    <message id="debug.proxy.no_env">
        <source>No environment variables set</source>
        <translation>Aucune variable d&apos;environnement définie</translation>
    </message>
    <message id="debug.proxy.env_subtitle">
        <source>Active user-session environment variables</source>
        <translation>Variables d&apos;environnement actives de la session utilisateur</translation>
    </message>
    <message id="debug.proxy.no_log">
        <source>No log output</source>
        <translation>Aucune sortie de journal</translation>
    </message>
    <message id="debug.proxy.open_log">
        <source>Open Log in File Manager</source>
        <translation>Ouvrir le journal dans le gestionnaire de fichiers</translation>
    </message>
    <message id="debug.proxy.not_set">
        <source>not set</source>
        <translation>non définie</translation>
    </message>
    <message id="debug.proxy.restart_failed">
        <source>Restart failed</source>
        <translation>Échec du redémarrage</translation>
    </message>
    <message id="debug.shipper.retry_failed">
        <source>Retry failed</source>
        <translation>Échec de la nouvelle tentative</translation>
    </message>
    <message id="debug.close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="debug.request_details">
        <source>Request Details</source>
        <translation>Détails de la requête</translation>
    </message>
    <message id="debug.url">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="debug.method">
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message id="debug.status_code">
        <source>Status Code</source>
        <translation>Code d&apos;état</translation>
    </message>
    <message id="debug.duration">
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message id="debug.duration_seconds">
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message id="debug.timestamp">
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message id="debug.basic_information">
        <source>Basic Information</source>
        <translation>Informations de base</translation>
    </message>
    <message id="debug.request_body">
        <source>Request Body</source>
        <translation>Corps de la requête</translation>
    </message>
    <message id="debug.full_size">
        <source>Full size: %1</source>
        <translation>Taille complète : %1</translation>
    </message>
    <message id="debug.response_preview">
        <source>Response Preview</source>
        <translation>Aperçu de la réponse</translation>
    </message>
    <message id="debug.error">
        <source>Error</source>
        <translation>Erreur</translation>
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
        <translation>Aucun historique de session pour l&apos;instant</translation>
    </message>
    <message id="history.empty.weekly_title">
        <source>No weekly history yet</source>
        <translation>Aucun historique hebdomadaire pour l&apos;instant</translation>
    </message>
    <message id="history.empty.billing_title">
        <source>No billing history yet</source>
        <translation>Aucun historique de facturation pour l&apos;instant</translation>
    </message>
    <message id="history.empty.session_description">
        <source>A sample is kept each time a five-hour session resets.</source>
        <translation>Un relevé est conservé à chaque réinitialisation d&apos;une session de cinq heures.</translation>
    </message>
    <message id="history.empty.weekly_description">
        <source>A sample is kept each time the weekly window resets.</source>
        <translation>Un relevé est conservé à chaque réinitialisation de la fenêtre hebdomadaire.</translation>
    </message>
    <message id="history.empty.billing_description">
        <source>A sample is kept each time an API billing cycle ends.</source>
        <translation>Un relevé est conservé à la fin de chaque cycle de facturation de l&apos;API.</translation>
    </message>
    <message id="history.chart.billing_title">
        <source>API spend per billing cycle</source>
        <translation>Dépenses API par cycle de facturation</translation>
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
        <translation>Mode d&apos;affichage</translation>
    </message>
    <message id="ui.icon_style">
        <source>Icon Style</source>
        <translation>Style d&apos;icône</translation>
    </message>
    <message id="metric.show_countdown">
        <source>Show countdown</source>
        <translation>Afficher le compte à rebours</translation>
    </message>
    <message id="metric.countdown_description">
        <source>Show the time until the next session next to the icon</source>
        <translation>Afficher le temps restant avant la prochaine session à côté de l&apos;icône</translation>
    </message>
    <message id="multiprofile.active_badge">
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message id="feedback.role_developer">
        <source>Developer</source>
        <translation>Développeur·se</translation>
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
        <translation>Étudiant·e</translation>
    </message>
    <message id="feedback.role_researcher">
        <source>Researcher</source>
        <translation>Chercheur·se</translation>
    </message>
    <message id="feedback.role_other">
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message id="feedback.title">
        <source>Share your feedback</source>
        <translation>Donnez-nous votre avis</translation>
    </message>
    <message id="feedback.subtitle">
        <source>Tell us who you are and how Spendlark works for you.</source>
        <translation>Dites-nous qui vous êtes et comment Spendlark fonctionne pour vous.</translation>
    </message>
    <message id="feedback.name_placeholder">
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message id="feedback.title_label">
        <source>I am a</source>
        <translation>Je suis</translation>
    </message>
    <message id="feedback.contact_placeholder">
        <source>Email or other contact</source>
        <translation>E-mail ou autre moyen de contact</translation>
    </message>
    <message id="feedback.message_placeholder">
        <source>Anything you would like to tell us (optional)</source>
        <translation>Tout ce que vous aimeriez nous dire (facultatif)</translation>
    </message>
    <message id="feedback.remind_later">
        <source>Remind Me Later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message id="feedback.submit">
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message id="feedback.never_show">
        <source>Don&apos;t ask again</source>
        <translation>Ne plus demander</translation>
    </message>
    <message id="feedback.thanks">
        <source>Thank you for your feedback!</source>
        <translation>Merci pour votre avis !</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="feedback.submitting">
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message id="github.enjoy_app">
        <source>Enjoying Spendlark?</source>
        <translation>Vous aimez Spendlark ?</translation>
    </message>
    <message id="github.star_description">
        <source>A star on GitHub helps others find the project.</source>
        <translation>Une étoile sur GitHub aide d&apos;autres personnes à trouver le projet.</translation>
    </message>
    <message id="github.maybe_later">
        <source>Maybe Later</source>
        <translation>Plus tard</translation>
    </message>
    <message id="github.star_button">
        <source>Star on GitHub</source>
        <translation>Mettre une étoile</translation>
    </message>
    <message id="github.never_show">
        <source>Don&apos;t show again</source>
        <translation>Ne plus afficher</translation>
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
        <translation>Compte CLI</translation>
    </message>
    <message id="section.appearance_title">
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message id="section.general_title">
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message id="section.identity_title">
        <source>Identity</source>
        <translation>Identité</translation>
    </message>
    <message id="section.history_title">
        <source>Usage History</source>
        <translation>Historique</translation>
    </message>
    <message id="section.app_settings_title">
        <source>App Settings</source>
        <translation>Paramètres de l&apos;app</translation>
    </message>
    <message id="section.manage_profiles_title">
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message id="language.title">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="settings.claude_cli">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="section.shortcuts_title">
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message id="settings.updates">
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message id="section.mobile_app_title">
        <source>Mobile App</source>
        <translation>App mobile</translation>
    </message>
    <message id="section.popover_title">
        <source>Popover</source>
        <translation>Panneau</translation>
    </message>
    <message id="section.debug_title">
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message id="settings.about">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="section.claudeai_desc">
        <source>Claude.ai session key and organization</source>
        <translation>Clé de session et organisation Claude.ai</translation>
    </message>
    <message id="section.api_console_desc">
        <source>Anthropic Console billing and API keys</source>
        <translation>Facturation et clés API de l&apos;Anthropic Console</translation>
    </message>
    <message id="section.cli_account_desc">
        <source>Claude Code command-line account</source>
        <translation>Compte de l&apos;outil en ligne de commande Claude Code</translation>
    </message>
    <message id="section.appearance_desc">
        <source>Tray icons and styles</source>
        <translation>Icônes et styles de la zone de notification</translation>
    </message>
    <message id="section.general_desc">
        <source>Refresh, notifications and daily budget</source>
        <translation>Actualisation, notifications et budget quotidien</translation>
    </message>
    <message id="section.identity_desc">
        <source>Your name and department for attribution</source>
        <translation>Votre nom et votre service pour l&apos;attribution des coûts</translation>
    </message>
    <message id="section.history_desc">
        <source>Usage history charts and export</source>
        <translation>Graphiques et export de l&apos;historique d&apos;utilisation</translation>
    </message>
    <message id="section.app_settings_desc">
        <source>Launch at login, network extension and monitor</source>
        <translation>Lancement à la connexion, extension réseau et moniteur</translation>
    </message>
    <message id="section.manage_profiles_desc">
        <source>Create, switch and manage profiles</source>
        <translation>Créer, changer et gérer les profils</translation>
    </message>
    <message id="language.subtitle">
        <source>Choose the app&apos;s language</source>
        <translation>Choisir la langue de l&apos;application</translation>
    </message>
    <message id="settings.claude_cli.description">
        <source>Status line for the Claude Code command-line tool</source>
        <translation>Ligne d&apos;état de l&apos;outil en ligne de commande Claude Code</translation>
    </message>
    <message id="section.shortcuts_desc">
        <source>Global keyboard shortcuts</source>
        <translation>Raccourcis clavier globaux</translation>
    </message>
    <message id="settings.updates.description">
        <source>Check for and install updates</source>
        <translation>Rechercher et installer les mises à jour</translation>
    </message>
    <message id="section.mobile_app_desc">
        <source>Get Spendlark on your phone</source>
        <translation>Spendlark sur votre téléphone</translation>
    </message>
    <message id="section.popover_desc">
        <source>Popover time display and format</source>
        <translation>Affichage et format de l&apos;heure dans le panneau</translation>
    </message>
    <message id="section.debug_desc">
        <source>Diagnostics, logs and maintenance</source>
        <translation>Diagnostics, journaux et maintenance</translation>
    </message>
    <message id="settings.about.description">
        <source>Version, contributors and links</source>
        <translation>Version, contributeurs et liens</translation>
    </message>
    <message id="sidebar.card.configured">
        <source>%1, configured</source>
        <translation>%1, configuré</translation>
    </message>
    <message id="sidebar.card.missing">
        <source>%1, missing</source>
        <translation>%1, manquant</translation>
    </message>
    <message id="section.active_profile">
        <source>Active Profile</source>
        <translation>Profil actif</translation>
    </message>
    <message id="section.credentials">
        <source>Credentials</source>
        <translation>Identifiants</translation>
    </message>
    <message id="section.settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="section.app">
        <source>App</source>
        <translation>Application</translation>
    </message>
    <message id="settings.version_format">
        <source>v%1</source>
        <translation>v%1</translation>
    </message>
    <message id="common.quit">
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message id="shortcuts.recording">
        <source>Recording…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message id="shortcuts.record">
        <source>Record Shortcut</source>
        <translation>Enregistrer un raccourci</translation>
    </message>
    <message id="shortcuts.clear">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="shortcuts.field_name">
        <source>Shortcut: %1</source>
        <translation>Raccourci : %1</translation>
    </message>
    <message id="window.close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="window.minimize">
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message id="window.zoom">
        <source>Zoom</source>
        <translation>Agrandir</translation>
    </message>
    <message id="update.window.checking">
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message id="update.window.available.title">
        <source>A new version of Spendlark is available</source>
        <translation>Une nouvelle version de Spendlark est disponible</translation>
    </message>
    <message id="update.window.available.detail">
        <source>Spendlark %1 is available. You have %2.</source>
        <translation>Spendlark %1 est disponible. Vous avez la version %2.</translation>
    </message>
    <message id="update.window.downloading">
        <source>Downloading Spendlark %1…</source>
        <translation>Téléchargement de Spendlark %1…</translation>
    </message>
    <message id="update.window.verifying">
        <source>Checking the update&apos;s signature…</source>
        <translation>Vérification de la signature de la mise à jour…</translation>
    </message>
    <message id="update.window.installing">
        <source>Installing Spendlark %1…</source>
        <translation>Installation de Spendlark %1…</translation>
    </message>
    <message id="update.window.installing.detail">
        <source>Enter your password if the system asks for it.</source>
        <translation>Saisissez votre mot de passe si le système vous le demande.</translation>
    </message>
    <message id="update.window.relaunching">
        <source>Restarting Spendlark…</source>
        <translation>Redémarrage de Spendlark…</translation>
    </message>
    <message id="update.window.up_to_date.title">
        <source>You&apos;re up to date</source>
        <translation>Vous êtes à jour</translation>
    </message>
    <message id="update.window.up_to_date.detail">
        <source>Spendlark %1 is the newest version available.</source>
        <translation>Spendlark %1 est la version la plus récente disponible.</translation>
    </message>
    <message id="update.window.failed.title">
        <source>Update failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message id="update.window.title">
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message id="update.window.install_and_relaunch">
        <source>Install and Relaunch</source>
        <translation>Installer et redémarrer</translation>
    </message>
    <message id="update.window.later">
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message id="update.window.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cert_health.detail.untrusted">
        <source>Your computer is waiting for you to trust Spendlark&apos;s certificate. Without it, Spendlark can&apos;t capture your AI telemetry.</source>
        <translation>Votre ordinateur attend que vous approuviez le certificat de Spendlark. Sans lui, Spendlark ne peut pas capturer votre télémétrie IA.</translation>
    </message>
    <message id="cert_health.detail.missing">
        <source>Spendlark&apos;s security certificate is missing from this computer. Recreating it takes a few seconds.</source>
        <translation>Le certificat de sécurité de Spendlark est absent de cet ordinateur. Le recréer prend quelques secondes.</translation>
    </message>
    <message id="cert_health.detail.key_unreadable">
        <source>Your keyring is locked, so Spendlark can&apos;t reach its certificate. Unlock your keyring, then try again.</source>
        <translation>Votre trousseau de clés est verrouillé, Spendlark ne peut donc pas accéder à son certificat. Déverrouillez votre trousseau, puis réessayez.</translation>
    </message>
    <message id="cert_health.hint.approve">
        <source>You may be asked for your keyring password.</source>
        <translation>Le mot de passe de votre trousseau de clés peut vous être demandé.</translation>
    </message>
    <message id="cert_health.hint.key_unreadable">
        <source>You&apos;ll be asked for your keyring password, usually the same as your login password.</source>
        <translation>Le mot de passe de votre trousseau de clés vous sera demandé ; c&apos;est généralement celui de votre session.</translation>
    </message>
    <message id="cert_health.button.untrusted">
        <source>Approve Certificate…</source>
        <translation>Approuver le certificat…</translation>
    </message>
    <message id="cert_health.button.missing">
        <source>Set Up Certificate…</source>
        <translation>Configurer le certificat…</translation>
    </message>
    <message id="cert_health.button.key_unreadable">
        <source>Unlock Keyring…</source>
        <translation>Déverrouiller le trousseau…</translation>
    </message>
    <message id="cert_health.progress.untrusted">
        <source>Approving…</source>
        <translation>Approbation…</translation>
    </message>
    <message id="cert_health.progress.missing">
        <source>Setting Up…</source>
        <translation>Configuration…</translation>
    </message>
    <message id="cert_health.progress.key_unreadable">
        <source>Unlocking…</source>
        <translation>Déverrouillage…</translation>
    </message>
    <message id="cert_health.outcome.failed">
        <source>Setup couldn&apos;t finish: %1</source>
        <translation>La configuration n&apos;a pas pu aboutir : %1</translation>
    </message>
    <message id="cert_health.outcome.still_locked">
        <source>Your keyring is still locked. Unlock it when the password prompt appears, then try again.</source>
        <translation>Votre trousseau de clés est toujours verrouillé. Déverrouillez-le lorsque la demande de mot de passe apparaît, puis réessayez.</translation>
    </message>
    <message id="cert_health.outcome.still_unhealthy">
        <source>Setup didn&apos;t take effect. Try restarting your computer, then contact your IT team if telemetry still isn&apos;t captured.</source>
        <translation>La configuration n&apos;a pas pris effet. Essayez de redémarrer votre ordinateur, puis contactez votre équipe informatique si la télémétrie n&apos;est toujours pas capturée.</translation>
    </message>
    <message id="cert_health.outcome.deferred">
        <source>Your keyring is still locked, so setup couldn&apos;t finish. Unlock it and try again.</source>
        <translation>Votre trousseau de clés est toujours verrouillé, la configuration n&apos;a donc pas pu aboutir. Déverrouillez-le et réessayez.</translation>
    </message>
    <message id="cert_health.title.broken">
        <source>AI telemetry isn&apos;t being captured</source>
        <translation>La télémétrie IA n&apos;est pas capturée</translation>
    </message>
    <message id="cert_health.title.resolved">
        <source>AI telemetry is being captured again</source>
        <translation>La télémétrie IA est de nouveau capturée</translation>
    </message>
    <message id="cert_health.outcome.recovered">
        <source>Restart your AI sessions (Claude Code, Cursor, and similar tools). If telemetry still isn&apos;t captured, restart your computer.</source>
        <translation>Redémarrez vos sessions IA (Claude Code, Cursor et outils similaires). Si la télémétrie n&apos;est toujours pas capturée, redémarrez votre ordinateur.</translation>
    </message>
    <message id="popover.percent">
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message id="popover.a11y.level_safe">
        <source>on track</source>
        <translation>dans les limites</translation>
    </message>
    <message id="popover.a11y.level_moderate">
        <source>running high</source>
        <translation>élevé</translation>
    </message>
    <message id="popover.a11y.level_critical">
        <source>critical</source>
        <translation>critique</translation>
    </message>
    <message id="popover.a11y.no_figure">
        <source>%1, no figure</source>
        <translation>%1, aucune valeur</translation>
    </message>
    <message id="popover.a11y.left">
        <source>%1, %2% left</source>
        <translation>%1, %2 % restants</translation>
    </message>
    <message id="popover.a11y.used">
        <source>%1, %2% used</source>
        <translation>%1, %2 % utilisés</translation>
    </message>
    <message id="popover.spend.requests" numerus="yes">
        <source>%n request(s)</source>
        <translation>
            <numerusform>%n requête</numerusform>
            <numerusform>%n requêtes</numerusform>
        </translation>
    </message>
    <message id="popover.spend.this_month">
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message id="popover.spend.count">
        <source>%1x</source>
        <translation>%1×</translation>
    </message>
    <message id="popover.spend.in">
        <source>In:</source>
        <translation>Entr. :</translation>
    </message>
    <message id="popover.spend.out">
        <source>Out:</source>
        <translation>Sort. :</translation>
    </message>
    <message id="popover.spend.cache">
        <source>Cache:</source>
        <translation>Cache :</translation>
    </message>
    <message id="popover.spend.percent_of">
        <source>%1% of %2</source>
        <translation>%1 % de %2</translation>
    </message>
    <message id="menubar.resets_time">
        <source>Resets %1</source>
        <translation>Réinitialisation : %1</translation>
    </message>
    <message id="menubar.resets_in">
        <source>Resets in %1</source>
        <translation>Réinitialisation dans %1</translation>
    </message>
    <message id="menubar.resets_both">
        <source>Resets in %1 (%2)</source>
        <translation>Réinitialisation dans %1 (%2)</translation>
    </message>
    <message id="menubar.api_credits">
        <source>API Credits</source>
        <translation>Crédits API</translation>
    </message>
    <message id="menubar.anthropic_console">
        <source>Anthropic Console</source>
        <translation>Anthropic Console</translation>
    </message>
    <message id="popover.api_cost.title">
        <source>API Cost</source>
        <translation>Coût de l&apos;API</translation>
    </message>
    <message id="popover.api_cost.subtitle">
        <source>This Month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message id="popover.chatgpt.credits">
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message id="popover.chatgpt.no_limit">
        <source>no spending limit set</source>
        <translation>aucune limite de dépenses définie</translation>
    </message>
    <message id="popover.chatgpt.remaining">
        <source>credits remaining</source>
        <translation>crédits restants</translation>
    </message>
    <message id="popover.chatgpt.spend_limit_reached">
        <source>Workspace spend limit reached</source>
        <translation>Limite de dépenses de l&apos;espace de travail atteinte</translation>
    </message>
    <message id="popover.chatgpt.overage_reached">
        <source>Overage limit reached</source>
        <translation>Limite de dépassement atteinte</translation>
    </message>
    <message id="popover.spend.days_title">
        <source>Day&apos;s Spend</source>
        <translation>Dépenses du jour</translation>
    </message>
    <message id="popover.spend.api_key_title">
        <source>API Key Spend</source>
        <translation>Dépenses par clé</translation>
    </message>
    <message id="popover.spend.monthly_title">
        <source>Monthly Spend</source>
        <translation>Dépenses du mois</translation>
    </message>
    <message id="popover.spend.resets_monthly">
        <source>resets monthly</source>
        <translation>réinitialisation mensuelle</translation>
    </message>
    <message id="popover.spend.enterprise_title">
        <source>Enterprise Spend</source>
        <translation>Coûts Enterprise</translation>
    </message>
    <message id="popover.spend.org_wide">
        <source>org-wide</source>
        <translation>toute l&apos;organisation</translation>
    </message>
    <message id="popover.spend.credit_balance">
        <source>Credit Balance</source>
        <translation>Solde de crédits</translation>
    </message>
    <message id="menubar.session_usage">
        <source>Session Usage</source>
        <translation>Utilisation de la session</translation>
    </message>
    <message id="menubar.5_hour_window">
        <source>5-hour window</source>
        <translation>Fenêtre de 5 heures</translation>
    </message>
    <message id="menubar.weekly">
        <source>Weekly</source>
        <translation>Hebdo</translation>
    </message>
    <message id="menubar.all_models">
        <source>All Models</source>
        <translation>Tous les modèles</translation>
    </message>
    <message id="menubar.opus_usage">
        <source>Opus Usage</source>
        <translation>Utilisation d&apos;Opus</translation>
    </message>
    <message id="menubar.sonnet_usage">
        <source>Sonnet Usage</source>
        <translation>Utilisation de Sonnet</translation>
    </message>
    <message id="popover.chatgpt.session">
        <source>ChatGPT Session</source>
        <translation>Session ChatGPT</translation>
    </message>
    <message id="popover.chatgpt.weekly">
        <source>ChatGPT Weekly</source>
        <translation>ChatGPT hebdomadaire</translation>
    </message>
    <message id="popover.api_cost.chart">
        <source>Cost per day</source>
        <translation>Coût par jour</translation>
    </message>
    <message id="popover.a11y.expanded">
        <source>expanded</source>
        <translation>développé</translation>
    </message>
    <message id="popover.a11y.collapsed">
        <source>collapsed</source>
        <translation>réduit</translation>
    </message>
    <message id="popover.spend.active_keys">
        <source>Active Keys</source>
        <translation>Clés actives</translation>
    </message>
    <message id="popover.dashboard">
        <source>Usage</source>
        <translation>Utilisation</translation>
    </message>
    <message id="popover.a11y.profile_switcher">
        <source>Profile: %1</source>
        <translation>Profil : %1</translation>
    </message>
    <message id="popover.manage_profiles">
        <source>Manage Profiles…</source>
        <translation>Gérer les profils…</translation>
    </message>
    <message id="popover.header.refresh">
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message id="popover.header.settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="popover.a11y.service_status">
        <source>%1 status: %2</source>
        <translation>État de %1 : %2</translation>
    </message>
    <message id="popover.cert.dismiss">
        <source>Dismiss</source>
        <translation>Masquer</translation>
    </message>
    <message id="popover.a11y.viewed_profile">
        <source>Showing %1</source>
        <translation>Affichage de %1</translation>
    </message>
    <message id="popover.active">
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message id="popover.empty_state.no_credentials.title">
        <source>No credentials yet</source>
        <translation>Aucun identifiant pour l&apos;instant</translation>
    </message>
    <message id="popover.empty_state.no_credentials.message">
        <source>Add a Claude session key, a Console key or a ChatGPT sign-in in Settings to see your usage here.</source>
        <translation>Ajoutez une clé de session Claude, une clé Console ou une connexion ChatGPT dans les paramètres pour voir votre utilisation ici.</translation>
    </message>
    <message id="popover.banner.proxy_startup_failed">
        <source>The telemetry monitor failed to start. Open Settings for details.</source>
        <translation>Le moniteur de télémétrie n&apos;a pas pu démarrer. Ouvrez les paramètres pour plus de détails.</translation>
    </message>
    <message id="popover.banner.session_expired">
        <source>Session expired — reconnect in Settings</source>
        <translation>Session expirée — reconnectez-vous dans les paramètres</translation>
    </message>
    <message id="popover.banner.unreachable">
        <source>Can&apos;t reach Anthropic — will retry</source>
        <translation>Impossible de joindre Anthropic — nouvelle tentative prévue</translation>
    </message>
    <message id="popover.banner.updated_ago" numerus="yes">
        <source>Last updated %n min ago</source>
        <translation>
            <numerusform>Mis à jour il y a %n min</numerusform>
            <numerusform>Mis à jour il y a %n min</numerusform>
        </translation>
    </message>
    <message id="popover.no_profile">
        <source>No Profile</source>
        <translation>Aucun profil</translation>
    </message>
    <message id="popover.status.operational">
        <source>operational</source>
        <translation>opérationnel</translation>
    </message>
    <message id="popover.status.minor">
        <source>minor issues</source>
        <translation>problèmes mineurs</translation>
    </message>
    <message id="popover.status.major">
        <source>major outage</source>
        <translation>panne majeure</translation>
    </message>
    <message id="popover.status.critical">
        <source>critical outage</source>
        <translation>panne critique</translation>
    </message>
    <message id="popover.status.unknown">
        <source>status unknown</source>
        <translation>état inconnu</translation>
    </message>
    <message id="popover.status.degraded">
        <source>degraded</source>
        <translation>dégradé</translation>
    </message>
    <message id="popover.status.downtime">
        <source>down</source>
        <translation>hors service</translation>
    </message>
    <message id="popover.status.maintenance">
        <source>under maintenance</source>
        <translation>en maintenance</translation>
    </message>
    <message id="popover.monitor.bypass_active">
        <source>Bypass active — telemetry paused</source>
        <translation>Contournement actif — télémétrie en pause</translation>
    </message>
    <message id="popover.monitor.unhealthy">
        <source>Monitor unhealthy — failing open</source>
        <translation>Moniteur défaillant — trafic transmis directement</translation>
    </message>
    <message id="popover.monitor.foreign_interceptor">
        <source>A network extension is redirecting AI traffic — telemetry paused</source>
        <translation>Une extension réseau redirige le trafic IA — télémétrie en pause</translation>
    </message>
    <message id="popover.monitor.foreign_interceptor_help">
        <source>Another network extension is inspecting AI traffic ahead of Spendlark, so telemetry is paused. Ask your administrator to order Spendlark ahead of it through your organisation&apos;s policy, or contact Spendlark support.</source>
        <translation>Une autre extension réseau inspecte le trafic IA avant Spendlark, la télémétrie est donc en pause. Demandez à votre administrateur de placer Spendlark avant elle via la stratégie de votre organisation, ou contactez l&apos;assistance Spendlark.</translation>
    </message>
    <message id="popover.monitor.healthy">
        <source>Monitor healthy</source>
        <translation>Moniteur opérationnel</translation>
    </message>
    <message id="popover.monitor.checking">
        <source>Checking monitor…</source>
        <translation>Vérification du moniteur…</translation>
    </message>
    <message id="popover.bypass.resume">
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message id="popover.bypass.bypass">
        <source>Bypass</source>
        <translation>Contourner</translation>
    </message>
    <message id="popover.bypass.resume_help">
        <source>Resume telemetry collection</source>
        <translation>Reprendre la collecte de télémétrie</translation>
    </message>
    <message id="popover.bypass.pause_help">
        <source>Pause telemetry — pass all traffic through directly</source>
        <translation>Mettre la télémétrie en pause — laisser passer tout le trafic directement</translation>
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
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message id="about.links">
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message id="about.star_github">
        <source>Star on GitHub</source>
        <translation>Mettre une étoile sur GitHub</translation>
    </message>
    <message id="about.report_issue">
        <source>Report an Issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message id="about.send_feedback">
        <source>Send Feedback</source>
        <translation>Envoyer un avis</translation>
    </message>
    <message id="about.run_setup_wizard">
        <source>Run Setup Wizard</source>
        <translation>Lancer l&apos;assistant de configuration</translation>
    </message>
    <message id="about.reset_app_data">
        <source>Reset App Data</source>
        <translation>Réinitialiser les données de l&apos;app</translation>
    </message>
    <message id="about.contributors">
        <source>Contributors (%1)</source>
        <translation>Contributeurs (%1)</translation>
    </message>
    <message id="about.contributors_loading">
        <source>Loading contributors…</source>
        <translation>Chargement des contributeurs…</translation>
    </message>
    <message id="about.contributors_failed">
        <source>Could not load contributors.</source>
        <translation>Impossible de charger les contributeurs.</translation>
    </message>
    <message id="common.retry">
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message id="about.reset_confirm">
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message id="about.reset_confirmation_title">
        <source>Reset all app data?</source>
        <translation>Réinitialiser toutes les données de l&apos;app ?</translation>
    </message>
    <message id="about.reset_confirmation_message">
        <source>All settings and profiles are removed and Spendlark quits. Saved keys in the keyring are kept.</source>
        <translation>Tous les paramètres et profils sont supprimés et Spendlark se ferme. Les clés enregistrées dans le trousseau sont conservées.</translation>
    </message>
    <message id="settings.managed_note">
        <source>This setting is managed by your organization and cannot be changed.</source>
        <translation>Ce paramètre est géré par votre organisation et ne peut pas être modifié.</translation>
    </message>
    <message id="appsettings.healthy">
        <source>Healthy</source>
        <translation>Opérationnel</translation>
    </message>
    <message id="appsettings.unhealthy" numerus="yes">
        <source>Unhealthy (%n failure(s))</source>
        <translation>
            <numerusform>Défaillant (%n échec)</numerusform>
            <numerusform>Défaillant (%n échecs)</numerusform>
        </translation>
    </message>
    <message id="appsettings.last_seen">
        <source>Last seen: %1</source>
        <translation>Dernier signe de vie : %1</translation>
    </message>
    <message id="appsettings.enabled_by_installer">
        <source>Enabled by installer</source>
        <translation>Activé par le programme d&apos;installation</translation>
    </message>
    <message id="general.launch_at_login">
        <source>Launch at login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message id="general.launch_at_login.description">
        <source>Start Spendlark when you log in</source>
        <translation>Démarrer Spendlark lorsque vous vous connectez</translation>
    </message>
    <message id="appsettings.launch_failed">
        <source>Failed to set Launch at Login</source>
        <translation>Impossible de configurer le lancement à la connexion</translation>
    </message>
    <message id="appsettings.install_extension">
        <source>Install Network Extension</source>
        <translation>Installer l&apos;extension réseau</translation>
    </message>
    <message id="appsettings.extension_approval">
        <source>Approve the administrator password prompt to finish installing the extension.</source>
        <translation>Validez la demande de mot de passe administrateur pour terminer l&apos;installation de l&apos;extension.</translation>
    </message>
    <message id="appsettings.retry">
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message id="appsettings.extension_failed">
        <source>Extension failed to load. Check its service with: systemctl status com.spendlark.Proxy.network-extension@%1.service</source>
        <translation>Le chargement de l&apos;extension a échoué. Vérifiez son service avec : systemctl status com.spendlark.Proxy.network-extension@%1.service</translation>
    </message>
    <message id="general.watchdog_inactive">
        <source>The monitor is not being watched yet.</source>
        <translation>Le moniteur n&apos;est pas encore surveillé.</translation>
    </message>
    <message id="error.generic">
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message id="claudecode.preview_no_components">
        <source>No components selected</source>
        <translation>Aucun composant sélectionné</translation>
    </message>
    <message id="claudecode.error_no_components">
        <source>Select at least one component to show.</source>
        <translation>Sélectionnez au moins un composant à afficher.</translation>
    </message>
    <message id="claudecode.error_no_sessionkey">
        <source>The active profile needs a valid Claude session key.</source>
        <translation>Le profil actif a besoin d&apos;une clé de session Claude valide.</translation>
    </message>
    <message id="claudecode.success_applied">
        <source>Status line applied. Restart Claude Code to see it.</source>
        <translation>Ligne d&apos;état appliquée. Redémarrez Claude Code pour la voir.</translation>
    </message>
    <message id="claudecode.success_disabled">
        <source>Status line turned off.</source>
        <translation>Ligne d&apos;état désactivée.</translation>
    </message>
    <message id="claudecode.title">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="claudecode.subtitle">
        <source>Show your usage in the Claude Code status line</source>
        <translation>Afficher votre utilisation dans la ligne d&apos;état de Claude Code</translation>
    </message>
    <message id="claudecode.preview_label">
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message id="ui.updates_realtime">
        <source>Updates in real time</source>
        <translation>Mis à jour en temps réel</translation>
    </message>
    <message id="claudecode.preview_description">
        <source>A sample of what Claude Code will show with these components.</source>
        <translation>Un exemple de ce que Claude Code affichera avec ces composants.</translation>
    </message>
    <message id="claudecode.component_directory">
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
    <message id="claudecode.component_branch">
        <source>Git branch</source>
        <translation>Branche Git</translation>
    </message>
    <message id="claudecode.component_model">
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message id="claudecode.component_profile">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="claudecode.component_context">
        <source>Context window</source>
        <translation>Fenêtre de contexte</translation>
    </message>
    <message id="claudecode.component_context_tokens">
        <source>As tokens</source>
        <translation>En tokens</translation>
    </message>
    <message id="claudecode.context_info">
        <source>Show the context fill as a token count instead of a percentage</source>
        <translation>Afficher le remplissage du contexte en nombre de tokens plutôt qu&apos;en pourcentage</translation>
    </message>
    <message id="claudecode.component_usage">
        <source>Usage</source>
        <translation>Utilisation</translation>
    </message>
    <message id="claudecode.component_progressbar">
        <source>Progress bar</source>
        <translation>Barre de progression</translation>
    </message>
    <message id="claudecode.component_resettime">
        <source>Reset time</source>
        <translation>Heure de réinitialisation</translation>
    </message>
    <message id="claudecode.button_apply">
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message id="claudecode.button_reset">
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message id="claudecode.requirement_sessionkey">
        <source>Requires a Claude session key in the active profile.</source>
        <translation>Nécessite une clé de session Claude dans le profil actif.</translation>
    </message>
    <message id="claudecode.requirement_restart">
        <source>Restart Claude Code after applying.</source>
        <translation>Redémarrez Claude Code après avoir appliqué.</translation>
    </message>
    <message id="ui.display_components">
        <source>Display components</source>
        <translation>Composants affichés</translation>
    </message>
    <message id="language.select_language">
        <source>Select language</source>
        <translation>Choisir la langue</translation>
    </message>
    <message id="general.language.restart_note">
        <source>The new language applies after Spendlark restarts.</source>
        <translation>La nouvelle langue s&apos;applique après le redémarrage de Spendlark.</translation>
    </message>
    <message id="language.restart_now">
        <source>Restart Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message id="language.restart_later">
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message id="language.restart_required">
        <source>Restart required</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message id="language.restart_message">
        <source>Spendlark needs to restart to use the new language.</source>
        <translation>Spendlark doit redémarrer pour utiliser la nouvelle langue.</translation>
    </message>
    <message id="mobile.title">
        <source>Mobile App</source>
        <translation>App mobile</translation>
    </message>
    <message id="mobile.subtitle">
        <source>Spendlark on your phone</source>
        <translation>Spendlark sur votre téléphone</translation>
    </message>
    <message id="mobile.coming_soon_badge">
        <source>COMING SOON</source>
        <translation>BIENTÔT</translation>
    </message>
    <message id="mobile.notified">
        <source>You&apos;re on the list</source>
        <translation>Vous êtes sur la liste</translation>
    </message>
    <message id="mobile.notified_desc">
        <source>We&apos;ll let you know when the mobile app is available.</source>
        <translation>Nous vous préviendrons dès que l&apos;app mobile sera disponible.</translation>
    </message>
    <message id="mobile.cta_message">
        <source>Want to check your usage from your phone? Tell us you&apos;re interested.</source>
        <translation>Vous voulez suivre votre utilisation depuis votre téléphone ? Dites-nous que cela vous intéresse.</translation>
    </message>
    <message id="mobile.privacy_note">
        <source>No personal data is sent: only that someone is interested.</source>
        <translation>Aucune donnée personnelle n&apos;est envoyée : seulement le fait qu&apos;une personne est intéressée.</translation>
    </message>
    <message id="mobile.submitting">
        <source>Submitting…</source>
        <translation>Envoi…</translation>
    </message>
    <message id="mobile.notify_me">
        <source>Notify Me</source>
        <translation>Me prévenir</translation>
    </message>
    <message id="mobile.error_title">
        <source>Something went wrong</source>
        <translation>Un problème est survenu</translation>
    </message>
    <message id="mobile.error_message">
        <source>Your interest could not be registered. Please try again later.</source>
        <translation>Votre intérêt n&apos;a pas pu être enregistré. Veuillez réessayer plus tard.</translation>
    </message>
    <message id="common.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="popover.title">
        <source>Popover</source>
        <translation>Panneau</translation>
    </message>
    <message id="popover.subtitle">
        <source>How the tray popover shows times</source>
        <translation>Comment le panneau de la zone de notification affiche les heures</translation>
    </message>
    <message id="popover.time_display_reset">
        <source>Reset time</source>
        <translation>Heure de réinitialisation</translation>
    </message>
    <message id="popover.time_display_remaining">
        <source>Time remaining</source>
        <translation>Temps restant</translation>
    </message>
    <message id="popover.time_display_both">
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message id="popover.time_display">
        <source>Time display</source>
        <translation>Affichage de l&apos;heure</translation>
    </message>
    <message id="popover.time_display_desc">
        <source>Show when each usage window resets, how long until it does, or both.</source>
        <translation>Afficher quand chaque fenêtre d&apos;utilisation se réinitialise, dans combien de temps, ou les deux.</translation>
    </message>
    <message id="popover.time_format_system">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="popover.time_format_12h">
        <source>12-hour</source>
        <translation>12 heures</translation>
    </message>
    <message id="popover.time_format_24h">
        <source>24-hour</source>
        <translation>24 heures</translation>
    </message>
    <message id="popover.time_format">
        <source>Time format</source>
        <translation>Format de l&apos;heure</translation>
    </message>
    <message id="popover.time_format_desc">
        <source>Show times on a 12-hour or 24-hour clock, or as the system is set.</source>
        <translation>Afficher les heures au format 12 heures ou 24 heures, ou selon le réglage du système.</translation>
    </message>
    <message id="shortcuts.toggle_popover">
        <source>Open popover</source>
        <translation>Ouvrir le panneau</translation>
    </message>
    <message id="shortcuts.toggle_popover_desc">
        <source>Show or hide the usage popover</source>
        <translation>Afficher ou masquer le panneau d&apos;utilisation</translation>
    </message>
    <message id="shortcuts.refresh">
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message id="shortcuts.refresh_desc">
        <source>Fetch usage now</source>
        <translation>Récupérer l&apos;utilisation maintenant</translation>
    </message>
    <message id="shortcuts.open_settings">
        <source>Open settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message id="shortcuts.open_settings_desc">
        <source>Open this settings window</source>
        <translation>Ouvrir cette fenêtre de paramètres</translation>
    </message>
    <message id="shortcuts.next_profile">
        <source>Next profile</source>
        <translation>Profil suivant</translation>
    </message>
    <message id="shortcuts.next_profile_desc">
        <source>Switch to the next profile</source>
        <translation>Passer au profil suivant</translation>
    </message>
    <message id="shortcuts.title">
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message id="shortcuts.subtitle">
        <source>Global shortcuts that work from any application</source>
        <translation>Raccourcis globaux qui fonctionnent depuis n&apos;importe quelle application</translation>
    </message>
    <message id="shortcuts.in_use">
        <source>In use by another application</source>
        <translation>Utilisé par une autre application</translation>
    </message>
    <message id="shortcuts.info_title">
        <source>Shortcuts work everywhere</source>
        <translation>Les raccourcis fonctionnent partout</translation>
    </message>
    <message id="shortcuts.info_desc">
        <source>Click a field and press a key with Control, Alt, Shift or Super. Press Escape to cancel.</source>
        <translation>Cliquez sur un champ et appuyez sur une touche avec Ctrl, Alt, Maj ou Super. Appuyez sur Échap pour annuler.</translation>
    </message>
    <message id="updates.version_value">
        <source>v%1 (%2)</source>
        <translation>v%1 (%2)</translation>
    </message>
    <message id="updates.ago_years" numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>il y a %n an</numerusform>
            <numerusform>il y a %n ans</numerusform>
        </translation>
    </message>
    <message id="updates.ago_months" numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>il y a %n mois</numerusform>
            <numerusform>il y a %n mois</numerusform>
        </translation>
    </message>
    <message id="updates.ago_weeks" numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>il y a %n semaine</numerusform>
            <numerusform>il y a %n semaines</numerusform>
        </translation>
    </message>
    <message id="updates.ago_days" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message id="updates.ago_hours" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message id="updates.ago_minutes" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message id="updates.ago_seconds" numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>il y a %n seconde</numerusform>
            <numerusform>il y a %n secondes</numerusform>
        </translation>
    </message>
    <message id="settings.updates.never_checked">
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message id="updates.auto_check_explanation">
        <source>Periodically check for new versions in the background. You can still use &quot;Check for Updates&quot; below to check manually at any time.</source>
        <translation>Rechercher régulièrement les nouvelles versions en arrière-plan. Vous pouvez toujours utiliser « Rechercher des mises à jour » ci-dessous pour lancer une recherche manuelle à tout moment.</translation>
    </message>
    <message id="updates.checks_off_explanation">
        <source>Your organization has turned off update checks. Updates are installed centrally by IT.</source>
        <translation>Votre organisation a désactivé la recherche de mises à jour. Les mises à jour sont installées de façon centralisée par le service informatique.</translation>
    </message>
    <message id="settings.updates.title">
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message id="updates.version_info">
        <source>Version information</source>
        <translation>Informations de version</translation>
    </message>
    <message id="settings.updates.current_version">
        <source>Current version</source>
        <translation>Version actuelle</translation>
    </message>
    <message id="settings.updates.last_check">
        <source>Last checked</source>
        <translation>Dernière vérification</translation>
    </message>
    <message id="updates.update_preferences">
        <source>Update preferences</source>
        <translation>Préférences de mise à jour</translation>
    </message>
    <message id="updates.auto_check">
        <source>Automatically check for updates</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message id="settings.updates.check_now">
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message id="wizard.enter_key">
        <source>Enter key</source>
        <translation>Saisir la clé</translation>
    </message>
    <message id="wizard.select_org">
        <source>Select organization</source>
        <translation>Choisir l&apos;organisation</translation>
    </message>
    <message id="wizard.confirm">
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message id="Sign in to extract your session key automatically.">
        <source>Sign in to extract your session key automatically.</source>
        <translation>Connectez-vous pour récupérer automatiquement votre clé de session.</translation>
    </message>
    <message id="Sign in to Anthropic Console">
        <source>Sign in to Anthropic Console</source>
        <translation>Se connecter à l&apos;Anthropic Console</translation>
    </message>
    <message id="api.label_api_session_key">
        <source>Console session key</source>
        <translation>Clé de session Console</translation>
    </message>
    <message id="api.placeholder_api_session_key">
        <source>Paste your Console session key</source>
        <translation>Collez votre clé de session Console</translation>
    </message>
    <message id="api.help_api_session_key">
        <source>Copy the sessionKey cookie from your browser while signed in to the Anthropic Console.</source>
        <translation>Copiez le cookie sessionKey depuis votre navigateur pendant que vous êtes connecté à l&apos;Anthropic Console.</translation>
    </message>
    <message id="Advanced: Manual Session Key">
        <source>Advanced: Manual Session Key</source>
        <translation>Avancé : clé de session manuelle</translation>
    </message>
    <message id="wizard.fetching">
        <source>Fetching…</source>
        <translation>Récupération…</translation>
    </message>
    <message id="wizard.fetch_organizations">
        <source>Fetch organizations</source>
        <translation>Récupérer les organisations</translation>
    </message>
    <message id="wizard.select_organization">
        <source>Select organization</source>
        <translation>Choisir l&apos;organisation</translation>
    </message>
    <message id="wizard.choose_organization">
        <source>Choose the organization whose usage this profile shows.</source>
        <translation>Choisissez l&apos;organisation dont ce profil affiche l&apos;utilisation.</translation>
    </message>
    <message id="common.back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="common.next">
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="wizard.review_config">
        <source>Review configuration</source>
        <translation>Vérifier la configuration</translation>
    </message>
    <message id="wizard.confirm_settings">
        <source>Check what will be saved for this profile.</source>
        <translation>Vérifiez ce qui sera enregistré pour ce profil.</translation>
    </message>
    <message id="wizard.api_session_key">
        <source>Console session key</source>
        <translation>Clé de session Console</translation>
    </message>
    <message id="wizard.organization">
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message id="wizard.api_key_will_update">
        <source>Saving replaces the Console key stored for this profile.</source>
        <translation>L&apos;enregistrement remplace la clé Console stockée pour ce profil.</translation>
    </message>
    <message id="wizard.saving">
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message id="wizard.save_configuration">
        <source>Save configuration</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message id="api.title">
        <source>API Console</source>
        <translation>API Console</translation>
    </message>
    <message id="api.subtitle">
        <source>Track Anthropic Console billing for this profile with a Console session key.</source>
        <translation>Suivez la facturation de l&apos;Anthropic Console pour ce profil grâce à une clé de session Console.</translation>
    </message>
    <message id="common.remove">
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message id="general.connected">
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message id="general.not_connected">
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message id="Session expired">
        <source>Session expired</source>
        <translation>Session expirée</translation>
    </message>
    <message id="Expires soon">
        <source>Expires soon</source>
        <translation>Expire bientôt</translation>
    </message>
    <message id="Expires ">
        <source>Expires %1</source>
        <translation>Expire : %1</translation>
    </message>
    <message id="About ChatGPT sign-in">
        <source>About ChatGPT sign-in</source>
        <translation>À propos de la connexion ChatGPT</translation>
    </message>
    <message id="Connected">
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message id="Not connected">
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message id="Waiting for your browser…">
        <source>Waiting for your browser…</source>
        <translation>En attente de votre navigateur…</translation>
    </message>
    <message id="Sign in again">
        <source>Sign in again</source>
        <translation>Se reconnecter</translation>
    </message>
    <message id="Sign in with ChatGPT">
        <source>Sign in with ChatGPT</source>
        <translation>Se connecter avec ChatGPT</translation>
    </message>
    <message id="Sign out">
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="cli.title">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="cli.subtitle">
        <source>Use the Claude Code command-line tool&apos;s sign-in for this profile.</source>
        <translation>Utiliser la connexion de l&apos;outil en ligne de commande Claude Code pour ce profil.</translation>
    </message>
    <message id="cli.synced">
        <source>Synced</source>
        <translation>Synchronisé</translation>
    </message>
    <message id="cli.not_synced">
        <source>Not synced</source>
        <translation>Non synchronisé</translation>
    </message>
    <message id="cli.access_token">
        <source>Access token</source>
        <translation>Jeton d&apos;accès</translation>
    </message>
    <message id="cli.subscription">
        <source>Subscription</source>
        <translation>Abonnement</translation>
    </message>
    <message id="cli.scopes">
        <source>Scopes</source>
        <translation>Portées</translation>
    </message>
    <message id="cli.sync_instructions">
        <source>Sign in with the claude command-line tool first, then sync its account here.</source>
        <translation>Connectez-vous d&apos;abord avec l&apos;outil en ligne de commande claude, puis synchronisez son compte ici.</translation>
    </message>
    <message id="cli.resync">
        <source>Re-sync</source>
        <translation>Resynchroniser</translation>
    </message>
    <message id="cli.sync_from_code">
        <source>Sync from Claude Code</source>
        <translation>Synchroniser depuis Claude Code</translation>
    </message>
    <message id="cli.account_details">
        <source>Account details</source>
        <translation>Détails du compte</translation>
    </message>
    <message id="cli.credentials_synced">
        <source>The Claude Code sign-in is saved in this profile.</source>
        <translation>La connexion Claude Code est enregistrée dans ce profil.</translation>
    </message>
    <message id="cli.no_credentials">
        <source>No Claude Code sign-in is saved in this profile.</source>
        <translation>Aucune connexion Claude Code n&apos;est enregistrée dans ce profil.</translation>
    </message>
    <message id="cli.about_title">
        <source>About Claude Code sync</source>
        <translation>À propos de la synchronisation Claude Code</translation>
    </message>
    <message id="cli.benefits">
        <source>Benefits</source>
        <translation>Avantages</translation>
    </message>
    <message id="cli.benefit_1">
        <source>Usage is read with the tool&apos;s own sign-in, no session key needed.</source>
        <translation>L&apos;utilisation est lue avec la propre connexion de l&apos;outil, sans clé de session.</translation>
    </message>
    <message id="cli.benefit_2">
        <source>Switching to this profile gives the tool this account again.</source>
        <translation>Passer à ce profil redonne ce compte à l&apos;outil.</translation>
    </message>
    <message id="cli.benefit_3">
        <source>Each profile keeps its own copy of the sign-in.</source>
        <translation>Chaque profil conserve sa propre copie de la connexion.</translation>
    </message>
    <message id="cli.tracking_note">
        <source>Usage of the tool&apos;s own sessions is tracked only while its sign-in is current.</source>
        <translation>L&apos;utilisation des sessions propres à l&apos;outil n&apos;est suivie que tant que sa connexion est valide.</translation>
    </message>
    <message id="personal.configuration_title">
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message id="setup.step.enter_session_key">
        <source>Enter session key</source>
        <translation>Saisir la clé de session</translation>
    </message>
    <message id="personal.signin_sheet_title">
        <source>Sign in to Claude</source>
        <translation>Se connecter à Claude</translation>
    </message>
    <message id="personal.signin_description">
        <source>Sign in to Claude and your session key is picked up for you.</source>
        <translation>Connectez-vous à Claude et votre clé de session est récupérée pour vous.</translation>
    </message>
    <message id="personal.signin_button">
        <source>Sign in to Claude</source>
        <translation>Se connecter à Claude</translation>
    </message>
    <message id="personal.label_session_key">
        <source>Session key</source>
        <translation>Clé de session</translation>
    </message>
    <message id="personal.help_session_key">
        <source>Copy the sessionKey cookie from your browser while signed in to Claude.</source>
        <translation>Copiez le cookie sessionKey depuis votre navigateur pendant que vous êtes connecté à Claude.</translation>
    </message>
    <message id="personal.advanced_manual_key">
        <source>Advanced: enter a session key by hand</source>
        <translation>Avancé : saisir une clé de session à la main</translation>
    </message>
    <message id="wizard.testing">
        <source>Testing…</source>
        <translation>Test…</translation>
    </message>
    <message id="wizard.test_connection">
        <source>Test connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message id="wizard.session_key">
        <source>Session key</source>
        <translation>Clé de session</translation>
    </message>
    <message id="wizard.key_will_update">
        <source>Saving replaces the session key stored for this profile.</source>
        <translation>L&apos;enregistrement remplace la clé de session stockée pour ce profil.</translation>
    </message>
    <message id="personal.title">
        <source>Claude.ai</source>
        <translation>Claude.ai</translation>
    </message>
    <message id="personal.subtitle">
        <source>Connect this profile to your Claude account to track its usage limits.</source>
        <translation>Connectez ce profil à votre compte Claude pour suivre ses limites d&apos;utilisation.</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="Key configured">
        <source>Key configured</source>
        <translation>Clé configurée</translation>
    </message>
    <message id="Paste your API key">
        <source>Paste your API key</source>
        <translation>Collez votre clé API</translation>
    </message>
    <message id="Managed by your organization — provisioned via MDM and can&apos;t be changed here.">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>Géré par votre organisation — défini par la stratégie de votre organisation et non modifiable ici.</translation>
    </message>
    <message id="Save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="No telemetry events recorded yet.">
        <source>No telemetry events recorded yet.</source>
        <translation>Aucun événement de télémétrie enregistré pour l&apos;instant.</translation>
    </message>
    <message id="No API key configured — events are queuing locally.">
        <source>No API key configured — events are queuing locally.</source>
        <translation>Aucune clé API configurée — les événements s&apos;accumulent localement.</translation>
    </message>
    <message id="gateway.secrets.empty_hint">
        <source>Add a &quot;${secret:NAME}&quot; placeholder to a gateway-rewrite rule&apos;s headers to see it listed here.</source>
        <translation>Ajoutez un espace réservé « ${secret:NAME} » aux en-têtes d&apos;une règle de réécriture vers la passerelle pour le voir listé ici.</translation>
    </message>
    <message id="gateway.secrets.paste_value">
        <source>Paste value</source>
        <translation>Coller la valeur</translation>
    </message>
    <message id="gateway.secrets.managed_note">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>Géré par votre organisation — défini par la stratégie de votre organisation et non modifiable ici.</translation>
    </message>
    <message id="gateway.secrets.save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="gateway.secrets.delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="gateway.editor.title_edit">
        <source>Edit Rewrite Rule</source>
        <translation>Modifier la règle de réécriture</translation>
    </message>
    <message id="gateway.editor.title_add">
        <source>Add Rewrite Rule</source>
        <translation>Ajouter une règle de réécriture</translation>
    </message>
    <message id="gateway.editor.add_header">
        <source>Add header</source>
        <translation>Ajouter un en-tête</translation>
    </message>
    <message id="gateway.editor.add_header_to_remove">
        <source>Add header to remove</source>
        <translation>Ajouter un en-tête à supprimer</translation>
    </message>
    <message id="gateway.editor.on_error_passthrough">
        <source>Passthrough</source>
        <translation>Transmettre</translation>
    </message>
    <message id="gateway.editor.on_error_fail">
        <source>Fail</source>
        <translation>Échouer</translation>
    </message>
    <message id="gateway.editor.on_error_note">
        <source>Passthrough sends the request to the original provider if the destination is unreachable. Fail returns an error to the client instead.</source>
        <translation>« Transmettre » envoie la requête au fournisseur d&apos;origine si la destination est injoignable. « Échouer » renvoie plutôt une erreur au client.</translation>
    </message>
    <message id="gateway.editor.cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="gateway.editor.save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="gateway.editor.header_name">
        <source>Header name</source>
        <translation>Nom de l&apos;en-tête</translation>
    </message>
    <message id="gateway.editor.equals">
        <source>=</source>
        <translation>=</translation>
    </message>
    <message id="gateway.editor.header_value">
        <source>Value (e.g. &quot;${secret:NAME}&quot;)</source>
        <translation>Valeur (ex. « ${secret:NAME} »)</translation>
    </message>
    <message id="gateway.rules.toggle_caption_empty">
        <source>Add at least one rule to enable redirection.</source>
        <translation>Ajoutez au moins une règle pour activer la redirection.</translation>
    </message>
    <message id="gateway.rules.toggle_caption">
        <source>Off keeps your rules but sends AI traffic to its provider unchanged.</source>
        <translation>Désactivé, vos règles sont conservées mais le trafic IA est envoyé tel quel à son fournisseur.</translation>
    </message>
    <message id="gateway.rules.status_pending">
        <source>Changes pending — activate to apply</source>
        <translation>Modifications en attente — à activer</translation>
    </message>
    <message id="gateway.rules.status_current">
        <source>Running monitor is up to date</source>
        <translation>Le moniteur en cours d&apos;exécution est à jour</translation>
    </message>
    <message id="gateway.rules.edit_rule">
        <source>Edit rule</source>
        <translation>Modifier la règle</translation>
    </message>
    <message id="gateway.rules.delete_rule">
        <source>Delete rule</source>
        <translation>Supprimer la règle</translation>
    </message>
    <message id="gateway.rules.enable">
        <source>Enable gateway rewrite</source>
        <translation>Activer la réécriture vers la passerelle</translation>
    </message>
    <message id="gateway.rules.empty_hint">
        <source>Add a rule to redirect matching traffic to a gateway you control.</source>
        <translation>Ajoutez une règle pour rediriger le trafic correspondant vers une passerelle que vous contrôlez.</translation>
    </message>
    <message id="gateway.rules.managed_note">
        <source>Your organization has pushed a gateway-rewrite policy. It takes precedence over any rules you&apos;ve added locally; your local rules are kept and apply again automatically if the policy is removed.</source>
        <translation>Votre organisation a déployé une stratégie de réécriture vers la passerelle. Elle prime sur les règles que vous avez ajoutées localement ; vos règles locales sont conservées et s&apos;appliquent de nouveau automatiquement si la stratégie est retirée.</translation>
    </message>
    <message id="appearance.multiprofile_locked_title">
        <source>Multi-profile display is on</source>
        <translation>L&apos;affichage multiprofil est activé</translation>
    </message>
    <message id="appearance.multiprofile_locked_description">
        <source>The tray shows every selected profile, so these settings of the active profile do not apply. Change the multi-profile options on the Profiles page.</source>
        <translation>La zone de notification affiche chaque profil sélectionné, ces paramètres du profil actif ne s&apos;appliquent donc pas. Modifiez les options multiprofil sur la page Profils.</translation>
    </message>
    <message id="appearance.disable_multiprofile">
        <source>Switch to single profile</source>
        <translation>Passer à un seul profil</translation>
    </message>
    <message id="appearance.title">
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message id="appearance.subtitle">
        <source>How the active profile shows in the tray</source>
        <translation>Comment le profil actif apparaît dans la zone de notification</translation>
    </message>
    <message id="appearance.monochrome_title">
        <source>Monochrome</source>
        <translation>Monochrome</translation>
    </message>
    <message id="appearance.monochrome_description">
        <source>Draw the icons in the panel&apos;s text colour.</source>
        <translation>Dessiner les icônes dans la couleur du texte de la barre.</translation>
    </message>
    <message id="appearance.show_labels_title">
        <source>Show labels</source>
        <translation>Afficher les libellés</translation>
    </message>
    <message id="appearance.show_labels_description">
        <source>Name each metric beside its icon.</source>
        <translation>Nommer chaque indicateur à côté de son icône.</translation>
    </message>
    <message id="appearance.show_remaining_title">
        <source>Show remaining</source>
        <translation>Afficher le restant</translation>
    </message>
    <message id="appearance.show_remaining_description">
        <source>Show what is left instead of what is used.</source>
        <translation>Afficher ce qui reste plutôt que ce qui est utilisé.</translation>
    </message>
    <message id="appearance.show_time_marker_title">
        <source>Show time marker</source>
        <translation>Afficher le repère de temps</translation>
    </message>
    <message id="appearance.show_time_marker_description">
        <source>Mark how much of the current window has passed.</source>
        <translation>Marquer la part de la fenêtre actuelle déjà écoulée.</translation>
    </message>
    <message id="appearance.pace_coloring_title">
        <source>Pace colouring</source>
        <translation>Couleur selon le rythme</translation>
    </message>
    <message id="appearance.pace_coloring_description">
        <source>Colour usage by whether it runs ahead of the time passed.</source>
        <translation>Colorer l&apos;utilisation selon qu&apos;elle avance plus vite que le temps écoulé.</translation>
    </message>
    <message id="appearance.global_settings">
        <source>Global Settings</source>
        <translation>Paramètres globaux</translation>
    </message>
    <message id="appearance.global_subtitle">
        <source>Apply to every status item of this profile</source>
        <translation>S&apos;appliquent à chaque icône d&apos;état de ce profil</translation>
    </message>
    <message id="appearance.all_metrics_off_title">
        <source>All metrics are off</source>
        <translation>Tous les indicateurs sont désactivés</translation>
    </message>
    <message id="appearance.all_metrics_off_description">
        <source>The tray shows the app&apos;s logo until you turn a metric on.</source>
        <translation>La zone de notification affiche le logo de l&apos;app jusqu&apos;à ce que vous activiez un indicateur.</translation>
    </message>
    <message id="appearance.menu_bar_metrics">
        <source>Tray Metrics</source>
        <translation>Indicateurs de la zone de notification</translation>
    </message>
    <message id="appearance.metrics_subtitle">
        <source>One status item per metric that is on</source>
        <translation>Une icône d&apos;état par indicateur activé</translation>
    </message>
    <message id="history.chart.session_usage">
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message id="history.chart.weekly_usage">
        <source>Weekly</source>
        <translation>Semaine</translation>
    </message>
    <message id="history.chart.usage_overview">
        <source>Usage Overview</source>
        <translation>Vue d&apos;ensemble de l&apos;utilisation</translation>
    </message>
    <message id="history.chart.no_data">
        <source>No data for this period</source>
        <translation>Aucune donnée pour cette période</translation>
    </message>
    <message id="history.chart.now">
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message id="Managed by your organization — set via MDM and can&apos;t be changed here.">
        <source>Managed by your organization — set by its policy file and can&apos;t be changed here.</source>
        <translation>Géré par votre organisation — défini par son fichier de stratégie et non modifiable ici.</translation>
    </message>
    <message id="Relaunch required">
        <source>Relaunch required</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message id="Quit and reopen Spendlark (or log out and back in) for this change to take effect.">
        <source>Quit and reopen Spendlark (or log out and back in) for this change to take effect.</source>
        <translation>Quittez et rouvrez Spendlark (ou fermez puis rouvrez votre session) pour que ce changement prenne effet.</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Default limit:">
        <source>Default limit:</source>
        <translation>Limite par défaut :</translation>
    </message>
    <message id="e.g. 50">
        <source>e.g. 50</source>
        <translation>ex. 50</translation>
    </message>
    <message id="Clear">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="Per-Key Overrides">
        <source>Per-Key Overrides</source>
        <translation>Exceptions par clé</translation>
    </message>
    <message id="Override the default budget for specific API keys discovered from your traffic.">
        <source>Override the default budget for specific API keys discovered from your traffic.</source>
        <translation>Remplacer le budget par défaut pour certaines clés API détectées dans votre trafic.</translation>
    </message>
    <message id="default">
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message id="Set">
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message id="general.title">
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message id="general.subtitle">
        <source>Refresh, sessions and notifications of the active profile</source>
        <translation>Actualisation, sessions et notifications du profil actif</translation>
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
        <translation>Intervalle d&apos;actualisation</translation>
    </message>
    <message id="general.refresh_subtitle">
        <source>How often this profile&apos;s usage is fetched</source>
        <translation>Fréquence de récupération de l&apos;utilisation de ce profil</translation>
    </message>
    <message id="general.autostart_toggle">
        <source>Start sessions automatically</source>
        <translation>Démarrage automatique</translation>
    </message>
    <message id="general.autostart_description">
        <source>When a session window resets, start a new one so the next five hours begin at once.</source>
        <translation>Lorsqu&apos;une fenêtre de session se réinitialise, en démarrer une nouvelle pour que les cinq heures suivantes commencent aussitôt.</translation>
    </message>
    <message id="Requirements:">
        <source>Requirements:</source>
        <translation>Prérequis :</translation>
    </message>
    <message id="general.autostart_requirement">
        <source>Claude web credentials in this profile.</source>
        <translation>Identifiants Claude web dans ce profil.</translation>
    </message>
    <message id="general.autostart_title">
        <source>Automatic Sessions</source>
        <translation>Sessions automatiques</translation>
    </message>
    <message id="general.autostart_subtitle">
        <source>Keep a session running</source>
        <translation>Garder une session active</translation>
    </message>
    <message id="notifications.enable">
        <source>Enable notifications</source>
        <translation>Notifications</translation>
    </message>
    <message id="notifications.enable.description">
        <source>Tell me when usage crosses the levels below.</source>
        <translation>M&apos;avertir lorsque l&apos;utilisation dépasse les niveaux ci-dessous.</translation>
    </message>
    <message id="notifications.alert_thresholds">
        <source>Alert thresholds</source>
        <translation>Seuils d&apos;alerte</translation>
    </message>
    <message id="notifications.threshold.warning">
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message id="notifications.threshold.high">
        <source>High usage</source>
        <translation>Utilisation élevée</translation>
    </message>
    <message id="notifications.threshold.critical">
        <source>Critical</source>
        <translation>Critique</translation>
    </message>
    <message id="notifications.threshold.session_reset">
        <source>Session reset</source>
        <translation>Réinitialisation de session</translation>
    </message>
    <message id="notifications.custom_thresholds">
        <source>Custom thresholds</source>
        <translation>Seuils personnalisés</translation>
    </message>
    <message id="general.notifications_title">
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message id="general.notifications_subtitle">
        <source>Usage alerts of this profile</source>
        <translation>Alertes d&apos;utilisation de ce profil</translation>
    </message>
    <message id="general.refresh_seconds" numerus="yes">
        <source>Refresh every %n second(s)</source>
        <translation>
            <numerusform>Actualiser toutes les %n seconde</numerusform>
            <numerusform>Actualiser toutes les %n secondes</numerusform>
        </translation>
    </message>
    <message id="identity.title">
        <source>Identity</source>
        <translation>Identité</translation>
    </message>
    <message id="identity.subtitle">
        <source>Who you are in your organisation&apos;s cost reports</source>
        <translation>Qui vous êtes dans les rapports de coûts de votre organisation</translation>
    </message>
    <message id="identity.managed">
        <source>Managed</source>
        <translation>Géré</translation>
    </message>
    <message id="identity.user_name_placeholder">
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message id="identity.department_placeholder">
        <source>e.g. Engineering</source>
        <translation>ex. Ingénierie</translation>
    </message>
    <message id="identity.user_name_title">
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message id="identity.user_name_subtitle">
        <source>How you appear in cost reports</source>
        <translation>Comment vous apparaissez dans les rapports de coûts</translation>
    </message>
    <message id="identity.department_title">
        <source>Department</source>
        <translation>Service</translation>
    </message>
    <message id="identity.department_subtitle">
        <source>The team your usage is billed to</source>
        <translation>L&apos;équipe à laquelle votre utilisation est facturée</translation>
    </message>
    <message id="identity.mdm_note">
        <source>Some values are set by your organization&apos;s policy and cannot be changed here.</source>
        <translation>Certaines valeurs sont imposées par votre organisation et non modifiables ici.</translation>
    </message>
    <message id="profiles.create_title">
        <source>Create New Profile</source>
        <translation>Créer un profil</translation>
    </message>
    <message id="profiles.name_label">
        <source>Profile name</source>
        <translation>Nom du profil</translation>
    </message>
    <message id="profiles.name_placeholder">
        <source>e.g. Work, Personal</source>
        <translation>ex. Travail, Personnel</translation>
    </message>
    <message id="profiles.name_hint">
        <source>Leave it empty for a generated name. The new profile starts with default settings and no credentials.</source>
        <translation>Laissez vide pour obtenir un nom généré. Le nouveau profil démarre avec les paramètres par défaut et sans identifiants.</translation>
    </message>
    <message id="common.create">
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message id="profiles.title">
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message id="profiles.subtitle">
        <source>Keep separate accounts, credentials and settings side by side.</source>
        <translation>Gardez des comptes, identifiants et paramètres séparés côte à côte.</translation>
    </message>
    <message id="profiles.create_new">
        <source>Create New Profile</source>
        <translation>Créer un profil</translation>
    </message>
    <message id="profiles.about_title">
        <source>About Profiles</source>
        <translation>À propos des profils</translation>
    </message>
    <message id="profiles.about_description">
        <source>Each profile keeps its own:</source>
        <translation>Chaque profil conserve séparément :</translation>
    </message>
    <message id="profiles.about_credentials">
        <source>Claude web credentials</source>
        <translation>Identifiants Claude web</translation>
    </message>
    <message id="profiles.about_api">
        <source>Console API credentials</source>
        <translation>Identifiants API Console</translation>
    </message>
    <message id="profiles.about_cli">
        <source>Claude Code account</source>
        <translation>Compte Claude Code</translation>
    </message>
    <message id="profiles.about_appearance">
        <source>Tray appearance</source>
        <translation>Apparence dans la zone de notification</translation>
    </message>
    <message id="profiles.about_notifications">
        <source>Notification settings</source>
        <translation>Paramètres de notification</translation>
    </message>
    <message id="profiles.about_refresh">
        <source>Refresh interval</source>
        <translation>Intervalle d&apos;actualisation</translation>
    </message>
    <message id="multiprofile.enable_title">
        <source>Show multiple profiles</source>
        <translation>Afficher plusieurs profils</translation>
    </message>
    <message id="multiprofile.enable_description">
        <source>Show every selected profile in the tray at once instead of the active profile alone.</source>
        <translation>Afficher tous les profils sélectionnés en même temps dans la zone de notification au lieu du seul profil actif.</translation>
    </message>
    <message id="multiprofile.select_profiles">
        <source>Profiles to show</source>
        <translation>Profils à afficher</translation>
    </message>
    <message id="multiprofile.at_least_one">
        <source>At least one profile must stay selected.</source>
        <translation>Au moins un profil doit rester sélectionné.</translation>
    </message>
    <message id="multiprofile.icon_style">
        <source>Icon style</source>
        <translation>Style d&apos;icône</translation>
    </message>
    <message id="multiprofile.style_circles">
        <source>Circles</source>
        <translation>Cercles</translation>
    </message>
    <message id="multiprofile.style_bars">
        <source>Bars</source>
        <translation>Barres</translation>
    </message>
    <message id="multiprofile.style_dots">
        <source>Dots</source>
        <translation>Points</translation>
    </message>
    <message id="multiprofile.style_percent">
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message id="multiprofile.show_week">
        <source>Show weekly usage</source>
        <translation>Afficher l&apos;utilisation hebdomadaire</translation>
    </message>
    <message id="multiprofile.show_week_description">
        <source>Add each profile&apos;s weekly usage to its icon.</source>
        <translation>Ajouter l&apos;utilisation hebdomadaire de chaque profil à son icône.</translation>
    </message>
    <message id="multiprofile.show_label">
        <source>Show profile labels</source>
        <translation>Afficher les libellés des profils</translation>
    </message>
    <message id="multiprofile.show_label_description">
        <source>Write each profile&apos;s initials under its icon.</source>
        <translation>Écrire les initiales de chaque profil sous son icône.</translation>
    </message>
    <message id="multiprofile.use_system_color">
        <source>Use the system colour</source>
        <translation>Utiliser la couleur du système</translation>
    </message>
    <message id="multiprofile.use_system_color_description">
        <source>Draw the icons in the panel&apos;s text colour instead of usage colours.</source>
        <translation>Dessiner les icônes dans la couleur du texte de la barre au lieu des couleurs d&apos;utilisation.</translation>
    </message>
    <message id="multiprofile.info">
        <source>The tray shows one icon per selected profile; click one to open its usage.</source>
        <translation>La zone de notification affiche une icône par profil sélectionné ; cliquez sur l&apos;une d&apos;elles pour ouvrir son utilisation.</translation>
    </message>
    <message id="multiprofile.title">
        <source>Multi-Profile Display</source>
        <translation>Affichage multiprofil</translation>
    </message>
    <message id="multiprofile.subtitle">
        <source>Show several profiles in the tray at once.</source>
        <translation>Afficher plusieurs profils à la fois dans la zone de notification.</translation>
    </message>
    <message id="auto_switch.enable_title">
        <source>Switch profiles automatically</source>
        <translation>Changer de profil automatiquement</translation>
    </message>
    <message id="auto_switch.enable_description">
        <source>When the active profile reaches its session limit, switch to the next profile with usage left.</source>
        <translation>Lorsque le profil actif atteint sa limite de session, passer au profil suivant qui dispose encore d&apos;utilisation.</translation>
    </message>
    <message id="auto_switch.title">
        <source>Automatic Switching</source>
        <translation>Changement automatique</translation>
    </message>
    <message id="auto_switch.subtitle">
        <source>Move to another profile when one runs out.</source>
        <translation>Passer à un autre profil lorsque l&apos;un est épuisé.</translation>
    </message>
    <message id="notifications.custom_placeholder">
        <source>e.g. 80</source>
        <translation>ex. 80</translation>
    </message>
    <message id="notifications.custom_add">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="notifications.custom_threshold">
        <source>Custom alert</source>
        <translation>Alerte personnalisée</translation>
    </message>
    <message id="notifications.sound">
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message id="notifications.sound.default">
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message id="notifications.sound.none">
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message id="notifications.sound.preview">
        <source>Preview sound</source>
        <translation>Écouter le son</translation>
    </message>
    <message id="profiles.cli_synced">
        <source>CLI synced</source>
        <translation>CLI synchronisée</translation>
    </message>
    <message id="profiles.created">
        <source>Created</source>
        <translation>Créé le</translation>
    </message>
    <message id="profiles.delete_confirm">
        <source>Are you sure you want to delete &quot;%1&quot;? Its saved credentials and usage history are removed too.</source>
        <translation>Voulez-vous vraiment supprimer « %1 » ? Ses identifiants enregistrés et son historique d&apos;utilisation sont également supprimés.</translation>
    </message>
    <message id="profiles.active_badge">
        <source>ACTIVE</source>
        <translation>ACTIF</translation>
    </message>
    <message id="Profile Name">
        <source>Profile Name</source>
        <translation>Nom du profil</translation>
    </message>
    <message id="profiles.rename">
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message id="Business context (team, cost center, feature, …)">
        <source>Business context (team, cost center, feature, …)</source>
        <translation>Contexte métier (équipe, centre de coûts, fonctionnalité…)</translation>
    </message>
    <message id="profiles.activate">
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message id="profiles.delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="common.delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="profiles.delete_title">
        <source>Delete Profile</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message id="Business Context for %1">
        <source>Business Context for %1</source>
        <translation>Contexte métier de %1</translation>
    </message>
    <message id="ACTIVE">
        <source>ACTIVE</source>
        <translation>ACTIF</translation>
    </message>
    <message id="context.explanation">
        <source>These key-value pairs are sent to the proxy as the &lt;code&gt;static_profile&lt;/code&gt; hint whenever this profile is active. Use them to attribute cost to a team, cost center, feature, or any other dimension.</source>
        <translation>Ces paires clé-valeur sont envoyées au proxy comme indication &lt;code&gt;static_profile&lt;/code&gt; tant que ce profil est actif. Utilisez-les pour attribuer les coûts à une équipe, un centre de coûts, une fonctionnalité ou toute autre dimension.</translation>
    </message>
    <message id="Add">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="Add Suggested">
        <source>Add Suggested</source>
        <translation>Ajouter une suggestion</translation>
    </message>
    <message id="Saving will restart the proxy briefly so the new context takes effect.">
        <source>Saving will restart the proxy briefly so the new context takes effect.</source>
        <translation>L&apos;enregistrement redémarre brièvement le proxy pour que le nouveau contexte prenne effet.</translation>
    </message>
    <message id="key (e.g. team)">
        <source>key (e.g. team)</source>
        <translation>clé (ex. team)</translation>
    </message>
    <message id="value">
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message id="history.title">
        <source>Usage History</source>
        <translation>Historique d&apos;utilisation</translation>
    </message>
    <message id="history.subtitle">
        <source>How this profile&apos;s usage developed</source>
        <translation>L&apos;évolution de l&apos;utilisation de ce profil</translation>
    </message>
    <message id="history.time_scale.5_hours">
        <source>5 Hours</source>
        <translation>5 heures</translation>
    </message>
    <message id="history.time_scale.24_hours">
        <source>24 Hours</source>
        <translation>24 heures</translation>
    </message>
    <message id="history.time_scale.7_days">
        <source>7 Days</source>
        <translation>7 jours</translation>
    </message>
    <message id="history.time_scale.30_days">
        <source>30 Days</source>
        <translation>30 jours</translation>
    </message>
    <message id="history.chart.api_billing">
        <source>API Billing</source>
        <translation>Facturation API</translation>
    </message>
    <message id="history.export.title">
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message id="history.export.json">
        <source>Export as JSON</source>
        <translation>Exporter en JSON</translation>
    </message>
    <message id="history.export.csv">
        <source>Export as CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message id="history.no_profile">
        <source>No active profile</source>
        <translation>Aucun profil actif</translation>
    </message>
    <message id="uninstall.preflight.title">
        <source>Uninstall Spendlark?</source>
        <translation>Désinstaller Spendlark ?</translation>
    </message>
    <message id="uninstall.preflight.intro">
        <source>This will remove:</source>
        <translation>Seront supprimés :</translation>
    </message>
    <message id="uninstall.preflight.certificate">
        <source>The Spendlark CA certificate</source>
        <translation>Le certificat d&apos;AC de Spendlark</translation>
    </message>
    <message id="uninstall.preflight.extension">
        <source>The Spendlark network extension</source>
        <translation>L&apos;extension réseau de Spendlark</translation>
    </message>
    <message id="uninstall.preflight.secrets">
        <source>All Spendlark keyring secrets</source>
        <translation>Tous les secrets de Spendlark dans le trousseau de clés</translation>
    </message>
    <message id="uninstall.preflight.data">
        <source>All Spendlark data and preferences</source>
        <translation>Toutes les données et préférences de Spendlark</translation>
    </message>
    <message id="uninstall.preflight.reboot">
        <source>The network extension stops as soon as it is deactivated.</source>
        <translation>L&apos;extension réseau s&apos;arrête dès qu&apos;elle est désactivée.</translation>
    </message>
    <message id="uninstall.cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="uninstall.confirm">
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message id="uninstall.progress.title">
        <source>Uninstalling Spendlark…</source>
        <translation>Désinstallation de Spendlark…</translation>
    </message>
    <message id="uninstall.quit">
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message id="uninstall.summary.commandCaption">
        <source>To finish removing the network extension, run this in a terminal:</source>
        <translation>Pour finir de supprimer l&apos;extension réseau, exécutez ceci dans un terminal :</translation>
    </message>
    <message id="uninstall.window.title">
        <source>Uninstall Spendlark</source>
        <translation>Désinstaller Spendlark</translation>
    </message>
    <message id="setup.step.get_session_key">
        <source>Connect your Claude account</source>
        <translation>Connectez votre compte Claude</translation>
    </message>
    <message id="setup.step.get_session_key.description">
        <source>Spendlark reads your Claude usage with your browser session key. It stays in your keyring.</source>
        <translation>Spendlark lit votre utilisation de Claude grâce à la clé de session de votre navigateur. Elle reste dans votre trousseau de clés.</translation>
    </message>
    <message id="setup.open_claude_ai">
        <source>Open Claude.ai</source>
        <translation>Ouvrir Claude.ai</translation>
    </message>
    <message id="setup.instruction.step1">
        <source>Open Claude.ai in your browser and sign in.</source>
        <translation>Ouvrez Claude.ai dans votre navigateur et connectez-vous.</translation>
    </message>
    <message id="setup.instruction.step2">
        <source>Open the browser&apos;s developer tools and find the site&apos;s cookies.</source>
        <translation>Ouvrez les outils de développement du navigateur et trouvez les cookies du site.</translation>
    </message>
    <message id="setup.instruction.step3">
        <source>Copy the value of the cookie named sessionKey.</source>
        <translation>Copiez la valeur du cookie nommé sessionKey.</translation>
    </message>
    <message id="setup.instruction.step4">
        <source>Paste it below and press Test Connection.</source>
        <translation>Collez-la ci-dessous et cliquez sur « Tester la connexion ».</translation>
    </message>
    <message id="personal.placeholder_session_key">
        <source>sk-ant-sid01-…</source>
        <translation>sk-ant-sid01-…</translation>
    </message>
    <message id="setup.paste_session_key">
        <source>Paste the whole key; it is checked before anything is sent.</source>
        <translation>Collez la clé entière ; elle est vérifiée avant tout envoi.</translation>
    </message>
    <message id="setup.skip_login">
        <source>Skip for now</source>
        <translation>Ignorer pour l&apos;instant</translation>
    </message>
    <message id="setup.hide_instructions">
        <source>Hide Instructions</source>
        <translation>Masquer les instructions</translation>
    </message>
    <message id="setup.show_instructions">
        <source>Show Instructions</source>
        <translation>Afficher les instructions</translation>
    </message>
    <message id="wizard.select_org_title">
        <source>Your session key can see these organizations.</source>
        <translation>Votre clé de session donne accès à ces organisations.</translation>
    </message>
    <message id="wizard.select_org_subtitle">
        <source>Pick the one whose usage Spendlark should track.</source>
        <translation>Choisissez celle dont Spendlark doit suivre l&apos;utilisation.</translation>
    </message>
    <message id="wizard.config_summary">
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message id="setup.skip_login.summary">
        <source>Claude sign-in skipped. You can add it later in Settings.</source>
        <translation>Connexion à Claude ignorée. Vous pourrez l&apos;ajouter plus tard dans les paramètres.</translation>
    </message>
    <message id="wizard.organization_id">
        <source>ID: %1</source>
        <translation>ID : %1</translation>
    </message>
    <message id="setup.auto_start_session">
        <source>Start Claude sessions automatically</source>
        <translation>Démarrer les sessions Claude automatiquement</translation>
    </message>
    <message id="session.beta_badge">
        <source>BETA</source>
        <translation>BÊTA</translation>
    </message>
    <message id="setup.auto_start_session.description">
        <source>When your Claude session window has ended, Spendlark sends a tiny message to start the next one, so its reset time is known.</source>
        <translation>Lorsque votre fenêtre de session Claude est terminée, Spendlark envoie un tout petit message pour démarrer la suivante, afin que son heure de réinitialisation soit connue.</translation>
    </message>
    <message id="setup.enable_auto_start">
        <source>Enable auto-start</source>
        <translation>Activer le démarrage automatique</translation>
    </message>
    <message id="Managed by your organization.">
        <source>Managed by your organization.</source>
        <translation>Géré par votre organisation.</translation>
    </message>
    <message id="Your Spendlark API key is already configured.">
        <source>Your Spendlark API key is already configured.</source>
        <translation>Votre clé API Spendlark est déjà configurée.</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message id="Enter your Spendlark ingest API key to start shipping telemetry. You can skip this and configure it later in Settings.">
        <source>Enter your Spendlark ingest API key to start shipping telemetry. You can skip this and configure it later in Settings.</source>
        <translation>Saisissez votre clé API d&apos;ingestion Spendlark pour commencer à envoyer la télémétrie. Vous pouvez ignorer cette étape et la configurer plus tard dans les paramètres.</translation>
    </message>
    <message id="Ingest API Key">
        <source>Ingest API Key</source>
        <translation>Clé API d&apos;ingestion</translation>
    </message>
    <message id="Skip">
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message id="identity.select_department_placeholder">
        <source>Select your department</source>
        <translation>Sélectionnez votre service</translation>
    </message>
    <message id="identity.field_invalid">
        <source>This answer isn&apos;t valid.</source>
        <translation>Cette réponse n&apos;est pas valide.</translation>
    </message>
    <message id="identity.no_fields_for_department">
        <source>There are no questions for this department.</source>
        <translation>Il n&apos;y a aucune question pour ce service.</translation>
    </message>
    <message id="identity.field_optional">
        <source>(optional)</source>
        <translation>(facultatif)</translation>
    </message>
    <message id="identity.select_placeholder">
        <source>Select…</source>
        <translation>Sélectionner…</translation>
    </message>
    <message id="identity.email_domain">
        <source>@%1</source>
        <translation>@%1</translation>
    </message>
    <message id="wizard.identity_title">
        <source>About you</source>
        <translation>À propos de vous</translation>
    </message>
    <message id="wizard.identity_subtitle">
        <source>Your organization uses this to attribute AI usage. Both are optional.</source>
        <translation>Votre organisation s&apos;en sert pour attribuer l&apos;utilisation de l&apos;IA. Les deux sont facultatifs.</translation>
    </message>
    <message id="setup.cli_detected.title">
        <source>Claude Code detected</source>
        <translation>Claude Code détecté</translation>
    </message>
    <message id="setup.cli_detected.description">
        <source>Spendlark found Claude Code signed in on this computer and can track its usage right away.</source>
        <translation>Spendlark a trouvé Claude Code connecté sur cet ordinateur et peut suivre son utilisation tout de suite.</translation>
    </message>
    <message id="setup.cli_detected.configure">
        <source>Configure More Accounts</source>
        <translation>Configurer d&apos;autres comptes</translation>
    </message>
    <message id="setup.cli_detected.start">
        <source>Start tracking with Claude Code</source>
        <translation>Commencer le suivi avec Claude Code</translation>
    </message>
    <message id="Which accounts do you want to track?">
        <source>Which accounts do you want to track?</source>
        <translation>Quels comptes voulez-vous suivre ?</translation>
    </message>
    <message id="Pick one or both. You can add the other later from Settings.">
        <source>Pick one or both. You can add the other later from Settings.</source>
        <translation>Choisissez-en un ou les deux. Vous pourrez ajouter l&apos;autre plus tard dans les paramètres.</translation>
    </message>
    <message id="Sign in to ChatGPT">
        <source>Sign in to ChatGPT</source>
        <translation>Se connecter à ChatGPT</translation>
    </message>
    <message id="Signed in">
        <source>Signed in</source>
        <translation>Connecté</translation>
    </message>
    <message id="wizard.migration_failed">
        <source>Migration failed: %1</source>
        <translation>Échec de la migration : %1</translation>
    </message>
    <message id="wizard.migration_success" numerus="yes">
        <source>Migrated %n setting(s) from the earlier installation</source>
        <translation>
            <numerusform>%n réglage repris de l&apos;installation précédente</numerusform>
            <numerusform>%n réglages repris de l&apos;installation précédente</numerusform>
        </translation>
    </message>
    <message id="wizard.migration_skipped">
        <source>Migration skipped</source>
        <translation>Migration ignorée</translation>
    </message>
    <message id="setup.cli_detecting">
        <source>Looking for Claude Code…</source>
        <translation>Recherche de Claude Code…</translation>
    </message>
    <message id="setup.welcome.title">
        <source>Welcome to Spendlark</source>
        <translation>Bienvenue dans Spendlark</translation>
    </message>
    <message id="setup.welcome.subtitle">
        <source>Let&apos;s set up what Spendlark tracks for you.</source>
        <translation>Configurons ce que Spendlark suit pour vous.</translation>
    </message>
    <message id="wizard.claude_code_info_title">
        <source>Claude Code is signed in on this computer</source>
        <translation>Claude Code est connecté sur cet ordinateur</translation>
    </message>
    <message id="wizard.claude_code_info_description">
        <source>Spendlark can track Claude Code without any further setup. Skip the steps below to use it as it is.</source>
        <translation>Spendlark peut suivre Claude Code sans autre configuration. Ignorez les étapes ci-dessous pour l&apos;utiliser tel quel.</translation>
    </message>
    <message id="wizard.claude_code_skip_setup">
        <source>Skip Setup</source>
        <translation>Ignorer la configuration</translation>
    </message>
    <message id="wizard.migrate_old_data">
        <source>Bring over your earlier data</source>
        <translation>Reprendre vos données précédentes</translation>
    </message>
    <message id="wizard.migrate_description_short">
        <source>Import the settings of an earlier Spendlark installation.</source>
        <translation>Importer les paramètres d&apos;une installation précédente de Spendlark.</translation>
    </message>
    <message id="wizard.migrate_button">
        <source>Migrate</source>
        <translation>Migrer</translation>
    </message>
    <message id="wizard.skip_migration">
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message id="cleanup.summary.areas" numerus="yes">
        <source>%n area(s)</source>
        <translation>
            <numerusform>%n zone</numerusform>
            <numerusform>%n zones</numerusform>
        </translation>
    </message>
    <message id="date.remaining.days" numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_seconds" numerus="yes">
        <source>in %n second(s)</source>
        <translation>
            <numerusform>dans %n seconde</numerusform>
            <numerusform>dans %n secondes</numerusform>
        </translation>
    </message>
    <message id="date.relative.seconds_ago" numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>il y a %n seconde</numerusform>
            <numerusform>il y a %n secondes</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_minutes" numerus="yes">
        <source>in %n minute(s)</source>
        <translation>
            <numerusform>dans %n minute</numerusform>
            <numerusform>dans %n minutes</numerusform>
        </translation>
    </message>
    <message id="date.relative.minutes_ago" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_hours" numerus="yes">
        <source>in %n hour(s)</source>
        <translation>
            <numerusform>dans %n heure</numerusform>
            <numerusform>dans %n heures</numerusform>
        </translation>
    </message>
    <message id="date.relative.hours_ago" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_days" numerus="yes">
        <source>in %n day(s)</source>
        <translation>
            <numerusform>dans %n jour</numerusform>
            <numerusform>dans %n jours</numerusform>
        </translation>
    </message>
    <message id="date.relative.days_ago" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_weeks" numerus="yes">
        <source>in %n week(s)</source>
        <translation>
            <numerusform>dans %n semaine</numerusform>
            <numerusform>dans %n semaines</numerusform>
        </translation>
    </message>
    <message id="date.relative.weeks_ago" numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>il y a %n semaine</numerusform>
            <numerusform>il y a %n semaines</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_months" numerus="yes">
        <source>in %n month(s)</source>
        <translation>
            <numerusform>dans %n mois</numerusform>
            <numerusform>dans %n mois</numerusform>
        </translation>
    </message>
    <message id="date.relative.months_ago" numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>il y a %n mois</numerusform>
            <numerusform>il y a %n mois</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_years" numerus="yes">
        <source>in %n year(s)</source>
        <translation>
            <numerusform>dans %n an</numerusform>
            <numerusform>dans %n ans</numerusform>
        </translation>
    </message>
    <message id="date.relative.years_ago" numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>il y a %n an</numerusform>
            <numerusform>il y a %n ans</numerusform>
        </translation>
    </message>
    <message id="debug.shipper.events" numerus="yes">
        <source>%n event(s)</source>
        <translation>
            <numerusform>%n événement</numerusform>
            <numerusform>%n événements</numerusform>
        </translation>
    </message>
    <message id="wizard.found_organizations" numerus="yes">
        <source>Found %n organization(s)</source>
        <translation>
            <numerusform>%n organisation trouvée</numerusform>
            <numerusform>%n organisations trouvées</numerusform>
        </translation>
    </message>
    <message id="wizard.connection_success" numerus="yes">
        <source>Connection successful! Found %n organization(s)</source>
        <translation>
            <numerusform>Connexion réussie ! %n organisation trouvée</numerusform>
            <numerusform>Connexion réussie ! %n organisations trouvées</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.shipped" numerus="yes">
        <source>%n shipped</source>
        <translation>
            <numerusform>%n envoyé</numerusform>
            <numerusform>%n envoyés</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.pending" numerus="yes">
        <source>%n pending</source>
        <translation>
            <numerusform>%n en attente</numerusform>
            <numerusform>%n en attente</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.failed" numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message id="gateway.rules.summary.headers_set" numerus="yes">
        <source>%n header(s) set</source>
        <translation>
            <numerusform>%n en-tête défini</numerusform>
            <numerusform>%n en-têtes définis</numerusform>
        </translation>
    </message>
    <message id="gateway.rules.summary.headers_removed" numerus="yes">
        <source>%n header(s) removed</source>
        <translation>
            <numerusform>%n en-tête supprimé</numerusform>
            <numerusform>%n en-têtes supprimés</numerusform>
        </translation>
    </message>
    <message id="budget.key_summary" numerus="yes">
        <source>%1 • %n req(s) • %2</source>
        <translation>
            <numerusform>%1 • %n req. • %2</numerusform>
            <numerusform>%1 • %n req. • %2</numerusform>
        </translation>
    </message>
    <message id="error.alert.open_settings">
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message id="error.alert.copy_code">
        <source>Copy Error Code</source>
        <translation>Copier le code d&apos;erreur</translation>
    </message>
    <message id="error.alert.code">
        <source>Error Code: %1</source>
        <translation>Code d&apos;erreur : %1</translation>
    </message>
    <message id="error.alert.details">
        <source>Details: %1</source>
        <translation>Détails : %1</translation>
    </message>
    <message id="date.reset.today">
        <source>Today %1</source>
        <translation>Aujourd&apos;hui %1</translation>
    </message>
    <message id="date.reset.tomorrow">
        <source>Tomorrow %1</source>
        <translation>Demain %1</translation>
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
        <translation>Réinitialisation maintenant</translation>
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
        <translation>%1 j %2 h</translation>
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
        <translation>maintenant</translation>
    </message>
    <message id="date.relative.tomorrow">
        <source>tomorrow</source>
        <translation>demain</translation>
    </message>
    <message id="date.relative.yesterday">
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
    <message id="date.relative.next_week">
        <source>next week</source>
        <translation>la semaine prochaine</translation>
    </message>
    <message id="date.relative.last_week">
        <source>last week</source>
        <translation>la semaine dernière</translation>
    </message>
    <message id="date.relative.next_month">
        <source>next month</source>
        <translation>le mois prochain</translation>
    </message>
    <message id="date.relative.last_month">
        <source>last month</source>
        <translation>le mois dernier</translation>
    </message>
    <message id="date.relative.next_year">
        <source>next year</source>
        <translation>l&apos;année prochaine</translation>
    </message>
    <message id="date.relative.last_year">
        <source>last year</source>
        <translation>l&apos;année dernière</translation>
    </message>
    <message id="popover.status.unknown_description">
        <source>Status Unknown</source>
        <translation>État inconnu</translation>
    </message>
    <message id="popover.spend.today">
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message id="notification.session_info.title">
        <source>Usage Info</source>
        <translation>Infos d&apos;utilisation</translation>
    </message>
    <message id="notification.session_key_expiring.title">
        <source>API Session Expiring</source>
        <translation>Session API bientôt expirée</translation>
    </message>
    <message id="notification.resets">
        <source>Resets %1</source>
        <translation>Réinitialisation %1</translation>
    </message>
    <message id="notification.session_info.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>Vous avez utilisé %1 de votre limite de session. %2</translation>
    </message>
    <message id="notification.session_key_expiring.message">
        <source>Your API session key expires %1. Please re-authenticate to avoid interruption.</source>
        <translation>Votre clé de session API expire %1. Authentifiez-vous à nouveau pour éviter toute interruption.</translation>
    </message>
    <message id="notification.session_key_expiring.soon">
        <source>Your API session key expires soon. Please re-authenticate to avoid interruption.</source>
        <translation>Votre clé de session API expire bientôt. Authentifiez-vous à nouveau pour éviter toute interruption.</translation>
    </message>
    <message id="notification.refresh_success.title">
        <source>Spendlark Updated</source>
        <translation>Spendlark mis à jour</translation>
    </message>
    <message id="notification.refresh_success.message">
        <source>Successfully loaded usage data</source>
        <translation>Données d&apos;utilisation chargées</translation>
    </message>
    <message id="notification.claude_status.recovered">
        <source>Claude API Recovered</source>
        <translation>API Claude rétablie</translation>
    </message>
    <message id="notification.claude_status.changed">
        <source>Claude API Status Change</source>
        <translation>Changement d&apos;état de l&apos;API Claude</translation>
    </message>
    <message id="notification.cert_health.title">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="notification.cert_health.attention">
        <source>AI telemetry isn&apos;t being captured. Click to fix.</source>
        <translation>La télémétrie IA n&apos;est pas capturée. Cliquez pour corriger.</translation>
    </message>
    <message id="notification.cert_health.recovered">
        <source>AI telemetry is being captured again. Click to see next steps.</source>
        <translation>La télémétrie IA est de nouveau capturée. Cliquez pour voir la suite.</translation>
    </message>
    <message id="chatgpt.usage.no_data">
        <source>No usage data yet. Spendlark checks again shortly.</source>
        <translation>Pas encore de données d&apos;utilisation. Spendlark vérifiera à nouveau sous peu.</translation>
    </message>
    <message id="chatgpt.usage.no_limit">
        <source>No spending limit is set on this account, so there&apos;s no balance to show.</source>
        <translation>Aucune limite de dépenses n&apos;est définie sur ce compte : il n&apos;y a donc pas de solde à afficher.</translation>
    </message>
    <message id="chatgpt.usage.windows">
        <source>Usage windows are shown in the Spendlark menu.</source>
        <translation>Les fenêtres d&apos;utilisation s&apos;affichent dans le menu Spendlark.</translation>
    </message>
    <message id="chatgpt.usage.no_codex">
        <source>You&apos;re signed in, but this seat doesn&apos;t have Codex access, so there&apos;s no usage to show.</source>
        <translation>Vous êtes connecté, mais ce siège n&apos;a pas accès à Codex : il n&apos;y a donc pas d&apos;utilisation à afficher.</translation>
    </message>
    <message id="chatgpt.usage.expired">
        <source>Your ChatGPT session expired. Sign in again.</source>
        <translation>Votre session ChatGPT a expiré. Reconnectez-vous.</translation>
    </message>
    <message id="chatgpt.usage.unreachable">
        <source>ChatGPT is temporarily unreachable. Spendlark will try again shortly.</source>
        <translation>ChatGPT est momentanément injoignable. Spendlark réessaiera sous peu.</translation>
    </message>
    <message id="chatgpt.usage.credit_balance">
        <source>Credit balance is shown in the Spendlark menu.</source>
        <translation>Le solde de crédits s&apos;affiche dans le menu Spendlark.</translation>
    </message>
    <message id="appearance.metric.session">
        <source>Session Usage</source>
        <translation>Utilisation de la session</translation>
    </message>
    <message id="appearance.metric.week">
        <source>Week Usage</source>
        <translation>Utilisation hebdomadaire</translation>
    </message>
    <message id="appearance.metric.api">
        <source>API Key Spend</source>
        <translation>Dépenses de la clé API</translation>
    </message>
    <message id="appearance.metric.local_spend">
        <source>Spend</source>
        <translation>Dépenses</translation>
    </message>
    <message id="appearance.metric.session_desc">
        <source>5-hour rolling window usage</source>
        <translation>Utilisation sur la fenêtre glissante de 5 heures</translation>
    </message>
    <message id="appearance.metric.week_desc">
        <source>Weekly token usage (all models)</source>
        <translation>Utilisation hebdomadaire de jetons (tous modèles)</translation>
    </message>
    <message id="appearance.metric.api_desc">
        <source>Monthly API key spend (local telemetry)</source>
        <translation>Dépenses mensuelles de la clé API (télémétrie locale)</translation>
    </message>
    <message id="appearance.metric.local_spend_desc">
        <source>Monthly cost (with cap) or today&apos;s spend</source>
        <translation>Coût mensuel (avec plafond) ou dépenses du jour</translation>
    </message>
    <message id="appearance.style.battery">
        <source>Battery (Classic)</source>
        <translation>Batterie (classique)</translation>
    </message>
    <message id="appearance.style.progress_bar">
        <source>Progress Bar</source>
        <translation>Barre de progression</translation>
    </message>
    <message id="appearance.style.percentage">
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message id="appearance.style.icon">
        <source>Icon with Bar</source>
        <translation>Icône avec barre</translation>
    </message>
    <message id="appearance.style.compact">
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message id="appearance.week_mode.percentage">
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message id="appearance.week_mode.tokens">
        <source>Token Count</source>
        <translation>Nombre de jetons</translation>
    </message>
    <message id="appearance.week_mode.percentage_desc">
        <source>Show as percentage (e.g., 60%)</source>
        <translation>Afficher en pourcentage (p. ex. 60 %)</translation>
    </message>
    <message id="appearance.week_mode.tokens_desc">
        <source>Show token numbers (e.g., 600K/1M)</source>
        <translation>Afficher le nombre de jetons (p. ex. 600K/1M)</translation>
    </message>
    <message id="appearance.api_mode.remaining">
        <source>Remaining Credits</source>
        <translation>Crédits restants</translation>
    </message>
    <message id="appearance.api_mode.used">
        <source>Used Amount</source>
        <translation>Montant utilisé</translation>
    </message>
    <message id="appearance.api_mode.both">
        <source>Both (Used / Total)</source>
        <translation>Les deux (utilisé / total)</translation>
    </message>
    <message id="appearance.api_mode.remaining_desc">
        <source>Show only remaining credits</source>
        <translation>Afficher seulement les crédits restants</translation>
    </message>
    <message id="appearance.api_mode.used_desc">
        <source>Show only amount spent</source>
        <translation>Afficher seulement le montant dépensé</translation>
    </message>
    <message id="appearance.api_mode.both_desc">
        <source>Show both used and total</source>
        <translation>Afficher l&apos;utilisé et le total</translation>
    </message>
    <message id="network.error.refused">
        <source>Could not connect to the server.</source>
        <translation>Impossible de se connecter au serveur.</translation>
    </message>
    <message id="network.error.host_not_found">
        <source>A server with the specified hostname could not be found.</source>
        <translation>Aucun serveur portant ce nom d&apos;hôte n&apos;a été trouvé.</translation>
    </message>
    <message id="network.error.timed_out">
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
    <message id="network.error.connection_lost">
        <source>The network connection was lost.</source>
        <translation>La connexion réseau a été perdue.</translation>
    </message>
    <message id="network.error.ssl">
        <source>An SSL error has occurred and a secure connection to the server cannot be made.</source>
        <translation>Une erreur SSL s&apos;est produite : impossible d&apos;établir une connexion sécurisée avec le serveur.</translation>
    </message>
    <message id="network.error.offline">
        <source>The Internet connection appears to be offline.</source>
        <translation>La connexion Internet semble coupée.</translation>
    </message>
    <message id="network.error.failed">
        <source>The request failed.</source>
        <translation>La requête a échoué.</translation>
    </message>
    <message id="chatgpt.signin.declined">
        <source>ChatGPT declined the sign-in (%1).</source>
        <translation>ChatGPT a refusé la connexion (%1).</translation>
    </message>
    <message id="chatgpt.signin.no_codex">
        <source>This workspace doesn&apos;t have Codex enabled, so ChatGPT usage isn&apos;t available here.</source>
        <translation>Codex n&apos;est pas activé dans cet espace de travail : l&apos;utilisation ChatGPT n&apos;est donc pas disponible ici.</translation>
    </message>
    <message id="chatgpt.signin.exchange_failed">
        <source>ChatGPT couldn&apos;t complete the sign-in. Try again shortly.</source>
        <translation>ChatGPT n&apos;a pas pu terminer la connexion. Réessayez sous peu.</translation>
    </message>
    <message id="chatgpt.signin.unreachable">
        <source>ChatGPT is temporarily unreachable. Try again shortly.</source>
        <translation>ChatGPT est momentanément injoignable. Réessayez sous peu.</translation>
    </message>
    <message id="chatgpt.signin.ports">
        <source>Spendlark couldn&apos;t listen for the sign-in. Finish any Codex sign-in running in your terminal, then try again.</source>
        <translation>Spendlark n&apos;a pas pu attendre la connexion. Terminez toute connexion Codex en cours dans votre terminal, puis réessayez.</translation>
    </message>
    <message id="chatgpt.signin.timed_out">
        <source>The sign-in wasn&apos;t finished in time. Try again when you&apos;re ready.</source>
        <translation>La connexion n&apos;a pas été terminée à temps. Réessayez quand vous serez prêt.</translation>
    </message>
    <message id="chatgpt.signin.state_mismatch">
        <source>That sign-in couldn&apos;t be verified. Start again from here rather than from an old browser tab.</source>
        <translation>Cette connexion n&apos;a pas pu être vérifiée. Recommencez depuis ici plutôt que depuis un ancien onglet du navigateur.</translation>
    </message>
    <message id="chatgpt.signin.cancelled">
        <source>Sign-in cancelled.</source>
        <translation>Connexion annulée.</translation>
    </message>
    <message id="chatgpt.signin.failed">
        <source>The sign-in failed.</source>
        <translation>La connexion a échoué.</translation>
    </message>
    <message id="claude.error.network">
        <source>Network error: %1</source>
        <translation>Erreur réseau : %1</translation>
    </message>
    <message id="claude.error.server">
        <source>Server error: HTTP %1</source>
        <translation>Erreur du serveur : HTTP %1</translation>
    </message>
    <message id="claude.error.no_session_key">
        <source>No session key found. Please configure your Claude session key.</source>
        <translation>Aucune clé de session trouvée. Configurez votre clé de session Claude.</translation>
    </message>
    <message id="claude.error.invalid_session_key">
        <source>Invalid session key format.</source>
        <translation>Format de clé de session non valide.</translation>
    </message>
    <message id="claude.error.invalid_response">
        <source>Invalid response from Claude API.</source>
        <translation>Réponse non valide de l&apos;API Claude.</translation>
    </message>
    <message id="claude.error.unauthorized">
        <source>Unauthorized. Your session key may have expired.</source>
        <translation>Non autorisé. Votre clé de session a peut-être expiré.</translation>
    </message>
    <message id="claude.error.connect">
        <source>Failed to connect to Claude API</source>
        <translation>Impossible de se connecter à l&apos;API Claude</translation>
    </message>
    <message id="claude.error.connect.suggestion">
        <source>Please check your internet connection and try again</source>
        <translation>Vérifiez votre connexion Internet et réessayez</translation>
    </message>
    <message id="claude.error.unauthorized.suggestion">
        <source>Please update your session key in Settings</source>
        <translation>Mettez à jour votre clé de session dans les paramètres</translation>
    </message>
    <message id="claude.error.rate_limited">
        <source>Rate limited by Claude API</source>
        <translation>Limite de débit atteinte sur l&apos;API Claude</translation>
    </message>
    <message id="claude.error.rate_limited.suggestion">
        <source>Please wait a few minutes before trying again</source>
        <translation>Attendez quelques minutes avant de réessayer</translation>
    </message>
    <message id="claude.error.server_error">
        <source>Claude API server error</source>
        <translation>Erreur du serveur de l&apos;API Claude</translation>
    </message>
    <message id="claude.error.server_error.suggestion">
        <source>Please try again later</source>
        <translation>Réessayez plus tard</translation>
    </message>
    <message id="claude.error.unexpected">
        <source>Unexpected API response</source>
        <translation>Réponse inattendue de l&apos;API</translation>
    </message>
    <message id="claude.error.no_organizations">
        <source>No organizations found</source>
        <translation>Aucune organisation trouvée</translation>
    </message>
    <message id="claude.error.no_organizations.suggestion">
        <source>Please ensure your Claude account has access to organizations</source>
        <translation>Vérifiez que votre compte Claude a accès à des organisations</translation>
    </message>
    <message id="claude.error.parse_organizations">
        <source>Failed to parse organizations</source>
        <translation>Impossible de lire les organisations</translation>
    </message>
    <message id="claude.error.oauth">
        <source>OAuth Messages API request failed</source>
        <translation>La requête à l&apos;API OAuth Messages a échoué</translation>
    </message>
    <message id="claude.error.oauth.suggestion">
        <source>Please re-sync your CLI account in Settings</source>
        <translation>Resynchronisez votre compte CLI dans les paramètres</translation>
    </message>
    <message id="cli.error.write_failed">
        <source>Failed to write credentials to %1 (status: %2).</source>
        <translation>Impossible d&apos;écrire les identifiants dans %1 (état : %2).</translation>
    </message>
    <message id="cli.error.no_credentials">
        <source>No Claude Code credentials found in %1. Please log in to Claude Code first.</source>
        <translation>Aucun identifiant Claude Code trouvé dans %1. Connectez-vous d&apos;abord à Claude Code.</translation>
    </message>
    <message id="cli.error.invalid_json">
        <source>Claude Code credentials are corrupted or invalid.</source>
        <translation>Les identifiants Claude Code sont corrompus ou non valides.</translation>
    </message>
    <message id="cli.error.no_profile_credentials">
        <source>This profile has no synced CLI account.</source>
        <translation>Ce profil n&apos;a aucun compte CLI synchronisé.</translation>
    </message>
    <message id="claudecode.error.no_profile">
        <source>No active profile found. Please create or select a profile first.</source>
        <translation>Aucun profil actif trouvé. Créez ou sélectionnez d&apos;abord un profil.</translation>
    </message>
    <message id="claudecode.error.no_session_key">
        <source>Session key not found in active profile. Please configure your session key first.</source>
        <translation>Aucune clé de session dans le profil actif. Configurez d&apos;abord votre clé de session.</translation>
    </message>
    <message id="claudecode.error.no_organization">
        <source>Organization not configured in active profile. Please select an organization in the app settings.</source>
        <translation>Aucune organisation configurée dans le profil actif. Sélectionnez une organisation dans les paramètres.</translation>
    </message>
    <message id="cert_health.outcome.capture_not_started">
        <source>Capture didn&apos;t start after setup. Restart Spendlark from the menu.</source>
        <translation>La capture n&apos;a pas démarré après la configuration. Redémarrez Spendlark depuis le menu.</translation>
    </message>
    <message id="debug.cleanup.gate_note">
        <source>This file is what identifies these items as Spendlark&apos;s. Removing it without them would leave them unrecognizable to any future cleanup:

%1

They are checked and unchecked together.</source>
        <translation>C&apos;est ce fichier qui identifie ces éléments comme appartenant à Spendlark. Le supprimer sans eux les rendrait méconnaissables pour tout nettoyage futur :

%1

Ils sont cochés et décochés ensemble.</translation>
    </message>
    <message id="debug.cleanup.dependent_note">
        <source>This item is only identifiable as Spendlark&apos;s because of:

%1

Keeping this item also keeps that file, so it can still be recognized later.</source>
        <translation>Cet élément n&apos;est identifiable comme appartenant à Spendlark que grâce à :

%1

Conserver cet élément conserve aussi ce fichier, pour qu&apos;il puisse encore être reconnu plus tard.</translation>
    </message>
    <message id="debug.cleanup.title">
        <source>Legacy Artifact Cleanup</source>
        <translation>Nettoyage des anciens artefacts</translation>
    </message>
    <message id="debug.cleanup.view_results">
        <source>View cleanup results</source>
        <translation>Voir les résultats du nettoyage</translation>
    </message>
    <message id="debug.cleanup.subtitle">
        <source>Remove artifacts from very early versions of the Spendlark app.</source>
        <translation>Supprimer les artefacts des toutes premières versions de l&apos;application Spendlark.</translation>
    </message>
    <message id="debug.cleanup.perform">
        <source>Perform Cleanup</source>
        <translation>Lancer le nettoyage</translation>
    </message>
    <message id="debug.unknown_error">
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message id="debug.db.schema_version">
        <source>Schema Version</source>
        <translation>Version du schéma</translation>
    </message>
    <message id="debug.db.total_events">
        <source>Total Events</source>
        <translation>Événements au total</translation>
    </message>
    <message id="debug.db.file_size">
        <source>DB File Size</source>
        <translation>Taille du fichier de BD</translation>
    </message>
    <message id="debug.db.overview_title">
        <source>Database Overview</source>
        <translation>Aperçu de la base de données</translation>
    </message>
    <message id="debug.db.overview_subtitle">
        <source>Local telemetry storage state</source>
        <translation>État du stockage local de la télémétrie</translation>
    </message>
    <message id="debug.db.pending">
        <source>Pending</source>
        <translation>En attente</translation>
    </message>
    <message id="debug.db.shipped">
        <source>Shipped</source>
        <translation>Envoyés</translation>
    </message>
    <message id="debug.db.failed">
        <source>Failed</source>
        <translation>En échec</translation>
    </message>
    <message id="debug.db.delivery_title">
        <source>Delivery Status</source>
        <translation>État de la livraison</translation>
    </message>
    <message id="debug.db.delivery_subtitle">
        <source>Shipping state of captured rows</source>
        <translation>État d&apos;envoi des lignes capturées</translation>
    </message>
    <message id="debug.db.recent_title">
        <source>Recent Events</source>
        <translation>Événements récents</translation>
    </message>
    <message id="debug.db.recent_subtitle">
        <source>Last 10 OTel outbox rows</source>
        <translation>10 dernières lignes de la boîte d&apos;envoi OTel</translation>
    </message>
    <message id="debug.refresh">
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message id="debug.db.clean">
        <source>Clean</source>
        <translation>Nettoyer</translation>
    </message>
    <message id="debug.db.vacuum">
        <source>Vacuum</source>
        <translation>Compacter</translation>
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
        <translation>Nettoyage de l&apos;environnement</translation>
    </message>
    <message id="debug.step.proxy_runtime">
        <source>Proxy Runtime</source>
        <translation>Exécution du proxy</translation>
    </message>
    <message id="debug.step.cert_generate">
        <source>Cert Generate</source>
        <translation>Génération du certificat</translation>
    </message>
    <message id="debug.step.cert_install">
        <source>Cert Install</source>
        <translation>Installation du certificat</translation>
    </message>
    <message id="debug.step.cert_trust">
        <source>Cert Trust</source>
        <translation>Approbation du certificat</translation>
    </message>
    <message id="debug.step.ca_bundle">
        <source>CA Bundle</source>
        <translation>Paquet d&apos;AC</translation>
    </message>
    <message id="debug.step.database">
        <source>Database</source>
        <translation>Base de données</translation>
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
        <translation>Extension réseau</translation>
    </message>
    <message id="debug.step.ai_interception">
        <source>AI Interception</source>
        <translation>Interception IA</translation>
    </message>
    <message id="debug.init.board_title">
        <source>Infrastructure Init</source>
        <translation>Initialisation de l&apos;infrastructure</translation>
    </message>
    <message id="debug.init.unregister">
        <source>Unregister</source>
        <translation>Désenregistrer</translation>
    </message>
    <message id="debug.init.failures_title">
        <source>Failures</source>
        <translation>Échecs</translation>
    </message>
    <message id="debug.init.failures_subtitle">
        <source>Steps that need attention</source>
        <translation>Étapes qui demandent votre attention</translation>
    </message>
    <message id="debug.init.failures_count">
        <source>Failures (%1)</source>
        <translation>Échecs (%1)</translation>
    </message>
    <message id="debug.history.title">
        <source>Install &amp; Upgrade History</source>
        <translation>Historique d&apos;installation et de mise à niveau</translation>
    </message>
    <message id="debug.history.subtitle">
        <source>Every version this machine has run, oldest first</source>
        <translation>Chaque version exécutée sur cette machine, de la plus ancienne à la plus récente</translation>
    </message>
    <message id="debug.ne.enabled">
        <source>Enabled</source>
        <translation>Activée</translation>
    </message>
    <message id="debug.ne.process">
        <source>NE Process</source>
        <translation>Processus NE</translation>
    </message>
    <message id="debug.ne.uptime">
        <source>NE Uptime</source>
        <translation>Durée d&apos;activité NE</translation>
    </message>
    <message id="debug.ne.last_heartbeat">
        <source>Last Heartbeat</source>
        <translation>Dernier signe de vie</translation>
    </message>
    <message id="debug.ne.status_title">
        <source>Extension Status</source>
        <translation>État de l&apos;extension</translation>
    </message>
    <message id="debug.ne.status_subtitle">
        <source>System extension lifecycle and health</source>
        <translation>Cycle de vie et état de l&apos;extension système</translation>
    </message>
    <message id="debug.ne.total_flows">
        <source>Total Flows Seen</source>
        <translation>Flux vus au total</translation>
    </message>
    <message id="debug.ne.matched">
        <source>AI Provider Match</source>
        <translation>Correspondances fournisseur IA</translation>
    </message>
    <message id="debug.ne.passed">
        <source>Passed Through</source>
        <translation>Laissés passer</translation>
    </message>
    <message id="debug.ne.last_flow">
        <source>Last Flow</source>
        <translation>Dernier flux</translation>
    </message>
    <message id="debug.ne.flows_title">
        <source>Flow Statistics</source>
        <translation>Statistiques des flux</translation>
    </message>
    <message id="debug.ne.flows_subtitle">
        <source>Traffic observed by the network extension (Phase 1: observe-only)</source>
        <translation>Trafic observé par l&apos;extension réseau (phase 1 : observation seule)</translation>
    </message>
    <message id="debug.ne.bypass">
        <source>Bypass Enabled</source>
        <translation>Contournement activé</translation>
    </message>
    <message id="debug.ne.monitor_health">
        <source>Monitor Health</source>
        <translation>État du moniteur</translation>
    </message>
    <message id="debug.ne.domains">
        <source>Intercepted Domains</source>
        <translation>Domaines interceptés</translation>
    </message>
    <message id="debug.ne.config_title">
        <source>Extension Configuration</source>
        <translation>Configuration de l&apos;extension</translation>
    </message>
    <message id="debug.ne.config_subtitle">
        <source>Shared state via App Group defaults</source>
        <translation>État partagé via les valeurs par défaut du groupe d&apos;applications</translation>
    </message>
    <message id="debug.ne.console_title">
        <source>Console Logging</source>
        <translation>Journal de la console</translation>
    </message>
    <message id="debug.ne.console_subtitle">
        <source>View NE logs in real time</source>
        <translation>Voir les journaux NE en temps réel</translation>
    </message>
    <message id="debug.yes">
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message id="debug.no">
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message id="debug.running">
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message id="debug.not_running">
        <source>Not Running</source>
        <translation>Arrêté</translation>
    </message>
    <message id="debug.healthy">
        <source>Healthy</source>
        <translation>Opérationnel</translation>
    </message>
    <message id="debug.unhealthy">
        <source>Unhealthy</source>
        <translation>Défaillant</translation>
    </message>
    <message id="debug.ne.using_defaults">
        <source>Using defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message id="debug.proxy.unbound">
        <source>Process restarted but did not bind the port within 5 seconds.</source>
        <translation>Le processus a redémarré mais n&apos;a pas pris le port dans les 5 secondes.</translation>
    </message>
    <message id="debug.proxy.port">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="debug.proxy.uptime">
        <source>Uptime</source>
        <translation>Durée d&apos;activité</translation>
    </message>
    <message id="debug.proxy.watchdog">
        <source>Watchdog</source>
        <translation>Watchdog</translation>
    </message>
    <message id="debug.proxy.owns_port">
        <source>Owns port</source>
        <translation>Détient le port</translation>
    </message>
    <message id="debug.proxy.process_title">
        <source>Proxy Process</source>
        <translation>Processus du proxy</translation>
    </message>
    <message id="debug.proxy.process_subtitle">
        <source>Local API monitor (sl-monitor)</source>
        <translation>Moniteur d&apos;API local (sl-monitor)</translation>
    </message>
    <message id="debug.proxy.log_title">
        <source>Proxy Log</source>
        <translation>Journal du proxy</translation>
    </message>
    <message id="debug.proxy.log_subtitle">
        <source>Last 20 lines of proxy.log</source>
        <translation>20 dernières lignes de proxy.log</translation>
    </message>
    <message id="debug.proxy.restart">
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message id="debug.stopped">
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message id="debug.proxy.unhealthy_fails">
        <source>Unhealthy (fails: %1)</source>
        <translation>Défaillant (échecs : %1)</translation>
    </message>
    <message id="debug.proxy.owns_port_yes">
        <source>Yes (current build)</source>
        <translation>Oui (version actuelle)</translation>
    </message>
    <message id="debug.shipper.delivered">
        <source>Delivered</source>
        <translation>Livrés</translation>
    </message>
    <message id="debug.shipper.last_delivery">
        <source>Last Delivery</source>
        <translation>Dernière livraison</translation>
    </message>
    <message id="debug.shipper.last_error">
        <source>Last Error</source>
        <translation>Dernière erreur</translation>
    </message>
    <message id="debug.shipper.status_title">
        <source>Shipper Status</source>
        <translation>État du shipper</translation>
    </message>
    <message id="debug.shipper.status_subtitle">
        <source>Telemetry delivery to Spendlark</source>
        <translation>Livraison de la télémétrie à Spendlark</translation>
    </message>
    <message id="debug.shipper.total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="debug.shipper.pipeline_title">
        <source>Delivery Pipeline</source>
        <translation>Chaîne de livraison</translation>
    </message>
    <message id="debug.shipper.pipeline_subtitle">
        <source>Current event delivery counts</source>
        <translation>Comptes actuels de livraison des événements</translation>
    </message>
    <message id="debug.shipper.retry_failed_button">
        <source>Retry Failed</source>
        <translation>Relancer les échecs</translation>
    </message>
    <message id="debug.tab.init">
        <source>Init</source>
        <translation>Init</translation>
    </message>
    <message id="debug.tab.database">
        <source>Database</source>
        <translation>Base de données</translation>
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
        <translation>Extension</translation>
    </message>
    <message id="debug.tab.network_log">
        <source>Network Log</source>
        <translation>Journal réseau</translation>
    </message>
    <message id="debug.tab.history">
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message id="debug.network.duration">
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message id="kit.button.accessible">
        <source>%1 button</source>
        <translation>Bouton %1</translation>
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
        <translation>Confidentialité</translation>
    </message>
    <message id="section.gateway_rewrite_title">
        <source>Rewrite</source>
        <translation>Réécriture</translation>
    </message>
    <message id="section.chatgpt_desc">
        <source>ChatGPT Enterprise or Business credit balance and usage</source>
        <translation>Solde de crédits et utilisation de ChatGPT Enterprise ou Business</translation>
    </message>
    <message id="section.spendlark_key_desc">
        <source>Spendlark ingest API key for telemetry delivery</source>
        <translation>Clé API d&apos;ingestion Spendlark pour la livraison de la télémétrie</translation>
    </message>
    <message id="section.privacy_desc">
        <source>Control the work context attached to your AI prompts.</source>
        <translation>Contrôlez le contexte de travail joint à vos prompts IA.</translation>
    </message>
    <message id="section.gateway_rewrite_desc">
        <source>Redirect AI provider traffic and manage the secrets your rules reference</source>
        <translation>Rediriger le trafic des fournisseurs d&apos;IA et gérer les secrets auxquels vos règles font référence</translation>
    </message>
    <message id="section.debug_short">
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message id="section.about_short">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="settings.window.title">
        <source>Spendlark - Settings</source>
        <translation>Spendlark - Paramètres</translation>
    </message>
    <message id="wizard.step_indicator.accessible">
        <source>Step %1 of %2: %3</source>
        <translation>Étape %1 sur %2 : %3</translation>
    </message>
    <message id="menubar.badge.attention">
        <source>Spendlark — AI telemetry isn&apos;t being captured. Click for details.</source>
        <translation>Spendlark — La télémétrie IA n&apos;est pas capturée. Cliquez pour en savoir plus.</translation>
    </message>
    <message id="menubar.badge.resolved">
        <source>Spendlark — AI telemetry is being captured again. Click for details.</source>
        <translation>Spendlark — La télémétrie IA est de nouveau capturée. Cliquez pour en savoir plus.</translation>
    </message>
    <message id="cert_health.outcome.declined_in_wizard">
        <source>Setup was cancelled. Use the button below whenever you&apos;re ready.</source>
        <translation>La configuration a été annulée. Utilisez le bouton ci-dessous quand vous serez prêt.</translation>
    </message>
    <message id="cert_health.outcome.declined_in_popover">
        <source>Setup was cancelled. Select the option above whenever you&apos;re ready.</source>
        <translation>La configuration a été annulée. Choisissez l&apos;option ci-dessus quand vous serez prêt.</translation>
    </message>
    <message id="popover.checked.seconds_ago">
        <source>%1s ago</source>
        <translation>il y a %1 s</translation>
    </message>
    <message id="popover.checked.minutes_ago">
        <source>%1m ago</source>
        <translation>il y a %1 min</translation>
    </message>
    <message id="popover.checked.hours_ago">
        <source>%1h ago</source>
        <translation>il y a %1 h</translation>
    </message>
    <message id="updates.managed_tooltip">
        <source>Updates are managed by your organization.</source>
        <translation>Les mises à jour sont gérées par votre organisation.</translation>
    </message>
    <message id="appsettings.monitor_subtitle">
        <source>Status of the local API monitor (sl-monitor on port %1).</source>
        <translation>État du moniteur d&apos;API local (sl-monitor sur le port %1).</translation>
    </message>
    <message id="appsettings.proxy_title">
        <source>Enable transparent proxy</source>
        <translation>Activer le proxy transparent</translation>
    </message>
    <message id="appsettings.proxy_description">
        <source>Route AI provider traffic through the local monitor system-wide. No environment variables needed.</source>
        <translation>Faire passer le trafic des fournisseurs d&apos;IA par le moniteur local dans tout le système. Aucune variable d&apos;environnement requise.</translation>
    </message>
    <message id="appsettings.extension_title">
        <source>Network Extension</source>
        <translation>Extension réseau</translation>
    </message>
    <message id="appsettings.extension_description">
        <source>System-wide interception of AI provider traffic. Replaces the proxy environment variable approach.</source>
        <translation>Interception du trafic des fournisseurs d&apos;IA dans tout le système. Remplace la méthode par variable d&apos;environnement du proxy.</translation>
    </message>
    <message id="appsettings.health_title">
        <source>Monitor Health</source>
        <translation>État du moniteur</translation>
    </message>
    <message id="extension.state.unknown">
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message id="extension.state.not_installed">
        <source>Not Installed</source>
        <translation>Non installée</translation>
    </message>
    <message id="extension.state.pending_approval">
        <source>Pending Approval</source>
        <translation>En attente d&apos;approbation</translation>
    </message>
    <message id="extension.state.installed">
        <source>Installed</source>
        <translation>Installée</translation>
    </message>
    <message id="extension.state.activating">
        <source>Activating...</source>
        <translation>Activation…</translation>
    </message>
    <message id="extension.state.active">
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message id="extension.state.deactivating">
        <source>Deactivating...</source>
        <translation>Désactivation…</translation>
    </message>
    <message id="extension.state.error">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="updates.version_unknown">
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
    <message id="api.signin_sheet_title">
        <source>Sign in to Anthropic Console</source>
        <translation>Se connecter à Anthropic Console</translation>
    </message>
    <message id="common.failed_to_fetch">
        <source>Failed to fetch: %1</source>
        <translation>Échec de la récupération : %1</translation>
    </message>
    <message id="common.failed_to_save">
        <source>Failed to save: %1</source>
        <translation>Échec de l&apos;enregistrement : %1</translation>
    </message>
    <message id="chatgpt.title">
        <source>ChatGPT</source>
        <translation>ChatGPT</translation>
    </message>
    <message id="chatgpt.subtitle">
        <source>Your ChatGPT Enterprise or Business credit balance and usage windows.</source>
        <translation>Votre solde de crédits et vos fenêtres d&apos;utilisation ChatGPT Enterprise ou Business.</translation>
    </message>
    <message id="chatgpt.note_browser">
        <source>Sign-in opens your real browser, so your company&apos;s identity provider works the way it normally does.</source>
        <translation>La connexion ouvre votre vrai navigateur : le fournisseur d&apos;identité de votre entreprise fonctionne donc comme d&apos;habitude.</translation>
    </message>
    <message id="chatgpt.note_privacy">
        <source>Spendlark reads your credit balance and usage windows only. It never reads your conversations.</source>
        <translation>Spendlark lit uniquement votre solde de crédits et vos fenêtres d&apos;utilisation. Il ne lit jamais vos conversations.</translation>
    </message>
    <message id="chatgpt.note_codex">
        <source>Your workspace needs Codex enabled. Without it, there is no balance to show.</source>
        <translation>Codex doit être activé dans votre espace de travail. Sans lui, il n&apos;y a pas de solde à afficher.</translation>
    </message>
    <message id="chatgpt.updated_ago">
        <source>Updated %1 ago</source>
        <translation>Mis à jour il y a %1</translation>
    </message>
    <message id="chatgpt.account">
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message id="chatgpt.workspace">
        <source>Workspace</source>
        <translation>Espace de travail</translation>
    </message>
    <message id="chatgpt.signin_prompt">
        <source>Sign in with your ChatGPT work account to see your credit balance. Your browser will open.</source>
        <translation>Connectez-vous avec votre compte professionnel ChatGPT pour voir votre solde de crédits. Votre navigateur va s&apos;ouvrir.</translation>
    </message>
    <message id="chatgpt.account_signed_in">
        <source>Signed in through your browser</source>
        <translation>Connecté via votre navigateur</translation>
    </message>
    <message id="chatgpt.account_signed_out">
        <source>Not signed in</source>
        <translation>Non connecté</translation>
    </message>
    <message id="spendlark_key.configured_ends_in">
        <source>Key configured (ends in %1)</source>
        <translation>Clé configurée (se termine par %1)</translation>
    </message>
    <message id="spendlark_key.not_configured">
        <source>No API key configured — telemetry delivery is paused.</source>
        <translation>Aucune clé API configurée : la livraison de la télémétrie est suspendue.</translation>
    </message>
    <message id="common.failed_to_delete">
        <source>Failed to delete: %1</source>
        <translation>Échec de la suppression : %1</translation>
    </message>
    <message id="spendlark_key.title">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="spendlark_key.subtitle">
        <source>Ingest API key for shipping telemetry to the Spendlark platform.</source>
        <translation>Clé API d&apos;ingestion pour envoyer la télémétrie à la plateforme Spendlark.</translation>
    </message>
    <message id="spendlark_key.card_title">
        <source>Ingest API Key</source>
        <translation>Clé API d&apos;ingestion</translation>
    </message>
    <message id="spendlark_key.card_subtitle">
        <source>Required for telemetry delivery. Events are queued locally until a valid key is configured.</source>
        <translation>Requise pour livrer la télémétrie. Les événements restent en file d&apos;attente localement jusqu&apos;à ce qu&apos;une clé valide soit configurée.</translation>
    </message>
    <message id="spendlark_key.delivery_title">
        <source>Delivery Status</source>
        <translation>État de la livraison</translation>
    </message>
    <message id="spendlark_key.delivery_subtitle">
        <source>Event delivery health from local telemetry.</source>
        <translation>Santé de la livraison des événements d&apos;après la télémétrie locale.</translation>
    </message>
    <message id="gateway.secrets.configured">
        <source>Configured</source>
        <translation>Configuré</translation>
    </message>
    <message id="gateway.secrets.configured_ends_in">
        <source>Configured (ends in %1)</source>
        <translation>Configuré (se termine par %1)</translation>
    </message>
    <message id="gateway.secrets.not_set">
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message id="gateway.secrets.none_referenced">
        <source>No gateway-rewrite rule currently references a named secret.</source>
        <translation>Aucune règle de réécriture vers la passerelle ne fait actuellement référence à un secret nommé.</translation>
    </message>
    <message id="gateway.secrets.list_subtitle">
        <source>Values referenced by your rules. Stored in the keyring on this device and never travel through your organization&apos;s policy. A rotated or newly-saved value takes effect the next time Spendlark restarts the monitor.</source>
        <translation>Valeurs auxquelles vos règles font référence. Stockées dans le trousseau de clés de cet appareil, elles ne transitent jamais par la stratégie de votre organisation. Une valeur renouvelée ou nouvellement enregistrée prend effet au prochain redémarrage du moniteur par Spendlark.</translation>
    </message>
    <message id="gateway.secrets.title">
        <source>Named Secrets</source>
        <translation>Secrets nommés</translation>
    </message>
    <message id="gateway.editor.invalid_rule">
        <source>Invalid rule</source>
        <translation>Règle non valide</translation>
    </message>
    <message id="gateway.editor.host">
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message id="gateway.editor.path_prefix">
        <source>Path prefix (optional)</source>
        <translation>Préfixe de chemin (facultatif)</translation>
    </message>
    <message id="gateway.editor.match">
        <source>Match</source>
        <translation>Correspondance</translation>
    </message>
    <message id="gateway.editor.destination">
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message id="gateway.editor.headers_set">
        <source>Headers to set</source>
        <translation>En-têtes à définir</translation>
    </message>
    <message id="gateway.editor.headers_remove">
        <source>Headers to remove</source>
        <translation>En-têtes à supprimer</translation>
    </message>
    <message id="gateway.editor.on_error">
        <source>On error</source>
        <translation>En cas d&apos;erreur</translation>
    </message>
    <message id="gateway.rules.summary.path">
        <source>path %1</source>
        <translation>chemin %1</translation>
    </message>
    <message id="common.failed_to_update">
        <source>Failed to update: %1</source>
        <translation>Échec de la mise à jour : %1</translation>
    </message>
    <message id="gateway.rules.activation_failed">
        <source>Activation failed: %1</source>
        <translation>Échec de l&apos;activation : %1</translation>
    </message>
    <message id="gateway.rules.activating">
        <source>Activating…</source>
        <translation>Activation…</translation>
    </message>
    <message id="gateway.rules.activate">
        <source>Activate Changes</source>
        <translation>Activer les modifications</translation>
    </message>
    <message id="gateway.rules.managed_subtitle">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>Géré par votre organisation : défini par sa stratégie, non modifiable ici.</translation>
    </message>
    <message id="gateway.rules.empty_subtitle">
        <source>No rules configured. AI provider traffic is sent to its provider unchanged.</source>
        <translation>Aucune règle configurée. Le trafic des fournisseurs d&apos;IA leur est envoyé sans modification.</translation>
    </message>
    <message id="gateway.rules.subtitle">
        <source>Rules are evaluated in order; the first match wins. Save persists a rule immediately; Activate Changes makes saved rules live.</source>
        <translation>Les règles sont évaluées dans l&apos;ordre ; la première correspondance l&apos;emporte. « Enregistrer » conserve aussitôt une règle ; « Activer les modifications » met en service les règles enregistrées.</translation>
    </message>
    <message id="gateway.rules.redirect_title">
        <source>Redirect</source>
        <translation>Redirection</translation>
    </message>
    <message id="gateway.rules.redirect_subtitle">
        <source>Turn redirection on or off, then Activate to apply your saved rules to the running monitor.</source>
        <translation>Activez ou désactivez la redirection, puis cliquez sur « Activer les modifications » pour appliquer vos règles enregistrées au moniteur en cours.</translation>
    </message>
    <message id="gateway.rules.title">
        <source>Rewrite Rules</source>
        <translation>Règles de réécriture</translation>
    </message>
    <message id="gateway.rules.add">
        <source>Add Rule</source>
        <translation>Ajouter une règle</translation>
    </message>
    <message id="gateway.unknown_error">
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message id="gateway.tab.rules">
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message id="gateway.title">
        <source>Rewrite</source>
        <translation>Réécriture</translation>
    </message>
    <message id="gateway.subtitle">
        <source>Redirect matching AI provider traffic to a gateway you control, and manage the named secrets your rules reference.</source>
        <translation>Redirigez le trafic correspondant des fournisseurs d&apos;IA vers une passerelle que vous contrôlez et gérez les secrets nommés auxquels vos règles font référence.</translation>
    </message>
    <message id="privacy.title">
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message id="privacy.subtitle">
        <source>Control the work context Spendlark attaches to your AI prompts.</source>
        <translation>Contrôlez le contexte de travail que Spendlark joint à vos prompts IA.</translation>
    </message>
    <message id="privacy.toggle_title">
        <source>Enhance prompts with work context</source>
        <translation>Enrichir les prompts avec le contexte de travail</translation>
    </message>
    <message id="privacy.toggle_description">
        <source>When on, Spendlark tags your AI prompts with activity, project, and ticket context for cost attribution. When off, prompts are sent unmodified. Relaunch Spendlark (or log out and back in) for a change to take effect.</source>
        <translation>Activé, Spendlark ajoute à vos prompts IA un contexte d&apos;activité, de projet et de ticket pour l&apos;attribution des coûts. Désactivé, les prompts sont envoyés tels quels. Relancez Spendlark (ou déconnectez-vous puis reconnectez-vous) pour qu&apos;un changement prenne effet.</translation>
    </message>
    <message id="privacy.card_title">
        <source>Prompt Context Enhancement</source>
        <translation>Enrichissement du contexte des prompts</translation>
    </message>
    <message id="privacy.card_subtitle">
        <source>Adds lightweight work context to your AI prompts so usage can be attributed for cost reporting.</source>
        <translation>Ajoute un contexte de travail léger à vos prompts IA afin d&apos;attribuer l&apos;utilisation dans les rapports de coûts.</translation>
    </message>
    <message id="budget.title">
        <source>Daily Spend Budget</source>
        <translation>Budget de dépenses quotidien</translation>
    </message>
    <message id="budget.subtitle">
        <source>Set a daily spending limit. The battery in the tray fills and changes color as you approach your budget.</source>
        <translation>Définissez une limite de dépenses quotidienne. La batterie de la zone de notification se remplit et change de couleur à mesure que vous approchez de votre budget.</translation>
    </message>
    <message id="uninstall.step.remove_launch_agent">
        <source>Remove launch agent</source>
        <translation>Supprimer le service de démarrage automatique</translation>
    </message>
    <message id="uninstall.step.disable_launch_at_login">
        <source>Disable Launch at Login</source>
        <translation>Désactiver le lancement à la connexion</translation>
    </message>
    <message id="uninstall.step.stop_network_tunnel">
        <source>Stop the network tunnel</source>
        <translation>Arrêter le tunnel réseau</translation>
    </message>
    <message id="uninstall.step.remove_tunnel_config">
        <source>Remove tunnel configuration</source>
        <translation>Supprimer la configuration du tunnel</translation>
    </message>
    <message id="uninstall.step.deactivate_system_extension">
        <source>Deactivate network extension</source>
        <translation>Désactiver l&apos;extension réseau</translation>
    </message>
    <message id="uninstall.step.remove_trusted_certificate">
        <source>Remove trusted certificate</source>
        <translation>Supprimer le certificat approuvé</translation>
    </message>
    <message id="uninstall.step.remove_system_certificate">
        <source>Remove certificate from system trust store</source>
        <translation>Supprimer le certificat du magasin de confiance du système</translation>
    </message>
    <message id="uninstall.step.delete_keychain_items">
        <source>Delete keyring items</source>
        <translation>Supprimer les éléments du trousseau de clés</translation>
    </message>
    <message id="uninstall.step.wipe_app_data">
        <source>Delete Spendlark data</source>
        <translation>Supprimer les données de Spendlark</translation>
    </message>
    <message id="uninstall.step.clear_preferences">
        <source>Clear user preferences</source>
        <translation>Effacer les préférences de l&apos;utilisateur</translation>
    </message>
    <message id="uninstall.step.clear_trust_env_vars">
        <source>Clear CA-trust environment variables</source>
        <translation>Effacer les variables d&apos;environnement de confiance de l&apos;AC</translation>
    </message>
    <message id="uninstall.step.remove_statusline">
        <source>Remove Claude Code statusline</source>
        <translation>Supprimer la ligne d&apos;état de Claude Code</translation>
    </message>
    <message id="uninstall.step.remove_library_artifacts">
        <source>Remove cache and configuration folders</source>
        <translation>Supprimer les dossiers de cache et de configuration</translation>
    </message>
    <message id="uninstall.step.trash_app">
        <source>Remove the app package</source>
        <translation>Supprimer le paquet de l&apos;application</translation>
    </message>
    <message id="uninstall.summary.not_uninstalled">
        <source>Spendlark was not uninstalled</source>
        <translation>Spendlark n&apos;a pas été désinstallé</translation>
    </message>
    <message id="uninstall.summary.partial">
        <source>Spendlark has been partially uninstalled</source>
        <translation>Spendlark a été partiellement désinstallé</translation>
    </message>
    <message id="uninstall.summary.done">
        <source>Spendlark has been uninstalled</source>
        <translation>Spendlark a été désinstallé</translation>
    </message>
    <message id="wizard.cert.title_needs_action">
        <source>One last step</source>
        <translation>Une dernière étape</translation>
    </message>
    <message id="wizard.cert.title_done">
        <source>You&apos;re all set</source>
        <translation>Tout est prêt</translation>
    </message>
    <message id="wizard.cert.title_issue">
        <source>Almost there</source>
        <translation>Presque terminé</translation>
    </message>
    <message id="wizard.cert.already_trusted">
        <source>Spendlark&apos;s certificate is already trusted on this computer. Nothing else to do here.</source>
        <translation>Le certificat de Spendlark est déjà approuvé sur cet ordinateur. Il n&apos;y a plus rien à faire ici.</translation>
    </message>
    <message id="wizard.cert.explanation">
        <source>Spendlark measures your AI usage by inspecting local network traffic, which needs a certificate this computer trusts. This last step sets that up.</source>
        <translation>Spendlark mesure votre utilisation de l&apos;IA en inspectant le trafic réseau local, ce qui demande un certificat approuvé par cet ordinateur. Cette dernière étape le met en place.</translation>
    </message>
    <message id="wizard.cert.finish">
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message id="wizard.cert.later">
        <source>I&apos;ll do this later</source>
        <translation>Je le ferai plus tard</translation>
    </message>
    <message id="wizard.cert.later_note">
        <source>You can finish this any time from the Spendlark icon in the tray.</source>
        <translation>Vous pouvez terminer cela à tout moment depuis l&apos;icône Spendlark dans la zone de notification.</translation>
    </message>
    <message id="wizard.spendlark_key.title">
        <source>Spendlark API Key</source>
        <translation>Clé API Spendlark</translation>
    </message>
    <message id="wizard.provider.claude_subtitle">
        <source>Claude.ai and Claude Code usage and spend</source>
        <translation>Utilisation et dépenses de Claude.ai et Claude Code</translation>
    </message>
    <message id="wizard.provider.chatgpt_subtitle">
        <source>ChatGPT Enterprise or Business credit balance</source>
        <translation>Solde de crédits ChatGPT Enterprise ou Business</translation>
    </message>
    <message id="shortcuts.unavailable">
        <source>This desktop session does not offer global shortcuts. The keys you set here are kept and work in a session that does.</source>
        <translation>Cette session de bureau ne propose pas de raccourcis globaux. Les touches définies ici sont conservées et fonctionnent dans une session qui les propose.</translation>
    </message>
    <message id="chatgpt.sign_out_failed">
        <source>Spendlark couldn&apos;t sign you out: your keyring didn&apos;t let it remove the ChatGPT sign-in. Unlock your keyring, then sign out again.</source>
        <translation>Spendlark n&apos;a pas pu vous déconnecter : votre trousseau de clés ne l&apos;a pas laissé supprimer la connexion ChatGPT. Déverrouillez votre trousseau de clés, puis déconnectez-vous à nouveau.</translation>
    </message>
    <message id="debug.diagnostics_saved_to">
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message id="feedback.error_rejected">
        <source>Your feedback wasn&apos;t accepted by the feedback service. Please try again later.</source>
        <translation>Le service de commentaires n&apos;a pas accepté votre avis. Veuillez réessayer plus tard.</translation>
    </message>
    <message id="feedback.error_failed">
        <source>Your feedback couldn&apos;t be sent: the feedback service didn&apos;t answer. Check your connection and try again.</source>
        <translation>Votre avis n&apos;a pas pu être envoyé : le service de commentaires n&apos;a pas répondu. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message id="feedback.error_not_sent">
        <source>Your feedback can&apos;t be sent: the feedback address isn&apos;t a secure one.</source>
        <translation>Votre avis ne peut pas être envoyé : l&apos;adresse du service de commentaires n&apos;est pas sécurisée.</translation>
    </message>
    <message id="popover.spend.updating">
        <source>Updating…</source>
        <translation>Mise à jour…</translation>
    </message>
    <message id="websignin.own_window">
        <source>The sign-in page opened in a window of its own.</source>
        <translation>La page de connexion s&apos;est ouverte dans une fenêtre distincte.</translation>
    </message>
    <message id="websignin.helper_failed">
        <source>The sign-in window couldn&apos;t start. Paste your session key instead.</source>
        <translation>La fenêtre de connexion n&apos;a pas pu démarrer. Collez plutôt votre clé de session.</translation>
    </message>
</context>
</TS>
