/// \brief The menu table: every row whole, every name its item's own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "menutable.h"

namespace kalvor {
namespace {

// Every item does one thing, the lesson's or the window's; every name is the
// one item's, so a menu, a test and a screen reader find it by it; a twin
// lies where a context menu has one.
TEST(MenuTable, EveryRowIsWholeAndItsNamesItsOwn) {
  std::set<std::string> names;
  for (const MenuRow& row : MenuTable()) {
    ASSERT_NE(row.Name, nullptr);
    EXPECT_TRUE(names.insert(row.Name).second) << row.Name;
    if (row.TwinName) {
      EXPECT_TRUE(names.insert(row.TwinName).second) << row.TwinName;
      EXPECT_TRUE(row.Where == Place::Simulation || row.Where == Place::ChartType) << row.Name;
    }
    const bool runs = row.Does && row.Does->Run;
    EXPECT_EQ(runs || row.Asks != nullptr, row.Kind == RowKind::Item) << row.Name;
    EXPECT_FALSE(runs && row.Asks) << row.Name;
    if (row.Where == Place::Key) {
      EXPECT_NE(row.Key, nullptr) << row.Name;
    }
    EXPECT_EQ(row.Text != nullptr, row.Kind != RowKind::Separator && row.Where != Place::Key)
        << row.Name;
    EXPECT_EQ(MenuRowNamed(row.Name), &row);
  }
  EXPECT_EQ(MenuRowNamed("no such item"), nullptr);
}

}  // namespace
}  // namespace kalvor
