<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="it_IT">
<context>
    <name>progress::ProgressChart</name>
    <message numerus="yes">
        <source>Ultimi %1 giorni: %n controlli, %2 % esatti</source>
        <translation>
            <numerusform>Ultimi %1 giorni: %n controllo, %2 % esatti</numerusform>
            <numerusform>Ultimi %1 giorni: %n controlli, %2 % esatti</numerusform>
        </translation>
    </message>
</context>
</TS>
