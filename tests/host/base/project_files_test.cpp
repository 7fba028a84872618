// Project files: their header, the files of a directory by pattern, trapped
// regions that close what a failed read left open, substituted drives and
// the long form of a path.
#include "tests/driver/fixture.h"
#include "tests/driver/mutate.h"

#include "platform/qzarbin.h"
#include "platform/qzardir.h"
#include "platform/qzarfich.h"
#include "platform/qzario.h"
#include "platform/qzarmem.h"
#include "platform/qzarstr.h"
#include "platform/trapable.h"

#include "host/base/interno.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class ProjectFiles : public vktest::Fixture
{
protected:
    static std::u16string w(const fs::path& p) { return vk_host::utf8_a_utf16(p.string()); }
    fs::path ruta(const std::string& nombre) const { return temp_dir() / nombre; }
    void graba(const std::string& nombre, const char* version, const char* parche, uint16_t marca, uint32_t valor)
    {
        qzarsave_flujo_t f = qzarsave_crea_escritura();
        qzarsave_graba_ulong(valor, f);
        ASSERT_EQ(qzarbin_graba_fichero_u(w(ruta(nombre)).c_str(), version, parche, marca, f), CIERTO);
        qzarsave_libera(&f);
    }
    static std::string bytes(const fs::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    std::vector<std::u16string> nombres(const fs::path& dir, const WCHAR* patron)
    {
        ArrPuntero a = qzarfich_obtenerFicherosW(w(dir).c_str(), patron, FALSO);
        std::vector<std::u16string> v;
        for (uint32_t i = 0; i < arr_NumElemsPuntero(a); ++i)
            v.emplace_back(
                qzarfich_nombre_u(static_cast<Fichero_t*>(arr_GetPunteroConTipo(a, i, vk_tipo_arr_ficheros))));
        qzarfich_destruyeFicheros(&a);
        return v;
    }
};

TEST_F(ProjectFiles, TheHeaderGoesRoundAndItsDataFollow)
{
    graba("p.obr", "2024.1", nullptr, 7, 42);
    EXPECT_EQ(qzarbin_es_fichero_qzar_valido(w(ruta("p.obr")).c_str()), CIERTO);
    char* version = nullptr;
    char* parche = reinterpret_cast<char*>(1);
    uint16_t marca = 0;
    FicheroLc_t* f = qzarbin_abre_fichero_para_lectura_u(w(ruta("p.obr")).c_str(), &version, &parche, &marca);
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(version, "2024.1");
    EXPECT_EQ(parche, nullptr);
    EXPECT_EQ(marca, 7);
    qzarsave_flujo_t datos = qzarsave_registra_bin(f);
    EXPECT_EQ(qzarsave_lee_ulong(datos), 42u);
    EXPECT_THROW(qzarsave_lee_ulong(datos), qzarsave_error_t);
    qzarsave_libera(&datos);
    lc_fclose(&f);
    qzarstr_destruye(&version);
}

// The longest header a writer makes is a project file, and the data after
// any header reads whole, however long, to its last value.
TEST_F(ProjectFiles, TheLongestHeaderAndLongDataReadWhole)
{
    const std::string version(256, 'v'), parche(256, 'p');
    for (const uint32_t valores : {0u, 1u, 2048u, 5000u}) {
        qzarsave_flujo_t datos = qzarsave_crea_escritura();
        for (uint32_t i = 0; i < valores; ++i)
            qzarsave_graba_ulong(i, datos);
        const std::u16string p = w(ruta("largo.obr"));
        ASSERT_EQ(qzarbin_graba_fichero_u(p.c_str(), version.c_str(), parche.c_str(), 1, datos), CIERTO);
        qzarsave_libera(&datos);
        EXPECT_EQ(qzarbin_es_fichero_qzar_valido(p.c_str()), CIERTO) << valores;
        char* v = nullptr;
        char* pa = nullptr;
        FicheroLc_t* f = qzarbin_abre_fichero_para_lectura_u(p.c_str(), &v, &pa, nullptr);
        ASSERT_NE(f, nullptr) << valores;
        EXPECT_EQ(std::string(v), version);
        EXPECT_EQ(std::string(pa), parche);
        qzarsave_flujo_t leido = qzarsave_registra_bin(f);
        uint32_t iguales = 0;
        for (uint32_t i = 0; i < valores; ++i)
            iguales += qzarsave_lee_ulong(leido) == i ? 1 : 0;
        EXPECT_EQ(iguales, valores);
        EXPECT_THROW(qzarsave_lee_ulong(leido), qzarsave_error_t) << valores;
        qzarsave_libera(&leido);
        lc_fclose(&f);
        qzarstr_destruye(&v);
        qzarstr_destruye(&pa);
    }
}

TEST_F(ProjectFiles, ADamagedHeaderIsNoProjectFile)
{
    graba("bueno.obr", "1", "2", 0, 0);
    const std::string entero = bytes(ruta("bueno.obr"));
    std::string largo_imposible = entero;
    largo_imposible[8] = '\xFE'; // the version's length, far past the file
    largo_imposible[9] = '\x7F';
    const struct
    {
        const char* nombre;
        std::string contenido;
    } casos[] = {
        {"vacio.obr", ""},
        {"texto.obr", "plain text that is long enough"},
        {"cortado.obr", entero.substr(0, 9)},
        {"largo.obr", largo_imposible},
    };
    for (const auto& c : casos) {
        std::ofstream(ruta(c.nombre), std::ios::binary) << c.contenido;
        EXPECT_EQ(qzarbin_es_fichero_qzar_valido(w(ruta(c.nombre)).c_str()), FALSO) << c.nombre;
        char* version = nullptr;
        EXPECT_EQ(qzarbin_abre_fichero_para_lectura_u(w(ruta(c.nombre)).c_str(), &version, nullptr, nullptr), nullptr);
        EXPECT_EQ(version, nullptr);
    }
    EXPECT_EQ(qzarbin_es_fichero_qzar_valido(w(ruta("falta.obr")).c_str()), FALSO);
    EXPECT_EQ(qzarbin_es_fichero_qzar_valido(u"\\"), FALSO);
}

// Damaged headers either open with a version and patch that are texts of
// their own, or are refused whole; the data after an accepted one read or
// throw, and nothing is left open or allocated.
TEST_F(ProjectFiles, MutatedHeadersOpenWholeOrAreRefused)
{
    graba("bueno.obr", "2024.1", "3", 7, 42);
    const std::string entero = bytes(ruta("bueno.obr"));
    const std::vector<uint8_t> original(entero.begin(), entero.end());
    const std::u16string mutado = w(ruta("mutado.obr"));
    uint32_t abiertos = 0;
    for (uint32_t i = 0; i < 1500; ++i) {
        const std::vector<uint8_t> m = vktest::mutate(original, i);
        std::ofstream(ruta("mutado.obr"), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(m.data()), static_cast<std::streamsize>(m.size()));
        const qzbool valido = qzarbin_es_fichero_qzar_valido(mutado.c_str());
        char* version = nullptr;
        char* parche = nullptr;
        uint16_t marca = 0;
        FicheroLc_t* f = qzarbin_abre_fichero_para_lectura_u(mutado.c_str(), &version, &parche, &marca);
        EXPECT_EQ(valido == CIERTO, f != nullptr) << "mutation " << i;
        if (f == nullptr) {
            EXPECT_EQ(version, nullptr) << "mutation " << i;
            EXPECT_EQ(parche, nullptr) << "mutation " << i;
            continue;
        }
        ++abiertos;
        ASSERT_NE(version, nullptr) << "mutation " << i;
        EXPECT_LE(std::string(version).size(), m.size()) << "mutation " << i;
        if (parche != nullptr) {
            EXPECT_LE(std::string(parche).size(), m.size()) << "mutation " << i;
        }
        qzarsave_flujo_t datos = qzarsave_registra_bin(f);
        try {
            (void)qzarsave_lee_ulong(datos);
        } catch (const qzarsave_error_t&) {
        }
        qzarsave_libera(&datos);
        lc_fclose(&f);
        qzarstr_destruye(&version);
        if (parche != nullptr)
            qzarstr_destruye(&parche);
    }
    // Some mutations only touch the data: those headers still open.
    EXPECT_GT(abiertos, 0u);
}

/// The descriptors the process has open.
size_t descriptores()
{
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

// The questions asked of one file in a row share one open of it, and answer
// about the file as opened, which is the one its reader then gets; the
// sharing ends at a call about another file, a listing, a write, a removal
// or with time, after which the file on disk answers. No descriptor stays.
TEST_F(ProjectFiles, QuestionsInARowShareOneOpenUntilAnotherCallEndsIt)
{
    // A sharing time no moment of load can outlast, so that only the calls
    // end a sharing here; the usual time comes back however the test is
    // left, so that a failed check does not change the tests that follow.
    constexpr uint32_t vida_larga = 600000;
    struct VidaHabitual
    {
        VidaHabitual(const VidaHabitual&) = delete;
        VidaHabitual& operator=(const VidaHabitual&) = delete;
        VidaHabitual() { vk_host::vida_fichero_consultado(vida_larga); }
        ~VidaHabitual() { vk_host::vida_fichero_consultado(50); }
    } const restaura;
    graba("p.obr", "1", "2", 0, 1);
    graba("otro.obr", "1", "2", 0, 2);
    const std::u16string p = w(ruta("p.obr"));
    const uint64_t largo = qzdir_longitud64_fichero_u(p.c_str());
    const size_t antes = descriptores();
    // Another file, twice as long, put in its place behind the host's back.
    const auto sustituye = [&] {
        std::ofstream(ruta("nuevo"), std::ios::binary) << bytes(ruta("p.obr")) << bytes(ruta("p.obr"));
        fs::rename(ruta("nuevo"), ruta("p.obr"));
    };

    ASSERT_EQ(qzdir_se_puede_leer_UNICODE(p.c_str()), CIERTO);
    sustituye();
    EXPECT_EQ(qzdir_longitud64_fichero_u(p.c_str()), largo);
    EXPECT_EQ(qzarbin_es_fichero_qzar_valido(p.c_str()), CIERTO);
    FicheroLc_t* f = qzarbin_abre_fichero_para_lectura_u(p.c_str(), nullptr, nullptr, nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(qzdir_longitud_fichero_puntero(f), largo);
    qzarsave_flujo_t datos = qzarsave_registra_bin(f);
    EXPECT_EQ(qzarsave_lee_ulong(datos), 1u);
    EXPECT_THROW(qzarsave_lee_ulong(datos), qzarsave_error_t);
    qzarsave_libera(&datos);
    lc_fclose(&f);
    EXPECT_EQ(descriptores(), antes);
    graba("p.obr", "1", "2", 0, 1);

    const struct
    {
        const char* que;
        std::function<void()> termina;
        uint64_t largo;
    } finales[] = {
        {"a call about another file", [&] { qzdir_existe_fichero_UNICODE(w(ruta("otro.obr")).c_str()); }, 2 * largo},
        {"a listing",
         [&] {
             ArrPuntero a = qzarfich_obtenerFicherosW(w(temp_dir()).c_str(), u"*.*", FALSO);
             qzarfich_destruyeFicheros(&a);
         },
         2 * largo},
        {"a write of the file itself", [&] { graba("p.obr", "1.0.0", "2", 0, 1); }, largo + 4},
        {"a removal of the file itself", [&] { qzdir_borra_fichero_si_existe(ruta("p.obr").c_str()); }, 0},
    };
    for (const auto& fin : finales) {
        SCOPED_TRACE(fin.que);
        ASSERT_EQ(qzdir_se_puede_leer_UNICODE(p.c_str()), CIERTO);
        sustituye();
        fin.termina();
        EXPECT_EQ(descriptores(), antes);
        EXPECT_EQ(qzdir_longitud64_fichero_u(p.c_str()), fin.largo);
        graba("p.obr", "1", "2", 0, 1);
    }
    // Once the sharing's time is over, the file on disk answers.
    vk_host::vida_fichero_consultado(0);
    ASSERT_EQ(qzdir_se_puede_leer_UNICODE(p.c_str()), CIERTO);
    sustituye();
    EXPECT_EQ(qzdir_longitud64_fichero_u(p.c_str()), 2 * largo);
    EXPECT_EQ(descriptores(), antes);
    vk_host::vida_fichero_consultado(vida_larga);

    // An empty file and one that is no project file keep nothing open.
    std::ofstream(ruta("vacio.obr")).flush();
    std::ofstream(ruta("texto.obr")) << "plain text that is long enough";
    for (const char* nombre : {"vacio.obr", "texto.obr"}) {
        SCOPED_TRACE(nombre);
        const std::u16string q = w(ruta(nombre));
        EXPECT_EQ(qzdir_se_puede_leer_UNICODE(q.c_str()), CIERTO);
        if (qzdir_longitud64_fichero_u(q.c_str()) > 0) {
            EXPECT_EQ(qzarbin_es_fichero_qzar_valido(q.c_str()), FALSO);
        }
        EXPECT_EQ(descriptores(), antes);
    }
    // A pipe is no file to read, and asking does not wait for a writer.
    ASSERT_EQ(::mkfifo(ruta("tubo.obr").c_str(), 0600), 0);
    EXPECT_EQ(qzdir_se_puede_leer_UNICODE(w(ruta("tubo.obr")).c_str()), FALSO);
    EXPECT_EQ(qzarbin_es_fichero_qzar_valido(w(ruta("tubo.obr")).c_str()), FALSO);
    EXPECT_EQ(descriptores(), antes);
}

TEST_F(ProjectFiles, PatternsIgnoreCaseAndListOnlyFiles)
{
    const fs::path d = temp_dir() / "d";
    fs::create_directories(d / "sub.abc");
    for (const char* n : {"a.abc", "B.ABC", "c.abcd", "sin_punto", ".oculto.abc", "z.txt"})
        std::ofstream(d / n) << "x";
    fs::create_symlink(d / "a.abc", d / "enlace.abc");
    fs::create_symlink(d / "no_existe", d / "roto.abc");
    EXPECT_EQ(nombres(d, u"*.abc"), (std::vector<std::u16string>{u"B.ABC", u"a.abc", u"enlace.abc"}));
    EXPECT_EQ(nombres(d, u"*.*"),
              (std::vector<std::u16string>{u"B.ABC", u"a.abc", u"c.abcd", u"enlace.abc", u"sin_punto", u"z.txt"}));
    EXPECT_EQ(nombres(d, u"?.ABC*"), (std::vector<std::u16string>{u"B.ABC", u"a.abc", u"c.abcd"}));
    EXPECT_TRUE(nombres(temp_dir() / "falta", u"*.*").empty());
    EXPECT_TRUE(nombres(u"\\", u"*.*").empty());
    // A name that is not UTF-8 is listed, and its path opens the file.
    const fs::path e = temp_dir() / "e";
    fs::create_directories(e);
    std::ofstream(e / "caf\xe9.abc") << "x";
    const std::vector<std::u16string> raros = nombres(e, u"*.ABC");
    ASSERT_EQ(raros.size(), 1u);
    const std::u16string path = w(e) + u"/" + raros[0];
    EXPECT_EQ(qzdir_se_puede_leer_UNICODE(path.c_str()), CIERTO);
    EXPECT_EQ(qzdir_longitud64_fichero_u(path.c_str()), 1u);

    ArrPuntero a = qzarfich_obtenerFicherosW(w(d).c_str(), u"a.abc", CIERTO);
    ASSERT_EQ(arr_NumElemsPuntero(a), 1u);
    const auto* f = static_cast<Fichero_t*>(arr_GetPunteroConTipo(a, 0, vk_tipo_arr_ficheros));
    EXPECT_EQ(std::u16string(qzarfich_directorio_u(f)), w(d) + u"/");
    EXPECT_EQ(qzarfich_tiene_fecha(f), CIERTO);
    EXPECT_GT(qzarfich_fecha(f), 0);
    qzarfich_destruyeFicheros(&a);
}

TEST_F(ProjectFiles, ARegionThatCatchesAFaultClosesWhatWasOpenedInsideIt)
{
    graba("p.obr", "1", "1", 0, 5);
    graba("q.obr", "1", "1", 0, 6);
    const std::u16string p = w(ruta("p.obr"));
    const uint64_t vivos = qzarspy_bloques_vivos();
    FicheroLc_t* fuera = f_lc_fopen(ruta("p.obr").c_str(), "rb");
    qzario_set_lecturas_trapables();
    uint32_t estado_exterior = 0, estado = 0;
    ContextoTrapable_t* exterior = trapable_nousar_try_catch_INI(0, &estado_exterior);
    FicheroLc_t* en_exterior = f_lc_fopen(ruta("p.obr").c_str(), "rb");
    const size_t abiertos = descriptores();
    // Asked about before the region, opened inside it, as a listing does.
    ASSERT_EQ(qzarbin_es_fichero_qzar_valido(p.c_str()), CIERTO);
    ContextoTrapable_t* contexto = trapable_nousar_try_catch_INI(0, &estado);
    EXPECT_EQ(estado, estado_exterior + 1);
    bool atrapado = false;
    try {
        FicheroLc_t* f = qzarbin_abre_fichero_para_lectura_u(p.c_str(), nullptr, nullptr, nullptr);
        qzarsave_flujo_t datos = qzarsave_registra_bin(f);
        qzarsave_libera(&datos);
        // A reader that asks about another file before its fault.
        EXPECT_EQ(qzarbin_es_fichero_qzar_valido(w(ruta("q.obr")).c_str()), CIERTO);
        throw qzarsave_error_t{"damaged"};
    } catch (const qzarsave_error_t& fallo) {
        EXPECT_EQ(trapable_nousar_ChequeaExcepcion(exterior, &fallo), FALSO); // not the innermost
        ASSERT_EQ(trapable_nousar_ChequeaExcepcion(contexto, &fallo), CIERTO);
        trapable_nousar_try_catch_ERROR(contexto);
        qzario_cierra_ficheros_abierto_en_contexto_trapable();
        atrapado = true;
    }
    EXPECT_TRUE(atrapado);
    EXPECT_EQ(descriptores(), abiertos);
    EXPECT_EQ(trapable_nousar_hubo_error(contexto), CIERTO);
    trapable_nousar_try_catch_END(&contexto, 0, estado);
    EXPECT_EQ(contexto, nullptr);
    EXPECT_EQ(trapable_nousar_hubo_error(exterior), FALSO);
    // The files opened outside the inner region are still open and usable.
    char byte = 0;
    EXPECT_EQ(f_lc_fread(&byte, 1, 1, en_exterior), 1u);
    trapable_nousar_try_catch_END(&exterior, 0, estado_exterior);
    qzario_reset_lecturas_trapables();
    EXPECT_EQ(qzario_lecturas_trapables(), FALSO);
    lc_fclose(&en_exterior);
    lc_fclose(&fuera);
    EXPECT_EQ(qzarspy_bloques_vivos(), vivos);
}

TEST_F(ProjectFiles, WithoutTrappableReadsNothingIsTrapped)
{
    uint32_t estado = 0;
    ContextoTrapable_t* contexto = trapable_nousar_try_catch_INI(0, &estado);
    const qzarsave_error_t fallo{"x"};
    EXPECT_EQ(trapable_nousar_ChequeaExcepcion(contexto, &fallo), FALSO);
    EXPECT_EQ(trapable_nousar_ChequeaExcepcion(contexto, nullptr), FALSO);
    trapable_nousar_try_catch_END(&contexto, 0, estado + 1);
    expect_internal_error("estado + 1 == (*contexto)->profundidad");
    trapable_nousar_try_catch_END(&contexto, 0, estado);
}

TEST_F(ProjectFiles, SubstitutedDrivesAndLongPaths)
{
    const std::u16string cd = u"/media/cd";
    const WCHAR* subst[] = {cd.c_str()};
    discos_prueba_define_subst(subst, 1);
    EXPECT_EQ(discos_es_unidad_subst(u"/media/cd/"), CIERTO);
    EXPECT_EQ(discos_es_unidad_subst(u"/media"), FALSO);
    discos_prueba_define_subst(nullptr, 0);
    EXPECT_EQ(discos_es_unidad_subst(u"/"), FALSO); // the root of the machine's own file system

    const struct
    {
        const WCHAR* ruta;
        const WCHAR* largo;
    } casos[] = {
        {u"/a//b/./c/", u"/a/b/c"}, {u"/a/b/../c", u"/a/c"}, {u"/..", u"/"}, {u"/", u"/"}, {u"rel/x", u"rel/x"},
    };
    for (const auto& c : casos) {
        WCHAR* largo = qzardir_dame_path_largo_UNICODE(c.ruta);
        EXPECT_EQ(std::u16string(largo), std::u16string(c.largo));
        widestr_nousar_destruye(&largo, "test", __LINE__);
    }
    EXPECT_EQ(qzardir_dame_path_largo_UNICODE(nullptr), nullptr);
}

} // namespace
