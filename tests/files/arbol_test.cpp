// The directory tree, built through the exports and opened as a person
// opens it.
#include "tests/driver/user.h"
#include "tests/files/files_fixture.h"

#include "files/pnlfich_interno.h"

#include "platform/qzarmsgs.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"

#include <QTest>
#include <QTreeWidget>

namespace fs = std::filesystem;

namespace {

// Builds the directory tree over temporary directories and checks its labels, paths, selection and
// effect on the disk while items are opened, unfolded to or clicked. The selection callback
// records paths and datum in static stores, which SetUp empties. arbol() keeps the form in panel_,
// and TearDown destroys it unless the test gave it to a dialog and set panel_ to null. Opening an
// item reads its directory again and replaces its children, so a child pointer taken earlier must
// not be used after that.
std::vector<std::u16string>& seleccionados()
{
    static std::vector<std::u16string> rutas;
    return rutas;
}

/// The datum the last selection was handed, unwrapped.
void*& dato_seleccion()
{
    static void* dato = nullptr;
    return dato;
}

// Copies the path, so the record outlives the call. The datum is unwrapped with the same tag that
// arbol() wraps it with, and CIERTO is returned for every path.
qzbool anota_seleccion(dato_generico_t dato, const WCHAR* ruta)
{
    seleccionados().emplace_back(ruta);
    dato_seleccion() = qzardgen_obtener(dato, "DirectoryTree");
    return CIERTO;
}

class DirectoryTree : public vktest::FilesFixture
{
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        // The tests find items by their English labels, such as "My PC", so the language is fixed
        // before a tree is built.
        msidioma_set_idioma(vk_idioma::ingles);
        // The stores are static and would otherwise carry selections over from the previous test.
        seleccionados().clear();
        dato_seleccion() = nullptr;
    }
    void TearDown() override
    {
        // A test that hands its form to a dialog sets panel_ to null first, so the form is not
        // destroyed twice. This comes before the base TearDown, while the fixture's own set-up
        // still stands.
        Componente_t* comp = panel_getComp(panel_);
        if (comp != nullptr)
            comp_destruye(&comp);
        FilesFixture::TearDown();
    }

    // A null raiz gives the whole machine under "My PC"; a path gives a tree rooted there. Call it
    // once per test: a second call would overwrite panel_ and the first form would never be
    // destroyed.
    Tree_t* arbol(qzbool conservar_vacios = FALSO, const WCHAR* raiz = nullptr,
                  pnlfich_seleccionado_directorio_t callback = anota_seleccion, bool con_dato = true)
    {
        Tree_t* tree = nullptr;
        // The fixture's own address is the datum, so a test can compare what the callback received
        // with this.
        dato_generico_t dato = con_dato ? qzardgen_crea(this, "DirectoryTree") : nullptr;
        panel_ = pnlFich_creaArbolDeDirectorios(raiz, callback, dato, 300, 200, conservar_vacios, FALSO, FALSO, nullptr,
                                                &tree, nullptr);
        return tree;
    }
    // Gives the labels of the direct children in the tree's order. It reads what the tree holds
    // and opens nothing, so before an opening it shows the old level.
    static std::vector<std::u16string> hijos(TreeItem_t* item)
    {
        std::vector<std::u16string> v;
        for (uint32_t i = 0; i < tree_getNumHijos(item); ++i)
            v.emplace_back(tree_getTextoItem_u(tree_getHijo(item, i)));
        return v;
    }
    // Compares the label exactly, case included. A missing child records a failure and returns
    // null without stopping the test.
    static TreeItem_t* hijo(TreeItem_t* item, std::u16string_view texto)
    {
        for (uint32_t i = 0; i < tree_getNumHijos(item); ++i)
            if (tree_getTextoItem_u(tree_getHijo(item, i)) == texto)
                return tree_getHijo(item, i);
        ADD_FAILURE() << "no child " << vktest::utf8(std::u16string(texto).c_str());
        return nullptr;
    }
    // The export returns a text the caller must destroy, so it is copied first. A null path turns
    // into an empty string here.
    static std::u16string ruta(Tree_t* tree, TreeItem_t* item)
    {
        WCHAR* r = pnlFich_obtenerPathItem_u(tree, item);
        std::u16string s = r != nullptr ? r : u"";
        widestr_nousar_destruye(&r, "test", __LINE__);
        return s;
    }
    // "(none)" keeps having no selection apart from a selected item whose path is empty, as that
    // of "Quick access" is.
    static std::u16string seleccion(Tree_t* tree)
    {
        TreeItem_t* item = tree_getItemSeleccionado(tree);
        return item != nullptr ? ruta(tree, item) : u"(none)";
    }
    // The order given is the order of the children under "Quick access", which the tests address
    // by index. It is called before arbol(), so the tree is built with the entries in place.
    void escribe_accesos(const std::vector<fs::path>& entradas)
    {
        ArrCADENA_u l = arr_CreaCADENA_u(0);
        for (const auto& e : entradas)
            arr_AppendCADENA_u(l, w(e).c_str());
        vk::pnlfich::pnlfich_graba_accesos_rapidos(l);
        arr_DestruyeCADENA_u(&l);
    }

