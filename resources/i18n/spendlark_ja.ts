<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="menubar.quit">
        <source>Quit Spendlark</source>
        <translation>Spendlark を終了</translation>
    </message>
    <message id="setup.window.title">
        <source>Spendlark Setup</source>
        <translation>Spendlark のセットアップ</translation>
    </message>
    <message id="cleanup.summary.backupNotice">
        <source>Spendlark edited your Claude Code config and kept a backup of each file it changed. If Claude Code was running at the same time and may have edited settings.json, .mcp.json, .claude.json, or CLAUDE.md concurrently, check the .bak-sl-reconcile files to confirm no data was lost.</source>
        <translation>Spendlark は Claude Code の設定を編集し、変更した各ファイルのバックアップを保存しました。Claude Code が同時に実行中で、settings.json、.mcp.json、.claude.json、CLAUDE.md を並行して編集した可能性がある場合は、.bak-sl-reconcile ファイルを確認して、データが失われていないことを確かめてください。</translation>
    </message>
    <message id="cleanup.summary.nothingFound">
        <source>Nothing to clean up — no legacy artifacts found</source>
        <translation>クリーンアップ不要 — 旧バージョンの残存物は見つかりませんでした</translation>
    </message>
    <message id="cleanup.summary.allDeclined" numerus="yes">
        <source>Nothing removed — %n item(s) skipped at your request</source>
        <translation>
            <numerusform>何も削除していません — %n 件の項目を指定どおりスキップしました</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.removedFailed" numerus="yes">
        <source>Removed %n item(s), %1 failed</source>
        <translation>
            <numerusform>%n 件の項目を削除しました（%1 件失敗）</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.removedAcross" numerus="yes">
        <source>Removed %n item(s) across %1</source>
        <translation>
            <numerusform>%1 で %n 件の項目を削除しました</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.declinedSuffix">
        <source>, %1 skipped at your request</source>
        <translation>、%1 件をご指定によりスキップ</translation>
    </message>
    <message id="error.session_key_not_found">
        <source>Session key not found</source>
        <translation>セッションキーが見つかりません</translation>
    </message>
    <message id="error.session_key_not_found.suggestion">
        <source>Add your session key in Settings.</source>
        <translation>設定でセッションキーを追加してください。</translation>
    </message>
    <message id="error.api_unauthorized">
        <source>Not authorized</source>
        <translation>認証されていません</translation>
    </message>
    <message id="error.api_unauthorized.suggestion">
        <source>Update your session key in Settings.</source>
        <translation>設定でセッションキーを更新してください。</translation>
    </message>
    <message id="error.api_rate_limited">
        <source>Too many requests</source>
        <translation>リクエストが多すぎます</translation>
    </message>
    <message id="error.api_rate_limited.suggestion">
        <source>Wait a moment and try again.</source>
        <translation>しばらく待ってから、もう一度お試しください。</translation>
    </message>
    <message id="error.api_server_error">
        <source>The server reported an error</source>
        <translation>サーバーがエラーを返しました</translation>
    </message>
    <message id="error.api_server_error.suggestion">
        <source>Try again later.</source>
        <translation>後でもう一度お試しください。</translation>
    </message>
    <message id="notification.action.open">
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message id="notification.session_warning.title">
        <source>Session Usage Warning</source>
        <translation>セッション使用量の警告</translation>
    </message>
    <message id="notification.session_critical.title">
        <source>Session Limit Almost Reached</source>
        <translation>セッションの上限に近づいています</translation>
    </message>
    <message id="notification.session_reset.title">
        <source>Session Reset</source>
        <translation>セッションがリセットされました</translation>
    </message>
    <message id="notification.weekly_warning.title">
        <source>Weekly Usage Warning</source>
        <translation>週間使用量の警告</translation>
    </message>
    <message id="notification.weekly_critical.title">
        <source>Weekly Limit Almost Reached</source>
        <translation>週間の上限に近づいています</translation>
    </message>
    <message id="notification.opus_warning.title">
        <source>Opus Usage Warning</source>
        <translation>Opus 使用量の警告</translation>
    </message>
    <message id="notification.opus_critical.title">
        <source>Opus Limit Almost Reached</source>
        <translation>Opus の上限に近づいています</translation>
    </message>
    <message id="notification.enabled.title">
        <source>Notifications Enabled</source>
        <translation>通知が有効になりました</translation>
    </message>
    <message id="notification.session_warning.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>セッション上限の %1 を使用しました。%2</translation>
    </message>
    <message id="notification.session_critical.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>セッション上限の %1 を使用しました。%2</translation>
    </message>
    <message id="notification.session_reset.message">
        <source>Your session has reset. Full capacity is available again.</source>
        <translation>セッションがリセットされました。再び上限まで使用できます。</translation>
    </message>
    <message id="notification.weekly_warning.message">
        <source>You&apos;ve used %1 of your weekly limit. %2</source>
        <translation>週間上限の %1 を使用しました。%2</translation>
    </message>
    <message id="notification.weekly_critical.message">
        <source>You&apos;ve used %1 of your weekly limit. %2</source>
        <translation>週間上限の %1 を使用しました。%2</translation>
    </message>
    <message id="notification.opus_warning.message">
        <source>You&apos;ve used %1 of your weekly Opus limit. %2</source>
        <translation>Opus の週間上限の %1 を使用しました。%2</translation>
    </message>
    <message id="notification.opus_critical.message">
        <source>You&apos;ve used %1 of your weekly Opus limit. %2</source>
        <translation>Opus の週間上限の %1 を使用しました。%2</translation>
    </message>
    <message id="notification.enabled.message">
        <source>You&apos;ll be notified when your usage reaches the thresholds you set.</source>
        <translation>使用量が設定したしきい値に達すると通知されます。</translation>
    </message>
    <message id="notification.profile_auto_switched.title">
        <source>Profile Switched</source>
        <translation>プロファイルを切り替えました</translation>
    </message>
    <message id="notification.profile_auto_switched.message">
        <source>Switched from %1 to %2.</source>
        <translation>%1 から %2 に切り替えました。</translation>
    </message>
    <message id="update.error.unavailable">
        <source>This build of Spendlark cannot install updates.</source>
        <translation>この Spendlark のビルドではアップデートをインストールできません。</translation>
    </message>
    <message id="update.error.feed">
        <source>Spendlark could not reach its update server.</source>
        <translation>Spendlark はアップデートサーバーに接続できませんでした。</translation>
    </message>
    <message id="update.error.feed_format">
        <source>The update information could not be read.</source>
        <translation>アップデート情報を読み取れませんでした。</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>アップデートをダウンロードできませんでした。</translation>
    </message>
    <message id="update.error.signature">
        <source>The update is not signed by Spendlark and was not installed.</source>
        <translation>このアップデートには Spendlark の署名がないため、インストールしませんでした。</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed.</source>
        <translation>アップデートをインストールできませんでした。</translation>
    </message>
    <message id="debug.cleanup.linked_item">
        <source>Linked item</source>
        <translation>関連する項目</translation>
    </message>
    <message id="debug.cleanup.review_title">
        <source>Review artifacts to remove</source>
        <translation>削除する残存物の確認</translation>
    </message>
    <message id="debug.cleanup.footnote">
        <source>This cannot be undone. Config files that are edited keep a .bak-sl-reconcile backup alongside the original. Anything you uncheck is recorded in the cleanup log as skipped at your request.</source>
        <translation>この操作は元に戻せません。編集される設定ファイルには、元のファイルと同じ場所に .bak-sl-reconcile バックアップが作成されます。チェックを外した項目は、ご指定によりスキップしたものとしてクリーンアップログに記録されます。</translation>
    </message>
    <message id="debug.cleanup.cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="debug.cleanup.counts">
        <source>%1 found, %2 selected. Nothing has been removed yet — uncheck anything you want to keep.</source>
        <translation>%1 件が見つかり、%2 件を選択中です。まだ何も削除していません — 残したい項目のチェックを外してください。</translation>
    </message>
    <message id="debug.cleanup.deselect_all">
        <source>Deselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message id="debug.cleanup.select_all">
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message id="debug.cleanup.remove_selected">
        <source>Remove Selected</source>
        <translation>選択項目を削除</translation>
    </message>
    <message id="debug.cleanup.remove_items" numerus="yes">
        <source>Remove %n Item(s)</source>
        <translation>
            <numerusform>%n 件の項目を削除</numerusform>
        </translation>
    </message>
    <message id="debug.cleanup.cleaning">
        <source>Cleaning…</source>
        <translation>クリーンアップ中…</translation>
    </message>
    <message id="debug.cleanup.confirm_title">
        <source>Clean up legacy artifacts?</source>
        <translation>旧バージョンの残存物をクリーンアップしますか？</translation>
    </message>
    <message id="debug.cleanup.confirm_message">
        <source>This removes leftover files, certificates, and configuration from an early build of Spendlark (0.1.7 or earlier). Only continue if you know you need this. This is a destructive operation and cannot be undone. You&apos;ll see exactly what would be removed before anything is deleted.</source>
        <translation>Spendlark の初期のビルド（0.1.7 以前）が残したファイル、証明書、設定を削除します。必要だと分かっている場合にのみ続行してください。これは破壊的な操作で、元に戻せません。何かを削除する前に、削除される内容を正確に確認できます。</translation>
    </message>
    <message id="debug.cleanup.review">
        <source>Review Artifacts…</source>
        <translation>残存物を確認…</translation>
    </message>
    <message id="debug.title">
        <source>Debug Tools</source>
        <translation>デバッグツール</translation>
    </message>
    <message id="debug.subtitle">
        <source>Inspect database, shipper, proxy, and network activity</source>
        <translation>データベース、送信処理、プロキシ、ネットワークの動作を確認</translation>
    </message>
    <message id="debug.collect_diagnostics">
        <source>Collect Diagnostics</source>
        <translation>診断情報を収集</translation>
    </message>
    <message id="debug.collecting">
        <source>Collecting…</source>
        <translation>収集中…</translation>
    </message>
    <message id="debug.diagnostics_failed">
        <source>Diagnostics collection failed</source>
        <translation>診断情報を収集できませんでした</translation>
    </message>
    <message id="debug.db.last_delivery">
        <source>Last Delivery</source>
        <translation>最終送信</translation>
    </message>
    <message id="debug.db.no_rows">
        <source>No rows in outbox</source>
        <translation>送信キューに行はありません</translation>
    </message>
    <message id="debug.db.open">
        <source>Open DB in File Manager</source>
        <translation>ファイルマネージャーで DB を開く</translation>
    </message>
    <message id="debug.db.loading">
        <source>Loading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message id="debug.db.unreachable">
        <source>sl-monitor unreachable</source>
        <translation>sl-monitor に接続できません</translation>
    </message>
    <message id="debug.db.col_time">
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message id="debug.db.col_event">
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message id="debug.db.col_trace">
        <source>Trace</source>
        <translation>トレース</translation>
    </message>
    <message id="debug.db.col_size">
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message id="debug.db.col_status">
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message id="debug.db.clean_title">
        <source>Delete delivered rows?</source>
        <translation>送信済みの行を削除しますか？</translation>
    </message>
    <message id="debug.db.clean_message">
        <source>Purges rows already shipped (telemetry_events + round_trip_records + shipping_state). Pending/failed rows are kept.</source>
        <translation>送信済みの行（telemetry_events + round_trip_records + shipping_state）を消去します。保留中・失敗した行は残ります。</translation>
    </message>
    <message id="debug.db.clean_button">
        <source>Clean</source>
        <translation>消去</translation>
    </message>
    <message id="debug.db.vacuum_title">
        <source>Vacuum the database?</source>
        <translation>データベースをバキュームしますか？</translation>
    </message>
    <message id="debug.db.vacuum_message">
        <source>Reclaims free space on disk. Safe; may take a moment.</source>
        <translation>ディスクの空き領域を回収します。安全な操作ですが、少し時間がかかることがあります。</translation>
    </message>
    <message id="debug.db.vacuum_button">
        <source>Vacuum</source>
        <translation>バキューム</translation>
    </message>
    <message id="debug.db.maintenance_failed">
        <source>Maintenance failed</source>
        <translation>メンテナンスに失敗しました</translation>
    </message>
    <message id="debug.never">
        <source>Never</source>
        <translation>なし</translation>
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
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message id="debug.relative.hours" numerus="yes">
        <source>%n hr.</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message id="debug.relative.days" numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message id="debug.relative.weeks" numerus="yes">
        <source>%n wk.</source>
        <translation>
            <numerusform>%n 週</numerusform>
        </translation>
    </message>
    <message id="debug.relative.months" numerus="yes">
        <source>%n mo.</source>
        <translation>
            <numerusform>%n か月</numerusform>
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
        <translation>%1後</translation>
    </message>
    <message id="debug.bytes.zero">
        <source>Zero KB</source>
        <translation>0 KB</translation>
    </message>
    <message id="debug.bytes.bytes" numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n バイト</numerusform>
        </translation>
    </message>
    <message id="debug.init.not_started">
        <source>Not started</source>
        <translation>未開始</translation>
    </message>
    <message id="debug.init.in_progress">
        <source>In progress...</source>
        <translation>実行中…</translation>
    </message>
    <message id="debug.init.summary">
        <source>%1/%2 OK, %3 failed, %4 skipped — completed %5</source>
        <translation>%1/%2 件 OK、%3 件失敗、%4 件スキップ — 完了：%5</translation>
    </message>
    <message id="debug.init.keychain_note">
        <source>Temporary developer tooling for VM testing (the VM trusts the system CA store). Register in System Trust Store installs the current CA as a root in the system trust store — replacing any copy registered earlier — and asks for administrator authorization every time. Every account on this machine will then trust the certificates this CA signs.</source>
        <translation>VM でのテスト用の一時的な開発者ツールです（VM はシステムの CA ストアを信頼します）。「システムの信頼ストアに登録」は、現在の CA をルートとしてシステムの信頼ストアにインストールし（以前に登録したコピーは置き換えます）、毎回管理者の認証を求めます。以後、このマシンのすべてのアカウントがこの CA の署名した証明書を信頼します。</translation>
    </message>
    <message id="debug.init.register">
        <source>Register in System Trust Store</source>
        <translation>システムのトラストストアに登録</translation>
    </message>
    <message id="debug.init.keychain_title">
        <source>System Trust Store CA (VM testing)</source>
        <translation>システムのトラストストアの CA（VM テスト用）</translation>
    </message>
    <message id="debug.init.pending">
        <source>Pending</source>
        <translation>保留中</translation>
    </message>
    <message id="debug.init.ca_present">
        <source>Current CA is trusted as a root in the system trust store</source>
        <translation>現在の CA はシステムのトラストストアでルートとして信頼されています</translation>
    </message>
    <message id="debug.init.ca_absent">
        <source>Current CA is not in the system trust store</source>
        <translation>現在の CA はシステムのトラストストアにありません</translation>
    </message>
    <message id="debug.init.keychain_alert">
        <source>System trust store</source>
        <translation>システムのトラストストア</translation>
    </message>
    <message id="debug.history.open">
        <source>Open in File Manager</source>
        <translation>ファイルマネージャーで開く</translation>
    </message>
    <message id="debug.history.empty">
        <source>No history recorded yet</source>
        <translation>履歴はまだ記録されていません</translation>
    </message>
    <message id="debug.history.loading">
        <source>Loading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message id="debug.history.col_version">
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message id="debug.history.col_source">
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message id="debug.history.col_date">
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message id="debug.ne.stream_logs">
        <source>Stream NE logs with:</source>
        <translation>NE のログを表示するコマンド：</translation>
    </message>
    <message id="debug.logging_duration">
        <source>Logging Duration</source>
        <translation>記録時間</translation>
    </message>
    <message id="debug.start_logging">
        <source>Start Logging</source>
        <translation>記録を開始</translation>
    </message>
    <message id="debug.stop_logging">
        <source>Stop Logging</source>
        <translation>記録を停止</translation>
    </message>
    <message id="debug.clear_logs">
        <source>Clear Logs</source>
        <translation>ログを消去</translation>
    </message>
    <message id="debug.network_logger">
        <source>Network Logger</source>
        <translation>ネットワークロガー</translation>
    </message>
    <message id="debug.network_logger_desc">
        <source>Capture the app&apos;s own HTTP requests for a limited time. Credentials are masked.</source>
        <translation>アプリ自身の HTTP リクエストを一定時間キャプチャします。認証情報はマスクされます。</translation>
    </message>
    <message id="debug.no_requests">
        <source>No requests captured yet</source>
        <translation>キャプチャしたリクエストはまだありません</translation>
    </message>
    <message id="debug.captured_requests">
        <source>Captured Requests</source>
        <translation>キャプチャしたリクエスト</translation>
    </message>
    <message id="debug.logging_active">
        <source>Logging Active</source>
        <translation>記録中</translation>
    </message>
    <message id="debug.logging_inactive">
        <source>Logging Inactive</source>
        <translation>記録停止中</translation>
    </message>
    <message id="debug.requests_logged" numerus="yes">
        <source>%n request(s) logged</source>
        <translation>
            <numerusform>%n 件のリクエストを記録</numerusform>
        </translation>
    </message>
    <message id="debug.stops_in">
        <source>Stops in %1</source>
        <translation>あと %1 で停止</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="debug.clear_all_logs">
        <source>Clear All Logs?</source>
        <translation>すべてのログを消去しますか？</translation>
    </message>
    <message id="debug.clear_logs_message">
        <source>This removes every captured request. A running capture goes on.</source>
        <translation>キャプチャしたリクエストをすべて削除します。実行中のキャプチャは続行されます。</translation>
    </message>
    <message id="debug.proxy.no_env">
        <source>No environment variables set</source>
        <translation>環境変数は設定されていません</translation>
    </message>
    <message id="debug.proxy.env_subtitle">
        <source>Active user-session environment variables</source>
        <translation>ユーザーセッションで有効な環境変数</translation>
    </message>
    <message id="debug.proxy.no_log">
        <source>No log output</source>
        <translation>ログ出力はありません</translation>
    </message>
    <message id="debug.proxy.open_log">
        <source>Open Log in File Manager</source>
        <translation>ファイルマネージャーでログを開く</translation>
    </message>
    <message id="debug.proxy.not_set">
        <source>not set</source>
        <translation>未設定</translation>
    </message>
    <message id="debug.proxy.restart_failed">
        <source>Restart failed</source>
        <translation>再起動に失敗しました</translation>
    </message>
    <message id="debug.shipper.retry_failed">
        <source>Retry failed</source>
        <translation>再試行に失敗しました</translation>
    </message>
    <message id="debug.close">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="debug.request_details">
        <source>Request Details</source>
        <translation>リクエストの詳細</translation>
    </message>
    <message id="debug.url">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="debug.method">
        <source>Method</source>
        <translation>メソッド</translation>
    </message>
    <message id="debug.status_code">
        <source>Status Code</source>
        <translation>ステータスコード</translation>
    </message>
    <message id="debug.duration">
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
    <message id="debug.duration_seconds">
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message id="debug.timestamp">
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message id="debug.basic_information">
        <source>Basic Information</source>
        <translation>基本情報</translation>
    </message>
    <message id="debug.request_body">
        <source>Request Body</source>
        <translation>リクエスト本文</translation>
    </message>
    <message id="debug.full_size">
        <source>Full size: %1</source>
        <translation>全体のサイズ：%1</translation>
    </message>
    <message id="debug.response_preview">
        <source>Response Preview</source>
        <translation>レスポンスのプレビュー</translation>
    </message>
    <message id="debug.error">
        <source>Error</source>
        <translation>エラー</translation>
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
        <translation>セッションの履歴はまだありません</translation>
    </message>
    <message id="history.empty.weekly_title">
        <source>No weekly history yet</source>
        <translation>週間の履歴はまだありません</translation>
    </message>
    <message id="history.empty.billing_title">
        <source>No billing history yet</source>
        <translation>請求の履歴はまだありません</translation>
    </message>
    <message id="history.empty.session_description">
        <source>A sample is kept each time a five-hour session resets.</source>
        <translation>5 時間のセッションがリセットされるたびに記録を 1 件保存します。</translation>
    </message>
    <message id="history.empty.weekly_description">
        <source>A sample is kept each time the weekly window resets.</source>
        <translation>週間枠がリセットされるたびに記録を 1 件保存します。</translation>
    </message>
    <message id="history.empty.billing_description">
        <source>A sample is kept each time an API billing cycle ends.</source>
        <translation>API の請求期間が終わるたびに記録を 1 件保存します。</translation>
    </message>
    <message id="history.chart.billing_title">
        <source>API spend per billing cycle</source>
        <translation>請求期間ごとの API 支出</translation>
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
        <translation>表示モード</translation>
    </message>
    <message id="ui.icon_style">
        <source>Icon Style</source>
        <translation>アイコンのスタイル</translation>
    </message>
    <message id="metric.show_countdown">
        <source>Show countdown</source>
        <translation>カウントダウンを表示</translation>
    </message>
    <message id="metric.countdown_description">
        <source>Show the time until the next session next to the icon</source>
        <translation>次のセッションまでの時間をアイコンの横に表示します</translation>
    </message>
    <message id="multiprofile.active_badge">
        <source>Active</source>
        <translation>アクティブ</translation>
    </message>
    <message id="feedback.role_developer">
        <source>Developer</source>
        <translation>開発者</translation>
    </message>
    <message id="feedback.role_designer">
        <source>Designer</source>
        <translation>デザイナー</translation>
    </message>
    <message id="feedback.role_manager">
        <source>Manager</source>
        <translation>マネージャー</translation>
    </message>
    <message id="feedback.role_student">
        <source>Student</source>
        <translation>学生</translation>
    </message>
    <message id="feedback.role_researcher">
        <source>Researcher</source>
        <translation>研究者</translation>
    </message>
    <message id="feedback.role_other">
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message id="feedback.title">
        <source>Share your feedback</source>
        <translation>フィードバックをお寄せください</translation>
    </message>
    <message id="feedback.subtitle">
        <source>Tell us who you are and how Spendlark works for you.</source>
        <translation>あなたのことと、Spendlark の使い心地を教えてください。</translation>
    </message>
    <message id="feedback.name_placeholder">
        <source>Your name</source>
        <translation>お名前</translation>
    </message>
    <message id="feedback.title_label">
        <source>I am a</source>
        <translation>職種</translation>
    </message>
    <message id="feedback.contact_placeholder">
        <source>Email or other contact</source>
        <translation>メールアドレスまたはその他の連絡先</translation>
    </message>
    <message id="feedback.message_placeholder">
        <source>Anything you would like to tell us (optional)</source>
        <translation>ご意見・ご要望（任意）</translation>
    </message>
    <message id="feedback.remind_later">
        <source>Remind Me Later</source>
        <translation>後で知らせる</translation>
    </message>
    <message id="feedback.submit">
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message id="feedback.never_show">
        <source>Don&apos;t ask again</source>
        <translation>今後は確認しない</translation>
    </message>
    <message id="feedback.thanks">
        <source>Thank you for your feedback!</source>
        <translation>フィードバックをありがとうございました！</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="feedback.submitting">
        <source>Sending…</source>
        <translation>送信中…</translation>
    </message>
    <message id="github.enjoy_app">
        <source>Enjoying Spendlark?</source>
        <translation>Spendlark を気に入っていただけましたか？</translation>
    </message>
    <message id="github.star_description">
        <source>A star on GitHub helps others find the project.</source>
        <translation>GitHub でスターを付けていただくと、ほかの人がこのプロジェクトを見つけやすくなります。</translation>
    </message>
    <message id="github.maybe_later">
        <source>Maybe Later</source>
        <translation>後で</translation>
    </message>
    <message id="github.star_button">
        <source>Star on GitHub</source>
        <translation>GitHub でスターを付ける</translation>
    </message>
    <message id="github.never_show">
        <source>Don&apos;t show again</source>
        <translation>今後は表示しない</translation>
    </message>
    <message id="section.claudeai_title">
        <source>Claude.ai</source>
        <translation>Claude.ai</translation>
    </message>
    <message id="section.api_console_title">
        <source>API Console</source>
        <translation>API コンソール</translation>
    </message>
    <message id="section.cli_account_title">
        <source>CLI Account</source>
        <translation>CLI アカウント</translation>
    </message>
    <message id="section.appearance_title">
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message id="section.general_title">
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message id="section.identity_title">
        <source>Identity</source>
        <translation>ユーザー情報</translation>
    </message>
    <message id="section.history_title">
        <source>Usage History</source>
        <translation>使用履歴</translation>
    </message>
    <message id="section.app_settings_title">
        <source>App Settings</source>
        <translation>アプリの設定</translation>
    </message>
    <message id="section.manage_profiles_title">
        <source>Profiles</source>
        <translation>プロファイル</translation>
    </message>
    <message id="language.title">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="settings.claude_cli">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="section.shortcuts_title">
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message id="settings.updates">
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message id="section.mobile_app_title">
        <source>Mobile App</source>
        <translation>モバイルアプリ</translation>
    </message>
    <message id="section.popover_title">
        <source>Popover</source>
        <translation>ポップオーバー</translation>
    </message>
    <message id="section.debug_title">
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
    <message id="settings.about">
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message id="section.claudeai_desc">
        <source>Claude.ai session key and organization</source>
        <translation>Claude.ai のセッションキーと組織</translation>
    </message>
    <message id="section.api_console_desc">
        <source>Anthropic Console billing and API keys</source>
        <translation>Anthropic Console の請求と API キー</translation>
    </message>
    <message id="section.cli_account_desc">
        <source>Claude Code command-line account</source>
        <translation>Claude Code コマンドラインのアカウント</translation>
    </message>
    <message id="section.appearance_desc">
        <source>Tray icons and styles</source>
        <translation>通知領域のアイコンとスタイル</translation>
    </message>
    <message id="section.general_desc">
        <source>Refresh, notifications and daily budget</source>
        <translation>更新、通知、1 日の予算</translation>
    </message>
    <message id="section.identity_desc">
        <source>Your name and department for attribution</source>
        <translation>コストの割り当てに使う名前と部署</translation>
    </message>
    <message id="section.history_desc">
        <source>Usage history charts and export</source>
        <translation>使用履歴のグラフとエクスポート</translation>
    </message>
    <message id="section.app_settings_desc">
        <source>Launch at login, network extension and monitor</source>
        <translation>ログイン時の起動、ネットワーク拡張機能、モニター</translation>
    </message>
    <message id="section.manage_profiles_desc">
        <source>Create, switch and manage profiles</source>
        <translation>プロファイルの作成、切り替え、管理</translation>
    </message>
    <message id="language.subtitle">
        <source>Choose the app&apos;s language</source>
        <translation>アプリの言語を選択</translation>
    </message>
    <message id="settings.claude_cli.description">
        <source>Status line for the Claude Code command-line tool</source>
        <translation>Claude Code コマンドラインツールのステータスライン</translation>
    </message>
    <message id="section.shortcuts_desc">
        <source>Global keyboard shortcuts</source>
        <translation>グローバルキーボードショートカット</translation>
    </message>
    <message id="settings.updates.description">
        <source>Check for and install updates</source>
        <translation>アップデートの確認とインストール</translation>
    </message>
    <message id="section.mobile_app_desc">
        <source>Get Spendlark on your phone</source>
        <translation>スマートフォンで Spendlark を使う</translation>
    </message>
    <message id="section.popover_desc">
        <source>Popover time display and format</source>
        <translation>ポップオーバーの時間表示と形式</translation>
    </message>
    <message id="section.debug_desc">
        <source>Diagnostics, logs and maintenance</source>
        <translation>診断、ログ、メンテナンス</translation>
    </message>
    <message id="settings.about.description">
        <source>Version, contributors and links</source>
        <translation>バージョン、貢献者、リンク</translation>
    </message>
    <message id="sidebar.card.configured">
        <source>%1, configured</source>
        <translation>%1、設定済み</translation>
    </message>
    <message id="sidebar.card.missing">
        <source>%1, missing</source>
        <translation>%1、未設定</translation>
    </message>
    <message id="section.active_profile">
        <source>Active Profile</source>
        <translation>アクティブなプロファイル</translation>
    </message>
    <message id="section.credentials">
        <source>Credentials</source>
        <translation>認証情報</translation>
    </message>
    <message id="section.settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="section.app">
        <source>App</source>
        <translation>アプリ</translation>
    </message>
    <message id="settings.version_format">
        <source>v%1</source>
        <translation>v%1</translation>
    </message>
    <message id="common.quit">
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message id="shortcuts.recording">
        <source>Recording…</source>
        <translation>入力待ち…</translation>
    </message>
    <message id="shortcuts.record">
        <source>Record Shortcut</source>
        <translation>ショートカットを記録</translation>
    </message>
    <message id="shortcuts.clear">
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message id="shortcuts.field_name">
        <source>Shortcut: %1</source>
        <translation>ショートカット：%1</translation>
    </message>
    <message id="window.close">
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>アップデートを確認中…</translation>
    </message>
    <message id="update.window.available.title">
        <source>A new version of Spendlark is available</source>
        <translation>Spendlark の新しいバージョンがあります</translation>
    </message>
    <message id="update.window.available.detail">
        <source>Spendlark %1 is available. You have %2.</source>
        <translation>Spendlark %1 が利用可能です。現在のバージョンは %2 です。</translation>
    </message>
    <message id="update.window.downloading">
        <source>Downloading Spendlark %1…</source>
        <translation>Spendlark %1 をダウンロード中…</translation>
    </message>
    <message id="update.window.verifying">
        <source>Checking the update&apos;s signature…</source>
        <translation>アップデートの署名を確認中…</translation>
    </message>
    <message id="update.window.installing">
        <source>Installing Spendlark %1…</source>
        <translation>Spendlark %1 をインストール中…</translation>
    </message>
    <message id="update.window.installing.detail">
        <source>Enter your password if the system asks for it.</source>
        <translation>システムから求められたら、パスワードを入力してください。</translation>
    </message>
    <message id="update.window.relaunching">
        <source>Restarting Spendlark…</source>
        <translation>Spendlark を再起動中…</translation>
    </message>
    <message id="update.window.up_to_date.title">
        <source>You&apos;re up to date</source>
        <translation>最新の状態です</translation>
    </message>
    <message id="update.window.up_to_date.detail">
        <source>Spendlark %1 is the newest version available.</source>
        <translation>Spendlark %1 は利用可能な最新バージョンです。</translation>
    </message>
    <message id="update.window.failed.title">
        <source>Update failed</source>
        <translation>アップデートに失敗しました</translation>
    </message>
    <message id="update.window.title">
        <source>Software Update</source>
        <translation>ソフトウェアアップデート</translation>
    </message>
    <message id="update.window.install_and_relaunch">
        <source>Install and Relaunch</source>
        <translation>インストールして再起動</translation>
    </message>
    <message id="update.window.later">
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message id="update.window.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cert_health.detail.untrusted">
        <source>Your computer is waiting for you to trust Spendlark&apos;s certificate. Without it, Spendlark can&apos;t capture your AI telemetry.</source>
        <translation>このコンピューターでは Spendlark の証明書がまだ信頼されていません。信頼を承認しないと、Spendlark は AI テレメトリを収集できません。</translation>
    </message>
    <message id="cert_health.detail.missing">
        <source>Spendlark&apos;s security certificate is missing from this computer. Recreating it takes a few seconds.</source>
        <translation>このコンピューターに Spendlark のセキュリティ証明書がありません。再作成には数秒かかります。</translation>
    </message>
    <message id="cert_health.detail.key_unreadable">
        <source>Your keyring is locked, so Spendlark can&apos;t reach its certificate. Unlock your keyring, then try again.</source>
        <translation>キーリングがロックされているため、Spendlark は証明書にアクセスできません。キーリングのロックを解除してから、もう一度お試しください。</translation>
    </message>
    <message id="cert_health.hint.approve">
        <source>You may be asked for your keyring password.</source>
        <translation>キーリングのパスワードを求められることがあります。</translation>
    </message>
    <message id="cert_health.hint.key_unreadable">
        <source>You&apos;ll be asked for your keyring password, usually the same as your login password.</source>
        <translation>キーリングのパスワード（通常はログインパスワードと同じ）を求められます。</translation>
    </message>
    <message id="cert_health.button.untrusted">
        <source>Approve Certificate…</source>
        <translation>証明書を承認…</translation>
    </message>
    <message id="cert_health.button.missing">
        <source>Set Up Certificate…</source>
        <translation>証明書をセットアップ…</translation>
    </message>
    <message id="cert_health.button.key_unreadable">
        <source>Unlock Keyring…</source>
        <translation>キーリングのロックを解除…</translation>
    </message>
    <message id="cert_health.progress.untrusted">
        <source>Approving…</source>
        <translation>承認中…</translation>
    </message>
    <message id="cert_health.progress.missing">
        <source>Setting Up…</source>
        <translation>セットアップ中…</translation>
    </message>
    <message id="cert_health.progress.key_unreadable">
        <source>Unlocking…</source>
        <translation>ロック解除中…</translation>
    </message>
    <message id="cert_health.outcome.failed">
        <source>Setup couldn&apos;t finish: %1</source>
        <translation>セットアップを完了できませんでした：%1</translation>
    </message>
    <message id="cert_health.outcome.still_locked">
        <source>Your keyring is still locked. Unlock it when the password prompt appears, then try again.</source>
        <translation>キーリングはまだロックされています。パスワードの入力画面が表示されたらロックを解除して、もう一度お試しください。</translation>
    </message>
    <message id="cert_health.outcome.still_unhealthy">
        <source>Setup didn&apos;t take effect. Try restarting your computer, then contact your IT team if telemetry still isn&apos;t captured.</source>
        <translation>セットアップが反映されませんでした。コンピューターを再起動してみて、それでもテレメトリが収集されない場合は IT 担当者に問い合わせてください。</translation>
    </message>
    <message id="cert_health.outcome.deferred">
        <source>Your keyring is still locked, so setup couldn&apos;t finish. Unlock it and try again.</source>
        <translation>キーリングがまだロックされているため、セットアップを完了できませんでした。ロックを解除して、もう一度お試しください。</translation>
    </message>
    <message id="cert_health.title.broken">
        <source>AI telemetry isn&apos;t being captured</source>
        <translation>AI テレメトリが収集されていません</translation>
    </message>
    <message id="cert_health.title.resolved">
        <source>AI telemetry is being captured again</source>
        <translation>AI テレメトリの収集が再開されました</translation>
    </message>
    <message id="cert_health.outcome.recovered">
        <source>Restart your AI sessions (Claude Code, Cursor, and similar tools). If telemetry still isn&apos;t captured, restart your computer.</source>
        <translation>AI のセッション（Claude Code、Cursor などのツール）を再起動してください。それでもテレメトリが収集されない場合は、コンピューターを再起動してください。</translation>
    </message>
    <message id="popover.percent">
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message id="popover.a11y.level_safe">
        <source>on track</source>
        <translation>順調</translation>
    </message>
    <message id="popover.a11y.level_moderate">
        <source>running high</source>
        <translation>高め</translation>
    </message>
    <message id="popover.a11y.level_critical">
        <source>critical</source>
        <translation>危険</translation>
    </message>
    <message id="popover.a11y.no_figure">
        <source>%1, no figure</source>
        <translation>%1、値なし</translation>
    </message>
    <message id="popover.a11y.left">
        <source>%1, %2% left</source>
        <translation>%1、残り %2%</translation>
    </message>
    <message id="popover.a11y.used">
        <source>%1, %2% used</source>
        <translation>%1、%2% 使用</translation>
    </message>
    <message id="popover.spend.requests" numerus="yes">
        <source>%n request(s)</source>
        <translation>
            <numerusform>%n 件のリクエスト</numerusform>
        </translation>
    </message>
    <message id="popover.spend.this_month">
        <source>This month</source>
        <translation>今月</translation>
    </message>
    <message id="popover.spend.count">
        <source>%1x</source>
        <translation>%1 回</translation>
    </message>
    <message id="popover.spend.in">
        <source>In:</source>
        <translation>入力：</translation>
    </message>
    <message id="popover.spend.out">
        <source>Out:</source>
        <translation>出力：</translation>
    </message>
    <message id="popover.spend.cache">
        <source>Cache:</source>
        <translation>キャッシュ：</translation>
    </message>
    <message id="popover.spend.percent_of">
        <source>%1% of %2</source>
        <translation>%2 の %1%</translation>
    </message>
    <message id="menubar.resets_time">
        <source>Resets %1</source>
        <translation>%1 にリセット</translation>
    </message>
    <message id="menubar.resets_in">
        <source>Resets in %1</source>
        <translation>あと %1 でリセット</translation>
    </message>
    <message id="menubar.resets_both">
        <source>Resets in %1 (%2)</source>
        <translation>あと %1 でリセット（%2）</translation>
    </message>
    <message id="menubar.api_credits">
        <source>API Credits</source>
        <translation>API クレジット</translation>
    </message>
    <message id="menubar.anthropic_console">
        <source>Anthropic Console</source>
        <translation>Anthropic Console</translation>
    </message>
    <message id="popover.api_cost.title">
        <source>API Cost</source>
        <translation>API コスト</translation>
    </message>
    <message id="popover.api_cost.subtitle">
        <source>This Month</source>
        <translation>今月</translation>
    </message>
    <message id="popover.chatgpt.credits">
        <source>Credits</source>
        <translation>クレジット</translation>
    </message>
    <message id="popover.chatgpt.no_limit">
        <source>no spending limit set</source>
        <translation>支出上限なし</translation>
    </message>
    <message id="popover.chatgpt.remaining">
        <source>credits remaining</source>
        <translation>クレジット残高</translation>
    </message>
    <message id="popover.chatgpt.spend_limit_reached">
        <source>Workspace spend limit reached</source>
        <translation>ワークスペースの支出上限に達しました</translation>
    </message>
    <message id="popover.chatgpt.overage_reached">
        <source>Overage limit reached</source>
        <translation>超過利用の上限に達しました</translation>
    </message>
    <message id="popover.spend.days_title">
        <source>Day&apos;s Spend</source>
        <translation>1 日の支出</translation>
    </message>
    <message id="popover.spend.api_key_title">
        <source>API Key Spend</source>
        <translation>API キー別の支出</translation>
    </message>
    <message id="popover.spend.monthly_title">
        <source>Monthly Spend</source>
        <translation>月間支出</translation>
    </message>
    <message id="popover.spend.resets_monthly">
        <source>resets monthly</source>
        <translation>毎月リセット</translation>
    </message>
    <message id="popover.spend.enterprise_title">
        <source>Enterprise Spend</source>
        <translation>エンタープライズの支出</translation>
    </message>
    <message id="popover.spend.org_wide">
        <source>org-wide</source>
        <translation>組織全体</translation>
    </message>
    <message id="popover.spend.credit_balance">
        <source>Credit Balance</source>
        <translation>クレジット残高</translation>
    </message>
    <message id="menubar.session_usage">
        <source>Session Usage</source>
        <translation>セッション使用量</translation>
    </message>
    <message id="menubar.5_hour_window">
        <source>5-hour window</source>
        <translation>5 時間枠</translation>
    </message>
    <message id="menubar.weekly">
        <source>Weekly</source>
        <translation>週間</translation>
    </message>
    <message id="menubar.all_models">
        <source>All Models</source>
        <translation>全モデル</translation>
    </message>
    <message id="menubar.opus_usage">
        <source>Opus Usage</source>
        <translation>Opus 使用量</translation>
    </message>
    <message id="menubar.sonnet_usage">
        <source>Sonnet Usage</source>
        <translation>Sonnet 使用量</translation>
    </message>
    <message id="popover.chatgpt.session">
        <source>ChatGPT Session</source>
        <translation>ChatGPT セッション</translation>
    </message>
    <message id="popover.chatgpt.weekly">
        <source>ChatGPT Weekly</source>
        <translation>ChatGPT 週間</translation>
    </message>
    <message id="popover.api_cost.chart">
        <source>Cost per day</source>
        <translation>1 日あたりのコスト</translation>
    </message>
    <message id="popover.a11y.expanded">
        <source>expanded</source>
        <translation>展開</translation>
    </message>
    <message id="popover.a11y.collapsed">
        <source>collapsed</source>
        <translation>折りたたみ</translation>
    </message>
    <message id="popover.spend.active_keys">
        <source>Active Keys</source>
        <translation>使用中のキー</translation>
    </message>
    <message id="popover.dashboard">
        <source>Usage</source>
        <translation>使用量</translation>
    </message>
    <message id="popover.a11y.profile_switcher">
        <source>Profile: %1</source>
        <translation>プロファイル：%1</translation>
    </message>
    <message id="popover.manage_profiles">
        <source>Manage Profiles…</source>
        <translation>プロファイルを管理…</translation>
    </message>
    <message id="popover.header.refresh">
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message id="popover.header.settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="popover.a11y.service_status">
        <source>%1 status: %2</source>
        <translation>%1 の状態：%2</translation>
    </message>
    <message id="popover.cert.dismiss">
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message id="popover.a11y.viewed_profile">
        <source>Showing %1</source>
        <translation>%1 を表示中</translation>
    </message>
    <message id="popover.active">
        <source>Active</source>
        <translation>アクティブ</translation>
    </message>
    <message id="popover.empty_state.no_credentials.title">
        <source>No credentials yet</source>
        <translation>認証情報がまだありません</translation>
    </message>
    <message id="popover.empty_state.no_credentials.message">
        <source>Add a Claude session key, a Console key or a ChatGPT sign-in in Settings to see your usage here.</source>
        <translation>ここに使用量を表示するには、設定で Claude のセッションキー、Console キー、または ChatGPT のサインインを追加してください。</translation>
    </message>
    <message id="popover.banner.proxy_startup_failed">
        <source>The telemetry monitor failed to start. Open Settings for details.</source>
        <translation>テレメトリモニターを起動できませんでした。詳しくは設定を開いてください。</translation>
    </message>
    <message id="popover.banner.session_expired">
        <source>Session expired — reconnect in Settings</source>
        <translation>セッションの有効期限切れ — 設定で再接続してください</translation>
    </message>
    <message id="popover.banner.unreachable">
        <source>Can&apos;t reach Anthropic — will retry</source>
        <translation>Anthropic に接続できません — 再試行します</translation>
    </message>
    <message id="popover.banner.updated_ago" numerus="yes">
        <source>Last updated %n min ago</source>
        <translation>
            <numerusform>%n 分前に更新</numerusform>
        </translation>
    </message>
    <message id="popover.no_profile">
        <source>No Profile</source>
        <translation>プロファイルなし</translation>
    </message>
    <message id="popover.status.operational">
        <source>operational</source>
        <translation>正常稼働</translation>
    </message>
    <message id="popover.status.minor">
        <source>minor issues</source>
        <translation>軽微な問題</translation>
    </message>
    <message id="popover.status.major">
        <source>major outage</source>
        <translation>大規模な障害</translation>
    </message>
    <message id="popover.status.critical">
        <source>critical outage</source>
        <translation>重大な障害</translation>
    </message>
    <message id="popover.status.unknown">
        <source>status unknown</source>
        <translation>状態不明</translation>
    </message>
    <message id="popover.status.degraded">
        <source>degraded</source>
        <translation>性能低下</translation>
    </message>
    <message id="popover.status.downtime">
        <source>down</source>
        <translation>停止中</translation>
    </message>
    <message id="popover.status.maintenance">
        <source>under maintenance</source>
        <translation>メンテナンス中</translation>
    </message>
    <message id="popover.monitor.bypass_active">
        <source>Bypass active — telemetry paused</source>
        <translation>バイパス中 — テレメトリは一時停止中</translation>
    </message>
    <message id="popover.monitor.unhealthy">
        <source>Monitor unhealthy — failing open</source>
        <translation>モニター異常 — 通信をそのまま通過中</translation>
    </message>
    <message id="popover.monitor.foreign_interceptor">
        <source>A network extension is redirecting AI traffic — telemetry paused</source>
        <translation>他のネットワーク拡張機能が AI 通信をリダイレクトしています — テレメトリは一時停止中</translation>
    </message>
    <message id="popover.monitor.foreign_interceptor_help">
        <source>Another network extension is inspecting AI traffic ahead of Spendlark, so telemetry is paused. Ask your administrator to order Spendlark ahead of it through your organisation&apos;s policy, or contact Spendlark support.</source>
        <translation>他のネットワーク拡張機能が Spendlark より先に AI 通信を検査しているため、テレメトリは一時停止しています。組織のポリシーで Spendlark をその拡張機能より前に配置するよう管理者に依頼するか、Spendlark のサポートに問い合わせてください。</translation>
    </message>
    <message id="popover.monitor.healthy">
        <source>Monitor healthy</source>
        <translation>モニター正常</translation>
    </message>
    <message id="popover.monitor.checking">
        <source>Checking monitor…</source>
        <translation>モニターを確認中…</translation>
    </message>
    <message id="popover.bypass.resume">
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message id="popover.bypass.bypass">
        <source>Bypass</source>
        <translation>バイパス</translation>
    </message>
    <message id="popover.bypass.resume_help">
        <source>Resume telemetry collection</source>
        <translation>テレメトリの収集を再開</translation>
    </message>
    <message id="popover.bypass.pause_help">
        <source>Pause telemetry — pass all traffic through directly</source>
        <translation>テレメトリを一時停止 — すべての通信をそのまま通過させる</translation>
    </message>
    <message id="app.name">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="about.version">
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message id="about.check_updates">
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message id="about.links">
        <source>Links</source>
        <translation>リンク</translation>
    </message>
    <message id="about.star_github">
        <source>Star on GitHub</source>
        <translation>GitHub でスターを付ける</translation>
    </message>
    <message id="about.report_issue">
        <source>Report an Issue</source>
        <translation>問題を報告</translation>
    </message>
    <message id="about.send_feedback">
        <source>Send Feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message id="about.run_setup_wizard">
        <source>Run Setup Wizard</source>
        <translation>セットアップウィザードを実行</translation>
    </message>
    <message id="about.reset_app_data">
        <source>Reset App Data</source>
        <translation>アプリのデータをリセット</translation>
    </message>
    <message id="about.contributors">
        <source>Contributors (%1)</source>
        <translation>貢献者（%1）</translation>
    </message>
    <message id="about.contributors_loading">
        <source>Loading contributors…</source>
        <translation>貢献者を読み込み中…</translation>
    </message>
    <message id="about.contributors_failed">
        <source>Could not load contributors.</source>
        <translation>貢献者を読み込めませんでした。</translation>
    </message>
    <message id="common.retry">
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message id="about.reset_confirm">
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message id="about.reset_confirmation_title">
        <source>Reset all app data?</source>
        <translation>アプリのデータをすべてリセットしますか？</translation>
    </message>
    <message id="about.reset_confirmation_message">
        <source>All settings and profiles are removed and Spendlark quits. Saved keys in the keyring are kept.</source>
        <translation>すべての設定とプロファイルが削除され、Spendlark は終了します。キーリングに保存されたキーは残ります。</translation>
    </message>
    <message id="settings.managed_note">
        <source>This setting is managed by your organization and cannot be changed.</source>
        <translation>この設定は組織によって管理されており、変更できません。</translation>
    </message>
    <message id="appsettings.healthy">
        <source>Healthy</source>
        <translation>正常</translation>
    </message>
    <message id="appsettings.unhealthy" numerus="yes">
        <source>Unhealthy (%n failure(s))</source>
        <translation>
            <numerusform>異常（%n 回失敗）</numerusform>
        </translation>
    </message>
    <message id="appsettings.last_seen">
        <source>Last seen: %1</source>
        <translation>最終確認：%1</translation>
    </message>
    <message id="appsettings.enabled_by_installer">
        <source>Enabled by installer</source>
        <translation>インストーラーで有効化済み</translation>
    </message>
    <message id="general.launch_at_login">
        <source>Launch at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message id="general.launch_at_login.description">
        <source>Start Spendlark when you log in</source>
        <translation>ログイン時に Spendlark を起動します</translation>
    </message>
    <message id="appsettings.launch_failed">
        <source>Failed to set Launch at Login</source>
        <translation>「ログイン時に起動」を設定できませんでした</translation>
    </message>
    <message id="appsettings.install_extension">
        <source>Install Network Extension</source>
        <translation>ネットワーク拡張機能をインストール</translation>
    </message>
    <message id="appsettings.extension_approval">
        <source>Approve the administrator password prompt to finish installing the extension.</source>
        <translation>拡張機能のインストールを完了するには、管理者パスワードの確認画面で承認してください。</translation>
    </message>
    <message id="appsettings.retry">
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message id="appsettings.extension_failed">
        <source>Extension failed to load. Check its service with: systemctl status com.spendlark.Proxy.network-extension@%1.service</source>
        <translation>拡張機能を読み込めませんでした。次のコマンドでサービスを確認してください：systemctl status com.spendlark.Proxy.network-extension@%1.service</translation>
    </message>
    <message id="general.watchdog_inactive">
        <source>The monitor is not being watched yet.</source>
        <translation>モニターはまだ監視されていません。</translation>
    </message>
    <message id="error.generic">
        <source>Error: %1</source>
        <translation>エラー：%1</translation>
    </message>
    <message id="claudecode.preview_no_components">
        <source>No components selected</source>
        <translation>項目が選択されていません</translation>
    </message>
    <message id="claudecode.error_no_components">
        <source>Select at least one component to show.</source>
        <translation>表示する項目を 1 つ以上選択してください。</translation>
    </message>
    <message id="claudecode.error_no_sessionkey">
        <source>The active profile needs a valid Claude session key.</source>
        <translation>アクティブなプロファイルに有効な Claude のセッションキーが必要です。</translation>
    </message>
    <message id="claudecode.success_applied">
        <source>Status line applied. Restart Claude Code to see it.</source>
        <translation>ステータスラインを適用しました。表示するには Claude Code を再起動してください。</translation>
    </message>
    <message id="claudecode.success_disabled">
        <source>Status line turned off.</source>
        <translation>ステータスラインをオフにしました。</translation>
    </message>
    <message id="claudecode.title">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="claudecode.subtitle">
        <source>Show your usage in the Claude Code status line</source>
        <translation>Claude Code のステータスラインに使用量を表示</translation>
    </message>
    <message id="claudecode.preview_label">
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message id="ui.updates_realtime">
        <source>Updates in real time</source>
        <translation>リアルタイムで更新</translation>
    </message>
    <message id="claudecode.preview_description">
        <source>A sample of what Claude Code will show with these components.</source>
        <translation>これらの項目で Claude Code に表示される内容の例です。</translation>
    </message>
    <message id="claudecode.component_directory">
        <source>Directory</source>
        <translation>ディレクトリ</translation>
    </message>
    <message id="claudecode.component_branch">
        <source>Git branch</source>
        <translation>Git ブランチ</translation>
    </message>
    <message id="claudecode.component_model">
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message id="claudecode.component_profile">
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message id="claudecode.component_context">
        <source>Context window</source>
        <translation>コンテキスト</translation>
    </message>
    <message id="claudecode.component_context_tokens">
        <source>As tokens</source>
        <translation>トークン数で表示</translation>
    </message>
    <message id="claudecode.context_info">
        <source>Show the context fill as a token count instead of a percentage</source>
        <translation>コンテキストの使用量を割合ではなくトークン数で表示します</translation>
    </message>
    <message id="claudecode.component_usage">
        <source>Usage</source>
        <translation>使用量</translation>
    </message>
    <message id="claudecode.component_progressbar">
        <source>Progress bar</source>
        <translation>プログレスバー</translation>
    </message>
    <message id="claudecode.component_resettime">
        <source>Reset time</source>
        <translation>リセット時刻</translation>
    </message>
    <message id="claudecode.button_apply">
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message id="claudecode.button_reset">
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message id="claudecode.requirement_sessionkey">
        <source>Requires a Claude session key in the active profile.</source>
        <translation>アクティブなプロファイルに Claude のセッションキーが必要です。</translation>
    </message>
    <message id="claudecode.requirement_restart">
        <source>Restart Claude Code after applying.</source>
        <translation>適用後に Claude Code を再起動してください。</translation>
    </message>
    <message id="ui.display_components">
        <source>Display components</source>
        <translation>表示する項目</translation>
    </message>
    <message id="language.select_language">
        <source>Select language</source>
        <translation>言語を選択</translation>
    </message>
    <message id="general.language.restart_note">
        <source>The new language applies after Spendlark restarts.</source>
        <translation>新しい言語は Spendlark の再起動後に適用されます。</translation>
    </message>
    <message id="language.restart_now">
        <source>Restart Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message id="language.restart_later">
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message id="language.restart_required">
        <source>Restart required</source>
        <translation>再起動が必要です</translation>
    </message>
    <message id="language.restart_message">
        <source>Spendlark needs to restart to use the new language.</source>
        <translation>新しい言語を使うには、Spendlark を再起動する必要があります。</translation>
    </message>
    <message id="mobile.title">
        <source>Mobile App</source>
        <translation>モバイルアプリ</translation>
    </message>
    <message id="mobile.subtitle">
        <source>Spendlark on your phone</source>
        <translation>スマートフォン版 Spendlark</translation>
    </message>
    <message id="mobile.coming_soon_badge">
        <source>COMING SOON</source>
        <translation>近日公開</translation>
    </message>
    <message id="mobile.notified">
        <source>You&apos;re on the list</source>
        <translation>お知らせリストに登録しました</translation>
    </message>
    <message id="mobile.notified_desc">
        <source>We&apos;ll let you know when the mobile app is available.</source>
        <translation>モバイルアプリが利用可能になったらお知らせします。</translation>
    </message>
    <message id="mobile.cta_message">
        <source>Want to check your usage from your phone? Tell us you&apos;re interested.</source>
        <translation>スマートフォンで使用量を確認したい方は、ぜひ関心をお知らせください。</translation>
    </message>
    <message id="mobile.privacy_note">
        <source>No personal data is sent: only that someone is interested.</source>
        <translation>個人データは送信されません。送信されるのは、関心を持つ人がいるという情報だけです。</translation>
    </message>
    <message id="mobile.submitting">
        <source>Submitting…</source>
        <translation>送信中…</translation>
    </message>
    <message id="mobile.notify_me">
        <source>Notify Me</source>
        <translation>通知を受け取る</translation>
    </message>
    <message id="mobile.error_title">
        <source>Something went wrong</source>
        <translation>問題が発生しました</translation>
    </message>
    <message id="mobile.error_message">
        <source>Your interest could not be registered. Please try again later.</source>
        <translation>登録できませんでした。後でもう一度お試しください。</translation>
    </message>
    <message id="common.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="popover.title">
        <source>Popover</source>
        <translation>ポップオーバー</translation>
    </message>
    <message id="popover.subtitle">
        <source>How the tray popover shows times</source>
        <translation>通知領域のポップオーバーでの時間の表示方法</translation>
    </message>
    <message id="popover.time_display_reset">
        <source>Reset time</source>
        <translation>リセット時刻</translation>
    </message>
    <message id="popover.time_display_remaining">
        <source>Time remaining</source>
        <translation>残り時間</translation>
    </message>
    <message id="popover.time_display_both">
        <source>Both</source>
        <translation>両方</translation>
    </message>
    <message id="popover.time_display">
        <source>Time display</source>
        <translation>時間表示</translation>
    </message>
    <message id="popover.time_display_desc">
        <source>Show when each usage window resets, how long until it does, or both.</source>
        <translation>各使用枠がリセットされる時刻、リセットまでの残り時間、またはその両方を表示します。</translation>
    </message>
    <message id="popover.time_format_system">
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message id="popover.time_format_12h">
        <source>12-hour</source>
        <translation>12 時間制</translation>
    </message>
    <message id="popover.time_format_24h">
        <source>24-hour</source>
        <translation>24 時間制</translation>
    </message>
    <message id="popover.time_format">
        <source>Time format</source>
        <translation>時刻の形式</translation>
    </message>
    <message id="popover.time_format_desc">
        <source>Show times on a 12-hour or 24-hour clock, or as the system is set.</source>
        <translation>時刻を 12 時間制か 24 時間制、またはシステムの設定に従って表示します。</translation>
    </message>
    <message id="shortcuts.toggle_popover">
        <source>Open popover</source>
        <translation>ポップオーバーを開く</translation>
    </message>
    <message id="shortcuts.toggle_popover_desc">
        <source>Show or hide the usage popover</source>
        <translation>使用量のポップオーバーを表示または非表示にします</translation>
    </message>
    <message id="shortcuts.refresh">
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message id="shortcuts.refresh_desc">
        <source>Fetch usage now</source>
        <translation>今すぐ使用量を取得します</translation>
    </message>
    <message id="shortcuts.open_settings">
        <source>Open settings</source>
        <translation>設定を開く</translation>
    </message>
    <message id="shortcuts.open_settings_desc">
        <source>Open this settings window</source>
        <translation>この設定ウィンドウを開きます</translation>
    </message>
    <message id="shortcuts.next_profile">
        <source>Next profile</source>
        <translation>次のプロファイル</translation>
    </message>
    <message id="shortcuts.next_profile_desc">
        <source>Switch to the next profile</source>
        <translation>次のプロファイルに切り替えます</translation>
    </message>
    <message id="shortcuts.title">
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message id="shortcuts.subtitle">
        <source>Global shortcuts that work from any application</source>
        <translation>どのアプリケーションからでも使えるグローバルショートカット</translation>
    </message>
    <message id="shortcuts.in_use">
        <source>In use by another application</source>
        <translation>別のアプリケーションが使用中</translation>
    </message>
    <message id="shortcuts.info_title">
        <source>Shortcuts work everywhere</source>
        <translation>ショートカットはどこでも使えます</translation>
    </message>
    <message id="shortcuts.info_desc">
        <source>Click a field and press a key with Control, Alt, Shift or Super. Press Escape to cancel.</source>
        <translation>フィールドをクリックし、Control、Alt、Shift、Super のいずれかと一緒にキーを押してください。キャンセルするには Escape を押します。</translation>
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
            <numerusform>%n か月前</numerusform>
        </translation>
    </message>
    <message id="updates.ago_weeks" numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>%n 週間前</numerusform>
        </translation>
    </message>
    <message id="updates.ago_days" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
    <message id="updates.ago_hours" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n 時間前</numerusform>
        </translation>
    </message>
    <message id="updates.ago_minutes" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n 分前</numerusform>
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
        <translation>未確認</translation>
    </message>
    <message id="updates.auto_check_explanation">
        <source>Periodically check for new versions in the background. You can still use &quot;Check for Updates&quot; below to check manually at any time.</source>
        <translation>バックグラウンドで定期的に新しいバージョンを確認します。下の「アップデートを確認」を使えば、いつでも手動で確認できます。</translation>
    </message>
    <message id="updates.checks_off_explanation">
        <source>Your organization has turned off update checks. Updates are installed centrally by IT.</source>
        <translation>組織によってアップデートの確認はオフにされています。アップデートは IT 部門が一括でインストールします。</translation>
    </message>
    <message id="settings.updates.title">
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message id="updates.version_info">
        <source>Version information</source>
        <translation>バージョン情報</translation>
    </message>
    <message id="settings.updates.current_version">
        <source>Current version</source>
        <translation>現在のバージョン</translation>
    </message>
    <message id="settings.updates.last_check">
        <source>Last checked</source>
        <translation>最終確認</translation>
    </message>
    <message id="updates.update_preferences">
        <source>Update preferences</source>
        <translation>アップデートの設定</translation>
    </message>
    <message id="updates.auto_check">
        <source>Automatically check for updates</source>
        <translation>アップデートを自動的に確認</translation>
    </message>
    <message id="settings.updates.check_now">
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message id="wizard.enter_key">
        <source>Enter key</source>
        <translation>キーを入力</translation>
    </message>
    <message id="wizard.select_org">
        <source>Select organization</source>
        <translation>組織を選択</translation>
    </message>
    <message id="wizard.confirm">
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message id="Sign in to extract your session key automatically.">
        <source>Sign in to extract your session key automatically.</source>
        <translation>サインインすると、セッションキーが自動的に取得されます。</translation>
    </message>
    <message id="Sign in to Anthropic Console">
        <source>Sign in to Anthropic Console</source>
        <translation>Anthropic Console にサインイン</translation>
    </message>
    <message id="api.label_api_session_key">
        <source>Console session key</source>
        <translation>Console のセッションキー</translation>
    </message>
    <message id="api.placeholder_api_session_key">
        <source>Paste your Console session key</source>
        <translation>Console のセッションキーを貼り付け</translation>
    </message>
    <message id="api.help_api_session_key">
        <source>Copy the sessionKey cookie from your browser while signed in to the Anthropic Console.</source>
        <translation>Anthropic Console にサインインした状態で、ブラウザーから sessionKey Cookie をコピーしてください。</translation>
    </message>
    <message id="Advanced: Manual Session Key">
        <source>Advanced: Manual Session Key</source>
        <translation>詳細：セッションキーを手動で入力</translation>
    </message>
    <message id="wizard.fetching">
        <source>Fetching…</source>
        <translation>取得中…</translation>
    </message>
    <message id="wizard.fetch_organizations">
        <source>Fetch organizations</source>
        <translation>組織を取得</translation>
    </message>
    <message id="wizard.select_organization">
        <source>Select organization</source>
        <translation>組織を選択</translation>
    </message>
    <message id="wizard.choose_organization">
        <source>Choose the organization whose usage this profile shows.</source>
        <translation>このプロファイルで使用量を表示する組織を選んでください。</translation>
    </message>
    <message id="common.back">
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message id="common.next">
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message id="wizard.review_config">
        <source>Review configuration</source>
        <translation>設定内容の確認</translation>
    </message>
    <message id="wizard.confirm_settings">
        <source>Check what will be saved for this profile.</source>
        <translation>このプロファイルに保存される内容を確認してください。</translation>
    </message>
    <message id="wizard.api_session_key">
        <source>Console session key</source>
        <translation>Console のセッションキー</translation>
    </message>
    <message id="wizard.organization">
        <source>Organization</source>
        <translation>組織</translation>
    </message>
    <message id="wizard.api_key_will_update">
        <source>Saving replaces the Console key stored for this profile.</source>
        <translation>保存すると、このプロファイルに保存されている Console キーが置き換えられます。</translation>
    </message>
    <message id="wizard.saving">
        <source>Saving…</source>
        <translation>保存中…</translation>
    </message>
    <message id="wizard.save_configuration">
        <source>Save configuration</source>
        <translation>設定を保存</translation>
    </message>
    <message id="api.title">
        <source>API Console</source>
        <translation>API コンソール</translation>
    </message>
    <message id="api.subtitle">
        <source>Track Anthropic Console billing for this profile with a Console session key.</source>
        <translation>Console のセッションキーを使って、このプロファイルの Anthropic Console の請求を追跡します。</translation>
    </message>
    <message id="common.remove">
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message id="general.connected">
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message id="general.not_connected">
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message id="Session expired">
        <source>Session expired</source>
        <translation>セッションの有効期限切れ</translation>
    </message>
    <message id="Expires soon">
        <source>Expires soon</source>
        <translation>まもなく期限切れ</translation>
    </message>
    <message id="Expires ">
        <source>Expires %1</source>
        <translation>有効期限：%1</translation>
    </message>
    <message id="About ChatGPT sign-in">
        <source>About ChatGPT sign-in</source>
        <translation>ChatGPT のサインインについて</translation>
    </message>
    <message id="Connected">
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message id="Not connected">
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message id="Waiting for your browser…">
        <source>Waiting for your browser…</source>
        <translation>ブラウザーを待機中…</translation>
    </message>
    <message id="Sign in again">
        <source>Sign in again</source>
        <translation>再度サインイン</translation>
    </message>
    <message id="Sign in with ChatGPT">
        <source>Sign in with ChatGPT</source>
        <translation>ChatGPT でサインイン</translation>
    </message>
    <message id="Sign out">
        <source>Sign out</source>
        <translation>サインアウト</translation>
    </message>
    <message id="cli.title">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="cli.subtitle">
        <source>Use the Claude Code command-line tool&apos;s sign-in for this profile.</source>
        <translation>このプロファイルで Claude Code コマンドラインツールのサインインを使用します。</translation>
    </message>
    <message id="cli.synced">
        <source>Synced</source>
        <translation>同期済み</translation>
    </message>
    <message id="cli.not_synced">
        <source>Not synced</source>
        <translation>未同期</translation>
    </message>
    <message id="cli.access_token">
        <source>Access token</source>
        <translation>アクセストークン</translation>
    </message>
    <message id="cli.subscription">
        <source>Subscription</source>
        <translation>サブスクリプション</translation>
    </message>
    <message id="cli.scopes">
        <source>Scopes</source>
        <translation>スコープ</translation>
    </message>
    <message id="cli.sync_instructions">
        <source>Sign in with the claude command-line tool first, then sync its account here.</source>
        <translation>先に claude コマンドラインツールでサインインしてから、ここでそのアカウントを同期してください。</translation>
    </message>
    <message id="cli.resync">
        <source>Re-sync</source>
        <translation>再同期</translation>
    </message>
    <message id="cli.sync_from_code">
        <source>Sync from Claude Code</source>
        <translation>Claude Code から同期</translation>
    </message>
    <message id="cli.account_details">
        <source>Account details</source>
        <translation>アカウントの詳細</translation>
    </message>
    <message id="cli.credentials_synced">
        <source>The Claude Code sign-in is saved in this profile.</source>
        <translation>Claude Code のサインイン情報はこのプロファイルに保存されています。</translation>
    </message>
    <message id="cli.no_credentials">
        <source>No Claude Code sign-in is saved in this profile.</source>
        <translation>このプロファイルには Claude Code のサインイン情報が保存されていません。</translation>
    </message>
    <message id="cli.about_title">
        <source>About Claude Code sync</source>
        <translation>Claude Code の同期について</translation>
    </message>
    <message id="cli.benefits">
        <source>Benefits</source>
        <translation>メリット</translation>
    </message>
    <message id="cli.benefit_1">
        <source>Usage is read with the tool&apos;s own sign-in, no session key needed.</source>
        <translation>ツール自身のサインインで使用量を読み取るため、セッションキーは不要です。</translation>
    </message>
    <message id="cli.benefit_2">
        <source>Switching to this profile gives the tool this account again.</source>
        <translation>このプロファイルに切り替えると、ツールで再びこのアカウントが使われます。</translation>
    </message>
    <message id="cli.benefit_3">
        <source>Each profile keeps its own copy of the sign-in.</source>
        <translation>各プロファイルがサインイン情報のコピーを個別に保持します。</translation>
    </message>
    <message id="cli.tracking_note">
        <source>Usage of the tool&apos;s own sessions is tracked only while its sign-in is current.</source>
        <translation>ツール自身のセッションの使用量は、そのサインインが有効な間だけ追跡されます。</translation>
    </message>
    <message id="personal.configuration_title">
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message id="setup.step.enter_session_key">
        <source>Enter session key</source>
        <translation>セッションキーを入力</translation>
    </message>
    <message id="personal.signin_sheet_title">
        <source>Sign in to Claude</source>
        <translation>Claude にサインイン</translation>
    </message>
    <message id="personal.signin_description">
        <source>Sign in to Claude and your session key is picked up for you.</source>
        <translation>Claude にサインインすると、セッションキーが自動的に取得されます。</translation>
    </message>
    <message id="personal.signin_button">
        <source>Sign in to Claude</source>
        <translation>Claude にサインイン</translation>
    </message>
    <message id="personal.label_session_key">
        <source>Session key</source>
        <translation>セッションキー</translation>
    </message>
    <message id="personal.help_session_key">
        <source>Copy the sessionKey cookie from your browser while signed in to Claude.</source>
        <translation>Claude にサインインした状態で、ブラウザーから sessionKey Cookie をコピーしてください。</translation>
    </message>
    <message id="personal.advanced_manual_key">
        <source>Advanced: enter a session key by hand</source>
        <translation>詳細：セッションキーを手動で入力</translation>
    </message>
    <message id="wizard.testing">
        <source>Testing…</source>
        <translation>テスト中…</translation>
    </message>
    <message id="wizard.test_connection">
        <source>Test connection</source>
        <translation>接続をテスト</translation>
    </message>
    <message id="wizard.session_key">
        <source>Session key</source>
        <translation>セッションキー</translation>
    </message>
    <message id="wizard.key_will_update">
        <source>Saving replaces the session key stored for this profile.</source>
        <translation>保存すると、このプロファイルに保存されているセッションキーが置き換えられます。</translation>
    </message>
    <message id="personal.title">
        <source>Claude.ai</source>
        <translation>Claude.ai</translation>
    </message>
    <message id="personal.subtitle">
        <source>Connect this profile to your Claude account to track its usage limits.</source>
        <translation>このプロファイルを Claude アカウントに接続して、使用量の上限を追跡します。</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="Key configured">
        <source>Key configured</source>
        <translation>キー設定済み</translation>
    </message>
    <message id="Paste your API key">
        <source>Paste your API key</source>
        <translation>API キーを貼り付け</translation>
    </message>
    <message id="Managed by your organization — provisioned via MDM and can&apos;t be changed here.">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>組織によって管理されています — 組織のポリシーで設定されており、ここでは変更できません。</translation>
    </message>
    <message id="Save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="No telemetry events recorded yet.">
        <source>No telemetry events recorded yet.</source>
        <translation>テレメトリイベントはまだ記録されていません。</translation>
    </message>
    <message id="No API key configured — events are queuing locally.">
        <source>No API key configured — events are queuing locally.</source>
        <translation>API キーが設定されていません — イベントはローカルのキューに溜まっています。</translation>
    </message>
    <message id="gateway.secrets.empty_hint">
        <source>Add a &quot;${secret:NAME}&quot; placeholder to a gateway-rewrite rule&apos;s headers to see it listed here.</source>
        <translation>ゲートウェイ書き換えルールのヘッダーに「${secret:NAME}」プレースホルダーを追加すると、ここに表示されます。</translation>
    </message>
    <message id="gateway.secrets.paste_value">
        <source>Paste value</source>
        <translation>値を貼り付け</translation>
    </message>
    <message id="gateway.secrets.managed_note">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>組織によって管理されています — 組織のポリシーで設定されており、ここでは変更できません。</translation>
    </message>
    <message id="gateway.secrets.save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="gateway.secrets.delete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="gateway.editor.title_edit">
        <source>Edit Rewrite Rule</source>
        <translation>書き換えルールを編集</translation>
    </message>
    <message id="gateway.editor.title_add">
        <source>Add Rewrite Rule</source>
        <translation>書き換えルールを追加</translation>
    </message>
    <message id="gateway.editor.add_header">
        <source>Add header</source>
        <translation>ヘッダーを追加</translation>
    </message>
    <message id="gateway.editor.add_header_to_remove">
        <source>Add header to remove</source>
        <translation>削除するヘッダーを追加</translation>
    </message>
    <message id="gateway.editor.on_error_passthrough">
        <source>Passthrough</source>
        <translation>パススルー</translation>
    </message>
    <message id="gateway.editor.on_error_fail">
        <source>Fail</source>
        <translation>失敗</translation>
    </message>
    <message id="gateway.editor.on_error_note">
        <source>Passthrough sends the request to the original provider if the destination is unreachable. Fail returns an error to the client instead.</source>
        <translation>「パススルー」は、転送先に到達できない場合にリクエストを元のプロバイダーへ送ります。「失敗」は代わりにクライアントへエラーを返します。</translation>
    </message>
    <message id="gateway.editor.cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="gateway.editor.save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="gateway.editor.header_name">
        <source>Header name</source>
        <translation>ヘッダー名</translation>
    </message>
    <message id="gateway.editor.equals">
        <source>=</source>
        <translation>=</translation>
    </message>
    <message id="gateway.editor.header_value">
        <source>Value (e.g. &quot;${secret:NAME}&quot;)</source>
        <translation>値（例：&quot;${secret:NAME}&quot;）</translation>
    </message>
    <message id="gateway.rules.toggle_caption_empty">
        <source>Add at least one rule to enable redirection.</source>
        <translation>リダイレクトを有効にするには、ルールを 1 つ以上追加してください。</translation>
    </message>
    <message id="gateway.rules.toggle_caption">
        <source>Off keeps your rules but sends AI traffic to its provider unchanged.</source>
        <translation>オフにするとルールは保持されますが、AI 通信は変更されずにそのままプロバイダーへ送られます。</translation>
    </message>
    <message id="gateway.rules.status_pending">
        <source>Changes pending — activate to apply</source>
        <translation>未適用の変更があります — 有効化すると適用されます</translation>
    </message>
    <message id="gateway.rules.status_current">
        <source>Running monitor is up to date</source>
        <translation>実行中のモニターは最新の状態です</translation>
    </message>
    <message id="gateway.rules.edit_rule">
        <source>Edit rule</source>
        <translation>ルールを編集</translation>
    </message>
    <message id="gateway.rules.delete_rule">
        <source>Delete rule</source>
        <translation>ルールを削除</translation>
    </message>
    <message id="gateway.rules.enable">
        <source>Enable gateway rewrite</source>
        <translation>ゲートウェイの書き換えを有効化</translation>
    </message>
    <message id="gateway.rules.empty_hint">
        <source>Add a rule to redirect matching traffic to a gateway you control.</source>
        <translation>ルールを追加すると、一致する通信を管理下のゲートウェイへリダイレクトできます。</translation>
    </message>
    <message id="gateway.rules.managed_note">
        <source>Your organization has pushed a gateway-rewrite policy. It takes precedence over any rules you&apos;ve added locally; your local rules are kept and apply again automatically if the policy is removed.</source>
        <translation>組織がゲートウェイ書き換えのポリシーを配布しています。このポリシーはローカルで追加したルールより優先されます。ローカルのルールは保持され、ポリシーが削除されると自動的に再び適用されます。</translation>
    </message>
    <message id="appearance.multiprofile_locked_title">
        <source>Multi-profile display is on</source>
        <translation>複数プロファイル表示がオンです</translation>
    </message>
    <message id="appearance.multiprofile_locked_description">
        <source>The tray shows every selected profile, so these settings of the active profile do not apply. Change the multi-profile options on the Profiles page.</source>
        <translation>通知領域には選択したすべてのプロファイルが表示されるため、アクティブなプロファイルのこれらの設定は適用されません。複数プロファイルのオプションは「プロファイル」ページで変更してください。</translation>
    </message>
    <message id="appearance.disable_multiprofile">
        <source>Switch to single profile</source>
        <translation>単一プロファイルに切り替え</translation>
    </message>
    <message id="appearance.title">
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message id="appearance.subtitle">
        <source>How the active profile shows in the tray</source>
        <translation>通知領域でのアクティブなプロファイルの表示方法</translation>
    </message>
    <message id="appearance.monochrome_title">
        <source>Monochrome</source>
        <translation>モノクロ</translation>
    </message>
    <message id="appearance.monochrome_description">
        <source>Draw the icons in the panel&apos;s text colour.</source>
        <translation>アイコンをパネルの文字色で描画します。</translation>
    </message>
    <message id="appearance.show_labels_title">
        <source>Show labels</source>
        <translation>ラベルを表示</translation>
    </message>
    <message id="appearance.show_labels_description">
        <source>Name each metric beside its icon.</source>
        <translation>各指標の名前をアイコンの横に表示します。</translation>
    </message>
    <message id="appearance.show_remaining_title">
        <source>Show remaining</source>
        <translation>残量を表示</translation>
    </message>
    <message id="appearance.show_remaining_description">
        <source>Show what is left instead of what is used.</source>
        <translation>使用量の代わりに残量を表示します。</translation>
    </message>
    <message id="appearance.show_time_marker_title">
        <source>Show time marker</source>
        <translation>時間マーカーを表示</translation>
    </message>
    <message id="appearance.show_time_marker_description">
        <source>Mark how much of the current window has passed.</source>
        <translation>現在の枠の経過時間の割合を示します。</translation>
    </message>
    <message id="appearance.pace_coloring_title">
        <source>Pace colouring</source>
        <translation>ペースで色分け</translation>
    </message>
    <message id="appearance.pace_coloring_description">
        <source>Colour usage by whether it runs ahead of the time passed.</source>
        <translation>使用量が経過時間より先行しているかどうかで色分けします。</translation>
    </message>
    <message id="appearance.global_settings">
        <source>Global Settings</source>
        <translation>全体の設定</translation>
    </message>
    <message id="appearance.global_subtitle">
        <source>Apply to every status item of this profile</source>
        <translation>このプロファイルのすべてのステータス項目に適用</translation>
    </message>
    <message id="appearance.all_metrics_off_title">
        <source>All metrics are off</source>
        <translation>すべての指標がオフです</translation>
    </message>
    <message id="appearance.all_metrics_off_description">
        <source>The tray shows the app&apos;s logo until you turn a metric on.</source>
        <translation>指標をオンにするまで、通知領域にはアプリのロゴが表示されます。</translation>
    </message>
    <message id="appearance.menu_bar_metrics">
        <source>Tray Metrics</source>
        <translation>通知領域の指標</translation>
    </message>
    <message id="appearance.metrics_subtitle">
        <source>One status item per metric that is on</source>
        <translation>オンにした指標ごとにステータス項目を 1 つ表示</translation>
    </message>
    <message id="history.chart.session_usage">
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message id="history.chart.weekly_usage">
        <source>Weekly</source>
        <translation>週間</translation>
    </message>
    <message id="history.chart.usage_overview">
        <source>Usage Overview</source>
        <translation>使用量の概要</translation>
    </message>
    <message id="history.chart.no_data">
        <source>No data for this period</source>
        <translation>この期間のデータはありません</translation>
    </message>
    <message id="history.chart.now">
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message id="Managed by your organization — set via MDM and can&apos;t be changed here.">
        <source>Managed by your organization — set by its policy file and can&apos;t be changed here.</source>
        <translation>組織によって管理されています — 組織のポリシーファイルで設定されており、ここでは変更できません。</translation>
    </message>
    <message id="Relaunch required">
        <source>Relaunch required</source>
        <translation>再起動が必要です</translation>
    </message>
    <message id="Quit and reopen Spendlark (or log out and back in) for this change to take effect.">
        <source>Quit and reopen Spendlark (or log out and back in) for this change to take effect.</source>
        <translation>この変更を反映するには、Spendlark を終了してから再度開いてください（またはログアウトして再ログインしてください）。</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Default limit:">
        <source>Default limit:</source>
        <translation>既定の上限：</translation>
    </message>
    <message id="e.g. 50">
        <source>e.g. 50</source>
        <translation>例：50</translation>
    </message>
    <message id="Clear">
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message id="Per-Key Overrides">
        <source>Per-Key Overrides</source>
        <translation>キーごとの上書き</translation>
    </message>
    <message id="Override the default budget for specific API keys discovered from your traffic.">
        <source>Override the default budget for specific API keys discovered from your traffic.</source>
        <translation>通信から検出された特定の API キーについて、既定の予算を上書きします。</translation>
    </message>
    <message id="default">
        <source>default</source>
        <translation>既定</translation>
    </message>
    <message id="Set">
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message id="general.title">
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message id="general.subtitle">
        <source>Refresh, sessions and notifications of the active profile</source>
        <translation>アクティブなプロファイルの更新、セッション、通知</translation>
    </message>
    <message id="general.refresh_min">
        <source>10 sec</source>
        <translation>10 秒</translation>
    </message>
    <message id="general.refresh_max">
        <source>5 min</source>
        <translation>5 分</translation>
    </message>
    <message id="general.refresh_title">
        <source>Refresh Interval</source>
        <translation>更新間隔</translation>
    </message>
    <message id="general.refresh_subtitle">
        <source>How often this profile&apos;s usage is fetched</source>
        <translation>このプロファイルの使用量を取得する頻度</translation>
    </message>
    <message id="general.autostart_toggle">
        <source>Start sessions automatically</source>
        <translation>セッションを自動的に開始</translation>
    </message>
    <message id="general.autostart_description">
        <source>When a session window resets, start a new one so the next five hours begin at once.</source>
        <translation>セッション枠がリセットされたら新しいセッションを開始し、次の 5 時間がすぐに始まるようにします。</translation>
    </message>
    <message id="Requirements:">
        <source>Requirements:</source>
        <translation>必要条件：</translation>
    </message>
    <message id="general.autostart_requirement">
        <source>Claude web credentials in this profile.</source>
        <translation>このプロファイルに Claude Web の認証情報があること。</translation>
    </message>
    <message id="general.autostart_title">
        <source>Automatic Sessions</source>
        <translation>セッションの自動開始</translation>
    </message>
    <message id="general.autostart_subtitle">
        <source>Keep a session running</source>
        <translation>セッションを常に維持</translation>
    </message>
    <message id="notifications.enable">
        <source>Enable notifications</source>
        <translation>通知を有効にする</translation>
    </message>
    <message id="notifications.enable.description">
        <source>Tell me when usage crosses the levels below.</source>
        <translation>使用量が下のレベルを超えたら知らせます。</translation>
    </message>
    <message id="notifications.alert_thresholds">
        <source>Alert thresholds</source>
        <translation>通知のしきい値</translation>
    </message>
    <message id="notifications.threshold.warning">
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message id="notifications.threshold.high">
        <source>High usage</source>
        <translation>使用量が多い</translation>
    </message>
    <message id="notifications.threshold.critical">
        <source>Critical</source>
        <translation>危険</translation>
    </message>
    <message id="notifications.threshold.session_reset">
        <source>Session reset</source>
        <translation>セッションのリセット</translation>
    </message>
    <message id="notifications.custom_thresholds">
        <source>Custom thresholds</source>
        <translation>カスタムしきい値</translation>
    </message>
    <message id="general.notifications_title">
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message id="general.notifications_subtitle">
        <source>Usage alerts of this profile</source>
        <translation>このプロファイルの使用量の通知</translation>
    </message>
    <message id="general.refresh_seconds" numerus="yes">
        <source>Refresh every %n second(s)</source>
        <translation>
            <numerusform>%n 秒ごとに更新</numerusform>
        </translation>
    </message>
    <message id="identity.title">
        <source>Identity</source>
        <translation>ユーザー情報</translation>
    </message>
    <message id="identity.subtitle">
        <source>Who you are in your organisation&apos;s cost reports</source>
        <translation>組織のコストレポートでのあなたの表示</translation>
    </message>
    <message id="identity.managed">
        <source>Managed</source>
        <translation>組織が管理</translation>
    </message>
    <message id="identity.user_name_placeholder">
        <source>Your name</source>
        <translation>お名前</translation>
    </message>
    <message id="identity.department_placeholder">
        <source>e.g. Engineering</source>
        <translation>例：エンジニアリング</translation>
    </message>
    <message id="identity.user_name_title">
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message id="identity.user_name_subtitle">
        <source>How you appear in cost reports</source>
        <translation>コストレポートでの表示名</translation>
    </message>
    <message id="identity.department_title">
        <source>Department</source>
        <translation>部署</translation>
    </message>
    <message id="identity.department_subtitle">
        <source>The team your usage is billed to</source>
        <translation>使用量の費用を負担するチーム</translation>
    </message>
    <message id="identity.mdm_note">
        <source>Some values are set by your organization&apos;s policy and cannot be changed here.</source>
        <translation>一部の値は組織のポリシーで設定されており、ここでは変更できません。</translation>
    </message>
    <message id="profiles.create_title">
        <source>Create New Profile</source>
        <translation>新しいプロファイルを作成</translation>
    </message>
    <message id="profiles.name_label">
        <source>Profile name</source>
        <translation>プロファイル名</translation>
    </message>
    <message id="profiles.name_placeholder">
        <source>e.g. Work, Personal</source>
        <translation>例：仕事、個人</translation>
    </message>
    <message id="profiles.name_hint">
        <source>Leave it empty for a generated name. The new profile starts with default settings and no credentials.</source>
        <translation>空欄にすると名前が自動で付けられます。新しいプロファイルは既定の設定で始まり、認証情報はありません。</translation>
    </message>
    <message id="common.create">
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message id="profiles.title">
        <source>Profiles</source>
        <translation>プロファイル</translation>
    </message>
    <message id="profiles.subtitle">
        <source>Keep separate accounts, credentials and settings side by side.</source>
        <translation>複数のアカウント、認証情報、設定を並行して使い分けます。</translation>
    </message>
    <message id="profiles.create_new">
        <source>Create New Profile</source>
        <translation>新しいプロファイルを作成</translation>
    </message>
    <message id="profiles.about_title">
        <source>About Profiles</source>
        <translation>プロファイルについて</translation>
    </message>
    <message id="profiles.about_description">
        <source>Each profile keeps its own:</source>
        <translation>各プロファイルが個別に保持するもの：</translation>
    </message>
    <message id="profiles.about_credentials">
        <source>Claude web credentials</source>
        <translation>Claude Web の認証情報</translation>
    </message>
    <message id="profiles.about_api">
        <source>Console API credentials</source>
        <translation>Console API の認証情報</translation>
    </message>
    <message id="profiles.about_cli">
        <source>Claude Code account</source>
        <translation>Claude Code のアカウント</translation>
    </message>
    <message id="profiles.about_appearance">
        <source>Tray appearance</source>
        <translation>通知領域の外観</translation>
    </message>
    <message id="profiles.about_notifications">
        <source>Notification settings</source>
        <translation>通知の設定</translation>
    </message>
    <message id="profiles.about_refresh">
        <source>Refresh interval</source>
        <translation>更新間隔</translation>
    </message>
    <message id="multiprofile.enable_title">
        <source>Show multiple profiles</source>
        <translation>複数のプロファイルを表示</translation>
    </message>
    <message id="multiprofile.enable_description">
        <source>Show every selected profile in the tray at once instead of the active profile alone.</source>
        <translation>アクティブなプロファイルだけでなく、選択したすべてのプロファイルを同時に通知領域に表示します。</translation>
    </message>
    <message id="multiprofile.select_profiles">
        <source>Profiles to show</source>
        <translation>表示するプロファイル</translation>
    </message>
    <message id="multiprofile.at_least_one">
        <source>At least one profile must stay selected.</source>
        <translation>少なくとも 1 つのプロファイルを選択したままにする必要があります。</translation>
    </message>
    <message id="multiprofile.icon_style">
        <source>Icon style</source>
        <translation>アイコンのスタイル</translation>
    </message>
    <message id="multiprofile.style_circles">
        <source>Circles</source>
        <translation>円</translation>
    </message>
    <message id="multiprofile.style_bars">
        <source>Bars</source>
        <translation>バー</translation>
    </message>
    <message id="multiprofile.style_dots">
        <source>Dots</source>
        <translation>ドット</translation>
    </message>
    <message id="multiprofile.style_percent">
        <source>Percent</source>
        <translation>パーセント</translation>
    </message>
    <message id="multiprofile.show_week">
        <source>Show weekly usage</source>
        <translation>週間使用量を表示</translation>
    </message>
    <message id="multiprofile.show_week_description">
        <source>Add each profile&apos;s weekly usage to its icon.</source>
        <translation>各プロファイルの週間使用量をアイコンに追加します。</translation>
    </message>
    <message id="multiprofile.show_label">
        <source>Show profile labels</source>
        <translation>プロファイルのラベルを表示</translation>
    </message>
    <message id="multiprofile.show_label_description">
        <source>Write each profile&apos;s initials under its icon.</source>
        <translation>各プロファイルのイニシャルをアイコンの下に表示します。</translation>
    </message>
    <message id="multiprofile.use_system_color">
        <source>Use the system colour</source>
        <translation>システムの色を使用</translation>
    </message>
    <message id="multiprofile.use_system_color_description">
        <source>Draw the icons in the panel&apos;s text colour instead of usage colours.</source>
        <translation>使用量に応じた色ではなく、パネルの文字色でアイコンを描画します。</translation>
    </message>
    <message id="multiprofile.info">
        <source>The tray shows one icon per selected profile; click one to open its usage.</source>
        <translation>通知領域には選択したプロファイルごとにアイコンが 1 つ表示されます。クリックするとその使用量が開きます。</translation>
    </message>
    <message id="multiprofile.title">
        <source>Multi-Profile Display</source>
        <translation>複数プロファイル表示</translation>
    </message>
    <message id="multiprofile.subtitle">
        <source>Show several profiles in the tray at once.</source>
        <translation>複数のプロファイルを同時に通知領域に表示します。</translation>
    </message>
    <message id="auto_switch.enable_title">
        <source>Switch profiles automatically</source>
        <translation>プロファイル自動切替</translation>
    </message>
    <message id="auto_switch.enable_description">
        <source>When the active profile reaches its session limit, switch to the next profile with usage left.</source>
        <translation>アクティブなプロファイルがセッションの上限に達したら、使用量が残っている次のプロファイルに切り替えます。</translation>
    </message>
    <message id="auto_switch.title">
        <source>Automatic Switching</source>
        <translation>自動切り替え</translation>
    </message>
    <message id="auto_switch.subtitle">
        <source>Move to another profile when one runs out.</source>
        <translation>上限に達したら別のプロファイルに移ります。</translation>
    </message>
    <message id="notifications.custom_placeholder">
        <source>e.g. 80</source>
        <translation>例：80</translation>
    </message>
    <message id="notifications.custom_add">
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message id="notifications.custom_threshold">
        <source>Custom alert</source>
        <translation>カスタム通知</translation>
    </message>
    <message id="notifications.sound">
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message id="notifications.sound.default">
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message id="notifications.sound.none">
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message id="notifications.sound.preview">
        <source>Preview sound</source>
        <translation>サウンドを試聴</translation>
    </message>
    <message id="profiles.cli_synced">
        <source>CLI synced</source>
        <translation>CLI 同期済み</translation>
    </message>
    <message id="profiles.created">
        <source>Created</source>
        <translation>作成日</translation>
    </message>
    <message id="profiles.delete_confirm">
        <source>Are you sure you want to delete &quot;%1&quot;? Its saved credentials and usage history are removed too.</source>
        <translation>「%1」を削除してもよろしいですか？　保存されている認証情報と使用履歴も削除されます。</translation>
    </message>
    <message id="profiles.active_badge">
        <source>ACTIVE</source>
        <translation>アクティブ</translation>
    </message>
    <message id="Profile Name">
        <source>Profile Name</source>
        <translation>プロファイル名</translation>
    </message>
    <message id="profiles.rename">
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message id="Business context (team, cost center, feature, …)">
        <source>Business context (team, cost center, feature, …)</source>
        <translation>ビジネスコンテキスト（チーム、コストセンター、機能など）</translation>
    </message>
    <message id="profiles.activate">
        <source>Activate</source>
        <translation>アクティブにする</translation>
    </message>
    <message id="profiles.delete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="common.delete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="profiles.delete_title">
        <source>Delete Profile</source>
        <translation>プロファイルを削除</translation>
    </message>
    <message id="Business Context for %1">
        <source>Business Context for %1</source>
        <translation>%1 のビジネスコンテキスト</translation>
    </message>
    <message id="ACTIVE">
        <source>ACTIVE</source>
        <translation>アクティブ</translation>
    </message>
    <message id="context.explanation">
        <source>These key-value pairs are sent to the proxy as the &lt;code&gt;static_profile&lt;/code&gt; hint whenever this profile is active. Use them to attribute cost to a team, cost center, feature, or any other dimension.</source>
        <translation>このプロファイルがアクティブなとき、これらのキーと値のペアは &lt;code&gt;static_profile&lt;/code&gt; ヒントとしてプロキシに送られます。チーム、コストセンター、機能などの切り口でコストを割り当てるために使用してください。</translation>
    </message>
    <message id="Add">
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message id="Add Suggested">
        <source>Add Suggested</source>
        <translation>候補を追加</translation>
    </message>
    <message id="Saving will restart the proxy briefly so the new context takes effect.">
        <source>Saving will restart the proxy briefly so the new context takes effect.</source>
        <translation>保存すると、新しいコンテキストを反映するためにプロキシが一時的に再起動されます。</translation>
    </message>
    <message id="key (e.g. team)">
        <source>key (e.g. team)</source>
        <translation>キー（例：team）</translation>
    </message>
    <message id="value">
        <source>value</source>
        <translation>値</translation>
    </message>
    <message id="history.title">
        <source>Usage History</source>
        <translation>使用履歴</translation>
    </message>
    <message id="history.subtitle">
        <source>How this profile&apos;s usage developed</source>
        <translation>このプロファイルの使用量の推移</translation>
    </message>
    <message id="history.time_scale.5_hours">
        <source>5 Hours</source>
        <translation>5 時間</translation>
    </message>
    <message id="history.time_scale.24_hours">
        <source>24 Hours</source>
        <translation>24 時間</translation>
    </message>
    <message id="history.time_scale.7_days">
        <source>7 Days</source>
        <translation>7 日</translation>
    </message>
    <message id="history.time_scale.30_days">
        <source>30 Days</source>
        <translation>30 日</translation>
    </message>
    <message id="history.chart.api_billing">
        <source>API Billing</source>
        <translation>API の請求</translation>
    </message>
    <message id="history.export.title">
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message id="history.export.json">
        <source>Export as JSON</source>
        <translation>JSON としてエクスポート</translation>
    </message>
    <message id="history.export.csv">
        <source>Export as CSV</source>
        <translation>CSV としてエクスポート</translation>
    </message>
    <message id="history.no_profile">
        <source>No active profile</source>
        <translation>アクティブなプロファイルがありません</translation>
    </message>
    <message id="uninstall.preflight.title">
        <source>Uninstall Spendlark?</source>
        <translation>Spendlark をアンインストールしますか？</translation>
    </message>
    <message id="uninstall.preflight.intro">
        <source>This will remove:</source>
        <translation>次のものが削除されます：</translation>
    </message>
    <message id="uninstall.preflight.certificate">
        <source>The Spendlark CA certificate</source>
        <translation>Spendlark の CA 証明書</translation>
    </message>
    <message id="uninstall.preflight.extension">
        <source>The Spendlark network extension</source>
        <translation>Spendlark のネットワーク拡張機能</translation>
    </message>
    <message id="uninstall.preflight.secrets">
        <source>All Spendlark keyring secrets</source>
        <translation>Spendlark がキーリングに保存したすべてのシークレット</translation>
    </message>
    <message id="uninstall.preflight.data">
        <source>All Spendlark data and preferences</source>
        <translation>Spendlark のすべてのデータと設定</translation>
    </message>
    <message id="uninstall.preflight.reboot">
        <source>The network extension stops as soon as it is deactivated.</source>
        <translation>ネットワーク拡張機能は無効化されるとすぐに停止します。</translation>
    </message>
    <message id="uninstall.cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="uninstall.confirm">
        <source>Uninstall</source>
        <translation>アンインストール</translation>
    </message>
    <message id="uninstall.progress.title">
        <source>Uninstalling Spendlark…</source>
        <translation>Spendlark をアンインストール中…</translation>
    </message>
    <message id="uninstall.quit">
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message id="uninstall.summary.commandCaption">
        <source>To finish removing the network extension, run this in a terminal:</source>
        <translation>ネットワーク拡張機能の削除を完了するには、ターミナルで次のコマンドを実行してください：</translation>
    </message>
    <message id="uninstall.window.title">
        <source>Uninstall Spendlark</source>
        <translation>Spendlark のアンインストール</translation>
    </message>
    <message id="setup.step.get_session_key">
        <source>Connect your Claude account</source>
        <translation>Claude アカウントを接続</translation>
    </message>
    <message id="setup.step.get_session_key.description">
        <source>Spendlark reads your Claude usage with your browser session key. It stays in your keyring.</source>
        <translation>Spendlark はブラウザーのセッションキーを使って Claude の使用量を読み取ります。キーはキーリングに保存されます。</translation>
    </message>
    <message id="setup.open_claude_ai">
        <source>Open Claude.ai</source>
        <translation>Claude.ai を開く</translation>
    </message>
    <message id="setup.instruction.step1">
        <source>Open Claude.ai in your browser and sign in.</source>
        <translation>ブラウザーで Claude.ai を開いてサインインします。</translation>
    </message>
    <message id="setup.instruction.step2">
        <source>Open the browser&apos;s developer tools and find the site&apos;s cookies.</source>
        <translation>ブラウザーの開発者ツールを開き、サイトの Cookie を探します。</translation>
    </message>
    <message id="setup.instruction.step3">
        <source>Copy the value of the cookie named sessionKey.</source>
        <translation>sessionKey という名前の Cookie の値をコピーします。</translation>
    </message>
    <message id="setup.instruction.step4">
        <source>Paste it below and press Test Connection.</source>
        <translation>下に貼り付けて「接続をテスト」を押します。</translation>
    </message>
    <message id="personal.placeholder_session_key">
        <source>sk-ant-sid01-…</source>
        <translation>sk-ant-sid01-…</translation>
    </message>
    <message id="setup.paste_session_key">
        <source>Paste the whole key; it is checked before anything is sent.</source>
        <translation>キー全体を貼り付けてください。何かを送信する前にキーを検証します。</translation>
    </message>
    <message id="setup.skip_login">
        <source>Skip for now</source>
        <translation>今はスキップ</translation>
    </message>
    <message id="setup.hide_instructions">
        <source>Hide Instructions</source>
        <translation>手順を隠す</translation>
    </message>
    <message id="setup.show_instructions">
        <source>Show Instructions</source>
        <translation>手順を表示</translation>
    </message>
    <message id="wizard.select_org_title">
        <source>Your session key can see these organizations.</source>
        <translation>このセッションキーでアクセスできる組織です。</translation>
    </message>
    <message id="wizard.select_org_subtitle">
        <source>Pick the one whose usage Spendlark should track.</source>
        <translation>Spendlark で使用量を追跡する組織を選んでください。</translation>
    </message>
    <message id="wizard.config_summary">
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message id="setup.skip_login.summary">
        <source>Claude sign-in skipped. You can add it later in Settings.</source>
        <translation>Claude へのサインインをスキップしました。後で設定から追加できます。</translation>
    </message>
    <message id="wizard.organization_id">
        <source>ID: %1</source>
        <translation>ID：%1</translation>
    </message>
    <message id="setup.auto_start_session">
        <source>Start Claude sessions automatically</source>
        <translation>Claude のセッションを自動的に開始</translation>
    </message>
    <message id="session.beta_badge">
        <source>BETA</source>
        <translation>ベータ</translation>
    </message>
    <message id="setup.auto_start_session.description">
        <source>When your Claude session window has ended, Spendlark sends a tiny message to start the next one, so its reset time is known.</source>
        <translation>セッション枠の終了後、短いメッセージで次のセッションを開始し、リセット時刻を把握します。</translation>
    </message>
    <message id="setup.enable_auto_start">
        <source>Enable auto-start</source>
        <translation>自動開始を有効にする</translation>
    </message>
    <message id="Managed by your organization.">
        <source>Managed by your organization.</source>
        <translation>組織によって管理されています。</translation>
    </message>
    <message id="Your Spendlark API key is already configured.">
        <source>Your Spendlark API key is already configured.</source>
        <translation>Spendlark の API キーはすでに設定されています。</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message id="Enter your Spendlark ingest API key to start shipping telemetry. You can skip this and configure it later in Settings.">
        <source>Enter your Spendlark ingest API key to start shipping telemetry. You can skip this and configure it later in Settings.</source>
        <translation>テレメトリの送信を始めるには、Spendlark のインジェスト API キーを入力してください。スキップして、後で設定から構成することもできます。</translation>
    </message>
    <message id="Ingest API Key">
        <source>Ingest API Key</source>
        <translation>インジェスト API キー</translation>
    </message>
    <message id="Skip">
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message id="identity.select_department_placeholder">
        <source>Select your department</source>
        <translation>部署を選択</translation>
    </message>
    <message id="identity.field_invalid">
        <source>This answer isn&apos;t valid.</source>
        <translation>この回答は無効です。</translation>
    </message>
    <message id="identity.no_fields_for_department">
        <source>There are no questions for this department.</source>
        <translation>この部署への質問はありません。</translation>
    </message>
    <message id="identity.field_optional">
        <source>(optional)</source>
        <translation>（任意）</translation>
    </message>
    <message id="identity.select_placeholder">
        <source>Select…</source>
        <translation>選択…</translation>
    </message>
    <message id="identity.email_domain">
        <source>@%1</source>
        <translation>@%1</translation>
    </message>
    <message id="wizard.identity_title">
        <source>About you</source>
        <translation>あなたについて</translation>
    </message>
    <message id="wizard.identity_subtitle">
        <source>Your organization uses this to attribute AI usage. Both are optional.</source>
        <translation>組織はこの情報を AI の使用量の割り当てに使用します。どちらも任意です。</translation>
    </message>
    <message id="setup.cli_detected.title">
        <source>Claude Code detected</source>
        <translation>Claude Code を検出しました</translation>
    </message>
    <message id="setup.cli_detected.description">
        <source>Spendlark found Claude Code signed in on this computer and can track its usage right away.</source>
        <translation>このコンピューターで Claude Code にサインインしていることを Spendlark が検出しました。すぐに使用量の追跡を始められます。</translation>
    </message>
    <message id="setup.cli_detected.configure">
        <source>Configure More Accounts</source>
        <translation>ほかのアカウントも設定</translation>
    </message>
    <message id="setup.cli_detected.start">
        <source>Start tracking with Claude Code</source>
        <translation>Claude Code で追跡を開始</translation>
    </message>
    <message id="Which accounts do you want to track?">
        <source>Which accounts do you want to track?</source>
        <translation>どのアカウントを追跡しますか？</translation>
    </message>
    <message id="Pick one or both. You can add the other later from Settings.">
        <source>Pick one or both. You can add the other later from Settings.</source>
        <translation>一方または両方を選んでください。もう一方は後で設定から追加できます。</translation>
    </message>
    <message id="Sign in to ChatGPT">
        <source>Sign in to ChatGPT</source>
        <translation>ChatGPT にサインイン</translation>
    </message>
    <message id="Signed in">
        <source>Signed in</source>
        <translation>サインイン済み</translation>
    </message>
    <message id="wizard.migration_failed">
        <source>Migration failed: %1</source>
        <translation>移行に失敗しました：%1</translation>
    </message>
    <message id="wizard.migration_success" numerus="yes">
        <source>Migrated %n setting(s) from the earlier installation</source>
        <translation>
            <numerusform>以前のインストールから %n 件の設定を移行しました</numerusform>
        </translation>
    </message>
    <message id="wizard.migration_skipped">
        <source>Migration skipped</source>
        <translation>移行をスキップしました</translation>
    </message>
    <message id="setup.cli_detecting">
        <source>Looking for Claude Code…</source>
        <translation>Claude Code を探しています…</translation>
    </message>
    <message id="setup.welcome.title">
        <source>Welcome to Spendlark</source>
        <translation>Spendlark へようこそ</translation>
    </message>
    <message id="setup.welcome.subtitle">
        <source>Let&apos;s set up what Spendlark tracks for you.</source>
        <translation>Spendlark で追跡する内容を設定しましょう。</translation>
    </message>
    <message id="wizard.claude_code_info_title">
        <source>Claude Code is signed in on this computer</source>
        <translation>このコンピューターで Claude Code にサインインしています</translation>
    </message>
    <message id="wizard.claude_code_info_description">
        <source>Spendlark can track Claude Code without any further setup. Skip the steps below to use it as it is.</source>
        <translation>Spendlark は追加の設定なしで Claude Code を追跡できます。このまま使う場合は、以下の手順をスキップしてください。</translation>
    </message>
    <message id="wizard.claude_code_skip_setup">
        <source>Skip Setup</source>
        <translation>セットアップをスキップ</translation>
    </message>
    <message id="wizard.migrate_old_data">
        <source>Bring over your earlier data</source>
        <translation>以前のデータを引き継ぐ</translation>
    </message>
    <message id="wizard.migrate_description_short">
        <source>Import the settings of an earlier Spendlark installation.</source>
        <translation>以前の Spendlark のインストールから設定を読み込みます。</translation>
    </message>
    <message id="wizard.migrate_button">
        <source>Migrate</source>
        <translation>移行</translation>
    </message>
    <message id="wizard.skip_migration">
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message id="cleanup.summary.areas" numerus="yes">
        <source>%n area(s)</source>
        <translation>
            <numerusform>%n 個の領域</numerusform>
        </translation>
    </message>
    <message id="date.remaining.days" numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_seconds" numerus="yes">
        <source>in %n second(s)</source>
        <translation>
            <numerusform>%n 秒後</numerusform>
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
            <numerusform>%n 分後</numerusform>
        </translation>
    </message>
    <message id="date.relative.minutes_ago" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n 分前</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_hours" numerus="yes">
        <source>in %n hour(s)</source>
        <translation>
            <numerusform>%n 時間後</numerusform>
        </translation>
    </message>
    <message id="date.relative.hours_ago" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n 時間前</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_days" numerus="yes">
        <source>in %n day(s)</source>
        <translation>
            <numerusform>%n 日後</numerusform>
        </translation>
    </message>
    <message id="date.relative.days_ago" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_weeks" numerus="yes">
        <source>in %n week(s)</source>
        <translation>
            <numerusform>%n 週間後</numerusform>
        </translation>
    </message>
    <message id="date.relative.weeks_ago" numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>%n 週間前</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_months" numerus="yes">
        <source>in %n month(s)</source>
        <translation>
            <numerusform>%n か月後</numerusform>
        </translation>
    </message>
    <message id="date.relative.months_ago" numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>%n か月前</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_years" numerus="yes">
        <source>in %n year(s)</source>
        <translation>
            <numerusform>%n 年後</numerusform>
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
            <numerusform>%n 件のイベント</numerusform>
        </translation>
    </message>
    <message id="wizard.found_organizations" numerus="yes">
        <source>Found %n organization(s)</source>
        <translation>
            <numerusform>%n 件の組織が見つかりました</numerusform>
        </translation>
    </message>
    <message id="wizard.connection_success" numerus="yes">
        <source>Connection successful! Found %n organization(s)</source>
        <translation>
            <numerusform>接続に成功しました。%n 件の組織が見つかりました</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.shipped" numerus="yes">
        <source>%n shipped</source>
        <translation>
            <numerusform>送信済み %n 件</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.pending" numerus="yes">
        <source>%n pending</source>
        <translation>
            <numerusform>保留中 %n 件</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.failed" numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>失敗 %n 件</numerusform>
        </translation>
    </message>
    <message id="gateway.rules.summary.headers_set" numerus="yes">
        <source>%n header(s) set</source>
        <translation>
            <numerusform>%n 個のヘッダーを設定</numerusform>
        </translation>
    </message>
    <message id="gateway.rules.summary.headers_removed" numerus="yes">
        <source>%n header(s) removed</source>
        <translation>
            <numerusform>%n 個のヘッダーを削除</numerusform>
        </translation>
    </message>
    <message id="budget.key_summary" numerus="yes">
        <source>%1 • %n req(s) • %2</source>
        <translation>
            <numerusform>%1 • %n 件 • %2</numerusform>
        </translation>
    </message>
    <message id="error.alert.open_settings">
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message id="error.alert.copy_code">
        <source>Copy Error Code</source>
        <translation>エラーコードをコピー</translation>
    </message>
    <message id="error.alert.code">
        <source>Error Code: %1</source>
        <translation>エラーコード：%1</translation>
    </message>
    <message id="error.alert.details">
        <source>Details: %1</source>
        <translation>詳細：%1</translation>
    </message>
    <message id="date.reset.today">
        <source>Today %1</source>
        <translation>今日 %1</translation>
    </message>
    <message id="date.reset.tomorrow">
        <source>Tomorrow %1</source>
        <translation>明日 %1</translation>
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
        <translation>リセット済み</translation>
    </message>
    <message id="date.remaining.under_minute">
        <source>&lt; 1m</source>
        <translation>1 分未満</translation>
    </message>
    <message id="date.remaining.minutes">
        <source>%1m</source>
        <translation>%1 分</translation>
    </message>
    <message id="date.remaining.hours">
        <source>%1h</source>
        <translation>%1 時間</translation>
    </message>
    <message id="date.remaining.hours_minutes">
        <source>%1h %2m</source>
        <translation>%1 時間 %2 分</translation>
    </message>
    <message id="date.remaining.days_hours">
        <source>%1d %2h</source>
        <translation>%1 日 %2 時間</translation>
    </message>
    <message id="date.remaining.under_hour_short">
        <source>→&lt;1H</source>
        <translation>→&lt;1 時間</translation>
    </message>
    <message id="date.remaining.hours_short">
        <source>→%1H</source>
        <translation>→%1 時間</translation>
    </message>
    <message id="date.relative.now">
        <source>now</source>
        <translation>今</translation>
    </message>
    <message id="date.relative.tomorrow">
        <source>tomorrow</source>
        <translation>明日</translation>
    </message>
    <message id="date.relative.yesterday">
        <source>yesterday</source>
        <translation>昨日</translation>
    </message>
    <message id="date.relative.next_week">
        <source>next week</source>
        <translation>来週</translation>
    </message>
    <message id="date.relative.last_week">
        <source>last week</source>
        <translation>先週</translation>
    </message>
    <message id="date.relative.next_month">
        <source>next month</source>
        <translation>来月</translation>
    </message>
    <message id="date.relative.last_month">
        <source>last month</source>
        <translation>先月</translation>
    </message>
    <message id="date.relative.next_year">
        <source>next year</source>
        <translation>来年</translation>
    </message>
    <message id="date.relative.last_year">
        <source>last year</source>
        <translation>昨年</translation>
    </message>
    <message id="popover.status.unknown_description">
        <source>Status Unknown</source>
        <translation>状態不明</translation>
    </message>
    <message id="popover.spend.today">
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message id="notification.session_info.title">
        <source>Usage Info</source>
        <translation>使用量の情報</translation>
    </message>
    <message id="notification.session_key_expiring.title">
        <source>API Session Expiring</source>
        <translation>API セッションの期限切れ間近</translation>
    </message>
    <message id="notification.resets">
        <source>Resets %1</source>
        <translation>%1 にリセット</translation>
    </message>
    <message id="notification.session_info.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>セッション上限の %1 を使用しました。%2</translation>
    </message>
    <message id="notification.session_key_expiring.message">
        <source>Your API session key expires %1. Please re-authenticate to avoid interruption.</source>
        <translation>API セッションキーの有効期限は %1 です。中断を避けるため、再認証してください。</translation>
    </message>
    <message id="notification.session_key_expiring.soon">
        <source>Your API session key expires soon. Please re-authenticate to avoid interruption.</source>
        <translation>API セッションキーの有効期限がまもなく切れます。中断を避けるため、再認証してください。</translation>
    </message>
    <message id="notification.refresh_success.title">
        <source>Spendlark Updated</source>
        <translation>Spendlark を更新しました</translation>
    </message>
    <message id="notification.refresh_success.message">
        <source>Successfully loaded usage data</source>
        <translation>使用量データを読み込みました</translation>
    </message>
    <message id="notification.claude_status.recovered">
        <source>Claude API Recovered</source>
        <translation>Claude API が復旧しました</translation>
    </message>
    <message id="notification.claude_status.changed">
        <source>Claude API Status Change</source>
        <translation>Claude API の状態が変わりました</translation>
    </message>
    <message id="notification.cert_health.title">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="notification.cert_health.attention">
        <source>AI telemetry isn&apos;t being captured. Click to fix.</source>
        <translation>AI テレメトリが収集されていません。クリックして修正します。</translation>
    </message>
    <message id="notification.cert_health.recovered">
        <source>AI telemetry is being captured again. Click to see next steps.</source>
        <translation>AI テレメトリの収集が再開しました。クリックして次の手順を確認します。</translation>
    </message>
    <message id="chatgpt.usage.no_data">
        <source>No usage data yet. Spendlark checks again shortly.</source>
        <translation>使用量データはまだありません。Spendlark がまもなく再確認します。</translation>
    </message>
    <message id="chatgpt.usage.no_limit">
        <source>No spending limit is set on this account, so there&apos;s no balance to show.</source>
        <translation>このアカウントには支出上限が設定されていないため、表示する残高はありません。</translation>
    </message>
    <message id="chatgpt.usage.windows">
        <source>Usage windows are shown in the Spendlark menu.</source>
        <translation>使用量ウィンドウは Spendlark メニューに表示されます。</translation>
    </message>
    <message id="chatgpt.usage.no_codex">
        <source>You&apos;re signed in, but this seat doesn&apos;t have Codex access, so there&apos;s no usage to show.</source>
        <translation>サインイン済みですが、このシートには Codex へのアクセス権がないため、表示する使用量はありません。</translation>
    </message>
    <message id="chatgpt.usage.expired">
        <source>Your ChatGPT session expired. Sign in again.</source>
        <translation>ChatGPT セッションの有効期限が切れました。もう一度サインインしてください。</translation>
    </message>
    <message id="chatgpt.usage.unreachable">
        <source>ChatGPT is temporarily unreachable. Spendlark will try again shortly.</source>
        <translation>ChatGPT に一時的に接続できません。Spendlark がまもなく再試行します。</translation>
    </message>
    <message id="chatgpt.usage.credit_balance">
        <source>Credit balance is shown in the Spendlark menu.</source>
        <translation>クレジット残高は Spendlark メニューに表示されます。</translation>
    </message>
    <message id="appearance.metric.session">
        <source>Session Usage</source>
        <translation>セッション使用量</translation>
    </message>
    <message id="appearance.metric.week">
        <source>Week Usage</source>
        <translation>週間使用量</translation>
    </message>
    <message id="appearance.metric.api">
        <source>API Key Spend</source>
        <translation>API キーの支出</translation>
    </message>
    <message id="appearance.metric.local_spend">
        <source>Spend</source>
        <translation>支出</translation>
    </message>
    <message id="appearance.metric.session_desc">
        <source>5-hour rolling window usage</source>
        <translation>5 時間のローリングウィンドウの使用量</translation>
    </message>
    <message id="appearance.metric.week_desc">
        <source>Weekly token usage (all models)</source>
        <translation>週間トークン使用量（全モデル）</translation>
    </message>
    <message id="appearance.metric.api_desc">
        <source>Monthly API key spend (local telemetry)</source>
        <translation>月間 API キー支出（ローカルテレメトリ）</translation>
    </message>
    <message id="appearance.metric.local_spend_desc">
        <source>Monthly cost (with cap) or today&apos;s spend</source>
        <translation>月間コスト（上限あり）または今日の支出</translation>
    </message>
    <message id="appearance.style.battery">
        <source>Battery (Classic)</source>
        <translation>バッテリー（クラシック）</translation>
    </message>
    <message id="appearance.style.progress_bar">
        <source>Progress Bar</source>
        <translation>プログレスバー</translation>
    </message>
    <message id="appearance.style.percentage">
        <source>Percentage</source>
        <translation>パーセント</translation>
    </message>
    <message id="appearance.style.icon">
        <source>Icon with Bar</source>
        <translation>バー付きアイコン</translation>
    </message>
    <message id="appearance.style.compact">
        <source>Compact</source>
        <translation>コンパクト</translation>
    </message>
    <message id="appearance.week_mode.percentage">
        <source>Percentage</source>
        <translation>パーセント</translation>
    </message>
    <message id="appearance.week_mode.tokens">
        <source>Token Count</source>
        <translation>トークン数</translation>
    </message>
    <message id="appearance.week_mode.percentage_desc">
        <source>Show as percentage (e.g., 60%)</source>
        <translation>パーセントで表示（例：60%）</translation>
    </message>
    <message id="appearance.week_mode.tokens_desc">
        <source>Show token numbers (e.g., 600K/1M)</source>
        <translation>トークン数で表示（例：600K/1M）</translation>
    </message>
    <message id="appearance.api_mode.remaining">
        <source>Remaining Credits</source>
        <translation>残りクレジット</translation>
    </message>
    <message id="appearance.api_mode.used">
        <source>Used Amount</source>
        <translation>使用額</translation>
    </message>
    <message id="appearance.api_mode.both">
        <source>Both (Used / Total)</source>
        <translation>両方（使用額 / 合計）</translation>
    </message>
    <message id="appearance.api_mode.remaining_desc">
        <source>Show only remaining credits</source>
        <translation>残りクレジットのみ表示</translation>
    </message>
    <message id="appearance.api_mode.used_desc">
        <source>Show only amount spent</source>
        <translation>使用額のみ表示</translation>
    </message>
    <message id="appearance.api_mode.both_desc">
        <source>Show both used and total</source>
        <translation>使用額と合計を表示</translation>
    </message>
    <message id="network.error.refused">
        <source>Could not connect to the server.</source>
        <translation>サーバーに接続できませんでした。</translation>
    </message>
    <message id="network.error.host_not_found">
        <source>A server with the specified hostname could not be found.</source>
        <translation>指定されたホスト名のサーバーが見つかりませんでした。</translation>
    </message>
    <message id="network.error.timed_out">
        <source>The request timed out.</source>
        <translation>リクエストがタイムアウトしました。</translation>
    </message>
    <message id="network.error.connection_lost">
        <source>The network connection was lost.</source>
        <translation>ネットワーク接続が切断されました。</translation>
    </message>
    <message id="network.error.ssl">
        <source>An SSL error has occurred and a secure connection to the server cannot be made.</source>
        <translation>SSL エラーが発生したため、サーバーに安全に接続できません。</translation>
    </message>
    <message id="network.error.offline">
        <source>The Internet connection appears to be offline.</source>
        <translation>インターネットに接続されていないようです。</translation>
    </message>
    <message id="network.error.failed">
        <source>The request failed.</source>
        <translation>リクエストに失敗しました。</translation>
    </message>
    <message id="chatgpt.signin.declined">
        <source>ChatGPT declined the sign-in (%1).</source>
        <translation>ChatGPT がサインインを拒否しました（%1）。</translation>
    </message>
    <message id="chatgpt.signin.no_codex">
        <source>This workspace doesn&apos;t have Codex enabled, so ChatGPT usage isn&apos;t available here.</source>
        <translation>このワークスペースでは Codex が有効になっていないため、ここでは ChatGPT の使用量を利用できません。</translation>
    </message>
    <message id="chatgpt.signin.exchange_failed">
        <source>ChatGPT couldn&apos;t complete the sign-in. Try again shortly.</source>
        <translation>ChatGPT がサインインを完了できませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="chatgpt.signin.unreachable">
        <source>ChatGPT is temporarily unreachable. Try again shortly.</source>
        <translation>ChatGPT に一時的に接続できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="chatgpt.signin.ports">
        <source>Spendlark couldn&apos;t listen for the sign-in. Finish any Codex sign-in running in your terminal, then try again.</source>
        <translation>Spendlark がサインインを待ち受けできませんでした。ターミナルで実行中の Codex サインインを完了してから、もう一度お試しください。</translation>
    </message>
    <message id="chatgpt.signin.timed_out">
        <source>The sign-in wasn&apos;t finished in time. Try again when you&apos;re ready.</source>
        <translation>サインインが時間内に完了しませんでした。準備ができたらもう一度お試しください。</translation>
    </message>
    <message id="chatgpt.signin.state_mismatch">
        <source>That sign-in couldn&apos;t be verified. Start again from here rather than from an old browser tab.</source>
        <translation>このサインインを確認できませんでした。古いブラウザタブではなく、ここからやり直してください。</translation>
    </message>
    <message id="chatgpt.signin.cancelled">
        <source>Sign-in cancelled.</source>
        <translation>サインインをキャンセルしました。</translation>
    </message>
    <message id="chatgpt.signin.failed">
        <source>The sign-in failed.</source>
        <translation>サインインに失敗しました。</translation>
    </message>
    <message id="claude.error.network">
        <source>Network error: %1</source>
        <translation>ネットワークエラー：%1</translation>
    </message>
    <message id="claude.error.server">
        <source>Server error: HTTP %1</source>
        <translation>サーバーエラー：HTTP %1</translation>
    </message>
    <message id="claude.error.no_session_key">
        <source>No session key found. Please configure your Claude session key.</source>
        <translation>セッションキーが見つかりません。Claude のセッションキーを設定してください。</translation>
    </message>
    <message id="claude.error.invalid_session_key">
        <source>Invalid session key format.</source>
        <translation>セッションキーの形式が無効です。</translation>
    </message>
    <message id="claude.error.invalid_response">
        <source>Invalid response from Claude API.</source>
        <translation>Claude API からの応答が無効です。</translation>
    </message>
    <message id="claude.error.unauthorized">
        <source>Unauthorized. Your session key may have expired.</source>
        <translation>認証されていません。セッションキーの有効期限が切れている可能性があります。</translation>
    </message>
    <message id="claude.error.connect">
        <source>Failed to connect to Claude API</source>
        <translation>Claude API に接続できませんでした</translation>
    </message>
    <message id="claude.error.connect.suggestion">
        <source>Please check your internet connection and try again</source>
        <translation>インターネット接続を確認して、もう一度お試しください</translation>
    </message>
    <message id="claude.error.unauthorized.suggestion">
        <source>Please update your session key in Settings</source>
        <translation>設定でセッションキーを更新してください</translation>
    </message>
    <message id="claude.error.rate_limited">
        <source>Rate limited by Claude API</source>
        <translation>Claude API のレート制限に達しました</translation>
    </message>
    <message id="claude.error.rate_limited.suggestion">
        <source>Please wait a few minutes before trying again</source>
        <translation>数分待ってからもう一度お試しください</translation>
    </message>
    <message id="claude.error.server_error">
        <source>Claude API server error</source>
        <translation>Claude API のサーバーエラー</translation>
    </message>
    <message id="claude.error.server_error.suggestion">
        <source>Please try again later</source>
        <translation>しばらくしてからもう一度お試しください</translation>
    </message>
    <message id="claude.error.unexpected">
        <source>Unexpected API response</source>
        <translation>予期しない API 応答</translation>
    </message>
    <message id="claude.error.no_organizations">
        <source>No organizations found</source>
        <translation>組織が見つかりません</translation>
    </message>
    <message id="claude.error.no_organizations.suggestion">
        <source>Please ensure your Claude account has access to organizations</source>
        <translation>Claude アカウントが組織にアクセスできることを確認してください</translation>
    </message>
    <message id="claude.error.parse_organizations">
        <source>Failed to parse organizations</source>
        <translation>組織を読み取れませんでした</translation>
    </message>
    <message id="claude.error.oauth">
        <source>OAuth Messages API request failed</source>
        <translation>OAuth Messages API へのリクエストに失敗しました</translation>
    </message>
    <message id="claude.error.oauth.suggestion">
        <source>Please re-sync your CLI account in Settings</source>
        <translation>設定で CLI アカウントを再同期してください</translation>
    </message>
    <message id="cli.error.write_failed">
        <source>Failed to write credentials to %1 (status: %2).</source>
        <translation>認証情報を %1 に書き込めませんでした（ステータス：%2）。</translation>
    </message>
    <message id="cli.error.no_credentials">
        <source>No Claude Code credentials found in %1. Please log in to Claude Code first.</source>
        <translation>%1 に Claude Code の認証情報が見つかりません。先に Claude Code にログインしてください。</translation>
    </message>
    <message id="cli.error.invalid_json">
        <source>Claude Code credentials are corrupted or invalid.</source>
        <translation>Claude Code の認証情報が破損しているか無効です。</translation>
    </message>
    <message id="cli.error.no_profile_credentials">
        <source>This profile has no synced CLI account.</source>
        <translation>このプロファイルには同期済みの CLI アカウントがありません。</translation>
    </message>
    <message id="claudecode.error.no_profile">
        <source>No active profile found. Please create or select a profile first.</source>
        <translation>アクティブなプロファイルが見つかりません。先にプロファイルを作成または選択してください。</translation>
    </message>
    <message id="claudecode.error.no_session_key">
        <source>Session key not found in active profile. Please configure your session key first.</source>
        <translation>アクティブなプロファイルにセッションキーがありません。先にセッションキーを設定してください。</translation>
    </message>
    <message id="claudecode.error.no_organization">
        <source>Organization not configured in active profile. Please select an organization in the app settings.</source>
        <translation>アクティブなプロファイルに組織が設定されていません。アプリの設定で組織を選択してください。</translation>
    </message>
    <message id="cert_health.outcome.capture_not_started">
        <source>Capture didn&apos;t start after setup. Restart Spendlark from the menu.</source>
        <translation>セットアップ後に収集が開始されませんでした。メニューから Spendlark を再起動してください。</translation>
    </message>
    <message id="debug.cleanup.gate_note">
        <source>This file is what identifies these items as Spendlark&apos;s. Removing it without them would leave them unrecognizable to any future cleanup:

%1

They are checked and unchecked together.</source>
        <translation>これらの項目を Spendlark のものと識別しているのはこのファイルです。項目を残したままこのファイルだけを削除すると、今後のクリーンアップで項目を認識できなくなります：

%1

これらはまとめて選択・選択解除されます。</translation>
    </message>
    <message id="debug.cleanup.dependent_note">
        <source>This item is only identifiable as Spendlark&apos;s because of:

%1

Keeping this item also keeps that file, so it can still be recognized later.</source>
        <translation>この項目は次のファイルによってのみ Spendlark のものと識別できます：

%1

この項目を残すとそのファイルも残り、後で認識できるようになります。</translation>
    </message>
    <message id="debug.cleanup.title">
        <source>Legacy Artifact Cleanup</source>
        <translation>旧アーティファクトのクリーンアップ</translation>
    </message>
    <message id="debug.cleanup.view_results">
        <source>View cleanup results</source>
        <translation>クリーンアップの結果を表示</translation>
    </message>
    <message id="debug.cleanup.subtitle">
        <source>Remove artifacts from very early versions of the Spendlark app.</source>
        <translation>Spendlark アプリのごく初期のバージョンが残したアーティファクトを削除します。</translation>
    </message>
    <message id="debug.cleanup.perform">
        <source>Perform Cleanup</source>
        <translation>クリーンアップを実行</translation>
    </message>
    <message id="debug.unknown_error">
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message id="debug.db.schema_version">
        <source>Schema Version</source>
        <translation>スキーマのバージョン</translation>
    </message>
    <message id="debug.db.total_events">
        <source>Total Events</source>
        <translation>イベント総数</translation>
    </message>
    <message id="debug.db.file_size">
        <source>DB File Size</source>
        <translation>DB ファイルのサイズ</translation>
    </message>
    <message id="debug.db.overview_title">
        <source>Database Overview</source>
        <translation>データベースの概要</translation>
    </message>
    <message id="debug.db.overview_subtitle">
        <source>Local telemetry storage state</source>
        <translation>ローカルのテレメトリ保存の状態</translation>
    </message>
    <message id="debug.db.pending">
        <source>Pending</source>
        <translation>保留中</translation>
    </message>
    <message id="debug.db.shipped">
        <source>Shipped</source>
        <translation>送信済み</translation>
    </message>
    <message id="debug.db.failed">
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message id="debug.db.delivery_title">
        <source>Delivery Status</source>
        <translation>配信状況</translation>
    </message>
    <message id="debug.db.delivery_subtitle">
        <source>Shipping state of captured rows</source>
        <translation>収集した行の送信状況</translation>
    </message>
    <message id="debug.db.recent_title">
        <source>Recent Events</source>
        <translation>最近のイベント</translation>
    </message>
    <message id="debug.db.recent_subtitle">
        <source>Last 10 OTel outbox rows</source>
        <translation>OTel 送信キューの直近 10 行</translation>
    </message>
    <message id="debug.refresh">
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message id="debug.db.clean">
        <source>Clean</source>
        <translation>クリーン</translation>
    </message>
    <message id="debug.db.vacuum">
        <source>Vacuum</source>
        <translation>最適化</translation>
    </message>
    <message id="debug.elapsed.hours_minutes">
        <source>%1h %2m</source>
        <translation>%1 時間 %2 分</translation>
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
        <translation>環境のクリーンアップ</translation>
    </message>
    <message id="debug.step.proxy_runtime">
        <source>Proxy Runtime</source>
        <translation>プロキシの実行</translation>
    </message>
    <message id="debug.step.cert_generate">
        <source>Cert Generate</source>
        <translation>証明書の生成</translation>
    </message>
    <message id="debug.step.cert_install">
        <source>Cert Install</source>
        <translation>証明書のインストール</translation>
    </message>
    <message id="debug.step.cert_trust">
        <source>Cert Trust</source>
        <translation>証明書の信頼</translation>
    </message>
    <message id="debug.step.ca_bundle">
        <source>CA Bundle</source>
        <translation>CA バンドル</translation>
    </message>
    <message id="debug.step.database">
        <source>Database</source>
        <translation>データベース</translation>
    </message>
    <message id="debug.step.proxy">
        <source>Proxy</source>
        <translation>プロキシ</translation>
    </message>
    <message id="debug.step.shipper">
        <source>Shipper</source>
        <translation>送信処理</translation>
    </message>
    <message id="debug.step.network_extension">
        <source>Network Extension</source>
        <translation>ネットワーク拡張機能</translation>
    </message>
    <message id="debug.step.ai_interception">
        <source>AI Interception</source>
        <translation>AI の傍受</translation>
    </message>
    <message id="debug.init.board_title">
        <source>Infrastructure Init</source>
        <translation>インフラの初期化</translation>
    </message>
    <message id="debug.init.unregister">
        <source>Unregister</source>
        <translation>登録解除</translation>
    </message>
    <message id="debug.init.failures_title">
        <source>Failures</source>
        <translation>失敗</translation>
    </message>
    <message id="debug.init.failures_subtitle">
        <source>Steps that need attention</source>
        <translation>対応が必要なステップ</translation>
    </message>
    <message id="debug.init.failures_count">
        <source>Failures (%1)</source>
        <translation>失敗（%1）</translation>
    </message>
    <message id="debug.history.title">
        <source>Install &amp; Upgrade History</source>
        <translation>インストールとアップグレードの履歴</translation>
    </message>
    <message id="debug.history.subtitle">
        <source>Every version this machine has run, oldest first</source>
        <translation>このマシンで実行したすべてのバージョン（古い順）</translation>
    </message>
    <message id="debug.ne.enabled">
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message id="debug.ne.process">
        <source>NE Process</source>
        <translation>NE プロセス</translation>
    </message>
    <message id="debug.ne.uptime">
        <source>NE Uptime</source>
        <translation>NE の稼働時間</translation>
    </message>
    <message id="debug.ne.last_heartbeat">
        <source>Last Heartbeat</source>
        <translation>最後のハートビート</translation>
    </message>
    <message id="debug.ne.status_title">
        <source>Extension Status</source>
        <translation>拡張機能の状態</translation>
    </message>
    <message id="debug.ne.status_subtitle">
        <source>System extension lifecycle and health</source>
        <translation>システム拡張機能のライフサイクルと状態</translation>
    </message>
    <message id="debug.ne.total_flows">
        <source>Total Flows Seen</source>
        <translation>確認したフローの総数</translation>
    </message>
    <message id="debug.ne.matched">
        <source>AI Provider Match</source>
        <translation>AI プロバイダーに一致</translation>
    </message>
    <message id="debug.ne.passed">
        <source>Passed Through</source>
        <translation>通過</translation>
    </message>
    <message id="debug.ne.last_flow">
        <source>Last Flow</source>
        <translation>最後のフロー</translation>
    </message>
    <message id="debug.ne.flows_title">
        <source>Flow Statistics</source>
        <translation>フローの統計</translation>
    </message>
    <message id="debug.ne.flows_subtitle">
        <source>Traffic observed by the network extension (Phase 1: observe-only)</source>
        <translation>ネットワーク拡張機能が確認したトラフィック（フェーズ 1：監視のみ）</translation>
    </message>
    <message id="debug.ne.bypass">
        <source>Bypass Enabled</source>
        <translation>バイパス有効</translation>
    </message>
    <message id="debug.ne.monitor_health">
        <source>Monitor Health</source>
        <translation>モニターの状態</translation>
    </message>
    <message id="debug.ne.domains">
        <source>Intercepted Domains</source>
        <translation>傍受するドメイン</translation>
    </message>
    <message id="debug.ne.config_title">
        <source>Extension Configuration</source>
        <translation>拡張機能の構成</translation>
    </message>
    <message id="debug.ne.config_subtitle">
        <source>Shared state via App Group defaults</source>
        <translation>App Group の既定値による共有状態</translation>
    </message>
    <message id="debug.ne.console_title">
        <source>Console Logging</source>
        <translation>コンソールログ</translation>
    </message>
    <message id="debug.ne.console_subtitle">
        <source>View NE logs in real time</source>
        <translation>NE のログをリアルタイムで表示</translation>
    </message>
    <message id="debug.yes">
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message id="debug.no">
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message id="debug.running">
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message id="debug.not_running">
        <source>Not Running</source>
        <translation>停止中</translation>
    </message>
    <message id="debug.healthy">
        <source>Healthy</source>
        <translation>正常</translation>
    </message>
    <message id="debug.unhealthy">
        <source>Unhealthy</source>
        <translation>異常</translation>
    </message>
    <message id="debug.ne.using_defaults">
        <source>Using defaults</source>
        <translation>既定値を使用</translation>
    </message>
    <message id="debug.proxy.unbound">
        <source>Process restarted but did not bind the port within 5 seconds.</source>
        <translation>プロセスは再起動しましたが、5 秒以内にポートを確保しませんでした。</translation>
    </message>
    <message id="debug.proxy.port">
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message id="debug.proxy.uptime">
        <source>Uptime</source>
        <translation>稼働時間</translation>
    </message>
    <message id="debug.proxy.watchdog">
        <source>Watchdog</source>
        <translation>ウォッチドッグ</translation>
    </message>
    <message id="debug.proxy.owns_port">
        <source>Owns port</source>
        <translation>ポートの所有</translation>
    </message>
    <message id="debug.proxy.process_title">
        <source>Proxy Process</source>
        <translation>プロキシのプロセス</translation>
    </message>
    <message id="debug.proxy.process_subtitle">
        <source>Local API monitor (sl-monitor)</source>
        <translation>ローカル API モニター（sl-monitor）</translation>
    </message>
    <message id="debug.proxy.log_title">
        <source>Proxy Log</source>
        <translation>プロキシのログ</translation>
    </message>
    <message id="debug.proxy.log_subtitle">
        <source>Last 20 lines of proxy.log</source>
        <translation>proxy.log の最後の 20 行</translation>
    </message>
    <message id="debug.proxy.restart">
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message id="debug.stopped">
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message id="debug.proxy.unhealthy_fails">
        <source>Unhealthy (fails: %1)</source>
        <translation>異常（失敗：%1）</translation>
    </message>
    <message id="debug.proxy.owns_port_yes">
        <source>Yes (current build)</source>
        <translation>はい（現在のビルド）</translation>
    </message>
    <message id="debug.shipper.delivered">
        <source>Delivered</source>
        <translation>配信済み</translation>
    </message>
    <message id="debug.shipper.last_delivery">
        <source>Last Delivery</source>
        <translation>最後の配信</translation>
    </message>
    <message id="debug.shipper.last_error">
        <source>Last Error</source>
        <translation>最後のエラー</translation>
    </message>
    <message id="debug.shipper.status_title">
        <source>Shipper Status</source>
        <translation>送信処理の状態</translation>
    </message>
    <message id="debug.shipper.status_subtitle">
        <source>Telemetry delivery to Spendlark</source>
        <translation>Spendlark へのテレメトリ配信</translation>
    </message>
    <message id="debug.shipper.total">
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message id="debug.shipper.pipeline_title">
        <source>Delivery Pipeline</source>
        <translation>配信パイプライン</translation>
    </message>
    <message id="debug.shipper.pipeline_subtitle">
        <source>Current event delivery counts</source>
        <translation>現在のイベント配信数</translation>
    </message>
    <message id="debug.shipper.retry_failed_button">
        <source>Retry Failed</source>
        <translation>失敗分を再試行</translation>
    </message>
    <message id="debug.tab.init">
        <source>Init</source>
        <translation>初期化</translation>
    </message>
    <message id="debug.tab.database">
        <source>Database</source>
        <translation>データベース</translation>
    </message>
    <message id="debug.tab.shipper">
        <source>Shipper</source>
        <translation>送信処理</translation>
    </message>
    <message id="debug.tab.proxy">
        <source>Proxy</source>
        <translation>プロキシ</translation>
    </message>
    <message id="debug.tab.extension">
        <source>Extension</source>
        <translation>拡張機能</translation>
    </message>
    <message id="debug.tab.network_log">
        <source>Network Log</source>
        <translation>ネットワークログ</translation>
    </message>
    <message id="debug.tab.history">
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message id="debug.network.duration">
        <source>%1s</source>
        <translation>%1 秒</translation>
    </message>
    <message id="kit.button.accessible">
        <source>%1 button</source>
        <translation>%1 ボタン</translation>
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
        <translation>プライバシー</translation>
    </message>
    <message id="section.gateway_rewrite_title">
        <source>Rewrite</source>
        <translation>書き換え</translation>
    </message>
    <message id="section.chatgpt_desc">
        <source>ChatGPT Enterprise or Business credit balance and usage</source>
        <translation>ChatGPT Enterprise または Business のクレジット残高と使用量</translation>
    </message>
    <message id="section.spendlark_key_desc">
        <source>Spendlark ingest API key for telemetry delivery</source>
        <translation>テレメトリ配信用の Spendlark インジェスト API キー</translation>
    </message>
    <message id="section.privacy_desc">
        <source>Control the work context attached to your AI prompts.</source>
        <translation>AI プロンプトに付加する作業コンテキストを管理します。</translation>
    </message>
    <message id="section.gateway_rewrite_desc">
        <source>Redirect AI provider traffic and manage the secrets your rules reference</source>
        <translation>AI プロバイダーのトラフィックをリダイレクトし、ルールが参照するシークレットを管理します</translation>
    </message>
    <message id="section.debug_short">
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
    <message id="section.about_short">
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message id="settings.window.title">
        <source>Spendlark - Settings</source>
        <translation>Spendlark - 設定</translation>
    </message>
    <message id="wizard.step_indicator.accessible">
        <source>Step %1 of %2: %3</source>
        <translation>ステップ %1/%2：%3</translation>
    </message>
    <message id="menubar.badge.attention">
        <source>Spendlark — AI telemetry isn&apos;t being captured. Click for details.</source>
        <translation>Spendlark — AI テレメトリが収集されていません。クリックして詳細を表示します。</translation>
    </message>
    <message id="menubar.badge.resolved">
        <source>Spendlark — AI telemetry is being captured again. Click for details.</source>
        <translation>Spendlark — AI テレメトリの収集が再開しました。クリックして詳細を表示します。</translation>
    </message>
    <message id="cert_health.outcome.declined_in_wizard">
        <source>Setup was cancelled. Use the button below whenever you&apos;re ready.</source>
        <translation>セットアップはキャンセルされました。準備ができたら下のボタンを使ってください。</translation>
    </message>
    <message id="cert_health.outcome.declined_in_popover">
        <source>Setup was cancelled. Select the option above whenever you&apos;re ready.</source>
        <translation>セットアップはキャンセルされました。準備ができたら上のオプションを選んでください。</translation>
    </message>
    <message id="popover.checked.seconds_ago">
        <source>%1s ago</source>
        <translation>%1 秒前</translation>
    </message>
    <message id="popover.checked.minutes_ago">
        <source>%1m ago</source>
        <translation>%1 分前</translation>
    </message>
    <message id="popover.checked.hours_ago">
        <source>%1h ago</source>
        <translation>%1 時間前</translation>
    </message>
    <message id="updates.managed_tooltip">
        <source>Updates are managed by your organization.</source>
        <translation>アップデートは組織によって管理されています。</translation>
    </message>
    <message id="appsettings.monitor_subtitle">
        <source>Status of the local API monitor (sl-monitor on port %1).</source>
        <translation>ローカル API モニターの状態（ポート %1 の sl-monitor）。</translation>
    </message>
    <message id="appsettings.proxy_title">
        <source>Enable transparent proxy</source>
        <translation>透過プロキシを有効にする</translation>
    </message>
    <message id="appsettings.proxy_description">
        <source>Route AI provider traffic through the local monitor system-wide. No environment variables needed.</source>
        <translation>AI プロバイダーのトラフィックをシステム全体でローカルモニター経由にします。環境変数は不要です。</translation>
    </message>
    <message id="appsettings.extension_title">
        <source>Network Extension</source>
        <translation>ネットワーク拡張機能</translation>
    </message>
    <message id="appsettings.extension_description">
        <source>System-wide interception of AI provider traffic. Replaces the proxy environment variable approach.</source>
        <translation>AI プロバイダーのトラフィックをシステム全体で傍受します。プロキシの環境変数による方法に代わるものです。</translation>
    </message>
    <message id="appsettings.health_title">
        <source>Monitor Health</source>
        <translation>モニターの状態</translation>
    </message>
    <message id="extension.state.unknown">
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message id="extension.state.not_installed">
        <source>Not Installed</source>
        <translation>未インストール</translation>
    </message>
    <message id="extension.state.pending_approval">
        <source>Pending Approval</source>
        <translation>承認待ち</translation>
    </message>
    <message id="extension.state.installed">
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message id="extension.state.activating">
        <source>Activating...</source>
        <translation>有効化中…</translation>
    </message>
    <message id="extension.state.active">
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message id="extension.state.deactivating">
        <source>Deactivating...</source>
        <translation>無効化中…</translation>
    </message>
    <message id="extension.state.error">
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message id="updates.version_unknown">
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message id="api.signin_sheet_title">
        <source>Sign in to Anthropic Console</source>
        <translation>Anthropic Console にサインイン</translation>
    </message>
    <message id="common.failed_to_fetch">
        <source>Failed to fetch: %1</source>
        <translation>取得に失敗しました：%1</translation>
    </message>
    <message id="common.failed_to_save">
        <source>Failed to save: %1</source>
        <translation>保存に失敗しました：%1</translation>
    </message>
    <message id="chatgpt.title">
        <source>ChatGPT</source>
        <translation>ChatGPT</translation>
    </message>
    <message id="chatgpt.subtitle">
        <source>Your ChatGPT Enterprise or Business credit balance and usage windows.</source>
        <translation>ChatGPT Enterprise または Business のクレジット残高と使用量ウィンドウです。</translation>
    </message>
    <message id="chatgpt.note_browser">
        <source>Sign-in opens your real browser, so your company&apos;s identity provider works the way it normally does.</source>
        <translation>サインインには普段のブラウザが開くため、会社の ID プロバイダーがいつもどおり動作します。</translation>
    </message>
    <message id="chatgpt.note_privacy">
        <source>Spendlark reads your credit balance and usage windows only. It never reads your conversations.</source>
        <translation>Spendlark が読み取るのはクレジット残高と使用量ウィンドウだけです。会話を読み取ることはありません。</translation>
    </message>
    <message id="chatgpt.note_codex">
        <source>Your workspace needs Codex enabled. Without it, there is no balance to show.</source>
        <translation>ワークスペースで Codex が有効になっている必要があります。有効でない場合、表示する残高はありません。</translation>
    </message>
    <message id="chatgpt.updated_ago">
        <source>Updated %1 ago</source>
        <translation>%1 前に更新</translation>
    </message>
    <message id="chatgpt.account">
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message id="chatgpt.workspace">
        <source>Workspace</source>
        <translation>ワークスペース</translation>
    </message>
    <message id="chatgpt.signin_prompt">
        <source>Sign in with your ChatGPT work account to see your credit balance. Your browser will open.</source>
        <translation>クレジット残高を表示するには、ChatGPT の仕事用アカウントでサインインしてください。ブラウザが開きます。</translation>
    </message>
    <message id="chatgpt.account_signed_in">
        <source>Signed in through your browser</source>
        <translation>ブラウザでサインイン済み</translation>
    </message>
    <message id="chatgpt.account_signed_out">
        <source>Not signed in</source>
        <translation>サインインしていません</translation>
    </message>
    <message id="spendlark_key.configured_ends_in">
        <source>Key configured (ends in %1)</source>
        <translation>キーを設定済み（末尾 %1）</translation>
    </message>
    <message id="spendlark_key.not_configured">
        <source>No API key configured — telemetry delivery is paused.</source>
        <translation>API キーが設定されていません — テレメトリの配信は一時停止中です。</translation>
    </message>
    <message id="common.failed_to_delete">
        <source>Failed to delete: %1</source>
        <translation>削除に失敗しました：%1</translation>
    </message>
    <message id="spendlark_key.title">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="spendlark_key.subtitle">
        <source>Ingest API key for shipping telemetry to the Spendlark platform.</source>
        <translation>Spendlark プラットフォームにテレメトリを送信するためのインジェスト API キーです。</translation>
    </message>
    <message id="spendlark_key.card_title">
        <source>Ingest API Key</source>
        <translation>インジェスト API キー</translation>
    </message>
    <message id="spendlark_key.card_subtitle">
        <source>Required for telemetry delivery. Events are queued locally until a valid key is configured.</source>
        <translation>テレメトリの配信に必要です。有効なキーが設定されるまで、イベントはローカルに保持されます。</translation>
    </message>
    <message id="spendlark_key.delivery_title">
        <source>Delivery Status</source>
        <translation>配信状況</translation>
    </message>
    <message id="spendlark_key.delivery_subtitle">
        <source>Event delivery health from local telemetry.</source>
        <translation>ローカルテレメトリから見たイベント配信の状態です。</translation>
    </message>
    <message id="gateway.secrets.configured">
        <source>Configured</source>
        <translation>設定済み</translation>
    </message>
    <message id="gateway.secrets.configured_ends_in">
        <source>Configured (ends in %1)</source>
        <translation>設定済み（末尾 %1）</translation>
    </message>
    <message id="gateway.secrets.not_set">
        <source>Not set</source>
        <translation>未設定</translation>
    </message>
    <message id="gateway.secrets.none_referenced">
        <source>No gateway-rewrite rule currently references a named secret.</source>
        <translation>名前付きシークレットを参照しているゲートウェイの書き換えルールは現在ありません。</translation>
    </message>
    <message id="gateway.secrets.list_subtitle">
        <source>Values referenced by your rules. Stored in the keyring on this device and never travel through your organization&apos;s policy. A rotated or newly-saved value takes effect the next time Spendlark restarts the monitor.</source>
        <translation>ルールが参照する値です。このデバイスのキーリングに保存され、組織のポリシーを経由することはありません。更新した値や新しく保存した値は、Spendlark が次にモニターを再起動したときに有効になります。</translation>
    </message>
    <message id="gateway.secrets.title">
        <source>Named Secrets</source>
        <translation>名前付きシークレット</translation>
    </message>
    <message id="gateway.editor.invalid_rule">
        <source>Invalid rule</source>
        <translation>無効なルール</translation>
    </message>
    <message id="gateway.editor.host">
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message id="gateway.editor.path_prefix">
        <source>Path prefix (optional)</source>
        <translation>パスのプレフィックス（任意）</translation>
    </message>
    <message id="gateway.editor.match">
        <source>Match</source>
        <translation>一致条件</translation>
    </message>
    <message id="gateway.editor.destination">
        <source>Destination</source>
        <translation>転送先</translation>
    </message>
    <message id="gateway.editor.headers_set">
        <source>Headers to set</source>
        <translation>設定するヘッダー</translation>
    </message>
    <message id="gateway.editor.headers_remove">
        <source>Headers to remove</source>
        <translation>削除するヘッダー</translation>
    </message>
    <message id="gateway.editor.on_error">
        <source>On error</source>
        <translation>エラー時</translation>
    </message>
    <message id="gateway.rules.summary.path">
        <source>path %1</source>
        <translation>パス %1</translation>
    </message>
    <message id="common.failed_to_update">
        <source>Failed to update: %1</source>
        <translation>更新に失敗しました：%1</translation>
    </message>
    <message id="gateway.rules.activation_failed">
        <source>Activation failed: %1</source>
        <translation>有効化に失敗しました：%1</translation>
    </message>
    <message id="gateway.rules.activating">
        <source>Activating…</source>
        <translation>有効化中…</translation>
    </message>
    <message id="gateway.rules.activate">
        <source>Activate Changes</source>
        <translation>変更を有効にする</translation>
    </message>
    <message id="gateway.rules.managed_subtitle">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>組織が管理しています — 組織のポリシーで設定されており、ここでは変更できません。</translation>
    </message>
    <message id="gateway.rules.empty_subtitle">
        <source>No rules configured. AI provider traffic is sent to its provider unchanged.</source>
        <translation>ルールが設定されていません。AI プロバイダーのトラフィックはそのままプロバイダーに送られます。</translation>
    </message>
    <message id="gateway.rules.subtitle">
        <source>Rules are evaluated in order; the first match wins. Save persists a rule immediately; Activate Changes makes saved rules live.</source>
        <translation>ルールは順に評価され、最初に一致したものが適用されます。「保存」するとルールはすぐに保存され、「変更を有効にする」で保存済みのルールが反映されます。</translation>
    </message>
    <message id="gateway.rules.redirect_title">
        <source>Redirect</source>
        <translation>リダイレクト</translation>
    </message>
    <message id="gateway.rules.redirect_subtitle">
        <source>Turn redirection on or off, then Activate to apply your saved rules to the running monitor.</source>
        <translation>リダイレクトのオン／オフを切り替えてから有効化すると、保存済みのルールが実行中のモニターに適用されます。</translation>
    </message>
    <message id="gateway.rules.title">
        <source>Rewrite Rules</source>
        <translation>書き換えルール</translation>
    </message>
    <message id="gateway.rules.add">
        <source>Add Rule</source>
        <translation>ルールを追加</translation>
    </message>
    <message id="gateway.unknown_error">
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message id="gateway.tab.rules">
        <source>Rules</source>
        <translation>ルール</translation>
    </message>
    <message id="gateway.title">
        <source>Rewrite</source>
        <translation>書き換え</translation>
    </message>
    <message id="gateway.subtitle">
        <source>Redirect matching AI provider traffic to a gateway you control, and manage the named secrets your rules reference.</source>
        <translation>一致する AI プロバイダーのトラフィックを自分で管理するゲートウェイにリダイレクトし、ルールが参照する名前付きシークレットを管理します。</translation>
    </message>
    <message id="privacy.title">
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message id="privacy.subtitle">
        <source>Control the work context Spendlark attaches to your AI prompts.</source>
        <translation>Spendlark が AI プロンプトに付加する作業コンテキストを管理します。</translation>
    </message>
    <message id="privacy.toggle_title">
        <source>Enhance prompts with work context</source>
        <translation>プロンプトに作業コンテキストを追加</translation>
    </message>
    <message id="privacy.toggle_description">
        <source>When on, Spendlark tags your AI prompts with activity, project, and ticket context for cost attribution. When off, prompts are sent unmodified. Relaunch Spendlark (or log out and back in) for a change to take effect.</source>
        <translation>オンにすると、Spendlark はコストの割り当てのために、AI プロンプトにアクティビティ、プロジェクト、チケットのコンテキストを付けます。オフにすると、プロンプトはそのまま送信されます。変更を反映するには Spendlark を再起動（またはログアウトして再ログイン）してください。</translation>
    </message>
    <message id="privacy.card_title">
        <source>Prompt Context Enhancement</source>
        <translation>プロンプトのコンテキスト拡張</translation>
    </message>
    <message id="privacy.card_subtitle">
        <source>Adds lightweight work context to your AI prompts so usage can be attributed for cost reporting.</source>
        <translation>AI プロンプトに軽い作業コンテキストを追加し、コストレポートで使用量を割り当てられるようにします。</translation>
    </message>
    <message id="budget.title">
        <source>Daily Spend Budget</source>
        <translation>1 日の支出予算</translation>
    </message>
    <message id="budget.subtitle">
        <source>Set a daily spending limit. The battery in the tray fills and changes color as you approach your budget.</source>
        <translation>1 日の支出上限を設定します。予算に近づくと、通知領域のバッテリーが満ちて色が変わります。</translation>
    </message>
    <message id="uninstall.step.remove_launch_agent">
        <source>Remove launch agent</source>
        <translation>自動起動サービスを削除</translation>
    </message>
    <message id="uninstall.step.disable_launch_at_login">
        <source>Disable Launch at Login</source>
        <translation>ログイン時の起動を無効にする</translation>
    </message>
    <message id="uninstall.step.stop_network_tunnel">
        <source>Stop the network tunnel</source>
        <translation>ネットワークトンネルを停止</translation>
    </message>
    <message id="uninstall.step.remove_tunnel_config">
        <source>Remove tunnel configuration</source>
        <translation>トンネルの構成を削除</translation>
    </message>
    <message id="uninstall.step.deactivate_system_extension">
        <source>Deactivate network extension</source>
        <translation>ネットワーク拡張機能を無効にする</translation>
    </message>
    <message id="uninstall.step.remove_trusted_certificate">
        <source>Remove trusted certificate</source>
        <translation>信頼済み証明書を削除</translation>
    </message>
    <message id="uninstall.step.remove_system_certificate">
        <source>Remove certificate from system trust store</source>
        <translation>システムの信頼ストアから証明書を削除</translation>
    </message>
    <message id="uninstall.step.delete_keychain_items">
        <source>Delete keyring items</source>
        <translation>キーリングの項目を削除</translation>
    </message>
    <message id="uninstall.step.wipe_app_data">
        <source>Delete Spendlark data</source>
        <translation>Spendlark のデータを削除</translation>
    </message>
    <message id="uninstall.step.clear_preferences">
        <source>Clear user preferences</source>
        <translation>ユーザー設定を消去</translation>
    </message>
    <message id="uninstall.step.clear_trust_env_vars">
        <source>Clear CA-trust environment variables</source>
        <translation>CA 信頼用の環境変数を消去</translation>
    </message>
    <message id="uninstall.step.remove_statusline">
        <source>Remove Claude Code statusline</source>
        <translation>Claude Code のステータスラインを削除</translation>
    </message>
    <message id="uninstall.step.remove_library_artifacts">
        <source>Remove cache and configuration folders</source>
        <translation>キャッシュと設定のフォルダーを削除</translation>
    </message>
    <message id="uninstall.step.trash_app">
        <source>Remove the app package</source>
        <translation>アプリのパッケージを削除</translation>
    </message>
    <message id="uninstall.summary.not_uninstalled">
        <source>Spendlark was not uninstalled</source>
        <translation>Spendlark はアンインストールされませんでした</translation>
    </message>
    <message id="uninstall.summary.partial">
        <source>Spendlark has been partially uninstalled</source>
        <translation>Spendlark は一部アンインストールされました</translation>
    </message>
    <message id="uninstall.summary.done">
        <source>Spendlark has been uninstalled</source>
        <translation>Spendlark はアンインストールされました</translation>
    </message>
    <message id="wizard.cert.title_needs_action">
        <source>One last step</source>
        <translation>最後のステップ</translation>
    </message>
    <message id="wizard.cert.title_done">
        <source>You&apos;re all set</source>
        <translation>準備が整いました</translation>
    </message>
    <message id="wizard.cert.title_issue">
        <source>Almost there</source>
        <translation>あと少しです</translation>
    </message>
    <message id="wizard.cert.already_trusted">
        <source>Spendlark&apos;s certificate is already trusted on this computer. Nothing else to do here.</source>
        <translation>Spendlark の証明書はこのコンピューターで既に信頼されています。ここで行うことはありません。</translation>
    </message>
    <message id="wizard.cert.explanation">
        <source>Spendlark measures your AI usage by inspecting local network traffic, which needs a certificate this computer trusts. This last step sets that up.</source>
        <translation>Spendlark はローカルのネットワークトラフィックを調べて AI の使用量を測定するため、このコンピューターが信頼する証明書が必要です。この最後のステップで設定します。</translation>
    </message>
    <message id="wizard.cert.finish">
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message id="wizard.cert.later">
        <source>I&apos;ll do this later</source>
        <translation>後で行う</translation>
    </message>
    <message id="wizard.cert.later_note">
        <source>You can finish this any time from the Spendlark icon in the tray.</source>
        <translation>通知領域の Spendlark アイコンからいつでも完了できます。</translation>
    </message>
    <message id="wizard.spendlark_key.title">
        <source>Spendlark API Key</source>
        <translation>Spendlark API キー</translation>
    </message>
    <message id="wizard.provider.claude_subtitle">
        <source>Claude.ai and Claude Code usage and spend</source>
        <translation>Claude.ai と Claude Code の使用量と支出</translation>
    </message>
    <message id="wizard.provider.chatgpt_subtitle">
        <source>ChatGPT Enterprise or Business credit balance</source>
        <translation>ChatGPT Enterprise または Business のクレジット残高</translation>
    </message>
    <message id="shortcuts.unavailable">
        <source>This desktop session does not offer global shortcuts. The keys you set here are kept and work in a session that does.</source>
        <translation>このデスクトップセッションはグローバルショートカットに対応していません。ここで設定したキーは保持され、対応するセッションで機能します。</translation>
    </message>
    <message id="chatgpt.sign_out_failed">
        <source>Spendlark couldn&apos;t sign you out: your keyring didn&apos;t let it remove the ChatGPT sign-in. Unlock your keyring, then sign out again.</source>
        <translation>Spendlark はサインアウトできませんでした。キーリングが ChatGPT のサインイン情報の削除を許可しませんでした。キーリングのロックを解除してから、もう一度サインアウトしてください。</translation>
    </message>
    <message id="debug.diagnostics_saved_to">
        <source>Saved to %1</source>
        <translation>%1 に保存しました</translation>
    </message>
    <message id="feedback.error_rejected">
        <source>Your feedback wasn&apos;t accepted by the feedback service. Please try again later.</source>
        <translation>フィードバックサービスがフィードバックを受け付けませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="feedback.error_failed">
        <source>Your feedback couldn&apos;t be sent: the feedback service didn&apos;t answer. Check your connection and try again.</source>
        <translation>フィードバックを送信できませんでした。フィードバックサービスから応答がありませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message id="feedback.error_not_sent">
        <source>Your feedback can&apos;t be sent: the feedback address isn&apos;t a secure one.</source>
        <translation>フィードバックを送信できません。フィードバックの送信先アドレスが安全ではありません。</translation>
    </message>
    <message id="popover.spend.updating">
        <source>Updating…</source>
        <translation>更新中…</translation>
    </message>
    <message id="websignin.own_window">
        <source>The sign-in page opened in a window of its own.</source>
        <translation>サインインページは別のウインドウで開きました。</translation>
    </message>
    <message id="websignin.helper_failed">
        <source>The sign-in window couldn&apos;t start. Paste your session key instead.</source>
        <translation>サインインウインドウを開始できませんでした。代わりにセッションキーを貼り付けてください。</translation>
    </message>
</context>
</TS>
