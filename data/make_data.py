#!/usr/bin/env python3
"""Writes the shipped lesson files Zestaw, opis.txt and zadania.txt, and the
description and exercises in Ukrainian and English (opis.uk.txt,
zadania.uk.txt, opis.en.txt, zadania.en.txt).

The program reads and writes the Polish files in Windows-1250 with CR LF line
ends, so they are kept here as UTF-8 text and converted; a character the code
page lacks stops the script instead of turning into "?". Ukrainian needs more
than the code page, so the translations are written as UTF-8 with a byte-order
mark and CR LF line ends.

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
- histogram okresu półrozpadu zmierzonego w każdym przebiegu na dwa sposoby: z liczby rozpadów w każdym kroku (niebieskie słupki „z rozpadów”) i z prostej dopasowanej do ln N jądra macierzystego (jak przy „Regresja liniowa”, T = -0,693 / a; szare słupki „z dopasowania”), z kropkowaną linią w miejscu okresu szeregu. Obok, dla każdego sposobu: średnia i odchylenie standardowe tych okresów oraz udział przebiegów, w których przedział T ± dT obejmuje okres szeregu.

Rozkład dwumianowy. Każde z 3400 jąder przetrwa czas t z prawdopodobieństwem p, niezależnie od innych, więc liczba jąder, które przetrwały, ma rozkład dwumianowy: średnio 3400 p, z odchyleniem standardowym równym pierwiastkowi z 3400 p (1 - p). W pierwszym szeregu prawo rozpadu daje po czasie T średnio 1700,3 jądra polonu z odchyleniem 29,2, po czasie 2T średnio 850,3 z odchyleniem 25,3, a po czasie 3T średnio 425,2 z odchyleniem 19,3.

Pierwiastek z N. Odchylenie jest bliskie pierwiastkowi z liczby jąder (dokładniej z N · (1 - p)). Gdy jąder ubywa, wahania liczone w atomach maleją, ale rosną w stosunku do liczby jąder: w pierwszym szeregu wynoszą 1,7 % po czasie T, 3,0 % po czasie 2T i 4,5 % po czasie 3T. Dlatego małe próbki dają wyniki mniej pewne niż duże.

Reguła 68 %. W granicach jednego odchylenia standardowego od średniej leży około 68 % wyników, a w granicach dwóch odchyleń około 95 %. Dla 3400 jąder rozkład dwumianowy daje w granicach jednego odchylenia 68,0 % przebiegów po czasie T i 68,8 % po czasie 3T, a w granicach dwóch odchyleń 95,5 % po czasie T; liczby jąder są całkowite, więc udziały trochę odbiegają od 68,3 % i 95,4 % rozkładu normalnego. Seria 1000 przebiegów pokazuje te udziały z dokładnością do około półtora punktu procentowego. Obok udziałów z serii okno podaje udziały oczekiwane („oczekiwane”), policzone z samego rozkładu dwumianowego w chwili odczytu. Okno odczytuje liczby jąder w kroku najbliższym wpisanej chwili, a udział oczekiwany zmienia się skokami już przy małej zmianie chwili, bo zależy od tego, ile liczb całkowitych mieści się w przedziale: dla chwili odczytu 3,05 min najbliższy krok przy suwaku w położeniu 1 wypada po 3,06 min i okno podaje dla polonu 68,8 %. Dla kilku jąder udział oczekiwany odbiega od 68 % wyraźniej: dla „Dalsze” w tej samej chwili (średnio 2,7 atomu) wynosi on 61,5 %.

Okres półrozpadu z jednego przebiegu. Prosta dopasowana do jednego przebiegu daje okres trochę inny niż okres szeregu, bo przebieg jest jednym z wielu możliwych. W pierwszym szeregu przy suwaku w położeniu 1 seria daje okresy średnio 3,05 min z odchyleniem około 0,07 min między przebiegami. Z nachylenia prostej program wylicza też niepewność okresu (T ± dT; okno zapisuje dT grecką literą delta). Ta niepewność wynosi około 0,003 min, jest więc ponad dziesięć razy mniejsza niż rzeczywisty rozrzut w serii. Wzór na niepewność nachylenia zakłada, że każdy punkt wykresu to osobny pomiar, niezależny od innych. Tymczasem kolejne punkty jednego przebiegu to te same atomy policzone jeszcze raz: przypadkowe odchylenie, które raz powstało, trwa do końca przebiegu. Wiele punktów jednego przebiegu to więc nie wiele pomiarów, choć wzór liczy je tak, jakby nimi były. Prawdziwą niepewność pomiaru pokazuje dopiero jego powtórzenie.

Okres z liczby rozpadów. Drugi sposób korzysta z tego, co w każdym kroku zaczyna się od nowa: każde jądro, które dotrwało do początku kroku, rozpada się w tym kroku z tym samym prawdopodobieństwem, niezależnie od innych jąder i od wcześniejszych kroków. Liczby rozpadów w kolejnych krokach są więc naprawdę osobnymi pomiarami. Program wylicza z nich najbardziej prawdopodobną stałą rozpadu lambda (metodą największej wiarygodności) i okres T = 0,693 / lambda. W jednym kroku rozpada się tylko mała część obecnych jąder, a liczba N takich rzadkich zdarzeń waha się o około pierwiastek z N. Niezależne kroki składają się tak, jakby jeden licznik zliczył wszystkie rozpady przebiegu: w pierwszym szeregu do 9,15 min rozpada się średnio 2975 jąder polonu, pierwiastek z 2975 to około 55, czyli 1,8 % tej liczby, więc błąd okresu z rozpadów to około 1,8 % z 3,05 min, czyli około 0,06 min. Tyle też wynosi rozrzut w serii: okresy z rozpadów mają odchylenie standardowe około 0,06 min, mniejsze niż rozrzut okresów z dopasowania tych samych przebiegów.

Co znaczy T ± dT. Rzetelny błąd jednego odchylenia standardowego nie obiecuje, że prawdziwa wartość leży w przedziale T ± dT zawsze, lecz w 68,3 % pomiarów, czyli mniej więcej w dwóch pomiarach na trzy; w co trzecim pomiarze leży ona poza przedziałem i nie jest to pomyłka mierzącego. Okno podaje dla obu sposobów, w ilu przebiegach serii przedział T ± dT obejmuje okres szeregu, a obok, dla porównania, 68,3 % rzetelnego błędu. Przedział z rozpadów obejmuje go w około dwóch trzecich przebiegów, a przedział z dopasowania tylko w kilku procentach przebiegów: jego dT jest o wiele za małe.

Pod pasmem okno podaje oba okresy bieżącego przebiegu okna głównego, każdy z jego błędem. Gdy w oknie głównym nie zaznaczono „Rozpad losowy”, rozpady w kroku nie są losowe, więc okres z rozpadów okno podaje bez błędu.

„Zapisz serię...” zapisuje serię do pliku dla arkusza kalkulacyjnego (okno zapisu proponuje nazwę Seria.csv), po jednym wierszu na przebieg: numer przebiegu, jego ziarno, cztery liczby jąder w chwili odczytu oraz a, b i współczynnik korelacji prostej dopasowanej do ln N i zmierzony z niej okres T, a po nich okres z rozpadów z jego błędem i błąd okresu z dopasowania. „Zapisz obraz...” zapisuje obraz okna jako PNG (proponowana nazwa Seria.png). Okno obsługuje się także samą klawiaturą: Tab przechodzi między polami, Enter uruchamia serię, a Escape zamyka okno.

14. Pokaz na projektorze

Na projektorze albo tablicy interaktywnej program można powiększyć: Ctrl i plus powiększa wszystkie okna programu (100, 125, 150, 175, 200, 250 i 300 %), Ctrl i minus je pomniejsza, a Ctrl i 0 przywraca zwykły rozmiar. Te same polecenia są w menu „Symulacja” – „Widok” („Powiększ”, „Pomniejsz”, „Zwykły rozmiar”). Powiększają się napisy, siatka atomów, wykres i jego linie oraz menu, a symulacja biegnie dalej bez przerwy; program pamięta wybrane powiększenie do następnego uruchomienia. Gdy okno w powiększeniu nie mieści się na ekranie, można je przewijać. Dla ostatnich rzędów sali na ekranie 1920 × 1080 dobrze sprawdza się 200 %, na 1280 × 720 – 150 %.

„Wysoki kontrast” w tym samym menu wyraźniej odróżnia rodzaje jąder od tła: każdy rodzaj ma kolor o dużym kontraście, a do tego własny znak – kwadraty siatki mają wycięty wzór (bez wzoru, z kropką, z paskiem, sama ramka), a krzywe wykresu mają własny rodzaj linii (ciągła, kreskowana, kropkowana, kreska i kropka) i własny znacznik. Dzięki temu rodzaje jąder można odróżnić także na wydruku w odcieniach szarości i przy zaburzeniach widzenia barw. Zapisany obraz wygląda tak jak ekran.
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
d) Odczytaj średnią i odchylenie standardowe okresu półrozpadu zmierzonego w przebiegach serii z rozpadów i z dopasowania. Ile wynosi okres półrozpadu polonu w szeregu? Który sposób daje mniejszy rozrzut? Czy jeden przebieg wystarczy, aby zmierzyć okres z dokładnością do 0,01 min?
e) Odczytaj dla obu sposobów, w ilu procentach przebiegów przedział T ± dT obejmuje okres szeregu. Porównaj oba udziały z 68,3 %. Co znaczy, że rzetelny błąd obejmuje prawdziwą wartość w dwóch przebiegach na trzy? Który z dwóch błędów jest rzetelny?
f) Zaznacz w oknie głównym „Rozpad losowy”, uruchom symulację i poczekaj, aż zatrzyma się sama. Odczytaj w oknie serii oba okresy bieżącego przebiegu z ich błędami. Porównaj każde dT z odchyleniem standardowym z serii. Dlaczego niepewność wyliczona z jednej prostej jest tak mała, a błąd z liczby rozpadów nie? Co okno podaje, gdy „Rozpad losowy” nie jest zaznaczony?
g) Zapisz ziarno serii, wpisz je w pole „Ziarno serii” i powtórz serię. Co zauważysz? Co się stanie, gdy pole będzie puste?
h) Zapisz serię poleceniem „Zapisz serię...”, otwórz plik Seria.csv w arkuszu kalkulacyjnym i policz funkcją arkusza (na przykład ODCH.STANDARDOWE) odchylenie standardowe kolumny polonu. Porównaj je z wartością w oknie. Policz też odchylenie standardowe kolumny okresu z rozpadów i średnią kolumny jego błędu. Co zauważysz?

Zadanie 13. Własny szereg (dla chętnych)

Znajdź w tablicach inny szereg trzech kolejnych nuklidów, dopisz go w edytorze tekstu jako nowy wiersz pliku Zestaw (ten sam układ, co pozostałe wiersze, kropka dziesiętna, wszystkie okresy półrozpadu w jednej jednostce) i uruchom program ponownie. Sprawdź w symulacji okres półrozpadu jądra macierzystego metodą z zadania 2 albo z zadania 10.

Zadanie 14. Licznik Geigera: rozpad, który słychać

Wybierz pierwszy szereg i zostaw suwak w położeniu 1. Zaznacz w menu „Symulacja” pozycje „Rozpad losowy” i „Dźwięk”, a potem uruchom symulację. Każdy trzask to rozpad jednego atomu, tak jak w liczniku Geigera w pracowni.
a) Zasłoń ekran i słuchaj od początku symulacji. Powiedz, kiedy trzasków jest o połowę mniej niż na początku, a potem odsłoń ekran i odczytaj czas. Porównaj go z okresem półrozpadu polonu.
b) Policz trzaski w ciągu 5 sekund na początku symulacji i po 3,05 min. Ile razy jest ich mniej?
c) Dlaczego trzaski cichną do połowy później, niż połowa polonu się rozpada? Posłuchaj, czy cichną do zera po trzech okresach półrozpadu polonu.

Wskazówki dla nauczyciela

- Zadanie 1: w modelu podstawowym liczba atomów polonu mija 1700 i 850 prawie dokładnie po 3,05 i 6,10 min, więc rozrzut odczytów bierze się głównie z chwili zatrzymania. Po trzech okresach półrozpadu zostaje 425 atomów, z różnicami między przebiegami o jeden, dwa atomy.
- Zadanie 2: a jest bliskie -0,693 / 3,05 = -0,227 na minutę (model podstawowy daje -0,226), b jest bliskie 8,13, korelacja bliska -1.
- Zadanie 4: teoria (krzywa teoretyczna) daje dla T1 = 3,05 min i T2 = 26,8 min maksimum po 10,8 min, równe około 2570 atomom ołowiu. Model podstawowy daje maksimum niższe, około 2550 atomów, mniej więcej w tej samej chwili, bo zaokrągla liczbę rozpadów ołowiu w kroku do całości; z „Rozpad losowy” maksimum wypada w pobliżu teorii, ale jest płaskie i postrzępione, więc jego chwilę trudno odczytać dokładniej niż do minuty.
- Zadanie 5a: T2 / (T1 - T2) = 1,009 / (10,627 - 1,009) = 0,105, czyli bizmutu jest około 10% tyle co ołowiu.
- Zadanie 6: w modelu podstawowym położenie 1 daje T = 3,06 min, a położenie 10 daje 3,14 min: przy długim kroku rozpada się za mało atomów. Z „Rozpad losowy” oba położenia dają średnio 3,05 min, z rozrzutem około 0,07 min między przebiegami.
- Zadanie 7: z „Rozpad losowy” wyniki kolejnych przebiegów różnią się zwykle o kilkadziesiąt atomów; bez niego – o dwa, trzy atomy.
- Zadanie 9: w modelu podstawowym „Dalsze” liczy po trzech okresach półrozpadu 84 atomy, teoria 49; z „Rozpad losowy” średnio 49, z wahaniami około 7 atomów.
- Zadanie 12: prawo rozpadu daje po 3,05 min 3400 p = 1700,3 i odchylenie 29,2 atomu; okno liczy prawo rozpadu w kroku najbliższym chwili odczytu, po 3,06 min, i podaje 3400 p = 1696,9. Seria 1000 przebiegów daje wartości bliskie tym, zwykle z różnicą do dwóch atomów w średniej i do półtora atomu w odchyleniu. W granicach jednego odchylenia rozkład dwumianowy przewiduje 68,0 % przebiegów, w granicach dwóch 95,5 %; po 3,06 min okno podaje jako oczekiwane 68,8 % i 95,5 %. Po 6,10 min odchylenie wynosi 25,3 atomu (3,0 % z 850), po 9,15 min 19,3 atomu (4,5 % z 425). Zmierzony okres wynosi średnio 3,05 min z odchyleniem około 0,07 min, więc pojedynczy przebieg nie mierzy go z dokładnością do 0,01 min, choć dopasowanie podaje dT około 0,003 min. Okres z rozpadów ma odchylenie około 0,06 min, a jego dT jest tej samej wielkości. Przedział T ± dT z rozpadów obejmuje okres szeregu w około dwóch trzecich przebiegów (seria 1000 przebiegów pokazuje ten udział z dokładnością do około półtora punktu procentowego), a przedział z dopasowania tylko w kilku procentach przebiegów. Bez „Rozpad losowy” okno podaje okres z rozpadów bez błędu.
- Zadanie 10: niebieska krzywa przecina poziom 1000 po około 5,4 min, a poziom 100 po około 15,8 min, co daje (15,8 - 5,4) / 3,32 = 3,13 min. Krzywa teoretyczna przecina poziom 100 po 15,5 min, co daje (15,5 - 5,4) / 3,32 = 3,04 min: przy stu atomach model podstawowy zaokrągla liczbę rozpadów w kroku w dół i krzywa opada za wolno. Z „Rozpad losowy” odczyty rozrzucają się wokół teorii.
- Zadanie 14: na początku słychać około 67 trzasków na sekundę. Po 3,05 min rozpady polonu są dwa razy rzadsze, ale słychać też rozpady ołowiu i bizmutu, więc trzasków jest o połowę mniej dopiero po około 3,7 min; po 9,15 min zostaje około 23 % trzasków z początku.
"""


