<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="menubar.quit">
        <source>Quit Spendlark</source>
        <translation>Spendlark を終了</translation>
    </message>
    <message id="setup.placeholder.close">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="setup.placeholder.title">
        <source>Welcome to Spendlark</source>
        <translation>Spendlark へようこそ</translation>
    </message>
    <message id="setup.window.title">
        <source>Spendlark Setup</source>
        <translation>Spendlark のセットアップ</translation>
    </message>
</context>
</TS>
