// The file panel's path row, the recent directories' pop-up menu and the
// drive drop-down, used as a person uses them.
#include "tests/driver/failed_writes.h"
#include "tests/driver/user.h"
#include "tests/files/files_fixture.h"

#include "files/pnlfich_interno.h"
#include "host/driver_hooks.h"
#include "support/handler.h"

#include "files/pnlfichaux_interno.h"
#include "vormika/pnseldir.h"

#include "platform/qzarmsgs.h"
#include "platform/velkit/boton.h"
#include "platform/velkit/cajasel.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace fs = std::filesystem;

namespace {

/// What the last pop-up menu offered ("-" for a separator), and the entry
/// the test picks in it (empty: dismissed with Escape).
struct Menu
{
    // Filled afresh at each opening, in the menu's own order, so it describes only the last menu
    // shown.
    std::vector<std::string> entradas;
    std::string elegir;
};
// Shared between the tests and al_abrir_menu, which receives nothing but the QMenu and so has no
// other way to learn the entry to pick. Being static it outlives a test, hence the reset in SetUp.
Menu& menu()
{
    static Menu m;
    return m;
}

// Runs while a menu is open: notes what it offers, then ends it with a real click or key press, so
// that the code waiting for the menu gets its answer as from a person.
void al_abrir_menu(QMenu* m)
{
    menu().entradas.clear();
    QAction* elegida = nullptr;
    for (QAction* a : m->actions()) {
        menu().entradas.push_back(a->isSeparator() ? "-" : a->text().toStdString());
        // The whole text has to match. A text that is not offered leaves elegida null and the menu
        // is dismissed, just as with an empty one.
        if (!a->isSeparator() && a->text().toStdString() == menu().elegir)
            elegida = a;
    }
    if (elegida != nullptr)
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(elegida).center());
    else
        QTest::keyClick(m, Qt::Key_Escape);
}

// Gives each test two sibling directories, a and b, English messages and the menu hook. The tests
// build the panel with panel() and then look into it through control_ and tree_.
class FilePanel : public vktest::FilesFixture
{
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        // The tests compare messages and the menu's "Cancel" with their English texts.
        msidioma_set_idioma(vk_idioma::ingles);
        vk_host_set_gancho_menu(al_abrir_menu);
        menu() = {};
        a_ = dir("unidad/a");
        b_ = dir("unidad/b");
    }
    void TearDown() override
    {
        // The hook and the substituted drives are set through free functions, not held by the
        // fixture, so they are taken back here before another test can meet them.
        vk_host_set_gancho_menu(nullptr);
        discos_prueba_define_subst(nullptr, 0);
        FilesFixture::TearDown();
    }
    // Builds a new panel with no buttons of the caller and stores its file control and tree in
    // control_ and tree_. Those two are null until it has been called.
    Panel_t* panel()
    {
        return pnlFich_panel_arbol_directorios_y_lista_archivos(
            nullptr, nullptr, nullptr, CIERTO, FALSO, nullptr, CIERTO, u"Project", CIERTO, nullptr, nullptr, nullptr,
            FALSO, FALSO, FALSO, FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, 300, 200, 400, 200, 0, FALSO,
            nullptr, nullptr, &control_, &tree_, nullptr);
    }
    // The directory whose files are listed. A null answer becomes an empty string, because
    // building a u16string from null is undefined; a comparison with a real path then simply
    // fails.
    std::u16string listado() const
    {
        const WCHAR* d = pnlFich_get_directorio_seleccionado(control_);
        return d != nullptr ? d : u"";
    }
    fs::path a_, b_;
    pnlfich_control_archivos_t* control_ = nullptr;
    Tree_t* tree_ = nullptr;
};

