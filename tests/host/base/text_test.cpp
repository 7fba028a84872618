// Owned texts and the conversions between UTF-8 and UTF-16.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "platform/arraystr.h"
#include "platform/fundal.h"
#include "platform/glifora2.h"
#include "platform/qzarstr.h"
#include "platform/serixa.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Pins down how the text helpers treat ownership, null, malformed bytes and edge positions. The
// library returns texts that the caller must release, so to_wide, to_ansi, folded and pieces turn
// its results into standard strings or vectors, and the assertions can compare plain values. The
// tests hold no state in common beyond what the base fixture keeps, such as the internal errors
// that the double destruction test takes from it.
class Texts : public vktest::Fixture
{
};

// Copies the converted text before releasing it. The input is never null here, which matters
// because a null result could not initialise the string.
std::u16string to_wide(const std::string& ansi)
{
    WCHAR* w = glifora2_ANSI_a_UNICODE(ansi.c_str());
    std::u16string r = w;
    glifora2_destruye_UNICODE(&w);
    return r;
}

std::string to_ansi(const std::u16string& wide)
{
    char* a = glifora2_UNICODE_a_ANSI(wide.c_str());
    std::string r = a;
    glifora2_destruye_ANSI(&a);
    return r;
}

TEST_F(Texts, ConversionsPassNullThrough)
{
    EXPECT_EQ(glifora2_ANSI_a_UNICODE(nullptr), nullptr);
    EXPECT_EQ(glifora2_UNICODE_a_ANSI(nullptr), nullptr);
    EXPECT_EQ(widestr_nousar_copia(nullptr, "test", __LINE__), nullptr);
    EXPECT_EQ(cad_copia_cadena(nullptr), nullptr);
    WCHAR* w = nullptr;
    char* a = nullptr;
    // A destroyer takes the address of the pointer, and a pointer that is already null must pass
    // through without a report.
    glifora2_destruye_UNICODE(&w);
    glifora2_destruye_ANSI(&a);
    qzarstr_destruye(&a);
}

TEST_F(Texts, Utf8BecomesUtf16)
{
    EXPECT_EQ(to_wide(""), u"");
    EXPECT_EQ(to_wide("Año"), u"Año");
    EXPECT_EQ(to_wide("€ 5"), u"€ 5");
    // These four bytes encode U+1F600, which becomes the two units D83D DE00.
    EXPECT_EQ(to_wide("\xF0\x9F\x98\x80"), u"\U0001F600"); // outside the first plane: a surrogate pair
    EXPECT_EQ(to_ansi(u"Ünïcødé 漢字 \U0001F600"), "Ünïcødé 漢字 \U0001F600");
}

TEST_F(Texts, BytesThatAreNotUtf8SurviveTheWayBack)
{
    // A byte that does not decode is kept as a lone low surrogate of value 0xDC00 plus the byte,
    // so 0xE9 turns into 0xDCE9 and can be turned back. This works only if the decoder is strict:
    // an overlong form accepted as "/" would come back as one byte instead of two.
    const std::string casos[] = {
        "\xFF",                  // never part of UTF-8
        "caf\xE9",               // Latin-1
        "\xE2\x82",              // a sequence cut short
        "\xC0\xAF",              // an overlong form
        "\xED\xA0\x80",          // an encoded surrogate
        "\xF4\x90\x80\x80",      // past U+10FFFF
        "a\x80\x62\xC3\xA9\xC3", // mixed with valid text: "a", a stray byte, "b", "é", a cut "é"
    };
    for (const std::string& bytes : casos) {
        const std::u16string wide = to_wide(bytes);
        EXPECT_EQ(to_ansi(wide), bytes) << "bytes of length " << bytes.size();
    }
    EXPECT_EQ(to_wide("caf\xE9"), u"caf\xDCE9");
}

