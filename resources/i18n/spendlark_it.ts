<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="menubar.quit">
        <source>Quit Spendlark</source>
        <translation>Esci da Spendlark</translation>
    </message>
    <message id="setup.placeholder.close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="setup.placeholder.title">
        <source>Welcome to Spendlark</source>
        <translation>Benvenuto in Spendlark</translation>
    </message>
    <message id="setup.window.title">
        <source>Spendlark Setup</source>
        <translation>Configurazione di Spendlark</translation>
    </message>
</context>
</TS>
