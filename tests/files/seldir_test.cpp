// The directory dialog and the directory field, run as a person runs them.
#include "host/driver_hooks.h"
#include "tests/driver/failed_writes.h"
#include "tests/driver/user.h"
#include "tests/files/files_fixture.h"

#include "vormika/pnldir.h"
#include "vormika/pnlfich.h"
#include "vormika/pnseldir.h"

#include "platform/qzarmsgs.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/tree.h"

#include <QDialog>

namespace fs = std::filesystem;

namespace {

// Runs the directory chooser and the directory edit field with scripted users. A test queues a
// script, then makes the call that opens the dialog; the script acts inside it, and the call
// returns once the dialog has been left. Nested questions, name prompts and messages are queued in
// the same way, just before the click or key that brings them up. The dialog's answer lands in a
// string held by the fixture, so the tests compare three things: what the tree showed, what was
// returned and what exists on disk.
class DirectoryDialog : public vktest::FilesFixture
{
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        msidioma_set_idioma(vk_idioma::ingles);
    }
    void TearDown() override
    {
        // The fixture owns the answer, so it is released here; after a cancelled run the pointer
        // is null and the same call still serves.
        widestr_nousar_destruye(&elegido_, "test", __LINE__);
        FilesFixture::TearDown();
    }

    /// Runs the dialog on `inicio` with `script`; the answer is in elegido_.
    qzbool lanza(const fs::path& inicio, vktest::Script script, uint32_t idioma = vk_idioma::ingles)
    {
        // A test may launch several times, so the answer of the previous run is released before
        // its pointer is handed over as the out parameter again.
        widestr_nousar_destruye(&elegido_, "test", __LINE__);
        // The script has to be queued first: the launch below does not return until the dialog has
        // closed, so nothing after it could press a button.
        vktest::expect_dialog(std::move(script));
        return pnSelDir_LanzaSeleccionDirectorio_idioma_u(nullptr, u"Choose", w(inicio).c_str(), idioma, &elegido_);
    }
    std::u16string elegido() const { return elegido_ != nullptr ? elegido_ : u"(null)"; }

    static Tree_t* arbol(vktest::User& u) { return tree_getTree(u.find("arbol_directorios/arbol_directorios")); }
    static std::u16string seleccion(Tree_t* tree)
    {
        TreeItem_t* item = tree_getItemSeleccionado(tree);
        if (item == nullptr)
            return u"(none)";
        // The path comes as a string the caller must release, so it is copied into the result
        // before being destroyed.
        WCHAR* r = pnlFich_obtenerPathItem_u(tree, item);
        std::u16string s = r;
        widestr_nousar_destruye(&r, "test", __LINE__);
        return s;
    }
    /// The text of child `i` of the row `fila`.
    static std::string texto(vktest::User& u, const std::string& fila, uint32_t i)
    {
        // In the row "dirAct", child 0 is the label and child 1 the path of the current selection,
        // which is how the tests tell the two apart.
        return vktest::utf8(comp_getTexto_u(comp_getHijo(u.find(fila), i)));
    }
    /// Types `nombre` in the name dialog the next click opens.
    static void nombre_siguiente(vktest::User& u, const std::string& nombre)
    {
        // Call this before the click, since it only queues the script. The name is captured by
        // value because the script runs after this function has returned.
        u.expect_dialog([nombre](vktest::User& d) {
            d.type("texto", nombre);
            d.press_ok();
        });
    }

    WCHAR* elegido_ = nullptr;
};

TEST_F(DirectoryDialog, AcceptingAtOnceGivesTheStartEvenWhenOnlyAnAncestorExists)
{
    const fs::path obras = dir("unidad/obras");
    EXPECT_EQ(lanza(obras / "falta",
                    [&](vktest::User& u) {
                        // The start "falta" does not exist, so the tree falls back to its nearest
                        // existing ancestor, "obras", and the label shows that too.
                        EXPECT_EQ(seleccion(arbol(u)), w(obras));
                        EXPECT_EQ(texto(u, "dirAct", 1), (obras).string());
                        u.press_ok();
                    }),
              CIERTO);
    // With no selection made by the user, the answer is the start as passed, missing directory
    // included, and not the "obras" that the tree had selected.
    EXPECT_EQ(elegido(), w(obras / "falta"));

    // After the dialog opened, the last item the user selected is the answer.
    EXPECT_EQ(lanza(obras,
                    [&](vktest::User& u) {
                        Tree_t* tree = arbol(u);
                        // Moves the selection from "obras" up to its parent "unidad"; the label
                        // follows at once, and this time the answer follows as well.
                        tree_setItemSeleccionado(tree, tree_getPadreItem(tree_getItemSeleccionado(tree)));
                        EXPECT_EQ(texto(u, "dirAct", 1), unidad_.string());
                        u.press_ok();
                    }),
              CIERTO);
    EXPECT_EQ(elegido(), unidad_w_);
}

