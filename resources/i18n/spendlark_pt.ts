<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name></name>
    <message id="menubar.quit">
        <source>Quit Spendlark</source>
        <translation>Sair do Spendlark</translation>
    </message>
    <message id="setup.window.title">
        <source>Spendlark Setup</source>
        <translation>Configuração do Spendlark</translation>
    </message>
    <message id="cleanup.summary.backupNotice">
        <source>Spendlark edited your Claude Code config and kept a backup of each file it changed. If Claude Code was running at the same time and may have edited settings.json, .mcp.json, .claude.json, or CLAUDE.md concurrently, check the .bak-sl-reconcile files to confirm no data was lost.</source>
        <translation>O Spendlark editou a configuração do Claude Code e guardou uma cópia de segurança de cada ficheiro que alterou. Se o Claude Code estava em execução ao mesmo tempo e pode ter editado settings.json, .mcp.json, .claude.json ou CLAUDE.md em simultâneo, verifique os ficheiros .bak-sl-reconcile para confirmar que nenhum dado se perdeu.</translation>
    </message>
    <message id="cleanup.summary.nothingFound">
        <source>Nothing to clean up — no legacy artifacts found</source>
        <translation>Nada a limpar: não foram encontrados elementos antigos</translation>
    </message>
    <message id="cleanup.summary.allDeclined" numerus="yes">
        <source>Nothing removed — %n item(s) skipped at your request</source>
        <translation>
            <numerusform>Nada removido: %n elemento ignorado a seu pedido</numerusform>
            <numerusform>Nada removido: %n elementos ignorados a seu pedido</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.removedFailed" numerus="yes">
        <source>Removed %n item(s), %1 failed</source>
        <translation>
            <numerusform>%n elemento removido, %1 com falha</numerusform>
            <numerusform>%n elementos removidos, %1 com falha</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.removedAcross" numerus="yes">
        <source>Removed %n item(s) across %1</source>
        <translation>
            <numerusform>%n elemento removido em %1</numerusform>
            <numerusform>%n elementos removidos em %1</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.declinedSuffix">
        <source>, %1 skipped at your request</source>
        <translation>, ignorados a seu pedido: %1</translation>
    </message>
    <message id="error.session_key_not_found">
        <source>Session key not found</source>
        <translation>Chave de sessão não encontrada</translation>
    </message>
    <message id="error.session_key_not_found.suggestion">
        <source>Add your session key in Settings.</source>
        <translation>Adicione a sua chave de sessão nas Definições.</translation>
    </message>
    <message id="error.api_unauthorized">
        <source>Not authorized</source>
        <translation>Não autorizado</translation>
    </message>
    <message id="error.api_unauthorized.suggestion">
        <source>Update your session key in Settings.</source>
        <translation>Atualize a sua chave de sessão nas Definições.</translation>
    </message>
    <message id="error.api_rate_limited">
        <source>Too many requests</source>
        <translation>Demasiados pedidos</translation>
    </message>
    <message id="error.api_rate_limited.suggestion">
        <source>Wait a moment and try again.</source>
        <translation>Aguarde um momento e tente novamente.</translation>
    </message>
    <message id="error.api_server_error">
        <source>The server reported an error</source>
        <translation>O servidor comunicou um erro</translation>
    </message>
    <message id="error.api_server_error.suggestion">
        <source>Try again later.</source>
        <translation>Tente novamente mais tarde.</translation>
    </message>
    <message id="notification.action.open">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="notification.session_warning.title">
        <source>Session Usage Warning</source>
        <translation>Aviso de utilização da sessão</translation>
    </message>
    <message id="notification.session_critical.title">
        <source>Session Limit Almost Reached</source>
        <translation>Limite da sessão quase atingido</translation>
    </message>
    <message id="notification.session_reset.title">
        <source>Session Reset</source>
        <translation>Sessão reposta</translation>
    </message>
    <message id="notification.weekly_warning.title">
        <source>Weekly Usage Warning</source>
        <translation>Aviso de utilização semanal</translation>
    </message>
    <message id="notification.weekly_critical.title">
        <source>Weekly Limit Almost Reached</source>
        <translation>Limite semanal quase atingido</translation>
    </message>
    <message id="notification.opus_warning.title">
        <source>Opus Usage Warning</source>
        <translation>Aviso de utilização do Opus</translation>
    </message>
    <message id="notification.opus_critical.title">
        <source>Opus Limit Almost Reached</source>
        <translation>Limite do Opus quase atingido</translation>
    </message>
    <message id="notification.enabled.title">
        <source>Notifications Enabled</source>
        <translation>Notificações ativadas</translation>
    </message>
    <message id="notification.session_warning.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>Utilizou %1 do limite da sessão. %2</translation>
    </message>
    <message id="notification.session_critical.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>Utilizou %1 do limite da sessão. %2</translation>
    </message>
    <message id="notification.session_reset.message">
        <source>Your session has reset. Full capacity is available again.</source>
        <translation>A sua sessão foi reposta. A capacidade total está novamente disponível.</translation>
    </message>
    <message id="notification.weekly_warning.message">
        <source>You&apos;ve used %1 of your weekly limit. %2</source>
        <translation>Utilizou %1 do limite semanal. %2</translation>
    </message>
    <message id="notification.weekly_critical.message">
        <source>You&apos;ve used %1 of your weekly limit. %2</source>
        <translation>Utilizou %1 do limite semanal. %2</translation>
    </message>
    <message id="notification.opus_warning.message">
        <source>You&apos;ve used %1 of your weekly Opus limit. %2</source>
        <translation>Utilizou %1 do limite semanal do Opus. %2</translation>
    </message>
    <message id="notification.opus_critical.message">
        <source>You&apos;ve used %1 of your weekly Opus limit. %2</source>
        <translation>Utilizou %1 do limite semanal do Opus. %2</translation>
    </message>
    <message id="notification.enabled.message">
        <source>You&apos;ll be notified when your usage reaches the thresholds you set.</source>
        <translation>Será notificado quando a utilização atingir os limiares que definiu.</translation>
    </message>
    <message id="notification.profile_auto_switched.title">
        <source>Profile Switched</source>
        <translation>Perfil alterado</translation>
    </message>
    <message id="notification.profile_auto_switched.message">
        <source>Switched from %1 to %2.</source>
        <translation>Mudou de %1 para %2.</translation>
    </message>
    <message id="update.error.unavailable">
        <source>This build of Spendlark cannot install updates.</source>
        <translation>Esta compilação do Spendlark não consegue instalar atualizações.</translation>
    </message>
    <message id="update.error.feed">
        <source>Spendlark could not reach its update server.</source>
        <translation>O Spendlark não conseguiu contactar o servidor de atualizações.</translation>
    </message>
    <message id="update.error.feed_format">
        <source>The update information could not be read.</source>
        <translation>Não foi possível ler as informações da atualização.</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>Não foi possível transferir a atualização.</translation>
    </message>
    <message id="update.error.signature">
        <source>The update is not signed by Spendlark and was not installed.</source>
        <translation>A atualização não está assinada pelo Spendlark e não foi instalada.</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed.</source>
        <translation>Não foi possível instalar a atualização.</translation>
    </message>
    <message id="debug.cleanup.linked_item">
        <source>Linked item</source>
        <translation>Elemento associado</translation>
    </message>
    <message id="debug.cleanup.review_title">
        <source>Review artifacts to remove</source>
        <translation>Rever os elementos a remover</translation>
    </message>
    <message id="debug.cleanup.footnote">
        <source>This cannot be undone. Config files that are edited keep a .bak-sl-reconcile backup alongside the original. Anything you uncheck is recorded in the cleanup log as skipped at your request.</source>
        <translation>Esta operação não pode ser anulada. Os ficheiros de configuração editados mantêm uma cópia de segurança .bak-sl-reconcile junto do original. Tudo o que desmarcar fica registado no registo de limpeza como ignorado a seu pedido.</translation>
    </message>
    <message id="debug.cleanup.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="debug.cleanup.counts">
        <source>%1 found, %2 selected. Nothing has been removed yet — uncheck anything you want to keep.</source>
        <translation>Encontrados: %1, selecionados: %2. Ainda nada foi removido: desmarque o que pretende manter.</translation>
    </message>
    <message id="debug.cleanup.deselect_all">
        <source>Deselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message id="debug.cleanup.select_all">
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message id="debug.cleanup.remove_selected">
        <source>Remove Selected</source>
        <translation>Remover selecionados</translation>
    </message>
    <message id="debug.cleanup.remove_items" numerus="yes">
        <source>Remove %n Item(s)</source>
        <translation>
            <numerusform>Remover %n elemento</numerusform>
            <numerusform>Remover %n elementos</numerusform>
        </translation>
    </message>
    <message id="debug.cleanup.cleaning">
        <source>Cleaning…</source>
        <translation>A limpar…</translation>
    </message>
    <message id="debug.cleanup.confirm_title">
        <source>Clean up legacy artifacts?</source>
        <translation>Limpar os elementos antigos?</translation>
    </message>
    <message id="debug.cleanup.confirm_message">
        <source>This removes leftover files, certificates, and configuration from an early build of Spendlark (0.1.7 or earlier). Only continue if you know you need this. This is a destructive operation and cannot be undone. You&apos;ll see exactly what would be removed before anything is deleted.</source>
        <translation>Esta operação remove ficheiros, certificados e configurações que restam de uma versão inicial do Spendlark (0.1.7 ou anterior). Continue apenas se souber que precisa disto. É uma operação destrutiva e não pode ser anulada. Antes de qualquer eliminação, verá exatamente o que seria removido.</translation>
    </message>
    <message id="debug.cleanup.review">
        <source>Review Artifacts…</source>
        <translation>Rever elementos…</translation>
    </message>
    <message id="debug.title">
        <source>Debug Tools</source>
        <translation>Ferramentas de depuração</translation>
    </message>
    <message id="debug.subtitle">
        <source>Inspect database, shipper, proxy, and network activity</source>
        <translation>Inspecionar base de dados, shipper, proxy e atividade de rede</translation>
    </message>
    <message id="debug.collect_diagnostics">
        <source>Collect Diagnostics</source>
        <translation>Recolher diagnóstico</translation>
    </message>
    <message id="debug.collecting">
        <source>Collecting…</source>
        <translation>A recolher…</translation>
    </message>
    <message id="debug.diagnostics_failed">
        <source>Diagnostics collection failed</source>
        <translation>A recolha do diagnóstico falhou</translation>
    </message>
    <message id="debug.db.last_delivery">
        <source>Last Delivery</source>
        <translation>Última entrega</translation>
    </message>
    <message id="debug.db.no_rows">
        <source>No rows in outbox</source>
        <translation>Sem linhas na fila de saída</translation>
    </message>
    <message id="debug.db.open">
        <source>Open DB in File Manager</source>
        <translation>Abrir BD no gestor de ficheiros</translation>
    </message>
    <message id="debug.db.loading">
        <source>Loading…</source>
        <translation>A carregar…</translation>
    </message>
    <message id="debug.db.unreachable">
        <source>sl-monitor unreachable</source>
        <translation>sl-monitor inacessível</translation>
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
        <translation>Rastreio</translation>
    </message>
    <message id="debug.db.col_size">
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message id="debug.db.col_status">
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message id="debug.db.clean_title">
        <source>Delete delivered rows?</source>
        <translation>Eliminar as linhas entregues?</translation>
    </message>
    <message id="debug.db.clean_message">
        <source>Purges rows already shipped (telemetry_events + round_trip_records + shipping_state). Pending/failed rows are kept.</source>
        <translation>Elimina as linhas já enviadas (telemetry_events + round_trip_records + shipping_state). As linhas pendentes ou com falha são mantidas.</translation>
    </message>
    <message id="debug.db.clean_button">
        <source>Clean</source>
        <translation>Limpar</translation>
    </message>
    <message id="debug.db.vacuum_title">
        <source>Vacuum the database?</source>
        <translation>Compactar a base de dados?</translation>
    </message>
    <message id="debug.db.vacuum_message">
        <source>Reclaims free space on disk. Safe; may take a moment.</source>
        <translation>Recupera espaço livre no disco. É seguro; pode demorar um momento.</translation>
    </message>
    <message id="debug.db.vacuum_button">
        <source>Vacuum</source>
        <translation>Compactar</translation>
    </message>
    <message id="debug.db.maintenance_failed">
        <source>Maintenance failed</source>
        <translation>A manutenção falhou</translation>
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
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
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
            <numerusform>%n mês</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message id="debug.relative.years" numerus="yes">
        <source>%n yr.</source>
        <translation>
            <numerusform>%n ano</numerusform>
            <numerusform>%n anos</numerusform>
        </translation>
    </message>
    <message id="debug.relative.past">
        <source>%1 ago</source>
        <translation>há %1</translation>
    </message>
    <message id="debug.relative.future">
        <source>in %1</source>
        <translation>daqui a %1</translation>
    </message>
    <message id="debug.bytes.zero">
        <source>Zero KB</source>
        <translation>0 KB</translation>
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
        <translation>Não iniciado</translation>
    </message>
    <message id="debug.init.in_progress">
        <source>In progress...</source>
        <translation>Em curso...</translation>
    </message>
    <message id="debug.init.summary">
        <source>%1/%2 OK, %3 failed, %4 skipped — completed %5</source>
        <translation>%1/%2 OK, %3 com falha, %4 ignorados — concluído %5</translation>
    </message>
    <message id="debug.init.keychain_note">
        <source>Temporary developer tooling for VM testing (the VM trusts the system CA store). Register in System Trust Store installs the current CA as a root in the system trust store — replacing any copy registered earlier — and asks for administrator authorization every time. Every account on this machine will then trust the certificates this CA signs.</source>
        <translation>Ferramenta de desenvolvimento provisória para testes em VM (a VM confia no arquivo de CA do sistema). «Registar no arquivo de confiança do sistema» instala a CA atual como raiz no arquivo de confiança do sistema — substituindo qualquer cópia registada antes — e pede sempre autorização de administrador. A partir daí, todas as contas deste computador confiam nos certificados assinados por esta CA.</translation>
    </message>
    <message id="debug.init.register">
        <source>Register in System Trust Store</source>
        <translation>Registar no arquivo de confiança do sistema</translation>
    </message>
    <message id="debug.init.keychain_title">
        <source>System Trust Store CA (VM testing)</source>
        <translation>CA no arquivo de confiança do sistema (testes em VM)</translation>
    </message>
    <message id="debug.init.pending">
        <source>Pending</source>
        <translation>Pendente</translation>
    </message>
    <message id="debug.init.ca_present">
        <source>Current CA is trusted as a root in the system trust store</source>
        <translation>A CA atual é de confiança como raiz no arquivo de confiança do sistema</translation>
    </message>
    <message id="debug.init.ca_absent">
        <source>Current CA is not in the system trust store</source>
        <translation>A CA atual não está no arquivo de confiança do sistema</translation>
    </message>
    <message id="debug.init.keychain_alert">
        <source>System trust store</source>
        <translation>Arquivo de confiança do sistema</translation>
    </message>
    <message id="debug.history.open">
        <source>Open in File Manager</source>
        <translation>Abrir no gestor de ficheiros</translation>
    </message>
    <message id="debug.history.empty">
        <source>No history recorded yet</source>
        <translation>Ainda não há histórico registado</translation>
    </message>
    <message id="debug.history.loading">
        <source>Loading…</source>
        <translation>A carregar…</translation>
    </message>
    <message id="debug.history.col_version">
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message id="debug.history.col_source">
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message id="debug.history.col_date">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="debug.ne.stream_logs">
        <source>Stream NE logs with:</source>
        <translation>Acompanhar os registos da extensão de rede com:</translation>
    </message>
    <message id="debug.logging_duration">
        <source>Logging Duration</source>
        <translation>Duração do registo</translation>
    </message>
    <message id="debug.start_logging">
        <source>Start Logging</source>
        <translation>Iniciar registo</translation>
    </message>
    <message id="debug.stop_logging">
        <source>Stop Logging</source>
        <translation>Parar registo</translation>
    </message>
    <message id="debug.clear_logs">
        <source>Clear Logs</source>
        <translation>Limpar registos</translation>
    </message>
    <message id="debug.network_logger">
        <source>Network Logger</source>
        <translation>Registo de rede</translation>
    </message>
    <message id="debug.network_logger_desc">
        <source>Capture the app&apos;s own HTTP requests for a limited time. Credentials are masked.</source>
        <translation>Captura durante um tempo limitado os pedidos HTTP da própria aplicação. As credenciais são ocultadas.</translation>
    </message>
    <message id="debug.no_requests">
        <source>No requests captured yet</source>
        <translation>Ainda não foram capturados pedidos</translation>
    </message>
    <message id="debug.captured_requests">
        <source>Captured Requests</source>
        <translation>Pedidos capturados</translation>
    </message>
    <message id="debug.logging_active">
        <source>Logging Active</source>
        <translation>Registo ativo</translation>
    </message>
    <message id="debug.logging_inactive">
        <source>Logging Inactive</source>
        <translation>Registo inativo</translation>
    </message>
    <message id="debug.requests_logged" numerus="yes">
        <source>%n request(s) logged</source>
        <translation>
            <numerusform>%n pedido registado</numerusform>
            <numerusform>%n pedidos registados</numerusform>
        </translation>
    </message>
    <message id="debug.stops_in">
        <source>Stops in %1</source>
        <translation>Termina daqui a %1</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="debug.clear_all_logs">
        <source>Clear All Logs?</source>
        <translation>Limpar todos os registos?</translation>
    </message>
    <message id="debug.clear_logs_message">
        <source>This removes every captured request. A running capture goes on.</source>
        <translation>Remove todos os pedidos capturados. Uma captura em curso continua.</translation>
    </message>
    <message id="debug.proxy.no_env">
        <source>No environment variables set</source>
        <translation>Nenhuma variável de ambiente definida</translation>
    </message>
    <message id="debug.proxy.env_subtitle">
        <source>Active user-session environment variables</source>
        <translation>Variáveis de ambiente ativas da sessão do utilizador</translation>
    </message>
    <message id="debug.proxy.no_log">
        <source>No log output</source>
        <translation>Sem saída de registo</translation>
    </message>
    <message id="debug.proxy.open_log">
        <source>Open Log in File Manager</source>
        <translation>Abrir registo no gestor de ficheiros</translation>
    </message>
    <message id="debug.proxy.not_set">
        <source>not set</source>
        <translation>não definida</translation>
    </message>
    <message id="debug.proxy.restart_failed">
        <source>Restart failed</source>
        <translation>O reinício falhou</translation>
    </message>
    <message id="debug.shipper.retry_failed">
        <source>Retry failed</source>
        <translation>A nova tentativa falhou</translation>
    </message>
    <message id="debug.close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="debug.request_details">
        <source>Request Details</source>
        <translation>Detalhes do pedido</translation>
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
        <translation>Duração</translation>
    </message>
    <message id="debug.duration_seconds">
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message id="debug.timestamp">
        <source>Timestamp</source>
        <translation>Data e hora</translation>
    </message>
    <message id="debug.basic_information">
        <source>Basic Information</source>
        <translation>Informações básicas</translation>
    </message>
    <message id="debug.request_body">
        <source>Request Body</source>
        <translation>Corpo do pedido</translation>
    </message>
    <message id="debug.full_size">
        <source>Full size: %1</source>
        <translation>Tamanho total: %1</translation>
    </message>
    <message id="debug.response_preview">
        <source>Response Preview</source>
        <translation>Pré-visualização da resposta</translation>
    </message>
    <message id="debug.error">
        <source>Error</source>
        <translation>Erro</translation>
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
        <translation>Ainda não há histórico de sessões</translation>
    </message>
    <message id="history.empty.weekly_title">
        <source>No weekly history yet</source>
        <translation>Ainda não há histórico semanal</translation>
    </message>
    <message id="history.empty.billing_title">
        <source>No billing history yet</source>
        <translation>Ainda não há histórico de faturação</translation>
    </message>
    <message id="history.empty.session_description">
        <source>A sample is kept each time a five-hour session resets.</source>
        <translation>É guardada uma amostra sempre que uma sessão de cinco horas é reposta.</translation>
    </message>
    <message id="history.empty.weekly_description">
        <source>A sample is kept each time the weekly window resets.</source>
        <translation>É guardada uma amostra sempre que a janela semanal é reposta.</translation>
    </message>
    <message id="history.empty.billing_description">
        <source>A sample is kept each time an API billing cycle ends.</source>
        <translation>É guardada uma amostra sempre que termina um ciclo de faturação da API.</translation>
    </message>
    <message id="history.chart.billing_title">
        <source>API spend per billing cycle</source>
        <translation>Gastos de API por ciclo de faturação</translation>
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
        <translation>Modo de apresentação</translation>
    </message>
    <message id="ui.icon_style">
        <source>Icon Style</source>
        <translation>Estilo do ícone</translation>
    </message>
    <message id="metric.show_countdown">
        <source>Show countdown</source>
        <translation>Mostrar contagem decrescente</translation>
    </message>
    <message id="metric.countdown_description">
        <source>Show the time until the next session next to the icon</source>
        <translation>Mostrar junto ao ícone o tempo que falta até à próxima sessão</translation>
    </message>
    <message id="multiprofile.active_badge">
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message id="feedback.role_developer">
        <source>Developer</source>
        <translation>Programador</translation>
    </message>
    <message id="feedback.role_designer">
        <source>Designer</source>
        <translation>Designer</translation>
    </message>
    <message id="feedback.role_manager">
        <source>Manager</source>
        <translation>Gestor</translation>
    </message>
    <message id="feedback.role_student">
        <source>Student</source>
        <translation>Estudante</translation>
    </message>
    <message id="feedback.role_researcher">
        <source>Researcher</source>
        <translation>Investigador</translation>
    </message>
    <message id="feedback.role_other">
        <source>Other</source>
        <translation>Outro</translation>
    </message>
    <message id="feedback.title">
        <source>Share your feedback</source>
        <translation>Partilhe a sua opinião</translation>
    </message>
    <message id="feedback.subtitle">
        <source>Tell us who you are and how Spendlark works for you.</source>
        <translation>Diga-nos quem é e como o Spendlark funciona para si.</translation>
    </message>
    <message id="feedback.name_placeholder">
        <source>Your name</source>
        <translation>O seu nome</translation>
    </message>
    <message id="feedback.title_label">
        <source>I am a</source>
        <translation>Sou</translation>
    </message>
    <message id="feedback.contact_placeholder">
        <source>Email or other contact</source>
        <translation>E-mail ou outro contacto</translation>
    </message>
    <message id="feedback.message_placeholder">
        <source>Anything you would like to tell us (optional)</source>
        <translation>Tudo o que nos queira dizer (opcional)</translation>
    </message>
    <message id="feedback.remind_later">
        <source>Remind Me Later</source>
        <translation>Lembrar mais tarde</translation>
    </message>
    <message id="feedback.submit">
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message id="feedback.never_show">
        <source>Don&apos;t ask again</source>
        <translation>Não perguntar novamente</translation>
    </message>
    <message id="feedback.thanks">
        <source>Thank you for your feedback!</source>
        <translation>Obrigado pela sua opinião!</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="feedback.submitting">
        <source>Sending…</source>
        <translation>A enviar…</translation>
    </message>
    <message id="github.enjoy_app">
        <source>Enjoying Spendlark?</source>
        <translation>Está a gostar do Spendlark?</translation>
    </message>
    <message id="github.star_description">
        <source>A star on GitHub helps others find the project.</source>
        <translation>Uma estrela no GitHub ajuda outras pessoas a encontrar o projeto.</translation>
    </message>
    <message id="github.maybe_later">
        <source>Maybe Later</source>
        <translation>Talvez mais tarde</translation>
    </message>
    <message id="github.star_button">
        <source>Star on GitHub</source>
        <translation>Estrela no GitHub</translation>
    </message>
    <message id="github.never_show">
        <source>Don&apos;t show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message id="section.claudeai_title">
        <source>Claude.ai</source>
        <translation>Claude.ai</translation>
    </message>
    <message id="section.api_console_title">
        <source>API Console</source>
        <translation>Consola de API</translation>
    </message>
    <message id="section.cli_account_title">
        <source>CLI Account</source>
        <translation>Conta da CLI</translation>
    </message>
    <message id="section.appearance_title">
        <source>Appearance</source>
        <translation>Aspeto</translation>
    </message>
    <message id="section.general_title">
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message id="section.identity_title">
        <source>Identity</source>
        <translation>Identidade</translation>
    </message>
    <message id="section.history_title">
        <source>Usage History</source>
        <translation>Histórico</translation>
    </message>
    <message id="section.app_settings_title">
        <source>App Settings</source>
        <translation>Aplicação</translation>
    </message>
    <message id="section.manage_profiles_title">
        <source>Profiles</source>
        <translation>Perfis</translation>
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
        <translation>Atalhos</translation>
    </message>
    <message id="settings.updates">
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message id="section.mobile_app_title">
        <source>Mobile App</source>
        <translation>Aplicação móvel</translation>
    </message>
    <message id="section.popover_title">
        <source>Popover</source>
        <translation>Pop-up</translation>
    </message>
    <message id="section.debug_title">
        <source>Debug</source>
        <translation>Depuração</translation>
    </message>
    <message id="settings.about">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="section.claudeai_desc">
        <source>Claude.ai session key and organization</source>
        <translation>Chave de sessão e organização do Claude.ai</translation>
    </message>
    <message id="section.api_console_desc">
        <source>Anthropic Console billing and API keys</source>
        <translation>Faturação e chaves de API da Anthropic Console</translation>
    </message>
    <message id="section.cli_account_desc">
        <source>Claude Code command-line account</source>
        <translation>Conta da ferramenta de linha de comandos Claude Code</translation>
    </message>
    <message id="section.appearance_desc">
        <source>Tray icons and styles</source>
        <translation>Ícones e estilos na área de notificação</translation>
    </message>
    <message id="section.general_desc">
        <source>Refresh, notifications and daily budget</source>
        <translation>Atualização, notificações e orçamento diário</translation>
    </message>
    <message id="section.identity_desc">
        <source>Your name and department for attribution</source>
        <translation>O seu nome e departamento para atribuição</translation>
    </message>
    <message id="section.history_desc">
        <source>Usage history charts and export</source>
        <translation>Gráficos do histórico de utilização e exportação</translation>
    </message>
    <message id="section.app_settings_desc">
        <source>Launch at login, network extension and monitor</source>
        <translation>Abrir ao iniciar sessão, extensão de rede e monitor</translation>
    </message>
    <message id="section.manage_profiles_desc">
        <source>Create, switch and manage profiles</source>
        <translation>Criar, alternar e gerir perfis</translation>
    </message>
    <message id="language.subtitle">
        <source>Choose the app&apos;s language</source>
        <translation>Escolha o idioma da aplicação</translation>
    </message>
    <message id="settings.claude_cli.description">
        <source>Status line for the Claude Code command-line tool</source>
        <translation>Linha de estado para a ferramenta de linha de comandos Claude Code</translation>
    </message>
    <message id="section.shortcuts_desc">
        <source>Global keyboard shortcuts</source>
        <translation>Atalhos de teclado globais</translation>
    </message>
    <message id="settings.updates.description">
        <source>Check for and install updates</source>
        <translation>Procurar e instalar atualizações</translation>
    </message>
    <message id="section.mobile_app_desc">
        <source>Get Spendlark on your phone</source>
        <translation>O Spendlark no seu telemóvel</translation>
    </message>
    <message id="section.popover_desc">
        <source>Popover time display and format</source>
        <translation>Apresentação e formato da hora no pop-up</translation>
    </message>
    <message id="section.debug_desc">
        <source>Diagnostics, logs and maintenance</source>
        <translation>Diagnóstico, registos e manutenção</translation>
    </message>
    <message id="settings.about.description">
        <source>Version, contributors and links</source>
        <translation>Versão, colaboradores e ligações</translation>
    </message>
    <message id="sidebar.card.configured">
        <source>%1, configured</source>
        <translation>%1, configurado</translation>
    </message>
    <message id="sidebar.card.missing">
        <source>%1, missing</source>
        <translation>%1, em falta</translation>
    </message>
    <message id="section.active_profile">
        <source>Active Profile</source>
        <translation>Perfil ativo</translation>
    </message>
    <message id="section.credentials">
        <source>Credentials</source>
        <translation>Credenciais</translation>
    </message>
    <message id="section.settings">
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message id="section.app">
        <source>App</source>
        <translation>Aplicação</translation>
    </message>
    <message id="settings.version_format">
        <source>v%1</source>
        <translation>v%1</translation>
    </message>
    <message id="common.quit">
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message id="shortcuts.recording">
        <source>Recording…</source>
        <translation>A gravar…</translation>
    </message>
    <message id="shortcuts.record">
        <source>Record Shortcut</source>
        <translation>Gravar atalho</translation>
    </message>
    <message id="shortcuts.clear">
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message id="shortcuts.field_name">
        <source>Shortcut: %1</source>
        <translation>Atalho: %1</translation>
    </message>
    <message id="window.close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="window.minimize">
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message id="window.zoom">
        <source>Zoom</source>
        <translation>Maximizar</translation>
    </message>
    <message id="update.window.checking">
        <source>Checking for updates…</source>
        <translation>A procurar atualizações…</translation>
    </message>
    <message id="update.window.available.title">
        <source>A new version of Spendlark is available</source>
        <translation>Está disponível uma nova versão do Spendlark</translation>
    </message>
    <message id="update.window.available.detail">
        <source>Spendlark %1 is available. You have %2.</source>
        <translation>O Spendlark %1 está disponível. Tem a versão %2.</translation>
    </message>
    <message id="update.window.downloading">
        <source>Downloading Spendlark %1…</source>
        <translation>A transferir o Spendlark %1…</translation>
    </message>
    <message id="update.window.verifying">
        <source>Checking the update&apos;s signature…</source>
        <translation>A verificar a assinatura da atualização…</translation>
    </message>
    <message id="update.window.installing">
        <source>Installing Spendlark %1…</source>
        <translation>A instalar o Spendlark %1…</translation>
    </message>
    <message id="update.window.installing.detail">
        <source>Enter your password if the system asks for it.</source>
        <translation>Introduza a sua palavra-passe se o sistema a pedir.</translation>
    </message>
    <message id="update.window.relaunching">
        <source>Restarting Spendlark…</source>
        <translation>A reiniciar o Spendlark…</translation>
    </message>
    <message id="update.window.up_to_date.title">
        <source>You&apos;re up to date</source>
        <translation>Tem a versão mais recente</translation>
    </message>
    <message id="update.window.up_to_date.detail">
        <source>Spendlark %1 is the newest version available.</source>
        <translation>O Spendlark %1 é a versão mais recente disponível.</translation>
    </message>
    <message id="update.window.failed.title">
        <source>Update failed</source>
        <translation>A atualização falhou</translation>
    </message>
    <message id="update.window.title">
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message id="update.window.install_and_relaunch">
        <source>Install and Relaunch</source>
        <translation>Instalar e reiniciar</translation>
    </message>
    <message id="update.window.later">
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message id="update.window.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cert_health.detail.untrusted">
        <source>Your computer is waiting for you to trust Spendlark&apos;s certificate. Without it, Spendlark can&apos;t capture your AI telemetry.</source>
        <translation>O computador está à espera que confie no certificado do Spendlark. Sem isso, o Spendlark não consegue capturar a telemetria de IA.</translation>
    </message>
    <message id="cert_health.detail.missing">
        <source>Spendlark&apos;s security certificate is missing from this computer. Recreating it takes a few seconds.</source>
        <translation>O certificado de segurança do Spendlark não existe neste computador. Recriá-lo demora alguns segundos.</translation>
    </message>
    <message id="cert_health.detail.key_unreadable">
        <source>Your keyring is locked, so Spendlark can&apos;t reach its certificate. Unlock your keyring, then try again.</source>
        <translation>O porta-chaves está bloqueado, pelo que o Spendlark não consegue aceder ao seu certificado. Desbloqueie o porta-chaves e tente novamente.</translation>
    </message>
    <message id="cert_health.hint.approve">
        <source>You may be asked for your keyring password.</source>
        <translation>Pode ser-lhe pedida a palavra-passe do porta-chaves.</translation>
    </message>
    <message id="cert_health.hint.key_unreadable">
        <source>You&apos;ll be asked for your keyring password, usually the same as your login password.</source>
        <translation>Ser-lhe-á pedida a palavra-passe do porta-chaves, normalmente a mesma da palavra-passe de início de sessão.</translation>
    </message>
    <message id="cert_health.button.untrusted">
        <source>Approve Certificate…</source>
        <translation>Aprovar certificado…</translation>
    </message>
    <message id="cert_health.button.missing">
        <source>Set Up Certificate…</source>
        <translation>Configurar certificado…</translation>
    </message>
    <message id="cert_health.button.key_unreadable">
        <source>Unlock Keyring…</source>
        <translation>Desbloquear porta-chaves…</translation>
    </message>
    <message id="cert_health.progress.untrusted">
        <source>Approving…</source>
        <translation>A aprovar…</translation>
    </message>
    <message id="cert_health.progress.missing">
        <source>Setting Up…</source>
        <translation>A configurar…</translation>
    </message>
    <message id="cert_health.progress.key_unreadable">
        <source>Unlocking…</source>
        <translation>A desbloquear…</translation>
    </message>
    <message id="cert_health.outcome.failed">
        <source>Setup couldn&apos;t finish: %1</source>
        <translation>Não foi possível concluir a configuração: %1</translation>
    </message>
    <message id="cert_health.outcome.still_locked">
        <source>Your keyring is still locked. Unlock it when the password prompt appears, then try again.</source>
        <translation>O porta-chaves continua bloqueado. Desbloqueie-o quando aparecer o pedido da palavra-passe e tente novamente.</translation>
    </message>
    <message id="cert_health.outcome.still_unhealthy">
        <source>Setup didn&apos;t take effect. Try restarting your computer, then contact your IT team if telemetry still isn&apos;t captured.</source>
        <translation>A configuração não produziu efeito. Experimente reiniciar o computador e contacte a sua equipa de TI se a telemetria continuar a não ser capturada.</translation>
    </message>
    <message id="cert_health.outcome.deferred">
        <source>Your keyring is still locked, so setup couldn&apos;t finish. Unlock it and try again.</source>
        <translation>O porta-chaves continua bloqueado, pelo que não foi possível concluir a configuração. Desbloqueie-o e tente novamente.</translation>
    </message>
    <message id="cert_health.title.broken">
        <source>AI telemetry isn&apos;t being captured</source>
        <translation>A telemetria de IA não está a ser capturada</translation>
    </message>
    <message id="cert_health.title.resolved">
        <source>AI telemetry is being captured again</source>
        <translation>A telemetria de IA voltou a ser capturada</translation>
    </message>
    <message id="cert_health.outcome.recovered">
        <source>Restart your AI sessions (Claude Code, Cursor, and similar tools). If telemetry still isn&apos;t captured, restart your computer.</source>
        <translation>Reinicie as suas sessões de IA (Claude Code, Cursor e ferramentas semelhantes). Se a telemetria continuar a não ser capturada, reinicie o computador.</translation>
    </message>
    <message id="popover.percent">
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message id="popover.a11y.level_safe">
        <source>on track</source>
        <translation>dentro do previsto</translation>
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
        <translation>%1, sem valor</translation>
    </message>
    <message id="popover.a11y.left">
        <source>%1, %2% left</source>
        <translation>%1, %2% restante</translation>
    </message>
    <message id="popover.a11y.used">
        <source>%1, %2% used</source>
        <translation>%1, %2% utilizado</translation>
    </message>
    <message id="popover.spend.requests" numerus="yes">
        <source>%n request(s)</source>
        <translation>
            <numerusform>%n pedido</numerusform>
            <numerusform>%n pedidos</numerusform>
        </translation>
    </message>
    <message id="popover.spend.this_month">
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message id="popover.spend.count">
        <source>%1x</source>
        <translation>%1×</translation>
    </message>
    <message id="popover.spend.in">
        <source>In:</source>
        <translation>Entrada:</translation>
    </message>
    <message id="popover.spend.out">
        <source>Out:</source>
        <translation>Saída:</translation>
    </message>
    <message id="popover.spend.cache">
        <source>Cache:</source>
        <translation>Cache:</translation>
    </message>
    <message id="popover.spend.percent_of">
        <source>%1% of %2</source>
        <translation>%1% de %2</translation>
    </message>
    <message id="menubar.resets_time">
        <source>Resets %1</source>
        <translation>Reposição: %1</translation>
    </message>
    <message id="menubar.resets_in">
        <source>Resets in %1</source>
        <translation>Reposição daqui a %1</translation>
    </message>
    <message id="menubar.resets_both">
        <source>Resets in %1 (%2)</source>
        <translation>Reposição daqui a %1 (%2)</translation>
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
        <translation>Custo de API</translation>
    </message>
    <message id="popover.api_cost.subtitle">
        <source>This Month</source>
        <translation>Este mês</translation>
    </message>
    <message id="popover.chatgpt.credits">
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message id="popover.chatgpt.no_limit">
        <source>no spending limit set</source>
        <translation>sem limite de gastos definido</translation>
    </message>
    <message id="popover.chatgpt.remaining">
        <source>credits remaining</source>
        <translation>créditos restantes</translation>
    </message>
    <message id="popover.chatgpt.spend_limit_reached">
        <source>Workspace spend limit reached</source>
        <translation>Limite de gastos do espaço de trabalho atingido</translation>
    </message>
    <message id="popover.chatgpt.overage_reached">
        <source>Overage limit reached</source>
        <translation>Limite de excedente atingido</translation>
    </message>
    <message id="popover.spend.days_title">
        <source>Day&apos;s Spend</source>
        <translation>Gastos do dia</translation>
    </message>
    <message id="popover.spend.api_key_title">
        <source>API Key Spend</source>
        <translation>Gastos por chave</translation>
    </message>
    <message id="popover.spend.monthly_title">
        <source>Monthly Spend</source>
        <translation>Gastos mensais</translation>
    </message>
    <message id="popover.spend.resets_monthly">
        <source>resets monthly</source>
        <translation>repõe-se mensalmente</translation>
    </message>
    <message id="popover.spend.enterprise_title">
        <source>Enterprise Spend</source>
        <translation>Gastos da empresa</translation>
    </message>
    <message id="popover.spend.org_wide">
        <source>org-wide</source>
        <translation>toda a organização</translation>
    </message>
    <message id="popover.spend.credit_balance">
        <source>Credit Balance</source>
        <translation>Saldo de créditos</translation>
    </message>
    <message id="menubar.session_usage">
        <source>Session Usage</source>
        <translation>Utilização da sessão</translation>
    </message>
    <message id="menubar.5_hour_window">
        <source>5-hour window</source>
        <translation>janela de 5 horas</translation>
    </message>
    <message id="menubar.weekly">
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message id="menubar.all_models">
        <source>All Models</source>
        <translation>Todos os modelos</translation>
    </message>
    <message id="menubar.opus_usage">
        <source>Opus Usage</source>
        <translation>Utilização do Opus</translation>
    </message>
    <message id="menubar.sonnet_usage">
        <source>Sonnet Usage</source>
        <translation>Utilização do Sonnet</translation>
    </message>
    <message id="popover.chatgpt.session">
        <source>ChatGPT Session</source>
        <translation>Sessão do ChatGPT</translation>
    </message>
    <message id="popover.chatgpt.weekly">
        <source>ChatGPT Weekly</source>
        <translation>ChatGPT semanal</translation>
    </message>
    <message id="popover.api_cost.chart">
        <source>Cost per day</source>
        <translation>Custo por dia</translation>
    </message>
    <message id="popover.a11y.expanded">
        <source>expanded</source>
        <translation>expandido</translation>
    </message>
    <message id="popover.a11y.collapsed">
        <source>collapsed</source>
        <translation>recolhido</translation>
    </message>
    <message id="popover.spend.active_keys">
        <source>Active Keys</source>
        <translation>Chaves ativas</translation>
    </message>
    <message id="popover.dashboard">
        <source>Usage</source>
        <translation>Utilização</translation>
    </message>
    <message id="popover.a11y.profile_switcher">
        <source>Profile: %1</source>
        <translation>Perfil: %1</translation>
    </message>
    <message id="popover.manage_profiles">
        <source>Manage Profiles…</source>
        <translation>Gerir perfis…</translation>
    </message>
    <message id="popover.header.refresh">
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message id="popover.header.settings">
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message id="popover.a11y.service_status">
        <source>%1 status: %2</source>
        <translation>Estado de %1: %2</translation>
    </message>
    <message id="popover.cert.dismiss">
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message id="popover.a11y.viewed_profile">
        <source>Showing %1</source>
        <translation>A mostrar %1</translation>
    </message>
    <message id="popover.active">
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message id="popover.empty_state.no_credentials.title">
        <source>No credentials yet</source>
        <translation>Ainda sem credenciais</translation>
    </message>
    <message id="popover.empty_state.no_credentials.message">
        <source>Add a Claude session key, a Console key or a ChatGPT sign-in in Settings to see your usage here.</source>
        <translation>Adicione uma chave de sessão do Claude, uma chave da Console ou um início de sessão do ChatGPT nas Definições para ver aqui a sua utilização.</translation>
    </message>
    <message id="popover.banner.proxy_startup_failed">
        <source>The telemetry monitor failed to start. Open Settings for details.</source>
        <translation>O monitor de telemetria não conseguiu iniciar. Abra as Definições para ver os detalhes.</translation>
    </message>
    <message id="popover.banner.session_expired">
        <source>Session expired — reconnect in Settings</source>
        <translation>Sessão expirada: volte a ligar nas Definições</translation>
    </message>
    <message id="popover.banner.unreachable">
        <source>Can&apos;t reach Anthropic — will retry</source>
        <translation>Não é possível contactar a Anthropic: nova tentativa em breve</translation>
    </message>
    <message id="popover.banner.updated_ago" numerus="yes">
        <source>Last updated %n min ago</source>
        <translation>
            <numerusform>Atualizado há %n min</numerusform>
            <numerusform>Atualizado há %n min</numerusform>
        </translation>
    </message>
    <message id="popover.no_profile">
        <source>No Profile</source>
        <translation>Sem perfil</translation>
    </message>
    <message id="popover.status.operational">
        <source>operational</source>
        <translation>operacional</translation>
    </message>
    <message id="popover.status.minor">
        <source>minor issues</source>
        <translation>problemas menores</translation>
    </message>
    <message id="popover.status.major">
        <source>major outage</source>
        <translation>falha grave</translation>
    </message>
    <message id="popover.status.critical">
        <source>critical outage</source>
        <translation>falha crítica</translation>
    </message>
    <message id="popover.status.unknown">
        <source>status unknown</source>
        <translation>estado desconhecido</translation>
    </message>
    <message id="popover.status.degraded">
        <source>degraded</source>
        <translation>degradado</translation>
    </message>
    <message id="popover.status.downtime">
        <source>down</source>
        <translation>indisponível</translation>
    </message>
    <message id="popover.status.maintenance">
        <source>under maintenance</source>
        <translation>em manutenção</translation>
    </message>
    <message id="popover.monitor.bypass_active">
        <source>Bypass active — telemetry paused</source>
        <translation>Desvio ativo: telemetria em pausa</translation>
    </message>
    <message id="popover.monitor.unhealthy">
        <source>Monitor unhealthy — failing open</source>
        <translation>Monitor com problemas: tráfego passa sem captura</translation>
    </message>
    <message id="popover.monitor.foreign_interceptor">
        <source>A network extension is redirecting AI traffic — telemetry paused</source>
        <translation>Uma extensão de rede está a redirecionar o tráfego de IA: telemetria em pausa</translation>
    </message>
    <message id="popover.monitor.foreign_interceptor_help">
        <source>Another network extension is inspecting AI traffic ahead of Spendlark, so telemetry is paused. Ask your administrator to order Spendlark ahead of it through your organisation&apos;s policy, or contact Spendlark support.</source>
        <translation>Outra extensão de rede está a inspecionar o tráfego de IA antes do Spendlark, pelo que a telemetria está em pausa. Peça ao seu administrador que coloque o Spendlark à frente dela através da política da sua organização ou contacte o suporte do Spendlark.</translation>
    </message>
    <message id="popover.monitor.healthy">
        <source>Monitor healthy</source>
        <translation>Monitor em bom estado</translation>
    </message>
    <message id="popover.monitor.checking">
        <source>Checking monitor…</source>
        <translation>A verificar o monitor…</translation>
    </message>
    <message id="popover.bypass.resume">
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message id="popover.bypass.bypass">
        <source>Bypass</source>
        <translation>Desviar</translation>
    </message>
    <message id="popover.bypass.resume_help">
        <source>Resume telemetry collection</source>
        <translation>Retomar a recolha de telemetria</translation>
    </message>
    <message id="popover.bypass.pause_help">
        <source>Pause telemetry — pass all traffic through directly</source>
        <translation>Pausar a telemetria e deixar passar todo o tráfego diretamente</translation>
    </message>
    <message id="app.name">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="about.version">
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message id="about.check_updates">
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message id="about.links">
        <source>Links</source>
        <translation>Ligações</translation>
    </message>
    <message id="about.star_github">
        <source>Star on GitHub</source>
        <translation>Estrela no GitHub</translation>
    </message>
    <message id="about.report_issue">
        <source>Report an Issue</source>
        <translation>Comunicar um problema</translation>
    </message>
    <message id="about.send_feedback">
        <source>Send Feedback</source>
        <translation>Enviar opinião</translation>
    </message>
    <message id="about.run_setup_wizard">
        <source>Run Setup Wizard</source>
        <translation>Executar o assistente de configuração</translation>
    </message>
    <message id="about.reset_app_data">
        <source>Reset App Data</source>
        <translation>Repor dados da aplicação</translation>
    </message>
    <message id="about.contributors">
        <source>Contributors (%1)</source>
        <translation>Colaboradores (%1)</translation>
    </message>
    <message id="about.contributors_loading">
        <source>Loading contributors…</source>
        <translation>A carregar os colaboradores…</translation>
    </message>
    <message id="about.contributors_failed">
        <source>Could not load contributors.</source>
        <translation>Não foi possível carregar os colaboradores.</translation>
    </message>
    <message id="common.retry">
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="about.reset_confirm">
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message id="about.reset_confirmation_title">
        <source>Reset all app data?</source>
        <translation>Repor todos os dados da aplicação?</translation>
    </message>
    <message id="about.reset_confirmation_message">
        <source>All settings and profiles are removed and Spendlark quits. Saved keys in the keyring are kept.</source>
        <translation>Todas as definições e perfis são removidos e o Spendlark fecha. As chaves guardadas no porta-chaves são mantidas.</translation>
    </message>
    <message id="settings.managed_note">
        <source>This setting is managed by your organization and cannot be changed.</source>
        <translation>Esta definição é gerida pela sua organização e não pode ser alterada.</translation>
    </message>
    <message id="appsettings.healthy">
        <source>Healthy</source>
        <translation>Em bom estado</translation>
    </message>
    <message id="appsettings.unhealthy" numerus="yes">
        <source>Unhealthy (%n failure(s))</source>
        <translation>
            <numerusform>Com problemas (%n falha)</numerusform>
            <numerusform>Com problemas (%n falhas)</numerusform>
        </translation>
    </message>
    <message id="appsettings.last_seen">
        <source>Last seen: %1</source>
        <translation>Último contacto: %1</translation>
    </message>
    <message id="appsettings.enabled_by_installer">
        <source>Enabled by installer</source>
        <translation>Ativado pelo instalador</translation>
    </message>
    <message id="general.launch_at_login">
        <source>Launch at login</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message id="general.launch_at_login.description">
        <source>Start Spendlark when you log in</source>
        <translation>Iniciar o Spendlark quando inicia sessão</translation>
    </message>
    <message id="appsettings.launch_failed">
        <source>Failed to set Launch at Login</source>
        <translation>Não foi possível definir a abertura ao iniciar sessão</translation>
    </message>
    <message id="appsettings.install_extension">
        <source>Install Network Extension</source>
        <translation>Instalar extensão de rede</translation>
    </message>
    <message id="appsettings.extension_approval">
        <source>Approve the administrator password prompt to finish installing the extension.</source>
        <translation>Aprove o pedido da palavra-passe de administrador para concluir a instalação da extensão.</translation>
    </message>
    <message id="appsettings.retry">
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="appsettings.extension_failed">
        <source>Extension failed to load. Check its service with: systemctl status com.spendlark.Proxy.network-extension@%1.service</source>
        <translation>Não foi possível carregar a extensão. Verifique o respetivo serviço com: systemctl status com.spendlark.Proxy.network-extension@%1.service</translation>
    </message>
    <message id="general.watchdog_inactive">
        <source>The monitor is not being watched yet.</source>
        <translation>O monitor ainda não está a ser vigiado.</translation>
    </message>
    <message id="error.generic">
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message id="claudecode.preview_no_components">
        <source>No components selected</source>
        <translation>Nenhum componente selecionado</translation>
    </message>
    <message id="claudecode.error_no_components">
        <source>Select at least one component to show.</source>
        <translation>Selecione pelo menos um componente a mostrar.</translation>
    </message>
    <message id="claudecode.error_no_sessionkey">
        <source>The active profile needs a valid Claude session key.</source>
        <translation>O perfil ativo precisa de uma chave de sessão do Claude válida.</translation>
    </message>
    <message id="claudecode.success_applied">
        <source>Status line applied. Restart Claude Code to see it.</source>
        <translation>Linha de estado aplicada. Reinicie o Claude Code para a ver.</translation>
    </message>
    <message id="claudecode.success_disabled">
        <source>Status line turned off.</source>
        <translation>Linha de estado desativada.</translation>
    </message>
    <message id="claudecode.title">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="claudecode.subtitle">
        <source>Show your usage in the Claude Code status line</source>
        <translation>Mostrar a sua utilização na linha de estado do Claude Code</translation>
    </message>
    <message id="claudecode.preview_label">
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message id="ui.updates_realtime">
        <source>Updates in real time</source>
        <translation>Atualiza em tempo real</translation>
    </message>
    <message id="claudecode.preview_description">
        <source>A sample of what Claude Code will show with these components.</source>
        <translation>Um exemplo do que o Claude Code mostrará com estes componentes.</translation>
    </message>
    <message id="claudecode.component_directory">
        <source>Directory</source>
        <translation>Pasta</translation>
    </message>
    <message id="claudecode.component_branch">
        <source>Git branch</source>
        <translation>Ramo Git</translation>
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
        <translation>Janela de contexto</translation>
    </message>
    <message id="claudecode.component_context_tokens">
        <source>As tokens</source>
        <translation>Em tokens</translation>
    </message>
    <message id="claudecode.context_info">
        <source>Show the context fill as a token count instead of a percentage</source>
        <translation>Mostrar o preenchimento do contexto como número de tokens em vez de percentagem</translation>
    </message>
    <message id="claudecode.component_usage">
        <source>Usage</source>
        <translation>Utilização</translation>
    </message>
    <message id="claudecode.component_progressbar">
        <source>Progress bar</source>
        <translation>Barra de progresso</translation>
    </message>
    <message id="claudecode.component_resettime">
        <source>Reset time</source>
        <translation>Hora de reposição</translation>
    </message>
    <message id="claudecode.button_apply">
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message id="claudecode.button_reset">
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message id="claudecode.requirement_sessionkey">
        <source>Requires a Claude session key in the active profile.</source>
        <translation>Requer uma chave de sessão do Claude no perfil ativo.</translation>
    </message>
    <message id="claudecode.requirement_restart">
        <source>Restart Claude Code after applying.</source>
        <translation>Reinicie o Claude Code depois de aplicar.</translation>
    </message>
    <message id="ui.display_components">
        <source>Display components</source>
        <translation>Componentes a mostrar</translation>
    </message>
    <message id="language.select_language">
        <source>Select language</source>
        <translation>Selecionar idioma</translation>
    </message>
    <message id="general.language.restart_note">
        <source>The new language applies after Spendlark restarts.</source>
        <translation>O novo idioma aplica-se depois de o Spendlark reiniciar.</translation>
    </message>
    <message id="language.restart_now">
        <source>Restart Now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message id="language.restart_later">
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message id="language.restart_required">
        <source>Restart required</source>
        <translation>Reinício necessário</translation>
    </message>
    <message id="language.restart_message">
        <source>Spendlark needs to restart to use the new language.</source>
        <translation>O Spendlark tem de reiniciar para utilizar o novo idioma.</translation>
    </message>
    <message id="mobile.title">
        <source>Mobile App</source>
        <translation>Aplicação móvel</translation>
    </message>
    <message id="mobile.subtitle">
        <source>Spendlark on your phone</source>
        <translation>O Spendlark no seu telemóvel</translation>
    </message>
    <message id="mobile.coming_soon_badge">
        <source>COMING SOON</source>
        <translation>EM BREVE</translation>
    </message>
    <message id="mobile.notified">
        <source>You&apos;re on the list</source>
        <translation>Está na lista</translation>
    </message>
    <message id="mobile.notified_desc">
        <source>We&apos;ll let you know when the mobile app is available.</source>
        <translation>Avisamos quando a aplicação móvel estiver disponível.</translation>
    </message>
    <message id="mobile.cta_message">
        <source>Want to check your usage from your phone? Tell us you&apos;re interested.</source>
        <translation>Quer consultar a sua utilização no telemóvel? Diga-nos que tem interesse.</translation>
    </message>
    <message id="mobile.privacy_note">
        <source>No personal data is sent: only that someone is interested.</source>
        <translation>Não são enviados dados pessoais: apenas que alguém tem interesse.</translation>
    </message>
    <message id="mobile.submitting">
        <source>Submitting…</source>
        <translation>A enviar…</translation>
    </message>
    <message id="mobile.notify_me">
        <source>Notify Me</source>
        <translation>Notificar-me</translation>
    </message>
    <message id="mobile.error_title">
        <source>Something went wrong</source>
        <translation>Algo correu mal</translation>
    </message>
    <message id="mobile.error_message">
        <source>Your interest could not be registered. Please try again later.</source>
        <translation>Não foi possível registar o seu interesse. Tente novamente mais tarde.</translation>
    </message>
    <message id="common.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="popover.title">
        <source>Popover</source>
        <translation>Pop-up</translation>
    </message>
    <message id="popover.subtitle">
        <source>How the tray popover shows times</source>
        <translation>Como o pop-up da área de notificação mostra as horas</translation>
    </message>
    <message id="popover.time_display_reset">
        <source>Reset time</source>
        <translation>Hora de reposição</translation>
    </message>
    <message id="popover.time_display_remaining">
        <source>Time remaining</source>
        <translation>Tempo restante</translation>
    </message>
    <message id="popover.time_display_both">
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message id="popover.time_display">
        <source>Time display</source>
        <translation>Apresentação da hora</translation>
    </message>
    <message id="popover.time_display_desc">
        <source>Show when each usage window resets, how long until it does, or both.</source>
        <translation>Mostrar quando cada janela de utilização é reposta, quanto falta para isso ou ambos.</translation>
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
        <translation>Formato da hora</translation>
    </message>
    <message id="popover.time_format_desc">
        <source>Show times on a 12-hour or 24-hour clock, or as the system is set.</source>
        <translation>Mostrar as horas no formato de 12 ou de 24 horas, ou conforme definido no sistema.</translation>
    </message>
    <message id="shortcuts.toggle_popover">
        <source>Open popover</source>
        <translation>Abrir pop-up</translation>
    </message>
    <message id="shortcuts.toggle_popover_desc">
        <source>Show or hide the usage popover</source>
        <translation>Mostrar ou ocultar o pop-up de utilização</translation>
    </message>
    <message id="shortcuts.refresh">
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message id="shortcuts.refresh_desc">
        <source>Fetch usage now</source>
        <translation>Obter a utilização agora</translation>
    </message>
    <message id="shortcuts.open_settings">
        <source>Open settings</source>
        <translation>Abrir definições</translation>
    </message>
    <message id="shortcuts.open_settings_desc">
        <source>Open this settings window</source>
        <translation>Abrir esta janela de definições</translation>
    </message>
    <message id="shortcuts.next_profile">
        <source>Next profile</source>
        <translation>Perfil seguinte</translation>
    </message>
    <message id="shortcuts.next_profile_desc">
        <source>Switch to the next profile</source>
        <translation>Mudar para o perfil seguinte</translation>
    </message>
    <message id="shortcuts.title">
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message id="shortcuts.subtitle">
        <source>Global shortcuts that work from any application</source>
        <translation>Atalhos globais que funcionam em qualquer aplicação</translation>
    </message>
    <message id="shortcuts.in_use">
        <source>In use by another application</source>
        <translation>Em utilização por outra aplicação</translation>
    </message>
    <message id="shortcuts.info_title">
        <source>Shortcuts work everywhere</source>
        <translation>Os atalhos funcionam em todo o lado</translation>
    </message>
    <message id="shortcuts.info_desc">
        <source>Click a field and press a key with Control, Alt, Shift or Super. Press Escape to cancel.</source>
        <translation>Clique num campo e prima uma tecla com Control, Alt, Shift ou Super. Prima Escape para cancelar.</translation>
    </message>
    <message id="updates.version_value">
        <source>v%1 (%2)</source>
        <translation>v%1 (%2)</translation>
    </message>
    <message id="updates.ago_years" numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>há %n ano</numerusform>
            <numerusform>há %n anos</numerusform>
        </translation>
    </message>
    <message id="updates.ago_months" numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>há %n mês</numerusform>
            <numerusform>há %n meses</numerusform>
        </translation>
    </message>
    <message id="updates.ago_weeks" numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>há %n semana</numerusform>
            <numerusform>há %n semanas</numerusform>
        </translation>
    </message>
    <message id="updates.ago_days" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message id="updates.ago_hours" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>há %n hora</numerusform>
            <numerusform>há %n horas</numerusform>
        </translation>
    </message>
    <message id="updates.ago_minutes" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>há %n minuto</numerusform>
            <numerusform>há %n minutos</numerusform>
        </translation>
    </message>
    <message id="updates.ago_seconds" numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>há %n segundo</numerusform>
            <numerusform>há %n segundos</numerusform>
        </translation>
    </message>
    <message id="settings.updates.never_checked">
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message id="updates.auto_check_explanation">
        <source>Periodically check for new versions in the background. You can still use &quot;Check for Updates&quot; below to check manually at any time.</source>
        <translation>Procurar periodicamente novas versões em segundo plano. Pode sempre utilizar «Procurar atualizações» abaixo para verificar manualmente a qualquer momento.</translation>
    </message>
    <message id="updates.checks_off_explanation">
        <source>Your organization has turned off update checks. Updates are installed centrally by IT.</source>
        <translation>A sua organização desativou a procura de atualizações. As atualizações são instaladas centralmente pela equipa de TI.</translation>
    </message>
    <message id="settings.updates.title">
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message id="updates.version_info">
        <source>Version information</source>
        <translation>Informações da versão</translation>
    </message>
    <message id="settings.updates.current_version">
        <source>Current version</source>
        <translation>Versão atual</translation>
    </message>
    <message id="settings.updates.last_check">
        <source>Last checked</source>
        <translation>Última verificação</translation>
    </message>
    <message id="updates.update_preferences">
        <source>Update preferences</source>
        <translation>Preferências de atualização</translation>
    </message>
    <message id="updates.auto_check">
        <source>Automatically check for updates</source>
        <translation>Procurar atualizações automaticamente</translation>
    </message>
    <message id="settings.updates.check_now">
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message id="wizard.enter_key">
        <source>Enter key</source>
        <translation>Introduzir chave</translation>
    </message>
    <message id="wizard.select_org">
        <source>Select organization</source>
        <translation>Escolher organização</translation>
    </message>
    <message id="wizard.confirm">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="Sign in to extract your session key automatically.">
        <source>Sign in to extract your session key automatically.</source>
        <translation>Inicie sessão para obter automaticamente a sua chave de sessão.</translation>
    </message>
    <message id="Sign in to Anthropic Console">
        <source>Sign in to Anthropic Console</source>
        <translation>Iniciar sessão na Anthropic Console</translation>
    </message>
    <message id="api.label_api_session_key">
        <source>Console session key</source>
        <translation>Chave de sessão da Console</translation>
    </message>
    <message id="api.placeholder_api_session_key">
        <source>Paste your Console session key</source>
        <translation>Cole a sua chave de sessão da Console</translation>
    </message>
    <message id="api.help_api_session_key">
        <source>Copy the sessionKey cookie from your browser while signed in to the Anthropic Console.</source>
        <translation>Copie o cookie sessionKey do seu navegador enquanto tem sessão iniciada na Anthropic Console.</translation>
    </message>
    <message id="Advanced: Manual Session Key">
        <source>Advanced: Manual Session Key</source>
        <translation>Avançado: chave de sessão manual</translation>
    </message>
    <message id="wizard.fetching">
        <source>Fetching…</source>
        <translation>A obter…</translation>
    </message>
    <message id="wizard.fetch_organizations">
        <source>Fetch organizations</source>
        <translation>Obter organizações</translation>
    </message>
    <message id="wizard.select_organization">
        <source>Select organization</source>
        <translation>Escolher organização</translation>
    </message>
    <message id="wizard.choose_organization">
        <source>Choose the organization whose usage this profile shows.</source>
        <translation>Escolha a organização cuja utilização este perfil mostra.</translation>
    </message>
    <message id="common.back">
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
    <message id="common.next">
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message id="wizard.review_config">
        <source>Review configuration</source>
        <translation>Rever configuração</translation>
    </message>
    <message id="wizard.confirm_settings">
        <source>Check what will be saved for this profile.</source>
        <translation>Verifique o que será guardado para este perfil.</translation>
    </message>
    <message id="wizard.api_session_key">
        <source>Console session key</source>
        <translation>Chave de sessão da Console</translation>
    </message>
    <message id="wizard.organization">
        <source>Organization</source>
        <translation>Organização</translation>
    </message>
    <message id="wizard.api_key_will_update">
        <source>Saving replaces the Console key stored for this profile.</source>
        <translation>Ao guardar, a chave da Console guardada para este perfil é substituída.</translation>
    </message>
    <message id="wizard.saving">
        <source>Saving…</source>
        <translation>A guardar…</translation>
    </message>
    <message id="wizard.save_configuration">
        <source>Save configuration</source>
        <translation>Guardar configuração</translation>
    </message>
    <message id="api.title">
        <source>API Console</source>
        <translation>Consola de API</translation>
    </message>
    <message id="api.subtitle">
        <source>Track Anthropic Console billing for this profile with a Console session key.</source>
        <translation>Acompanhe a faturação da Anthropic Console para este perfil com uma chave de sessão da Console.</translation>
    </message>
    <message id="common.remove">
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message id="general.connected">
        <source>Connected</source>
        <translation>Ligado</translation>
    </message>
    <message id="general.not_connected">
        <source>Not connected</source>
        <translation>Não ligado</translation>
    </message>
    <message id="Session expired">
        <source>Session expired</source>
        <translation>Sessão expirada</translation>
    </message>
    <message id="Expires soon">
        <source>Expires soon</source>
        <translation>Expira em breve</translation>
    </message>
    <message id="Expires ">
        <source>Expires %1</source>
        <translation>Expira %1</translation>
    </message>
    <message id="About ChatGPT sign-in">
        <source>About ChatGPT sign-in</source>
        <translation>Acerca do início de sessão do ChatGPT</translation>
    </message>
    <message id="Connected">
        <source>Connected</source>
        <translation>Ligado</translation>
    </message>
    <message id="Not connected">
        <source>Not connected</source>
        <translation>Não ligado</translation>
    </message>
    <message id="Waiting for your browser…">
        <source>Waiting for your browser…</source>
        <translation>À espera do navegador…</translation>
    </message>
    <message id="Sign in again">
        <source>Sign in again</source>
        <translation>Iniciar sessão novamente</translation>
    </message>
    <message id="Sign in with ChatGPT">
        <source>Sign in with ChatGPT</source>
        <translation>Iniciar sessão com o ChatGPT</translation>
    </message>
    <message id="Sign out">
        <source>Sign out</source>
        <translation>Terminar sessão</translation>
    </message>
    <message id="cli.title">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="cli.subtitle">
        <source>Use the Claude Code command-line tool&apos;s sign-in for this profile.</source>
        <translation>Utilizar neste perfil o início de sessão da ferramenta de linha de comandos Claude Code.</translation>
    </message>
    <message id="cli.synced">
        <source>Synced</source>
        <translation>Sincronizado</translation>
    </message>
    <message id="cli.not_synced">
        <source>Not synced</source>
        <translation>Não sincronizado</translation>
    </message>
    <message id="cli.access_token">
        <source>Access token</source>
        <translation>Token de acesso</translation>
    </message>
    <message id="cli.subscription">
        <source>Subscription</source>
        <translation>Subscrição</translation>
    </message>
    <message id="cli.scopes">
        <source>Scopes</source>
        <translation>Âmbitos</translation>
    </message>
    <message id="cli.sync_instructions">
        <source>Sign in with the claude command-line tool first, then sync its account here.</source>
        <translation>Inicie sessão primeiro com a ferramenta de linha de comandos claude e depois sincronize aqui a respetiva conta.</translation>
    </message>
    <message id="cli.resync">
        <source>Re-sync</source>
        <translation>Sincronizar novamente</translation>
    </message>
    <message id="cli.sync_from_code">
        <source>Sync from Claude Code</source>
        <translation>Sincronizar a partir do Claude Code</translation>
    </message>
    <message id="cli.account_details">
        <source>Account details</source>
        <translation>Detalhes da conta</translation>
    </message>
    <message id="cli.credentials_synced">
        <source>The Claude Code sign-in is saved in this profile.</source>
        <translation>O início de sessão do Claude Code está guardado neste perfil.</translation>
    </message>
    <message id="cli.no_credentials">
        <source>No Claude Code sign-in is saved in this profile.</source>
        <translation>Não há nenhum início de sessão do Claude Code guardado neste perfil.</translation>
    </message>
    <message id="cli.about_title">
        <source>About Claude Code sync</source>
        <translation>Acerca da sincronização com o Claude Code</translation>
    </message>
    <message id="cli.benefits">
        <source>Benefits</source>
        <translation>Vantagens</translation>
    </message>
    <message id="cli.benefit_1">
        <source>Usage is read with the tool&apos;s own sign-in, no session key needed.</source>
        <translation>A utilização é lida com o próprio início de sessão da ferramenta, sem precisar de chave de sessão.</translation>
    </message>
    <message id="cli.benefit_2">
        <source>Switching to this profile gives the tool this account again.</source>
        <translation>Ao mudar para este perfil, a ferramenta volta a receber esta conta.</translation>
    </message>
    <message id="cli.benefit_3">
        <source>Each profile keeps its own copy of the sign-in.</source>
        <translation>Cada perfil guarda a sua própria cópia do início de sessão.</translation>
    </message>
    <message id="cli.tracking_note">
        <source>Usage of the tool&apos;s own sessions is tracked only while its sign-in is current.</source>
        <translation>A utilização das sessões da própria ferramenta só é acompanhada enquanto o respetivo início de sessão for válido.</translation>
    </message>
    <message id="personal.configuration_title">
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message id="setup.step.enter_session_key">
        <source>Enter session key</source>
        <translation>Introduzir chave de sessão</translation>
    </message>
    <message id="personal.signin_sheet_title">
        <source>Sign in to Claude</source>
        <translation>Iniciar sessão no Claude</translation>
    </message>
    <message id="personal.signin_description">
        <source>Sign in to Claude and your session key is picked up for you.</source>
        <translation>Inicie sessão no Claude e a sua chave de sessão é obtida automaticamente.</translation>
    </message>
    <message id="personal.signin_button">
        <source>Sign in to Claude</source>
        <translation>Iniciar sessão no Claude</translation>
    </message>
    <message id="personal.label_session_key">
        <source>Session key</source>
        <translation>Chave de sessão</translation>
    </message>
    <message id="personal.help_session_key">
        <source>Copy the sessionKey cookie from your browser while signed in to Claude.</source>
        <translation>Copie o cookie sessionKey do seu navegador enquanto tem sessão iniciada no Claude.</translation>
    </message>
    <message id="personal.advanced_manual_key">
        <source>Advanced: enter a session key by hand</source>
        <translation>Avançado: introduzir uma chave de sessão manualmente</translation>
    </message>
    <message id="wizard.testing">
        <source>Testing…</source>
        <translation>A testar…</translation>
    </message>
    <message id="wizard.test_connection">
        <source>Test connection</source>
        <translation>Testar ligação</translation>
    </message>
    <message id="wizard.session_key">
        <source>Session key</source>
        <translation>Chave de sessão</translation>
    </message>
    <message id="wizard.key_will_update">
        <source>Saving replaces the session key stored for this profile.</source>
        <translation>Ao guardar, a chave de sessão guardada para este perfil é substituída.</translation>
    </message>
    <message id="personal.title">
        <source>Claude.ai</source>
        <translation>Claude.ai</translation>
    </message>
    <message id="personal.subtitle">
        <source>Connect this profile to your Claude account to track its usage limits.</source>
        <translation>Ligue este perfil à sua conta Claude para acompanhar os respetivos limites de utilização.</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="Key configured">
        <source>Key configured</source>
        <translation>Chave configurada</translation>
    </message>
    <message id="Paste your API key">
        <source>Paste your API key</source>
        <translation>Cole a sua chave de API</translation>
    </message>
    <message id="Managed by your organization — provisioned via MDM and can&apos;t be changed here.">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>Gerida pela sua organização: definida pela política da organização e não pode ser alterada aqui.</translation>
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
        <translation>Ainda não foram registados eventos de telemetria.</translation>
    </message>
    <message id="No API key configured — events are queuing locally.">
        <source>No API key configured — events are queuing locally.</source>
        <translation>Nenhuma chave de API configurada: os eventos ficam em fila localmente.</translation>
    </message>
    <message id="gateway.secrets.empty_hint">
        <source>Add a &quot;${secret:NAME}&quot; placeholder to a gateway-rewrite rule&apos;s headers to see it listed here.</source>
        <translation>Adicione um marcador &quot;${secret:NAME}&quot; aos cabeçalhos de uma regra de reescrita do gateway para o ver listado aqui.</translation>
    </message>
    <message id="gateway.secrets.paste_value">
        <source>Paste value</source>
        <translation>Colar valor</translation>
    </message>
    <message id="gateway.secrets.managed_note">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>Gerido pela sua organização: definido pela política da organização e não pode ser alterado aqui.</translation>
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
        <translation>Editar regra de reescrita</translation>
    </message>
    <message id="gateway.editor.title_add">
        <source>Add Rewrite Rule</source>
        <translation>Adicionar regra de reescrita</translation>
    </message>
    <message id="gateway.editor.add_header">
        <source>Add header</source>
        <translation>Adicionar cabeçalho</translation>
    </message>
    <message id="gateway.editor.add_header_to_remove">
        <source>Add header to remove</source>
        <translation>Adicionar cabeçalho a remover</translation>
    </message>
    <message id="gateway.editor.on_error_passthrough">
        <source>Passthrough</source>
        <translation>Encaminhar</translation>
    </message>
    <message id="gateway.editor.on_error_fail">
        <source>Fail</source>
        <translation>Falhar</translation>
    </message>
    <message id="gateway.editor.on_error_note">
        <source>Passthrough sends the request to the original provider if the destination is unreachable. Fail returns an error to the client instead.</source>
        <translation>«Encaminhar» envia o pedido ao fornecedor original se o destino estiver inacessível. «Falhar» devolve antes um erro ao cliente.</translation>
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
        <translation>Nome do cabeçalho</translation>
    </message>
    <message id="gateway.editor.equals">
        <source>=</source>
        <translation>=</translation>
    </message>
    <message id="gateway.editor.header_value">
        <source>Value (e.g. &quot;${secret:NAME}&quot;)</source>
        <translation>Valor (p. ex. &quot;${secret:NAME}&quot;)</translation>
    </message>
    <message id="gateway.rules.toggle_caption_empty">
        <source>Add at least one rule to enable redirection.</source>
        <translation>Adicione pelo menos uma regra para ativar o redirecionamento.</translation>
    </message>
    <message id="gateway.rules.toggle_caption">
        <source>Off keeps your rules but sends AI traffic to its provider unchanged.</source>
        <translation>Desativado, mantém as suas regras mas envia o tráfego de IA ao respetivo fornecedor sem alterações.</translation>
    </message>
    <message id="gateway.rules.status_pending">
        <source>Changes pending — activate to apply</source>
        <translation>Alterações pendentes: ative para aplicar</translation>
    </message>
    <message id="gateway.rules.status_current">
        <source>Running monitor is up to date</source>
        <translation>O monitor em execução está atualizado</translation>
    </message>
    <message id="gateway.rules.edit_rule">
        <source>Edit rule</source>
        <translation>Editar regra</translation>
    </message>
    <message id="gateway.rules.delete_rule">
        <source>Delete rule</source>
        <translation>Eliminar regra</translation>
    </message>
    <message id="gateway.rules.enable">
        <source>Enable gateway rewrite</source>
        <translation>Ativar reescrita do gateway</translation>
    </message>
    <message id="gateway.rules.empty_hint">
        <source>Add a rule to redirect matching traffic to a gateway you control.</source>
        <translation>Adicione uma regra para redirecionar o tráfego correspondente para um gateway que controla.</translation>
    </message>
    <message id="gateway.rules.managed_note">
        <source>Your organization has pushed a gateway-rewrite policy. It takes precedence over any rules you&apos;ve added locally; your local rules are kept and apply again automatically if the policy is removed.</source>
        <translation>A sua organização aplicou uma política de reescrita do gateway. Esta tem prioridade sobre as regras que adicionou localmente; as suas regras locais são mantidas e voltam a aplicar-se automaticamente se a política for removida.</translation>
    </message>
    <message id="appearance.multiprofile_locked_title">
        <source>Multi-profile display is on</source>
        <translation>A apresentação de vários perfis está ativa</translation>
    </message>
    <message id="appearance.multiprofile_locked_description">
        <source>The tray shows every selected profile, so these settings of the active profile do not apply. Change the multi-profile options on the Profiles page.</source>
        <translation>A área de notificação mostra todos os perfis selecionados, pelo que estas definições do perfil ativo não se aplicam. Altere as opções de vários perfis na página Perfis.</translation>
    </message>
    <message id="appearance.disable_multiprofile">
        <source>Switch to single profile</source>
        <translation>Mudar para perfil único</translation>
    </message>
    <message id="appearance.title">
        <source>Appearance</source>
        <translation>Aspeto</translation>
    </message>
    <message id="appearance.subtitle">
        <source>How the active profile shows in the tray</source>
        <translation>Como o perfil ativo aparece na área de notificação</translation>
    </message>
    <message id="appearance.monochrome_title">
        <source>Monochrome</source>
        <translation>Monocromático</translation>
    </message>
    <message id="appearance.monochrome_description">
        <source>Draw the icons in the panel&apos;s text colour.</source>
        <translation>Desenhar os ícones com a cor do texto do painel.</translation>
    </message>
    <message id="appearance.show_labels_title">
        <source>Show labels</source>
        <translation>Mostrar etiquetas</translation>
    </message>
    <message id="appearance.show_labels_description">
        <source>Name each metric beside its icon.</source>
        <translation>Indicar o nome de cada métrica junto ao respetivo ícone.</translation>
    </message>
    <message id="appearance.show_remaining_title">
        <source>Show remaining</source>
        <translation>Mostrar restante</translation>
    </message>
    <message id="appearance.show_remaining_description">
        <source>Show what is left instead of what is used.</source>
        <translation>Mostrar o que resta em vez do que foi utilizado.</translation>
    </message>
    <message id="appearance.show_time_marker_title">
        <source>Show time marker</source>
        <translation>Mostrar marcador de tempo</translation>
    </message>
    <message id="appearance.show_time_marker_description">
        <source>Mark how much of the current window has passed.</source>
        <translation>Marcar quanto da janela atual já passou.</translation>
    </message>
    <message id="appearance.pace_coloring_title">
        <source>Pace colouring</source>
        <translation>Cores pelo ritmo</translation>
    </message>
    <message id="appearance.pace_coloring_description">
        <source>Colour usage by whether it runs ahead of the time passed.</source>
        <translation>Colorir a utilização consoante esteja adiantada em relação ao tempo decorrido.</translation>
    </message>
    <message id="appearance.global_settings">
        <source>Global Settings</source>
        <translation>Definições globais</translation>
    </message>
    <message id="appearance.global_subtitle">
        <source>Apply to every status item of this profile</source>
        <translation>Aplicam-se a todos os itens de estado deste perfil</translation>
    </message>
    <message id="appearance.all_metrics_off_title">
        <source>All metrics are off</source>
        <translation>Todas as métricas estão desativadas</translation>
    </message>
    <message id="appearance.all_metrics_off_description">
        <source>The tray shows the app&apos;s logo until you turn a metric on.</source>
        <translation>A área de notificação mostra o logótipo da aplicação até ativar uma métrica.</translation>
    </message>
    <message id="appearance.menu_bar_metrics">
        <source>Tray Metrics</source>
        <translation>Métricas da área de notificação</translation>
    </message>
    <message id="appearance.metrics_subtitle">
        <source>One status item per metric that is on</source>
        <translation>Um item de estado por cada métrica ativa</translation>
    </message>
    <message id="history.chart.session_usage">
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message id="history.chart.weekly_usage">
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message id="history.chart.usage_overview">
        <source>Usage Overview</source>
        <translation>Resumo da utilização</translation>
    </message>
    <message id="history.chart.no_data">
        <source>No data for this period</source>
        <translation>Sem dados para este período</translation>
    </message>
    <message id="history.chart.now">
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message id="Managed by your organization — set via MDM and can&apos;t be changed here.">
        <source>Managed by your organization — set by its policy file and can&apos;t be changed here.</source>
        <translation>Gerido pela sua organização: definido pelo respetivo ficheiro de política e não pode ser alterado aqui.</translation>
    </message>
    <message id="Relaunch required">
        <source>Relaunch required</source>
        <translation>Reinício necessário</translation>
    </message>
    <message id="Quit and reopen Spendlark (or log out and back in) for this change to take effect.">
        <source>Quit and reopen Spendlark (or log out and back in) for this change to take effect.</source>
        <translation>Saia e volte a abrir o Spendlark (ou termine sessão e volte a iniciá-la) para que esta alteração tenha efeito.</translation>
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
        <translation>ex. 50</translation>
    </message>
    <message id="Clear">
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message id="Per-Key Overrides">
        <source>Per-Key Overrides</source>
        <translation>Limites por chave</translation>
    </message>
    <message id="Override the default budget for specific API keys discovered from your traffic.">
        <source>Override the default budget for specific API keys discovered from your traffic.</source>
        <translation>Substituir o orçamento predefinido para chaves de API específicas detetadas no seu tráfego.</translation>
    </message>
    <message id="default">
        <source>default</source>
        <translation>base</translation>
    </message>
    <message id="Set">
        <source>Set</source>
        <translation>Definir</translation>
    </message>
    <message id="general.title">
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message id="general.subtitle">
        <source>Refresh, sessions and notifications of the active profile</source>
        <translation>Atualização, sessões e notificações do perfil ativo</translation>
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
        <translation>Intervalo de atualização</translation>
    </message>
    <message id="general.refresh_subtitle">
        <source>How often this profile&apos;s usage is fetched</source>
        <translation>Com que frequência é obtida a utilização deste perfil</translation>
    </message>
    <message id="general.autostart_toggle">
        <source>Start sessions automatically</source>
        <translation>Iniciar sessões automaticamente</translation>
    </message>
    <message id="general.autostart_description">
        <source>When a session window resets, start a new one so the next five hours begin at once.</source>
        <translation>Quando uma janela de sessão é reposta, iniciar uma nova para que as cinco horas seguintes comecem de imediato.</translation>
    </message>
    <message id="Requirements:">
        <source>Requirements:</source>
        <translation>Requisitos:</translation>
    </message>
    <message id="general.autostart_requirement">
        <source>Claude web credentials in this profile.</source>
        <translation>Credenciais web do Claude neste perfil.</translation>
    </message>
    <message id="general.autostart_title">
        <source>Automatic Sessions</source>
        <translation>Sessões automáticas</translation>
    </message>
    <message id="general.autostart_subtitle">
        <source>Keep a session running</source>
        <translation>Manter uma sessão em curso</translation>
    </message>
    <message id="notifications.enable">
        <source>Enable notifications</source>
        <translation>Ativar notificações</translation>
    </message>
    <message id="notifications.enable.description">
        <source>Tell me when usage crosses the levels below.</source>
        <translation>Avisar-me quando a utilização ultrapassar os níveis abaixo.</translation>
    </message>
    <message id="notifications.alert_thresholds">
        <source>Alert thresholds</source>
        <translation>Limiares de alerta</translation>
    </message>
    <message id="notifications.threshold.warning">
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message id="notifications.threshold.high">
        <source>High usage</source>
        <translation>Utilização elevada</translation>
    </message>
    <message id="notifications.threshold.critical">
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message id="notifications.threshold.session_reset">
        <source>Session reset</source>
        <translation>Reposição da sessão</translation>
    </message>
    <message id="notifications.custom_thresholds">
        <source>Custom thresholds</source>
        <translation>Limiares personalizados</translation>
    </message>
    <message id="general.notifications_title">
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message id="general.notifications_subtitle">
        <source>Usage alerts of this profile</source>
        <translation>Alertas de utilização deste perfil</translation>
    </message>
    <message id="general.refresh_seconds" numerus="yes">
        <source>Refresh every %n second(s)</source>
        <translation>
            <numerusform>Atualizar a cada %n segundo</numerusform>
            <numerusform>Atualizar a cada %n segundos</numerusform>
        </translation>
    </message>
    <message id="identity.title">
        <source>Identity</source>
        <translation>Identidade</translation>
    </message>
    <message id="identity.subtitle">
        <source>Who you are in your organisation&apos;s cost reports</source>
        <translation>Quem é nos relatórios de custos da sua organização</translation>
    </message>
    <message id="identity.managed">
        <source>Managed</source>
        <translation>Gerido</translation>
    </message>
    <message id="identity.user_name_placeholder">
        <source>Your name</source>
        <translation>O seu nome</translation>
    </message>
    <message id="identity.department_placeholder">
        <source>e.g. Engineering</source>
        <translation>p. ex. Engenharia</translation>
    </message>
    <message id="identity.user_name_title">
        <source>User Name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message id="identity.user_name_subtitle">
        <source>How you appear in cost reports</source>
        <translation>Como aparece nos relatórios de custos</translation>
    </message>
    <message id="identity.department_title">
        <source>Department</source>
        <translation>Departamento</translation>
    </message>
    <message id="identity.department_subtitle">
        <source>The team your usage is billed to</source>
        <translation>A equipa à qual a sua utilização é imputada</translation>
    </message>
    <message id="identity.mdm_note">
        <source>Some values are set by your organization&apos;s policy and cannot be changed here.</source>
        <translation>Alguns valores são definidos pela política da sua organização e não podem ser alterados aqui.</translation>
    </message>
    <message id="profiles.create_title">
        <source>Create New Profile</source>
        <translation>Criar novo perfil</translation>
    </message>
    <message id="profiles.name_label">
        <source>Profile name</source>
        <translation>Nome do perfil</translation>
    </message>
    <message id="profiles.name_placeholder">
        <source>e.g. Work, Personal</source>
        <translation>p. ex. Trabalho, Pessoal</translation>
    </message>
    <message id="profiles.name_hint">
        <source>Leave it empty for a generated name. The new profile starts with default settings and no credentials.</source>
        <translation>Deixe em branco para um nome gerado automaticamente. O novo perfil começa com as definições predefinidas e sem credenciais.</translation>
    </message>
    <message id="common.create">
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message id="profiles.title">
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message id="profiles.subtitle">
        <source>Keep separate accounts, credentials and settings side by side.</source>
        <translation>Mantenha contas, credenciais e definições separadas, lado a lado.</translation>
    </message>
    <message id="profiles.create_new">
        <source>Create New Profile</source>
        <translation>Criar novo perfil</translation>
    </message>
    <message id="profiles.about_title">
        <source>About Profiles</source>
        <translation>Acerca dos perfis</translation>
    </message>
    <message id="profiles.about_description">
        <source>Each profile keeps its own:</source>
        <translation>Cada perfil tem os seus próprios:</translation>
    </message>
    <message id="profiles.about_credentials">
        <source>Claude web credentials</source>
        <translation>Credenciais web do Claude</translation>
    </message>
    <message id="profiles.about_api">
        <source>Console API credentials</source>
        <translation>Credenciais de API da Console</translation>
    </message>
    <message id="profiles.about_cli">
        <source>Claude Code account</source>
        <translation>Conta do Claude Code</translation>
    </message>
    <message id="profiles.about_appearance">
        <source>Tray appearance</source>
        <translation>Aspeto na área de notificação</translation>
    </message>
    <message id="profiles.about_notifications">
        <source>Notification settings</source>
        <translation>Definições de notificações</translation>
    </message>
    <message id="profiles.about_refresh">
        <source>Refresh interval</source>
        <translation>Intervalo de atualização</translation>
    </message>
    <message id="multiprofile.enable_title">
        <source>Show multiple profiles</source>
        <translation>Mostrar vários perfis</translation>
    </message>
    <message id="multiprofile.enable_description">
        <source>Show every selected profile in the tray at once instead of the active profile alone.</source>
        <translation>Mostrar na área de notificação todos os perfis selecionados ao mesmo tempo, em vez de apenas o perfil ativo.</translation>
    </message>
    <message id="multiprofile.select_profiles">
        <source>Profiles to show</source>
        <translation>Perfis a mostrar</translation>
    </message>
    <message id="multiprofile.at_least_one">
        <source>At least one profile must stay selected.</source>
        <translation>Tem de ficar pelo menos um perfil selecionado.</translation>
    </message>
    <message id="multiprofile.icon_style">
        <source>Icon style</source>
        <translation>Estilo do ícone</translation>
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
        <translation>Pontos</translation>
    </message>
    <message id="multiprofile.style_percent">
        <source>Percent</source>
        <translation>Percentagem</translation>
    </message>
    <message id="multiprofile.show_week">
        <source>Show weekly usage</source>
        <translation>Mostrar utilização semanal</translation>
    </message>
    <message id="multiprofile.show_week_description">
        <source>Add each profile&apos;s weekly usage to its icon.</source>
        <translation>Acrescentar ao ícone de cada perfil a respetiva utilização semanal.</translation>
    </message>
    <message id="multiprofile.show_label">
        <source>Show profile labels</source>
        <translation>Mostrar etiquetas dos perfis</translation>
    </message>
    <message id="multiprofile.show_label_description">
        <source>Write each profile&apos;s initials under its icon.</source>
        <translation>Escrever as iniciais de cada perfil por baixo do respetivo ícone.</translation>
    </message>
    <message id="multiprofile.use_system_color">
        <source>Use the system colour</source>
        <translation>Utilizar a cor do sistema</translation>
    </message>
    <message id="multiprofile.use_system_color_description">
        <source>Draw the icons in the panel&apos;s text colour instead of usage colours.</source>
        <translation>Desenhar os ícones com a cor do texto do painel em vez das cores de utilização.</translation>
    </message>
    <message id="multiprofile.info">
        <source>The tray shows one icon per selected profile; click one to open its usage.</source>
        <translation>A área de notificação mostra um ícone por cada perfil selecionado; clique num para abrir a respetiva utilização.</translation>
    </message>
    <message id="multiprofile.title">
        <source>Multi-Profile Display</source>
        <translation>Apresentação de vários perfis</translation>
    </message>
    <message id="multiprofile.subtitle">
        <source>Show several profiles in the tray at once.</source>
        <translation>Mostrar vários perfis na área de notificação ao mesmo tempo.</translation>
    </message>
    <message id="auto_switch.enable_title">
        <source>Switch profiles automatically</source>
        <translation>Mudar de perfil automaticamente</translation>
    </message>
    <message id="auto_switch.enable_description">
        <source>When the active profile reaches its session limit, switch to the next profile with usage left.</source>
        <translation>Quando o perfil ativo atingir o limite da sessão, mudar para o perfil seguinte que ainda tenha utilização disponível.</translation>
    </message>
    <message id="auto_switch.title">
        <source>Automatic Switching</source>
        <translation>Mudança automática</translation>
    </message>
    <message id="auto_switch.subtitle">
        <source>Move to another profile when one runs out.</source>
        <translation>Passar para outro perfil quando um esgota a utilização.</translation>
    </message>
    <message id="notifications.custom_placeholder">
        <source>e.g. 80</source>
        <translation>ex. 80</translation>
    </message>
    <message id="notifications.custom_add">
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message id="notifications.custom_threshold">
        <source>Custom alert</source>
        <translation>Alerta personalizado</translation>
    </message>
    <message id="notifications.sound">
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message id="notifications.sound.default">
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message id="notifications.sound.none">
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message id="notifications.sound.preview">
        <source>Preview sound</source>
        <translation>Ouvir som</translation>
    </message>
    <message id="profiles.cli_synced">
        <source>CLI synced</source>
        <translation>CLI sincronizada</translation>
    </message>
    <message id="profiles.created">
        <source>Created</source>
        <translation>Criado em</translation>
    </message>
    <message id="profiles.delete_confirm">
        <source>Are you sure you want to delete &quot;%1&quot;? Its saved credentials and usage history are removed too.</source>
        <translation>Tem a certeza de que pretende eliminar &quot;%1&quot;? As respetivas credenciais guardadas e o histórico de utilização também são removidos.</translation>
    </message>
    <message id="profiles.active_badge">
        <source>ACTIVE</source>
        <translation>ATIVO</translation>
    </message>
    <message id="Profile Name">
        <source>Profile Name</source>
        <translation>Nome do perfil</translation>
    </message>
    <message id="profiles.rename">
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message id="Business context (team, cost center, feature, …)">
        <source>Business context (team, cost center, feature, …)</source>
        <translation>Contexto de negócio (equipa, centro de custos, funcionalidade, …)</translation>
    </message>
    <message id="profiles.activate">
        <source>Activate</source>
        <translation>Ativar</translation>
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
        <translation>Contexto de negócio de %1</translation>
    </message>
    <message id="ACTIVE">
        <source>ACTIVE</source>
        <translation>ATIVO</translation>
    </message>
    <message id="context.explanation">
        <source>These key-value pairs are sent to the proxy as the &lt;code&gt;static_profile&lt;/code&gt; hint whenever this profile is active. Use them to attribute cost to a team, cost center, feature, or any other dimension.</source>
        <translation>Estes pares chave-valor são enviados ao proxy como indicação &lt;code&gt;static_profile&lt;/code&gt; sempre que este perfil está ativo. Utilize-os para imputar custos a uma equipa, centro de custos, funcionalidade ou qualquer outra dimensão.</translation>
    </message>
    <message id="Add">
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message id="Add Suggested">
        <source>Add Suggested</source>
        <translation>Adicionar sugeridos</translation>
    </message>
    <message id="Saving will restart the proxy briefly so the new context takes effect.">
        <source>Saving will restart the proxy briefly so the new context takes effect.</source>
        <translation>Ao guardar, o proxy é reiniciado brevemente para que o novo contexto tenha efeito.</translation>
    </message>
    <message id="key (e.g. team)">
        <source>key (e.g. team)</source>
        <translation>chave (p. ex. team)</translation>
    </message>
    <message id="value">
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message id="history.title">
        <source>Usage History</source>
        <translation>Histórico de utilização</translation>
    </message>
    <message id="history.subtitle">
        <source>How this profile&apos;s usage developed</source>
        <translation>Como evoluiu a utilização deste perfil</translation>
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
        <translation>7 dias</translation>
    </message>
    <message id="history.time_scale.30_days">
        <source>30 Days</source>
        <translation>30 dias</translation>
    </message>
    <message id="history.chart.api_billing">
        <source>API Billing</source>
        <translation>Faturação de API</translation>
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
        <translation>Nenhum perfil ativo</translation>
    </message>
    <message id="uninstall.preflight.title">
        <source>Uninstall Spendlark?</source>
        <translation>Desinstalar o Spendlark?</translation>
    </message>
    <message id="uninstall.preflight.intro">
        <source>This will remove:</source>
        <translation>Serão removidos:</translation>
    </message>
    <message id="uninstall.preflight.certificate">
        <source>The Spendlark CA certificate</source>
        <translation>O certificado CA do Spendlark</translation>
    </message>
    <message id="uninstall.preflight.extension">
        <source>The Spendlark network extension</source>
        <translation>A extensão de rede do Spendlark</translation>
    </message>
    <message id="uninstall.preflight.secrets">
        <source>All Spendlark keyring secrets</source>
        <translation>Todos os segredos do Spendlark no porta-chaves</translation>
    </message>
    <message id="uninstall.preflight.data">
        <source>All Spendlark data and preferences</source>
        <translation>Todos os dados e preferências do Spendlark</translation>
    </message>
    <message id="uninstall.preflight.reboot">
        <source>The network extension stops as soon as it is deactivated.</source>
        <translation>A extensão de rede deixa de funcionar assim que é desativada.</translation>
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
        <translation>A desinstalar o Spendlark…</translation>
    </message>
    <message id="uninstall.quit">
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message id="uninstall.summary.commandCaption">
        <source>To finish removing the network extension, run this in a terminal:</source>
        <translation>Para concluir a remoção da extensão de rede, execute isto num terminal:</translation>
    </message>
    <message id="uninstall.window.title">
        <source>Uninstall Spendlark</source>
        <translation>Desinstalar o Spendlark</translation>
    </message>
    <message id="setup.step.get_session_key">
        <source>Connect your Claude account</source>
        <translation>Ligar a sua conta Claude</translation>
    </message>
    <message id="setup.step.get_session_key.description">
        <source>Spendlark reads your Claude usage with your browser session key. It stays in your keyring.</source>
        <translation>O Spendlark lê a sua utilização do Claude com a chave de sessão do navegador. A chave fica no seu porta-chaves.</translation>
    </message>
    <message id="setup.open_claude_ai">
        <source>Open Claude.ai</source>
        <translation>Abrir o Claude.ai</translation>
    </message>
    <message id="setup.instruction.step1">
        <source>Open Claude.ai in your browser and sign in.</source>
        <translation>Abra o Claude.ai no navegador e inicie sessão.</translation>
    </message>
    <message id="setup.instruction.step2">
        <source>Open the browser&apos;s developer tools and find the site&apos;s cookies.</source>
        <translation>Abra as ferramentas de programador do navegador e encontre os cookies do site.</translation>
    </message>
    <message id="setup.instruction.step3">
        <source>Copy the value of the cookie named sessionKey.</source>
        <translation>Copie o valor do cookie chamado sessionKey.</translation>
    </message>
    <message id="setup.instruction.step4">
        <source>Paste it below and press Test Connection.</source>
        <translation>Cole-o abaixo e prima «Testar ligação».</translation>
    </message>
    <message id="personal.placeholder_session_key">
        <source>sk-ant-sid01-…</source>
        <translation>sk-ant-sid01-…</translation>
    </message>
    <message id="setup.paste_session_key">
        <source>Paste the whole key; it is checked before anything is sent.</source>
        <translation>Cole a chave completa; é verificada antes de qualquer envio.</translation>
    </message>
    <message id="setup.skip_login">
        <source>Skip for now</source>
        <translation>Saltar por agora</translation>
    </message>
    <message id="setup.hide_instructions">
        <source>Hide Instructions</source>
        <translation>Ocultar instruções</translation>
    </message>
    <message id="setup.show_instructions">
        <source>Show Instructions</source>
        <translation>Mostrar instruções</translation>
    </message>
    <message id="wizard.select_org_title">
        <source>Your session key can see these organizations.</source>
        <translation>A sua chave de sessão tem acesso a estas organizações.</translation>
    </message>
    <message id="wizard.select_org_subtitle">
        <source>Pick the one whose usage Spendlark should track.</source>
        <translation>Escolha aquela cuja utilização o Spendlark deve acompanhar.</translation>
    </message>
    <message id="wizard.config_summary">
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message id="setup.skip_login.summary">
        <source>Claude sign-in skipped. You can add it later in Settings.</source>
        <translation>Início de sessão no Claude ignorado. Pode adicioná-lo mais tarde nas Definições.</translation>
    </message>
    <message id="wizard.organization_id">
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message id="setup.auto_start_session">
        <source>Start Claude sessions automatically</source>
        <translation>Iniciar sessões do Claude automaticamente</translation>
    </message>
    <message id="session.beta_badge">
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
    <message id="setup.auto_start_session.description">
        <source>When your Claude session window has ended, Spendlark sends a tiny message to start the next one, so its reset time is known.</source>
        <translation>Quando a janela da sua sessão do Claude termina, o Spendlark envia uma mensagem muito curta para iniciar a seguinte, para que a respetiva hora de reposição seja conhecida.</translation>
    </message>
    <message id="setup.enable_auto_start">
        <source>Enable auto-start</source>
        <translation>Ativar início automático</translation>
    </message>
    <message id="Managed by your organization.">
        <source>Managed by your organization.</source>
        <translation>Gerido pela sua organização.</translation>
    </message>
    <message id="Your Spendlark API key is already configured.">
        <source>Your Spendlark API key is already configured.</source>
        <translation>A sua chave de API do Spendlark já está configurada.</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message id="Enter your Spendlark ingest API key to start shipping telemetry. You can skip this and configure it later in Settings.">
        <source>Enter your Spendlark ingest API key to start shipping telemetry. You can skip this and configure it later in Settings.</source>
        <translation>Introduza a sua chave de API de ingestão do Spendlark para começar a enviar telemetria. Pode saltar este passo e configurá-la mais tarde nas Definições.</translation>
    </message>
    <message id="Ingest API Key">
        <source>Ingest API Key</source>
        <translation>Chave de API de ingestão</translation>
    </message>
    <message id="Skip">
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message id="identity.select_department_placeholder">
        <source>Select your department</source>
        <translation>Selecione o seu departamento</translation>
    </message>
    <message id="identity.field_invalid">
        <source>This answer isn&apos;t valid.</source>
        <translation>Esta resposta não é válida.</translation>
    </message>
    <message id="identity.no_fields_for_department">
        <source>There are no questions for this department.</source>
        <translation>Não há perguntas para este departamento.</translation>
    </message>
    <message id="identity.field_optional">
        <source>(optional)</source>
        <translation>(opcional)</translation>
    </message>
    <message id="identity.select_placeholder">
        <source>Select…</source>
        <translation>Selecionar…</translation>
    </message>
    <message id="identity.email_domain">
        <source>@%1</source>
        <translation>@%1</translation>
    </message>
    <message id="wizard.identity_title">
        <source>About you</source>
        <translation>Sobre si</translation>
    </message>
    <message id="wizard.identity_subtitle">
        <source>Your organization uses this to attribute AI usage. Both are optional.</source>
        <translation>A sua organização utiliza estes dados para imputar a utilização de IA. Ambos são opcionais.</translation>
    </message>
    <message id="setup.cli_detected.title">
        <source>Claude Code detected</source>
        <translation>Claude Code detetado</translation>
    </message>
    <message id="setup.cli_detected.description">
        <source>Spendlark found Claude Code signed in on this computer and can track its usage right away.</source>
        <translation>O Spendlark encontrou o Claude Code com sessão iniciada neste computador e pode acompanhar já a respetiva utilização.</translation>
    </message>
    <message id="setup.cli_detected.configure">
        <source>Configure More Accounts</source>
        <translation>Configurar mais contas</translation>
    </message>
    <message id="setup.cli_detected.start">
        <source>Start tracking with Claude Code</source>
        <translation>Começar a acompanhar com o Claude Code</translation>
    </message>
    <message id="Which accounts do you want to track?">
        <source>Which accounts do you want to track?</source>
        <translation>Que contas pretende acompanhar?</translation>
    </message>
    <message id="Pick one or both. You can add the other later from Settings.">
        <source>Pick one or both. You can add the other later from Settings.</source>
        <translation>Escolha uma ou ambas. Pode adicionar a outra mais tarde nas Definições.</translation>
    </message>
    <message id="Sign in to ChatGPT">
        <source>Sign in to ChatGPT</source>
        <translation>Iniciar sessão no ChatGPT</translation>
    </message>
    <message id="Signed in">
        <source>Signed in</source>
        <translation>Sessão iniciada</translation>
    </message>
    <message id="wizard.migration_failed">
        <source>Migration failed: %1</source>
        <translation>A migração falhou: %1</translation>
    </message>
    <message id="wizard.migration_success" numerus="yes">
        <source>Migrated %n setting(s) from the earlier installation</source>
        <translation>
            <numerusform>%n definição migrada da instalação anterior</numerusform>
            <numerusform>%n definições migradas da instalação anterior</numerusform>
        </translation>
    </message>
    <message id="wizard.migration_skipped">
        <source>Migration skipped</source>
        <translation>Migração ignorada</translation>
    </message>
    <message id="setup.cli_detecting">
        <source>Looking for Claude Code…</source>
        <translation>A procurar o Claude Code…</translation>
    </message>
    <message id="setup.welcome.title">
        <source>Welcome to Spendlark</source>
        <translation>Bem-vindo ao Spendlark</translation>
    </message>
    <message id="setup.welcome.subtitle">
        <source>Let&apos;s set up what Spendlark tracks for you.</source>
        <translation>Vamos configurar o que o Spendlark acompanha por si.</translation>
    </message>
    <message id="wizard.claude_code_info_title">
        <source>Claude Code is signed in on this computer</source>
        <translation>O Claude Code tem sessão iniciada neste computador</translation>
    </message>
    <message id="wizard.claude_code_info_description">
        <source>Spendlark can track Claude Code without any further setup. Skip the steps below to use it as it is.</source>
        <translation>O Spendlark pode acompanhar o Claude Code sem mais configuração. Salte os passos abaixo para o utilizar tal como está.</translation>
    </message>
    <message id="wizard.claude_code_skip_setup">
        <source>Skip Setup</source>
        <translation>Saltar configuração</translation>
    </message>
    <message id="wizard.migrate_old_data">
        <source>Bring over your earlier data</source>
        <translation>Trazer os seus dados anteriores</translation>
    </message>
    <message id="wizard.migrate_description_short">
        <source>Import the settings of an earlier Spendlark installation.</source>
        <translation>Importar as definições de uma instalação anterior do Spendlark.</translation>
    </message>
    <message id="wizard.migrate_button">
        <source>Migrate</source>
        <translation>Migrar</translation>
    </message>
    <message id="wizard.skip_migration">
        <source>Skip</source>
        <translation>Saltar</translation>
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
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_seconds" numerus="yes">
        <source>in %n second(s)</source>
        <translation>
            <numerusform>daqui a %n segundo</numerusform>
            <numerusform>daqui a %n segundos</numerusform>
        </translation>
    </message>
    <message id="date.relative.seconds_ago" numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>há %n segundo</numerusform>
            <numerusform>há %n segundos</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_minutes" numerus="yes">
        <source>in %n minute(s)</source>
        <translation>
            <numerusform>daqui a %n minuto</numerusform>
            <numerusform>daqui a %n minutos</numerusform>
        </translation>
    </message>
    <message id="date.relative.minutes_ago" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>há %n minuto</numerusform>
            <numerusform>há %n minutos</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_hours" numerus="yes">
        <source>in %n hour(s)</source>
        <translation>
            <numerusform>daqui a %n hora</numerusform>
            <numerusform>daqui a %n horas</numerusform>
        </translation>
    </message>
    <message id="date.relative.hours_ago" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>há %n hora</numerusform>
            <numerusform>há %n horas</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_days" numerus="yes">
        <source>in %n day(s)</source>
        <translation>
            <numerusform>daqui a %n dia</numerusform>
            <numerusform>daqui a %n dias</numerusform>
        </translation>
    </message>
    <message id="date.relative.days_ago" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_weeks" numerus="yes">
        <source>in %n week(s)</source>
        <translation>
            <numerusform>daqui a %n semana</numerusform>
            <numerusform>daqui a %n semanas</numerusform>
        </translation>
    </message>
    <message id="date.relative.weeks_ago" numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>há %n semana</numerusform>
            <numerusform>há %n semanas</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_months" numerus="yes">
        <source>in %n month(s)</source>
        <translation>
            <numerusform>daqui a %n mês</numerusform>
            <numerusform>daqui a %n meses</numerusform>
        </translation>
    </message>
    <message id="date.relative.months_ago" numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>há %n mês</numerusform>
            <numerusform>há %n meses</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_years" numerus="yes">
        <source>in %n year(s)</source>
        <translation>
            <numerusform>daqui a %n ano</numerusform>
            <numerusform>daqui a %n anos</numerusform>
        </translation>
    </message>
    <message id="date.relative.years_ago" numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>há %n ano</numerusform>
            <numerusform>há %n anos</numerusform>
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
            <numerusform>%n organização encontrada</numerusform>
            <numerusform>%n organizações encontradas</numerusform>
        </translation>
    </message>
    <message id="wizard.connection_success" numerus="yes">
        <source>Connection successful! Found %n organization(s)</source>
        <translation>
            <numerusform>Ligação bem-sucedida! %n organização encontrada</numerusform>
            <numerusform>Ligação bem-sucedida! %n organizações encontradas</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.shipped" numerus="yes">
        <source>%n shipped</source>
        <translation>
            <numerusform>%n entregue</numerusform>
            <numerusform>%n entregues</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.pending" numerus="yes">
        <source>%n pending</source>
        <translation>
            <numerusform>%n pendente</numerusform>
            <numerusform>%n pendentes</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.failed" numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n com falha</numerusform>
            <numerusform>%n com falha</numerusform>
        </translation>
    </message>
    <message id="gateway.rules.summary.headers_set" numerus="yes">
        <source>%n header(s) set</source>
        <translation>
            <numerusform>%n cabeçalho definido</numerusform>
            <numerusform>%n cabeçalhos definidos</numerusform>
        </translation>
    </message>
    <message id="gateway.rules.summary.headers_removed" numerus="yes">
        <source>%n header(s) removed</source>
        <translation>
            <numerusform>%n cabeçalho removido</numerusform>
            <numerusform>%n cabeçalhos removidos</numerusform>
        </translation>
    </message>
    <message id="budget.key_summary" numerus="yes">
        <source>%1 • %n req(s) • %2</source>
        <translation>
            <numerusform>%1 • %n ped. • %2</numerusform>
            <numerusform>%1 • %n ped. • %2</numerusform>
        </translation>
    </message>
    <message id="error.alert.open_settings">
        <source>Open Settings</source>
        <translation>Abrir Definições</translation>
    </message>
    <message id="error.alert.copy_code">
        <source>Copy Error Code</source>
        <translation>Copiar código de erro</translation>
    </message>
    <message id="error.alert.code">
        <source>Error Code: %1</source>
        <translation>Código de erro: %1</translation>
    </message>
    <message id="error.alert.details">
        <source>Details: %1</source>
        <translation>Detalhes: %1</translation>
    </message>
    <message id="date.reset.today">
        <source>Today %1</source>
        <translation>Hoje %1</translation>
    </message>
    <message id="date.reset.tomorrow">
        <source>Tomorrow %1</source>
        <translation>Amanhã %1</translation>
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
        <translation>Reposição agora</translation>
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
        <translation>agora</translation>
    </message>
    <message id="date.relative.tomorrow">
        <source>tomorrow</source>
        <translation>amanhã</translation>
    </message>
    <message id="date.relative.yesterday">
        <source>yesterday</source>
        <translation>ontem</translation>
    </message>
    <message id="date.relative.next_week">
        <source>next week</source>
        <translation>na próxima semana</translation>
    </message>
    <message id="date.relative.last_week">
        <source>last week</source>
        <translation>na semana passada</translation>
    </message>
    <message id="date.relative.next_month">
        <source>next month</source>
        <translation>no próximo mês</translation>
    </message>
    <message id="date.relative.last_month">
        <source>last month</source>
        <translation>no mês passado</translation>
    </message>
    <message id="date.relative.next_year">
        <source>next year</source>
        <translation>no próximo ano</translation>
    </message>
    <message id="date.relative.last_year">
        <source>last year</source>
        <translation>no ano passado</translation>
    </message>
    <message id="popover.status.unknown_description">
        <source>Status Unknown</source>
        <translation>Estado desconhecido</translation>
    </message>
    <message id="popover.spend.today">
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message id="notification.session_info.title">
        <source>Usage Info</source>
        <translation>Informação de utilização</translation>
    </message>
    <message id="notification.session_key_expiring.title">
        <source>API Session Expiring</source>
        <translation>Sessão de API a expirar</translation>
    </message>
    <message id="notification.resets">
        <source>Resets %1</source>
        <translation>Repõe %1</translation>
    </message>
    <message id="notification.session_info.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>Utilizou %1 do limite da sessão. %2</translation>
    </message>
    <message id="notification.session_key_expiring.message">
        <source>Your API session key expires %1. Please re-authenticate to avoid interruption.</source>
        <translation>A sua chave de sessão de API expira %1. Volte a autenticar-se para evitar interrupções.</translation>
    </message>
    <message id="notification.session_key_expiring.soon">
        <source>Your API session key expires soon. Please re-authenticate to avoid interruption.</source>
        <translation>A sua chave de sessão de API expira em breve. Volte a autenticar-se para evitar interrupções.</translation>
    </message>
    <message id="notification.refresh_success.title">
        <source>Spendlark Updated</source>
        <translation>Spendlark atualizado</translation>
    </message>
    <message id="notification.refresh_success.message">
        <source>Successfully loaded usage data</source>
        <translation>Dados de utilização carregados com êxito</translation>
    </message>
    <message id="notification.claude_status.recovered">
        <source>Claude API Recovered</source>
        <translation>API do Claude recuperada</translation>
    </message>
    <message id="notification.claude_status.changed">
        <source>Claude API Status Change</source>
        <translation>Alteração do estado da API do Claude</translation>
    </message>
    <message id="notification.cert_health.title">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="notification.cert_health.attention">
        <source>AI telemetry isn&apos;t being captured. Click to fix.</source>
        <translation>A telemetria de IA não está a ser capturada. Clique para corrigir.</translation>
    </message>
    <message id="notification.cert_health.recovered">
        <source>AI telemetry is being captured again. Click to see next steps.</source>
        <translation>A telemetria de IA voltou a ser capturada. Clique para ver os passos seguintes.</translation>
    </message>
    <message id="chatgpt.usage.no_data">
        <source>No usage data yet. Spendlark checks again shortly.</source>
        <translation>Ainda não há dados de utilização. O Spendlark volta a verificar em breve.</translation>
    </message>
    <message id="chatgpt.usage.no_limit">
        <source>No spending limit is set on this account, so there&apos;s no balance to show.</source>
        <translation>Esta conta não tem limite de gastos definido, por isso não há saldo a mostrar.</translation>
    </message>
    <message id="chatgpt.usage.windows">
        <source>Usage windows are shown in the Spendlark menu.</source>
        <translation>As janelas de utilização são mostradas no menu do Spendlark.</translation>
    </message>
    <message id="chatgpt.usage.no_codex">
        <source>You&apos;re signed in, but this seat doesn&apos;t have Codex access, so there&apos;s no usage to show.</source>
        <translation>Tem sessão iniciada, mas este lugar não tem acesso ao Codex, por isso não há utilização a mostrar.</translation>
    </message>
    <message id="chatgpt.usage.expired">
        <source>Your ChatGPT session expired. Sign in again.</source>
        <translation>A sua sessão do ChatGPT expirou. Inicie sessão novamente.</translation>
    </message>
    <message id="chatgpt.usage.unreachable">
        <source>ChatGPT is temporarily unreachable. Spendlark will try again shortly.</source>
        <translation>O ChatGPT está temporariamente inacessível. O Spendlark tenta novamente em breve.</translation>
    </message>
    <message id="chatgpt.usage.credit_balance">
        <source>Credit balance is shown in the Spendlark menu.</source>
        <translation>O saldo de créditos é mostrado no menu do Spendlark.</translation>
    </message>
    <message id="appearance.metric.session">
        <source>Session Usage</source>
        <translation>Utilização da sessão</translation>
    </message>
    <message id="appearance.metric.week">
        <source>Week Usage</source>
        <translation>Utilização semanal</translation>
    </message>
    <message id="appearance.metric.api">
        <source>API Key Spend</source>
        <translation>Gastos da chave de API</translation>
    </message>
    <message id="appearance.metric.local_spend">
        <source>Spend</source>
        <translation>Gastos</translation>
    </message>
    <message id="appearance.metric.session_desc">
        <source>5-hour rolling window usage</source>
        <translation>Utilização na janela móvel de 5 horas</translation>
    </message>
    <message id="appearance.metric.week_desc">
        <source>Weekly token usage (all models)</source>
        <translation>Utilização semanal de tokens (todos os modelos)</translation>
    </message>
    <message id="appearance.metric.api_desc">
        <source>Monthly API key spend (local telemetry)</source>
        <translation>Gastos mensais da chave de API (telemetria local)</translation>
    </message>
    <message id="appearance.metric.local_spend_desc">
        <source>Monthly cost (with cap) or today&apos;s spend</source>
        <translation>Custo mensal (com limite) ou gastos de hoje</translation>
    </message>
    <message id="appearance.style.battery">
        <source>Battery (Classic)</source>
        <translation>Bateria (clássico)</translation>
    </message>
    <message id="appearance.style.progress_bar">
        <source>Progress Bar</source>
        <translation>Barra de progresso</translation>
    </message>
    <message id="appearance.style.percentage">
        <source>Percentage</source>
        <translation>Percentagem</translation>
    </message>
    <message id="appearance.style.icon">
        <source>Icon with Bar</source>
        <translation>Ícone com barra</translation>
    </message>
    <message id="appearance.style.compact">
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message id="appearance.week_mode.percentage">
        <source>Percentage</source>
        <translation>Percentagem</translation>
    </message>
    <message id="appearance.week_mode.tokens">
        <source>Token Count</source>
        <translation>Número de tokens</translation>
    </message>
    <message id="appearance.week_mode.percentage_desc">
        <source>Show as percentage (e.g., 60%)</source>
        <translation>Mostrar em percentagem (p. ex., 60%)</translation>
    </message>
    <message id="appearance.week_mode.tokens_desc">
        <source>Show token numbers (e.g., 600K/1M)</source>
        <translation>Mostrar números de tokens (p. ex., 600K/1M)</translation>
    </message>
    <message id="appearance.api_mode.remaining">
        <source>Remaining Credits</source>
        <translation>Créditos restantes</translation>
    </message>
    <message id="appearance.api_mode.used">
        <source>Used Amount</source>
        <translation>Montante utilizado</translation>
    </message>
    <message id="appearance.api_mode.both">
        <source>Both (Used / Total)</source>
        <translation>Ambos (utilizado / total)</translation>
    </message>
    <message id="appearance.api_mode.remaining_desc">
        <source>Show only remaining credits</source>
        <translation>Mostrar apenas os créditos restantes</translation>
    </message>
    <message id="appearance.api_mode.used_desc">
        <source>Show only amount spent</source>
        <translation>Mostrar apenas o montante gasto</translation>
    </message>
    <message id="appearance.api_mode.both_desc">
        <source>Show both used and total</source>
        <translation>Mostrar o utilizado e o total</translation>
    </message>
    <message id="network.error.refused">
        <source>Could not connect to the server.</source>
        <translation>Não foi possível ligar ao servidor.</translation>
    </message>
    <message id="network.error.host_not_found">
        <source>A server with the specified hostname could not be found.</source>
        <translation>Não foi encontrado nenhum servidor com o nome de anfitrião indicado.</translation>
    </message>
    <message id="network.error.timed_out">
        <source>The request timed out.</source>
        <translation>O pedido excedeu o tempo limite.</translation>
    </message>
    <message id="network.error.connection_lost">
        <source>The network connection was lost.</source>
        <translation>A ligação de rede perdeu-se.</translation>
    </message>
    <message id="network.error.ssl">
        <source>An SSL error has occurred and a secure connection to the server cannot be made.</source>
        <translation>Ocorreu um erro de SSL e não é possível estabelecer uma ligação segura ao servidor.</translation>
    </message>
    <message id="network.error.offline">
        <source>The Internet connection appears to be offline.</source>
        <translation>A ligação à Internet parece estar desligada.</translation>
    </message>
    <message id="network.error.failed">
        <source>The request failed.</source>
        <translation>O pedido falhou.</translation>
    </message>
    <message id="chatgpt.signin.declined">
        <source>ChatGPT declined the sign-in (%1).</source>
        <translation>O ChatGPT recusou o início de sessão (%1).</translation>
    </message>
    <message id="chatgpt.signin.no_codex">
        <source>This workspace doesn&apos;t have Codex enabled, so ChatGPT usage isn&apos;t available here.</source>
        <translation>Este espaço de trabalho não tem o Codex ativado, por isso a utilização do ChatGPT não está disponível aqui.</translation>
    </message>
    <message id="chatgpt.signin.exchange_failed">
        <source>ChatGPT couldn&apos;t complete the sign-in. Try again shortly.</source>
        <translation>O ChatGPT não conseguiu concluir o início de sessão. Tente novamente em breve.</translation>
    </message>
    <message id="chatgpt.signin.unreachable">
        <source>ChatGPT is temporarily unreachable. Try again shortly.</source>
        <translation>O ChatGPT está temporariamente inacessível. Tente novamente em breve.</translation>
    </message>
    <message id="chatgpt.signin.ports">
        <source>Spendlark couldn&apos;t listen for the sign-in. Finish any Codex sign-in running in your terminal, then try again.</source>
        <translation>O Spendlark não conseguiu aguardar o início de sessão. Conclua qualquer início de sessão do Codex em curso no terminal e tente novamente.</translation>
    </message>
    <message id="chatgpt.signin.timed_out">
        <source>The sign-in wasn&apos;t finished in time. Try again when you&apos;re ready.</source>
        <translation>O início de sessão não foi concluído a tempo. Tente novamente quando estiver pronto.</translation>
    </message>
    <message id="chatgpt.signin.state_mismatch">
        <source>That sign-in couldn&apos;t be verified. Start again from here rather than from an old browser tab.</source>
        <translation>Não foi possível verificar esse início de sessão. Comece de novo a partir daqui e não de um separador antigo do navegador.</translation>
    </message>
    <message id="chatgpt.signin.cancelled">
        <source>Sign-in cancelled.</source>
        <translation>Início de sessão cancelado.</translation>
    </message>
    <message id="chatgpt.signin.failed">
        <source>The sign-in failed.</source>
        <translation>O início de sessão falhou.</translation>
    </message>
    <message id="claude.error.network">
        <source>Network error: %1</source>
        <translation>Erro de rede: %1</translation>
    </message>
    <message id="claude.error.server">
        <source>Server error: HTTP %1</source>
        <translation>Erro do servidor: HTTP %1</translation>
    </message>
    <message id="claude.error.no_session_key">
        <source>No session key found. Please configure your Claude session key.</source>
        <translation>Nenhuma chave de sessão encontrada. Configure a sua chave de sessão do Claude.</translation>
    </message>
    <message id="claude.error.invalid_session_key">
        <source>Invalid session key format.</source>
        <translation>Formato de chave de sessão inválido.</translation>
    </message>
    <message id="claude.error.invalid_response">
        <source>Invalid response from Claude API.</source>
        <translation>Resposta inválida da API do Claude.</translation>
    </message>
    <message id="claude.error.unauthorized">
        <source>Unauthorized. Your session key may have expired.</source>
        <translation>Não autorizado. A sua chave de sessão pode ter expirado.</translation>
    </message>
    <message id="claude.error.connect">
        <source>Failed to connect to Claude API</source>
        <translation>Falha ao ligar à API do Claude</translation>
    </message>
    <message id="claude.error.connect.suggestion">
        <source>Please check your internet connection and try again</source>
        <translation>Verifique a ligação à Internet e tente novamente</translation>
    </message>
    <message id="claude.error.unauthorized.suggestion">
        <source>Please update your session key in Settings</source>
        <translation>Atualize a chave de sessão nas Definições</translation>
    </message>
    <message id="claude.error.rate_limited">
        <source>Rate limited by Claude API</source>
        <translation>Limite de pedidos atingido na API do Claude</translation>
    </message>
    <message id="claude.error.rate_limited.suggestion">
        <source>Please wait a few minutes before trying again</source>
        <translation>Aguarde alguns minutos antes de tentar novamente</translation>
    </message>
    <message id="claude.error.server_error">
        <source>Claude API server error</source>
        <translation>Erro do servidor da API do Claude</translation>
    </message>
    <message id="claude.error.server_error.suggestion">
        <source>Please try again later</source>
        <translation>Tente novamente mais tarde</translation>
    </message>
    <message id="claude.error.unexpected">
        <source>Unexpected API response</source>
        <translation>Resposta inesperada da API</translation>
    </message>
    <message id="claude.error.no_organizations">
        <source>No organizations found</source>
        <translation>Nenhuma organização encontrada</translation>
    </message>
    <message id="claude.error.no_organizations.suggestion">
        <source>Please ensure your Claude account has access to organizations</source>
        <translation>Confirme que a sua conta Claude tem acesso a organizações</translation>
    </message>
    <message id="claude.error.parse_organizations">
        <source>Failed to parse organizations</source>
        <translation>Falha ao ler as organizações</translation>
    </message>
    <message id="claude.error.oauth">
        <source>OAuth Messages API request failed</source>
        <translation>O pedido à API OAuth Messages falhou</translation>
    </message>
    <message id="claude.error.oauth.suggestion">
        <source>Please re-sync your CLI account in Settings</source>
        <translation>Volte a sincronizar a sua conta da CLI nas Definições</translation>
    </message>
    <message id="cli.error.write_failed">
        <source>Failed to write credentials to %1 (status: %2).</source>
        <translation>Falha ao escrever as credenciais em %1 (estado: %2).</translation>
    </message>
    <message id="cli.error.no_credentials">
        <source>No Claude Code credentials found in %1. Please log in to Claude Code first.</source>
        <translation>Nenhuma credencial do Claude Code encontrada em %1. Inicie primeiro sessão no Claude Code.</translation>
    </message>
    <message id="cli.error.invalid_json">
        <source>Claude Code credentials are corrupted or invalid.</source>
        <translation>As credenciais do Claude Code estão danificadas ou são inválidas.</translation>
    </message>
    <message id="cli.error.no_profile_credentials">
        <source>This profile has no synced CLI account.</source>
        <translation>Este perfil não tem nenhuma conta da CLI sincronizada.</translation>
    </message>
    <message id="claudecode.error.no_profile">
        <source>No active profile found. Please create or select a profile first.</source>
        <translation>Nenhum perfil ativo encontrado. Crie ou selecione primeiro um perfil.</translation>
    </message>
    <message id="claudecode.error.no_session_key">
        <source>Session key not found in active profile. Please configure your session key first.</source>
        <translation>Não há chave de sessão no perfil ativo. Configure primeiro a sua chave de sessão.</translation>
    </message>
    <message id="claudecode.error.no_organization">
        <source>Organization not configured in active profile. Please select an organization in the app settings.</source>
        <translation>Não há organização configurada no perfil ativo. Selecione uma organização nas definições.</translation>
    </message>
    <message id="cert_health.outcome.capture_not_started">
        <source>Capture didn&apos;t start after setup. Restart Spendlark from the menu.</source>
        <translation>A captura não arrancou após a configuração. Reinicie o Spendlark a partir do menu.</translation>
    </message>
    <message id="debug.cleanup.gate_note">
        <source>This file is what identifies these items as Spendlark&apos;s. Removing it without them would leave them unrecognizable to any future cleanup:

