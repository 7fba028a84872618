// The text-file editor: nothing of an untouched file is rewritten, what the
// user edits is saved or deleted as the text says, the buttons follow the
// file, and the compile button starts the check tool without a shell.
#include "tests/driver/failed_writes.h"
#include "tests/driver/user.h"
#include "tests/files/files_fixture.h"

#include "vormika/compedit.h"
#include "vormika/edfictxt.h"
#include "vormika/pnledfic.h"

#include "platform/fundal2.h"
#include "platform/velkit.h"

#include "host/driver_hooks.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class TextFileEditor : public vktest::FilesFixture
{
protected:
    // The drive table, the version flag and the environment variable belong to the whole process,
    // not to the fixture. Left set, they would change which buttons the next test sees.
    void TearDown() override
    {
        subred_prueba_define_unidad(1, nullptr);
        subred_prueba_define_unidad(2, nullptr);
        subred_prueba_set_version_de_calle(FALSO);
        unsetenv("VORMIKA_PATH_TREBONIX");
        FilesFixture::TearDown();
    }
    // Writes in binary so that carriage returns, zero bytes and invalid UTF-8 reach the disk
    // exactly as given. A file of the same name is overwritten.
    fs::path escribe(const std::string& nombre, const std::string& bytes)
    {
        fs::path p = temp_dir() / nombre;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    // Gives an empty string for a missing file as well as for an empty one, so tests that care
    // about the difference also check that the file exists.
    static std::string lee(const fs::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    // The inode number tells a file left alone from one replaced by another with the same bytes,
    // which comparing the content cannot show. The file must exist, since the result of stat is
    // not looked at.
    static ino_t nodo(const fs::path& p)
    {
        struct stat datos
        {
        };
        ::stat(p.c_str(), &datos);
        return datos.st_ino;
    }
    /// The stand-in check tool: writes each argument it gets on a line of
    /// its own into args.txt beside it, and fails, which nobody minds.
    fs::path herramienta()
    {
        // The tool's own name has spaces, so starting it also shows that its path is not split
        // into words.
        fs::path p = escribe("herramienta de prueba",
                             "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"\nexit 3\n");
        // The script is run as a program, so its owner needs the execute permission, which a newly
        // written file does not have.
        fs::permissions(p, fs::perms::owner_all);
        setenv("VORMIKA_PATH_TREBONIX", p.c_str(), 1);
        return p;
    }
    // The script is queued before the call because the dialog is modal: the call returns only once
    // the script has closed it. The result is 1 after OK and 0 after Cancel. inicio and longitud
    // give the selection in bytes of the file.
    int16_t edita(const fs::path& p, vktest::Script script, uint32_t inicio = 0, uint32_t longitud = 0)
    {
        vktest::expect_dialog(std::move(script));
        return pnledfic_editarFicheroConErrores(nullptr, u"Fichero", inicio, longitud, p.c_str(), nullptr, nullptr,
                                                CIERTO);
    }
    /// The editor's panel with its record, which dies with the panel.
    static Panel_t* panel_propio(edicion_t** ed)
    {
        Panel_t* panel = edfictxt_panelEditIndividual(ed);
        // The record is tied to the panel's component and freed by this callback, so a test using
        // this helper must not destroy ed itself. It can be done only after the panel has been
        // made, as that call fills in *ed.
        comp_destruyeDato(panel_getComp(panel), "prueba", *ed,
                          [](void** d) { edfictxt_destruye(reinterpret_cast<edicion_t**>(d)); });
        return panel;
    }
    // The cast is unchecked, so the name must be that of a plain text area.
    static QPlainTextEdit* area(vktest::User& u, const std::string& nombre = "edit/edit")
    {
        return static_cast<QPlainTextEdit*>(u.widget(nombre));
    }
};

TEST_F(TextFileEditor, AnUntouchedFileIsNotRewrittenWhateverItsBytes)
{
    // The strings with a zero byte carry their length, or they would end at the zero: 5 + 1 + 7 =
    // 13 for the first, 1 + 6 = 7 for the second.
    const std::vector<std::string> contenidos = {
        "linea 1\r\nlinea 2\r\n",          // Windows line ends
        "a\rb\n\xff\xfe no UTF-8\n",       // a lone carriage return and bytes that are no UTF-8
        std::string("antes\0despues", 13), // a zero byte inside: the text stops there
        std::string("\0oculto", 7),        // a zero byte first: the text is empty
        "",                                // an empty file stays
    };
    for (const std::string& bytes : contenidos) {
        const fs::path p = escribe("f.txt", bytes);
        const ino_t antes = nodo(p);
        EXPECT_EQ(edita(p, [](vktest::User& u) { u.press_ok(); }), 1);
        // Must come before the content check: for the empty file, a deleted file would also read
        // as "" and pass.
        ASSERT_TRUE(fs::exists(p)) << bytes;
        EXPECT_EQ(lee(p), bytes);
        EXPECT_EQ(nodo(p), antes) << "rewritten: " << bytes;
    }
}

TEST_F(TextFileEditor, AnEditedTextIsSavedWithTheFilesLineEndsAndAnEmptiedOneDeletesTheFile)
{
    const fs::path p = escribe("f.txt", "uno\r\ndos\r\n");
    edita(p, [](vktest::User& u) {
        // The area shows bare line feeds. The CRLF of the file has to be remembered and put back
        // on saving, as the Return typed below shows.
        EXPECT_EQ(u.text("edit/edit"), "uno\ndos\n");
        // Typing here replaces the whole text, so neither of the old lines is left in the saved
        // file.
        u.type("edit/edit", "tres");
        u.key("edit/edit", Qt::Key_Return);
        u.key("edit/edit", Qt::Key_X);
        u.press_ok();
    });
    EXPECT_EQ(lee(p), "tres\r\nx");
    edita(p, [](vktest::User& u) {
        u.type("edit/edit", "");
        u.press_ok();
    });
    EXPECT_FALSE(fs::exists(p));
}

// A UTF-8 mark, or the bytes of U+FFFE, open the text as any other
// character would: shown, and saved back after an edit.
TEST_F(TextFileEditor, ATextStartingWithAMarkIsSavedWithIt)
{
    // The second literal is split because "d" is a hexadecimal digit: written in one piece, it
    // would be taken as part of the \xBE escape.
    for (const std::string bytes : {"\xEF\xBB\xBFuno", "\xEF\xBF\xBE"
                                                       "dos"}) {
        const fs::path p = escribe("f.txt", bytes);
        edita(p, [&](vktest::User& u) {
            EXPECT_EQ(u.text("edit/edit"), bytes);
            u.key("edit/edit", Qt::Key_End);
            u.key("edit/edit", Qt::Key_X);
            u.press_ok();
        });
        EXPECT_EQ(lee(p), bytes + "x");
    }
}

TEST_F(TextFileEditor, TheErrorIsSelectedByByteOffsets)
{
    const fs::path p = escribe("f.txt", "año\r\nviga mal\r\n"); // "ñ" is two bytes, CRLF two more
    // Counting bytes: "a" 0, "ñ" 1 and 2, "o" 3, CR 4, LF 5, "viga" 6 to 9, the space 10, so "mal"
    // starts at 11. In the characters shown it starts at 9, and the editor has to convert between
    // the two.
    edita(
        p,
        [](vktest::User& u) {
            EXPECT_EQ(area(u)->textCursor().selectedText().toStdString(), "mal");
            u.press_ok();
        },
        11, 3);
}

TEST_F(TextFileEditor, SixtyThousandBytesAreTooMany)
{
    // 59999 bytes is the longest text accepted; one more, below, is the first refused.
    const fs::path p = escribe("f.txt", std::string(59999, 'x'));
    edita(p, [](vktest::User& u) {
        EXPECT_EQ(u.text("edit/edit").size(), 59999u);
        u.press_ok();
    });
    // Reported, and then the file is left alone: shown as nothing, neither
    // emptied nor written over by what the user types.
    escribe("f.txt", std::string(60000, 'x'));
    edita(p, [](vktest::User& u) {
        EXPECT_EQ(u.text("edit/edit"), "");
        EXPECT_TRUE(area(u)->isReadOnly());
        u.press_ok();
    });
    expect_internal_error("tamanyo < 60000");
    EXPECT_EQ(lee(p), std::string(60000, 'x'));

    edicion_t* ed = nullptr;
    Panel_t* panel = panel_propio(&ed);
    vktest::run_dialog(panel, [&](vktest::User& u) {
        edfictxt_edicion_leeFichero(p.c_str(), nullptr, nullptr, FALSO, ed);
        expect_internal_error("tamanyo < 60000");
        // Sets the text from code, which goes past the read-only state that would stop a user. The
        // save must still leave the long file alone.
        comp_setTexto(u.find("edit/edit"), "otro");
        edfictxt_edicion_guardaFichero(ed);
        u.press_ok();
    });
    EXPECT_EQ(lee(p), std::string(60000, 'x'));
}

TEST_F(TextFileEditor, SavingTwiceOrSavingThenCompilingKeepsWhatWasSaved)
{
    // Without a tool to run, the compile button would be disabled and could not be clicked below.
    herramienta();
    const fs::path p = escribe("f.txt", "viejo");
    edicion_t* ed = nullptr;
    Panel_t* panel = panel_propio(&ed);
    vktest::run_dialog(panel, [&](vktest::User& u) {
        edfictxt_edicion_leeFichero(p.c_str(), nullptr, nullptr, CIERTO, ed);
        u.type("edit/edit", "nuevo");
        edfictxt_edicion_guardaFichero(ed);
        // A save empties the area, and an empty text normally means deleting the file. The second
        // save and the compile that follow must not take it that way, so "nuevo" has to survive
        // both.
        EXPECT_EQ(u.text("edit/edit"), "");
        edfictxt_edicion_guardaFichero(ed);
        EXPECT_EQ(lee(p), "nuevo");
        u.expect_message("Compilación finalizada.");
        u.click("compilar fuente");
        EXPECT_EQ(lee(p), "nuevo");
        // The check still ran although there was nothing new to save: the tool left its list of
        // arguments.
        EXPECT_TRUE(fs::exists(temp_dir() / "args.txt"));
        u.press_ok();
    });
}

TEST_F(TextFileEditor, TheCheckToolGetsTheHandleAndThePathAsTwoArgumentsNoShellReads)
{
    herramienta();
    // The name holds spaces, both kinds of quotes and a semicolon followed by a command. A shell
    // would split it and act on it; passed as a plain argument, it arrives unchanged.
    const fs::path p = escribe("mi \"fichero\"; rm -rf x 'y'.txt", "texto");
    escribe("x", "sigo aquí");
    edita(p, [](vktest::User& u) {
        EXPECT_TRUE(u.enabled("compilar fuente"));
        u.expect_message("Compilación finalizada.");
        u.click("compilar fuente");
        u.press_ok();
    });
    const std::string args = lee(temp_dir() / "args.txt");
    // The tool writes one argument per line. The first line must be digits only, and all the rest
    // must be the path and its line end, so a path split at its spaces would fail the comparison.
    const size_t salto = args.find('\n');
    ASSERT_NE(salto, std::string::npos);
    EXPECT_FALSE(args.substr(0, salto).empty());
    EXPECT_EQ(args.substr(0, salto).find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(args.substr(salto + 1), p.string() + "\n");
    EXPECT_TRUE(fs::exists(temp_dir() / "x"));
}

TEST_F(TextFileEditor, CompilingAnEmptiedTextDeletesTheFileAndRunsNoCheck)
{
    herramienta();
    const fs::path p = escribe("f.txt", "algo");
    edita(p, [](vktest::User& u) {
        u.type("edit/edit", "");
        u.expect_message("El texto está vacio.");
        u.click("compilar fuente");
        u.press_ok();
    });
    EXPECT_FALSE(fs::exists(p));
    // The tool was installed and the button could be clicked, so the missing argument list shows
    // that the check was skipped, not that it could not run.
    EXPECT_FALSE(fs::exists(temp_dir() / "args.txt"));
}

TEST_F(TextFileEditor, WithoutTheToolTheCompileButtonIsDisabled)
{
    setenv("VORMIKA_PATH_TREBONIX", (temp_dir() / "no esta").c_str(), 1);
    edita(escribe("f.txt", "a"), [](vktest::User& u) {
        EXPECT_FALSE(u.enabled("compilar fuente"));
        u.press_ok();
    });
}

int32_t s_llamadas_check_out = 0;
// Acts as a check-out that works: it lifts the write protection and counts the call. The editor is
// expected to notice the change when the function returns.
int32_t libera_y_check_out(Dialogo_t*, qzbool, const char*)
{
    ++s_llamadas_check_out;
    qzdir_prueba_protege_escritura(nullptr);
    return 0;
}
// Does nothing; the tests pass it as the get function but never click its button.
int32_t get_hecho(Dialogo_t*, qzbool, const char*)
{
    return 0;
}

TEST_F(TextFileEditor, GetAndCheckOutShowOnlyForALockedFileUnderSourceControl)
{
    const fs::path control = dir("control");
    const fs::path p = escribe("f.txt", "bloqueado");
    // The copy under source control lies at the file's full path below the drive's directory:
    // /a/f.txt is looked for at control/a/f.txt. relative_path drops the leading slash; joined
    // with an absolute path, control would be thrown away.
    fs::create_directories(control / p.parent_path().relative_path());
    std::ofstream(control / p.relative_path()) << "copia";
    subred_prueba_define_unidad(1, control.c_str());
    struct Caso
    {
        bool protegido;
        bool en_control;
        bool visibles;
    };
    // Locked and under control shows the buttons; taking away either condition alone hides them.
    for (const Caso c : {Caso{true, true, true}, Caso{false, true, false}, Caso{true, false, false}}) {
        subred_prueba_define_unidad(1, c.en_control ? control.c_str() : nullptr);
        if (c.protegido)
            qzdir_prueba_protege_escritura(w(p).c_str());
        vktest::expect_dialog([&](vktest::User& u) {
            EXPECT_EQ(u.visible("get"), c.visibles);
            EXPECT_EQ(u.visible("checkout"), c.visibles);
            // Read-only follows the lock alone. In the third case the file is locked but has no
            // copy under control, so it cannot be edited and no button is offered.
            EXPECT_EQ(area(u)->isReadOnly(), c.protegido);
            if (c.visibles) {
                // The check-out takes effect in the open dialog: the area becomes editable and the
                // button goes, with no need to open the file again.
                u.click("checkout");
                EXPECT_FALSE(area(u)->isReadOnly());
                EXPECT_FALSE(u.visible("checkout"));
            }
            u.press_ok();
        });
        pnledfic_editarFicheroConErrores(nullptr, u"t", 0, 0, p.c_str(), get_hecho, libera_y_check_out, FALSO);
        qzdir_prueba_protege_escritura(nullptr);
    }
    // Only the first of the three cases clicks the button.
    EXPECT_EQ(s_llamadas_check_out, 1);
    EXPECT_EQ(lee(p), "bloqueado");

    // A colon inside a name is no drive.
    const fs::path con_dos_puntos = escribe("plano:v2.txt", "bloqueado");
    std::ofstream(control / con_dos_puntos.relative_path()) << "copia";
    subred_prueba_define_unidad(1, control.c_str());
    qzdir_prueba_protege_escritura(w(con_dos_puntos).c_str());
    vktest::expect_dialog([&](vktest::User& u) {
        EXPECT_TRUE(u.visible("get"));
        u.press_ok();
    });
    // No check-out function is given here; the get button depends on its own function and on the
    // file's state.
    pnledfic_editarFicheroConErrores(nullptr, u"t", 0, 0, con_dos_puntos.c_str(), get_hecho, nullptr, FALSO);
    qzdir_prueba_protege_escritura(nullptr);
}

TEST_F(TextFileEditor, AFileTooLongToEditDoesNotMakeTheNextFileBoundLookLocked)
{
    const fs::path control = dir("control");
    const fs::path largo = escribe("largo.txt", std::string(60000, 'x'));
    const fs::path corto = escribe("corto.txt", "libre");
    for (const fs::path& p : {largo, corto}) {
        // Both files get a copy under control, so the lock is the only condition left. Were the
        // second file taken for locked, its buttons would show and the test would fail.
        fs::create_directories(control / p.parent_path().relative_path());
        std::ofstream(control / p.relative_path()) << "copia";
    }
    subred_prueba_define_unidad(1, control.c_str());
    edicion_t* ed = nullptr;
    Panel_t* panel = panel_propio(&ed);
    vktest::run_dialog(panel, [&](vktest::User& u) {
        // The same record is bound twice. A file that is too long leaves the area read-only, and
        // binding the next one must clear that instead of reading it as a lock.
        edfictxt_edicion_leeFichero(largo.c_str(), get_hecho, libera_y_check_out, FALSO, ed);
        expect_internal_error("tamanyo < 60000");
        // Both files can be written: neither is locked, so there is nothing
        // to get or check out.
        edfictxt_edicion_leeFichero(corto.c_str(), get_hecho, libera_y_check_out, FALSO, ed);
        EXPECT_FALSE(u.visible("get"));
        EXPECT_FALSE(u.visible("checkout"));
        EXPECT_FALSE(area(u)->isReadOnly());
        EXPECT_EQ(u.text("edit/edit"), "libre");
        u.press_ok();
    });
    EXPECT_EQ(lee(largo), std::string(60000, 'x'));
}

TEST_F(TextFileEditor, TheReleasedVersionLooksForItsCopiesOnTheReleasedDrive)
{
    const fs::path trabajo = dir("trabajo");
    const fs::path publicada = dir("publicada");
    const fs::path p = escribe("f.txt", "bloqueado");
    fs::create_directories(publicada / p.parent_path().relative_path());
    std::ofstream(publicada / p.relative_path()) << "copia";
    subred_prueba_define_unidad(1, trabajo.c_str());
    subred_prueba_define_unidad(2, publicada.c_str());
    // The copy lies only on the released drive: the working version does not
    // see it, the released one does.
    for (const bool de_calle : {false, true}) {
        subred_prueba_set_version_de_calle(de_calle ? CIERTO : FALSO);
        // The protection is lifted at the end of each round, so it has to be set again before the
        // dialog opens and looks at the file.
        qzdir_prueba_protege_escritura(w(p).c_str());
        vktest::expect_dialog([&](vktest::User& u) {
            EXPECT_EQ(u.visible("get"), de_calle);
            EXPECT_EQ(u.visible("checkout"), de_calle);
            u.press_ok();
        });
        pnledfic_editarFicheroConErrores(nullptr, u"t", 0, 0, p.c_str(), get_hecho, libera_y_check_out, FALSO);
        qzdir_prueba_protege_escritura(nullptr);
    }
}

TEST_F(TextFileEditor, ButtonsStayHiddenUntilAFileIsBound)
{
    edicion_t* ed = nullptr;
    // Made without the helper that ties the record to its panel, so the test frees it after the
    // dialog has run. Destroying it also sets the pointer to null.
    Panel_t* panel = edfictxt_panelEditIndividual(&ed);
    vktest::run_dialog(panel, [&](vktest::User& u) {
        EXPECT_FALSE(u.visible("compilar fuente"));
        EXPECT_FALSE(u.visible("get"));
        EXPECT_FALSE(u.visible("checkout"));
        u.press_ok();
    });
    edfictxt_destruye(&ed);
    EXPECT_EQ(ed, nullptr);
}

TEST_F(TextFileEditor, EditingInAWindowReturnsTheTextToTheAreaAndOkOfAReadOnlyFileIsIgnored)
{
    const fs::path p = escribe("f.txt", "uno\r\n");
    edita(p, [](vktest::User& u) {
        // Queued before the click, because the click opens a second modal window and returns only
        // when that window has closed. v acts on the inner window, u on the outer one.
        u.expect_dialog([](vktest::User& v) {
            EXPECT_FALSE(vk_host_boton_ok(v.dialog())->isEnabled()); // nothing changed yet
            // Ctrl+End puts the cursor after the last line feed, so the letter starts a new line:
            // "uno\n" becomes "uno\nd", and on disk "uno\r\nd".
            v.key("edicion/edicion", Qt::Key_End, Qt::ControlModifier);
            v.key("edicion/edicion", Qt::Key_D);
            v.press_ok();
        });
        u.click("edicion");
        EXPECT_EQ(u.text("edit/edit"), "uno\nd");
        u.press_ok();
    });
    EXPECT_EQ(lee(p), "uno\r\nd");

    qzdir_prueba_protege_escritura(w(p).c_str());
    edita(p, [](vktest::User& u) {
        u.expect_dialog([](vktest::User& v) {
            EXPECT_TRUE(static_cast<QPlainTextEdit*>(v.widget("edicion/edicion"))->isReadOnly());
            // Ends the window with result 1 without using the OK button, which the first half
            // shows disabled while the text is unchanged. Even accepted like this, the read-only
            // text must not reach the file.
            dlgokcan_finalizar(v.dialog(), 1);
        });
        u.click("edicion");
        u.press_ok();
    });
    EXPECT_EQ(lee(p), "uno\r\nd");
}

TEST_F(TextFileEditor, AFailedWriteLeavesTheFileAndShowsNothing)
{
    // The file is reached through a link into a place nobody may write: the
    // link itself looks writable, the write fails. The fixture fails on any
    // message box.
    const fs::path protegido = dir("protegido");
    const fs::path real = protegido / "f.txt";
    std::ofstream(real) << "original";
    const fs::path enlace = temp_dir() / "enlace.txt";
    fs::create_symlink(real, enlace);
    // The directory holding the real file is protected, not the link that the editor is given.
    qzdir_prueba_protege_escritura(w(protegido).c_str());
    edicion_t* ed = nullptr;
    Panel_t* panel = panel_propio(&ed);
    vktest::run_dialog(panel, [&](vktest::User& u) {
        edfictxt_edicion_leeFichero(enlace.c_str(), nullptr, nullptr, FALSO, ed);
        u.type("edit/edit", "cambiado");
        edfictxt_edicion_guardaFichero(ed);
        EXPECT_EQ(u.text("edit/edit"), "") << "a save empties the area, whatever the machine did";
        u.press_ok();
    });
    // Checked at the real file, while the next line makes sure that the save did not put a regular
    // file in place of the link.
    EXPECT_EQ(lee(real), "original");
    EXPECT_TRUE(fs::is_symlink(enlace));

    // OK in the edit dialog closes it, as accepted, with the file as it was.
    EXPECT_EQ(edita(enlace,
                    [](vktest::User& u) {
                        u.type("edit/edit", "tecleado");
                        u.press_ok();
                    }),
              1);
    EXPECT_EQ(lee(real), "original");
}

// A save the machine refuses halfway, before a check or as the dialog
// closes: the file keeps what it held, whole, and no message is shown; the
// check runs on the file as it stands.
TEST_F(TextFileEditor, ASaveTheMachineRefusesLeavesTheFileAndShowsNothing)
{
    herramienta();
    for (const vktest::FailedWrite& f : {vktest::disk_full, vktest::rename_refused}) {
        for (const bool al_compilar : {true, false}) {
            SCOPED_TRACE(std::string(f.name) + (al_compilar ? ", compiling" : ", closing"));
            const fs::path p = escribe("f.txt", "original");
            const ino_t antes = nodo(p);
            // Removed in each round, so that the list read after compiling can only come from this
            // round's run.
            fs::remove(temp_dir() / "args.txt");
            const int16_t r = edita(p, [&](vktest::User& u) {
                u.type("edit/edit", "tecleado");
                // Created after the typing and alive until the script ends, so it covers both the
                // save made by the compile button and the one made by OK.
                const vktest::Failing falla(f);
                if (al_compilar) {
                    u.expect_message("Compilación finalizada.");
                    u.click("compilar fuente");
                    EXPECT_NE(lee(temp_dir() / "args.txt").find(p.string()), std::string::npos);
                    EXPECT_EQ(lee(p), "original");
                    // Closing with Cancel gives 0 and keeps this round to the save made by
                    // compiling; the other round closes with OK and expects 1 even though its save
                    // failed.
                    u.press_cancel();
                } else {
                    u.press_ok();
                }
            });
            EXPECT_EQ(r, al_compilar ? 0 : 1);
            EXPECT_EQ(lee(p), "original");
            EXPECT_EQ(nodo(p), antes) << "the old file itself stays";
            // Looks for names that begin with "f.txt." and go on after the dot. The file itself
            // has no second dot, so it does not match.
            for (const auto& e : fs::directory_iterator(temp_dir()))
                EXPECT_EQ(e.path().filename().string().rfind("f.txt.", 0), std::string::npos) << "temporary left";
        }
    }
}

TEST_F(TextFileEditor, AMissingFileIsAnInternalErrorOfTheEditDialog)
{
    // No script is queued, since a missing file is expected to give 0 without a dialog to answer.
    EXPECT_EQ(
        pnledfic_editarFicheroConErrores(nullptr, u"t", 0, 0, (temp_dir() / "no").c_str(), nullptr, nullptr, FALSO), 0);
    expect_internal_error("qzdir_existe_fichero(rutaCompleta)");
}

} // namespace