TEST_F(Texts, LoneSurrogatesOfOtherOriginBecomeTheReplacementCharacter)
{
    // 0xD800 is followed by "b", so it has no partner. 0xDC10 lies below 0xDC80, where the units
    // that carry undecodable bytes begin, so it is not turned back into a byte. Each becomes
    // U+FFFD, the bytes EF BF BD.
    const char16_t solo[] = {u'a', 0xD800, u'b', 0xDC10, 0};
    // The literal is split because a "b" straight after \xBD would be read as another hexadecimal
    // digit.
    EXPECT_EQ(to_ansi(solo), "a\xEF\xBF\xBD"
                             "b\xEF\xBF\xBD");
}

TEST_F(Texts, WideTextsAreCopiedComparedAndMeasured)
{
    const WCHAR original[] = u"Título";
    WCHAR* copia = widestr_nousar_copia(original, "test", __LINE__);
    ASSERT_NE(copia, original);
    EXPECT_EQ(std::u16string(copia), u"Título");
    // The length counts UTF-16 units, not bytes: "í" counts as one although it takes two bytes in
    // UTF-8.
    EXPECT_EQ(widestr_longitud(copia), 6u);
    EXPECT_EQ(widestr_longitud(nullptr), 0u);
    EXPECT_EQ(widestr_iguales(copia, original), CIERTO);
    EXPECT_EQ(widestr_iguales(copia, u"Titulo"), FALSO);
    EXPECT_EQ(widestr_iguales(nullptr, nullptr), CIERTO);
    // Null and the empty text are different when compared, though neither counts as having text.
    EXPECT_EQ(widestr_iguales(nullptr, u""), FALSO);
    EXPECT_EQ(widestr_nousar_hay_texto(copia), CIERTO);
    EXPECT_EQ(widestr_nousar_hay_texto(u""), FALSO);
    EXPECT_EQ(widestr_nousar_hay_texto(nullptr), FALSO);
    widestr_nousar_destruye(&copia, "test", __LINE__);
    EXPECT_EQ(copia, nullptr);

    char* ansi = cad_copia_cadena("dirección");
    EXPECT_STREQ(ansi, "dirección");
    qzarstr_destruye(&ansi);
    EXPECT_EQ(ansi, nullptr);
}

TEST_F(Texts, DestroyingATextTwiceIsReportedWithTheCallersModule)
{
    WCHAR* texto = widestr_nousar_copia(u"x", "test", __LINE__);
    // The first destruction sets texto to null, so a second call through it would pass quietly.
    // This second pointer still holds the released address.
    WCHAR* otra = texto;
    widestr_nousar_destruye(&texto, "pnpanel", 10);
    widestr_nousar_destruye(&otra, "pnpanel", 11);
    const auto errores = take_internal_errors();
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_EQ(errores[0].modulo, "pnpanel");
    // The report carries the line of the second call, 11, and not that of the first, 10.
    EXPECT_EQ(errores[0].linea, 11);
}

} // namespace