%1

They are checked and unchecked together.</source>
        <translation>É este ficheiro que identifica estes elementos como sendo do Spendlark. Removê-lo sem eles tornaria os elementos irreconhecíveis para qualquer limpeza futura:

%1

São marcados e desmarcados em conjunto.</translation>
    </message>
    <message id="debug.cleanup.dependent_note">
        <source>This item is only identifiable as Spendlark&apos;s because of:

%1

Keeping this item also keeps that file, so it can still be recognized later.</source>
        <translation>Este elemento só é identificável como sendo do Spendlark graças a:

%1

Manter este elemento mantém também esse ficheiro, para que possa ser reconhecido mais tarde.</translation>
    </message>
    <message id="debug.cleanup.title">
        <source>Legacy Artifact Cleanup</source>
        <translation>Limpeza de artefactos antigos</translation>
    </message>
    <message id="debug.cleanup.view_results">
        <source>View cleanup results</source>
        <translation>Ver os resultados da limpeza</translation>
    </message>
    <message id="debug.cleanup.subtitle">
        <source>Remove artifacts from very early versions of the Spendlark app.</source>
        <translation>Remover artefactos das primeiras versões da aplicação Spendlark.</translation>
    </message>
    <message id="debug.cleanup.perform">
        <source>Perform Cleanup</source>
        <translation>Executar limpeza</translation>
    </message>
    <message id="debug.unknown_error">
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message id="debug.db.schema_version">
        <source>Schema Version</source>
        <translation>Versão do esquema</translation>
    </message>
    <message id="debug.db.total_events">
        <source>Total Events</source>
        <translation>Total de eventos</translation>
    </message>
    <message id="debug.db.file_size">
        <source>DB File Size</source>
        <translation>Tamanho do ficheiro da BD</translation>
    </message>
    <message id="debug.db.overview_title">
        <source>Database Overview</source>
        <translation>Visão geral da base de dados</translation>
    </message>
    <message id="debug.db.overview_subtitle">
        <source>Local telemetry storage state</source>
        <translation>Estado do armazenamento local de telemetria</translation>
    </message>
    <message id="debug.db.pending">
        <source>Pending</source>
        <translation>Pendentes</translation>
    </message>
    <message id="debug.db.shipped">
        <source>Shipped</source>
        <translation>Entregues</translation>
    </message>
    <message id="debug.db.failed">
        <source>Failed</source>
        <translation>Com falha</translation>
    </message>
    <message id="debug.db.delivery_title">
        <source>Delivery Status</source>
        <translation>Estado da entrega</translation>
    </message>
    <message id="debug.db.delivery_subtitle">
        <source>Shipping state of captured rows</source>
        <translation>Estado de envio das linhas capturadas</translation>
    </message>
    <message id="debug.db.recent_title">
        <source>Recent Events</source>
        <translation>Eventos recentes</translation>
    </message>
    <message id="debug.db.recent_subtitle">
        <source>Last 10 OTel outbox rows</source>
        <translation>Últimas 10 linhas da caixa de saída OTel</translation>
    </message>
    <message id="debug.refresh">
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message id="debug.db.clean">
        <source>Clean</source>
        <translation>Limpar</translation>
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
        <translation>Limpeza do ambiente</translation>
    </message>
    <message id="debug.step.proxy_runtime">
        <source>Proxy Runtime</source>
        <translation>Execução do proxy</translation>
    </message>
    <message id="debug.step.cert_generate">
        <source>Cert Generate</source>
        <translation>Gerar certificado</translation>
    </message>
    <message id="debug.step.cert_install">
        <source>Cert Install</source>
        <translation>Instalar certificado</translation>
    </message>
    <message id="debug.step.cert_trust">
        <source>Cert Trust</source>
        <translation>Confiar no certificado</translation>
    </message>
    <message id="debug.step.ca_bundle">
        <source>CA Bundle</source>
        <translation>Pacote de CA</translation>
    </message>
    <message id="debug.step.database">
        <source>Database</source>
        <translation>Base de dados</translation>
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
        <translation>Extensão de rede</translation>
    </message>
    <message id="debug.step.ai_interception">
        <source>AI Interception</source>
        <translation>Interceção de IA</translation>
    </message>
    <message id="debug.init.board_title">
        <source>Infrastructure Init</source>
        <translation>Inicialização da infraestrutura</translation>
    </message>
    <message id="debug.init.unregister">
        <source>Unregister</source>
        <translation>Anular registo</translation>
    </message>
    <message id="debug.init.failures_title">
        <source>Failures</source>
        <translation>Falhas</translation>
    </message>
    <message id="debug.init.failures_subtitle">
        <source>Steps that need attention</source>
        <translation>Passos que precisam de atenção</translation>
    </message>
    <message id="debug.init.failures_count">
        <source>Failures (%1)</source>
        <translation>Falhas (%1)</translation>
    </message>
    <message id="debug.history.title">
        <source>Install &amp; Upgrade History</source>
        <translation>Histórico de instalações e atualizações</translation>
    </message>
    <message id="debug.history.subtitle">
        <source>Every version this machine has run, oldest first</source>
        <translation>Todas as versões executadas neste computador, da mais antiga para a mais recente</translation>
    </message>
    <message id="debug.ne.enabled">
        <source>Enabled</source>
        <translation>Ativada</translation>
    </message>
    <message id="debug.ne.process">
        <source>NE Process</source>
        <translation>Processo da NE</translation>
    </message>
    <message id="debug.ne.uptime">
        <source>NE Uptime</source>
        <translation>Tempo ativo da NE</translation>
    </message>
    <message id="debug.ne.last_heartbeat">
        <source>Last Heartbeat</source>
        <translation>Último sinal de vida</translation>
    </message>
    <message id="debug.ne.status_title">
        <source>Extension Status</source>
        <translation>Estado da extensão</translation>
    </message>
    <message id="debug.ne.status_subtitle">
        <source>System extension lifecycle and health</source>
        <translation>Ciclo de vida e estado da extensão do sistema</translation>
    </message>
    <message id="debug.ne.total_flows">
        <source>Total Flows Seen</source>
        <translation>Total de fluxos vistos</translation>
    </message>
    <message id="debug.ne.matched">
        <source>AI Provider Match</source>
        <translation>Correspondências com fornecedores de IA</translation>
    </message>
    <message id="debug.ne.passed">
        <source>Passed Through</source>
        <translation>Deixados passar</translation>
    </message>
    <message id="debug.ne.last_flow">
        <source>Last Flow</source>
        <translation>Último fluxo</translation>
    </message>
    <message id="debug.ne.flows_title">
        <source>Flow Statistics</source>
        <translation>Estatísticas dos fluxos</translation>
    </message>
    <message id="debug.ne.flows_subtitle">
        <source>Traffic observed by the network extension (Phase 1: observe-only)</source>
        <translation>Tráfego observado pela extensão de rede (fase 1: só observação)</translation>
    </message>
    <message id="debug.ne.bypass">
        <source>Bypass Enabled</source>
        <translation>Desvio ativado</translation>
    </message>
    <message id="debug.ne.monitor_health">
        <source>Monitor Health</source>
        <translation>Estado do monitor</translation>
    </message>
    <message id="debug.ne.domains">
        <source>Intercepted Domains</source>
        <translation>Domínios intercetados</translation>
    </message>
    <message id="debug.ne.config_title">
        <source>Extension Configuration</source>
        <translation>Configuração da extensão</translation>
    </message>
    <message id="debug.ne.config_subtitle">
        <source>Shared state via App Group defaults</source>
        <translation>Estado partilhado através das predefinições do grupo de aplicações</translation>
    </message>
    <message id="debug.ne.console_title">
        <source>Console Logging</source>
        <translation>Registo da consola</translation>
    </message>
    <message id="debug.ne.console_subtitle">
        <source>View NE logs in real time</source>
        <translation>Ver os registos da NE em tempo real</translation>
    </message>
    <message id="debug.yes">
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message id="debug.no">
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message id="debug.running">
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message id="debug.not_running">
        <source>Not Running</source>
        <translation>Parado</translation>
    </message>
    <message id="debug.healthy">
        <source>Healthy</source>
        <translation>Em bom estado</translation>
    </message>
    <message id="debug.unhealthy">
        <source>Unhealthy</source>
        <translation>Com problemas</translation>
    </message>
    <message id="debug.ne.using_defaults">
        <source>Using defaults</source>
        <translation>A usar predefinições</translation>
    </message>
    <message id="debug.proxy.unbound">
        <source>Process restarted but did not bind the port within 5 seconds.</source>
        <translation>O processo reiniciou, mas não ocupou a porta em 5 segundos.</translation>
    </message>
    <message id="debug.proxy.port">
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message id="debug.proxy.uptime">
        <source>Uptime</source>
        <translation>Tempo ativo</translation>
    </message>
    <message id="debug.proxy.watchdog">
        <source>Watchdog</source>
        <translation>Watchdog</translation>
    </message>
    <message id="debug.proxy.owns_port">
        <source>Owns port</source>
        <translation>Detém a porta</translation>
    </message>
    <message id="debug.proxy.process_title">
        <source>Proxy Process</source>
        <translation>Processo do proxy</translation>
    </message>
    <message id="debug.proxy.process_subtitle">
        <source>Local API monitor (sl-monitor)</source>
        <translation>Monitor local da API (sl-monitor)</translation>
    </message>
    <message id="debug.proxy.log_title">
        <source>Proxy Log</source>
        <translation>Registo do proxy</translation>
    </message>
    <message id="debug.proxy.log_subtitle">
        <source>Last 20 lines of proxy.log</source>
        <translation>Últimas 20 linhas de proxy.log</translation>
    </message>
    <message id="debug.proxy.restart">
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message id="debug.stopped">
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message id="debug.proxy.unhealthy_fails">
        <source>Unhealthy (fails: %1)</source>
        <translation>Com problemas (falhas: %1)</translation>
    </message>
    <message id="debug.proxy.owns_port_yes">
        <source>Yes (current build)</source>
        <translation>Sim (compilação atual)</translation>
    </message>
    <message id="debug.shipper.delivered">
        <source>Delivered</source>
        <translation>Entregues</translation>
    </message>
    <message id="debug.shipper.last_delivery">
        <source>Last Delivery</source>
        <translation>Última entrega</translation>
    </message>
    <message id="debug.shipper.last_error">
        <source>Last Error</source>
        <translation>Último erro</translation>
    </message>
    <message id="debug.shipper.status_title">
        <source>Shipper Status</source>
        <translation>Estado do shipper</translation>
    </message>
    <message id="debug.shipper.status_subtitle">
        <source>Telemetry delivery to Spendlark</source>
        <translation>Entrega da telemetria ao Spendlark</translation>
    </message>
    <message id="debug.shipper.total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="debug.shipper.pipeline_title">
        <source>Delivery Pipeline</source>
        <translation>Pipeline de entrega</translation>
    </message>
    <message id="debug.shipper.pipeline_subtitle">
        <source>Current event delivery counts</source>
        <translation>Contagens atuais da entrega de eventos</translation>
    </message>
    <message id="debug.shipper.retry_failed_button">
        <source>Retry Failed</source>
        <translation>Repetir com falha</translation>
    </message>
    <message id="debug.tab.init">
        <source>Init</source>
        <translation>Init</translation>
    </message>
    <message id="debug.tab.database">
        <source>Database</source>
        <translation>Base de dados</translation>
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
        <translation>Extensão</translation>
    </message>
    <message id="debug.tab.network_log">
        <source>Network Log</source>
        <translation>Registo de rede</translation>
    </message>
    <message id="debug.tab.history">
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message id="debug.network.duration">
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message id="kit.button.accessible">
        <source>%1 button</source>
        <translation>Botão %1</translation>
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
        <translation>Privacidade</translation>
    </message>
    <message id="section.gateway_rewrite_title">
        <source>Rewrite</source>
        <translation>Reescrita</translation>
    </message>
    <message id="section.chatgpt_desc">
        <source>ChatGPT Enterprise or Business credit balance and usage</source>
        <translation>Saldo de créditos e utilização do ChatGPT Enterprise ou Business</translation>
    </message>
    <message id="section.spendlark_key_desc">
        <source>Spendlark ingest API key for telemetry delivery</source>
        <translation>Chave de API de ingestão do Spendlark para a entrega de telemetria</translation>
    </message>
    <message id="section.privacy_desc">
        <source>Control the work context attached to your AI prompts.</source>
        <translation>Controlar o contexto de trabalho anexado aos seus prompts de IA.</translation>
    </message>
    <message id="section.gateway_rewrite_desc">
        <source>Redirect AI provider traffic and manage the secrets your rules reference</source>
        <translation>Redirecionar o tráfego dos fornecedores de IA e gerir os segredos referidos pelas suas regras</translation>
    </message>
    <message id="section.debug_short">
        <source>Debug</source>
        <translation>Depuração</translation>
    </message>
    <message id="section.about_short">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="settings.window.title">
        <source>Spendlark - Settings</source>
        <translation>Spendlark - Definições</translation>
    </message>
    <message id="wizard.step_indicator.accessible">
        <source>Step %1 of %2: %3</source>
        <translation>Passo %1 de %2: %3</translation>
    </message>
    <message id="menubar.badge.attention">
        <source>Spendlark — AI telemetry isn&apos;t being captured. Click for details.</source>
        <translation>Spendlark — A telemetria de IA não está a ser capturada. Clique para ver detalhes.</translation>
    </message>
    <message id="menubar.badge.resolved">
        <source>Spendlark — AI telemetry is being captured again. Click for details.</source>
        <translation>Spendlark — A telemetria de IA voltou a ser capturada. Clique para ver detalhes.</translation>
    </message>
    <message id="cert_health.outcome.declined_in_wizard">
        <source>Setup was cancelled. Use the button below whenever you&apos;re ready.</source>
        <translation>A configuração foi cancelada. Use o botão abaixo quando estiver pronto.</translation>
    </message>
    <message id="cert_health.outcome.declined_in_popover">
        <source>Setup was cancelled. Select the option above whenever you&apos;re ready.</source>
        <translation>A configuração foi cancelada. Selecione a opção acima quando estiver pronto.</translation>
    </message>
    <message id="popover.checked.seconds_ago">
        <source>%1s ago</source>
        <translation>há %1 s</translation>
    </message>
    <message id="popover.checked.minutes_ago">
        <source>%1m ago</source>
        <translation>há %1 min</translation>
    </message>
    <message id="popover.checked.hours_ago">
        <source>%1h ago</source>
        <translation>há %1 h</translation>
    </message>
    <message id="updates.managed_tooltip">
        <source>Updates are managed by your organization.</source>
        <translation>As atualizações são geridas pela sua organização.</translation>
    </message>
    <message id="appsettings.monitor_subtitle">
        <source>Status of the local API monitor (sl-monitor on port %1).</source>
        <translation>Estado do monitor local da API (sl-monitor na porta %1).</translation>
    </message>
    <message id="appsettings.proxy_title">
        <source>Enable transparent proxy</source>
        <translation>Ativar proxy transparente</translation>
    </message>
    <message id="appsettings.proxy_description">
        <source>Route AI provider traffic through the local monitor system-wide. No environment variables needed.</source>
        <translation>Encaminhar o tráfego dos fornecedores de IA pelo monitor local em todo o sistema. Sem variáveis de ambiente.</translation>
    </message>
    <message id="appsettings.extension_title">
        <source>Network Extension</source>
        <translation>Extensão de rede</translation>
    </message>
    <message id="appsettings.extension_description">
        <source>System-wide interception of AI provider traffic. Replaces the proxy environment variable approach.</source>
        <translation>Interceção em todo o sistema do tráfego dos fornecedores de IA. Substitui o método da variável de ambiente do proxy.</translation>
    </message>
    <message id="appsettings.health_title">
        <source>Monitor Health</source>
        <translation>Estado do monitor</translation>
    </message>
    <message id="extension.state.unknown">
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message id="extension.state.not_installed">
        <source>Not Installed</source>
        <translation>Não instalada</translation>
    </message>
    <message id="extension.state.pending_approval">
        <source>Pending Approval</source>
        <translation>A aguardar aprovação</translation>
    </message>
    <message id="extension.state.installed">
        <source>Installed</source>
        <translation>Instalada</translation>
    </message>
    <message id="extension.state.activating">
        <source>Activating...</source>
        <translation>A ativar…</translation>
    </message>
    <message id="extension.state.active">
        <source>Active</source>
        <translation>Ativa</translation>
    </message>
    <message id="extension.state.deactivating">
        <source>Deactivating...</source>
        <translation>A desativar…</translation>
    </message>
    <message id="extension.state.error">
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message id="updates.version_unknown">
        <source>Unknown</source>
        <translation>Desconhecida</translation>
    </message>
    <message id="api.signin_sheet_title">
        <source>Sign in to Anthropic Console</source>
        <translation>Iniciar sessão na Anthropic Console</translation>
    </message>
    <message id="common.failed_to_fetch">
        <source>Failed to fetch: %1</source>
        <translation>Falha ao obter: %1</translation>
    </message>
    <message id="common.failed_to_save">
        <source>Failed to save: %1</source>
        <translation>Falha ao guardar: %1</translation>
    </message>
    <message id="chatgpt.title">
        <source>ChatGPT</source>
        <translation>ChatGPT</translation>
    </message>
    <message id="chatgpt.subtitle">
        <source>Your ChatGPT Enterprise or Business credit balance and usage windows.</source>
        <translation>O seu saldo de créditos e as janelas de utilização do ChatGPT Enterprise ou Business.</translation>
    </message>
    <message id="chatgpt.note_browser">
        <source>Sign-in opens your real browser, so your company&apos;s identity provider works the way it normally does.</source>
        <translation>O início de sessão abre o seu próprio navegador, para que o fornecedor de identidade da sua empresa funcione como habitualmente.</translation>
    </message>
    <message id="chatgpt.note_privacy">
        <source>Spendlark reads your credit balance and usage windows only. It never reads your conversations.</source>
        <translation>O Spendlark só lê o seu saldo de créditos e as janelas de utilização. Nunca lê as suas conversas.</translation>
    </message>
    <message id="chatgpt.note_codex">
        <source>Your workspace needs Codex enabled. Without it, there is no balance to show.</source>
        <translation>O seu espaço de trabalho precisa do Codex ativado. Sem ele, não há saldo a mostrar.</translation>
    </message>
    <message id="chatgpt.updated_ago">
        <source>Updated %1 ago</source>
        <translation>Atualizado há %1</translation>
    </message>
    <message id="chatgpt.account">
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message id="chatgpt.workspace">
        <source>Workspace</source>
        <translation>Espaço de trabalho</translation>
    </message>
    <message id="chatgpt.signin_prompt">
        <source>Sign in with your ChatGPT work account to see your credit balance. Your browser will open.</source>
        <translation>Inicie sessão com a sua conta de trabalho do ChatGPT para ver o seu saldo de créditos. O navegador vai abrir-se.</translation>
    </message>
    <message id="chatgpt.account_signed_in">
        <source>Signed in through your browser</source>
        <translation>Sessão iniciada através do navegador</translation>
    </message>
    <message id="chatgpt.account_signed_out">
        <source>Not signed in</source>
        <translation>Sem sessão iniciada</translation>
    </message>
    <message id="spendlark_key.configured_ends_in">
        <source>Key configured (ends in %1)</source>
        <translation>Chave configurada (termina em %1)</translation>
    </message>
    <message id="spendlark_key.not_configured">
        <source>No API key configured — telemetry delivery is paused.</source>
        <translation>Nenhuma chave de API configurada: a entrega de telemetria está em pausa.</translation>
    </message>
    <message id="common.failed_to_delete">
        <source>Failed to delete: %1</source>
        <translation>Falha ao eliminar: %1</translation>
    </message>
    <message id="spendlark_key.title">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="spendlark_key.subtitle">
        <source>Ingest API key for shipping telemetry to the Spendlark platform.</source>
        <translation>Chave de API de ingestão para enviar telemetria para a plataforma Spendlark.</translation>
    </message>
    <message id="spendlark_key.card_title">
        <source>Ingest API Key</source>
        <translation>Chave de API de ingestão</translation>
    </message>
    <message id="spendlark_key.card_subtitle">
        <source>Required for telemetry delivery. Events are queued locally until a valid key is configured.</source>
        <translation>Necessária para a entrega de telemetria. Os eventos ficam em fila localmente até ser configurada uma chave válida.</translation>
    </message>
    <message id="spendlark_key.delivery_title">
        <source>Delivery Status</source>
        <translation>Estado da entrega</translation>
    </message>
    <message id="spendlark_key.delivery_subtitle">
        <source>Event delivery health from local telemetry.</source>
        <translation>Estado da entrega de eventos segundo a telemetria local.</translation>
    </message>
    <message id="gateway.secrets.configured">
        <source>Configured</source>
        <translation>Configurado</translation>
    </message>
    <message id="gateway.secrets.configured_ends_in">
        <source>Configured (ends in %1)</source>
        <translation>Configurado (termina em %1)</translation>
    </message>
    <message id="gateway.secrets.not_set">
        <source>Not set</source>
        <translation>Não definido</translation>
    </message>
    <message id="gateway.secrets.none_referenced">
        <source>No gateway-rewrite rule currently references a named secret.</source>
        <translation>Nenhuma regra de reescrita do gateway se refere atualmente a um segredo com nome.</translation>
    </message>
    <message id="gateway.secrets.list_subtitle">
        <source>Values referenced by your rules. Stored in the keyring on this device and never travel through your organization&apos;s policy. A rotated or newly-saved value takes effect the next time Spendlark restarts the monitor.</source>
        <translation>Valores referidos pelas suas regras. Guardados no porta-chaves deste dispositivo, nunca passam pela política da sua organização. Um valor renovado ou acabado de guardar entra em vigor da próxima vez que o Spendlark reiniciar o monitor.</translation>
    </message>
    <message id="gateway.secrets.title">
        <source>Named Secrets</source>
        <translation>Segredos com nome</translation>
    </message>
    <message id="gateway.editor.invalid_rule">
        <source>Invalid rule</source>
        <translation>Regra inválida</translation>
    </message>
    <message id="gateway.editor.host">
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message id="gateway.editor.path_prefix">
        <source>Path prefix (optional)</source>
        <translation>Prefixo do caminho (opcional)</translation>
    </message>
    <message id="gateway.editor.match">
        <source>Match</source>
        <translation>Correspondência</translation>
    </message>
    <message id="gateway.editor.destination">
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message id="gateway.editor.headers_set">
        <source>Headers to set</source>
        <translation>Cabeçalhos a definir</translation>
    </message>
    <message id="gateway.editor.headers_remove">
        <source>Headers to remove</source>
        <translation>Cabeçalhos a remover</translation>
    </message>
    <message id="gateway.editor.on_error">
        <source>On error</source>
        <translation>Em caso de erro</translation>
    </message>
    <message id="gateway.rules.summary.path">
        <source>path %1</source>
        <translation>caminho %1</translation>
    </message>
    <message id="common.failed_to_update">
        <source>Failed to update: %1</source>
        <translation>Falha ao atualizar: %1</translation>
    </message>
    <message id="gateway.rules.activation_failed">
        <source>Activation failed: %1</source>
        <translation>Falha na ativação: %1</translation>
    </message>
    <message id="gateway.rules.activating">
        <source>Activating…</source>
        <translation>A ativar…</translation>
    </message>
    <message id="gateway.rules.activate">
        <source>Activate Changes</source>
        <translation>Ativar alterações</translation>
    </message>
    <message id="gateway.rules.managed_subtitle">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>Gerido pela sua organização: definido pela política da organização e não pode ser alterado aqui.</translation>
    </message>
    <message id="gateway.rules.empty_subtitle">
        <source>No rules configured. AI provider traffic is sent to its provider unchanged.</source>
        <translation>Nenhuma regra configurada. O tráfego dos fornecedores de IA segue para o fornecedor sem alterações.</translation>
    </message>
    <message id="gateway.rules.subtitle">
        <source>Rules are evaluated in order; the first match wins. Save persists a rule immediately; Activate Changes makes saved rules live.</source>
        <translation>As regras são avaliadas por ordem; prevalece a primeira correspondência. «Guardar» guarda uma regra de imediato; «Ativar alterações» põe em vigor as regras guardadas.</translation>
    </message>
    <message id="gateway.rules.redirect_title">
        <source>Redirect</source>
        <translation>Redirecionamento</translation>
    </message>
    <message id="gateway.rules.redirect_subtitle">
        <source>Turn redirection on or off, then Activate to apply your saved rules to the running monitor.</source>
        <translation>Ative ou desative o redirecionamento e depois clique em «Ativar alterações» para aplicar as regras guardadas ao monitor em execução.</translation>
    </message>
    <message id="gateway.rules.title">
        <source>Rewrite Rules</source>
        <translation>Regras de reescrita</translation>
    </message>
    <message id="gateway.rules.add">
        <source>Add Rule</source>
        <translation>Adicionar regra</translation>
    </message>
    <message id="gateway.unknown_error">
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message id="gateway.tab.rules">
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message id="gateway.title">
        <source>Rewrite</source>
        <translation>Reescrita</translation>
    </message>
    <message id="gateway.subtitle">
        <source>Redirect matching AI provider traffic to a gateway you control, and manage the named secrets your rules reference.</source>
        <translation>Redirecionar o tráfego correspondente dos fornecedores de IA para um gateway que controla e gerir os segredos com nome referidos pelas suas regras.</translation>
    </message>
    <message id="privacy.title">
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message id="privacy.subtitle">
        <source>Control the work context Spendlark attaches to your AI prompts.</source>
        <translation>Controlar o contexto de trabalho que o Spendlark anexa aos seus prompts de IA.</translation>
    </message>
    <message id="privacy.toggle_title">
        <source>Enhance prompts with work context</source>
        <translation>Enriquecer os prompts com contexto de trabalho</translation>
    </message>
    <message id="privacy.toggle_description">
        <source>When on, Spendlark tags your AI prompts with activity, project, and ticket context for cost attribution. When off, prompts are sent unmodified. Relaunch Spendlark (or log out and back in) for a change to take effect.</source>
        <translation>Quando ativado, o Spendlark marca os seus prompts de IA com contexto de atividade, projeto e ticket para atribuição de custos. Quando desativado, os prompts são enviados sem alterações. Reinicie o Spendlark (ou termine e volte a iniciar sessão) para que a alteração tenha efeito.</translation>
    </message>
    <message id="privacy.card_title">
        <source>Prompt Context Enhancement</source>
        <translation>Enriquecimento do contexto dos prompts</translation>
    </message>
    <message id="privacy.card_subtitle">
        <source>Adds lightweight work context to your AI prompts so usage can be attributed for cost reporting.</source>
        <translation>Acrescenta um contexto de trabalho leve aos seus prompts de IA para que a utilização possa ser atribuída nos relatórios de custos.</translation>
    </message>
    <message id="budget.title">
        <source>Daily Spend Budget</source>
        <translation>Orçamento diário de gastos</translation>
    </message>
    <message id="budget.subtitle">
        <source>Set a daily spending limit. The battery in the tray fills and changes color as you approach your budget.</source>
        <translation>Defina um limite de gastos diário. A bateria na área de notificação enche-se e muda de cor à medida que se aproxima do orçamento.</translation>
    </message>
    <message id="uninstall.step.remove_launch_agent">
        <source>Remove launch agent</source>
        <translation>Remover o serviço de arranque automático</translation>
    </message>
    <message id="uninstall.step.disable_launch_at_login">
        <source>Disable Launch at Login</source>
        <translation>Desativar o arranque ao iniciar sessão</translation>
    </message>
    <message id="uninstall.step.stop_network_tunnel">
        <source>Stop the network tunnel</source>
        <translation>Parar o túnel de rede</translation>
    </message>
    <message id="uninstall.step.remove_tunnel_config">
        <source>Remove tunnel configuration</source>
        <translation>Remover a configuração do túnel</translation>
    </message>
    <message id="uninstall.step.deactivate_system_extension">
        <source>Deactivate network extension</source>
        <translation>Desativar a extensão de rede</translation>
    </message>
    <message id="uninstall.step.remove_trusted_certificate">
        <source>Remove trusted certificate</source>
        <translation>Remover o certificado fidedigno</translation>
    </message>
    <message id="uninstall.step.remove_system_certificate">
        <source>Remove certificate from system trust store</source>
        <translation>Remover o certificado do arquivo de confiança do sistema</translation>
    </message>
    <message id="uninstall.step.delete_keychain_items">
        <source>Delete keyring items</source>
        <translation>Eliminar os itens do porta-chaves</translation>
    </message>
    <message id="uninstall.step.wipe_app_data">
        <source>Delete Spendlark data</source>
        <translation>Eliminar os dados do Spendlark</translation>
    </message>
    <message id="uninstall.step.clear_preferences">
        <source>Clear user preferences</source>
        <translation>Limpar as preferências do utilizador</translation>
    </message>
    <message id="uninstall.step.clear_trust_env_vars">
        <source>Clear CA-trust environment variables</source>
        <translation>Limpar as variáveis de ambiente de confiança na CA</translation>
    </message>
    <message id="uninstall.step.remove_statusline">
        <source>Remove Claude Code statusline</source>
        <translation>Remover a linha de estado do Claude Code</translation>
    </message>
    <message id="uninstall.step.remove_library_artifacts">
        <source>Remove cache and configuration folders</source>
        <translation>Remover as pastas de cache e configuração</translation>
    </message>
    <message id="uninstall.step.trash_app">
        <source>Remove the app package</source>
        <translation>Remover o pacote da aplicação</translation>
    </message>
    <message id="uninstall.summary.not_uninstalled">
        <source>Spendlark was not uninstalled</source>
        <translation>O Spendlark não foi desinstalado</translation>
    </message>
    <message id="uninstall.summary.partial">
        <source>Spendlark has been partially uninstalled</source>
        <translation>O Spendlark foi parcialmente desinstalado</translation>
    </message>
    <message id="uninstall.summary.done">
        <source>Spendlark has been uninstalled</source>
        <translation>O Spendlark foi desinstalado</translation>
    </message>
    <message id="wizard.cert.title_needs_action">
        <source>One last step</source>
        <translation>Um último passo</translation>
    </message>
    <message id="wizard.cert.title_done">
        <source>You&apos;re all set</source>
        <translation>Está tudo pronto</translation>
    </message>
    <message id="wizard.cert.title_issue">
        <source>Almost there</source>
        <translation>Quase lá</translation>
    </message>
    <message id="wizard.cert.already_trusted">
        <source>Spendlark&apos;s certificate is already trusted on this computer. Nothing else to do here.</source>
        <translation>O certificado do Spendlark já é fidedigno neste computador. Não há mais nada a fazer aqui.</translation>
    </message>
    <message id="wizard.cert.explanation">
        <source>Spendlark measures your AI usage by inspecting local network traffic, which needs a certificate this computer trusts. This last step sets that up.</source>
        <translation>O Spendlark mede a sua utilização de IA inspecionando o tráfego de rede local, o que requer um certificado em que este computador confie. Este último passo configura-o.</translation>
    </message>
    <message id="wizard.cert.finish">
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message id="wizard.cert.later">
        <source>I&apos;ll do this later</source>
        <translation>Faço isto mais tarde</translation>
    </message>
    <message id="wizard.cert.later_note">
        <source>You can finish this any time from the Spendlark icon in the tray.</source>
        <translation>Pode concluir isto a qualquer momento a partir do ícone do Spendlark na área de notificação.</translation>
    </message>
    <message id="wizard.spendlark_key.title">
        <source>Spendlark API Key</source>
        <translation>Chave de API do Spendlark</translation>
    </message>
    <message id="wizard.provider.claude_subtitle">
        <source>Claude.ai and Claude Code usage and spend</source>
        <translation>Utilização e gastos do Claude.ai e do Claude Code</translation>
    </message>
    <message id="wizard.provider.chatgpt_subtitle">
        <source>ChatGPT Enterprise or Business credit balance</source>
        <translation>Saldo de créditos do ChatGPT Enterprise ou Business</translation>
    </message>
    <message id="shortcuts.unavailable">
        <source>This desktop session does not offer global shortcuts. The keys you set here are kept and work in a session that does.</source>
        <translation>Esta sessão do ambiente de trabalho não oferece atalhos globais. As teclas definidas aqui são guardadas e funcionam numa sessão que os ofereça.</translation>
    </message>
    <message id="chatgpt.sign_out_failed">
        <source>Spendlark couldn&apos;t sign you out: your keyring didn&apos;t let it remove the ChatGPT sign-in. Unlock your keyring, then sign out again.</source>
        <translation>O Spendlark não conseguiu terminar a sua sessão: o porta-chaves não lhe permitiu remover a sessão do ChatGPT. Desbloqueie o porta-chaves e termine a sessão novamente.</translation>
    </message>
    <message id="debug.diagnostics_saved_to">
        <source>Saved to %1</source>
        <translation>Guardado em %1</translation>
    </message>
    <message id="feedback.error_rejected">
        <source>Your feedback wasn&apos;t accepted by the feedback service. Please try again later.</source>
        <translation>O serviço de opiniões não aceitou a sua opinião. Tente novamente mais tarde.</translation>
    </message>
    <message id="feedback.error_failed">
        <source>Your feedback couldn&apos;t be sent: the feedback service didn&apos;t answer. Check your connection and try again.</source>
        <translation>Não foi possível enviar a sua opinião: o serviço de opiniões não respondeu. Verifique a ligação e tente novamente.</translation>
    </message>
    <message id="feedback.error_not_sent">
        <source>Your feedback can&apos;t be sent: the feedback address isn&apos;t a secure one.</source>
        <translation>Não é possível enviar a sua opinião: o endereço das opiniões não é seguro.</translation>
    </message>
    <message id="popover.spend.updating">
        <source>Updating…</source>
        <translation>A atualizar…</translation>
    </message>
    <message id="websignin.own_window">
        <source>The sign-in page opened in a window of its own.</source>
        <translation>A página de início de sessão abriu numa janela própria.</translation>
    </message>
    <message id="websignin.helper_failed">
        <source>The sign-in window couldn&apos;t start. Paste your session key instead.</source>
        <translation>Não foi possível abrir a janela de início de sessão. Cole antes a sua chave de sessão.</translation>
    </message>
</context>
</TS>
