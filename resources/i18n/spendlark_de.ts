<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="menubar.quit">
        <source>Quit Spendlark</source>
        <translation>Spendlark beenden</translation>
    </message>
    <message id="setup.placeholder.body">
        <source>The setup assistant is not part of this build. Spendlark runs from the tray; close this window to continue.</source>
        <translation>Der Einrichtungsassistent ist nicht Teil dieser Version. Spendlark läuft im Infobereich; schließen Sie dieses Fenster, um fortzufahren.</translation>
    </message>
    <message id="setup.placeholder.close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="setup.placeholder.title">
        <source>Welcome to Spendlark</source>
        <translation>Willkommen bei Spendlark</translation>
    </message>
    <message id="setup.window.title">
        <source>Spendlark Setup</source>
        <translation>Spendlark einrichten</translation>
    </message>
</context>
</TS>
