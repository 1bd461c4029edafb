<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it_IT">
<context>
    <name>CircleSteps</name>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>( {A} x 2 ) : {C}</source>
        <translation>( {A} × 2 ) ÷ {C}</translation>
    </message>
    <message>
        <source>{d} : 2</source>
        <translation>{d} ÷ 2</translation>
    </message>
    <message>
        <source>{r} x 2</source>
        <translation>{r} × 2</translation>
    </message>
    <message>
        <source>{C} : %1</source>
        <translation>{C} ÷ %1</translation>
    </message>
    <message>
        <source>{d} x %1</source>
        <translation>{d} × %1</translation>
    </message>
    <message>
        <source>{r} x {r} x %1</source>
        <translation>{r} × {r} × %1</translation>
    </message>
</context>
<context>
    <name>ExerciseScreen</name>
    <message>
        <source>Disegno</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>Come si &amp;fa?</source>
        <translation>&amp;How is it done?</translation>
    </message>
    <message>
        <source>Mostra come si trovano i dati mancanti</source>
        <translation>Shows how to find the missing values</translation>
    </message>
    <message>
        <source>Attenzione...</source>
        <translation>Careful...</translation>
    </message>
    <message>
        <source>Attenzione... 1 risposta da rivedere</source>
        <translation>Careful... 1 answer to look at again</translation>
    </message>
    <message>
        <source>Attenzione... %1 risposte da rivedere</source>
        <translation>Careful... %1 answers to look at again</translation>
    </message>
    <message>
        <source>Esatto!</source>
        <translation>Correct!</translation>
    </message>
    <message>
        <source>Calcola i dati mancanti</source>
        <translation>Work out the missing values</translation>
    </message>
    <message>
        <source>Mostra le risposte</source>
        <translation>Show the answers</translation>
    </message>
    <message>
        <source>&amp;Inizia!</source>
        <translation>&amp;Start!</translation>
    </message>
    <message>
        <source>&amp;Controlla</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>&amp;Prossimo</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>&amp;Suggerimento</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Mostra come si trova la prima risposta sbagliata</source>
        <translation>Shows how the first wrong answer is found</translation>
    </message>
    <message>
        <source>Suggerimento per %1: %2</source>
        <translation>Hint for %1: %2</translation>
    </message>
    <message>
        <source>&amp;Tutti i tipi</source>
        <translation>&amp;All kinds</translation>
    </message>
    <message>
        <source>Torna agli esercizi di ogni tipo</source>
        <translation>Back to exercises of every kind</translation>
    </message>
    <message>
        <source>Allenamento: %1</source>
        <translation>Practice: %1</translation>
    </message>
    <message>
        <source>Livello: %1</source>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>Il tuo livello in questo tipo di figura</source>
        <translation>Your level with this kind of figure</translation>
    </message>
    <message>
        <source>Leggi la pagina ad alta voce (F2)</source>
        <translation>Read the page aloud (F2)</translation>
    </message>
    <message>
        <source>Calcolatrice (F3)</source>
        <translation>Calculator (F3)</translation>
    </message>
    <message>
        <source>Le formule di questa figura (F4)</source>
        <translation>The formulas of this figure (F4)</translation>
    </message>
    <message>
        <source>Calcola i dati mancanti.</source>
        <translation>Work out the missing values.</translation>
    </message>
    <message>
        <source>Premi Inizia per cominciare.</source>
        <translation>Press Start to begin.</translation>
    </message>
    <message>
        <source>%1: casella vuota.</source>
        <translation>%1: empty box.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Suggerimento: %1</source>
        <translation>Hint: %1</translation>
    </message>
</context>
<context>
    <name>FrmCalcolatrice</name>
    <message>
        <source>Calcolatrice</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Risultato</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Togli una cifra</source>
        <translation>Take back a digit</translation>
    </message>
    <message>
        <source>Per</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>Diviso</source>
        <translation>Divided by</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>&amp;Metti</source>
        <translation>&amp;Put</translation>
    </message>
    <message>
        <source>Scrive il risultato nella casella dell&apos;esercizio (F9)</source>
        <translation>Writes the result into the exercise&apos;s box (F9)</translation>
    </message>
    <message>
        <source>Impossibile</source>
        <translation>Impossible</translation>
    </message>
</context>
<context>
    <name>FrmCerchio</name>
    <message>
        <source>Circonferenza</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Circonferenza, diametro d, raggio r</source>
        <translation>Circle, diameter d, radius r</translation>
    </message>
    <message>
        <source>Raggio:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Diametro:</source>
        <translation>Diameter:</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>Circonferenza:</source>
        <translation>Circumference:</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
</context>
<context>
    <name>FrmChiSei</name>
    <message>
        <source>Chi sei?</source>
        <translation>Who are you?</translation>
    </message>
    <message>
        <source>Alunni</source>
        <translation>Pupils</translation>
    </message>
    <message>
        <source>&amp;Aggiungi</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Aggiungi un alunno</source>
        <translation>Add a pupil</translation>
    </message>
    <message>
        <source>Torna indietro</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>Gioca come %1</source>
        <translation>Play as %1</translation>
    </message>
    <message>
        <source>Come ti chiami?</source>
        <translation>What is your name?</translation>
    </message>
    <message>
        <source>Ci sono già %1 alunni: è il massimo.</source>
        <translation>There are already %1 pupils: that is the most there can be.</translation>
    </message>
</context>
<context>
    <name>FrmInfo</name>
    <message>
        <source>Informazioni</source>
        <translation>About Formivia</translation>
    </message>
    <message>
        <source>versione: </source>
        <translation>version: </translation>
    </message>
    <message>
        <source>data: </source>
        <translation>date: </translation>
    </message>
    <message>
        <source>agosto 2005</source>
        <translation>August 2005</translation>
    </message>
    <message>
        <source>autori: </source>
        <translation>authors: </translation>
    </message>
    <message>
        <source>e-mail: </source>
        <translation>email: </translation>
    </message>
    <message>
        <source>nessun indirizzo</source>
        <translation>no address</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>gli sviluppatori</source>
        <translation>the developers</translation>
    </message>
    <message>
        <source>di Formivia</source>
        <translation>of Formivia</translation>
    </message>
</context>
<context>
    <name>FrmInizio</name>
    <message>
        <source>Poligoni regolari colorati a cascata, dal triangolo al dodecagono, tra dischi colorati</source>
        <translation>A cascade of coloured regular polygons, from the triangle to the dodecagon, among coloured discs</translation>
    </message>
    <message>
        <source>Inizia!</source>
        <translation>Start!</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>autori: gli sviluppatori di Formivia</source>
        <translation>authors: the developers of Formivia</translation>
    </message>
</context>
<context>
    <name>FrmPoligoni</name>
    <message>
        <source>Numero lati:</source>
        <translation>Sides:</translation>
    </message>
    <message>
        <source>Numero fisso:</source>
        <translation>Fixed number:</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, apotema a</source>
        <translation>%1, apothem a</translation>
    </message>
    <message>
        <source>Pentagono</source>
        <translation>Pentagon</translation>
    </message>
    <message>
        <source>Esagono</source>
        <translation>Hexagon</translation>
    </message>
    <message>
        <source>Ettagono</source>
        <translation>Heptagon</translation>
    </message>
    <message>
        <source>Ottagono</source>
        <translation>Octagon</translation>
    </message>
    <message>
        <source>Ennagono</source>
        <translation>Nonagon</translation>
    </message>
    <message>
        <source>Decagono</source>
        <translation>Decagon</translation>
    </message>
    <message>
        <source>Endecagono</source>
        <translation>Hendecagon</translation>
    </message>
    <message>
        <source>Dodecagono</source>
        <translation>Dodecagon</translation>
    </message>
    <message>
        <source>Tridecagono</source>
        <translation>Tridecagon</translation>
    </message>
    <message>
        <source>Tetradecagono</source>
        <translation>Tetradecagon</translation>
    </message>
    <message>
        <source>Pentadecagono</source>
        <translation>Pentadecagon</translation>
    </message>
    <message>
        <source>Esadecagono</source>
        <translation>Hexadecagon</translation>
    </message>
    <message>
        <source>Ettadecagono</source>
        <translation>Heptadecagon</translation>
    </message>
    <message>
        <source>Ottadecagono</source>
        <translation>Octadecagon</translation>
    </message>
    <message>
        <source>Ennadecagono</source>
        <translation>Enneadecagon</translation>
    </message>
    <message>
        <source>Icosagono</source>
        <translation>Icosagon</translation>
    </message>
    <message>
        <source>Lato:</source>
        <translation>Side:</translation>
    </message>
    <message>
        <source>Apotema:</source>
        <translation>Apothem:</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>Perimetro:</source>
        <translation>Perimeter:</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
</context>
<context>
    <name>FrmProgressi</name>
    <message>
        <source>Esporta la storia</source>
        <translation>Export the history</translation>
    </message>
    <message>
        <source>File CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Cancella la storia</source>
        <translation>Delete the history</translation>
    </message>
    <message>
        <source>Vuoi cancellare tutta la storia dei tuoi esercizi?
Non si potrà più recuperare. Le risposte esatte ed errate di oggi restano come sono.</source>
        <translation>Do you want to delete the whole history of your exercises?
It cannot be brought back. Today&apos;s right and wrong answers stay as they are.</translation>
    </message>
    <message>
        <source>&amp;Sì, cancella</source>
        <translation>&amp;Yes, delete</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>I miei progressi</source>
        <translation>My progress</translation>
    </message>
    <message>
        <source>Figura e tipo</source>
        <translation>Figure and kind</translation>
    </message>
    <message>
        <source>Esercizi</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Soluzioni
mostrate</source>
        <translation>Solutions
shown</translation>
    </message>
    <message>
        <source>Controlli
esatti</source>
        <translation>Checks
right</translation>
    </message>
    <message>
        <source>Ultima
volta</source>
        <translation>Last
