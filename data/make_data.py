#!/usr/bin/env python3
"""Writes the shipped lesson files Zestaw, opis.txt and zadania.txt.

The program reads and writes them in Windows-1250 with CR LF line ends, so they
are kept here as UTF-8 text and converted; a character the code page lacks
stops the script instead of turning into "?".

Half-lives are NUBASE2020 values (F.G. Kondev et al., Chinese Physics C 45
(2021) 030001), converted into the one time unit of each entry with
1 y = 365.2422 d, and rounded to the digits the table gives.

Run from anywhere: python3 data/make_data.py
"""

import math
import pathlib
import re

HERE = pathlib.Path(__file__).resolve().parent

SECONDS = {
    "ns": 1e-9,
    "us": 1e-6,
    "ms": 1e-3,
    "s": 1.0,
    "m": 60.0,
    "h": 3600.0,
    "d": 86400.0,
    "y": 365.2422 * 86400.0,
    "ky": 1e3 * 365.2422 * 86400.0,
    "My": 1e6 * 365.2422 * 86400.0,
    "Gy": 1e9 * 365.2422 * 86400.0,
}

# Catalogue unit token -> NUBASE unit.
UNITS = {"s": "s", "min.": "m", "godz.": "h", "dni": "d", "lat": "y"}

# NUBASE2020 half-lives: (value as printed in the table, its unit).
NUBASE = {
    "U238": ("4.463", "Gy"),
    "Th234": ("24.107", "d"),
    "Pa234m": ("1.159", "m"),
    "U234": ("245.5", "ky"),
    "Th230": ("75.4", "ky"),
    "Ra226": ("1.600", "ky"),
    "Rn222": ("3.8215", "d"),
    "Po218": ("3.097", "m"),
    "Pb214": ("27.06", "m"),
    "Bi214": ("19.9", "m"),
    "Po214": ("163.47", "us"),
    "Pb210": ("22.20", "y"),
    "Bi210": ("5.012", "d"),
    "Po210": ("138.376", "d"),
    "Th232": ("14.0", "Gy"),
    "Ra228": ("5.75", "y"),
    "Ac228": ("6.15", "h"),
    "Th228": ("1.9125", "y"),
    "Ra224": ("3.6316", "d"),
    "Rn220": ("55.6", "s"),
    "Po216": ("144.0", "ms"),
    "Pb212": ("10.627", "h"),
    "Bi212": ("60.55", "m"),
    "Po212": ("294.4", "ns"),
    "U235": ("704", "My"),
    "Th231": ("25.52", "h"),
    "Pa231": ("32.65", "ky"),
    "Ac227": ("21.772", "y"),
    "Th227": ("18.693", "d"),
    "Ra223": ("11.4352", "d"),
    "Rn219": ("3.96", "s"),
    "Po215": ("1.781", "ms"),
    "Pb211": ("36.1628", "m"),
    "Bi211": ("2.14", "m"),
    "Tl207": ("4.77", "m"),
}

NAMES = {
    "U": "Uran",
    "Pa": "Protaktyn",
    "Th": "Tor",
    "Ac": "Aktyn",
    "Ra": "Rad",
    "Rn": "Radon",
    "Po": "Polon",
    "Bi": "Bizmut",
    "Pb": "Ołów",
    "Tl": "Tal",
}

# The line the program writes itself when Zestaw is missing, with the older
# rounded values of the school tables; it stays first.
DEFAULT_LINE = "Polon Po218 Ołów Pb214 Bizmut Bi214 Dalsze min. 3.05 26.8 19.7"

# Three-member linear segments of the natural series, each in one unit.
# Where a member branches, the segment follows the main branch.
CHAINS = [
    # radon-222 daughters (uranium-238 series)
    (("Po218", "Pb214", "Bi214"), "min."),
    (("Rn222", "Po218", "Pb214"), "min."),
    (("Pb214", "Bi214", "Po214"), "min."),
    (("Pb210", "Bi210", "Po210"), "dni"),
    (("Ra226", "Rn222", "Po218"), "dni"),
    (("U238", "Th234", "Pa234m"), "lat"),
    (("U234", "Th230", "Ra226"), "lat"),
    # radon-220 (thoron) and the thorium-232 series
    (("Rn220", "Po216", "Pb212"), "s"),
    (("Pb212", "Bi212", "Po212"), "godz."),
    (("Ra224", "Rn220", "Po216"), "s"),
    (("Th232", "Ra228", "Ac228"), "lat"),
    (("Ra228", "Ac228", "Th228"), "dni"),
    # radon-219 and the actinium (uranium-235) series
    (("Rn219", "Po215", "Pb211"), "s"),
    (("Pb211", "Bi211", "Tl207"), "min."),
    (("U235", "Th231", "Pa231"), "lat"),
    (("Ac227", "Th227", "Ra223"), "dni"),
]


def significant_digits(printed):
    digits = printed.replace(".", "").lstrip("0")
    return max(1, len(digits))


def half_life_text(symbol, unit):
    printed, nubase_unit = NUBASE[symbol]
    value = float(printed) * SECONDS[nubase_unit] / SECONDS[UNITS[unit]]
    digits = significant_digits(printed)
    if 1e-3 <= value < 1e5:
        decimals = max(0, digits - 1 - math.floor(math.log10(value)))
        return f"{value:.{decimals}f}"
    mantissa, exponent = f"{value:.{digits - 1}e}".split("e")
    return f"{mantissa}E{int(exponent)}"


def element_name(symbol):
    return NAMES[re.match(r"[A-Z][a-z]?", symbol).group()]


