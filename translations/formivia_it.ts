<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="it_IT">
<context>
    <name>FrmProgressi</name>
    <message numerus="yes">
        <source>%n controlli negli ultimi 30 giorni, %1 esatti. Il pulsante Vedi come tabella mostra i numeri giorno per giorno.</source>
        <translation>
            <numerusform>%n controllo negli ultimi 30 giorni, %1 esatti. Il pulsante Vedi come tabella mostra i numeri giorno per giorno.</numerusform>
            <numerusform>%n controlli negli ultimi 30 giorni, %1 esatti. Il pulsante Vedi come tabella mostra i numeri giorno per giorno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Importati %n controlli nuovi.</source>
        <translation>
            <numerusform>Importato %n controllo nuovo.</numerusform>
            <numerusform>Importati %n controlli nuovi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vuoi eliminare %1 e tutta la sua storia (%n controlli)?
Non si potrà più recuperare: se serve, prima esporta la storia.</source>
        <translation>
            <numerusform>Vuoi eliminare %1 e tutta la sua storia (%n controllo)?
Non si potrà più recuperare: se serve, prima esporta la storia.</numerusform>
            <numerusform>Vuoi eliminare %1 e tutta la sua storia (%n controlli)?
Non si potrà più recuperare: se serve, prima esporta la storia.</numerusform>
        </translation>
    </message>
</context>
</TS>