time</translation>
    </message>
    <message>
        <source>Esercizi per figura e per tipo</source>
        <translation>Exercises by figure and by kind</translation>
    </message>
    <message>
        <source>Qui compariranno i tuoi esercizi: ogni controllo e ogni soluzione mostrata resta nella storia. Comincia dal menu!</source>
        <translation>Your exercises will appear here: every check and every solution shown stays in the history. Start from the menu!</translation>
    </message>
    <message>
        <source>Giorno</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Controlli</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>Esatti</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Ultimi 30 giorni, giorno per giorno</source>
        <translation>Last 30 days, day by day</translation>
    </message>
    <message>
        <source>Vedi come &amp;tabella</source>
        <translation>Show as &amp;table</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#c0c000&quot;&gt;&amp;#9632;&lt;/span&gt; controlli al giorno &amp;nbsp; &lt;span style=&quot;color:#0000c0&quot;&gt;&amp;#9679;&lt;/span&gt; % esatti</source>
        <translation>&lt;span style=&quot;color:#c0c000&quot;&gt;&amp;#9632;&lt;/span&gt; checks per day &amp;nbsp; &lt;span style=&quot;color:#0000c0&quot;&gt;&amp;#9679;&lt;/span&gt; % right</translation>
    </message>
    <message>
        <source>Da ripassare</source>
        <translation>To practise again</translation>
    </message>
    <message>
        <source>Niente da ripassare per ora.</source>
        <translation>Nothing to practise again for now.</translation>
    </message>
    <message>
        <source>&amp;Esporta</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>Salva la storia in un file per il foglio di calcolo</source>
        <translation>Saves the history in a file for a spreadsheet</translation>
    </message>
    <message>
        <source>&amp;Cancella la storia</source>
        <translation>&amp;Delete the history</translation>
    </message>
    <message>
        <source>Grafico degli ultimi 30 giorni</source>
        <translation>Chart of the last 30 days</translation>
    </message>
    <message>
        <source>Vedi come &amp;grafico</source>
        <translation>Show as &amp;chart</translation>
    </message>
    <message>
        <source>storia-formivia-%1.csv</source>
        <translation>formivia-history-%1.csv</translation>
    </message>
    <message>
        <source>La storia è stata esportata in %1.</source>
        <translation>The history was exported to %1.</translation>
    </message>
    <message>
        <source>La storia è stata cancellata.</source>
        <translation>The history was deleted.</translation>
    </message>
    <message>
        <source>oggi</source>
        <translation>today</translation>
    </message>
    <message>
        <source>ieri</source>
        <translation>yesterday</translation>
    </message>
    <message>
        <source>Alunno</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Figura</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Giusti al
primo controllo</source>
        <translation>Right at the
first check</translation>
    </message>
    <message>
        <source>La classe: esercizi per alunno e per figura</source>
        <translation>The class: exercises by pupil and by figure</translation>
    </message>
    <message>
        <source>Importa le storie</source>
        <translation>Import the histories</translation>
    </message>
    <message>
        <source>Progressi di</source>
        <translation>Progress of</translation>
    </message>
    <message>
        <source>Di chi vedere i progressi</source>
        <translation>Whose progress to show</translation>
    </message>
    <message>
        <source>A&amp;lunni</source>
        <translation>&amp;Pupils</translation>
    </message>
    <message>
        <source>Aggiungi, rinomina o elimina un alunno; importa le storie di altri computer</source>
        <translation>Add, rename or delete a pupil; import the histories of other computers</translation>
    </message>
    <message>
        <source>&amp;Aggiungi un alunno...</source>
        <translation>&amp;Add a pupil...</translation>
    </message>
    <message>
        <source>&amp;Rinomina...</source>
        <translation>&amp;Rename...</translation>
    </message>
    <message>
        <source>&amp;Elimina...</source>
        <translation>&amp;Delete...</translation>
    </message>
    <message>
        <source>&amp;Importa le storie di altri computer...</source>
        <translation>&amp;Import the histories of other computers...</translation>
    </message>
    <message>
        <source>Tutta la classe</source>
        <translation>The whole class</translation>
    </message>
    <message>
        <source>Aggiungi un alunno</source>
        <translation>Add a pupil</translation>
    </message>
    <message>
        <source>Nome del nuovo alunno:</source>
        <translation>Name of the new pupil:</translation>
    </message>
    <message>
        <source>%1 è tra gli alunni di questo computer.</source>
        <translation>%1 is now one of the pupils of this computer.</translation>
    </message>
    <message>
        <source>Rinomina</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Nuovo nome di %1:</source>
        <translation>New name for %1:</translation>
    </message>
    <message>
        <source>%1 ora si chiama %2.</source>
        <translation>%1 is now called %2.</translation>
    </message>
    <message>
        <source>Elimina un alunno</source>
        <translation>Delete a pupil</translation>
    </message>
    <message>
        <source>&amp;Sì, elimina</source>
        <translation>&amp;Yes, delete</translation>
    </message>
    <message>
        <source>%1 e la sua storia sono stati eliminati.</source>
        <translation>%1 and their history were deleted.</translation>
    </message>
    <message numerus="yes">
        <source>Importati %n controlli nuovi.</source>
        <translation>
            <numerusform>%n new check imported.</numerusform>
            <numerusform>%n new checks imported.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vuoi eliminare %1 e tutta la sua storia (%n controlli)?
Non si potrà più recuperare: se serve, prima esporta la storia.</source>
        <translation>
            <numerusform>Do you want to delete %1 and their whole history (%n check)?
It cannot be brought back: if it is needed, export the history first.</numerusform>
            <numerusform>Do you want to delete %1 and their whole history (%n checks)?
It cannot be brought back: if it is needed, export the history first.</numerusform>
        </translation>
    </message>
    <message>
        <source>Esportazione della storia</source>
        <translation>History export</translation>
    </message>
    <message>
        <source>Esporto la storia: %p%</source>
        <translation>Exporting the history: %p%</translation>
    </message>
    <message>
        <source>Livello</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>%1: %2 esatti su %3 tentativi negli ultimi 30 giorni. Apre %4 per allenarti su questo tipo.</source>
        <translation>%1: %2 right out of %3 tries in the last 30 days. Opens %4 to practise this kind.</translation>
    </message>
    <message>
        <source>Giusti
al primo
colpo</source>
        <translation>Right
at the
first try</translation>
    </message>
    <message>
        <source>Giusti
dopo gli
errori</source>
        <translation>Right
after
mistakes</translation>
    </message>
    <message>
        <source>Le frecce scelgono una colonna, la barra spaziatrice ordina per quella colonna</source>
        <translation>The arrows choose a column, the space bar sorts by that column</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Ferma l&apos;importazione: la storia resta com&apos;era</source>
        <translation>Stops the import: the history stays as it was</translation>
    </message>
    <message>
        <source>Unisci</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>%1 è lo stesso bambino di:</source>
        <translation>%1 is the same child as:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Unisci a un altro alunno...</source>
        <translation>&amp;Merge with another pupil...</translation>
    </message>
    <message>
        <source>Unisci due alunni</source>
        <translation>Merge two pupils</translation>
    </message>
    <message numerus="yes">
        <source>Vuoi dare a %2 tutta la storia di %1 (%n controlli)?
%1 non sarà più tra gli alunni; le storie importate di %1 andranno a %2.</source>
        <translation>
            <numerusform>Do you want to give %2 the whole history of %1 (%n check)?
%1 will no longer be among the pupils; the imported histories of %1 will go to %2.</numerusform>
            <numerusform>Do you want to give %2 the whole history of %1 (%n checks)?
%1 will no longer be among the pupils; the imported histories of %1 will go to %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Sì, unisci</source>
        <translation>&amp;Yes, merge</translation>
    </message>
    <message>
        <source>La storia di %1 ora è di %2.</source>
        <translation>The history of %1 is now %2&apos;s.</translation>
    </message>
    <message>
        <source>Importo le storie: %p%</source>
        <translation>Importing the histories: %p%</translation>
    </message>
    <message>
        <source>Importazione delle storie</source>
        <translation>Import of the histories</translation>
    </message>
    <message>
        <source>Importazione annullata: la storia è come prima.</source>
        <translation>Import cancelled: the history is as it was.</translation>
    </message>
    <message numerus="yes">
        <source>%1: importati %n controlli nuovi.</source>
        <translation>
            <numerusform>%1: %n new check imported.</numerusform>
            <numerusform>%1: %n new checks imported.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: niente di nuovo, i suoi controlli c&apos;erano già.</source>
        <translation>%1: nothing new, its checks were here already.</translation>
    </message>
    <message numerus="yes">
        <source>Importati %n controlli nuovi; file non importati: %1.</source>
        <translation>
            <numerusform>%n new check imported; files not imported: %1.</numerusform>
            <numerusform>%n new checks imported; files not imported: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Clicca un titolo per ordinare; dalla tabella, la barra spaziatrice ordina per la colonna della cella scelta</source>
        <translation>Click a heading to sort; in the table, the space bar sorts by the column of the chosen cell</translation>
    </message>
    <message>
        <source>&amp;Manda al server la storia di questo computer</source>
        <translation>&amp;Send this computer&apos;s history to the server</translation>
    </message>
    <message>
        <source>Manda la storia al server</source>
        <translation>Send the history to the server</translation>
    </message>
    <message>
        <source>Vuoi mandare al server della classe la storia di questo computer?
Gli alunni si ritrovano per nome; i controlli già mandati non si contano due volte.</source>
        <translation>Do you want to send this computer&apos;s history to the class server?
Pupils are matched by name; checks sent before are not counted twice.</translation>
    </message>
    <message>
        <source>&amp;Sì, manda</source>
        <translation>&amp;Yes, send</translation>
    </message>
    <message numerus="yes">
        <source>Mandati al server %n controlli nuovi di %1 alunni (%2 c&apos;erano già).</source>
        <translation>
            <numerusform>%n new check of %1 pupils sent to the server (%2 were there already).</numerusform>
            <numerusform>%n new checks of %1 pupils sent to the server (%2 were there already).</numerusform>
        </translation>
    </message>
    <message>
        <source>Con la
calcola-
trice</source>
        <translation>With the
