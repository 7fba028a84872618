// The recent-files store and the names a file-name field works with: paths
// relative to a base directory, and what counts as a file's name.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "platform/fundal.h"
#include "platform/qzardir.h"
#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/serixa.h"

#include "host/base/interno.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Checks that recently used file names survive being written and read back, that paths convert
// between absolute and relative, and which texts pass as names or paths. The store tests read a
// registry, register names under a pair of keys, write it and free it; ultimo then reads a fresh
// registry, so its answer comes from the disk and not from the one just changed. The tests release
// the registries and strings they get. The path tests work on text alone and need no files.
class RecentFiles : public vktest::Fixture
{
protected:
    static std::u16string w(const fs::path& p) { return vk_host::utf8_a_utf16(p.string()); }
    // Creates the file as well as naming it, since the store does not offer a name whose file is
    // missing.
    fs::path fichero(const std::string& nombre) const
    {
        fs::path p = temp_dir() / nombre;
        std::ofstream(p) << "x";
        return p;
    }
    static void destruye(ArrPuntero* registro) { arr_DestruyeEstructurasConTipo(registro, ultfichsel_destruye); }
    /// The last name under the keys in a registry read afresh, or "(none)".
    static std::u16string ultimo(const char* clave, const WCHAR* clave2)
    {
        ArrPuntero registro = ultfichsel_lee_todos_los_ultimos_ficheros_seleccionados();
        WCHAR* u = nullptr;
        const qzbool hay = ultfichsel_ultimo_fichero_seleccionado_si_existe(registro, clave, clave2, &u);
        // The text is copied before the string and the registry are released, and u is read only
        // when a name was found, as a string cannot be built from null.
        std::u16string r = hay == CIERTO ? std::u16string(u) : u"(none)";
        widestr_nousar_destruye(&u, "test", __LINE__);
        destruye(&registro);
        return r;
    }
};

TEST_F(RecentFiles, RegistriesReadTogetherBothKeepTheirNamesWhenWritten)
{
    const auto a = w(fichero("a.dxf")), b = w(fichero("b.dxf")), c = w(fichero("c.dxf"));
    ArrPuntero uno = ultfichsel_lee_todos_los_ultimos_ficheros_seleccionados();
    // Both registries are read before either is written, so the second knows nothing of the first
    // one's name. Writing it must add to the store rather than replace it, or the first name under
    // "planos" would be lost.
    ArrPuntero otro = ultfichsel_lee_todos_los_ultimos_ficheros_seleccionados();
    ultfichsel_registra_nombre_fichero(uno, "planos", u"", a.c_str());
    EXPECT_EQ(ultfichsel_graba_todos_los_ultimos_ficheros_seleccionados(uno), CIERTO);
    ultfichsel_registra_nombre_fichero(otro, "planos", u"obra1", b.c_str());
    // A null second key counts as the empty one: this name is looked up below with u"".
    ultfichsel_registra_nombre_fichero(otro, "cargas", nullptr, c.c_str());
    EXPECT_EQ(ultfichsel_graba_todos_los_ultimos_ficheros_seleccionados(otro), CIERTO);
    destruye(&uno);
    destruye(&otro);

    EXPECT_EQ(ultimo("planos", u""), a);
    EXPECT_EQ(ultimo("planos", u"obra1"), b);
    EXPECT_EQ(ultimo("cargas", u""), c);
    // The second key must match too: "cargas" has a name under the empty key, but it is not
    // offered for "obra1".
    EXPECT_EQ(ultimo("cargas", u"obra1"), u"(none)");
    EXPECT_TRUE(fs::is_regular_file(temp_dir() / "config" / "vormika" / "ultimos_ficheros.txt"))
        << "the store lies in the configuration directory the test set";
}

TEST_F(RecentFiles, NamesWithTabsAndLineEndsSurviveAndMissingFilesAreNotOffered)
{
    // The tab, line end and backslash in the name, and those in the keys, must come back unchanged
    // from a store kept in a text file.
    const auto raro = w(fichero("con\ttab\\y\nsalto.txt"));
    const auto borrado = w(fichero("borrado.txt"));
    ArrPuntero registro = ultfichsel_lee_todos_los_ultimos_ficheros_seleccionados();
    ultfichsel_registra_nombre_fichero(registro, "clave\traro", u"segunda\nclave", raro.c_str());
    ultfichsel_registra_nombre_fichero(registro, "borrado", u"", borrado.c_str());
    ultfichsel_graba_todos_los_ultimos_ficheros_seleccionados(registro);
    destruye(&registro);
    // Removed only after the registry is written, so the entry is in the store and the lookup has
    // to notice that its file is gone.
    fs::remove(temp_dir() / "borrado.txt");

    EXPECT_EQ(ultimo("clave\traro", u"segunda\nclave"), raro);
    EXPECT_EQ(ultimo("borrado", u""), u"(none)");
}