# Ukrainian, for pupils whose first language is Ukrainian. The figures, the
# file names and the exercises' letters a), b)... stay as in the Polish text,
# so that a class working in both languages refers to the same things.
OPIS_UK = """\
KALVOR – програма, що симулює радіоактивний розпад

1. Що показує програма

Kalvor симулює радіоактивний розпад у ряду з трьох послідовних нуклідів: материнського ядра, продукту його розпаду (першого дочірнього ядра) і продукту наступного розпаду (другого дочірнього ядра). Зразок містить 3400 атомів. Атоми, які вже пройшли всі три ланки, програма рахує разом як «Решта»; ця група не розпадається.

Поруч видно три зображення того самого явища: сітку атомів, кількості атомів кожного виду і графік цих кількостей залежно від часу.

2. Закон радіоактивного розпаду і період піврозпаду

Розпад окремого ядра – явище випадкове: неможливо передбачити, коли розпадеться вибраний атом. Зате можна вказати ймовірність того, що він розпадеться за певний час, і ця ймовірність однакова для кожного ядра даного виду, незалежно від того, як довго воно вже існує. Тому у великому зразку кількість ядер, які ще не розпалися, зменшується за експоненціальним законом:

    N(t) = N0 · exp(-lambda · t)

де N0 – кількість ядер на початку, lambda – стала розпаду, а t – час.

Період піврозпаду T – це час, за який розпадається половина ядер, наявних у зразку. Стала розпаду і період піврозпаду пов’язані формулою

    lambda = ln 2 / T = 0,693 / T.

Після одного періоду піврозпаду залишається половина ядер, після двох – чверть, після трьох – восьма частина. З 3400 атомів через час 3T має залишитися близько 425.

Проте закон розпаду дає лише очікуване значення. Скільки ядер справді вціліє, вирішує випадок: кожне ядро переживе час t з імовірністю p = exp(-lambda · t), незалежно від інших, тому кількість ядер, що вціліли, коливається навколо N0 · p, а її типове відхилення дорівнює кореню квадратному з N0 · p · (1 - p), тобто має порядок кореня з N. Для 3400 атомів через час T це близько 29 атомів, а через час 3T – близько 19 атомів. Такі коливання програма показує з позначеним пунктом «Випадковий розпад» (розділ 6).

3. Радіоактивний ряд

Ядро, що утворилося під час розпаду, часто саме є радіоактивним. Так виникають природні радіоактивні ряди: уран-радієвий (від урану U238), торієвий (від торію Th232) і уран-актинієвий (від урану U235). Кожен із них закінчується стабільним ізотопом свинцю. Програма показує три послідовні ланки такого ряду.

Кількість атомів дочірнього ядра спочатку зростає, бо нові атоми утворюються під час розпаду материнського ядра, потім досягає максимуму і зменшується, коли материнських ядер стає дедалі менше. Якщо дочірнє ядро живе значно коротше, ніж материнське, через деякий час встановлюється радіоактивна рівновага: відношення кількості дочірніх ядер до кількості материнських перестає змінюватися і приблизно дорівнює T2 / (T1 - T2), де T1 і T2 – періоди піврозпаду материнського і дочірнього ядра.

Деякі ядра розпадаються двома способами (кажуть про розгалуження ряду). Наприклад, бісмут Bi212 у 64% випадків перетворюється на полоній Po212, а в 36% – на талій Tl208. Програма веде кожен ряд одним шляхом – головною гілкою.

4. Як проводити симуляцію

Меню «Ряди» показує список рядів, записаних у файлі Zestaw. Ряд вибирають подвійним клацанням. Тоді праворуч у вікні з’являються назви нуклідів з їхніми періодами піврозпаду, а поруч – кількості атомів кожного виду та їхня частка у зразку у відсотках. Колір напису – це колір атомів цього виду на сітці й на графіку.

Меню «Симуляція» (і меню під правою кнопкою миші) містить команди:
- «Старт» – починає симуляцію спочатку, зі зразком лише з материнських ядер,
- «Стоп» – зупиняє симуляцію,
- «Далі» – відновлює зупинену симуляцію,
- «Кінець» – завершує симуляцію і повертає до титульного екрана, де можна вибрати інший ряд,
- «Тип графіка» – шкала і вигляд графіка (розділ 7),
- «Лінійна регресія» – пряма, підібрана до кривої материнського ядра (розділ 8),
- «Випадковий розпад» – вибір моделі розпаду (розділ 6),
- «Серія вимірювань...» – багато прогонів з «Випадковий розпад» одночасно, з розкидом їхніх результатів (розділ 13),
- «Зберегти результати...» і «Зберегти зображення...» – запис прогону для електронної таблиці та знімок екрана (розділ 10).

Симуляція йде кроками, один крок кожні 0,3 секунди. Повзунок «Крок симуляції» задає тривалість кроку: у положенні 1 криві зсуваються за кожен крок на один піксель, у положенні 10 – на десять. Підказка повзунка (якщо затримати над ним мишу) показує тривалість кроку в одиницях часу ряду. Лічильник «Час симуляції» показує час, що минув у зразку.

Симуляція зупиняється сама, коли час перевищить три періоди піврозпаду материнського ядра. «Далі» тоді подвоює діапазон осі часу і веде симуляцію далі; накреслені досі криві відтепер займають ліву половину графіка.

5. Сітка атомів

Ліву частину вікна займає сітка з 50 стовпців по 68 квадратів – кожен квадрат означає один атом зразка:
- синій – материнське ядро,
- червоний – перше дочірнє ядро,
- зелений – друге дочірнє ядро,
- жовтий – «Решта», тобто атоми, що пройшли весь показаний ряд.

Які саме атоми розпадаються, завжди вирішує випадок, тому візерунок на сітці в кожному прогоні інший. Скільки атомів розпадається за один крок, залежить від вибраної моделі розпаду (розділ 6).

6. Дві моделі розпаду

Програма має дві моделі розпаду. Їх вибирають пунктом «Випадковий розпад» у меню «Симуляція»; після запуску програми цей пункт не позначений. Його можна перемикати й під час симуляції – зміна діє з наступного кроку, – а вибір зберігається до закриття програми.

Основна модель («Випадковий розпад» не позначено). На кожному кроці програма обчислює за законом розпаду, скільки атомів кожного виду має розпастися за час цього кроку, N · (1 - exp(-lambda · t)), округлене до цілого, і розігрує лише те, які саме атоми це будуть. Отже, сама кількість розпадів не випадкова, і кількості атомів у кожному прогоні виходять майже однакові: у першому ряду при повзунку в положенні 1 після трьох періодів піврозпаду залишається 425 атомів полонію, з різницею між прогонами в один-два атоми. Від закону розпаду кількості відхиляються з інших причин, ніж випадок:
- тривалість кроку: атоми для розпаду програма розігрує серед стількох, скільки їх було на початку кроку, а жереб, який випаде на атом, що вже розпався, пропадає, тому при довгому кроці атомів розпадається замало. При повзунку в положенні 10 симуляція першого ряду зупиняється через 9,41 хв із 426 атомами полонію, хоча закон розпаду дає в цю мить 401;
- округлення: кількість розпадів за крок – ціле число. Коли із закону виходить, наприклад, 1,7 розпаду, розпадаються 2 атоми, а коли 1,3 – лише один. Тому в першому ряду максимум червоної кривої свинцю Pb214 виходить нижчим, ніж у теорії, а крива полонію при малій кількості атомів спадає надто повільно;
- малі кількості атомів: коли із закону виходить менше ніж пів розпаду, не розпадається жоден атом, а час кроку додається до наступного, доки із закону не вийде більше ніж пів розпаду; тоді розпадається цілий атом – передчасно. Тому атомів «Решта» прибуває надто швидко: у першому ряду після трьох періодів піврозпаду їх 84, а закон розпаду дає 49.

«Випадковий розпад» (пункт позначено). Кожен атом має власний час розпаду, який розігрується за експоненціальним розподілом зі сталою lambda = 0,693 / T свого виду в ту мить, коли він стає атомом цього виду (при «Старт» або коли утворюється під час розпаду). На кожному кроці перетворюються атоми, час розпаду яких уже минув; атом може за один крок пройти кілька ланок ряду, кожну у свою мить. Так розпадаються ядра в природі: кількість розпадів випадкова, а кількості атомів коливаються навколо закону розпаду на величину порядку кореня з N (розділ 2). Результат не залежить від тривалості кроку: повзунок змінює лише те, як часто програма показує стан зразка.

7. Графік та його шкали

Графік показує кількість атомів кожного виду залежно від часу, тими самими кольорами, що й сітка. Меню «Тип графіка» дає змогу вибрати шкалу вертикальної осі та спосіб креслення:
- «Лінійний» – по вертикальній осі відкладено кількість атомів N(t), від 0 до 3400. Крива материнського ядра експоненціальна: за кожен проміжок часу, що дорівнює T, вона спадає вдвічі.
- «Логарифмічний» – по вертикальній осі відкладено ln N(t), натуральний логарифм кількості атомів (від 0 до ln 3400 = 8,13). Експоненціальна залежність на цій шкалі стає прямою лінією: ln N(t) = ln N0 - lambda · t. Що швидший розпад, то крутіша пряма.
- «Лінія» або «Точки» – криві креслено відрізками або окремими точками.
- «Теоретичні криві» – поруч із кривими симуляції креслить тонкою штриховою лінією, тими самими кольорами, кількості атомів кожного виду, які передбачає закон розпаду для всього ряду (3400 материнських ядер на початку, lambda = 0,693 / T), на всій осі часу. На логарифмічній шкалі значення, менші за один атом, не креслено.
- «Поділки» – додає на осях риски й числа: на осі часу в одиницях ряду, на вертикальній осі кількості атомів (на лінійній шкалі від 0 до 3400, на логарифмічній 1, 10, 100 і 1000).

На логарифмічній шкалі один атом і нуль атомів лежать на тому самому рівні (ln 1 = 0), а крива малої кількості атомів помітно зубчаста.

За поділками можна зчитати період піврозпаду. На логарифмічній шкалі сусідні рівні 1000 і 100 розділяє десятикратне зменшення кількості атомів, для якого потрібен час ln 10 / lambda = 3,32 T. Отже, досить зчитати, коли крива материнського ядра перетинає обидва рівні, і різницю часів поділити на 3,32.

8. Лінійна регресія і зміст нахилу

Коли позначено «Лінійна регресія», програма методом найменших квадратів підбирає пряму до кривої материнського ядра і креслить її на графіку. Вона також показує рівняння прямої, її нахил a, вільний член b і коефіцієнт кореляції («Корел.»). Значення обчислюються заново на кожному кроці.

На лінійній шкалі ми підбираємо пряму N(t) = a · t + b до експоненціальної кривої. Це лише наближення: кореляція помітно відрізняється від -1, і тим більше, чим довше триває симуляція.

На логарифмічній шкалі ми підбираємо пряму ln N(t) = a · t + b. Точки лежать майже точно на прямій, а кореляція близька до -1. Нахил тоді дорівнює сталій розпаду зі знаком мінус:

    a = -lambda = -0,693 / T,   тобто   T = -0,693 / a,

а вільний член b близький до ln 3400 = 8,13. Отже, вимірюючи нахил, ми вимірюємо період піврозпаду. Нахил має одиницю, обернену до одиниці часу ряду (наприклад, 1/хв).

Коли материнських ядер залишається лише кілька, точки на логарифмічній шкалі розкидаються, а відсутність атомів програма рахує як ln N = 0. Підбір тоді гірший; найкраще зчитувати його, поки кількість материнських ядер не впаде до кількох десятків.

9. Файл результатів Wynik.dat

Щоразу, коли симуляція зупиняється сама, перевищивши кінцевий час, програма записує файл Wynik.dat у свою теку. Кожен рядок містить час і кількість материнських ядер у цю мить, від часу 0 до останнього кроку. Числа записано так, як велять регіональні налаштування комп’ютера (на польському комп’ютері – з десятковою комою), і розділено пробілами, тож файл можна завантажити в електронну таблицю, накреслити власний графік або самостійно обчислити регресію. Файл замінюється новим при кожній наступній зупинці.

10. Збереження результатів і зображення

«Зберегти результати...» в меню «Симуляція» (доступне, коли симуляція виконала хоча б один крок) записує весь дотеперішній прогін у файл для електронної таблиці; вікно збереження пропонує назву Wyniki.csv. Перший рядок містить заголовки, які програма завжди пише польською, хоч би якою мовою говорив екран: час з одиницею (Czas), чотири види атомів, названі так, як у файлі Zestaw, і ті самі чотири з приміткою «(teoria)» (польською – теорія). Кожен наступний рядок – це стан зразка після чергового кроку, від часу 0: час, чотири кількості атомів із симуляції і чотири кількості, передбачені законом розпаду, з трьома знаками після коми. Поля розділяє крапка з комою, а числа записано так, як велять регіональні налаштування комп’ютера; на польському комп’ютері вони мають десяткову кому, тож таблиця, налаштована на польську мову, відкриває файл одразу.

«Зберегти зображення...» записує як зображення PNG те, що видно на екрані симуляції: сітку, написи і графік; вікно збереження пропонує назву Kalvor.png. Зображення можна вставити у звіт або в робочий аркуш.

Симуляція не зупиняється, коли вікно збереження відкрите.

11. Вікно опису і завдань

Команди «Опис» і «Завдання» відкривають цей опис або збірку завдань в окремому вікні, яке може бути відкрите поруч із симуляцією, що триває. Текст можна виправляти й доповнювати. Коли змінений текст закривають, програма запитує, чи зберегти зміни; ствердна відповідь записує текст у файл, з якого він походить (opis.uk.txt або zadania.uk.txt).

12. Файл Zestaw – власні ряди

Ряди записано в текстовому файлі Zestaw, по одному в рядку. Рядок містить одинадцять слів, розділених одинарними пробілами: назву і символ материнського ядра, назву і символ першого дочірнього ядра, назву і символ другого дочірнього ядра, слово Dalsze (на екрані «Решта»), одиницю часу та три періоди піврозпаду в цій одиниці, з крапкою як десятковим знаком. Наприклад:

    Polon Po218 Ołów Pb214 Bizmut Bi214 Dalsze min. 3.05 26.8 19.7

Дуже великі й дуже малі числа можна записати з показником степеня, наприклад 8.178E-11 (тобто 8,178 · 10 у степені -11). Ряди, що постачаються з програмою, використовують одиниці s, min., godz., dni і lat (польською: секунди, хвилини, години, дні й роки). Їхні періоди піврозпаду взято з таблиці NUBASE2020 (F.G. Kondev та ін., Chinese Physics C 45, 2021); перший рядок містить старіші, округлені значення з давніх шкільних таблиць. Новий рядок, дописаний у файл, з’явиться в списку після повторного запуску програми.

13. Серія вимірювань

Один прогін з «Випадковий розпад» показує лише один з багатьох можливих результатів. Команда «Симуляція» – «Серія вимірювань...» (доступна, коли вибрано ряд) відкриває окреме вікно, у якому програма за кілька секунд повторює багато таких прогонів: з тим самим рядом, тією самою тривалістю кроку і тим самим кінцевим часом, що й у головному вікні на момент початку серії, щоразу від 3400 материнських ядер аж до кінцевого часу. Головне вікно тим часом працює далі.

У вікні задають кількість прогонів (від 2 до 10000, спочатку 100), час зчитування (в одиниці ряду, спочатку кінцевий час) і вид ядер (спочатку материнське ядро). «Старт серії» або клавіша Enter запускає серію, смуга показує поступ, а «Перервати» перериває її без результатів. Вікно показує також зерно серії: число, з якого програма розігрує всі прогони. Введене знову в поле «Зерно серії», воно повторює точно ту саму серію; порожнє поле означає нове випадкове зерно.

Вікно показує три зображення, у шкалі, вибраній у головному вікні:
- смуга: середня за серією кількість ядер кожного виду в кожну мить і смуга одного стандартного відхилення навколо неї, а на ній штрихова крива закону розпаду (та сама, що й «Теоретичні криві») і пунктирна вертикальна лінія, що позначає час зчитування;
- гістограма кількості вибраних ядер на час зчитування: у скількох прогонах ця кількість потрапила в кожен з інтервалів, а на ній точки біноміального розподілу – скільки прогонів у кожному інтервалі передбачає теорія. Поруч: середнє і стандартне відхилення серії, 3400 p і корінь з 3400 p (1 - p) за законом розпаду, а також частка прогонів у межах одного і двох відхилень від закону;
- гістограма періоду піврозпаду, виміряного в кожному прогоні двома способами: з кількості розпадів у кожному кроці (сині стовпчики «з розпадів») і за прямою, підібраною до ln N материнського ядра (як при «Лінійна регресія», T = -0,693 / a; сірі стовпчики «з апроксимації»), з пунктирною лінією в місці періоду піврозпаду материнського ядра. Поруч, для кожного способу: середнє і стандартне відхилення цих періодів, а також частка прогонів, у яких проміжок T ± dT містить період піврозпаду материнського ядра.

Біноміальний розподіл. Кожне з 3400 ядер переживе час t з імовірністю p, незалежно від інших, тому кількість ядер, що вціліли, має біноміальний розподіл: у середньому 3400 p, зі стандартним відхиленням, що дорівнює кореню з 3400 p (1 - p). У першому ряду закон розпаду дає через час T у середньому 1700,3 ядра полонію з відхиленням 29,2, через час 2T у середньому 850,3 з відхиленням 25,3, а через час 3T у середньому 425,2 з відхиленням 19,3.

Корінь з N. Відхилення близьке до кореня з кількості ядер (точніше, з N · (1 - p)). Коли ядер меншає, коливання, виміряні в атомах, зменшуються, але зростають відносно кількості ядер: у першому ряду вони становлять 1,7 % через час T, 3,0 % через час 2T і 4,5 % через час 3T. Тому малі зразки дають менш певні результати, ніж великі.

Правило 68 %. У межах одного стандартного відхилення від середнього лежить близько 68 % результатів, а в межах двох відхилень – близько 95 %. Для 3400 ядер біноміальний розподіл дає в межах одного відхилення 68,0 % прогонів через час T і 68,8 % через час 3T, а в межах двох відхилень 95,5 % через час T; кількості ядер цілі, тому частки трохи відрізняються від 68,3 % і 95,4 % нормального розподілу. Серія з 1000 прогонів показує ці частки з точністю приблизно до півтора відсоткового пункту. Поруч із частками серії вікно показує очікувані частки («очікувано»), обчислені із самого біноміального розподілу на час зчитування. Вікно зчитує кількості ядер у кроці, найближчому до введеного часу, а очікувана частка змінюється стрибками вже при малій зміні часу, бо залежить від того, скільки цілих чисел уміщується в проміжку: для часу зчитування 3,05 хв найближчий крок при повзунку в положенні 1 припадає на 3,06 хв, і вікно показує для полонію 68,8 %. Для кількох ядер очікувана частка відрізняється від 68 % помітніше: для «Решта» в ту саму мить (у середньому 2,7 атома) вона становить 61,5 %.

Період піврозпаду з одного прогону. Пряма, підібрана до одного прогону, дає період трохи інший, ніж період піврозпаду материнського ядра, бо прогін – лише один з багатьох можливих. У першому ряду при повзунку в положенні 1 серія дає періоди в середньому 3,05 хв з відхиленням близько 0,07 хв між прогонами. З нахилу прямої програма обчислює також невизначеність періоду (T ± dT; вікно записує dT грецькою літерою дельта). Ця невизначеність становить близько 0,003 хв, тобто вона більш ніж удесятеро менша за справжній розкид у серії. Формула невизначеності нахилу припускає, що кожна точка графіка – це окреме вимірювання, незалежне від інших. Проте послідовні точки одного прогону – це ті самі атоми, пораховані ще раз: випадкове відхилення, що раз виникло, триває до кінця прогону. Отже, багато точок одного прогону – це не багато вимірювань, хоча формула рахує їх так, ніби вони ними були. Справжню невизначеність вимірювання показує лише його повторення.

Період з кількості розпадів. Другий спосіб спирається на те, що в кожному кроці починається заново: кожне ядро, яке дожило до початку кроку, розпадається в цьому кроці з тією самою імовірністю, незалежно від інших ядер і від попередніх кроків. Тому кількості розпадів у послідовних кроках – це справді окремі вимірювання. Програма обчислює з них найімовірнішу сталу розпаду lambda (методом максимальної правдоподібності) і період T = 0,693 / lambda. В одному кроці розпадається лише мала частина наявних ядер, а кількість N таких рідкісних подій коливається приблизно на корінь з N. Незалежні кроки складаються так, ніби один лічильник порахував усі розпади прогону: у першому ряду до 9,15 хв розпадається в середньому 2975 ядер полонію, корінь з 2975 – це близько 55, тобто 1,8 % цього числа, тож похибка періоду з розпадів становить близько 1,8 % від 3,05 хв, тобто близько 0,06 хв. Такий самий і розкид у серії: періоди з розпадів мають стандартне відхилення близько 0,06 хв, менше за розкид періодів з апроксимації тих самих прогонів.

Що означає T ± dT. Чесна похибка одного стандартного відхилення не обіцяє, що справжнє значення лежить у проміжку T ± dT завжди, а лише в 68,3 % вимірювань, тобто приблизно у двох вимірюваннях із трьох; у кожному третьому вимірюванні воно лежить поза проміжком, і це не помилка того, хто вимірює. Вікно показує для обох способів, у скількох прогонах серії проміжок T ± dT містить період піврозпаду материнського ядра, а поруч, для порівняння, 68,3 % чесної похибки. Проміжок з розпадів містить його приблизно у двох третинах прогонів, а проміжок з апроксимації – лише в кількох відсотках прогонів: його dT набагато замале.

Під смугою вікно показує обидва періоди поточного прогону головного вікна, кожен з його похибкою. Коли в головному вікні не позначено «Випадковий розпад», розпади в кроці не випадкові, тож період з розпадів вікно показує без похибки.

«Зберегти серію...» записує серію у файл для електронної таблиці (вікно збереження пропонує назву Seria.csv), по одному рядку на прогін: номер прогону, його зерно, чотири кількості ядер на час зчитування, а також a, b і коефіцієнт кореляції прямої, підібраної до ln N, та виміряний за нею період T, а після них період з розпадів з його похибкою і похибку періоду з апроксимації. «Зберегти зображення...» записує зображення вікна як PNG (пропонована назва Seria.png). Вікном можна користуватися й лише з клавіатури: Tab переходить між полями, Enter запускає серію, а Escape закриває вікно.

14. Показ на проєкторі

На проєкторі або інтерактивній дошці програму можна збільшити: Ctrl і плюс збільшує всі вікна програми (100, 125, 150, 175, 200, 250 і 300 %), Ctrl і мінус їх зменшує, а Ctrl і 0 повертає звичайний розмір. Ці самі команди є в меню «Симуляція» – «Вигляд» («Збільшити», «Зменшити», «Звичайний розмір»). Збільшуються написи, сітка атомів, графік та його лінії, а також меню, а симуляція триває без перерви; програма пам’ятає вибране збільшення до наступного запуску. Коли збільшене вікно не вміщується на екрані, його можна прокручувати. Для останніх рядів класу на екрані 1920 × 1080 добре підходить 200 %, на 1280 × 720 – 150 %.

«Висока контрастність» у тому самому меню чіткіше відрізняє види ядер від тла: кожен вид має колір з великим контрастом, а ще власний знак – квадрати сітки мають вирізаний візерунок (без візерунка, з крапкою, зі смужкою, лише рамка), а криві графіка мають власний вид лінії (суцільна, штрихова, крапкова, штрих і крапка) і власну позначку. Завдяки цьому види ядер можна розрізнити й на сірому друку, і за порушень колірного зору. Збережене зображення має такий самий вигляд, як екран.
"""

