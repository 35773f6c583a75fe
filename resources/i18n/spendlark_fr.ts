<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="menubar.quit">
        <source>Quit Spendlark</source>
        <translation>Quitter Spendlark</translation>
    </message>
    <message id="setup.placeholder.body">
        <source>The setup assistant is not part of this build. Spendlark runs from the tray; close this window to continue.</source>
        <translation>L’assistant de configuration ne fait pas partie de cette version. Spendlark fonctionne depuis la zone de notification ; fermez cette fenêtre pour continuer.</translation>
    </message>
    <message id="setup.placeholder.close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="setup.placeholder.title">
        <source>Welcome to Spendlark</source>
        <translation>Bienvenue dans Spendlark</translation>
    </message>
    <message id="setup.window.title">
        <source>Spendlark Setup</source>
        <translation>Configuration de Spendlark</translation>
    </message>
</context>
</TS>