    Panel_t* panel_ = nullptr;
};

TEST_F(DirectoryTree, TheMachineStandsUnderOneRoot)
{
    const fs::path escritorio = dir("Escritorio");
    // Set before the tree is built, so that the "Desktop" item stands for a temporary directory.
    setenv("XDG_DESKTOP_DIR", escritorio.c_str(), 1);
    Tree_t* tree = arbol();
    ASSERT_EQ(tree_getNumItemsRaiz(tree), 1u);
    TreeItem_t* raiz = tree_getItemRaiz(tree);
    EXPECT_EQ(std::u16string(tree_getTextoItem_u(raiz)), u"My PC");
    const std::vector<std::u16string> esperados = {u"Quick access", u"Desktop", unidad_w_, u"Network neighborhood"};
    EXPECT_EQ(hijos(raiz), esperados);
    tree_setExpandeItem(tree, raiz); // "My PC" is never read again
    EXPECT_EQ(hijos(raiz), esperados);

    // "My PC" and the network item give a lone backslash and "Quick access" gives nothing; the
    // desktop and the drive give real directories, and those two are the ones that count as path
    // items.
    EXPECT_EQ(ruta(tree, raiz), u"\\");
    EXPECT_EQ(ruta(tree, hijo(raiz, u"Quick access")), u"");
    EXPECT_EQ(ruta(tree, hijo(raiz, u"Desktop")), w(escritorio));
    EXPECT_EQ(ruta(tree, hijo(raiz, unidad_w_)), unidad_w_);
    EXPECT_EQ(ruta(tree, hijo(raiz, u"Network neighborhood")), u"\\");
    EXPECT_EQ(pnlFich_esItemRuta(raiz), FALSO);
    EXPECT_EQ(pnlFich_esItemRuta(hijo(raiz, u"Quick access")), FALSO);
    EXPECT_EQ(pnlFich_esItemRuta(hijo(raiz, u"Network neighborhood")), FALSO);
    EXPECT_EQ(pnlFich_esItemRuta(hijo(raiz, unidad_w_)), CIERTO);
    EXPECT_EQ(pnlFich_esItemRuta(hijo(raiz, u"Desktop")), CIERTO);
}