calcu-
lator</translation>
    </message>
    <message>
        <source>&amp;Strumenti...</source>
        <translation>&amp;Tools...</translation>
    </message>
    <message>
        <source>%1 non ha strumenti.</source>
        <translation>%1 has no tools.</translation>
    </message>
    <message>
        <source>Gli strumenti di %1 sono cambiati.</source>
        <translation>%1&apos;s tools have changed.</translation>
    </message>
    <message>
        <source>Strumenti di %1</source>
        <translation>Tools of %1</translation>
    </message>
    <message>
        <source>Gli strumenti valgono solo per %1.</source>
        <translation>The tools are for %1 alone.</translation>
    </message>
    <message>
        <source>&amp;Leggi ad alta voce</source>
        <translation>&amp;Read aloud</translation>
    </message>
    <message>
        <source>&amp;Calcolatrice</source>
        <translation>&amp;Calculator</translation>
    </message>
    <message>
        <source>&amp;Formule a portata di mano</source>
        <translation>&amp;Formulas at hand</translation>
    </message>
    <message>
        <source>Come nel disegno</source>
        <translation>As designed</translation>
    </message>
    <message>
        <source>Semplice e spaziato</source>
        <translation>Plain and spaced</translation>
    </message>
    <message>
        <source>&amp;Testo:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>Testo più &amp;grande</source>
        <translation>&amp;Larger text</translation>
    </message>
    <message>
        <source>Leggi più &amp;piano</source>
        <translation>Read more &amp;slowly</translation>
    </message>
    <message numerus="yes">
        <source>%n controlli con la calcolatrice</source>
        <translation>
            <numerusform>%n check with the calculator</numerusform>
            <numerusform>%n checks with the calculator</numerusform>
        </translation>
    </message>
    <message>
        <source>La storia è stata scaricata come %1.</source>
        <translation>The history has been downloaded as %1.</translation>
    </message>
</context>
<context>
    <name>FrmQuadrilateri</name>
    <message>
        <source>%1 ABCD</source>
        <translation>%1 ABCD</translation>
    </message>
    <message>
        <source>altezza h</source>
        <translation>height h</translation>
    </message>
    <message>
        <source>base minore b</source>
        <translation>short base b</translation>
    </message>
    <message>
        <source>base b</source>
        <translation>base b</translation>
    </message>
    <message>
        <source>base maggiore B</source>
        <translation>long base B</translation>
    </message>
    <message>
        <source>diagonale minore d</source>
        <translation>short diagonal d</translation>
    </message>
    <message>
        <source>diagonale maggiore D</source>
        <translation>long diagonal D</translation>
    </message>
    <message>
        <source>Quadrato</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Rettangolo</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Parallelogramma</source>
        <translation>Parallelogram</translation>
    </message>
    <message>
        <source>Rombo</source>
        <translation>Rhombus</translation>
    </message>
    <message>
        <source>Trapezio isoscele</source>
        <translation>Isosceles trapezoid</translation>
    </message>
    <message>
        <source>Trapezio scaleno</source>
        <translation>Scalene trapezoid</translation>
    </message>
    <message>
        <source>Trapezio rettangolo</source>
        <translation>Right trapezoid</translation>
    </message>
    <message>
        <source>AB</source>
        <translation>AB</translation>
    </message>
    <message>
        <source>BC</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>DA</translation>
    </message>
    <message>
        <source>Lato</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>CD (base)</source>
        <translation>CD (base)</translation>
    </message>
    <message>
        <source>DA (altezza)</source>
        <translation>DA (height)</translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Diagonale maggiore</source>
        <translation>Long diagonal</translation>
    </message>
    <message>
        <source>Diagonale minore</source>
        <translation>Short diagonal</translation>
    </message>
    <message>
        <source>AB (base min)</source>
        <translation>AB (short base)</translation>
    </message>
    <message>
        <source>CD (base mag)</source>
        <translation>CD (long base)</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Perimetro</source>
        <translation>Perimeter</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Somma delle basi</source>
        <translation>Sum of the bases</translation>
    </message>
</context>
<context>
    <name>FrmScelta</name>
    <message>
        <source>Scegli!</source>
        <translation>Choose!</translation>
    </message>
    <message>
        <source>Risposte esatte</source>
        <translation>Right answers</translation>
    </message>
    <message>
        <source>Risposte errate</source>
        <translation>Wrong answers</translation>
    </message>
    <message>
        <source>I miei progressi</source>
        <translation>My progress</translation>
    </message>
    <message>
        <source>Triangoli</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>Quadrilateri</source>
        <translation>Quadrilaterals</translation>
    </message>
    <message>
        <source>Poligoni regolari</source>
        <translation>Regular polygons</translation>
    </message>
    <message>
        <source>Cerchio</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Stampa una scheda di esercizi</source>
        <translation>Print a worksheet</translation>
    </message>
    <message>
        <source>Azzera le risposte</source>
        <translation>Set the answers back to zero</translation>
    </message>
    <message>
        <source>Regole</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About Formivia</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Tre gatti che cantano a braccetto</source>
        <translation>Three cats singing arm in arm</translation>
    </message>
    <message>
        <source>Cambia alunno</source>
        <translation>Change pupil</translation>
    </message>
    <message>
        <source>Ora gioca %1</source>
        <translation>%1 is playing now</translation>
    </message>
    <message>
        <source>Gioca %1: clicca per cambiare alunno</source>
        <translation>%1 is playing: click to change pupil</translation>
    </message>
    <message>
        <source>Controlli che aspettano il server della classe: %1. Partono da soli.</source>
        <translation>Checks waiting for the class server: %1. They will go by themselves.</translation>
    </message>
</context>
<context>
    <name>FrmScheda</name>
    <message>
        <source>Scheda di esercizi da stampare</source>
        <translation>Worksheet to print</translation>
    </message>
    <message>
        <source>Le figure della scheda:</source>
        <translation>The figures on the sheet:</translation>
    </message>
    <message>
        <source>&amp;Numero di esercizi:</source>
        <translation>&amp;Number of exercises:</translation>
    </message>
    <message>
        <source>S&amp;eme:</source>
        <translation>S&amp;eed:</translation>
    </message>
    <message>
        <source>Nuo&amp;vo</source>
        <translation>Ne&amp;w</translation>
    </message>
    <message>
        <source>Un seme nuovo, a caso</source>
        <translation>A new seed, at random</translation>
    </message>
    <message>
        <source>Lo stesso seme, con le stesse figure e lo stesso numero di esercizi, rifà la stessa scheda.</source>
        <translation>The same seed, with the same figures and the same number of exercises, makes the same sheet again.</translation>
    </message>
    <message>
        <source>&amp;Carta:</source>
        <translation>P&amp;aper:</translation>
    </message>
    <message>
        <source>&amp;Anteprima</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>&amp;Stampa</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Salva &amp;PDF</source>
        <translation>Save P&amp;DF</translation>
    </message>
    <message>
        <source>Scegli almeno una figura.</source>
        <translation>Choose at least one figure.</translation>
    </message>
    <message>
        <source>Scrivi un seme: un numero intero da 0 a %1.</source>
        <translation>Type a seed: a whole number from 0 to %1.</translation>
    </message>
    <message>
        <source>La scheda è andata alla stampante.</source>
        <translation>The sheet has gone to the printer.</translation>
    </message>
    <message>
        <source>La stampante non risponde: la scheda non è stata stampata.</source>
        <translation>The printer does not answer: the sheet was not printed.</translation>
    </message>
    <message>
        <source>Salva la scheda in PDF</source>
        <translation>Save the sheet as PDF</translation>
    </message>
    <message>
        <source>Documenti PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Scheda salvata in %1.</source>
        <translation>Sheet saved in %1.</translation>
    </message>
    <message>
        <source>Da %1 a %2 esercizi.</source>
        <translation>From %1 to %2 exercises.</translation>
    </message>
    <message>
        <source>Fila A e fila &amp;B</source>
        <translation>Versions A and &amp;B</translation>
    </message>
    <message>
        <source>Due schede con gli stessi tipi di esercizi nello stesso ordine e numeri diversi, ognuna con le sue soluzioni</source>
        <translation>Two sheets with the same kinds of exercise in the same order and other numbers, each with its own solutions</translation>
    </message>
    <message>
        <source>&amp;Facilitata</source>
        <translation>Adap&amp;ted</translation>
    </message>
    <message>
        <source>Testo più grande, meno esercizi per pagina e le formule sotto ogni esercizio</source>
        <translation>Larger text, fewer exercises to a page and the formulas under each exercise</translation>
    </message>
    <message>
        <source>scheda-%1</source>
        <translation>worksheet-%1</translation>
    </message>
    <message>
        <source>-facilitata</source>
        <translation>-adapted</translation>
    </message>
    <message>
        <source>Fila A e fila B salvate in %1.</source>
        <translation>Versions A and B saved in %1.</translation>
    </message>
    <message>
        <source>La scheda è scaricata come %1: aprila per stamparla.</source>
        <translation>The worksheet has been downloaded as %1: open it to print it.</translation>
    </message>
</context>
<context>
    <name>FrmSoluzione</name>
    <message>
        <source>Come si fa?</source>
        <translation>How is it done?</translation>
    </message>
    <message>
        <source>&amp;Regole: %1</source>
        <translation>&amp;Rules: %1</translation>
    </message>
    <message>
        <source>Apre la pagina delle regole: %1</source>
        <translation>Opens the rules page: %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>FrmTriangoli</name>
    <message>
        <source>%1 ABC</source>
        <translation>%1 ABC</translation>
    </message>
    <message>
        <source>%1, base b, altezza h</source>
        <translation>%1, base b, height h</translation>
    </message>
    <message>
        <source>Triangolo equilatero</source>
        <translation>Equilateral triangle</translation>
    </message>
    <message>
        <source>Triangolo isoscele</source>
        <translation>Isosceles triangle</translation>
    </message>
    <message>
        <source>Triangolo rettangolo</source>
        <translation>Right-angled triangle</translation>
    </message>
    <message>
        <source>Triangolo scaleno</source>
        <translation>Scalene triangle</translation>
    </message>
    <message>
        <source>AB</source>
        <translation>AB</translation>
    </message>
    <message>
        <source>BC (base)</source>
        <translation>BC (base)</translation>
    </message>
    <message>
        <source>CA</source>
        <translation>CA</translation>
    </message>
    <message>
        <source>Altezza:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>Perimetro:</source>
        <translation>Perimeter:</translation>
    </message>
    <message>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
