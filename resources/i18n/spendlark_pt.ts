<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name></name>
    <message id="menubar.quit">
        <source>Quit Spendlark</source>
        <translation>Sair do Spendlark</translation>
    </message>
    <message id="setup.placeholder.close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="setup.placeholder.title">
        <source>Welcome to Spendlark</source>
        <translation>Bem-vindo ao Spendlark</translation>
    </message>
    <message id="setup.window.title">
        <source>Spendlark Setup</source>
        <translation>Configuração do Spendlark</translation>
    </message>
</context>
</TS>
