// Directories read one level at a time, the emptiness test, the removal of
// empty directories that loses nothing, and text files saved whole.
#include "tests/driver/fixture.h"

#include "platform/fundal.h"
#include "platform/qzardir.h"
#include "platform/qzarstr.h"

#include "host/base/interno.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Builds real directory trees below the test's temporary directory, asks the host about them
// through UTF-16 paths, and then checks both the answer and what is left on disk. The fixture's
// helpers carry data each way: paths are widened on the way in, and arrays of texts become vectors
// on the way out. Some tests change state of the whole process, such as the current directory, the
// confinement of writes or the write protection, and put it back at their end so that later tests
// do not inherit it.
class Directories : public vktest::Fixture
{
protected:
    fs::path dir(const std::string& nombre)
    {
        fs::path p = temp_dir() / nombre;
        fs::create_directories(p);
        return p;
    }
    static std::u16string w(const fs::path& p) { return vk_host::utf8_a_utf16(p.string()); }
    static void toca(const fs::path& p) { std::ofstream(p) << "x"; }
    // Takes over the array: its texts are copied into the vector and the array is destroyed. Only
    // the local handle is passed to the destroyer, so the caller's own variable must not be used
    // afterwards.
    static std::vector<std::u16string> textos(ArrCADENA_u array)
    {
        std::vector<std::u16string> v;
        for (uint32_t i = 0; i < arr_NumElemsCADENA_u(array); ++i)
            v.emplace_back(arr_GetCADENA_u(array, i));
        arr_DestruyeCADENA_u(&array);
        return v;
    }
};

TEST_F(Directories, AnythingButARealSubdirectoryIsAFile)
{
    const fs::path base = dir("base");
    fs::create_directories(base / "vacio");
    fs::create_directories(base / "con_dir" / "hijo");
    fs::create_directories(base / "con_punto");
    toca(base / "con_punto" / ".oculto");
    fs::create_directories(base / "con_enlace");
    // The link's target is a real directory, yet the link counts as a file and not as a
    // subdirectory. Treating it otherwise would let a walk leave the tree through it.
    fs::create_directory_symlink(base / "vacio", base / "con_enlace" / "enlace");
    fs::create_directories(base / "con_colgante");
    fs::create_symlink(base / "no_existe", base / "con_colgante" / "colgante");
    fs::create_directories(base / "con_fifo");
    ASSERT_EQ(::mkfifo((base / "con_fifo" / "tubo").c_str(), 0600), 0);

    struct Caso
    {
        const char* nombre;
        qzbool ficheros, subdirectorios;
    };
    // Each row gives the name, whether files are expected and whether subdirectories are. Only
    // "vacio" answers FALSO to both, which is what makes it empty.
    const Caso casos[] = {
        {"vacio", FALSO, FALSO},       {"con_dir", FALSO, CIERTO},      {"con_punto", CIERTO, FALSO},
        {"con_enlace", CIERTO, FALSO}, {"con_colgante", CIERTO, FALSO}, {"con_fifo", CIERTO, FALSO},
    };
    for (const Caso& c : casos) {
        const std::u16string r = w(base / c.nombre);
        EXPECT_EQ(qzardir_existenFicheros_UNICODE(r.c_str()), c.ficheros) << c.nombre;
        EXPECT_EQ(qzardir_existenSubdirectorios_UNICODE(r.c_str()), c.subdirectorios) << c.nombre;
    }
    // Permission bits do not stop root from reading a directory, so this case means something only
    // for other users.
    if (::geteuid() != 0) {
        fs::create_directories(base / "cerrado" / "x");
        // A directory that cannot be listed answers CIERTO to both questions, so it is never
        // mistaken for an empty one.
        fs::permissions(base / "cerrado", fs::perms::none);
        EXPECT_EQ(qzardir_existenFicheros_UNICODE(w(base / "cerrado").c_str()), CIERTO);
        EXPECT_EQ(qzardir_existenSubdirectorios_UNICODE(w(base / "cerrado").c_str()), CIERTO);
        // Without its permissions back, the directory could not be opened to remove the "x" inside
        // it.
        fs::permissions(base / "cerrado", fs::perms::owner_all);
    }
}