</context>
<context>
    <name>PolygonSteps</name>
    <message>
        <source>l</source>
        <translation>s</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>{P} : %1</source>
        <translation>{P} ÷ %1</translation>
    </message>
    <message>
        <source>{l} x %1</source>
        <translation>{s} × %1</translation>
    </message>
    <message>
        <source>( {A} x 2 ) : {a}</source>
        <translation>( {A} × 2 ) ÷ {a}</translation>
    </message>
    <message>
        <source>{a} : %1</source>
        <translation>{a} ÷ %1</translation>
    </message>
    <message>
        <source>( {A} x 2 ) : {P}</source>
        <translation>( {A} × 2 ) ÷ {P}</translation>
    </message>
    <message>
        <source>( {P} x {a} ) : 2</source>
        <translation>( {P} × {a} ) ÷ 2</translation>
    </message>
</context>
<context>
    <name>QuadSteps</name>
    <message>
        <source>AB</source>
        <translation>AB</translation>
    </message>
    <message>
        <source>BC</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>DA</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>l</source>
        <translation>s</translation>
    </message>
    <message>
        <source>{P} : 4</source>
        <translation>{P} ÷ 4</translation>
    </message>
    <message>
        <source>{l} x {l}</source>
        <translation>{s} × {s}</translation>
    </message>
    <message>
        <source>{l} x 4</source>
        <translation>{s} × 4</translation>
    </message>
    <message>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <source>{AB}</source>
        <translation>{AB}</translation>
    </message>
    <message>
        <source>{CD}</source>
        <translation>{CD}</translation>
    </message>
    <message>
        <source>{BC}</source>
        <translation>{BC}</translation>
    </message>
    <message>
        <source>{DA}</source>
        <translation>{DA}</translation>
    </message>
    <message>
        <source>{A} : {h}</source>
        <translation>{A} ÷ {h}</translation>
    </message>
    <message>
        <source>{A} : {b}</source>
        <translation>{A} ÷ {b}</translation>
    </message>
    <message>
        <source>( {P} : 2 ) - {b}</source>
        <translation>( {P} ÷ 2 ) - {b}</translation>
    </message>
    <message>
        <source>( {P} : 2 ) - {h}</source>
        <translation>( {P} ÷ 2 ) - {h}</translation>
    </message>
    <message>
        <source>{b} x {h}</source>
        <translation>{b} × {h}</translation>
    </message>
    <message>
        <source>( {b} + {h} ) x 2</source>
        <translation>( {b} + {h} ) × 2</translation>
    </message>
    <message>
        <source>( {P} : 2 ) - {l}</source>
        <translation>( {P} ÷ 2 ) - {s}</translation>
    </message>
    <message>
        <source>( {b} + {l} ) x 2</source>
        <translation>( {b} + {s} ) × 2</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>( {A} x 2 ) : {d}</source>
        <translation>( {A} × 2 ) ÷ {d}</translation>
    </message>
    <message>
        <source>( {A} x 2 ) : {D}</source>
        <translation>( {A} × 2 ) ÷ {D}</translation>
    </message>
    <message>
        <source>( {D} x {d} ) : 2</source>
        <translation>( {D} × {d} ) ÷ 2</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>( B + b )</source>
        <translation>( B + b )</translation>
    </message>
    <message>
        <source>{P} - {BC} - {CD} - {DA}</source>
        <translation>{P} - {BC} - {CD} - {DA}</translation>
    </message>
    <message>
        <source>{P} - {AB} - {CD} - {DA}</source>
        <translation>{P} - {AB} - {CD} - {DA}</translation>
    </message>
    <message>
        <source>{P} - {AB} - {BC} - {DA}</source>
        <translation>{P} - {AB} - {BC} - {DA}</translation>
    </message>
    <message>
        <source>{P} - {AB} - {BC} - {CD}</source>
        <translation>{P} - {AB} - {BC} - {CD}</translation>
    </message>
    <message>
        <source>( {A} x 2 ) : {h}</source>
        <translation>( {A} × 2 ) ÷ {h}</translation>
    </message>
    <message>
        <source>{( B + b )} - {B}</source>
        <translation>{( B + b )} - {B}</translation>
    </message>
    <message>
        <source>{( B + b )} - {b}</source>
        <translation>{( B + b )} - {b}</translation>
    </message>
    <message>
        <source>( {A} x 2 ) : ( {B} + {b} )</source>
        <translation>( {A} × 2 ) ÷ ( {B} + {b} )</translation>
    </message>
    <message>
        <source>[ ( {B} + {b} ) x {h} ] : 2</source>
        <translation>[ ( {B} + {b} ) × {h} ] ÷ 2</translation>
    </message>
    <message>
        <source>{AB} + {BC} + {CD} + {DA}</source>
        <translation>{AB} + {BC} + {CD} + {DA}</translation>
    </message>
</context>
<context>
    <name>RulePage</name>
    <message>
        <source>per</source>
        <translation>times</translation>
    </message>
    <message>
        <source>diviso</source>
        <translation>divided by</translation>
    </message>
    <message>
        <source>uguale a</source>
        <translation>equals</translation>
    </message>
    <message>
        <source>Leggi la pagina ad alta voce (F2)</source>
        <translation>Read the page aloud (F2)</translation>
    </message>
