<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="test.greeting">
        <source>Hello</source>
        <translation>Bonjour</translation>
    </message>
</context>
</TS>
