<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="menubar.quit">
        <source>Quit Spendlark</source>
        <translation>Salir de Spendlark</translation>
    </message>
    <message id="setup.placeholder.body">
        <source>The setup assistant is not part of this build. Spendlark runs from the tray; close this window to continue.</source>
        <translation>El asistente de configuración no forma parte de esta versión. Spendlark funciona desde la bandeja; cierra esta ventana para continuar.</translation>
    </message>
    <message id="setup.placeholder.close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="setup.placeholder.title">
        <source>Welcome to Spendlark</source>
        <translation>Te damos la bienvenida a Spendlark</translation>
    </message>
    <message id="setup.window.title">
        <source>Spendlark Setup</source>
        <translation>Configuración de Spendlark</translation>
    </message>
</context>
</TS>