</context>
<context>
    <name>TriangleSteps</name>
    <message>
        <source>AB</source>
        <translation>AB</translation>
    </message>
    <message>
        <source>BC</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <source>CA</source>
        <translation>CA</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>{P} : 3</source>
        <translation>{P} ÷ 3</translation>
    </message>
    <message>
        <source>{AB} x 3</source>
        <translation>{AB} × 3</translation>
    </message>
    <message>
        <source>( {P} - {b} ) : 2</source>
        <translation>( {P} - {b} ) ÷ 2</translation>
    </message>
    <message>
        <source>( {AB} x 2 ) + {b}</source>
        <translation>( {AB} × 2 ) + {b}</translation>
    </message>
    <message>
        <source>{P} - {BC} - {CA}</source>
        <translation>{P} - {BC} - {CA}</translation>
    </message>
    <message>
        <source>{P} - {AB} - {BC}</source>
        <translation>{P} - {AB} - {BC}</translation>
    </message>
    <message>
        <source>{AB} + {BC} + {CA}</source>
        <translation>{AB} + {BC} + {CA}</translation>
    </message>
    <message>
        <source>( {A} x 2 ) : {b}</source>
        <translation>( {A} × 2 ) ÷ {b}</translation>
    </message>
    <message>
        <source>( {b} x {h} ) : 2</source>
        <translation>( {b} × {h} ) ÷ 2</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>formivia: %1 (formivia --help elenca le opzioni)</source>
        <translation>formivia: %1 (formivia --help lists the options)</translation>
    </message>
    <message>
        <source>%1 è una cartella, non un file.</source>
        <translation>%1 is a folder, not a file.</translation>
    </message>
    <message>
        <source>non posso scrivere %1: la cartella %2 non esiste.</source>
        <translation>cannot write %1: the folder %2 does not exist.</translation>
    </message>
    <message>
        <source>non posso scrivere %1: %2 non è una cartella.</source>
        <translation>cannot write %1: %2 is not a folder.</translation>
    </message>
    <message>
        <source>non posso scrivere %1: la cartella non si può modificare.</source>
        <translation>cannot write %1: the folder cannot be changed.</translation>
    </message>
    <message>
        <source>non posso scrivere %1: il file è protetto dalla scrittura.</source>
        <translation>cannot write %1: the file is protected against writing.</translation>
    </message>
    <message>
        <source>Formivia! esercizi di geometria piana. Con le opzioni qui sotto scrive una scheda di esercizi con le soluzioni in un file PDF, senza aprire finestre.</source>
        <translation>Formivia! plane geometry exercises. With the options below it writes a worksheet of exercises with their solutions to a PDF file, without opening any window.</translation>
    </message>
    <message>
        <source>Mostra questo aiuto.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Le figure degli esercizi, separate da virgole: %1 (tutte, se manca).</source>
        <translation>The figures of the exercises, separated by commas: %1 (all of them, if missing).</translation>
    </message>
    <message>
        <source>figure</source>
        <translation>figures</translation>
    </message>
    <message>
        <source>Quanti esercizi, da %1 a %2 (10, se manca).</source>
        <translation>How many exercises, from %1 to %2 (10, if missing).</translation>
    </message>
    <message>
        <source>numero</source>
        <translation>number</translation>
    </message>
    <message>
        <source>Il seme, da 0 a %1: con le stesse figure e lo stesso numero di esercizi rifà la stessa scheda (a caso, se manca).</source>
        <translation>The seed, from 0 to %1: with the same figures and the same number of exercises it makes the same sheet again (at random, if missing).</translation>
    </message>
    <message>
        <source>Il formato della carta: A4 o Letter (A4, se manca).</source>
        <translation>The paper size: A4 or Letter (A4, if missing).</translation>
    </message>
    <message>
        <source>carta</source>
        <translation>paper</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>La lingua del programma e della scheda: it o en (quella del desktop, se manca).</source>
        <translation>The language of the program and of the sheet: it or en (the desktop&apos;s, if missing).</translation>
    </message>
    <message>
        <source>lingua</source>
        <translation>language</translation>
    </message>
    <message>
        <source>opzione sconosciuta &apos;%1%2&apos;</source>
        <translation>unknown option &apos;%1%2&apos;</translation>
    </message>
    <message>
        <source>argomento inatteso &apos;%1&apos;.</source>
        <translation>unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>figura sconosciuta &apos;%1&apos;: scegli fra %2.</source>
        <translation>unknown figure &apos;%1&apos;: choose from %2.</translation>
    </message>
    <message>
        <source>--esercizi vuole un numero intero da %1 a %2, non &apos;%3&apos;.</source>
        <translation>--esercizi takes a whole number from %1 to %2, not &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>--seme vuole un numero intero da 0 a %1, non &apos;%2&apos;.</source>
        <translation>--seme takes a whole number from 0 to %1, not &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>--formato vuole A4 o Letter, non &apos;%1&apos;.</source>
        <translation>--formato takes A4 or Letter, not &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>manca --output, il file PDF da scrivere.</source>
        <translation>--output is missing: the PDF file to write.</translation>
    </message>
    <message>
        <source>formivia: %1</source>
        <translation>formivia: %1</translation>
    </message>
    <message>
        <source>%1 è un collegamento a un file che non c&apos;è.</source>
        <translation>%1 is a link to a file that does not exist.</translation>
    </message>
    <message>
        <source>%1 non è un file: la scheda va in un file, in una pipe o in - (lo standard output).</source>
        <translation>%1 is not a file: the worksheet goes into a file, a pipe or - (standard output).</translation>
    </message>
    <message>
        <source>non posso scrivere %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>Mostra la versione del programma.</source>
        <translation>Show the program&apos;s version.</translation>
    </message>
    <message>
        <source>l&apos;opzione &apos;--%1&apos; è ripetuta</source>
        <translation>the option &apos;--%1&apos; is given twice</translation>
    </message>
    <message numerus="yes">
        <source>Scheda scritta sullo standard output: %n esercizi (%1), seme %2.</source>
        <translation>
            <numerusform>Worksheet written to standard output: %n exercise (%1), seed %2.</numerusform>
            <numerusform>Worksheet written to standard output: %n exercises (%1), seed %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scheda scritta in %1: %n esercizi (%2), seme %3.</source>
        <translation>
            <numerusform>Worksheet written to %1: %n exercise (%2), seed %3.</numerusform>
            <numerusform>Worksheet written to %1: %n exercises (%2), seed %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Il file PDF da scrivere (se c&apos;è già, viene sostituito); - per lo standard output.</source>
        <translation>The PDF file to write (replaced if it exists); - for standard output.</translation>
    </message>
    <message>
        <source>Quante file: 1, o 2 per la fila A e la fila B, con gli stessi tipi di esercizi e numeri diversi, una dopo l&apos;altra nello stesso PDF, ognuna con le sue soluzioni (1, se manca).</source>
        <translation>How many versions: 1, or 2 for version A and version B, with the same kinds of exercise and other numbers, one after the other in the same PDF, each with its own solutions (1 if missing).</translation>
    </message>
    <message>
        <source>La scheda facilitata: testo più grande, meno esercizi per pagina e le formule sotto ogni esercizio; gli esercizi sono quelli della scheda con lo stesso seme.</source>
        <translation>The adapted worksheet: larger text, fewer exercises to a page and the formulas under each exercise; the exercises are those of the worksheet with the same seed.</translation>
    </message>
    <message>
        <source>--file vuole 1 o 2 (le file della scheda), non &apos;%1&apos;; il file PDF si sceglie con --output.</source>
        <translation>--file takes 1 or 2 (the versions of the worksheet), not &apos;%1&apos;; the PDF file is chosen with --output.</translation>
    </message>
    <message numerus="yes">
        <source>Fila A e fila B scritte sullo standard output: %n esercizi ciascuna (%1), seme %2.</source>
        <translation>
            <numerusform>Versions A and B written to standard output: %n exercise each (%1), seed %2.</numerusform>
            <numerusform>Versions A and B written to standard output: %n exercises each (%1), seed %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fila A e fila B scritte in %1: %n esercizi ciascuna (%2), seme %3.</source>
        <translation>
            <numerusform>Versions A and B written to %1: %n exercise each (%2), seed %3.</numerusform>
            <numerusform>Versions A and B written to %1: %n exercises each (%2), seed %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>--set-up e --send-local vanno lanciati a parte</source>
        <translation>--set-up and --send-local are run one at a time</translation>
    </message>
    <message>
        <source>manca --server, il server della classe</source>
        <translation>--server, the class server, is missing</translation>
    </message>
    <message>
        <source>Da ora Formivia usa la storia di questo computer.</source>
        <translation>From now on Formivia uses this computer&apos;s history.</translation>
    </message>
    <message numerus="yes">
        <source>Storia di questo computer mandata a %1: %n controlli nuovi, %2 c&apos;erano già, %3 alunni.</source>
        <translation>
            <numerusform>This computer&apos;s history sent to %1: %n new check, %2 were there already, %3 pupils.</numerusform>
            <numerusform>This computer&apos;s history sent to %1: %n new checks, %2 were there already, %3 pupils.</numerusform>
        </translation>
    </message>
    <message>
        <source>Da ora Formivia usa la storia della classe sul server %1 (connessione non cifrata: sslmode=disable).</source>
        <translation>From now on Formivia uses the class history on the server %1 (unencrypted connection: sslmode=disable).</translation>
    </message>
    <message>
        <source>Da ora Formivia usa la storia della classe sul server %1.</source>
        <translation>From now on Formivia uses the class history on the server %1.</translation>
    </message>
    <message>
        <source>Il server PostgreSQL della classe: il nome di un servizio (pg_service.conf) o un indirizzo postgresql:// senza password. Da solo, lo prova e lo ricorda: da allora la storia è quella della classe sul server; &quot;&quot; torna alla storia di questo computer.</source>
        <translation>The class&apos;s PostgreSQL server: a service name (pg_service.conf) or a postgresql:// address without a password. On its own, it is tried and remembered: from then on the history is the class&apos;s on the server; &quot;&quot; goes back to this computer&apos;s history.</translation>
    </message>
    <message>
        <source>servizio</source>
        <translation>service</translation>
    </message>
    <message>
        <source>Con --server: prepara il server (le tabelle e i ruoli formivia_alunni e formivia_insegnante); da lanciare come amministratore del database.</source>
        <translation>With --server: prepares the server (the tables and the roles formivia_alunni and formivia_insegnante); to be run as the database&apos;s administrator.</translation>
    </message>
    <message>
        <source>Manda al server della classe la storia di questo computer, una volta sola: gli alunni si ritrovano per nome.</source>
        <translation>Sends this computer&apos;s history to the class server, once: pupils are matched by name.</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; non va insieme alle opzioni del server</source>
        <translation>&apos;--%1&apos; does not go with the server&apos;s options</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>Esatto</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Risposte mostrate</source>
        <translation>Answers shown</translation>
    </message>
    <message>
        <source>Sbagliato</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Il file %1 non si può scrivere: %2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>La storia non si può leggere: %1</source>
        <translation>The history cannot be read: %1</translation>
    </message>
    <message>
        <source>Triangoli</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>Quadrilateri</source>
        <translation>Quadrilaterals</translation>
    </message>
    <message>
        <source>Poligoni regolari</source>
        <translation>Regular polygons</translation>
    </message>
    <message>
        <source>Cerchio</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>La storia è stata scritta da una versione più recente di Formivia: questa versione la lascia com&apos;è e non registra i controlli.</source>
        <translation>The history was written by a newer version of Formivia: this version leaves it as it is and does not record the checks.</translation>
    </message>
    <message>
        <source>Non si può scrivere nella cartella della storia (%1): i controlli di oggi non vengono registrati.</source>
        <translation>The history folder cannot be written to (%1): today&apos;s checks are not recorded.</translation>
    </message>
    <message>
        <source>Il disco è pieno: i controlli restano in attesa e vengono registrati appena c&apos;è posto, finché Formivia resta aperto.</source>
        <translation>The disk is full: the checks wait and are recorded as soon as there is room, as long as Formivia stays open.</translation>
    </message>
    <message>
        <source>La storia è occupata da un altro programma: i controlli restano in attesa e vengono registrati appena si libera, finché Formivia resta aperto.</source>
        <translation>The history is in use by another program: the checks wait and are recorded as soon as it is free, as long as Formivia stays open.</translation>
    </message>
    <message>
        <source>Il file della storia è rovinato e non si è potuto mettere da parte: i controlli di oggi non vengono registrati.</source>
        <translation>The history file is damaged and could not be set aside: today&apos;s checks are not recorded.</translation>
    </message>
    <message>
        <source>La storia non si può usare (%1): i controlli di oggi non vengono registrati.</source>
        <translation>The history cannot be used (%1): today&apos;s checks are not recorded.</translation>
    </message>
    <message>
        <source>Il file della storia era rovinato: è stato messo da parte come %1 e ne è cominciata una nuova.</source>
        <translation>The history file was damaged: it was set aside as %1 and a new one was started.</translation>
    </message>
    <message>
        <source>manca il driver SQLite di Qt</source>
        <translation>Qt&apos;s SQLite driver is missing</translation>
    </message>
    <message>
        <source>nessuna cartella per i dati</source>
        <translation>no folder for the data</translation>
    </message>
    <message>
        <source>Il file %1 non è una storia esportata da Formivia o è rovinato: non è stato importato niente.</source>
        <translation>The file %1 is not a history exported by Formivia, or it is damaged: nothing was imported.</translation>
    </message>
    <message>
        <source>Il file %1 non si può leggere: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Con il file %1 gli alunni sarebbero più di %2: non è stato importato niente.</source>
        <translation>With the file %1 there would be more than %2 pupils: nothing was imported.</translation>
    </message>
    <message>
        <source>La storia non si può scrivere: non è stato importato niente. %1</source>
        <translation>The history cannot be written: nothing was imported. %1</translation>
    </message>
    <message>
        <source>Scrivi un nome.</source>
        <translation>Type a name.</translation>
    </message>
    <message>
        <source>Il nome è troppo lungo: al massimo %1 caratteri.</source>
        <translation>The name is too long: %1 characters at most.</translation>
    </message>
    <message>
        <source>C&apos;è già un alunno che si chiama %1.</source>
        <translation>There is already a pupil called %1.</translation>
    </message>
    <message>
        <source>Ci sono già %1 alunni: è il massimo.</source>
        <translation>There are already %1 pupils: that is the most there can be.</translation>
    </message>
    <message>
        <source>L&apos;ultimo alunno non si può eliminare.</source>
        <translation>The last pupil cannot be deleted.</translation>
    </message>
    <message>
        <source>Suggerimento</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Da iniziare</source>
        <translation>Not started</translation>
    </message>
    <message>
        <source>In corso</source>
        <translation>Learning</translation>
    </message>
    <message>
        <source>Bravo</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Esperto</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Il file %1 non è una storia esportata da Formivia o è rovinato (riga %2): non è stato importato niente.</source>
        <translation>The file %1 is not a history exported by Formivia, or it is damaged (line %2): nothing was imported.</translation>
    </message>
    <message>
        <source>%1 di questo file non è l&apos;alunno che qui ha lo stesso nome: è tra gli alunni come %2.</source>
        <translation>%1 of this file is not the pupil who has that name here: they are among the pupils as %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n controlli di %1 non sono stati importati: %1 è stato eliminato da questo computer.</source>
        <translation>
            <numerusform>%n check of %1 was not imported: %1 was deleted from this computer.</numerusform>
            <numerusform>%n checks of %1 were not imported: %1 was deleted from this computer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scegli due alunni diversi.</source>
        <translation>Choose two different pupils.</translation>
    </message>
    <message>
        <source>Alunno 1</source>
        <translation>Pupil 1</translation>
    </message>
    <message>
        <source>Il server %1 non accetta l&apos;utente o la password: controlla la riga del server in ~/.pgpass (con permessi 0600) o nel file dei servizi.</source>
        <translation>The server %1 does not accept the user or the password: check the server&apos;s line in ~/.pgpass (with permissions 0600) or in the services file.</translation>
    </message>
    <message>
        <source>Il server %1 non si trova in rete: controlla il nome del computer.</source>
        <translation>The server %1 cannot be found on the network: check the computer&apos;s name.</translation>
    </message>
    <message>
        <source>Il server %1 non ha la base di dati o l&apos;utente indicati (%2).</source>
        <translation>The server %1 does not have the database or the user given (%2).</translation>
    </message>
    <message>
        <source>Il server %1 non accetta una connessione cifrata: se la rete della scuola è sicura, scrivi sslmode=disable nel servizio (%2).</source>
        <translation>The server %1 does not accept an encrypted connection: if the school&apos;s network is safe, write sslmode=disable in the service (%2).</translation>
    </message>
    <message>
        <source>Il server %1 non risponde: i controlli restano su questo computer e partono appena torna.</source>
        <translation>The server %1 does not answer: the checks stay on this computer and go as soon as it is back.</translation>
    </message>
    <message>
        <source>L&apos;indirizzo del server %1 non è scritto bene.</source>
        <translation>The server address %1 is not written correctly.</translation>
    </message>
    <message>
        <source>L&apos;indirizzo del server contiene una password: Formivia non la conserva. Mettila in ~/.pgpass (con permessi 0600) e riscrivi l&apos;indirizzo senza.</source>
        <translation>The server address holds a password: Formivia does not keep one. Put it in ~/.pgpass (with permissions 0600) and write the address again without it.</translation>
    </message>
    <message>
        <source>L&apos;indirizzo del server ha un&apos;opzione che Formivia non usa: %1.</source>
        <translation>The server address has an option Formivia does not use: %1.</translation>
    </message>
    <message>
        <source>%1 non è né il nome di un servizio né un indirizzo postgresql://.</source>
        <translation>%1 is neither a service name nor a postgresql:// address.</translation>
    </message>
    <message>
        <source>Il servizio %1 non c&apos;è in %2.</source>
        <translation>The service %1 is not in %2.</translation>
    </message>
    <message>
        <source> né in </source>
        <translation> nor in </translation>
    </message>
    <message>
        <source>Il valore di %1 nell&apos;indirizzo del server non è accettato.</source>
        <translation>The value of %1 in the server address is not accepted.</translation>
    </message>
    <message>
        <source>Manca il driver PostgreSQL di Qt (il pacchetto libqt6sql6-psql): Formivia non può usare il server della classe.</source>
        <translation>Qt&apos;s PostgreSQL driver (the package libqt6sql6-psql) is missing: Formivia cannot use the class server.</translation>
    </message>
    <message>
        <source>Il server %1 non lascia leggere le tabelle di Formivia a questo utente: va messo nel ruolo formivia_alunni o formivia_insegnante.</source>
        <translation>The server %1 does not let this user read Formivia&apos;s tables: the user must be put in the role formivia_alunni or formivia_insegnante.</translation>
    </message>
    <message>
        <source>La base di dati del server %1 ha tabelle di un altro programma: Formivia non la usa. Scegli una base di dati vuota.</source>
        <translation>The database of the server %1 has another program&apos;s tables: Formivia does not use it. Choose an empty database.</translation>
    </message>
    <message>
        <source>La base di dati del server %1 è vuota: prima va preparata con formivia --server %1 --set-up.</source>
        <translation>The database of the server %1 is empty: it must first be prepared with formivia --server %1 --set-up.</translation>
    </message>
    <message>
        <source>Il server %1 è stato preparato da una versione più recente di Formivia: aggiorna Formivia su questo computer.</source>
        <translation>The server %1 was prepared by a newer version of Formivia: update Formivia on this computer.</translation>
    </message>
    <message>
        <source>Il server %1 va aggiornato: l&apos;amministratore lanci formivia --server %1 --set-up.</source>
        <translation>The server %1 must be updated: the administrator should run formivia --server %1 --set-up.</translation>
    </message>
    <message>
        <source>Manca il driver PostgreSQL di Qt (il pacchetto libqt6sql6-psql).</source>
        <translation>Qt&apos;s PostgreSQL driver (the package libqt6sql6-psql) is missing.</translation>
    </message>
    <message>
        <source>Il server %1 non risponde.</source>
        <translation>The server %1 does not answer.</translation>
    </message>
    <message>
        <source>La base di dati del server %1 ha tabelle di un altro programma: Formivia non la tocca. Scegli una base di dati vuota.</source>
        <translation>The database of the server %1 has another program&apos;s tables: Formivia leaves it alone. Choose an empty database.</translation>
    </message>
    <message>
        <source>Il server %1 è stato preparato da una versione più recente di Formivia: questa non lo tocca.</source>
        <translation>The server %1 was prepared by a newer version of Formivia: this one leaves it alone.</translation>
    </message>
    <message>
        <source>Il server %1 era già pronto: ruoli formivia_alunni e formivia_insegnante confermati.</source>
        <translation>The server %1 was ready already: roles formivia_alunni and formivia_insegnante confirmed.</translation>
    </message>
    <message>
        <source>Il server %1 è pronto (schema %2), con i ruoli formivia_alunni e formivia_insegnante.</source>
        <translation>The server %1 is ready (schema %2), with the roles formivia_alunni and formivia_insegnante.</translation>
    </message>
    <message>
        <source>Il server %1 non si è potuto preparare, e resta com&apos;era: %2</source>
        <translation>The server %1 could not be prepared, and stays as it was: %2</translation>
    </message>
    <message>
        <source>Da questo computer si possono solo aggiungere alunni e controlli: rinominare, unire, eliminare e cancellare si fa dal computer dell&apos;insegnante.</source>
        <translation>This computer can only add pupils and checks: renaming, merging, deleting and clearing are done from the teacher&apos;s computer.</translation>
    </message>
    <message>
        <source>Nella classe c&apos;è già un alunno con questo nome.</source>
        <translation>The class already has a pupil with this name.</translation>
    </message>
    <message>
        <source>Il server non ha accettato la modifica: %1</source>
        <translation>The server did not accept the change: %1</translation>
    </message>
    <message>
        <source>Su questo computer non c&apos;è una storia da mandare (%1).</source>
        <translation>This computer has no history to send (%1).</translation>
    </message>
    <message>
        <source>La storia di questo computer non si può leggere: %1</source>
        <translation>This computer&apos;s history cannot be read: %1</translation>
    </message>
    <message>
        <source>Il server non ha accettato la storia, e resta com&apos;era: %1</source>
        <translation>The server did not accept the history, and stays as it was: %1</translation>
    </message>
    <message>
        <source>La connessione con il server della classe non è cifrata (sslmode=disable nel servizio): va bene solo nella rete della scuola.</source>
        <translation>The connection to the class server is not encrypted (sslmode=disable in the service): fine only inside the school&apos;s network.</translation>
    </message>
    <message>
        <source>Gli strumenti di un alunno si scelgono solo sulla storia di questo computer, non su quella della classe sul server.</source>
        <translation>A pupil&apos;s tools are chosen only on this computer&apos;s own history, not on the class history on the server.</translation>
    </message>