def chain_line(members, unit):
    words = []
    for symbol in members:
        words += [element_name(symbol), symbol]
    words += ["Dalsze", unit] + [half_life_text(s, unit) for s in members]
    return " ".join(words)


OPIS = """\
KALVOR – program symulujący rozpad promieniotwórczy

1. Co pokazuje program

Kalvor symuluje rozpad promieniotwórczy w szeregu trzech kolejnych nuklidów: jądra macierzystego, jego produktu rozpadu (pierwszego jądra pochodnego) i produktu następnego rozpadu (drugiego jądra pochodnego). Próbka liczy 3400 atomów. Atomy, które przeszły już przez wszystkie trzy człony, program liczy razem jako „Dalsze”; ta grupa się nie rozpada.

Obok siebie widać trzy obrazy tego samego zjawiska: siatkę atomów, liczby atomów każdego rodzaju i wykres tych liczb w funkcji czasu.

2. Prawo rozpadu i okres półrozpadu

Rozpad pojedynczego jądra jest zjawiskiem przypadkowym: nie da się przewidzieć, kiedy rozpadnie się wybrany atom. Można natomiast podać prawdopodobieństwo, że rozpadnie się w danym czasie, i jest ono takie samo dla każdego jądra danego rodzaju, niezależnie od tego, jak długo ono już istnieje. Dlatego w dużej próbce liczba jąder, które jeszcze się nie rozpadły, maleje wykładniczo:

    N(t) = N0 · exp(-lambda · t)

gdzie N0 to liczba jąder na początku, lambda – stała rozpadu, a t – czas.

Okres półrozpadu T to czas, po którym rozpada się połowa jąder obecnych w próbce. Stała rozpadu i okres półrozpadu są związane wzorem

    lambda = ln 2 / T = 0,693 / T.

Po jednym okresie półrozpadu zostaje połowa jąder, po dwóch – jedna czwarta, po trzech – jedna ósma. Z 3400 atomów po czasie 3T powinno zostać około 425.

Prawo rozpadu podaje jednak tylko wartość oczekiwaną. Ile jąder przetrwa naprawdę, jest sprawą przypadku: każde jądro przetrwa czas t z prawdopodobieństwem p = exp(-lambda · t), niezależnie od innych, więc liczba jąder, które przetrwały, waha się wokół N0 · p, a jej typowe odchylenie wynosi pierwiastek z N0 · p · (1 - p), czyli jest rzędu pierwiastka z N. Dla 3400 atomów po czasie T jest to około 29 atomów, a po czasie 3T około 19 atomów. Takie wahania pokazuje program z zaznaczonym „Rozpad losowy” (rozdział 6).

3. Szereg promieniotwórczy

Jądro powstałe w rozpadzie często samo jest promieniotwórcze. Tak powstają naturalne szeregi promieniotwórcze: uranowo-radowy (od uranu U238), torowy (od toru Th232) i uranowo-aktynowy (od uranu U235). Każdy z nich kończy się trwałym izotopem ołowiu. Program pokazuje trzy kolejne człony takiego szeregu.

Liczba atomów jądra pochodnego najpierw rośnie, bo przybywa ich z rozpadu jądra macierzystego, potem osiąga maksimum i maleje, gdy jąder macierzystych jest coraz mniej. Jeżeli jądro pochodne żyje znacznie krócej niż macierzyste, po pewnym czasie ustala się równowaga promieniotwórcza: stosunek liczby jąder pochodnych do macierzystych przestaje się zmieniać i wynosi w przybliżeniu T2 / (T1 - T2), gdzie T1 i T2 to okresy półrozpadu jądra macierzystego i pochodnego.

Niektóre jądra rozpadają się na dwa sposoby (mówimy o rozgałęzieniu szeregu). Na przykład bizmut Bi212 w 64% przemienia się w polon Po212, a w 36% w tal Tl208. Program prowadzi każdy szereg jedną drogą – główną gałęzią.

4. Jak prowadzić symulację

Menu „Zestawy” pokazuje listę szeregów zapisanych w pliku Zestaw. Szereg wybiera się dwukrotnym kliknięciem. Po prawej stronie okna pojawiają się wtedy nazwy nuklidów z ich okresami półrozpadu, a obok liczby atomów każdego rodzaju i ich udział w próbce w procentach. Kolor napisu jest kolorem atomów danego rodzaju na siatce i na wykresie.

Menu „Symulacja” (i menu pod prawym przyciskiem myszy) zawiera polecenia:
- „Start” – rozpoczyna symulację od początku, z próbką samych jąder macierzystych,
- „Stop” – zatrzymuje symulację,
- „Dalej” – wznawia zatrzymaną symulację,
- „Koniec” – kończy symulację i wraca do ekranu tytułowego, skąd można wybrać inny szereg,
- „Typ wykresu” – skala i wygląd wykresu (rozdział 7),
- „Regresja liniowa” – prosta dopasowana do krzywej jądra macierzystego (rozdział 8),
- „Rozpad losowy” – wybór modelu rozpadu (rozdział 6),
- „Seria pomiarów...” – wiele przebiegów „Rozpadu losowego” naraz, z rozrzutem wyników (rozdział 13),
- „Zapisz wyniki...” i „Zapisz obraz...” – zapis przebiegu dla arkusza kalkulacyjnego i obrazka ekranu (rozdział 10).

Symulacja postępuje krokami, jeden krok co 0,3 sekundy. Suwak „Krok symulacji” ustala długość kroku: w położeniu 1 krzywe przesuwają się w każdym kroku o jeden piksel, w położeniu 10 – o dziesięć. Podpowiedź suwaka (po zatrzymaniu nad nim myszy) podaje długość kroku w jednostkach czasu szeregu. Licznik „Czas symulacji” pokazuje czas, jaki upłynął w próbce.

Symulacja zatrzymuje się sama, gdy czas przekroczy trzy okresy półrozpadu jądra macierzystego. „Dalej” podwaja wtedy zakres osi czasu i prowadzi symulację dalej; dotychczasowe krzywe zajmują odtąd lewą połowę wykresu.

5. Siatka atomów

Lewą część okna zajmuje siatka 50 kolumn po 68 kwadratów – każdy kwadrat to jeden atom próbki:
- niebieski – jądro macierzyste,
- czerwony – pierwsze jądro pochodne,
- zielony – drugie jądro pochodne,
- żółty – „Dalsze”, czyli atomy, które przeszły cały pokazany szereg.

To, które atomy się rozpadają, zawsze rozstrzyga los, dlatego wzór na siatce jest w każdym przebiegu inny. Ile atomów rozpada się w jednym kroku, zależy od wybranego modelu rozpadu (rozdział 6).

6. Dwa modele rozpadu

Program ma dwa modele rozpadu. Wybiera się je pozycją „Rozpad losowy” w menu „Symulacja”; po uruchomieniu programu nie jest ona zaznaczona. Pozycję można przełączać także w czasie symulacji – zmiana działa od następnego kroku – a wybór obowiązuje do zamknięcia programu.

Model podstawowy („Rozpad losowy” nie zaznaczony). W każdym kroku program oblicza z prawa rozpadu, ile atomów każdego rodzaju powinno się rozpaść w czasie tego kroku, N · (1 - exp(-lambda · t)) zaokrąglone do całości, i losuje tylko, które to będą. Sama liczba rozpadów nie jest więc losowa, a liczby atomów wychodzą w każdym przebiegu prawie takie same: w pierwszym szeregu przy suwaku w położeniu 1 po trzech okresach półrozpadu zostaje 425 atomów polonu, z różnicami między przebiegami o jeden, dwa atomy. Od prawa rozpadu liczby odchodzą z innych powodów niż przypadek:
- długość kroku: atomy do rozpadu program losuje spośród tylu, ile było na początku kroku, a losowanie, które trafi w atom już rozpadnięty, przepada, więc przy długim kroku rozpada się ich za mało. Przy suwaku w położeniu 10 symulacja pierwszego szeregu zatrzymuje się po 9,41 min z 426 atomami polonu, choć prawo rozpadu daje w tej chwili 401;
- zaokrąglenie: liczba rozpadów w kroku jest liczbą całkowitą. Gdy z prawa wychodzi na przykład 1,7 rozpadu, rozpadają się 2 atomy, a gdy 1,3 – tylko jeden. Dlatego w pierwszym szeregu maksimum czerwonej krzywej ołowiu Pb214 wychodzi niższe niż w teorii, a krzywa polonu przy małej liczbie atomów opada za wolno;
- małe liczby atomów: gdy z prawa wychodzi mniej niż pół rozpadu, program nie rozpada żadnego atomu, tylko dolicza czas kroku do następnego, aż z prawa wyjdzie ponad pół rozpadu, i wtedy rozpada cały atom – za wcześnie. Dlatego za szybko przybywa atomów „Dalsze”: w pierwszym szeregu po trzech okresach półrozpadu jest ich 84, a prawo rozpadu daje 49.

„Rozpad losowy” (pozycja zaznaczona). Każdy atom ma własny czas rozpadu, losowany z rozkładu wykładniczego ze stałą lambda = 0,693 / T swojego rodzaju w chwili, w której staje się atomem tego rodzaju (przy „Start” albo gdy powstaje z rozpadu). W każdym kroku przemieniają się atomy, których czas rozpadu już minął; atom może w jednym kroku przejść kilka ogniw szeregu, każde w swojej chwili. Tak rozpadają się jądra w przyrodzie: liczba rozpadów jest losowa, a liczby atomów wahają się wokół prawa rozpadu o wielkość rzędu pierwiastka z N (rozdział 2). Wynik nie zależy od długości kroku: suwak zmienia tylko, jak często program pokazuje stan próbki.

7. Wykres i jego skale

Wykres pokazuje liczbę atomów każdego rodzaju w funkcji czasu, w tych samych kolorach co siatka. Menu „Typ wykresu” pozwala wybrać skalę osi pionowej i sposób rysowania:
- „Liniowy” – oś pionowa to liczba atomów N(t), od 0 do 3400. Krzywa jądra macierzystego jest wykładnicza: w każdym odcinku czasu równym T spada o połowę.
- „Logarytmiczny” – oś pionowa to ln N(t), logarytm naturalny liczby atomów (od 0 do ln 3400 = 8,13). Zależność wykładnicza staje się na tej skali linią prostą: ln N(t) = ln N0 - lambda · t. Im szybszy rozpad, tym bardziej stroma prosta.
- „Linia” albo „Punkty” – krzywe rysowane odcinkami albo pojedynczymi punktami.
- „Krzywe teoretyczne” – obok krzywych symulacji rysuje cienką przerywaną linią, w tych samych kolorach, liczby atomów każdego rodzaju przewidywane przez prawo rozpadu dla całego szeregu (3400 jąder macierzystych na początku, lambda = 0,693 / T), na całej osi czasu. Na skali logarytmicznej wartości poniżej jednego atomu nie są rysowane.
- „Podziałka” – dodaje na osiach kreski i liczby: na osi czasu w jednostkach szeregu, na osi pionowej liczby atomów (na skali liniowej od 0 do 3400, na logarytmicznej 1, 10, 100 i 1000).

Na skali logarytmicznej jeden atom i zero atomów leżą na tym samym poziomie (ln 1 = 0), a krzywa małej liczby atomów jest wyraźnie postrzępiona.

Z podziałki można odczytać okres półrozpadu. Na skali logarytmicznej kolejne poziomy 1000 i 100 dzieli dziesięciokrotny spadek liczby atomów, na który potrzeba czasu ln 10 / lambda = 3,32 T. Wystarczy więc odczytać, kiedy krzywa jądra macierzystego przecina oba poziomy, i różnicę czasów podzielić przez 3,32.

8. Regresja liniowa i znaczenie nachylenia

Po zaznaczeniu „Regresja liniowa” program dopasowuje metodą najmniejszych kwadratów prostą do krzywej jądra macierzystego i rysuje ją na wykresie. Podaje też wzór prostej, jej nachylenie a, wyraz wolny b i współczynnik korelacji („Korel.”). Wartości są liczone od nowa w każdym kroku.

Na skali liniowej dopasowujemy prostą N(t) = a · t + b do krzywej wykładniczej. Jest to tylko przybliżenie: korelacja wyraźnie odbiega od -1, tym bardziej, im dłużej trwa symulacja.

Na skali logarytmicznej dopasowujemy prostą ln N(t) = a · t + b. Punkty leżą prawie dokładnie na prostej, a korelacja jest bliska -1. Nachylenie jest wtedy równe minus stałej rozpadu:

    a = -lambda = -0,693 / T,   czyli   T = -0,693 / a,

a wyraz wolny b jest bliski ln 3400 = 8,13. Mierząc nachylenie, mierzymy więc okres półrozpadu. Nachylenie ma jednostkę odwrotności czasu szeregu (na przykład 1/min).

Gdy jąder macierzystych zostaje już tylko kilka, punkty na skali logarytmicznej rozrzucają się, a brak atomów program liczy jak ln N = 0. Dopasowanie jest wtedy gorsze; najlepiej odczytywać je, zanim liczba jąder macierzystych spadnie do kilkudziesięciu.

9. Plik wyników Wynik.dat

Za każdym razem, gdy symulacja zatrzyma się sama po przekroczeniu czasu końcowego, program zapisuje plik Wynik.dat w swoim katalogu. Każdy wiersz zawiera czas i liczbę jąder macierzystych w tej chwili, od czasu 0 do ostatniego kroku. Liczby mają przecinek dziesiętny i są oddzielone spacjami, więc plik można wczytać do arkusza kalkulacyjnego, narysować własny wykres albo samodzielnie policzyć regresję. Plik jest zastępowany nowym przy każdym kolejnym zatrzymaniu.

10. Zapis wyników i obrazu

„Zapisz wyniki...” w menu „Symulacja” (dostępne, gdy symulacja wykonała co najmniej jeden krok) zapisuje cały dotychczasowy przebieg do pliku dla arkusza kalkulacyjnego; okno zapisu proponuje nazwę Wyniki.csv. Pierwszy wiersz zawiera nagłówki: czas z jednostką, cztery rodzaje atomów i te same cztery z dopiskiem „(teoria)”. Każdy następny wiersz to stan próbki po kolejnym kroku, od czasu 0: czas, cztery liczby atomów z symulacji i cztery liczby przewidywane przez prawo rozpadu, z trzema miejscami po przecinku. Pola rozdziela średnik, a liczby mają przecinek dziesiętny, więc arkusz ustawiony na język polski otwiera plik od razu.

„Zapisz obraz...” zapisuje jako obrazek PNG to, co widać na ekranie symulacji: siatkę, napisy i wykres; okno zapisu proponuje nazwę Kalvor.png. Obrazek można wkleić do sprawozdania albo karty pracy.

Symulacja nie przerywa się, gdy okno zapisu jest otwarte.

11. Okno opisu i zadań

Polecenia „Opis” i „Zadania” otwierają ten opis albo zestaw zadań w osobnym oknie, które może być otwarte obok działającej symulacji. Tekst można poprawiać i uzupełniać. Przy zamykaniu zmienionego tekstu program pyta „Zaszły zmiany, zapisać?”; odpowiedź „Yes” zapisuje tekst do pliku, z którego pochodzi (opis.txt albo zadania.txt).

12. Plik Zestaw – własne szeregi

Szeregi są zapisane w pliku tekstowym Zestaw, po jednym w wierszu. Wiersz zawiera jedenaście słów oddzielonych pojedynczymi spacjami: nazwę i symbol jądra macierzystego, nazwę i symbol pierwszego jądra pochodnego, nazwę i symbol drugiego jądra pochodnego, słowo Dalsze, jednostkę czasu oraz trzy okresy półrozpadu w tej jednostce, z kropką jako znakiem dziesiętnym. Na przykład:

    Polon Po218 Ołów Pb214 Bizmut Bi214 Dalsze min. 3.05 26.8 19.7

Bardzo duże i bardzo małe liczby można zapisać z wykładnikiem, na przykład 8.178E-11 (czyli 8,178 · 10 do potęgi -11). Dołączone szeregi korzystają z jednostek s, min., godz., dni i lat. Ich okresy półrozpadu pochodzą z tablicy NUBASE2020 (F.G. Kondev i inni, Chinese Physics C 45, 2021); pierwszy wiersz zawiera starsze, zaokrąglone wartości z dawnych tablic szkolnych. Nowy wiersz dopisany do pliku pojawi się na liście po ponownym uruchomieniu programu.

13. Seria pomiarów

Jeden przebieg „Rozpadu losowego” pokazuje tylko jeden z wielu możliwych wyników. Polecenie „Symulacja” – „Seria pomiarów...” (dostępne, gdy wybrano szereg) otwiera osobne okno, w którym program w kilka sekund powtarza wiele takich przebiegów: z tym samym szeregiem, tą samą długością kroku i tym samym czasem końcowym co w oknie głównym w chwili rozpoczęcia serii, za każdym razem od 3400 jąder macierzystych aż do czasu końcowego. Okno główne działa w tym czasie dalej.

W oknie ustawia się liczbę przebiegów (od 2 do 10000, na początku 100), chwilę odczytu (w jednostce szeregu, na początku czas końcowy) i rodzaj jąder (na początku jądro macierzyste). „Start serii” albo klawisz Enter uruchamia serię, pasek pokazuje postęp, a „Przerwij” przerywa ją bez wyników. Okno pokazuje też ziarno serii: liczbę, z której program losuje wszystkie przebiegi. Wpisane z powrotem w pole „Ziarno serii” powtarza dokładnie tę samą serię; puste pole oznacza nowe ziarno losowe.

Okno pokazuje trzy obrazy, w skali wybranej w oknie głównym:
- pasmo: średnią z serii liczbę jąder każdego rodzaju w każdej chwili i pasmo jednego odchylenia standardowego wokół niej, a na nim przerywaną krzywą prawa rozpadu (tę samą co „Krzywe teoretyczne”) i kropkowaną pionową linię w chwili odczytu;
- histogram liczby wybranych jąder w chwili odczytu: w ilu przebiegach wypadła ona w kolejnych przedziałach, a na nim punkty rozkładu dwumianowego – ile przebiegów w każdym przedziale przewiduje teoria. Obok: średnia i odchylenie standardowe serii, 3400 p i pierwiastek z 3400 p (1 - p) z prawa rozpadu oraz udział przebiegów w granicach jednego i dwóch odchyleń od prawa;
- histogram okresu półrozpadu zmierzonego w każdym przebiegu z prostej dopasowanej do ln N jądra macierzystego (jak przy „Regresja liniowa”, T = -0,693 / a), z kropkowaną linią w miejscu okresu szeregu, a obok średnia i odchylenie standardowe tych okresów.

Rozkład dwumianowy. Każde z 3400 jąder przetrwa czas t z prawdopodobieństwem p, niezależnie od innych, więc liczba jąder, które przetrwały, ma rozkład dwumianowy: średnio 3400 p, z odchyleniem standardowym równym pierwiastkowi z 3400 p (1 - p). W pierwszym szeregu prawo rozpadu daje po czasie T średnio 1700,3 jądra polonu z odchyleniem 29,2, po czasie 2T średnio 850,3 z odchyleniem 25,3, a po czasie 3T średnio 425,2 z odchyleniem 19,3.

Pierwiastek z N. Odchylenie jest bliskie pierwiastkowi z liczby jąder (dokładniej z N · (1 - p)). Gdy jąder ubywa, wahania liczone w atomach maleją, ale rosną w stosunku do liczby jąder: w pierwszym szeregu wynoszą 1,7 % po czasie T, 3,0 % po czasie 2T i 4,5 % po czasie 3T. Dlatego małe próbki dają wyniki mniej pewne niż duże.

Reguła 68 %. W granicach jednego odchylenia standardowego od średniej leży około 68 % wyników, a w granicach dwóch odchyleń około 95 %. Dla 3400 jąder rozkład dwumianowy daje w granicach jednego odchylenia 68,0 % przebiegów po czasie T i 68,8 % po czasie 3T, a w granicach dwóch odchyleń 95,5 % po czasie T; liczby jąder są całkowite, więc udziały trochę odbiegają od 68,3 % i 95,4 % rozkładu normalnego. Seria 1000 przebiegów pokazuje te udziały z dokładnością do około półtora punktu procentowego.

Okres półrozpadu z jednego przebiegu. Prosta dopasowana do jednego przebiegu daje okres trochę inny niż okres szeregu, bo przebieg jest jednym z wielu możliwych. W pierwszym szeregu przy suwaku w położeniu 1 seria daje okresy średnio 3,05 min z odchyleniem około 0,07 min między przebiegami. Pod pasmem okno podaje też okres zmierzony w bieżącym przebiegu okna głównego razem z jego niepewnością wyliczoną z niepewności nachylenia prostej (T ± dT). Ta niepewność wynosi około 0,003 min, jest więc ponad dziesięć razy mniejsza niż rzeczywisty rozrzut w serii. Wzór na niepewność nachylenia zakłada, że punkty odchylają się od prostej niezależnie od siebie, a kolejne punkty jednego przebiegu to te same atomy: przypadkowe odchylenie, które raz powstało, trwa do końca przebiegu. Prawdziwą niepewność pomiaru pokazuje dopiero jego powtórzenie.

„Zapisz serię...” zapisuje serię do pliku dla arkusza kalkulacyjnego (okno zapisu proponuje nazwę Seria.csv), po jednym wierszu na przebieg: numer przebiegu, jego ziarno, cztery liczby jąder w chwili odczytu oraz a, b i współczynnik korelacji prostej dopasowanej do ln N i zmierzony okres T. „Zapisz obraz...” zapisuje obraz okna jako PNG (proponowana nazwa Seria.png). Okno obsługuje się także samą klawiaturą: Tab przechodzi między polami, Enter uruchamia serię, a Escape zamyka okno.
"""