namespace {

// Both conversions work in place on the string's own buffer. Dropping combining accents shortens
// the text, so the string is cut to the new terminator; otherwise the old tail would take part in
// the comparison.
std::u16string folded(const std::u16string& texto)
{
    std::u16string t = texto;
    widestr_nousar_convertir_a_minusculas(t.data(), "test", __LINE__);
    widestr_nousar_convertir_cadena_sin_acentos(t.data(), "test", __LINE__);
    t.resize(widestr_longitud(t.c_str()));
    return t;
}

std::vector<std::u16string> pieces(const WCHAR* texto, const WCHAR* separador)
{
    ArrCADENA_u a = arraystr_lista_subcadenas_u(texto, separador);
    std::vector<std::u16string> r;
    for (uint32_t i = 0; i < arr_NumElemsCADENA_u(a); ++i)
        r.emplace_back(arr_GetCADENA_u(a, i));
    arr_DestruyeCADENA_u(&a);
    return r;
}

// Below the smallest double a number rounds to the nearest one (a subnormal
// or zero), as the C library reads it; only above the largest is it too big.
TEST_F(Texts, NumbersBeyondTheRangeOfADoubleRoundToTheNearestOne)
{
    // A number too small is still a number: 0.0000000001e-310 is 1e-320, which a subnormal can
    // hold, and 1e-400 rounds to zero. One too large is refused by the check, although the
    // conversion still answers an infinity with its sign.
    const struct
    {
        const WCHAR* texto;
        double valor;
        bool numero;
    } casos[] = {
        {u"1e-400", 0.0, true},
        {u"-1e-400", -0.0, true},
        {u"4.9e-324", 4.9e-324, true},
        {u"2.5e-310", 2.5e-310, true},
        {u"0.0000000001e-310", 1e-320, true},
        {u"1e400", HUGE_VAL, false},
        {u"-1e400", -HUGE_VAL, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(vktest::utf8(caso.texto));
        EXPECT_EQ(widestr_nousar_atof(caso.texto), caso.valor);
        // Equality treats 0.0 and -0.0 as the same, so the sign of "-1e-400" needs a check of its
        // own.
        EXPECT_EQ(std::signbit(widestr_nousar_atof(caso.texto)), std::signbit(caso.valor));
        EXPECT_EQ(num_EsNumeroReal_u(caso.texto), caso.numero ? CIERTO : FALSO);
    }
}

} // namespace

TEST_F(Texts, SearchFoldingDropsCaseAndAccentsBeyondAscii)
{
    // "Ł" has no decomposition into a letter and an accent, so removing combining marks alone
    // would not give "l". "ß" and "æ" are letters in their own right and stay, while Greek and
    // Cyrillic only lose their case.
    const struct
    {
        std::u16string texto, plegado;
    } casos[] = {
        {u"Árbol CAMIÓN Ñandú", u"arbol camion nandu"},
        {u"Łódź Český Šťáva", u"lodz cesky stava"},
        {u"e\u0301le\u0300ve", u"eleve"}, // combining accents go
        {u"Straße Æther ΑΒΓ Жук", u"straße æther αβγ жук"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(folded(c.texto), c.plegado) << to_ansi(c.texto);
    widestr_nousar_convertir_a_minusculas(nullptr, "test", __LINE__);
    widestr_nousar_convertir_cadena_sin_acentos(nullptr, "test", __LINE__);
}

TEST_F(Texts, SubstringsPaddingAndSplittingKeepTheirEdges)
{
    EXPECT_EQ(widestr_nousar_es_subcadena(u"xabx", u"ab", "test", __LINE__), CIERTO);
    EXPECT_EQ(widestr_nousar_es_subcadena(u"xabx", u"AB", "test", __LINE__), FALSO);
    EXPECT_EQ(widestr_nousar_es_subcadena(u"x", u"", "test", __LINE__), CIERTO);
    // A null text contains nothing, not even the empty text that "x" contains.
    EXPECT_EQ(widestr_nousar_es_subcadena(nullptr, u"", "test", __LINE__), FALSO);

    // The width is a minimum: "5 m" has three units and gains five spaces, while the nine units of
    // the other text are not cut to eight.
    WCHAR* corto = widestr_nousar_pad_cadena(u"5 m", 8, "test", __LINE__);
    WCHAR* largo = widestr_nousar_pad_cadena(u"123456789", 8, "test", __LINE__);
    EXPECT_EQ(std::u16string(corto), u"5 m     ");
    EXPECT_EQ(std::u16string(largo), u"123456789");
    widestr_nousar_destruye(&corto, "test", __LINE__);
    widestr_nousar_destruye(&largo, "test", __LINE__);

    // Two separators in a row enclose an empty piece, and a separator at the end is followed by
    // one. An empty or null text gives no pieces at all, not one empty piece.
    EXPECT_EQ(pieces(u"a  b", u" "), (std::vector<std::u16string>{u"a", u"", u"b"}));
    EXPECT_EQ(pieces(u"10.0.0.", u"."), (std::vector<std::u16string>{u"10", u"0", u"0", u""}));
    EXPECT_TRUE(pieces(u"", u" ").empty());
    EXPECT_TRUE(pieces(nullptr, u" ").empty());
}
