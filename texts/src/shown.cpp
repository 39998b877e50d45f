#include "texts/shown.h"

#include "numtext/numtext.h"
#include "platform/encoding.h"
#include "platform/language.h"
#include "texts/elements.h"

namespace kalvor {

namespace {

// The catalogue's units, for lupdate; any other unit is shown as written.
constexpr const char* KnownUnits[] = {
    KALVOR_NOOP("kalvor::units", "min."), KALVOR_NOOP("kalvor::units", "s"),
    KALVOR_NOOP("kalvor::units", "godz."), KALVOR_NOOP("kalvor::units", "dni"),
    KALVOR_NOOP("kalvor::units", "lat")};

}  // namespace

std::string ShownName(const p& species) {
  const std::string name = Cp1250ToUtf8(species.Name);
  if (species.Symbol.empty() && name == "Dalsze")
    return Tr("kalvor::species", "Dalsze");
  const Language language = TextLanguage();
  if (language == Language::Polish)
    return name;
  if (const auto element = ElementName(ElementOfSymbol(Cp1250ToUtf8(species.Symbol)), language))
    return std::string(*element);
  return name;
}

std::string ShownCaption(const p& species) {
  const std::string name = ShownName(species);
  return species.Symbol.empty() ? name : name + " " + Cp1250ToUtf8(species.Symbol);
}

std::string ShownUnit(const std::string& cp1250Unit) {
  const std::string unit = Cp1250ToUtf8(cp1250Unit);
  for (const char* known : KnownUnits) {
    if (unit == known)
      return Tr("kalvor::units", known);
  }
  return unit;
}

std::string ShownLabelText(const p& species) {
  std::string text = ShownCaption(species) + (species.Symbol.empty() ? "  " : " ");
  const std::string period = FloatText(species.HalfLife);
  if (period != "0")
    text += period + " " + ShownUnit(species.Unit);
  return text;
}

}  // namespace kalvor
