// Unit uses: factor, symbol, decimals and range, in either system of units.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "platform/fundal.h"
#include "platform/qzarstr.h"
#include "platform/qzudconf.h"

namespace {

// Exercises unit uses, which turn internal values into shown text and typed text back into
// internal values. A use made from a unit code consults the global system of units each time it is
// asked, so one object goes from metres to feet when the setting changes. A use made from the
// caller's own symbol and factor carries its conversion with it. Since the setting is shared, the
// fixture puts it back to metric after each test.
class Units : public vktest::Fixture
{
protected:
    void TearDown() override
    {
        qzarconf_set_sistema_unidades_inglesas(FALSO);
        vktest::Fixture::TearDown();
    }
};

std::string texto(uso_unidad_t* uso, double interno)
{
    WCHAR* t = qzudcuso_texto_con_unidades(uso, interno);
    std::string r = vktest::utf8(t);
    widestr_nousar_destruye(&t, "test", __LINE__);
    return r;
}

TEST_F(Units, AUseOfACodeFollowsTheSystemOfUnits)
{
    // The limits are given in internal metres: 3.048 m is exactly 10 ft, the upper limit read back
    // once the system changes.
    uso_unidad_t* uso = qzudcuso_crea(vk_unidad::metros, 2, CIERTO, 0.0, 3.048);
    EXPECT_EQ(texto(uso, 1.5), "1.50 m");
    qzarconf_set_sistema_unidades_inglesas(CIERTO);
    EXPECT_EQ(vktest::utf8(qzudcuso_texto_de_unidades(uso)), "ft");
    EXPECT_EQ(texto(uso, 3.048), "10.00 ft");
    double minimo = -1, maximo = -1;
    ASSERT_EQ(qzudcuso_con_rango_valores_ext(uso, &minimo, &maximo), CIERTO);
    EXPECT_NEAR(maximo, 10.0, 1e-12);

    double interno = -1;
    // Surrounding spaces and a decimal comma are accepted, and the upper limit itself is inside
    // the range.
    EXPECT_EQ(qzudcuso_valida_texto_numero(uso, u" 10,0 ", &interno), CIERTO) << "the limit typed in feet";
    EXPECT_NEAR(interno, 3.048, 1e-12);
    interno = -1;
    for (const WCHAR* malo : {u"10.01", u"-1", u"abc", u"", u"1e3", u"5 ft", u"+-5", u"++5", u"+"})
        EXPECT_EQ(qzudcuso_valida_texto_numero(uso, malo, &interno), FALSO) << vktest::utf8(malo);
    EXPECT_EQ(interno, -1) << "a refused text writes nothing";
    // The step is one unit of the last decimal shown, so two decimals give 0.01.
    EXPECT_DOUBLE_EQ(qzudcuso_valor_externo_incremento(uso), 0.01);
    qzudcuso_destruye(&uso);
    EXPECT_EQ(uso, nullptr);
}

TEST_F(Units, AUseOfTheCallersOwnUnit)
{
    // The factor goes from internal to external: 2345 times 0.001 is 2.345, shown as "2.3". Typed
    // values are divided by it, so 2.5 gives 2500.
    uso_unidad_t* uso = qzudcuso_crea_ex(u"t", 1e-3, 1, FALSO, 0, 0);
    EXPECT_EQ(texto(uso, 2345.0), "2.3 t");
    EXPECT_DOUBLE_EQ(qzudcuso_valor_externo_a_interno_sin_redondeo(uso, 2.5), 2500.0);
    // Without a range the answer is FALSO, and the output pointers may then be null.
    EXPECT_EQ(qzudcuso_con_rango_valores_ext(uso, nullptr, nullptr), FALSO);
    qzudcuso_destruye(&uso);
    // A factor of zero could not be divided by on the way back, so no use is created and an
    // internal error is reported.
    EXPECT_EQ(qzudcuso_crea_ex(u"x", 0.0, 1, FALSO, 0, 0), nullptr);
    expect_internal_error("factor != 0");
    EXPECT_EQ(vktest::utf8(cnv_strextunids(vk_unidad::ninguna)), "");
}

TEST_F(Units, LongTextsAreShortenedWithDots)
{
    // The limit counts UTF-16 units and includes the three dots. With a limit of 5, two units are
    // left for text; in the last case the second would be half of a surrogate pair, so only "a" is
    // kept.
    struct Caso
    {
        const WCHAR* texto;
        size_t maximo;
        const char* esperado;
    };
    const Caso casos[] = {{u"abcdef", 6, "abcdef"},
                          {u"abcdefg", 6, "abc..."},
                          {u"ab\U0001F600cd", 5, "ab..."},
                          {u"a\U0001F600cdef", 5, "a..."}};
    for (const Caso& c : casos) {
        WCHAR* t = widestr_nousar_abrevia_cadena_con_puntos(c.texto, c.maximo, 0);
        EXPECT_EQ(vktest::utf8(t), c.esperado);
        widestr_nousar_destruye(&t, "test", __LINE__);
    }
}

} // namespace