TEST_F(DirectoryDialog, ARootWithoutAPathBlocksOkSilentlyAndCancelGivesNull)
{
    const fs::path obras = dir("unidad/obras");
    EXPECT_EQ(lanza(obras,
                    [&](vktest::User& u) {
                        Tree_t* tree = arbol(u);
                        // The tree's root item stands for no directory, so nothing can be created
                        // below it and OK has no path to return.
                        tree_setItemSeleccionado(tree, tree_getItemRaiz(tree));
                        EXPECT_FALSE(u.enabled("crea_directorio"));
                        u.press_ok(); // no message box, the dialog stays
                        // ASSERT leaves the script on failure: if OK had closed the dialog, there
                        // would be nothing left to cancel.
                        ASSERT_NE(u.try_find("arbol_directorios"), nullptr);
                        u.press_cancel();
                    }),
              FALSO);
    EXPECT_EQ(elegido_, nullptr);
}

// The dialog is named, resizable and titled by the caller; leaving it by any
// road but OK gives null, whatever the user selected meanwhile.
TEST_F(DirectoryDialog, OnlyOkGivesADirectory)
{
    const fs::path obras = dir("unidad/obras");
    // Pointers to member functions let one script body run once for each way of leaving: cancel
    // button, escape key and window close.
    for (void (vktest::User::*deja)() :
         {&vktest::User::press_cancel, &vktest::User::press_escape, &vktest::User::close_window}) {
        EXPECT_EQ(lanza(obras,
                        [&](vktest::User& u) {
                            EXPECT_EQ(vk_host_ventana(u.dialog())->objectName().toStdString(), "selecDir");
                            EXPECT_EQ(vk_host_ventana(u.dialog())->windowTitle().toStdString(), "Choose");
                            EXPECT_EQ(dialogo_esRedimensionable(u.dialog()), CIERTO);
                            Tree_t* tree = arbol(u);
                            // The selection is changed on purpose, so that a null answer shows
                            // that the choice is dropped and not merely that none was made.
                            tree_setItemSeleccionado(tree, tree_getPadreItem(tree_getItemSeleccionado(tree)));
                            (u.*deja)();
                        }),
                  FALSO);
        EXPECT_EQ(elegido_, nullptr);
    }
}

TEST_F(DirectoryDialog, TextsComeInTheLanguagePassed)
{
    const fs::path obras = dir("unidad/obras");
    // SetUp left the application in English, so Spanish texts can only come from the language
    // argument of the launch.
    lanza(
        obras,
        [&](vktest::User& u) {
            EXPECT_EQ(texto(u, "dirAct", 0), "Directorio actual:");
            EXPECT_EQ(texto(u, "crea", 0), "Seleccione directorio:");
            EXPECT_EQ(vktest::utf8(comp_getToolTip_u(u.find("crea_directorio"))), "Crear nuevo directorio");
            u.press_cancel();
        },
        vk_idioma::espanol);
}

TEST_F(DirectoryDialog, CreatingAsksAgainUntilANewNameIsGiven)
{
    const fs::path obras = dir("unidad/obras");
    toca(obras / "plano.txt");
    EXPECT_EQ(lanza(obras,
                    [&](vktest::User& u) {
                        EXPECT_TRUE(u.enabled("crea_directorio"));
                        // Each refused name opens a further name dialog, so the scripts nest: the
                        // first types blanks, the second a name already taken, the third a good
                        // one. Each script queues its successor before pressing OK, because that
                        // press is what opens the next dialog.
                        u.expect_dialog([&](vktest::User& d) {
                            EXPECT_EQ(vktest::utf8(comp_getTexto_u(comp_getHijo(d.find("di2_texto"), 0))),
                                      "Directory name:");
                            d.type("texto", "   "); // blanks only: asked again, no message
                            d.expect_dialog([&](vktest::User& d2) {
                                d2.type("texto", "plano.txt");
                                // "plano.txt" is a regular file, yet it blocks the name just as a
                                // directory would; the message comes first and then the name is
                                // asked again.
                                d2.expect_message("There is already a file or directory with this name.");
                                // The surrounding blanks are trimmed: "  nuevo  " creates the
                                // directory "nuevo", which also becomes the selected item.
                                nombre_siguiente(d2, "  nuevo  ");
                                d2.press_ok();
                            });
                            d.press_ok();
                        });
                        u.click("crea_directorio");
                        EXPECT_EQ(seleccion(arbol(u)), w(obras / "nuevo"));
                        u.press_ok();
                    }),
              CIERTO);
    EXPECT_TRUE(fs::is_directory(obras / "nuevo"));
    EXPECT_TRUE(fs::is_regular_file(obras / "plano.txt"));
    EXPECT_EQ(elegido(), w(obras / "nuevo"));
}

