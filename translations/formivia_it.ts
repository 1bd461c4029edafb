<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="it_IT">
<context>
    <name>FrmProgressi</name>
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
    <message numerus="yes">
        <source>Importati %n controlli nuovi.</source>
        <translation>
            <numerusform>Importato %n controllo nuovo.</numerusform>
            <numerusform>Importati %n controlli nuovi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vuoi dare a %2 tutta la storia di %1 (%n controlli)?
%1 non sarà più tra gli alunni; le storie importate di %1 andranno a %2.</source>
        <translation>
            <numerusform>Vuoi dare a %2 tutta la storia di %1 (%n controllo)?
%1 non sarà più tra gli alunni; le storie importate di %1 andranno a %2.</numerusform>
            <numerusform>Vuoi dare a %2 tutta la storia di %1 (%n controlli)?
%1 non sarà più tra gli alunni; le storie importate di %1 andranno a %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: importati %n controlli nuovi.</source>
        <translation>
            <numerusform>%1: importato %n controllo nuovo.</numerusform>
            <numerusform>%1: importati %n controlli nuovi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Importati %n controlli nuovi; file non importati: %1.</source>
        <translation>
            <numerusform>Importato %n controllo nuovo; file non importati: %1.</numerusform>
            <numerusform>Importati %n controlli nuovi; file non importati: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mandati al server %n controlli nuovi di %1 alunni (%2 c&apos;erano già).</source>
        <translation>
            <numerusform>Mandato al server %n controllo nuovo di %1 alunni (%2 c&apos;erano già).</numerusform>
            <numerusform>Mandati al server %n controlli nuovi di %1 alunni (%2 c&apos;erano già).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n controlli con la calcolatrice</source>
        <translation>
            <numerusform>%n controllo con la calcolatrice</numerusform>
            <numerusform>%n controlli con la calcolatrice</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message numerus="yes">
        <source>Scheda scritta sullo standard output: %n esercizi (%1), seme %2.</source>
        <translation>
            <numerusform>Scheda scritta sullo standard output: %n esercizio (%1), seme %2.</numerusform>
            <numerusform>Scheda scritta sullo standard output: %n esercizi (%1), seme %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scheda scritta in %1: %n esercizi (%2), seme %3.</source>
        <translation>
            <numerusform>Scheda scritta in %1: %n esercizio (%2), seme %3.</numerusform>
            <numerusform>Scheda scritta in %1: %n esercizi (%2), seme %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fila A e fila B scritte sullo standard output: %n esercizi ciascuna (%1), seme %2.</source>
        <translation>
            <numerusform>Fila A e fila B scritte sullo standard output: %n esercizio ciascuna (%1), seme %2.</numerusform>
            <numerusform>Fila A e fila B scritte sullo standard output: %n esercizi ciascuna (%1), seme %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fila A e fila B scritte in %1: %n esercizi ciascuna (%2), seme %3.</source>
        <translation>
            <numerusform>Fila A e fila B scritte in %1: %n esercizio ciascuna (%2), seme %3.</numerusform>
            <numerusform>Fila A e fila B scritte in %1: %n esercizi ciascuna (%2), seme %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Storia di questo computer mandata a %1: %n controlli nuovi, %2 c&apos;erano già, %3 alunni.</source>
        <translation>
            <numerusform>Storia di questo computer mandata a %1: %n controllo nuovo, %2 c&apos;erano già, %3 alunni.</numerusform>
            <numerusform>Storia di questo computer mandata a %1: %n controlli nuovi, %2 c&apos;erano già, %3 alunni.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history</name>
    <message numerus="yes">
        <source>%n controlli di %1 non sono stati importati: %1 è stato eliminato da questo computer.</source>
        <translation>
            <numerusform>%n controllo di %1 non è stato importato: %1 è stato eliminato da questo computer.</numerusform>
            <numerusform>%n controlli di %1 non sono stati importati: %1 è stato eliminato da questo computer.</numerusform>
        </translation>
    </message>
</context>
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
