// Checked narrowing, forgiving rounding, and the facts of the process.
#include "tests/driver/fixture.h"

#include "host/base/interno.h"
#include "platform/ambira.h"
#include "platform/fundal.h"
#include "platform/qzarmath.h"

#include <cmath>
#include <cstdlib>

namespace {

// Checks small numeric helpers and environment queries, mostly by running tables of inputs with
// their expected results. Rounding must absorb the error of binary fractions without swallowing
// real differences, and narrowing must report what it cannot hold. The environment tests set and
// clear variables in the process itself and unset them at the end, so the order of setting and
// asking matters.
class Numbers : public vktest::Fixture
{
};

TEST_F(Numbers, RoundingForgivesNoiseOnly)
{
    struct Caso
    {
        double valor, techo, suelo;
    };
    const Caso casos[] = {
        {1.0000000000000002, 1, 1},
        {0.9999999999999999, 1, 1},
        {0.1 * 3 * 10, 3, 3}, // 3.0000000000000004
        {-1.0000000000000002, -1, -1},
        {1e12 + 0.5, 1e12 + 1, 1e12},
        {1.000001, 2, 1},
        {0.5, 1, 0},
        {-0.5, 0, -1},
        {1e-300, 1, 0}, // tiny values are not noise around zero
        {4, 4, 4},
    };
    for (const Caso& c : casos) {
        // The comparison is exact, because the result must be a whole number and not one close to
        // it. A ceiling of -0.5 that comes out as -0.0 still passes, since it equals 0.
        EXPECT_EQ(CEIL(c.valor), c.techo) << c.valor;
        EXPECT_EQ(FLOOR_DOUBLE(c.valor), c.suelo) << c.valor;
    }
    // NaN is unequal even to itself, so it needs isnan instead of a comparison.
    EXPECT_TRUE(std::isnan(CEIL(NAN)));
    EXPECT_EQ(CEIL(INFINITY), INFINITY);
}

TEST_F(Numbers, NarrowingTo16BitsReportsWhatDoesNotFit)
{
    EXPECT_EQ(cambtipo_unsigned_long_a_unsigned_short(65535), 65535);
    EXPECT_EQ(cambtipo_unsigned_long_a_unsigned_short(0), 0);
    // 65536 is the first value too large and becomes 0xFFFF, the same result as a valid 65535.
    // Only the report tells the two apart.
    EXPECT_EQ(cambtipo_unsigned_long_a_unsigned_short(65536), 0xFFFF);
    expect_internal_error("0xFFFF");
}

TEST_F(Numbers, TheEnvironmentCanChangeTheFactsOfTheProcess)
{
    unsetenv("VORMIKA_32BITS");
    unsetenv("ENPRUEBA");
    EXPECT_EQ(machine_es_imagen_de_64bits(), sizeof(void*) == 8 ? CIERTO : FALSO);
    EXPECT_EQ(env_esta_definido_ENPRUEBA(), FALSO);
    setenv("VORMIKA_32BITS", "1", 1);
    // An empty value is enough: the variable counts as defined by being there.
    setenv("ENPRUEBA", "", 1);
    EXPECT_EQ(machine_es_imagen_de_64bits(), FALSO);
    EXPECT_EQ(env_esta_definido_ENPRUEBA(), CIERTO);
    unsetenv("VORMIKA_32BITS");
    unsetenv("ENPRUEBA");
}

TEST_F(Numbers, ASwitchIsSetByItsPresenceOrOnByANumberOtherThanZero)
{
    constexpr const char* nombre = "VORMIKA_PRUEBA_INTERRUPTOR";
    struct Caso
    {
        const char* valor; // null: unset
        bool definido, activo;
    };
    // "0x10" is read as hexadecimal 16 and is on. Text after the digits, as in "1abc", turns the
    // switch off, and so does 99999999999, which does not fit in 32 bits.
    const Caso casos[] = {
        {nullptr, false, false}, {"", true, false},
        {"0", true, false},      {"1", true, true},
        {"-3", true, true},      {"0x10", true, true},
        {"abc", true, false},    {"1abc", true, false},
        {"0x0", true, false},    {"99999999999", true, false},
    };
    for (const Caso& c : casos) {
        c.valor != nullptr ? setenv(nombre, c.valor, 1) : unsetenv(nombre);
        const char* texto = c.valor != nullptr ? c.valor : "(unset)";
        EXPECT_EQ(getenv_esta_definido_u(u"VORMIKA_PRUEBA_INTERRUPTOR"), c.definido ? CIERTO : FALSO) << texto;
        EXPECT_EQ(vk_host::entorno(nombre) != nullptr, c.definido) << texto;
        EXPECT_EQ(vk_host::entorno_activo(nombre), c.activo) << texto;
    }
    unsetenv(nombre);
    EXPECT_EQ(getenv_esta_definido_u(nullptr), FALSO);
}

TEST_F(Numbers, RoundingToAStepKeepsTheLastDecimal)
{
    struct Caso
    {
        double valor, paso, esperado;
    };
    // The value is rounded to the nearest multiple of the step: 7.3 / 0.5 is 14.6, which goes to
    // 15, and 15 * 0.5 is 7.5. A step of zero gives the value back instead of dividing by it.
    const Caso casos[] = {
        {1.0 / 3, 1e-14, 0.33333333333333},
        {2.0 / 3, 1e-14, 0.66666666666667},
        {0.1 + 0.2, 1e-14, 0.3},
        {9.6, 1, 10},
        {-2.5, 1, -3}, // halves away from zero
        {7.3, 0.5, 7.5},
        {1e300, 1e-14, 1e300}, // no nearer multiple
        {5, 0, 5},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(_roundoff(c.valor, c.paso), c.esperado) << c.valor << " " << c.paso;
    EXPECT_TRUE(std::isinf(_roundoff(INFINITY, 1)));
}

} // namespace
