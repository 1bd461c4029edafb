#include "rulepages.h"

// The whole reference as data: what each page shows and where. Positions are twips.
namespace rules {

namespace {

using P = controls::Place;
constexpr Mark M = Mark::Measure;
constexpr Mark G = Mark::Angle;

// The three triangle pages give the same inverse formulas for the area.
const char *const heightFromArea = "h = ( A x 2 ) : b";
const char *const baseFromArea = "b = ( A x 2 ) : h";

std::vector<Page> makePages() {
    std::vector<Page> all;

    all.push_back(Page{
        "frmregole",
        "Regole",
        SubRow::None,
        {},
        {{"Label1", Look::Intro, P{360, 1320, 3855, 3495},
          "In questa sezione troverai le spiegazioni su ogni poligono, le formule per calcolare "
          "perimetri, aree, apotema, ecc... e le formule inverse. Clicca sui pulsanti qui sotto "
          "e buona navigazione!"}},
        {{"Picture1",
          "regole-bambina",
          P{4440, 1320, 3855, 3495},
          true,
          {},
          QT_TRANSLATE_NOOP("rules", "Una bambina al banco che disegna figure con riga e "
                                     "matita")}},
        std::nullopt,
        {},
        {},
        "cmdtriangoli",
    });

    all.push_back(Page{
        "frmregequilatero",
        "Triangolo equilatero",
        SubRow::Triangles,
        {"cmdtri", "cmdequilatero"},
        {{"Label1", Look::Body, P{3840, 1320, 4575, 1335},
          "Il triangolo equilatero è un poligono regolare: ha cioè tre lati e tre angoli uguali. "
          "I suoi angoli interni sono tutti di 60°."}},
        {{"Picture1",
          "regole-equilatero",
          P{840, 1080, 2175, 1935},
          false,
          {{"A", 170, 1760},
           {"B", 2005, 1760},
           {"C", 1088, 120},
           {"l", 520, 838, M},
           {"b", 1088, 1780, M},
           {"h", 1220, 1000, M}}}},
        Frame{3240,
              4080,
              {{240, "Perimetro:", {"P = l x 3"}},
               {1920, "Formule inverse:", {"l = P : 3"}},
               {4320, "Area:", {"A = ( b x h ) : 2"}},
               {6000, "Formule inverse:", {heightFromArea, baseFromArea}}}},
    });

    all.push_back(Page{
        "frmregisoscele",
        "Triangolo isoscele",
        SubRow::Triangles,
        {"cmdtri", "cmdisoscele"},
        {{"Label1", Look::Body, P{3840, 1320, 4575, 1335},
          "Il triangolo isoscele è un triangolo che ha due lati e due angoli uguali. Come in tutti "
          "i triangoli, la somma degli angoli interni è di 180°."}},
        {{"Picture1",
          "regole-isoscele",
          P{360, 1080, 3255, 1935},
          false,
          {{"A", 170, 1760},
           {"B", 3085, 1760},
           {"C", 1627, 180},
           {"l", 793, 800, M},
           {"b", 1627, 1780, M},
           {"h", 1730, 1050, M}}}},
        Frame{3240,
              4320,
              {{240, "Perimetro:", {"Somma dei lati", "oppure", "P = ( l x 2 ) + b"}},
               {2160, "Formule inverse:", {"l = ( P - b ) : 2", "b = P - ( l x 2 )"}},
               {4560, "Area:", {"A = ( b x h ) : 2"}},
               {6120, "Formule inverse:", {heightFromArea, baseFromArea}, 6240}}},
    });

    all.push_back(Page{
        "frmregscaleno",
        "Triangolo scaleno",
        SubRow::Triangles,
        {"cmdtri", "cmdscaleno"},
        {{"Label1", Look::Body, P{3840, 1320, 4575, 1335},
          "Il triangolo scaleno ha tutti e tre i lati e gli angoli diversi. Come in tutti i "
          "triangoli, la somma degli angoli interni è di 180°."}},
        {{"Picture1",
          "regole-scaleno",
          P{480, 1080, 2895, 1935},
          false,
          {{"A", 200, 1760},
           {"B", 2725, 1760},
           {"C", 720, 180},
           {"l", 335, 917, M},
           {"b", 1460, 1780, M},
           {"h", 820, 1050, M}}}},
        Frame{3240,
              3240,
              {{240, "Perimetro:", {"Somma dei lati"}},
               {3600, "Area:", {"A = ( b x h ) : 2"}},
               {5640, "Formule inverse:", {heightFromArea, baseFromArea}}}},
    });

    all.push_back(Page{
        "frmregangoli",
        "In base agli angoli",
        SubRow::Triangles,
        {"cmdtri", "cmdangoli"},
        {{"Label1", Look::Heading, P{240, 1200, 2415, 375}, "Acutangolo"},
         {"Label3", Look::Heading, P{2760, 1200, 2415, 375}, "Rettangolo"},
         {"Label4", Look::Heading, P{5280, 1200, 3135, 375}, "Ottusangolo"},
         {"Label5", Look::Body, P{240, 3720, 2415, 1215},
          "Ha tutti gli angoli interni minori di 90° (tre angoli acuti)."},
         {"Label6", Look::Body, P{2760, 3720, 2655, 1215},
          "Ha un angolo interno di 90° (angolo retto)."},
         {"Label7", Look::Body, P{5760, 3720, 2655, 1215},
          "Ha un angolo interno maggiore di 90° (angolo ottuso)."}},
        {{"Picture1",
          "regole-acutangolo",
          P{240, 1920, 2415, 1335},
          false,
          {{"<90°", 760, 1040, G}, {"<90°", 1650, 1040, G}, {"<90°", 1240, 640, G}}},
         {"Picture2", "regole-retto", P{2760, 1920, 2415, 1335}, false, {{"90°", 760, 820, G}}},
         {"Picture3",
          "regole-ottusangolo",
          P{5280, 1920, 3135, 1335},
          false,
          {{">90°", 1072, 891, G}}}},
        std::nullopt,
    });

    all.push_back(Page{
        "frmregquadrati",
        "Quadrati",
        SubRow::Quadrilaterals,
        {"cmdquad", "cmdquadrati"},
        {{"Label1", Look::Body, P{3840, 1320, 4575, 1335},
          "I quadrati sono quadrilateri parallelogrammi con quattro angoli uguali e retti e "
          "quattro lati uguali."}},
        {{"Picture1",
          "regole-quadrato",
          P{960, 1080, 2055, 1935},
          false,
          {{"A", 220, 1760}, {"B", 1835, 1760}, {"C", 1835, 175}, {"D", 220, 175}}}},
        Frame{3240,
              4320,
              {{240, "Perimetro:", {"P = l x 4"}},
               {2160, "Formule inverse:", {"l = P : 4"}},
               {4680, "Area:", {"A = l x l"}}}},
    });

    all.push_back(Page{
        "frmregrettangoli",
        "Rettangoli",
        SubRow::Quadrilaterals,
        {"cmdquad", "cmdrettangoli"},
        {{"Label1", Look::Body, P{3840, 1320, 4575, 1335},
          "I rettangoli sono quadrilateri parallelogrammi con quattro angoli uguali e retti, i "
          "lati "
          "opposti uguali e paralleli."}},
        {{"Picture1",
          "regole-rettangolo",
          P{360, 1200, 3135, 1815},
          false,
          {{"A", 280, 1610},
           {"B", 2855, 1610},
           {"C", 2855, 190},
           {"D", 280, 190},
           {"h", 250, 900, M},
           {"b", 1567, 1640, M}}}},
        Frame{3240,
              4320,
              {{240, "Perimetro:", {"Somma dei lati", "oppure", "P = ( b + h ) x 2"}},
               {2160, "Formule inverse:", {"h = ( P : 2 ) - b", "b = ( P : 2 ) - h"}},
               {4680, "Area:", {"A = b x h"}},
               {5880, "Formule inverse:", {"h = A : b", "b = A : h"}}}},
    });

    all.push_back(Page{
        "frmregparallelogrammi",
        "Parallelogrammi",
        SubRow::Quadrilaterals,
        {"cmdquad", "cmdparall"},
        {{"Label1", Look::Body, P{3840, 1320, 4575, 1695},
          "I parallelogrammi sono quadrilateri con i lati opposti uguali e paralleli. Hanno gli "
          "angoli opposti uguali: due acuti e due ottusi. I parallelogrammi sono detti anche "
          "romboidi"}},
        {{"Picture1",
          "regole-parallelogramma",
          P{240, 1320, 3375, 1455},
          false,
          {{"A", 170, 1280},
           {"B", 2545, 1280},
           {"C", 3205, 200},
           {"D", 860, 170},
           {"H", 960, 1290},
           {"l", 470, 595, M},
           {"b", 1700, 1290, M},
           {"h", 1060, 720, M}}}},
        Frame{3240,
              4320,
              {{240, "Perimetro:", {"Somma dei lati", "oppure", "P = ( b + l ) x 2"}},
               {2160, "Formule inverse:", {"l = ( P : 2 ) - b", "b = ( P : 2 ) - l"}},
               {4680, "Area:", {"A = b x h"}},
               {5880, "Formule inverse:", {"h = A : b", "b = A : h"}}}},
    });

    all.push_back(Page{
        "frmregrombi",
        "Rombi",
        SubRow::Quadrilaterals,
        {"cmdquad", "cmdrombi"},
        {{"Label1", Look::Body, P{3840, 1320, 4695, 1575},
          "I rombi sono quadrilateri parallelogrammi con quattro lati uguali. Hanno gli angoli "
          "opposti uguali: due acuti e due ottusi. Le due diagonali sono perpendicolari."}},
        {{"Picture1",
          "regole-rombo",
          P{240, 1200, 3375, 1695},
          false,
          {{"A", 250, 847},
           {"B", 1687, 150},
           {"C", 3125, 847},
           {"E", 1687, 1545},
           {"l", 973, 403, M},
           {"D", 1150, 750, M},
           {"d", 1780, 600, M}}}},
        Frame{3240,
              3960,
              {{240, "Perimetro:", {"P = l x 4"}},
               {1800, "Formule inverse:", {"l = P : 4"}},
               {4200, "Area:", {"A = ( D x d ) : 2"}},
               {6000, "Formule inverse:", {"D = ( A x 2 ) : d", "d = ( A x 2 ) : D"}}}},
    });

    all.push_back(Page{
        "frmregtrapezi",
        "Trapezi",
        SubRow::Quadrilaterals,
        {"cmdquad", "cmdtrapezi"},
        {{"Label1", Look::Body, P{3840, 1200, 4575, 1815},
          "I trapezi sono quadrilateri con due lati paralleli (basi). Ci sono tre tipi di trapezi: "
          "trapezio scaleno (tutti i lati diversi), trapezio isoscele (i due lati obliqui sono "
          "uguali) e trapezio rettangolo (ha un angolo retto)."}},
        {{"Picture1",
          "regole-trapezio",
          P{360, 1200, 3255, 1695},
          false,
          {{"D", 170, 1500},
           {"C", 3085, 1500},
           {"E", 400, 250},
           {"F", 1500, 250},
           {"B", 1627, 1540, M},
           {"b", 950, 220, M},
           {"h", 620, 870, M}}}},
        Frame{3240,
              2880,
              {{240, "Perimetro:", {"Somma dei lati"}},
               {3120, "Area:", {"A = [ ( B + b ) x h ] : 2"}},
               {5520,
                "Formule inverse:",
                {"h = ( A x 2 ) : ( B + b )", "( B + b ) = ( A x 2 ) : h"}}}},
    });

    all.push_back(Page{
        "frmregpol",
        "Poligoni regolari",
        SubRow::Polygons,
        {"cmdpol"},
        {{"Label1", Look::Body, P{3120, 1080, 5175, 1935},
          "Un poligono è quella parte di piano limitata da una linea spezzata chiusa (almeno tre "
          "segmenti). Un poligono è regolare quando ha tutti i lati e tutti gli angoli uguali. "
          "Sono "
          "regolari il triangolo equilatero, il quadrato , il pentagono ecc..."}},
        {{"Picture1",
          "regole-pentagono",
          P{600, 960, 2295, 2175},
          false,
          {{"A", 1147, 110},
           {"B", 2124, 830},
           {"C", 1760, 1990},
           {"D", 534, 1990},
           {"E", 170, 830},
           {"l", 612, 392, M},
           {"a", 1240, 1500, M}}}},
        Frame{3240,
              3960,
              {{240, "Perimetro:", {"P = l x n.l."}},
               {1800, "Formule inverse:", {"l = P : n.l."}},
               {4200, "Area:", {"A = ( P x a ) : 2"}},
               {5880, "Formule inverse:", {"a = ( A x 2 ) : P", "P = ( A x 2 ) : a"}}},
              480,
              {840, 1200},
              {840, 1080, 1320},
              {{"Label5", Look::Formula, P{240, 1200, 1815, 375}, "(n.l.=numero lati)"}}},
    });

    all.push_back(Page{
        "frmregnomi",
        "I nomi dei poligoni regolari",
        SubRow::Polygons,
        {"cmdnomi"},
        {{"lbllista1", Look::List, P{840, 1080, 3255, 3975}, ""},
         {"lbllista2", Look::List, P{4680, 1080, 3255, 3975}, ""}},
        {},
        std::nullopt,
        {"3 lati = Triangolo", "4 lati = Quadrato", "5 lati = Pentagono", "6 lati = Esagono",
         "7 lati = Ettagono", "8 lati = Ottagono", "9 lati = Ennagono", "10 lati = Decagono",
         "11 lati = Endecagono"},
        {"12 lati = Dodecagono", "13 lati = Tridecagono", "14 lati = Tetradecagono",
         "15 lati = Pentadecagono", "16 lati = Esadecagono", "17 lati = Ettadecagono",
         "18 lati = Ottadecagono", "19 lati = Ennadecagono", "20 lati = Icosagono"},
    });

    all.push_back(Page{
        "frmregapotema",
        "Apotema",
        SubRow::Polygons,
        {"cmdapotema"},
        {{"Label1", Look::Body, P{4560, 1200, 3615, 3615},
          "L'apotema è un segmento che parte dal centro del cerchio inscritto al poligono regolare "
          "e cade perpendicolarmente sul punto medio di ciascun lato. Ci sono tanti apotemi quanti "
          "sono i lati del poligono regolare."}},
        {{"Picture1",
          "regole-esagono",
          P{360, 1200, 3615, 3615},
          false,
          {{"l", 1807, 610, M}, {"a", 1900, 2500, M}}}},
        std::nullopt,
    });

    all.push_back(Page{
        "frmregfissi",
        "I numeri fissi",
        SubRow::Polygons,
        {"cmdfissi"},
        {{"Label1", Look::Body, P{240, 1080, 1815, 3975},
          "Il numero fisso è il risultato della divisione (rapporto) tra la misura dell'apotema e "
          "quella di ogni lato del poligono regolare."},
         {"lbllista1", Look::List, P{2160, 1080, 3135, 3975}, ""},
         {"lbllista2", Look::List, P{5400, 1080, 3015, 3975}, ""}},
        {},
        std::nullopt,
        // Fixed texts as published, not recomputed: some differ from 1 / (2 tan(180°/n)).
        {"Triangolo: 0,288", "Quadrato: 0,5", "Pentagono: 0,688", "Esagono: 0,866",
         "Ettagono: 1,038", "Ottagono: 1,207", "Ennagono: 1,372", "Decagono: 1,539",
         "Endecagono: 1,703"},
        {"Dodecagono: 1,863", "Tridecagono: 2,029", "Tetradecagono: 2,19", "Pentadecagono: 2,35",
         "Esadecagono: 2,516", "Ettadecagono: 2,678", "Ottadecagono: 2,841", "Ennadecagono: 2,995",
         "Icosagono: 3,16"},
    });

    all.push_back(Page{
        "frmregcer",
        "Cerchi",
        SubRow::None,
        {"cmdcer"},
        {{"Label1", Look::Body, P{2640, 960, 5775, 2415},
          "Il cerchio è equivalente ad un poligono con un numero infinito di lati, o più "
          "precisamente con tanti lati quanti sono i punti della circonferenza. Perciò la "
          "circonferenza corrisponde al perimetro e il raggio corrisponde all'apotema. Il raggio è "
          "quel segmento che parte dal centro e cade in un qualsiasi punto della circonferenza. Il "
          "diametro è il doppio del raggio."}},
        {{"Picture1",
          "regole-cerchio",
          P{240, 1080, 2295, 2175},
          false,
          {{"d", 1600, 780, M}, {"r", 1240, 1600, M}}}},
        Frame{3360,
              4320,
              {{240, "Circonferenza:", {"C = r x 2 x 3,14", "C = r x 6,28", "C = d x 3,14"}},
               {2160, "Formule inverse:", {"r = ( C : 2 ) : 3,14", "r = C : 6,28", "d = C : 3,14"}},
               {4560, "Area:", {"A = r x r x 3,14", "A = ( C x r ) : 2"}},
               {6120, "Formule inverse:", {"C = ( A x 2 ) : r", "r = ( A x 2 ) : C"}, 6240}},
              360,
              {720, 1080},
              {720, 1080, 1440}},
    });
    return all;
}

} // namespace

const std::vector<Page> &pages() {
    static const std::vector<Page> table = makePages();
    return table;
}

QStringList pageNames() {
    QStringList names;
    for (const Page &p : pages())
        names.append(QString::fromLatin1(p.name));
    return names;
}

QString listText(const std::vector<const char *> &entries) {
    QStringList lines;
    for (const char *e : entries)
        lines.append(QString::fromUtf8(e));
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace rules
