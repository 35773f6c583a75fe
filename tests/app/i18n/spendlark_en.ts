<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="test.greeting">
        <source>Hello</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="test.only_english">
        <source>Only English</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