TEST_F(DirectoryTree, OpeningDeletesEmptySubdirectoriesAndNothingElse)
{
    // Each directory tries one meaning of empty: "obras" has a file, "vacio" nothing, "punto" a
    // dot file, "enlace" a link to an empty directory. ".oculto" and "obras.dat" do not appear in
    // the tree, and the empty "x" inside the latter must survive.
    toca(dir("unidad/obras") / "a.txt");
    dir("unidad/vacio");
    toca(dir("unidad/punto") / ".x");
    fs::create_directory_symlink(unidad_ / "vacio", dir("unidad/enlace") / "l");
    toca(dir("unidad/.oculto") / "b");
    dir("unidad/obras.dat/x");
    Tree_t* tree = arbol();
    TreeItem_t* unidad = hijo(tree_getItemRaiz(tree), unidad_w_);
    // A drive not opened yet holds one placeholder child with this label; the first opening
    // replaces it with what is on disk.
    EXPECT_EQ(hijos(unidad), (std::vector<std::u16string>{u"v_a_c_i_o"}));
    tree_setExpandeItem(tree, unidad);
    EXPECT_EQ(hijos(unidad), (std::vector<std::u16string>{u"enlace", u"obras", u"punto"}));
    EXPECT_FALSE(fs::exists(unidad_ / "vacio"));
    EXPECT_TRUE(fs::is_symlink(unidad_ / "enlace" / "l"));
    EXPECT_TRUE(fs::exists(unidad_ / "punto" / ".x"));
    EXPECT_TRUE(fs::exists(unidad_ / "obras.dat" / "x"));
    EXPECT_EQ(ruta(tree, hijo(unidad, u"obras")), w(unidad_ / "obras"));

    // Every opening reads the disk again.
    toca(dir("unidad/nueva") / "c");
    // The item is already open, yet the call reads the directory again and finds "nueva". Items
    // fetched before it are gone.
    tree_setExpandeItem(tree, unidad);
    EXPECT_EQ(hijos(unidad), (std::vector<std::u16string>{u"enlace", u"nueva", u"obras", u"punto"}));
}

TEST_F(DirectoryTree, KeptEmptySubdirectoriesAreShownAndLeftAlone)
{
    dir("unidad/vacio");
    // CIERTO asks for empty directories to be kept, so "vacio" is listed and not deleted.
    Tree_t* tree = arbol(CIERTO);
    TreeItem_t* unidad = hijo(tree_getItemRaiz(tree), unidad_w_);
    tree_setExpandeItem(tree, unidad);
    EXPECT_EQ(hijos(unidad), (std::vector<std::u16string>{u"vacio"}));
    EXPECT_TRUE(fs::exists(unidad_ / "vacio"));
}

TEST_F(DirectoryTree, FailedRemovalsAreToldOnlyInTheTestEnvironment)
{
    dir("unidad/vacio");
    dir("unidad/otro");
    // Makes the removal of "vacio" fail, while "otro" can still be deleted.
    qzdir_prueba_protege_escritura(w(unidad_ / "vacio").c_str());
    Tree_t* tree = arbol();
    TreeItem_t* unidad = hijo(tree_getItemRaiz(tree), unidad_w_);
    tree_setExpandeItem(tree, unidad);
    // A directory whose removal failed is left out of the tree even though it is still on disk,
    // and no message is expected so far.
    EXPECT_TRUE(hijos(unidad).empty());
    EXPECT_TRUE(fs::exists(unidad_ / "vacio"));
    // The first opening deleted "otro"; creating it again gives the second one removal that works
    // beside one that fails, and the message must name just the failed one.
    dir("unidad/otro");
    setenv("ENPRUEBA", "1", 1);
    // Announced before the opening that raises it.
    vktest::expect_message("No se ha podido eliminar:\n" + (unidad_ / "vacio").string());
    tree_setExpandeItem(tree, unidad);
}

