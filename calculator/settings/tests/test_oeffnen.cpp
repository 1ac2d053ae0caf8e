// The opening of the settings dialog, above all the hidden one the engine
// runs at every start: what it leaves in the case, by year and case kind.
#include <gtest/gtest.h>

#include "calculator/settings/op_aufrufe.h"
#include "calculator/settings/tests/op_testumgebung.h"

namespace mv::rechner::test {
namespace {

TEST(OpOeffnen, RauchtestAlleJahre) {
  for (int jahr = 1992; jahr <= 2026; ++jahr) {
    SCOPED_TRACE(jahr);
    OpTest t(Fall(jahr));
    EXPECT_NO_THROW(t.laden());
  }
}

}  // namespace
}  // namespace mv::rechner::test
