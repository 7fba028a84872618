// The file list inside the file panel: which files are listed and how, the
// damaged project file, the quick-access screen and the path row.
#include "support/handler.h"
#include "tests/driver/failed_writes.h"
#include "tests/driver/list.h"
#include "tests/driver/user.h"
#include "tests/files/files_fixture.h"

#include "files/pnlfich_interno.h"
#include "host/driver_hooks.h"

#include "platform/qzarbin.h"
#include "platform/qzarmsgs.h"
#include "platform/velkit/banderas.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBrush>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// What a sample project holds after its header, and how the test's
/// description function reads it.
enum class Contenido : uint8_t { normal, con_pais, no_seleccionable, con_version, marca_y_falla };

// What the helper of the same name writes, in this order: the description, the contenido byte,
// then the extra value that contenido calls for. pais is written only with con_pais. With truncado
// the stream ends after the description, so the next read in describe runs past the end.
struct Proyecto
{
    std::u16string descripcion;
    Contenido contenido = Contenido::normal;
    uint32_t pais = 0;
    bool truncado = false;
};

// Owns one allocated text and frees it also when an exception unwinds the stack. It must not be
// copied, since both copies would free the same text.
struct Texto
{
    ~Texto() { widestr_nousar_destruye(&t, "test", __LINE__); }
    WCHAR* t = nullptr;
};

/// Reads what `proyecto` wrote; a damaged file makes a read throw, and the
/// description read so far is freed on the way out.
WCHAR* describe(void*, qzarsave_flujo_t flujo, pnlfich_datos_obra_t* obra)
{
    // The reads follow the order in which the project was written. For a truncated file this one
    // succeeds and the read of the contenido byte on the next line throws, with the description
    // already in its owner.
    Texto descripcion{qzarsave_lee_cadena_u(flujo)};
    switch (static_cast<Contenido>(qzarsave_lee_uchar(flujo))) {
    case Contenido::normal: break;
    case Contenido::con_pais: pnlfich_set_pais_datos_obra(obra, qzarsave_lee_ulong(flujo)); break;
    case Contenido::no_seleccionable: {
        WCHAR* motivo = qzarsave_lee_cadena_u(flujo);
        // The setter gets the address of the pointer, and nothing here frees the text afterwards.
        pnlfich_set_es_obra_no_seleccionable(obra, &motivo);
        break;
    }
    case Contenido::con_version: pnlfich_set_version_parche_datos_obra(obra, "9.9-beta"); break;
    // The mark has to come before the failing read. Handling the fault then meets a project that
    // already carries a reason, which is the case the test of the second marking needs.
    case Contenido::marca_y_falla: {
        WCHAR* motivo = widestr_nousar_copia(u"own reason", "test", __LINE__);
        pnlfich_set_es_obra_no_seleccionable(obra, &motivo);
        qzarsave_lee_ulong(flujo); // past the end: the read fails
        break;
    }
    }
    // Gives the text to the caller and leaves null in the owner, whose destructor would otherwise
    // free what is being returned.
    return std::exchange(descripcion.t, nullptr);
}

// Declared ahead of its definition because the long-date test already names it as a template
// argument.
void cuenta_seleccion();

