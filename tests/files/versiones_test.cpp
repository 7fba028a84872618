// Version texts as the file list shows them.
#include "files/versiones.h"

#include <gtest/gtest.h>

namespace {

// Checks how a patch number is joined to a version text and how a beta mark is cut out of one.
TEST(Versions, PatchAndBetaMark)
{
    EXPECT_EQ(vk::versiones::con_parche(u"2024.2", u"3"), u"2024.2.3");
    EXPECT_EQ(vk::versiones::con_parche(u"2024.2", u""), u"2024.2");
    // Only a separate mark goes, digits included: "-beta1" leaves "2024.2-beta1.3" as "2024.2.3",
    // while "alphabeta" and "2024-betamax" stay.
    const struct
    {
        const char16_t* version;
        const char16_t* sin_beta;
    } casos[] = {
        {u"2024.2.3-beta1", u"2024.2.3"},
        {u"2024.2.3 Beta", u"2024.2.3"},
        {u"2024.2-beta1.3", u"2024.2.3"},
        {u"2024.2.3", u"2024.2.3"},
        {u"alphabeta", u"alphabeta"},
        {u"2024-betamax", u"2024-betamax"},
        {u"", u""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(vk::versiones::sin_beta(c.version), c.sin_beta);
}

} // namespace