TEST_F(Directories, RemovalTakesOnlyAnEmptyDirectory)
{
    const fs::path base = dir("base");
    fs::create_directories(base / "vacio");
    fs::create_directories(base / "destino");
    fs::create_directory_symlink(base / "destino", base / "enlace");
    fs::create_directories(base / "lleno");
    toca(base / "lleno" / ".punto");
    fs::create_directories(base / "carrera");

    // One array collects the refused paths of all the calls below, so its final contents also show
    // their order.
    ArrCADENA_u fallos = arr_CreaCADENA_u(0);
    EXPECT_EQ(qzdir_borra_directorio_y_subdirectorios_si_se_puede_UNICODE(w(base / "vacio").c_str(), fallos), CIERTO);
    EXPECT_FALSE(fs::exists(base / "vacio"));
    // A link is never removed, nor followed.
    EXPECT_EQ(qzdir_borra_directorio_y_subdirectorios_si_se_puede_UNICODE(w(base / "enlace").c_str(), fallos), FALSO);
    EXPECT_TRUE(fs::is_symlink(base / "enlace"));
    EXPECT_TRUE(fs::is_directory(base / "destino"));
    EXPECT_EQ(qzdir_borra_directorio_y_subdirectorios_si_se_puede_UNICODE(w(base / "lleno").c_str(), fallos), FALSO);
    EXPECT_TRUE(fs::exists(base / "lleno" / ".punto"));
    // Empty when tested, not when removed.
    const std::u16string carrera = w(base / "carrera");
    // This answer is out of date as soon as the next line creates a file. Removal must therefore
    // depend on the state at that moment, not on an earlier test.
    ASSERT_EQ(qzardir_existenFicheros_UNICODE(carrera.c_str()), FALSO);
    toca(base / "carrera" / "nuevo");
    EXPECT_EQ(qzdir_borra_directorio_y_subdirectorios_si_se_puede_UNICODE(carrera.c_str(), fallos), FALSO);
    EXPECT_TRUE(fs::exists(base / "carrera" / "nuevo"));
    // "vacio" is missing from the list because its removal succeeded. The call also frees the
    // array, so it closes the use of fallos.
    EXPECT_EQ(textos(fallos), (std::vector<std::u16string>{w(base / "enlace"), w(base / "lleno"), carrera}));
}

// Confined, the host writes only below the root: a sibling whose name only
// begins like it, or a path that climbs out with "..", is as protected.
TEST_F(Directories, ConfinedWritesStayBelowTheRoot)
{
    const fs::path raiz = dir("raiz");
    // The root is passed with a slash at its end, and directories below it must still be accepted.
    vk_host::confina_escritura(raiz.string() + "/");
    const struct
    {
        fs::path ruta;
        bool dentro;
    } casos[] = {
        {raiz / "nuevo" / "hondo", true},
        {temp_dir() / "raiz_hermana", false},
        {raiz / ".." / "fuera", false},
        {temp_dir() / "otra", false},
    };
    for (const auto& c : casos) {
        // CIERTO asks for missing parents too: "nuevo" has to be made before "hondo". For the
        // refused rows the next check makes sure that nothing was created, not merely that FALSO
        // came back.
        EXPECT_EQ(qzdir_crea_directorios_UNICODE(w(c.ruta).c_str(), CIERTO), c.dentro ? CIERTO : FALSO) << c.ruta;
        EXPECT_EQ(fs::exists(c.ruta), c.dentro) << c.ruta;
    }
    // An empty root lifts the confinement. "otra", refused in the loop, can now be created, which
    // shows that the confinement alone had stopped it.
    vk_host::confina_escritura({});
    EXPECT_EQ(qzdir_crea_directorios_UNICODE(w(temp_dir() / "otra").c_str(), CIERTO), CIERTO);
}