ZADANIA_UK = """\
KALVOR – завдання

Записуй результати в зошит разом з одиницями. Усі ряди вибирають у меню «Ряди» подвійним клацанням, а симуляцію запускають командою «Симуляція» – «Старт». Числа програма записує так, як велять регіональні налаштування комп’ютера: на польському комп’ютері – з десятковою комою, як і в цьому тексті. Якщо в завданні не сказано інакше, повзунок «Крок симуляції» стоїть у положенні 1, а пункт «Випадковий розпад» не позначений.

Завдання 1. Період піврозпаду, зчитаний з графіка

Вибери перший ряд зі списку (Полоній Po218 – Свинець Pb214 – Бісмут Bi214) і встанови шкалу «Лінійний». Запусти симуляцію і стеж за кількістю атомів полонію (синьою).
a) Зупини симуляцію («Стоп»), коли кількість атомів полонію зменшиться приблизно до 1700, тобто до половини. Зчитай час симуляції і віднови її («Далі»).
b) Зупини її знову приблизно при 850 атомах і зчитай час.
c) Скільки часу минуло від 3400 до 1700 атомів, а скільки від 1700 до 850? Порівняй обидва результати з періодом піврозпаду полонію, указаним поруч з його назвою.
d) Скільки атомів полонію залишилося, коли симуляція зупинилася сама після трьох періодів піврозпаду? Порівняй з числом 3400 / 8 = 425.
e) Чому зчитані значення не дорівнюють точно періоду піврозпаду?

Завдання 2. Логарифмічна шкала і нахил прямої

Встанови шкалу «Логарифмічний» і познач «Лінійна регресія». Запусти перший ряд спочатку («Старт») і зачекай, доки симуляція зупиниться сама.
a) Опиши форму синьої кривої на цій шкалі.
b) Запиши нахил a, вільний член b і коефіцієнт кореляції.
c) Обчисли 0,693 / T для періоду піврозпаду полонію і порівняй зі значенням a. Який знак має a і чому?
d) Обчисли період піврозпаду з нахилу: T = -0,693 / a. На скільки відсотків він відрізняється від значення з таблиці?
e) Порівняй b з ln 3400. Що означає вільний член?

Завдання 3. Та сама регресія на лінійній шкалі

Перемкни шкалу на «Лінійний» (регресія залишається позначеною) і порівняй нові значення a та коефіцієнта кореляції з результатами завдання 2. На якій шкалі пряма краще описує точки? Обґрунтуй відповідь законом розпаду.

Завдання 4. Коли дочірніх ядер найбільше?

У першому ряду стеж за кількістю атомів свинцю Pb214 (червоною).
a) Зупиняй симуляцію поблизу максимуму червоної кривої і знайди мить, коли атомів свинцю найбільше. Запиши цей час і кількість атомів. Максимум настає після автоматичної зупинки: тоді віднови симуляцію («Далі»).
b) Для ряду з двох ядер теорія дає час максимуму t = ln(lambda2 / lambda1) / (lambda2 - lambda1), де lambda1 = 0,693 / T1 і lambda2 = 0,693 / T2. Обчисли його і порівняй зі зчитаним значенням.
c) Познач «Тип графіка» – «Теоретичні криві» і порівняй червону криву симуляції з її теоретичною кривою. Повтори вимірювання з позначеним «Випадковий розпад». У якій моделі максимум припадає там, де його передбачає теорія?
d) Чому в мить максимуму кількість атомів дочірнього ядра перестає зростати? Порівняй у цю мить швидкість утворення і швидкість розпаду свинцю.
e) Повтори вимірювання для другого ряду зі списку (ті самі нукліди з новішими періодами піврозпаду). Чи помітно зсунувся максимум?

Завдання 5. Порівняння рядів

a) Вибери ряд Свинець Pb212 – Бісмут Bi212 – Полоній Po212 (одиниця год). Після кількох годин симуляції зупини її тричі в різні моменти і щоразу обчисли відношення кількості атомів бісмуту до кількості атомів свинцю. Порівняй його з T2 / (T1 - T2). Що таке радіоактивна рівновага?
b) Чому в цьому ряду майже не видно зелених атомів полонію Po212? Поглянь на його період піврозпаду.
c) Порівняй з першим рядом, у якому дочірнє ядро живе довше за материнське. Чи там теж встановлюється стале відношення кількостей атомів?
d) Вибери ряд Радій Ra226 – Радон Rn222 – Полоній Po218. Як змінюється кількість атомів радію за одну симуляцію? Чому на сітці майже не видно атомів радону і полонію? Порівняй їхні періоди піврозпаду з тривалістю одного кроку (підказка повзунка).
e) Вибери ряд Свинець Pb211 – Бісмут Bi211 – Талій Tl207 і опиши, у якому порядку атоми змінюють кольори на сітці.

Завдання 6. Вплив тривалості кроку

Встанови шкалу «Логарифмічний» і регресію. Проведи симуляцію першого ряду з повзунком «Крок симуляції» в положенні 1, а потім у положенні 10. Щоразу запиши a і обчисли T = -0,693 / a.
a) Яке вимірювання точніше і чому?
b) Повтори обидва вимірювання з позначеним «Випадковий розпад». Чи має тепер значення тривалість кроку?

Завдання 7. Випадковість розпаду

Познач «Симуляція» – «Випадковий розпад». Запусти перший ряд п’ять разів спочатку («Старт») і щоразу запиши кількість атомів полонію, коли симуляція зупиниться сама після трьох періодів піврозпаду.
a) Обчисли середнє і порівняй його з 425.
b) Наскільки найбільше відрізнялися результати між собою? Теорія передбачає типове відхилення, що дорівнює кореню з (3400 · 1/8 · 7/8), тобто близько 19 атомів.
c) Повтори вимірювання п’ять разів без «Випадковий розпад». Наскільки відрізняються результати тепер? Чому?
d) Чому в меншому зразку відносні коливання були б більшими?

Завдання 8. Робота з файлом Wynik.dat

Після автоматичної зупинки симуляції програма записує файл Wynik.dat: у кожному рядку – час і кількість материнських ядер.
a) Відкрий файл в електронній таблиці (числа записано так, як велять регіональні налаштування комп’ютера, стовпці розділені пробілами).
b) Допиши стовпець з ln N і накресли графік залежності ln N від часу.
c) Визнач нахил прямої функцією таблиці (наприклад, SLOPE або LINEST, а в таблиці, налаштованій на польську мову, NACHYLENIE або REGLINP) і порівняй його зі значенням a, яке показує програма.
d) Допиши стовпець з теоретичними значеннями 3400 · exp(-0,693 · t / T) і стовпець різниць. Наскільки великі різниці? Повтори те саме з файлом із симуляції з позначеним «Випадковий розпад» і порівняй різниці з коренем з N.

Завдання 9. Дві моделі і теоретичні криві

Познач «Тип графіка» – «Теоретичні криві», встанови шкалу «Логарифмічний» і запусти перший ряд.
a) Стеж за жовтою кривою «Решта» та її теоретичною кривою. Скільки атомів «Решта» є, коли симуляція зупиниться сама, а скільки передбачає теорія? Чому основна модель дає їх так багато? (Прочитай розділ 6 опису.)
b) Повтори симуляцію з позначеним «Випадковий розпад». Як тепер криві симуляції розташовуються відносно теоретичних кривих? Яка крива найбільш зубчаста і чому?
c) Встанови повзунок у положення 10 і порівняй в обох моделях синю криву з її теоретичною кривою.

Завдання 10. Період піврозпаду за поділками

Встанови шкалу «Логарифмічний» і познач «Тип графіка» – «Поділки». Запусти перший ряд, а після автоматичної зупинки натисни «Далі».
a) Зчитай за поділками моменти, коли синя крива перетинає рівні 1000 і 100.
b) Десятикратне зменшення кількості атомів триває ln 10 / lambda = 3,32 T. Обчисли з різниці зчитаних часів період піврозпаду полонію і порівняй зі значенням з таблиці.
c) У такий самий спосіб визнач період піврозпаду свинцю Pb212 у ряду Свинець Pb212 – Бісмут Bi212 – Полоній Po212.

Завдання 11. Результати в електронній таблиці

Познач «Випадковий розпад» і проведи симуляцію першого ряду до автоматичної зупинки. Збережи результати командою «Симуляція» – «Зберегти результати...» і відкрий файл Wyniki.csv в електронній таблиці.
a) Накресли на одному графіку кількість атомів полонію із симуляції та її теоретичне значення (стовпець, заголовок якого закінчується польською приміткою «(teoria)»).
b) Допиши стовпець різниць між симуляцією і теорією для полонію і стовпець з коренем з теоретичного значення. У скількох рядках різниця менша за корінь з N?
c) Зроби те саме для свинцю Pb214. Порівняй з файлом, збереженим після симуляції без «Випадковий розпад».
d) Збережи знімок екрана командою «Зберегти зображення...» і встав його у звіт поруч з графіком з таблиці.

Завдання 12. Серія вимірювань

Вибери перший ряд і залиш повзунок у положенні 1. Відкрий «Симуляція» – «Серія вимірювань...», встанови кількість прогонів 1000, час зчитування 3,05 хв (один період піврозпаду полонію) і вид ядер Полоній Po218, а потім натисни «Старт серії». Прочитай розділ 13 опису.
a) Зчитай середнє і стандартне відхилення серії. Порівняй їх з 3400 p і з коренем з 3400 p (1 - p) для p = 1/2.
b) Який відсоток прогонів лежить у межах одного відхилення від закону розпаду, а який – у межах двох? Порівняй з правилом 68 % і 95 %.
c) Повтори серію для часу зчитування 6,10 хв і 9,15 хв (два і три періоди піврозпаду). Запиши в таблицю середнє, стандартне відхилення та їхнє відношення у відсотках. Як змінюється відхилення, коли ядер меншає, а як – відносне коливання? Порівняй відхилення з коренем з N.
d) Зчитай середнє і стандартне відхилення періоду піврозпаду, виміряного в прогонах серії з розпадів і з апроксимації. Чому дорівнює період піврозпаду полонію в ряду? Який спосіб дає менший розкид? Чи достатньо одного прогону, щоб виміряти період з точністю до 0,01 хв?
e) Зчитай для обох способів, у скількох відсотках прогонів проміжок T ± dT містить період піврозпаду материнського ядра. Порівняй обидві частки з 68,3 %. Що означає, що чесна похибка містить справжнє значення у двох прогонах із трьох? Яка з двох похибок чесна?
f) Познач у головному вікні «Випадковий розпад», запусти симуляцію і зачекай, доки вона зупиниться сама. Зчитай у вікні серії обидва періоди поточного прогону з їхніми похибками. Порівняй кожне dT зі стандартним відхиленням із серії. Чому невизначеність, обчислена з однієї прямої, така мала, а похибка з кількості розпадів – ні? Що показує вікно, коли «Випадковий розпад» не позначено?
g) Запиши зерно серії, введи його в поле «Зерно серії» і повтори серію. Що ти помічаєш? Що станеться, коли поле буде порожнім?
h) Збережи серію командою «Зберегти серію...», відкрий файл Seria.csv в електронній таблиці і обчисли функцією таблиці (наприклад, STDEV, а в таблиці, налаштованій на польську мову, ODCH.STANDARDOWE) стандартне відхилення стовпця полонію. Порівняй його зі значенням у вікні. Обчисли також стандартне відхилення стовпця періоду з розпадів і середнє стовпця його похибки. Що ти помічаєш?

Завдання 13. Власний ряд (для охочих)

Знайди в таблицях інший ряд з трьох послідовних нуклідів, допиши його в текстовому редакторі як новий рядок файлу Zestaw (таке саме розташування, як в інших рядках, десяткова крапка, усі періоди піврозпаду в одній одиниці) і запусти програму знову. Перевір у симуляції період піврозпаду материнського ядра методом із завдання 2 або із завдання 10.

Завдання 14. Лічильник Гейгера: розпад, який чути

Вибери перший ряд і залиш повзунок у положенні 1. Познач у меню «Симуляція» пункти «Випадковий розпад» і «Звук», а потім запусти симуляцію. Кожне клацання – це розпад одного атома, як у лічильнику Гейгера в лабораторії.
a) Закрий екран і слухай від початку симуляції. Скажи, коли клацань стане вдвічі менше, ніж на початку, а потім відкрий екран і зчитай час. Порівняй його з періодом піврозпаду полонію.
b) Порахуй клацання протягом 5 секунд на початку симуляції і через 3,05 хв. У скільки разів їх менше?
c) Чому клацання стихають до половини пізніше, ніж розпадається половина полонію? Послухай, чи стихають вони до нуля після трьох періодів піврозпаду полонію.

Вказівки для вчителя

- Завдання 1: в основній моделі кількість атомів полонію проходить 1700 і 850 майже точно через 3,05 і 6,10 хв, тож розкид зчитаних значень зумовлений головно моментом зупинки. Після трьох періодів піврозпаду залишається 425 атомів, з різницею між прогонами в один-два атоми.
- Завдання 2: a близьке до -0,693 / 3,05 = -0,227 за хвилину (основна модель дає -0,226), b близьке до 8,13, кореляція близька до -1.
- Завдання 4: теорія (теоретична крива) дає для T1 = 3,05 хв і T2 = 26,8 хв максимум через 10,8 хв, що дорівнює приблизно 2570 атомам свинцю. Основна модель дає нижчий максимум, близько 2550 атомів, приблизно в ту саму мить, бо округлює кількість розпадів свинцю за крок до цілого; з «Випадковий розпад» максимум припадає поблизу теорії, але він пологий і зубчастий, тож його мить важко зчитати точніше ніж до хвилини.
- Завдання 5a: T2 / (T1 - T2) = 1,009 / (10,627 - 1,009) = 0,105, тобто бісмуту приблизно 10% від кількості свинцю.
- Завдання 6: в основній моделі положення 1 дає T = 3,06 хв, а положення 10 дає 3,14 хв: при довгому кроці розпадається замало атомів. З «Випадковий розпад» обидва положення дають у середньому 3,05 хв, з розкидом близько 0,07 хв між прогонами.
- Завдання 7: з «Випадковий розпад» результати послідовних прогонів зазвичай відрізняються на кілька десятків атомів; без нього – на два-три атоми.
- Завдання 9: в основній моделі «Решта» після трьох періодів піврозпаду налічує 84 атоми, теорія – 49; з «Випадковий розпад» у середньому 49, з коливаннями близько 7 атомів.
- Завдання 12: закон розпаду дає через 3,05 хв 3400 p = 1700,3 і відхилення 29,2 атома; вікно обчислює закон розпаду в кроці, найближчому до часу зчитування, через 3,06 хв, і показує 3400 p = 1696,9. Серія з 1000 прогонів дає значення, близькі до цих, зазвичай з різницею до двох атомів у середньому і до півтора атома у відхиленні. У межах одного відхилення біноміальний розподіл передбачає 68,0 % прогонів, у межах двох – 95,5 %; через 3,06 хв вікно показує як очікувані 68,8 % і 95,5 %. Через 6,10 хв відхилення становить 25,3 атома (3,0 % від 850), через 9,15 хв – 19,3 атома (4,5 % від 425). Виміряний період у середньому становить 3,05 хв з відхиленням близько 0,07 хв, тож окремий прогін не вимірює його з точністю до 0,01 хв, хоча підбір показує dT близько 0,003 хв. Період з розпадів має відхилення близько 0,06 хв, а його dT такої самої величини. Проміжок T ± dT з розпадів містить період піврозпаду материнського ядра приблизно у двох третинах прогонів (серія з 1000 прогонів показує цю частку з точністю приблизно до півтора відсоткового пункту), а проміжок з апроксимації – лише в кількох відсотках прогонів. Без «Випадковий розпад» вікно показує період з розпадів без похибки.
- Завдання 10: синя крива перетинає рівень 1000 приблизно через 5,4 хв, а рівень 100 – приблизно через 15,8 хв, що дає (15,8 - 5,4) / 3,32 = 3,13 хв. Теоретична крива перетинає рівень 100 через 15,5 хв, що дає (15,5 - 5,4) / 3,32 = 3,04 хв: при ста атомах основна модель округлює кількість розпадів за крок донизу, і крива спадає надто повільно. З «Випадковий розпад» зчитані значення розкидаються навколо теорії.
- Завдання 14: на початку чути близько 67 клацань за секунду. Через 3,05 хв розпади полонію вдвічі рідші, але чути також розпади свинцю і бісмуту, тож клацань стає вдвічі менше лише приблизно через 3,7 хв; через 9,15 хв залишається близько 23 % клацань від початкових.
"""