ZADANIA = """\
KALVOR – zadania

Wyniki zapisuj w zeszycie razem z jednostkami. Wszystkie szeregi wybiera się z menu „Zestawy” dwukrotnym kliknięciem, a symulację uruchamia się poleceniem „Symulacja” – „Start”. Liczby w programie mają przecinek dziesiętny. Jeżeli zadanie nie mówi inaczej, suwak „Krok symulacji” jest w położeniu 1, a pozycja „Rozpad losowy” nie jest zaznaczona.

Zadanie 1. Okres półrozpadu odczytany z wykresu

Wybierz pierwszy szereg z listy (Polon Po218 – Ołów Pb214 – Bizmut Bi214) i ustaw skalę „Liniowy”. Uruchom symulację i obserwuj liczbę atomów polonu (niebieską).
a) Zatrzymaj symulację („Stop”), gdy liczba atomów polonu spadnie do około 1700, czyli do połowy. Odczytaj czas symulacji i wznów ją („Dalej”).
b) Zatrzymaj ją ponownie przy około 850 atomach i odczytaj czas.
c) Ile czasu minęło od 3400 do 1700 atomów, a ile od 1700 do 850? Porównaj oba wyniki z okresem półrozpadu polonu podanym obok jego nazwy.
d) Ile atomów polonu zostało, gdy symulacja zatrzymała się sama po trzech okresach półrozpadu? Porównaj z liczbą 3400 / 8 = 425.
e) Dlaczego odczytane wartości nie są dokładnie równe okresowi półrozpadu?

Zadanie 2. Skala logarytmiczna i nachylenie prostej

Ustaw skalę „Logarytmiczny” i zaznacz „Regresja liniowa”. Uruchom pierwszy szereg od początku („Start”) i poczekaj, aż symulacja zatrzyma się sama.
a) Opisz kształt niebieskiej krzywej na tej skali.
b) Zapisz nachylenie a, wyraz wolny b i współczynnik korelacji.
c) Oblicz 0,693 / T dla okresu półrozpadu polonu i porównaj z wartością a. Jaki znak ma a i dlaczego?
d) Oblicz okres półrozpadu z nachylenia: T = -0,693 / a. O ile procent różni się od wartości z tablicy?
e) Porównaj b z ln 3400. Co oznacza wyraz wolny?

Zadanie 3. Ta sama regresja na skali liniowej

Przełącz skalę na „Liniowy” (regresja pozostaje zaznaczona) i porównaj nowe wartości a oraz współczynnik korelacji z wynikami zadania 2. Na której skali prosta lepiej opisuje punkty? Uzasadnij odpowiedź prawem rozpadu.

Zadanie 4. Kiedy jądra pochodnego jest najwięcej?

W pierwszym szeregu obserwuj liczbę atomów ołowiu Pb214 (czerwoną).
a) Zatrzymuj symulację w pobliżu maksimum czerwonej krzywej i znajdź chwilę, w której atomów ołowiu jest najwięcej. Zapisz ten czas i liczbę atomów. Maksimum wypada po samoczynnym zatrzymaniu: wznów wtedy symulację („Dalej”).
b) Dla szeregu dwóch jąder teoria podaje czas maksimum t = ln(lambda2 / lambda1) / (lambda2 - lambda1), gdzie lambda1 = 0,693 / T1 i lambda2 = 0,693 / T2. Oblicz go i porównaj z odczytem.
c) Zaznacz „Typ wykresu” – „Krzywe teoretyczne” i porównaj czerwoną krzywą symulacji z jej krzywą teoretyczną. Powtórz pomiar z zaznaczonym „Rozpad losowy”. W którym modelu maksimum wypada tam, gdzie przewiduje teoria?
d) Dlaczego w chwili maksimum liczba atomów jądra pochodnego przestaje rosnąć? Porównaj w tej chwili szybkość powstawania i szybkość rozpadu ołowiu.
e) Powtórz pomiar dla drugiego szeregu z listy (te same nuklidy z nowszymi okresami półrozpadu). Czy maksimum przesunęło się zauważalnie?

Zadanie 5. Porównanie szeregów

a) Wybierz szereg Ołów Pb212 – Bizmut Bi212 – Polon Po212 (jednostka godz.). Po kilku godzinach symulacji zatrzymaj ją trzy razy w różnych chwilach i za każdym razem oblicz stosunek liczby atomów bizmutu do liczby atomów ołowiu. Porównaj go z T2 / (T1 - T2). Co to jest równowaga promieniotwórcza?
b) Dlaczego w tym szeregu prawie nie widać zielonych atomów polonu Po212? Spójrz na jego okres półrozpadu.
c) Porównaj z pierwszym szeregiem, w którym jądro pochodne żyje dłużej od macierzystego. Czy tam też ustala się stały stosunek liczby atomów?
d) Wybierz szereg Rad Ra226 – Radon Rn222 – Polon Po218. Jak zmienia się liczba atomów radu w czasie jednej symulacji? Dlaczego na siatce prawie nie widać atomów radonu i polonu? Porównaj ich okresy półrozpadu z długością jednego kroku (podpowiedź suwaka).
e) Wybierz szereg Ołów Pb211 – Bizmut Bi211 – Tal Tl207 i opisz, w jakiej kolejności atomy zmieniają kolory na siatce.

Zadanie 6. Wpływ długości kroku

Ustaw skalę „Logarytmiczny” i regresję. Przeprowadź symulację pierwszego szeregu z suwakiem „Krok symulacji” w położeniu 1, a potem w położeniu 10. Za każdym razem zapisz a i oblicz T = -0,693 / a.
a) Który pomiar jest dokładniejszy i dlaczego?
b) Powtórz oba pomiary z zaznaczonym „Rozpad losowy”. Czy długość kroku ma teraz znaczenie?

Zadanie 7. Przypadkowość rozpadu

Zaznacz „Symulacja” – „Rozpad losowy”. Uruchom pierwszy szereg pięć razy od początku („Start”) i za każdym razem zapisz liczbę atomów polonu, gdy symulacja zatrzyma się sama po trzech okresach półrozpadu.
a) Oblicz średnią i porównaj ją z 425.
b) O ile najbardziej różniły się wyniki między sobą? Teoria przewiduje typowe odchylenie pierwiastek z (3400 · 1/8 · 7/8), czyli około 19 atomów.
c) Powtórz pomiar pięć razy bez „Rozpad losowy”. O ile różnią się teraz wyniki? Dlaczego?
d) Dlaczego przy mniejszej próbce względne wahania byłyby większe?

Zadanie 8. Praca z plikiem Wynik.dat

Po samoczynnym zatrzymaniu symulacji program zapisuje plik Wynik.dat: w każdym wierszu czas i liczbę jąder macierzystych.
a) Otwórz plik w arkuszu kalkulacyjnym (liczby mają przecinek dziesiętny, kolumny rozdzielają spacje).
b) Dopisz kolumnę z ln N i narysuj wykres ln N od czasu.
c) Wyznacz nachylenie prostej funkcją arkusza (na przykład NACHYLENIE albo REGLINP) i porównaj je z wartością a pokazaną przez program.
d) Dopisz kolumnę z wartościami teoretycznymi 3400 · exp(-0,693 · t / T) i kolumnę różnic. Jak duże są różnice? Powtórz to samo z plikiem z symulacji z zaznaczonym „Rozpad losowy” i porównaj różnice z pierwiastkiem z N.

Zadanie 9. Dwa modele i krzywe teoretyczne

Zaznacz „Typ wykresu” – „Krzywe teoretyczne”, ustaw skalę „Logarytmiczny” i uruchom pierwszy szereg.
a) Obserwuj żółtą krzywą „Dalsze” i jej krzywą teoretyczną. Ile atomów „Dalsze” jest, gdy symulacja zatrzyma się sama, a ile przewiduje teoria? Dlaczego model podstawowy daje ich tak dużo? (Przeczytaj rozdział 6 opisu.)
b) Powtórz symulację z zaznaczonym „Rozpad losowy”. Jak teraz krzywe symulacji układają się względem krzywych teoretycznych? Która krzywa jest najbardziej postrzępiona i dlaczego?
c) Ustaw suwak w położeniu 10 i porównaj w obu modelach niebieską krzywą z jej krzywą teoretyczną.

Zadanie 10. Okres półrozpadu z podziałki

Ustaw skalę „Logarytmiczny” i zaznacz „Typ wykresu” – „Podziałka”. Uruchom pierwszy szereg, a po samoczynnym zatrzymaniu naciśnij „Dalej”.
a) Odczytaj z podziałki chwile, w których niebieska krzywa przecina poziomy 1000 i 100.
b) Dziesięciokrotny spadek liczby atomów trwa ln 10 / lambda = 3,32 T. Oblicz z różnicy odczytanych czasów okres półrozpadu polonu i porównaj z wartością z tablicy.
c) W ten sam sposób wyznacz okres półrozpadu ołowiu Pb212 w szeregu Ołów Pb212 – Bizmut Bi212 – Polon Po212.

Zadanie 11. Wyniki w arkuszu kalkulacyjnym

Zaznacz „Rozpad losowy” i przeprowadź symulację pierwszego szeregu do samoczynnego zatrzymania. Zapisz wyniki poleceniem „Symulacja” – „Zapisz wyniki...” i otwórz plik Wyniki.csv w arkuszu kalkulacyjnym.
a) Narysuj na jednym wykresie liczbę atomów polonu z symulacji i jej wartość teoretyczną (kolumna z dopiskiem „(teoria)”).
b) Dopisz kolumnę różnic między symulacją a teorią dla polonu i kolumnę z pierwiastkiem z wartości teoretycznej. W ilu wierszach różnica jest mniejsza od pierwiastka z N?
c) Zrób to samo dla ołowiu Pb214. Porównaj z plikiem zapisanym po symulacji bez „Rozpad losowy”.
d) Zapisz obraz ekranu poleceniem „Zapisz obraz...” i wklej go do sprawozdania obok wykresu z arkusza.

Zadanie 12. Seria pomiarów

Wybierz pierwszy szereg i zostaw suwak w położeniu 1. Otwórz „Symulacja” – „Seria pomiarów...”, ustaw liczbę przebiegów 1000, chwilę odczytu 3,05 min (jeden okres półrozpadu polonu) i rodzaj jąder Polon Po218, a potem naciśnij „Start serii”. Przeczytaj rozdział 13 opisu.
a) Odczytaj średnią i odchylenie standardowe serii. Porównaj je z 3400 p i z pierwiastkiem z 3400 p (1 - p) dla p = 1/2.
b) Jaki procent przebiegów leży w granicach jednego odchylenia od prawa rozpadu, a jaki w granicach dwóch? Porównaj z regułą 68 % i 95 %.
c) Powtórz serię dla chwil odczytu 6,10 min i 9,15 min (dwa i trzy okresy półrozpadu). Zapisz w tabeli średnią, odchylenie standardowe i ich stosunek w procentach. Jak zmienia się odchylenie, gdy jąder ubywa, a jak wahanie względne? Porównaj odchylenie z pierwiastkiem z N.
d) Odczytaj średnią i odchylenie standardowe okresu półrozpadu zmierzonego w przebiegach serii. Ile wynosi okres półrozpadu polonu w szeregu? Czy jeden przebieg wystarczy, aby go zmierzyć z dokładnością do 0,01 min?
e) Zaznacz w oknie głównym „Rozpad losowy”, uruchom symulację i poczekaj, aż zatrzyma się sama. Odczytaj w oknie serii T ± dT bieżącego przebiegu. Porównaj dT z odchyleniem standardowym z serii. Dlaczego niepewność wyliczona z jednej prostej jest tak mała?
f) Zapisz ziarno serii, wpisz je w pole „Ziarno serii” i powtórz serię. Co zauważysz? Co się stanie, gdy pole będzie puste?
g) Zapisz serię poleceniem „Zapisz serię...”, otwórz plik Seria.csv w arkuszu kalkulacyjnym i policz funkcją arkusza (na przykład ODCH.STANDARDOWE) odchylenie standardowe kolumny polonu. Porównaj je z wartością w oknie.

Zadanie 13. Własny szereg (dla chętnych)

Znajdź w tablicach inny szereg trzech kolejnych nuklidów, dopisz go w edytorze tekstu jako nowy wiersz pliku Zestaw (ten sam układ, co pozostałe wiersze, kropka dziesiętna, wszystkie okresy półrozpadu w jednej jednostce) i uruchom program ponownie. Sprawdź w symulacji okres półrozpadu jądra macierzystego metodą z zadania 2 albo z zadania 10.

Wskazówki dla nauczyciela

- Zadanie 1: w modelu podstawowym liczba atomów polonu mija 1700 i 850 prawie dokładnie po 3,05 i 6,10 min, więc rozrzut odczytów bierze się głównie z chwili zatrzymania. Po trzech okresach półrozpadu zostaje 425 atomów, z różnicami między przebiegami o jeden, dwa atomy.
- Zadanie 2: a jest bliskie -0,693 / 3,05 = -0,227 na minutę (model podstawowy daje -0,226), b jest bliskie 8,13, korelacja bliska -1.
- Zadanie 4: teoria (krzywa teoretyczna) daje dla T1 = 3,05 min i T2 = 26,8 min maksimum po 10,8 min, równe około 2570 atomom ołowiu. Model podstawowy daje maksimum niższe, około 2550 atomów, mniej więcej w tej samej chwili, bo zaokrągla liczbę rozpadów ołowiu w kroku do całości; z „Rozpad losowy” maksimum wypada w pobliżu teorii, ale jest płaskie i postrzępione, więc jego chwilę trudno odczytać dokładniej niż do minuty.
- Zadanie 5a: T2 / (T1 - T2) = 1,009 / (10,627 - 1,009) = 0,105, czyli bizmutu jest około 10% tyle co ołowiu.
- Zadanie 6: w modelu podstawowym położenie 1 daje T = 3,06 min, a położenie 10 daje 3,14 min: przy długim kroku rozpada się za mało atomów. Z „Rozpad losowy” oba położenia dają średnio 3,05 min, z rozrzutem około 0,07 min między przebiegami.
- Zadanie 7: z „Rozpad losowy” wyniki kolejnych przebiegów różnią się zwykle o kilkadziesiąt atomów; bez niego – o dwa, trzy atomy.
- Zadanie 9: w modelu podstawowym „Dalsze” liczy po trzech okresach półrozpadu 84 atomy, teoria 49; z „Rozpad losowy” średnio 49, z wahaniami około 7 atomów.
- Zadanie 12: prawo rozpadu daje po 3,05 min 3400 p = 1700,3 i odchylenie 29,2 atomu; seria 1000 przebiegów daje wartości bliskie tym, zwykle z różnicą do dwóch atomów w średniej i do półtora atomu w odchyleniu. W granicach jednego odchylenia rozkład dwumianowy przewiduje 68,0 % przebiegów, w granicach dwóch 95,5 %. Po 6,10 min odchylenie wynosi 25,3 atomu (3,0 % z 850), po 9,15 min 19,3 atomu (4,5 % z 425). Zmierzony okres wynosi średnio 3,05 min z odchyleniem około 0,07 min, więc pojedynczy przebieg nie mierzy go z dokładnością do 0,01 min, choć dopasowanie podaje dT około 0,003 min.
- Zadanie 10: niebieska krzywa przecina poziom 1000 po około 5,4 min, a poziom 100 po około 15,8 min, co daje (15,8 - 5,4) / 3,32 = 3,13 min. Krzywa teoretyczna przecina poziom 100 po 15,5 min, co daje (15,5 - 5,4) / 3,32 = 3,04 min: przy stu atomach model podstawowy zaokrągla liczbę rozpadów w kroku w dół i krzywa opada za wolno. Z „Rozpad losowy” odczyty rozrzucają się wokół teorii.
"""


def write(name, text):
    data = text.replace("\r\n", "\n").replace("\n", "\r\n").encode("cp1250")
    (HERE / name).write_bytes(data)


def main():
    lines = [DEFAULT_LINE] + [chain_line(m, u) for m, u in CHAINS]
    write("Zestaw", "\n".join(lines) + "\n")
    write("opis.txt", OPIS)
    write("zadania.txt", ZADANIA)


if __name__ == "__main__":
    main()
