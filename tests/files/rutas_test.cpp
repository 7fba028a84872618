// Path syntax under both rule sets, as pure functions.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "files/rutas.h"

#include <string>

namespace {

using vk::rutas::Coincidencia;
using vk::rutas::Reglas;
using vk::rutas::Sistema;

constexpr Reglas windows{Sistema::windows};
constexpr Reglas posix{Sistema::posix};

// Under POSIX two paths that differ only in case are one unless both exist;
// here "/obras/A" and "/obras/a" exist, nothing else does.
bool existe_prueba(std::u16string_view ruta)
{
    return ruta == u"/obras/A" || ruta == u"/obras/a";
}

class Rutas : public vktest::Fixture
{
};

TEST_F(Rutas, JoiningNeverDoublesThePosixSeparator)
{
    struct Caso
    {
        const Reglas& reglas;
        std::u16string_view base, nombre, unida;
    };
    const Caso casos[] = {
        {windows, u"C:", u"Obras", u"C:\\Obras"}, {windows, u"C:\\Obras", u"x", u"C:\\Obras\\x"},
        {windows, u"\\", u"srv", u"\\\\srv"}, // a network unit below a kind-7 item
        {posix, u"/", u"home", u"/home"},         {posix, u"/home", u"ana", u"/home/ana"},
        {posix, u"/home/", u"ana", u"/home/ana"}, {posix, u"/home", u"/ana", u"/home/ana"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.reglas.une(c.base, c.nombre), c.unida) << vktest::utf8(std::u16string(c.unida).c_str());
}

TEST_F(Rutas, RootsAbsolutePathsAndSeparators)
{
    EXPECT_TRUE(windows.es_absoluta(u"c:\\x"));
    EXPECT_TRUE(windows.es_absoluta(u"C:/x"));
    EXPECT_TRUE(windows.es_absoluta(u"\\\\srv\\x"));
    EXPECT_FALSE(windows.es_absoluta(u"/x"));
    EXPECT_FALSE(windows.es_absoluta(u"C:x"));
    EXPECT_TRUE(posix.es_absoluta(u"/x"));
    EXPECT_FALSE(posix.es_absoluta(u"C:\\x"));
    EXPECT_FALSE(posix.es_absoluta(u"x/y"));

    EXPECT_TRUE(windows.es_unc(u"\\\\srv"));
    EXPECT_FALSE(windows.es_unc(u"\\x"));
    EXPECT_FALSE(posix.es_unc(u"\\\\srv"));

    EXPECT_TRUE(windows.es_raiz(u"D:"));
    EXPECT_TRUE(windows.es_raiz(u"D:\\"));
    EXPECT_FALSE(windows.es_raiz(u"D:\\x"));
    EXPECT_TRUE(posix.es_raiz(u"/"));
    EXPECT_FALSE(posix.es_raiz(u"/x"));

    EXPECT_TRUE(windows.es_separador(u'\\'));
    EXPECT_TRUE(windows.es_separador(u'/'));
    EXPECT_FALSE(posix.es_separador(u'\\')); // a backslash is part of a POSIX name
    EXPECT_EQ(windows.disco_de_programa(u"C:\\Prog\\app.exe"), u"C:");
    EXPECT_EQ(posix.disco_de_programa(u"/opt/app/bin/app"), u"/");

    // Start directories that need no drive: a colon or two backslashes
    // anywhere (Windows), an absolute path (POSIX).
    EXPECT_TRUE(windows.es_completa(u"C:x"));
    EXPECT_TRUE(windows.es_completa(u"Obras\\\\srv"));
    EXPECT_FALSE(windows.es_completa(u"\\Obras"));
    EXPECT_FALSE(windows.es_completa(u"/x"));
    EXPECT_TRUE(posix.es_completa(u"/x"));
    EXPECT_FALSE(posix.es_completa(u"C:\\x"));
    EXPECT_FALSE(posix.es_completa(u"obras"));
}

TEST_F(Rutas, TrailingAndLeadingSeparatorsGoOneAtATime)
{
    EXPECT_EQ(windows.sin_separador_final(u"C:\\A\\"), u"C:\\A");
    EXPECT_EQ(windows.sin_separador_final(u"C:\\A/"), u"C:\\A");
    EXPECT_EQ(windows.sin_separador_final(u"C:\\A/\\"), u"C:\\A"); // a backslash, then a slash
    EXPECT_EQ(windows.sin_separador_final(u"C:\\A//"), u"C:\\A/");
    EXPECT_EQ(posix.sin_separador_final(u"/home/"), u"/home");
    EXPECT_EQ(posix.sin_separador_final(u"/"), u"/"); // the root keeps its separator
    EXPECT_EQ(posix.sin_separador_final(u"/a\\"), u"/a\\");

    EXPECT_EQ(windows.sin_separadores_iniciales(u"\\/obras"), u"obras");
    EXPECT_EQ(windows.sin_separadores_iniciales(u"\\\\obras"), u"\\obras");
    EXPECT_EQ(posix.sin_separadores_iniciales(u"/obras"), u"obras");
    EXPECT_EQ(posix.sin_separadores_iniciales(u"\\obras"), u"\\obras");
}

TEST_F(Rutas, LetterCaseCountsUnderPosixOnlyWhenBothPathsExist)
{
    EXPECT_EQ(windows.compara(u"Obras", u"oBRAS"), Coincidencia::exacta);
    EXPECT_EQ(windows.compara(u"Ñandú", u"ñANDÚ"), Coincidencia::exacta);
    EXPECT_EQ(posix.compara(u"Obras", u"oBRAS"), Coincidencia::mayusculas);
    EXPECT_EQ(posix.compara(u"Obras", u"Obra"), Coincidencia::distinta);

    EXPECT_TRUE(windows.misma_ruta(u"C:\\A", u"c:\\a", existe_prueba));
    EXPECT_TRUE(posix.misma_ruta(u"/obras/B", u"/obras/b", existe_prueba)); // neither exists
    EXPECT_FALSE(posix.misma_ruta(u"/obras/A", u"/obras/a", existe_prueba));
    EXPECT_TRUE(posix.misma_ruta(u"/obras/A", u"/obras/A", existe_prueba));
}

TEST_F(Rutas, APrefixEndsAtASeparator)
{
    struct Caso
    {
        const Reglas& reglas;
        std::u16string_view prefijo, ruta;
        bool es;
    };
    const Caso casos[] = {
        {windows, u"X:\\ob", u"X:\\ob\\x", true},
        {windows, u"X:\\ob", u"X:\\ob", true},
        {windows, u"X:\\ob", u"X:\\ob2", false},
        {windows, u"x:\\OB", u"X:\\ob/x", true},
        {windows, u"X:\\", u"X:\\ob", true},
        {windows, u"", u"X:\\ob", false},
        {posix, u"/ob", u"/ob/x", true},
        {posix, u"/ob", u"/ob2", false},
        {posix, u"/", u"/ob", true},
        {posix, u"/Ob", u"/ob/x", true},            // only one of them exists
        {posix, u"/obras/A", u"/obras/a/x", false}, // both exist: two directories
        {posix, u"/ob/x", u"/ob", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.reglas.es_prefijo(c.prefijo, c.ruta, existe_prueba), c.es)
            << vktest::utf8(std::u16string(c.prefijo).c_str()) << " / " << vktest::utf8(std::u16string(c.ruta).c_str());
}

TEST_F(Rutas, ExtensionsIgnoreCase)
{
    EXPECT_EQ(vk::rutas::extension(u"x.KVD_DAT"), u".KVD_DAT");
    EXPECT_EQ(vk::rutas::extension(u"a.b.dat"), u".dat");
    EXPECT_EQ(vk::rutas::extension(u"x_dat"), u"");
    EXPECT_TRUE(vk::rutas::iguales_sin_mayusculas(u".KVD_DAT", u".kvd_dat"));
    EXPECT_FALSE(vk::rutas::iguales_sin_mayusculas(u".kvd_da", u".kvd_dat"));
}

} // namespace