# English, for bilingual classes. The figures stay as the Polish text writes
# them (decimal comma), as the program shows them on a Polish computer; the
# file names, the headings the program writes and the words of the file Zestaw
# stay Polish.
OPIS_EN = """\
KALVOR – a program that simulates radioactive decay

1. What the program shows

Kalvor simulates radioactive decay in a chain of three successive nuclides: the parent nucleus, its decay product (the first daughter nucleus) and the product of the next decay (the second daughter nucleus). The sample has 3400 atoms. Atoms that have already passed through all three members are counted together by the program as “Rest of chain”; this group does not decay.

Side by side you see three pictures of the same phenomenon: the grid of atoms, the numbers of atoms of each kind and a chart of these numbers against time.

2. The decay law and the half-life

The decay of a single nucleus is a random event: there is no way to predict when a chosen atom will decay. What can be given is the probability that it decays within a given time, and this probability is the same for every nucleus of a given kind, however long that nucleus has existed already. That is why in a large sample the number of nuclei that have not decayed yet falls exponentially:

    N(t) = N0 · exp(-lambda · t)

where N0 is the number of nuclei at the start, lambda the decay constant and t the time.

The half-life T is the time after which half of the nuclei present in the sample have decayed. The decay constant and the half-life are related by the formula

    lambda = ln 2 / T = 0,693 / T.

After one half-life half of the nuclei are left, after two a quarter, after three an eighth. Of 3400 atoms, about 425 should be left after the time 3T.

The decay law, however, gives only the expected value. How many nuclei really survive is a matter of chance: each nucleus survives the time t with the probability p = exp(-lambda · t), independently of the others, so the number of surviving nuclei fluctuates around N0 · p, and its typical deviation is the square root of N0 · p · (1 - p), that is of the order of the square root of N. For 3400 atoms this is about 29 atoms after the time T, and about 19 atoms after the time 3T. The program shows such fluctuations with “Random decay” checked (chapter 6).

3. The radioactive series

A nucleus formed in a decay is often radioactive itself. This is how the natural radioactive series arise: the uranium-radium series (from uranium U238), the thorium series (from thorium Th232) and the uranium-actinium series (from uranium U235). Each of them ends in a stable isotope of lead. The program shows three successive members of such a series.

The number of atoms of the daughter nucleus first grows, because new ones keep coming from the decay of the parent, then reaches a maximum and falls as fewer and fewer parent nuclei are left. If the daughter lives much shorter than the parent, after some time radioactive equilibrium sets in: the ratio of the number of daughter nuclei to the number of parent nuclei stops changing and is approximately T2 / (T1 - T2), where T1 and T2 are the half-lives of the parent and of the daughter.

Some nuclei decay in two ways (we speak of a branching of the series). For example, bismuth Bi212 turns into polonium Po212 in 64% of its decays and into thallium Tl208 in 36%. The program follows each chain along one path – the main branch.

4. How to run the simulation

The “Chains” menu shows the list of chains stored in the file Zestaw. A chain is chosen with a double click. The names of the nuclides with their half-lives then appear on the right of the window, and beside them the numbers of atoms of each kind and their share of the sample in percent. The colour of each text is the colour of the atoms of that kind on the grid and on the chart.

The “Simulation” menu (and the menu under the right mouse button) holds the commands:
- “Start” – starts the simulation from the beginning, with a sample of parent nuclei only,
- “Stop” – stops the simulation,
- “Continue” – resumes a stopped simulation,
- “End” – ends the simulation and returns to the title screen, where another chain can be chosen,
- “Chart type” – the scale and the look of the chart (chapter 7),
- “Linear regression” – a straight line fitted to the curve of the parent (chapter 8),
- “Random decay” – the choice of the decay model (chapter 6),
- “Series of measurements...” – many runs with “Random decay” at once, with the spread of their results (chapter 13),
- “Save results...” and “Save image...” – the run saved for a spreadsheet, and a picture of the screen (chapter 10).

The simulation proceeds in steps, one step every 0,3 seconds. The “Simulation step” slider sets the length of the step: at position 1 the curves move by one pixel in each step, at position 10 by ten. The slider's hint (shown when the mouse rests over it) gives the length of the step in the chain's unit of time. The “Simulation time” counter shows the time that has passed in the sample.

The simulation stops by itself when the time passes three half-lives of the parent. “Continue” then doubles the range of the time axis and carries the simulation on; from then on the curves drawn so far take up the left half of the chart.

5. The grid of atoms

The left part of the window holds a grid of 50 columns of 68 squares – each square is one atom of the sample:
- blue – the parent nucleus,
- red – the first daughter nucleus,
- green – the second daughter nucleus,
- yellow – “Rest of chain”, that is atoms that have passed through the whole chain shown.

Which atoms decay is always decided by chance, so the pattern on the grid is different in every run. How many atoms decay in one step depends on the chosen decay model (chapter 6).

6. Two models of decay

The program has two models of decay. They are chosen with the item “Random decay” in the “Simulation” menu; when the program starts, the item is not checked. It can be switched during a simulation too – the change works from the next step – and the choice holds until the program is closed.

The basic model (“Random decay” not checked). In each step the program computes from the decay law how many atoms of each kind should decay during this step, N · (1 - exp(-lambda · t)) rounded to a whole number, and draws by lot only which atoms they will be. The number of decays itself is therefore not random, and the numbers of atoms come out almost the same in every run: in the first chain with the slider at position 1, 425 atoms of polonium are left after three half-lives, differing between runs by one or two atoms. The numbers depart from the decay law for reasons other than chance:
- the length of the step: the program draws the atoms to decay from as many as there were at the start of the step, and a draw that hits an atom that has already decayed is lost, so with a long step too few atoms decay. With the slider at position 10 the simulation of the first chain stops after 9,41 min with 426 atoms of polonium, although the decay law gives 401 at that moment;
- rounding: the number of decays in a step is a whole number. When the law gives, for example, 1,7 decays, 2 atoms decay, and when it gives 1,3, only one. That is why in the first chain the maximum of the red curve of lead Pb214 comes out lower than in theory, and the curve of polonium falls too slowly when there are few atoms;
- small numbers of atoms: when the law gives less than half a decay, no atom decays, and the time of the step is added to the next one until the law gives more than half a decay; then a whole atom decays – too early. That is why atoms of “Rest of chain” accumulate too fast: in the first chain there are 84 of them after three half-lives, while the decay law gives 49.

“Random decay” (the item checked). Every atom has its own decay time, drawn from the exponential distribution with the constant lambda = 0,693 / T of its kind at the moment it becomes an atom of that kind (at “Start” or when it is formed in a decay). In each step the atoms whose decay time has already passed change; an atom can pass through several links of the chain in one step, each at its own moment. This is how nuclei decay in nature: the number of decays is random, and the numbers of atoms fluctuate around the decay law by an amount of the order of the square root of N (chapter 2). The result does not depend on the length of the step: the slider changes only how often the program shows the state of the sample.

7. The chart and its scales

The chart shows the number of atoms of each kind against time, in the same colours as the grid. The “Chart type” menu lets you choose the scale of the vertical axis and the way the curves are drawn:
- “Linear” – the vertical axis is the number of atoms N(t), from 0 to 3400. The curve of the parent is exponential: in every stretch of time equal to T it falls by half.
- “Logarithmic” – the vertical axis is ln N(t), the natural logarithm of the number of atoms (from 0 to ln 3400 = 8,13). On this scale the exponential dependence becomes a straight line: ln N(t) = ln N0 - lambda · t. The faster the decay, the steeper the line.
- “Line” or “Points” – the curves drawn with line segments or with single points.
- “Theoretical curves” – beside the simulated curves, draws with a thin dashed line in the same colours the numbers of atoms of each kind that the decay law predicts for the whole chain (3400 parent nuclei at the start, lambda = 0,693 / T), over the whole time axis. On the logarithmic scale values below one atom are not drawn.
- “Tick marks” – adds marks and numbers to the axes: on the time axis in the chain's unit, on the vertical axis numbers of atoms (on the linear scale from 0 to 3400, on the logarithmic one 1, 10, 100 and 1000).

On the logarithmic scale one atom and zero atoms lie at the same level (ln 1 = 0), and the curve of a small number of atoms is clearly ragged.

The half-life can be read off the tick marks. On the logarithmic scale the successive levels 1000 and 100 are separated by a tenfold fall in the number of atoms, which takes the time ln 10 / lambda = 3,32 T. So it is enough to read when the curve of the parent crosses both levels, and to divide the difference of the times by 3,32.

8. Linear regression and the meaning of the slope

With “Linear regression” checked, the program fits a straight line to the curve of the parent by the method of least squares and draws it on the chart. It also gives the equation of the line, its slope a, its intercept b and the correlation coefficient (“Correl.”). The values are computed anew in every step.

On the linear scale we fit the line N(t) = a · t + b to an exponential curve. This is only an approximation: the correlation clearly differs from -1, the more so the longer the simulation runs.

On the logarithmic scale we fit the line ln N(t) = a · t + b. The points lie almost exactly on the line, and the correlation is close to -1. The slope is then equal to minus the decay constant:

    a = -lambda = -0,693 / T,   so   T = -0,693 / a,

and the intercept b is close to ln 3400 = 8,13. By measuring the slope we therefore measure the half-life. The slope has the unit of the inverse of the chain's unit of time (for example 1/min).

When only a few parent nuclei are left, the points on the logarithmic scale scatter, and the program counts no atoms as ln N = 0. The fit is then worse; it is best read before the number of parent nuclei falls to a few dozen.

9. The results file Wynik.dat

Every time the simulation stops by itself after passing the end time, the program writes the file Wynik.dat in its folder. Each line holds the time and the number of parent nuclei at that moment, from the time 0 to the last step. The numbers are written as the computer's regional settings say (with a decimal comma on a Polish computer) and are separated by spaces, so the file can be loaded into a spreadsheet to draw your own chart or to compute the regression yourself. The file is replaced by a new one at every following stop.

10. Saving the results and the image

“Save results...” in the “Simulation” menu (available once the simulation has made at least one step) saves the whole run so far to a file for a spreadsheet; the save window proposes the name Wyniki.csv. The first line holds the headings, which the program always writes in Polish, whatever language the screen speaks: the time with its unit (Czas), the four kinds of atoms named as in the file Zestaw, and the same four marked “(teoria)”, Polish for theory. Each following line is the state of the sample after the next step, from the time 0: the time, the four numbers of atoms from the simulation and the four numbers predicted by the decay law, with three decimal places. The fields are separated by semicolons and the numbers are written as the computer's regional settings say; on a Polish computer they have a decimal comma, so a spreadsheet set to Polish opens the file straight away.

“Save image...” saves as a PNG picture what the simulation screen shows: the grid, the texts and the chart; the save window proposes the name Kalvor.png. The picture can be pasted into a report or a worksheet.

The simulation does not stop while the save window is open.

11. The window of the description and the exercises

The commands “Description” and “Exercises” open this description or the set of exercises in a separate window, which can stay open beside a running simulation. The text can be corrected and added to. When a changed text is closed, the program asks whether to save the changes; the answer “Yes” saves the text to the file it came from (opis.en.txt or zadania.en.txt).

12. The file Zestaw – your own chains

The chains are stored in the text file Zestaw, one per line. A line holds eleven words separated by single spaces: the name and symbol of the parent nucleus, the name and symbol of the first daughter nucleus, the name and symbol of the second daughter nucleus, the word Dalsze (shown as “Rest of chain”), the unit of time and the three half-lives in that unit, with a full stop as the decimal sign. For example:

    Polon Po218 Ołów Pb214 Bizmut Bi214 Dalsze min. 3.05 26.8 19.7

Very large and very small numbers can be written with an exponent, for example 8.178E-11 (that is 8,178 · 10 to the power -11). The chains supplied with the program use the units s, min., godz., dni and lat (Polish for seconds, minutes, hours, days and years). Their half-lives come from the NUBASE2020 table (F.G. Kondev et al., Chinese Physics C 45, 2021); the first line holds older, rounded values from old school tables. A new line added to the file appears in the list when the program is started again.

13. Series of measurements

One run with “Random decay” shows only one of many possible results. The command “Simulation” – “Series of measurements...” (available once a chain has been chosen) opens a separate window in which the program repeats many such runs within a few seconds: with the same chain, the same length of step and the same end time as in the main window when the series starts, each time from 3400 parent nuclei up to the end time. The main window keeps working meanwhile.

In the window you set the number of runs (from 2 to 10000, 100 at first), the reading time (in the chain's unit, the end time at first) and the nuclide (the parent at first). “Start series” or the Enter key starts the series, a bar shows its progress, and “Stop” interrupts it without results. The window also shows the seed of the series: the number from which the program draws all the runs. Typed back into the field “Series seed”, it repeats exactly the same series; an empty field means a new random seed.

The window shows three pictures, on the scale chosen in the main window:
- the band: the series' mean number of nuclei of each kind at every moment and the band of one standard deviation around it, with the dashed curve of the decay law over it (the same as “Theoretical curves”) and a dotted vertical line at the reading time;
- the histogram of the number of the chosen nuclei at the reading time: in how many runs it fell into each interval, with the points of the binomial distribution over it – how many runs theory predicts in each interval. Beside it: the mean and the standard deviation of the series, 3400 p and the square root of 3400 p (1 - p) from the decay law, and the share of runs within one and two standard deviations of the law;
- the histogram of the half-life measured in each run in two ways: from the number of decays in each step (blue bars “from decays”) and from the line fitted to ln N of the parent (as with “Linear regression”, T = -0,693 / a; grey bars “from the fit”), with a dotted line at the half-life of the parent. Beside it, for each way: the mean and the standard deviation of these half-lives, and the share of runs in which the interval T ± dT holds the half-life of the parent.

The binomial distribution. Each of the 3400 nuclei survives the time t with the probability p, independently of the others, so the number of surviving nuclei has a binomial distribution: on average 3400 p, with a standard deviation equal to the square root of 3400 p (1 - p). In the first chain the decay law gives after the time T on average 1700,3 nuclei of polonium with a standard deviation of 29,2, after the time 2T on average 850,3 with a standard deviation of 25,3, and after the time 3T on average 425,2 with a standard deviation of 19,3.

The square root of N. The standard deviation is close to the square root of the number of nuclei (more exactly, of N · (1 - p)). As the nuclei run out, the fluctuations counted in atoms shrink, but they grow in relation to the number of nuclei: in the first chain they are 1,7 % after the time T, 3,0 % after the time 2T and 4,5 % after the time 3T. That is why small samples give less certain results than large ones.

The 68 % rule. About 68 % of the results lie within one standard deviation of the mean, and about 95 % within two standard deviations. For 3400 nuclei the binomial distribution gives 68,0 % of the runs within one standard deviation after the time T and 68,8 % after the time 3T, and 95,5 % within two standard deviations after the time T; the numbers of nuclei are whole numbers, so the shares differ a little from the 68,3 % and 95,4 % of the normal distribution. A series of 1000 runs shows these shares to within about one and a half percentage points. Beside the shares of the series the window gives the expected shares (“expected”), computed from the binomial distribution itself at the reading time. The window reads the numbers of nuclei at the step nearest the time typed in, and the expected share changes in jumps with even a small change of the time, because it depends on how many whole numbers fit in the interval: for the reading time 3,05 min the nearest step with the slider at position 1 comes after 3,06 min, and the window gives 68,8 % for polonium. For a few nuclei the expected share differs from 68 % more clearly: for “Rest of chain” at the same moment (2,7 atoms on average) it is 61,5 %.

The half-life from one run. The line fitted to one run gives a half-life a little different from the half-life of the parent, because the run is one of many possible ones. In the first chain with the slider at position 1 the series gives half-lives of 3,05 min on average, with a standard deviation of about 0,07 min between runs. From the slope of the line the program also computes the uncertainty of the half-life (T ± dT; the window writes dT with the Greek letter delta). This uncertainty is about 0,003 min, so it is more than ten times smaller than the real spread in the series. The formula for the uncertainty of the slope assumes that every point of the chart is a separate measurement, independent of the others. But the successive points of one run are the same atoms counted again: a random deviation, once it has arisen, lasts until the end of the run. So the many points of one run are not many measurements, although the formula counts them as if they were. Only repeating a measurement shows its true uncertainty.

The half-life from the number of decays. The second way uses what starts afresh in every step: each nucleus that has lasted until the start of a step decays in that step with the same probability, independently of the other nuclei and of the earlier steps. So the numbers of decays in successive steps really are separate measurements. From them the program computes the most likely decay constant lambda (by the method of maximum likelihood) and the half-life T = 0,693 / lambda. In one step only a small part of the nuclei present decays, and the number N of such rare events fluctuates by about the square root of N. Independent steps add up as if one counter had counted all the decays of the run: in the first chain on average 2975 nuclei of polonium decay by 9,15 min, the square root of 2975 is about 55, that is 1,8 % of that number, so the error of the half-life from decays is about 1,8 % of 3,05 min, that is about 0,06 min. The spread in the series is the same: the half-lives from decays have a standard deviation of about 0,06 min, smaller than the spread of the half-lives from the fit of the same runs.

What T ± dT means. An honest error of one standard deviation does not promise that the true value lies in the interval T ± dT always, but in 68,3 % of the measurements, that is in about two measurements out of three; in every third measurement it lies outside the interval, and that is not the mistake of whoever measured. For both ways the window gives in how many runs of the series the interval T ± dT holds the half-life of the parent, and beside it, for comparison, the 68,3 % of an honest error. The interval from decays holds it in about two thirds of the runs, and the interval from the fit in only a few percent of the runs: its dT is far too small.

Below the band the window gives both half-lives of the current run of the main window, each with its error. When “Random decay” is not checked in the main window, the decays in a step are not random, so the window gives the half-life from decays without an error.

“Save series...” saves the series to a file for a spreadsheet (the save window proposes the name Seria.csv), one line per run: the number of the run, its seed, the four numbers of nuclei at the reading time, and a, b and the correlation coefficient of the line fitted to ln N and the half-life T measured from it, and after them the half-life from decays with its error and the error of the half-life from the fit. “Save image...” saves a picture of the window as PNG (the name proposed is Seria.png). The window can also be used with the keyboard alone: Tab moves between the fields, Enter starts the series and Escape closes the window.

14. Showing it on a projector

On a projector or an interactive whiteboard the program can be enlarged: Ctrl and plus enlarges every window of the program (100, 125, 150, 175, 200, 250 and 300 %), Ctrl and minus makes them smaller, and Ctrl and 0 brings back the usual size. The same commands are in the menu “Simulation” – “View” (“Zoom In”, “Zoom Out”, “Actual Size”). The texts, the grid of atoms, the chart and its lines and the menus grow, and the simulation goes on without a pause; the program remembers the enlargement until it is started again. When an enlarged window does not fit on the screen, it can be scrolled. For the back rows of a classroom 200 % suits a 1920 × 1080 screen, and 150 % a 1280 × 720 one.

“High Contrast” in the same menu sets the kinds of nuclei apart from the background more clearly: each kind has a colour of strong contrast, and a sign of its own besides – the squares of the grid have a pattern cut out of them (none, a dot, a bar, only a frame), and the curves of the chart have a line of their own (solid, dashed, dotted, dash and dot) and a mark of their own. So the kinds of nuclei can be told apart on a grey print too, and by pupils who do not see colours well. A saved image looks as the screen does.
"""