TEST_F(DirectoryDialog, TheNameDialogTakesAtMostSixtyCharacters)
{
    const fs::path obras = dir("unidad/obras");
    lanza(obras, [&](vktest::User& u) {
        // Seventy characters are typed and the edit keeps the first sixty, so the directory made
        // has a name of sixty letters.
        nombre_siguiente(u, std::string(70, 'a'));
        u.click("crea_directorio");
        u.press_cancel();
    });
    // The chooser itself was cancelled, but the directory created from inside it stays on disk.
    EXPECT_TRUE(fs::is_directory(obras / std::string(60, 'a')));
}

TEST_F(DirectoryDialog, CancellingTheNameCreatesNothing)
{
    const fs::path obras = dir("unidad/obras");
    lanza(obras, [&](vktest::User& u) {
        u.expect_dialog([](vktest::User& d) {
            d.type("texto", "nuevo");
            d.press_cancel();
        });
        u.click("crea_directorio");
        u.press_cancel();
    });
    EXPECT_TRUE(fs::is_empty(obras));
}

TEST_F(DirectoryDialog, CreateIsDisabledWhereTheUserMayNotWrite)
{
    const fs::path obras = dir("unidad/obras");
    dir("unidad/libre");
    // Marks only "obras" as not writable; its sibling "libre" stays writable, so the button can be
    // seen in both states within one dialog.
    qzdir_prueba_protege_escritura(w(obras).c_str());
    lanza(obras, [&](vktest::User& u) {
        EXPECT_FALSE(u.enabled("crea_directorio"));
        // Unfolding the tree to "libre" also selects it, and the button's state is worked out
        // again for the new selection.
        pnlFich_desplegarUnaRama_u(arbol(u), w(unidad_ / "libre").c_str());
        EXPECT_TRUE(u.enabled("crea_directorio"));
        u.press_cancel();
    });
}

TEST_F(DirectoryDialog, TheInstallationButtonOffersToCreateAMissingDirectory)
{
    const fs::path obras = dir("unidad/obras");
    const fs::path instalacion = unidad_ / "programa" / "datos";
    // One run of the installation button, answering the question with `si`. Yes creates the
    // directory and selects it; no leaves the selection on "obras". The dialog is cancelled in
    // both cases, so only the disk and the tree are compared.
    const auto corre = [&](bool si) {
        vktest::expect_dialog([&](vktest::User& u) {
            u.expect_message("Directory '" + instalacion.string() + "' does not exist. Do you want to create it?", si);
            u.click("dir_def/dir_def");
            EXPECT_EQ(seleccion(arbol(u)), si ? w(instalacion) : w(obras));
            u.press_cancel();
        });
        pnSelDir_LanzaSeleccionDirectorio_conDirInstalacion(nullptr, u"Choose", w(obras).c_str(),
                                                            w(instalacion).c_str(), &elegido_, FALSO);
    };
    // The refusal has to run first: after a yes the directory exists and the question would no
    // longer come up.
    corre(false);
    // Two levels are missing, "programa" and "datos"; checking the upper one shows that a no
    // creates not even the first.
    EXPECT_FALSE(fs::exists(unidad_ / "programa"));
    corre(true);
    EXPECT_TRUE(fs::is_directory(instalacion));
}

