/*
 * Describes the whole geometry reference as one table of Page values built on first use. Each page
 * gives its object name, title, which sub row it shows, the buttons it greys, its texts, its
 * pictures with their letters, an optional formula frame, and, for list pages, the left and right
 * lists. RulePage builds screens from these entries and keeps references into the table, so it
 * must stay unchanged once built. The helpers at the end translate the marked texts, join list
 * entries, and flatten a page's formulas into lines of text.
 */
#include "rulepages.h"

#include "ui/screens.h"

#include <QCoreApplication>
#include <algorithm>

// The whole reference as data: what each page shows and where. Positions are twips.
// Every text is marked for translation here and translated when its page is built.
namespace rules {

namespace {

using P = controls::Place;
// One-letter aliases keep the letter lists short. A letter reads {text, x, y, mark}, and letters
// given without a mark keep Letter's default.
constexpr Mark M = Mark::Measure;
constexpr Mark G = Mark::Angle;

// The three triangle pages give the same inverse formulas for the area.
const char *const heightFromArea = QT_TRANSLATE_NOOP("rules", "h = ( A x 2 ) : b");
// The three triangle pages share these pointers, so each inverse formula is one source text and
// needs one translation.
const char *const baseFromArea = QT_TRANSLATE_NOOP("rules", "b = ( A x 2 ) : h");
// The word that joins two ways of writing the perimeter.
const Formula orElse{QT_TRANSLATE_NOOP("rules", "oppure"), true};

// Pages are pushed in the order the table keeps. pageNames, registration and the name lookups all
// walk it in that order, and the first page with a matching name wins.
std::vector<Page> makePages() {
    std::vector<Page> all;

    // The entry page lists no disabled buttons and sets SubRow::None, so it shows only the section
    // row. Its bordered picture carries a spoken text that becomes the picture's accessible name,
    // and it has no frame.
    all.push_back(Page{
        .name = screens::name::rules,
        .title = QT_TRANSLATE_NOOP("rules", "Regole"),
        .row = SubRow::None,
        .texts = {{"Label1", Look::Intro, P{360, 1320, 3855, 3495},
                   QT_TRANSLATE_NOOP("rules",
                                     "In questa sezione troverai le spiegazioni su ogni poligono, "
                                     "le formule per calcolare "
                                     "perimetri, aree, apotema, ecc... e le formule inverse. "
                                     "Clicca sui pulsanti qui sotto "
                                     "e buona navigazione!")}},
        .pictures = {{.name = "Picture1",
                      .svg = "regole-bambina",
                      .place = P{4440, 1320, 3855, 3495},
                      .border = true,
                      .spoken = QT_TRANSLATE_NOOP(
                          "rules", "Una bambina al banco che disegna figure con riga e "
                                   "matita")}},
        .trianglesButton = "cmdtriangoli"});

    // The disabled list greys the triangles section button and this page's own sub-row button. The
    // frame's divider at 4080 cuts the second column off before the area column at 4320. Vertices
    // A, B, C use the default mark; l, b and h are measures.
    all.push_back(Page{
        .name = "frmregequilatero",
        .title = QT_TRANSLATE_NOOP("rules", "Triangolo equilatero"),
        .row = SubRow::Triangles,
        .disabled = {"cmdtri", "cmdequilatero"},
        .texts = {{"Label1", Look::Body, P{3840, 1320, 4575, 1335},
                   QT_TRANSLATE_NOOP("rules",
                                     "Il triangolo equilatero è un poligono regolare: ha cioè tre "
                                     "lati e tre angoli uguali. "
                                     "I suoi angoli interni sono tutti di 60°.")}},
        .pictures = {{.name = "Picture1",
                      .svg = "regole-equilatero",
                      .place = P{840, 1080, 2175, 1935},
                      .letters = {{"A", 170, 1760},
                                  {"B", 2005, 1760},
                                  {"C", 1088, 120},
                                  {QT_TRANSLATE_NOOP("rules", "l"), 520, 838, M},
                                  {QT_TRANSLATE_NOOP("rules", "b"), 1088, 1780, M},
                                  {QT_TRANSLATE_NOOP("rules", "h"), 1220, 1000, M}}}},
        .frame = Frame{.top = 3240,
                       .divider = 4080,
                       .columns = {{240,
                                    QT_TRANSLATE_NOOP("rules", "Perimetro:"),
                                    {QT_TRANSLATE_NOOP("rules", "P = l x 3")}},
                                   {1920,
                                    QT_TRANSLATE_NOOP("rules", "Formule inverse:"),
                                    {QT_TRANSLATE_NOOP("rules", "l = P : 3")}},
                                   {4320,
                                    QT_TRANSLATE_NOOP("rules", "Area:"),
                                    {QT_TRANSLATE_NOOP("rules", "A = ( b x h ) : 2")}},
                                   {6000,
                                    QT_TRANSLATE_NOOP("rules", "Formule inverse:"),
                                    {heightFromArea, baseFromArea}}}}});

    // The perimeter column holds a formula, the joining "oppure" and a second formula. The last
    // column's formulaX of 6240 sets its formulas 120 twips right of the heading at 6120.
    all.push_back(Page{
        .name = "frmregisoscele",
        .title = QT_TRANSLATE_NOOP("rules", "Triangolo isoscele"),
        .row = SubRow::Triangles,
        .disabled = {"cmdtri", "cmdisoscele"},
        .texts = {{"Label1", Look::Body, P{3840, 1320, 4575, 1335},
                   QT_TRANSLATE_NOOP("rules",
                                     "Il triangolo isoscele è un triangolo che ha due lati e due "
                                     "angoli uguali. Come in tutti "
                                     "i triangoli, la somma degli angoli interni è di 180°.")}},
        .pictures = {{.name = "Picture1",
                      .svg = "regole-isoscele",
                      .place = P{360, 1080, 3255, 1935},
                      .letters = {{"A", 170, 1760},
                                  {"B", 3085, 1760},
                                  {"C", 1627, 180},
                                  {QT_TRANSLATE_NOOP("rules", "l"), 793, 800, M},
                                  {QT_TRANSLATE_NOOP("rules", "b"), 1627, 1780, M},
                                  {QT_TRANSLATE_NOOP("rules", "h"), 1730, 1050, M}}}},
        .frame = Frame{.top = 3240,
                       .divider = 4320,
                       .columns = {{240,
                                    QT_TRANSLATE_NOOP("rules", "Perimetro:"),
                                    {QT_TRANSLATE_NOOP("rules", "Somma dei lati"), orElse,
                                     QT_TRANSLATE_NOOP("rules", "P = ( l x 2 ) + b")}},
                                   {2160,
                                    QT_TRANSLATE_NOOP("rules", "Formule inverse:"),
                                    {QT_TRANSLATE_NOOP("rules", "l = ( P - b ) : 2"),
                                     QT_TRANSLATE_NOOP("rules", "b = P - ( l x 2 )")}},
                                   {4560,
                                    QT_TRANSLATE_NOOP("rules", "Area:"),
                                    {QT_TRANSLATE_NOOP("rules", "A = ( b x h ) : 2")}},
                                   {6120,
                                    QT_TRANSLATE_NOOP("rules", "Formule inverse:"),
                                    {heightFromArea, baseFromArea},
                                    6240}}}});

    // This page has only three columns and no inverse perimeter column. The divider at 3240 lies
    // between the perimeter column at 240 and the area column at 3600.
    all.push_back(
        Page{.name = "frmregscaleno",
             .title = QT_TRANSLATE_NOOP("rules", "Triangolo scaleno"),
             .row = SubRow::Triangles,
             .disabled = {"cmdtri", "cmdscaleno"},
             .texts = {{"Label1", Look::Body, P{3840, 1320, 4575, 1335},
                        QT_TRANSLATE_NOOP("rules",
                                          "Il triangolo scaleno ha tutti e tre i lati e gli angoli "
                                          "diversi. Come in tutti i "
                                          "triangoli, la somma degli angoli interni è di 180°.")}},
             .pictures = {{.name = "Picture1",
                           .svg = "regole-scaleno",
                           .place = P{480, 1080, 2895, 1935},
                           .letters = {{"A", 200, 1760},
                                       {"B", 2725, 1760},
                                       {"C", 720, 180},
                                       {QT_TRANSLATE_NOOP("rules", "l"), 335, 917, M},
                                       {QT_TRANSLATE_NOOP("rules", "b"), 1460, 1780, M},
                                       {QT_TRANSLATE_NOOP("rules", "h"), 820, 1050, M}}}},
             .frame = Frame{.top = 3240,
                            .divider = 3240,
                            .columns = {{240,
                                         QT_TRANSLATE_NOOP("rules", "Perimetro:"),
                                         {QT_TRANSLATE_NOOP("rules", "Somma dei lati")}},
                                        {3600,
                                         QT_TRANSLATE_NOOP("rules", "Area:"),
                                         {QT_TRANSLATE_NOOP("rules", "A = ( b x h ) : 2")}},
                                        {5640,
                                         QT_TRANSLATE_NOOP("rules", "Formule inverse:"),
                                         {heightFromArea, baseFromArea}}}}});

    // There is no frame here. Three headings, three pictures and three body texts stand in
    // columns. The pictures carry only angle letters, which get the wider 600-twip boxes and the
    // smaller angle font.
    all.push_back(Page{
        .name = "frmregangoli",
        .title = QT_TRANSLATE_NOOP("rules", "In base agli angoli"),
        .row = SubRow::Triangles,
        .disabled = {"cmdtri", "cmdangoli"},
        .texts = {{"Label1", Look::Heading, P{240, 1200, 2415, 375},
                   QT_TRANSLATE_NOOP("rules", "Acutangolo")},
                  {"Label3", Look::Heading, P{2760, 1200, 2415, 375},
                   QT_TRANSLATE_NOOP("rules", "Rettangolo")},
                  {"Label4", Look::Heading, P{5280, 1200, 3135, 375},
                   QT_TRANSLATE_NOOP("rules", "Ottusangolo")},
                  {"Label5", Look::Body, P{240, 3720, 2415, 1215},
                   QT_TRANSLATE_NOOP(
                       "rules", "Ha tutti gli angoli interni minori di 90° (tre angoli acuti).")},
                  {"Label6", Look::Body, P{2760, 3720, 2655, 1215},
                   QT_TRANSLATE_NOOP("rules", "Ha un angolo interno di 90° (angolo retto).")},
                  {"Label7", Look::Body, P{5760, 3720, 2655, 1215},
                   QT_TRANSLATE_NOOP("rules",
                                     "Ha un angolo interno maggiore di 90° (angolo ottuso).")}},
        .pictures = {
            {.name = "Picture1",
             .svg = "regole-acutangolo",
             .place = P{240, 1920, 2415, 1335},
             .letters = {{"<90°", 760, 1040, G}, {"<90°", 1650, 1040, G}, {"<90°", 1240, 640, G}}},
            {.name = "Picture2",
             .svg = "regole-retto",
             .place = P{2760, 1920, 2415, 1335},
             .letters = {{"90°", 760, 820, G}}},
            {.name = "Picture3",
             .svg = "regole-ottusangolo",
             .place = P{5280, 1920, 3135, 1335},
             .letters = {{">90°", 1072, 891, G}}}}});

    // Three columns with no inverse area column. The picture's letters are the four vertices only,
    // with no measure labels.
    all.push_back(Page{
        .name = "frmregquadrati",
        .title = QT_TRANSLATE_NOOP("rules", "Quadrati"),
        .row = SubRow::Quadrilaterals,
        .disabled = {"cmdquad", "cmdquadrati"},
        .texts = {{"Label1", Look::Body, P{3840, 1320, 4575, 1335},
                   QT_TRANSLATE_NOOP("rules", "I quadrati sono quadrilateri parallelogrammi con "
                                              "quattro angoli uguali e retti e "
                                              "quattro lati uguali.")}},
        .pictures =
            {{.name = "Picture1",
              .svg = "regole-quadrato",
              .place = P{960, 1080, 2055, 1935},
              .letters = {{"A", 220, 1760}, {"B", 1835, 1760}, {"C", 1835, 175}, {"D", 220, 175}}}},
        .frame = Frame{.top = 3240,
                       .divider = 4320,
                       .columns = {{240,
                                    QT_TRANSLATE_NOOP("rules", "Perimetro:"),
                                    {QT_TRANSLATE_NOOP("rules", "P = l x 4")}},
                                   {2160,
                                    QT_TRANSLATE_NOOP("rules", "Formule inverse:"),
                                    {QT_TRANSLATE_NOOP("rules", "l = P : 4")}},
                                   {4680,
                                    QT_TRANSLATE_NOOP("rules", "Area:"),
                                    {QT_TRANSLATE_NOOP("rules", "A = l x l")}}}}});

    // Both perimeter formulas derive from P = ( b + h ) x 2: halving P and taking away one side
    // gives the other, e.g. P = 20 and b = 6 give h = 10 - 6 = 4.
    all.push_back(
        Page{.name = "frmregrettangoli",
             .title = QT_TRANSLATE_NOOP("rules", "Rettangoli"),
             .row = SubRow::Quadrilaterals,
             .disabled = {"cmdquad", "cmdrettangoli"},
             .texts = {{"Label1", Look::Body, P{3840, 1320, 4575, 1335},
                        QT_TRANSLATE_NOOP("rules", "I rettangoli sono quadrilateri parallelogrammi "
                                                   "con quattro angoli uguali e retti, i "
                                                   "lati "
                                                   "opposti uguali e paralleli.")}},
             .pictures = {{.name = "Picture1",
                           .svg = "regole-rettangolo",
                           .place = P{360, 1200, 3135, 1815},
                           .letters = {{"A", 280, 1610},
                                       {"B", 2855, 1610},
                                       {"C", 2855, 190},
                                       {"D", 280, 190},
                                       {QT_TRANSLATE_NOOP("rules", "h"), 250, 900, M},
                                       {QT_TRANSLATE_NOOP("rules", "b"), 1567, 1640, M}}}},
             .frame = Frame{.top = 3240,
                            .divider = 4320,
                            .columns = {{240,
                                         QT_TRANSLATE_NOOP("rules", "Perimetro:"),
                                         {QT_TRANSLATE_NOOP("rules", "Somma dei lati"), orElse,
                                          QT_TRANSLATE_NOOP("rules", "P = ( b + h ) x 2")}},
                                        {2160,
                                         QT_TRANSLATE_NOOP("rules", "Formule inverse:"),
                                         {QT_TRANSLATE_NOOP("rules", "h = ( P : 2 ) - b"),
                                          QT_TRANSLATE_NOOP("rules", "b = ( P : 2 ) - h")}},
                                        {4680,
                                         QT_TRANSLATE_NOOP("rules", "Area:"),
                                         {QT_TRANSLATE_NOOP("rules", "A = b x h")}},
                                        {5880,
                                         QT_TRANSLATE_NOOP("rules", "Formule inverse:"),
                                         {QT_TRANSLATE_NOOP("rules", "h = A : b"),
                                          QT_TRANSLATE_NOOP("rules", "b = A : h")}}}}});

    // The picture carries five vertex-style letters, including H, and the measures l, b and h. The
    // frame mirrors the rectangle page with l in place of h in the perimeter formulas.
    all.push_back(
        Page{.name = "frmregparallelogrammi",
             .title = QT_TRANSLATE_NOOP("rules", "Parallelogrammi"),
             .row = SubRow::Quadrilaterals,
             .disabled = {"cmdquad", "cmdparall"},
             .texts = {{"Label1", Look::Body, P{3840, 1320, 4575, 1695},
                        QT_TRANSLATE_NOOP("rules", "I parallelogrammi sono quadrilateri con i lati "
                                                   "opposti uguali e paralleli. Hanno "
                                                   "gli "
                                                   "angoli opposti uguali: due acuti e due ottusi. "
                                                   "I parallelogrammi sono detti anche "
                                                   "romboidi")}},
             .pictures = {{.name = "Picture1",
                           .svg = "regole-parallelogramma",
                           .place = P{240, 1320, 3375, 1455},
                           .letters = {{"A", 170, 1280},
                                       {"B", 2545, 1280},
                                       {"C", 3205, 200},
                                       {"D", 860, 170},
                                       {"H", 960, 1290},
                                       {QT_TRANSLATE_NOOP("rules", "l"), 470, 595, M},
                                       {QT_TRANSLATE_NOOP("rules", "b"), 1700, 1290, M},
                                       {QT_TRANSLATE_NOOP("rules", "h"), 1060, 720, M}}}},
             .frame = Frame{.top = 3240,
                            .divider = 4320,
                            .columns = {{240,
                                         QT_TRANSLATE_NOOP("rules", "Perimetro:"),
                                         {QT_TRANSLATE_NOOP("rules", "Somma dei lati"), orElse,
                                          QT_TRANSLATE_NOOP("rules", "P = ( b + l ) x 2")}},
                                        {2160,
                                         QT_TRANSLATE_NOOP("rules", "Formule inverse:"),
                                         {QT_TRANSLATE_NOOP("rules", "l = ( P : 2 ) - b"),
                                          QT_TRANSLATE_NOOP("rules", "b = ( P : 2 ) - l")}},
                                        {4680,
                                         QT_TRANSLATE_NOOP("rules", "Area:"),
                                         {QT_TRANSLATE_NOOP("rules", "A = b x h")}},
                                        {5880,
                                         QT_TRANSLATE_NOOP("rules", "Formule inverse:"),
                                         {QT_TRANSLATE_NOOP("rules", "h = A : b"),
                                          QT_TRANSLATE_NOOP("rules", "b = A : h")}}}}});

    // Here "D" is a measure, not a vertex, next to "d"; these are the two letters the area formula
    // uses. The divider at 3960 sits between the columns at 1800 and 4200.
    all.push_back(
        Page{.name = "frmregrombi",
             .title = QT_TRANSLATE_NOOP("rules", "Rombi"),
             .row = SubRow::Quadrilaterals,
             .disabled = {"cmdquad", "cmdrombi"},
             .texts = {{"Label1", Look::Body, P{3840, 1320, 4695, 1575},
                        QT_TRANSLATE_NOOP("rules", "I rombi sono quadrilateri parallelogrammi con "
                                                   "quattro lati uguali. Hanno gli angoli "
                                                   "opposti uguali: due acuti e due ottusi. Le due "
                                                   "diagonali sono perpendicolari.")}},
             .pictures = {{.name = "Picture1",
                           .svg = "regole-rombo",
                           .place = P{240, 1200, 3375, 1695},
                           .letters = {{"A", 250, 847},
                                       {"B", 1687, 150},
                                       {"C", 3125, 847},
                                       {"E", 1687, 1545},
                                       {QT_TRANSLATE_NOOP("rules", "l"), 973, 403, M},
                                       {"D", 1150, 750, M},
                                       {QT_TRANSLATE_NOOP("rules", "d"), 1780, 600, M}}}},
             .frame = Frame{.top = 3240,
                            .divider = 3960,
                            .columns = {{240,
                                         QT_TRANSLATE_NOOP("rules", "Perimetro:"),
                                         {QT_TRANSLATE_NOOP("rules", "P = l x 4")}},
                                        {1800,
                                         QT_TRANSLATE_NOOP("rules", "Formule inverse:"),
                                         {QT_TRANSLATE_NOOP("rules", "l = P : 4")}},
                                        {4200,
                                         QT_TRANSLATE_NOOP("rules", "Area:"),
                                         {QT_TRANSLATE_NOOP("rules", "A = ( D x d ) : 2")}},
                                        {6000,
                                         QT_TRANSLATE_NOOP("rules", "Formule inverse:"),
                                         {QT_TRANSLATE_NOOP("rules", "D = ( A x 2 ) : d"),
                                          QT_TRANSLATE_NOOP("rules", "d = ( A x 2 ) : D")}}}}});

    // "B" is a measure, the long base beside the short base b, as in the area formula. The divider
    // at 2880 leaves the perimeter column from 240 to 2880 before the area column at 3120.
    all.push_back(Page{
        .name = "frmregtrapezi",
        .title = QT_TRANSLATE_NOOP("rules", "Trapezi"),
        .row = SubRow::Quadrilaterals,
        .disabled = {"cmdquad", "cmdtrapezi"},
        .texts =
            {{"Label1", Look::Body, P{3840, 1200, 4575, 1815},
              QT_TRANSLATE_NOOP(
                  "rules",
                  "I trapezi sono quadrilateri con due lati paralleli (basi). Ci sono tre tipi di "
                  "trapezi: "
                  "trapezio scaleno (tutti i lati diversi), trapezio isoscele (i due lati obliqui "
                  "sono "
                  "uguali) e trapezio rettangolo (ha un angolo retto).")}},
        .pictures = {{.name = "Picture1",
                      .svg = "regole-trapezio",
                      .place = P{360, 1200, 3255, 1695},
                      .letters = {{"D", 170, 1500},
                                  {"C", 3085, 1500},
                                  {"E", 400, 250},
                                  {"F", 1500, 250},
                                  {"B", 1627, 1540, M},
                                  {QT_TRANSLATE_NOOP("rules", "b"), 950, 220, M},
                                  {QT_TRANSLATE_NOOP("rules", "h"), 620, 870, M}}}},
        .frame = Frame{.top = 3240,
                       .divider = 2880,
                       .columns = {{240,
                                    QT_TRANSLATE_NOOP("rules", "Perimetro:"),
                                    {QT_TRANSLATE_NOOP("rules", "Somma dei lati")}},
                                   {3120,
                                    QT_TRANSLATE_NOOP("rules", "Area:"),
                                    {QT_TRANSLATE_NOOP("rules", "A = [ ( B + b ) x h ] : 2")}},
                                   {5520,
                                    QT_TRANSLATE_NOOP("rules", "Formule inverse:"),
                                    {QT_TRANSLATE_NOOP("rules", "h = ( A x 2 ) : ( B + b )"),
                                     QT_TRANSLATE_NOOP("rules", "( B + b ) = ( A x 2 ) : h")}}}}});

    // This page overrides the frame's row positions. Headings stand at 480 and formulas at 840,
    // then 1200 or 1080 and 1320 for three. The note sits at y 1200 under the perimeter column,
    // whose one formula uses only the row at 840.
    all.push_back(Page{
        .name = "frmregpol",
        .title = QT_TRANSLATE_NOOP("rules", "Poligoni regolari"),
        .row = SubRow::Polygons,
        .disabled = {"cmdpol"},
        .texts = {{"Label1", Look::Body, P{3120, 1080, 5175, 1935},
                   QT_TRANSLATE_NOOP(
                       "rules",
                       "Un poligono è quella parte di piano limitata da una linea spezzata chiusa "
                       "(almeno "
                       "tre "
                       "segmenti). Un poligono è regolare quando ha tutti i lati e tutti gli "
                       "angoli uguali. "
                       "Sono "
                       "regolari il triangolo equilatero, il quadrato , il pentagono ecc...")}},
        .pictures = {{.name = "Picture1",
                      .svg = "regole-pentagono",
                      .place = P{600, 960, 2295, 2175},
                      .letters = {{"A", 1147, 110},
                                  {"B", 2124, 830},
                                  {"C", 1760, 1990},
                                  {"D", 534, 1990},
                                  {"E", 170, 830},
                                  {QT_TRANSLATE_NOOP("rules", "l"), 612, 392, M},
                                  {QT_TRANSLATE_NOOP("rules", "a"), 1240, 1500, M}}}},
        .frame = Frame{.top = 3240,
                       .divider = 3960,
                       .columns = {{240,
                                    QT_TRANSLATE_NOOP("rules", "Perimetro:"),
                                    {QT_TRANSLATE_NOOP("rules", "P = l x n.l.")}},
                                   {1800,
                                    QT_TRANSLATE_NOOP("rules", "Formule inverse:"),
                                    {QT_TRANSLATE_NOOP("rules", "l = P : n.l.")}},
                                   {4200,
                                    QT_TRANSLATE_NOOP("rules", "Area:"),
                                    {QT_TRANSLATE_NOOP("rules", "A = ( P x a ) : 2")}},
                                   {5880,
                                    QT_TRANSLATE_NOOP("rules", "Formule inverse:"),
                                    {QT_TRANSLATE_NOOP("rules", "a = ( A x 2 ) : P"),
                                     QT_TRANSLATE_NOOP("rules", "P = ( A x 2 ) : a")}}},
                       .headingY = 480,
                       .lines = {840, 1200},
                       .threeLines = {840, 1080, 1320},
                       .notes = {{"Label5", Look::Formula, P{240, 1200, 1815, 375},
                                  QT_TRANSLATE_NOOP("rules", "(n.l.=numero lati)")}}}});

    // A list-only page with no pictures and no frame. Both labels start empty and load() writes 3
    // to 11 sides on the left and 12 to 20 on the right. Lists are not read aloud, so reading
    // gives only the title, and formulaLines finds no body text and returns an empty list.
    all.push_back(Page{.name = "frmregnomi",
                       .title = QT_TRANSLATE_NOOP("rules", "I nomi dei poligoni regolari"),
                       .row = SubRow::Polygons,
                       .disabled = {"cmdnomi"},
                       .texts = {{"lbllista1", Look::List, P{840, 1080, 3255, 3975}, ""},
                                 {"lbllista2", Look::List, P{4680, 1080, 3255, 3975}, ""}},
                       .left = {QT_TRANSLATE_NOOP("rules", "3 lati = Triangolo"),
                                QT_TRANSLATE_NOOP("rules", "4 lati = Quadrato"),
                                QT_TRANSLATE_NOOP("rules", "5 lati = Pentagono"),
                                QT_TRANSLATE_NOOP("rules", "6 lati = Esagono"),
                                QT_TRANSLATE_NOOP("rules", "7 lati = Ettagono"),
                                QT_TRANSLATE_NOOP("rules", "8 lati = Ottagono"),
                                QT_TRANSLATE_NOOP("rules", "9 lati = Ennagono"),
                                QT_TRANSLATE_NOOP("rules", "10 lati = Decagono"),
                                QT_TRANSLATE_NOOP("rules", "11 lati = Endecagono")},
                       .right = {QT_TRANSLATE_NOOP("rules", "12 lati = Dodecagono"),
                                 QT_TRANSLATE_NOOP("rules", "13 lati = Tridecagono"),
                                 QT_TRANSLATE_NOOP("rules", "14 lati = Tetradecagono"),
                                 QT_TRANSLATE_NOOP("rules", "15 lati = Pentadecagono"),
                                 QT_TRANSLATE_NOOP("rules", "16 lati = Esadecagono"),
                                 QT_TRANSLATE_NOOP("rules", "17 lati = Ettadecagono"),
                                 QT_TRANSLATE_NOOP("rules", "18 lati = Ottadecagono"),
                                 QT_TRANSLATE_NOOP("rules", "19 lati = Ennadecagono"),
                                 QT_TRANSLATE_NOOP("rules", "20 lati = Icosagono")}});

    // Text and picture side by side, each 3615 twips square; no frame and no lists.
    all.push_back(Page{
        .name = "frmregapotema",
        .title = QT_TRANSLATE_NOOP("rules", "Apotema"),
        .row = SubRow::Polygons,
        .disabled = {"cmdapotema"},
        .texts = {{"Label1", Look::Body, P{4560, 1200, 3615, 3615},
                   QT_TRANSLATE_NOOP("rules",
                                     "L'apotema è un segmento che parte dal centro del cerchio "
                                     "inscritto al poligono regolare "
                                     "e cade perpendicolarmente sul punto medio di ciascun lato. "
                                     "Ci sono tanti apotemi quanti "
                                     "sono i lati del poligono regolare.")}},
        .pictures = {{.name = "Picture1",
                      .svg = "regole-esagono",
                      .place = P{360, 1200, 3615, 3615},
                      .letters = {{QT_TRANSLATE_NOOP("rules", "l"), 1807, 610, M},
                                  {QT_TRANSLATE_NOOP("rules", "a"), 1900, 2500, M}}}}});

    // The body text stands left of two lists, which load() fills with nine entries each.
    all.push_back(Page{
        .name = "frmregfissi",
        .title = QT_TRANSLATE_NOOP("rules", "I numeri fissi"),
        .row = SubRow::Polygons,
        .disabled = {"cmdfissi"},
        .texts = {{"Label1", Look::Body, P{240, 1080, 1815, 3975},
                   QT_TRANSLATE_NOOP("rules",
                                     "Il numero fisso è il risultato della divisione (rapporto) "
                                     "tra la misura dell'apotema e "
                                     "quella di ogni lato del poligono regolare.")},
                  {"lbllista1", Look::List, P{2160, 1080, 3135, 3975}, ""},
                  {"lbllista2", Look::List, P{5400, 1080, 3015, 3975}, ""}},
        // Fixed texts as published, not recomputed: some differ from 1 / (2 tan(180°/n)).
        .left = {QT_TRANSLATE_NOOP("rules", "Triangolo: 0,288"),
                 QT_TRANSLATE_NOOP("rules", "Quadrato: 0,5"),
                 QT_TRANSLATE_NOOP("rules", "Pentagono: 0,688"),
                 QT_TRANSLATE_NOOP("rules", "Esagono: 0,866"),
                 QT_TRANSLATE_NOOP("rules", "Ettagono: 1,038"),
                 QT_TRANSLATE_NOOP("rules", "Ottagono: 1,207"),
                 QT_TRANSLATE_NOOP("rules", "Ennagono: 1,372"),
                 QT_TRANSLATE_NOOP("rules", "Decagono: 1,539"),
                 QT_TRANSLATE_NOOP("rules", "Endecagono: 1,703")},
        .right = {QT_TRANSLATE_NOOP("rules", "Dodecagono: 1,863"),
                  QT_TRANSLATE_NOOP("rules", "Tridecagono: 2,029"),
                  QT_TRANSLATE_NOOP("rules", "Tetradecagono: 2,19"),
                  QT_TRANSLATE_NOOP("rules", "Pentadecagono: 2,35"),
                  QT_TRANSLATE_NOOP("rules", "Esadecagono: 2,516"),
                  QT_TRANSLATE_NOOP("rules", "Ettadecagono: 2,678"),
                  QT_TRANSLATE_NOOP("rules", "Ottadecagono: 2,841"),
                  QT_TRANSLATE_NOOP("rules", "Ennadecagono: 2,995"),
                  QT_TRANSLATE_NOOP("rules", "Icosagono: 3,16")}});

    // SubRow::None, so this page has no sub row, and only its own section button is greyed. The
    // frame starts at 3360 with headings at 360. The two three-formula columns use threeLines and
    // the two area columns use lines.
    all.push_back(Page{
        .name = "frmregcer",
        .title = QT_TRANSLATE_NOOP("rules", "Cerchi"),
        .row = SubRow::None,
        .disabled = {"cmdcer"},
        .texts =
            {{"Label1", Look::Body, P{2640, 960, 5775, 2415},
              QT_TRANSLATE_NOOP(
                  "rules",
                  "Il cerchio è equivalente ad un poligono con un numero infinito di lati, o più "
                  "precisamente con tanti lati quanti sono i punti della circonferenza. Perciò la "
                  "circonferenza corrisponde al perimetro e il raggio corrisponde all'apotema. Il "
                  "raggio è "
                  "quel segmento che parte dal centro e cade in un qualsiasi punto della "
                  "circonferenza. Il "
                  "diametro è il doppio del raggio.")}},
        .pictures = {{.name = "Picture1",
                      .svg = "regole-cerchio",
                      .place = P{240, 1080, 2295, 2175},
                      .letters = {{QT_TRANSLATE_NOOP("rules", "d"), 1600, 780, M},
                                  {QT_TRANSLATE_NOOP("rules", "r"), 1240, 1600, M}}}},
        .frame = Frame{.top = 3360,
                       .divider = 4320,
                       .columns = {{240,
                                    QT_TRANSLATE_NOOP("rules", "Circonferenza:"),
                                    {QT_TRANSLATE_NOOP("rules", "C = r x 2 x 3,14"),
                                     QT_TRANSLATE_NOOP("rules", "C = r x 6,28"),
                                     QT_TRANSLATE_NOOP("rules", "C = d x 3,14")}},
                                   {2160,
                                    QT_TRANSLATE_NOOP("rules", "Formule inverse:"),
                                    {QT_TRANSLATE_NOOP("rules", "r = ( C : 2 ) : 3,14"),
                                     QT_TRANSLATE_NOOP("rules", "r = C : 6,28"),
                                     QT_TRANSLATE_NOOP("rules", "d = C : 3,14")}},
                                   {4560,
                                    QT_TRANSLATE_NOOP("rules", "Area:"),
                                    {QT_TRANSLATE_NOOP("rules", "A = r x r x 3,14"),
                                     QT_TRANSLATE_NOOP("rules", "A = ( C x r ) : 2")}},
                                   {6120,
                                    QT_TRANSLATE_NOOP("rules", "Formule inverse:"),
                                    {QT_TRANSLATE_NOOP("rules", "C = ( A x 2 ) : r"),
                                     QT_TRANSLATE_NOOP("rules", "r = ( A x 2 ) : C")},
                                    6240}},
                       .headingY = 360,
                       .lines = {720, 1080},
                       .threeLines = {720, 1080, 1440}}});
    // The vector is returned by value and moved into the static table in pages().
    return all;
}

} // namespace

const std::vector<Page> &pages() {
    // Built once, on the first call; C++ makes this static's initialisation happen only once even
    // with several threads. The reference stays valid until the program ends.
    static const std::vector<Page> table = makePages();
    return table;
}

// Object names in table order, read as Latin-1 as everywhere else they are compared.
QStringList pageNames() {
    QStringList names;
    for (const Page &p : pages())
        names.append(QString::fromLatin1(p.name));
    return names;
}

QString text(const char *source) {
    // Uses the same "rules" context the texts are marked with. When no translation is loaded, the
    // source text itself comes back.
    return QCoreApplication::translate("rules", source);
}

// Each entry is translated and the entries are joined with CRLF. The list label does not wrap, so
// it shows exactly one entry per line, nine on each list page's side.
QString listText(const std::vector<const char *> &entries) {
    QStringList lines;
    for (const char *e : entries)
        lines.append(text(e));
    return lines.join(QStringLiteral("\r\n"));
}

// An unknown page gives an empty list. A page without a frame gives its body texts. Otherwise it
// gives one line per frame column, the heading followed by its formulas, then one line per frame
// note.
QStringList formulaLines(const QString &page) {
    const auto found = std::find_if(pages().begin(), pages().end(), [&page](const Page &p) {
        return page == QLatin1String(p.name);
    });
    if (found == pages().end()) return {};
    QStringList lines;
    if (!found->frame) {
        for (const Text &t : found->texts)
            if (t.look == Look::Body) lines.append(text(t.text));
        return lines;
    }
    for (const Column &c : found->frame->columns) {
        // Formulas apart by a semicolon; a joining word ("oppure") stands between its two.
        QString line = text(c.heading);
        // Starting as if after a joining word puts a space, not a semicolon, between the heading
        // and the first formula.
        bool joined = true;
        for (const Formula &f : c.formulas) {
            if (f.joining)
                line += u' ' + text(f.text);
            else
                line += (joined ? QStringLiteral(" ") : QStringLiteral("; ")) + text(f.text);
            // Example, isosceles perimeter: "Perimetro: Somma dei lati oppure P = ( l x 2 ) + b".
            // Its inverse column gives "Formule inverse: l = ( P - b ) : 2; b = P - ( l x 2 )".
            joined = f.joining;
        }
        lines.append(line);
    }
    // Notes come after all columns as lines of their own, e.g. the polygon page's explanation of
    // n.l.
    for (const Text &note : found->frame->notes)
        lines.append(text(note.text));
    return lines;
}

} // namespace rules