</context>
<context>
    <name>namedialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>progress::ProgressChart</name>
    <message numerus="yes">
        <source>Ultimi %1 giorni: %n controlli, %2 % esatti</source>
        <translation>
            <numerusform>Last %1 days: %n check, %2 % right</numerusform>
            <numerusform>Last %1 days: %n checks, %2 % right</numerusform>
        </translation>
    </message>
    <message>
        <source>Ultimi %1 giorni: nessun controllo</source>
        <translation>Last %1 days: no checks</translation>
    </message>
    <message>
        <source>Nessun controllo in questi giorni</source>
        <translation>No checks in these days</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Triangoli</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>Quadrilateri</source>
        <translation>Quadrilaterals</translation>
    </message>
    <message>
        <source>Poligoni regolari</source>
        <translation>Regular polygons</translation>
    </message>
    <message>
        <source>Cerchi</source>
        <translation>Circles</translation>
    </message>
    <message>
        <source>Equilatero</source>
        <translation>Equilateral</translation>
    </message>
    <message>
        <source>Isoscele</source>
        <translation>Isosceles</translation>
    </message>
    <message>
        <source>Scaleno</source>
        <translation>Scalene</translation>
    </message>
    <message>
        <source>In base agli angoli</source>
        <translation>By their angles</translation>
    </message>
    <message>
        <source>Quadrati</source>
        <translation>Squares</translation>
    </message>
    <message>
        <source>Rettangoli</source>
        <translation>Rectangles</translation>
    </message>
    <message>
        <source>Parallelogrammi</source>
        <translation>Parallelograms</translation>
    </message>
    <message>
        <source>Trapezi</source>
        <translation>Trapezoids</translation>
    </message>
    <message>
        <source>Rombi</source>
        <translation>Rhombuses</translation>
    </message>
    <message>
        <source>I nomi dei poligoni</source>
        <translation>Names of polygons</translation>
    </message>
    <message>
        <source>Cos&apos;è l&apos;apotema</source>
        <translation>What the apothem is</translation>
    </message>
    <message>
        <source>I numeri fissi</source>
        <translation>The fixed numbers</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formulas</translation>
    </message>
    <message>
        <source>h = ( A x 2 ) : b</source>
        <translation>h = ( A × 2 ) ÷ b</translation>
    </message>
    <message>
        <source>b = ( A x 2 ) : h</source>
        <translation>b = ( A × 2 ) ÷ h</translation>
    </message>
    <message>
        <source>oppure</source>
        <translation>or</translation>
    </message>
    <message>
        <source>Regole</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>In questa sezione troverai le spiegazioni su ogni poligono, le formule per calcolare perimetri, aree, apotema, ecc... e le formule inverse. Clicca sui pulsanti qui sotto e buona navigazione!</source>
        <translation>In this section you will find an explanation of every polygon, the formulas for working out perimeters, areas, apothems, etc... and the same formulas rearranged. Click the buttons below and enjoy exploring!</translation>
    </message>
    <message>
        <source>Una bambina al banco che disegna figure con riga e matita</source>
        <translation>A girl at her desk drawing shapes with a ruler and a pencil</translation>
    </message>
    <message>
        <source>Triangolo equilatero</source>
        <translation>Equilateral triangle</translation>
    </message>
    <message>
        <source>Il triangolo equilatero è un poligono regolare: ha cioè tre lati e tre angoli uguali. I suoi angoli interni sono tutti di 60°.</source>
        <translation>The equilateral triangle is a regular polygon: it has three equal sides and three equal angles. Its interior angles are all 60°.</translation>
    </message>
    <message>
        <source>l</source>
        <translation>s</translation>
    </message>
    <message>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Perimetro:</source>
        <translation>Perimeter:</translation>
    </message>
    <message>
        <source>P = l x 3</source>
        <translation>P = s × 3</translation>
    </message>
    <message>
        <source>Formule inverse:</source>
        <translation>Rearranged:</translation>
    </message>
    <message>
        <source>l = P : 3</source>
        <translation>s = P ÷ 3</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>A = ( b x h ) : 2</source>
        <translation>A = ( b × h ) ÷ 2</translation>
    </message>
    <message>
        <source>Triangolo isoscele</source>
        <translation>Isosceles triangle</translation>
    </message>
    <message>
        <source>Il triangolo isoscele è un triangolo che ha due lati e due angoli uguali. Come in tutti i triangoli, la somma degli angoli interni è di 180°.</source>
        <translation>The isosceles triangle is a triangle with two equal sides and two equal angles. As in every triangle, its interior angles add up to 180°.</translation>
    </message>
    <message>
        <source>Somma dei lati</source>
        <translation>Sum of the sides</translation>
    </message>
    <message>
        <source>P = ( l x 2 ) + b</source>
        <translation>P = ( s × 2 ) + b</translation>
    </message>
    <message>
        <source>l = ( P - b ) : 2</source>
        <translation>s = ( P - b ) ÷ 2</translation>
    </message>
    <message>
        <source>b = P - ( l x 2 )</source>
        <translation>b = P - ( s × 2 )</translation>
    </message>
    <message>
        <source>Triangolo scaleno</source>
        <translation>Scalene triangle</translation>
    </message>
    <message>
        <source>Il triangolo scaleno ha tutti e tre i lati e gli angoli diversi. Come in tutti i triangoli, la somma degli angoli interni è di 180°.</source>
        <translation>The scalene triangle has all three sides and all three angles different. As in every triangle, its interior angles add up to 180°.</translation>
    </message>
    <message>
        <source>Acutangolo</source>
        <translation>Acute-angled</translation>
    </message>
    <message>
        <source>Rettangolo</source>
        <translation>Right-angled</translation>
    </message>
    <message>
        <source>Ottusangolo</source>
        <translation>Obtuse-angled</translation>
    </message>
    <message>
        <source>Ha tutti gli angoli interni minori di 90° (tre angoli acuti).</source>
        <translation>All its interior angles are less than 90° (three acute angles).</translation>
    </message>
    <message>
        <source>Ha un angolo interno di 90° (angolo retto).</source>
        <translation>It has one interior angle of 90° (a right angle).</translation>
    </message>
    <message>
        <source>Ha un angolo interno maggiore di 90° (angolo ottuso).</source>
        <translation>It has one interior angle greater than 90° (an obtuse angle).</translation>
    </message>
    <message>
        <source>I quadrati sono quadrilateri parallelogrammi con quattro angoli uguali e retti e quattro lati uguali.</source>
        <translation>Squares are quadrilaterals, parallelograms with four equal right angles and four equal sides.</translation>
    </message>
    <message>
        <source>P = l x 4</source>
        <translation>P = s × 4</translation>
    </message>
    <message>
        <source>l = P : 4</source>
        <translation>s = P ÷ 4</translation>
    </message>
    <message>
        <source>A = l x l</source>
        <translation>A = s × s</translation>
    </message>
    <message>
        <source>I rettangoli sono quadrilateri parallelogrammi con quattro angoli uguali e retti, i lati opposti uguali e paralleli.</source>
        <translation>Rectangles are quadrilaterals, parallelograms with four equal right angles and their opposite sides equal and parallel.</translation>
    </message>
    <message>
        <source>P = ( b + h ) x 2</source>
        <translation>P = ( b + h ) × 2</translation>
    </message>
    <message>
        <source>h = ( P : 2 ) - b</source>
        <translation>h = ( P ÷ 2 ) - b</translation>
    </message>
    <message>
        <source>b = ( P : 2 ) - h</source>
        <translation>b = ( P ÷ 2 ) - h</translation>
    </message>
    <message>
        <source>A = b x h</source>
        <translation>A = b × h</translation>
    </message>
    <message>
        <source>h = A : b</source>
        <translation>h = A ÷ b</translation>
    </message>
    <message>
        <source>b = A : h</source>
        <translation>b = A ÷ h</translation>
    </message>
    <message>
        <source>I parallelogrammi sono quadrilateri con i lati opposti uguali e paralleli. Hanno gli angoli opposti uguali: due acuti e due ottusi. I parallelogrammi sono detti anche romboidi</source>
        <translation>Parallelograms are quadrilaterals with their opposite sides equal and parallel. Their opposite angles are equal: two acute and two obtuse. Parallelograms are also called rhomboids.</translation>
    </message>
    <message>
        <source>P = ( b + l ) x 2</source>
        <translation>P = ( b + s ) × 2</translation>
    </message>
    <message>
        <source>l = ( P : 2 ) - b</source>
        <translation>s = ( P ÷ 2 ) - b</translation>
    </message>
    <message>
        <source>b = ( P : 2 ) - l</source>
        <translation>b = ( P ÷ 2 ) - s</translation>
    </message>
    <message>
        <source>I rombi sono quadrilateri parallelogrammi con quattro lati uguali. Hanno gli angoli opposti uguali: due acuti e due ottusi. Le due diagonali sono perpendicolari.</source>
        <translation>Rhombuses are quadrilaterals, parallelograms with four equal sides. Their opposite angles are equal: two acute and two obtuse. The two diagonals are perpendicular.</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>A = ( D x d ) : 2</source>
        <translation>A = ( D × d ) ÷ 2</translation>
    </message>
    <message>
        <source>D = ( A x 2 ) : d</source>
        <translation>D = ( A × 2 ) ÷ d</translation>
    </message>
    <message>
        <source>d = ( A x 2 ) : D</source>
        <translation>d = ( A × 2 ) ÷ D</translation>
    </message>
    <message>
        <source>I trapezi sono quadrilateri con due lati paralleli (basi). Ci sono tre tipi di trapezi: trapezio scaleno (tutti i lati diversi), trapezio isoscele (i due lati obliqui sono uguali) e trapezio rettangolo (ha un angolo retto).</source>
        <translation>Trapezoids are quadrilaterals with two parallel sides (the bases). There are three kinds of trapezoid: scalene (all sides different), isosceles (the two slanting sides are equal) and right (it has a right angle).</translation>
    </message>
    <message>
        <source>A = [ ( B + b ) x h ] : 2</source>
        <translation>A = [ ( B + b ) × h ] ÷ 2</translation>
    </message>
    <message>
        <source>h = ( A x 2 ) : ( B + b )</source>
        <translation>h = ( A × 2 ) ÷ ( B + b )</translation>
    </message>
    <message>
        <source>( B + b ) = ( A x 2 ) : h</source>
        <translation>( B + b ) = ( A × 2 ) ÷ h</translation>
    </message>
    <message>
        <source>Un poligono è quella parte di piano limitata da una linea spezzata chiusa (almeno tre segmenti). Un poligono è regolare quando ha tutti i lati e tutti gli angoli uguali. Sono regolari il triangolo equilatero, il quadrato , il pentagono ecc...</source>
        <translation>A polygon is the part of a plane bounded by a closed broken line (at least three segments). A polygon is regular when all its sides and all its angles are equal. The equilateral triangle, the square, the pentagon etc... are regular.</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>P = l x n.l.</source>
        <translation>P = s × n</translation>
    </message>
    <message>
        <source>l = P : n.l.</source>
        <translation>s = P ÷ n</translation>
    </message>
    <message>
        <source>A = ( P x a ) : 2</source>
        <translation>A = ( P × a ) ÷ 2</translation>
    </message>
    <message>
        <source>a = ( A x 2 ) : P</source>
        <translation>a = ( A × 2 ) ÷ P</translation>
    </message>
    <message>
        <source>P = ( A x 2 ) : a</source>
        <translation>P = ( A × 2 ) ÷ a</translation>
    </message>
    <message>
        <source>(n.l.=numero lati)</source>
        <translation>(n = no. of sides)</translation>
    </message>
    <message>
        <source>I nomi dei poligoni regolari</source>
        <translation>The names of regular polygons</translation>
    </message>
    <message>
        <source>3 lati = Triangolo</source>
        <translation>3 sides = Triangle</translation>
    </message>
    <message>
        <source>4 lati = Quadrato</source>
        <translation>4 sides = Square</translation>
    </message>
    <message>
        <source>5 lati = Pentagono</source>
        <translation>5 sides = Pentagon</translation>
    </message>
    <message>
        <source>6 lati = Esagono</source>
        <translation>6 sides = Hexagon</translation>
    </message>
    <message>
        <source>7 lati = Ettagono</source>
        <translation>7 sides = Heptagon</translation>
    </message>
    <message>
        <source>8 lati = Ottagono</source>
        <translation>8 sides = Octagon</translation>
    </message>
    <message>
        <source>9 lati = Ennagono</source>
        <translation>9 sides = Nonagon</translation>
    </message>
    <message>
        <source>10 lati = Decagono</source>
        <translation>10 sides = Decagon</translation>
    </message>
    <message>
        <source>11 lati = Endecagono</source>
        <translation>11 sides = Hendecagon</translation>
    </message>
    <message>
        <source>12 lati = Dodecagono</source>
        <translation>12 sides = Dodecagon</translation>
    </message>
    <message>
        <source>13 lati = Tridecagono</source>
        <translation>13 sides = Tridecagon</translation>
    </message>
    <message>
        <source>14 lati = Tetradecagono</source>
        <translation>14 sides = Tetradecagon</translation>
    </message>
    <message>
        <source>15 lati = Pentadecagono</source>
        <translation>15 sides = Pentadecagon</translation>
    </message>
    <message>
        <source>16 lati = Esadecagono</source>
        <translation>16 sides = Hexadecagon</translation>
    </message>
    <message>
        <source>17 lati = Ettadecagono</source>
        <translation>17 sides = Heptadecagon</translation>
    </message>
    <message>
        <source>18 lati = Ottadecagono</source>
        <translation>18 sides = Octadecagon</translation>
    </message>
    <message>
        <source>19 lati = Ennadecagono</source>
        <translation>19 sides = Enneadecagon</translation>
    </message>
    <message>
        <source>20 lati = Icosagono</source>
        <translation>20 sides = Icosagon</translation>
    </message>
    <message>
        <source>Apotema</source>
        <translation>Apothem</translation>
    </message>
    <message>
        <source>L&apos;apotema è un segmento che parte dal centro del cerchio inscritto al poligono regolare e cade perpendicolarmente sul punto medio di ciascun lato. Ci sono tanti apotemi quanti sono i lati del poligono regolare.</source>
        <translation>The apothem is a segment that starts at the centre of the circle inscribed in the regular polygon and falls at a right angle on the midpoint of each side. A regular polygon has as many apothems as it has sides.</translation>
    </message>
    <message>
        <source>Il numero fisso è il risultato della divisione (rapporto) tra la misura dell&apos;apotema e quella di ogni lato del poligono regolare.</source>
        <translation>The fixed number is the result of dividing (the ratio of) the length of the apothem by the length of each side of the regular polygon.</translation>
    </message>
    <message>
        <source>Triangolo: 0,288</source>
        <translation>Triangle: 0,288</translation>
    </message>
    <message>
        <source>Quadrato: 0,5</source>
        <translation>Square: 0,5</translation>
    </message>
    <message>
        <source>Pentagono: 0,688</source>
        <translation>Pentagon: 0,688</translation>
    </message>
    <message>
        <source>Esagono: 0,866</source>
        <translation>Hexagon: 0,866</translation>
    </message>
    <message>
        <source>Ettagono: 1,038</source>
        <translation>Heptagon: 1,038</translation>
    </message>
    <message>
        <source>Ottagono: 1,207</source>
        <translation>Octagon: 1,207</translation>
    </message>
    <message>
        <source>Ennagono: 1,372</source>
        <translation>Nonagon: 1,372</translation>
    </message>
    <message>
        <source>Decagono: 1,539</source>
        <translation>Decagon: 1,539</translation>
    </message>
    <message>
        <source>Endecagono: 1,703</source>
        <translation>Hendecagon: 1,703</translation>
    </message>
    <message>
        <source>Dodecagono: 1,863</source>
        <translation>Dodecagon: 1,863</translation>
    </message>
    <message>
        <source>Tridecagono: 2,029</source>
        <translation>Tridecagon: 2,029</translation>
    </message>
    <message>
        <source>Tetradecagono: 2,19</source>
        <translation>Tetradecagon: 2,19</translation>
    </message>
    <message>
        <source>Pentadecagono: 2,35</source>
        <translation>Pentadecagon: 2,35</translation>
    </message>
    <message>
        <source>Esadecagono: 2,516</source>
        <translation>Hexadecagon: 2,516</translation>
    </message>
    <message>
        <source>Ettadecagono: 2,678</source>
        <translation>Heptadecagon: 2,678</translation>
    </message>
    <message>
        <source>Ottadecagono: 2,841</source>
        <translation>Octadecagon: 2,841</translation>
    </message>
    <message>
        <source>Ennadecagono: 2,995</source>
        <translation>Enneadecagon: 2,995</translation>
    </message>
    <message>
        <source>Icosagono: 3,16</source>
        <translation>Icosagon: 3,16</translation>
    </message>
    <message>
        <source>Il cerchio è equivalente ad un poligono con un numero infinito di lati, o più precisamente con tanti lati quanti sono i punti della circonferenza. Perciò la circonferenza corrisponde al perimetro e il raggio corrisponde all&apos;apotema. Il raggio è quel segmento che parte dal centro e cade in un qualsiasi punto della circonferenza. Il diametro è il doppio del raggio.</source>
        <translation>The circle is like a polygon with an infinite number of sides, or more precisely with as many sides as there are points on the circumference. So the circumference corresponds to the perimeter and the radius corresponds to the apothem. The radius is the segment that starts at the centre and ends at any point of the circumference. The diameter is twice the radius.</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>Circonferenza:</source>
        <translation>Circumference:</translation>
    </message>
    <message>
        <source>C = r x 2 x 3,14</source>
        <translation>C = r × 2 × 3,14</translation>
    </message>
    <message>
        <source>C = r x 6,28</source>
        <translation>C = r × 6,28</translation>
    </message>
    <message>
        <source>C = d x 3,14</source>
        <translation>C = d × 3,14</translation>
    </message>
    <message>
        <source>r = ( C : 2 ) : 3,14</source>
        <translation>r = ( C ÷ 2 ) ÷ 3,14</translation>
    </message>
    <message>
        <source>r = C : 6,28</source>
        <translation>r = C ÷ 6,28</translation>
    </message>
    <message>
        <source>d = C : 3,14</source>
        <translation>d = C ÷ 3,14</translation>
    </message>
    <message>
        <source>A = r x r x 3,14</source>
        <translation>A = r × r × 3,14</translation>
    </message>
    <message>
        <source>A = ( C x r ) : 2</source>
        <translation>A = ( C × r ) ÷ 2</translation>
    </message>
    <message>
        <source>C = ( A x 2 ) : r</source>
        <translation>C = ( A × 2 ) ÷ r</translation>
    </message>
    <message>
        <source>r = ( A x 2 ) : C</source>
        <translation>r = ( A × 2 ) ÷ C</translation>
    </message>