TEST_F(FilePanel, EnterInThePathGoesThereWithoutClosingTheDialog)
{
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the panel lists the directory.
    std::ofstream(a_ / "x.txt") << "x";
    // The steps capture the fixture, not the values of control_ and tree_, and so see the pointers
    // that panel() has stored by the time they run.
    const auto r = vktest::run_dialog(panel(), [&](vktest::User& u) {
        u.type("ruta", a_.string());
        u.key("ruta", Qt::Key_Return);
        EXPECT_EQ(listado(), w(a_));
        // The single file x.txt: the list has really been read, not just the directory's name
        // changed.
        EXPECT_EQ(pnlFich_num_archivos_lista(control_), 1u);
        // A selection in the tree writes its path into the edit.
        pnlFich_desplegarUnaRama_u(tree_, w(b_).c_str());
        // The tree drives both others: unfolding b rewrites the edit and lists b.
        EXPECT_EQ(u.text("ruta"), b_.string());
        EXPECT_EQ(listado(), w(b_));
        // What is no directory does nothing.
        u.type("ruta", (temp_dir() / "nada").string());
        u.key("ruta", Qt::Key_Return);
        EXPECT_EQ(listado(), w(b_));
        // Typed without Enter, so the list still shows b when OK is pressed. That a ends up as the
        // most recent directory shows that accepting takes the text of the edit.
        u.type("ruta", a_.string());
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    // Accepting records the path as the most recent directory.
    const auto recientes = textos(vk::pnlfichaux::pnlfichaux_dame_ultimos_directorios());
    // Stops the test here on an empty list, on which front() would be undefined.
    ASSERT_FALSE(recientes.empty());
    EXPECT_EQ(recientes.front(), w(a_));
}

TEST_F(FilePanel, TheRecentDirectoriesMenuListsThoseThatExistAndGoesToThePickedOne)
{
    // Added from oldest to newest, since the newest goes to the front: borrado, b, a is offered as
    // a, b. The directory borrado is never created, so the menu leaves it out.
    vk::pnlfichaux::pnlfichaux_anade_ultimo_directorio(w(temp_dir() / "borrado").c_str());
    vk::pnlfichaux::pnlfichaux_anade_ultimo_directorio(w(b_).c_str());
    vk::pnlfichaux::pnlfichaux_anade_ultimo_directorio(w(a_).c_str());
    vktest::run_dialog(panel(), [&](vktest::User& u) {
        // Has to be set before the click, as the hook reads it while the menu is open.
        menu().elegir = b_.string();
        u.click("ultimos_directorios");
        EXPECT_EQ(menu().entradas, (std::vector<std::string>{a_.string(), b_.string(), "-", "Cancel"}));
        EXPECT_EQ(u.text("ruta"), b_.string());
        EXPECT_EQ(listado(), w(b_));
        // Here Cancel is clicked as an entry of the menu, which is another way out than Escape.
        // The list stays in b.
        menu().elegir = "Cancel";
        u.click("ultimos_directorios");
        EXPECT_EQ(listado(), w(b_));
        u.press_cancel();
    });
    // Cancel records nothing: the directory gone to is not the most recent.
    EXPECT_EQ(textos(vk::pnlfichaux::pnlfichaux_dame_ultimos_directorios()),
              (std::vector<std::u16string>{w(a_), w(b_)}));
}

// Relative paths with points are not followed: the edit shows the
// directory listed again.
TEST_F(FilePanel, APathStartingWithAPointPutsTheCurrentDirectoryBack)
{
    // The current directory belongs to the whole process, so it is put back at the end. A failed
    // ASSERT inside the steps returns only from the lambda and does not skip that.
    const fs::path antes = fs::current_path();
    fs::current_path(unidad_); // where ".", ".." and "./b" lead
    vktest::run_dialog(panel(), [&](vktest::User& u) {
        u.type("ruta", a_.string());
        u.key("ruta", Qt::Key_Return);
        // The loop expects a after each entry, which would say nothing if the list had not gone
        // there first.
        ASSERT_EQ(listado(), w(a_));
        // From the unit's directory "./b" names a directory that exists, so it is turned down for
        // its leading point and not for being absent.
        for (const char* tecleado : {".", "..", "./b"}) {
            u.type("ruta", tecleado);
            u.key("ruta", Qt::Key_Return);
            EXPECT_EQ(u.text("ruta"), a_.string()) << tecleado;
            EXPECT_EQ(listado(), w(a_)) << tecleado;
        }
        u.press_cancel();
    });
    fs::current_path(antes);
}

TEST_F(FilePanel, AddingToQuickAccessTellsWhatHappened)
{
    vktest::run_dialog(panel(), [&](vktest::User& u) {
        u.type("ruta", a_.string());
        // Messages are announced before the click that brings them up, since the message appears
        // during the click.
        u.expect_message("Path '" + a_.string() + "' has been added to 'Quick access'");
        u.click("add_dir_acc_rap");
        EXPECT_EQ(textos(vk::pnlfich::pnlfich_lee_accesos_rapidos()), (std::vector<std::u16string>{w(a_)}));
        // The open quick-access root (unfolding the typed path looked there)
        // shows the new entry at once.
        TreeItem_t* qa = vk::pnlfich::pnlfich_hijo_de_tipo(tree_getItemRaiz(tree_), pnlfich_item::acceso_rapido);
        // The count below is about an unfolded root, so a folded one stops the steps here.
        ASSERT_EQ(tree_estaExpandidoItem(qa), CIERTO);
        EXPECT_EQ(tree_getNumHijos(qa), 1u);
        // The same path a second time is told as a duplicate; the list read at the end still holds
        // a once.
        u.expect_message("Path '" + a_.string() + "' already exists in 'Quick access'");
        u.click("add_dir_acc_rap");
        u.type("ruta", "relativo");
        u.expect_message("It is not possible to add path 'relativo' to 'Quick access'");
        u.click("add_dir_acc_rap");
        // A list that cannot be written is no addition.
        WCHAR* fichero = vk::pnlfich::pnlfich_ruta_fichero_accesos_rapidos();
        // The path is needed only to protect the file from writing. The string belongs to the
        // test, which frees it straight after.
        qzdir_prueba_protege_escritura(fichero);
        widestr_nousar_destruye(&fichero, "test", __LINE__);
        // b is absolute and not yet in the list, so neither of the two refusals above applies and
        // only the failed write can cause this one.
        u.type("ruta", b_.string());
        u.expect_message("It is not possible to add path '" + b_.string() + "' to 'Quick access'");
        u.click("add_dir_acc_rap");
        EXPECT_EQ(textos(vk::pnlfich::pnlfich_lee_accesos_rapidos()), (std::vector<std::u16string>{w(a_)}));
        u.press_cancel();
    });
}

TEST_F(FilePanel, AnAdditionTheMachineRefusesIsToldAndLeavesTheListAsItWas)
{
    // Starts from a list that already holds a, so that a failed write has something to lose.
    const fs::path fichero = accesos_rapidos({w(a_)});
    const std::string no_anadida = "It is not possible to add path '" + b_.string() + "' to 'Quick access'";
    vktest::run_dialog(panel(), [&](vktest::User& u) {
        u.type("ruta", b_.string());
        // Whether the disk is full or the rename is refused, the person reads the same message and
        // the file keeps its one line.
        for (const vktest::FailedWrite& f : {vktest::disk_full, vktest::rename_refused}) {
            SCOPED_TRACE(f.name);
            // Lives until the end of the loop's body, so the click and the reading of the file
            // both happen within its scope.
            const vktest::Failing falla(f);
            u.expect_message(no_anadida);
            u.click("add_dir_acc_rap");
            EXPECT_EQ(lineas_de(fichero), std::vector<std::string>{a_.string()});
        }
        // A first addition whose directory cannot be made leaves no file.
        fs::remove_all(fichero.parent_path());
        const vktest::Failing falla(vktest::directory_refused);
        u.expect_message(no_anadida);
        u.click("add_dir_acc_rap");
        EXPECT_FALSE(fs::exists(fichero));
        u.press_cancel();
    });
}

// Static because anota_cambio is bound as a plain function and can carry no state of its own. Each
// case clears it before its dialog.
std::vector<std::pair<void*, void*>>& cambios()
{
    static std::vector<std::pair<void*, void*>> c;
    return c;
}

void anota_cambio(void* dialogo, void* caja)
{
    cambios().emplace_back(dialogo, caja);
}

// Each case builds the box from the same four drives, checks its options and first selection, and
// then picks another drive where there is one.
TEST_F(FilePanel, TheDriveDropDownListsTheKindsAskedForAndTellsOfAPick)
{
    // Mixed case on purpose: the options are expected as cd1, usb, CD2, the order in which the
    // drives are defined, where sorting by name would change it. The fixed drive is never offered.
    const std::u16string cd1 = u"/media/cd1", cd2 = u"/media/CD2", usb = u"/media/usb", fija = u"/";
    const WCHAR* rutas[] = {fija.c_str(), cd1.c_str(), usb.c_str(), cd2.c_str()};
    const uint32_t tipos[] = {vk_tipo_unidad::fija, vk_tipo_unidad::cdrom, vk_tipo_unidad::memoria_usb,
                              vk_tipo_unidad::cdrom};
    qzardir_prueba_define_unidades(rutas, tipos, 4);
    const WCHAR* subst[] = {cd1.c_str()};
    // cd1 and CD2 are both of the cdrom kind and differ only in this list, so the restricted case,
    // which offers CD2 alone, shows that a substituted drive is left out there.
    discos_prueba_define_subst(subst, 1);
    const struct
    {
        qzbool restringido;
        // Null selects the first option. "/MEDIA/USB" selects "/media/usb", so case does not count
        // in the match.
        const WCHAR* seleccionar;
        std::vector<std::string> opciones;
        std::string elegida;
    } casos[] = {
        {FALSO, nullptr, {"/media/cd1", "/media/usb", "/media/CD2"}, "/media/cd1"},
        {CIERTO, nullptr, {"/media/CD2"}, "/media/CD2"},
        {FALSO, u"/MEDIA/USB", {"/media/cd1", "/media/usb", "/media/CD2"}, "/media/usb"},
    };
    // A pointer to a null callback is refused: no panel is built and an internal error is raised.
    // Such errors are checked after the call, unlike messages, which are announced before it.
    callback_t* sin_callback = nullptr;
    EXPECT_EQ(pnseldir_panel_seleccion_unidad(nullptr, nullptr, FALSO, &sin_callback, nullptr), nullptr);
    expect_internal_error("(cb_item_seleccionado) != NULL");
    for (const auto& c : casos) {
        cambios().clear();
        // A new callback for each case, because the call takes it and leaves cb null. Both
        // arguments are bound as null; the checks after the pick expect the dialog and the box in
        // their place.
        callback_t* cb = vk::callback<anota_cambio>(static_cast<void*>(nullptr), static_cast<void*>(nullptr));
        CajaSeleccion_t* caja = nullptr;
        Panel_t* p = pnseldir_panel_seleccion_unidad(nullptr, c.seleccionar, c.restringido, &cb, &caja);
        EXPECT_EQ(cb, nullptr);
        std::vector<std::string> opciones;
        // The box gives null for the index past its last option, which ends the loop.
        for (uint32_t i = 0; cajasel_getCadena_u(caja, i) != nullptr; ++i)
            opciones.push_back(vktest::utf8(cajasel_getCadena_u(caja, i)));
        EXPECT_EQ(opciones, c.opciones);
        EXPECT_EQ(vktest::utf8(pnseldir_unidad_seleccionada(caja)), c.elegida);
        vktest::run_dialog(p, [&](vktest::User& u) {
            // The restricted box has only CD2, already selected, so there is no other drive to
            // pick. The other two cases start at cd1 and usb, where picking CD2 is a change.
            if (c.restringido != CIERTO) {
                u.choose("unidades", "/media/CD2");
                ASSERT_FALSE(cambios().empty());
                EXPECT_EQ(cambios().back().second, caja);
                EXPECT_NE(cambios().back().first, nullptr);
            }
            u.press_cancel();
        });
    }
}

int& pulsaciones()
{
    static int n = 0;
    return n;
}

void pulsa(Evento_t*)
{
    ++pulsaciones();
}

TEST_F(FilePanel, TheCallersButtonsStandAboveTheTreeAndAboveTheList)
{
    // The counter is static and keeps its value between runs, so it starts again from zero.
    pulsaciones() = 0;
    Componente_t* arriba_arbol = boton_crea_u("del_arbol", u"Tree", vk::action_receiver<pulsa>());
    Componente_t* arriba_lista = boton_crea_u("de_la_lista", u"List", vk::action_receiver<pulsa>());
    Panel_t* p = pnlFich_panel_arbol_directorios_y_lista_archivos(
        w(unidad_).c_str(), nullptr, nullptr, CIERTO, FALSO, nullptr, FALSO, u"Project", CIERTO, nullptr, nullptr,
        nullptr, FALSO, FALSO, FALSO, FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, 300, 200, 400, 200, 0, FALSO,
        arriba_arbol, arriba_lista, &control_, &tree_, nullptr);
    vktest::run_dialog(p, [&](vktest::User& u) {
        // Each side's buttons stand in a band of their own, named for the side.
        const std::string del_arbol = "Botones_Directorios/Botones_Directorios/del_arbol";
        const std::string de_la_lista = "Botones_Ficheros/Botones_Ficheros/de_la_lista";
        // Looks for the list's button in the tree's band, to show that the two have not been put
        // together.
        EXPECT_EQ(u.try_find("Botones_Directorios/de_la_lista"), nullptr);
        EXPECT_LE(u.geometry(del_arbol).bottom(), u.geometry("arbol_directorios/arbol_directorios").top());
        EXPECT_LE(u.geometry(de_la_lista).bottom(), u.geometry("lista_din").top());
        EXPECT_LT(u.geometry(del_arbol).right(), u.geometry(de_la_lista).left());
        u.click(del_arbol);
        u.click(de_la_lista);
        // One press from each button, so both receivers are still connected inside the panel.
        EXPECT_EQ(pulsaciones(), 2);
        u.press_cancel();
    });
}

TEST_F(FilePanel, AListPositionOtherThanBesideOrUnderIsRefusedAndTheListGoesUnder)
{
    // The 1 after the four sizes is the position that is refused; the other tests pass 0 there.
    Panel_t* p = pnlFich_panel_arbol_directorios_y_lista_archivos(
        nullptr, nullptr, nullptr, CIERTO, FALSO, nullptr, FALSO, u"Project", CIERTO, nullptr, nullptr, nullptr, FALSO,
        FALSO, FALSO, FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, 300, 200, 400, 200, 1, FALSO, nullptr,
        nullptr, &control_, &tree_, nullptr);
    // The error does not stop the panel from being built: it can still be shown, with the list
    // below the tree.
    expect_internal_error("disposicion_lista == DISP_BORDE_CENTRO || disposicion_lista == DISP_BORDE_SUR");
    vktest::run_dialog(p, [&](vktest::User& u) {
        EXPECT_LT(u.geometry("arbol_y_ruta").bottom(), u.geometry("archivos").top());
        u.press_cancel();
    });
}

} // namespace
