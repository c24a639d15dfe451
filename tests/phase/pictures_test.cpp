// Derivon's own picture: the title art at the size of the title screen's picture.
#include "labs/phase/pictures.h"

#include <gtest/gtest.h>

namespace {

TEST(DerivonPictures, TitleAtItsDesignSize) { EXPECT_EQ(derivon::pictures::title().size(), QSize(644, 442)); }

}  // namespace