// A directory the machine refuses to make is not told: the new folder
// leaves the tree where it was, and so does the installation button, also
// when only the first of the missing directories could be made.
TEST_F(DirectoryDialog, ADirectoryTheMachineRefusesToMakeLeavesTheTreeWhereItWas)
{
    const fs::path obras = dir("unidad/obras");
    EXPECT_EQ(lanza(obras,
                    [&](vktest::User& u) {
                        // The failure lasts as long as this object, that is, until the script
                        // ends, so it covers the click that tries to create the directory.
                        const vktest::Failing falla(vktest::directory_refused);
                        nombre_siguiente(u, "nuevo");
                        u.click("crea_directorio");
                        EXPECT_EQ(seleccion(arbol(u)), w(obras));
                        u.press_ok();
                    }),
              CIERTO);
    EXPECT_TRUE(fs::is_empty(obras));
    EXPECT_EQ(elegido(), w(obras));

    const fs::path instalacion = unidad_ / "programa" / "datos";
    // This run does not go through lanza, so the answer of the first half has to be released here.
    widestr_nousar_destruye(&elegido_, "test", __LINE__);
    vktest::expect_dialog([&](vktest::User& u) {
        // With 2 the first directory creation succeeds and the second is refused: "programa" is
        // made and "datos" is not, as the checks after the dialog confirm.
        const vktest::Failing falla(vktest::directory_refused, 2);
        u.expect_message("Directory '" + instalacion.string() + "' does not exist. Do you want to create it?", true);
        u.click("dir_def/dir_def");
        // A half-made path does not move the selection, not even to the part that was created.
        EXPECT_EQ(seleccion(arbol(u)), w(obras));
        u.press_cancel();
    });
    pnSelDir_LanzaSeleccionDirectorio_conDirInstalacion(nullptr, u"Choose", w(obras).c_str(), w(instalacion).c_str(),
                                                        &elegido_, FALSO);
    EXPECT_TRUE(fs::is_directory(unidad_ / "programa"));
    EXPECT_FALSE(fs::exists(instalacion));
}

// Choosing a directory filters nothing away but hidden ones, and removes
// nothing: data and temporary directories and empty ones are listed and kept.
TEST_F(DirectoryDialog, TheTreeListsDataAndEmptyDirectoriesAndHiddenOnesOnlyWhenAsked)
{
    const fs::path obras = dir("unidad/obras");
    for (const char* nombre : {"calculo.tmp", "datos.dat", "nave.res", "vacio"})
        toca(dir(obras / nombre) / "f");
    // The loop put a file "f" into each directory; taking this one out again makes "vacio" the
    // empty directory of the set.
    fs::remove(obras / "vacio" / "f");
    dir(obras / ".oculto");
    const auto hijos_de_obras = [&](vktest::User& u) {
        Tree_t* tree = arbol(u);
        TreeItem_t* item = tree_getItemSeleccionado(tree);
        std::vector<std::string> v;
        // With nothing selected the loop does not run and the list comes back empty, so the
        // comparison fails cleanly instead of reading a null item.
        for (uint32_t i = 0; item != nullptr && i < tree_getNumHijos(item); ++i)
            v.emplace_back(vktest::utf8(tree_getTextoItem_u(tree_getHijo(item, i))));
        return v;
    };
    lanza(obras, [&](vktest::User& u) {
        EXPECT_EQ(hijos_de_obras(u), (std::vector<std::string>{"calculo.tmp", "datos.dat", "nave.res", "vacio"}));
        u.press_cancel();
    });
    EXPECT_TRUE(fs::is_directory(obras / "vacio"));

    vktest::expect_dialog([&](vktest::User& u) {
        EXPECT_EQ(hijos_de_obras(u),
                  (std::vector<std::string>{".oculto", "calculo.tmp", "datos.dat", "nave.res", "vacio"}));
        u.press_cancel();
    });
    // The last argument, CIERTO, is what brings ".oculto" into the list; the installation
    // directory is just the start again, as its button is not used here.
    pnSelDir_LanzaSeleccionDirectorio_conDirInstalacion(nullptr, u"Choose", w(obras).c_str(), w(obras).c_str(),
                                                        &elegido_, CIERTO);
    EXPECT_TRUE(fs::is_directory(obras / ".oculto"));
}

TEST_F(DirectoryDialog, ASelectedOutParameterIsRequired)
{
    // No script is queued because no dialog is expected: a null out parameter is reported as an
    // internal error and the call returns FALSO.
    EXPECT_EQ(pnSelDir_LanzaSeleccionDirectorio_u(nullptr, u"Choose", w(unidad_).c_str(), nullptr), FALSO);
    expect_internal_error("(directorio_seleccionado) != NULL");
}

class DirectoryField : public vktest::FilesFixture
{
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        msidioma_set_idioma(vk_idioma::ingles);
    }
    void TearDown() override
    {
        // The field's panel stores into this member, so the string belongs to the fixture and is
        // released with it.
        widestr_nousar_destruye(&directorio_, "test", __LINE__);
        FilesFixture::TearDown();
    }
    Panel_t* campo(uint32_t idioma = vk_idioma::ingles)
    {
        // The panel gets the address of directorio_ and fills it when the dialog is accepted;
        // after a cancel the member is still null, which the tests use to tell the two apart.
        return pnldir_panel_edicion_directorio_idioma_u(u"Projects", u"Choose", idioma, &directorio_, 40, nullptr);
    }
    std::string directorio() const { return directorio_ != nullptr ? vktest::utf8(directorio_) : "(null)"; }

    WCHAR* directorio_ = nullptr;
};