TEST_F(Directories, SubdirectoriesAreNamesSortedWithLinksAndOddBytes)
{
    const fs::path base = dir("base");
    fs::create_directories(base / "b");
    fs::create_directories(base / "a");
    fs::create_directories(base / ".oculto");
    toca(base / "fichero");
    fs::create_directory_symlink(base / "a", base / "c_enlace");
    fs::create_symlink(base / "no_existe", base / "d_colgante");
    // The bytes FF and FE never occur in valid UTF-8, so this name survives only if the conversion
    // to UTF-16 keeps odd bytes in a form that can be turned back.
    const std::string raro = "e_\xff\xfe";
    fs::create_directories(base / raro);

    const std::u16string r = w(base);
    const std::u16string raro_w = vk_host::utf8_a_utf16(raro);
    // The plain file and the dangling link are left out, while the link to a directory is listed.
    // Here links count as directories, unlike in the emptiness questions.
    EXPECT_EQ(textos(fichsdir_directorios_u(r.c_str())),
              (std::vector<std::u16string>{u".oculto", u"a", u"b", u"c_enlace", raro_w}));
    const auto sin_ocultos = textos(fichsdir_directorios_sin_ocultos_u(r.c_str()));
    // Dropping ".oculto" from the five names leaves four. The size is asserted because back() on
    // an empty vector is undefined.
    ASSERT_EQ(sin_ocultos.size(), 4u);
    // The odd name leads back to the same directory.
    const std::u16string completa = r + u"/" + sin_ocultos.back();
    EXPECT_EQ(qzdir_existe_directorio_UNICODE(completa.c_str()), CIERTO);
    EXPECT_TRUE(textos(fichsdir_directorios_u(w(base / "no_existe").c_str())).empty());
}

TEST_F(Directories, TheLoneBackslashIsNoPath)
{
    // The current directory belongs to the whole process, so it is saved here and restored on the
    // last line.
    const fs::path antes = fs::current_path();
    fs::current_path(dir("actual"));
    fs::create_directories("\\"); // a directory of that name in the current directory
    // The directory exists, so FALSO can only mean that the text itself is rejected as a path.
    EXPECT_EQ(qzdir_existe_directorio_UNICODE(u"\\"), FALSO);
    EXPECT_EQ(qzdir_se_puede_escribir_UNICODE(u"\\"), FALSO);
    EXPECT_TRUE(textos(fichsdir_directorios_u(u"\\")).empty());
    EXPECT_EQ(qzdir_es_path_valido_UNICODE(u"\\", 0), FALSO);
    fs::current_path(antes);
}

TEST_F(Directories, TextFilesAreSavedWholeOrNotAtAll)
{
    const fs::path base = dir("base");
    const fs::path real = base / "real.txt";
    // One line ends in CR LF and the other in LF. Binary mode keeps those bytes as given, and the
    // read below must drop both endings.
    std::ofstream(real, std::ios::binary) << "viejo\r\nsegundo\n";
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(real, base / "enlace.txt");
    const std::u16string enlace = w(base / "enlace.txt");

    EXPECT_EQ(textos(lc_Lee_u_FicheroTxt_u(enlace.c_str(), 0)), (std::vector<std::u16string>{u"viejo", u"segundo"}));
    ArrCADENA_u lineas = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(lineas, u"uno");
    arr_AppendCADENA_u(lineas, u"");
    arr_AppendCADENA_u(lineas, u"tres \u00F1");
    EXPECT_EQ(lc_Graba_Array_u_FicheroTxt_u(lineas, enlace.c_str()), CIERTO);
    // Saving through the link has to change the file it points to. If the save put a new file in
    // the link's place, the link would be gone and real.txt would keep its old lines.
    EXPECT_TRUE(fs::is_symlink(base / "enlace.txt"));
    // The mode set above must outlive the save, even if the contents arrive by way of a new file.
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(textos(lc_Lee_u_FicheroTxt_u(w(real).c_str(), 0)),
              (std::vector<std::u16string>{u"uno", u"", u"tres \u00F1"}));

    // A file that cannot be written keeps what it held, and says so.
    qzdir_prueba_protege_escritura(w(base).c_str());
    EXPECT_EQ(qzdir_se_puede_escribir_UNICODE(w(real).c_str()), FALSO);
    // The fourth line is added in memory only. After the refused save the file must still have
    // three lines, which the size check below confirms.
    arr_AppendCADENA_u(lineas, u"cuatro");
    EXPECT_EQ(lc_Graba_Array_u_FicheroTxt_u(lineas, w(real).c_str()), FALSO);
    // Null lifts the protection; without this the file would still be reported as not writable.
    qzdir_prueba_protege_escritura(nullptr);
    EXPECT_EQ(textos(lc_Lee_u_FicheroTxt_u(w(real).c_str(), 0)).size(), 3u);
    EXPECT_EQ(qzdir_se_puede_escribir_UNICODE(w(real).c_str()), CIERTO);
    // A file that does not exist yet counts as writable when it could be created in its directory.
    EXPECT_EQ(qzdir_se_puede_escribir_UNICODE(w(base / "nuevo.txt").c_str()), CIERTO);
    arr_DestruyeCADENA_u(&lineas);
    // Leftovers are recognised by ".txt." within the name, that is, a saved file's name with
    // something added after it.
    for (const auto& e : fs::directory_iterator(base))
        EXPECT_EQ(e.path().filename().string().find(".txt."), std::string::npos) << "temporary file left behind";
}

