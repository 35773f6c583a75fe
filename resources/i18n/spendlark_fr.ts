<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="menubar.quit">
        <source>Quit Spendlark</source>
        <translation>Quitter Spendlark</translation>
    </message>
    <message id="setup.placeholder.body">
        <source>The setup assistant is not part of this build. Spendlark runs from the tray; close this window to continue.</source>
        <translation>L&apos;assistant de configuration ne fait pas partie de cette version. Spendlark fonctionne depuis la zone de notification&#xa0;; fermez cette fenêtre pour continuer.</translation>
    </message>
    <message id="setup.placeholder.close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="setup.placeholder.title">
        <source>Welcome to Spendlark</source>
        <translation>Bienvenue dans Spendlark</translation>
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
    <message id="cleanup.summary.allDeclined">
        <source>Nothing removed — %1 item(s) skipped at your request</source>
        <translation>Rien n&apos;a été supprimé — %1 élément(s) ignoré(s) à votre demande</translation>
    </message>
    <message id="cleanup.summary.removedFailed">
        <source>Removed %1 item(s), %2 failed</source>
        <translation>%1 élément(s) supprimé(s), %2 en échec</translation>
    </message>
    <message id="cleanup.summary.removedAcross">
        <source>Removed %1 item(s) across %2 area(s)</source>
        <translation>%1 élément(s) supprimé(s) dans %2 zone(s)</translation>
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
    <message id="debug.cleanup.remove_items">
        <source>Remove %1 Item(s)</source>
        <translation>Supprimer %1 élément(s)</translation>
    </message>
    <message id="debug.cleanup.cleaning">
        <source>Cleaning…</source>
        <translation>Nettoyage…</translation>
    </message>
    <message id="debug.cleanup.confirm_title">
        <source>Clean up legacy artifacts?</source>
        <translation>Nettoyer les éléments hérités&#xa0;?</translation>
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
        <translation>Supprimer les lignes livrées&#xa0;?</translation>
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
        <translation>Compacter la base de données&#xa0;?</translation>
    </message>
    <message id="debug.db.vacuum_message">
        <source>Reclaims free space on disk. Safe; may take a moment.</source>
        <translation>Récupère l&apos;espace libre sur le disque. Sans risque&#xa0;; peut prendre un moment.</translation>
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
    <message id="debug.relative.seconds">
        <source>%1 sec.</source>
        <translation>%1 s</translation>
    </message>
    <message id="debug.relative.minutes">
        <source>%1 min.</source>
        <translation>%1 min</translation>
    </message>
    <message id="debug.relative.hours">
        <source>%1 hr.</source>
        <translation>%1 h</translation>
    </message>
    <message id="debug.relative.day">
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message id="debug.relative.days">
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message id="debug.relative.weeks">
        <source>%1 wk.</source>
        <translation>%1 sem.</translation>
    </message>
    <message id="debug.relative.months">
        <source>%1 mo.</source>
        <translation>%1 mois</translation>
    </message>
    <message id="debug.relative.years">
        <source>%1 yr.</source>
        <translation>%1 an(s)</translation>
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
    <message id="debug.bytes.byte">
        <source>1 byte</source>
        <translation>1 octet</translation>
    </message>
    <message id="debug.bytes.bytes">
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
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
        <source>Temporary developer tooling for VM testing (the VM trusts the system CA store). Register installs the current CA as a root in the system trust store — replacing any copy registered earlier — and asks for administrator authorization.</source>
        <translation>Outil de développement temporaire pour les tests en VM (la VM fait confiance au magasin d&apos;AC du système). «&#xa0;Enregistrer&#xa0;» installe l&apos;AC actuelle comme racine dans le magasin de confiance du système — en remplaçant toute copie enregistrée auparavant — et demande une autorisation d&apos;administrateur.</translation>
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
        <translation>Suivre les journaux de l&apos;extension avec&#xa0;:</translation>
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
    <message id="debug.request_logged">
        <source>1 request logged</source>
        <translation>1 requête journalisée</translation>
    </message>
    <message id="debug.requests_logged">
        <source>%1 requests logged</source>
        <translation>%1 requêtes journalisées</translation>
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
        <translation>Effacer tous les journaux&#xa0;?</translation>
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
        <translation>Taille complète&#xa0;: %1</translation>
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
        <translation>Merci pour votre avis&#xa0;!</translation>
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
        <translation>Vous aimez Spendlark&#xa0;?</translation>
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
        <source>Menu bar icons and styles</source>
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
        <extra-Spoken>name of a credential card whose credential is set.</extra-Spoken>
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
        <translation>Raccourci&#xa0;: %1</translation>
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
    <message id="popover.placeholder.refresh">
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message id="popover.placeholder.settings">
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message id="popover.placeholder.usage">
        <source>Session: %1 · Week: %2</source>
        <translation>Session&#xa0;: %1 · Semaine&#xa0;: %2</translation>
    </message>
    <message id="popover.placeholder.refreshing">
        <source>Refreshing…</source>
        <translation>Actualisation…</translation>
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
        <source>Spendlark&apos;s security certificate is missing from this computer. Recreating it takes a few seconds and needs your approval.</source>
        <translation>Le certificat de sécurité de Spendlark est absent de cet ordinateur. Le recréer prend quelques secondes et nécessite votre accord.</translation>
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
        <translation>Le mot de passe de votre trousseau de clés vous sera demandé&#xa0;; c&apos;est généralement celui de votre session.</translation>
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
        <translation>La configuration n&apos;a pas pu aboutir&#xa0;: %1</translation>
    </message>
    <message id="cert_health.outcome.still_locked">
        <source>Your keyring is still locked. Unlock it when the password prompt appears, then try again.</source>
        <translation>Votre trousseau de clés est toujours verrouillé. Déverrouillez-le lorsque la demande de mot de passe apparaît, puis réessayez.</translation>
    </message>
    <message id="cert_health.outcome.still_unhealthy">
        <source>Setup didn&apos;t take effect. Try restarting your computer, then contact your IT team if telemetry still isn&apos;t captured.</source>
        <translation>La configuration n&apos;a pas pris effet. Essayez de redémarrer votre ordinateur, puis contactez votre équipe informatique si la télémétrie n&apos;est toujours pas capturée.</translation>
    </message>
    <message id="cert_health.outcome.declined_head">
        <source>Setup was cancelled. </source>
        <translation>La configuration a été annulée. </translation>
    </message>
    <message id="cert_health.outcome.declined_popover">
        <source>Select the option above</source>
        <translation>Sélectionnez l&apos;option ci-dessus</translation>
    </message>
    <message id="cert_health.outcome.declined_wizard">
        <source>Use the button below</source>
        <translation>Utilisez le bouton ci-dessous</translation>
    </message>
    <message id="cert_health.outcome.declined_tail">
        <source> whenever you&apos;re ready.</source>
        <translation> dès que vous serez prêt.</translation>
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
        <translation>%1&#xa0;%</translation>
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
        <translation>%1, %2&#xa0;% restants</translation>
    </message>
    <message id="popover.a11y.used">
        <source>%1, %2% used</source>
        <translation>%1, %2&#xa0;% utilisés</translation>
    </message>
    <message id="popover.spend.requests">
        <source>%1 requests</source>
        <translation>%1 requêtes</translation>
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
        <translation>Entr.&#xa0;:</translation>
    </message>
    <message id="popover.spend.out">
        <source>Out:</source>
        <translation>Sort.&#xa0;:</translation>
    </message>
    <message id="popover.spend.cache">
        <source>Cache:</source>
        <translation>Cache&#xa0;:</translation>
    </message>
    <message id="popover.spend.percent_of">
        <source>%1% of %2</source>
        <translation>%1&#xa0;% de %2</translation>
    </message>
    <message id="menubar.resets_time">
        <source>Resets %1</source>
        <translation>Réinitialisation&#xa0;: %1</translation>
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
        <translation>Profil&#xa0;: %1</translation>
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
        <translation>État de %1&#xa0;: %2</translation>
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
    <message id="popover.banner.updated_ago">
        <source>Last updated %1 min ago</source>
        <translation>Dernière mise à jour il y a %1 min</translation>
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
        <translation>Réinitialiser toutes les données de l&apos;app&#xa0;?</translation>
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
    <message id="appsettings.unhealthy">
        <source>Unhealthy (%1 failures)</source>
        <translation>Défaillant (%1 échecs)</translation>
    </message>
    <message id="appsettings.last_seen">
        <source>Last seen: %1</source>
        <translation>Dernier signe de vie&#xa0;: %1</translation>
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
        <translation>Le chargement de l&apos;extension a échoué. Vérifiez son service avec&#xa0;: systemctl status com.spendlark.Proxy.network-extension@%1.service</translation>
    </message>
    <message id="general.watchdog_inactive">
        <source>The monitor is not being watched yet.</source>
        <translation>Le moniteur n&apos;est pas encore surveillé.</translation>
    </message>
    <message id="error.generic">
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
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
        <translation>Vous voulez suivre votre utilisation depuis votre téléphone&#xa0;? Dites-nous que cela vous intéresse.</translation>
    </message>
    <message id="mobile.privacy_note">
        <source>No personal data is sent: only that someone is interested.</source>
        <translation>Aucune donnée personnelle n&apos;est envoyée&#xa0;: seulement le fait qu&apos;une personne est intéressée.</translation>
    </message>
    <message id="mobile.submitting">
        <source>Submitting…</source>
        <translation>Envoi…</translation>
    </message>
    <message id="mobile.notify_me">
        <source></source>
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
        <source>How the menu-bar popover shows times</source>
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
    <message id="updates.ago_year">
        <source>1 year ago</source>
        <translation>il y a 1 an</translation>
    </message>
    <message id="updates.ago_years">
        <source>%1 years ago</source>
        <translation>il y a %1 ans</translation>
    </message>
    <message id="updates.ago_month">
        <source>1 month ago</source>
        <translation>il y a 1 mois</translation>
    </message>
    <message id="updates.ago_months">
        <source>%1 months ago</source>
        <translation>il y a %1 mois</translation>
    </message>
    <message id="updates.ago_week">
        <source>1 week ago</source>
        <translation>il y a 1 semaine</translation>
    </message>
    <message id="updates.ago_weeks">
        <source>%1 weeks ago</source>
        <translation>il y a %1 semaines</translation>
    </message>
    <message id="updates.ago_day">
        <source>1 day ago</source>
        <translation>il y a 1 jour</translation>
    </message>
    <message id="updates.ago_days">
        <source>%1 days ago</source>
        <translation>il y a %1 jours</translation>
    </message>
    <message id="updates.ago_hour">
        <source>1 hour ago</source>
        <translation>il y a 1 heure</translation>
    </message>
    <message id="updates.ago_hours">
        <source>%1 hours ago</source>
        <translation>il y a %1 heures</translation>
    </message>
    <message id="updates.ago_minute">
        <source>1 minute ago</source>
        <translation>il y a 1 minute</translation>
    </message>
    <message id="updates.ago_minutes">
        <source>%1 minutes ago</source>
        <translation>il y a %1 minutes</translation>
    </message>
    <message id="updates.ago_second">
        <source>1 second ago</source>
        <translation>il y a 1 seconde</translation>
    </message>
    <message id="updates.ago_seconds">
        <source>%1 seconds ago</source>
        <translation>il y a %1 secondes</translation>
    </message>
    <message id="settings.updates.never_checked">
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message id="updates.auto_check_explanation">
        <source>Periodically check for new versions in the background. You can still use &quot;Check for Updates&quot; below to check manually at any time.</source>
        <translation>Rechercher régulièrement les nouvelles versions en arrière-plan. Vous pouvez toujours utiliser «&#xa0;Rechercher des mises à jour&#xa0;» ci-dessous pour lancer une recherche manuelle à tout moment.</translation>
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
        <translation>Avancé&#xa0;: clé de session manuelle</translation>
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
        <translation>Expire&#xa0;: %1</translation>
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
    <message id="Updated %@ ago">
        <source>Updated %1 ago</source>
        <translation>Mis à jour il y a %1</translation>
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
        <translation>Avancé&#xa0;: saisir une clé de session à la main</translation>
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
    <message id="%lld %@">
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message id="Paste your API key">
        <source>Paste your API key</source>
        <translation>Collez votre clé API</translation>
    </message>
    <message id="Managed by your organization — provisioned via MDM and can't be changed here.">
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
        <translation>Ajoutez un espace réservé «&#xa0;${secret:NAME}&#xa0;» aux en-têtes d&apos;une règle de réécriture vers la passerelle pour le voir listé ici.</translation>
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
        <translation>«&#xa0;Transmettre&#xa0;» envoie la requête au fournisseur d&apos;origine si la destination est injoignable. «&#xa0;Échouer&#xa0;» renvoie plutôt une erreur au client.</translation>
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
        <translation>Valeur (ex. «&#xa0;${secret:NAME}&#xa0;»)</translation>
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
        <translation>Votre organisation a déployé une stratégie de réécriture vers la passerelle. Elle prime sur les règles que vous avez ajoutées localement&#xa0;; vos règles locales sont conservées et s&apos;appliquent de nouveau automatiquement si la stratégie est retirée.</translation>
    </message>
    <message id="appearance.multiprofile_locked_title">
        <source>Multi-profile display is on</source>
        <translation>L&apos;affichage multiprofil est activé</translation>
    </message>
    <message id="appearance.multiprofile_locked_description">
        <source>The menu bar shows every selected profile, so these settings of the active profile do not apply. Change the multi-profile options on the Profiles page.</source>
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
        <source>How the active profile shows in the menu bar</source>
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
        <source>The menu bar shows the app&apos;s logo until you turn a metric on.</source>
        <translation>La zone de notification affiche le logo de l&apos;app jusqu&apos;à ce que vous activiez un indicateur.</translation>
    </message>
    <message id="appearance.menu_bar_metrics">
        <source>Menu Bar Metrics</source>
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
    <message id="Managed by your organization — set via MDM and can't be changed here.">
        <source>Managed by your organization — set by its policy file and can&apos;t be changed here.</source>
        <translation>Géré par votre organisation — défini par son fichier de stratégie et non modifiable ici.</translation>
    </message>
    <message id="Relaunch required">
        <source>Relaunch required</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message id="Quit and reopen Spendlark (or restart your Mac) for this change to take effect.">
        <source>Quit and reopen Spendlark (or log out and back in) for this change to take effect.</source>
        <translation>Quittez et rouvrez Spendlark (ou fermez puis rouvrez votre session) pour que ce changement prenne effet.</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Default limit:">
        <source>Default limit:</source>
        <translation>Limite par défaut&#xa0;:</translation>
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
        <translation>Prérequis&#xa0;:</translation>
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
    <message id="general.refresh_seconds">
        <source>Refresh every %1 seconds</source>
        <translation>Actualiser toutes les %1 secondes</translation>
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
        <translation>Chaque profil conserve séparément&#xa0;:</translation>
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
        <source>Menu-bar appearance</source>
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
        <source>Show every selected profile in the menu bar at once instead of the active profile alone.</source>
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
        <source>The menu bar shows one icon per selected profile; click one to open its usage.</source>
        <translation>La zone de notification affiche une icône par profil sélectionné&#xa0;; cliquez sur l&apos;une d&apos;elles pour ouvrir son utilisation.</translation>
    </message>
    <message id="multiprofile.title">
        <source>Multi-Profile Display</source>
        <translation>Affichage multiprofil</translation>
    </message>
    <message id="multiprofile.subtitle">
        <source>Show several profiles in the menu bar at once.</source>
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
        <translation>Voulez-vous vraiment supprimer «&#xa0;%1&#xa0;»&#xa0;? Ses identifiants enregistrés et son historique d&apos;utilisation sont également supprimés.</translation>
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
        <translation>Désinstaller Spendlark&#xa0;?</translation>
    </message>
    <message id="uninstall.preflight.intro">
        <source>This will remove:</source>
        <translation>Seront supprimés&#xa0;:</translation>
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
        <source>All Spendlark keychain secrets</source>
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
        <translation>Pour finir de supprimer l&apos;extension réseau, exécutez ceci dans un terminal&#xa0;:</translation>
    </message>
    <message id="uninstall.window.title">
        <source>Uninstall Spendlark</source>
        <translation>Désinstaller Spendlark</translation>
    </message>
    <message id="setup.signin_unavailable">
        <source>Signing in on the web isn&apos;t available in this build. Paste your session key under the advanced option instead.</source>
        <translation>La connexion sur le web n&apos;est pas disponible dans cette version. Collez plutôt votre clé de session via l&apos;option avancée.</translation>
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
        <translation>Collez-la ci-dessous et cliquez sur «&#xa0;Tester la connexion&#xa0;».</translation>
    </message>
    <message id="personal.placeholder_session_key">
        <source>sk-ant-sid01-…</source>
        <translation>sk-ant-sid01-…</translation>
    </message>
    <message id="setup.paste_session_key">
        <source>Paste the whole key; it is checked before anything is sent.</source>
        <translation>Collez la clé entière&#xa0;; elle est vérifiée avant tout envoi.</translation>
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
        <translation>ID&#xa0;: %1</translation>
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
        <translation>Quels comptes voulez-vous suivre&#xa0;?</translation>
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
        <translation>Échec de la migration&#xa0;: %1</translation>
    </message>
    <message id="wizard.migration_success">
        <source>Migrated %1 settings from the earlier installation</source>
        <translation>%1 paramètres migrés depuis l&apos;installation précédente</translation>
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
</context>
<context>
    <name>StepIndicator</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Étape %1 sur %2&#xa0;: %3</translation>
    </message>
</context>
</TS>