</context>
<context>
    <name>screens</name>
    <message>
        <source>Torna indietro</source>
        <translation>Go back</translation>
    </message>
</context>
<context>
    <name>webpage</name>
    <message>
        <source>Questo browser non lascia salvare la storia dei tuoi esercizi: puoi giocare lo stesso, ma la prossima volta non la ritroverai.</source>
        <translation>This browser does not let the history of your exercises be saved: you can play all the same, but next time it will not be there.</translation>
    </message>
    <message>
        <source>Lo spazio del browser è pieno: la storia dei tuoi esercizi non si salva più. Puoi continuare a giocare.</source>
        <translation>The browser&apos;s storage is full: the history of your exercises is no longer saved. You can keep playing.</translation>
    </message>
    <message>
        <source>Formivia è aperto anche in un&apos;altra scheda, che salva la storia. Qui puoi giocare, ma i controlli di questa scheda non restano nella storia.</source>
        <translation>Formivia is open in another tab too, which saves the history. You can play here, but this tab&apos;s checks do not stay in the history.</translation>
    </message>
    <message>
        <source>La storia</source>
        <translation>The history</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Gira il telefono in orizzontale: Formivia si usa con lo schermo largo.</source>
        <translation>Turn your phone sideways: Formivia is played with the screen wide.</translation>
    </message>
