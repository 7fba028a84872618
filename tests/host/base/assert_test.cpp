// Internal errors reach a replaceable handler.
#include "tests/driver/fixture.h"

#include "platform/qzassert.h"

#include <cstdlib>
#include <string>

namespace {

// Raises errors through the three reporting functions and checks what arrives at the fixture's
// handler, at a replacement and at the default one. The handler is global to the process, so a
// test that changes it in this process puts the fixture's back before it ends.
class InternalErrors : public vktest::Fixture
{
};

void other_handler(const char*, const char*, int) {}

TEST_F(InternalErrors, EachFormReachesTheHandler)
{
    error_interno("(x) != NULL", "pnpanel (VORMIKA.DLL)", 42, 0);
    // This form takes no expression text; the handler receives "default" instead.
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
    // Restoring returns the replacement, and the empty list below shows that the error went to it
    // alone.
    EXPECT_EQ(error_interno_set_manejador(del_test), &other_handler);
    EXPECT_TRUE(take_internal_errors().empty());
}

// The default reports and returns, so that a damaged file from outside does
// not end the application; the developer's switch makes it fatal.
TEST_F(InternalErrors, TheDefaultHandlerPrintsAndReturnsUnlessMadeFatal)
{
    const vk_manejador_error_t del_test = error_interno_set_manejador(nullptr);
    // If the variable were inherited from the environment, the next error would end the test
    // process.
    unsetenv("VORMIKA_ERROR_FATAL");
    testing::internal::CaptureStderr();
    error_interno("margen < 1000", "pnpanel (VORMIKA.DLL)", 321, 0);
    const std::string informe = testing::internal::GetCapturedStderr();
    error_interno_set_manejador(del_test);
    EXPECT_EQ(informe, "internal error: margen < 1000 (pnpanel (VORMIKA.DLL), line 321)\n");

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            setenv("VORMIKA_ERROR_FATAL", "1", 1);
            error_interno_set_manejador(nullptr);
            error_interno("margen < 1000", "pnpanel (VORMIKA.DLL)", 321, 0);
        },
        "margen < 1000.*pnpanel \\(VORMIKA.DLL\\).*321");
}

} // namespace