ZADANIA_EN = """\
KALVOR – exercises

Write your results in your exercise book together with their units. All chains are chosen from the “Chains” menu with a double click, and the simulation is started with the command “Simulation” – “Start”. The program writes numbers as the computer's regional settings say: with a decimal comma on a Polish computer, as this text writes them, and with a decimal point on an English one. Unless the exercise says otherwise, the “Simulation step” slider is at position 1 and the item “Random decay” is not checked.

Exercise 1. The half-life read off the chart

Choose the first chain in the list (Polonium Po218 – Lead Pb214 – Bismuth Bi214) and set the scale “Linear”. Start the simulation and watch the number of atoms of polonium (blue).
a) Stop the simulation (“Stop”) when the number of atoms of polonium has fallen to about 1700, that is to a half. Read the simulation time and resume the simulation (“Continue”).
b) Stop it again at about 850 atoms and read the time.
c) How much time passed from 3400 to 1700 atoms, and how much from 1700 to 850? Compare both results with the half-life of polonium given beside its name.
d) How many atoms of polonium were left when the simulation stopped by itself after three half-lives? Compare with the number 3400 / 8 = 425.
e) Why are the values you read not exactly equal to the half-life?

Exercise 2. The logarithmic scale and the slope of the line

Set the scale “Logarithmic” and check “Linear regression”. Start the first chain from the beginning (“Start”) and wait until the simulation stops by itself.
a) Describe the shape of the blue curve on this scale.
b) Write down the slope a, the intercept b and the correlation coefficient.
c) Compute 0,693 / T for the half-life of polonium and compare it with the value of a. What sign does a have, and why?
d) Compute the half-life from the slope: T = -0,693 / a. By how many percent does it differ from the value in the table?
e) Compare b with ln 3400. What does the intercept mean?

Exercise 3. The same regression on the linear scale

Switch the scale to “Linear” (the regression stays checked) and compare the new values of a and of the correlation coefficient with the results of exercise 2. On which scale does the line describe the points better? Justify your answer with the decay law.

Exercise 4. When is there most of the daughter nucleus?

In the first chain watch the number of atoms of lead Pb214 (red).
a) Stop the simulation again and again near the maximum of the red curve and find the moment when there are most atoms of lead. Write down this time and the number of atoms. The maximum comes after the automatic stop: resume the simulation then (“Continue”).
b) For a chain of two nuclei, theory gives the time of the maximum t = ln(lambda2 / lambda1) / (lambda2 - lambda1), where lambda1 = 0,693 / T1 and lambda2 = 0,693 / T2. Compute it and compare it with your reading.
c) Check “Chart type” – “Theoretical curves” and compare the red simulated curve with its theoretical curve. Repeat the measurement with “Random decay” checked. In which model does the maximum fall where theory predicts it?
d) Why does the number of atoms of the daughter stop growing at the moment of the maximum? Compare, at that moment, the rate at which lead is formed with the rate at which it decays.
e) Repeat the measurement for the second chain in the list (the same nuclides with newer half-lives). Has the maximum moved noticeably?

Exercise 5. Comparing chains

a) Choose the chain Lead Pb212 – Bismuth Bi212 – Polonium Po212 (unit h). After a few hours of simulation stop it three times at different moments and each time compute the ratio of the number of atoms of bismuth to the number of atoms of lead. Compare it with T2 / (T1 - T2). What is radioactive equilibrium?
b) Why can hardly any green atoms of polonium Po212 be seen in this chain? Look at its half-life.
c) Compare with the first chain, in which the daughter lives longer than the parent. Does a constant ratio of the numbers of atoms set in there too?
d) Choose the chain Radium Ra226 – Radon Rn222 – Polonium Po218. How does the number of atoms of radium change during one simulation? Why can hardly any atoms of radon and polonium be seen on the grid? Compare their half-lives with the length of one step (the slider's hint).
e) Choose the chain Lead Pb211 – Bismuth Bi211 – Thallium Tl207 and describe in what order the atoms change colour on the grid.

Exercise 6. The effect of the length of the step

Set the scale “Logarithmic” and the regression. Run the simulation of the first chain with the “Simulation step” slider at position 1, and then at position 10. Each time write down a and compute T = -0,693 / a.
a) Which measurement is more accurate, and why?
b) Repeat both measurements with “Random decay” checked. Does the length of the step matter now?

Exercise 7. The randomness of decay

Check “Simulation” – “Random decay”. Start the first chain five times from the beginning (“Start”) and each time write down the number of atoms of polonium when the simulation stops by itself after three half-lives.
a) Compute the mean and compare it with 425.
b) By how much at most did the results differ from each other? Theory predicts a typical deviation of the square root of (3400 · 1/8 · 7/8), that is about 19 atoms.
c) Repeat the measurement five times without “Random decay”. By how much do the results differ now? Why?
d) Why would the relative fluctuations be larger in a smaller sample?

Exercise 8. Working with the file Wynik.dat

When the simulation stops by itself, the program writes the file Wynik.dat: each line holds the time and the number of parent nuclei.
a) Open the file in a spreadsheet (the numbers are written as the computer's regional settings say, the columns are separated by spaces).
b) Add a column with ln N and draw a chart of ln N against time.
c) Find the slope of the line with a spreadsheet function (for example SLOPE or LINEST, in a spreadsheet set to Polish NACHYLENIE or REGLINP) and compare it with the value of a shown by the program.
d) Add a column with the theoretical values 3400 · exp(-0,693 · t / T) and a column of the differences. How large are the differences? Do the same with the file from a simulation with “Random decay” checked and compare the differences with the square root of N.

Exercise 9. Two models and the theoretical curves

Check “Chart type” – “Theoretical curves”, set the scale “Logarithmic” and start the first chain.
a) Watch the yellow curve “Rest of chain” and its theoretical curve. How many atoms of “Rest of chain” are there when the simulation stops by itself, and how many does theory predict? Why does the basic model give so many of them? (Read chapter 6 of the description.)
b) Repeat the simulation with “Random decay” checked. How do the simulated curves lie now in relation to the theoretical curves? Which curve is the most ragged, and why?
c) Set the slider to position 10 and compare, in both models, the blue curve with its theoretical curve.

Exercise 10. The half-life from the tick marks

Set the scale “Logarithmic” and check “Chart type” – “Tick marks”. Start the first chain, and after the automatic stop press “Continue”.
a) Read off the tick marks the moments when the blue curve crosses the levels 1000 and 100.
b) A tenfold fall in the number of atoms takes ln 10 / lambda = 3,32 T. From the difference of the times you read, compute the half-life of polonium and compare it with the value in the table.
c) In the same way find the half-life of lead Pb212 in the chain Lead Pb212 – Bismuth Bi212 – Polonium Po212.

Exercise 11. Results in a spreadsheet

Check “Random decay” and run the simulation of the first chain until it stops by itself. Save the results with the command “Simulation” – “Save results...” and open the file Wyniki.csv in a spreadsheet.
a) Draw on one chart the number of atoms of polonium from the simulation and its theoretical value (the column whose Polish heading ends in “(teoria)”).
b) Add a column of the differences between the simulation and theory for polonium and a column with the square root of the theoretical value. In how many lines is the difference smaller than the square root of N?
c) Do the same for lead Pb214. Compare with the file saved after a simulation without “Random decay”.
d) Save a picture of the screen with the command “Save image...” and paste it into your report beside the chart from the spreadsheet.

Exercise 12. A series of measurements

Choose the first chain and leave the slider at position 1. Open “Simulation” – “Series of measurements...”, set the number of runs to 1000, the reading time to 3,05 min (one half-life of polonium) and the nuclide to Polonium Po218, and then press “Start series”. Read chapter 13 of the description.
a) Read the mean and the standard deviation of the series. Compare them with 3400 p and with the square root of 3400 p (1 - p) for p = 1/2.
b) What percentage of the runs lies within one standard deviation of the decay law, and what percentage within two? Compare with the 68 % and 95 % rule.
c) Repeat the series for the reading times 6,10 min and 9,15 min (two and three half-lives). Write in a table the mean, the standard deviation and their ratio in percent. How does the standard deviation change as the nuclei run out, and how does the relative fluctuation change? Compare the standard deviation with the square root of N.
d) Read the mean and the standard deviation of the half-life measured in the runs of the series from decays and from the fit. What is the half-life of polonium in the chain? Which way gives the smaller spread? Is one run enough to measure the half-life to within 0,01 min?
e) For both ways, read in what percentage of the runs the interval T ± dT holds the half-life of the parent. Compare both shares with 68,3 %. What does it mean that an honest error holds the true value in two runs out of three? Which of the two errors is honest?
f) Check “Random decay” in the main window, start the simulation and wait until it stops by itself. Read both half-lives of the current run with their errors in the series window. Compare each dT with the standard deviation from the series. Why is the uncertainty computed from one line so small, and the error from the number of decays not? What does the window give when “Random decay” is not checked?
g) Write down the seed of the series, type it into the field “Series seed” and repeat the series. What do you notice? What happens when the field is empty?
h) Save the series with the command “Save series...”, open the file Seria.csv in a spreadsheet and compute the standard deviation of the polonium column with a spreadsheet function (for example STDEV, in a spreadsheet set to Polish ODCH.STANDARDOWE). Compare it with the value in the window. Also compute the standard deviation of the column of the half-life from decays and the mean of the column of its error. What do you notice?

Exercise 13. Your own chain (optional)

Find in the tables another chain of three successive nuclides, add it in a text editor as a new line of the file Zestaw (the same layout as the other lines, a decimal point, all half-lives in one unit) and start the program again. Check the half-life of the parent in the simulation with the method of exercise 2 or of exercise 10.

Exercise 14. A Geiger counter: decay you can hear

Choose the first chain and leave the slider at position 1. Tick “Random decay” and “Sound” in the menu “Simulation”, then start the simulation. Each click is the decay of one atom, as in the Geiger counter of the school laboratory.
a) Cover the screen and listen from the start of the simulation. Say when there are half as many clicks as at the start, then uncover the screen and read the time. Compare it with the half-life of polonium.
b) Count the clicks during 5 seconds at the start of the simulation and after 3,05 min. How many times fewer are there?
c) Why do the clicks thin to half later than half of the polonium decays? Listen whether they fall silent after three half-lives of polonium.

Notes for the teacher

- Exercise 1: in the basic model the number of atoms of polonium passes 1700 and 850 almost exactly after 3,05 and 6,10 min, so the spread of the readings comes mainly from the moment of stopping. After three half-lives 425 atoms are left, differing between runs by one or two atoms.
- Exercise 2: a is close to -0,693 / 3,05 = -0,227 per minute (the basic model gives -0,226), b is close to 8,13, the correlation close to -1.
- Exercise 4: theory (the theoretical curve) gives for T1 = 3,05 min and T2 = 26,8 min a maximum after 10,8 min, equal to about 2570 atoms of lead. The basic model gives a lower maximum, about 2550 atoms, at much the same moment, because it rounds the number of decays of lead in a step to a whole number; with “Random decay” the maximum falls near theory, but it is flat and ragged, so its moment is hard to read more precisely than to a minute.
- Exercise 5a: T2 / (T1 - T2) = 1,009 / (10,627 - 1,009) = 0,105, so there is about 10% as much bismuth as lead.
- Exercise 6: in the basic model position 1 gives T = 3,06 min, and position 10 gives 3,14 min: with a long step too few atoms decay. With “Random decay” both positions give 3,05 min on average, with a spread of about 0,07 min between runs.
- Exercise 7: with “Random decay” the results of successive runs usually differ by a few dozen atoms; without it, by two or three atoms.
- Exercise 9: in the basic model “Rest of chain” counts 84 atoms after three half-lives, theory 49; with “Random decay” 49 on average, with fluctuations of about 7 atoms.
- Exercise 12: the decay law gives after 3,05 min 3400 p = 1700,3 and a standard deviation of 29,2 atoms; the window computes the decay law at the step nearest the reading time, after 3,06 min, and gives 3400 p = 1696,9. A series of 1000 runs gives values close to these, usually within two atoms in the mean and within one and a half atoms in the standard deviation. Within one standard deviation the binomial distribution predicts 68,0 % of the runs, within two 95,5 %; after 3,06 min the window gives as expected 68,8 % and 95,5 %. After 6,10 min the standard deviation is 25,3 atoms (3,0 % of 850), after 9,15 min 19,3 atoms (4,5 % of 425). The measured half-life is 3,05 min on average with a standard deviation of about 0,07 min, so a single run does not measure it to within 0,01 min, although the fit gives dT of about 0,003 min. The half-life from decays has a standard deviation of about 0,06 min, and its dT is of the same size. The interval T ± dT from decays holds the half-life of the parent in about two thirds of the runs (a series of 1000 runs shows this share to within about one and a half percentage points), and the interval from the fit in only a few percent of the runs. Without “Random decay” the window gives the half-life from decays without an error.
- Exercise 10: the blue curve crosses the level 1000 after about 5,4 min and the level 100 after about 15,8 min, which gives (15,8 - 5,4) / 3,32 = 3,13 min. The theoretical curve crosses the level 100 after 15,5 min, which gives (15,5 - 5,4) / 3,32 = 3,04 min: at a hundred atoms the basic model rounds the number of decays in a step down, and the curve falls too slowly. With “Random decay” the readings scatter around theory.
- Exercise 14: at the start about 67 clicks a second are heard. After 3,05 min the decays of polonium are half as frequent, but the decays of lead and bismuth are heard too, so there are half as many clicks only after about 3,7 min; after 9,15 min about 23 % of the clicks of the start are left.
"""


