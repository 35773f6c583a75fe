<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="menubar.quit">
        <source>Quit Spendlark</source>
        <translation>退出 Spendlark</translation>
    </message>
    <message id="setup.window.title">
        <source>Spendlark Setup</source>
        <translation>Spendlark 设置</translation>
    </message>
    <message id="cleanup.summary.backupNotice">
        <source>Spendlark edited your Claude Code config and kept a backup of each file it changed. If Claude Code was running at the same time and may have edited settings.json, .mcp.json, .claude.json, or CLAUDE.md concurrently, check the .bak-sl-reconcile files to confirm no data was lost.</source>
        <translation>Spendlark 已修改你的 Claude Code 设置，并为每个改动的文件保留了备份。如果当时 Claude Code 正在运行，可能同时修改了 settings.json、.mcp.json、.claude.json 或 CLAUDE.md，请检查 .bak-sl-reconcile 文件，确认没有数据丢失。</translation>
    </message>
    <message id="cleanup.summary.nothingFound">
        <source>Nothing to clean up — no legacy artifacts found</source>
        <translation>无需清理 — 未发现旧版本遗留项</translation>
    </message>
    <message id="cleanup.summary.allDeclined" numerus="yes">
        <source>Nothing removed — %n item(s) skipped at your request</source>
        <translation>
            <numerusform>未删除任何内容 — 已按你的要求跳过 %n 个项目</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.removedFailed" numerus="yes">
        <source>Removed %n item(s), %1 failed</source>
        <translation>
            <numerusform>已删除 %n 个项目，%1 个失败</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.removedAcross" numerus="yes">
        <source>Removed %n item(s) across %1</source>
        <translation>
            <numerusform>已在 %1 中删除 %n 个项目</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.declinedSuffix">
        <source>, %1 skipped at your request</source>
        <translation>，已按你的要求跳过 %1 项</translation>
    </message>
    <message id="error.session_key_not_found">
        <source>Session key not found</source>
        <translation>未找到会话密钥</translation>
    </message>
    <message id="error.session_key_not_found.suggestion">
        <source>Add your session key in Settings.</source>
        <translation>请在设置中添加会话密钥。</translation>
    </message>
    <message id="error.api_unauthorized">
        <source>Not authorized</source>
        <translation>未获授权</translation>
    </message>
    <message id="error.api_unauthorized.suggestion">
        <source>Update your session key in Settings.</source>
        <translation>请在设置中更新会话密钥。</translation>
    </message>
    <message id="error.api_rate_limited">
        <source>Too many requests</source>
        <translation>请求过多</translation>
    </message>
    <message id="error.api_rate_limited.suggestion">
        <source>Wait a moment and try again.</source>
        <translation>请稍候再试。</translation>
    </message>
    <message id="error.api_server_error">
        <source>The server reported an error</source>
        <translation>服务器报告了错误</translation>
    </message>
    <message id="error.api_server_error.suggestion">
        <source>Try again later.</source>
        <translation>请稍后再试。</translation>
    </message>
    <message id="notification.action.open">
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message id="notification.session_warning.title">
        <source>Session Usage Warning</source>
        <translation>会话用量警告</translation>
    </message>
    <message id="notification.session_critical.title">
        <source>Session Limit Almost Reached</source>
        <translation>即将达到会话上限</translation>
    </message>
    <message id="notification.session_reset.title">
        <source>Session Reset</source>
        <translation>会话已重置</translation>
    </message>
    <message id="notification.weekly_warning.title">
        <source>Weekly Usage Warning</source>
        <translation>每周用量警告</translation>
    </message>
    <message id="notification.weekly_critical.title">
        <source>Weekly Limit Almost Reached</source>
        <translation>即将达到每周上限</translation>
    </message>
    <message id="notification.opus_warning.title">
        <source>Opus Usage Warning</source>
        <translation>Opus 用量警告</translation>
    </message>
    <message id="notification.opus_critical.title">
        <source>Opus Limit Almost Reached</source>
        <translation>即将达到 Opus 上限</translation>
    </message>
    <message id="notification.enabled.title">
        <source>Notifications Enabled</source>
        <translation>通知已开启</translation>
    </message>
    <message id="notification.session_warning.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>你已用掉会话上限的 %1。%2</translation>
    </message>
    <message id="notification.session_critical.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>你已用掉会话上限的 %1。%2</translation>
    </message>
    <message id="notification.session_reset.message">
        <source>Your session has reset. Full capacity is available again.</source>
        <translation>会话已重置，用量上限已全部恢复。</translation>
    </message>
    <message id="notification.weekly_warning.message">
        <source>You&apos;ve used %1 of your weekly limit. %2</source>
        <translation>你已用掉每周上限的 %1。%2</translation>
    </message>
    <message id="notification.weekly_critical.message">
        <source>You&apos;ve used %1 of your weekly limit. %2</source>
        <translation>你已用掉每周上限的 %1。%2</translation>
    </message>
    <message id="notification.opus_warning.message">
        <source>You&apos;ve used %1 of your weekly Opus limit. %2</source>
        <translation>你已用掉每周 Opus 上限的 %1。%2</translation>
    </message>
    <message id="notification.opus_critical.message">
        <source>You&apos;ve used %1 of your weekly Opus limit. %2</source>
        <translation>你已用掉每周 Opus 上限的 %1。%2</translation>
    </message>
    <message id="notification.enabled.message">
        <source>You&apos;ll be notified when your usage reaches the thresholds you set.</source>
        <translation>用量达到你设置的阈值时会通知你。</translation>
    </message>
    <message id="notification.profile_auto_switched.title">
        <source>Profile Switched</source>
        <translation>已切换配置文件</translation>
    </message>
    <message id="notification.profile_auto_switched.message">
        <source>Switched from %1 to %2.</source>
        <translation>已从 %1 切换到 %2。</translation>
    </message>
    <message id="update.error.unavailable">
        <source>This build of Spendlark cannot install updates.</source>
        <translation>此 Spendlark 版本无法安装更新。</translation>
    </message>
    <message id="update.error.feed">
        <source>Spendlark could not reach its update server.</source>
        <translation>Spendlark 无法连接到更新服务器。</translation>
    </message>
    <message id="update.error.feed_format">
        <source>The update information could not be read.</source>
        <translation>无法读取更新信息。</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>无法下载更新。</translation>
    </message>
    <message id="update.error.signature">
        <source>The update is not signed by Spendlark and was not installed.</source>
        <translation>此更新没有 Spendlark 的签名，未予安装。</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed.</source>
        <translation>无法安装更新。</translation>
    </message>
    <message id="debug.cleanup.linked_item">
        <source>Linked item</source>
        <translation>关联项</translation>
    </message>
    <message id="debug.cleanup.review_title">
        <source>Review artifacts to remove</source>
        <translation>检查要移除的遗留项</translation>
    </message>
    <message id="debug.cleanup.footnote">
        <source>This cannot be undone. Config files that are edited keep a .bak-sl-reconcile backup alongside the original. Anything you uncheck is recorded in the cleanup log as skipped at your request.</source>
        <translation>此操作无法撤销。被修改的设置文件会在原文件旁保留一份 .bak-sl-reconcile 备份。取消勾选的项会作为“按你的要求跳过”记录在清理日志中。</translation>
    </message>
    <message id="debug.cleanup.cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="debug.cleanup.counts">
        <source>%1 found, %2 selected. Nothing has been removed yet — uncheck anything you want to keep.</source>
        <translation>找到 %1 项，已选择 %2 项。尚未移除任何内容 — 请取消勾选想要保留的项。</translation>
    </message>
    <message id="debug.cleanup.deselect_all">
        <source>Deselect All</source>
        <translation>全部取消选择</translation>
    </message>
    <message id="debug.cleanup.select_all">
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message id="debug.cleanup.remove_selected">
        <source>Remove Selected</source>
        <translation>移除所选项</translation>
    </message>
    <message id="debug.cleanup.remove_items" numerus="yes">
        <source>Remove %n Item(s)</source>
        <translation>
            <numerusform>删除 %n 个项目</numerusform>
        </translation>
    </message>
    <message id="debug.cleanup.cleaning">
        <source>Cleaning…</source>
        <translation>正在清理…</translation>
    </message>
    <message id="debug.cleanup.confirm_title">
        <source>Clean up legacy artifacts?</source>
        <translation>清理旧版本遗留项？</translation>
    </message>
    <message id="debug.cleanup.confirm_message">
        <source>This removes leftover files, certificates, and configuration from an early build of Spendlark (0.1.7 or earlier). Only continue if you know you need this. This is a destructive operation and cannot be undone. You&apos;ll see exactly what would be removed before anything is deleted.</source>
        <translation>此操作会移除 Spendlark 早期版本（0.1.7 或更早）遗留的文件、证书和配置。只有在确定需要时才继续。这是破坏性操作，无法撤销。删除任何内容之前，你会看到将被移除的确切内容。</translation>
    </message>
    <message id="debug.cleanup.review">
        <source>Review Artifacts…</source>
        <translation>检查遗留项…</translation>
    </message>
    <message id="debug.title">
        <source>Debug Tools</source>
        <translation>调试工具</translation>
    </message>
    <message id="debug.subtitle">
        <source>Inspect database, shipper, proxy, and network activity</source>
        <translation>检查数据库、上报程序、代理和网络活动</translation>
    </message>
    <message id="debug.collect_diagnostics">
        <source>Collect Diagnostics</source>
        <translation>收集诊断信息</translation>
    </message>
    <message id="debug.collecting">
        <source>Collecting…</source>
        <translation>正在收集…</translation>
    </message>
    <message id="debug.diagnostics_failed">
        <source>Diagnostics collection failed</source>
        <translation>收集诊断信息失败</translation>
    </message>
    <message id="debug.db.last_delivery">
        <source>Last Delivery</source>
        <translation>上次投递</translation>
    </message>
    <message id="debug.db.no_rows">
        <source>No rows in outbox</source>
        <translation>发件队列中没有记录</translation>
    </message>
    <message id="debug.db.open">
        <source>Open DB in File Manager</source>
        <translation>在文件管理器中打开数据库</translation>
    </message>
    <message id="debug.db.loading">
        <source>Loading…</source>
        <translation>正在加载…</translation>
    </message>
    <message id="debug.db.unreachable">
        <source>sl-monitor unreachable</source>
        <translation>无法连接 sl-monitor</translation>
    </message>
    <message id="debug.db.col_time">
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message id="debug.db.col_event">
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message id="debug.db.col_trace">
        <source>Trace</source>
        <translation>追踪</translation>
    </message>
    <message id="debug.db.col_size">
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message id="debug.db.col_status">
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message id="debug.db.clean_title">
        <source>Delete delivered rows?</source>
        <translation>删除已投递的记录？</translation>
    </message>
    <message id="debug.db.clean_message">
        <source>Purges rows already shipped (telemetry_events + round_trip_records + shipping_state). Pending/failed rows are kept.</source>
        <translation>清除已上报的记录（telemetry_events + round_trip_records + shipping_state）。待处理和失败的记录会保留。</translation>
    </message>
    <message id="debug.db.clean_button">
        <source>Clean</source>
        <translation>清除</translation>
    </message>
    <message id="debug.db.vacuum_title">
        <source>Vacuum the database?</source>
        <translation>压缩数据库（VACUUM）？</translation>
    </message>
    <message id="debug.db.vacuum_message">
        <source>Reclaims free space on disk. Safe; may take a moment.</source>
        <translation>回收磁盘上的可用空间。操作安全，可能需要一点时间。</translation>
    </message>
    <message id="debug.db.vacuum_button">
        <source>Vacuum</source>
        <translation>压缩</translation>
    </message>
    <message id="debug.db.maintenance_failed">
        <source>Maintenance failed</source>
        <translation>维护失败</translation>
    </message>
    <message id="debug.never">
        <source>Never</source>
        <translation>从未</translation>
    </message>
    <message id="debug.relative.seconds" numerus="yes">
        <source>%n sec.</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message id="debug.relative.minutes" numerus="yes">
        <source>%n min.</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message id="debug.relative.hours" numerus="yes">
        <source>%n hr.</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message id="debug.relative.days" numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message id="debug.relative.weeks" numerus="yes">
        <source>%n wk.</source>
        <translation>
            <numerusform>%n 周</numerusform>
        </translation>
    </message>
    <message id="debug.relative.months" numerus="yes">
        <source>%n mo.</source>
        <translation>
            <numerusform>%n 个月</numerusform>
        </translation>
    </message>
    <message id="debug.relative.years" numerus="yes">
        <source>%n yr.</source>
        <translation>
            <numerusform>%n 年</numerusform>
        </translation>
    </message>
    <message id="debug.relative.past">
        <source>%1 ago</source>
        <translation>%1前</translation>
    </message>
    <message id="debug.relative.future">
        <source>in %1</source>
        <translation>%1后</translation>
    </message>
    <message id="debug.bytes.zero">
        <source>Zero KB</source>
        <translation>0 KB</translation>
    </message>
    <message id="debug.bytes.bytes" numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n 字节</numerusform>
        </translation>
    </message>
    <message id="debug.init.not_started">
        <source>Not started</source>
        <translation>未开始</translation>
    </message>
    <message id="debug.init.in_progress">
        <source>In progress...</source>
        <translation>进行中…</translation>
    </message>
    <message id="debug.init.summary">
        <source>%1/%2 OK, %3 failed, %4 skipped — completed %5</source>
        <translation>%1/%2 成功，%3 失败，%4 跳过 — 完成于 %5</translation>
    </message>
    <message id="debug.init.keychain_note">
        <source>Temporary developer tooling for VM testing (the VM trusts the system CA store). Register in System Trust Store installs the current CA as a root in the system trust store — replacing any copy registered earlier — and asks for administrator authorization every time. Every account on this machine will then trust the certificates this CA signs.</source>
        <translation>用于虚拟机测试的临时开发工具（虚拟机信任系统 CA 存储）。“注册到系统信任存储”会将当前 CA 作为根证书安装到系统信任存储中（替换先前注册的副本），并且每次都会请求管理员授权。此后，本机上的所有账户都会信任此 CA 签发的证书。</translation>
    </message>
    <message id="debug.init.register">
        <source>Register in System Trust Store</source>
        <translation>注册到系统信任存储</translation>
    </message>
    <message id="debug.init.keychain_title">
        <source>System Trust Store CA (VM testing)</source>
        <translation>系统信任存储 CA（虚拟机测试）</translation>
    </message>
    <message id="debug.init.pending">
        <source>Pending</source>
        <translation>等待中</translation>
    </message>
    <message id="debug.init.ca_present">
        <source>Current CA is trusted as a root in the system trust store</source>
        <translation>当前 CA 已作为根证书受系统信任存储信任</translation>
    </message>
    <message id="debug.init.ca_absent">
        <source>Current CA is not in the system trust store</source>
        <translation>当前 CA 不在系统信任存储中</translation>
    </message>
    <message id="debug.init.keychain_alert">
        <source>System trust store</source>
        <translation>系统信任存储</translation>
    </message>
    <message id="debug.history.open">
        <source>Open in File Manager</source>
        <translation>在文件管理器中打开</translation>
    </message>
    <message id="debug.history.empty">
        <source>No history recorded yet</source>
        <translation>尚未记录历史</translation>
    </message>
    <message id="debug.history.loading">
        <source>Loading…</source>
        <translation>正在加载…</translation>
    </message>
    <message id="debug.history.col_version">
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message id="debug.history.col_source">
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message id="debug.history.col_date">
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message id="debug.ne.stream_logs">
        <source>Stream NE logs with:</source>
        <translation>查看 NE 实时日志的命令：</translation>
    </message>
    <message id="debug.logging_duration">
        <source>Logging Duration</source>
        <translation>记录时长</translation>
    </message>
    <message id="debug.start_logging">
        <source>Start Logging</source>
        <translation>开始记录</translation>
    </message>
    <message id="debug.stop_logging">
        <source>Stop Logging</source>
        <translation>停止记录</translation>
    </message>
    <message id="debug.clear_logs">
        <source>Clear Logs</source>
        <translation>清除日志</translation>
    </message>
    <message id="debug.network_logger">
        <source>Network Logger</source>
        <translation>网络记录器</translation>
    </message>
    <message id="debug.network_logger_desc">
        <source>Capture the app&apos;s own HTTP requests for a limited time. Credentials are masked.</source>
        <translation>在限定时间内捕获应用自身的 HTTP 请求。凭据会被遮盖。</translation>
    </message>
    <message id="debug.no_requests">
        <source>No requests captured yet</source>
        <translation>尚未捕获任何请求</translation>
    </message>
    <message id="debug.captured_requests">
        <source>Captured Requests</source>
        <translation>已捕获的请求</translation>
    </message>
    <message id="debug.logging_active">
        <source>Logging Active</source>
        <translation>正在记录</translation>
    </message>
    <message id="debug.logging_inactive">
        <source>Logging Inactive</source>
        <translation>未在记录</translation>
    </message>
    <message id="debug.requests_logged" numerus="yes">
        <source>%n request(s) logged</source>
        <translation>
            <numerusform>已记录 %n 个请求</numerusform>
        </translation>
    </message>
    <message id="debug.stops_in">
        <source>Stops in %1</source>
        <translation>%1后停止</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="debug.clear_all_logs">
        <source>Clear All Logs?</source>
        <translation>清除所有日志？</translation>
    </message>
    <message id="debug.clear_logs_message">
        <source>This removes every captured request. A running capture goes on.</source>
        <translation>此操作会移除所有已捕获的请求。正在进行的捕获会继续。</translation>
    </message>
    <message id="debug.proxy.no_env">
        <source>No environment variables set</source>
        <translation>未设置环境变量</translation>
    </message>
    <message id="debug.proxy.env_subtitle">
        <source>Active user-session environment variables</source>
        <translation>当前用户会话中生效的环境变量</translation>
    </message>
    <message id="debug.proxy.no_log">
        <source>No log output</source>
        <translation>没有日志输出</translation>
    </message>
    <message id="debug.proxy.open_log">
        <source>Open Log in File Manager</source>
        <translation>在文件管理器中打开日志</translation>
    </message>
    <message id="debug.proxy.not_set">
        <source>not set</source>
        <translation>未设置</translation>
    </message>
    <message id="debug.proxy.restart_failed">
        <source>Restart failed</source>
        <translation>重启失败</translation>
    </message>
    <message id="debug.shipper.retry_failed">
        <source>Retry failed</source>
        <translation>重试失败</translation>
    </message>
    <message id="debug.close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="debug.request_details">
        <source>Request Details</source>
        <translation>请求详情</translation>
    </message>
    <message id="debug.url">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="debug.method">
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message id="debug.status_code">
        <source>Status Code</source>
        <translation>状态码</translation>
    </message>
    <message id="debug.duration">
        <source>Duration</source>
        <translation>耗时</translation>
    </message>
    <message id="debug.duration_seconds">
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message id="debug.timestamp">
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message id="debug.basic_information">
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message id="debug.request_body">
        <source>Request Body</source>
        <translation>请求正文</translation>
    </message>
    <message id="debug.full_size">
        <source>Full size: %1</source>
        <translation>完整大小：%1</translation>
    </message>
    <message id="debug.response_preview">
        <source>Response Preview</source>
        <translation>响应预览</translation>
    </message>
    <message id="debug.error">
        <source>Error</source>
        <translation>错误</translation>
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
        <translation>暂无会话历史</translation>
    </message>
    <message id="history.empty.weekly_title">
        <source>No weekly history yet</source>
        <translation>暂无每周历史</translation>
    </message>
    <message id="history.empty.billing_title">
        <source>No billing history yet</source>
        <translation>暂无账单历史</translation>
    </message>
    <message id="history.empty.session_description">
        <source>A sample is kept each time a five-hour session resets.</source>
        <translation>每次 5 小时会话重置时都会保存一个样本。</translation>
    </message>
    <message id="history.empty.weekly_description">
        <source>A sample is kept each time the weekly window resets.</source>
        <translation>每次每周窗口重置时都会保存一个样本。</translation>
    </message>
    <message id="history.empty.billing_description">
        <source>A sample is kept each time an API billing cycle ends.</source>
        <translation>每个 API 账单周期结束时都会保存一个样本。</translation>
    </message>
    <message id="history.chart.billing_title">
        <source>API spend per billing cycle</source>
        <translation>各账单周期的 API 支出</translation>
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
        <translation>显示模式</translation>
    </message>
    <message id="ui.icon_style">
        <source>Icon Style</source>
        <translation>图标样式</translation>
    </message>
    <message id="metric.show_countdown">
        <source>Show countdown</source>
        <translation>显示倒计时</translation>
    </message>
    <message id="metric.countdown_description">
        <source>Show the time until the next session next to the icon</source>
        <translation>在图标旁显示距下一个会话的时间</translation>
    </message>
    <message id="multiprofile.active_badge">
        <source>Active</source>
        <translation>当前</translation>
    </message>
    <message id="feedback.role_developer">
        <source>Developer</source>
        <translation>开发者</translation>
    </message>
    <message id="feedback.role_designer">
        <source>Designer</source>
        <translation>设计师</translation>
    </message>
    <message id="feedback.role_manager">
        <source>Manager</source>
        <translation>管理者</translation>
    </message>
    <message id="feedback.role_student">
        <source>Student</source>
        <translation>学生</translation>
    </message>
    <message id="feedback.role_researcher">
        <source>Researcher</source>
        <translation>研究人员</translation>
    </message>
    <message id="feedback.role_other">
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message id="feedback.title">
        <source>Share your feedback</source>
        <translation>分享你的反馈</translation>
    </message>
    <message id="feedback.subtitle">
        <source>Tell us who you are and how Spendlark works for you.</source>
        <translation>告诉我们你是谁，以及 Spendlark 用起来怎么样。</translation>
    </message>
    <message id="feedback.name_placeholder">
        <source>Your name</source>
        <translation>你的姓名</translation>
    </message>
    <message id="feedback.title_label">
        <source>I am a</source>
        <translation>我的身份</translation>
    </message>
    <message id="feedback.contact_placeholder">
        <source>Email or other contact</source>
        <translation>邮箱或其他联系方式</translation>
    </message>
    <message id="feedback.message_placeholder">
        <source>Anything you would like to tell us (optional)</source>
        <translation>想告诉我们的任何内容（可选）</translation>
    </message>
    <message id="feedback.remind_later">
        <source>Remind Me Later</source>
        <translation>稍后提醒我</translation>
    </message>
    <message id="feedback.submit">
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message id="feedback.never_show">
        <source>Don&apos;t ask again</source>
        <translation>不再询问</translation>
    </message>
    <message id="feedback.thanks">
        <source>Thank you for your feedback!</source>
        <translation>感谢你的反馈！</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="feedback.submitting">
        <source>Sending…</source>
        <translation>正在发送…</translation>
    </message>
    <message id="github.enjoy_app">
        <source>Enjoying Spendlark?</source>
        <translation>喜欢 Spendlark 吗？</translation>
    </message>
    <message id="github.star_description">
        <source>A star on GitHub helps others find the project.</source>
        <translation>在 GitHub 上点个星标，能帮助更多人发现这个项目。</translation>
    </message>
    <message id="github.maybe_later">
        <source>Maybe Later</source>
        <translation>以后再说</translation>
    </message>
    <message id="github.star_button">
        <source>Star on GitHub</source>
        <translation>在 GitHub 上加星标</translation>
    </message>
    <message id="github.never_show">
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
    <message id="section.claudeai_title">
        <source>Claude.ai</source>
        <translation>Claude.ai</translation>
    </message>
    <message id="section.api_console_title">
        <source>API Console</source>
        <translation>API 控制台</translation>
    </message>
    <message id="section.cli_account_title">
        <source>CLI Account</source>
        <translation>CLI 账户</translation>
    </message>
    <message id="section.appearance_title">
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message id="section.general_title">
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message id="section.identity_title">
        <source>Identity</source>
        <translation>身份信息</translation>
    </message>
    <message id="section.history_title">
        <source>Usage History</source>
        <translation>用量历史</translation>
    </message>
    <message id="section.app_settings_title">
        <source>App Settings</source>
        <translation>应用设置</translation>
    </message>
    <message id="section.manage_profiles_title">
        <source>Profiles</source>
        <translation>配置文件</translation>
    </message>
    <message id="language.title">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="settings.claude_cli">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="section.shortcuts_title">
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message id="settings.updates">
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message id="section.mobile_app_title">
        <source>Mobile App</source>
        <translation>移动应用</translation>
    </message>
    <message id="section.popover_title">
        <source>Popover</source>
        <translation>弹出窗口</translation>
    </message>
    <message id="section.debug_title">
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message id="settings.about">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="section.claudeai_desc">
        <source>Claude.ai session key and organization</source>
        <translation>Claude.ai 会话密钥和组织</translation>
    </message>
    <message id="section.api_console_desc">
        <source>Anthropic Console billing and API keys</source>
        <translation>Anthropic Console 账单和 API 密钥</translation>
    </message>
    <message id="section.cli_account_desc">
        <source>Claude Code command-line account</source>
        <translation>Claude Code 命令行账户</translation>
    </message>
    <message id="section.appearance_desc">
        <source>Tray icons and styles</source>
        <translation>通知区域图标和样式</translation>
    </message>
    <message id="section.general_desc">
        <source>Refresh, notifications and daily budget</source>
        <translation>刷新、通知和每日预算</translation>
    </message>
    <message id="section.identity_desc">
        <source>Your name and department for attribution</source>
        <translation>用于费用归属的姓名和部门</translation>
    </message>
    <message id="section.history_desc">
        <source>Usage history charts and export</source>
        <translation>用量历史图表和导出</translation>
    </message>
    <message id="section.app_settings_desc">
        <source>Launch at login, network extension and monitor</source>
        <translation>登录时启动、网络扩展和监控程序</translation>
    </message>
    <message id="section.manage_profiles_desc">
        <source>Create, switch and manage profiles</source>
        <translation>创建、切换和管理配置文件</translation>
    </message>
    <message id="language.subtitle">
        <source>Choose the app&apos;s language</source>
        <translation>选择应用的语言</translation>
    </message>
    <message id="settings.claude_cli.description">
        <source>Status line for the Claude Code command-line tool</source>
        <translation>Claude Code 命令行工具的状态栏</translation>
    </message>
    <message id="section.shortcuts_desc">
        <source>Global keyboard shortcuts</source>
        <translation>全局键盘快捷键</translation>
    </message>
    <message id="settings.updates.description">
        <source>Check for and install updates</source>
        <translation>检查并安装更新</translation>
    </message>
    <message id="section.mobile_app_desc">
        <source>Get Spendlark on your phone</source>
        <translation>在手机上使用 Spendlark</translation>
    </message>
    <message id="section.popover_desc">
        <source>Popover time display and format</source>
        <translation>弹出窗口的时间显示和格式</translation>
    </message>
    <message id="section.debug_desc">
        <source>Diagnostics, logs and maintenance</source>
        <translation>诊断、日志和维护</translation>
    </message>
    <message id="settings.about.description">
        <source>Version, contributors and links</source>
        <translation>版本、贡献者和链接</translation>
    </message>
    <message id="sidebar.card.configured">
        <source>%1, configured</source>
        <translation>%1，已配置</translation>
    </message>
    <message id="sidebar.card.missing">
        <source>%1, missing</source>
        <translation>%1，缺失</translation>
    </message>
    <message id="section.active_profile">
        <source>Active Profile</source>
        <translation>当前配置文件</translation>
    </message>
    <message id="section.credentials">
        <source>Credentials</source>
        <translation>凭据</translation>
    </message>
    <message id="section.settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="section.app">
        <source>App</source>
        <translation>应用</translation>
    </message>
    <message id="settings.version_format">
        <source>v%1</source>
        <translation>v%1</translation>
    </message>
    <message id="common.quit">
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message id="shortcuts.recording">
        <source>Recording…</source>
        <translation>正在录制…</translation>
    </message>
    <message id="shortcuts.record">
        <source>Record Shortcut</source>
        <translation>录制快捷键</translation>
    </message>
    <message id="shortcuts.clear">
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message id="shortcuts.field_name">
        <source>Shortcut: %1</source>
        <translation>快捷键：%1</translation>
    </message>
    <message id="window.close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="window.minimize">
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message id="window.zoom">
        <source>Zoom</source>
        <translation>最大化</translation>
    </message>
    <message id="update.window.checking">
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message id="update.window.available.title">
        <source>A new version of Spendlark is available</source>
        <translation>Spendlark 有新版本可用</translation>
    </message>
    <message id="update.window.available.detail">
        <source>Spendlark %1 is available. You have %2.</source>
        <translation>Spendlark %1 现已可用。你当前的版本是 %2。</translation>
    </message>
    <message id="update.window.downloading">
        <source>Downloading Spendlark %1…</source>
        <translation>正在下载 Spendlark %1…</translation>
    </message>
    <message id="update.window.verifying">
        <source>Checking the update&apos;s signature…</source>
        <translation>正在检查更新的签名…</translation>
    </message>
    <message id="update.window.installing">
        <source>Installing Spendlark %1…</source>
        <translation>正在安装 Spendlark %1…</translation>
    </message>
    <message id="update.window.installing.detail">
        <source>Enter your password if the system asks for it.</source>
        <translation>如果系统要求，请输入你的密码。</translation>
    </message>
    <message id="update.window.relaunching">
        <source>Restarting Spendlark…</source>
        <translation>正在重新启动 Spendlark…</translation>
    </message>
    <message id="update.window.up_to_date.title">
        <source>You&apos;re up to date</source>
        <translation>已是最新版本</translation>
    </message>
    <message id="update.window.up_to_date.detail">
        <source>Spendlark %1 is the newest version available.</source>
        <translation>Spendlark %1 是目前可用的最新版本。</translation>
    </message>
    <message id="update.window.failed.title">
        <source>Update failed</source>
        <translation>更新失败</translation>
    </message>
    <message id="update.window.title">
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message id="update.window.install_and_relaunch">
        <source>Install and Relaunch</source>
        <translation>安装并重新启动</translation>
    </message>
    <message id="update.window.later">
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message id="update.window.ok">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="cert_health.detail.untrusted">
        <source>Your computer is waiting for you to trust Spendlark&apos;s certificate. Without it, Spendlark can&apos;t capture your AI telemetry.</source>
        <translation>你的电脑正在等待你信任 Spendlark 的证书。不信任该证书，Spendlark 就无法采集你的 AI 遥测数据。</translation>
    </message>
    <message id="cert_health.detail.missing">
        <source>Spendlark&apos;s security certificate is missing from this computer. Recreating it takes a few seconds.</source>
        <translation>这台电脑上缺少 Spendlark 的安全证书。重新创建只需几秒钟。</translation>
    </message>
    <message id="cert_health.detail.key_unreadable">
        <source>Your keyring is locked, so Spendlark can&apos;t reach its certificate. Unlock your keyring, then try again.</source>
        <translation>你的密钥环已锁定，Spendlark 无法读取它的证书。请解锁密钥环，然后重试。</translation>
    </message>
    <message id="cert_health.hint.approve">
        <source>You may be asked for your keyring password.</source>
        <translation>系统可能会要求输入你的密钥环密码。</translation>
    </message>
    <message id="cert_health.hint.key_unreadable">
        <source>You&apos;ll be asked for your keyring password, usually the same as your login password.</source>
        <translation>系统会要求输入你的密钥环密码，它通常与登录密码相同。</translation>
    </message>
    <message id="cert_health.button.untrusted">
        <source>Approve Certificate…</source>
        <translation>批准证书…</translation>
    </message>
    <message id="cert_health.button.missing">
        <source>Set Up Certificate…</source>
        <translation>设置证书…</translation>
    </message>
    <message id="cert_health.button.key_unreadable">
        <source>Unlock Keyring…</source>
        <translation>解锁密钥环…</translation>
    </message>
    <message id="cert_health.progress.untrusted">
        <source>Approving…</source>
        <translation>正在批准…</translation>
    </message>
    <message id="cert_health.progress.missing">
        <source>Setting Up…</source>
        <translation>正在设置…</translation>
    </message>
    <message id="cert_health.progress.key_unreadable">
        <source>Unlocking…</source>
        <translation>正在解锁…</translation>
    </message>
    <message id="cert_health.outcome.failed">
        <source>Setup couldn&apos;t finish: %1</source>
        <translation>设置未能完成：%1</translation>
    </message>
    <message id="cert_health.outcome.still_locked">
        <source>Your keyring is still locked. Unlock it when the password prompt appears, then try again.</source>
        <translation>你的密钥环仍处于锁定状态。请在出现密码提示时解锁，然后重试。</translation>
    </message>
    <message id="cert_health.outcome.still_unhealthy">
        <source>Setup didn&apos;t take effect. Try restarting your computer, then contact your IT team if telemetry still isn&apos;t captured.</source>
        <translation>设置没有生效。请尝试重启电脑；如果遥测仍未被采集，请联系你的 IT 团队。</translation>
    </message>
    <message id="cert_health.outcome.deferred">
        <source>Your keyring is still locked, so setup couldn&apos;t finish. Unlock it and try again.</source>
        <translation>你的密钥环仍处于锁定状态，设置未能完成。请解锁后重试。</translation>
    </message>
    <message id="cert_health.title.broken">
        <source>AI telemetry isn&apos;t being captured</source>
        <translation>AI 遥测未被采集</translation>
    </message>
    <message id="cert_health.title.resolved">
        <source>AI telemetry is being captured again</source>
        <translation>AI 遥测已恢复采集</translation>
    </message>
    <message id="cert_health.outcome.recovered">
        <source>Restart your AI sessions (Claude Code, Cursor, and similar tools). If telemetry still isn&apos;t captured, restart your computer.</source>
        <translation>请重启你的 AI 会话（Claude Code、Cursor 及类似工具）。如果遥测仍未被采集，请重启电脑。</translation>
    </message>
    <message id="popover.percent">
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message id="popover.a11y.level_safe">
        <source>on track</source>
        <translation>正常</translation>
    </message>
    <message id="popover.a11y.level_moderate">
        <source>running high</source>
        <translation>偏高</translation>
    </message>
    <message id="popover.a11y.level_critical">
        <source>critical</source>
        <translation>危急</translation>
    </message>
    <message id="popover.a11y.no_figure">
        <source>%1, no figure</source>
        <translation>%1，无数据</translation>
    </message>
    <message id="popover.a11y.left">
        <source>%1, %2% left</source>
        <translation>%1，剩余 %2%</translation>
    </message>
    <message id="popover.a11y.used">
        <source>%1, %2% used</source>
        <translation>%1，已用 %2%</translation>
    </message>
    <message id="popover.spend.requests" numerus="yes">
        <source>%n request(s)</source>
        <translation>
            <numerusform>%n 个请求</numerusform>
        </translation>
    </message>
    <message id="popover.spend.this_month">
        <source>This month</source>
        <translation>本月</translation>
    </message>
    <message id="popover.spend.count">
        <source>%1x</source>
        <translation>%1 次</translation>
    </message>
    <message id="popover.spend.in">
        <source>In:</source>
        <translation>输入：</translation>
    </message>
    <message id="popover.spend.out">
        <source>Out:</source>
        <translation>输出：</translation>
    </message>
    <message id="popover.spend.cache">
        <source>Cache:</source>
        <translation>缓存：</translation>
    </message>
    <message id="popover.spend.percent_of">
        <source>%1% of %2</source>
        <translation>%2 的 %1%</translation>
    </message>
    <message id="menubar.resets_time">
        <source>Resets %1</source>
        <translation>%1 重置</translation>
    </message>
    <message id="menubar.resets_in">
        <source>Resets in %1</source>
        <translation>%1后重置</translation>
    </message>
    <message id="menubar.resets_both">
        <source>Resets in %1 (%2)</source>
        <translation>%1后重置（%2）</translation>
    </message>
    <message id="menubar.api_credits">
        <source>API Credits</source>
        <translation>API 额度</translation>
    </message>
    <message id="menubar.anthropic_console">
        <source>Anthropic Console</source>
        <translation>Anthropic Console</translation>
    </message>
    <message id="popover.api_cost.title">
        <source>API Cost</source>
        <translation>API 费用</translation>
    </message>
    <message id="popover.api_cost.subtitle">
        <source>This Month</source>
        <translation>本月</translation>
    </message>
    <message id="popover.chatgpt.credits">
        <source>Credits</source>
        <translation>额度</translation>
    </message>
    <message id="popover.chatgpt.no_limit">
        <source>no spending limit set</source>
        <translation>未设置支出上限</translation>
    </message>
    <message id="popover.chatgpt.remaining">
        <source>credits remaining</source>
        <translation>剩余额度</translation>
    </message>
    <message id="popover.chatgpt.spend_limit_reached">
        <source>Workspace spend limit reached</source>
        <translation>已达到工作区支出上限</translation>
    </message>
    <message id="popover.chatgpt.overage_reached">
        <source>Overage limit reached</source>
        <translation>已达到超额使用上限</translation>
    </message>
    <message id="popover.spend.days_title">
        <source>Day&apos;s Spend</source>
        <translation>当日支出</translation>
    </message>
    <message id="popover.spend.api_key_title">
        <source>API Key Spend</source>
        <translation>按 API 密钥的支出</translation>
    </message>
    <message id="popover.spend.monthly_title">
        <source>Monthly Spend</source>
        <translation>月度支出</translation>
    </message>
    <message id="popover.spend.resets_monthly">
        <source>resets monthly</source>
        <translation>每月重置</translation>
    </message>
    <message id="popover.spend.enterprise_title">
        <source>Enterprise Spend</source>
        <translation>企业支出</translation>
    </message>
    <message id="popover.spend.org_wide">
        <source>org-wide</source>
        <translation>全组织</translation>
    </message>
    <message id="popover.spend.credit_balance">
        <source>Credit Balance</source>
        <translation>额度余额</translation>
    </message>
    <message id="menubar.session_usage">
        <source>Session Usage</source>
        <translation>会话用量</translation>
    </message>
    <message id="menubar.5_hour_window">
        <source>5-hour window</source>
        <translation>5 小时窗口</translation>
    </message>
    <message id="menubar.weekly">
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message id="menubar.all_models">
        <source>All Models</source>
        <translation>所有模型</translation>
    </message>
    <message id="menubar.opus_usage">
        <source>Opus Usage</source>
        <translation>Opus 用量</translation>
    </message>
    <message id="menubar.sonnet_usage">
        <source>Sonnet Usage</source>
        <translation>Sonnet 用量</translation>
    </message>
    <message id="popover.chatgpt.session">
        <source>ChatGPT Session</source>
        <translation>ChatGPT 会话</translation>
    </message>
    <message id="popover.chatgpt.weekly">
        <source>ChatGPT Weekly</source>
        <translation>ChatGPT 每周</translation>
    </message>
    <message id="popover.api_cost.chart">
        <source>Cost per day</source>
        <translation>每日费用</translation>
    </message>
    <message id="popover.a11y.expanded">
        <source>expanded</source>
        <translation>已展开</translation>
    </message>
    <message id="popover.a11y.collapsed">
        <source>collapsed</source>
        <translation>已收起</translation>
    </message>
    <message id="popover.spend.active_keys">
        <source>Active Keys</source>
        <translation>活跃密钥</translation>
    </message>
    <message id="popover.dashboard">
        <source>Usage</source>
        <translation>用量</translation>
    </message>
    <message id="popover.a11y.profile_switcher">
        <source>Profile: %1</source>
        <translation>配置文件：%1</translation>
    </message>
    <message id="popover.manage_profiles">
        <source>Manage Profiles…</source>
        <translation>管理配置文件…</translation>
    </message>
    <message id="popover.header.refresh">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="popover.header.settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="popover.a11y.service_status">
        <source>%1 status: %2</source>
        <translation>%1 状态：%2</translation>
    </message>
    <message id="popover.cert.dismiss">
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message id="popover.a11y.viewed_profile">
        <source>Showing %1</source>
        <translation>正在显示 %1</translation>
    </message>
    <message id="popover.active">
        <source>Active</source>
        <translation>当前</translation>
    </message>
    <message id="popover.empty_state.no_credentials.title">
        <source>No credentials yet</source>
        <translation>尚无凭据</translation>
    </message>
    <message id="popover.empty_state.no_credentials.message">
        <source>Add a Claude session key, a Console key or a ChatGPT sign-in in Settings to see your usage here.</source>
        <translation>在设置中添加 Claude 会话密钥、Console 密钥或 ChatGPT 登录，即可在此查看用量。</translation>
    </message>
    <message id="popover.banner.proxy_startup_failed">
        <source>The telemetry monitor failed to start. Open Settings for details.</source>
        <translation>遥测监控程序启动失败。请打开设置查看详情。</translation>
    </message>
    <message id="popover.banner.session_expired">
        <source>Session expired — reconnect in Settings</source>
        <translation>会话已过期 — 请在设置中重新连接</translation>
    </message>
    <message id="popover.banner.unreachable">
        <source>Can&apos;t reach Anthropic — will retry</source>
        <translation>无法连接 Anthropic — 将会重试</translation>
    </message>
    <message id="popover.banner.updated_ago" numerus="yes">
        <source>Last updated %n min ago</source>
        <translation>
            <numerusform>%n 分钟前更新</numerusform>
        </translation>
    </message>
    <message id="popover.no_profile">
        <source>No Profile</source>
        <translation>无配置文件</translation>
    </message>
    <message id="popover.status.operational">
        <source>operational</source>
        <translation>运行正常</translation>
    </message>
    <message id="popover.status.minor">
        <source>minor issues</source>
        <translation>轻微问题</translation>
    </message>
    <message id="popover.status.major">
        <source>major outage</source>
        <translation>大范围中断</translation>
    </message>
    <message id="popover.status.critical">
        <source>critical outage</source>
        <translation>严重中断</translation>
    </message>
    <message id="popover.status.unknown">
        <source>status unknown</source>
        <translation>状态未知</translation>
    </message>
    <message id="popover.status.degraded">
        <source>degraded</source>
        <translation>性能下降</translation>
    </message>
    <message id="popover.status.downtime">
        <source>down</source>
        <translation>停机</translation>
    </message>
    <message id="popover.status.maintenance">
        <source>under maintenance</source>
        <translation>维护中</translation>
    </message>
    <message id="popover.monitor.bypass_active">
        <source>Bypass active — telemetry paused</source>
        <translation>已绕过 — 遥测已暂停</translation>
    </message>
    <message id="popover.monitor.unhealthy">
        <source>Monitor unhealthy — failing open</source>
        <translation>监控程序异常 — 流量直接放行</translation>
    </message>
    <message id="popover.monitor.foreign_interceptor">
        <source>A network extension is redirecting AI traffic — telemetry paused</source>
        <translation>有网络扩展正在重定向 AI 流量 — 遥测已暂停</translation>
    </message>
    <message id="popover.monitor.foreign_interceptor_help">
        <source>Another network extension is inspecting AI traffic ahead of Spendlark, so telemetry is paused. Ask your administrator to order Spendlark ahead of it through your organisation&apos;s policy, or contact Spendlark support.</source>
        <translation>另一个网络扩展在 Spendlark 之前检查 AI 流量，因此遥测已暂停。请让管理员通过组织策略将 Spendlark 排在它之前，或联系 Spendlark 支持。</translation>
    </message>
    <message id="popover.monitor.healthy">
        <source>Monitor healthy</source>
        <translation>监控程序正常</translation>
    </message>
    <message id="popover.monitor.checking">
        <source>Checking monitor…</source>
        <translation>正在检查监控程序…</translation>
    </message>
    <message id="popover.bypass.resume">
        <source>Resume</source>
        <translation>恢复</translation>
    </message>
    <message id="popover.bypass.bypass">
        <source>Bypass</source>
        <translation>绕过</translation>
    </message>
    <message id="popover.bypass.resume_help">
        <source>Resume telemetry collection</source>
        <translation>恢复遥测采集</translation>
    </message>
    <message id="popover.bypass.pause_help">
        <source>Pause telemetry — pass all traffic through directly</source>
        <translation>暂停遥测 — 所有流量直接放行</translation>
    </message>
    <message id="app.name">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="about.version">
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message id="about.check_updates">
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message id="about.links">
        <source>Links</source>
        <translation>链接</translation>
    </message>
    <message id="about.star_github">
        <source>Star on GitHub</source>
        <translation>在 GitHub 上加星标</translation>
    </message>
    <message id="about.report_issue">
        <source>Report an Issue</source>
        <translation>报告问题</translation>
    </message>
    <message id="about.send_feedback">
        <source>Send Feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message id="about.run_setup_wizard">
        <source>Run Setup Wizard</source>
        <translation>运行设置向导</translation>
    </message>
    <message id="about.reset_app_data">
        <source>Reset App Data</source>
        <translation>重置应用数据</translation>
    </message>
    <message id="about.contributors">
        <source>Contributors (%1)</source>
        <translation>贡献者（%1）</translation>
    </message>
    <message id="about.contributors_loading">
        <source>Loading contributors…</source>
        <translation>正在加载贡献者…</translation>
    </message>
    <message id="about.contributors_failed">
        <source>Could not load contributors.</source>
        <translation>无法加载贡献者。</translation>
    </message>
    <message id="common.retry">
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message id="about.reset_confirm">
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message id="about.reset_confirmation_title">
        <source>Reset all app data?</source>
        <translation>重置所有应用数据？</translation>
    </message>
    <message id="about.reset_confirmation_message">
        <source>All settings and profiles are removed and Spendlark quits. Saved keys in the keyring are kept.</source>
        <translation>所有设置和配置文件都会被移除，然后 Spendlark 会退出。密钥环中保存的密钥会保留。</translation>
    </message>
    <message id="settings.managed_note">
        <source>This setting is managed by your organization and cannot be changed.</source>
        <translation>此设置由你的组织管理，无法更改。</translation>
    </message>
    <message id="appsettings.healthy">
        <source>Healthy</source>
        <translation>正常</translation>
    </message>
    <message id="appsettings.unhealthy" numerus="yes">
        <source>Unhealthy (%n failure(s))</source>
        <translation>
            <numerusform>异常（%n 次失败）</numerusform>
        </translation>
    </message>
    <message id="appsettings.last_seen">
        <source>Last seen: %1</source>
        <translation>上次活动：%1</translation>
    </message>
    <message id="appsettings.enabled_by_installer">
        <source>Enabled by installer</source>
        <translation>已由安装程序启用</translation>
    </message>
    <message id="general.launch_at_login">
        <source>Launch at login</source>
        <translation>登录时启动</translation>
    </message>
    <message id="general.launch_at_login.description">
        <source>Start Spendlark when you log in</source>
        <translation>登录时启动 Spendlark</translation>
    </message>
    <message id="appsettings.launch_failed">
        <source>Failed to set Launch at Login</source>
        <translation>无法设置“登录时启动”</translation>
    </message>
    <message id="appsettings.install_extension">
        <source>Install Network Extension</source>
        <translation>安装网络扩展</translation>
    </message>
    <message id="appsettings.extension_approval">
        <source>Approve the administrator password prompt to finish installing the extension.</source>
        <translation>请在管理员密码提示中确认，以完成扩展的安装。</translation>
    </message>
    <message id="appsettings.retry">
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message id="appsettings.extension_failed">
        <source>Extension failed to load. Check its service with: systemctl status com.spendlark.Proxy.network-extension@%1.service</source>
        <translation>扩展加载失败。请用以下命令检查其服务：systemctl status com.spendlark.Proxy.network-extension@%1.service</translation>
    </message>
    <message id="general.watchdog_inactive">
        <source>The monitor is not being watched yet.</source>
        <translation>尚未开始监视监控程序。</translation>
    </message>
    <message id="error.generic">
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message id="claudecode.preview_no_components">
        <source>No components selected</source>
        <translation>未选择组件</translation>
    </message>
    <message id="claudecode.error_no_components">
        <source>Select at least one component to show.</source>
        <translation>请至少选择一个要显示的组件。</translation>
    </message>
    <message id="claudecode.error_no_sessionkey">
        <source>The active profile needs a valid Claude session key.</source>
        <translation>当前配置文件需要有效的 Claude 会话密钥。</translation>
    </message>
    <message id="claudecode.success_applied">
        <source>Status line applied. Restart Claude Code to see it.</source>
        <translation>状态栏已应用。重启 Claude Code 后即可看到。</translation>
    </message>
    <message id="claudecode.success_disabled">
        <source>Status line turned off.</source>
        <translation>状态栏已关闭。</translation>
    </message>
    <message id="claudecode.title">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="claudecode.subtitle">
        <source>Show your usage in the Claude Code status line</source>
        <translation>在 Claude Code 状态栏中显示用量</translation>
    </message>
    <message id="claudecode.preview_label">
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message id="ui.updates_realtime">
        <source>Updates in real time</source>
        <translation>实时更新</translation>
    </message>
    <message id="claudecode.preview_description">
        <source>A sample of what Claude Code will show with these components.</source>
        <translation>使用这些组件时 Claude Code 将显示的内容示例。</translation>
    </message>
    <message id="claudecode.component_directory">
        <source>Directory</source>
        <translation>目录</translation>
    </message>
    <message id="claudecode.component_branch">
        <source>Git branch</source>
        <translation>Git 分支</translation>
    </message>
    <message id="claudecode.component_model">
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message id="claudecode.component_profile">
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message id="claudecode.component_context">
        <source>Context window</source>
        <translation>上下文窗口</translation>
    </message>
    <message id="claudecode.component_context_tokens">
        <source>As tokens</source>
        <translation>以 token 数显示</translation>
    </message>
    <message id="claudecode.context_info">
        <source>Show the context fill as a token count instead of a percentage</source>
        <translation>以 token 数而非百分比显示上下文占用</translation>
    </message>
    <message id="claudecode.component_usage">
        <source>Usage</source>
        <translation>用量</translation>
    </message>
    <message id="claudecode.component_progressbar">
        <source>Progress bar</source>
        <translation>进度条</translation>
    </message>
    <message id="claudecode.component_resettime">
        <source>Reset time</source>
        <translation>重置时间</translation>
    </message>
    <message id="claudecode.button_apply">
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message id="claudecode.button_reset">
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message id="claudecode.requirement_sessionkey">
        <source>Requires a Claude session key in the active profile.</source>
        <translation>当前配置文件中需要有 Claude 会话密钥。</translation>
    </message>
    <message id="claudecode.requirement_restart">
        <source>Restart Claude Code after applying.</source>
        <translation>应用后请重启 Claude Code。</translation>
    </message>
    <message id="ui.display_components">
        <source>Display components</source>
        <translation>显示组件</translation>
    </message>
    <message id="language.select_language">
        <source>Select language</source>
        <translation>选择语言</translation>
    </message>
    <message id="general.language.restart_note">
        <source>The new language applies after Spendlark restarts.</source>
        <translation>新语言将在 Spendlark 重新启动后生效。</translation>
    </message>
    <message id="language.restart_now">
        <source>Restart Now</source>
        <translation>立即重启</translation>
    </message>
    <message id="language.restart_later">
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message id="language.restart_required">
        <source>Restart required</source>
        <translation>需要重新启动</translation>
    </message>
    <message id="language.restart_message">
        <source>Spendlark needs to restart to use the new language.</source>
        <translation>Spendlark 需要重新启动才能使用新语言。</translation>
    </message>
    <message id="mobile.title">
        <source>Mobile App</source>
        <translation>移动应用</translation>
    </message>
    <message id="mobile.subtitle">
        <source>Spendlark on your phone</source>
        <translation>手机上的 Spendlark</translation>
    </message>
    <message id="mobile.coming_soon_badge">
        <source>COMING SOON</source>
        <translation>即将推出</translation>
    </message>
    <message id="mobile.notified">
        <source>You&apos;re on the list</source>
        <translation>你已在通知名单中</translation>
    </message>
    <message id="mobile.notified_desc">
        <source>We&apos;ll let you know when the mobile app is available.</source>
        <translation>移动应用推出时我们会通知你。</translation>
    </message>
    <message id="mobile.cta_message">
        <source>Want to check your usage from your phone? Tell us you&apos;re interested.</source>
        <translation>想在手机上查看用量吗？欢迎告诉我们你感兴趣。</translation>
    </message>
    <message id="mobile.privacy_note">
        <source>No personal data is sent: only that someone is interested.</source>
        <translation>不会发送任何个人数据，只会告知有人感兴趣。</translation>
    </message>
    <message id="mobile.submitting">
        <source>Submitting…</source>
        <translation>正在提交…</translation>
    </message>
    <message id="mobile.notify_me">
        <source>Notify Me</source>
        <translation>通知我</translation>
    </message>
    <message id="mobile.error_title">
        <source>Something went wrong</source>
        <translation>出错了</translation>
    </message>
    <message id="mobile.error_message">
        <source>Your interest could not be registered. Please try again later.</source>
        <translation>无法登记你的意向，请稍后再试。</translation>
    </message>
    <message id="common.ok">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="popover.title">
        <source>Popover</source>
        <translation>弹出窗口</translation>
    </message>
    <message id="popover.subtitle">
        <source>How the tray popover shows times</source>
        <translation>通知区域弹出窗口如何显示时间</translation>
    </message>
    <message id="popover.time_display_reset">
        <source>Reset time</source>
        <translation>重置时间</translation>
    </message>
    <message id="popover.time_display_remaining">
        <source>Time remaining</source>
        <translation>剩余时间</translation>
    </message>
    <message id="popover.time_display_both">
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message id="popover.time_display">
        <source>Time display</source>
        <translation>时间显示</translation>
    </message>
    <message id="popover.time_display_desc">
        <source>Show when each usage window resets, how long until it does, or both.</source>
        <translation>显示各用量窗口的重置时间、距重置还有多久，或两者都显示。</translation>
    </message>
    <message id="popover.time_format_system">
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message id="popover.time_format_12h">
        <source>12-hour</source>
        <translation>12 小时制</translation>
    </message>
    <message id="popover.time_format_24h">
        <source>24-hour</source>
        <translation>24 小时制</translation>
    </message>
    <message id="popover.time_format">
        <source>Time format</source>
        <translation>时间格式</translation>
    </message>
    <message id="popover.time_format_desc">
        <source>Show times on a 12-hour or 24-hour clock, or as the system is set.</source>
        <translation>以 12 小时制或 24 小时制显示时间，或跟随系统设置。</translation>
    </message>
    <message id="shortcuts.toggle_popover">
        <source>Open popover</source>
        <translation>打开弹出窗口</translation>
    </message>
    <message id="shortcuts.toggle_popover_desc">
        <source>Show or hide the usage popover</source>
        <translation>显示或隐藏用量弹出窗口</translation>
    </message>
    <message id="shortcuts.refresh">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="shortcuts.refresh_desc">
        <source>Fetch usage now</source>
        <translation>立即获取用量</translation>
    </message>
    <message id="shortcuts.open_settings">
        <source>Open settings</source>
        <translation>打开设置</translation>
    </message>
    <message id="shortcuts.open_settings_desc">
        <source>Open this settings window</source>
        <translation>打开此设置窗口</translation>
    </message>
    <message id="shortcuts.next_profile">
        <source>Next profile</source>
        <translation>下一个配置文件</translation>
    </message>
    <message id="shortcuts.next_profile_desc">
        <source>Switch to the next profile</source>
        <translation>切换到下一个配置文件</translation>
    </message>
    <message id="shortcuts.title">
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message id="shortcuts.subtitle">
        <source>Global shortcuts that work from any application</source>
        <translation>在任何应用程序中都可使用的全局快捷键</translation>
    </message>
    <message id="shortcuts.in_use">
        <source>In use by another application</source>
        <translation>已被其他应用程序占用</translation>
    </message>
    <message id="shortcuts.info_title">
        <source>Shortcuts work everywhere</source>
        <translation>快捷键全局可用</translation>
    </message>
    <message id="shortcuts.info_desc">
        <source>Click a field and press a key with Control, Alt, Shift or Super. Press Escape to cancel.</source>
        <translation>点击一个字段，然后按下带 Control、Alt、Shift 或 Super 的组合键。按 Escape 取消。</translation>
    </message>
    <message id="updates.version_value">
        <source>v%1 (%2)</source>
        <translation>v%1 (%2)</translation>
    </message>
    <message id="updates.ago_years" numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>%n 年前</numerusform>
        </translation>
    </message>
    <message id="updates.ago_months" numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>%n 个月前</numerusform>
        </translation>
    </message>
    <message id="updates.ago_weeks" numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>%n 周前</numerusform>
        </translation>
    </message>
    <message id="updates.ago_days" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message id="updates.ago_hours" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n 小时前</numerusform>
        </translation>
    </message>
    <message id="updates.ago_minutes" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n 分钟前</numerusform>
        </translation>
    </message>
    <message id="updates.ago_seconds" numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n 秒前</numerusform>
        </translation>
    </message>
    <message id="settings.updates.never_checked">
        <source>Never</source>
        <translation>从未</translation>
    </message>
    <message id="updates.auto_check_explanation">
        <source>Periodically check for new versions in the background. You can still use &quot;Check for Updates&quot; below to check manually at any time.</source>
        <translation>在后台定期检查新版本。你仍可随时使用下方的“检查更新”手动检查。</translation>
    </message>
    <message id="updates.checks_off_explanation">
        <source>Your organization has turned off update checks. Updates are installed centrally by IT.</source>
        <translation>你的组织已关闭更新检查。更新由 IT 部门统一安装。</translation>
    </message>
    <message id="settings.updates.title">
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message id="updates.version_info">
        <source>Version information</source>
        <translation>版本信息</translation>
    </message>
    <message id="settings.updates.current_version">
        <source>Current version</source>
        <translation>当前版本</translation>
    </message>
    <message id="settings.updates.last_check">
        <source>Last checked</source>
        <translation>上次检查</translation>
    </message>
    <message id="updates.update_preferences">
        <source>Update preferences</source>
        <translation>更新偏好设置</translation>
    </message>
    <message id="updates.auto_check">
        <source>Automatically check for updates</source>
        <translation>自动检查更新</translation>
    </message>
    <message id="settings.updates.check_now">
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message id="wizard.enter_key">
        <source>Enter key</source>
        <translation>输入密钥</translation>
    </message>
    <message id="wizard.select_org">
        <source>Select organization</source>
        <translation>选择组织</translation>
    </message>
    <message id="wizard.confirm">
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message id="Sign in to extract your session key automatically.">
        <source>Sign in to extract your session key automatically.</source>
        <translation>登录后即可自动提取你的会话密钥。</translation>
    </message>
    <message id="Sign in to Anthropic Console">
        <source>Sign in to Anthropic Console</source>
        <translation>登录 Anthropic Console</translation>
    </message>
    <message id="api.label_api_session_key">
        <source>Console session key</source>
        <translation>Console 会话密钥</translation>
    </message>
    <message id="api.placeholder_api_session_key">
        <source>Paste your Console session key</source>
        <translation>粘贴你的 Console 会话密钥</translation>
    </message>
    <message id="api.help_api_session_key">
        <source>Copy the sessionKey cookie from your browser while signed in to the Anthropic Console.</source>
        <translation>在已登录 Anthropic Console 的浏览器中复制 sessionKey Cookie。</translation>
    </message>
    <message id="Advanced: Manual Session Key">
        <source>Advanced: Manual Session Key</source>
        <translation>高级：手动输入会话密钥</translation>
    </message>
    <message id="wizard.fetching">
        <source>Fetching…</source>
        <translation>正在获取…</translation>
    </message>
    <message id="wizard.fetch_organizations">
        <source>Fetch organizations</source>
        <translation>获取组织</translation>
    </message>
    <message id="wizard.select_organization">
        <source>Select organization</source>
        <translation>选择组织</translation>
    </message>
    <message id="wizard.choose_organization">
        <source>Choose the organization whose usage this profile shows.</source>
        <translation>选择此配置文件要显示其用量的组织。</translation>
    </message>
    <message id="common.back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="common.next">
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message id="wizard.review_config">
        <source>Review configuration</source>
        <translation>检查配置</translation>
    </message>
    <message id="wizard.confirm_settings">
        <source>Check what will be saved for this profile.</source>
        <translation>检查将为此配置文件保存的内容。</translation>
    </message>
    <message id="wizard.api_session_key">
        <source>Console session key</source>
        <translation>Console 会话密钥</translation>
    </message>
    <message id="wizard.organization">
        <source>Organization</source>
        <translation>组织</translation>
    </message>
    <message id="wizard.api_key_will_update">
        <source>Saving replaces the Console key stored for this profile.</source>
        <translation>保存后将替换此配置文件中存储的 Console 密钥。</translation>
    </message>
    <message id="wizard.saving">
        <source>Saving…</source>
        <translation>正在保存…</translation>
    </message>
    <message id="wizard.save_configuration">
        <source>Save configuration</source>
        <translation>保存配置</translation>
    </message>
    <message id="api.title">
        <source>API Console</source>
        <translation>API 控制台</translation>
    </message>
    <message id="api.subtitle">
        <source>Track Anthropic Console billing for this profile with a Console session key.</source>
        <translation>使用 Console 会话密钥跟踪此配置文件的 Anthropic Console 账单。</translation>
    </message>
    <message id="common.remove">
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message id="general.connected">
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message id="general.not_connected">
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message id="Session expired">
        <source>Session expired</source>
        <translation>会话已过期</translation>
    </message>
    <message id="Expires soon">
        <source>Expires soon</source>
        <translation>即将过期</translation>
    </message>
    <message id="Expires ">
        <source>Expires %1</source>
        <translation>过期时间：%1</translation>
    </message>
    <message id="About ChatGPT sign-in">
        <source>About ChatGPT sign-in</source>
        <translation>关于 ChatGPT 登录</translation>
    </message>
    <message id="Connected">
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message id="Not connected">
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message id="Waiting for your browser…">
        <source>Waiting for your browser…</source>
        <translation>正在等待浏览器…</translation>
    </message>
    <message id="Sign in again">
        <source>Sign in again</source>
        <translation>重新登录</translation>
    </message>
    <message id="Sign in with ChatGPT">
        <source>Sign in with ChatGPT</source>
        <translation>使用 ChatGPT 登录</translation>
    </message>
    <message id="Sign out">
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message id="cli.title">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="cli.subtitle">
        <source>Use the Claude Code command-line tool&apos;s sign-in for this profile.</source>
        <translation>为此配置文件使用 Claude Code 命令行工具的登录信息。</translation>
    </message>
    <message id="cli.synced">
        <source>Synced</source>
        <translation>已同步</translation>
    </message>
    <message id="cli.not_synced">
        <source>Not synced</source>
        <translation>未同步</translation>
    </message>
    <message id="cli.access_token">
        <source>Access token</source>
        <translation>访问令牌</translation>
    </message>
    <message id="cli.subscription">
        <source>Subscription</source>
        <translation>订阅</translation>
    </message>
    <message id="cli.scopes">
        <source>Scopes</source>
        <translation>权限范围</translation>
    </message>
    <message id="cli.sync_instructions">
        <source>Sign in with the claude command-line tool first, then sync its account here.</source>
        <translation>请先使用 claude 命令行工具登录，然后在此同步其账户。</translation>
    </message>
    <message id="cli.resync">
        <source>Re-sync</source>
        <translation>重新同步</translation>
    </message>
    <message id="cli.sync_from_code">
        <source>Sync from Claude Code</source>
        <translation>从 Claude Code 同步</translation>
    </message>
    <message id="cli.account_details">
        <source>Account details</source>
        <translation>账户详情</translation>
    </message>
    <message id="cli.credentials_synced">
        <source>The Claude Code sign-in is saved in this profile.</source>
        <translation>Claude Code 的登录信息已保存在此配置文件中。</translation>
    </message>
    <message id="cli.no_credentials">
        <source>No Claude Code sign-in is saved in this profile.</source>
        <translation>此配置文件中未保存 Claude Code 的登录信息。</translation>
    </message>
    <message id="cli.about_title">
        <source>About Claude Code sync</source>
        <translation>关于 Claude Code 同步</translation>
    </message>
    <message id="cli.benefits">
        <source>Benefits</source>
        <translation>优点</translation>
    </message>
    <message id="cli.benefit_1">
        <source>Usage is read with the tool&apos;s own sign-in, no session key needed.</source>
        <translation>使用该工具自身的登录读取用量，无需会话密钥。</translation>
    </message>
    <message id="cli.benefit_2">
        <source>Switching to this profile gives the tool this account again.</source>
        <translation>切换到此配置文件时，该工具会重新使用这个账户。</translation>
    </message>
    <message id="cli.benefit_3">
        <source>Each profile keeps its own copy of the sign-in.</source>
        <translation>每个配置文件各自保存一份登录信息。</translation>
    </message>
    <message id="cli.tracking_note">
        <source>Usage of the tool&apos;s own sessions is tracked only while its sign-in is current.</source>
        <translation>只有在其登录有效时，才会跟踪该工具自身会话的用量。</translation>
    </message>
    <message id="personal.configuration_title">
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message id="setup.step.enter_session_key">
        <source>Enter session key</source>
        <translation>输入会话密钥</translation>
    </message>
    <message id="personal.signin_sheet_title">
        <source>Sign in to Claude</source>
        <translation>登录 Claude</translation>
    </message>
    <message id="personal.signin_description">
        <source>Sign in to Claude and your session key is picked up for you.</source>
        <translation>登录 Claude 后，会话密钥会自动获取。</translation>
    </message>
    <message id="personal.signin_button">
        <source>Sign in to Claude</source>
        <translation>登录 Claude</translation>
    </message>
    <message id="personal.label_session_key">
        <source>Session key</source>
        <translation>会话密钥</translation>
    </message>
    <message id="personal.help_session_key">
        <source>Copy the sessionKey cookie from your browser while signed in to Claude.</source>
        <translation>在已登录 Claude 的浏览器中复制 sessionKey Cookie。</translation>
    </message>
    <message id="personal.advanced_manual_key">
        <source>Advanced: enter a session key by hand</source>
        <translation>高级：手动输入会话密钥</translation>
    </message>
    <message id="wizard.testing">
        <source>Testing…</source>
        <translation>正在测试…</translation>
    </message>
    <message id="wizard.test_connection">
        <source>Test connection</source>
        <translation>测试连接</translation>
    </message>
    <message id="wizard.session_key">
        <source>Session key</source>
        <translation>会话密钥</translation>
    </message>
    <message id="wizard.key_will_update">
        <source>Saving replaces the session key stored for this profile.</source>
        <translation>保存后将替换此配置文件中存储的会话密钥。</translation>
    </message>
    <message id="personal.title">
        <source>Claude.ai</source>
        <translation>Claude.ai</translation>
    </message>
    <message id="personal.subtitle">
        <source>Connect this profile to your Claude account to track its usage limits.</source>
        <translation>将此配置文件连接到你的 Claude 账户，以跟踪其用量限制。</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="Key configured">
        <source>Key configured</source>
        <translation>密钥已配置</translation>
    </message>
    <message id="Paste your API key">
        <source>Paste your API key</source>
        <translation>粘贴你的 API 密钥</translation>
    </message>
    <message id="Managed by your organization — provisioned via MDM and can&apos;t be changed here.">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>由你的组织管理 — 通过组织策略设置，无法在此更改。</translation>
    </message>
    <message id="Save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="No telemetry events recorded yet.">
        <source>No telemetry events recorded yet.</source>
        <translation>尚未记录任何遥测事件。</translation>
    </message>
    <message id="No API key configured — events are queuing locally.">
        <source>No API key configured — events are queuing locally.</source>
        <translation>未配置 API 密钥 — 事件正在本地排队。</translation>
    </message>
    <message id="gateway.secrets.empty_hint">
        <source>Add a &quot;${secret:NAME}&quot; placeholder to a gateway-rewrite rule&apos;s headers to see it listed here.</source>
        <translation>在网关重写规则的请求头中添加 &quot;${secret:NAME}&quot; 占位符后，它会列在这里。</translation>
    </message>
    <message id="gateway.secrets.paste_value">
        <source>Paste value</source>
        <translation>粘贴值</translation>
    </message>
    <message id="gateway.secrets.managed_note">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>由你的组织管理 — 通过组织策略设置，无法在此更改。</translation>
    </message>
    <message id="gateway.secrets.save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="gateway.secrets.delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="gateway.editor.title_edit">
        <source>Edit Rewrite Rule</source>
        <translation>编辑重写规则</translation>
    </message>
    <message id="gateway.editor.title_add">
        <source>Add Rewrite Rule</source>
        <translation>添加重写规则</translation>
    </message>
    <message id="gateway.editor.add_header">
        <source>Add header</source>
        <translation>添加请求头</translation>
    </message>
    <message id="gateway.editor.add_header_to_remove">
        <source>Add header to remove</source>
        <translation>添加要移除的请求头</translation>
    </message>
    <message id="gateway.editor.on_error_passthrough">
        <source>Passthrough</source>
        <translation>直通</translation>
    </message>
    <message id="gateway.editor.on_error_fail">
        <source>Fail</source>
        <translation>失败</translation>
    </message>
    <message id="gateway.editor.on_error_note">
        <source>Passthrough sends the request to the original provider if the destination is unreachable. Fail returns an error to the client instead.</source>
        <translation>“直通”会在目标无法访问时将请求发送给原始提供商。“失败”则改为向客户端返回错误。</translation>
    </message>
    <message id="gateway.editor.cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="gateway.editor.save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="gateway.editor.header_name">
        <source>Header name</source>
        <translation>请求头名称</translation>
    </message>
    <message id="gateway.editor.equals">
        <source>=</source>
        <translation>=</translation>
    </message>
    <message id="gateway.editor.header_value">
        <source>Value (e.g. &quot;${secret:NAME}&quot;)</source>
        <translation>值（例如：&quot;${secret:NAME}&quot;）</translation>
    </message>
    <message id="gateway.rules.toggle_caption_empty">
        <source>Add at least one rule to enable redirection.</source>
        <translation>至少添加一条规则才能启用重定向。</translation>
    </message>
    <message id="gateway.rules.toggle_caption">
        <source>Off keeps your rules but sends AI traffic to its provider unchanged.</source>
        <translation>关闭后会保留规则，但 AI 流量将原样发送给其提供商。</translation>
    </message>
    <message id="gateway.rules.status_pending">
        <source>Changes pending — activate to apply</source>
        <translation>有待应用的更改 — 激活后生效</translation>
    </message>
    <message id="gateway.rules.status_current">
        <source>Running monitor is up to date</source>
        <translation>运行中的监控程序已是最新</translation>
    </message>
    <message id="gateway.rules.edit_rule">
        <source>Edit rule</source>
        <translation>编辑规则</translation>
    </message>
    <message id="gateway.rules.delete_rule">
        <source>Delete rule</source>
        <translation>删除规则</translation>
    </message>
    <message id="gateway.rules.enable">
        <source>Enable gateway rewrite</source>
        <translation>启用网关重写</translation>
    </message>
    <message id="gateway.rules.empty_hint">
        <source>Add a rule to redirect matching traffic to a gateway you control.</source>
        <translation>添加规则，将匹配的流量重定向到你控制的网关。</translation>
    </message>
    <message id="gateway.rules.managed_note">
        <source>Your organization has pushed a gateway-rewrite policy. It takes precedence over any rules you&apos;ve added locally; your local rules are kept and apply again automatically if the policy is removed.</source>
        <translation>你的组织已下发网关重写策略。它优先于你在本地添加的任何规则；本地规则会保留，并在策略移除后自动重新生效。</translation>
    </message>
    <message id="appearance.multiprofile_locked_title">
        <source>Multi-profile display is on</source>
        <translation>多配置文件显示已开启</translation>
    </message>
    <message id="appearance.multiprofile_locked_description">
        <source>The tray shows every selected profile, so these settings of the active profile do not apply. Change the multi-profile options on the Profiles page.</source>
        <translation>通知区域会显示每个选中的配置文件，因此当前配置文件的这些设置不会生效。请在“配置文件”页面更改多配置文件选项。</translation>
    </message>
    <message id="appearance.disable_multiprofile">
        <source>Switch to single profile</source>
        <translation>切换为单一配置文件</translation>
    </message>
    <message id="appearance.title">
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message id="appearance.subtitle">
        <source>How the active profile shows in the tray</source>
        <translation>当前配置文件在通知区域中的显示方式</translation>
    </message>
    <message id="appearance.monochrome_title">
        <source>Monochrome</source>
        <translation>单色</translation>
    </message>
    <message id="appearance.monochrome_description">
        <source>Draw the icons in the panel&apos;s text colour.</source>
        <translation>以面板的文字颜色绘制图标。</translation>
    </message>
    <message id="appearance.show_labels_title">
        <source>Show labels</source>
        <translation>显示标签</translation>
    </message>
    <message id="appearance.show_labels_description">
        <source>Name each metric beside its icon.</source>
        <translation>在图标旁显示各指标的名称。</translation>
    </message>
    <message id="appearance.show_remaining_title">
        <source>Show remaining</source>
        <translation>显示剩余量</translation>
    </message>
    <message id="appearance.show_remaining_description">
        <source>Show what is left instead of what is used.</source>
        <translation>显示剩余量而不是已用量。</translation>
    </message>
    <message id="appearance.show_time_marker_title">
        <source>Show time marker</source>
        <translation>显示时间标记</translation>
    </message>
    <message id="appearance.show_time_marker_description">
        <source>Mark how much of the current window has passed.</source>
        <translation>标出当前窗口已过去的时间比例。</translation>
    </message>
    <message id="appearance.pace_coloring_title">
        <source>Pace colouring</source>
        <translation>按节奏着色</translation>
    </message>
    <message id="appearance.pace_coloring_description">
        <source>Colour usage by whether it runs ahead of the time passed.</source>
        <translation>根据用量是否超前于已过去的时间来着色。</translation>
    </message>
    <message id="appearance.global_settings">
        <source>Global Settings</source>
        <translation>全局设置</translation>
    </message>
    <message id="appearance.global_subtitle">
        <source>Apply to every status item of this profile</source>
        <translation>应用于此配置文件的所有状态项</translation>
    </message>
    <message id="appearance.all_metrics_off_title">
        <source>All metrics are off</source>
        <translation>所有指标均已关闭</translation>
    </message>
    <message id="appearance.all_metrics_off_description">
        <source>The tray shows the app&apos;s logo until you turn a metric on.</source>
        <translation>在你开启某个指标之前，通知区域会显示应用的标志。</translation>
    </message>
    <message id="appearance.menu_bar_metrics">
        <source>Tray Metrics</source>
        <translation>通知区域指标</translation>
    </message>
    <message id="appearance.metrics_subtitle">
        <source>One status item per metric that is on</source>
        <translation>每个开启的指标对应一个状态项</translation>
    </message>
    <message id="history.chart.session_usage">
        <source>Session</source>
        <translation>会话</translation>
    </message>
    <message id="history.chart.weekly_usage">
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message id="history.chart.usage_overview">
        <source>Usage Overview</source>
        <translation>用量概览</translation>
    </message>
    <message id="history.chart.no_data">
        <source>No data for this period</source>
        <translation>此时间段内没有数据</translation>
    </message>
    <message id="history.chart.now">
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message id="Managed by your organization — set via MDM and can&apos;t be changed here.">
        <source>Managed by your organization — set by its policy file and can&apos;t be changed here.</source>
        <translation>由你的组织管理 — 通过组织的策略文件设置，无法在此更改。</translation>
    </message>
    <message id="Relaunch required">
        <source>Relaunch required</source>
        <translation>需要重新启动</translation>
    </message>
    <message id="Quit and reopen Spendlark (or log out and back in) for this change to take effect.">
        <source>Quit and reopen Spendlark (or log out and back in) for this change to take effect.</source>
        <translation>请退出并重新打开 Spendlark（或注销后重新登录），使此更改生效。</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="Default limit:">
        <source>Default limit:</source>
        <translation>默认限额：</translation>
    </message>
    <message id="e.g. 50">
        <source>e.g. 50</source>
        <translation>例如：50</translation>
    </message>
    <message id="Clear">
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message id="Per-Key Overrides">
        <source>Per-Key Overrides</source>
        <translation>按密钥覆盖</translation>
    </message>
    <message id="Override the default budget for specific API keys discovered from your traffic.">
        <source>Override the default budget for specific API keys discovered from your traffic.</source>
        <translation>为从你的流量中发现的特定 API 密钥覆盖默认预算。</translation>
    </message>
    <message id="default">
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message id="Set">
        <source>Set</source>
        <translation>设定</translation>
    </message>
    <message id="general.title">
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message id="general.subtitle">
        <source>Refresh, sessions and notifications of the active profile</source>
        <translation>当前配置文件的刷新、会话和通知</translation>
    </message>
    <message id="general.refresh_min">
        <source>10 sec</source>
        <translation>10 秒</translation>
    </message>
    <message id="general.refresh_max">
        <source>5 min</source>
        <translation>5 分钟</translation>
    </message>
    <message id="general.refresh_title">
        <source>Refresh Interval</source>
        <translation>刷新间隔</translation>
    </message>
    <message id="general.refresh_subtitle">
        <source>How often this profile&apos;s usage is fetched</source>
        <translation>获取此配置文件用量的频率</translation>
    </message>
    <message id="general.autostart_toggle">
        <source>Start sessions automatically</source>
        <translation>自动开始会话</translation>
    </message>
    <message id="general.autostart_description">
        <source>When a session window resets, start a new one so the next five hours begin at once.</source>
        <translation>会话窗口重置时开始一个新会话，让下一个 5 小时立即开始。</translation>
    </message>
    <message id="Requirements:">
        <source>Requirements:</source>
        <translation>要求：</translation>
    </message>
    <message id="general.autostart_requirement">
        <source>Claude web credentials in this profile.</source>
        <translation>此配置文件中需有 Claude 网页版凭据。</translation>
    </message>
    <message id="general.autostart_title">
        <source>Automatic Sessions</source>
        <translation>自动会话</translation>
    </message>
    <message id="general.autostart_subtitle">
        <source>Keep a session running</source>
        <translation>保持会话持续运行</translation>
    </message>
    <message id="notifications.enable">
        <source>Enable notifications</source>
        <translation>启用通知</translation>
    </message>
    <message id="notifications.enable.description">
        <source>Tell me when usage crosses the levels below.</source>
        <translation>用量超过以下级别时通知我。</translation>
    </message>
    <message id="notifications.alert_thresholds">
        <source>Alert thresholds</source>
        <translation>提醒阈值</translation>
    </message>
    <message id="notifications.threshold.warning">
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message id="notifications.threshold.high">
        <source>High usage</source>
        <translation>用量较高</translation>
    </message>
    <message id="notifications.threshold.critical">
        <source>Critical</source>
        <translation>危急</translation>
    </message>
    <message id="notifications.threshold.session_reset">
        <source>Session reset</source>
        <translation>会话重置</translation>
    </message>
    <message id="notifications.custom_thresholds">
        <source>Custom thresholds</source>
        <translation>自定义阈值</translation>
    </message>
    <message id="general.notifications_title">
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message id="general.notifications_subtitle">
        <source>Usage alerts of this profile</source>
        <translation>此配置文件的用量提醒</translation>
    </message>
    <message id="general.refresh_seconds" numerus="yes">
        <source>Refresh every %n second(s)</source>
        <translation>
            <numerusform>每 %n 秒刷新一次</numerusform>
        </translation>
    </message>
    <message id="identity.title">
        <source>Identity</source>
        <translation>身份信息</translation>
    </message>
    <message id="identity.subtitle">
        <source>Who you are in your organisation&apos;s cost reports</source>
        <translation>你在组织费用报告中的身份</translation>
    </message>
    <message id="identity.managed">
        <source>Managed</source>
        <translation>受管理</translation>
    </message>
    <message id="identity.user_name_placeholder">
        <source>Your name</source>
        <translation>你的姓名</translation>
    </message>
    <message id="identity.department_placeholder">
        <source>e.g. Engineering</source>
        <translation>例如：工程部</translation>
    </message>
    <message id="identity.user_name_title">
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message id="identity.user_name_subtitle">
        <source>How you appear in cost reports</source>
        <translation>你在费用报告中显示的名称</translation>
    </message>
    <message id="identity.department_title">
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message id="identity.department_subtitle">
        <source>The team your usage is billed to</source>
        <translation>你的用量计入的团队</translation>
    </message>
    <message id="identity.mdm_note">
        <source>Some values are set by your organization&apos;s policy and cannot be changed here.</source>
        <translation>部分值由你的组织策略设置，无法在此更改。</translation>
    </message>
    <message id="profiles.create_title">
        <source>Create New Profile</source>
        <translation>新建配置文件</translation>
    </message>
    <message id="profiles.name_label">
        <source>Profile name</source>
        <translation>配置文件名称</translation>
    </message>
    <message id="profiles.name_placeholder">
        <source>e.g. Work, Personal</source>
        <translation>例如：工作、个人</translation>
    </message>
    <message id="profiles.name_hint">
        <source>Leave it empty for a generated name. The new profile starts with default settings and no credentials.</source>
        <translation>留空将自动生成名称。新配置文件使用默认设置，且不含凭据。</translation>
    </message>
    <message id="common.create">
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message id="profiles.title">
        <source>Profiles</source>
        <translation>配置文件</translation>
    </message>
    <message id="profiles.subtitle">
        <source>Keep separate accounts, credentials and settings side by side.</source>
        <translation>让不同的账户、凭据和设置并行共存。</translation>
    </message>
    <message id="profiles.create_new">
        <source>Create New Profile</source>
        <translation>新建配置文件</translation>
    </message>
    <message id="profiles.about_title">
        <source>About Profiles</source>
        <translation>关于配置文件</translation>
    </message>
    <message id="profiles.about_description">
        <source>Each profile keeps its own:</source>
        <translation>每个配置文件各自保存：</translation>
    </message>
    <message id="profiles.about_credentials">
        <source>Claude web credentials</source>
        <translation>Claude 网页版凭据</translation>
    </message>
    <message id="profiles.about_api">
        <source>Console API credentials</source>
        <translation>Console API 凭据</translation>
    </message>
    <message id="profiles.about_cli">
        <source>Claude Code account</source>
        <translation>Claude Code 账户</translation>
    </message>
    <message id="profiles.about_appearance">
        <source>Tray appearance</source>
        <translation>通知区域外观</translation>
    </message>
    <message id="profiles.about_notifications">
        <source>Notification settings</source>
        <translation>通知设置</translation>
    </message>
    <message id="profiles.about_refresh">
        <source>Refresh interval</source>
        <translation>刷新间隔</translation>
    </message>
    <message id="multiprofile.enable_title">
        <source>Show multiple profiles</source>
        <translation>显示多个配置文件</translation>
    </message>
    <message id="multiprofile.enable_description">
        <source>Show every selected profile in the tray at once instead of the active profile alone.</source>
        <translation>在通知区域中同时显示所有选中的配置文件，而不仅是当前配置文件。</translation>
    </message>
    <message id="multiprofile.select_profiles">
        <source>Profiles to show</source>
        <translation>要显示的配置文件</translation>
    </message>
    <message id="multiprofile.at_least_one">
        <source>At least one profile must stay selected.</source>
        <translation>必须至少选中一个配置文件。</translation>
    </message>
    <message id="multiprofile.icon_style">
        <source>Icon style</source>
        <translation>图标样式</translation>
    </message>
    <message id="multiprofile.style_circles">
        <source>Circles</source>
        <translation>圆环</translation>
    </message>
    <message id="multiprofile.style_bars">
        <source>Bars</source>
        <translation>条形</translation>
    </message>
    <message id="multiprofile.style_dots">
        <source>Dots</source>
        <translation>圆点</translation>
    </message>
    <message id="multiprofile.style_percent">
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message id="multiprofile.show_week">
        <source>Show weekly usage</source>
        <translation>显示每周用量</translation>
    </message>
    <message id="multiprofile.show_week_description">
        <source>Add each profile&apos;s weekly usage to its icon.</source>
        <translation>在每个配置文件的图标中加入其每周用量。</translation>
    </message>
    <message id="multiprofile.show_label">
        <source>Show profile labels</source>
        <translation>显示配置文件标签</translation>
    </message>
    <message id="multiprofile.show_label_description">
        <source>Write each profile&apos;s initials under its icon.</source>
        <translation>在每个配置文件的图标下方显示其名称缩写。</translation>
    </message>
    <message id="multiprofile.use_system_color">
        <source>Use the system colour</source>
        <translation>使用系统颜色</translation>
    </message>
    <message id="multiprofile.use_system_color_description">
        <source>Draw the icons in the panel&apos;s text colour instead of usage colours.</source>
        <translation>以面板的文字颜色而不是用量颜色绘制图标。</translation>
    </message>
    <message id="multiprofile.info">
        <source>The tray shows one icon per selected profile; click one to open its usage.</source>
        <translation>通知区域为每个选中的配置文件显示一个图标；点击图标即可打开其用量。</translation>
    </message>
    <message id="multiprofile.title">
        <source>Multi-Profile Display</source>
        <translation>多配置文件显示</translation>
    </message>
    <message id="multiprofile.subtitle">
        <source>Show several profiles in the tray at once.</source>
        <translation>在通知区域中同时显示多个配置文件。</translation>
    </message>
    <message id="auto_switch.enable_title">
        <source>Switch profiles automatically</source>
        <translation>自动切换配置文件</translation>
    </message>
    <message id="auto_switch.enable_description">
        <source>When the active profile reaches its session limit, switch to the next profile with usage left.</source>
        <translation>当前配置文件达到会话上限时，切换到下一个仍有剩余用量的配置文件。</translation>
    </message>
    <message id="auto_switch.title">
        <source>Automatic Switching</source>
        <translation>自动切换</translation>
    </message>
    <message id="auto_switch.subtitle">
        <source>Move to another profile when one runs out.</source>
        <translation>一个配置文件用完时换到另一个。</translation>
    </message>
    <message id="notifications.custom_placeholder">
        <source>e.g. 80</source>
        <translation>例如：80</translation>
    </message>
    <message id="notifications.custom_add">
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message id="notifications.custom_threshold">
        <source>Custom alert</source>
        <translation>自定义提醒</translation>
    </message>
    <message id="notifications.sound">
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message id="notifications.sound.default">
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message id="notifications.sound.none">
        <source>None</source>
        <translation>无</translation>
    </message>
    <message id="notifications.sound.preview">
        <source>Preview sound</source>
        <translation>试听声音</translation>
    </message>
    <message id="profiles.cli_synced">
        <source>CLI synced</source>
        <translation>CLI 已同步</translation>
    </message>
    <message id="profiles.created">
        <source>Created</source>
        <translation>创建于</translation>
    </message>
    <message id="profiles.delete_confirm">
        <source>Are you sure you want to delete &quot;%1&quot;? Its saved credentials and usage history are removed too.</source>
        <translation>确定要删除“%1”吗？其保存的凭据和用量历史也会一并移除。</translation>
    </message>
    <message id="profiles.active_badge">
        <source>ACTIVE</source>
        <translation>当前</translation>
    </message>
    <message id="Profile Name">
        <source>Profile Name</source>
        <translation>配置文件名称</translation>
    </message>
    <message id="profiles.rename">
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message id="Business context (team, cost center, feature, …)">
        <source>Business context (team, cost center, feature, …)</source>
        <translation>业务上下文（团队、成本中心、功能等）</translation>
    </message>
    <message id="profiles.activate">
        <source>Activate</source>
        <translation>设为当前</translation>
    </message>
    <message id="profiles.delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="common.delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="profiles.delete_title">
        <source>Delete Profile</source>
        <translation>删除配置文件</translation>
    </message>
    <message id="Business Context for %1">
        <source>Business Context for %1</source>
        <translation>%1 的业务上下文</translation>
    </message>
    <message id="ACTIVE">
        <source>ACTIVE</source>
        <translation>当前</translation>
    </message>
    <message id="context.explanation">
        <source>These key-value pairs are sent to the proxy as the &lt;code&gt;static_profile&lt;/code&gt; hint whenever this profile is active. Use them to attribute cost to a team, cost center, feature, or any other dimension.</source>
        <translation>只要此配置文件处于当前状态，这些键值对就会作为 &lt;code&gt;static_profile&lt;/code&gt; 提示发送给代理。可用它们将费用归属到团队、成本中心、功能或任何其他维度。</translation>
    </message>
    <message id="Add">
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message id="Add Suggested">
        <source>Add Suggested</source>
        <translation>添加建议项</translation>
    </message>
    <message id="Saving will restart the proxy briefly so the new context takes effect.">
        <source>Saving will restart the proxy briefly so the new context takes effect.</source>
        <translation>保存后代理会短暂重启，使新的上下文生效。</translation>
    </message>
    <message id="key (e.g. team)">
        <source>key (e.g. team)</source>
        <translation>键（例如：team）</translation>
    </message>
    <message id="value">
        <source>value</source>
        <translation>值</translation>
    </message>
    <message id="history.title">
        <source>Usage History</source>
        <translation>用量历史</translation>
    </message>
    <message id="history.subtitle">
        <source>How this profile&apos;s usage developed</source>
        <translation>此配置文件的用量变化</translation>
    </message>
    <message id="history.time_scale.5_hours">
        <source>5 Hours</source>
        <translation>5 小时</translation>
    </message>
    <message id="history.time_scale.24_hours">
        <source>24 Hours</source>
        <translation>24 小时</translation>
    </message>
    <message id="history.time_scale.7_days">
        <source>7 Days</source>
        <translation>7 天</translation>
    </message>
    <message id="history.time_scale.30_days">
        <source>30 Days</source>
        <translation>30 天</translation>
    </message>
    <message id="history.chart.api_billing">
        <source>API Billing</source>
        <translation>API 账单</translation>
    </message>
    <message id="history.export.title">
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message id="history.export.json">
        <source>Export as JSON</source>
        <translation>导出为 JSON</translation>
    </message>
    <message id="history.export.csv">
        <source>Export as CSV</source>
        <translation>导出为 CSV</translation>
    </message>
    <message id="history.no_profile">
        <source>No active profile</source>
        <translation>没有当前配置文件</translation>
    </message>
    <message id="uninstall.preflight.title">
        <source>Uninstall Spendlark?</source>
        <translation>卸载 Spendlark？</translation>
    </message>
    <message id="uninstall.preflight.intro">
        <source>This will remove:</source>
        <translation>这将移除：</translation>
    </message>
    <message id="uninstall.preflight.certificate">
        <source>The Spendlark CA certificate</source>
        <translation>Spendlark CA 证书</translation>
    </message>
    <message id="uninstall.preflight.extension">
        <source>The Spendlark network extension</source>
        <translation>Spendlark 网络扩展</translation>
    </message>
    <message id="uninstall.preflight.secrets">
        <source>All Spendlark keyring secrets</source>
        <translation>密钥环中所有 Spendlark 机密信息</translation>
    </message>
    <message id="uninstall.preflight.data">
        <source>All Spendlark data and preferences</source>
        <translation>所有 Spendlark 数据和偏好设置</translation>
    </message>
    <message id="uninstall.preflight.reboot">
        <source>The network extension stops as soon as it is deactivated.</source>
        <translation>网络扩展一旦停用就会立即停止。</translation>
    </message>
    <message id="uninstall.cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="uninstall.confirm">
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message id="uninstall.progress.title">
        <source>Uninstalling Spendlark…</source>
        <translation>正在卸载 Spendlark…</translation>
    </message>
    <message id="uninstall.quit">
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message id="uninstall.summary.commandCaption">
        <source>To finish removing the network extension, run this in a terminal:</source>
        <translation>要完成网络扩展的移除，请在终端中运行：</translation>
    </message>
    <message id="uninstall.window.title">
        <source>Uninstall Spendlark</source>
        <translation>卸载 Spendlark</translation>
    </message>
    <message id="setup.step.get_session_key">
        <source>Connect your Claude account</source>
        <translation>连接你的 Claude 账户</translation>
    </message>
    <message id="setup.step.get_session_key.description">
        <source>Spendlark reads your Claude usage with your browser session key. It stays in your keyring.</source>
        <translation>Spendlark 通过浏览器会话密钥读取你的 Claude 用量。密钥保存在你的密钥环中。</translation>
    </message>
    <message id="setup.open_claude_ai">
        <source>Open Claude.ai</source>
        <translation>打开 Claude.ai</translation>
    </message>
    <message id="setup.instruction.step1">
        <source>Open Claude.ai in your browser and sign in.</source>
        <translation>在浏览器中打开 Claude.ai 并登录。</translation>
    </message>
    <message id="setup.instruction.step2">
        <source>Open the browser&apos;s developer tools and find the site&apos;s cookies.</source>
        <translation>打开浏览器的开发者工具，找到该网站的 Cookie。</translation>
    </message>
    <message id="setup.instruction.step3">
        <source>Copy the value of the cookie named sessionKey.</source>
        <translation>复制名为 sessionKey 的 Cookie 的值。</translation>
    </message>
    <message id="setup.instruction.step4">
        <source>Paste it below and press Test Connection.</source>
        <translation>将其粘贴到下方，然后点击“测试连接”。</translation>
    </message>
    <message id="personal.placeholder_session_key">
        <source>sk-ant-sid01-…</source>
        <translation>sk-ant-sid01-…</translation>
    </message>
    <message id="setup.paste_session_key">
        <source>Paste the whole key; it is checked before anything is sent.</source>
        <translation>请粘贴完整的密钥；发送任何内容之前都会先进行检查。</translation>
    </message>
    <message id="setup.skip_login">
        <source>Skip for now</source>
        <translation>暂时跳过</translation>
    </message>
    <message id="setup.hide_instructions">
        <source>Hide Instructions</source>
        <translation>隐藏说明</translation>
    </message>
    <message id="setup.show_instructions">
        <source>Show Instructions</source>
        <translation>显示说明</translation>
    </message>
    <message id="wizard.select_org_title">
        <source>Your session key can see these organizations.</source>
        <translation>你的会话密钥可以访问这些组织。</translation>
    </message>
    <message id="wizard.select_org_subtitle">
        <source>Pick the one whose usage Spendlark should track.</source>
        <translation>选择 Spendlark 要跟踪其用量的组织。</translation>
    </message>
    <message id="wizard.config_summary">
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message id="setup.skip_login.summary">
        <source>Claude sign-in skipped. You can add it later in Settings.</source>
        <translation>已跳过 Claude 登录。之后可以在设置中添加。</translation>
    </message>
    <message id="wizard.organization_id">
        <source>ID: %1</source>
        <translation>ID：%1</translation>
    </message>
    <message id="setup.auto_start_session">
        <source>Start Claude sessions automatically</source>
        <translation>自动开始 Claude 会话</translation>
    </message>
    <message id="session.beta_badge">
        <source>BETA</source>
        <translation>测试版</translation>
    </message>
    <message id="setup.auto_start_session.description">
        <source>When your Claude session window has ended, Spendlark sends a tiny message to start the next one, so its reset time is known.</source>
        <translation>Claude 会话窗口结束后，Spendlark 会发送一条很短的消息来开始下一个会话，从而得知其重置时间。</translation>
    </message>
    <message id="setup.enable_auto_start">
        <source>Enable auto-start</source>
        <translation>启用自动开始</translation>
    </message>
    <message id="Managed by your organization.">
        <source>Managed by your organization.</source>
        <translation>由你的组织管理。</translation>
    </message>
    <message id="Your Spendlark API key is already configured.">
        <source>Your Spendlark API key is already configured.</source>
        <translation>你的 Spendlark API 密钥已配置。</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="Enter your Spendlark ingest API key to start shipping telemetry. You can skip this and configure it later in Settings.">
        <source>Enter your Spendlark ingest API key to start shipping telemetry. You can skip this and configure it later in Settings.</source>
        <translation>输入你的 Spendlark 上报 API 密钥，开始上报遥测数据。也可以跳过此步，稍后在设置中配置。</translation>
    </message>
    <message id="Ingest API Key">
        <source>Ingest API Key</source>
        <translation>上报 API 密钥</translation>
    </message>
    <message id="Skip">
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message id="identity.select_department_placeholder">
        <source>Select your department</source>
        <translation>选择你的部门</translation>
    </message>
    <message id="identity.field_invalid">
        <source>This answer isn&apos;t valid.</source>
        <translation>此回答无效。</translation>
    </message>
    <message id="identity.no_fields_for_department">
        <source>There are no questions for this department.</source>
        <translation>此部门没有需要回答的问题。</translation>
    </message>
    <message id="identity.field_optional">
        <source>(optional)</source>
        <translation>（可选）</translation>
    </message>
    <message id="identity.select_placeholder">
        <source>Select…</source>
        <translation>请选择…</translation>
    </message>
    <message id="identity.email_domain">
        <source>@%1</source>
        <translation>@%1</translation>
    </message>
    <message id="wizard.identity_title">
        <source>About you</source>
        <translation>关于你</translation>
    </message>
    <message id="wizard.identity_subtitle">
        <source>Your organization uses this to attribute AI usage. Both are optional.</source>
        <translation>你的组织用这些信息归属 AI 用量。两项均为可选。</translation>
    </message>
    <message id="setup.cli_detected.title">
        <source>Claude Code detected</source>
        <translation>检测到 Claude Code</translation>
    </message>
    <message id="setup.cli_detected.description">
        <source>Spendlark found Claude Code signed in on this computer and can track its usage right away.</source>
        <translation>Spendlark 发现这台电脑上已登录 Claude Code，可以立即跟踪其用量。</translation>
    </message>
    <message id="setup.cli_detected.configure">
        <source>Configure More Accounts</source>
        <translation>配置更多账户</translation>
    </message>
    <message id="setup.cli_detected.start">
        <source>Start tracking with Claude Code</source>
        <translation>开始使用 Claude Code 跟踪</translation>
    </message>
    <message id="Which accounts do you want to track?">
        <source>Which accounts do you want to track?</source>
        <translation>你想跟踪哪些账户？</translation>
    </message>
    <message id="Pick one or both. You can add the other later from Settings.">
        <source>Pick one or both. You can add the other later from Settings.</source>
        <translation>选择其中一个或两个都选。另一个可以稍后在设置中添加。</translation>
    </message>
    <message id="Sign in to ChatGPT">
        <source>Sign in to ChatGPT</source>
        <translation>登录 ChatGPT</translation>
    </message>
    <message id="Signed in">
        <source>Signed in</source>
        <translation>已登录</translation>
    </message>
    <message id="wizard.migration_failed">
        <source>Migration failed: %1</source>
        <translation>迁移失败：%1</translation>
    </message>
    <message id="wizard.migration_success" numerus="yes">
        <source>Migrated %n setting(s) from the earlier installation</source>
        <translation>
            <numerusform>已从先前的安装迁移 %n 项设置</numerusform>
        </translation>
    </message>
    <message id="wizard.migration_skipped">
        <source>Migration skipped</source>
        <translation>已跳过迁移</translation>
    </message>
    <message id="setup.cli_detecting">
        <source>Looking for Claude Code…</source>
        <translation>正在查找 Claude Code…</translation>
    </message>
    <message id="setup.welcome.title">
        <source>Welcome to Spendlark</source>
        <translation>欢迎使用 Spendlark</translation>
    </message>
    <message id="setup.welcome.subtitle">
        <source>Let&apos;s set up what Spendlark tracks for you.</source>
        <translation>来设置 Spendlark 要为你跟踪的内容吧。</translation>
    </message>
    <message id="wizard.claude_code_info_title">
        <source>Claude Code is signed in on this computer</source>
        <translation>这台电脑上已登录 Claude Code</translation>
    </message>
    <message id="wizard.claude_code_info_description">
        <source>Spendlark can track Claude Code without any further setup. Skip the steps below to use it as it is.</source>
        <translation>Spendlark 无需额外设置即可跟踪 Claude Code。若想直接使用，请跳过下面的步骤。</translation>
    </message>
    <message id="wizard.claude_code_skip_setup">
        <source>Skip Setup</source>
        <translation>跳过设置</translation>
    </message>
    <message id="wizard.migrate_old_data">
        <source>Bring over your earlier data</source>
        <translation>迁移之前的数据</translation>
    </message>
    <message id="wizard.migrate_description_short">
        <source>Import the settings of an earlier Spendlark installation.</source>
        <translation>导入之前的 Spendlark 安装中的设置。</translation>
    </message>
    <message id="wizard.migrate_button">
        <source>Migrate</source>
        <translation>迁移</translation>
    </message>
    <message id="wizard.skip_migration">
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message id="cleanup.summary.areas" numerus="yes">
        <source>%n area(s)</source>
        <translation>
            <numerusform>%n 个区域</numerusform>
        </translation>
    </message>
    <message id="date.remaining.days" numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_seconds" numerus="yes">
        <source>in %n second(s)</source>
        <translation>
            <numerusform>%n 秒后</numerusform>
        </translation>
    </message>
    <message id="date.relative.seconds_ago" numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n 秒前</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_minutes" numerus="yes">
        <source>in %n minute(s)</source>
        <translation>
            <numerusform>%n 分钟后</numerusform>
        </translation>
    </message>
    <message id="date.relative.minutes_ago" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n 分钟前</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_hours" numerus="yes">
        <source>in %n hour(s)</source>
        <translation>
            <numerusform>%n 小时后</numerusform>
        </translation>
    </message>
    <message id="date.relative.hours_ago" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n 小时前</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_days" numerus="yes">
        <source>in %n day(s)</source>
        <translation>
            <numerusform>%n 天后</numerusform>
        </translation>
    </message>
    <message id="date.relative.days_ago" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_weeks" numerus="yes">
        <source>in %n week(s)</source>
        <translation>
            <numerusform>%n 周后</numerusform>
        </translation>
    </message>
    <message id="date.relative.weeks_ago" numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>%n 周前</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_months" numerus="yes">
        <source>in %n month(s)</source>
        <translation>
            <numerusform>%n 个月后</numerusform>
        </translation>
    </message>
    <message id="date.relative.months_ago" numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>%n 个月前</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_years" numerus="yes">
        <source>in %n year(s)</source>
        <translation>
            <numerusform>%n 年后</numerusform>
        </translation>
    </message>
    <message id="date.relative.years_ago" numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>%n 年前</numerusform>
        </translation>
    </message>
    <message id="debug.shipper.events" numerus="yes">
        <source>%n event(s)</source>
        <translation>
            <numerusform>%n 个事件</numerusform>
        </translation>
    </message>
    <message id="wizard.found_organizations" numerus="yes">
        <source>Found %n organization(s)</source>
        <translation>
            <numerusform>找到 %n 个组织</numerusform>
        </translation>
    </message>
    <message id="wizard.connection_success" numerus="yes">
        <source>Connection successful! Found %n organization(s)</source>
        <translation>
            <numerusform>连接成功！找到 %n 个组织</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.shipped" numerus="yes">
        <source>%n shipped</source>
        <translation>
            <numerusform>已上报 %n 个</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.pending" numerus="yes">
        <source>%n pending</source>
        <translation>
            <numerusform>待上报 %n 个</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.failed" numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>失败 %n 个</numerusform>
        </translation>
    </message>
    <message id="gateway.rules.summary.headers_set" numerus="yes">
        <source>%n header(s) set</source>
        <translation>
            <numerusform>设置了 %n 个请求头</numerusform>
        </translation>
    </message>
    <message id="gateway.rules.summary.headers_removed" numerus="yes">
        <source>%n header(s) removed</source>
        <translation>
            <numerusform>移除了 %n 个请求头</numerusform>
        </translation>
    </message>
    <message id="budget.key_summary" numerus="yes">
        <source>%1 • %n req(s) • %2</source>
        <translation>
            <numerusform>%1 • %n 个请求 • %2</numerusform>
        </translation>
    </message>
    <message id="error.alert.open_settings">
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message id="error.alert.copy_code">
        <source>Copy Error Code</source>
        <translation>复制错误代码</translation>
    </message>
    <message id="error.alert.code">
        <source>Error Code: %1</source>
        <translation>错误代码：%1</translation>
    </message>
    <message id="error.alert.details">
        <source>Details: %1</source>
        <translation>详情：%1</translation>
    </message>
    <message id="date.reset.today">
        <source>Today %1</source>
        <translation>今天 %1</translation>
    </message>
    <message id="date.reset.tomorrow">
        <source>Tomorrow %1</source>
        <translation>明天 %1</translation>
    </message>
    <message id="date.reset.day_pattern">
        <source>MMM d</source>
        <translation>M月d日</translation>
    </message>
    <message id="date.reset.day_time">
        <source>%1, %2</source>
        <translation>%1 %2</translation>
    </message>
    <message id="date.remaining.reset_now">
        <source>Reset now</source>
        <translation>已重置</translation>
    </message>
    <message id="date.remaining.under_minute">
        <source>&lt; 1m</source>
        <translation>&lt; 1 分钟</translation>
    </message>
    <message id="date.remaining.minutes">
        <source>%1m</source>
        <translation>%1 分钟</translation>
    </message>
    <message id="date.remaining.hours">
        <source>%1h</source>
        <translation>%1 小时</translation>
    </message>
    <message id="date.remaining.hours_minutes">
        <source>%1h %2m</source>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message id="date.remaining.days_hours">
        <source>%1d %2h</source>
        <translation>%1 天 %2 小时</translation>
    </message>
    <message id="date.remaining.under_hour_short">
        <source>→&lt;1H</source>
        <translation>→&lt;1 小时</translation>
    </message>
    <message id="date.remaining.hours_short">
        <source>→%1H</source>
        <translation>→%1 小时</translation>
    </message>
    <message id="date.relative.now">
        <source>now</source>
        <translation>现在</translation>
    </message>
    <message id="date.relative.tomorrow">
        <source>tomorrow</source>
        <translation>明天</translation>
    </message>
    <message id="date.relative.yesterday">
        <source>yesterday</source>
        <translation>昨天</translation>
    </message>
    <message id="date.relative.next_week">
        <source>next week</source>
        <translation>下周</translation>
    </message>
    <message id="date.relative.last_week">
        <source>last week</source>
        <translation>上周</translation>
    </message>
    <message id="date.relative.next_month">
        <source>next month</source>
        <translation>下个月</translation>
    </message>
    <message id="date.relative.last_month">
        <source>last month</source>
        <translation>上个月</translation>
    </message>
    <message id="date.relative.next_year">
        <source>next year</source>
        <translation>明年</translation>
    </message>
    <message id="date.relative.last_year">
        <source>last year</source>
        <translation>去年</translation>
    </message>
    <message id="popover.status.unknown_description">
        <source>Status Unknown</source>
        <translation>状态未知</translation>
    </message>
    <message id="popover.spend.today">
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message id="notification.session_info.title">
        <source>Usage Info</source>
        <translation>用量信息</translation>
    </message>
    <message id="notification.session_key_expiring.title">
        <source>API Session Expiring</source>
        <translation>API 会话即将过期</translation>
    </message>
    <message id="notification.resets">
        <source>Resets %1</source>
        <translation>%1 重置</translation>
    </message>
    <message id="notification.session_info.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>你已使用会话限额的 %1。%2</translation>
    </message>
    <message id="notification.session_key_expiring.message">
        <source>Your API session key expires %1. Please re-authenticate to avoid interruption.</source>
        <translation>你的 API 会话密钥将于 %1 过期。请重新认证，以免中断。</translation>
    </message>
    <message id="notification.session_key_expiring.soon">
        <source>Your API session key expires soon. Please re-authenticate to avoid interruption.</source>
        <translation>你的 API 会话密钥即将过期。请重新认证，以免中断。</translation>
    </message>
    <message id="notification.refresh_success.title">
        <source>Spendlark Updated</source>
        <translation>Spendlark 已更新</translation>
    </message>
    <message id="notification.refresh_success.message">
        <source>Successfully loaded usage data</source>
        <translation>已成功加载用量数据</translation>
    </message>
    <message id="notification.claude_status.recovered">
        <source>Claude API Recovered</source>
        <translation>Claude API 已恢复</translation>
    </message>
    <message id="notification.claude_status.changed">
        <source>Claude API Status Change</source>
        <translation>Claude API 状态变化</translation>
    </message>
    <message id="notification.cert_health.title">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="notification.cert_health.attention">
        <source>AI telemetry isn&apos;t being captured. Click to fix.</source>
        <translation>AI 遥测未在采集。点击修复。</translation>
    </message>
    <message id="notification.cert_health.recovered">
        <source>AI telemetry is being captured again. Click to see next steps.</source>
        <translation>AI 遥测已恢复采集。点击查看后续步骤。</translation>
    </message>
    <message id="chatgpt.usage.no_data">
        <source>No usage data yet. Spendlark checks again shortly.</source>
        <translation>暂无用量数据。Spendlark 稍后会再次检查。</translation>
    </message>
    <message id="chatgpt.usage.no_limit">
        <source>No spending limit is set on this account, so there&apos;s no balance to show.</source>
        <translation>此账户未设置支出上限，因此没有可显示的余额。</translation>
    </message>
    <message id="chatgpt.usage.windows">
        <source>Usage windows are shown in the Spendlark menu.</source>
        <translation>用量窗口显示在 Spendlark 菜单中。</translation>
    </message>
    <message id="chatgpt.usage.no_codex">
        <source>You&apos;re signed in, but this seat doesn&apos;t have Codex access, so there&apos;s no usage to show.</source>
        <translation>你已登录，但此席位没有 Codex 访问权限，因此没有可显示的用量。</translation>
    </message>
    <message id="chatgpt.usage.expired">
        <source>Your ChatGPT session expired. Sign in again.</source>
        <translation>你的 ChatGPT 会话已过期。请重新登录。</translation>
    </message>
    <message id="chatgpt.usage.unreachable">
        <source>ChatGPT is temporarily unreachable. Spendlark will try again shortly.</source>
        <translation>暂时无法连接 ChatGPT。Spendlark 稍后会重试。</translation>
    </message>
    <message id="chatgpt.usage.credit_balance">
        <source>Credit balance is shown in the Spendlark menu.</source>
        <translation>额度余额显示在 Spendlark 菜单中。</translation>
    </message>
    <message id="appearance.metric.session">
        <source>Session Usage</source>
        <translation>会话用量</translation>
    </message>
    <message id="appearance.metric.week">
        <source>Week Usage</source>
        <translation>每周用量</translation>
    </message>
    <message id="appearance.metric.api">
        <source>API Key Spend</source>
        <translation>API 密钥支出</translation>
    </message>
    <message id="appearance.metric.local_spend">
        <source>Spend</source>
        <translation>支出</translation>
    </message>
    <message id="appearance.metric.session_desc">
        <source>5-hour rolling window usage</source>
        <translation>5 小时滚动窗口用量</translation>
    </message>
    <message id="appearance.metric.week_desc">
        <source>Weekly token usage (all models)</source>
        <translation>每周令牌用量（所有模型）</translation>
    </message>
    <message id="appearance.metric.api_desc">
        <source>Monthly API key spend (local telemetry)</source>
        <translation>每月 API 密钥支出（本地遥测）</translation>
    </message>
    <message id="appearance.metric.local_spend_desc">
        <source>Monthly cost (with cap) or today&apos;s spend</source>
        <translation>每月费用（含上限）或今日支出</translation>
    </message>
    <message id="appearance.style.battery">
        <source>Battery (Classic)</source>
        <translation>电池（经典）</translation>
    </message>
    <message id="appearance.style.progress_bar">
        <source>Progress Bar</source>
        <translation>进度条</translation>
    </message>
    <message id="appearance.style.percentage">
        <source>Percentage</source>
        <translation>百分比</translation>
    </message>
    <message id="appearance.style.icon">
        <source>Icon with Bar</source>
        <translation>带条形的图标</translation>
    </message>
    <message id="appearance.style.compact">
        <source>Compact</source>
        <translation>紧凑</translation>
    </message>
    <message id="appearance.week_mode.percentage">
        <source>Percentage</source>
        <translation>百分比</translation>
    </message>
    <message id="appearance.week_mode.tokens">
        <source>Token Count</source>
        <translation>令牌数</translation>
    </message>
    <message id="appearance.week_mode.percentage_desc">
        <source>Show as percentage (e.g., 60%)</source>
        <translation>以百分比显示（例如：60%）</translation>
    </message>
    <message id="appearance.week_mode.tokens_desc">
        <source>Show token numbers (e.g., 600K/1M)</source>
        <translation>显示令牌数（例如：600K/1M）</translation>
    </message>
    <message id="appearance.api_mode.remaining">
        <source>Remaining Credits</source>
        <translation>剩余额度</translation>
    </message>
    <message id="appearance.api_mode.used">
        <source>Used Amount</source>
        <translation>已用金额</translation>
    </message>
    <message id="appearance.api_mode.both">
        <source>Both (Used / Total)</source>
        <translation>两者（已用 / 总额）</translation>
    </message>
    <message id="appearance.api_mode.remaining_desc">
        <source>Show only remaining credits</source>
        <translation>仅显示剩余额度</translation>
    </message>
    <message id="appearance.api_mode.used_desc">
        <source>Show only amount spent</source>
        <translation>仅显示已花费金额</translation>
    </message>
    <message id="appearance.api_mode.both_desc">
        <source>Show both used and total</source>
        <translation>同时显示已用和总额</translation>
    </message>
    <message id="network.error.refused">
        <source>Could not connect to the server.</source>
        <translation>无法连接到服务器。</translation>
    </message>
    <message id="network.error.host_not_found">
        <source>A server with the specified hostname could not be found.</source>
        <translation>找不到指定主机名的服务器。</translation>
    </message>
    <message id="network.error.timed_out">
        <source>The request timed out.</source>
        <translation>请求超时。</translation>
    </message>
    <message id="network.error.connection_lost">
        <source>The network connection was lost.</source>
        <translation>网络连接已断开。</translation>
    </message>
    <message id="network.error.ssl">
        <source>An SSL error has occurred and a secure connection to the server cannot be made.</source>
        <translation>发生 SSL 错误，无法与服务器建立安全连接。</translation>
    </message>
    <message id="network.error.offline">
        <source>The Internet connection appears to be offline.</source>
        <translation>似乎未连接到互联网。</translation>
    </message>
    <message id="network.error.failed">
        <source>The request failed.</source>
        <translation>请求失败。</translation>
    </message>
    <message id="chatgpt.signin.declined">
        <source>ChatGPT declined the sign-in (%1).</source>
        <translation>ChatGPT 拒绝了登录（%1）。</translation>
    </message>
    <message id="chatgpt.signin.no_codex">
        <source>This workspace doesn&apos;t have Codex enabled, so ChatGPT usage isn&apos;t available here.</source>
        <translation>此工作区未启用 Codex，因此这里无法查看 ChatGPT 用量。</translation>
    </message>
    <message id="chatgpt.signin.exchange_failed">
        <source>ChatGPT couldn&apos;t complete the sign-in. Try again shortly.</source>
        <translation>ChatGPT 无法完成登录。请稍后重试。</translation>
    </message>
    <message id="chatgpt.signin.unreachable">
        <source>ChatGPT is temporarily unreachable. Try again shortly.</source>
        <translation>暂时无法连接 ChatGPT。请稍后重试。</translation>
    </message>
    <message id="chatgpt.signin.ports">
        <source>Spendlark couldn&apos;t listen for the sign-in. Finish any Codex sign-in running in your terminal, then try again.</source>
        <translation>Spendlark 无法监听登录回调。请先完成终端中正在进行的 Codex 登录，然后重试。</translation>
    </message>
    <message id="chatgpt.signin.timed_out">
        <source>The sign-in wasn&apos;t finished in time. Try again when you&apos;re ready.</source>
        <translation>登录未在规定时间内完成。准备好后请重试。</translation>
    </message>
    <message id="chatgpt.signin.state_mismatch">
        <source>That sign-in couldn&apos;t be verified. Start again from here rather than from an old browser tab.</source>
        <translation>无法验证该登录。请从这里重新开始，不要使用旧的浏览器标签页。</translation>
    </message>
    <message id="chatgpt.signin.cancelled">
        <source>Sign-in cancelled.</source>
        <translation>已取消登录。</translation>
    </message>
    <message id="chatgpt.signin.failed">
        <source>The sign-in failed.</source>
        <translation>登录失败。</translation>
    </message>
    <message id="claude.error.network">
        <source>Network error: %1</source>
        <translation>网络错误：%1</translation>
    </message>
    <message id="claude.error.server">
        <source>Server error: HTTP %1</source>
        <translation>服务器错误：HTTP %1</translation>
    </message>
    <message id="claude.error.no_session_key">
        <source>No session key found. Please configure your Claude session key.</source>
        <translation>未找到会话密钥。请配置你的 Claude 会话密钥。</translation>
    </message>
    <message id="claude.error.invalid_session_key">
        <source>Invalid session key format.</source>
        <translation>会话密钥格式无效。</translation>
    </message>
    <message id="claude.error.invalid_response">
        <source>Invalid response from Claude API.</source>
        <translation>Claude API 返回的响应无效。</translation>
    </message>
    <message id="claude.error.unauthorized">
        <source>Unauthorized. Your session key may have expired.</source>
        <translation>未授权。你的会话密钥可能已过期。</translation>
    </message>
    <message id="claude.error.connect">
        <source>Failed to connect to Claude API</source>
        <translation>无法连接到 Claude API</translation>
    </message>
    <message id="claude.error.connect.suggestion">
        <source>Please check your internet connection and try again</source>
        <translation>请检查网络连接后重试</translation>
    </message>
    <message id="claude.error.unauthorized.suggestion">
        <source>Please update your session key in Settings</source>
        <translation>请在设置中更新会话密钥</translation>
    </message>
    <message id="claude.error.rate_limited">
        <source>Rate limited by Claude API</source>
        <translation>已被 Claude API 限流</translation>
    </message>
    <message id="claude.error.rate_limited.suggestion">
        <source>Please wait a few minutes before trying again</source>
        <translation>请等待几分钟后重试</translation>
    </message>
    <message id="claude.error.server_error">
        <source>Claude API server error</source>
        <translation>Claude API 服务器错误</translation>
    </message>
    <message id="claude.error.server_error.suggestion">
        <source>Please try again later</source>
        <translation>请稍后重试</translation>
    </message>
    <message id="claude.error.unexpected">
        <source>Unexpected API response</source>
        <translation>API 响应异常</translation>
    </message>
    <message id="claude.error.no_organizations">
        <source>No organizations found</source>
        <translation>未找到组织</translation>
    </message>
    <message id="claude.error.no_organizations.suggestion">
        <source>Please ensure your Claude account has access to organizations</source>
        <translation>请确认你的 Claude 账户可以访问组织</translation>
    </message>
    <message id="claude.error.parse_organizations">
        <source>Failed to parse organizations</source>
        <translation>无法解析组织信息</translation>
    </message>
    <message id="claude.error.oauth">
        <source>OAuth Messages API request failed</source>
        <translation>OAuth Messages API 请求失败</translation>
    </message>
    <message id="claude.error.oauth.suggestion">
        <source>Please re-sync your CLI account in Settings</source>
        <translation>请在设置中重新同步 CLI 账户</translation>
    </message>
    <message id="cli.error.write_failed">
        <source>Failed to write credentials to %1 (status: %2).</source>
        <translation>无法将凭据写入 %1（状态：%2）。</translation>
    </message>
    <message id="cli.error.no_credentials">
        <source>No Claude Code credentials found in %1. Please log in to Claude Code first.</source>
        <translation>在 %1 中未找到 Claude Code 凭据。请先登录 Claude Code。</translation>
    </message>
    <message id="cli.error.invalid_json">
        <source>Claude Code credentials are corrupted or invalid.</source>
        <translation>Claude Code 凭据已损坏或无效。</translation>
    </message>
    <message id="cli.error.no_profile_credentials">
        <source>This profile has no synced CLI account.</source>
        <translation>此配置文件没有已同步的 CLI 账户。</translation>
    </message>
    <message id="claudecode.error.no_profile">
        <source>No active profile found. Please create or select a profile first.</source>
        <translation>未找到当前配置文件。请先创建或选择一个配置文件。</translation>
    </message>
    <message id="claudecode.error.no_session_key">
        <source>Session key not found in active profile. Please configure your session key first.</source>
        <translation>当前配置文件中没有会话密钥。请先配置会话密钥。</translation>
    </message>
    <message id="claudecode.error.no_organization">
        <source>Organization not configured in active profile. Please select an organization in the app settings.</source>
        <translation>当前配置文件未设置组织。请在应用设置中选择一个组织。</translation>
    </message>
    <message id="cert_health.outcome.capture_not_started">
        <source>Capture didn&apos;t start after setup. Restart Spendlark from the menu.</source>
        <translation>设置完成后采集未启动。请从菜单重新启动 Spendlark。</translation>
    </message>
    <message id="debug.cleanup.gate_note">
        <source>This file is what identifies these items as Spendlark&apos;s. Removing it without them would leave them unrecognizable to any future cleanup:

%1

They are checked and unchecked together.</source>
        <translation>正是此文件将这些项目标识为 Spendlark 所有。只删除它而保留这些项目，将来的清理就无法再识别它们：

%1

它们会一起勾选和取消勾选。</translation>
    </message>
    <message id="debug.cleanup.dependent_note">
        <source>This item is only identifiable as Spendlark&apos;s because of:

%1

Keeping this item also keeps that file, so it can still be recognized later.</source>
        <translation>此项目只能通过以下文件识别为 Spendlark 所有：

%1

保留此项目也会保留该文件，以便日后仍能识别。</translation>
    </message>
    <message id="debug.cleanup.title">
        <source>Legacy Artifact Cleanup</source>
        <translation>旧版残留清理</translation>
    </message>
    <message id="debug.cleanup.view_results">
        <source>View cleanup results</source>
        <translation>查看清理结果</translation>
    </message>
    <message id="debug.cleanup.subtitle">
        <source>Remove artifacts from very early versions of the Spendlark app.</source>
        <translation>删除 Spendlark 应用早期版本留下的残留文件。</translation>
    </message>
    <message id="debug.cleanup.perform">
        <source>Perform Cleanup</source>
        <translation>执行清理</translation>
    </message>
    <message id="debug.unknown_error">
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message id="debug.db.schema_version">
        <source>Schema Version</source>
        <translation>架构版本</translation>
    </message>
    <message id="debug.db.total_events">
        <source>Total Events</source>
        <translation>事件总数</translation>
    </message>
    <message id="debug.db.file_size">
        <source>DB File Size</source>
        <translation>数据库文件大小</translation>
    </message>
    <message id="debug.db.overview_title">
        <source>Database Overview</source>
        <translation>数据库概览</translation>
    </message>
    <message id="debug.db.overview_subtitle">
        <source>Local telemetry storage state</source>
        <translation>本地遥测存储状态</translation>
    </message>
    <message id="debug.db.pending">
        <source>Pending</source>
        <translation>待上报</translation>
    </message>
    <message id="debug.db.shipped">
        <source>Shipped</source>
        <translation>已上报</translation>
    </message>
    <message id="debug.db.failed">
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message id="debug.db.delivery_title">
        <source>Delivery Status</source>
        <translation>投递状态</translation>
    </message>
    <message id="debug.db.delivery_subtitle">
        <source>Shipping state of captured rows</source>
        <translation>已采集行的上报状态</translation>
    </message>
    <message id="debug.db.recent_title">
        <source>Recent Events</source>
        <translation>最近事件</translation>
    </message>
    <message id="debug.db.recent_subtitle">
        <source>Last 10 OTel outbox rows</source>
        <translation>最近 10 行 OTel 发件箱记录</translation>
    </message>
    <message id="debug.refresh">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="debug.db.clean">
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message id="debug.db.vacuum">
        <source>Vacuum</source>
        <translation>压缩</translation>
    </message>
    <message id="debug.elapsed.hours_minutes">
        <source>%1h %2m</source>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message id="debug.elapsed.seconds">
        <source>%1s</source>
        <translation>%1 秒</translation>
    </message>
    <message id="debug.elapsed.minutes_seconds">
        <source>%1m %2s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message id="debug.step.env_cleanup">
        <source>Env Cleanup</source>
        <translation>环境清理</translation>
    </message>
    <message id="debug.step.proxy_runtime">
        <source>Proxy Runtime</source>
        <translation>代理运行</translation>
    </message>
    <message id="debug.step.cert_generate">
        <source>Cert Generate</source>
        <translation>生成证书</translation>
    </message>
    <message id="debug.step.cert_install">
        <source>Cert Install</source>
        <translation>安装证书</translation>
    </message>
    <message id="debug.step.cert_trust">
        <source>Cert Trust</source>
        <translation>信任证书</translation>
    </message>
    <message id="debug.step.ca_bundle">
        <source>CA Bundle</source>
        <translation>CA 证书包</translation>
    </message>
    <message id="debug.step.database">
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message id="debug.step.proxy">
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message id="debug.step.shipper">
        <source>Shipper</source>
        <translation>上报程序</translation>
    </message>
    <message id="debug.step.network_extension">
        <source>Network Extension</source>
        <translation>网络扩展</translation>
    </message>
    <message id="debug.step.ai_interception">
        <source>AI Interception</source>
        <translation>AI 拦截</translation>
    </message>
    <message id="debug.init.board_title">
        <source>Infrastructure Init</source>
        <translation>基础设施初始化</translation>
    </message>
    <message id="debug.init.unregister">
        <source>Unregister</source>
        <translation>取消注册</translation>
    </message>
    <message id="debug.init.failures_title">
        <source>Failures</source>
        <translation>失败</translation>
    </message>
    <message id="debug.init.failures_subtitle">
        <source>Steps that need attention</source>
        <translation>需要处理的步骤</translation>
    </message>
    <message id="debug.init.failures_count">
        <source>Failures (%1)</source>
        <translation>失败（%1）</translation>
    </message>
    <message id="debug.history.title">
        <source>Install &amp; Upgrade History</source>
        <translation>安装与升级历史</translation>
    </message>
    <message id="debug.history.subtitle">
        <source>Every version this machine has run, oldest first</source>
        <translation>本机运行过的所有版本，从旧到新</translation>
    </message>
    <message id="debug.ne.enabled">
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message id="debug.ne.process">
        <source>NE Process</source>
        <translation>NE 进程</translation>
    </message>
    <message id="debug.ne.uptime">
        <source>NE Uptime</source>
        <translation>NE 运行时间</translation>
    </message>
    <message id="debug.ne.last_heartbeat">
        <source>Last Heartbeat</source>
        <translation>上次心跳</translation>
    </message>
    <message id="debug.ne.status_title">
        <source>Extension Status</source>
        <translation>扩展状态</translation>
    </message>
    <message id="debug.ne.status_subtitle">
        <source>System extension lifecycle and health</source>
        <translation>系统扩展的生命周期与健康状况</translation>
    </message>
    <message id="debug.ne.total_flows">
        <source>Total Flows Seen</source>
        <translation>已见流量总数</translation>
    </message>
    <message id="debug.ne.matched">
        <source>AI Provider Match</source>
        <translation>匹配 AI 提供商</translation>
    </message>
    <message id="debug.ne.passed">
        <source>Passed Through</source>
        <translation>直接放行</translation>
    </message>
    <message id="debug.ne.last_flow">
        <source>Last Flow</source>
        <translation>最近流量</translation>
    </message>
    <message id="debug.ne.flows_title">
        <source>Flow Statistics</source>
        <translation>流量统计</translation>
    </message>
    <message id="debug.ne.flows_subtitle">
        <source>Traffic observed by the network extension (Phase 1: observe-only)</source>
        <translation>网络扩展观察到的流量（第 1 阶段：仅观察）</translation>
    </message>
    <message id="debug.ne.bypass">
        <source>Bypass Enabled</source>
        <translation>已启用绕过</translation>
    </message>
    <message id="debug.ne.monitor_health">
        <source>Monitor Health</source>
        <translation>监控程序健康状况</translation>
    </message>
    <message id="debug.ne.domains">
        <source>Intercepted Domains</source>
        <translation>拦截的域名</translation>
    </message>
    <message id="debug.ne.config_title">
        <source>Extension Configuration</source>
        <translation>扩展配置</translation>
    </message>
    <message id="debug.ne.config_subtitle">
        <source>Shared state via App Group defaults</source>
        <translation>通过 App Group 默认值共享的状态</translation>
    </message>
    <message id="debug.ne.console_title">
        <source>Console Logging</source>
        <translation>控制台日志</translation>
    </message>
    <message id="debug.ne.console_subtitle">
        <source>View NE logs in real time</source>
        <translation>实时查看 NE 日志</translation>
    </message>
    <message id="debug.yes">
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message id="debug.no">
        <source>No</source>
        <translation>否</translation>
    </message>
    <message id="debug.running">
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message id="debug.not_running">
        <source>Not Running</source>
        <translation>未运行</translation>
    </message>
    <message id="debug.healthy">
        <source>Healthy</source>
        <translation>正常</translation>
    </message>
    <message id="debug.unhealthy">
        <source>Unhealthy</source>
        <translation>异常</translation>
    </message>
    <message id="debug.ne.using_defaults">
        <source>Using defaults</source>
        <translation>使用默认值</translation>
    </message>
    <message id="debug.proxy.unbound">
        <source>Process restarted but did not bind the port within 5 seconds.</source>
        <translation>进程已重启，但未在 5 秒内绑定端口。</translation>
    </message>
    <message id="debug.proxy.port">
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message id="debug.proxy.uptime">
        <source>Uptime</source>
        <translation>运行时间</translation>
    </message>
    <message id="debug.proxy.watchdog">
        <source>Watchdog</source>
        <translation>看门狗</translation>
    </message>
    <message id="debug.proxy.owns_port">
        <source>Owns port</source>
        <translation>占用端口</translation>
    </message>
    <message id="debug.proxy.process_title">
        <source>Proxy Process</source>
        <translation>代理进程</translation>
    </message>
    <message id="debug.proxy.process_subtitle">
        <source>Local API monitor (sl-monitor)</source>
        <translation>本地 API 监控程序（sl-monitor）</translation>
    </message>
    <message id="debug.proxy.log_title">
        <source>Proxy Log</source>
        <translation>代理日志</translation>
    </message>
    <message id="debug.proxy.log_subtitle">
        <source>Last 20 lines of proxy.log</source>
        <translation>proxy.log 的最后 20 行</translation>
    </message>
    <message id="debug.proxy.restart">
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message id="debug.stopped">
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message id="debug.proxy.unhealthy_fails">
        <source>Unhealthy (fails: %1)</source>
        <translation>异常（失败：%1）</translation>
    </message>
    <message id="debug.proxy.owns_port_yes">
        <source>Yes (current build)</source>
        <translation>是（当前构建）</translation>
    </message>
    <message id="debug.shipper.delivered">
        <source>Delivered</source>
        <translation>已投递</translation>
    </message>
    <message id="debug.shipper.last_delivery">
        <source>Last Delivery</source>
        <translation>上次投递</translation>
    </message>
    <message id="debug.shipper.last_error">
        <source>Last Error</source>
        <translation>上次错误</translation>
    </message>
    <message id="debug.shipper.status_title">
        <source>Shipper Status</source>
        <translation>上报程序状态</translation>
    </message>
    <message id="debug.shipper.status_subtitle">
        <source>Telemetry delivery to Spendlark</source>
        <translation>向 Spendlark 投递遥测</translation>
    </message>
    <message id="debug.shipper.total">
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message id="debug.shipper.pipeline_title">
        <source>Delivery Pipeline</source>
        <translation>投递管道</translation>
    </message>
    <message id="debug.shipper.pipeline_subtitle">
        <source>Current event delivery counts</source>
        <translation>当前事件投递计数</translation>
    </message>
    <message id="debug.shipper.retry_failed_button">
        <source>Retry Failed</source>
        <translation>重试失败项</translation>
    </message>
    <message id="debug.tab.init">
        <source>Init</source>
        <translation>初始化</translation>
    </message>
    <message id="debug.tab.database">
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message id="debug.tab.shipper">
        <source>Shipper</source>
        <translation>上报程序</translation>
    </message>
    <message id="debug.tab.proxy">
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message id="debug.tab.extension">
        <source>Extension</source>
        <translation>扩展</translation>
    </message>
    <message id="debug.tab.network_log">
        <source>Network Log</source>
        <translation>网络日志</translation>
    </message>
    <message id="debug.tab.history">
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message id="debug.network.duration">
        <source>%1s</source>
        <translation>%1 秒</translation>
    </message>
    <message id="kit.button.accessible">
        <source>%1 button</source>
        <translation>%1 按钮</translation>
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
        <translation>隐私</translation>
    </message>
    <message id="section.gateway_rewrite_title">
        <source>Rewrite</source>
        <translation>重写</translation>
    </message>
    <message id="section.chatgpt_desc">
        <source>ChatGPT Enterprise or Business credit balance and usage</source>
        <translation>ChatGPT Enterprise 或 Business 的额度余额和用量</translation>
    </message>
    <message id="section.spendlark_key_desc">
        <source>Spendlark ingest API key for telemetry delivery</source>
        <translation>用于投递遥测的 Spendlark 上报 API 密钥</translation>
    </message>
    <message id="section.privacy_desc">
        <source>Control the work context attached to your AI prompts.</source>
        <translation>管理附加到 AI 提示词中的工作上下文。</translation>
    </message>
    <message id="section.gateway_rewrite_desc">
        <source>Redirect AI provider traffic and manage the secrets your rules reference</source>
        <translation>重定向 AI 提供商流量，并管理规则引用的机密</translation>
    </message>
    <message id="section.debug_short">
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message id="section.about_short">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="settings.window.title">
        <source>Spendlark - Settings</source>
        <translation>Spendlark - 设置</translation>
    </message>
    <message id="wizard.step_indicator.accessible">
        <source>Step %1 of %2: %3</source>
        <translation>第 %1 步，共 %2 步：%3</translation>
    </message>
    <message id="menubar.badge.attention">
        <source>Spendlark — AI telemetry isn&apos;t being captured. Click for details.</source>
        <translation>Spendlark — AI 遥测未在采集。点击查看详情。</translation>
    </message>
    <message id="menubar.badge.resolved">
        <source>Spendlark — AI telemetry is being captured again. Click for details.</source>
        <translation>Spendlark — AI 遥测已恢复采集。点击查看详情。</translation>
    </message>
    <message id="cert_health.outcome.declined_in_wizard">
        <source>Setup was cancelled. Use the button below whenever you&apos;re ready.</source>
        <translation>设置已取消。准备好后请使用下方的按钮。</translation>
    </message>
    <message id="cert_health.outcome.declined_in_popover">
        <source>Setup was cancelled. Select the option above whenever you&apos;re ready.</source>
        <translation>设置已取消。准备好后请选择上方的选项。</translation>
    </message>
    <message id="popover.checked.seconds_ago">
        <source>%1s ago</source>
        <translation>%1 秒前</translation>
    </message>
    <message id="popover.checked.minutes_ago">
        <source>%1m ago</source>
        <translation>%1 分钟前</translation>
    </message>
    <message id="popover.checked.hours_ago">
        <source>%1h ago</source>
        <translation>%1 小时前</translation>
    </message>
    <message id="updates.managed_tooltip">
        <source>Updates are managed by your organization.</source>
        <translation>更新由你的组织管理。</translation>
    </message>
    <message id="appsettings.monitor_subtitle">
        <source>Status of the local API monitor (sl-monitor on port %1).</source>
        <translation>本地 API 监控程序的状态（端口 %1 上的 sl-monitor）。</translation>
    </message>
    <message id="appsettings.proxy_title">
        <source>Enable transparent proxy</source>
        <translation>启用透明代理</translation>
    </message>
    <message id="appsettings.proxy_description">
        <source>Route AI provider traffic through the local monitor system-wide. No environment variables needed.</source>
        <translation>在整个系统范围内让 AI 提供商流量经过本地监控程序。无需环境变量。</translation>
    </message>
    <message id="appsettings.extension_title">
        <source>Network Extension</source>
        <translation>网络扩展</translation>
    </message>
    <message id="appsettings.extension_description">
        <source>System-wide interception of AI provider traffic. Replaces the proxy environment variable approach.</source>
        <translation>在整个系统范围内拦截 AI 提供商流量。取代通过代理环境变量的方式。</translation>
    </message>
    <message id="appsettings.health_title">
        <source>Monitor Health</source>
        <translation>监控程序健康状况</translation>
    </message>
    <message id="extension.state.unknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="extension.state.not_installed">
        <source>Not Installed</source>
        <translation>未安装</translation>
    </message>
    <message id="extension.state.pending_approval">
        <source>Pending Approval</source>
        <translation>等待批准</translation>
    </message>
    <message id="extension.state.installed">
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
    <message id="extension.state.activating">
        <source>Activating...</source>
        <translation>正在激活…</translation>
    </message>
    <message id="extension.state.active">
        <source>Active</source>
        <translation>已激活</translation>
    </message>
    <message id="extension.state.deactivating">
        <source>Deactivating...</source>
        <translation>正在停用…</translation>
    </message>
    <message id="extension.state.error">
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message id="updates.version_unknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="api.signin_sheet_title">
        <source>Sign in to Anthropic Console</source>
        <translation>登录 Anthropic Console</translation>
    </message>
    <message id="common.failed_to_fetch">
        <source>Failed to fetch: %1</source>
        <translation>获取失败：%1</translation>
    </message>
    <message id="common.failed_to_save">
        <source>Failed to save: %1</source>
        <translation>保存失败：%1</translation>
    </message>
    <message id="chatgpt.title">
        <source>ChatGPT</source>
        <translation>ChatGPT</translation>
    </message>
    <message id="chatgpt.subtitle">
        <source>Your ChatGPT Enterprise or Business credit balance and usage windows.</source>
        <translation>你的 ChatGPT Enterprise 或 Business 额度余额和用量窗口。</translation>
    </message>
    <message id="chatgpt.note_browser">
        <source>Sign-in opens your real browser, so your company&apos;s identity provider works the way it normally does.</source>
        <translation>登录会打开你自己的浏览器，因此公司的身份提供商会照常工作。</translation>
    </message>
    <message id="chatgpt.note_privacy">
        <source>Spendlark reads your credit balance and usage windows only. It never reads your conversations.</source>
        <translation>Spendlark 只读取你的额度余额和用量窗口，从不读取你的对话。</translation>
    </message>
    <message id="chatgpt.note_codex">
        <source>Your workspace needs Codex enabled. Without it, there is no balance to show.</source>
        <translation>你的工作区需要启用 Codex。否则没有可显示的余额。</translation>
    </message>
    <message id="chatgpt.updated_ago">
        <source>Updated %1 ago</source>
        <translation>%1前更新</translation>
    </message>
    <message id="chatgpt.account">
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message id="chatgpt.workspace">
        <source>Workspace</source>
        <translation>工作区</translation>
    </message>
    <message id="chatgpt.signin_prompt">
        <source>Sign in with your ChatGPT work account to see your credit balance. Your browser will open.</source>
        <translation>使用你的 ChatGPT 工作账户登录以查看额度余额。浏览器将会打开。</translation>
    </message>
    <message id="chatgpt.account_signed_in">
        <source>Signed in through your browser</source>
        <translation>已通过浏览器登录</translation>
    </message>
    <message id="chatgpt.account_signed_out">
        <source>Not signed in</source>
        <translation>未登录</translation>
    </message>
    <message id="spendlark_key.configured_ends_in">
        <source>Key configured (ends in %1)</source>
        <translation>密钥已配置（末尾为 %1）</translation>
    </message>
    <message id="spendlark_key.not_configured">
        <source>No API key configured — telemetry delivery is paused.</source>
        <translation>未配置 API 密钥 — 遥测投递已暂停。</translation>
    </message>
    <message id="common.failed_to_delete">
        <source>Failed to delete: %1</source>
        <translation>删除失败：%1</translation>
    </message>
    <message id="spendlark_key.title">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="spendlark_key.subtitle">
        <source>Ingest API key for shipping telemetry to the Spendlark platform.</source>
        <translation>用于向 Spendlark 平台上报遥测的上报 API 密钥。</translation>
    </message>
    <message id="spendlark_key.card_title">
        <source>Ingest API Key</source>
        <translation>上报 API 密钥</translation>
    </message>
    <message id="spendlark_key.card_subtitle">
        <source>Required for telemetry delivery. Events are queued locally until a valid key is configured.</source>
        <translation>投递遥测所必需。在配置有效密钥之前，事件会在本地排队。</translation>
    </message>
    <message id="spendlark_key.delivery_title">
        <source>Delivery Status</source>
        <translation>投递状态</translation>
    </message>
    <message id="spendlark_key.delivery_subtitle">
        <source>Event delivery health from local telemetry.</source>
        <translation>根据本地遥测得出的事件投递健康状况。</translation>
    </message>
    <message id="gateway.secrets.configured">
        <source>Configured</source>
        <translation>已配置</translation>
    </message>
    <message id="gateway.secrets.configured_ends_in">
        <source>Configured (ends in %1)</source>
        <translation>已配置（末尾为 %1）</translation>
    </message>
    <message id="gateway.secrets.not_set">
        <source>Not set</source>
        <translation>未设置</translation>
    </message>
    <message id="gateway.secrets.none_referenced">
        <source>No gateway-rewrite rule currently references a named secret.</source>
        <translation>目前没有网关重写规则引用命名机密。</translation>
    </message>
    <message id="gateway.secrets.list_subtitle">
        <source>Values referenced by your rules. Stored in the keyring on this device and never travel through your organization&apos;s policy. A rotated or newly-saved value takes effect the next time Spendlark restarts the monitor.</source>
        <translation>规则引用的值。存储在本设备的密钥环中，绝不经过你所在组织的策略。轮换或新保存的值将在 Spendlark 下次重启监控程序时生效。</translation>
    </message>
    <message id="gateway.secrets.title">
        <source>Named Secrets</source>
        <translation>命名机密</translation>
    </message>
    <message id="gateway.editor.invalid_rule">
        <source>Invalid rule</source>
        <translation>无效规则</translation>
    </message>
    <message id="gateway.editor.host">
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message id="gateway.editor.path_prefix">
        <source>Path prefix (optional)</source>
        <translation>路径前缀（可选）</translation>
    </message>
    <message id="gateway.editor.match">
        <source>Match</source>
        <translation>匹配</translation>
    </message>
    <message id="gateway.editor.destination">
        <source>Destination</source>
        <translation>目标</translation>
    </message>
    <message id="gateway.editor.headers_set">
        <source>Headers to set</source>
        <translation>要设置的请求头</translation>
    </message>
    <message id="gateway.editor.headers_remove">
        <source>Headers to remove</source>
        <translation>要移除的请求头</translation>
    </message>
    <message id="gateway.editor.on_error">
        <source>On error</source>
        <translation>出错时</translation>
    </message>
    <message id="gateway.rules.summary.path">
        <source>path %1</source>
        <translation>路径 %1</translation>
    </message>
    <message id="common.failed_to_update">
        <source>Failed to update: %1</source>
        <translation>更新失败：%1</translation>
    </message>
    <message id="gateway.rules.activation_failed">
        <source>Activation failed: %1</source>
        <translation>激活失败：%1</translation>
    </message>
    <message id="gateway.rules.activating">
        <source>Activating…</source>
        <translation>正在激活…</translation>
    </message>
    <message id="gateway.rules.activate">
        <source>Activate Changes</source>
        <translation>激活更改</translation>
    </message>
    <message id="gateway.rules.managed_subtitle">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>由你的组织管理 — 由组织策略设置，无法在此更改。</translation>
    </message>
    <message id="gateway.rules.empty_subtitle">
        <source>No rules configured. AI provider traffic is sent to its provider unchanged.</source>
        <translation>未配置规则。AI 提供商流量将原样发送给其提供商。</translation>
    </message>
    <message id="gateway.rules.subtitle">
        <source>Rules are evaluated in order; the first match wins. Save persists a rule immediately; Activate Changes makes saved rules live.</source>
        <translation>规则按顺序评估，第一个匹配的规则生效。“保存”会立即保存规则；“激活更改”使已保存的规则生效。</translation>
    </message>
    <message id="gateway.rules.redirect_title">
        <source>Redirect</source>
        <translation>重定向</translation>
    </message>
    <message id="gateway.rules.redirect_subtitle">
        <source>Turn redirection on or off, then Activate to apply your saved rules to the running monitor.</source>
        <translation>打开或关闭重定向，然后激活，将已保存的规则应用到正在运行的监控程序。</translation>
    </message>
    <message id="gateway.rules.title">
        <source>Rewrite Rules</source>
        <translation>重写规则</translation>
    </message>
    <message id="gateway.rules.add">
        <source>Add Rule</source>
        <translation>添加规则</translation>
    </message>
    <message id="gateway.unknown_error">
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message id="gateway.tab.rules">
        <source>Rules</source>
        <translation>规则</translation>
    </message>
    <message id="gateway.title">
        <source>Rewrite</source>
        <translation>重写</translation>
    </message>
    <message id="gateway.subtitle">
        <source>Redirect matching AI provider traffic to a gateway you control, and manage the named secrets your rules reference.</source>
        <translation>将匹配的 AI 提供商流量重定向到你控制的网关，并管理规则引用的命名机密。</translation>
    </message>
    <message id="privacy.title">
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message id="privacy.subtitle">
        <source>Control the work context Spendlark attaches to your AI prompts.</source>
        <translation>管理 Spendlark 附加到 AI 提示词中的工作上下文。</translation>
    </message>
    <message id="privacy.toggle_title">
        <source>Enhance prompts with work context</source>
        <translation>用工作上下文增强提示词</translation>
    </message>
    <message id="privacy.toggle_description">
        <source>When on, Spendlark tags your AI prompts with activity, project, and ticket context for cost attribution. When off, prompts are sent unmodified. Relaunch Spendlark (or log out and back in) for a change to take effect.</source>
        <translation>开启后，Spendlark 会为 AI 提示词标注活动、项目和工单上下文，以便分摊费用。关闭后，提示词将原样发送。更改需重新启动 Spendlark（或注销后重新登录）才会生效。</translation>
    </message>
    <message id="privacy.card_title">
        <source>Prompt Context Enhancement</source>
        <translation>提示词上下文增强</translation>
    </message>
    <message id="privacy.card_subtitle">
        <source>Adds lightweight work context to your AI prompts so usage can be attributed for cost reporting.</source>
        <translation>为 AI 提示词添加轻量的工作上下文，以便在费用报告中归属用量。</translation>
    </message>
    <message id="budget.title">
        <source>Daily Spend Budget</source>
        <translation>每日支出预算</translation>
    </message>
    <message id="budget.subtitle">
        <source>Set a daily spending limit. The battery in the tray fills and changes color as you approach your budget.</source>
        <translation>设置每日支出上限。接近预算时，通知区域中的电池会逐渐填满并改变颜色。</translation>
    </message>
    <message id="uninstall.step.remove_launch_agent">
        <source>Remove launch agent</source>
        <translation>移除自动启动服务</translation>
    </message>
    <message id="uninstall.step.disable_launch_at_login">
        <source>Disable Launch at Login</source>
        <translation>停用登录时启动</translation>
    </message>
    <message id="uninstall.step.stop_network_tunnel">
        <source>Stop the network tunnel</source>
        <translation>停止网络隧道</translation>
    </message>
    <message id="uninstall.step.remove_tunnel_config">
        <source>Remove tunnel configuration</source>
        <translation>移除隧道配置</translation>
    </message>
    <message id="uninstall.step.deactivate_system_extension">
        <source>Deactivate network extension</source>
        <translation>停用网络扩展</translation>
    </message>
    <message id="uninstall.step.remove_trusted_certificate">
        <source>Remove trusted certificate</source>
        <translation>移除受信任的证书</translation>
    </message>
    <message id="uninstall.step.remove_system_certificate">
        <source>Remove certificate from system trust store</source>
        <translation>从系统信任存储中移除证书</translation>
    </message>
    <message id="uninstall.step.delete_keychain_items">
        <source>Delete keyring items</source>
        <translation>删除密钥环条目</translation>
    </message>
    <message id="uninstall.step.wipe_app_data">
        <source>Delete Spendlark data</source>
        <translation>删除 Spendlark 数据</translation>
    </message>
    <message id="uninstall.step.clear_preferences">
        <source>Clear user preferences</source>
        <translation>清除用户偏好设置</translation>
    </message>
    <message id="uninstall.step.clear_trust_env_vars">
        <source>Clear CA-trust environment variables</source>
        <translation>清除 CA 信任环境变量</translation>
    </message>
    <message id="uninstall.step.remove_statusline">
        <source>Remove Claude Code statusline</source>
        <translation>移除 Claude Code 状态栏</translation>
    </message>
    <message id="uninstall.step.remove_library_artifacts">
        <source>Remove cache and configuration folders</source>
        <translation>移除缓存和配置文件夹</translation>
    </message>
    <message id="uninstall.step.trash_app">
        <source>Remove the app package</source>
        <translation>移除应用软件包</translation>
    </message>
    <message id="uninstall.summary.not_uninstalled">
        <source>Spendlark was not uninstalled</source>
        <translation>Spendlark 未卸载</translation>
    </message>
    <message id="uninstall.summary.partial">
        <source>Spendlark has been partially uninstalled</source>
        <translation>Spendlark 已部分卸载</translation>
    </message>
    <message id="uninstall.summary.done">
        <source>Spendlark has been uninstalled</source>
        <translation>Spendlark 已卸载</translation>
    </message>
    <message id="wizard.cert.title_needs_action">
        <source>One last step</source>
        <translation>最后一步</translation>
    </message>
    <message id="wizard.cert.title_done">
        <source>You&apos;re all set</source>
        <translation>一切就绪</translation>
    </message>
    <message id="wizard.cert.title_issue">
        <source>Almost there</source>
        <translation>就快完成了</translation>
    </message>
    <message id="wizard.cert.already_trusted">
        <source>Spendlark&apos;s certificate is already trusted on this computer. Nothing else to do here.</source>
        <translation>Spendlark 的证书已在这台电脑上受信任。这里无需再做什么。</translation>
    </message>
    <message id="wizard.cert.explanation">
        <source>Spendlark measures your AI usage by inspecting local network traffic, which needs a certificate this computer trusts. This last step sets that up.</source>
        <translation>Spendlark 通过检查本地网络流量来衡量你的 AI 用量，这需要一个这台电脑信任的证书。最后这一步将完成设置。</translation>
    </message>
    <message id="wizard.cert.finish">
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message id="wizard.cert.later">
        <source>I&apos;ll do this later</source>
        <translation>稍后再说</translation>
    </message>
    <message id="wizard.cert.later_note">
        <source>You can finish this any time from the Spendlark icon in the tray.</source>
        <translation>你可以随时通过通知区域中的 Spendlark 图标完成此操作。</translation>
    </message>
    <message id="wizard.spendlark_key.title">
        <source>Spendlark API Key</source>
        <translation>Spendlark API 密钥</translation>
    </message>
    <message id="wizard.provider.claude_subtitle">
        <source>Claude.ai and Claude Code usage and spend</source>
        <translation>Claude.ai 和 Claude Code 的用量与支出</translation>
    </message>
    <message id="wizard.provider.chatgpt_subtitle">
        <source>ChatGPT Enterprise or Business credit balance</source>
        <translation>ChatGPT Enterprise 或 Business 额度余额</translation>
    </message>
    <message id="shortcuts.unavailable">
        <source>This desktop session does not offer global shortcuts. The keys you set here are kept and work in a session that does.</source>
        <translation>此桌面会话不支持全局快捷键。在此设置的按键会保留，并在支持全局快捷键的会话中生效。</translation>
    </message>
    <message id="chatgpt.sign_out_failed">
        <source>Spendlark couldn&apos;t sign you out: your keyring didn&apos;t let it remove the ChatGPT sign-in. Unlock your keyring, then sign out again.</source>
        <translation>Spendlark 无法让你退出登录：你的密钥环不允许删除 ChatGPT 登录信息。请解锁密钥环，然后再次退出登录。</translation>
    </message>
    <message id="debug.diagnostics_saved_to">
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message id="feedback.error_rejected">
        <source>Your feedback wasn&apos;t accepted by the feedback service. Please try again later.</source>
        <translation>反馈服务未接受你的反馈。请稍后再试。</translation>
    </message>
    <message id="feedback.error_failed">
        <source>Your feedback couldn&apos;t be sent: the feedback service didn&apos;t answer. Check your connection and try again.</source>
        <translation>无法发送你的反馈：反馈服务没有响应。请检查网络连接后重试。</translation>
    </message>
    <message id="feedback.error_not_sent">
        <source>Your feedback can&apos;t be sent: the feedback address isn&apos;t a secure one.</source>
        <translation>无法发送你的反馈：反馈地址不安全。</translation>
    </message>
    <message id="popover.spend.updating">
        <source>Updating…</source>
        <translation>正在更新…</translation>
    </message>
    <message id="websignin.own_window">
        <source>The sign-in page opened in a window of its own.</source>
        <translation>登录页面已在单独的窗口中打开。</translation>
    </message>
    <message id="websignin.helper_failed">
        <source>The sign-in window couldn&apos;t start. Paste your session key instead.</source>
        <translation>无法启动登录窗口。请改为粘贴你的会话密钥。</translation>
    </message>
</context>
</TS>