TEST_F(DirectoryTree, DataDirectoriesAreHiddenByTheirExtension)
{
    struct Caso
    {
        const WCHAR* nombre;
        const WCHAR* programa;
        qzbool oculto;
    };
    // The program's name matches in any letter case: "KvD" hides "x.KVD_DAT". The extension's own
    // case counts, as "x.old_dat" is hidden and "x.old_DAT" is not. Some extensions belong to one
    // program, so "x.KVD_DAT" stays visible for "wzh", while "x.dat" is hidden with no program
    // given. "x_dat" has no dot, hence no extension.
    const Caso casos[] = {
        {u"x.KVD_DAT", u"KvD", CIERTO}, {u"x.KVD_DAT", u"wzh", FALSO},   {u"x.kvd_dat", nullptr, FALSO},
        {u"x.Jxo_dat", u"wzh", CIERTO}, {u"x.Jxo_dat", u"kvd", FALSO},   {u"x.dat", nullptr, CIERTO},
        {u"x.TMP", u"kvd", CIERTO},     {u"x.old_dat", nullptr, CIERTO}, {u"x.old_DAT", nullptr, FALSO},
        {u"x_dat", nullptr, FALSO},     {u"x.q7z", nullptr, CIERTO},     {u"x.txt", nullptr, FALSO},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(vk::pnlfich::pnlfich_es_directorio_de_datos(c.nombre, c.programa), c.oculto)
            << vktest::utf8(c.nombre);
}

TEST_F(DirectoryTree, UnfoldingGoesThroughTheLongestQuickAccessEntry)
{
    // The files keep these directories from being deleted as empty when their parents are opened.
    toca(dir("unidad/obras/sub/x") / "f");
    toca(dir("unidad/ob2/y") / "f");
    toca(dir("unidad/ob") / "f");
    escribe_accesos({unidad_ / "obras", unidad_ / "obras" / "sub", unidad_ / "ob"});
    Tree_t* tree = arbol();
    TreeItem_t* qa = hijo(tree_getItemRaiz(tree), u"Quick access");

    pnlFich_desplegarUnaRama_u(tree, w(unidad_ / "obras" / "sub" / "x").c_str());
    TreeItem_t* sel = tree_getItemSeleccionado(tree);
    ASSERT_NE(sel, nullptr);
    // The path lies under both "obras" and "obras/sub", children 0 and 1; the longer entry has to
    // win, so the parent is child 1.
    EXPECT_EQ(tree_getPadreItem(sel), tree_getHijo(qa, 1));
    EXPECT_EQ(seleccion(tree), w(unidad_ / "obras" / "sub" / "x"));

    pnlFich_desplegarUnaRama_u(tree, w(unidad_ / "obras").c_str());
    // A path equal to an entry selects that entry itself.
    EXPECT_EQ(tree_getItemSeleccionado(tree), tree_getHijo(qa, 0));

    // "ob" is no prefix of "ob2": the path goes through the drive.
    pnlFich_desplegarUnaRama_u(tree, w(unidad_ / "ob2" / "y").c_str());
    sel = tree_getItemSeleccionado(tree);
    ASSERT_NE(sel, nullptr);
    // Two levels up from "y", past "ob2", stands the drive, which shows that no quick-access entry
    // was used.
    EXPECT_EQ(tree_getPadreItem(tree_getPadreItem(sel)), hijo(tree_getItemRaiz(tree), unidad_w_));
    EXPECT_EQ(seleccionados().back(), w(unidad_ / "ob2" / "y"));
}

TEST_F(DirectoryTree, UnfoldingStopsWhereThePathLeavesTheTree)
{
    toca(dir("unidad/Obras/x") / "f");
    Tree_t* tree = arbol();
    // "oBRAS" is accepted for "Obras", and the walk ends there because "no_existe" is not on disk;
    // the deepest item reached becomes the selection.
    pnlFich_desplegarUnaRama_u(tree, (unidad_w_ + u"/oBRAS/no_existe/z").c_str());
    EXPECT_EQ(seleccion(tree), w(unidad_ / "Obras")); // only one of the two spellings exists

    pnlFich_desplegarUnaRama_u(tree, u"\\cualquier");
    EXPECT_EQ(tree_getItemSeleccionado(tree), tree_getItemRaiz(tree));
    pnlFich_desplegarUnaRama_u(tree, u"/fuera/de/toda/unidad");
    EXPECT_EQ(tree_getItemSeleccionado(tree), tree_getItemRaiz(tree));
    // One callback for each unfolding, even the third, which ends on the root that was already
    // selected.
    EXPECT_EQ(seleccionados().size(), 3u);
}

TEST_F(DirectoryTree, AnAbsolutePathEntersTheDriveWithTheLongestMountPath)
{
    toca(dir("unidad/obras") / "f");
    const std::u16string raiz = u"/";
    const WCHAR* rutas[] = {raiz.c_str(), unidad_w_.c_str()};
    const uint32_t tipos[] = {vk_tipo_unidad::fija, vk_tipo_unidad::fija};
    // Both drives contain the path, "/" and the longer one, so taking the first that fits would
    // enter by the wrong drive.
    qzardir_prueba_define_unidades(rutas, tipos, 2);
    // Empty directories are kept because "/" is the machine's real root: opening it must not
    // delete anything there.
    Tree_t* tree = arbol(CIERTO);
    pnlFich_desplegarUnaRama_u(tree, w(unidad_ / "obras").c_str());
    TreeItem_t* sel = tree_getItemSeleccionado(tree);
    ASSERT_NE(sel, nullptr);
    EXPECT_EQ(tree_getPadreItem(sel), hijo(tree_getItemRaiz(tree), unidad_w_));
    EXPECT_EQ(seleccion(tree), w(unidad_ / "obras"));
}

TEST_F(DirectoryTree, UnfoldingEntersTheDesktopOnlyWithItsOwnLetterCase)
{
    const fs::path escritorio = dir("Escritorio");
    // Two directories that differ only in letter case, both with the same subdirectory, so a
    // comparison ignoring case would lead to the wrong one.
    toca(dir("Escritorio/planos") / "f");
    toca(dir("escritorio/planos") / "f");
    setenv("XDG_DESKTOP_DIR", escritorio.c_str(), 1);
    Tree_t* tree = arbol();
    pnlFich_desplegarUnaRama_u(tree, w(escritorio / "planos").c_str());
    TreeItem_t* sel = tree_getItemSeleccionado(tree);
    ASSERT_NE(sel, nullptr);
    EXPECT_EQ(tree_getPadreItem(sel), hijo(tree_getItemRaiz(tree), u"Desktop"));
    pnlFich_desplegarUnaRama_u(tree, w(temp_dir() / "escritorio" / "planos").c_str());
    // The lower-case path belongs neither to the desktop nor to the drive, so the unfolding falls
    // back to the root.
    EXPECT_EQ(tree_getItemSeleccionado(tree), tree_getItemRaiz(tree)); // not below the drive "unidad"
}

TEST_F(DirectoryTree, ARootedTreeKeepsItsPathsWhereverItsRootsSit)
{
    toca(dir("unidad/obras/a") / "f");
    toca(dir("otra/b") / "f");
    Tree_t* tree = arbol(FALSO, w(unidad_ / "obras").c_str());
    TreeItem_t* raiz = tree_getItemRaiz(tree);
    // The root of such a tree is already read when it is built; no opening is needed to see "a".
    EXPECT_EQ(hijos(raiz), (std::vector<std::u16string>{u"a"}));
    pnlFich_desplegarUnaRama_u(tree, w(temp_dir() / "otra" / "b").c_str());
    EXPECT_EQ(tree_getItemSeleccionado(tree), raiz);
    // "obras2" begins with the text of the root's path but is a sibling, so it must not count as
    // lying under it.
    pnlFich_desplegarUnaRama_u(tree, w(unidad_ / "obras2").c_str());
    EXPECT_EQ(tree_getItemSeleccionado(tree), raiz);

    pnlFich_creaDirectoriosConRaiz(tree, tree_getHijo(raiz, 0), w(temp_dir() / "otra").c_str());
    TreeItem_t* a = tree_getHijo(raiz, 0);
    // The added root is looked up as the last child, since "a" may hold others before it.
    TreeItem_t* otra = tree_getHijo(a, tree_getNumHijos(a) - 1);
    // The path starts again at the added root: it is not joined to that of "a", under which the
    // item hangs.
    EXPECT_EQ(ruta(tree, otra), w(temp_dir() / "otra"));
    EXPECT_EQ(hijos(otra), (std::vector<std::u16string>{u"b"}));
    EXPECT_EQ(ruta(tree, tree_getHijo(otra, 0)), w(temp_dir() / "otra" / "b"));
}

// A closed folder opened to show the item chosen would be read again, and
// the item chosen would go with the old level.
TEST_F(DirectoryTree, SelectingFromCodeOpensNoClosedParentAndKeepsTheItem)
{
    toca(dir("unidad/obras/a") / "f");
    toca(dir("otra/b") / "f");
    Tree_t* tree = arbol(FALSO, w(unidad_ / "obras").c_str());
    TreeItem_t* raiz = tree_getItemRaiz(tree);
    TreeItem_t* a = tree_getHijo(raiz, 0);
    pnlFich_creaDirectoriosConRaiz(tree, a, w(temp_dir() / "otra").c_str());
    TreeItem_t* otra = tree_getHijo(a, tree_getNumHijos(a) - 1);
    // Stays valid as long as "otra" is not read again, which is just what opening it on selection
    // would do.
    TreeItem_t* b = tree_getHijo(otra, 0);
    const std::vector<std::u16string> ruta_b = {w(temp_dir() / "otra" / "b")};

    const auto selecciona_b = [&] {
        seleccionados().clear();
        dato_seleccion() = nullptr;
        tree_setItemSeleccionado(tree, b);
        EXPECT_EQ(tree_getItemSeleccionado(tree), b);
        // The record was emptied first, so comparing the whole list also proves that one selection
        // raises one callback.
        EXPECT_EQ(seleccionados(), ruta_b);
        EXPECT_EQ(dato_seleccion(), this);
        for (TreeItem_t* padre : {raiz, a, otra})
            EXPECT_EQ(tree_estaExpandidoItem(padre), FALSO) << vktest::utf8(tree_getTextoItem_u(padre));
    };
    selecciona_b(); // before the tree is shown
    // The component is taken while panel_ is still set, because the next line clears it.
    Componente_t* comp = panel_getComp(panel_);
    panel_ = nullptr; // the dialog owns it
    vktest::run_dialog(panel_getPanel(comp), [&](vktest::User& u) {
        // Moves the selection away, so that choosing b again is a real change.
        tree_setItemSeleccionado(tree, raiz);
        selecciona_b();
        u.press_cancel();
    });
}

// Unfolding opens every item on the way, and "My PC" stands open: the
// person sees the item reached, before and after the dialog shows.
TEST_F(DirectoryTree, TheItemUnfoldedToCanBeSeen)
{
    toca(dir("unidad/obras/a") / "f");
    Tree_t* tree = arbol();
    pnlFich_desplegarUnaRama_u(tree, w(unidad_ / "obras" / "a").c_str());
    ASSERT_EQ(seleccion(tree), w(unidad_ / "obras" / "a"));
    Componente_t* comp = panel_getComp(panel_);
    panel_ = nullptr; // the dialog owns it
    vktest::run_dialog(panel_getPanel(comp), [&](vktest::User& u) {
        auto* vista = qobject_cast<QTreeWidget*>(u.widget("arbol_directorios/arbol_directorios"));
        ASSERT_NE(vista, nullptr);
        // Starts at the parent: the selected item need not be open itself, but every ancestor up
        // to the root must be.
        for (TreeItem_t* p = tree_getPadreItem(tree_getItemSeleccionado(tree)); p != nullptr; p = tree_getPadreItem(p))
            EXPECT_EQ(tree_estaExpandidoItem(p), CIERTO) << vktest::utf8(tree_getTextoItem_u(p));
        ASSERT_NE(vista->currentItem(), nullptr);
        // Qt gives an empty rectangle for an item under a closed parent, so this checks what is on
        // screen and not just the flags.
        EXPECT_FALSE(vista->visualItemRect(vista->currentItem()).isEmpty());
        u.press_cancel();
    });
}

TEST_F(DirectoryTree, ACallbackWithoutDatumIsAnInternalErrorOnSelection)
{
    Tree_t* tree = arbol(FALSO, nullptr, anota_seleccion, false);
    tree_setItemSeleccionado(tree, tree_getItemRaiz(tree));
    // The missing datum is reported when an item is selected, and the callback is not run.
    expect_internal_error("pnlFich->seleccionadoDirectorio == NULL");
    EXPECT_TRUE(seleccionados().empty());
}

TEST_F(DirectoryTree, NetworkItemsTakeTheirKindAndShortName)
{
    // The server has no parent and the shared resource names the server as its own; each shows up
    // when the item above it is opened.
    qzarred_prueba_anade(nullptr, u"\\\\OFICINA", vk_tipo_red::servidor);
    qzarred_prueba_anade(u"\\\\OFICINA", u"\\\\OFICINA\\planos", vk_tipo_red::recurso);
    Tree_t* tree = arbol();
    TreeItem_t* red = hijo(tree_getItemRaiz(tree), u"Network neighborhood");
    tree_setExpandeItem(tree, red);
    ASSERT_EQ(hijos(red), (std::vector<std::u16string>{u"OFICINA"}));
    TreeItem_t* servidor = tree_getHijo(red, 0);
    EXPECT_EQ(ruta(tree, servidor), u"\\");
    tree_setExpandeItem(tree, servidor);
    ASSERT_EQ(hijos(servidor), (std::vector<std::u16string>{u"planos"}));
    // Neither the server nor the share counts as a path item, and the server's path is the same
    // lone backslash as that of the network item.
    EXPECT_EQ(pnlFich_esItemRuta(servidor), FALSO);
    EXPECT_EQ(pnlFich_esItemRuta(tree_getHijo(servidor, 0)), FALSO);
}

// "*" opens the current item's own level, not every level under it: over
// the machine's directories that would read the whole disk.
TEST_F(DirectoryTree, TheAsteriskOpensOneLevelOnly)
{
    // Several levels deep, so an expansion going further than one level would be noticed.
    toca(dir("unidad/obras/a/b") / "f");
    Tree_t* tree = arbol(FALSO, w(unidad_).c_str());
    Componente_t* comp = panel_getComp(panel_);
    panel_ = nullptr; // the dialog owns it
    vktest::run_dialog(panel_getPanel(comp), [&](vktest::User& u) {
        auto* vista = qobject_cast<QTreeWidget*>(u.widget("arbol_directorios/arbol_directorios"));
        ASSERT_NE(vista, nullptr);
        vista->setFocus();
        QTreeWidgetItem* raiz = vista->topLevelItem(0);
        vista->setCurrentItem(raiz);
        QTest::keyClick(vista, Qt::Key_Asterisk);
        EXPECT_TRUE(raiz->isExpanded());
        ASSERT_EQ(hijos(tree_getItemRaiz(tree)), (std::vector<std::u16string>{u"obras"}));
        ASSERT_EQ(raiz->childCount(), 1);
        // "obras" has been listed but must remain closed: the key opened the root alone.
        EXPECT_FALSE(raiz->child(0)->isExpanded());
        u.press_cancel();
    });
}

TEST_F(DirectoryTree, APersonOpensAndSelectsWithTheMouse)
{
    toca(dir("unidad/obras") / "f");
    Tree_t* tree = arbol();
    Componente_t* comp = panel_getComp(panel_);
    panel_ = nullptr; // the dialog owns it
    vktest::run_dialog(panel_getPanel(comp), [&](vktest::User& u) {
        auto* vista = qobject_cast<QTreeWidget*>(u.widget("arbol_directorios/arbol_directorios"));
        ASSERT_NE(vista, nullptr);
        vista->setFocus(); // taking the focus selects nothing
        EXPECT_TRUE(seleccionados().empty());
        TreeItem_t* unidad = hijo(tree_getItemRaiz(tree), unidad_w_);
        // The drive must be laid out under an open "My PC" before its rectangle can be asked for
        // and clicked.
        vista->expandItem(vista->topLevelItem(0));
        // Row 1 under "My PC" is the drive here, after "Quick access"; with a desktop directory
        // set, "Desktop" would stand in that place.
        const QModelIndex indice = vista->model()->index(1, 0, vista->model()->index(0, 0));
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(indice).center());
        // The click made the drive the current item, and the right arrow key opens it, which reads
        // its directory.
        QTest::keyClick(vista, Qt::Key_Right);
        EXPECT_EQ(hijos(unidad), (std::vector<std::u16string>{u"obras"}));
        ASSERT_FALSE(seleccionados().empty());
        EXPECT_EQ(seleccionados().back(), unidad_w_);
        // Removing the selected item raises nothing.
        const size_t antes = seleccionados().size();
        // Takes away the selected drive with its siblings, so unidad must not be used from here
        // on.
        tree_quitaHijos(tree, tree_getItemRaiz(tree));
        EXPECT_EQ(seleccionados().size(), antes);
        u.press_cancel();
    });
}

} // namespace