</context>
<context>
    <name>worksheet</name>
    <message>
        <source>Triangoli</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>Quadrilateri</source>
        <translation>Quadrilaterals</translation>
    </message>
    <message>
        <source>Poligoni regolari</source>
        <translation>Regular polygons</translation>
    </message>
    <message>
        <source>Cerchio</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Formivia! · seme %1 · pagina %2 di %3</source>
        <translation>Formivia! · seed %1 · page %2 of %3</translation>
    </message>
    <message>
        <source>Scheda di geometria</source>
        <translation>Geometry worksheet</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Figure: %1  ·  Esercizi: %2  ·  Seme: %3</source>
        <translation>Figures: %1  ·  Exercises: %2  ·  Seed: %3</translation>
    </message>
    <message>
        <source>Calcola i dati mancanti e scrivili nelle caselle vuote.</source>
        <translation>Work out the missing values and write them in the empty boxes.</translation>
    </message>
    <message>
        <source>Soluzioni</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Scheda di geometria, seme %1</source>
        <translation>Geometry worksheet, seed %1</translation>
    </message>
    <message>
        <source>Anteprima della scheda</source>
        <translation>Worksheet preview</translation>
    </message>
    <message>
        <source>Stampa la scheda</source>
        <translation>Print the worksheet</translation>
    </message>
    <message>
        <source>%1 è una cartella, non un file.</source>
        <translation>%1 is a folder, not a file.</translation>
    </message>
    <message>
        <source>non posso scrivere %1: la cartella non accetta il file (%2).</source>
        <translation>cannot write %1: the folder does not take the file (%2).</translation>
    </message>
    <message>
        <source>non posso scrivere %1: la pagina non si apre.</source>
        <translation>cannot write %1: the page does not open.</translation>
    </message>
    <message>
        <source>non posso scrivere %1: la scrittura non è riuscita (%2).</source>
        <translation>cannot write %1: writing failed (%2).</translation>
    </message>
    <message>
        <source>Formivia! · fila %1 · seme %2 · pagina %3 di %4</source>
        <translation>Formivia! · version %1 · seed %2 · page %3 of %4</translation>
    </message>
    <message>
        <source>Fila %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Soluzioni della fila %1</source>
        <translation>Solutions of version %1</translation>
    </message>
</context>
</TS>