TEST_F(RecentFiles, PathsRelativeToABaseGoBothWays)
{
    struct Caso
    {
        const char16_t* base;
        const char16_t* absoluta;
        const char16_t* relativa;
    };
    // Each case runs in both directions. From /obras/nave/ to /obras/otra/b.dxf the common part is
    // /obras, so one ".." climbs out of nave; the slash at the end of the base makes no
    // difference. The base itself becomes "." and returns without a trailing slash.
    for (const Caso& c :
         {Caso{u"/obras/nave", u"/obras/nave/planos/a.dxf", u"planos/a.dxf"},
          Caso{u"/obras/nave/", u"/obras/otra/b.dxf", u"../otra/b.dxf"}, Caso{u"/obras/nave", u"/obras/nave", u"."}}) {
        WCHAR* r = qzardir_ruta_absoluta_a_relativa(c.base, c.absoluta);
        WCHAR* a = qzardir_ruta_relativa_a_absoluta(c.base, c.relativa);
        EXPECT_EQ(std::u16string(r), c.relativa) << vktest::utf8(c.absoluta);
        EXPECT_EQ(std::u16string(a), c.absoluta) << vktest::utf8(c.relativa);
        widestr_nousar_destruye(&r, "test", __LINE__);
        widestr_nousar_destruye(&a, "test", __LINE__);
    }
    // A name already relative, or absolute, and the empty name stay as they are.
    for (const char16_t* igual : {u"", u"planos/a.dxf"}) {
        WCHAR* r = qzardir_ruta_absoluta_a_relativa(u"/obras", igual);
        EXPECT_EQ(std::u16string(r), igual);
        widestr_nousar_destruye(&r, "test", __LINE__);
    }
    for (const char16_t* igual : {u"", u"/otra/b.dxf"}) {
        WCHAR* a = qzardir_ruta_relativa_a_absoluta(u"/obras", igual);
        EXPECT_EQ(std::u16string(a), igual);
        widestr_nousar_destruye(&a, "test", __LINE__);
    }
}

TEST_F(RecentFiles, WhatCanNameAFile)
{
    struct Caso
    {
        const char16_t* texto;
        qzbool fichero;
        qzbool base;
    };
    // The two tests differ both ways: a name with a directory is a valid file but no base name,
    // while two blanks pass as a base name but not as a file.
    for (const Caso& c : {Caso{u"/obras/nave.obr", CIERTO, FALSO}, Caso{u"nave.obr", CIERTO, CIERTO},
                          Caso{u"  ", FALSO, CIERTO}, Caso{u"/obras/", FALSO, FALSO}, Caso{u"..", FALSO, FALSO},
                          Caso{u"a\tb", FALSO, FALSO}, Caso{u"", FALSO, FALSO}}) {
        EXPECT_EQ(qzdir_nombre_fichero_valido(c.texto), c.fichero) << vktest::utf8(c.texto);
        EXPECT_EQ(qzdir_nombre_base_valido_UNICODE(c.texto), c.base) << vktest::utf8(c.texto);
    }
}

// The validity test reads the text alone: relative paths pass, and only
// the caller that asks for a complete path gets an absolute one.
TEST_F(RecentFiles, AValidPathIsJudgedByItsTextRelativeOrAbsolute)
{
    struct Caso
    {
        const char16_t* texto;
        const char16_t* por_que; // null: valid
        qzbool completo;
    };
    // The reasons compared below are English texts, so the language has to be set before the first
    // one is asked for.
    msidioma_set_idioma(vk_idioma::ingles);
    // Blanks and a lone backslash count as no path, just like the empty text, while a tab inside a
    // path has a reason of its own.
    for (const Caso& c :
         {Caso{u"/planos/a.dxf", nullptr, CIERTO}, Caso{u"planos/a.dxf", nullptr, FALSO},
          Caso{u"out.txt", nullptr, FALSO}, Caso{u".", nullptr, FALSO}, Caso{u"../x", nullptr, FALSO},
          Caso{u"", u"No path was given.", FALSO}, Caso{u"  ", u"No path was given.", FALSO},
          Caso{u"\\", u"No path was given.", FALSO}, Caso{u"/a\tb", u"The path holds control characters.", FALSO}}) {
        const std::string caso = vktest::utf8(c.texto);
        WCHAR* por_que = nullptr;
        const qzbool valido = c.por_que == nullptr ? CIERTO : FALSO;
        EXPECT_EQ(qzdir_es_path_valido_explicado_UNICODE(c.texto, &por_que), valido) << caso;
        // A valid path may leave the reason null or empty; both compare equal to the empty text
        // here.
        EXPECT_EQ(por_que != nullptr ? std::u16string(por_que) : u"", c.por_que != nullptr ? c.por_que : u"") << caso;
        widestr_nousar_destruye(&por_que, "test", __LINE__);
        EXPECT_EQ(qzdir_es_path_valido_UNICODE(c.texto, 0), valido) << caso;
        EXPECT_EQ(qzdir_path_valido_UNICODE(c.texto, FALSO), valido) << caso;
        // Asking for a complete path narrows the answer: "planos/a.dxf" passes the check above and
        // fails this one, and "/planos/a.dxf" passes both.
        EXPECT_EQ(qzdir_path_valido_UNICODE(c.texto, CIERTO), c.completo) << caso;
    }
}

} // namespace