// A test writes projects into obras_, sets their ages, builds a panel and reads the list back
// through control_ or the table's cells. The panel call fills control_ and tree_, and the next
// call overwrites them, so they are to be read inside the dialog of the panel built last.
class FileList : public vktest::FilesFixture
{
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        // The language is fixed because tests compare whole messages, such as the one for a
        // reading fault.
        msidioma_set_idioma(vk_idioma::ingles);
        // Needs the base set up first, as dir makes the directory below the test's own.
        obras_ = dir("obras");
    }

    // Writes a project whose header holds version and parche and whose body describe can read
    // back. The name is used as given, so a test chooses its extension and letter case. An ASSERT
    // that fails in here ends this helper only; the calling test goes on.
    void proyecto(const std::string& nombre, const Proyecto& p, const char* version = "2024.1",
                  const char* parche = "3")
    {
        qzarsave_flujo_t f = qzarsave_crea_escritura();
        qzarsave_graba_cadena_u(p.descripcion.c_str(), f);
        // A truncated project still gets a complete header, so it is recognised as a project and
        // the fault appears only when its body is read.
        if (!p.truncado) {
            qzarsave_graba_uchar(static_cast<uint8_t>(p.contenido), f);
            if (p.contenido == Contenido::con_pais)
                qzarsave_graba_ulong(p.pais, f);
            if (p.contenido == Contenido::no_seleccionable)
                qzarsave_graba_cadena_u(u"locked", f);
        }
        ASSERT_EQ(qzarbin_graba_fichero_u(w(obras_ / nombre).c_str(), version, parche, 0, f), CIERTO);
        qzarsave_libera(&f);
    }
    /// Ages a file: the list shows the newest first.
    void edad(const std::string& nombre, int horas)
    {
        // Ages are whole hours back from now, so the order does not hang on how finely the disk
        // keeps times. A file never aged counts as newer than one aged by an hour.
        fs::last_write_time(obras_ / nombre, fs::file_time_type::clock::now() - std::chrono::hours(horas));
    }

    // The arguments of the panel call that most tests vary; panel fixes the rest. filtros still
    // belongs to the test, which frees it once the panel is built.
    struct Opciones
    {
        bool con_ruta = false;
        bool banderas = true;
        bool version = true;
        bool fecha = false;
        ArrCADENA_u filtros = nullptr;
    };
    Panel_t* panel(const Opciones& o, const std::u16string& raiz) { return panel(o, raiz.c_str()); }
    // Takes the root as a pointer so that it can be null, as the quick-access tests need. A
    // literal nullptr picks this overload, because a pointer conversion ranks above building a
    // string.
    Panel_t* panel(const Opciones& o, const WCHAR* raiz)
    {
        return pnlFich_panel_arbol_directorios_y_lista_archivos(
            raiz, nullptr, o.filtros, CIERTO, FALSO, nullptr, o.con_ruta ? CIERTO : FALSO, u"Project", FALSO, nullptr,
            describe, nullptr, o.banderas ? CIERTO : FALSO, o.version ? CIERTO : FALSO, o.fecha ? CIERTO : FALSO, FALSO,
            nullptr, nullptr, nullptr, nullptr, nullptr, 300, 200, 400, 200, 0, FALSO, nullptr, nullptr, &control_,
            &tree_, nullptr);
    }
    // Asks the control and not the table, so the names come in listed order with their extension,
    // which a cell may leave out: "nuevo.ABC" can be shown as "nuevo".
    std::vector<std::u16string> nombres()
    {
        std::vector<std::u16string> v;
        for (uint32_t i = 0; i < pnlFich_num_archivos_lista(control_); ++i)
            v.emplace_back(pnlfich_get_nombre_base_indice_archivo_lista(control_, i));
        return v;
    }
    // Finds the table anew on each call, because a change of columns may rebuild it and leave an
    // older pointer dangling. The cast is unchecked and needs the widget at this path to be an
    // item view.
    static int columnas(vktest::User& u)
    {
        return static_cast<QAbstractItemView*>(u.widget("lista_din/archivos/archivos"))->model()->columnCount();
    }

    fs::path obras_;
    pnlfich_control_archivos_t* control_ = nullptr;
    Tree_t* tree_ = nullptr;
};

// Three of the six files are listed. otro.abcd fails the filter, vacio.abc and texto.abc are no
// projects, and nuevo.ABC passes because the filter ignores letter case. roto.abc is the youngest
// at 0 hours and still comes last, so being selectable counts before the date.
TEST_F(FileList, ListsTheProjectFilesOfTheFiltersSelectableAndNewestFirst)
{
    proyecto("viejo.abc", {u"Old"});
    proyecto("nuevo.ABC", {u"New"});
    proyecto("otro.abcd", {u"Wrong extension"});
    proyecto("roto.abc", {u"Broken", Contenido::normal, 0, true});
    {
        // The inner block closes the stream before the listing and leaves a file of zero bytes.
        std::ofstream vacio(obras_ / "vacio.abc");
    }
    std::ofstream(obras_ / "texto.abc") << "not a project";
    edad("viejo.abc", 48);
    edad("nuevo.ABC", 1);
    edad("roto.abc", 0);
    Opciones o;
    o.fecha = true;
    o.filtros = lista({u"*.abc"});
    Panel_t* p = panel(o, w(obras_));
    // The array is freed before the dialog runs, so the panel may not lean on the caller's filters
    // once the call has returned.
    arr_DestruyeCADENA_u(&o.filtros);
    vktest::run_dialog(p, [&](vktest::User& u) {
        // The damaged file is listed last with an empty description and the
        // reading fault as its reason.
        EXPECT_EQ(nombres(), (std::vector<std::u16string>{u"nuevo.ABC", u"viejo.abc", u"roto.abc"}));
        EXPECT_EQ(vktest::cell_text(u, "lista_din/archivos/archivos", 0, 1), "New");
        EXPECT_EQ(std::u16string(pnlfich_get_descripcion_indice_archivo_lista(control_, 2)), u"");
        // Stays null for a selectable file; for one that is not, it receives a text that the
        // caller has to free.
        WCHAR* motivo = nullptr;
        EXPECT_EQ(pnlfich_get_es_obra_seleccionable_indice_archivo_lista(control_, 0, &motivo), CIERTO);
        EXPECT_EQ(motivo, nullptr);
        EXPECT_EQ(pnlfich_get_es_obra_seleccionable_indice_archivo_lista(control_, 2, &motivo), FALSO);
        EXPECT_EQ(vktest::utf8(motivo), "An error occurred while reading the file.");
        widestr_nousar_destruye(&motivo, "test", __LINE__);
        // Its row has the background of what cannot be chosen.
        const QAbstractItemModel* modelo =
            static_cast<QAbstractItemView*>(u.widget("lista_din/archivos/archivos"))->model();
        const QColor gris = modelo->data(modelo->index(2, 0), Qt::BackgroundRole).value<QBrush>().color();
        // QColor::rgb holds the alpha in its top byte; the mask leaves the 24 bits of red, green
        // and blue for the comparison.
        EXPECT_EQ(gris.rgb() & 0xFFFFFF, pnpaleta_color_rgbe_tema_fondo(vk_fondo_tema::fila_no_seleccionable));
        EXPECT_FALSE(modelo->data(modelo->index(0, 0), Qt::BackgroundRole).isValid());
        // Name, description, version (the header's, with its patch) and date.
        EXPECT_EQ(columnas(u), 4);
        EXPECT_EQ(vktest::cell_text(u, "lista_din/archivos/archivos", 0, 0), "nuevo");
        EXPECT_EQ(vktest::cell_text(u, "lista_din/archivos/archivos", 0, 2), "2024.1.3");
        EXPECT_EQ(vktest::cell_text(u, "lista_din/archivos/archivos", 0, 3).size(), 8u); // dd/mm/yy
        EXPECT_EQ(std::u16string(pnlFich_get_directorio_seleccionado(control_)), w(obras_));
        // A row's directory ends in a separator, while the selected directory on the line before
        // has the form it was given.
        EXPECT_EQ(std::u16string(pnlfich_get_directorio_indice_archivo_lista(control_, 0)), w(obras_) + u"/");
        u.press_cancel();
    });
}