TEST_F(DirectoryField, AMissingDirectoryIsCreatedOnlyWhenTheUserSaysYes)
{
    // Both "obras" and "nueva" are missing, so a yes has to create two levels.
    const fs::path nuevo = unidad_ / "obras" / "nueva";
    const std::string pregunta = "The directory " + nuevo.string() + " does not exist. Would you like to create it?";
    EXPECT_TRUE(vktest::run_dialog(campo(), [&](vktest::User& u) {
                    u.type("directorio", nuevo.string());
                    // Answering no keeps the dialog open with the typed text, which is why the
                    // script can go on and press OK again below.
                    u.expect_message(pregunta, false);
                    u.press_ok();
                    EXPECT_FALSE(fs::exists(nuevo));
                    {
                        // Yes while the machine refuses the last directory
                        // keeps the dialog open.
                        const vktest::Failing falla(vktest::directory_refused, 2);
                        u.expect_message(pregunta, true);
                        u.press_ok();
                        EXPECT_TRUE(fs::is_directory(unidad_ / "obras"));
                        // "obras" was made and "nueva" refused; the next OK starts from this
                        // half-made state and has only the last level left to create.
                        EXPECT_FALSE(fs::exists(nuevo));
                    }
                    u.expect_message(pregunta, true);
                    u.press_ok();
                }).accepted);
    EXPECT_TRUE(fs::is_directory(nuevo));
    EXPECT_EQ(directorio(), nuevo.string());
}

TEST_F(DirectoryField, YesKeepsTheDialogOpenWhenTheDirectoryCouldNotBeMade)
{
    const fs::path nuevo = unidad_ / "nueva";
    // Here the parent itself refuses writing, so unlike in the test above the yes can never
    // succeed and the script has to leave by cancelling.
    qzdir_prueba_protege_escritura(w(unidad_).c_str());
    EXPECT_FALSE(vktest::run_dialog(campo(vk_idioma::espanol), [&](vktest::User& u) {
                     u.type("directorio", nuevo.string());
                     u.expect_message("El directorio " + nuevo.string() + " no existe. ¿Desea crearlo?", true);
                     u.press_ok();
                     u.press_cancel();
                 }).accepted);
    EXPECT_FALSE(fs::exists(nuevo));
    EXPECT_EQ(directorio_, nullptr);
}

TEST_F(DirectoryField, AnInvalidPathBlocksOkSilentlyAndAHiddenFieldAsksNothing)
{
    Panel_t* panel = campo();
    EXPECT_FALSE(vktest::run_dialog(panel, [&](vktest::User& u) {
                     // A relative path is not accepted as a directory, and no question about
                     // creating it is asked.
                     u.type("directorio", "relativo/obras");
                     u.press_ok(); // no message box, the dialog stays
                     u.press_cancel();
                 }).accepted);
    EXPECT_EQ(directorio_, nullptr);

    const fs::path nuevo = unidad_ / "nueva";
    Panel_t* oculto = campo();
    // A hidden panel skips the check on OK: the dialog is accepted at once, the missing directory
    // is neither asked about nor created, and the typed text is still stored.
    panel_setVisible(oculto, FALSO);
    EXPECT_TRUE(vktest::run_dialog(oculto, [&](vktest::User& u) {
                    u.type("directorio", nuevo.string());
                    u.press_ok();
                }).accepted);
    EXPECT_FALSE(fs::exists(nuevo));
    EXPECT_EQ(directorio(), nuevo.string());
}

TEST_F(DirectoryField, BrowsingPutsTheChosenDirectoryInTheEdit)
{
    const fs::path obras = dir("unidad/obras");
    dir("unidad/otra");
    EXPECT_TRUE(vktest::run_dialog(campo(), [&](vktest::User& u) {
                    // The typed directory is the start of the chooser, so the "otra" read back
                    // afterwards must come from the choice made there.
                    u.type("directorio", obras.string());
                    u.expect_dialog([&](vktest::User& d) {
                        // Unfolding to "otra" counts as a selection by the user, so pressing OK
                        // returns it in place of the start.
                        pnlFich_desplegarUnaRama_u(tree_getTree(d.find("arbol_directorios/arbol_directorios")),
                                                   w(unidad_ / "otra").c_str());
                        d.press_ok();
                    });
                    u.click("abrir");
                    EXPECT_EQ(u.text("directorio"), (unidad_ / "otra").string());
                    u.press_ok();
                }).accepted);
    EXPECT_EQ(directorio(), (unidad_ / "otra").string());
}

} // namespace