# The program's own words as the translated program shows them, and the
# "(teoria)" of the headings it writes in Polish in every language: the only
# texts the translations put in quotes, as a name misspelt here would send a
# pupil looking for a menu item or a column that is not there.
PROGRAM_WORDS = {
    "uk": {
        "Опис", "Завдання", "Ряди", "Симуляція", "Старт", "Стоп", "Далі",
        "Кінець", "Тип графіка", "Лінійний", "Логарифмічний", "Точки", "Лінія",
        "Теоретичні криві", "Поділки", "Лінійна регресія", "Випадковий розпад",
        "Серія вимірювань...", "Звук", "Зберегти результати...",
        "Зберегти зображення...", "Вихід", "Крок симуляції", "Час симуляції",
        "Корел.", "Решта", "Старт серії", "Перервати", "Зерно серії",
        "Зберегти серію...", "(teoria)", "з розпадів", "з апроксимації",
        "очікувано", "Вигляд", "Збільшити", "Зменшити", "Звичайний розмір",
        "Висока контрастність",
    },
    "en": {
        "Description", "Exercises", "Chains", "Simulation", "Start", "Stop",
        "Continue", "End", "Chart type", "Linear", "Logarithmic", "Points",
        "Line", "Theoretical curves", "Tick marks", "Linear regression",
        "Random decay", "Series of measurements...", "Sound", "Save results...",
        "Save image...", "Quit", "Simulation step", "Simulation time",
        "Correl.", "Rest of chain", "Start series", "Stop", "Series seed",
        "Save series...", "(teoria)", "Yes", "from decays", "from the fit",
        "expected", "View", "Zoom In", "Zoom Out", "Actual Size", "High Contrast",
    },
}

