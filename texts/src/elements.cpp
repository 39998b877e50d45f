#include "texts/elements.h"

#include <iterator>

namespace kalvor {

namespace {

// Polish as Polish school tables write the names. Ukrainian as Ukrainian
// school tables do, but where a table gives a Latin-based name of the element
// beside its substance's everyday one (Плюмбум, свинець), the everyday one.
// English in IUPAC's spellings.
constexpr ElementNames Table[] = {
    {"H", "Wodór", "Водень", "Hydrogen"},
    {"He", "Hel", "Гелій", "Helium"},
    {"Li", "Lit", "Літій", "Lithium"},
    {"Be", "Beryl", "Берилій", "Beryllium"},
    {"B", "Bor", "Бор", "Boron"},
    {"C", "Węgiel", "Вуглець", "Carbon"},
    {"N", "Azot", "Азот", "Nitrogen"},
    {"O", "Tlen", "Кисень", "Oxygen"},
    {"F", "Fluor", "Фтор", "Fluorine"},
    {"Ne", "Neon", "Неон", "Neon"},
    {"Na", "Sód", "Натрій", "Sodium"},
    {"Mg", "Magnez", "Магній", "Magnesium"},
    {"Al", "Glin", "Алюміній", "Aluminium"},
    {"Si", "Krzem", "Кремній", "Silicon"},
    {"P", "Fosfor", "Фосфор", "Phosphorus"},
    {"S", "Siarka", "Сірка", "Sulfur"},
    {"Cl", "Chlor", "Хлор", "Chlorine"},
    {"Ar", "Argon", "Аргон", "Argon"},
    {"K", "Potas", "Калій", "Potassium"},
    {"Ca", "Wapń", "Кальцій", "Calcium"},
    {"Sc", "Skand", "Скандій", "Scandium"},
    {"Ti", "Tytan", "Титан", "Titanium"},
    {"V", "Wanad", "Ванадій", "Vanadium"},
    {"Cr", "Chrom", "Хром", "Chromium"},
    {"Mn", "Mangan", "Манган", "Manganese"},
    {"Fe", "Żelazo", "Залізо", "Iron"},
    {"Co", "Kobalt", "Кобальт", "Cobalt"},
    {"Ni", "Nikiel", "Нікель", "Nickel"},
    {"Cu", "Miedź", "Мідь", "Copper"},
    {"Zn", "Cynk", "Цинк", "Zinc"},
    {"Ga", "Gal", "Галій", "Gallium"},
    {"Ge", "German", "Германій", "Germanium"},
    {"As", "Arsen", "Арсен", "Arsenic"},
    {"Se", "Selen", "Селен", "Selenium"},
    {"Br", "Brom", "Бром", "Bromine"},
    {"Kr", "Krypton", "Криптон", "Krypton"},
    {"Rb", "Rubid", "Рубідій", "Rubidium"},
    {"Sr", "Stront", "Стронцій", "Strontium"},
    {"Y", "Itr", "Ітрій", "Yttrium"},
    {"Zr", "Cyrkon", "Цирконій", "Zirconium"},
    {"Nb", "Niob", "Ніобій", "Niobium"},
    {"Mo", "Molibden", "Молібден", "Molybdenum"},
    {"Tc", "Technet", "Технецій", "Technetium"},
    {"Ru", "Ruten", "Рутеній", "Ruthenium"},
    {"Rh", "Rod", "Родій", "Rhodium"},
    {"Pd", "Pallad", "Паладій", "Palladium"},
    {"Ag", "Srebro", "Срібло", "Silver"},
    {"Cd", "Kadm", "Кадмій", "Cadmium"},
    {"In", "Ind", "Індій", "Indium"},
    {"Sn", "Cyna", "Олово", "Tin"},
    {"Sb", "Antymon", "Сурма", "Antimony"},
    {"Te", "Tellur", "Телур", "Tellurium"},
    {"I", "Jod", "Йод", "Iodine"},
    {"Xe", "Ksenon", "Ксенон", "Xenon"},
    {"Cs", "Cez", "Цезій", "Caesium"},
    {"Ba", "Bar", "Барій", "Barium"},
    {"La", "Lantan", "Лантан", "Lanthanum"},
    {"Ce", "Cer", "Церій", "Cerium"},
    {"Pr", "Prazeodym", "Празеодим", "Praseodymium"},
    {"Nd", "Neodym", "Неодим", "Neodymium"},
    {"Pm", "Promet", "Прометій", "Promethium"},
    {"Sm", "Samar", "Самарій", "Samarium"},
    {"Eu", "Europ", "Європій", "Europium"},
    {"Gd", "Gadolin", "Гадоліній", "Gadolinium"},
    {"Tb", "Terb", "Тербій", "Terbium"},
    {"Dy", "Dysproz", "Диспрозій", "Dysprosium"},
    {"Ho", "Holm", "Гольмій", "Holmium"},
    {"Er", "Erb", "Ербій", "Erbium"},
    {"Tm", "Tul", "Тулій", "Thulium"},
    {"Yb", "Iterb", "Ітербій", "Ytterbium"},
    {"Lu", "Lutet", "Лютецій", "Lutetium"},
    {"Hf", "Hafn", "Гафній", "Hafnium"},
    {"Ta", "Tantal", "Тантал", "Tantalum"},
    {"W", "Wolfram", "Вольфрам", "Tungsten"},
    {"Re", "Ren", "Реній", "Rhenium"},
    {"Os", "Osm", "Осмій", "Osmium"},
    {"Ir", "Iryd", "Іридій", "Iridium"},
    {"Pt", "Platyna", "Платина", "Platinum"},
    {"Au", "Złoto", "Золото", "Gold"},
    {"Hg", "Rtęć", "Ртуть", "Mercury"},
    {"Tl", "Tal", "Талій", "Thallium"},
    {"Pb", "Ołów", "Свинець", "Lead"},
    {"Bi", "Bizmut", "Бісмут", "Bismuth"},
    {"Po", "Polon", "Полоній", "Polonium"},
    {"At", "Astat", "Астат", "Astatine"},
    {"Rn", "Radon", "Радон", "Radon"},
    {"Fr", "Frans", "Францій", "Francium"},
    {"Ra", "Rad", "Радій", "Radium"},
    {"Ac", "Aktyn", "Актиній", "Actinium"},
    {"Th", "Tor", "Торій", "Thorium"},
    {"Pa", "Protaktyn", "Протактиній", "Protactinium"},
    {"U", "Uran", "Уран", "Uranium"},
    {"Np", "Neptun", "Нептуній", "Neptunium"},
    {"Pu", "Pluton", "Плутоній", "Plutonium"},
    {"Am", "Ameryk", "Америцій", "Americium"},
    {"Cm", "Kiur", "Кюрій", "Curium"},
    {"Bk", "Berkel", "Берклій", "Berkelium"},
    {"Cf", "Kaliforn", "Каліфорній", "Californium"},
    {"Es", "Einstein", "Ейнштейній", "Einsteinium"},
    {"Fm", "Ferm", "Фермій", "Fermium"},
    {"Md", "Mendelew", "Менделевій", "Mendelevium"},
    {"No", "Nobel", "Нобелій", "Nobelium"},
    {"Lr", "Lorens", "Лоуренсій", "Lawrencium"},
    {"Rf", "Rutherford", "Резерфордій", "Rutherfordium"},
    {"Db", "Dubn", "Дубній", "Dubnium"},
    {"Sg", "Seaborg", "Сіборгій", "Seaborgium"},
    {"Bh", "Bohr", "Борій", "Bohrium"},
    {"Hs", "Has", "Гасій", "Hassium"},
    {"Mt", "Meitner", "Мейтнерій", "Meitnerium"},
    {"Ds", "Darmsztadt", "Дармштадтій", "Darmstadtium"},
    {"Rg", "Roentgen", "Рентгеній", "Roentgenium"},
    {"Cn", "Kopernik", "Коперницій", "Copernicium"},
    {"Nh", "Nihon", "Ніхоній", "Nihonium"},
    {"Fl", "Flerow", "Флеровій", "Flerovium"},
    {"Mc", "Moskow", "Московій", "Moscovium"},
    {"Lv", "Liwermor", "Ліверморій", "Livermorium"},
    {"Ts", "Tenes", "Теннессин", "Tennessine"},
    {"Og", "Oganeson", "Оганесон", "Oganesson"},
};

static_assert(std::size(Table) == 118);

bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}

bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::span<const ElementNames> Elements() {
  return Table;
}

std::string_view ElementOfSymbol(std::string_view nuclide) {
  if (nuclide.empty() || !IsUpper(nuclide[0])) {
    return {};
  }
  std::size_t letters = 1;
  while (letters < 3 && letters < nuclide.size() && IsLower(nuclide[letters])) {
    ++letters;
  }
  // Without the mass number it is a name ("Po" alone, "Polon"), not a nuclide.
  if (letters == nuclide.size() || !IsDigit(nuclide[letters])) {
    return {};
  }
  return nuclide.substr(0, letters);
}

std::optional<std::string_view> ElementName(std::string_view element, Language language) {
  for (const ElementNames& row : Table) {
    if (row.symbol != element) {
      continue;
    }
    switch (language) {
      case Language::Ukrainian:
        return row.ukrainian;
      case Language::English:
        return row.english;
      case Language::Polish:
        break;
    }
    return row.polish;
  }
  return std::nullopt;
}

}  // namespace kalvor
