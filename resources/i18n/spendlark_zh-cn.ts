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
    <message id="cleanup.summary.allDeclined">
        <source>Nothing removed — %1 item(s) skipped at your request</source>
        <translation>未移除任何项 — 已按你的要求跳过 %1 项</translation>
    </message>
    <message id="cleanup.summary.removedFailed">
        <source>Removed %1 item(s), %2 failed</source>
        <translation>已移除 %1 项，%2 项失败</translation>
    </message>
    <message id="cleanup.summary.removedAcross">
        <source>Removed %1 item(s) across %2 area(s)</source>
        <translation>已在 %2 个区域移除 %1 项</translation>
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
    <message id="debug.cleanup.remove_items">
        <source>Remove %1 Item(s)</source>
        <translation>移除 %1 项</translation>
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
    <message id="debug.relative.seconds">
        <source>%1 sec.</source>
        <translation>%1 秒</translation>
    </message>
    <message id="debug.relative.minutes">
        <source>%1 min.</source>
        <translation>%1 分钟</translation>
    </message>
    <message id="debug.relative.hours">
        <source>%1 hr.</source>
        <translation>%1 小时</translation>
    </message>
    <message id="debug.relative.day">
        <source>1 day</source>
        <translation>1 天</translation>
    </message>
    <message id="debug.relative.days">
        <source>%1 days</source>
        <translation>%1 天</translation>
    </message>
    <message id="debug.relative.weeks">
        <source>%1 wk.</source>
        <translation>%1 周</translation>
    </message>
    <message id="debug.relative.months">
        <source>%1 mo.</source>
        <translation>%1 个月</translation>
    </message>
    <message id="debug.relative.years">
        <source>%1 yr.</source>
        <translation>%1 年</translation>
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
    <message id="debug.bytes.byte">
        <source>1 byte</source>
        <translation>1 字节</translation>
    </message>
    <message id="debug.bytes.bytes">
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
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
        <source>Temporary developer tooling for VM testing (the VM trusts the system CA store). Register installs the current CA as a root in the system trust store — replacing any copy registered earlier — and asks for administrator authorization.</source>
        <translation>用于虚拟机测试的临时开发者工具（虚拟机信任系统 CA 存储）。“注册到系统信任存储”会将当前 CA 作为根证书安装到系统信任存储中（替换之前注册的副本），并请求管理员授权。</translation>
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
    <message id="debug.request_logged">
        <source>1 request logged</source>
        <translation>已记录 1 个请求</translation>
    </message>
    <message id="debug.requests_logged">
        <source>%1 requests logged</source>
        <translation>已记录 %1 个请求</translation>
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
        <source>Menu bar icons and styles</source>
        <translation>菜单栏图标和样式</translation>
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
        <extra-Spoken>name of a credential card whose credential is set.</extra-Spoken>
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
    <message id="popover.placeholder.refresh">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="popover.placeholder.settings">
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message id="popover.placeholder.usage">
        <source>Session: %1 · Week: %2</source>
        <translation>会话：%1 · 每周：%2</translation>
    </message>
    <message id="popover.placeholder.refreshing">
        <source>Refreshing…</source>
        <translation>正在刷新…</translation>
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
        <source>Spendlark&apos;s security certificate is missing from this computer. Recreating it takes a few seconds and needs your approval.</source>
        <translation>这台电脑上缺少 Spendlark 的安全证书。重新创建只需几秒钟，但需要你的批准。</translation>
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
    <message id="cert_health.outcome.declined_head">
        <source>Setup was cancelled. </source>
        <translation>设置已取消。</translation>
    </message>
    <message id="cert_health.outcome.declined_popover">
        <source>Select the option above</source>
        <translation>准备好后，随时可以选择上方的选项</translation>
    </message>
    <message id="cert_health.outcome.declined_wizard">
        <source>Use the button below</source>
        <translation>准备好后，随时可以使用下方的按钮</translation>
    </message>
    <message id="cert_health.outcome.declined_tail">
        <source> whenever you&apos;re ready.</source>
        <translation>。</translation>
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
    <message id="popover.spend.requests">
        <source>%1 requests</source>
        <translation>%1 个请求</translation>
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
    <message id="popover.banner.updated_ago">
        <source>Last updated %1 min ago</source>
        <translation>上次更新于 %1 分钟前</translation>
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
    <message id="appsettings.unhealthy">
        <source>Unhealthy (%1 failures)</source>
        <translation>异常（失败 %1 次）</translation>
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
        <source></source>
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
        <source>How the menu-bar popover shows times</source>
        <translation>菜单栏弹出窗口如何显示时间</translation>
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
    <message id="updates.ago_year">
        <source>1 year ago</source>
        <translation>1 年前</translation>
    </message>
    <message id="updates.ago_years">
        <source>%1 years ago</source>
        <translation>%1 年前</translation>
    </message>
    <message id="updates.ago_month">
        <source>1 month ago</source>
        <translation>1 个月前</translation>
    </message>
    <message id="updates.ago_months">
        <source>%1 months ago</source>
        <translation>%1 个月前</translation>
    </message>
    <message id="updates.ago_week">
        <source>1 week ago</source>
        <translation>1 周前</translation>
    </message>
    <message id="updates.ago_weeks">
        <source>%1 weeks ago</source>
        <translation>%1 周前</translation>
    </message>
    <message id="updates.ago_day">
        <source>1 day ago</source>
        <translation>1 天前</translation>
    </message>
    <message id="updates.ago_days">
        <source>%1 days ago</source>
        <translation>%1 天前</translation>
    </message>
    <message id="updates.ago_hour">
        <source>1 hour ago</source>
        <translation>1 小时前</translation>
    </message>
    <message id="updates.ago_hours">
        <source>%1 hours ago</source>
        <translation>%1 小时前</translation>
    </message>
    <message id="updates.ago_minute">
        <source>1 minute ago</source>
        <translation>1 分钟前</translation>
    </message>
    <message id="updates.ago_minutes">
        <source>%1 minutes ago</source>
        <translation>%1 分钟前</translation>
    </message>
    <message id="updates.ago_second">
        <source>1 second ago</source>
        <translation>1 秒前</translation>
    </message>
    <message id="updates.ago_seconds">
        <source>%1 seconds ago</source>
        <translation>%1 秒前</translation>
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
    <message id="Updated %@ ago">
        <source>Updated %1 ago</source>
        <translation>%1前更新</translation>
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
    <message id="%lld %@">
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message id="Paste your API key">
        <source>Paste your API key</source>
        <translation>粘贴你的 API 密钥</translation>
    </message>
    <message id="Managed by your organization — provisioned via MDM and can't be changed here.">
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
        <source>The menu bar shows every selected profile, so these settings of the active profile do not apply. Change the multi-profile options on the Profiles page.</source>
        <translation>菜单栏会显示每个选中的配置文件，因此当前配置文件的这些设置不会生效。请在“配置文件”页面更改多配置文件选项。</translation>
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
        <source>How the active profile shows in the menu bar</source>
        <translation>当前配置文件在菜单栏中的显示方式</translation>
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
        <source>The menu bar shows the app&apos;s logo until you turn a metric on.</source>
        <translation>在你开启某个指标之前，菜单栏会显示应用的标志。</translation>
    </message>
    <message id="appearance.menu_bar_metrics">
        <source>Menu Bar Metrics</source>
        <translation>菜单栏指标</translation>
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
    <message id="Managed by your organization — set via MDM and can't be changed here.">
        <source>Managed by your organization — set by its policy file and can&apos;t be changed here.</source>
        <translation>由你的组织管理 — 通过组织的策略文件设置，无法在此更改。</translation>
    </message>
    <message id="Relaunch required">
        <source>Relaunch required</source>
        <translation>需要重新启动</translation>
    </message>
    <message id="Quit and reopen Spendlark (or restart your Mac) for this change to take effect.">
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
    <message id="general.refresh_seconds">
        <source>Refresh every %1 seconds</source>
        <translation>每 %1 秒刷新一次</translation>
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
        <source>Menu-bar appearance</source>
        <translation>菜单栏外观</translation>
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
        <source>Show every selected profile in the menu bar at once instead of the active profile alone.</source>
        <translation>在菜单栏中同时显示所有选中的配置文件，而不仅是当前配置文件。</translation>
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
        <source>The menu bar shows one icon per selected profile; click one to open its usage.</source>
        <translation>菜单栏为每个选中的配置文件显示一个图标；点击图标即可打开其用量。</translation>
    </message>
    <message id="multiprofile.title">
        <source>Multi-Profile Display</source>
        <translation>多配置文件显示</translation>
    </message>
    <message id="multiprofile.subtitle">
        <source>Show several profiles in the menu bar at once.</source>
        <translation>在菜单栏中同时显示多个配置文件。</translation>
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
        <source>All Spendlark keychain secrets</source>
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
    <message id="setup.signin_unavailable">
        <source>Signing in on the web isn&apos;t available in this build. Paste your session key under the advanced option instead.</source>
        <translation>此版本不支持网页登录。请改在高级选项中粘贴会话密钥。</translation>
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
    <message id="wizard.migration_success">
        <source>Migrated %1 settings from the earlier installation</source>
        <translation>已从之前的安装迁移 %1 项设置</translation>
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
</context>
<context>
    <name>StepIndicator</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>第 %1 步，共 %2 步：%3</translation>
    </message>
</context>
</TS>
