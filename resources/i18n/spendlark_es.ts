<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="menubar.quit">
        <source>Quit Spendlark</source>
        <translation>Salir de Spendlark</translation>
    </message>
    <message id="setup.window.title">
        <source>Spendlark Setup</source>
        <translation>Configuración de Spendlark</translation>
    </message>
    <message id="cleanup.summary.backupNotice">
        <source>Spendlark edited your Claude Code config and kept a backup of each file it changed. If Claude Code was running at the same time and may have edited settings.json, .mcp.json, .claude.json, or CLAUDE.md concurrently, check the .bak-sl-reconcile files to confirm no data was lost.</source>
        <translation>Spendlark editó su configuración de Claude Code y guardó una copia de seguridad de cada archivo que modificó. Si Claude Code se estaba ejecutando al mismo tiempo y pudo haber editado settings.json, .mcp.json, .claude.json o CLAUDE.md en paralelo, revise los archivos .bak-sl-reconcile para confirmar que no se perdieron datos.</translation>
    </message>
    <message id="cleanup.summary.nothingFound">
        <source>Nothing to clean up — no legacy artifacts found</source>
        <translation>Nada que limpiar: no se encontraron restos de versiones anteriores</translation>
    </message>
    <message id="cleanup.summary.allDeclined" numerus="yes">
        <source>Nothing removed — %n item(s) skipped at your request</source>
        <translation>
            <numerusform>No se eliminó nada: se omitió %n elemento a petición suya</numerusform>
            <numerusform>No se eliminó nada: se omitieron %n elementos a petición suya</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.removedFailed" numerus="yes">
        <source>Removed %n item(s), %1 failed</source>
        <translation>
            <numerusform>Se eliminó %n elemento, %1 fallaron</numerusform>
            <numerusform>Se eliminaron %n elementos, %1 fallaron</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.removedAcross" numerus="yes">
        <source>Removed %n item(s) across %1</source>
        <translation>
            <numerusform>Se eliminó %n elemento en %1</numerusform>
            <numerusform>Se eliminaron %n elementos en %1</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.declinedSuffix">
        <source>, %1 skipped at your request</source>
        <translation>, %1 omitido(s) a petición suya</translation>
    </message>
    <message id="error.session_key_not_found">
        <source>Session key not found</source>
        <translation>No se encontró la clave de sesión</translation>
    </message>
    <message id="error.session_key_not_found.suggestion">
        <source>Add your session key in Settings.</source>
        <translation>Añada su clave de sesión en la configuración.</translation>
    </message>
    <message id="error.api_unauthorized">
        <source>Not authorized</source>
        <translation>No autorizado</translation>
    </message>
    <message id="error.api_unauthorized.suggestion">
        <source>Update your session key in Settings.</source>
        <translation>Actualice su clave de sesión en la configuración.</translation>
    </message>
    <message id="error.api_rate_limited">
        <source>Too many requests</source>
        <translation>Demasiadas solicitudes</translation>
    </message>
    <message id="error.api_rate_limited.suggestion">
        <source>Wait a moment and try again.</source>
        <translation>Espere un momento e inténtelo de nuevo.</translation>
    </message>
    <message id="error.api_server_error">
        <source>The server reported an error</source>
        <translation>El servidor informó de un error</translation>
    </message>
    <message id="error.api_server_error.suggestion">
        <source>Try again later.</source>
        <translation>Inténtelo de nuevo más tarde.</translation>
    </message>
    <message id="notification.action.open">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="notification.session_warning.title">
        <source>Session Usage Warning</source>
        <translation>Aviso de uso de la sesión</translation>
    </message>
    <message id="notification.session_critical.title">
        <source>Session Limit Almost Reached</source>
        <translation>Límite de sesión casi alcanzado</translation>
    </message>
    <message id="notification.session_reset.title">
        <source>Session Reset</source>
        <translation>Sesión restablecida</translation>
    </message>
    <message id="notification.weekly_warning.title">
        <source>Weekly Usage Warning</source>
        <translation>Aviso de uso semanal</translation>
    </message>
    <message id="notification.weekly_critical.title">
        <source>Weekly Limit Almost Reached</source>
        <translation>Límite semanal casi alcanzado</translation>
    </message>
    <message id="notification.opus_warning.title">
        <source>Opus Usage Warning</source>
        <translation>Aviso de uso de Opus</translation>
    </message>
    <message id="notification.opus_critical.title">
        <source>Opus Limit Almost Reached</source>
        <translation>Límite de Opus casi alcanzado</translation>
    </message>
    <message id="notification.enabled.title">
        <source>Notifications Enabled</source>
        <translation>Notificaciones activadas</translation>
    </message>
    <message id="notification.session_warning.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>Ha usado el %1 de su límite de sesión. %2</translation>
    </message>
    <message id="notification.session_critical.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>Ha usado el %1 de su límite de sesión. %2</translation>
    </message>
    <message id="notification.session_reset.message">
        <source>Your session has reset. Full capacity is available again.</source>
        <translation>Su sesión se ha restablecido. Vuelve a tener toda la capacidad disponible.</translation>
    </message>
    <message id="notification.weekly_warning.message">
        <source>You&apos;ve used %1 of your weekly limit. %2</source>
        <translation>Ha usado el %1 de su límite semanal. %2</translation>
    </message>
    <message id="notification.weekly_critical.message">
        <source>You&apos;ve used %1 of your weekly limit. %2</source>
        <translation>Ha usado el %1 de su límite semanal. %2</translation>
    </message>
    <message id="notification.opus_warning.message">
        <source>You&apos;ve used %1 of your weekly Opus limit. %2</source>
        <translation>Ha usado el %1 de su límite semanal de Opus. %2</translation>
    </message>
    <message id="notification.opus_critical.message">
        <source>You&apos;ve used %1 of your weekly Opus limit. %2</source>
        <translation>Ha usado el %1 de su límite semanal de Opus. %2</translation>
    </message>
    <message id="notification.enabled.message">
        <source>You&apos;ll be notified when your usage reaches the thresholds you set.</source>
        <translation>Recibirá un aviso cuando su uso alcance los umbrales que haya definido.</translation>
    </message>
    <message id="notification.profile_auto_switched.title">
        <source>Profile Switched</source>
        <translation>Perfil cambiado</translation>
    </message>
    <message id="notification.profile_auto_switched.message">
        <source>Switched from %1 to %2.</source>
        <translation>Se cambió de %1 a %2.</translation>
    </message>
    <message id="update.error.unavailable">
        <source>This build of Spendlark cannot install updates.</source>
        <translation>Esta versión de Spendlark no puede instalar actualizaciones.</translation>
    </message>
    <message id="update.error.feed">
        <source>Spendlark could not reach its update server.</source>
        <translation>Spendlark no pudo conectar con su servidor de actualizaciones.</translation>
    </message>
    <message id="update.error.feed_format">
        <source>The update information could not be read.</source>
        <translation>No se pudo leer la información de la actualización.</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>No se pudo descargar la actualización.</translation>
    </message>
    <message id="update.error.signature">
        <source>The update is not signed by Spendlark and was not installed.</source>
        <translation>La actualización no está firmada por Spendlark y no se instaló.</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed.</source>
        <translation>No se pudo instalar la actualización.</translation>
    </message>
    <message id="debug.cleanup.linked_item">
        <source>Linked item</source>
        <translation>Elemento vinculado</translation>
    </message>
    <message id="debug.cleanup.review_title">
        <source>Review artifacts to remove</source>
        <translation>Revisar los restos que se eliminarán</translation>
    </message>
    <message id="debug.cleanup.footnote">
        <source>This cannot be undone. Config files that are edited keep a .bak-sl-reconcile backup alongside the original. Anything you uncheck is recorded in the cleanup log as skipped at your request.</source>
        <translation>Esta acción no se puede deshacer. Los archivos de configuración editados conservan una copia .bak-sl-reconcile junto al original. Todo lo que desmarque se registra en el registro de limpieza como omitido a petición suya.</translation>
    </message>
    <message id="debug.cleanup.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="debug.cleanup.counts">
        <source>%1 found, %2 selected. Nothing has been removed yet — uncheck anything you want to keep.</source>
        <translation>%1 encontrados, %2 seleccionados. Todavía no se ha eliminado nada: desmarque lo que quiera conservar.</translation>
    </message>
    <message id="debug.cleanup.deselect_all">
        <source>Deselect All</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message id="debug.cleanup.select_all">
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message id="debug.cleanup.remove_selected">
        <source>Remove Selected</source>
        <translation>Eliminar selección</translation>
    </message>
    <message id="debug.cleanup.remove_items" numerus="yes">
        <source>Remove %n Item(s)</source>
        <translation>
            <numerusform>Eliminar %n elemento</numerusform>
            <numerusform>Eliminar %n elementos</numerusform>
        </translation>
    </message>
    <message id="debug.cleanup.cleaning">
        <source>Cleaning…</source>
        <translation>Limpiando…</translation>
    </message>
    <message id="debug.cleanup.confirm_title">
        <source>Clean up legacy artifacts?</source>
        <translation>¿Limpiar restos de versiones anteriores?</translation>
    </message>
    <message id="debug.cleanup.confirm_message">
        <source>This removes leftover files, certificates, and configuration from an early build of Spendlark (0.1.7 or earlier). Only continue if you know you need this. This is a destructive operation and cannot be undone. You&apos;ll see exactly what would be removed before anything is deleted.</source>
        <translation>Esto elimina archivos, certificados y configuración que quedaron de una versión temprana de Spendlark (0.1.7 o anterior). Continúe solo si sabe que lo necesita. Es una operación destructiva y no se puede deshacer. Verá exactamente qué se eliminaría antes de borrar nada.</translation>
    </message>
    <message id="debug.cleanup.review">
        <source>Review Artifacts…</source>
        <translation>Revisar restos…</translation>
    </message>
    <message id="debug.title">
        <source>Debug Tools</source>
        <translation>Herramientas de depuración</translation>
    </message>
    <message id="debug.subtitle">
        <source>Inspect database, shipper, proxy, and network activity</source>
        <translation>Inspeccionar la base de datos, el expedidor, el proxy y la actividad de red</translation>
    </message>
    <message id="debug.collect_diagnostics">
        <source>Collect Diagnostics</source>
        <translation>Recopilar diagnóstico</translation>
    </message>
    <message id="debug.collecting">
        <source>Collecting…</source>
        <translation>Recopilando…</translation>
    </message>
    <message id="debug.diagnostics_failed">
        <source>Diagnostics collection failed</source>
        <translation>No se pudo recopilar el diagnóstico</translation>
    </message>
    <message id="debug.db.last_delivery">
        <source>Last Delivery</source>
        <translation>Última entrega</translation>
    </message>
    <message id="debug.db.no_rows">
        <source>No rows in outbox</source>
        <translation>No hay filas en la bandeja de salida</translation>
    </message>
    <message id="debug.db.open">
        <source>Open DB in File Manager</source>
        <translation>Abrir la BD en el gestor de archivos</translation>
    </message>
    <message id="debug.db.loading">
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message id="debug.db.unreachable">
        <source>sl-monitor unreachable</source>
        <translation>sl-monitor no accesible</translation>
    </message>
    <message id="debug.db.col_time">
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message id="debug.db.col_event">
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message id="debug.db.col_trace">
        <source>Trace</source>
        <translation>Traza</translation>
    </message>
    <message id="debug.db.col_size">
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message id="debug.db.col_status">
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message id="debug.db.clean_title">
        <source>Delete delivered rows?</source>
        <translation>¿Eliminar las filas entregadas?</translation>
    </message>
    <message id="debug.db.clean_message">
        <source>Purges rows already shipped (telemetry_events + round_trip_records + shipping_state). Pending/failed rows are kept.</source>
        <translation>Purga las filas ya enviadas (telemetry_events + round_trip_records + shipping_state). Las filas pendientes o fallidas se conservan.</translation>
    </message>
    <message id="debug.db.clean_button">
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message id="debug.db.vacuum_title">
        <source>Vacuum the database?</source>
        <translation>¿Compactar la base de datos?</translation>
    </message>
    <message id="debug.db.vacuum_message">
        <source>Reclaims free space on disk. Safe; may take a moment.</source>
        <translation>Recupera el espacio libre en el disco. Es seguro; puede tardar un momento.</translation>
    </message>
    <message id="debug.db.vacuum_button">
        <source>Vacuum</source>
        <translation>Compactar</translation>
    </message>
    <message id="debug.db.maintenance_failed">
        <source>Maintenance failed</source>
        <translation>Error de mantenimiento</translation>
    </message>
    <message id="debug.never">
        <source>Never</source>
        <translation>Nunca</translation>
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
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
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
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message id="debug.relative.years" numerus="yes">
        <source>%n yr.</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message id="debug.relative.past">
        <source>%1 ago</source>
        <translation>hace %1</translation>
    </message>
    <message id="debug.relative.future">
        <source>in %1</source>
        <translation>dentro de %1</translation>
    </message>
    <message id="debug.bytes.zero">
        <source>Zero KB</source>
        <translation>Cero KB</translation>
    </message>
    <message id="debug.bytes.bytes" numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message id="debug.init.not_started">
        <source>Not started</source>
        <translation>Sin iniciar</translation>
    </message>
    <message id="debug.init.in_progress">
        <source>In progress...</source>
        <translation>En curso…</translation>
    </message>
    <message id="debug.init.summary">
        <source>%1/%2 OK, %3 failed, %4 skipped — completed %5</source>
        <translation>%1/%2 OK, %3 fallidos, %4 omitidos; completado %5</translation>
    </message>
    <message id="debug.init.keychain_note">
        <source>Temporary developer tooling for VM testing (the VM trusts the system CA store). Register in System Trust Store installs the current CA as a root in the system trust store — replacing any copy registered earlier — and asks for administrator authorization every time. Every account on this machine will then trust the certificates this CA signs.</source>
        <translation>Herramienta provisional de desarrollo para pruebas en máquinas virtuales (la VM confía en el almacén de CA del sistema). «Registrar en el almacén de confianza del sistema» instala la CA actual como raíz en el almacén de confianza del sistema —sustituyendo cualquier copia registrada antes— y pide autorización de administrador cada vez. A partir de entonces, todas las cuentas de este equipo confiarán en los certificados que firme esta CA.</translation>
    </message>
    <message id="debug.init.register">
        <source>Register in System Trust Store</source>
        <translation>Registrar en el almacén de confianza</translation>
    </message>
    <message id="debug.init.keychain_title">
        <source>System Trust Store CA (VM testing)</source>
        <translation>CA en el almacén de confianza del sistema (pruebas en VM)</translation>
    </message>
    <message id="debug.init.pending">
        <source>Pending</source>
        <translation>Pendiente</translation>
    </message>
    <message id="debug.init.ca_present">
        <source>Current CA is trusted as a root in the system trust store</source>
        <translation>La CA actual es de confianza como raíz en el almacén de confianza del sistema</translation>
    </message>
    <message id="debug.init.ca_absent">
        <source>Current CA is not in the system trust store</source>
        <translation>La CA actual no está en el almacén de confianza del sistema</translation>
    </message>
    <message id="debug.init.keychain_alert">
        <source>System trust store</source>
        <translation>Almacén de confianza del sistema</translation>
    </message>
    <message id="debug.history.open">
        <source>Open in File Manager</source>
        <translation>Abrir en el gestor de archivos</translation>
    </message>
    <message id="debug.history.empty">
        <source>No history recorded yet</source>
        <translation>Todavía no hay historial registrado</translation>
    </message>
    <message id="debug.history.loading">
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message id="debug.history.col_version">
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message id="debug.history.col_source">
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message id="debug.history.col_date">
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message id="debug.ne.stream_logs">
        <source>Stream NE logs with:</source>
        <translation>Seguir los registros de la extensión con:</translation>
    </message>
    <message id="debug.logging_duration">
        <source>Logging Duration</source>
        <translation>Duración del registro</translation>
    </message>
    <message id="debug.start_logging">
        <source>Start Logging</source>
        <translation>Iniciar registro</translation>
    </message>
    <message id="debug.stop_logging">
        <source>Stop Logging</source>
        <translation>Detener registro</translation>
    </message>
    <message id="debug.clear_logs">
        <source>Clear Logs</source>
        <translation>Borrar registros</translation>
    </message>
    <message id="debug.network_logger">
        <source>Network Logger</source>
        <translation>Registro de red</translation>
    </message>
    <message id="debug.network_logger_desc">
        <source>Capture the app&apos;s own HTTP requests for a limited time. Credentials are masked.</source>
        <translation>Captura las solicitudes HTTP propias de la aplicación durante un tiempo limitado. Las credenciales se enmascaran.</translation>
    </message>
    <message id="debug.no_requests">
        <source>No requests captured yet</source>
        <translation>Todavía no se han capturado solicitudes</translation>
    </message>
    <message id="debug.captured_requests">
        <source>Captured Requests</source>
        <translation>Solicitudes capturadas</translation>
    </message>
    <message id="debug.logging_active">
        <source>Logging Active</source>
        <translation>Registro activo</translation>
    </message>
    <message id="debug.logging_inactive">
        <source>Logging Inactive</source>
        <translation>Registro inactivo</translation>
    </message>
    <message id="debug.requests_logged" numerus="yes">
        <source>%n request(s) logged</source>
        <translation>
            <numerusform>%n solicitud registrada</numerusform>
            <numerusform>%n solicitudes registradas</numerusform>
        </translation>
    </message>
    <message id="debug.stops_in">
        <source>Stops in %1</source>
        <translation>Se detiene en %1</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="debug.clear_all_logs">
        <source>Clear All Logs?</source>
        <translation>¿Borrar todos los registros?</translation>
    </message>
    <message id="debug.clear_logs_message">
        <source>This removes every captured request. A running capture goes on.</source>
        <translation>Esto elimina todas las solicitudes capturadas. Una captura en curso continúa.</translation>
    </message>
    <message id="debug.proxy.no_env">
        <source>No environment variables set</source>
        <translation>No hay variables de entorno definidas</translation>
    </message>
    <message id="debug.proxy.env_subtitle">
        <source>Active user-session environment variables</source>
        <translation>Variables de entorno activas de la sesión del usuario</translation>
    </message>
    <message id="debug.proxy.no_log">
        <source>No log output</source>
        <translation>Sin salida de registro</translation>
    </message>
    <message id="debug.proxy.open_log">
        <source>Open Log in File Manager</source>
        <translation>Abrir el registro en el gestor de archivos</translation>
    </message>
    <message id="debug.proxy.not_set">
        <source>not set</source>
        <translation>no definida</translation>
    </message>
    <message id="debug.proxy.restart_failed">
        <source>Restart failed</source>
        <translation>Error al reiniciar</translation>
    </message>
    <message id="debug.shipper.retry_failed">
        <source>Retry failed</source>
        <translation>Error al reintentar</translation>
    </message>
    <message id="debug.close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="debug.request_details">
        <source>Request Details</source>
        <translation>Detalles de la solicitud</translation>
    </message>
    <message id="debug.url">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="debug.method">
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message id="debug.status_code">
        <source>Status Code</source>
        <translation>Código de estado</translation>
    </message>
    <message id="debug.duration">
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message id="debug.duration_seconds">
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message id="debug.timestamp">
        <source>Timestamp</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message id="debug.basic_information">
        <source>Basic Information</source>
        <translation>Información básica</translation>
    </message>
    <message id="debug.request_body">
        <source>Request Body</source>
        <translation>Cuerpo de la solicitud</translation>
    </message>
    <message id="debug.full_size">
        <source>Full size: %1</source>
        <translation>Tamaño completo: %1</translation>
    </message>
    <message id="debug.response_preview">
        <source>Response Preview</source>
        <translation>Vista previa de la respuesta</translation>
    </message>
    <message id="debug.error">
        <source>Error</source>
        <translation>Error</translation>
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
        <translation>Todavía no hay historial de sesiones</translation>
    </message>
    <message id="history.empty.weekly_title">
        <source>No weekly history yet</source>
        <translation>Todavía no hay historial semanal</translation>
    </message>
    <message id="history.empty.billing_title">
        <source>No billing history yet</source>
        <translation>Todavía no hay historial de facturación</translation>
    </message>
    <message id="history.empty.session_description">
        <source>A sample is kept each time a five-hour session resets.</source>
        <translation>Se guarda una muestra cada vez que se restablece una sesión de cinco horas.</translation>
    </message>
    <message id="history.empty.weekly_description">
        <source>A sample is kept each time the weekly window resets.</source>
        <translation>Se guarda una muestra cada vez que se restablece la ventana semanal.</translation>
    </message>
    <message id="history.empty.billing_description">
        <source>A sample is kept each time an API billing cycle ends.</source>
        <translation>Se guarda una muestra cada vez que termina un ciclo de facturación de la API.</translation>
    </message>
    <message id="history.chart.billing_title">
        <source>API spend per billing cycle</source>
        <translation>Gasto de API por ciclo de facturación</translation>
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
        <translation>Modo de visualización</translation>
    </message>
    <message id="ui.icon_style">
        <source>Icon Style</source>
        <translation>Estilo de icono</translation>
    </message>
    <message id="metric.show_countdown">
        <source>Show countdown</source>
        <translation>Mostrar cuenta atrás</translation>
    </message>
    <message id="metric.countdown_description">
        <source>Show the time until the next session next to the icon</source>
        <translation>Mostrar el tiempo hasta la próxima sesión junto al icono</translation>
    </message>
    <message id="multiprofile.active_badge">
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message id="feedback.role_developer">
        <source>Developer</source>
        <translation>Desarrollador/a</translation>
    </message>
    <message id="feedback.role_designer">
        <source>Designer</source>
        <translation>Diseñador/a</translation>
    </message>
    <message id="feedback.role_manager">
        <source>Manager</source>
        <translation>Responsable de equipo</translation>
    </message>
    <message id="feedback.role_student">
        <source>Student</source>
        <translation>Estudiante</translation>
    </message>
    <message id="feedback.role_researcher">
        <source>Researcher</source>
        <translation>Investigador/a</translation>
    </message>
    <message id="feedback.role_other">
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message id="feedback.title">
        <source>Share your feedback</source>
        <translation>Comparta su opinión</translation>
    </message>
    <message id="feedback.subtitle">
        <source>Tell us who you are and how Spendlark works for you.</source>
        <translation>Cuéntenos quién es y cómo le funciona Spendlark.</translation>
    </message>
    <message id="feedback.name_placeholder">
        <source>Your name</source>
        <translation>Su nombre</translation>
    </message>
    <message id="feedback.title_label">
        <source>I am a</source>
        <translation>Soy</translation>
    </message>
    <message id="feedback.contact_placeholder">
        <source>Email or other contact</source>
        <translation>Correo electrónico u otro contacto</translation>
    </message>
    <message id="feedback.message_placeholder">
        <source>Anything you would like to tell us (optional)</source>
        <translation>Cualquier cosa que quiera contarnos (opcional)</translation>
    </message>
    <message id="feedback.remind_later">
        <source>Remind Me Later</source>
        <translation>Recordármelo más tarde</translation>
    </message>
    <message id="feedback.submit">
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message id="feedback.never_show">
        <source>Don&apos;t ask again</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message id="feedback.thanks">
        <source>Thank you for your feedback!</source>
        <translation>¡Gracias por su opinión!</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="feedback.submitting">
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message id="github.enjoy_app">
        <source>Enjoying Spendlark?</source>
        <translation>¿Le gusta Spendlark?</translation>
    </message>
    <message id="github.star_description">
        <source>A star on GitHub helps others find the project.</source>
        <translation>Una estrella en GitHub ayuda a otras personas a encontrar el proyecto.</translation>
    </message>
    <message id="github.maybe_later">
        <source>Maybe Later</source>
        <translation>Quizá más tarde</translation>
    </message>
    <message id="github.star_button">
        <source>Star on GitHub</source>
        <translation>Dar una estrella</translation>
    </message>
    <message id="github.never_show">
        <source>Don&apos;t show again</source>
        <translation>No volver a mostrar</translation>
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
        <translation>Cuenta de CLI</translation>
    </message>
    <message id="section.appearance_title">
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message id="section.general_title">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="section.identity_title">
        <source>Identity</source>
        <translation>Identidad</translation>
    </message>
    <message id="section.history_title">
        <source>Usage History</source>
        <translation>Historial de uso</translation>
    </message>
    <message id="section.app_settings_title">
        <source>App Settings</source>
        <translation>Ajustes de la app</translation>
    </message>
    <message id="section.manage_profiles_title">
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message id="language.title">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settings.claude_cli">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="section.shortcuts_title">
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message id="settings.updates">
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message id="section.mobile_app_title">
        <source>Mobile App</source>
        <translation>App móvil</translation>
    </message>
    <message id="section.popover_title">
        <source>Popover</source>
        <translation>Panel</translation>
    </message>
    <message id="section.debug_title">
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
    <message id="settings.about">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="section.claudeai_desc">
        <source>Claude.ai session key and organization</source>
        <translation>Clave de sesión y organización de Claude.ai</translation>
    </message>
    <message id="section.api_console_desc">
        <source>Anthropic Console billing and API keys</source>
        <translation>Facturación y claves de API de Anthropic Console</translation>
    </message>
    <message id="section.cli_account_desc">
        <source>Claude Code command-line account</source>
        <translation>Cuenta de la herramienta de línea de comandos Claude Code</translation>
    </message>
    <message id="section.appearance_desc">
        <source>Tray icons and styles</source>
        <translation>Iconos y estilos del área de notificación</translation>
    </message>
    <message id="section.general_desc">
        <source>Refresh, notifications and daily budget</source>
        <translation>Actualización, notificaciones y presupuesto diario</translation>
    </message>
    <message id="section.identity_desc">
        <source>Your name and department for attribution</source>
        <translation>Su nombre y departamento para la atribución de costes</translation>
    </message>
    <message id="section.history_desc">
        <source>Usage history charts and export</source>
        <translation>Gráficos y exportación del historial de uso</translation>
    </message>
    <message id="section.app_settings_desc">
        <source>Launch at login, network extension and monitor</source>
        <translation>Apertura al iniciar sesión, extensión de red y monitor</translation>
    </message>
    <message id="section.manage_profiles_desc">
        <source>Create, switch and manage profiles</source>
        <translation>Crear, cambiar y gestionar perfiles</translation>
    </message>
    <message id="language.subtitle">
        <source>Choose the app&apos;s language</source>
        <translation>Elegir el idioma de la aplicación</translation>
    </message>
    <message id="settings.claude_cli.description">
        <source>Status line for the Claude Code command-line tool</source>
        <translation>Línea de estado para la herramienta de línea de comandos Claude Code</translation>
    </message>
    <message id="section.shortcuts_desc">
        <source>Global keyboard shortcuts</source>
        <translation>Atajos de teclado globales</translation>
    </message>
    <message id="settings.updates.description">
        <source>Check for and install updates</source>
        <translation>Buscar e instalar actualizaciones</translation>
    </message>
    <message id="section.mobile_app_desc">
        <source>Get Spendlark on your phone</source>
        <translation>Spendlark en su teléfono</translation>
    </message>
    <message id="section.popover_desc">
        <source>Popover time display and format</source>
        <translation>Visualización y formato de la hora en el panel</translation>
    </message>
    <message id="section.debug_desc">
        <source>Diagnostics, logs and maintenance</source>
        <translation>Diagnóstico, registros y mantenimiento</translation>
    </message>
    <message id="settings.about.description">
        <source>Version, contributors and links</source>
        <translation>Versión, colaboradores y enlaces</translation>
    </message>
    <message id="sidebar.card.configured">
        <source>%1, configured</source>
        <translation>%1, configurado</translation>
    </message>
    <message id="sidebar.card.missing">
        <source>%1, missing</source>
        <translation>%1, falta</translation>
    </message>
    <message id="section.active_profile">
        <source>Active Profile</source>
        <translation>Perfil activo</translation>
    </message>
    <message id="section.credentials">
        <source>Credentials</source>
        <translation>Credenciales</translation>
    </message>
    <message id="section.settings">
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message id="section.app">
        <source>App</source>
        <translation>Aplicación</translation>
    </message>
    <message id="settings.version_format">
        <source>v%1</source>
        <translation>v%1</translation>
    </message>
    <message id="common.quit">
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message id="shortcuts.recording">
        <source>Recording…</source>
        <translation>Grabando…</translation>
    </message>
    <message id="shortcuts.record">
        <source>Record Shortcut</source>
        <translation>Grabar atajo</translation>
    </message>
    <message id="shortcuts.clear">
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message id="shortcuts.field_name">
        <source>Shortcut: %1</source>
        <translation>Atajo: %1</translation>
    </message>
    <message id="window.close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="window.minimize">
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message id="window.zoom">
        <source>Zoom</source>
        <translation>Ampliar</translation>
    </message>
    <message id="update.window.checking">
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message id="update.window.available.title">
        <source>A new version of Spendlark is available</source>
        <translation>Hay una nueva versión de Spendlark disponible</translation>
    </message>
    <message id="update.window.available.detail">
        <source>Spendlark %1 is available. You have %2.</source>
        <translation>Spendlark %1 está disponible. Tiene la versión %2.</translation>
    </message>
    <message id="update.window.downloading">
        <source>Downloading Spendlark %1…</source>
        <translation>Descargando Spendlark %1…</translation>
    </message>
    <message id="update.window.verifying">
        <source>Checking the update&apos;s signature…</source>
        <translation>Comprobando la firma de la actualización…</translation>
    </message>
    <message id="update.window.installing">
        <source>Installing Spendlark %1…</source>
        <translation>Instalando Spendlark %1…</translation>
    </message>
    <message id="update.window.installing.detail">
        <source>Enter your password if the system asks for it.</source>
        <translation>Introduzca su contraseña si el sistema se la pide.</translation>
    </message>
    <message id="update.window.relaunching">
        <source>Restarting Spendlark…</source>
        <translation>Reiniciando Spendlark…</translation>
    </message>
    <message id="update.window.up_to_date.title">
        <source>You&apos;re up to date</source>
        <translation>Está al día</translation>
    </message>
    <message id="update.window.up_to_date.detail">
        <source>Spendlark %1 is the newest version available.</source>
        <translation>Spendlark %1 es la versión más reciente disponible.</translation>
    </message>
    <message id="update.window.failed.title">
        <source>Update failed</source>
        <translation>Error en la actualización</translation>
    </message>
    <message id="update.window.title">
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message id="update.window.install_and_relaunch">
        <source>Install and Relaunch</source>
        <translation>Instalar y reiniciar</translation>
    </message>
    <message id="update.window.later">
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message id="update.window.ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="cert_health.detail.untrusted">
        <source>Your computer is waiting for you to trust Spendlark&apos;s certificate. Without it, Spendlark can&apos;t capture your AI telemetry.</source>
        <translation>Su equipo está esperando a que confíe en el certificado de Spendlark. Sin él, Spendlark no puede capturar su telemetría de IA.</translation>
    </message>
    <message id="cert_health.detail.missing">
        <source>Spendlark&apos;s security certificate is missing from this computer. Recreating it takes a few seconds.</source>
        <translation>Falta el certificado de seguridad de Spendlark en este equipo. Volver a crearlo tarda unos segundos.</translation>
    </message>
    <message id="cert_health.detail.key_unreadable">
        <source>Your keyring is locked, so Spendlark can&apos;t reach its certificate. Unlock your keyring, then try again.</source>
        <translation>Su depósito de claves está bloqueado, por lo que Spendlark no puede acceder a su certificado. Desbloquee el depósito de claves e inténtelo de nuevo.</translation>
    </message>
    <message id="cert_health.hint.approve">
        <source>You may be asked for your keyring password.</source>
        <translation>Es posible que se le pida la contraseña de su depósito de claves.</translation>
    </message>
    <message id="cert_health.hint.key_unreadable">
        <source>You&apos;ll be asked for your keyring password, usually the same as your login password.</source>
        <translation>Se le pedirá la contraseña de su depósito de claves, normalmente la misma que la de inicio de sesión.</translation>
    </message>
    <message id="cert_health.button.untrusted">
        <source>Approve Certificate…</source>
        <translation>Aprobar certificado…</translation>
    </message>
    <message id="cert_health.button.missing">
        <source>Set Up Certificate…</source>
        <translation>Configurar certificado…</translation>
    </message>
    <message id="cert_health.button.key_unreadable">
        <source>Unlock Keyring…</source>
        <translation>Desbloquear depósito de claves…</translation>
    </message>
    <message id="cert_health.progress.untrusted">
        <source>Approving…</source>
        <translation>Aprobando…</translation>
    </message>
    <message id="cert_health.progress.missing">
        <source>Setting Up…</source>
        <translation>Configurando…</translation>
    </message>
    <message id="cert_health.progress.key_unreadable">
        <source>Unlocking…</source>
        <translation>Desbloqueando…</translation>
    </message>
    <message id="cert_health.outcome.failed">
        <source>Setup couldn&apos;t finish: %1</source>
        <translation>No se pudo completar la configuración: %1</translation>
    </message>
    <message id="cert_health.outcome.still_locked">
        <source>Your keyring is still locked. Unlock it when the password prompt appears, then try again.</source>
        <translation>Su depósito de claves sigue bloqueado. Desbloquéelo cuando aparezca la petición de contraseña e inténtelo de nuevo.</translation>
    </message>
    <message id="cert_health.outcome.still_unhealthy">
        <source>Setup didn&apos;t take effect. Try restarting your computer, then contact your IT team if telemetry still isn&apos;t captured.</source>
        <translation>La configuración no surtió efecto. Pruebe a reiniciar el equipo y, si la telemetría sigue sin capturarse, póngase en contacto con su equipo de TI.</translation>
    </message>
    <message id="cert_health.outcome.deferred">
        <source>Your keyring is still locked, so setup couldn&apos;t finish. Unlock it and try again.</source>
        <translation>Su depósito de claves sigue bloqueado, por lo que no se pudo completar la configuración. Desbloquéelo e inténtelo de nuevo.</translation>
    </message>
    <message id="cert_health.title.broken">
        <source>AI telemetry isn&apos;t being captured</source>
        <translation>No se está capturando la telemetría de IA</translation>
    </message>
    <message id="cert_health.title.resolved">
        <source>AI telemetry is being captured again</source>
        <translation>La telemetría de IA vuelve a capturarse</translation>
    </message>
    <message id="cert_health.outcome.recovered">
        <source>Restart your AI sessions (Claude Code, Cursor, and similar tools). If telemetry still isn&apos;t captured, restart your computer.</source>
        <translation>Reinicie sus sesiones de IA (Claude Code, Cursor y herramientas similares). Si la telemetría sigue sin capturarse, reinicie el equipo.</translation>
    </message>
    <message id="popover.percent">
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message id="popover.a11y.level_safe">
        <source>on track</source>
        <translation>dentro de lo previsto</translation>
    </message>
    <message id="popover.a11y.level_moderate">
        <source>running high</source>
        <translation>elevado</translation>
    </message>
    <message id="popover.a11y.level_critical">
        <source>critical</source>
        <translation>crítico</translation>
    </message>
    <message id="popover.a11y.no_figure">
        <source>%1, no figure</source>
        <translation>%1, sin datos</translation>
    </message>
    <message id="popover.a11y.left">
        <source>%1, %2% left</source>
        <translation>%1, %2 % restante</translation>
    </message>
    <message id="popover.a11y.used">
        <source>%1, %2% used</source>
        <translation>%1, %2 % usado</translation>
    </message>
    <message id="popover.spend.requests" numerus="yes">
        <source>%n request(s)</source>
        <translation>
            <numerusform>%n solicitud</numerusform>
            <numerusform>%n solicitudes</numerusform>
        </translation>
    </message>
    <message id="popover.spend.this_month">
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message id="popover.spend.count">
        <source>%1x</source>
        <translation>%1×</translation>
    </message>
    <message id="popover.spend.in">
        <source>In:</source>
        <translation>Entr.:</translation>
    </message>
    <message id="popover.spend.out">
        <source>Out:</source>
        <translation>Sal.:</translation>
    </message>
    <message id="popover.spend.cache">
        <source>Cache:</source>
        <translation>Caché:</translation>
    </message>
    <message id="popover.spend.percent_of">
        <source>%1% of %2</source>
        <translation>%1 % de %2</translation>
    </message>
    <message id="menubar.resets_time">
        <source>Resets %1</source>
        <translation>Se restablece: %1</translation>
    </message>
    <message id="menubar.resets_in">
        <source>Resets in %1</source>
        <translation>Se restablece en %1</translation>
    </message>
    <message id="menubar.resets_both">
        <source>Resets in %1 (%2)</source>
        <translation>Se restablece en %1 (%2)</translation>
    </message>
    <message id="menubar.api_credits">
        <source>API Credits</source>
        <translation>Créditos de API</translation>
    </message>
    <message id="menubar.anthropic_console">
        <source>Anthropic Console</source>
        <translation>Anthropic Console</translation>
    </message>
    <message id="popover.api_cost.title">
        <source>API Cost</source>
        <translation>Coste de API</translation>
    </message>
    <message id="popover.api_cost.subtitle">
        <source>This Month</source>
        <translation>Este mes</translation>
    </message>
    <message id="popover.chatgpt.credits">
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message id="popover.chatgpt.no_limit">
        <source>no spending limit set</source>
        <translation>sin límite de gasto definido</translation>
    </message>
    <message id="popover.chatgpt.remaining">
        <source>credits remaining</source>
        <translation>créditos restantes</translation>
    </message>
    <message id="popover.chatgpt.spend_limit_reached">
        <source>Workspace spend limit reached</source>
        <translation>Límite de gasto del espacio de trabajo alcanzado</translation>
    </message>
    <message id="popover.chatgpt.overage_reached">
        <source>Overage limit reached</source>
        <translation>Límite de excedente alcanzado</translation>
    </message>
    <message id="popover.spend.days_title">
        <source>Day&apos;s Spend</source>
        <translation>Gasto del día</translation>
    </message>
    <message id="popover.spend.api_key_title">
        <source>API Key Spend</source>
        <translation>Gasto por clave</translation>
    </message>
    <message id="popover.spend.monthly_title">
        <source>Monthly Spend</source>
        <translation>Gasto mensual</translation>
    </message>
    <message id="popover.spend.resets_monthly">
        <source>resets monthly</source>
        <translation>se restablece cada mes</translation>
    </message>
    <message id="popover.spend.enterprise_title">
        <source>Enterprise Spend</source>
        <translation>Gasto Enterprise</translation>
    </message>
    <message id="popover.spend.org_wide">
        <source>org-wide</source>
        <translation>toda la organización</translation>
    </message>
    <message id="popover.spend.credit_balance">
        <source>Credit Balance</source>
        <translation>Saldo de créditos</translation>
    </message>
    <message id="menubar.session_usage">
        <source>Session Usage</source>
        <translation>Uso de la sesión</translation>
    </message>
    <message id="menubar.5_hour_window">
        <source>5-hour window</source>
        <translation>Ventana de 5 horas</translation>
    </message>
    <message id="menubar.weekly">
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message id="menubar.all_models">
        <source>All Models</source>
        <translation>Todos los modelos</translation>
    </message>
    <message id="menubar.opus_usage">
        <source>Opus Usage</source>
        <translation>Uso de Opus</translation>
    </message>
    <message id="menubar.sonnet_usage">
        <source>Sonnet Usage</source>
        <translation>Uso de Sonnet</translation>
    </message>
    <message id="popover.chatgpt.session">
        <source>ChatGPT Session</source>
        <translation>Sesión de ChatGPT</translation>
    </message>
    <message id="popover.chatgpt.weekly">
        <source>ChatGPT Weekly</source>
        <translation>ChatGPT semanal</translation>
    </message>
    <message id="popover.api_cost.chart">
        <source>Cost per day</source>
        <translation>Coste por día</translation>
    </message>
    <message id="popover.a11y.expanded">
        <source>expanded</source>
        <translation>desplegado</translation>
    </message>
    <message id="popover.a11y.collapsed">
        <source>collapsed</source>
        <translation>plegado</translation>
    </message>
    <message id="popover.spend.active_keys">
        <source>Active Keys</source>
        <translation>Claves activas</translation>
    </message>
    <message id="popover.dashboard">
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message id="popover.a11y.profile_switcher">
        <source>Profile: %1</source>
        <translation>Perfil: %1</translation>
    </message>
    <message id="popover.manage_profiles">
        <source>Manage Profiles…</source>
        <translation>Gestionar perfiles…</translation>
    </message>
    <message id="popover.header.refresh">
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message id="popover.header.settings">
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message id="popover.a11y.service_status">
        <source>%1 status: %2</source>
        <translation>Estado de %1: %2</translation>
    </message>
    <message id="popover.cert.dismiss">
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message id="popover.a11y.viewed_profile">
        <source>Showing %1</source>
        <translation>Mostrando %1</translation>
    </message>
    <message id="popover.active">
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message id="popover.empty_state.no_credentials.title">
        <source>No credentials yet</source>
        <translation>Todavía no hay credenciales</translation>
    </message>
    <message id="popover.empty_state.no_credentials.message">
        <source>Add a Claude session key, a Console key or a ChatGPT sign-in in Settings to see your usage here.</source>
        <translation>Añada una clave de sesión de Claude, una clave de Console o un inicio de sesión de ChatGPT en la configuración para ver aquí su uso.</translation>
    </message>
    <message id="popover.banner.proxy_startup_failed">
        <source>The telemetry monitor failed to start. Open Settings for details.</source>
        <translation>No se pudo iniciar el monitor de telemetría. Abra la configuración para ver los detalles.</translation>
    </message>
    <message id="popover.banner.session_expired">
        <source>Session expired — reconnect in Settings</source>
        <translation>Sesión caducada: vuelva a conectarse en la configuración</translation>
    </message>
    <message id="popover.banner.unreachable">
        <source>Can&apos;t reach Anthropic — will retry</source>
        <translation>No se puede conectar con Anthropic: se volverá a intentar</translation>
    </message>
    <message id="popover.banner.updated_ago" numerus="yes">
        <source>Last updated %n min ago</source>
        <translation>
            <numerusform>Actualizado hace %n min</numerusform>
            <numerusform>Actualizado hace %n min</numerusform>
        </translation>
    </message>
    <message id="popover.no_profile">
        <source>No Profile</source>
        <translation>Sin perfil</translation>
    </message>
    <message id="popover.status.operational">
        <source>operational</source>
        <translation>operativo</translation>
    </message>
    <message id="popover.status.minor">
        <source>minor issues</source>
        <translation>incidencias menores</translation>
    </message>
    <message id="popover.status.major">
        <source>major outage</source>
        <translation>interrupción grave</translation>
    </message>
    <message id="popover.status.critical">
        <source>critical outage</source>
        <translation>interrupción crítica</translation>
    </message>
    <message id="popover.status.unknown">
        <source>status unknown</source>
        <translation>estado desconocido</translation>
    </message>
    <message id="popover.status.degraded">
        <source>degraded</source>
        <translation>degradado</translation>
    </message>
    <message id="popover.status.downtime">
        <source>down</source>
        <translation>caído</translation>
    </message>
    <message id="popover.status.maintenance">
        <source>under maintenance</source>
        <translation>en mantenimiento</translation>
    </message>
    <message id="popover.monitor.bypass_active">
        <source>Bypass active — telemetry paused</source>
        <translation>Omisión activa: telemetría en pausa</translation>
    </message>
    <message id="popover.monitor.unhealthy">
        <source>Monitor unhealthy — failing open</source>
        <translation>Monitor con fallos: el tráfico pasa directamente</translation>
    </message>
    <message id="popover.monitor.foreign_interceptor">
        <source>A network extension is redirecting AI traffic — telemetry paused</source>
        <translation>Una extensión de red está redirigiendo el tráfico de IA: telemetría en pausa</translation>
    </message>
    <message id="popover.monitor.foreign_interceptor_help">
        <source>Another network extension is inspecting AI traffic ahead of Spendlark, so telemetry is paused. Ask your administrator to order Spendlark ahead of it through your organisation&apos;s policy, or contact Spendlark support.</source>
        <translation>Otra extensión de red inspecciona el tráfico de IA antes que Spendlark, por lo que la telemetría está en pausa. Pida a su administrador que coloque Spendlark por delante mediante la directiva de su organización, o póngase en contacto con el soporte de Spendlark.</translation>
    </message>
    <message id="popover.monitor.healthy">
        <source>Monitor healthy</source>
        <translation>Monitor en buen estado</translation>
    </message>
    <message id="popover.monitor.checking">
        <source>Checking monitor…</source>
        <translation>Comprobando el monitor…</translation>
    </message>
    <message id="popover.bypass.resume">
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message id="popover.bypass.bypass">
        <source>Bypass</source>
        <translation>Omitir</translation>
    </message>
    <message id="popover.bypass.resume_help">
        <source>Resume telemetry collection</source>
        <translation>Reanudar la recopilación de telemetría</translation>
    </message>
    <message id="popover.bypass.pause_help">
        <source>Pause telemetry — pass all traffic through directly</source>
        <translation>Pausar la telemetría: dejar pasar todo el tráfico directamente</translation>
    </message>
    <message id="app.name">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="about.version">
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message id="about.check_updates">
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message id="about.links">
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message id="about.star_github">
        <source>Star on GitHub</source>
        <translation>Dar una estrella en GitHub</translation>
    </message>
    <message id="about.report_issue">
        <source>Report an Issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message id="about.send_feedback">
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message id="about.run_setup_wizard">
        <source>Run Setup Wizard</source>
        <translation>Ejecutar el asistente de configuración</translation>
    </message>
    <message id="about.reset_app_data">
        <source>Reset App Data</source>
        <translation>Restablecer datos de la app</translation>
    </message>
    <message id="about.contributors">
        <source>Contributors (%1)</source>
        <translation>Colaboradores (%1)</translation>
    </message>
    <message id="about.contributors_loading">
        <source>Loading contributors…</source>
        <translation>Cargando colaboradores…</translation>
    </message>
    <message id="about.contributors_failed">
        <source>Could not load contributors.</source>
        <translation>No se pudieron cargar los colaboradores.</translation>
    </message>
    <message id="common.retry">
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message id="about.reset_confirm">
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message id="about.reset_confirmation_title">
        <source>Reset all app data?</source>
        <translation>¿Restablecer todos los datos de la app?</translation>
    </message>
    <message id="about.reset_confirmation_message">
        <source>All settings and profiles are removed and Spendlark quits. Saved keys in the keyring are kept.</source>
        <translation>Se eliminan todos los ajustes y perfiles y Spendlark se cierra. Las claves guardadas en el depósito de claves se conservan.</translation>
    </message>
    <message id="settings.managed_note">
        <source>This setting is managed by your organization and cannot be changed.</source>
        <translation>Este ajuste lo gestiona su organización y no se puede cambiar.</translation>
    </message>
    <message id="appsettings.healthy">
        <source>Healthy</source>
        <translation>En buen estado</translation>
    </message>
    <message id="appsettings.unhealthy" numerus="yes">
        <source>Unhealthy (%n failure(s))</source>
        <translation>
            <numerusform>Con problemas (%n fallo)</numerusform>
            <numerusform>Con problemas (%n fallos)</numerusform>
        </translation>
    </message>
    <message id="appsettings.last_seen">
        <source>Last seen: %1</source>
        <translation>Última señal: %1</translation>
    </message>
    <message id="appsettings.enabled_by_installer">
        <source>Enabled by installer</source>
        <translation>Activado por el instalador</translation>
    </message>
    <message id="general.launch_at_login">
        <source>Launch at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message id="general.launch_at_login.description">
        <source>Start Spendlark when you log in</source>
        <translation>Iniciar Spendlark cuando inicie sesión</translation>
    </message>
    <message id="appsettings.launch_failed">
        <source>Failed to set Launch at Login</source>
        <translation>No se pudo configurar la apertura al iniciar sesión</translation>
    </message>
    <message id="appsettings.install_extension">
        <source>Install Network Extension</source>
        <translation>Instalar la extensión de red</translation>
    </message>
    <message id="appsettings.extension_approval">
        <source>Approve the administrator password prompt to finish installing the extension.</source>
        <translation>Acepte la petición de contraseña de administrador para terminar de instalar la extensión.</translation>
    </message>
    <message id="appsettings.retry">
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message id="appsettings.extension_failed">
        <source>Extension failed to load. Check its service with: systemctl status com.spendlark.Proxy.network-extension@%1.service</source>
        <translation>No se pudo cargar la extensión. Compruebe su servicio con: systemctl status com.spendlark.Proxy.network-extension@%1.service</translation>
    </message>
    <message id="general.watchdog_inactive">
        <source>The monitor is not being watched yet.</source>
        <translation>El monitor todavía no está vigilado.</translation>
    </message>
    <message id="error.generic">
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message id="claudecode.preview_no_components">
        <source>No components selected</source>
        <translation>No hay componentes seleccionados</translation>
    </message>
    <message id="claudecode.error_no_components">
        <source>Select at least one component to show.</source>
        <translation>Seleccione al menos un componente para mostrar.</translation>
    </message>
    <message id="claudecode.error_no_sessionkey">
        <source>The active profile needs a valid Claude session key.</source>
        <translation>El perfil activo necesita una clave de sesión de Claude válida.</translation>
    </message>
    <message id="claudecode.success_applied">
        <source>Status line applied. Restart Claude Code to see it.</source>
        <translation>Línea de estado aplicada. Reinicie Claude Code para verla.</translation>
    </message>
    <message id="claudecode.success_disabled">
        <source>Status line turned off.</source>
        <translation>Línea de estado desactivada.</translation>
    </message>
    <message id="claudecode.title">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="claudecode.subtitle">
        <source>Show your usage in the Claude Code status line</source>
        <translation>Mostrar su uso en la línea de estado de Claude Code</translation>
    </message>
    <message id="claudecode.preview_label">
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message id="ui.updates_realtime">
        <source>Updates in real time</source>
        <translation>Se actualiza en tiempo real</translation>
    </message>
    <message id="claudecode.preview_description">
        <source>A sample of what Claude Code will show with these components.</source>
        <translation>Una muestra de lo que Claude Code mostrará con estos componentes.</translation>
    </message>
    <message id="claudecode.component_directory">
        <source>Directory</source>
        <translation>Directorio</translation>
    </message>
    <message id="claudecode.component_branch">
        <source>Git branch</source>
        <translation>Rama de Git</translation>
    </message>
    <message id="claudecode.component_model">
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message id="claudecode.component_profile">
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message id="claudecode.component_context">
        <source>Context window</source>
        <translation>Ventana de contexto</translation>
    </message>
    <message id="claudecode.component_context_tokens">
        <source>As tokens</source>
        <translation>En tokens</translation>
    </message>
    <message id="claudecode.context_info">
        <source>Show the context fill as a token count instead of a percentage</source>
        <translation>Mostrar el llenado del contexto como número de tokens en lugar de porcentaje</translation>
    </message>
    <message id="claudecode.component_usage">
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message id="claudecode.component_progressbar">
        <source>Progress bar</source>
        <translation>Barra de progreso</translation>
    </message>
    <message id="claudecode.component_resettime">
        <source>Reset time</source>
        <translation>Hora de restablecimiento</translation>
    </message>
    <message id="claudecode.button_apply">
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message id="claudecode.button_reset">
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message id="claudecode.requirement_sessionkey">
        <source>Requires a Claude session key in the active profile.</source>
        <translation>Requiere una clave de sesión de Claude en el perfil activo.</translation>
    </message>
    <message id="claudecode.requirement_restart">
        <source>Restart Claude Code after applying.</source>
        <translation>Reinicie Claude Code después de aplicar.</translation>
    </message>
    <message id="ui.display_components">
        <source>Display components</source>
        <translation>Componentes mostrados</translation>
    </message>
    <message id="language.select_language">
        <source>Select language</source>
        <translation>Seleccionar idioma</translation>
    </message>
    <message id="general.language.restart_note">
        <source>The new language applies after Spendlark restarts.</source>
        <translation>El nuevo idioma se aplica después de reiniciar Spendlark.</translation>
    </message>
    <message id="language.restart_now">
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message id="language.restart_later">
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message id="language.restart_required">
        <source>Restart required</source>
        <translation>Es necesario reiniciar</translation>
    </message>
    <message id="language.restart_message">
        <source>Spendlark needs to restart to use the new language.</source>
        <translation>Spendlark tiene que reiniciarse para usar el nuevo idioma.</translation>
    </message>
    <message id="mobile.title">
        <source>Mobile App</source>
        <translation>App móvil</translation>
    </message>
    <message id="mobile.subtitle">
        <source>Spendlark on your phone</source>
        <translation>Spendlark en su teléfono</translation>
    </message>
    <message id="mobile.coming_soon_badge">
        <source>COMING SOON</source>
        <translation>PRÓXIMAMENTE</translation>
    </message>
    <message id="mobile.notified">
        <source>You&apos;re on the list</source>
        <translation>Está en la lista</translation>
    </message>
    <message id="mobile.notified_desc">
        <source>We&apos;ll let you know when the mobile app is available.</source>
        <translation>Le avisaremos cuando la app móvil esté disponible.</translation>
    </message>
    <message id="mobile.cta_message">
        <source>Want to check your usage from your phone? Tell us you&apos;re interested.</source>
        <translation>¿Quiere consultar su uso desde el teléfono? Díganos que le interesa.</translation>
    </message>
    <message id="mobile.privacy_note">
        <source>No personal data is sent: only that someone is interested.</source>
        <translation>No se envía ningún dato personal: solo que alguien está interesado.</translation>
    </message>
    <message id="mobile.submitting">
        <source>Submitting…</source>
        <translation>Enviando…</translation>
    </message>
    <message id="mobile.notify_me">
        <source>Notify Me</source>
        <translation>Avisarme</translation>
    </message>
    <message id="mobile.error_title">
        <source>Something went wrong</source>
        <translation>Algo salió mal</translation>
    </message>
    <message id="mobile.error_message">
        <source>Your interest could not be registered. Please try again later.</source>
        <translation>No se pudo registrar su interés. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message id="common.ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="popover.title">
        <source>Popover</source>
        <translation>Panel</translation>
    </message>
    <message id="popover.subtitle">
        <source>How the tray popover shows times</source>
        <translation>Cómo muestra las horas el panel del área de notificación</translation>
    </message>
    <message id="popover.time_display_reset">
        <source>Reset time</source>
        <translation>Hora de restablecimiento</translation>
    </message>
    <message id="popover.time_display_remaining">
        <source>Time remaining</source>
        <translation>Tiempo restante</translation>
    </message>
    <message id="popover.time_display_both">
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message id="popover.time_display">
        <source>Time display</source>
        <translation>Visualización de la hora</translation>
    </message>
    <message id="popover.time_display_desc">
        <source>Show when each usage window resets, how long until it does, or both.</source>
        <translation>Mostrar cuándo se restablece cada ventana de uso, cuánto falta para ello, o ambas cosas.</translation>
    </message>
    <message id="popover.time_format_system">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="popover.time_format_12h">
        <source>12-hour</source>
        <translation>12 horas</translation>
    </message>
    <message id="popover.time_format_24h">
        <source>24-hour</source>
        <translation>24 horas</translation>
    </message>
    <message id="popover.time_format">
        <source>Time format</source>
        <translation>Formato de hora</translation>
    </message>
    <message id="popover.time_format_desc">
        <source>Show times on a 12-hour or 24-hour clock, or as the system is set.</source>
        <translation>Mostrar las horas en formato de 12 o de 24 horas, o según la configuración del sistema.</translation>
    </message>
    <message id="shortcuts.toggle_popover">
        <source>Open popover</source>
        <translation>Abrir el panel</translation>
    </message>
    <message id="shortcuts.toggle_popover_desc">
        <source>Show or hide the usage popover</source>
        <translation>Mostrar u ocultar el panel de uso</translation>
    </message>
    <message id="shortcuts.refresh">
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message id="shortcuts.refresh_desc">
        <source>Fetch usage now</source>
        <translation>Obtener el uso ahora</translation>
    </message>
    <message id="shortcuts.open_settings">
        <source>Open settings</source>
        <translation>Abrir la configuración</translation>
    </message>
    <message id="shortcuts.open_settings_desc">
        <source>Open this settings window</source>
        <translation>Abrir esta ventana de configuración</translation>
    </message>
    <message id="shortcuts.next_profile">
        <source>Next profile</source>
        <translation>Perfil siguiente</translation>
    </message>
    <message id="shortcuts.next_profile_desc">
        <source>Switch to the next profile</source>
        <translation>Cambiar al perfil siguiente</translation>
    </message>
    <message id="shortcuts.title">
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message id="shortcuts.subtitle">
        <source>Global shortcuts that work from any application</source>
        <translation>Atajos globales que funcionan desde cualquier aplicación</translation>
    </message>
    <message id="shortcuts.in_use">
        <source>In use by another application</source>
        <translation>En uso por otra aplicación</translation>
    </message>
    <message id="shortcuts.info_title">
        <source>Shortcuts work everywhere</source>
        <translation>Los atajos funcionan en todas partes</translation>
    </message>
    <message id="shortcuts.info_desc">
        <source>Click a field and press a key with Control, Alt, Shift or Super. Press Escape to cancel.</source>
        <translation>Haga clic en un campo y pulse una tecla junto con Ctrl, Alt, Mayús o Super. Pulse Esc para cancelar.</translation>
    </message>
    <message id="updates.version_value">
        <source>v%1 (%2)</source>
        <translation>v%1 (%2)</translation>
    </message>
    <message id="updates.ago_years" numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>hace %n año</numerusform>
            <numerusform>hace %n años</numerusform>
        </translation>
    </message>
    <message id="updates.ago_months" numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>hace %n mes</numerusform>
            <numerusform>hace %n meses</numerusform>
        </translation>
    </message>
    <message id="updates.ago_weeks" numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>hace %n semana</numerusform>
            <numerusform>hace %n semanas</numerusform>
        </translation>
    </message>
    <message id="updates.ago_days" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message id="updates.ago_hours" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message id="updates.ago_minutes" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message id="updates.ago_seconds" numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>hace %n segundo</numerusform>
            <numerusform>hace %n segundos</numerusform>
        </translation>
    </message>
    <message id="settings.updates.never_checked">
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message id="updates.auto_check_explanation">
        <source>Periodically check for new versions in the background. You can still use &quot;Check for Updates&quot; below to check manually at any time.</source>
        <translation>Buscar periódicamente nuevas versiones en segundo plano. Siempre puede usar «Buscar actualizaciones» más abajo para buscarlas manualmente en cualquier momento.</translation>
    </message>
    <message id="updates.checks_off_explanation">
        <source>Your organization has turned off update checks. Updates are installed centrally by IT.</source>
        <translation>Su organización ha desactivado la búsqueda de actualizaciones. El departamento de TI instala las actualizaciones de forma centralizada.</translation>
    </message>
    <message id="settings.updates.title">
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message id="updates.version_info">
        <source>Version information</source>
        <translation>Información de la versión</translation>
    </message>
    <message id="settings.updates.current_version">
        <source>Current version</source>
        <translation>Versión actual</translation>
    </message>
    <message id="settings.updates.last_check">
        <source>Last checked</source>
        <translation>Última comprobación</translation>
    </message>
    <message id="updates.update_preferences">
        <source>Update preferences</source>
        <translation>Preferencias de actualización</translation>
    </message>
    <message id="updates.auto_check">
        <source>Automatically check for updates</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message id="settings.updates.check_now">
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message id="wizard.enter_key">
        <source>Enter key</source>
        <translation>Introducir clave</translation>
    </message>
    <message id="wizard.select_org">
        <source>Select organization</source>
        <translation>Seleccionar organización</translation>
    </message>
    <message id="wizard.confirm">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="Sign in to extract your session key automatically.">
        <source>Sign in to extract your session key automatically.</source>
        <translation>Inicie sesión para obtener su clave de sesión automáticamente.</translation>
    </message>
    <message id="Sign in to Anthropic Console">
        <source>Sign in to Anthropic Console</source>
        <translation>Iniciar sesión en Anthropic Console</translation>
    </message>
    <message id="api.label_api_session_key">
        <source>Console session key</source>
        <translation>Clave de sesión de Console</translation>
    </message>
    <message id="api.placeholder_api_session_key">
        <source>Paste your Console session key</source>
        <translation>Pegue su clave de sesión de Console</translation>
    </message>
    <message id="api.help_api_session_key">
        <source>Copy the sessionKey cookie from your browser while signed in to the Anthropic Console.</source>
        <translation>Copie la cookie sessionKey de su navegador mientras tiene la sesión iniciada en Anthropic Console.</translation>
    </message>
    <message id="Advanced: Manual Session Key">
        <source>Advanced: Manual Session Key</source>
        <translation>Avanzado: clave de sesión manual</translation>
    </message>
    <message id="wizard.fetching">
        <source>Fetching…</source>
        <translation>Obteniendo…</translation>
    </message>
    <message id="wizard.fetch_organizations">
        <source>Fetch organizations</source>
        <translation>Obtener organizaciones</translation>
    </message>
    <message id="wizard.select_organization">
        <source>Select organization</source>
        <translation>Seleccionar organización</translation>
    </message>
    <message id="wizard.choose_organization">
        <source>Choose the organization whose usage this profile shows.</source>
        <translation>Elija la organización cuyo uso muestra este perfil.</translation>
    </message>
    <message id="common.back">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="common.next">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="wizard.review_config">
        <source>Review configuration</source>
        <translation>Revisar la configuración</translation>
    </message>
    <message id="wizard.confirm_settings">
        <source>Check what will be saved for this profile.</source>
        <translation>Compruebe lo que se guardará para este perfil.</translation>
    </message>
    <message id="wizard.api_session_key">
        <source>Console session key</source>
        <translation>Clave de sesión de Console</translation>
    </message>
    <message id="wizard.organization">
        <source>Organization</source>
        <translation>Organización</translation>
    </message>
    <message id="wizard.api_key_will_update">
        <source>Saving replaces the Console key stored for this profile.</source>
        <translation>Al guardar se sustituye la clave de Console almacenada para este perfil.</translation>
    </message>
    <message id="wizard.saving">
        <source>Saving…</source>
        <translation>Guardando…</translation>
    </message>
    <message id="wizard.save_configuration">
        <source>Save configuration</source>
        <translation>Guardar configuración</translation>
    </message>
    <message id="api.title">
        <source>API Console</source>
        <translation>API Console</translation>
    </message>
    <message id="api.subtitle">
        <source>Track Anthropic Console billing for this profile with a Console session key.</source>
        <translation>Siga la facturación de Anthropic Console para este perfil con una clave de sesión de Console.</translation>
    </message>
    <message id="common.remove">
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message id="general.connected">
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message id="general.not_connected">
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message id="Session expired">
        <source>Session expired</source>
        <translation>Sesión caducada</translation>
    </message>
    <message id="Expires soon">
        <source>Expires soon</source>
        <translation>Caduca pronto</translation>
    </message>
    <message id="Expires ">
        <source>Expires %1</source>
        <translation>Caduca: %1</translation>
    </message>
    <message id="About ChatGPT sign-in">
        <source>About ChatGPT sign-in</source>
        <translation>Acerca del inicio de sesión de ChatGPT</translation>
    </message>
    <message id="Connected">
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message id="Not connected">
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message id="Waiting for your browser…">
        <source>Waiting for your browser…</source>
        <translation>Esperando a su navegador…</translation>
    </message>
    <message id="Sign in again">
        <source>Sign in again</source>
        <translation>Volver a iniciar sesión</translation>
    </message>
    <message id="Sign in with ChatGPT">
        <source>Sign in with ChatGPT</source>
        <translation>Iniciar sesión con ChatGPT</translation>
    </message>
    <message id="Sign out">
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="cli.title">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="cli.subtitle">
        <source>Use the Claude Code command-line tool&apos;s sign-in for this profile.</source>
        <translation>Usar el inicio de sesión de la herramienta de línea de comandos Claude Code para este perfil.</translation>
    </message>
    <message id="cli.synced">
        <source>Synced</source>
        <translation>Sincronizado</translation>
    </message>
    <message id="cli.not_synced">
        <source>Not synced</source>
        <translation>Sin sincronizar</translation>
    </message>
    <message id="cli.access_token">
        <source>Access token</source>
        <translation>Token de acceso</translation>
    </message>
    <message id="cli.subscription">
        <source>Subscription</source>
        <translation>Suscripción</translation>
    </message>
    <message id="cli.scopes">
        <source>Scopes</source>
        <translation>Ámbitos</translation>
    </message>
    <message id="cli.sync_instructions">
        <source>Sign in with the claude command-line tool first, then sync its account here.</source>
        <translation>Inicie sesión primero con la herramienta de línea de comandos claude y luego sincronice aquí su cuenta.</translation>
    </message>
    <message id="cli.resync">
        <source>Re-sync</source>
        <translation>Volver a sincronizar</translation>
    </message>
    <message id="cli.sync_from_code">
        <source>Sync from Claude Code</source>
        <translation>Sincronizar desde Claude Code</translation>
    </message>
    <message id="cli.account_details">
        <source>Account details</source>
        <translation>Detalles de la cuenta</translation>
    </message>
    <message id="cli.credentials_synced">
        <source>The Claude Code sign-in is saved in this profile.</source>
        <translation>El inicio de sesión de Claude Code está guardado en este perfil.</translation>
    </message>
    <message id="cli.no_credentials">
        <source>No Claude Code sign-in is saved in this profile.</source>
        <translation>No hay ningún inicio de sesión de Claude Code guardado en este perfil.</translation>
    </message>
    <message id="cli.about_title">
        <source>About Claude Code sync</source>
        <translation>Acerca de la sincronización con Claude Code</translation>
    </message>
    <message id="cli.benefits">
        <source>Benefits</source>
        <translation>Ventajas</translation>
    </message>
    <message id="cli.benefit_1">
        <source>Usage is read with the tool&apos;s own sign-in, no session key needed.</source>
        <translation>El uso se lee con el propio inicio de sesión de la herramienta, sin necesidad de clave de sesión.</translation>
    </message>
    <message id="cli.benefit_2">
        <source>Switching to this profile gives the tool this account again.</source>
        <translation>Al cambiar a este perfil, la herramienta vuelve a recibir esta cuenta.</translation>
    </message>
    <message id="cli.benefit_3">
        <source>Each profile keeps its own copy of the sign-in.</source>
        <translation>Cada perfil guarda su propia copia del inicio de sesión.</translation>
    </message>
    <message id="cli.tracking_note">
        <source>Usage of the tool&apos;s own sessions is tracked only while its sign-in is current.</source>
        <translation>El uso de las sesiones propias de la herramienta solo se sigue mientras su inicio de sesión esté vigente.</translation>
    </message>
    <message id="personal.configuration_title">
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message id="setup.step.enter_session_key">
        <source>Enter session key</source>
        <translation>Introducir clave de sesión</translation>
    </message>
    <message id="personal.signin_sheet_title">
        <source>Sign in to Claude</source>
        <translation>Iniciar sesión en Claude</translation>
    </message>
    <message id="personal.signin_description">
        <source>Sign in to Claude and your session key is picked up for you.</source>
        <translation>Inicie sesión en Claude y su clave de sesión se obtendrá automáticamente.</translation>
    </message>
    <message id="personal.signin_button">
        <source>Sign in to Claude</source>
        <translation>Iniciar sesión en Claude</translation>
    </message>
    <message id="personal.label_session_key">
        <source>Session key</source>
        <translation>Clave de sesión</translation>
    </message>
    <message id="personal.help_session_key">
        <source>Copy the sessionKey cookie from your browser while signed in to Claude.</source>
        <translation>Copie la cookie sessionKey de su navegador mientras tiene la sesión iniciada en Claude.</translation>
    </message>
    <message id="personal.advanced_manual_key">
        <source>Advanced: enter a session key by hand</source>
        <translation>Avanzado: introducir una clave de sesión a mano</translation>
    </message>
    <message id="wizard.testing">
        <source>Testing…</source>
        <translation>Probando…</translation>
    </message>
    <message id="wizard.test_connection">
        <source>Test connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message id="wizard.session_key">
        <source>Session key</source>
        <translation>Clave de sesión</translation>
    </message>
    <message id="wizard.key_will_update">
        <source>Saving replaces the session key stored for this profile.</source>
        <translation>Al guardar se sustituye la clave de sesión almacenada para este perfil.</translation>
    </message>
    <message id="personal.title">
        <source>Claude.ai</source>
        <translation>Claude.ai</translation>
    </message>
    <message id="personal.subtitle">
        <source>Connect this profile to your Claude account to track its usage limits.</source>
        <translation>Conecte este perfil a su cuenta de Claude para seguir sus límites de uso.</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="Key configured">
        <source>Key configured</source>
        <translation>Clave configurada</translation>
    </message>
    <message id="Paste your API key">
        <source>Paste your API key</source>
        <translation>Pegue su clave de API</translation>
    </message>
    <message id="Managed by your organization — provisioned via MDM and can&apos;t be changed here.">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>Gestionado por su organización: definido por su directiva y no se puede cambiar aquí.</translation>
    </message>
    <message id="Save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="No telemetry events recorded yet.">
        <source>No telemetry events recorded yet.</source>
        <translation>Todavía no se han registrado eventos de telemetría.</translation>
    </message>
    <message id="No API key configured — events are queuing locally.">
        <source>No API key configured — events are queuing locally.</source>
        <translation>No hay clave de API configurada: los eventos se acumulan localmente.</translation>
    </message>
    <message id="gateway.secrets.empty_hint">
        <source>Add a &quot;${secret:NAME}&quot; placeholder to a gateway-rewrite rule&apos;s headers to see it listed here.</source>
        <translation>Añada un marcador «${secret:NAME}» a los encabezados de una regla de reescritura hacia la pasarela para verlo aquí.</translation>
    </message>
    <message id="gateway.secrets.paste_value">
        <source>Paste value</source>
        <translation>Pegar valor</translation>
    </message>
    <message id="gateway.secrets.managed_note">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>Gestionado por su organización: definido por su directiva y no se puede cambiar aquí.</translation>
    </message>
    <message id="gateway.secrets.save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="gateway.secrets.delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="gateway.editor.title_edit">
        <source>Edit Rewrite Rule</source>
        <translation>Editar regla de reescritura</translation>
    </message>
    <message id="gateway.editor.title_add">
        <source>Add Rewrite Rule</source>
        <translation>Añadir regla de reescritura</translation>
    </message>
    <message id="gateway.editor.add_header">
        <source>Add header</source>
        <translation>Añadir encabezado</translation>
    </message>
    <message id="gateway.editor.add_header_to_remove">
        <source>Add header to remove</source>
        <translation>Añadir encabezado que quitar</translation>
    </message>
    <message id="gateway.editor.on_error_passthrough">
        <source>Passthrough</source>
        <translation>Dejar pasar</translation>
    </message>
    <message id="gateway.editor.on_error_fail">
        <source>Fail</source>
        <translation>Fallar</translation>
    </message>
    <message id="gateway.editor.on_error_note">
        <source>Passthrough sends the request to the original provider if the destination is unreachable. Fail returns an error to the client instead.</source>
        <translation>«Dejar pasar» envía la solicitud al proveedor original si el destino no es accesible. «Fallar» devuelve en su lugar un error al cliente.</translation>
    </message>
    <message id="gateway.editor.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="gateway.editor.save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="gateway.editor.header_name">
        <source>Header name</source>
        <translation>Nombre del encabezado</translation>
    </message>
    <message id="gateway.editor.equals">
        <source>=</source>
        <translation>=</translation>
    </message>
    <message id="gateway.editor.header_value">
        <source>Value (e.g. &quot;${secret:NAME}&quot;)</source>
        <translation>Valor (p. ej., «${secret:NAME}»)</translation>
    </message>
    <message id="gateway.rules.toggle_caption_empty">
        <source>Add at least one rule to enable redirection.</source>
        <translation>Añada al menos una regla para activar la redirección.</translation>
    </message>
    <message id="gateway.rules.toggle_caption">
        <source>Off keeps your rules but sends AI traffic to its provider unchanged.</source>
        <translation>Si está desactivado, sus reglas se conservan, pero el tráfico de IA se envía a su proveedor sin cambios.</translation>
    </message>
    <message id="gateway.rules.status_pending">
        <source>Changes pending — activate to apply</source>
        <translation>Cambios pendientes: active para aplicarlos</translation>
    </message>
    <message id="gateway.rules.status_current">
        <source>Running monitor is up to date</source>
        <translation>El monitor en ejecución está al día</translation>
    </message>
    <message id="gateway.rules.edit_rule">
        <source>Edit rule</source>
        <translation>Editar regla</translation>
    </message>
    <message id="gateway.rules.delete_rule">
        <source>Delete rule</source>
        <translation>Eliminar regla</translation>
    </message>
    <message id="gateway.rules.enable">
        <source>Enable gateway rewrite</source>
        <translation>Activar la reescritura hacia la pasarela</translation>
    </message>
    <message id="gateway.rules.empty_hint">
        <source>Add a rule to redirect matching traffic to a gateway you control.</source>
        <translation>Añada una regla para redirigir el tráfico coincidente a una pasarela que usted controle.</translation>
    </message>
    <message id="gateway.rules.managed_note">
        <source>Your organization has pushed a gateway-rewrite policy. It takes precedence over any rules you&apos;ve added locally; your local rules are kept and apply again automatically if the policy is removed.</source>
        <translation>Su organización ha distribuido una directiva de reescritura hacia la pasarela. Tiene prioridad sobre las reglas que haya añadido localmente; sus reglas locales se conservan y vuelven a aplicarse automáticamente si se retira la directiva.</translation>
    </message>
    <message id="appearance.multiprofile_locked_title">
        <source>Multi-profile display is on</source>
        <translation>La vista multiperfil está activada</translation>
    </message>
    <message id="appearance.multiprofile_locked_description">
        <source>The tray shows every selected profile, so these settings of the active profile do not apply. Change the multi-profile options on the Profiles page.</source>
        <translation>El área de notificación muestra todos los perfiles seleccionados, por lo que estos ajustes del perfil activo no se aplican. Cambie las opciones multiperfil en la página Perfiles.</translation>
    </message>
    <message id="appearance.disable_multiprofile">
        <source>Switch to single profile</source>
        <translation>Cambiar a un solo perfil</translation>
    </message>
    <message id="appearance.title">
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message id="appearance.subtitle">
        <source>How the active profile shows in the tray</source>
        <translation>Cómo se muestra el perfil activo en el área de notificación</translation>
    </message>
    <message id="appearance.monochrome_title">
        <source>Monochrome</source>
        <translation>Monocromo</translation>
    </message>
    <message id="appearance.monochrome_description">
        <source>Draw the icons in the panel&apos;s text colour.</source>
        <translation>Dibujar los iconos con el color del texto de la barra.</translation>
    </message>
    <message id="appearance.show_labels_title">
        <source>Show labels</source>
        <translation>Mostrar etiquetas</translation>
    </message>
    <message id="appearance.show_labels_description">
        <source>Name each metric beside its icon.</source>
        <translation>Nombrar cada métrica junto a su icono.</translation>
    </message>
    <message id="appearance.show_remaining_title">
        <source>Show remaining</source>
        <translation>Mostrar lo restante</translation>
    </message>
    <message id="appearance.show_remaining_description">
        <source>Show what is left instead of what is used.</source>
        <translation>Mostrar lo que queda en lugar de lo usado.</translation>
    </message>
    <message id="appearance.show_time_marker_title">
        <source>Show time marker</source>
        <translation>Mostrar marcador de tiempo</translation>
    </message>
    <message id="appearance.show_time_marker_description">
        <source>Mark how much of the current window has passed.</source>
        <translation>Marcar cuánto ha transcurrido de la ventana actual.</translation>
    </message>
    <message id="appearance.pace_coloring_title">
        <source>Pace colouring</source>
        <translation>Color según el ritmo</translation>
    </message>
    <message id="appearance.pace_coloring_description">
        <source>Colour usage by whether it runs ahead of the time passed.</source>
        <translation>Colorear el uso según vaya por delante o no del tiempo transcurrido.</translation>
    </message>
    <message id="appearance.global_settings">
        <source>Global Settings</source>
        <translation>Ajustes globales</translation>
    </message>
    <message id="appearance.global_subtitle">
        <source>Apply to every status item of this profile</source>
        <translation>Se aplican a todos los iconos de estado de este perfil</translation>
    </message>
    <message id="appearance.all_metrics_off_title">
        <source>All metrics are off</source>
        <translation>Todas las métricas están desactivadas</translation>
    </message>
    <message id="appearance.all_metrics_off_description">
        <source>The tray shows the app&apos;s logo until you turn a metric on.</source>
        <translation>El área de notificación muestra el logotipo de la app hasta que active una métrica.</translation>
    </message>
    <message id="appearance.menu_bar_metrics">
        <source>Tray Metrics</source>
        <translation>Métricas del área de notificación</translation>
    </message>
    <message id="appearance.metrics_subtitle">
        <source>One status item per metric that is on</source>
        <translation>Un icono de estado por cada métrica activada</translation>
    </message>
    <message id="history.chart.session_usage">
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message id="history.chart.weekly_usage">
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message id="history.chart.usage_overview">
        <source>Usage Overview</source>
        <translation>Resumen de uso</translation>
    </message>
    <message id="history.chart.no_data">
        <source>No data for this period</source>
        <translation>No hay datos para este periodo</translation>
    </message>
    <message id="history.chart.now">
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message id="Managed by your organization — set via MDM and can&apos;t be changed here.">
        <source>Managed by your organization — set by its policy file and can&apos;t be changed here.</source>
        <translation>Gestionado por su organización: definido por su archivo de directivas y no se puede cambiar aquí.</translation>
    </message>
    <message id="Relaunch required">
        <source>Relaunch required</source>
        <translation>Es necesario reiniciar</translation>
    </message>
    <message id="Quit and reopen Spendlark (or log out and back in) for this change to take effect.">
        <source>Quit and reopen Spendlark (or log out and back in) for this change to take effect.</source>
        <translation>Cierre y vuelva a abrir Spendlark (o cierre la sesión y vuelva a iniciarla) para que este cambio surta efecto.</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="Default limit:">
        <source>Default limit:</source>
        <translation>Límite predeterminado:</translation>
    </message>
    <message id="e.g. 50">
        <source>e.g. 50</source>
        <translation>p. ej., 50</translation>
    </message>
    <message id="Clear">
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message id="Per-Key Overrides">
        <source>Per-Key Overrides</source>
        <translation>Excepciones por clave</translation>
    </message>
    <message id="Override the default budget for specific API keys discovered from your traffic.">
        <source>Override the default budget for specific API keys discovered from your traffic.</source>
        <translation>Sustituir el presupuesto predeterminado para claves de API concretas detectadas en su tráfico.</translation>
    </message>
    <message id="default">
        <source>default</source>
        <translation>predeterminado</translation>
    </message>
    <message id="Set">
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message id="general.title">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="general.subtitle">
        <source>Refresh, sessions and notifications of the active profile</source>
        <translation>Actualización, sesiones y notificaciones del perfil activo</translation>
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
        <translation>Intervalo de actualización</translation>
    </message>
    <message id="general.refresh_subtitle">
        <source>How often this profile&apos;s usage is fetched</source>
        <translation>Con qué frecuencia se obtiene el uso de este perfil</translation>
    </message>
    <message id="general.autostart_toggle">
        <source>Start sessions automatically</source>
        <translation>Inicio automático</translation>
    </message>
    <message id="general.autostart_description">
        <source>When a session window resets, start a new one so the next five hours begin at once.</source>
        <translation>Cuando una ventana de sesión se restablezca, iniciar una nueva para que las cinco horas siguientes empiecen de inmediato.</translation>
    </message>
    <message id="Requirements:">
        <source>Requirements:</source>
        <translation>Requisitos:</translation>
    </message>
    <message id="general.autostart_requirement">
        <source>Claude web credentials in this profile.</source>
        <translation>Credenciales web de Claude en este perfil.</translation>
    </message>
    <message id="general.autostart_title">
        <source>Automatic Sessions</source>
        <translation>Sesiones automáticas</translation>
    </message>
    <message id="general.autostart_subtitle">
        <source>Keep a session running</source>
        <translation>Mantener una sesión en marcha</translation>
    </message>
    <message id="notifications.enable">
        <source>Enable notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message id="notifications.enable.description">
        <source>Tell me when usage crosses the levels below.</source>
        <translation>Avisarme cuando el uso supere los niveles de abajo.</translation>
    </message>
    <message id="notifications.alert_thresholds">
        <source>Alert thresholds</source>
        <translation>Umbrales de alerta</translation>
    </message>
    <message id="notifications.threshold.warning">
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message id="notifications.threshold.high">
        <source>High usage</source>
        <translation>Uso elevado</translation>
    </message>
    <message id="notifications.threshold.critical">
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message id="notifications.threshold.session_reset">
        <source>Session reset</source>
        <translation>Sesión restablecida</translation>
    </message>
    <message id="notifications.custom_thresholds">
        <source>Custom thresholds</source>
        <translation>Umbrales personalizados</translation>
    </message>
    <message id="general.notifications_title">
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message id="general.notifications_subtitle">
        <source>Usage alerts of this profile</source>
        <translation>Alertas de uso de este perfil</translation>
    </message>
    <message id="general.refresh_seconds" numerus="yes">
        <source>Refresh every %n second(s)</source>
        <translation>
            <numerusform>Actualizar cada %n segundo</numerusform>
            <numerusform>Actualizar cada %n segundos</numerusform>
        </translation>
    </message>
    <message id="identity.title">
        <source>Identity</source>
        <translation>Identidad</translation>
    </message>
    <message id="identity.subtitle">
        <source>Who you are in your organisation&apos;s cost reports</source>
        <translation>Quién es usted en los informes de costes de su organización</translation>
    </message>
    <message id="identity.managed">
        <source>Managed</source>
        <translation>Gestionado</translation>
    </message>
    <message id="identity.user_name_placeholder">
        <source>Your name</source>
        <translation>Su nombre</translation>
    </message>
    <message id="identity.department_placeholder">
        <source>e.g. Engineering</source>
        <translation>p. ej., Ingeniería</translation>
    </message>
    <message id="identity.user_name_title">
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message id="identity.user_name_subtitle">
        <source>How you appear in cost reports</source>
        <translation>Cómo aparece en los informes de costes</translation>
    </message>
    <message id="identity.department_title">
        <source>Department</source>
        <translation>Departamento</translation>
    </message>
    <message id="identity.department_subtitle">
        <source>The team your usage is billed to</source>
        <translation>El equipo al que se factura su uso</translation>
    </message>
    <message id="identity.mdm_note">
        <source>Some values are set by your organization&apos;s policy and cannot be changed here.</source>
        <translation>Algunos valores los fija su organización y no se pueden cambiar aquí.</translation>
    </message>
    <message id="profiles.create_title">
        <source>Create New Profile</source>
        <translation>Crear perfil nuevo</translation>
    </message>
    <message id="profiles.name_label">
        <source>Profile name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message id="profiles.name_placeholder">
        <source>e.g. Work, Personal</source>
        <translation>p. ej., Trabajo, Personal</translation>
    </message>
    <message id="profiles.name_hint">
        <source>Leave it empty for a generated name. The new profile starts with default settings and no credentials.</source>
        <translation>Déjelo vacío para usar un nombre generado. El perfil nuevo empieza con los ajustes predeterminados y sin credenciales.</translation>
    </message>
    <message id="common.create">
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message id="profiles.title">
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message id="profiles.subtitle">
        <source>Keep separate accounts, credentials and settings side by side.</source>
        <translation>Mantenga cuentas, credenciales y ajustes separados, uno al lado del otro.</translation>
    </message>
    <message id="profiles.create_new">
        <source>Create New Profile</source>
        <translation>Crear perfil nuevo</translation>
    </message>
    <message id="profiles.about_title">
        <source>About Profiles</source>
        <translation>Acerca de los perfiles</translation>
    </message>
    <message id="profiles.about_description">
        <source>Each profile keeps its own:</source>
        <translation>Cada perfil guarda por separado:</translation>
    </message>
    <message id="profiles.about_credentials">
        <source>Claude web credentials</source>
        <translation>Credenciales web de Claude</translation>
    </message>
    <message id="profiles.about_api">
        <source>Console API credentials</source>
        <translation>Credenciales de API de Console</translation>
    </message>
    <message id="profiles.about_cli">
        <source>Claude Code account</source>
        <translation>Cuenta de Claude Code</translation>
    </message>
    <message id="profiles.about_appearance">
        <source>Tray appearance</source>
        <translation>Apariencia en el área de notificación</translation>
    </message>
    <message id="profiles.about_notifications">
        <source>Notification settings</source>
        <translation>Ajustes de notificaciones</translation>
    </message>
    <message id="profiles.about_refresh">
        <source>Refresh interval</source>
        <translation>Intervalo de actualización</translation>
    </message>
    <message id="multiprofile.enable_title">
        <source>Show multiple profiles</source>
        <translation>Mostrar varios perfiles</translation>
    </message>
    <message id="multiprofile.enable_description">
        <source>Show every selected profile in the tray at once instead of the active profile alone.</source>
        <translation>Mostrar a la vez todos los perfiles seleccionados en el área de notificación en lugar de solo el perfil activo.</translation>
    </message>
    <message id="multiprofile.select_profiles">
        <source>Profiles to show</source>
        <translation>Perfiles que mostrar</translation>
    </message>
    <message id="multiprofile.at_least_one">
        <source>At least one profile must stay selected.</source>
        <translation>Debe quedar seleccionado al menos un perfil.</translation>
    </message>
    <message id="multiprofile.icon_style">
        <source>Icon style</source>
        <translation>Estilo de icono</translation>
    </message>
    <message id="multiprofile.style_circles">
        <source>Circles</source>
        <translation>Círculos</translation>
    </message>
    <message id="multiprofile.style_bars">
        <source>Bars</source>
        <translation>Barras</translation>
    </message>
    <message id="multiprofile.style_dots">
        <source>Dots</source>
        <translation>Puntos</translation>
    </message>
    <message id="multiprofile.style_percent">
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message id="multiprofile.show_week">
        <source>Show weekly usage</source>
        <translation>Mostrar uso semanal</translation>
    </message>
    <message id="multiprofile.show_week_description">
        <source>Add each profile&apos;s weekly usage to its icon.</source>
        <translation>Añadir el uso semanal de cada perfil a su icono.</translation>
    </message>
    <message id="multiprofile.show_label">
        <source>Show profile labels</source>
        <translation>Mostrar etiquetas de perfil</translation>
    </message>
    <message id="multiprofile.show_label_description">
        <source>Write each profile&apos;s initials under its icon.</source>
        <translation>Escribir las iniciales de cada perfil bajo su icono.</translation>
    </message>
    <message id="multiprofile.use_system_color">
        <source>Use the system colour</source>
        <translation>Usar el color del sistema</translation>
    </message>
    <message id="multiprofile.use_system_color_description">
        <source>Draw the icons in the panel&apos;s text colour instead of usage colours.</source>
        <translation>Dibujar los iconos con el color del texto de la barra en lugar de los colores de uso.</translation>
    </message>
    <message id="multiprofile.info">
        <source>The tray shows one icon per selected profile; click one to open its usage.</source>
        <translation>El área de notificación muestra un icono por perfil seleccionado; haga clic en uno para abrir su uso.</translation>
    </message>
    <message id="multiprofile.title">
        <source>Multi-Profile Display</source>
        <translation>Vista multiperfil</translation>
    </message>
    <message id="multiprofile.subtitle">
        <source>Show several profiles in the tray at once.</source>
        <translation>Mostrar varios perfiles a la vez en el área de notificación.</translation>
    </message>
    <message id="auto_switch.enable_title">
        <source>Switch profiles automatically</source>
        <translation>Cambiar de perfil automáticamente</translation>
    </message>
    <message id="auto_switch.enable_description">
        <source>When the active profile reaches its session limit, switch to the next profile with usage left.</source>
        <translation>Cuando el perfil activo alcance su límite de sesión, cambiar al siguiente perfil que aún tenga uso disponible.</translation>
    </message>
    <message id="auto_switch.title">
        <source>Automatic Switching</source>
        <translation>Cambio automático</translation>
    </message>
    <message id="auto_switch.subtitle">
        <source>Move to another profile when one runs out.</source>
        <translation>Pasar a otro perfil cuando uno se agote.</translation>
    </message>
    <message id="notifications.custom_placeholder">
        <source>e.g. 80</source>
        <translation>p. ej., 80</translation>
    </message>
    <message id="notifications.custom_add">
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message id="notifications.custom_threshold">
        <source>Custom alert</source>
        <translation>Alerta personalizada</translation>
    </message>
    <message id="notifications.sound">
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message id="notifications.sound.default">
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message id="notifications.sound.none">
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message id="notifications.sound.preview">
        <source>Preview sound</source>
        <translation>Escuchar el sonido</translation>
    </message>
    <message id="profiles.cli_synced">
        <source>CLI synced</source>
        <translation>CLI sincronizada</translation>
    </message>
    <message id="profiles.created">
        <source>Created</source>
        <translation>Creado el</translation>
    </message>
    <message id="profiles.delete_confirm">
        <source>Are you sure you want to delete &quot;%1&quot;? Its saved credentials and usage history are removed too.</source>
        <translation>¿Seguro que quiere eliminar «%1»? También se eliminan sus credenciales guardadas y su historial de uso.</translation>
    </message>
    <message id="profiles.active_badge">
        <source>ACTIVE</source>
        <translation>ACTIVO</translation>
    </message>
    <message id="Profile Name">
        <source>Profile Name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message id="profiles.rename">
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message id="Business context (team, cost center, feature, …)">
        <source>Business context (team, cost center, feature, …)</source>
        <translation>Contexto empresarial (equipo, centro de costes, funcionalidad…)</translation>
    </message>
    <message id="profiles.activate">
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message id="profiles.delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="common.delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="profiles.delete_title">
        <source>Delete Profile</source>
        <translation>Eliminar perfil</translation>
    </message>
    <message id="Business Context for %1">
        <source>Business Context for %1</source>
        <translation>Contexto empresarial de %1</translation>
    </message>
    <message id="ACTIVE">
        <source>ACTIVE</source>
        <translation>ACTIVO</translation>
    </message>
    <message id="context.explanation">
        <source>These key-value pairs are sent to the proxy as the &lt;code&gt;static_profile&lt;/code&gt; hint whenever this profile is active. Use them to attribute cost to a team, cost center, feature, or any other dimension.</source>
        <translation>Estos pares clave-valor se envían al proxy como indicación &lt;code&gt;static_profile&lt;/code&gt; mientras este perfil esté activo. Úselos para atribuir costes a un equipo, un centro de costes, una funcionalidad o cualquier otra dimensión.</translation>
    </message>
    <message id="Add">
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message id="Add Suggested">
        <source>Add Suggested</source>
        <translation>Añadir sugerencia</translation>
    </message>
    <message id="Saving will restart the proxy briefly so the new context takes effect.">
        <source>Saving will restart the proxy briefly so the new context takes effect.</source>
        <translation>Al guardar, el proxy se reiniciará brevemente para que el nuevo contexto surta efecto.</translation>
    </message>
    <message id="key (e.g. team)">
        <source>key (e.g. team)</source>
        <translation>clave (p. ej., team)</translation>
    </message>
    <message id="value">
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message id="history.title">
        <source>Usage History</source>
        <translation>Historial de uso</translation>
    </message>
    <message id="history.subtitle">
        <source>How this profile&apos;s usage developed</source>
        <translation>Cómo ha evolucionado el uso de este perfil</translation>
    </message>
    <message id="history.time_scale.5_hours">
        <source>5 Hours</source>
        <translation>5 horas</translation>
    </message>
    <message id="history.time_scale.24_hours">
        <source>24 Hours</source>
        <translation>24 horas</translation>
    </message>
    <message id="history.time_scale.7_days">
        <source>7 Days</source>
        <translation>7 días</translation>
    </message>
    <message id="history.time_scale.30_days">
        <source>30 Days</source>
        <translation>30 días</translation>
    </message>
    <message id="history.chart.api_billing">
        <source>API Billing</source>
        <translation>Facturación de API</translation>
    </message>
    <message id="history.export.title">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="history.export.json">
        <source>Export as JSON</source>
        <translation>Exportar como JSON</translation>
    </message>
    <message id="history.export.csv">
        <source>Export as CSV</source>
        <translation>Exportar como CSV</translation>
    </message>
    <message id="history.no_profile">
        <source>No active profile</source>
        <translation>No hay perfil activo</translation>
    </message>
    <message id="uninstall.preflight.title">
        <source>Uninstall Spendlark?</source>
        <translation>¿Desinstalar Spendlark?</translation>
    </message>
    <message id="uninstall.preflight.intro">
        <source>This will remove:</source>
        <translation>Se eliminará lo siguiente:</translation>
    </message>
    <message id="uninstall.preflight.certificate">
        <source>The Spendlark CA certificate</source>
        <translation>El certificado de CA de Spendlark</translation>
    </message>
    <message id="uninstall.preflight.extension">
        <source>The Spendlark network extension</source>
        <translation>La extensión de red de Spendlark</translation>
    </message>
    <message id="uninstall.preflight.secrets">
        <source>All Spendlark keyring secrets</source>
        <translation>Todos los secretos de Spendlark del depósito de claves</translation>
    </message>
    <message id="uninstall.preflight.data">
        <source>All Spendlark data and preferences</source>
        <translation>Todos los datos y preferencias de Spendlark</translation>
    </message>
    <message id="uninstall.preflight.reboot">
        <source>The network extension stops as soon as it is deactivated.</source>
        <translation>La extensión de red se detiene en cuanto se desactiva.</translation>
    </message>
    <message id="uninstall.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="uninstall.confirm">
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message id="uninstall.progress.title">
        <source>Uninstalling Spendlark…</source>
        <translation>Desinstalando Spendlark…</translation>
    </message>
    <message id="uninstall.quit">
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message id="uninstall.summary.commandCaption">
        <source>To finish removing the network extension, run this in a terminal:</source>
        <translation>Para terminar de eliminar la extensión de red, ejecute esto en un terminal:</translation>
    </message>
    <message id="uninstall.window.title">
        <source>Uninstall Spendlark</source>
        <translation>Desinstalar Spendlark</translation>
    </message>
    <message id="setup.step.get_session_key">
        <source>Connect your Claude account</source>
        <translation>Conecte su cuenta de Claude</translation>
    </message>
    <message id="setup.step.get_session_key.description">
        <source>Spendlark reads your Claude usage with your browser session key. It stays in your keyring.</source>
        <translation>Spendlark lee su uso de Claude con la clave de sesión de su navegador. La clave permanece en su depósito de claves.</translation>
    </message>
    <message id="setup.open_claude_ai">
        <source>Open Claude.ai</source>
        <translation>Abrir Claude.ai</translation>
    </message>
    <message id="setup.instruction.step1">
        <source>Open Claude.ai in your browser and sign in.</source>
        <translation>Abra Claude.ai en su navegador e inicie sesión.</translation>
    </message>
    <message id="setup.instruction.step2">
        <source>Open the browser&apos;s developer tools and find the site&apos;s cookies.</source>
        <translation>Abra las herramientas para desarrolladores del navegador y busque las cookies del sitio.</translation>
    </message>
    <message id="setup.instruction.step3">
        <source>Copy the value of the cookie named sessionKey.</source>
        <translation>Copie el valor de la cookie llamada sessionKey.</translation>
    </message>
    <message id="setup.instruction.step4">
        <source>Paste it below and press Test Connection.</source>
        <translation>Péguelo abajo y haga clic en «Probar conexión».</translation>
    </message>
    <message id="personal.placeholder_session_key">
        <source>sk-ant-sid01-…</source>
        <translation>sk-ant-sid01-…</translation>
    </message>
    <message id="setup.paste_session_key">
        <source>Paste the whole key; it is checked before anything is sent.</source>
        <translation>Pegue la clave completa; se comprueba antes de enviar nada.</translation>
    </message>
    <message id="setup.skip_login">
        <source>Skip for now</source>
        <translation>Omitir por ahora</translation>
    </message>
    <message id="setup.hide_instructions">
        <source>Hide Instructions</source>
        <translation>Ocultar instrucciones</translation>
    </message>
    <message id="setup.show_instructions">
        <source>Show Instructions</source>
        <translation>Mostrar instrucciones</translation>
    </message>
    <message id="wizard.select_org_title">
        <source>Your session key can see these organizations.</source>
        <translation>Su clave de sesión tiene acceso a estas organizaciones.</translation>
    </message>
    <message id="wizard.select_org_subtitle">
        <source>Pick the one whose usage Spendlark should track.</source>
        <translation>Elija aquella cuyo uso debe seguir Spendlark.</translation>
    </message>
    <message id="wizard.config_summary">
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message id="setup.skip_login.summary">
        <source>Claude sign-in skipped. You can add it later in Settings.</source>
        <translation>Se omitió el inicio de sesión en Claude. Puede añadirlo más tarde en la configuración.</translation>
    </message>
    <message id="wizard.organization_id">
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message id="setup.auto_start_session">
        <source>Start Claude sessions automatically</source>
        <translation>Iniciar sesiones de Claude automáticamente</translation>
    </message>
    <message id="session.beta_badge">
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
    <message id="setup.auto_start_session.description">
        <source>When your Claude session window has ended, Spendlark sends a tiny message to start the next one, so its reset time is known.</source>
        <translation>Cuando termina su ventana de sesión de Claude, Spendlark envía un mensaje mínimo para iniciar la siguiente, de modo que se conozca su hora de restablecimiento.</translation>
    </message>
    <message id="setup.enable_auto_start">
        <source>Enable auto-start</source>
        <translation>Activar el inicio automático</translation>
    </message>
    <message id="Managed by your organization.">
        <source>Managed by your organization.</source>
        <translation>Gestionado por su organización.</translation>
    </message>
    <message id="Your Spendlark API key is already configured.">
        <source>Your Spendlark API key is already configured.</source>
        <translation>Su clave de API de Spendlark ya está configurada.</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message id="Enter your Spendlark ingest API key to start shipping telemetry. You can skip this and configure it later in Settings.">
        <source>Enter your Spendlark ingest API key to start shipping telemetry. You can skip this and configure it later in Settings.</source>
        <translation>Introduzca su clave de API de ingesta de Spendlark para empezar a enviar telemetría. Puede omitir este paso y añadirla más tarde en la configuración.</translation>
    </message>
    <message id="Ingest API Key">
        <source>Ingest API Key</source>
        <translation>Clave de API de ingesta</translation>
    </message>
    <message id="Skip">
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message id="identity.select_department_placeholder">
        <source>Select your department</source>
        <translation>Seleccione su departamento</translation>
    </message>
    <message id="identity.field_invalid">
        <source>This answer isn&apos;t valid.</source>
        <translation>Esta respuesta no es válida.</translation>
    </message>
    <message id="identity.no_fields_for_department">
        <source>There are no questions for this department.</source>
        <translation>No hay preguntas para este departamento.</translation>
    </message>
    <message id="identity.field_optional">
        <source>(optional)</source>
        <translation>(opcional)</translation>
    </message>
    <message id="identity.select_placeholder">
        <source>Select…</source>
        <translation>Seleccionar…</translation>
    </message>
    <message id="identity.email_domain">
        <source>@%1</source>
        <translation>@%1</translation>
    </message>
    <message id="wizard.identity_title">
        <source>About you</source>
        <translation>Sobre usted</translation>
    </message>
    <message id="wizard.identity_subtitle">
        <source>Your organization uses this to attribute AI usage. Both are optional.</source>
        <translation>Su organización lo usa para atribuir el uso de IA. Ambos datos son opcionales.</translation>
    </message>
    <message id="setup.cli_detected.title">
        <source>Claude Code detected</source>
        <translation>Claude Code detectado</translation>
    </message>
    <message id="setup.cli_detected.description">
        <source>Spendlark found Claude Code signed in on this computer and can track its usage right away.</source>
        <translation>Spendlark ha encontrado Claude Code con la sesión iniciada en este equipo y puede seguir su uso de inmediato.</translation>
    </message>
    <message id="setup.cli_detected.configure">
        <source>Configure More Accounts</source>
        <translation>Configurar más cuentas</translation>
    </message>
    <message id="setup.cli_detected.start">
        <source>Start tracking with Claude Code</source>
        <translation>Empezar el seguimiento con Claude Code</translation>
    </message>
    <message id="Which accounts do you want to track?">
        <source>Which accounts do you want to track?</source>
        <translation>¿Qué cuentas quiere seguir?</translation>
    </message>
    <message id="Pick one or both. You can add the other later from Settings.">
        <source>Pick one or both. You can add the other later from Settings.</source>
        <translation>Elija una o ambas. Puede añadir la otra más tarde desde la configuración.</translation>
    </message>
    <message id="Sign in to ChatGPT">
        <source>Sign in to ChatGPT</source>
        <translation>Iniciar sesión en ChatGPT</translation>
    </message>
    <message id="Signed in">
        <source>Signed in</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message id="wizard.migration_failed">
        <source>Migration failed: %1</source>
        <translation>Error en la migración: %1</translation>
    </message>
    <message id="wizard.migration_success" numerus="yes">
        <source>Migrated %n setting(s) from the earlier installation</source>
        <translation>
            <numerusform>Se migró %n ajuste de la instalación anterior</numerusform>
            <numerusform>Se migraron %n ajustes de la instalación anterior</numerusform>
        </translation>
    </message>
    <message id="wizard.migration_skipped">
        <source>Migration skipped</source>
        <translation>Migración omitida</translation>
    </message>
    <message id="setup.cli_detecting">
        <source>Looking for Claude Code…</source>
        <translation>Buscando Claude Code…</translation>
    </message>
    <message id="setup.welcome.title">
        <source>Welcome to Spendlark</source>
        <translation>Bienvenido a Spendlark</translation>
    </message>
    <message id="setup.welcome.subtitle">
        <source>Let&apos;s set up what Spendlark tracks for you.</source>
        <translation>Configuremos lo que Spendlark sigue por usted.</translation>
    </message>
    <message id="wizard.claude_code_info_title">
        <source>Claude Code is signed in on this computer</source>
        <translation>Claude Code tiene la sesión iniciada en este equipo</translation>
    </message>
    <message id="wizard.claude_code_info_description">
        <source>Spendlark can track Claude Code without any further setup. Skip the steps below to use it as it is.</source>
        <translation>Spendlark puede seguir Claude Code sin más configuración. Omita los pasos siguientes para usarlo tal cual.</translation>
    </message>
    <message id="wizard.claude_code_skip_setup">
        <source>Skip Setup</source>
        <translation>Omitir la configuración</translation>
    </message>
    <message id="wizard.migrate_old_data">
        <source>Bring over your earlier data</source>
        <translation>Traer sus datos anteriores</translation>
    </message>
    <message id="wizard.migrate_description_short">
        <source>Import the settings of an earlier Spendlark installation.</source>
        <translation>Importar los ajustes de una instalación anterior de Spendlark.</translation>
    </message>
    <message id="wizard.migrate_button">
        <source>Migrate</source>
        <translation>Migrar</translation>
    </message>
    <message id="wizard.skip_migration">
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message id="cleanup.summary.areas" numerus="yes">
        <source>%n area(s)</source>
        <translation>
            <numerusform>%n área</numerusform>
            <numerusform>%n áreas</numerusform>
        </translation>
    </message>
    <message id="date.remaining.days" numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_seconds" numerus="yes">
        <source>in %n second(s)</source>
        <translation>
            <numerusform>en %n segundo</numerusform>
            <numerusform>en %n segundos</numerusform>
        </translation>
    </message>
    <message id="date.relative.seconds_ago" numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>hace %n segundo</numerusform>
            <numerusform>hace %n segundos</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_minutes" numerus="yes">
        <source>in %n minute(s)</source>
        <translation>
            <numerusform>en %n minuto</numerusform>
            <numerusform>en %n minutos</numerusform>
        </translation>
    </message>
    <message id="date.relative.minutes_ago" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_hours" numerus="yes">
        <source>in %n hour(s)</source>
        <translation>
            <numerusform>en %n hora</numerusform>
            <numerusform>en %n horas</numerusform>
        </translation>
    </message>
    <message id="date.relative.hours_ago" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_days" numerus="yes">
        <source>in %n day(s)</source>
        <translation>
            <numerusform>en %n día</numerusform>
            <numerusform>en %n días</numerusform>
        </translation>
    </message>
    <message id="date.relative.days_ago" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_weeks" numerus="yes">
        <source>in %n week(s)</source>
        <translation>
            <numerusform>en %n semana</numerusform>
            <numerusform>en %n semanas</numerusform>
        </translation>
    </message>
    <message id="date.relative.weeks_ago" numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>hace %n semana</numerusform>
            <numerusform>hace %n semanas</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_months" numerus="yes">
        <source>in %n month(s)</source>
        <translation>
            <numerusform>en %n mes</numerusform>
            <numerusform>en %n meses</numerusform>
        </translation>
    </message>
    <message id="date.relative.months_ago" numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>hace %n mes</numerusform>
            <numerusform>hace %n meses</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_years" numerus="yes">
        <source>in %n year(s)</source>
        <translation>
            <numerusform>en %n año</numerusform>
            <numerusform>en %n años</numerusform>
        </translation>
    </message>
    <message id="date.relative.years_ago" numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>hace %n año</numerusform>
            <numerusform>hace %n años</numerusform>
        </translation>
    </message>
    <message id="debug.shipper.events" numerus="yes">
        <source>%n event(s)</source>
        <translation>
            <numerusform>%n evento</numerusform>
            <numerusform>%n eventos</numerusform>
        </translation>
    </message>
    <message id="wizard.found_organizations" numerus="yes">
        <source>Found %n organization(s)</source>
        <translation>
            <numerusform>Se encontró %n organización</numerusform>
            <numerusform>Se encontraron %n organizaciones</numerusform>
        </translation>
    </message>
    <message id="wizard.connection_success" numerus="yes">
        <source>Connection successful! Found %n organization(s)</source>
        <translation>
            <numerusform>¡Conexión correcta! Se encontró %n organización</numerusform>
            <numerusform>¡Conexión correcta! Se encontraron %n organizaciones</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.shipped" numerus="yes">
        <source>%n shipped</source>
        <translation>
            <numerusform>%n enviado</numerusform>
            <numerusform>%n enviados</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.pending" numerus="yes">
        <source>%n pending</source>
        <translation>
            <numerusform>%n pendiente</numerusform>
            <numerusform>%n pendientes</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.failed" numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fallido</numerusform>
            <numerusform>%n fallidos</numerusform>
        </translation>
    </message>
    <message id="gateway.rules.summary.headers_set" numerus="yes">
        <source>%n header(s) set</source>
        <translation>
            <numerusform>%n cabecera establecida</numerusform>
            <numerusform>%n cabeceras establecidas</numerusform>
        </translation>
    </message>
    <message id="gateway.rules.summary.headers_removed" numerus="yes">
        <source>%n header(s) removed</source>
        <translation>
            <numerusform>%n cabecera eliminada</numerusform>
            <numerusform>%n cabeceras eliminadas</numerusform>
        </translation>
    </message>
    <message id="budget.key_summary" numerus="yes">
        <source>%1 • %n req(s) • %2</source>
        <translation>
            <numerusform>%1 • %n sol. • %2</numerusform>
            <numerusform>%1 • %n sol. • %2</numerusform>
        </translation>
    </message>
    <message id="error.alert.open_settings">
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message id="error.alert.copy_code">
        <source>Copy Error Code</source>
        <translation>Copiar código de error</translation>
    </message>
    <message id="error.alert.code">
        <source>Error Code: %1</source>
        <translation>Código de error: %1</translation>
    </message>
    <message id="error.alert.details">
        <source>Details: %1</source>
        <translation>Detalles: %1</translation>
    </message>
    <message id="date.reset.today">
        <source>Today %1</source>
        <translation>Hoy %1</translation>
    </message>
    <message id="date.reset.tomorrow">
        <source>Tomorrow %1</source>
        <translation>Mañana %1</translation>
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
        <translation>Se restablece ya</translation>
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
        <translation>%1 d %2 h</translation>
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
        <translation>ahora</translation>
    </message>
    <message id="date.relative.tomorrow">
        <source>tomorrow</source>
        <translation>mañana</translation>
    </message>
    <message id="date.relative.yesterday">
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
    <message id="date.relative.next_week">
        <source>next week</source>
        <translation>la próxima semana</translation>
    </message>
    <message id="date.relative.last_week">
        <source>last week</source>
        <translation>la semana pasada</translation>
    </message>
    <message id="date.relative.next_month">
        <source>next month</source>
        <translation>el próximo mes</translation>
    </message>
    <message id="date.relative.last_month">
        <source>last month</source>
        <translation>el mes pasado</translation>
    </message>
    <message id="date.relative.next_year">
        <source>next year</source>
        <translation>el próximo año</translation>
    </message>
    <message id="date.relative.last_year">
        <source>last year</source>
        <translation>el año pasado</translation>
    </message>
    <message id="popover.status.unknown_description">
        <source>Status Unknown</source>
        <translation>Estado desconocido</translation>
    </message>
    <message id="popover.spend.today">
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message id="notification.session_info.title">
        <source>Usage Info</source>
        <translation>Información de uso</translation>
    </message>
    <message id="notification.session_key_expiring.title">
        <source>API Session Expiring</source>
        <translation>La sesión de API caduca</translation>
    </message>
    <message id="notification.resets">
        <source>Resets %1</source>
        <translation>Se restablece %1</translation>
    </message>
    <message id="notification.session_info.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>Ha usado el %1 de su límite de sesión. %2</translation>
    </message>
    <message id="notification.session_key_expiring.message">
        <source>Your API session key expires %1. Please re-authenticate to avoid interruption.</source>
        <translation>Su clave de sesión de API caduca %1. Vuelva a autenticarse para evitar interrupciones.</translation>
    </message>
    <message id="notification.session_key_expiring.soon">
        <source>Your API session key expires soon. Please re-authenticate to avoid interruption.</source>
        <translation>Su clave de sesión de API caduca pronto. Vuelva a autenticarse para evitar interrupciones.</translation>
    </message>
    <message id="notification.refresh_success.title">
        <source>Spendlark Updated</source>
        <translation>Spendlark actualizado</translation>
    </message>
    <message id="notification.refresh_success.message">
        <source>Successfully loaded usage data</source>
        <translation>Datos de uso cargados correctamente</translation>
    </message>
    <message id="notification.claude_status.recovered">
        <source>Claude API Recovered</source>
        <translation>La API de Claude se ha recuperado</translation>
    </message>
    <message id="notification.claude_status.changed">
        <source>Claude API Status Change</source>
        <translation>Cambio de estado de la API de Claude</translation>
    </message>
    <message id="notification.cert_health.title">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="notification.cert_health.attention">
        <source>AI telemetry isn&apos;t being captured. Click to fix.</source>
        <translation>La telemetría de IA no se está capturando. Haga clic para solucionarlo.</translation>
    </message>
    <message id="notification.cert_health.recovered">
        <source>AI telemetry is being captured again. Click to see next steps.</source>
        <translation>La telemetría de IA vuelve a capturarse. Haga clic para ver los siguientes pasos.</translation>
    </message>
    <message id="chatgpt.usage.no_data">
        <source>No usage data yet. Spendlark checks again shortly.</source>
        <translation>Aún no hay datos de uso. Spendlark volverá a comprobarlo en breve.</translation>
    </message>
    <message id="chatgpt.usage.no_limit">
        <source>No spending limit is set on this account, so there&apos;s no balance to show.</source>
        <translation>Esta cuenta no tiene límite de gasto, así que no hay saldo que mostrar.</translation>
    </message>
    <message id="chatgpt.usage.windows">
        <source>Usage windows are shown in the Spendlark menu.</source>
        <translation>Las ventanas de uso se muestran en el menú de Spendlark.</translation>
    </message>
    <message id="chatgpt.usage.no_codex">
        <source>You&apos;re signed in, but this seat doesn&apos;t have Codex access, so there&apos;s no usage to show.</source>
        <translation>Ha iniciado sesión, pero esta licencia no tiene acceso a Codex, así que no hay uso que mostrar.</translation>
    </message>
    <message id="chatgpt.usage.expired">
        <source>Your ChatGPT session expired. Sign in again.</source>
        <translation>Su sesión de ChatGPT ha caducado. Vuelva a iniciar sesión.</translation>
    </message>
    <message id="chatgpt.usage.unreachable">
        <source>ChatGPT is temporarily unreachable. Spendlark will try again shortly.</source>
        <translation>ChatGPT no está disponible temporalmente. Spendlark lo intentará de nuevo en breve.</translation>
    </message>
    <message id="chatgpt.usage.credit_balance">
        <source>Credit balance is shown in the Spendlark menu.</source>
        <translation>El saldo de créditos se muestra en el menú de Spendlark.</translation>
    </message>
    <message id="appearance.metric.session">
        <source>Session Usage</source>
        <translation>Uso de la sesión</translation>
    </message>
    <message id="appearance.metric.week">
        <source>Week Usage</source>
        <translation>Uso semanal</translation>
    </message>
    <message id="appearance.metric.api">
        <source>API Key Spend</source>
        <translation>Gasto de la clave de API</translation>
    </message>
    <message id="appearance.metric.local_spend">
        <source>Spend</source>
        <translation>Gasto</translation>
    </message>
    <message id="appearance.metric.session_desc">
        <source>5-hour rolling window usage</source>
        <translation>Uso en la ventana móvil de 5 horas</translation>
    </message>
    <message id="appearance.metric.week_desc">
        <source>Weekly token usage (all models)</source>
        <translation>Uso semanal de tokens (todos los modelos)</translation>
    </message>
    <message id="appearance.metric.api_desc">
        <source>Monthly API key spend (local telemetry)</source>
        <translation>Gasto mensual de la clave de API (telemetría local)</translation>
    </message>
    <message id="appearance.metric.local_spend_desc">
        <source>Monthly cost (with cap) or today&apos;s spend</source>
        <translation>Coste mensual (con tope) o gasto de hoy</translation>
    </message>
    <message id="appearance.style.battery">
        <source>Battery (Classic)</source>
        <translation>Batería (clásico)</translation>
    </message>
    <message id="appearance.style.progress_bar">
        <source>Progress Bar</source>
        <translation>Barra de progreso</translation>
    </message>
    <message id="appearance.style.percentage">
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message id="appearance.style.icon">
        <source>Icon with Bar</source>
        <translation>Icono con barra</translation>
    </message>
    <message id="appearance.style.compact">
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message id="appearance.week_mode.percentage">
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message id="appearance.week_mode.tokens">
        <source>Token Count</source>
        <translation>Número de tokens</translation>
    </message>
    <message id="appearance.week_mode.percentage_desc">
        <source>Show as percentage (e.g., 60%)</source>
        <translation>Mostrar como porcentaje (p. ej., 60 %)</translation>
    </message>
    <message id="appearance.week_mode.tokens_desc">
        <source>Show token numbers (e.g., 600K/1M)</source>
        <translation>Mostrar cifras de tokens (p. ej., 600K/1M)</translation>
    </message>
    <message id="appearance.api_mode.remaining">
        <source>Remaining Credits</source>
        <translation>Créditos restantes</translation>
    </message>
    <message id="appearance.api_mode.used">
        <source>Used Amount</source>
        <translation>Importe usado</translation>
    </message>
    <message id="appearance.api_mode.both">
        <source>Both (Used / Total)</source>
        <translation>Ambos (usado / total)</translation>
    </message>
    <message id="appearance.api_mode.remaining_desc">
        <source>Show only remaining credits</source>
        <translation>Mostrar solo los créditos restantes</translation>
    </message>
    <message id="appearance.api_mode.used_desc">
        <source>Show only amount spent</source>
        <translation>Mostrar solo el importe gastado</translation>
    </message>
    <message id="appearance.api_mode.both_desc">
        <source>Show both used and total</source>
        <translation>Mostrar lo usado y el total</translation>
    </message>
    <message id="network.error.refused">
        <source>Could not connect to the server.</source>
        <translation>No se pudo conectar con el servidor.</translation>
    </message>
    <message id="network.error.host_not_found">
        <source>A server with the specified hostname could not be found.</source>
        <translation>No se encontró ningún servidor con ese nombre de host.</translation>
    </message>
    <message id="network.error.timed_out">
        <source>The request timed out.</source>
        <translation>Se agotó el tiempo de espera de la solicitud.</translation>
    </message>
    <message id="network.error.connection_lost">
        <source>The network connection was lost.</source>
        <translation>Se perdió la conexión de red.</translation>
    </message>
    <message id="network.error.ssl">
        <source>An SSL error has occurred and a secure connection to the server cannot be made.</source>
        <translation>Se produjo un error de SSL y no se puede establecer una conexión segura con el servidor.</translation>
    </message>
    <message id="network.error.offline">
        <source>The Internet connection appears to be offline.</source>
        <translation>Parece que no hay conexión a Internet.</translation>
    </message>
    <message id="network.error.failed">
        <source>The request failed.</source>
        <translation>La solicitud falló.</translation>
    </message>
    <message id="chatgpt.signin.declined">
        <source>ChatGPT declined the sign-in (%1).</source>
        <translation>ChatGPT rechazó el inicio de sesión (%1).</translation>
    </message>
    <message id="chatgpt.signin.no_codex">
        <source>This workspace doesn&apos;t have Codex enabled, so ChatGPT usage isn&apos;t available here.</source>
        <translation>Este espacio de trabajo no tiene Codex activado, así que el uso de ChatGPT no está disponible aquí.</translation>
    </message>
    <message id="chatgpt.signin.exchange_failed">
        <source>ChatGPT couldn&apos;t complete the sign-in. Try again shortly.</source>
        <translation>ChatGPT no pudo completar el inicio de sesión. Inténtelo de nuevo en breve.</translation>
    </message>
    <message id="chatgpt.signin.unreachable">
        <source>ChatGPT is temporarily unreachable. Try again shortly.</source>
        <translation>ChatGPT no está disponible temporalmente. Inténtelo de nuevo en breve.</translation>
    </message>
    <message id="chatgpt.signin.ports">
        <source>Spendlark couldn&apos;t listen for the sign-in. Finish any Codex sign-in running in your terminal, then try again.</source>
        <translation>Spendlark no pudo esperar el inicio de sesión. Termine cualquier inicio de sesión de Codex abierto en su terminal y vuelva a intentarlo.</translation>
    </message>
    <message id="chatgpt.signin.timed_out">
        <source>The sign-in wasn&apos;t finished in time. Try again when you&apos;re ready.</source>
        <translation>El inicio de sesión no se completó a tiempo. Vuelva a intentarlo cuando esté listo.</translation>
    </message>
    <message id="chatgpt.signin.state_mismatch">
        <source>That sign-in couldn&apos;t be verified. Start again from here rather than from an old browser tab.</source>
        <translation>No se pudo verificar ese inicio de sesión. Empiece de nuevo desde aquí y no desde una pestaña antigua del navegador.</translation>
    </message>
    <message id="chatgpt.signin.cancelled">
        <source>Sign-in cancelled.</source>
        <translation>Inicio de sesión cancelado.</translation>
    </message>
    <message id="chatgpt.signin.failed">
        <source>The sign-in failed.</source>
        <translation>El inicio de sesión falló.</translation>
    </message>
    <message id="claude.error.network">
        <source>Network error: %1</source>
        <translation>Error de red: %1</translation>
    </message>
    <message id="claude.error.server">
        <source>Server error: HTTP %1</source>
        <translation>Error del servidor: HTTP %1</translation>
    </message>
    <message id="claude.error.no_session_key">
        <source>No session key found. Please configure your Claude session key.</source>
        <translation>No se encontró ninguna clave de sesión. Configure su clave de sesión de Claude.</translation>
    </message>
    <message id="claude.error.invalid_session_key">
        <source>Invalid session key format.</source>
        <translation>Formato de clave de sesión no válido.</translation>
    </message>
    <message id="claude.error.invalid_response">
        <source>Invalid response from Claude API.</source>
        <translation>Respuesta no válida de la API de Claude.</translation>
    </message>
    <message id="claude.error.unauthorized">
        <source>Unauthorized. Your session key may have expired.</source>
        <translation>No autorizado. Es posible que su clave de sesión haya caducado.</translation>
    </message>
    <message id="claude.error.connect">
        <source>Failed to connect to Claude API</source>
        <translation>No se pudo conectar con la API de Claude</translation>
    </message>
    <message id="claude.error.connect.suggestion">
        <source>Please check your internet connection and try again</source>
        <translation>Compruebe su conexión a Internet y vuelva a intentarlo</translation>
    </message>
    <message id="claude.error.unauthorized.suggestion">
        <source>Please update your session key in Settings</source>
        <translation>Actualice su clave de sesión en Ajustes</translation>
    </message>
    <message id="claude.error.rate_limited">
        <source>Rate limited by Claude API</source>
        <translation>La API de Claude ha limitado las solicitudes</translation>
    </message>
    <message id="claude.error.rate_limited.suggestion">
        <source>Please wait a few minutes before trying again</source>
        <translation>Espere unos minutos antes de volver a intentarlo</translation>
    </message>
    <message id="claude.error.server_error">
        <source>Claude API server error</source>
        <translation>Error del servidor de la API de Claude</translation>
    </message>
    <message id="claude.error.server_error.suggestion">
        <source>Please try again later</source>
        <translation>Vuelva a intentarlo más tarde</translation>
    </message>
    <message id="claude.error.unexpected">
        <source>Unexpected API response</source>
        <translation>Respuesta inesperada de la API</translation>
    </message>
    <message id="claude.error.no_organizations">
        <source>No organizations found</source>
        <translation>No se encontraron organizaciones</translation>
    </message>
    <message id="claude.error.no_organizations.suggestion">
        <source>Please ensure your Claude account has access to organizations</source>
        <translation>Asegúrese de que su cuenta de Claude tenga acceso a organizaciones</translation>
    </message>
    <message id="claude.error.parse_organizations">
        <source>Failed to parse organizations</source>
        <translation>No se pudieron leer las organizaciones</translation>
    </message>
    <message id="claude.error.oauth">
        <source>OAuth Messages API request failed</source>
        <translation>Falló la solicitud a la API OAuth Messages</translation>
    </message>
    <message id="claude.error.oauth.suggestion">
        <source>Please re-sync your CLI account in Settings</source>
        <translation>Vuelva a sincronizar su cuenta de CLI en Ajustes</translation>
    </message>
    <message id="cli.error.write_failed">
        <source>Failed to write credentials to %1 (status: %2).</source>
        <translation>No se pudieron escribir las credenciales en %1 (estado: %2).</translation>
    </message>
    <message id="cli.error.no_credentials">
        <source>No Claude Code credentials found in %1. Please log in to Claude Code first.</source>
        <translation>No se encontraron credenciales de Claude Code en %1. Inicie sesión primero en Claude Code.</translation>
    </message>
    <message id="cli.error.invalid_json">
        <source>Claude Code credentials are corrupted or invalid.</source>
        <translation>Las credenciales de Claude Code están dañadas o no son válidas.</translation>
    </message>
    <message id="cli.error.no_profile_credentials">
        <source>This profile has no synced CLI account.</source>
        <translation>Este perfil no tiene ninguna cuenta de CLI sincronizada.</translation>
    </message>
    <message id="claudecode.error.no_profile">
        <source>No active profile found. Please create or select a profile first.</source>
        <translation>No se encontró ningún perfil activo. Cree o seleccione primero un perfil.</translation>
    </message>
    <message id="claudecode.error.no_session_key">
        <source>Session key not found in active profile. Please configure your session key first.</source>
        <translation>No hay clave de sesión en el perfil activo. Configure primero su clave de sesión.</translation>
    </message>
    <message id="claudecode.error.no_organization">
        <source>Organization not configured in active profile. Please select an organization in the app settings.</source>
        <translation>No hay organización configurada en el perfil activo. Seleccione una organización en los ajustes.</translation>
    </message>
    <message id="cert_health.outcome.capture_not_started">
        <source>Capture didn&apos;t start after setup. Restart Spendlark from the menu.</source>
        <translation>La captura no se inició tras la configuración. Reinicie Spendlark desde el menú.</translation>
    </message>
    <message id="debug.cleanup.gate_note">
        <source>This file is what identifies these items as Spendlark&apos;s. Removing it without them would leave them unrecognizable to any future cleanup:

%1

They are checked and unchecked together.</source>
        <translation>Este archivo es lo que identifica estos elementos como de Spendlark. Quitarlo sin ellos haría que ninguna limpieza futura pudiera reconocerlos:

%1

Se marcan y desmarcan juntos.</translation>
    </message>
    <message id="debug.cleanup.dependent_note">
        <source>This item is only identifiable as Spendlark&apos;s because of:

%1

Keeping this item also keeps that file, so it can still be recognized later.</source>
        <translation>Este elemento solo se identifica como de Spendlark gracias a:

%1

Conservar este elemento conserva también ese archivo, para que pueda reconocerse más adelante.</translation>
    </message>
    <message id="debug.cleanup.title">
        <source>Legacy Artifact Cleanup</source>
        <translation>Limpieza de artefactos antiguos</translation>
    </message>
    <message id="debug.cleanup.view_results">
        <source>View cleanup results</source>
        <translation>Ver resultados de la limpieza</translation>
    </message>
    <message id="debug.cleanup.subtitle">
        <source>Remove artifacts from very early versions of the Spendlark app.</source>
        <translation>Eliminar artefactos de las primeras versiones de la aplicación Spendlark.</translation>
    </message>
    <message id="debug.cleanup.perform">
        <source>Perform Cleanup</source>
        <translation>Realizar limpieza</translation>
    </message>
    <message id="debug.unknown_error">
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message id="debug.db.schema_version">
        <source>Schema Version</source>
        <translation>Versión del esquema</translation>
    </message>
    <message id="debug.db.total_events">
        <source>Total Events</source>
        <translation>Eventos totales</translation>
    </message>
    <message id="debug.db.file_size">
        <source>DB File Size</source>
        <translation>Tamaño del archivo de BD</translation>
    </message>
    <message id="debug.db.overview_title">
        <source>Database Overview</source>
        <translation>Resumen de la base de datos</translation>
    </message>
    <message id="debug.db.overview_subtitle">
        <source>Local telemetry storage state</source>
        <translation>Estado del almacenamiento local de telemetría</translation>
    </message>
    <message id="debug.db.pending">
        <source>Pending</source>
        <translation>Pendientes</translation>
    </message>
    <message id="debug.db.shipped">
        <source>Shipped</source>
        <translation>Enviados</translation>
    </message>
    <message id="debug.db.failed">
        <source>Failed</source>
        <translation>Fallidos</translation>
    </message>
    <message id="debug.db.delivery_title">
        <source>Delivery Status</source>
        <translation>Estado de entrega</translation>
    </message>
    <message id="debug.db.delivery_subtitle">
        <source>Shipping state of captured rows</source>
        <translation>Estado de envío de las filas capturadas</translation>
    </message>
    <message id="debug.db.recent_title">
        <source>Recent Events</source>
        <translation>Eventos recientes</translation>
    </message>
    <message id="debug.db.recent_subtitle">
        <source>Last 10 OTel outbox rows</source>
        <translation>Últimas 10 filas de la bandeja de salida OTel</translation>
    </message>
    <message id="debug.refresh">
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message id="debug.db.clean">
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message id="debug.db.vacuum">
        <source>Vacuum</source>
        <translation>Compactar</translation>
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
        <translation>Limpieza del entorno</translation>
    </message>
    <message id="debug.step.proxy_runtime">
        <source>Proxy Runtime</source>
        <translation>Ejecución del proxy</translation>
    </message>
    <message id="debug.step.cert_generate">
        <source>Cert Generate</source>
        <translation>Generar certificado</translation>
    </message>
    <message id="debug.step.cert_install">
        <source>Cert Install</source>
        <translation>Instalar certificado</translation>
    </message>
    <message id="debug.step.cert_trust">
        <source>Cert Trust</source>
        <translation>Confiar en certificado</translation>
    </message>
    <message id="debug.step.ca_bundle">
        <source>CA Bundle</source>
        <translation>Paquete de CA</translation>
    </message>
    <message id="debug.step.database">
        <source>Database</source>
        <translation>Base de datos</translation>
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
        <translation>Extensión de red</translation>
    </message>
    <message id="debug.step.ai_interception">
        <source>AI Interception</source>
        <translation>Interceptación de IA</translation>
    </message>
    <message id="debug.init.board_title">
        <source>Infrastructure Init</source>
        <translation>Inicialización de la infraestructura</translation>
    </message>
    <message id="debug.init.unregister">
        <source>Unregister</source>
        <translation>Anular registro</translation>
    </message>
    <message id="debug.init.failures_title">
        <source>Failures</source>
        <translation>Fallos</translation>
    </message>
    <message id="debug.init.failures_subtitle">
        <source>Steps that need attention</source>
        <translation>Pasos que requieren atención</translation>
    </message>
    <message id="debug.init.failures_count">
        <source>Failures (%1)</source>
        <translation>Fallos (%1)</translation>
    </message>
    <message id="debug.history.title">
        <source>Install &amp; Upgrade History</source>
        <translation>Historial de instalaciones y actualizaciones</translation>
    </message>
    <message id="debug.history.subtitle">
        <source>Every version this machine has run, oldest first</source>
        <translation>Cada versión que ha ejecutado este equipo, de la más antigua a la más reciente</translation>
    </message>
    <message id="debug.ne.enabled">
        <source>Enabled</source>
        <translation>Activada</translation>
    </message>
    <message id="debug.ne.process">
        <source>NE Process</source>
        <translation>Proceso de la NE</translation>
    </message>
    <message id="debug.ne.uptime">
        <source>NE Uptime</source>
        <translation>Tiempo activo de la NE</translation>
    </message>
    <message id="debug.ne.last_heartbeat">
        <source>Last Heartbeat</source>
        <translation>Última señal</translation>
    </message>
    <message id="debug.ne.status_title">
        <source>Extension Status</source>
        <translation>Estado de la extensión</translation>
    </message>
    <message id="debug.ne.status_subtitle">
        <source>System extension lifecycle and health</source>
        <translation>Ciclo de vida y estado de la extensión del sistema</translation>
    </message>
    <message id="debug.ne.total_flows">
        <source>Total Flows Seen</source>
        <translation>Flujos vistos en total</translation>
    </message>
    <message id="debug.ne.matched">
        <source>AI Provider Match</source>
        <translation>Coincidencias con proveedores de IA</translation>
    </message>
    <message id="debug.ne.passed">
        <source>Passed Through</source>
        <translation>Dejados pasar</translation>
    </message>
    <message id="debug.ne.last_flow">
        <source>Last Flow</source>
        <translation>Último flujo</translation>
    </message>
    <message id="debug.ne.flows_title">
        <source>Flow Statistics</source>
        <translation>Estadísticas de flujos</translation>
    </message>
    <message id="debug.ne.flows_subtitle">
        <source>Traffic observed by the network extension (Phase 1: observe-only)</source>
        <translation>Tráfico observado por la extensión de red (fase 1: solo observación)</translation>
    </message>
    <message id="debug.ne.bypass">
        <source>Bypass Enabled</source>
        <translation>Omisión activada</translation>
    </message>
    <message id="debug.ne.monitor_health">
        <source>Monitor Health</source>
        <translation>Estado del monitor</translation>
    </message>
    <message id="debug.ne.domains">
        <source>Intercepted Domains</source>
        <translation>Dominios interceptados</translation>
    </message>
    <message id="debug.ne.config_title">
        <source>Extension Configuration</source>
        <translation>Configuración de la extensión</translation>
    </message>
    <message id="debug.ne.config_subtitle">
        <source>Shared state via App Group defaults</source>
        <translation>Estado compartido mediante los valores predeterminados del grupo de apps</translation>
    </message>
    <message id="debug.ne.console_title">
        <source>Console Logging</source>
        <translation>Registro de consola</translation>
    </message>
    <message id="debug.ne.console_subtitle">
        <source>View NE logs in real time</source>
        <translation>Ver los registros de la NE en tiempo real</translation>
    </message>
    <message id="debug.yes">
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message id="debug.no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="debug.running">
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message id="debug.not_running">
        <source>Not Running</source>
        <translation>Detenido</translation>
    </message>
    <message id="debug.healthy">
        <source>Healthy</source>
        <translation>Correcto</translation>
    </message>
    <message id="debug.unhealthy">
        <source>Unhealthy</source>
        <translation>Con problemas</translation>
    </message>
    <message id="debug.ne.using_defaults">
        <source>Using defaults</source>
        <translation>Usando valores predeterminados</translation>
    </message>
    <message id="debug.proxy.unbound">
        <source>Process restarted but did not bind the port within 5 seconds.</source>
        <translation>El proceso se reinició, pero no ocupó el puerto en 5 segundos.</translation>
    </message>
    <message id="debug.proxy.port">
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message id="debug.proxy.uptime">
        <source>Uptime</source>
        <translation>Tiempo activo</translation>
    </message>
    <message id="debug.proxy.watchdog">
        <source>Watchdog</source>
        <translation>Watchdog</translation>
    </message>
    <message id="debug.proxy.owns_port">
        <source>Owns port</source>
        <translation>Ocupa el puerto</translation>
    </message>
    <message id="debug.proxy.process_title">
        <source>Proxy Process</source>
        <translation>Proceso del proxy</translation>
    </message>
    <message id="debug.proxy.process_subtitle">
        <source>Local API monitor (sl-monitor)</source>
        <translation>Monitor local de la API (sl-monitor)</translation>
    </message>
    <message id="debug.proxy.log_title">
        <source>Proxy Log</source>
        <translation>Registro del proxy</translation>
    </message>
    <message id="debug.proxy.log_subtitle">
        <source>Last 20 lines of proxy.log</source>
        <translation>Últimas 20 líneas de proxy.log</translation>
    </message>
    <message id="debug.proxy.restart">
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message id="debug.stopped">
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message id="debug.proxy.unhealthy_fails">
        <source>Unhealthy (fails: %1)</source>
        <translation>Con problemas (fallos: %1)</translation>
    </message>
    <message id="debug.proxy.owns_port_yes">
        <source>Yes (current build)</source>
        <translation>Sí (versión actual)</translation>
    </message>
    <message id="debug.shipper.delivered">
        <source>Delivered</source>
        <translation>Entregados</translation>
    </message>
    <message id="debug.shipper.last_delivery">
        <source>Last Delivery</source>
        <translation>Última entrega</translation>
    </message>
    <message id="debug.shipper.last_error">
        <source>Last Error</source>
        <translation>Último error</translation>
    </message>
    <message id="debug.shipper.status_title">
        <source>Shipper Status</source>
        <translation>Estado del shipper</translation>
    </message>
    <message id="debug.shipper.status_subtitle">
        <source>Telemetry delivery to Spendlark</source>
        <translation>Entrega de telemetría a Spendlark</translation>
    </message>
    <message id="debug.shipper.total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="debug.shipper.pipeline_title">
        <source>Delivery Pipeline</source>
        <translation>Canal de entrega</translation>
    </message>
    <message id="debug.shipper.pipeline_subtitle">
        <source>Current event delivery counts</source>
        <translation>Recuentos actuales de entrega de eventos</translation>
    </message>
    <message id="debug.shipper.retry_failed_button">
        <source>Retry Failed</source>
        <translation>Reintentar fallidos</translation>
    </message>
    <message id="debug.tab.init">
        <source>Init</source>
        <translation>Inicio</translation>
    </message>
    <message id="debug.tab.database">
        <source>Database</source>
        <translation>Base de datos</translation>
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
        <translation>Extensión</translation>
    </message>
    <message id="debug.tab.network_log">
        <source>Network Log</source>
        <translation>Registro de red</translation>
    </message>
    <message id="debug.tab.history">
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message id="debug.network.duration">
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message id="kit.button.accessible">
        <source>%1 button</source>
        <translation>Botón %1</translation>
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
        <translation>Privacidad</translation>
    </message>
    <message id="section.gateway_rewrite_title">
        <source>Rewrite</source>
        <translation>Reescritura</translation>
    </message>
    <message id="section.chatgpt_desc">
        <source>ChatGPT Enterprise or Business credit balance and usage</source>
        <translation>Saldo de créditos y uso de ChatGPT Enterprise o Business</translation>
    </message>
    <message id="section.spendlark_key_desc">
        <source>Spendlark ingest API key for telemetry delivery</source>
        <translation>Clave de API de ingesta de Spendlark para la entrega de telemetría</translation>
    </message>
    <message id="section.privacy_desc">
        <source>Control the work context attached to your AI prompts.</source>
        <translation>Controle el contexto de trabajo que se añade a sus prompts de IA.</translation>
    </message>
    <message id="section.gateway_rewrite_desc">
        <source>Redirect AI provider traffic and manage the secrets your rules reference</source>
        <translation>Redirigir el tráfico de proveedores de IA y gestionar los secretos a los que remiten sus reglas</translation>
    </message>
    <message id="section.debug_short">
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
    <message id="section.about_short">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="settings.window.title">
        <source>Spendlark - Settings</source>
        <translation>Spendlark - Ajustes</translation>
    </message>
    <message id="wizard.step_indicator.accessible">
        <source>Step %1 of %2: %3</source>
        <translation>Paso %1 de %2: %3</translation>
    </message>
    <message id="menubar.badge.attention">
        <source>Spendlark — AI telemetry isn&apos;t being captured. Click for details.</source>
        <translation>Spendlark: la telemetría de IA no se está capturando. Haga clic para ver detalles.</translation>
    </message>
    <message id="menubar.badge.resolved">
        <source>Spendlark — AI telemetry is being captured again. Click for details.</source>
        <translation>Spendlark: la telemetría de IA vuelve a capturarse. Haga clic para ver detalles.</translation>
    </message>
    <message id="cert_health.outcome.declined_in_wizard">
        <source>Setup was cancelled. Use the button below whenever you&apos;re ready.</source>
        <translation>Se canceló la configuración. Use el botón de abajo cuando esté listo.</translation>
    </message>
    <message id="cert_health.outcome.declined_in_popover">
        <source>Setup was cancelled. Select the option above whenever you&apos;re ready.</source>
        <translation>Se canceló la configuración. Elija la opción de arriba cuando esté listo.</translation>
    </message>
    <message id="popover.checked.seconds_ago">
        <source>%1s ago</source>
        <translation>hace %1 s</translation>
    </message>
    <message id="popover.checked.minutes_ago">
        <source>%1m ago</source>
        <translation>hace %1 min</translation>
    </message>
    <message id="popover.checked.hours_ago">
        <source>%1h ago</source>
        <translation>hace %1 h</translation>
    </message>
    <message id="updates.managed_tooltip">
        <source>Updates are managed by your organization.</source>
        <translation>Las actualizaciones las gestiona su organización.</translation>
    </message>
    <message id="appsettings.monitor_subtitle">
        <source>Status of the local API monitor (sl-monitor on port %1).</source>
        <translation>Estado del monitor local de la API (sl-monitor en el puerto %1).</translation>
    </message>
    <message id="appsettings.proxy_title">
        <source>Enable transparent proxy</source>
        <translation>Activar proxy transparente</translation>
    </message>
    <message id="appsettings.proxy_description">
        <source>Route AI provider traffic through the local monitor system-wide. No environment variables needed.</source>
        <translation>Dirigir el tráfico de proveedores de IA por el monitor local en todo el sistema. Sin variables de entorno.</translation>
    </message>
    <message id="appsettings.extension_title">
        <source>Network Extension</source>
        <translation>Extensión de red</translation>
    </message>
    <message id="appsettings.extension_description">
        <source>System-wide interception of AI provider traffic. Replaces the proxy environment variable approach.</source>
        <translation>Interceptación en todo el sistema del tráfico de proveedores de IA. Sustituye al método de la variable de entorno del proxy.</translation>
    </message>
    <message id="appsettings.health_title">
        <source>Monitor Health</source>
        <translation>Estado del monitor</translation>
    </message>
    <message id="extension.state.unknown">
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message id="extension.state.not_installed">
        <source>Not Installed</source>
        <translation>No instalada</translation>
    </message>
    <message id="extension.state.pending_approval">
        <source>Pending Approval</source>
        <translation>Pendiente de aprobación</translation>
    </message>
    <message id="extension.state.installed">
        <source>Installed</source>
        <translation>Instalada</translation>
    </message>
    <message id="extension.state.activating">
        <source>Activating...</source>
        <translation>Activando…</translation>
    </message>
    <message id="extension.state.active">
        <source>Active</source>
        <translation>Activa</translation>
    </message>
    <message id="extension.state.deactivating">
        <source>Deactivating...</source>
        <translation>Desactivando…</translation>
    </message>
    <message id="extension.state.error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="updates.version_unknown">
        <source>Unknown</source>
        <translation>Desconocida</translation>
    </message>
    <message id="api.signin_sheet_title">
        <source>Sign in to Anthropic Console</source>
        <translation>Iniciar sesión en Anthropic Console</translation>
    </message>
    <message id="common.failed_to_fetch">
        <source>Failed to fetch: %1</source>
        <translation>Error al obtener: %1</translation>
    </message>
    <message id="common.failed_to_save">
        <source>Failed to save: %1</source>
        <translation>Error al guardar: %1</translation>
    </message>
    <message id="chatgpt.title">
        <source>ChatGPT</source>
        <translation>ChatGPT</translation>
    </message>
    <message id="chatgpt.subtitle">
        <source>Your ChatGPT Enterprise or Business credit balance and usage windows.</source>
        <translation>Su saldo de créditos y sus ventanas de uso de ChatGPT Enterprise o Business.</translation>
    </message>
    <message id="chatgpt.note_browser">
        <source>Sign-in opens your real browser, so your company&apos;s identity provider works the way it normally does.</source>
        <translation>El inicio de sesión abre su propio navegador, así que el proveedor de identidad de su empresa funciona como siempre.</translation>
    </message>
    <message id="chatgpt.note_privacy">
        <source>Spendlark reads your credit balance and usage windows only. It never reads your conversations.</source>
        <translation>Spendlark solo lee su saldo de créditos y sus ventanas de uso. Nunca lee sus conversaciones.</translation>
    </message>
    <message id="chatgpt.note_codex">
        <source>Your workspace needs Codex enabled. Without it, there is no balance to show.</source>
        <translation>Su espacio de trabajo necesita Codex activado. Sin él, no hay saldo que mostrar.</translation>
    </message>
    <message id="chatgpt.updated_ago">
        <source>Updated %1 ago</source>
        <translation>Actualizado hace %1</translation>
    </message>
    <message id="chatgpt.account">
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message id="chatgpt.workspace">
        <source>Workspace</source>
        <translation>Espacio de trabajo</translation>
    </message>
    <message id="chatgpt.signin_prompt">
        <source>Sign in with your ChatGPT work account to see your credit balance. Your browser will open.</source>
        <translation>Inicie sesión con su cuenta de trabajo de ChatGPT para ver su saldo de créditos. Se abrirá su navegador.</translation>
    </message>
    <message id="chatgpt.account_signed_in">
        <source>Signed in through your browser</source>
        <translation>Sesión iniciada en su navegador</translation>
    </message>
    <message id="chatgpt.account_signed_out">
        <source>Not signed in</source>
        <translation>Sin sesión iniciada</translation>
    </message>
    <message id="spendlark_key.configured_ends_in">
        <source>Key configured (ends in %1)</source>
        <translation>Clave configurada (termina en %1)</translation>
    </message>
    <message id="spendlark_key.not_configured">
        <source>No API key configured — telemetry delivery is paused.</source>
        <translation>No hay clave de API configurada: la entrega de telemetría está en pausa.</translation>
    </message>
    <message id="common.failed_to_delete">
        <source>Failed to delete: %1</source>
        <translation>Error al eliminar: %1</translation>
    </message>
    <message id="spendlark_key.title">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="spendlark_key.subtitle">
        <source>Ingest API key for shipping telemetry to the Spendlark platform.</source>
        <translation>Clave de API de ingesta para enviar telemetría a la plataforma Spendlark.</translation>
    </message>
    <message id="spendlark_key.card_title">
        <source>Ingest API Key</source>
        <translation>Clave de API de ingesta</translation>
    </message>
    <message id="spendlark_key.card_subtitle">
        <source>Required for telemetry delivery. Events are queued locally until a valid key is configured.</source>
        <translation>Necesaria para entregar la telemetría. Los eventos se guardan localmente hasta que se configure una clave válida.</translation>
    </message>
    <message id="spendlark_key.delivery_title">
        <source>Delivery Status</source>
        <translation>Estado de entrega</translation>
    </message>
    <message id="spendlark_key.delivery_subtitle">
        <source>Event delivery health from local telemetry.</source>
        <translation>Estado de la entrega de eventos según la telemetría local.</translation>
    </message>
    <message id="gateway.secrets.configured">
        <source>Configured</source>
        <translation>Configurado</translation>
    </message>
    <message id="gateway.secrets.configured_ends_in">
        <source>Configured (ends in %1)</source>
        <translation>Configurado (termina en %1)</translation>
    </message>
    <message id="gateway.secrets.not_set">
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
    <message id="gateway.secrets.none_referenced">
        <source>No gateway-rewrite rule currently references a named secret.</source>
        <translation>Ninguna regla de reescritura hacia la pasarela remite ahora a un secreto con nombre.</translation>
    </message>
    <message id="gateway.secrets.list_subtitle">
        <source>Values referenced by your rules. Stored in the keyring on this device and never travel through your organization&apos;s policy. A rotated or newly-saved value takes effect the next time Spendlark restarts the monitor.</source>
        <translation>Valores a los que remiten sus reglas. Se guardan en el depósito de claves de este dispositivo y nunca pasan por la directiva de su organización. Un valor renovado o recién guardado surte efecto la próxima vez que Spendlark reinicie el monitor.</translation>
    </message>
    <message id="gateway.secrets.title">
        <source>Named Secrets</source>
        <translation>Secretos con nombre</translation>
    </message>
    <message id="gateway.editor.invalid_rule">
        <source>Invalid rule</source>
        <translation>Regla no válida</translation>
    </message>
    <message id="gateway.editor.host">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="gateway.editor.path_prefix">
        <source>Path prefix (optional)</source>
        <translation>Prefijo de ruta (opcional)</translation>
    </message>
    <message id="gateway.editor.match">
        <source>Match</source>
        <translation>Coincidencia</translation>
    </message>
    <message id="gateway.editor.destination">
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message id="gateway.editor.headers_set">
        <source>Headers to set</source>
        <translation>Cabeceras que establecer</translation>
    </message>
    <message id="gateway.editor.headers_remove">
        <source>Headers to remove</source>
        <translation>Cabeceras que eliminar</translation>
    </message>
    <message id="gateway.editor.on_error">
        <source>On error</source>
        <translation>En caso de error</translation>
    </message>
    <message id="gateway.rules.summary.path">
        <source>path %1</source>
        <translation>ruta %1</translation>
    </message>
    <message id="common.failed_to_update">
        <source>Failed to update: %1</source>
        <translation>Error al actualizar: %1</translation>
    </message>
    <message id="gateway.rules.activation_failed">
        <source>Activation failed: %1</source>
        <translation>Error en la activación: %1</translation>
    </message>
    <message id="gateway.rules.activating">
        <source>Activating…</source>
        <translation>Activando…</translation>
    </message>
    <message id="gateway.rules.activate">
        <source>Activate Changes</source>
        <translation>Activar cambios</translation>
    </message>
    <message id="gateway.rules.managed_subtitle">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>Gestionado por su organización: lo define su directiva y no puede cambiarse aquí.</translation>
    </message>
    <message id="gateway.rules.empty_subtitle">
        <source>No rules configured. AI provider traffic is sent to its provider unchanged.</source>
        <translation>No hay reglas configuradas. El tráfico de proveedores de IA llega a su proveedor sin cambios.</translation>
    </message>
    <message id="gateway.rules.subtitle">
        <source>Rules are evaluated in order; the first match wins. Save persists a rule immediately; Activate Changes makes saved rules live.</source>
        <translation>Las reglas se evalúan en orden; gana la primera coincidencia. «Guardar» guarda una regla al instante; «Activar cambios» pone en marcha las reglas guardadas.</translation>
    </message>
    <message id="gateway.rules.redirect_title">
        <source>Redirect</source>
        <translation>Redirección</translation>
    </message>
    <message id="gateway.rules.redirect_subtitle">
        <source>Turn redirection on or off, then Activate to apply your saved rules to the running monitor.</source>
        <translation>Active o desactive la redirección y luego pulse «Activar cambios» para aplicar sus reglas guardadas al monitor en ejecución.</translation>
    </message>
    <message id="gateway.rules.title">
        <source>Rewrite Rules</source>
        <translation>Reglas de reescritura</translation>
    </message>
    <message id="gateway.rules.add">
        <source>Add Rule</source>
        <translation>Añadir regla</translation>
    </message>
    <message id="gateway.unknown_error">
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message id="gateway.tab.rules">
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message id="gateway.title">
        <source>Rewrite</source>
        <translation>Reescritura</translation>
    </message>
    <message id="gateway.subtitle">
        <source>Redirect matching AI provider traffic to a gateway you control, and manage the named secrets your rules reference.</source>
        <translation>Redirija el tráfico coincidente de proveedores de IA a una pasarela que usted controle y gestione los secretos con nombre a los que remiten sus reglas.</translation>
    </message>
    <message id="privacy.title">
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message id="privacy.subtitle">
        <source>Control the work context Spendlark attaches to your AI prompts.</source>
        <translation>Controle el contexto de trabajo que Spendlark añade a sus prompts de IA.</translation>
    </message>
    <message id="privacy.toggle_title">
        <source>Enhance prompts with work context</source>
        <translation>Enriquecer los prompts con contexto de trabajo</translation>
    </message>
    <message id="privacy.toggle_description">
        <source>When on, Spendlark tags your AI prompts with activity, project, and ticket context for cost attribution. When off, prompts are sent unmodified. Relaunch Spendlark (or log out and back in) for a change to take effect.</source>
        <translation>Si está activado, Spendlark etiqueta sus prompts de IA con contexto de actividad, proyecto y ticket para atribuir costes. Si está desactivado, los prompts se envían sin cambios. Reinicie Spendlark (o cierre sesión y vuelva a entrar) para que el cambio surta efecto.</translation>
    </message>
    <message id="privacy.card_title">
        <source>Prompt Context Enhancement</source>
        <translation>Enriquecimiento del contexto de los prompts</translation>
    </message>
    <message id="privacy.card_subtitle">
        <source>Adds lightweight work context to your AI prompts so usage can be attributed for cost reporting.</source>
        <translation>Añade un contexto de trabajo ligero a sus prompts de IA para poder atribuir el uso en los informes de costes.</translation>
    </message>
    <message id="budget.title">
        <source>Daily Spend Budget</source>
        <translation>Presupuesto diario de gasto</translation>
    </message>
    <message id="budget.subtitle">
        <source>Set a daily spending limit. The battery in the tray fills and changes color as you approach your budget.</source>
        <translation>Defina un límite de gasto diario. La batería del área de notificación se llena y cambia de color a medida que se acerca a su presupuesto.</translation>
    </message>
    <message id="uninstall.step.remove_launch_agent">
        <source>Remove launch agent</source>
        <translation>Quitar el servicio de inicio automático</translation>
    </message>
    <message id="uninstall.step.disable_launch_at_login">
        <source>Disable Launch at Login</source>
        <translation>Desactivar el inicio al iniciar sesión</translation>
    </message>
    <message id="uninstall.step.stop_network_tunnel">
        <source>Stop the network tunnel</source>
        <translation>Detener el túnel de red</translation>
    </message>
    <message id="uninstall.step.remove_tunnel_config">
        <source>Remove tunnel configuration</source>
        <translation>Quitar la configuración del túnel</translation>
    </message>
    <message id="uninstall.step.deactivate_system_extension">
        <source>Deactivate network extension</source>
        <translation>Desactivar la extensión de red</translation>
    </message>
    <message id="uninstall.step.remove_trusted_certificate">
        <source>Remove trusted certificate</source>
        <translation>Quitar el certificado de confianza</translation>
    </message>
    <message id="uninstall.step.remove_system_certificate">
        <source>Remove certificate from system trust store</source>
        <translation>Quitar el certificado del almacén de confianza del sistema</translation>
    </message>
    <message id="uninstall.step.delete_keychain_items">
        <source>Delete keyring items</source>
        <translation>Eliminar elementos del depósito de claves</translation>
    </message>
    <message id="uninstall.step.wipe_app_data">
        <source>Delete Spendlark data</source>
        <translation>Eliminar los datos de Spendlark</translation>
    </message>
    <message id="uninstall.step.clear_preferences">
        <source>Clear user preferences</source>
        <translation>Borrar las preferencias del usuario</translation>
    </message>
    <message id="uninstall.step.clear_trust_env_vars">
        <source>Clear CA-trust environment variables</source>
        <translation>Borrar las variables de entorno de confianza en la CA</translation>
    </message>
    <message id="uninstall.step.remove_statusline">
        <source>Remove Claude Code statusline</source>
        <translation>Quitar la línea de estado de Claude Code</translation>
    </message>
    <message id="uninstall.step.remove_library_artifacts">
        <source>Remove cache and configuration folders</source>
        <translation>Quitar las carpetas de caché y configuración</translation>
    </message>
    <message id="uninstall.step.trash_app">
        <source>Remove the app package</source>
        <translation>Quitar el paquete de la aplicación</translation>
    </message>
    <message id="uninstall.summary.not_uninstalled">
        <source>Spendlark was not uninstalled</source>
        <translation>Spendlark no se ha desinstalado</translation>
    </message>
    <message id="uninstall.summary.partial">
        <source>Spendlark has been partially uninstalled</source>
        <translation>Spendlark se ha desinstalado parcialmente</translation>
    </message>
    <message id="uninstall.summary.done">
        <source>Spendlark has been uninstalled</source>
        <translation>Spendlark se ha desinstalado</translation>
    </message>
    <message id="wizard.cert.title_needs_action">
        <source>One last step</source>
        <translation>Un último paso</translation>
    </message>
    <message id="wizard.cert.title_done">
        <source>You&apos;re all set</source>
        <translation>Todo listo</translation>
    </message>
    <message id="wizard.cert.title_issue">
        <source>Almost there</source>
        <translation>Ya casi está</translation>
    </message>
    <message id="wizard.cert.already_trusted">
        <source>Spendlark&apos;s certificate is already trusted on this computer. Nothing else to do here.</source>
        <translation>El certificado de Spendlark ya es de confianza en este equipo. No queda nada por hacer aquí.</translation>
    </message>
    <message id="wizard.cert.explanation">
        <source>Spendlark measures your AI usage by inspecting local network traffic, which needs a certificate this computer trusts. This last step sets that up.</source>
        <translation>Spendlark mide su uso de IA inspeccionando el tráfico de red local, lo que requiere un certificado en el que confíe este equipo. Este último paso lo configura.</translation>
    </message>
    <message id="wizard.cert.finish">
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message id="wizard.cert.later">
        <source>I&apos;ll do this later</source>
        <translation>Lo haré más tarde</translation>
    </message>
    <message id="wizard.cert.later_note">
        <source>You can finish this any time from the Spendlark icon in the tray.</source>
        <translation>Puede terminar esto en cualquier momento desde el icono de Spendlark en el área de notificación.</translation>
    </message>
    <message id="wizard.spendlark_key.title">
        <source>Spendlark API Key</source>
        <translation>Clave de API de Spendlark</translation>
    </message>
    <message id="wizard.provider.claude_subtitle">
        <source>Claude.ai and Claude Code usage and spend</source>
        <translation>Uso y gasto de Claude.ai y Claude Code</translation>
    </message>
    <message id="wizard.provider.chatgpt_subtitle">
        <source>ChatGPT Enterprise or Business credit balance</source>
        <translation>Saldo de créditos de ChatGPT Enterprise o Business</translation>
    </message>
    <message id="shortcuts.unavailable">
        <source>This desktop session does not offer global shortcuts. The keys you set here are kept and work in a session that does.</source>
        <translation>Esta sesión de escritorio no ofrece atajos globales. Las teclas que defina aquí se conservan y funcionan en una sesión que los ofrezca.</translation>
    </message>
    <message id="chatgpt.sign_out_failed">
        <source>Spendlark couldn&apos;t sign you out: your keyring didn&apos;t let it remove the ChatGPT sign-in. Unlock your keyring, then sign out again.</source>
        <translation>Spendlark no pudo cerrar su sesión: su depósito de claves no le permitió eliminar el inicio de sesión de ChatGPT. Desbloquee su depósito de claves y vuelva a cerrar sesión.</translation>
    </message>
    <message id="debug.diagnostics_saved_to">
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message id="feedback.error_rejected">
        <source>Your feedback wasn&apos;t accepted by the feedback service. Please try again later.</source>
        <translation>El servicio de comentarios no aceptó su opinión. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message id="feedback.error_failed">
        <source>Your feedback couldn&apos;t be sent: the feedback service didn&apos;t answer. Check your connection and try again.</source>
        <translation>No se pudo enviar su opinión: el servicio de comentarios no respondió. Compruebe su conexión y vuelva a intentarlo.</translation>
    </message>
    <message id="feedback.error_not_sent">
        <source>Your feedback can&apos;t be sent: the feedback address isn&apos;t a secure one.</source>
        <translation>No se puede enviar su opinión: la dirección de comentarios no es segura.</translation>
    </message>
    <message id="popover.spend.updating">
        <source>Updating…</source>
        <translation>Actualizando…</translation>
    </message>
    <message id="websignin.own_window">
        <source>The sign-in page opened in a window of its own.</source>
        <translation>La página de inicio de sesión se abrió en una ventana propia.</translation>
    </message>
    <message id="websignin.helper_failed">
        <source>The sign-in window couldn&apos;t start. Paste your session key instead.</source>
        <translation>No se pudo abrir la ventana de inicio de sesión. Pegue su clave de sesión en su lugar.</translation>
    </message>
</context>
</TS>
