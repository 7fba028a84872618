// Internal errors reach a replaceable handler.
#include "tests/driver/fixture.h"

#include "platform/qzassert.h"

namespace {

class InternalErrors : public vktest::Fixture
{
};

void other_handler(const char*, const char*, int) {}

TEST_F(InternalErrors, EachFormReachesTheHandler)
{
    error_interno("(x) != NULL", "pnpanel (VORMIKA.DLL)", 42, 0);
    error_interno_default_error(0, 0, "grupanel (VORMIKA.DLL)", 7, 0);
    error_interno_msg("the list has no columns", "lista", 9);
    const auto errores = take_internal_errors();
    ASSERT_EQ(errores.size(), 3u);
    EXPECT_EQ(errores[0].expresion, "(x) != NULL");
    EXPECT_EQ(errores[0].modulo, "pnpanel (VORMIKA.DLL)");
    EXPECT_EQ(errores[0].linea, 42);
    EXPECT_EQ(errores[1].expresion, "default");
    EXPECT_EQ(errores[1].modulo, "grupanel (VORMIKA.DLL)");
    EXPECT_EQ(errores[1].linea, 7);
    EXPECT_EQ(errores[2].expresion, "the list has no columns");
}

TEST_F(InternalErrors, SettingAHandlerReturnsTheOldOne)
{
    const vk_manejador_error_t del_test = error_interno_set_manejador(&other_handler);
    error_interno("ignored", "m", 1, 0);
    EXPECT_EQ(error_interno_set_manejador(del_test), &other_handler);
    EXPECT_TRUE(take_internal_errors().empty());
}

TEST_F(InternalErrors, TheDefaultHandlerPrintsAndAborts)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            error_interno_set_manejador(nullptr); // back to the default
            error_interno("margen < 1000", "pnpanel (VORMIKA.DLL)", 321, 0);
        },
        "margen < 1000.*pnpanel \\(VORMIKA.DLL\\).*321");
}

} // namespace