TEST_F(Directories, ConfigurationAndTemporaryFilesLieWhereTheEnvironmentSays)
{
    // Asking for the path also makes the directory, as the check two lines down requires. The text
    // returned belongs to the caller, who frees it.
    WCHAR* conf = fichconf_dame_ruta_fichero_en_directorio_configuracion(u"quick.txt");
    EXPECT_EQ(std::u16string(conf), w(temp_dir() / "config" / "vormika" / "quick.txt"));
    EXPECT_TRUE(fs::is_directory(temp_dir() / "config" / "vormika"));
    widestr_nousar_destruye(&conf, "test", __LINE__);
    WCHAR* tmp = fichconf_ruta_fichero_y_ext_dir_temporal(u"recdir_a_08", u"txt");
    // The user's number is part of the directory name, so users who share one temporary directory
    // do not meet in the same place.
    EXPECT_EQ(std::u16string(tmp),
              w(temp_dir() / "tmp" / ("vormika-" + std::to_string(::getuid())) / "recdir_a_08.txt"));
    widestr_nousar_destruye(&tmp, "test", __LINE__);
}

TEST_F(Directories, SpecialDirectoriesExistOrAreUnknown)
{
    const fs::path escritorio = dir("Escritorio");
    setenv("XDG_DESKTOP_DIR", escritorio.c_str(), 1);
    // The file names a documents directory that was never created. The stream is a temporary,
    // closed at the end of the statement, so the text is on disk before the library looks for it.
    std::ofstream(temp_dir() / "config" / "user-dirs.dirs")
        << "XDG_DOCUMENTS_DIR=\"" << (temp_dir() / "no_existe").string() << "\"\n";
    unsetenv("XDG_DOCUMENTS_DIR");
    WCHAR* d = nullptr;
    EXPECT_EQ(dirsprog_directorio_escritorio(&d), CIERTO);
    EXPECT_EQ(std::u16string(d), w(escritorio));
    widestr_nousar_destruye(&d, "test", __LINE__);
    // A configured path that does not exist gives FALSO, and the pointer stays null, so there is
    // nothing to free.
    EXPECT_EQ(dirsprog_directorio_mis_documentos(&d), FALSO);
    EXPECT_EQ(d, nullptr);
    unsetenv("XDG_DESKTOP_DIR");
}

// A file's opening mark is dropped when read; a first line that begins
// with U+FEFF of its own comes back with it.
TEST_F(Directories, TextFileLinesComeBackAsTheyWereWritten)
{
    const std::u16string ruta = w(temp_dir() / "lineas.txt");
    // The mark is tried at the start of the first line, as the whole text, and on a later line.
    // The same path is used each time, so each save must also replace the lines of the one before.
    for (const std::vector<std::u16string>& escritas :
         {std::vector<std::u16string>{u"\uFEFFuno", u"dos"}, std::vector<std::u16string>{u"\uFEFF"},
          std::vector<std::u16string>{u"uno", u"\uFEFFdos"}}) {
        ArrCADENA_u lineas = arr_CreaCADENA_u(0);
        for (const std::u16string& l : escritas)
            arr_AppendCADENA_u(lineas, l.c_str());
        EXPECT_EQ(lc_Graba_Array_u_FicheroTxt_u(lineas, ruta.c_str()), CIERTO);
        arr_DestruyeCADENA_u(&lineas);
        EXPECT_EQ(textos(lc_Lee_u_FicheroTxt_u(ruta.c_str(), 0)), escritas);
    }
    // Here the three opening bytes are U+FEFF in UTF-8, written by hand once, so they are the
    // file's mark and not part of the line.
    std::ofstream(temp_dir() / "lineas.txt", std::ios::binary) << "\xEF\xBB\xBFuno\n";
    EXPECT_EQ(textos(lc_Lee_u_FicheroTxt_u(ruta.c_str(), 0)), std::vector<std::u16string>{u"uno"});
}

} // namespace