QUOTES = {"uk": ("«", "»"), "en": ("“", "”")}

TRANSLATIONS = {
    "uk": (OPIS_UK, ZADANIA_UK),
    "en": (OPIS_EN, ZADANIA_EN),
}


def crlf(text):
    return text.replace("\r\n", "\n").replace("\n", "\r\n")


def write(name, text):
    (HERE / name).write_bytes(crlf(text).encode("cp1250"))


def check_translation(name, code, text):
    # A Latin letter typed inside a Cyrillic word looks right and is not found.
    for word in re.findall(r"\w+", text):
        cyrillic = any("\u0400" <= c <= "\u04ff" for c in word)
        latin = any(c.isascii() and c.isalpha() for c in word)
        if cyrillic and latin:
            raise SystemExit(f"{name}: Latin and Cyrillic letters in one word: {word}")
    opening, closing = QUOTES[code]
    for quoted in re.findall(f"{opening}([^{closing}]*){closing}", text):
        if quoted not in PROGRAM_WORDS[code]:
            raise SystemExit(f"{name}: not a word of the program: {opening}{quoted}{closing}")


def write_utf8(name, code, text):
    # The byte-order mark makes the program read the file as UTF-8 whatever
    # it holds, and its text window keeps the mark when it saves the file.
    check_translation(name, code, text)
    (HERE / name).write_bytes(b"\xef\xbb\xbf" + crlf(text).encode("utf-8"))


def main():
    lines = [DEFAULT_LINE] + [chain_line(m, u) for m, u in CHAINS]
    write("Zestaw", "\n".join(lines) + "\n")
    write("opis.txt", OPIS)
    write("zadania.txt", ZADANIA)
    for code, (opis, zadania) in TRANSLATIONS.items():
        write_utf8(f"opis.{code}.txt", code, opis)
        write_utf8(f"zadania.{code}.txt", code, zadania)


if __name__ == "__main__":
    main()
