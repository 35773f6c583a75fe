<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="menubar.quit">
        <source>Quit Spendlark</source>
        <translation>Spendlark 종료</translation>
    </message>
    <message id="setup.window.title">
        <source>Spendlark Setup</source>
        <translation>Spendlark 초기 설정</translation>
    </message>
    <message id="cleanup.summary.backupNotice">
        <source>Spendlark edited your Claude Code config and kept a backup of each file it changed. If Claude Code was running at the same time and may have edited settings.json, .mcp.json, .claude.json, or CLAUDE.md concurrently, check the .bak-sl-reconcile files to confirm no data was lost.</source>
        <translation>Spendlark가 Claude Code 설정을 편집했으며, 변경한 각 파일의 백업을 보관했습니다. Claude Code가 동시에 실행 중이어서 settings.json, .mcp.json, .claude.json 또는 CLAUDE.md를 함께 편집했을 수 있다면 .bak-sl-reconcile 파일을 확인하여 데이터가 손실되지 않았는지 확인하세요.</translation>
    </message>
    <message id="cleanup.summary.nothingFound">
        <source>Nothing to clean up — no legacy artifacts found</source>
        <translation>정리할 항목 없음 — 이전 버전의 잔여물을 찾지 못했습니다</translation>
    </message>
    <message id="cleanup.summary.allDeclined" numerus="yes">
        <source>Nothing removed — %n item(s) skipped at your request</source>
        <translation>
            <numerusform>제거한 항목 없음 — 요청에 따라 항목 %n개를 건너뜀</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.removedFailed" numerus="yes">
        <source>Removed %n item(s), %1 failed</source>
        <translation>
            <numerusform>항목 %n개 제거됨, %1개 실패</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.removedAcross" numerus="yes">
        <source>Removed %n item(s) across %1</source>
        <translation>
            <numerusform>%1에서 항목 %n개 제거됨</numerusform>
        </translation>
    </message>
    <message id="cleanup.summary.declinedSuffix">
        <source>, %1 skipped at your request</source>
        <translation>, 요청에 따라 %1개 건너뜀</translation>
    </message>
    <message id="error.session_key_not_found">
        <source>Session key not found</source>
        <translation>세션 키를 찾을 수 없습니다</translation>
    </message>
    <message id="error.session_key_not_found.suggestion">
        <source>Add your session key in Settings.</source>
        <translation>설정에서 세션 키를 추가하세요.</translation>
    </message>
    <message id="error.api_unauthorized">
        <source>Not authorized</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message id="error.api_unauthorized.suggestion">
        <source>Update your session key in Settings.</source>
        <translation>설정에서 세션 키를 업데이트하세요.</translation>
    </message>
    <message id="error.api_rate_limited">
        <source>Too many requests</source>
        <translation>요청이 너무 많습니다</translation>
    </message>
    <message id="error.api_rate_limited.suggestion">
        <source>Wait a moment and try again.</source>
        <translation>잠시 후 다시 시도하세요.</translation>
    </message>
    <message id="error.api_server_error">
        <source>The server reported an error</source>
        <translation>서버에서 오류가 발생했습니다</translation>
    </message>
    <message id="error.api_server_error.suggestion">
        <source>Try again later.</source>
        <translation>나중에 다시 시도하세요.</translation>
    </message>
    <message id="notification.action.open">
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message id="notification.session_warning.title">
        <source>Session Usage Warning</source>
        <translation>세션 사용량 경고</translation>
    </message>
    <message id="notification.session_critical.title">
        <source>Session Limit Almost Reached</source>
        <translation>세션 한도에 거의 도달함</translation>
    </message>
    <message id="notification.session_reset.title">
        <source>Session Reset</source>
        <translation>세션 초기화됨</translation>
    </message>
    <message id="notification.weekly_warning.title">
        <source>Weekly Usage Warning</source>
        <translation>주간 사용량 경고</translation>
    </message>
    <message id="notification.weekly_critical.title">
        <source>Weekly Limit Almost Reached</source>
        <translation>주간 한도에 거의 도달함</translation>
    </message>
    <message id="notification.opus_warning.title">
        <source>Opus Usage Warning</source>
        <translation>Opus 사용량 경고</translation>
    </message>
    <message id="notification.opus_critical.title">
        <source>Opus Limit Almost Reached</source>
        <translation>Opus 한도에 거의 도달함</translation>
    </message>
    <message id="notification.enabled.title">
        <source>Notifications Enabled</source>
        <translation>알림이 켜졌습니다</translation>
    </message>
    <message id="notification.session_warning.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>세션 한도를 %1 사용했습니다. %2</translation>
    </message>
    <message id="notification.session_critical.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>세션 한도를 %1 사용했습니다. %2</translation>
    </message>
    <message id="notification.session_reset.message">
        <source>Your session has reset. Full capacity is available again.</source>
        <translation>세션이 초기화되었습니다. 다시 한도 전체를 사용할 수 있습니다.</translation>
    </message>
    <message id="notification.weekly_warning.message">
        <source>You&apos;ve used %1 of your weekly limit. %2</source>
        <translation>주간 한도를 %1 사용했습니다. %2</translation>
    </message>
    <message id="notification.weekly_critical.message">
        <source>You&apos;ve used %1 of your weekly limit. %2</source>
        <translation>주간 한도를 %1 사용했습니다. %2</translation>
    </message>
    <message id="notification.opus_warning.message">
        <source>You&apos;ve used %1 of your weekly Opus limit. %2</source>
        <translation>주간 Opus 한도를 %1 사용했습니다. %2</translation>
    </message>
    <message id="notification.opus_critical.message">
        <source>You&apos;ve used %1 of your weekly Opus limit. %2</source>
        <translation>주간 Opus 한도를 %1 사용했습니다. %2</translation>
    </message>
    <message id="notification.enabled.message">
        <source>You&apos;ll be notified when your usage reaches the thresholds you set.</source>
        <translation>사용량이 설정한 임계값에 도달하면 알려 드립니다.</translation>
    </message>
    <message id="notification.profile_auto_switched.title">
        <source>Profile Switched</source>
        <translation>프로필 전환됨</translation>
    </message>
    <message id="notification.profile_auto_switched.message">
        <source>Switched from %1 to %2.</source>
        <translation>프로필을 전환했습니다: %1 → %2</translation>
    </message>
    <message id="update.error.unavailable">
        <source>This build of Spendlark cannot install updates.</source>
        <translation>이 Spendlark 빌드는 업데이트를 설치할 수 없습니다.</translation>
    </message>
    <message id="update.error.feed">
        <source>Spendlark could not reach its update server.</source>
        <translation>Spendlark가 업데이트 서버에 연결하지 못했습니다.</translation>
    </message>
    <message id="update.error.feed_format">
        <source>The update information could not be read.</source>
        <translation>업데이트 정보를 읽을 수 없습니다.</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>업데이트를 다운로드할 수 없습니다.</translation>
    </message>
    <message id="update.error.signature">
        <source>The update is not signed by Spendlark and was not installed.</source>
        <translation>이 업데이트는 Spendlark의 서명이 없어 설치하지 않았습니다.</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed.</source>
        <translation>업데이트를 설치할 수 없습니다.</translation>
    </message>
    <message id="debug.cleanup.linked_item">
        <source>Linked item</source>
        <translation>연결된 항목</translation>
    </message>
    <message id="debug.cleanup.review_title">
        <source>Review artifacts to remove</source>
        <translation>제거할 잔여물 검토</translation>
    </message>
    <message id="debug.cleanup.footnote">
        <source>This cannot be undone. Config files that are edited keep a .bak-sl-reconcile backup alongside the original. Anything you uncheck is recorded in the cleanup log as skipped at your request.</source>
        <translation>이 작업은 되돌릴 수 없습니다. 편집되는 설정 파일은 원본 옆에 .bak-sl-reconcile 백업이 남습니다. 선택 해제한 항목은 요청에 따라 건너뛴 것으로 정리 로그에 기록됩니다.</translation>
    </message>
    <message id="debug.cleanup.cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="debug.cleanup.counts">
        <source>%1 found, %2 selected. Nothing has been removed yet — uncheck anything you want to keep.</source>
        <translation>%1개 발견, %2개 선택됨. 아직 아무것도 제거되지 않았습니다 — 유지할 항목은 선택 해제하세요.</translation>
    </message>
    <message id="debug.cleanup.deselect_all">
        <source>Deselect All</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message id="debug.cleanup.select_all">
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message id="debug.cleanup.remove_selected">
        <source>Remove Selected</source>
        <translation>선택 항목 제거</translation>
    </message>
    <message id="debug.cleanup.remove_items" numerus="yes">
        <source>Remove %n Item(s)</source>
        <translation>
            <numerusform>항목 %n개 제거</numerusform>
        </translation>
    </message>
    <message id="debug.cleanup.cleaning">
        <source>Cleaning…</source>
        <translation>정리 중…</translation>
    </message>
    <message id="debug.cleanup.confirm_title">
        <source>Clean up legacy artifacts?</source>
        <translation>이전 버전의 잔여물을 정리하시겠습니까?</translation>
    </message>
    <message id="debug.cleanup.confirm_message">
        <source>This removes leftover files, certificates, and configuration from an early build of Spendlark (0.1.7 or earlier). Only continue if you know you need this. This is a destructive operation and cannot be undone. You&apos;ll see exactly what would be removed before anything is deleted.</source>
        <translation>Spendlark 초기 빌드(0.1.7 이하)가 남긴 파일, 인증서, 구성을 제거합니다. 필요하다는 것을 알고 있는 경우에만 계속하세요. 이 작업은 파괴적이며 되돌릴 수 없습니다. 삭제하기 전에 제거될 항목을 정확히 확인할 수 있습니다.</translation>
    </message>
    <message id="debug.cleanup.review">
        <source>Review Artifacts…</source>
        <translation>잔여물 검토…</translation>
    </message>
    <message id="debug.title">
        <source>Debug Tools</source>
        <translation>디버그 도구</translation>
    </message>
    <message id="debug.subtitle">
        <source>Inspect database, shipper, proxy, and network activity</source>
        <translation>데이터베이스, 전송기, 프록시 및 네트워크 활동 검사</translation>
    </message>
    <message id="debug.collect_diagnostics">
        <source>Collect Diagnostics</source>
        <translation>진단 정보 수집</translation>
    </message>
    <message id="debug.collecting">
        <source>Collecting…</source>
        <translation>수집 중…</translation>
    </message>
    <message id="debug.diagnostics_failed">
        <source>Diagnostics collection failed</source>
        <translation>진단 정보를 수집하지 못했습니다</translation>
    </message>
    <message id="debug.db.last_delivery">
        <source>Last Delivery</source>
        <translation>마지막 전송</translation>
    </message>
    <message id="debug.db.no_rows">
        <source>No rows in outbox</source>
        <translation>전송 대기열에 행이 없습니다</translation>
    </message>
    <message id="debug.db.open">
        <source>Open DB in File Manager</source>
        <translation>파일 관리자에서 DB 열기</translation>
    </message>
    <message id="debug.db.loading">
        <source>Loading…</source>
        <translation>불러오는 중…</translation>
    </message>
    <message id="debug.db.unreachable">
        <source>sl-monitor unreachable</source>
        <translation>sl-monitor에 연결할 수 없음</translation>
    </message>
    <message id="debug.db.col_time">
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message id="debug.db.col_event">
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message id="debug.db.col_trace">
        <source>Trace</source>
        <translation>트레이스</translation>
    </message>
    <message id="debug.db.col_size">
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message id="debug.db.col_status">
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message id="debug.db.clean_title">
        <source>Delete delivered rows?</source>
        <translation>전송된 행을 삭제하시겠습니까?</translation>
    </message>
    <message id="debug.db.clean_message">
        <source>Purges rows already shipped (telemetry_events + round_trip_records + shipping_state). Pending/failed rows are kept.</source>
        <translation>이미 전송된 행(telemetry_events + round_trip_records + shipping_state)을 삭제합니다. 대기 중이거나 실패한 행은 유지됩니다.</translation>
    </message>
    <message id="debug.db.clean_button">
        <source>Clean</source>
        <translation>정리</translation>
    </message>
    <message id="debug.db.vacuum_title">
        <source>Vacuum the database?</source>
        <translation>데이터베이스를 최적화(VACUUM)하시겠습니까?</translation>
    </message>
    <message id="debug.db.vacuum_message">
        <source>Reclaims free space on disk. Safe; may take a moment.</source>
        <translation>디스크의 여유 공간을 회수합니다. 안전하지만 잠시 걸릴 수 있습니다.</translation>
    </message>
    <message id="debug.db.vacuum_button">
        <source>Vacuum</source>
        <translation>최적화</translation>
    </message>
    <message id="debug.db.maintenance_failed">
        <source>Maintenance failed</source>
        <translation>유지 관리에 실패했습니다</translation>
    </message>
    <message id="debug.never">
        <source>Never</source>
        <translation>없음</translation>
    </message>
    <message id="debug.relative.seconds" numerus="yes">
        <source>%n sec.</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message id="debug.relative.minutes" numerus="yes">
        <source>%n min.</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message id="debug.relative.hours" numerus="yes">
        <source>%n hr.</source>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message id="debug.relative.days" numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
    <message id="debug.relative.weeks" numerus="yes">
        <source>%n wk.</source>
        <translation>
            <numerusform>%n주</numerusform>
        </translation>
    </message>
    <message id="debug.relative.months" numerus="yes">
        <source>%n mo.</source>
        <translation>
            <numerusform>%n개월</numerusform>
        </translation>
    </message>
    <message id="debug.relative.years" numerus="yes">
        <source>%n yr.</source>
        <translation>
            <numerusform>%n년</numerusform>
        </translation>
    </message>
    <message id="debug.relative.past">
        <source>%1 ago</source>
        <translation>%1 전</translation>
    </message>
    <message id="debug.relative.future">
        <source>in %1</source>
        <translation>%1 후</translation>
    </message>
    <message id="debug.bytes.zero">
        <source>Zero KB</source>
        <translation>0KB</translation>
    </message>
    <message id="debug.bytes.bytes" numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n바이트</numerusform>
        </translation>
    </message>
    <message id="debug.init.not_started">
        <source>Not started</source>
        <translation>시작 안 됨</translation>
    </message>
    <message id="debug.init.in_progress">
        <source>In progress...</source>
        <translation>진행 중…</translation>
    </message>
    <message id="debug.init.summary">
        <source>%1/%2 OK, %3 failed, %4 skipped — completed %5</source>
        <translation>%1/%2 정상, %3 실패, %4 건너뜀 — 완료: %5</translation>
    </message>
    <message id="debug.init.keychain_note">
        <source>Temporary developer tooling for VM testing (the VM trusts the system CA store). Register in System Trust Store installs the current CA as a root in the system trust store — replacing any copy registered earlier — and asks for administrator authorization every time. Every account on this machine will then trust the certificates this CA signs.</source>
        <translation>VM 테스트용 임시 개발자 도구입니다(VM은 시스템 CA 저장소를 신뢰합니다). &apos;시스템 신뢰 저장소에 등록&apos;은 현재 CA를 루트로 시스템 신뢰 저장소에 설치하고(이전에 등록한 사본은 교체) 매번 관리자 인증을 요청합니다. 이후 이 컴퓨터의 모든 계정이 이 CA가 서명한 인증서를 신뢰합니다.</translation>
    </message>
    <message id="debug.init.register">
        <source>Register in System Trust Store</source>
        <translation>시스템 신뢰 저장소에 등록</translation>
    </message>
    <message id="debug.init.keychain_title">
        <source>System Trust Store CA (VM testing)</source>
        <translation>시스템 신뢰 저장소 CA(VM 테스트용)</translation>
    </message>
    <message id="debug.init.pending">
        <source>Pending</source>
        <translation>대기 중</translation>
    </message>
    <message id="debug.init.ca_present">
        <source>Current CA is trusted as a root in the system trust store</source>
        <translation>현재 CA는 시스템 신뢰 저장소에서 루트로 신뢰됩니다</translation>
    </message>
    <message id="debug.init.ca_absent">
        <source>Current CA is not in the system trust store</source>
        <translation>현재 CA가 시스템 신뢰 저장소에 없습니다</translation>
    </message>
    <message id="debug.init.keychain_alert">
        <source>System trust store</source>
        <translation>시스템 신뢰 저장소</translation>
    </message>
    <message id="debug.history.open">
        <source>Open in File Manager</source>
        <translation>파일 관리자에서 열기</translation>
    </message>
    <message id="debug.history.empty">
        <source>No history recorded yet</source>
        <translation>아직 기록된 내역이 없습니다</translation>
    </message>
    <message id="debug.history.loading">
        <source>Loading…</source>
        <translation>불러오는 중…</translation>
    </message>
    <message id="debug.history.col_version">
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message id="debug.history.col_source">
        <source>Source</source>
        <translation>출처</translation>
    </message>
    <message id="debug.history.col_date">
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message id="debug.ne.stream_logs">
        <source>Stream NE logs with:</source>
        <translation>NE 로그 스트리밍 명령:</translation>
    </message>
    <message id="debug.logging_duration">
        <source>Logging Duration</source>
        <translation>기록 시간</translation>
    </message>
    <message id="debug.start_logging">
        <source>Start Logging</source>
        <translation>기록 시작</translation>
    </message>
    <message id="debug.stop_logging">
        <source>Stop Logging</source>
        <translation>기록 중지</translation>
    </message>
    <message id="debug.clear_logs">
        <source>Clear Logs</source>
        <translation>로그 지우기</translation>
    </message>
    <message id="debug.network_logger">
        <source>Network Logger</source>
        <translation>네트워크 로거</translation>
    </message>
    <message id="debug.network_logger_desc">
        <source>Capture the app&apos;s own HTTP requests for a limited time. Credentials are masked.</source>
        <translation>앱 자체의 HTTP 요청을 제한된 시간 동안 캡처합니다. 자격 증명은 가려집니다.</translation>
    </message>
    <message id="debug.no_requests">
        <source>No requests captured yet</source>
        <translation>아직 캡처된 요청이 없습니다</translation>
    </message>
    <message id="debug.captured_requests">
        <source>Captured Requests</source>
        <translation>캡처된 요청</translation>
    </message>
    <message id="debug.logging_active">
        <source>Logging Active</source>
        <translation>기록 중</translation>
    </message>
    <message id="debug.logging_inactive">
        <source>Logging Inactive</source>
        <translation>기록 안 함</translation>
    </message>
    <message id="debug.requests_logged" numerus="yes">
        <source>%n request(s) logged</source>
        <translation>
            <numerusform>요청 %n건 기록됨</numerusform>
        </translation>
    </message>
    <message id="debug.stops_in">
        <source>Stops in %1</source>
        <translation>%1 후 중지</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="debug.clear_all_logs">
        <source>Clear All Logs?</source>
        <translation>모든 로그를 지우시겠습니까?</translation>
    </message>
    <message id="debug.clear_logs_message">
        <source>This removes every captured request. A running capture goes on.</source>
        <translation>캡처된 요청을 모두 제거합니다. 진행 중인 캡처는 계속됩니다.</translation>
    </message>
    <message id="debug.proxy.no_env">
        <source>No environment variables set</source>
        <translation>설정된 환경 변수가 없습니다</translation>
    </message>
    <message id="debug.proxy.env_subtitle">
        <source>Active user-session environment variables</source>
        <translation>사용자 세션에 적용된 환경 변수</translation>
    </message>
    <message id="debug.proxy.no_log">
        <source>No log output</source>
        <translation>로그 출력 없음</translation>
    </message>
    <message id="debug.proxy.open_log">
        <source>Open Log in File Manager</source>
        <translation>파일 관리자에서 로그 열기</translation>
    </message>
    <message id="debug.proxy.not_set">
        <source>not set</source>
        <translation>설정 안 됨</translation>
    </message>
    <message id="debug.proxy.restart_failed">
        <source>Restart failed</source>
        <translation>다시 시작하지 못했습니다</translation>
    </message>
    <message id="debug.shipper.retry_failed">
        <source>Retry failed</source>
        <translation>다시 시도하지 못했습니다</translation>
    </message>
    <message id="debug.close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="debug.request_details">
        <source>Request Details</source>
        <translation>요청 세부 정보</translation>
    </message>
    <message id="debug.url">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="debug.method">
        <source>Method</source>
        <translation>메서드</translation>
    </message>
    <message id="debug.status_code">
        <source>Status Code</source>
        <translation>상태 코드</translation>
    </message>
    <message id="debug.duration">
        <source>Duration</source>
        <translation>소요 시간</translation>
    </message>
    <message id="debug.duration_seconds">
        <source>%1 seconds</source>
        <translation>%1초</translation>
    </message>
    <message id="debug.timestamp">
        <source>Timestamp</source>
        <translation>타임스탬프</translation>
    </message>
    <message id="debug.basic_information">
        <source>Basic Information</source>
        <translation>기본 정보</translation>
    </message>
    <message id="debug.request_body">
        <source>Request Body</source>
        <translation>요청 본문</translation>
    </message>
    <message id="debug.full_size">
        <source>Full size: %1</source>
        <translation>전체 크기: %1</translation>
    </message>
    <message id="debug.response_preview">
        <source>Response Preview</source>
        <translation>응답 미리 보기</translation>
    </message>
    <message id="debug.error">
        <source>Error</source>
        <translation>오류</translation>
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
        <translation>아직 세션 기록이 없습니다</translation>
    </message>
    <message id="history.empty.weekly_title">
        <source>No weekly history yet</source>
        <translation>아직 주간 기록이 없습니다</translation>
    </message>
    <message id="history.empty.billing_title">
        <source>No billing history yet</source>
        <translation>아직 청구 기록이 없습니다</translation>
    </message>
    <message id="history.empty.session_description">
        <source>A sample is kept each time a five-hour session resets.</source>
        <translation>5시간 세션이 초기화될 때마다 샘플이 하나 저장됩니다.</translation>
    </message>
    <message id="history.empty.weekly_description">
        <source>A sample is kept each time the weekly window resets.</source>
        <translation>주간 구간이 초기화될 때마다 샘플이 하나 저장됩니다.</translation>
    </message>
    <message id="history.empty.billing_description">
        <source>A sample is kept each time an API billing cycle ends.</source>
        <translation>API 청구 주기가 끝날 때마다 샘플이 하나 저장됩니다.</translation>
    </message>
    <message id="history.chart.billing_title">
        <source>API spend per billing cycle</source>
        <translation>청구 주기별 API 지출</translation>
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
        <translation>표시 모드</translation>
    </message>
    <message id="ui.icon_style">
        <source>Icon Style</source>
        <translation>아이콘 스타일</translation>
    </message>
    <message id="metric.show_countdown">
        <source>Show countdown</source>
        <translation>카운트다운 표시</translation>
    </message>
    <message id="metric.countdown_description">
        <source>Show the time until the next session next to the icon</source>
        <translation>다음 세션까지 남은 시간을 아이콘 옆에 표시합니다</translation>
    </message>
    <message id="multiprofile.active_badge">
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message id="feedback.role_developer">
        <source>Developer</source>
        <translation>개발자</translation>
    </message>
    <message id="feedback.role_designer">
        <source>Designer</source>
        <translation>디자이너</translation>
    </message>
    <message id="feedback.role_manager">
        <source>Manager</source>
        <translation>매니저</translation>
    </message>
    <message id="feedback.role_student">
        <source>Student</source>
        <translation>학생</translation>
    </message>
    <message id="feedback.role_researcher">
        <source>Researcher</source>
        <translation>연구원</translation>
    </message>
    <message id="feedback.role_other">
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message id="feedback.title">
        <source>Share your feedback</source>
        <translation>의견 보내기</translation>
    </message>
    <message id="feedback.subtitle">
        <source>Tell us who you are and how Spendlark works for you.</source>
        <translation>어떤 분이신지, Spendlark가 어떻게 쓰이고 있는지 알려 주세요.</translation>
    </message>
    <message id="feedback.name_placeholder">
        <source>Your name</source>
        <translation>이름</translation>
    </message>
    <message id="feedback.title_label">
        <source>I am a</source>
        <translation>직무</translation>
    </message>
    <message id="feedback.contact_placeholder">
        <source>Email or other contact</source>
        <translation>이메일 또는 기타 연락처</translation>
    </message>
    <message id="feedback.message_placeholder">
        <source>Anything you would like to tell us (optional)</source>
        <translation>전하고 싶은 의견(선택 사항)</translation>
    </message>
    <message id="feedback.remind_later">
        <source>Remind Me Later</source>
        <translation>나중에 알림</translation>
    </message>
    <message id="feedback.submit">
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message id="feedback.never_show">
        <source>Don&apos;t ask again</source>
        <translation>다시 묻지 않음</translation>
    </message>
    <message id="feedback.thanks">
        <source>Thank you for your feedback!</source>
        <translation>의견을 보내 주셔서 감사합니다!</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="feedback.submitting">
        <source>Sending…</source>
        <translation>보내는 중…</translation>
    </message>
    <message id="github.enjoy_app">
        <source>Enjoying Spendlark?</source>
        <translation>Spendlark가 마음에 드십니까?</translation>
    </message>
    <message id="github.star_description">
        <source>A star on GitHub helps others find the project.</source>
        <translation>GitHub에서 별표를 주시면 다른 사람들이 이 프로젝트를 더 쉽게 찾을 수 있습니다.</translation>
    </message>
    <message id="github.maybe_later">
        <source>Maybe Later</source>
        <translation>나중에</translation>
    </message>
    <message id="github.star_button">
        <source>Star on GitHub</source>
        <translation>GitHub에서 별표 주기</translation>
    </message>
    <message id="github.never_show">
        <source>Don&apos;t show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message id="section.claudeai_title">
        <source>Claude.ai</source>
        <translation>Claude.ai</translation>
    </message>
    <message id="section.api_console_title">
        <source>API Console</source>
        <translation>API 콘솔</translation>
    </message>
    <message id="section.cli_account_title">
        <source>CLI Account</source>
        <translation>CLI 계정</translation>
    </message>
    <message id="section.appearance_title">
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message id="section.general_title">
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message id="section.identity_title">
        <source>Identity</source>
        <translation>사용자 정보</translation>
    </message>
    <message id="section.history_title">
        <source>Usage History</source>
        <translation>사용량 기록</translation>
    </message>
    <message id="section.app_settings_title">
        <source>App Settings</source>
        <translation>앱 설정</translation>
    </message>
    <message id="section.manage_profiles_title">
        <source>Profiles</source>
        <translation>프로필</translation>
    </message>
    <message id="language.title">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="settings.claude_cli">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="section.shortcuts_title">
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message id="settings.updates">
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message id="section.mobile_app_title">
        <source>Mobile App</source>
        <translation>모바일 앱</translation>
    </message>
    <message id="section.popover_title">
        <source>Popover</source>
        <translation>팝오버</translation>
    </message>
    <message id="section.debug_title">
        <source>Debug</source>
        <translation>디버그</translation>
    </message>
    <message id="settings.about">
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message id="section.claudeai_desc">
        <source>Claude.ai session key and organization</source>
        <translation>Claude.ai 세션 키 및 조직</translation>
    </message>
    <message id="section.api_console_desc">
        <source>Anthropic Console billing and API keys</source>
        <translation>Anthropic Console 청구 및 API 키</translation>
    </message>
    <message id="section.cli_account_desc">
        <source>Claude Code command-line account</source>
        <translation>Claude Code 명령줄 계정</translation>
    </message>
    <message id="section.appearance_desc">
        <source>Tray icons and styles</source>
        <translation>알림 영역 아이콘 및 스타일</translation>
    </message>
    <message id="section.general_desc">
        <source>Refresh, notifications and daily budget</source>
        <translation>새로 고침, 알림 및 일일 예산</translation>
    </message>
    <message id="section.identity_desc">
        <source>Your name and department for attribution</source>
        <translation>비용 귀속에 쓰이는 이름과 부서</translation>
    </message>
    <message id="section.history_desc">
        <source>Usage history charts and export</source>
        <translation>사용량 기록 차트 및 내보내기</translation>
    </message>
    <message id="section.app_settings_desc">
        <source>Launch at login, network extension and monitor</source>
        <translation>로그인 시 실행, 네트워크 확장 및 모니터</translation>
    </message>
    <message id="section.manage_profiles_desc">
        <source>Create, switch and manage profiles</source>
        <translation>프로필 생성, 전환 및 관리</translation>
    </message>
    <message id="language.subtitle">
        <source>Choose the app&apos;s language</source>
        <translation>앱 언어 선택</translation>
    </message>
    <message id="settings.claude_cli.description">
        <source>Status line for the Claude Code command-line tool</source>
        <translation>Claude Code 명령줄 도구의 상태 표시줄</translation>
    </message>
    <message id="section.shortcuts_desc">
        <source>Global keyboard shortcuts</source>
        <translation>전역 키보드 단축키</translation>
    </message>
    <message id="settings.updates.description">
        <source>Check for and install updates</source>
        <translation>업데이트 확인 및 설치</translation>
    </message>
    <message id="section.mobile_app_desc">
        <source>Get Spendlark on your phone</source>
        <translation>휴대폰에서 Spendlark 사용</translation>
    </message>
    <message id="section.popover_desc">
        <source>Popover time display and format</source>
        <translation>팝오버 시간 표시 및 형식</translation>
    </message>
    <message id="section.debug_desc">
        <source>Diagnostics, logs and maintenance</source>
        <translation>진단, 로그 및 유지 관리</translation>
    </message>
    <message id="settings.about.description">
        <source>Version, contributors and links</source>
        <translation>버전, 기여자 및 링크</translation>
    </message>
    <message id="sidebar.card.configured">
        <source>%1, configured</source>
        <translation>%1, 설정됨</translation>
    </message>
    <message id="sidebar.card.missing">
        <source>%1, missing</source>
        <translation>%1, 없음</translation>
    </message>
    <message id="section.active_profile">
        <source>Active Profile</source>
        <translation>활성 프로필</translation>
    </message>
    <message id="section.credentials">
        <source>Credentials</source>
        <translation>자격 증명</translation>
    </message>
    <message id="section.settings">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="section.app">
        <source>App</source>
        <translation>앱</translation>
    </message>
    <message id="settings.version_format">
        <source>v%1</source>
        <translation>v%1</translation>
    </message>
    <message id="common.quit">
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message id="shortcuts.recording">
        <source>Recording…</source>
        <translation>입력 대기 중…</translation>
    </message>
    <message id="shortcuts.record">
        <source>Record Shortcut</source>
        <translation>단축키 기록</translation>
    </message>
    <message id="shortcuts.clear">
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message id="shortcuts.field_name">
        <source>Shortcut: %1</source>
        <translation>단축키: %1</translation>
    </message>
    <message id="window.close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="window.minimize">
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message id="window.zoom">
        <source>Zoom</source>
        <translation>최대화</translation>
    </message>
    <message id="update.window.checking">
        <source>Checking for updates…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message id="update.window.available.title">
        <source>A new version of Spendlark is available</source>
        <translation>새 버전의 Spendlark를 사용할 수 있습니다</translation>
    </message>
    <message id="update.window.available.detail">
        <source>Spendlark %1 is available. You have %2.</source>
        <translation>Spendlark %1 버전을 사용할 수 있습니다. 현재 버전은 %2입니다.</translation>
    </message>
    <message id="update.window.downloading">
        <source>Downloading Spendlark %1…</source>
        <translation>Spendlark %1 다운로드 중…</translation>
    </message>
    <message id="update.window.verifying">
        <source>Checking the update&apos;s signature…</source>
        <translation>업데이트 서명 확인 중…</translation>
    </message>
    <message id="update.window.installing">
        <source>Installing Spendlark %1…</source>
        <translation>Spendlark %1 설치 중…</translation>
    </message>
    <message id="update.window.installing.detail">
        <source>Enter your password if the system asks for it.</source>
        <translation>시스템에서 요청하면 암호를 입력하세요.</translation>
    </message>
    <message id="update.window.relaunching">
        <source>Restarting Spendlark…</source>
        <translation>Spendlark 다시 시작 중…</translation>
    </message>
    <message id="update.window.up_to_date.title">
        <source>You&apos;re up to date</source>
        <translation>최신 버전입니다</translation>
    </message>
    <message id="update.window.up_to_date.detail">
        <source>Spendlark %1 is the newest version available.</source>
        <translation>사용 가능한 최신 버전은 Spendlark %1입니다.</translation>
    </message>
    <message id="update.window.failed.title">
        <source>Update failed</source>
        <translation>업데이트 실패</translation>
    </message>
    <message id="update.window.title">
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message id="update.window.install_and_relaunch">
        <source>Install and Relaunch</source>
        <translation>설치 후 다시 시작</translation>
    </message>
    <message id="update.window.later">
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message id="update.window.ok">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="cert_health.detail.untrusted">
        <source>Your computer is waiting for you to trust Spendlark&apos;s certificate. Without it, Spendlark can&apos;t capture your AI telemetry.</source>
        <translation>이 컴퓨터에서 Spendlark 인증서를 신뢰하도록 승인해야 합니다. 승인하지 않으면 Spendlark가 AI 텔레메트리를 수집할 수 없습니다.</translation>
    </message>
    <message id="cert_health.detail.missing">
        <source>Spendlark&apos;s security certificate is missing from this computer. Recreating it takes a few seconds.</source>
        <translation>이 컴퓨터에 Spendlark 보안 인증서가 없습니다. 다시 만드는 데 몇 초가 걸립니다.</translation>
    </message>
    <message id="cert_health.detail.key_unreadable">
        <source>Your keyring is locked, so Spendlark can&apos;t reach its certificate. Unlock your keyring, then try again.</source>
        <translation>키링이 잠겨 있어 Spendlark가 인증서에 접근할 수 없습니다. 키링 잠금을 해제한 후 다시 시도하세요.</translation>
    </message>
    <message id="cert_health.hint.approve">
        <source>You may be asked for your keyring password.</source>
        <translation>키링 암호를 묻는 창이 나타날 수 있습니다.</translation>
    </message>
    <message id="cert_health.hint.key_unreadable">
        <source>You&apos;ll be asked for your keyring password, usually the same as your login password.</source>
        <translation>키링 암호를 묻는 창이 나타납니다. 보통 로그인 암호와 같습니다.</translation>
    </message>
    <message id="cert_health.button.untrusted">
        <source>Approve Certificate…</source>
        <translation>인증서 승인…</translation>
    </message>
    <message id="cert_health.button.missing">
        <source>Set Up Certificate…</source>
        <translation>인증서 설정…</translation>
    </message>
    <message id="cert_health.button.key_unreadable">
        <source>Unlock Keyring…</source>
        <translation>키링 잠금 해제…</translation>
    </message>
    <message id="cert_health.progress.untrusted">
        <source>Approving…</source>
        <translation>승인 중…</translation>
    </message>
    <message id="cert_health.progress.missing">
        <source>Setting Up…</source>
        <translation>설정 중…</translation>
    </message>
    <message id="cert_health.progress.key_unreadable">
        <source>Unlocking…</source>
        <translation>잠금 해제 중…</translation>
    </message>
    <message id="cert_health.outcome.failed">
        <source>Setup couldn&apos;t finish: %1</source>
        <translation>설정을 완료하지 못했습니다: %1</translation>
    </message>
    <message id="cert_health.outcome.still_locked">
        <source>Your keyring is still locked. Unlock it when the password prompt appears, then try again.</source>
        <translation>키링이 아직 잠겨 있습니다. 암호 입력 창이 나타나면 잠금을 해제한 후 다시 시도하세요.</translation>
    </message>
    <message id="cert_health.outcome.still_unhealthy">
        <source>Setup didn&apos;t take effect. Try restarting your computer, then contact your IT team if telemetry still isn&apos;t captured.</source>
        <translation>설정이 적용되지 않았습니다. 컴퓨터를 다시 시작해 보고, 그래도 텔레메트리가 수집되지 않으면 IT 팀에 문의하세요.</translation>
    </message>
    <message id="cert_health.outcome.deferred">
        <source>Your keyring is still locked, so setup couldn&apos;t finish. Unlock it and try again.</source>
        <translation>키링이 아직 잠겨 있어 설정을 완료하지 못했습니다. 잠금을 해제하고 다시 시도하세요.</translation>
    </message>
    <message id="cert_health.title.broken">
        <source>AI telemetry isn&apos;t being captured</source>
        <translation>AI 텔레메트리가 수집되지 않고 있습니다</translation>
    </message>
    <message id="cert_health.title.resolved">
        <source>AI telemetry is being captured again</source>
        <translation>AI 텔레메트리가 다시 수집되고 있습니다</translation>
    </message>
    <message id="cert_health.outcome.recovered">
        <source>Restart your AI sessions (Claude Code, Cursor, and similar tools). If telemetry still isn&apos;t captured, restart your computer.</source>
        <translation>AI 세션(Claude Code, Cursor 등의 도구)을 다시 시작하세요. 그래도 텔레메트리가 수집되지 않으면 컴퓨터를 다시 시작하세요.</translation>
    </message>
    <message id="popover.percent">
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message id="popover.a11y.level_safe">
        <source>on track</source>
        <translation>정상 범위</translation>
    </message>
    <message id="popover.a11y.level_moderate">
        <source>running high</source>
        <translation>높은 편</translation>
    </message>
    <message id="popover.a11y.level_critical">
        <source>critical</source>
        <translation>위험</translation>
    </message>
    <message id="popover.a11y.no_figure">
        <source>%1, no figure</source>
        <translation>%1, 수치 없음</translation>
    </message>
    <message id="popover.a11y.left">
        <source>%1, %2% left</source>
        <translation>%1, %2% 남음</translation>
    </message>
    <message id="popover.a11y.used">
        <source>%1, %2% used</source>
        <translation>%1, %2% 사용</translation>
    </message>
    <message id="popover.spend.requests" numerus="yes">
        <source>%n request(s)</source>
        <translation>
            <numerusform>요청 %n건</numerusform>
        </translation>
    </message>
    <message id="popover.spend.this_month">
        <source>This month</source>
        <translation>이번 달</translation>
    </message>
    <message id="popover.spend.count">
        <source>%1x</source>
        <translation>%1회</translation>
    </message>
    <message id="popover.spend.in">
        <source>In:</source>
        <translation>입력:</translation>
    </message>
    <message id="popover.spend.out">
        <source>Out:</source>
        <translation>출력:</translation>
    </message>
    <message id="popover.spend.cache">
        <source>Cache:</source>
        <translation>캐시:</translation>
    </message>
    <message id="popover.spend.percent_of">
        <source>%1% of %2</source>
        <translation>%2 중 %1%</translation>
    </message>
    <message id="menubar.resets_time">
        <source>Resets %1</source>
        <translation>초기화: %1</translation>
    </message>
    <message id="menubar.resets_in">
        <source>Resets in %1</source>
        <translation>%1 후 초기화</translation>
    </message>
    <message id="menubar.resets_both">
        <source>Resets in %1 (%2)</source>
        <translation>%1 후 초기화(%2)</translation>
    </message>
    <message id="menubar.api_credits">
        <source>API Credits</source>
        <translation>API 크레딧</translation>
    </message>
    <message id="menubar.anthropic_console">
        <source>Anthropic Console</source>
        <translation>Anthropic Console</translation>
    </message>
    <message id="popover.api_cost.title">
        <source>API Cost</source>
        <translation>API 비용</translation>
    </message>
    <message id="popover.api_cost.subtitle">
        <source>This Month</source>
        <translation>이번 달</translation>
    </message>
    <message id="popover.chatgpt.credits">
        <source>Credits</source>
        <translation>크레딧</translation>
    </message>
    <message id="popover.chatgpt.no_limit">
        <source>no spending limit set</source>
        <translation>지출 한도 없음</translation>
    </message>
    <message id="popover.chatgpt.remaining">
        <source>credits remaining</source>
        <translation>남은 크레딧</translation>
    </message>
    <message id="popover.chatgpt.spend_limit_reached">
        <source>Workspace spend limit reached</source>
        <translation>워크스페이스 지출 한도에 도달함</translation>
    </message>
    <message id="popover.chatgpt.overage_reached">
        <source>Overage limit reached</source>
        <translation>초과 사용 한도에 도달함</translation>
    </message>
    <message id="popover.spend.days_title">
        <source>Day&apos;s Spend</source>
        <translation>일일 지출</translation>
    </message>
    <message id="popover.spend.api_key_title">
        <source>API Key Spend</source>
        <translation>API 키별 지출</translation>
    </message>
    <message id="popover.spend.monthly_title">
        <source>Monthly Spend</source>
        <translation>월간 지출</translation>
    </message>
    <message id="popover.spend.resets_monthly">
        <source>resets monthly</source>
        <translation>매월 초기화</translation>
    </message>
    <message id="popover.spend.enterprise_title">
        <source>Enterprise Spend</source>
        <translation>엔터프라이즈 지출</translation>
    </message>
    <message id="popover.spend.org_wide">
        <source>org-wide</source>
        <translation>조직 전체</translation>
    </message>
    <message id="popover.spend.credit_balance">
        <source>Credit Balance</source>
        <translation>크레딧 잔액</translation>
    </message>
    <message id="menubar.session_usage">
        <source>Session Usage</source>
        <translation>세션 사용량</translation>
    </message>
    <message id="menubar.5_hour_window">
        <source>5-hour window</source>
        <translation>5시간 구간</translation>
    </message>
    <message id="menubar.weekly">
        <source>Weekly</source>
        <translation>주간</translation>
    </message>
    <message id="menubar.all_models">
        <source>All Models</source>
        <translation>모든 모델</translation>
    </message>
    <message id="menubar.opus_usage">
        <source>Opus Usage</source>
        <translation>Opus 사용량</translation>
    </message>
    <message id="menubar.sonnet_usage">
        <source>Sonnet Usage</source>
        <translation>Sonnet 사용량</translation>
    </message>
    <message id="popover.chatgpt.session">
        <source>ChatGPT Session</source>
        <translation>ChatGPT 세션</translation>
    </message>
    <message id="popover.chatgpt.weekly">
        <source>ChatGPT Weekly</source>
        <translation>ChatGPT 주간</translation>
    </message>
    <message id="popover.api_cost.chart">
        <source>Cost per day</source>
        <translation>일별 비용</translation>
    </message>
    <message id="popover.a11y.expanded">
        <source>expanded</source>
        <translation>펼쳐짐</translation>
    </message>
    <message id="popover.a11y.collapsed">
        <source>collapsed</source>
        <translation>접힘</translation>
    </message>
    <message id="popover.spend.active_keys">
        <source>Active Keys</source>
        <translation>사용 중인 키</translation>
    </message>
    <message id="popover.dashboard">
        <source>Usage</source>
        <translation>사용량</translation>
    </message>
    <message id="popover.a11y.profile_switcher">
        <source>Profile: %1</source>
        <translation>프로필: %1</translation>
    </message>
    <message id="popover.manage_profiles">
        <source>Manage Profiles…</source>
        <translation>프로필 관리…</translation>
    </message>
    <message id="popover.header.refresh">
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message id="popover.header.settings">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="popover.a11y.service_status">
        <source>%1 status: %2</source>
        <translation>%1 상태: %2</translation>
    </message>
    <message id="popover.cert.dismiss">
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message id="popover.a11y.viewed_profile">
        <source>Showing %1</source>
        <translation>%1 표시 중</translation>
    </message>
    <message id="popover.active">
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message id="popover.empty_state.no_credentials.title">
        <source>No credentials yet</source>
        <translation>아직 자격 증명이 없습니다</translation>
    </message>
    <message id="popover.empty_state.no_credentials.message">
        <source>Add a Claude session key, a Console key or a ChatGPT sign-in in Settings to see your usage here.</source>
        <translation>여기에 사용량을 표시하려면 설정에서 Claude 세션 키, Console 키 또는 ChatGPT 로그인을 추가하세요.</translation>
    </message>
    <message id="popover.banner.proxy_startup_failed">
        <source>The telemetry monitor failed to start. Open Settings for details.</source>
        <translation>텔레메트리 모니터를 시작하지 못했습니다. 자세한 내용은 설정을 여세요.</translation>
    </message>
    <message id="popover.banner.session_expired">
        <source>Session expired — reconnect in Settings</source>
        <translation>세션 만료됨 — 설정에서 다시 연결하세요</translation>
    </message>
    <message id="popover.banner.unreachable">
        <source>Can&apos;t reach Anthropic — will retry</source>
        <translation>Anthropic에 연결할 수 없음 — 다시 시도합니다</translation>
    </message>
    <message id="popover.banner.updated_ago" numerus="yes">
        <source>Last updated %n min ago</source>
        <translation>
            <numerusform>%n분 전에 업데이트됨</numerusform>
        </translation>
    </message>
    <message id="popover.no_profile">
        <source>No Profile</source>
        <translation>프로필 없음</translation>
    </message>
    <message id="popover.status.operational">
        <source>operational</source>
        <translation>정상 작동</translation>
    </message>
    <message id="popover.status.minor">
        <source>minor issues</source>
        <translation>경미한 문제</translation>
    </message>
    <message id="popover.status.major">
        <source>major outage</source>
        <translation>주요 장애</translation>
    </message>
    <message id="popover.status.critical">
        <source>critical outage</source>
        <translation>심각한 장애</translation>
    </message>
    <message id="popover.status.unknown">
        <source>status unknown</source>
        <translation>상태 알 수 없음</translation>
    </message>
    <message id="popover.status.degraded">
        <source>degraded</source>
        <translation>성능 저하</translation>
    </message>
    <message id="popover.status.downtime">
        <source>down</source>
        <translation>중단됨</translation>
    </message>
    <message id="popover.status.maintenance">
        <source>under maintenance</source>
        <translation>점검 중</translation>
    </message>
    <message id="popover.monitor.bypass_active">
        <source>Bypass active — telemetry paused</source>
        <translation>우회 중 — 텔레메트리 일시 중지됨</translation>
    </message>
    <message id="popover.monitor.unhealthy">
        <source>Monitor unhealthy — failing open</source>
        <translation>모니터 비정상 — 트래픽을 그대로 통과시키는 중</translation>
    </message>
    <message id="popover.monitor.foreign_interceptor">
        <source>A network extension is redirecting AI traffic — telemetry paused</source>
        <translation>다른 네트워크 확장이 AI 트래픽을 리디렉션하고 있음 — 텔레메트리 일시 중지됨</translation>
    </message>
    <message id="popover.monitor.foreign_interceptor_help">
        <source>Another network extension is inspecting AI traffic ahead of Spendlark, so telemetry is paused. Ask your administrator to order Spendlark ahead of it through your organisation&apos;s policy, or contact Spendlark support.</source>
        <translation>다른 네트워크 확장이 Spendlark보다 먼저 AI 트래픽을 검사하고 있어 텔레메트리가 일시 중지되었습니다. 조직 정책에서 Spendlark를 해당 확장보다 앞에 두도록 관리자에게 요청하거나 Spendlark 지원팀에 문의하세요.</translation>
    </message>
    <message id="popover.monitor.healthy">
        <source>Monitor healthy</source>
        <translation>모니터 정상</translation>
    </message>
    <message id="popover.monitor.checking">
        <source>Checking monitor…</source>
        <translation>모니터 확인 중…</translation>
    </message>
    <message id="popover.bypass.resume">
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message id="popover.bypass.bypass">
        <source>Bypass</source>
        <translation>우회</translation>
    </message>
    <message id="popover.bypass.resume_help">
        <source>Resume telemetry collection</source>
        <translation>텔레메트리 수집 재개</translation>
    </message>
    <message id="popover.bypass.pause_help">
        <source>Pause telemetry — pass all traffic through directly</source>
        <translation>텔레메트리 일시 중지 — 모든 트래픽을 그대로 통과</translation>
    </message>
    <message id="app.name">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="about.version">
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message id="about.check_updates">
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message id="about.links">
        <source>Links</source>
        <translation>링크</translation>
    </message>
    <message id="about.star_github">
        <source>Star on GitHub</source>
        <translation>GitHub에서 별표 주기</translation>
    </message>
    <message id="about.report_issue">
        <source>Report an Issue</source>
        <translation>문제 신고</translation>
    </message>
    <message id="about.send_feedback">
        <source>Send Feedback</source>
        <translation>의견 보내기</translation>
    </message>
    <message id="about.run_setup_wizard">
        <source>Run Setup Wizard</source>
        <translation>초기 설정 마법사 실행</translation>
    </message>
    <message id="about.reset_app_data">
        <source>Reset App Data</source>
        <translation>앱 데이터 초기화</translation>
    </message>
    <message id="about.contributors">
        <source>Contributors (%1)</source>
        <translation>기여자(%1)</translation>
    </message>
    <message id="about.contributors_loading">
        <source>Loading contributors…</source>
        <translation>기여자 불러오는 중…</translation>
    </message>
    <message id="about.contributors_failed">
        <source>Could not load contributors.</source>
        <translation>기여자를 불러올 수 없습니다.</translation>
    </message>
    <message id="common.retry">
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message id="about.reset_confirm">
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message id="about.reset_confirmation_title">
        <source>Reset all app data?</source>
        <translation>모든 앱 데이터를 초기화하시겠습니까?</translation>
    </message>
    <message id="about.reset_confirmation_message">
        <source>All settings and profiles are removed and Spendlark quits. Saved keys in the keyring are kept.</source>
        <translation>모든 설정과 프로필이 삭제되고 Spendlark가 종료됩니다. 키링에 저장된 키는 유지됩니다.</translation>
    </message>
    <message id="settings.managed_note">
        <source>This setting is managed by your organization and cannot be changed.</source>
        <translation>이 설정은 조직에서 관리하므로 변경할 수 없습니다.</translation>
    </message>
    <message id="appsettings.healthy">
        <source>Healthy</source>
        <translation>정상</translation>
    </message>
    <message id="appsettings.unhealthy" numerus="yes">
        <source>Unhealthy (%n failure(s))</source>
        <translation>
            <numerusform>비정상(실패 %n회)</numerusform>
        </translation>
    </message>
    <message id="appsettings.last_seen">
        <source>Last seen: %1</source>
        <translation>마지막 확인: %1</translation>
    </message>
    <message id="appsettings.enabled_by_installer">
        <source>Enabled by installer</source>
        <translation>설치 프로그램에서 사용 설정함</translation>
    </message>
    <message id="general.launch_at_login">
        <source>Launch at login</source>
        <translation>로그인 시 실행</translation>
    </message>
    <message id="general.launch_at_login.description">
        <source>Start Spendlark when you log in</source>
        <translation>로그인하면 Spendlark를 시작합니다</translation>
    </message>
    <message id="appsettings.launch_failed">
        <source>Failed to set Launch at Login</source>
        <translation>&apos;로그인 시 실행&apos;을 설정하지 못했습니다</translation>
    </message>
    <message id="appsettings.install_extension">
        <source>Install Network Extension</source>
        <translation>네트워크 확장 설치</translation>
    </message>
    <message id="appsettings.extension_approval">
        <source>Approve the administrator password prompt to finish installing the extension.</source>
        <translation>확장 설치를 완료하려면 관리자 암호 확인 창에서 승인하세요.</translation>
    </message>
    <message id="appsettings.retry">
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message id="appsettings.extension_failed">
        <source>Extension failed to load. Check its service with: systemctl status com.spendlark.Proxy.network-extension@%1.service</source>
        <translation>확장을 불러오지 못했습니다. 다음 명령으로 서비스를 확인하세요: systemctl status com.spendlark.Proxy.network-extension@%1.service</translation>
    </message>
    <message id="general.watchdog_inactive">
        <source>The monitor is not being watched yet.</source>
        <translation>아직 모니터를 감시하고 있지 않습니다.</translation>
    </message>
    <message id="error.generic">
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message id="claudecode.preview_no_components">
        <source>No components selected</source>
        <translation>선택한 구성 요소 없음</translation>
    </message>
    <message id="claudecode.error_no_components">
        <source>Select at least one component to show.</source>
        <translation>표시할 구성 요소를 하나 이상 선택하세요.</translation>
    </message>
    <message id="claudecode.error_no_sessionkey">
        <source>The active profile needs a valid Claude session key.</source>
        <translation>활성 프로필에 유효한 Claude 세션 키가 필요합니다.</translation>
    </message>
    <message id="claudecode.success_applied">
        <source>Status line applied. Restart Claude Code to see it.</source>
        <translation>상태 표시줄을 적용했습니다. 보려면 Claude Code를 다시 시작하세요.</translation>
    </message>
    <message id="claudecode.success_disabled">
        <source>Status line turned off.</source>
        <translation>상태 표시줄을 껐습니다.</translation>
    </message>
    <message id="claudecode.title">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="claudecode.subtitle">
        <source>Show your usage in the Claude Code status line</source>
        <translation>Claude Code 상태 표시줄에 사용량 표시</translation>
    </message>
    <message id="claudecode.preview_label">
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message id="ui.updates_realtime">
        <source>Updates in real time</source>
        <translation>실시간 업데이트</translation>
    </message>
    <message id="claudecode.preview_description">
        <source>A sample of what Claude Code will show with these components.</source>
        <translation>이 구성 요소로 Claude Code에 표시될 내용의 예시입니다.</translation>
    </message>
    <message id="claudecode.component_directory">
        <source>Directory</source>
        <translation>디렉터리</translation>
    </message>
    <message id="claudecode.component_branch">
        <source>Git branch</source>
        <translation>Git 브랜치</translation>
    </message>
    <message id="claudecode.component_model">
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message id="claudecode.component_profile">
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message id="claudecode.component_context">
        <source>Context window</source>
        <translation>컨텍스트 창</translation>
    </message>
    <message id="claudecode.component_context_tokens">
        <source>As tokens</source>
        <translation>토큰 수로 표시</translation>
    </message>
    <message id="claudecode.context_info">
        <source>Show the context fill as a token count instead of a percentage</source>
        <translation>컨텍스트 사용량을 백분율 대신 토큰 수로 표시합니다</translation>
    </message>
    <message id="claudecode.component_usage">
        <source>Usage</source>
        <translation>사용량</translation>
    </message>
    <message id="claudecode.component_progressbar">
        <source>Progress bar</source>
        <translation>진행률 막대</translation>
    </message>
    <message id="claudecode.component_resettime">
        <source>Reset time</source>
        <translation>초기화 시각</translation>
    </message>
    <message id="claudecode.button_apply">
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message id="claudecode.button_reset">
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message id="claudecode.requirement_sessionkey">
        <source>Requires a Claude session key in the active profile.</source>
        <translation>활성 프로필에 Claude 세션 키가 필요합니다.</translation>
    </message>
    <message id="claudecode.requirement_restart">
        <source>Restart Claude Code after applying.</source>
        <translation>적용한 후 Claude Code를 다시 시작하세요.</translation>
    </message>
    <message id="ui.display_components">
        <source>Display components</source>
        <translation>표시할 구성 요소</translation>
    </message>
    <message id="language.select_language">
        <source>Select language</source>
        <translation>언어 선택</translation>
    </message>
    <message id="general.language.restart_note">
        <source>The new language applies after Spendlark restarts.</source>
        <translation>새 언어는 Spendlark를 다시 시작한 후 적용됩니다.</translation>
    </message>
    <message id="language.restart_now">
        <source>Restart Now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message id="language.restart_later">
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message id="language.restart_required">
        <source>Restart required</source>
        <translation>다시 시작 필요</translation>
    </message>
    <message id="language.restart_message">
        <source>Spendlark needs to restart to use the new language.</source>
        <translation>새 언어를 사용하려면 Spendlark를 다시 시작해야 합니다.</translation>
    </message>
    <message id="mobile.title">
        <source>Mobile App</source>
        <translation>모바일 앱</translation>
    </message>
    <message id="mobile.subtitle">
        <source>Spendlark on your phone</source>
        <translation>휴대폰용 Spendlark</translation>
    </message>
    <message id="mobile.coming_soon_badge">
        <source>COMING SOON</source>
        <translation>출시 예정</translation>
    </message>
    <message id="mobile.notified">
        <source>You&apos;re on the list</source>
        <translation>알림 목록에 등록되었습니다</translation>
    </message>
    <message id="mobile.notified_desc">
        <source>We&apos;ll let you know when the mobile app is available.</source>
        <translation>모바일 앱이 출시되면 알려 드리겠습니다.</translation>
    </message>
    <message id="mobile.cta_message">
        <source>Want to check your usage from your phone? Tell us you&apos;re interested.</source>
        <translation>휴대폰에서 사용량을 확인하고 싶으십니까? 관심이 있다면 알려 주세요.</translation>
    </message>
    <message id="mobile.privacy_note">
        <source>No personal data is sent: only that someone is interested.</source>
        <translation>개인 정보는 전송되지 않습니다. 누군가 관심이 있다는 사실만 전송됩니다.</translation>
    </message>
    <message id="mobile.submitting">
        <source>Submitting…</source>
        <translation>보내는 중…</translation>
    </message>
    <message id="mobile.notify_me">
        <source>Notify Me</source>
        <translation>알림 받기</translation>
    </message>
    <message id="mobile.error_title">
        <source>Something went wrong</source>
        <translation>문제가 발생했습니다</translation>
    </message>
    <message id="mobile.error_message">
        <source>Your interest could not be registered. Please try again later.</source>
        <translation>관심 등록을 하지 못했습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message id="common.ok">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="popover.title">
        <source>Popover</source>
        <translation>팝오버</translation>
    </message>
    <message id="popover.subtitle">
        <source>How the tray popover shows times</source>
        <translation>알림 영역 팝오버의 시간 표시 방식</translation>
    </message>
    <message id="popover.time_display_reset">
        <source>Reset time</source>
        <translation>초기화 시각</translation>
    </message>
    <message id="popover.time_display_remaining">
        <source>Time remaining</source>
        <translation>남은 시간</translation>
    </message>
    <message id="popover.time_display_both">
        <source>Both</source>
        <translation>둘 다</translation>
    </message>
    <message id="popover.time_display">
        <source>Time display</source>
        <translation>시간 표시</translation>
    </message>
    <message id="popover.time_display_desc">
        <source>Show when each usage window resets, how long until it does, or both.</source>
        <translation>각 사용량 구간이 초기화되는 시각, 초기화까지 남은 시간 또는 둘 다를 표시합니다.</translation>
    </message>
    <message id="popover.time_format_system">
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message id="popover.time_format_12h">
        <source>12-hour</source>
        <translation>12시간제</translation>
    </message>
    <message id="popover.time_format_24h">
        <source>24-hour</source>
        <translation>24시간제</translation>
    </message>
    <message id="popover.time_format">
        <source>Time format</source>
        <translation>시간 형식</translation>
    </message>
    <message id="popover.time_format_desc">
        <source>Show times on a 12-hour or 24-hour clock, or as the system is set.</source>
        <translation>시간을 12시간제나 24시간제로, 또는 시스템 설정에 따라 표시합니다.</translation>
    </message>
    <message id="shortcuts.toggle_popover">
        <source>Open popover</source>
        <translation>팝오버 열기</translation>
    </message>
    <message id="shortcuts.toggle_popover_desc">
        <source>Show or hide the usage popover</source>
        <translation>사용량 팝오버 표시 또는 숨기기</translation>
    </message>
    <message id="shortcuts.refresh">
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message id="shortcuts.refresh_desc">
        <source>Fetch usage now</source>
        <translation>지금 사용량 가져오기</translation>
    </message>
    <message id="shortcuts.open_settings">
        <source>Open settings</source>
        <translation>설정 열기</translation>
    </message>
    <message id="shortcuts.open_settings_desc">
        <source>Open this settings window</source>
        <translation>이 설정 창 열기</translation>
    </message>
    <message id="shortcuts.next_profile">
        <source>Next profile</source>
        <translation>다음 프로필</translation>
    </message>
    <message id="shortcuts.next_profile_desc">
        <source>Switch to the next profile</source>
        <translation>다음 프로필로 전환</translation>
    </message>
    <message id="shortcuts.title">
        <source>Keyboard Shortcuts</source>
        <translation>키보드 단축키</translation>
    </message>
    <message id="shortcuts.subtitle">
        <source>Global shortcuts that work from any application</source>
        <translation>어떤 애플리케이션에서든 작동하는 전역 단축키</translation>
    </message>
    <message id="shortcuts.in_use">
        <source>In use by another application</source>
        <translation>다른 애플리케이션에서 사용 중</translation>
    </message>
    <message id="shortcuts.info_title">
        <source>Shortcuts work everywhere</source>
        <translation>단축키는 어디서나 작동합니다</translation>
    </message>
    <message id="shortcuts.info_desc">
        <source>Click a field and press a key with Control, Alt, Shift or Super. Press Escape to cancel.</source>
        <translation>필드를 클릭하고 Control, Alt, Shift 또는 Super와 함께 키를 누르세요. 취소하려면 Escape를 누르세요.</translation>
    </message>
    <message id="updates.version_value">
        <source>v%1 (%2)</source>
        <translation>v%1 (%2)</translation>
    </message>
    <message id="updates.ago_years" numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>%n년 전</numerusform>
        </translation>
    </message>
    <message id="updates.ago_months" numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>%n개월 전</numerusform>
        </translation>
    </message>
    <message id="updates.ago_weeks" numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>%n주 전</numerusform>
        </translation>
    </message>
    <message id="updates.ago_days" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n일 전</numerusform>
        </translation>
    </message>
    <message id="updates.ago_hours" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n시간 전</numerusform>
        </translation>
    </message>
    <message id="updates.ago_minutes" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n분 전</numerusform>
        </translation>
    </message>
    <message id="updates.ago_seconds" numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n초 전</numerusform>
        </translation>
    </message>
    <message id="settings.updates.never_checked">
        <source>Never</source>
        <translation>확인한 적 없음</translation>
    </message>
    <message id="updates.auto_check_explanation">
        <source>Periodically check for new versions in the background. You can still use &quot;Check for Updates&quot; below to check manually at any time.</source>
        <translation>백그라운드에서 주기적으로 새 버전을 확인합니다. 언제든지 아래의 &apos;업데이트 확인&apos;으로 직접 확인할 수도 있습니다.</translation>
    </message>
    <message id="updates.checks_off_explanation">
        <source>Your organization has turned off update checks. Updates are installed centrally by IT.</source>
        <translation>조직에서 업데이트 확인을 껐습니다. 업데이트는 IT 부서에서 일괄 설치합니다.</translation>
    </message>
    <message id="settings.updates.title">
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message id="updates.version_info">
        <source>Version information</source>
        <translation>버전 정보</translation>
    </message>
    <message id="settings.updates.current_version">
        <source>Current version</source>
        <translation>현재 버전</translation>
    </message>
    <message id="settings.updates.last_check">
        <source>Last checked</source>
        <translation>마지막 확인</translation>
    </message>
    <message id="updates.update_preferences">
        <source>Update preferences</source>
        <translation>업데이트 환경설정</translation>
    </message>
    <message id="updates.auto_check">
        <source>Automatically check for updates</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message id="settings.updates.check_now">
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message id="wizard.enter_key">
        <source>Enter key</source>
        <translation>키 입력</translation>
    </message>
    <message id="wizard.select_org">
        <source>Select organization</source>
        <translation>조직 선택</translation>
    </message>
    <message id="wizard.confirm">
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message id="Sign in to extract your session key automatically.">
        <source>Sign in to extract your session key automatically.</source>
        <translation>로그인하면 세션 키를 자동으로 가져옵니다.</translation>
    </message>
    <message id="Sign in to Anthropic Console">
        <source>Sign in to Anthropic Console</source>
        <translation>Anthropic Console에 로그인</translation>
    </message>
    <message id="api.label_api_session_key">
        <source>Console session key</source>
        <translation>Console 세션 키</translation>
    </message>
    <message id="api.placeholder_api_session_key">
        <source>Paste your Console session key</source>
        <translation>Console 세션 키 붙여넣기</translation>
    </message>
    <message id="api.help_api_session_key">
        <source>Copy the sessionKey cookie from your browser while signed in to the Anthropic Console.</source>
        <translation>Anthropic Console에 로그인한 상태에서 브라우저의 sessionKey 쿠키를 복사하세요.</translation>
    </message>
    <message id="Advanced: Manual Session Key">
        <source>Advanced: Manual Session Key</source>
        <translation>고급: 세션 키 직접 입력</translation>
    </message>
    <message id="wizard.fetching">
        <source>Fetching…</source>
        <translation>가져오는 중…</translation>
    </message>
    <message id="wizard.fetch_organizations">
        <source>Fetch organizations</source>
        <translation>조직 가져오기</translation>
    </message>
    <message id="wizard.select_organization">
        <source>Select organization</source>
        <translation>조직 선택</translation>
    </message>
    <message id="wizard.choose_organization">
        <source>Choose the organization whose usage this profile shows.</source>
        <translation>이 프로필에서 사용량을 표시할 조직을 선택하세요.</translation>
    </message>
    <message id="common.back">
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message id="common.next">
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message id="wizard.review_config">
        <source>Review configuration</source>
        <translation>구성 검토</translation>
    </message>
    <message id="wizard.confirm_settings">
        <source>Check what will be saved for this profile.</source>
        <translation>이 프로필에 저장될 내용을 확인하세요.</translation>
    </message>
    <message id="wizard.api_session_key">
        <source>Console session key</source>
        <translation>Console 세션 키</translation>
    </message>
    <message id="wizard.organization">
        <source>Organization</source>
        <translation>조직</translation>
    </message>
    <message id="wizard.api_key_will_update">
        <source>Saving replaces the Console key stored for this profile.</source>
        <translation>저장하면 이 프로필에 저장된 Console 키가 교체됩니다.</translation>
    </message>
    <message id="wizard.saving">
        <source>Saving…</source>
        <translation>저장 중…</translation>
    </message>
    <message id="wizard.save_configuration">
        <source>Save configuration</source>
        <translation>구성 저장</translation>
    </message>
    <message id="api.title">
        <source>API Console</source>
        <translation>API 콘솔</translation>
    </message>
    <message id="api.subtitle">
        <source>Track Anthropic Console billing for this profile with a Console session key.</source>
        <translation>Console 세션 키로 이 프로필의 Anthropic Console 청구를 추적합니다.</translation>
    </message>
    <message id="common.remove">
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message id="general.connected">
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message id="general.not_connected">
        <source>Not connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message id="Session expired">
        <source>Session expired</source>
        <translation>세션 만료됨</translation>
    </message>
    <message id="Expires soon">
        <source>Expires soon</source>
        <translation>곧 만료됨</translation>
    </message>
    <message id="Expires ">
        <source>Expires %1</source>
        <translation>만료: %1</translation>
    </message>
    <message id="About ChatGPT sign-in">
        <source>About ChatGPT sign-in</source>
        <translation>ChatGPT 로그인 정보</translation>
    </message>
    <message id="Connected">
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message id="Not connected">
        <source>Not connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message id="Waiting for your browser…">
        <source>Waiting for your browser…</source>
        <translation>브라우저를 기다리는 중…</translation>
    </message>
    <message id="Sign in again">
        <source>Sign in again</source>
        <translation>다시 로그인</translation>
    </message>
    <message id="Sign in with ChatGPT">
        <source>Sign in with ChatGPT</source>
        <translation>ChatGPT로 로그인</translation>
    </message>
    <message id="Sign out">
        <source>Sign out</source>
        <translation>로그아웃</translation>
    </message>
    <message id="cli.title">
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message id="cli.subtitle">
        <source>Use the Claude Code command-line tool&apos;s sign-in for this profile.</source>
        <translation>이 프로필에서 Claude Code 명령줄 도구의 로그인을 사용합니다.</translation>
    </message>
    <message id="cli.synced">
        <source>Synced</source>
        <translation>동기화됨</translation>
    </message>
    <message id="cli.not_synced">
        <source>Not synced</source>
        <translation>동기화 안 됨</translation>
    </message>
    <message id="cli.access_token">
        <source>Access token</source>
        <translation>액세스 토큰</translation>
    </message>
    <message id="cli.subscription">
        <source>Subscription</source>
        <translation>구독</translation>
    </message>
    <message id="cli.scopes">
        <source>Scopes</source>
        <translation>범위</translation>
    </message>
    <message id="cli.sync_instructions">
        <source>Sign in with the claude command-line tool first, then sync its account here.</source>
        <translation>먼저 claude 명령줄 도구로 로그인한 다음 여기에서 해당 계정을 동기화하세요.</translation>
    </message>
    <message id="cli.resync">
        <source>Re-sync</source>
        <translation>다시 동기화</translation>
    </message>
    <message id="cli.sync_from_code">
        <source>Sync from Claude Code</source>
        <translation>Claude Code에서 동기화</translation>
    </message>
    <message id="cli.account_details">
        <source>Account details</source>
        <translation>계정 세부 정보</translation>
    </message>
    <message id="cli.credentials_synced">
        <source>The Claude Code sign-in is saved in this profile.</source>
        <translation>Claude Code 로그인 정보가 이 프로필에 저장되어 있습니다.</translation>
    </message>
    <message id="cli.no_credentials">
        <source>No Claude Code sign-in is saved in this profile.</source>
        <translation>이 프로필에 저장된 Claude Code 로그인 정보가 없습니다.</translation>
    </message>
    <message id="cli.about_title">
        <source>About Claude Code sync</source>
        <translation>Claude Code 동기화 정보</translation>
    </message>
    <message id="cli.benefits">
        <source>Benefits</source>
        <translation>장점</translation>
    </message>
    <message id="cli.benefit_1">
        <source>Usage is read with the tool&apos;s own sign-in, no session key needed.</source>
        <translation>도구 자체의 로그인으로 사용량을 읽으므로 세션 키가 필요 없습니다.</translation>
    </message>
    <message id="cli.benefit_2">
        <source>Switching to this profile gives the tool this account again.</source>
        <translation>이 프로필로 전환하면 도구에서 다시 이 계정을 사용합니다.</translation>
    </message>
    <message id="cli.benefit_3">
        <source>Each profile keeps its own copy of the sign-in.</source>
        <translation>각 프로필은 로그인 정보의 사본을 따로 보관합니다.</translation>
    </message>
    <message id="cli.tracking_note">
        <source>Usage of the tool&apos;s own sessions is tracked only while its sign-in is current.</source>
        <translation>도구 자체 세션의 사용량은 해당 로그인이 유효한 동안에만 추적됩니다.</translation>
    </message>
    <message id="personal.configuration_title">
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message id="setup.step.enter_session_key">
        <source>Enter session key</source>
        <translation>세션 키 입력</translation>
    </message>
    <message id="personal.signin_sheet_title">
        <source>Sign in to Claude</source>
        <translation>Claude에 로그인</translation>
    </message>
    <message id="personal.signin_description">
        <source>Sign in to Claude and your session key is picked up for you.</source>
        <translation>Claude에 로그인하면 세션 키를 자동으로 가져옵니다.</translation>
    </message>
    <message id="personal.signin_button">
        <source>Sign in to Claude</source>
        <translation>Claude에 로그인</translation>
    </message>
    <message id="personal.label_session_key">
        <source>Session key</source>
        <translation>세션 키</translation>
    </message>
    <message id="personal.help_session_key">
        <source>Copy the sessionKey cookie from your browser while signed in to Claude.</source>
        <translation>Claude에 로그인한 상태에서 브라우저의 sessionKey 쿠키를 복사하세요.</translation>
    </message>
    <message id="personal.advanced_manual_key">
        <source>Advanced: enter a session key by hand</source>
        <translation>고급: 세션 키 직접 입력</translation>
    </message>
    <message id="wizard.testing">
        <source>Testing…</source>
        <translation>테스트 중…</translation>
    </message>
    <message id="wizard.test_connection">
        <source>Test connection</source>
        <translation>연결 테스트</translation>
    </message>
    <message id="wizard.session_key">
        <source>Session key</source>
        <translation>세션 키</translation>
    </message>
    <message id="wizard.key_will_update">
        <source>Saving replaces the session key stored for this profile.</source>
        <translation>저장하면 이 프로필에 저장된 세션 키가 교체됩니다.</translation>
    </message>
    <message id="personal.title">
        <source>Claude.ai</source>
        <translation>Claude.ai</translation>
    </message>
    <message id="personal.subtitle">
        <source>Connect this profile to your Claude account to track its usage limits.</source>
        <translation>이 프로필을 Claude 계정에 연결하여 사용량 한도를 추적합니다.</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="Key configured">
        <source>Key configured</source>
        <translation>키 설정됨</translation>
    </message>
    <message id="Paste your API key">
        <source>Paste your API key</source>
        <translation>API 키 붙여넣기</translation>
    </message>
    <message id="Managed by your organization — provisioned via MDM and can&apos;t be changed here.">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>조직에서 관리함 — 조직 정책으로 설정되어 여기에서 변경할 수 없습니다.</translation>
    </message>
    <message id="Save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="No telemetry events recorded yet.">
        <source>No telemetry events recorded yet.</source>
        <translation>아직 기록된 텔레메트리 이벤트가 없습니다.</translation>
    </message>
    <message id="No API key configured — events are queuing locally.">
        <source>No API key configured — events are queuing locally.</source>
        <translation>API 키가 설정되지 않음 — 이벤트가 로컬 대기열에 쌓이고 있습니다.</translation>
    </message>
    <message id="gateway.secrets.empty_hint">
        <source>Add a &quot;${secret:NAME}&quot; placeholder to a gateway-rewrite rule&apos;s headers to see it listed here.</source>
        <translation>게이트웨이 재작성 규칙의 헤더에 &quot;${secret:NAME}&quot; 자리 표시자를 추가하면 여기에 표시됩니다.</translation>
    </message>
    <message id="gateway.secrets.paste_value">
        <source>Paste value</source>
        <translation>값 붙여넣기</translation>
    </message>
    <message id="gateway.secrets.managed_note">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>조직에서 관리함 — 조직 정책으로 설정되어 여기에서 변경할 수 없습니다.</translation>
    </message>
    <message id="gateway.secrets.save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="gateway.secrets.delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="gateway.editor.title_edit">
        <source>Edit Rewrite Rule</source>
        <translation>재작성 규칙 편집</translation>
    </message>
    <message id="gateway.editor.title_add">
        <source>Add Rewrite Rule</source>
        <translation>재작성 규칙 추가</translation>
    </message>
    <message id="gateway.editor.add_header">
        <source>Add header</source>
        <translation>헤더 추가</translation>
    </message>
    <message id="gateway.editor.add_header_to_remove">
        <source>Add header to remove</source>
        <translation>제거할 헤더 추가</translation>
    </message>
    <message id="gateway.editor.on_error_passthrough">
        <source>Passthrough</source>
        <translation>통과</translation>
    </message>
    <message id="gateway.editor.on_error_fail">
        <source>Fail</source>
        <translation>실패</translation>
    </message>
    <message id="gateway.editor.on_error_note">
        <source>Passthrough sends the request to the original provider if the destination is unreachable. Fail returns an error to the client instead.</source>
        <translation>&apos;통과&apos;는 대상에 연결할 수 없을 때 요청을 원래 제공자에게 보냅니다. &apos;실패&apos;는 대신 클라이언트에 오류를 반환합니다.</translation>
    </message>
    <message id="gateway.editor.cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="gateway.editor.save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="gateway.editor.header_name">
        <source>Header name</source>
        <translation>헤더 이름</translation>
    </message>
    <message id="gateway.editor.equals">
        <source>=</source>
        <translation>=</translation>
    </message>
    <message id="gateway.editor.header_value">
        <source>Value (e.g. &quot;${secret:NAME}&quot;)</source>
        <translation>값(예: &quot;${secret:NAME}&quot;)</translation>
    </message>
    <message id="gateway.rules.toggle_caption_empty">
        <source>Add at least one rule to enable redirection.</source>
        <translation>리디렉션을 사용하려면 규칙을 하나 이상 추가하세요.</translation>
    </message>
    <message id="gateway.rules.toggle_caption">
        <source>Off keeps your rules but sends AI traffic to its provider unchanged.</source>
        <translation>끄면 규칙은 유지되지만 AI 트래픽은 변경 없이 원래 제공자에게 전송됩니다.</translation>
    </message>
    <message id="gateway.rules.status_pending">
        <source>Changes pending — activate to apply</source>
        <translation>변경 사항 대기 중 — 적용하려면 활성화하세요</translation>
    </message>
    <message id="gateway.rules.status_current">
        <source>Running monitor is up to date</source>
        <translation>실행 중인 모니터가 최신 상태입니다</translation>
    </message>
    <message id="gateway.rules.edit_rule">
        <source>Edit rule</source>
        <translation>규칙 편집</translation>
    </message>
    <message id="gateway.rules.delete_rule">
        <source>Delete rule</source>
        <translation>규칙 삭제</translation>
    </message>
    <message id="gateway.rules.enable">
        <source>Enable gateway rewrite</source>
        <translation>게이트웨이 재작성 사용</translation>
    </message>
    <message id="gateway.rules.empty_hint">
        <source>Add a rule to redirect matching traffic to a gateway you control.</source>
        <translation>규칙을 추가하면 일치하는 트래픽을 직접 관리하는 게이트웨이로 리디렉션할 수 있습니다.</translation>
    </message>
    <message id="gateway.rules.managed_note">
        <source>Your organization has pushed a gateway-rewrite policy. It takes precedence over any rules you&apos;ve added locally; your local rules are kept and apply again automatically if the policy is removed.</source>
        <translation>조직에서 게이트웨이 재작성 정책을 배포했습니다. 이 정책은 로컬에서 추가한 규칙보다 우선합니다. 로컬 규칙은 유지되며, 정책이 제거되면 자동으로 다시 적용됩니다.</translation>
    </message>
    <message id="appearance.multiprofile_locked_title">
        <source>Multi-profile display is on</source>
        <translation>다중 프로필 표시가 켜져 있습니다</translation>
    </message>
    <message id="appearance.multiprofile_locked_description">
        <source>The tray shows every selected profile, so these settings of the active profile do not apply. Change the multi-profile options on the Profiles page.</source>
        <translation>알림 영역에 선택한 모든 프로필이 표시되므로 활성 프로필의 이 설정은 적용되지 않습니다. 다중 프로필 옵션은 프로필 페이지에서 변경하세요.</translation>
    </message>
    <message id="appearance.disable_multiprofile">
        <source>Switch to single profile</source>
        <translation>단일 프로필로 전환</translation>
    </message>
    <message id="appearance.title">
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message id="appearance.subtitle">
        <source>How the active profile shows in the tray</source>
        <translation>알림 영역에 활성 프로필이 표시되는 방식</translation>
    </message>
    <message id="appearance.monochrome_title">
        <source>Monochrome</source>
        <translation>단색</translation>
    </message>
    <message id="appearance.monochrome_description">
        <source>Draw the icons in the panel&apos;s text colour.</source>
        <translation>아이콘을 패널의 글자 색으로 그립니다.</translation>
    </message>
    <message id="appearance.show_labels_title">
        <source>Show labels</source>
        <translation>레이블 표시</translation>
    </message>
    <message id="appearance.show_labels_description">
        <source>Name each metric beside its icon.</source>
        <translation>아이콘 옆에 각 지표의 이름을 표시합니다.</translation>
    </message>
    <message id="appearance.show_remaining_title">
        <source>Show remaining</source>
        <translation>남은 양 표시</translation>
    </message>
    <message id="appearance.show_remaining_description">
        <source>Show what is left instead of what is used.</source>
        <translation>사용한 양 대신 남은 양을 표시합니다.</translation>
    </message>
    <message id="appearance.show_time_marker_title">
        <source>Show time marker</source>
        <translation>시간 표시선 표시</translation>
    </message>
    <message id="appearance.show_time_marker_description">
        <source>Mark how much of the current window has passed.</source>
        <translation>현재 구간에서 시간이 얼마나 지났는지 표시합니다.</translation>
    </message>
    <message id="appearance.pace_coloring_title">
        <source>Pace colouring</source>
        <translation>속도별 색상</translation>
    </message>
    <message id="appearance.pace_coloring_description">
        <source>Colour usage by whether it runs ahead of the time passed.</source>
        <translation>사용량이 경과 시간보다 앞서는지에 따라 색을 입힙니다.</translation>
    </message>
    <message id="appearance.global_settings">
        <source>Global Settings</source>
        <translation>전체 설정</translation>
    </message>
    <message id="appearance.global_subtitle">
        <source>Apply to every status item of this profile</source>
        <translation>이 프로필의 모든 상태 항목에 적용</translation>
    </message>
    <message id="appearance.all_metrics_off_title">
        <source>All metrics are off</source>
        <translation>모든 지표가 꺼져 있습니다</translation>
    </message>
    <message id="appearance.all_metrics_off_description">
        <source>The tray shows the app&apos;s logo until you turn a metric on.</source>
        <translation>지표를 하나 켤 때까지 알림 영역에 앱 로고가 표시됩니다.</translation>
    </message>
    <message id="appearance.menu_bar_metrics">
        <source>Tray Metrics</source>
        <translation>알림 영역 지표</translation>
    </message>
    <message id="appearance.metrics_subtitle">
        <source>One status item per metric that is on</source>
        <translation>켜진 지표마다 상태 항목 하나</translation>
    </message>
    <message id="history.chart.session_usage">
        <source>Session</source>
        <translation>세션</translation>
    </message>
    <message id="history.chart.weekly_usage">
        <source>Weekly</source>
        <translation>주간</translation>
    </message>
    <message id="history.chart.usage_overview">
        <source>Usage Overview</source>
        <translation>사용량 개요</translation>
    </message>
    <message id="history.chart.no_data">
        <source>No data for this period</source>
        <translation>이 기간의 데이터가 없습니다</translation>
    </message>
    <message id="history.chart.now">
        <source>Now</source>
        <translation>지금</translation>
    </message>
    <message id="Managed by your organization — set via MDM and can&apos;t be changed here.">
        <source>Managed by your organization — set by its policy file and can&apos;t be changed here.</source>
        <translation>조직에서 관리함 — 조직의 정책 파일로 설정되어 여기에서 변경할 수 없습니다.</translation>
    </message>
    <message id="Relaunch required">
        <source>Relaunch required</source>
        <translation>다시 시작 필요</translation>
    </message>
    <message id="Quit and reopen Spendlark (or log out and back in) for this change to take effect.">
        <source>Quit and reopen Spendlark (or log out and back in) for this change to take effect.</source>
        <translation>이 변경 사항을 적용하려면 Spendlark를 종료했다가 다시 여세요(또는 로그아웃했다가 다시 로그인하세요).</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="Default limit:">
        <source>Default limit:</source>
        <translation>기본 한도:</translation>
    </message>
    <message id="e.g. 50">
        <source>e.g. 50</source>
        <translation>예: 50</translation>
    </message>
    <message id="Clear">
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message id="Per-Key Overrides">
        <source>Per-Key Overrides</source>
        <translation>키별 재정의</translation>
    </message>
    <message id="Override the default budget for specific API keys discovered from your traffic.">
        <source>Override the default budget for specific API keys discovered from your traffic.</source>
        <translation>트래픽에서 발견된 특정 API 키에 대해 기본 예산을 재정의합니다.</translation>
    </message>
    <message id="default">
        <source>default</source>
        <translation>기본값</translation>
    </message>
    <message id="Set">
        <source>Set</source>
        <translation>적용</translation>
    </message>
    <message id="general.title">
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message id="general.subtitle">
        <source>Refresh, sessions and notifications of the active profile</source>
        <translation>활성 프로필의 새로 고침, 세션 및 알림</translation>
    </message>
    <message id="general.refresh_min">
        <source>10 sec</source>
        <translation>10초</translation>
    </message>
    <message id="general.refresh_max">
        <source>5 min</source>
        <translation>5분</translation>
    </message>
    <message id="general.refresh_title">
        <source>Refresh Interval</source>
        <translation>새로 고침 간격</translation>
    </message>
    <message id="general.refresh_subtitle">
        <source>How often this profile&apos;s usage is fetched</source>
        <translation>이 프로필의 사용량을 가져오는 빈도</translation>
    </message>
    <message id="general.autostart_toggle">
        <source>Start sessions automatically</source>
        <translation>세션 자동 시작</translation>
    </message>
    <message id="general.autostart_description">
        <source>When a session window resets, start a new one so the next five hours begin at once.</source>
        <translation>세션 구간이 초기화되면 새 세션을 시작하여 다음 5시간이 바로 시작되도록 합니다.</translation>
    </message>
    <message id="Requirements:">
        <source>Requirements:</source>
        <translation>요구 사항:</translation>
    </message>
    <message id="general.autostart_requirement">
        <source>Claude web credentials in this profile.</source>
        <translation>이 프로필에 Claude 웹 자격 증명이 있어야 합니다.</translation>
    </message>
    <message id="general.autostart_title">
        <source>Automatic Sessions</source>
        <translation>자동 세션</translation>
    </message>
    <message id="general.autostart_subtitle">
        <source>Keep a session running</source>
        <translation>세션을 계속 실행 상태로 유지</translation>
    </message>
    <message id="notifications.enable">
        <source>Enable notifications</source>
        <translation>알림 사용</translation>
    </message>
    <message id="notifications.enable.description">
        <source>Tell me when usage crosses the levels below.</source>
        <translation>사용량이 아래 수준을 넘으면 알려 드립니다.</translation>
    </message>
    <message id="notifications.alert_thresholds">
        <source>Alert thresholds</source>
        <translation>알림 임계값</translation>
    </message>
    <message id="notifications.threshold.warning">
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message id="notifications.threshold.high">
        <source>High usage</source>
        <translation>높은 사용량</translation>
    </message>
    <message id="notifications.threshold.critical">
        <source>Critical</source>
        <translation>위험</translation>
    </message>
    <message id="notifications.threshold.session_reset">
        <source>Session reset</source>
        <translation>세션 초기화</translation>
    </message>
    <message id="notifications.custom_thresholds">
        <source>Custom thresholds</source>
        <translation>사용자 지정 임계값</translation>
    </message>
    <message id="general.notifications_title">
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message id="general.notifications_subtitle">
        <source>Usage alerts of this profile</source>
        <translation>이 프로필의 사용량 알림</translation>
    </message>
    <message id="general.refresh_seconds" numerus="yes">
        <source>Refresh every %n second(s)</source>
        <translation>
            <numerusform>%n초마다 새로 고침</numerusform>
        </translation>
    </message>
    <message id="identity.title">
        <source>Identity</source>
        <translation>사용자 정보</translation>
    </message>
    <message id="identity.subtitle">
        <source>Who you are in your organisation&apos;s cost reports</source>
        <translation>조직의 비용 보고서에 표시되는 사용자 정보</translation>
    </message>
    <message id="identity.managed">
        <source>Managed</source>
        <translation>조직에서 관리</translation>
    </message>
    <message id="identity.user_name_placeholder">
        <source>Your name</source>
        <translation>이름</translation>
    </message>
    <message id="identity.department_placeholder">
        <source>e.g. Engineering</source>
        <translation>예: 엔지니어링</translation>
    </message>
    <message id="identity.user_name_title">
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message id="identity.user_name_subtitle">
        <source>How you appear in cost reports</source>
        <translation>비용 보고서에 표시되는 이름</translation>
    </message>
    <message id="identity.department_title">
        <source>Department</source>
        <translation>부서</translation>
    </message>
    <message id="identity.department_subtitle">
        <source>The team your usage is billed to</source>
        <translation>사용량 비용이 청구되는 팀</translation>
    </message>
    <message id="identity.mdm_note">
        <source>Some values are set by your organization&apos;s policy and cannot be changed here.</source>
        <translation>일부 값은 조직 정책으로 설정되어 여기에서 변경할 수 없습니다.</translation>
    </message>
    <message id="profiles.create_title">
        <source>Create New Profile</source>
        <translation>새 프로필 만들기</translation>
    </message>
    <message id="profiles.name_label">
        <source>Profile name</source>
        <translation>프로필 이름</translation>
    </message>
    <message id="profiles.name_placeholder">
        <source>e.g. Work, Personal</source>
        <translation>예: 업무, 개인</translation>
    </message>
    <message id="profiles.name_hint">
        <source>Leave it empty for a generated name. The new profile starts with default settings and no credentials.</source>
        <translation>비워 두면 이름이 자동으로 생성됩니다. 새 프로필은 기본 설정으로 시작하며 자격 증명이 없습니다.</translation>
    </message>
    <message id="common.create">
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message id="profiles.title">
        <source>Profiles</source>
        <translation>프로필</translation>
    </message>
    <message id="profiles.subtitle">
        <source>Keep separate accounts, credentials and settings side by side.</source>
        <translation>계정, 자격 증명, 설정을 나란히 따로 관리합니다.</translation>
    </message>
    <message id="profiles.create_new">
        <source>Create New Profile</source>
        <translation>새 프로필 만들기</translation>
    </message>
    <message id="profiles.about_title">
        <source>About Profiles</source>
        <translation>프로필 정보</translation>
    </message>
    <message id="profiles.about_description">
        <source>Each profile keeps its own:</source>
        <translation>각 프로필이 따로 보관하는 항목:</translation>
    </message>
    <message id="profiles.about_credentials">
        <source>Claude web credentials</source>
        <translation>Claude 웹 자격 증명</translation>
    </message>
    <message id="profiles.about_api">
        <source>Console API credentials</source>
        <translation>Console API 자격 증명</translation>
    </message>
    <message id="profiles.about_cli">
        <source>Claude Code account</source>
        <translation>Claude Code 계정</translation>
    </message>
    <message id="profiles.about_appearance">
        <source>Tray appearance</source>
        <translation>알림 영역 모양</translation>
    </message>
    <message id="profiles.about_notifications">
        <source>Notification settings</source>
        <translation>알림 설정</translation>
    </message>
    <message id="profiles.about_refresh">
        <source>Refresh interval</source>
        <translation>새로 고침 간격</translation>
    </message>
    <message id="multiprofile.enable_title">
        <source>Show multiple profiles</source>
        <translation>여러 프로필 표시</translation>
    </message>
    <message id="multiprofile.enable_description">
        <source>Show every selected profile in the tray at once instead of the active profile alone.</source>
        <translation>활성 프로필만이 아니라 선택한 모든 프로필을 알림 영역에 한꺼번에 표시합니다.</translation>
    </message>
    <message id="multiprofile.select_profiles">
        <source>Profiles to show</source>
        <translation>표시할 프로필</translation>
    </message>
    <message id="multiprofile.at_least_one">
        <source>At least one profile must stay selected.</source>
        <translation>프로필을 하나 이상 선택해야 합니다.</translation>
    </message>
    <message id="multiprofile.icon_style">
        <source>Icon style</source>
        <translation>아이콘 스타일</translation>
    </message>
    <message id="multiprofile.style_circles">
        <source>Circles</source>
        <translation>원</translation>
    </message>
    <message id="multiprofile.style_bars">
        <source>Bars</source>
        <translation>막대</translation>
    </message>
    <message id="multiprofile.style_dots">
        <source>Dots</source>
        <translation>점</translation>
    </message>
    <message id="multiprofile.style_percent">
        <source>Percent</source>
        <translation>백분율</translation>
    </message>
    <message id="multiprofile.show_week">
        <source>Show weekly usage</source>
        <translation>주간 사용량 표시</translation>
    </message>
    <message id="multiprofile.show_week_description">
        <source>Add each profile&apos;s weekly usage to its icon.</source>
        <translation>각 프로필의 주간 사용량을 아이콘에 추가합니다.</translation>
    </message>
    <message id="multiprofile.show_label">
        <source>Show profile labels</source>
        <translation>프로필 레이블 표시</translation>
    </message>
    <message id="multiprofile.show_label_description">
        <source>Write each profile&apos;s initials under its icon.</source>
        <translation>각 프로필의 이니셜을 아이콘 아래에 표시합니다.</translation>
    </message>
    <message id="multiprofile.use_system_color">
        <source>Use the system colour</source>
        <translation>시스템 색상 사용</translation>
    </message>
    <message id="multiprofile.use_system_color_description">
        <source>Draw the icons in the panel&apos;s text colour instead of usage colours.</source>
        <translation>사용량 색상 대신 패널의 글자 색으로 아이콘을 그립니다.</translation>
    </message>
    <message id="multiprofile.info">
        <source>The tray shows one icon per selected profile; click one to open its usage.</source>
        <translation>알림 영역에 선택한 프로필마다 아이콘이 하나씩 표시됩니다. 아이콘을 클릭하면 해당 사용량이 열립니다.</translation>
    </message>
    <message id="multiprofile.title">
        <source>Multi-Profile Display</source>
        <translation>다중 프로필 표시</translation>
    </message>
    <message id="multiprofile.subtitle">
        <source>Show several profiles in the tray at once.</source>
        <translation>여러 프로필을 알림 영역에 한꺼번에 표시합니다.</translation>
    </message>
    <message id="auto_switch.enable_title">
        <source>Switch profiles automatically</source>
        <translation>프로필 자동 전환</translation>
    </message>
    <message id="auto_switch.enable_description">
        <source>When the active profile reaches its session limit, switch to the next profile with usage left.</source>
        <translation>활성 프로필이 세션 한도에 도달하면 사용량이 남은 다음 프로필로 전환합니다.</translation>
    </message>
    <message id="auto_switch.title">
        <source>Automatic Switching</source>
        <translation>자동 전환</translation>
    </message>
    <message id="auto_switch.subtitle">
        <source>Move to another profile when one runs out.</source>
        <translation>한 프로필을 다 쓰면 다른 프로필로 넘어갑니다.</translation>
    </message>
    <message id="notifications.custom_placeholder">
        <source>e.g. 80</source>
        <translation>예: 80</translation>
    </message>
    <message id="notifications.custom_add">
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message id="notifications.custom_threshold">
        <source>Custom alert</source>
        <translation>사용자 지정 알림</translation>
    </message>
    <message id="notifications.sound">
        <source>Sound</source>
        <translation>소리</translation>
    </message>
    <message id="notifications.sound.default">
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message id="notifications.sound.none">
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message id="notifications.sound.preview">
        <source>Preview sound</source>
        <translation>소리 미리 듣기</translation>
    </message>
    <message id="profiles.cli_synced">
        <source>CLI synced</source>
        <translation>CLI 동기화됨</translation>
    </message>
    <message id="profiles.created">
        <source>Created</source>
        <translation>생성일</translation>
    </message>
    <message id="profiles.delete_confirm">
        <source>Are you sure you want to delete &quot;%1&quot;? Its saved credentials and usage history are removed too.</source>
        <translation>&quot;%1&quot; 프로필을 삭제하시겠습니까? 저장된 자격 증명과 사용량 기록도 함께 제거됩니다.</translation>
    </message>
    <message id="profiles.active_badge">
        <source>ACTIVE</source>
        <translation>활성</translation>
    </message>
    <message id="Profile Name">
        <source>Profile Name</source>
        <translation>프로필 이름</translation>
    </message>
    <message id="profiles.rename">
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message id="Business context (team, cost center, feature, …)">
        <source>Business context (team, cost center, feature, …)</source>
        <translation>비즈니스 컨텍스트(팀, 비용 센터, 기능 등)</translation>
    </message>
    <message id="profiles.activate">
        <source>Activate</source>
        <translation>활성화</translation>
    </message>
    <message id="profiles.delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="common.delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="profiles.delete_title">
        <source>Delete Profile</source>
        <translation>프로필 삭제</translation>
    </message>
    <message id="Business Context for %1">
        <source>Business Context for %1</source>
        <translation>%1의 비즈니스 컨텍스트</translation>
    </message>
    <message id="ACTIVE">
        <source>ACTIVE</source>
        <translation>활성</translation>
    </message>
    <message id="context.explanation">
        <source>These key-value pairs are sent to the proxy as the &lt;code&gt;static_profile&lt;/code&gt; hint whenever this profile is active. Use them to attribute cost to a team, cost center, feature, or any other dimension.</source>
        <translation>이 프로필이 활성 상태일 때 이 키-값 쌍이 &lt;code&gt;static_profile&lt;/code&gt; 힌트로 프록시에 전송됩니다. 팀, 비용 센터, 기능 등 원하는 기준으로 비용을 귀속하는 데 사용하세요.</translation>
    </message>
    <message id="Add">
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message id="Add Suggested">
        <source>Add Suggested</source>
        <translation>추천 항목 추가</translation>
    </message>
    <message id="Saving will restart the proxy briefly so the new context takes effect.">
        <source>Saving will restart the proxy briefly so the new context takes effect.</source>
        <translation>저장하면 새 컨텍스트를 적용하기 위해 프록시가 잠시 다시 시작됩니다.</translation>
    </message>
    <message id="key (e.g. team)">
        <source>key (e.g. team)</source>
        <translation>키(예: team)</translation>
    </message>
    <message id="value">
        <source>value</source>
        <translation>값</translation>
    </message>
    <message id="history.title">
        <source>Usage History</source>
        <translation>사용량 기록</translation>
    </message>
    <message id="history.subtitle">
        <source>How this profile&apos;s usage developed</source>
        <translation>이 프로필의 사용량 추이</translation>
    </message>
    <message id="history.time_scale.5_hours">
        <source>5 Hours</source>
        <translation>5시간</translation>
    </message>
    <message id="history.time_scale.24_hours">
        <source>24 Hours</source>
        <translation>24시간</translation>
    </message>
    <message id="history.time_scale.7_days">
        <source>7 Days</source>
        <translation>7일</translation>
    </message>
    <message id="history.time_scale.30_days">
        <source>30 Days</source>
        <translation>30일</translation>
    </message>
    <message id="history.chart.api_billing">
        <source>API Billing</source>
        <translation>API 청구</translation>
    </message>
    <message id="history.export.title">
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message id="history.export.json">
        <source>Export as JSON</source>
        <translation>JSON으로 내보내기</translation>
    </message>
    <message id="history.export.csv">
        <source>Export as CSV</source>
        <translation>CSV로 내보내기</translation>
    </message>
    <message id="history.no_profile">
        <source>No active profile</source>
        <translation>활성 프로필 없음</translation>
    </message>
    <message id="uninstall.preflight.title">
        <source>Uninstall Spendlark?</source>
        <translation>Spendlark를 제거하시겠습니까?</translation>
    </message>
    <message id="uninstall.preflight.intro">
        <source>This will remove:</source>
        <translation>다음 항목이 제거됩니다:</translation>
    </message>
    <message id="uninstall.preflight.certificate">
        <source>The Spendlark CA certificate</source>
        <translation>Spendlark CA 인증서</translation>
    </message>
    <message id="uninstall.preflight.extension">
        <source>The Spendlark network extension</source>
        <translation>Spendlark 네트워크 확장</translation>
    </message>
    <message id="uninstall.preflight.secrets">
        <source>All Spendlark keyring secrets</source>
        <translation>키링에 저장된 모든 Spendlark 비밀 정보</translation>
    </message>
    <message id="uninstall.preflight.data">
        <source>All Spendlark data and preferences</source>
        <translation>모든 Spendlark 데이터 및 환경설정</translation>
    </message>
    <message id="uninstall.preflight.reboot">
        <source>The network extension stops as soon as it is deactivated.</source>
        <translation>네트워크 확장은 비활성화되는 즉시 중지됩니다.</translation>
    </message>
    <message id="uninstall.cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="uninstall.confirm">
        <source>Uninstall</source>
        <translation>제거</translation>
    </message>
    <message id="uninstall.progress.title">
        <source>Uninstalling Spendlark…</source>
        <translation>Spendlark 제거 중…</translation>
    </message>
    <message id="uninstall.quit">
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message id="uninstall.summary.commandCaption">
        <source>To finish removing the network extension, run this in a terminal:</source>
        <translation>네트워크 확장 제거를 마치려면 터미널에서 다음 명령을 실행하세요:</translation>
    </message>
    <message id="uninstall.window.title">
        <source>Uninstall Spendlark</source>
        <translation>Spendlark 제거</translation>
    </message>
    <message id="setup.step.get_session_key">
        <source>Connect your Claude account</source>
        <translation>Claude 계정 연결</translation>
    </message>
    <message id="setup.step.get_session_key.description">
        <source>Spendlark reads your Claude usage with your browser session key. It stays in your keyring.</source>
        <translation>Spendlark는 브라우저의 세션 키로 Claude 사용량을 읽습니다. 키는 키링에 보관됩니다.</translation>
    </message>
    <message id="setup.open_claude_ai">
        <source>Open Claude.ai</source>
        <translation>Claude.ai 열기</translation>
    </message>
    <message id="setup.instruction.step1">
        <source>Open Claude.ai in your browser and sign in.</source>
        <translation>브라우저에서 Claude.ai를 열고 로그인합니다.</translation>
    </message>
    <message id="setup.instruction.step2">
        <source>Open the browser&apos;s developer tools and find the site&apos;s cookies.</source>
        <translation>브라우저의 개발자 도구를 열고 사이트의 쿠키를 찾습니다.</translation>
    </message>
    <message id="setup.instruction.step3">
        <source>Copy the value of the cookie named sessionKey.</source>
        <translation>이름이 sessionKey인 쿠키의 값을 복사합니다.</translation>
    </message>
    <message id="setup.instruction.step4">
        <source>Paste it below and press Test Connection.</source>
        <translation>아래에 붙여넣고 &apos;연결 테스트&apos;를 누릅니다.</translation>
    </message>
    <message id="personal.placeholder_session_key">
        <source>sk-ant-sid01-…</source>
        <translation>sk-ant-sid01-…</translation>
    </message>
    <message id="setup.paste_session_key">
        <source>Paste the whole key; it is checked before anything is sent.</source>
        <translation>키 전체를 붙여넣으세요. 전송하기 전에 먼저 검사합니다.</translation>
    </message>
    <message id="setup.skip_login">
        <source>Skip for now</source>
        <translation>지금은 건너뛰기</translation>
    </message>
    <message id="setup.hide_instructions">
        <source>Hide Instructions</source>
        <translation>안내 숨기기</translation>
    </message>
    <message id="setup.show_instructions">
        <source>Show Instructions</source>
        <translation>안내 보기</translation>
    </message>
    <message id="wizard.select_org_title">
        <source>Your session key can see these organizations.</source>
        <translation>이 세션 키로 볼 수 있는 조직입니다.</translation>
    </message>
    <message id="wizard.select_org_subtitle">
        <source>Pick the one whose usage Spendlark should track.</source>
        <translation>Spendlark에서 사용량을 추적할 조직을 선택하세요.</translation>
    </message>
    <message id="wizard.config_summary">
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message id="setup.skip_login.summary">
        <source>Claude sign-in skipped. You can add it later in Settings.</source>
        <translation>Claude 로그인을 건너뛰었습니다. 나중에 설정에서 추가할 수 있습니다.</translation>
    </message>
    <message id="wizard.organization_id">
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message id="setup.auto_start_session">
        <source>Start Claude sessions automatically</source>
        <translation>Claude 세션 자동 시작</translation>
    </message>
    <message id="session.beta_badge">
        <source>BETA</source>
        <translation>베타</translation>
    </message>
    <message id="setup.auto_start_session.description">
        <source>When your Claude session window has ended, Spendlark sends a tiny message to start the next one, so its reset time is known.</source>
        <translation>Claude 세션 구간이 끝나면 Spendlark가 아주 짧은 메시지를 보내 다음 세션을 시작하므로 초기화 시각을 알 수 있습니다.</translation>
    </message>
    <message id="setup.enable_auto_start">
        <source>Enable auto-start</source>
        <translation>자동 시작 사용</translation>
    </message>
    <message id="Managed by your organization.">
        <source>Managed by your organization.</source>
        <translation>조직에서 관리합니다.</translation>
    </message>
    <message id="Your Spendlark API key is already configured.">
        <source>Your Spendlark API key is already configured.</source>
        <translation>Spendlark API 키가 이미 설정되어 있습니다.</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message id="Enter your Spendlark ingest API key to start shipping telemetry. You can skip this and configure it later in Settings.">
        <source>Enter your Spendlark ingest API key to start shipping telemetry. You can skip this and configure it later in Settings.</source>
        <translation>텔레메트리 전송을 시작하려면 Spendlark 인제스트 API 키를 입력하세요. 이 단계를 건너뛰고 나중에 설정에서 구성할 수도 있습니다.</translation>
    </message>
    <message id="Ingest API Key">
        <source>Ingest API Key</source>
        <translation>인제스트 API 키</translation>
    </message>
    <message id="Skip">
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message id="identity.select_department_placeholder">
        <source>Select your department</source>
        <translation>부서 선택</translation>
    </message>
    <message id="identity.field_invalid">
        <source>This answer isn&apos;t valid.</source>
        <translation>유효하지 않은 답변입니다.</translation>
    </message>
    <message id="identity.no_fields_for_department">
        <source>There are no questions for this department.</source>
        <translation>이 부서에 대한 질문이 없습니다.</translation>
    </message>
    <message id="identity.field_optional">
        <source>(optional)</source>
        <translation>(선택 사항)</translation>
    </message>
    <message id="identity.select_placeholder">
        <source>Select…</source>
        <translation>선택…</translation>
    </message>
    <message id="identity.email_domain">
        <source>@%1</source>
        <translation>@%1</translation>
    </message>
    <message id="wizard.identity_title">
        <source>About you</source>
        <translation>사용자 정보</translation>
    </message>
    <message id="wizard.identity_subtitle">
        <source>Your organization uses this to attribute AI usage. Both are optional.</source>
        <translation>조직에서 AI 사용량을 귀속하는 데 사용합니다. 둘 다 선택 사항입니다.</translation>
    </message>
    <message id="setup.cli_detected.title">
        <source>Claude Code detected</source>
        <translation>Claude Code 감지됨</translation>
    </message>
    <message id="setup.cli_detected.description">
        <source>Spendlark found Claude Code signed in on this computer and can track its usage right away.</source>
        <translation>이 컴퓨터에서 로그인된 Claude Code를 찾았으며, 바로 사용량 추적을 시작할 수 있습니다.</translation>
    </message>
    <message id="setup.cli_detected.configure">
        <source>Configure More Accounts</source>
        <translation>다른 계정 구성</translation>
    </message>
    <message id="setup.cli_detected.start">
        <source>Start tracking with Claude Code</source>
        <translation>Claude Code로 추적 시작</translation>
    </message>
    <message id="Which accounts do you want to track?">
        <source>Which accounts do you want to track?</source>
        <translation>어떤 계정을 추적하시겠습니까?</translation>
    </message>
    <message id="Pick one or both. You can add the other later from Settings.">
        <source>Pick one or both. You can add the other later from Settings.</source>
        <translation>하나 또는 둘 다 선택하세요. 나머지는 나중에 설정에서 추가할 수 있습니다.</translation>
    </message>
    <message id="Sign in to ChatGPT">
        <source>Sign in to ChatGPT</source>
        <translation>ChatGPT에 로그인</translation>
    </message>
    <message id="Signed in">
        <source>Signed in</source>
        <translation>로그인됨</translation>
    </message>
    <message id="wizard.migration_failed">
        <source>Migration failed: %1</source>
        <translation>마이그레이션 실패: %1</translation>
    </message>
    <message id="wizard.migration_success" numerus="yes">
        <source>Migrated %n setting(s) from the earlier installation</source>
        <translation>
            <numerusform>이전 설치에서 설정 %n개를 옮겨 왔습니다</numerusform>
        </translation>
    </message>
    <message id="wizard.migration_skipped">
        <source>Migration skipped</source>
        <translation>마이그레이션을 건너뛰었습니다</translation>
    </message>
    <message id="setup.cli_detecting">
        <source>Looking for Claude Code…</source>
        <translation>Claude Code를 찾는 중…</translation>
    </message>
    <message id="setup.welcome.title">
        <source>Welcome to Spendlark</source>
        <translation>Spendlark에 오신 것을 환영합니다</translation>
    </message>
    <message id="setup.welcome.subtitle">
        <source>Let&apos;s set up what Spendlark tracks for you.</source>
        <translation>Spendlark가 추적할 항목을 설정해 보겠습니다.</translation>
    </message>
    <message id="wizard.claude_code_info_title">
        <source>Claude Code is signed in on this computer</source>
        <translation>이 컴퓨터에서 Claude Code에 로그인되어 있습니다</translation>
    </message>
    <message id="wizard.claude_code_info_description">
        <source>Spendlark can track Claude Code without any further setup. Skip the steps below to use it as it is.</source>
        <translation>Spendlark는 추가 설정 없이 Claude Code를 추적할 수 있습니다. 그대로 사용하려면 아래 단계를 건너뛰세요.</translation>
    </message>
    <message id="wizard.claude_code_skip_setup">
        <source>Skip Setup</source>
        <translation>초기 설정 건너뛰기</translation>
    </message>
    <message id="wizard.migrate_old_data">
        <source>Bring over your earlier data</source>
        <translation>이전 데이터 가져오기</translation>
    </message>
    <message id="wizard.migrate_description_short">
        <source>Import the settings of an earlier Spendlark installation.</source>
        <translation>이전 Spendlark 설치의 설정을 가져옵니다.</translation>
    </message>
    <message id="wizard.migrate_button">
        <source>Migrate</source>
        <translation>마이그레이션</translation>
    </message>
    <message id="wizard.skip_migration">
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message id="cleanup.summary.areas" numerus="yes">
        <source>%n area(s)</source>
        <translation>
            <numerusform>영역 %n개</numerusform>
        </translation>
    </message>
    <message id="date.remaining.days" numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_seconds" numerus="yes">
        <source>in %n second(s)</source>
        <translation>
            <numerusform>%n초 후</numerusform>
        </translation>
    </message>
    <message id="date.relative.seconds_ago" numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n초 전</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_minutes" numerus="yes">
        <source>in %n minute(s)</source>
        <translation>
            <numerusform>%n분 후</numerusform>
        </translation>
    </message>
    <message id="date.relative.minutes_ago" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n분 전</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_hours" numerus="yes">
        <source>in %n hour(s)</source>
        <translation>
            <numerusform>%n시간 후</numerusform>
        </translation>
    </message>
    <message id="date.relative.hours_ago" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n시간 전</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_days" numerus="yes">
        <source>in %n day(s)</source>
        <translation>
            <numerusform>%n일 후</numerusform>
        </translation>
    </message>
    <message id="date.relative.days_ago" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n일 전</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_weeks" numerus="yes">
        <source>in %n week(s)</source>
        <translation>
            <numerusform>%n주 후</numerusform>
        </translation>
    </message>
    <message id="date.relative.weeks_ago" numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>%n주 전</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_months" numerus="yes">
        <source>in %n month(s)</source>
        <translation>
            <numerusform>%n개월 후</numerusform>
        </translation>
    </message>
    <message id="date.relative.months_ago" numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>%n개월 전</numerusform>
        </translation>
    </message>
    <message id="date.relative.in_years" numerus="yes">
        <source>in %n year(s)</source>
        <translation>
            <numerusform>%n년 후</numerusform>
        </translation>
    </message>
    <message id="date.relative.years_ago" numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>%n년 전</numerusform>
        </translation>
    </message>
    <message id="debug.shipper.events" numerus="yes">
        <source>%n event(s)</source>
        <translation>
            <numerusform>이벤트 %n건</numerusform>
        </translation>
    </message>
    <message id="wizard.found_organizations" numerus="yes">
        <source>Found %n organization(s)</source>
        <translation>
            <numerusform>조직 %n개를 찾았습니다</numerusform>
        </translation>
    </message>
    <message id="wizard.connection_success" numerus="yes">
        <source>Connection successful! Found %n organization(s)</source>
        <translation>
            <numerusform>연결에 성공했습니다! 조직 %n개를 찾았습니다</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.shipped" numerus="yes">
        <source>%n shipped</source>
        <translation>
            <numerusform>%n건 전송됨</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.pending" numerus="yes">
        <source>%n pending</source>
        <translation>
            <numerusform>%n건 대기 중</numerusform>
        </translation>
    </message>
    <message id="spendlark_key.delivery.failed" numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n건 실패</numerusform>
        </translation>
    </message>
    <message id="gateway.rules.summary.headers_set" numerus="yes">
        <source>%n header(s) set</source>
        <translation>
            <numerusform>헤더 %n개 설정</numerusform>
        </translation>
    </message>
    <message id="gateway.rules.summary.headers_removed" numerus="yes">
        <source>%n header(s) removed</source>
        <translation>
            <numerusform>헤더 %n개 제거</numerusform>
        </translation>
    </message>
    <message id="budget.key_summary" numerus="yes">
        <source>%1 • %n req(s) • %2</source>
        <translation>
            <numerusform>%1 • 요청 %n건 • %2</numerusform>
        </translation>
    </message>
    <message id="error.alert.open_settings">
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message id="error.alert.copy_code">
        <source>Copy Error Code</source>
        <translation>오류 코드 복사</translation>
    </message>
    <message id="error.alert.code">
        <source>Error Code: %1</source>
        <translation>오류 코드: %1</translation>
    </message>
    <message id="error.alert.details">
        <source>Details: %1</source>
        <translation>세부 정보: %1</translation>
    </message>
    <message id="date.reset.today">
        <source>Today %1</source>
        <translation>오늘 %1</translation>
    </message>
    <message id="date.reset.tomorrow">
        <source>Tomorrow %1</source>
        <translation>내일 %1</translation>
    </message>
    <message id="date.reset.day_pattern">
        <source>MMM d</source>
        <translation>M월 d일</translation>
    </message>
    <message id="date.reset.day_time">
        <source>%1, %2</source>
        <translation>%1 %2</translation>
    </message>
    <message id="date.remaining.reset_now">
        <source>Reset now</source>
        <translation>초기화됨</translation>
    </message>
    <message id="date.remaining.under_minute">
        <source>&lt; 1m</source>
        <translation>1분 미만</translation>
    </message>
    <message id="date.remaining.minutes">
        <source>%1m</source>
        <translation>%1분</translation>
    </message>
    <message id="date.remaining.hours">
        <source>%1h</source>
        <translation>%1시간</translation>
    </message>
    <message id="date.remaining.hours_minutes">
        <source>%1h %2m</source>
        <translation>%1시간 %2분</translation>
    </message>
    <message id="date.remaining.days_hours">
        <source>%1d %2h</source>
        <translation>%1일 %2시간</translation>
    </message>
    <message id="date.remaining.under_hour_short">
        <source>→&lt;1H</source>
        <translation>→&lt;1시간</translation>
    </message>
    <message id="date.remaining.hours_short">
        <source>→%1H</source>
        <translation>→%1시간</translation>
    </message>
    <message id="date.relative.now">
        <source>now</source>
        <translation>지금</translation>
    </message>
    <message id="date.relative.tomorrow">
        <source>tomorrow</source>
        <translation>내일</translation>
    </message>
    <message id="date.relative.yesterday">
        <source>yesterday</source>
        <translation>어제</translation>
    </message>
    <message id="date.relative.next_week">
        <source>next week</source>
        <translation>다음 주</translation>
    </message>
    <message id="date.relative.last_week">
        <source>last week</source>
        <translation>지난주</translation>
    </message>
    <message id="date.relative.next_month">
        <source>next month</source>
        <translation>다음 달</translation>
    </message>
    <message id="date.relative.last_month">
        <source>last month</source>
        <translation>지난달</translation>
    </message>
    <message id="date.relative.next_year">
        <source>next year</source>
        <translation>내년</translation>
    </message>
    <message id="date.relative.last_year">
        <source>last year</source>
        <translation>작년</translation>
    </message>
    <message id="popover.status.unknown_description">
        <source>Status Unknown</source>
        <translation>상태 알 수 없음</translation>
    </message>
    <message id="popover.spend.today">
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message id="notification.session_info.title">
        <source>Usage Info</source>
        <translation>사용량 정보</translation>
    </message>
    <message id="notification.session_key_expiring.title">
        <source>API Session Expiring</source>
        <translation>API 세션 만료 임박</translation>
    </message>
    <message id="notification.resets">
        <source>Resets %1</source>
        <translation>초기화: %1</translation>
    </message>
    <message id="notification.session_info.message">
        <source>You&apos;ve used %1 of your session limit. %2</source>
        <translation>세션 한도의 %1을(를) 사용했습니다. %2</translation>
    </message>
    <message id="notification.session_key_expiring.message">
        <source>Your API session key expires %1. Please re-authenticate to avoid interruption.</source>
        <translation>API 세션 키가 만료됩니다: %1. 중단되지 않도록 다시 인증하세요.</translation>
    </message>
    <message id="notification.session_key_expiring.soon">
        <source>Your API session key expires soon. Please re-authenticate to avoid interruption.</source>
        <translation>API 세션 키가 곧 만료됩니다. 중단되지 않도록 다시 인증하세요.</translation>
    </message>
    <message id="notification.refresh_success.title">
        <source>Spendlark Updated</source>
        <translation>Spendlark 업데이트됨</translation>
    </message>
    <message id="notification.refresh_success.message">
        <source>Successfully loaded usage data</source>
        <translation>사용량 데이터를 불러왔습니다</translation>
    </message>
    <message id="notification.claude_status.recovered">
        <source>Claude API Recovered</source>
        <translation>Claude API 복구됨</translation>
    </message>
    <message id="notification.claude_status.changed">
        <source>Claude API Status Change</source>
        <translation>Claude API 상태 변경</translation>
    </message>
    <message id="notification.cert_health.title">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="notification.cert_health.attention">
        <source>AI telemetry isn&apos;t being captured. Click to fix.</source>
        <translation>AI 텔레메트리가 수집되지 않고 있습니다. 클릭하여 해결하세요.</translation>
    </message>
    <message id="notification.cert_health.recovered">
        <source>AI telemetry is being captured again. Click to see next steps.</source>
        <translation>AI 텔레메트리가 다시 수집되고 있습니다. 클릭하여 다음 단계를 확인하세요.</translation>
    </message>
    <message id="chatgpt.usage.no_data">
        <source>No usage data yet. Spendlark checks again shortly.</source>
        <translation>아직 사용량 데이터가 없습니다. Spendlark가 곧 다시 확인합니다.</translation>
    </message>
    <message id="chatgpt.usage.no_limit">
        <source>No spending limit is set on this account, so there&apos;s no balance to show.</source>
        <translation>이 계정에는 지출 한도가 설정되어 있지 않아 표시할 잔액이 없습니다.</translation>
    </message>
    <message id="chatgpt.usage.windows">
        <source>Usage windows are shown in the Spendlark menu.</source>
        <translation>사용량 창은 Spendlark 메뉴에 표시됩니다.</translation>
    </message>
    <message id="chatgpt.usage.no_codex">
        <source>You&apos;re signed in, but this seat doesn&apos;t have Codex access, so there&apos;s no usage to show.</source>
        <translation>로그인했지만 이 시트에는 Codex 액세스 권한이 없어 표시할 사용량이 없습니다.</translation>
    </message>
    <message id="chatgpt.usage.expired">
        <source>Your ChatGPT session expired. Sign in again.</source>
        <translation>ChatGPT 세션이 만료되었습니다. 다시 로그인하세요.</translation>
    </message>
    <message id="chatgpt.usage.unreachable">
        <source>ChatGPT is temporarily unreachable. Spendlark will try again shortly.</source>
        <translation>ChatGPT에 일시적으로 연결할 수 없습니다. Spendlark가 곧 다시 시도합니다.</translation>
    </message>
    <message id="chatgpt.usage.credit_balance">
        <source>Credit balance is shown in the Spendlark menu.</source>
        <translation>크레딧 잔액은 Spendlark 메뉴에 표시됩니다.</translation>
    </message>
    <message id="appearance.metric.session">
        <source>Session Usage</source>
        <translation>세션 사용량</translation>
    </message>
    <message id="appearance.metric.week">
        <source>Week Usage</source>
        <translation>주간 사용량</translation>
    </message>
    <message id="appearance.metric.api">
        <source>API Key Spend</source>
        <translation>API 키 지출</translation>
    </message>
    <message id="appearance.metric.local_spend">
        <source>Spend</source>
        <translation>지출</translation>
    </message>
    <message id="appearance.metric.session_desc">
        <source>5-hour rolling window usage</source>
        <translation>5시간 롤링 창 사용량</translation>
    </message>
    <message id="appearance.metric.week_desc">
        <source>Weekly token usage (all models)</source>
        <translation>주간 토큰 사용량(모든 모델)</translation>
    </message>
    <message id="appearance.metric.api_desc">
        <source>Monthly API key spend (local telemetry)</source>
        <translation>월간 API 키 지출(로컬 텔레메트리)</translation>
    </message>
    <message id="appearance.metric.local_spend_desc">
        <source>Monthly cost (with cap) or today&apos;s spend</source>
        <translation>월간 비용(한도 포함) 또는 오늘의 지출</translation>
    </message>
    <message id="appearance.style.battery">
        <source>Battery (Classic)</source>
        <translation>배터리(클래식)</translation>
    </message>
    <message id="appearance.style.progress_bar">
        <source>Progress Bar</source>
        <translation>진행률 막대</translation>
    </message>
    <message id="appearance.style.percentage">
        <source>Percentage</source>
        <translation>백분율</translation>
    </message>
    <message id="appearance.style.icon">
        <source>Icon with Bar</source>
        <translation>막대 있는 아이콘</translation>
    </message>
    <message id="appearance.style.compact">
        <source>Compact</source>
        <translation>간단히</translation>
    </message>
    <message id="appearance.week_mode.percentage">
        <source>Percentage</source>
        <translation>백분율</translation>
    </message>
    <message id="appearance.week_mode.tokens">
        <source>Token Count</source>
        <translation>토큰 수</translation>
    </message>
    <message id="appearance.week_mode.percentage_desc">
        <source>Show as percentage (e.g., 60%)</source>
        <translation>백분율로 표시(예: 60%)</translation>
    </message>
    <message id="appearance.week_mode.tokens_desc">
        <source>Show token numbers (e.g., 600K/1M)</source>
        <translation>토큰 수로 표시(예: 600K/1M)</translation>
    </message>
    <message id="appearance.api_mode.remaining">
        <source>Remaining Credits</source>
        <translation>남은 크레딧</translation>
    </message>
    <message id="appearance.api_mode.used">
        <source>Used Amount</source>
        <translation>사용 금액</translation>
    </message>
    <message id="appearance.api_mode.both">
        <source>Both (Used / Total)</source>
        <translation>둘 다(사용 / 전체)</translation>
    </message>
    <message id="appearance.api_mode.remaining_desc">
        <source>Show only remaining credits</source>
        <translation>남은 크레딧만 표시</translation>
    </message>
    <message id="appearance.api_mode.used_desc">
        <source>Show only amount spent</source>
        <translation>사용한 금액만 표시</translation>
    </message>
    <message id="appearance.api_mode.both_desc">
        <source>Show both used and total</source>
        <translation>사용 금액과 전체 금액 표시</translation>
    </message>
    <message id="network.error.refused">
        <source>Could not connect to the server.</source>
        <translation>서버에 연결할 수 없습니다.</translation>
    </message>
    <message id="network.error.host_not_found">
        <source>A server with the specified hostname could not be found.</source>
        <translation>지정한 호스트 이름의 서버를 찾을 수 없습니다.</translation>
    </message>
    <message id="network.error.timed_out">
        <source>The request timed out.</source>
        <translation>요청 시간이 초과되었습니다.</translation>
    </message>
    <message id="network.error.connection_lost">
        <source>The network connection was lost.</source>
        <translation>네트워크 연결이 끊어졌습니다.</translation>
    </message>
    <message id="network.error.ssl">
        <source>An SSL error has occurred and a secure connection to the server cannot be made.</source>
        <translation>SSL 오류가 발생하여 서버에 안전하게 연결할 수 없습니다.</translation>
    </message>
    <message id="network.error.offline">
        <source>The Internet connection appears to be offline.</source>
        <translation>인터넷에 연결되어 있지 않은 것 같습니다.</translation>
    </message>
    <message id="network.error.failed">
        <source>The request failed.</source>
        <translation>요청이 실패했습니다.</translation>
    </message>
    <message id="chatgpt.signin.declined">
        <source>ChatGPT declined the sign-in (%1).</source>
        <translation>ChatGPT가 로그인을 거부했습니다(%1).</translation>
    </message>
    <message id="chatgpt.signin.no_codex">
        <source>This workspace doesn&apos;t have Codex enabled, so ChatGPT usage isn&apos;t available here.</source>
        <translation>이 작업 공간에는 Codex가 활성화되어 있지 않아 여기서는 ChatGPT 사용량을 확인할 수 없습니다.</translation>
    </message>
    <message id="chatgpt.signin.exchange_failed">
        <source>ChatGPT couldn&apos;t complete the sign-in. Try again shortly.</source>
        <translation>ChatGPT가 로그인을 완료하지 못했습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message id="chatgpt.signin.unreachable">
        <source>ChatGPT is temporarily unreachable. Try again shortly.</source>
        <translation>ChatGPT에 일시적으로 연결할 수 없습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message id="chatgpt.signin.ports">
        <source>Spendlark couldn&apos;t listen for the sign-in. Finish any Codex sign-in running in your terminal, then try again.</source>
        <translation>Spendlark가 로그인을 기다릴 수 없었습니다. 터미널에서 진행 중인 Codex 로그인을 마친 후 다시 시도하세요.</translation>
    </message>
    <message id="chatgpt.signin.timed_out">
        <source>The sign-in wasn&apos;t finished in time. Try again when you&apos;re ready.</source>
        <translation>로그인이 제시간에 완료되지 않았습니다. 준비되면 다시 시도하세요.</translation>
    </message>
    <message id="chatgpt.signin.state_mismatch">
        <source>That sign-in couldn&apos;t be verified. Start again from here rather than from an old browser tab.</source>
        <translation>해당 로그인을 확인할 수 없습니다. 이전 브라우저 탭이 아니라 여기에서 다시 시작하세요.</translation>
    </message>
    <message id="chatgpt.signin.cancelled">
        <source>Sign-in cancelled.</source>
        <translation>로그인이 취소되었습니다.</translation>
    </message>
    <message id="chatgpt.signin.failed">
        <source>The sign-in failed.</source>
        <translation>로그인에 실패했습니다.</translation>
    </message>
    <message id="claude.error.network">
        <source>Network error: %1</source>
        <translation>네트워크 오류: %1</translation>
    </message>
    <message id="claude.error.server">
        <source>Server error: HTTP %1</source>
        <translation>서버 오류: HTTP %1</translation>
    </message>
    <message id="claude.error.no_session_key">
        <source>No session key found. Please configure your Claude session key.</source>
        <translation>세션 키를 찾을 수 없습니다. Claude 세션 키를 설정하세요.</translation>
    </message>
    <message id="claude.error.invalid_session_key">
        <source>Invalid session key format.</source>
        <translation>세션 키 형식이 올바르지 않습니다.</translation>
    </message>
    <message id="claude.error.invalid_response">
        <source>Invalid response from Claude API.</source>
        <translation>Claude API의 응답이 올바르지 않습니다.</translation>
    </message>
    <message id="claude.error.unauthorized">
        <source>Unauthorized. Your session key may have expired.</source>
        <translation>인증되지 않았습니다. 세션 키가 만료되었을 수 있습니다.</translation>
    </message>
    <message id="claude.error.connect">
        <source>Failed to connect to Claude API</source>
        <translation>Claude API에 연결하지 못했습니다</translation>
    </message>
    <message id="claude.error.connect.suggestion">
        <source>Please check your internet connection and try again</source>
        <translation>인터넷 연결을 확인한 후 다시 시도하세요</translation>
    </message>
    <message id="claude.error.unauthorized.suggestion">
        <source>Please update your session key in Settings</source>
        <translation>설정에서 세션 키를 업데이트하세요</translation>
    </message>
    <message id="claude.error.rate_limited">
        <source>Rate limited by Claude API</source>
        <translation>Claude API 요청 한도에 도달했습니다</translation>
    </message>
    <message id="claude.error.rate_limited.suggestion">
        <source>Please wait a few minutes before trying again</source>
        <translation>몇 분 기다린 후 다시 시도하세요</translation>
    </message>
    <message id="claude.error.server_error">
        <source>Claude API server error</source>
        <translation>Claude API 서버 오류</translation>
    </message>
    <message id="claude.error.server_error.suggestion">
        <source>Please try again later</source>
        <translation>나중에 다시 시도하세요</translation>
    </message>
    <message id="claude.error.unexpected">
        <source>Unexpected API response</source>
        <translation>예상하지 못한 API 응답</translation>
    </message>
    <message id="claude.error.no_organizations">
        <source>No organizations found</source>
        <translation>조직을 찾을 수 없습니다</translation>
    </message>
    <message id="claude.error.no_organizations.suggestion">
        <source>Please ensure your Claude account has access to organizations</source>
        <translation>Claude 계정이 조직에 액세스할 수 있는지 확인하세요</translation>
    </message>
    <message id="claude.error.parse_organizations">
        <source>Failed to parse organizations</source>
        <translation>조직 정보를 읽지 못했습니다</translation>
    </message>
    <message id="claude.error.oauth">
        <source>OAuth Messages API request failed</source>
        <translation>OAuth Messages API 요청이 실패했습니다</translation>
    </message>
    <message id="claude.error.oauth.suggestion">
        <source>Please re-sync your CLI account in Settings</source>
        <translation>설정에서 CLI 계정을 다시 동기화하세요</translation>
    </message>
    <message id="cli.error.write_failed">
        <source>Failed to write credentials to %1 (status: %2).</source>
        <translation>자격 증명을 %1에 쓰지 못했습니다(상태: %2).</translation>
    </message>
    <message id="cli.error.no_credentials">
        <source>No Claude Code credentials found in %1. Please log in to Claude Code first.</source>
        <translation>%1에서 Claude Code 자격 증명을 찾을 수 없습니다. 먼저 Claude Code에 로그인하세요.</translation>
    </message>
    <message id="cli.error.invalid_json">
        <source>Claude Code credentials are corrupted or invalid.</source>
        <translation>Claude Code 자격 증명이 손상되었거나 올바르지 않습니다.</translation>
    </message>
    <message id="cli.error.no_profile_credentials">
        <source>This profile has no synced CLI account.</source>
        <translation>이 프로필에는 동기화된 CLI 계정이 없습니다.</translation>
    </message>
    <message id="claudecode.error.no_profile">
        <source>No active profile found. Please create or select a profile first.</source>
        <translation>활성 프로필을 찾을 수 없습니다. 먼저 프로필을 만들거나 선택하세요.</translation>
    </message>
    <message id="claudecode.error.no_session_key">
        <source>Session key not found in active profile. Please configure your session key first.</source>
        <translation>활성 프로필에 세션 키가 없습니다. 먼저 세션 키를 설정하세요.</translation>
    </message>
    <message id="claudecode.error.no_organization">
        <source>Organization not configured in active profile. Please select an organization in the app settings.</source>
        <translation>활성 프로필에 조직이 설정되어 있지 않습니다. 앱 설정에서 조직을 선택하세요.</translation>
    </message>
    <message id="cert_health.outcome.capture_not_started">
        <source>Capture didn&apos;t start after setup. Restart Spendlark from the menu.</source>
        <translation>설정 후 수집이 시작되지 않았습니다. 메뉴에서 Spendlark를 다시 시작하세요.</translation>
    </message>
    <message id="debug.cleanup.gate_note">
        <source>This file is what identifies these items as Spendlark&apos;s. Removing it without them would leave them unrecognizable to any future cleanup:

%1

They are checked and unchecked together.</source>
        <translation>이 파일이 이 항목들을 Spendlark의 것으로 식별합니다. 항목은 두고 이 파일만 제거하면 이후 정리에서 항목을 알아볼 수 없게 됩니다:

%1

이 항목들은 함께 선택되고 함께 해제됩니다.</translation>
    </message>
    <message id="debug.cleanup.dependent_note">
        <source>This item is only identifiable as Spendlark&apos;s because of:

%1

Keeping this item also keeps that file, so it can still be recognized later.</source>
        <translation>이 항목은 다음 파일로만 Spendlark의 것으로 식별할 수 있습니다:

%1

이 항목을 유지하면 그 파일도 유지되어 나중에도 알아볼 수 있습니다.</translation>
    </message>
    <message id="debug.cleanup.title">
        <source>Legacy Artifact Cleanup</source>
        <translation>이전 아티팩트 정리</translation>
    </message>
    <message id="debug.cleanup.view_results">
        <source>View cleanup results</source>
        <translation>정리 결과 보기</translation>
    </message>
    <message id="debug.cleanup.subtitle">
        <source>Remove artifacts from very early versions of the Spendlark app.</source>
        <translation>Spendlark 앱의 아주 초기 버전이 남긴 아티팩트를 제거합니다.</translation>
    </message>
    <message id="debug.cleanup.perform">
        <source>Perform Cleanup</source>
        <translation>정리 실행</translation>
    </message>
    <message id="debug.unknown_error">
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message id="debug.db.schema_version">
        <source>Schema Version</source>
        <translation>스키마 버전</translation>
    </message>
    <message id="debug.db.total_events">
        <source>Total Events</source>
        <translation>전체 이벤트</translation>
    </message>
    <message id="debug.db.file_size">
        <source>DB File Size</source>
        <translation>DB 파일 크기</translation>
    </message>
    <message id="debug.db.overview_title">
        <source>Database Overview</source>
        <translation>데이터베이스 개요</translation>
    </message>
    <message id="debug.db.overview_subtitle">
        <source>Local telemetry storage state</source>
        <translation>로컬 텔레메트리 저장소 상태</translation>
    </message>
    <message id="debug.db.pending">
        <source>Pending</source>
        <translation>대기 중</translation>
    </message>
    <message id="debug.db.shipped">
        <source>Shipped</source>
        <translation>전송됨</translation>
    </message>
    <message id="debug.db.failed">
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message id="debug.db.delivery_title">
        <source>Delivery Status</source>
        <translation>전달 상태</translation>
    </message>
    <message id="debug.db.delivery_subtitle">
        <source>Shipping state of captured rows</source>
        <translation>수집된 행의 전송 상태</translation>
    </message>
    <message id="debug.db.recent_title">
        <source>Recent Events</source>
        <translation>최근 이벤트</translation>
    </message>
    <message id="debug.db.recent_subtitle">
        <source>Last 10 OTel outbox rows</source>
        <translation>OTel 발신함의 마지막 10개 행</translation>
    </message>
    <message id="debug.refresh">
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message id="debug.db.clean">
        <source>Clean</source>
        <translation>정리</translation>
    </message>
    <message id="debug.db.vacuum">
        <source>Vacuum</source>
        <translation>최적화</translation>
    </message>
    <message id="debug.elapsed.hours_minutes">
        <source>%1h %2m</source>
        <translation>%1시간 %2분</translation>
    </message>
    <message id="debug.elapsed.seconds">
        <source>%1s</source>
        <translation>%1초</translation>
    </message>
    <message id="debug.elapsed.minutes_seconds">
        <source>%1m %2s</source>
        <translation>%1분 %2초</translation>
    </message>
    <message id="debug.step.env_cleanup">
        <source>Env Cleanup</source>
        <translation>환경 정리</translation>
    </message>
    <message id="debug.step.proxy_runtime">
        <source>Proxy Runtime</source>
        <translation>프록시 실행</translation>
    </message>
    <message id="debug.step.cert_generate">
        <source>Cert Generate</source>
        <translation>인증서 생성</translation>
    </message>
    <message id="debug.step.cert_install">
        <source>Cert Install</source>
        <translation>인증서 설치</translation>
    </message>
    <message id="debug.step.cert_trust">
        <source>Cert Trust</source>
        <translation>인증서 신뢰</translation>
    </message>
    <message id="debug.step.ca_bundle">
        <source>CA Bundle</source>
        <translation>CA 번들</translation>
    </message>
    <message id="debug.step.database">
        <source>Database</source>
        <translation>데이터베이스</translation>
    </message>
    <message id="debug.step.proxy">
        <source>Proxy</source>
        <translation>프록시</translation>
    </message>
    <message id="debug.step.shipper">
        <source>Shipper</source>
        <translation>전송기</translation>
    </message>
    <message id="debug.step.network_extension">
        <source>Network Extension</source>
        <translation>네트워크 확장</translation>
    </message>
    <message id="debug.step.ai_interception">
        <source>AI Interception</source>
        <translation>AI 가로채기</translation>
    </message>
    <message id="debug.init.board_title">
        <source>Infrastructure Init</source>
        <translation>인프라 초기화</translation>
    </message>
    <message id="debug.init.unregister">
        <source>Unregister</source>
        <translation>등록 해제</translation>
    </message>
    <message id="debug.init.failures_title">
        <source>Failures</source>
        <translation>실패</translation>
    </message>
    <message id="debug.init.failures_subtitle">
        <source>Steps that need attention</source>
        <translation>조치가 필요한 단계</translation>
    </message>
    <message id="debug.init.failures_count">
        <source>Failures (%1)</source>
        <translation>실패(%1)</translation>
    </message>
    <message id="debug.history.title">
        <source>Install &amp; Upgrade History</source>
        <translation>설치 및 업그레이드 기록</translation>
    </message>
    <message id="debug.history.subtitle">
        <source>Every version this machine has run, oldest first</source>
        <translation>이 컴퓨터에서 실행된 모든 버전(오래된 순)</translation>
    </message>
    <message id="debug.ne.enabled">
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message id="debug.ne.process">
        <source>NE Process</source>
        <translation>NE 프로세스</translation>
    </message>
    <message id="debug.ne.uptime">
        <source>NE Uptime</source>
        <translation>NE 가동 시간</translation>
    </message>
    <message id="debug.ne.last_heartbeat">
        <source>Last Heartbeat</source>
        <translation>마지막 하트비트</translation>
    </message>
    <message id="debug.ne.status_title">
        <source>Extension Status</source>
        <translation>확장 상태</translation>
    </message>
    <message id="debug.ne.status_subtitle">
        <source>System extension lifecycle and health</source>
        <translation>시스템 확장의 수명 주기와 상태</translation>
    </message>
    <message id="debug.ne.total_flows">
        <source>Total Flows Seen</source>
        <translation>확인한 전체 흐름</translation>
    </message>
    <message id="debug.ne.matched">
        <source>AI Provider Match</source>
        <translation>AI 제공업체 일치</translation>
    </message>
    <message id="debug.ne.passed">
        <source>Passed Through</source>
        <translation>통과</translation>
    </message>
    <message id="debug.ne.last_flow">
        <source>Last Flow</source>
        <translation>마지막 흐름</translation>
    </message>
    <message id="debug.ne.flows_title">
        <source>Flow Statistics</source>
        <translation>흐름 통계</translation>
    </message>
    <message id="debug.ne.flows_subtitle">
        <source>Traffic observed by the network extension (Phase 1: observe-only)</source>
        <translation>네트워크 확장이 관찰한 트래픽(1단계: 관찰만)</translation>
    </message>
    <message id="debug.ne.bypass">
        <source>Bypass Enabled</source>
        <translation>우회 사용</translation>
    </message>
    <message id="debug.ne.monitor_health">
        <source>Monitor Health</source>
        <translation>모니터 상태</translation>
    </message>
    <message id="debug.ne.domains">
        <source>Intercepted Domains</source>
        <translation>가로채는 도메인</translation>
    </message>
    <message id="debug.ne.config_title">
        <source>Extension Configuration</source>
        <translation>확장 구성</translation>
    </message>
    <message id="debug.ne.config_subtitle">
        <source>Shared state via App Group defaults</source>
        <translation>App Group 기본값을 통한 공유 상태</translation>
    </message>
    <message id="debug.ne.console_title">
        <source>Console Logging</source>
        <translation>콘솔 로그</translation>
    </message>
    <message id="debug.ne.console_subtitle">
        <source>View NE logs in real time</source>
        <translation>NE 로그를 실시간으로 보기</translation>
    </message>
    <message id="debug.yes">
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message id="debug.no">
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message id="debug.running">
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message id="debug.not_running">
        <source>Not Running</source>
        <translation>실행 중 아님</translation>
    </message>
    <message id="debug.healthy">
        <source>Healthy</source>
        <translation>정상</translation>
    </message>
    <message id="debug.unhealthy">
        <source>Unhealthy</source>
        <translation>비정상</translation>
    </message>
    <message id="debug.ne.using_defaults">
        <source>Using defaults</source>
        <translation>기본값 사용 중</translation>
    </message>
    <message id="debug.proxy.unbound">
        <source>Process restarted but did not bind the port within 5 seconds.</source>
        <translation>프로세스가 다시 시작되었지만 5초 안에 포트를 확보하지 못했습니다.</translation>
    </message>
    <message id="debug.proxy.port">
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message id="debug.proxy.uptime">
        <source>Uptime</source>
        <translation>가동 시간</translation>
    </message>
    <message id="debug.proxy.watchdog">
        <source>Watchdog</source>
        <translation>워치독</translation>
    </message>
    <message id="debug.proxy.owns_port">
        <source>Owns port</source>
        <translation>포트 소유</translation>
    </message>
    <message id="debug.proxy.process_title">
        <source>Proxy Process</source>
        <translation>프록시 프로세스</translation>
    </message>
    <message id="debug.proxy.process_subtitle">
        <source>Local API monitor (sl-monitor)</source>
        <translation>로컬 API 모니터(sl-monitor)</translation>
    </message>
    <message id="debug.proxy.log_title">
        <source>Proxy Log</source>
        <translation>프록시 로그</translation>
    </message>
    <message id="debug.proxy.log_subtitle">
        <source>Last 20 lines of proxy.log</source>
        <translation>proxy.log의 마지막 20줄</translation>
    </message>
    <message id="debug.proxy.restart">
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message id="debug.stopped">
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message id="debug.proxy.unhealthy_fails">
        <source>Unhealthy (fails: %1)</source>
        <translation>비정상(실패: %1)</translation>
    </message>
    <message id="debug.proxy.owns_port_yes">
        <source>Yes (current build)</source>
        <translation>예(현재 빌드)</translation>
    </message>
    <message id="debug.shipper.delivered">
        <source>Delivered</source>
        <translation>전달됨</translation>
    </message>
    <message id="debug.shipper.last_delivery">
        <source>Last Delivery</source>
        <translation>마지막 전달</translation>
    </message>
    <message id="debug.shipper.last_error">
        <source>Last Error</source>
        <translation>마지막 오류</translation>
    </message>
    <message id="debug.shipper.status_title">
        <source>Shipper Status</source>
        <translation>전송기 상태</translation>
    </message>
    <message id="debug.shipper.status_subtitle">
        <source>Telemetry delivery to Spendlark</source>
        <translation>Spendlark로의 텔레메트리 전달</translation>
    </message>
    <message id="debug.shipper.total">
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message id="debug.shipper.pipeline_title">
        <source>Delivery Pipeline</source>
        <translation>전달 파이프라인</translation>
    </message>
    <message id="debug.shipper.pipeline_subtitle">
        <source>Current event delivery counts</source>
        <translation>현재 이벤트 전달 수</translation>
    </message>
    <message id="debug.shipper.retry_failed_button">
        <source>Retry Failed</source>
        <translation>실패 항목 다시 시도</translation>
    </message>
    <message id="debug.tab.init">
        <source>Init</source>
        <translation>초기화</translation>
    </message>
    <message id="debug.tab.database">
        <source>Database</source>
        <translation>데이터베이스</translation>
    </message>
    <message id="debug.tab.shipper">
        <source>Shipper</source>
        <translation>전송기</translation>
    </message>
    <message id="debug.tab.proxy">
        <source>Proxy</source>
        <translation>프록시</translation>
    </message>
    <message id="debug.tab.extension">
        <source>Extension</source>
        <translation>확장</translation>
    </message>
    <message id="debug.tab.network_log">
        <source>Network Log</source>
        <translation>네트워크 로그</translation>
    </message>
    <message id="debug.tab.history">
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message id="debug.network.duration">
        <source>%1s</source>
        <translation>%1초</translation>
    </message>
    <message id="kit.button.accessible">
        <source>%1 button</source>
        <translation>%1 버튼</translation>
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
        <translation>개인 정보</translation>
    </message>
    <message id="section.gateway_rewrite_title">
        <source>Rewrite</source>
        <translation>재작성</translation>
    </message>
    <message id="section.chatgpt_desc">
        <source>ChatGPT Enterprise or Business credit balance and usage</source>
        <translation>ChatGPT Enterprise 또는 Business 크레딧 잔액과 사용량</translation>
    </message>
    <message id="section.spendlark_key_desc">
        <source>Spendlark ingest API key for telemetry delivery</source>
        <translation>텔레메트리 전달용 Spendlark 인제스트 API 키</translation>
    </message>
    <message id="section.privacy_desc">
        <source>Control the work context attached to your AI prompts.</source>
        <translation>AI 프롬프트에 붙는 작업 컨텍스트를 관리합니다.</translation>
    </message>
    <message id="section.gateway_rewrite_desc">
        <source>Redirect AI provider traffic and manage the secrets your rules reference</source>
        <translation>AI 제공업체 트래픽을 리디렉션하고 규칙이 참조하는 비밀 값을 관리합니다</translation>
    </message>
    <message id="section.debug_short">
        <source>Debug</source>
        <translation>디버그</translation>
    </message>
    <message id="section.about_short">
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message id="settings.window.title">
        <source>Spendlark - Settings</source>
        <translation>Spendlark - 설정</translation>
    </message>
    <message id="wizard.step_indicator.accessible">
        <source>Step %1 of %2: %3</source>
        <translation>%2단계 중 %1단계: %3</translation>
    </message>
    <message id="menubar.badge.attention">
        <source>Spendlark — AI telemetry isn&apos;t being captured. Click for details.</source>
        <translation>Spendlark — AI 텔레메트리가 수집되지 않고 있습니다. 클릭하여 자세히 보기.</translation>
    </message>
    <message id="menubar.badge.resolved">
        <source>Spendlark — AI telemetry is being captured again. Click for details.</source>
        <translation>Spendlark — AI 텔레메트리가 다시 수집되고 있습니다. 클릭하여 자세히 보기.</translation>
    </message>
    <message id="cert_health.outcome.declined_in_wizard">
        <source>Setup was cancelled. Use the button below whenever you&apos;re ready.</source>
        <translation>설정이 취소되었습니다. 준비되면 아래 버튼을 사용하세요.</translation>
    </message>
    <message id="cert_health.outcome.declined_in_popover">
        <source>Setup was cancelled. Select the option above whenever you&apos;re ready.</source>
        <translation>설정이 취소되었습니다. 준비되면 위의 옵션을 선택하세요.</translation>
    </message>
    <message id="popover.checked.seconds_ago">
        <source>%1s ago</source>
        <translation>%1초 전</translation>
    </message>
    <message id="popover.checked.minutes_ago">
        <source>%1m ago</source>
        <translation>%1분 전</translation>
    </message>
    <message id="popover.checked.hours_ago">
        <source>%1h ago</source>
        <translation>%1시간 전</translation>
    </message>
    <message id="updates.managed_tooltip">
        <source>Updates are managed by your organization.</source>
        <translation>업데이트는 조직에서 관리합니다.</translation>
    </message>
    <message id="appsettings.monitor_subtitle">
        <source>Status of the local API monitor (sl-monitor on port %1).</source>
        <translation>로컬 API 모니터 상태(포트 %1의 sl-monitor).</translation>
    </message>
    <message id="appsettings.proxy_title">
        <source>Enable transparent proxy</source>
        <translation>투명 프록시 사용</translation>
    </message>
    <message id="appsettings.proxy_description">
        <source>Route AI provider traffic through the local monitor system-wide. No environment variables needed.</source>
        <translation>AI 제공업체 트래픽을 시스템 전체에서 로컬 모니터를 거치게 합니다. 환경 변수가 필요 없습니다.</translation>
    </message>
    <message id="appsettings.extension_title">
        <source>Network Extension</source>
        <translation>네트워크 확장</translation>
    </message>
    <message id="appsettings.extension_description">
        <source>System-wide interception of AI provider traffic. Replaces the proxy environment variable approach.</source>
        <translation>AI 제공업체 트래픽을 시스템 전체에서 가로챕니다. 프록시 환경 변수 방식을 대신합니다.</translation>
    </message>
    <message id="appsettings.health_title">
        <source>Monitor Health</source>
        <translation>모니터 상태</translation>
    </message>
    <message id="extension.state.unknown">
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message id="extension.state.not_installed">
        <source>Not Installed</source>
        <translation>설치 안 됨</translation>
    </message>
    <message id="extension.state.pending_approval">
        <source>Pending Approval</source>
        <translation>승인 대기 중</translation>
    </message>
    <message id="extension.state.installed">
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message id="extension.state.activating">
        <source>Activating...</source>
        <translation>활성화 중…</translation>
    </message>
    <message id="extension.state.active">
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message id="extension.state.deactivating">
        <source>Deactivating...</source>
        <translation>비활성화 중…</translation>
    </message>
    <message id="extension.state.error">
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message id="updates.version_unknown">
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message id="api.signin_sheet_title">
        <source>Sign in to Anthropic Console</source>
        <translation>Anthropic Console에 로그인</translation>
    </message>
    <message id="common.failed_to_fetch">
        <source>Failed to fetch: %1</source>
        <translation>가져오지 못했습니다: %1</translation>
    </message>
    <message id="common.failed_to_save">
        <source>Failed to save: %1</source>
        <translation>저장하지 못했습니다: %1</translation>
    </message>
    <message id="chatgpt.title">
        <source>ChatGPT</source>
        <translation>ChatGPT</translation>
    </message>
    <message id="chatgpt.subtitle">
        <source>Your ChatGPT Enterprise or Business credit balance and usage windows.</source>
        <translation>ChatGPT Enterprise 또는 Business 크레딧 잔액과 사용량 창입니다.</translation>
    </message>
    <message id="chatgpt.note_browser">
        <source>Sign-in opens your real browser, so your company&apos;s identity provider works the way it normally does.</source>
        <translation>로그인 시 평소 쓰는 브라우저가 열리므로 회사의 ID 공급자가 평소처럼 작동합니다.</translation>
    </message>
    <message id="chatgpt.note_privacy">
        <source>Spendlark reads your credit balance and usage windows only. It never reads your conversations.</source>
        <translation>Spendlark는 크레딧 잔액과 사용량 창만 읽습니다. 대화 내용은 절대 읽지 않습니다.</translation>
    </message>
    <message id="chatgpt.note_codex">
        <source>Your workspace needs Codex enabled. Without it, there is no balance to show.</source>
        <translation>작업 공간에 Codex가 활성화되어 있어야 합니다. 그렇지 않으면 표시할 잔액이 없습니다.</translation>
    </message>
    <message id="chatgpt.updated_ago">
        <source>Updated %1 ago</source>
        <translation>%1 전에 업데이트됨</translation>
    </message>
    <message id="chatgpt.account">
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message id="chatgpt.workspace">
        <source>Workspace</source>
        <translation>작업 공간</translation>
    </message>
    <message id="chatgpt.signin_prompt">
        <source>Sign in with your ChatGPT work account to see your credit balance. Your browser will open.</source>
        <translation>크레딧 잔액을 보려면 ChatGPT 업무용 계정으로 로그인하세요. 브라우저가 열립니다.</translation>
    </message>
    <message id="chatgpt.account_signed_in">
        <source>Signed in through your browser</source>
        <translation>브라우저를 통해 로그인됨</translation>
    </message>
    <message id="chatgpt.account_signed_out">
        <source>Not signed in</source>
        <translation>로그인되지 않음</translation>
    </message>
    <message id="spendlark_key.configured_ends_in">
        <source>Key configured (ends in %1)</source>
        <translation>키 설정됨(끝자리 %1)</translation>
    </message>
    <message id="spendlark_key.not_configured">
        <source>No API key configured — telemetry delivery is paused.</source>
        <translation>설정된 API 키가 없습니다 — 텔레메트리 전달이 일시 중지되었습니다.</translation>
    </message>
    <message id="common.failed_to_delete">
        <source>Failed to delete: %1</source>
        <translation>삭제하지 못했습니다: %1</translation>
    </message>
    <message id="spendlark_key.title">
        <source>Spendlark</source>
        <translation>Spendlark</translation>
    </message>
    <message id="spendlark_key.subtitle">
        <source>Ingest API key for shipping telemetry to the Spendlark platform.</source>
        <translation>Spendlark 플랫폼으로 텔레메트리를 전송하기 위한 인제스트 API 키입니다.</translation>
    </message>
    <message id="spendlark_key.card_title">
        <source>Ingest API Key</source>
        <translation>인제스트 API 키</translation>
    </message>
    <message id="spendlark_key.card_subtitle">
        <source>Required for telemetry delivery. Events are queued locally until a valid key is configured.</source>
        <translation>텔레메트리 전달에 필요합니다. 올바른 키가 설정될 때까지 이벤트는 로컬에 대기합니다.</translation>
    </message>
    <message id="spendlark_key.delivery_title">
        <source>Delivery Status</source>
        <translation>전달 상태</translation>
    </message>
    <message id="spendlark_key.delivery_subtitle">
        <source>Event delivery health from local telemetry.</source>
        <translation>로컬 텔레메트리 기준 이벤트 전달 상태입니다.</translation>
    </message>
    <message id="gateway.secrets.configured">
        <source>Configured</source>
        <translation>설정됨</translation>
    </message>
    <message id="gateway.secrets.configured_ends_in">
        <source>Configured (ends in %1)</source>
        <translation>설정됨(끝자리 %1)</translation>
    </message>
    <message id="gateway.secrets.not_set">
        <source>Not set</source>
        <translation>설정 안 됨</translation>
    </message>
    <message id="gateway.secrets.none_referenced">
        <source>No gateway-rewrite rule currently references a named secret.</source>
        <translation>현재 이름 있는 비밀 값을 참조하는 게이트웨이 재작성 규칙이 없습니다.</translation>
    </message>
    <message id="gateway.secrets.list_subtitle">
        <source>Values referenced by your rules. Stored in the keyring on this device and never travel through your organization&apos;s policy. A rotated or newly-saved value takes effect the next time Spendlark restarts the monitor.</source>
        <translation>규칙이 참조하는 값입니다. 이 기기의 키링에 저장되며 조직 정책을 거치지 않습니다. 교체하거나 새로 저장한 값은 Spendlark가 다음에 모니터를 다시 시작할 때 적용됩니다.</translation>
    </message>
    <message id="gateway.secrets.title">
        <source>Named Secrets</source>
        <translation>이름 있는 비밀 값</translation>
    </message>
    <message id="gateway.editor.invalid_rule">
        <source>Invalid rule</source>
        <translation>잘못된 규칙</translation>
    </message>
    <message id="gateway.editor.host">
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message id="gateway.editor.path_prefix">
        <source>Path prefix (optional)</source>
        <translation>경로 접두사(선택 사항)</translation>
    </message>
    <message id="gateway.editor.match">
        <source>Match</source>
        <translation>일치 조건</translation>
    </message>
    <message id="gateway.editor.destination">
        <source>Destination</source>
        <translation>대상</translation>
    </message>
    <message id="gateway.editor.headers_set">
        <source>Headers to set</source>
        <translation>설정할 헤더</translation>
    </message>
    <message id="gateway.editor.headers_remove">
        <source>Headers to remove</source>
        <translation>제거할 헤더</translation>
    </message>
    <message id="gateway.editor.on_error">
        <source>On error</source>
        <translation>오류 시</translation>
    </message>
    <message id="gateway.rules.summary.path">
        <source>path %1</source>
        <translation>경로 %1</translation>
    </message>
    <message id="common.failed_to_update">
        <source>Failed to update: %1</source>
        <translation>업데이트하지 못했습니다: %1</translation>
    </message>
    <message id="gateway.rules.activation_failed">
        <source>Activation failed: %1</source>
        <translation>활성화 실패: %1</translation>
    </message>
    <message id="gateway.rules.activating">
        <source>Activating…</source>
        <translation>활성화 중…</translation>
    </message>
    <message id="gateway.rules.activate">
        <source>Activate Changes</source>
        <translation>변경 사항 활성화</translation>
    </message>
    <message id="gateway.rules.managed_subtitle">
        <source>Managed by your organization — set by your organization&apos;s policy and can&apos;t be changed here.</source>
        <translation>조직에서 관리 — 조직 정책으로 설정되어 여기서 변경할 수 없습니다.</translation>
    </message>
    <message id="gateway.rules.empty_subtitle">
        <source>No rules configured. AI provider traffic is sent to its provider unchanged.</source>
        <translation>설정된 규칙이 없습니다. AI 제공업체 트래픽은 변경 없이 해당 제공업체로 전송됩니다.</translation>
    </message>
    <message id="gateway.rules.subtitle">
        <source>Rules are evaluated in order; the first match wins. Save persists a rule immediately; Activate Changes makes saved rules live.</source>
        <translation>규칙은 순서대로 평가되며 처음 일치하는 규칙이 적용됩니다. &apos;저장&apos;은 규칙을 즉시 저장하고, &apos;변경 사항 활성화&apos;는 저장된 규칙을 실제로 적용합니다.</translation>
    </message>
    <message id="gateway.rules.redirect_title">
        <source>Redirect</source>
        <translation>리디렉션</translation>
    </message>
    <message id="gateway.rules.redirect_subtitle">
        <source>Turn redirection on or off, then Activate to apply your saved rules to the running monitor.</source>
        <translation>리디렉션을 켜거나 끈 다음 활성화하여 저장된 규칙을 실행 중인 모니터에 적용하세요.</translation>
    </message>
    <message id="gateway.rules.title">
        <source>Rewrite Rules</source>
        <translation>재작성 규칙</translation>
    </message>
    <message id="gateway.rules.add">
        <source>Add Rule</source>
        <translation>규칙 추가</translation>
    </message>
    <message id="gateway.unknown_error">
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message id="gateway.tab.rules">
        <source>Rules</source>
        <translation>규칙</translation>
    </message>
    <message id="gateway.title">
        <source>Rewrite</source>
        <translation>재작성</translation>
    </message>
    <message id="gateway.subtitle">
        <source>Redirect matching AI provider traffic to a gateway you control, and manage the named secrets your rules reference.</source>
        <translation>일치하는 AI 제공업체 트래픽을 직접 관리하는 게이트웨이로 리디렉션하고 규칙이 참조하는 이름 있는 비밀 값을 관리합니다.</translation>
    </message>
    <message id="privacy.title">
        <source>Privacy</source>
        <translation>개인 정보</translation>
    </message>
    <message id="privacy.subtitle">
        <source>Control the work context Spendlark attaches to your AI prompts.</source>
        <translation>Spendlark가 AI 프롬프트에 붙이는 작업 컨텍스트를 관리합니다.</translation>
    </message>
    <message id="privacy.toggle_title">
        <source>Enhance prompts with work context</source>
        <translation>작업 컨텍스트로 프롬프트 보강</translation>
    </message>
    <message id="privacy.toggle_description">
        <source>When on, Spendlark tags your AI prompts with activity, project, and ticket context for cost attribution. When off, prompts are sent unmodified. Relaunch Spendlark (or log out and back in) for a change to take effect.</source>
        <translation>켜면 Spendlark가 비용 배분을 위해 AI 프롬프트에 활동, 프로젝트, 티켓 컨텍스트를 태그합니다. 끄면 프롬프트가 수정 없이 전송됩니다. 변경 사항을 적용하려면 Spendlark를 다시 실행하거나 로그아웃 후 다시 로그인하세요.</translation>
    </message>
    <message id="privacy.card_title">
        <source>Prompt Context Enhancement</source>
        <translation>프롬프트 컨텍스트 보강</translation>
    </message>
    <message id="privacy.card_subtitle">
        <source>Adds lightweight work context to your AI prompts so usage can be attributed for cost reporting.</source>
        <translation>비용 보고에서 사용량을 배분할 수 있도록 AI 프롬프트에 가벼운 작업 컨텍스트를 추가합니다.</translation>
    </message>
    <message id="budget.title">
        <source>Daily Spend Budget</source>
        <translation>일일 지출 예산</translation>
    </message>
    <message id="budget.subtitle">
        <source>Set a daily spending limit. The battery in the tray fills and changes color as you approach your budget.</source>
        <translation>일일 지출 한도를 설정합니다. 예산에 가까워질수록 알림 영역의 배터리가 채워지고 색이 바뀝니다.</translation>
    </message>
    <message id="uninstall.step.remove_launch_agent">
        <source>Remove launch agent</source>
        <translation>자동 시작 서비스 제거</translation>
    </message>
    <message id="uninstall.step.disable_launch_at_login">
        <source>Disable Launch at Login</source>
        <translation>로그인 시 실행 끄기</translation>
    </message>
    <message id="uninstall.step.stop_network_tunnel">
        <source>Stop the network tunnel</source>
        <translation>네트워크 터널 중지</translation>
    </message>
    <message id="uninstall.step.remove_tunnel_config">
        <source>Remove tunnel configuration</source>
        <translation>터널 구성 제거</translation>
    </message>
    <message id="uninstall.step.deactivate_system_extension">
        <source>Deactivate network extension</source>
        <translation>네트워크 확장 비활성화</translation>
    </message>
    <message id="uninstall.step.remove_trusted_certificate">
        <source>Remove trusted certificate</source>
        <translation>신뢰한 인증서 제거</translation>
    </message>
    <message id="uninstall.step.remove_system_certificate">
        <source>Remove certificate from system trust store</source>
        <translation>시스템 신뢰 저장소에서 인증서 제거</translation>
    </message>
    <message id="uninstall.step.delete_keychain_items">
        <source>Delete keyring items</source>
        <translation>키링 항목 삭제</translation>
    </message>
    <message id="uninstall.step.wipe_app_data">
        <source>Delete Spendlark data</source>
        <translation>Spendlark 데이터 삭제</translation>
    </message>
    <message id="uninstall.step.clear_preferences">
        <source>Clear user preferences</source>
        <translation>사용자 환경설정 지우기</translation>
    </message>
    <message id="uninstall.step.clear_trust_env_vars">
        <source>Clear CA-trust environment variables</source>
        <translation>CA 신뢰 환경 변수 지우기</translation>
    </message>
    <message id="uninstall.step.remove_statusline">
        <source>Remove Claude Code statusline</source>
        <translation>Claude Code 상태 줄 제거</translation>
    </message>
    <message id="uninstall.step.remove_library_artifacts">
        <source>Remove cache and configuration folders</source>
        <translation>캐시 및 설정 폴더 제거</translation>
    </message>
    <message id="uninstall.step.trash_app">
        <source>Remove the app package</source>
        <translation>앱 패키지 제거</translation>
    </message>
    <message id="uninstall.summary.not_uninstalled">
        <source>Spendlark was not uninstalled</source>
        <translation>Spendlark가 제거되지 않았습니다</translation>
    </message>
    <message id="uninstall.summary.partial">
        <source>Spendlark has been partially uninstalled</source>
        <translation>Spendlark가 일부만 제거되었습니다</translation>
    </message>
    <message id="uninstall.summary.done">
        <source>Spendlark has been uninstalled</source>
        <translation>Spendlark가 제거되었습니다</translation>
    </message>
    <message id="wizard.cert.title_needs_action">
        <source>One last step</source>
        <translation>마지막 단계</translation>
    </message>
    <message id="wizard.cert.title_done">
        <source>You&apos;re all set</source>
        <translation>모두 준비되었습니다</translation>
    </message>
    <message id="wizard.cert.title_issue">
        <source>Almost there</source>
        <translation>거의 다 됐습니다</translation>
    </message>
    <message id="wizard.cert.already_trusted">
        <source>Spendlark&apos;s certificate is already trusted on this computer. Nothing else to do here.</source>
        <translation>Spendlark 인증서는 이 컴퓨터에서 이미 신뢰됩니다. 여기서 더 할 일은 없습니다.</translation>
    </message>
    <message id="wizard.cert.explanation">
        <source>Spendlark measures your AI usage by inspecting local network traffic, which needs a certificate this computer trusts. This last step sets that up.</source>
        <translation>Spendlark는 로컬 네트워크 트래픽을 검사하여 AI 사용량을 측정하므로 이 컴퓨터가 신뢰하는 인증서가 필요합니다. 이 마지막 단계에서 이를 설정합니다.</translation>
    </message>
    <message id="wizard.cert.finish">
        <source>Finish</source>
        <translation>완료</translation>
    </message>
    <message id="wizard.cert.later">
        <source>I&apos;ll do this later</source>
        <translation>나중에 하기</translation>
    </message>
    <message id="wizard.cert.later_note">
        <source>You can finish this any time from the Spendlark icon in the tray.</source>
        <translation>알림 영역의 Spendlark 아이콘에서 언제든지 완료할 수 있습니다.</translation>
    </message>
    <message id="wizard.spendlark_key.title">
        <source>Spendlark API Key</source>
        <translation>Spendlark API 키</translation>
    </message>
    <message id="wizard.provider.claude_subtitle">
        <source>Claude.ai and Claude Code usage and spend</source>
        <translation>Claude.ai 및 Claude Code 사용량과 지출</translation>
    </message>
    <message id="wizard.provider.chatgpt_subtitle">
        <source>ChatGPT Enterprise or Business credit balance</source>
        <translation>ChatGPT Enterprise 또는 Business 크레딧 잔액</translation>
    </message>
    <message id="shortcuts.unavailable">
        <source>This desktop session does not offer global shortcuts. The keys you set here are kept and work in a session that does.</source>
        <translation>이 데스크톱 세션은 전역 단축키를 제공하지 않습니다. 여기서 설정한 키는 유지되며 이를 제공하는 세션에서 작동합니다.</translation>
    </message>
    <message id="chatgpt.sign_out_failed">
        <source>Spendlark couldn&apos;t sign you out: your keyring didn&apos;t let it remove the ChatGPT sign-in. Unlock your keyring, then sign out again.</source>
        <translation>Spendlark에서 로그아웃하지 못했습니다. 키링이 ChatGPT 로그인 정보를 삭제하도록 허용하지 않았습니다. 키링의 잠금을 해제한 다음 다시 로그아웃하세요.</translation>
    </message>
    <message id="debug.diagnostics_saved_to">
        <source>Saved to %1</source>
        <translation>%1에 저장했습니다</translation>
    </message>
    <message id="feedback.error_rejected">
        <source>Your feedback wasn&apos;t accepted by the feedback service. Please try again later.</source>
        <translation>의견 서비스가 의견을 받아들이지 않았습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message id="feedback.error_failed">
        <source>Your feedback couldn&apos;t be sent: the feedback service didn&apos;t answer. Check your connection and try again.</source>
        <translation>의견을 보내지 못했습니다. 의견 서비스가 응답하지 않았습니다. 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message id="feedback.error_not_sent">
        <source>Your feedback can&apos;t be sent: the feedback address isn&apos;t a secure one.</source>
        <translation>의견을 보낼 수 없습니다. 의견을 보낼 주소가 안전하지 않습니다.</translation>
    </message>
    <message id="popover.spend.updating">
        <source>Updating…</source>
        <translation>업데이트 중…</translation>
    </message>
    <message id="websignin.own_window">
        <source>The sign-in page opened in a window of its own.</source>
        <translation>로그인 페이지가 별도의 창에서 열렸습니다.</translation>
    </message>
    <message id="websignin.helper_failed">
        <source>The sign-in window couldn&apos;t start. Paste your session key instead.</source>
        <translation>로그인 창을 시작하지 못했습니다. 대신 세션 키를 붙여 넣으세요.</translation>
    </message>
</context>
</TS>
