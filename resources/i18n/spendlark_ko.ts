<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="menubar.quit">
        <source>Quit Spendlark</source>
        <translation>Spendlark 종료</translation>
    </message>
    <message id="setup.placeholder.close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="setup.placeholder.title">
        <source>Welcome to Spendlark</source>
        <translation>Spendlark에 오신 것을 환영합니다</translation>
    </message>
    <message id="setup.window.title">
        <source>Spendlark Setup</source>
        <translation>Spendlark 설정</translation>
    </message>
</context>
</TS>