// Each listing reads the files as they are on disk then, whatever an earlier
// listing found, even when the two follow one another at once.
TEST_F(FileList, AFileChangedOnDiskBetweenTwoListingsIsSeenByTheSecond)
{
    proyecto("vaciado.abc", {u"Emptied"});
    proyecto("cerrado.abc", {u"Locked"});
    std::ofstream(obras_ / "nuevo.abc") << "not a project yet";
    edad("vaciado.abc", 3);
    edad("cerrado.abc", 2);
    // The project the second file becomes, written aside, so that every
    // change below happens behind the host's back.
    proyecto("molde", {u"Now a project"});
    // proyecto writes only into obras_, so the mould is made there and moved out before the first
    // listing can meet it.
    fs::rename(obras_ / "molde", temp_dir() / "molde");
    // Only a user other than root can be refused a read.
    const bool se_puede_negar = ::geteuid() != 0;
    vktest::run_dialog(panel({}, w(obras_)), [&](vktest::User& u) {
        ASSERT_EQ(nombres(), (std::vector<std::u16string>{u"cerrado.abc", u"vaciado.abc"}));
        // Opening with trunc empties the file, and the temporary stream is closed at the end of
        // the statement. A file of zero bytes is no project, so it has to drop out of the second
        // listing.
        std::ofstream(obras_ / "vaciado.abc", std::ios::trunc).flush();
        fs::copy_file(temp_dir() / "molde", obras_ / "nuevo.abc", fs::copy_options::overwrite_existing);
        // One hour against the two of cerrado.abc puts the new project first and fixes the order
        // checked below.
        edad("nuevo.abc", 1);
        if (se_puede_negar)
            fs::permissions(obras_ / "cerrado.abc", fs::perms::none);
        pnlFich_actualiza_lista_archivos_u(control_, w(obras_).c_str());
        // Three changes show at once: vaciado.abc is gone, nuevo.abc has come in, and cerrado.abc
        // stays although its contents may no longer be readable.
        EXPECT_EQ(nombres(), (std::vector<std::u16string>{u"nuevo.abc", u"cerrado.abc"}));
        EXPECT_EQ(vktest::utf8(pnlfich_get_descripcion_indice_archivo_lista(control_, 0)), "Now a project");
        // A file that cannot be read is listed, selectable, with no description.
        EXPECT_EQ(vktest::utf8(pnlfich_get_descripcion_indice_archivo_lista(control_, 1)),
                  se_puede_negar ? "" : "Locked");
        EXPECT_EQ(pnlfich_get_es_obra_seleccionable_indice_archivo_lista(control_, 1, nullptr), CIERTO);
        u.press_cancel();
    });
    // Runs whether or not the rights were taken away, so the file ends up readable and writable by
    // its owner in both cases.
    fs::permissions(obras_ / "cerrado.abc", fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FileList, DatesAreShownInTheTimeZoneInForceWhenTheListIsRead)
{
    // The machine's zone as the process sees it; put back afterwards.
    struct Zona
    {
        explicit Zona(const char* z)
        {
            // The old value is copied before the variable changes, because setenv may invalidate
            // the text getenv returned.
            if (const char* antes = std::getenv("TZ"))
                antes_ = antes;
            pon(z);
        }
        ~Zona()
        {
            // The optional tells a variable that was unset from one that was empty, so each is put
            // back as it was. tzset then makes the C library take up the restored zone.
            if (antes_)
                ::setenv("TZ", antes_->c_str(), 1);
            else
                ::unsetenv("TZ");
            ::tzset();
        }
        // Changes the variable and nothing more. The test calls tzset itself for the first zone
        // but not for the second, so the refresh has to notice that change by its own means.
        static void pon(const char* z) { ::setenv("TZ", z, 1); }
        std::optional<std::string> antes_;
    } zona("UTC0");
    ::tzset();
    proyecto("a.abc", {u"A"});
    // 23:30 UTC on 10 March 2024, already the 11th three hours east of it.
    const std::chrono::sys_seconds momento{std::chrono::sys_days{std::chrono::year{2024} / 3 / 10} +
                                           std::chrono::hours{23} + std::chrono::minutes{30}};
    // from_sys is needed because the file clock may count from another epoch than the system
    // clock.
    fs::last_write_time(obras_ / "a.abc", fs::file_time_type::clock::from_sys(momento));
    Opciones o;
    // With flags and version off, the date is the third column, index 2; in the first test the
    // version stands before it and the date has index 3.
    o.banderas = false;
    o.version = false;
    o.fecha = true;
    vktest::run_dialog(panel(o, w(obras_)), [&](vktest::User& u) {
        EXPECT_EQ(vktest::cell_text(u, "lista_din/archivos/archivos", 0, 2), "10/03/24");
        // The zone changes while the dialog is open; the list read again
        // shows the date of the new one.
        Zona::pon("XXX-3");
        pnlFich_actualiza_lista_archivos_u(control_, w(obras_).c_str());
        // In a POSIX TZ text the offset is what is added to local time to reach UTC, so XXX-3 lies
        // three hours east: 23:30 UTC on the 10th is 02:30 on the 11th.
        EXPECT_EQ(vktest::cell_text(u, "lista_din/archivos/archivos", 0, 2), "11/03/24");
        u.press_cancel();
    });
}

TEST_F(FileList, TheFlagsColumnShowsOnlyWhenCountriesDiffer)
{
    proyecto("a.abc", {u"A", Contenido::con_pais, vk_pais::espanya});
    proyecto("b.abc", {u"B", Contenido::con_pais, vk_pais::espanya});
    vktest::run_dialog(panel({}, w(obras_)), [&](vktest::User& u) {
        EXPECT_EQ(columnas(u), 3); // name, description, version: one country for all
        // A second country beside the one shared by the first two files makes the flags column
        // appear at the next refresh, taking the count from 3 to 4. d.abc sets no country at all.
        proyecto("c.abc", {u"C", Contenido::con_pais, vk_pais::portugal});
        proyecto("d.abc", {u"D"});
        pnlFich_actualiza_lista_archivos_u(control_, w(obras_).c_str());
        EXPECT_EQ(columnas(u), 4);
        // A directory with nothing to list keeps the columns it had.
        pnlFich_actualiza_lista_archivos_u(control_, w(dir("vacio")).c_str());
        EXPECT_EQ(pnlFich_num_archivos_lista(control_), 0u);
        EXPECT_EQ(columnas(u), 4);
        u.press_cancel();
    });
}

// A refresh frees the current directory text and the old rows' texts: a
// directory handed in as one of them is read before it goes.
TEST_F(FileList, RelistingADirectoryTextTheListItselfAnswers)
{
    proyecto("a.abc", {u"A"});
    proyecto("b.abc", {u"B"});
    edad("a.abc", 2);
    vktest::run_dialog(panel({}, w(obras_)), [&](vktest::User& u) {
        ASSERT_EQ(nombres(), (std::vector<std::u16string>{u"b.abc", u"a.abc"}));
        // A row's directory, which ends in its separator.
        pnlFich_actualiza_lista_archivos_u(control_, pnlfich_get_directorio_indice_archivo_lista(control_, 0));
        // The text is kept as it was handed in, with its separator, so it now differs from the
        // root the panel was opened with.
        EXPECT_EQ(std::u16string(pnlFich_get_directorio_seleccionado(control_)), w(obras_) + u"/");
        EXPECT_EQ(nombres(), (std::vector<std::u16string>{u"b.abc", u"a.abc"}));
        pnlFich_actualiza_lista_archivos_u(control_, pnlFich_get_directorio_seleccionado(control_));
        EXPECT_EQ(std::u16string(pnlFich_get_directorio_seleccionado(control_)), w(obras_) + u"/");
        EXPECT_EQ(nombres(), (std::vector<std::u16string>{u"b.abc", u"a.abc"}));
        u.press_cancel();
    });
}

TEST_F(FileList, AColumnNotWantedNeverRebuildsTheList)
{
    proyecto("a.abc", {u"A", Contenido::con_pais, vk_pais::espanya});
    proyecto("b.abc", {u"B", Contenido::con_pais, vk_pais::portugal});
    Opciones o;
    o.banderas = false;
    o.version = false;
    vktest::run_dialog(panel(o, w(obras_)), [&](vktest::User& u) {
        // A QPointer turns null when its widget is destroyed. Comparing addresses alone could miss
        // a rebuild if the new table were allocated where the old one stood.
        const QPointer<QWidget> lista = u.widget("lista_din/archivos/archivos");
        ASSERT_FALSE(lista.isNull());
        EXPECT_EQ(columnas(u), 2); // name and description
        // Both files have a version and their countries differ, but neither
        // column is wanted: the rows change in the same list.
        pnlFich_actualiza_lista_archivos_u(control_, w(obras_).c_str());
        EXPECT_FALSE(lista.isNull());
        EXPECT_EQ(u.widget("lista_din/archivos/archivos"), lista.data());
        EXPECT_EQ(columnas(u), 2);
        u.press_cancel();
    });
}

TEST_F(FileList, AFileMarkedBeforeAReadFaultKeepsItsReasonAndTheSecondMarkingIsReported)
{
    proyecto("marcado.abc", {u"M", Contenido::marca_y_falla});
    vktest::run_dialog(panel({}, w(obras_)), [&](vktest::User& u) {
        // Called after the listing, which has already made the report: handling the read fault
        // tried to mark the project again, the setter found it marked, and the first reason
        // stayed.
        expect_internal_error("pnlfich_datos_obra->es_obra_seleccionable == CIERTO");
        ASSERT_EQ(pnlFich_num_archivos_lista(control_), 1u);
        EXPECT_EQ(std::u16string(pnlfich_get_descripcion_indice_archivo_lista(control_, 0)), u"");
        WCHAR* motivo = nullptr;
        EXPECT_EQ(pnlfich_get_es_obra_seleccionable_indice_archivo_lista(control_, 0, &motivo), FALSO);
        EXPECT_EQ(vktest::utf8(motivo), "own reason");
        widestr_nousar_destruye(&motivo, "test", __LINE__);
        // Trapping has to be off again after a listing in which a read fault was caught.
        EXPECT_EQ(qzario_lecturas_trapables(), FALSO);
        u.press_cancel();
    });
}

TEST_F(FileList, AFaultTheRegionDoesNotTrapPassesOnAndLeavesNothingOpenOrOn)
{
    proyecto("a.abc", {u"A"});
    proyecto("roto.abc", {u"R", Contenido::normal, 0, true});
    // Without captures the lambda converts to the plain function pointer type. The return type is
    // spelt out because a body that only throws would be deduced as void.
    const pnlfich_obtener_descripcion_t lanza = [](void*, qzarsave_flujo_t, pnlfich_datos_obra_t*) -> WCHAR* {
        throw std::runtime_error("the caller's own fault");
    };
    // The callback's own exception is no read fault, so it reaches the caller, while the damaged
    // file further down yields an empty description and throws nothing.
    EXPECT_THROW(pnlfich_obtenerDescripcionFichero(w(obras_ / "a.abc").c_str(), nullptr, lanza), std::runtime_error);
    EXPECT_EQ(qzario_lecturas_trapables(), FALSO);
    // The next damaged file is trapped as ever.
    const Texto d{pnlfich_obtenerDescripcionFichero(w(obras_ / "roto.abc").c_str(), nullptr, describe)};
    EXPECT_EQ(vktest::utf8(d.t), "");
    EXPECT_EQ(qzario_lecturas_trapables(), FALSO);
}

TEST_F(FileList, TheCallersVersionWinsAndLosesItsBetaMarkUnlessAskedForTheRealOne)
{
    proyecto("v.abc", {u"V", Contenido::con_version});
    // describe sets "9.9-beta" over the header's "2024.1" and patch "3". The pass without the
    // variable comes first and expects the mark cut off, "9.9"; the second sets the variable
    // before its panel is built and expects the text whole.
    for (const bool real : {false, true}) {
        if (real)
            setenv("PNLFICH_MOSTRAR_VERSION_REAL", "1", 1);
        vktest::run_dialog(panel({}, w(obras_)), [&](vktest::User& u) {
            EXPECT_EQ(vktest::cell_text(u, "lista_din/archivos/archivos", 0, 2), real ? "9.9-beta" : "9.9");
            u.press_cancel();
        });
    }
    // FilesFixture::TearDown clears ENPRUEBA but not this variable, so the test removes it itself.
    unsetenv("PNLFICH_MOSTRAR_VERSION_REAL");
}

TEST_F(FileList, NamesOfAnotherDirectoryWithoutAPanel)
{
    proyecto("uno.abc", {u"One"});
    proyecto("dos.abc", {u"Two", Contenido::no_seleccionable});
    proyecto("tres.abc", {u"Three"});
    // The names are matched without extension and in any letter case, so "UNO" finds uno.abc.
    // dos.abc is asked for but left out because it is not selectable, and tres.abc is left out
    // because nobody asked for it.
    ArrCADENA_u buscados = lista({u"UNO", u"dos"});
    ArrCADENA_u nombres_out = nullptr, descripciones = nullptr;
    pnlfich_dame_nombres_ficheros_obras_contenidos_en_un_directorio(w(obras_).c_str(), nullptr, buscados, nullptr,
                                                                    describe, &nombres_out, &descripciones);
    arr_DestruyeCADENA_u(&buscados);
    // textos destroys the array it is given, so each result can be read just once.
    EXPECT_EQ(textos(nombres_out), (std::vector<std::u16string>{u"uno.abc"}));
    EXPECT_EQ(textos(descripciones), (std::vector<std::u16string>{u"One"}));
    WCHAR* d = pnlfich_obtenerDescripcionFichero(w(obras_ / "tres.abc").c_str(), nullptr, describe);
    EXPECT_EQ(vktest::utf8(d), "Three");
    widestr_nousar_destruye(&d, "test", __LINE__);
}

TEST_F(FileList, TheDataSettersRefuseASecondCall)
{
    proyecto("p.abc", {u"P", Contenido::con_pais, 3});
    // Static because the lambda may capture nothing if it is to convert to a function pointer. It
    // is set to zero on its own line since the initialiser runs only once per process.
    static int llamadas = 0;
    llamadas = 0;
    const auto dos_veces = [](void*, qzarsave_flujo_t flujo, pnlfich_datos_obra_t* obra) -> WCHAR* {
        ++llamadas;
        pnlfich_set_pais_datos_obra(obra, 1);
        pnlfich_set_pais_datos_obra(obra, 2);
        EXPECT_NE(pnlfich_get_nombre_obra_datos_obra(obra), nullptr);
        // Reads the description alone; the contenido byte and the country behind it stay unread,
        // and that causes no fault.
        return qzarsave_lee_cadena_u(flujo);
    };
    WCHAR* d = pnlfich_obtenerDescripcionFichero(w(obras_ / "p.abc").c_str(), nullptr, dos_veces);
    expect_internal_error("pnlfich_datos_obra->con_pais == FALSO");
    EXPECT_EQ(vktest::utf8(d), "P");
    widestr_nousar_destruye(&d, "test", __LINE__);
    EXPECT_EQ(llamadas, 1);
}

// Of the four flags in a row, the third, the date column, is off and the fourth, the long date, is
// on. The call reports that pair as an internal error and returns null, so there is no panel to
// run.
TEST_F(FileList, LongDateWithoutTheDateColumnIsRefused)
{
    // What the panel was handed is freed: the fixture counts the blocks.
    EXPECT_EQ(pnlFich_panel_arbol_directorios_y_lista_archivos(
                  nullptr, nullptr, nullptr, CIERTO, FALSO, nullptr, FALSO, u"Project", FALSO, nullptr, nullptr,
                  nullptr, FALSO, FALSO, FALSO, CIERTO, nullptr, nullptr, vk::callback<cuenta_seleccion>(), nullptr,
                  nullptr, 100, 100, 100, 100, 0, FALSO, panel_getComp(panel_crea("arbol")),
                  panel_getComp(panel_crea("lista")), nullptr, nullptr, nullptr),
              nullptr);
    expect_internal_error("mostrar_columna_fecha == CIERTO");
}

TEST_F(FileList, TheQuickAccessRootShowsItsScreenAndTheListAnswersAsEmpty)
{
    proyecto("a.abc", {u"A"});
    vktest::run_dialog(panel({}, nullptr), [&](vktest::User& u) {
        // Choosing this item puts the quick-access screen in place of the table. The control lives
        // on and answers as an empty list: no files, VK_NINGUNO as the index and a null name.
        tree_setItemSeleccionado(
            tree_, vk::pnlfich::pnlfich_hijo_de_tipo(tree_getItemRaiz(tree_), pnlfich_item::acceso_rapido));
        EXPECT_TRUE(u.visible("pantalla_accesos_rapidos"));
        EXPECT_EQ(u.try_find("lista_din/archivos/archivos"), nullptr);
        EXPECT_EQ(pnlFich_num_archivos_lista(control_), 0u);
        EXPECT_EQ(pnlFich_get_indice_seleccionado_lista(control_), VK_NINGUNO);
        EXPECT_EQ(pnlFich_get_nombre_base_fichero_seleccionado(control_), nullptr);
        EXPECT_NE(pnlFich_get_dlg_padre(control_), nullptr);
        // The editor writes the list as edited.
        u.expect_dialog([&](vktest::User& editor) {
            editor.click("anadir");
            vktest::edit_cell(editor, "accesos_rapidos/accesos_rapidos", 0, 0, obras_.string());
            editor.press_ok();
        });
        // The editor's script is registered before the click, because the click opens the editor
        // and the lines after it already read what the editor saved.
        u.click("pnlfich_accesos_rapidos");
        EXPECT_EQ(textos(vk::pnlfich::pnlfich_lee_accesos_rapidos()), (std::vector<std::u16string>{w(obras_)}));
        // Looked up again after the edit, since the root has been read anew; it has one child for
        // the one entry saved.
        TreeItem_t* qa = vk::pnlfich::pnlfich_hijo_de_tipo(tree_getItemRaiz(tree_), pnlfich_item::acceso_rapido);
        EXPECT_EQ(tree_getNumHijos(qa), 1u); // the root was read again
        // Cancel, Escape and the close control leave the file as it was; OK
        // writes it as edited, a blank line included, which the next read drops.
        WCHAR* fichero_w = vk::pnlfich::pnlfich_ruta_fichero_accesos_rapidos();
        const fs::path fichero = vktest::utf8(fichero_w);
        widestr_nousar_destruye(&fichero_w, "test", __LINE__);
        // press_ok has to come last, being the one that changes the file: the three before it must
        // each find the single entry still there.
        for (void (vktest::User::*cierre)() : {&vktest::User::press_cancel, &vktest::User::press_escape,
                                               &vktest::User::close_window, &vktest::User::press_ok}) {
            const bool acepta = cierre == &vktest::User::press_ok;
            u.expect_dialog([&](vktest::User& editor) {
                editor.click("anadir");
                (editor.*cierre)();
            });
            u.click("pnlfich_accesos_rapidos");
            // Every pass adds a blank row, but only the accepted one leaves a trace: the old entry
            // followed by an empty line.
            const std::vector<std::string> escrito =
                acepta ? std::vector<std::string>{obras_.string(), ""} : std::vector<std::string>{obras_.string()};
            EXPECT_EQ(lineas_de(fichero), escrito);
        }
        EXPECT_EQ(textos(vk::pnlfich::pnlfich_lee_accesos_rapidos()), (std::vector<std::u16string>{w(obras_)}));
        // Another item brings a list back.
        pnlFich_desplegarUnaRama_u(tree_, w(obras_).c_str());
        EXPECT_EQ(pnlFich_num_archivos_lista(control_), 1u);
        u.press_cancel();
    });
}

// An edited list the machine refuses to save is not told (nothing says a
// save failed there) and the file and the tree keep the old list.
TEST_F(FileList, AQuickAccessEditTheMachineRefusesLeavesTheListAsItWas)
{
    // Written before the panel is built, so that the tree starts with this one entry.
    const fs::path fichero = accesos_rapidos({w(obras_)});
    vktest::run_dialog(panel({}, nullptr), [&](vktest::User& u) {
        TreeItem_t* qa = vk::pnlfich::pnlfich_hijo_de_tipo(tree_getItemRaiz(tree_), pnlfich_item::acceso_rapido);
        tree_setItemSeleccionado(tree_, qa);
        for (const vktest::FailedWrite& f : {vktest::disk_full, vktest::rename_refused}) {
            SCOPED_TRACE(f.name);
            // Has to be a named object: a temporary would be destroyed at the end of this
            // statement, before the editor opens.
            const vktest::Failing falla(f);
            u.expect_dialog([&](vktest::User& editor) {
                editor.click("anadir");
                // Row 1, because row 0 holds the entry already saved; in the test before, the list
                // began empty and the new row was 0.
                vktest::edit_cell(editor, "accesos_rapidos/accesos_rapidos", 1, 0, temp_dir().string());
                editor.press_ok();
            });
            u.click("pnlfich_accesos_rapidos");
            EXPECT_EQ(lineas_de(fichero), std::vector<std::string>{obras_.string()});
            EXPECT_EQ(tree_getNumHijos(qa), 1u);
        }
        u.press_cancel();
    });
}

// What the callbacks below have recorded. They receive no context of the test's own, so the record
// has to live outside the fixture.
struct Llamadas
{
    std::vector<std::u16string> guardados;
    int seleccion = 0;
    int doble_click = 0;
};
// One instance for the whole process, made at the first call. It keeps its contents between tests,
// so a test that counts has to empty it before building its panel.
Llamadas& llamadas()
{
    static Llamadas l;
    return l;
}

void guarda(Dialogo_t* dialogo, const WCHAR* fichero, const WCHAR* descripcion)
{
    EXPECT_NE(dialogo, nullptr);
    // Path and description go into one text, as in "uno.abc=Renamed" after its directory, so a
    // single comparison checks both and the number of calls.
    llamadas().guardados.push_back(std::u16string(fichero) + u"=" + descripcion);
}

// Supplies the text of the caller's extra column from what follows the last slash: "/x/uno.abc"
// gives "size of uno.abc". With no slash, rfind returns npos, and npos + 1 wraps to 0, which keeps
// the whole text. The copy returned is not freed here.
WCHAR* extra(const WCHAR* path)
{
    return widestr_nousar_copia(
        (u"size of " + std::u16string(path).substr(std::u16string(path).rfind(u'/') + 1)).c_str(), "test", __LINE__);
}

void cuenta_seleccion()
{
    ++llamadas().seleccion;
}

void cuenta_doble_click()
{
    ++llamadas().doble_click;
}

TEST_F(FileList, TheFileToSelectIsTheOneOfItsOwnLetterCaseWhenBothExist)
{
    // The two names can stand side by side only on a file system that tells letter case apart.
    proyecto("Plano.abc", {u"Upper"});
    proyecto("plano.abc", {u"Lower"});
    // Puts the wanted file second, so a search that ignored case and took the first match would
    // stop at Plano.abc, index 0, and fail the check for 1.
    edad("plano.abc", 5); // listed after the other
    const std::u16string elegir = w(obras_ / "plano.abc");
    // Called directly because Opciones has no member for the file to select.
    Panel_t* p = pnlFich_panel_arbol_directorios_y_lista_archivos(
        w(obras_).c_str(), elegir.c_str(), nullptr, CIERTO, FALSO, nullptr, FALSO, u"Project", CIERTO, nullptr,
        describe, nullptr, FALSO, FALSO, FALSO, FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, 300, 200, 400, 200,
        0, FALSO, nullptr, nullptr, &control_, &tree_, nullptr);
    vktest::run_dialog(p, [&](vktest::User& u) {
        ASSERT_EQ(nombres(), (std::vector<std::u16string>{u"Plano.abc", u"plano.abc"}));
        EXPECT_EQ(pnlFich_get_indice_seleccionado_lista(control_), 1u);
        EXPECT_EQ(std::u16string(pnlFich_get_descripcion_fichero_seleccionado(control_)), u"Lower");
        u.press_cancel();
    });
}

TEST_F(FileList, TheCallersColumnsAndCallbacks)
{
    // Emptied before the panel is built, since the first selection may already call back.
    llamadas() = {};
    proyecto("uno.abc", {u"One"});
    proyecto("dos.abc", {u"Two"});
    edad("uno.abc", 5);
    // No file has exactly this name, so the selection has to fall back on a match that ignores
    // letter case.
    const std::u16string elegir = w(obras_ / "DOS.abc");
    Panel_t* auxiliar = nullptr;
    Panel_t* p = pnlFich_panel_arbol_directorios_y_lista_archivos(
        w(obras_).c_str(), elegir.c_str(), nullptr, CIERTO, FALSO, nullptr, FALSO, u"Project", CIERTO, nullptr,
        describe, guarda, FALSO, FALSO, FALSO, FALSO, u"Extra", extra, vk::callback<cuenta_seleccion>(), nullptr,
        vk::callback<cuenta_doble_click>(), 300, 200, 400, 25, 2, CIERTO, nullptr, nullptr, &control_, &tree_,
        &auxiliar);
    ASSERT_NE(auxiliar, nullptr);
    vktest::run_dialog(p, [&](vktest::User& u) {
        const std::string lista = "lista_din/archivos/archivos";
        // The file to select is found ignoring letter case after each listing.
        EXPECT_EQ(pnlFich_get_indice_seleccionado_lista(control_), 0u);
        EXPECT_EQ(std::u16string(pnlFich_get_nombre_base_fichero_seleccionado(control_)), u"dos.abc");
        EXPECT_EQ(vktest::cell_text(u, lista, 0, 0), "dos.abc");
        EXPECT_EQ(vktest::cell_text(u, lista, 1, 2), "size of uno.abc");
        // The count is taken just before the click, because selecting the initial file may have
        // raised it already; hence the check for an increase and not for a fixed number.
        const int antes = llamadas().seleccion;
        vktest::click_cell(u, lista, 1, 0);
        EXPECT_GT(llamadas().seleccion, antes);
        vktest::double_click_cell(u, lista, 1, 0);
        EXPECT_EQ(llamadas().doble_click, 1);
        vktest::edit_cell(u, lista, 1, 1, "Renamed");
        EXPECT_EQ(llamadas().guardados, (std::vector<std::u16string>{w(obras_) + u"/uno.abc=Renamed"}));
        // Row 1 is still selected from the clicks above, so the selected file's description is the
        // one just edited.
        EXPECT_EQ(std::u16string(pnlFich_get_descripcion_fichero_seleccionado(control_)), u"Renamed");
        // Index 9 lies past the two rows: the answer is null and an internal error is reported,
        // which the next line accounts for.
        EXPECT_EQ(pnlfich_get_nombre_base_indice_archivo_lista(control_, 9), nullptr);
        expect_internal_error("(datos_fichero) != NULL");
        // Deleting a row keeps the file.
        pnlFich_borra_indice_archivo_lista(control_, 1);
        EXPECT_EQ(pnlFich_num_archivos_lista(control_), 1u);
        EXPECT_TRUE(fs::exists(obras_ / "uno.abc"));
        // The list under the tree, 0.4 of the height for the list with the
        // auxiliary panel: a height of 25 becomes 10.
        EXPECT_LT(u.geometry("arbol_y_ruta").bottom(), u.geometry("lista_y_auxiliar").top());
        u.press_cancel();
    });
}

TEST_F(FileList, TheExamplesDirectoryIsSortedByNameAndShowsNoVersionOutsideTests)
{
    proyecto("b.abc", {u"B"});
    proyecto("a.abc", {u"A"});
    proyecto("c.abc", {u"C", Contenido::no_seleccionable});
    // By date a.abc would come last, as it is 10 hours older than the others; its first place in
    // the check therefore shows the order by name.
    edad("a.abc", 10);
    qzarbin_define_directorio_ejemplos(w(obras_).c_str());
    for (const bool en_prueba : {false, true}) {
        if (en_prueba)
            setenv("ENPRUEBA", "1", 1);
        vktest::run_dialog(panel({}, w(obras_)), [&](vktest::User& u) {
            EXPECT_EQ(nombres(), (std::vector<std::u16string>{u"a.abc", u"b.abc", u"c.abc"}));
            // Name and description make 2, and the version is the third once ENPRUEBA is set. No
            // project here has a country, so the flags column adds nothing.
            EXPECT_EQ(columnas(u), en_prueba ? 3 : 2);
            u.press_cancel();
        });
    }
    // Put back by hand because FilesFixture::TearDown does not reset it; ENPRUEBA, in contrast, is
    // cleared there.
    qzarbin_define_directorio_ejemplos(nullptr);
}

} // namespace
