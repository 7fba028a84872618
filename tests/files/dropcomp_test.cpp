// The file drag source: the threshold, one drag per press, declining
// functions, and what the drag carries (a file URL, as a copy or a link).
#include "tests/driver/failed_writes.h"
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/dropcomp.h"

#include "platform/dragvia.h"
#include "platform/fundal.h"
#include "platform/qzarstr.h"
#include "platform/serixa.h"
#include "platform/velkit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>
#include <Qt>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// One drag as the interceptor saw it. The URI list is copied into a std::string, so it can still
// be read after the dialog has closed.
struct Arrastre
{
    std::string lista_uri;
    uint32_t accion;
};

// The interceptor is a plain function with no context argument, so its records go into this one
// static vector. It outlives each test, which is why SetUp clears it.
std::vector<Arrastre>& arrastres()
{
    static std::vector<Arrastre> v;
    return v;
}

// Takes the place of the real drag while registered: it notes the URI list and the action, and
// answers CIERTO.
qzbool intercepta(const char* lista_uri, uint32_t accion)
{
    arrastres().push_back({lista_uri, accion});
    return CIERTO;
}

// What the file functions receive through their void pointer. creados counts the times a function
// was asked, including the times it declined or its save failed, so it is not a count of files.
struct Origen
{
    std::filesystem::path fichero;
    int creados = 0;
    bool declina = false;
};

// Makes the file and returns its path as a fresh wide copy. Each byte of the path becomes one
// UTF-16 unit, which keeps the path intact as long as it is ASCII.
WCHAR* crea(void* dato)
{
    auto* o = static_cast<Origen*>(dato);
    ++o->creados;
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before its path is handed back.
    std::ofstream(o->fichero) << "plano";
    const std::string s = o->fichero.string();
    return widestr_nousar_copia(std::u16string(s.begin(), s.end()).c_str(), "test", __LINE__);
}

WCHAR* crea_si_procede(Dialogo_t* dialogo, void* dato)
{
    EXPECT_NE(dialogo, nullptr);
    auto* o = static_cast<Origen*>(dato);
    if (o->declina) {
        // A refusal is counted too; that is how a test can tell being asked twice and declining
        // from not being asked.
        ++o->creados;
        return nullptr;
    }
    return crea(dato);
}

/// An application's file for the drag, saved through the platform: the
/// declining function answers no file when the save failed, the other
/// answers the path all the same.
WCHAR* graba_para_arrastrar(Dialogo_t*, void* dato)
{
    auto* o = static_cast<Origen*>(dato);
    ++o->creados;
    const std::string s = o->fichero.string();
    const std::u16string ruta(s.begin(), s.end());
    ArrCADENA_u lineas = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(lineas, u"nuevo");
    const qzbool grabado = lc_Graba_Array_u_FicheroTxt_u(lineas, ruta.c_str());
    arr_DestruyeCADENA_u(&lineas);
    // Only a failed save together with declina gives nullptr. With declina false the path comes
    // back even when nothing was written, so the drag source has to cope with a path that may lead
    // to no file.
    if (grabado != CIERTO && o->declina)
        return nullptr;
    return widestr_nousar_copia(ruta.c_str(), "test", __LINE__);
}

// Adapts the function above to the signature without a dialog. Passing nullptr is fine because
// that parameter is unnamed and unused there.
WCHAR* graba_siempre(void* dato)
{
    return graba_para_arrastrar(nullptr, dato);
}

class DragSource : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        arrastres().clear();
        dragcom_prueba_intercepta(intercepta);
        // The spaces and the '#' must be escaped in a file URL: a bare '#' would begin the
        // fragment and cut the path short.
        origen.fichero = temp_dir() / "plano de planta #1.txt";
    }
    void TearDown() override
    {
        dragcom_prueba_intercepta(nullptr);
        Fixture::TearDown();
    }
    // Hands over exactly one of the two functions and leaves the other null, so each test
    // exercises a single way of making the file.
    Panel_t* panel_con_origen(bool como_enlace, bool si_procede)
    {
        return panel_con_origen(si_procede ? nullptr : crea, si_procede ? crea_si_procede : nullptr, como_enlace);
    }
    // The button gets the address of the origen member, not a copy. A test can therefore change
    // declina while the dialog is open, and the next call sees it.
    Panel_t* panel_con_origen(dropcomp_crea_fichero_t f1, dropcomp_crea_fichero_si_procede_t f2,
                              bool como_enlace = false)
    {
        Panel_t* panel = panel_crea("p");
        Componente_t* zona = boton_crea_u("zona", u"Arrastre desde aquí el plano", nullptr);
        panel_anade(panel, zona);
        if (como_enlace)
            dropcomp_nousar_prepara_DragDrop_modo_acceso_directo(zona, &origen, f1, f2);
        else
            dropcomp_nousar_prepara_DragDrop_modo_copia(zona, &origen, f1, f2);
        return panel;
    }
    Origen origen;
};

TEST_F(DragSource, SixPixelsOnOneAxisStartOneDragPerPressCarryingTheFileUrl)
{
    vktest::run_dialog(panel_con_origen(false, false), [&](vktest::User& u) {
        // Moves of +5,+5 and -5,-5 from the press point are about 7 pixels in a straight line, yet
        // no file is made: the axes are measured separately, not added up.
        u.drag_through("zona", {{10, 10}, {15, 15}, {5, 5}}, Qt::LeftButton);
        EXPECT_EQ(origen.creados, 0);
        // 16 - 10 = 6 on one axis is enough. The moves to 30 and 40 belong to the same press and
        // must not ask for a second file.
        u.drag_through("zona", {{10, 10}, {16, 10}, {30, 10}, {40, 12}}, Qt::LeftButton);
        EXPECT_EQ(origen.creados, 1);
        // Here the step is 4 - 10 = -6 on the vertical axis, so the direction does not matter,
        // only the size.
        u.drag_through("zona", {{10, 10}, {10, 4}}, Qt::LeftButton); // a new press, a new file
        EXPECT_EQ(origen.creados, 2);
        u.press_ok();
    });
    ASSERT_EQ(arrastres().size(), 2u);
    const std::string& lista = arrastres()[0].lista_uri;
    EXPECT_EQ(lista.rfind("file:///", 0), 0u) << lista;
    EXPECT_EQ(lista.find(' '), std::string::npos) << lista;
    // A URI list ends its lines with a line break, so it is trimmed before parsing. Converting
    // back to a local path proves that the escaping lost nothing.
    EXPECT_EQ(QUrl(QString::fromStdString(lista).trimmed()).toLocalFile().toStdString(), origen.fichero.string());
    EXPECT_EQ(arrastres()[0].accion, vk_accion_drag::copia);
    EXPECT_TRUE(std::filesystem::exists(origen.fichero)); // the file stays where it was made
}

TEST_F(DragSource, AShortcutDragOffersALink)
{
    vktest::run_dialog(panel_con_origen(true, false), [&](vktest::User& u) {
        u.drag_through("zona", {{10, 10}, {30, 30}}, Qt::LeftButton);
        u.press_ok();
    });
    ASSERT_EQ(arrastres().size(), 1u);
    EXPECT_EQ(arrastres()[0].accion, vk_accion_drag::enlace);
}

TEST_F(DragSource, ADecliningFunctionLeavesNoDragAndIsAskedAgainOnTheNextMove)
{
    origen.declina = true;
    vktest::run_dialog(panel_con_origen(false, true), [&](vktest::User& u) {
        // Both moves are past the threshold, by 10 and 20 pixels, and both ask. A refusal does not
        // use up the press as a started drag does.
        u.drag_through("zona", {{10, 10}, {20, 10}, {30, 10}}, Qt::LeftButton);
        EXPECT_EQ(origen.creados, 2);
        EXPECT_TRUE(arrastres().empty());
        origen.declina = false;
        u.drag_through("zona", {{10, 10}, {20, 10}}, Qt::LeftButton);
        u.press_ok();
    });
    EXPECT_EQ(arrastres().size(), 1u);
}

TEST_F(DragSource, MovesWithoutAButtonHeldMakeNoFile)
{
    vktest::run_dialog(panel_con_origen(false, false), [&](vktest::User& u) {
        u.drag_through("zona", {{10, 10}}, Qt::LeftButton); // pressed and released in place
        QWidget* w = u.widget("zona");
        // The event is built by hand with no button held. It lies 30 pixels from the earlier
        // press, well past the threshold, so only the missing button can keep the file from being
        // made.
        QMouseEvent mueve(QEvent::MouseMove, QPointF(40, 10), w->mapToGlobal(QPointF(40, 10)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &mueve);
        u.press_ok();
    });
    EXPECT_EQ(origen.creados, 0);
    EXPECT_TRUE(arrastres().empty());
}

// A file for the drag that the machine refuses to save: what stood there is
// left whole, a declining function drags nothing until a save succeeds, and
// a file that never came to be is the caller's fault the drag reports.
TEST_F(DragSource, AFileTheMachineRefusesToSaveLeavesWhatStoodThere)
{
    const auto lee = [this] {
        std::ifstream f(origen.fichero, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    };
    for (const vktest::FailedWrite& f : {vktest::disk_full, vktest::rename_refused}) {
        for (const bool declina : {true, false}) {
            SCOPED_TRACE(std::string(f.name) + (declina ? ", declining" : ", always"));
            arrastres().clear();
            // Each round starts from the old content again, because the second drag of the round
            // before left "nuevo" in the file.
            std::ofstream(origen.fichero) << "viejo\n";
            origen.declina = declina;
            Panel_t* panel =
                panel_con_origen(declina ? nullptr : graba_siempre, declina ? graba_para_arrastrar : nullptr);
            vktest::run_dialog(panel, [&](vktest::User& u) {
                {
                    // The failure lasts only as long as this object. The inner braces end it
                    // before the second drag, which must then save normally.
                    const vktest::Failing falla(f);
                    u.drag_through("zona", {{10, 10}, {30, 10}}, Qt::LeftButton);
                }
                EXPECT_EQ(lee(), "viejo\n");
                // When the save fails, the declining function gives no drag. The other still gives
                // one, since the old file stands at the path it returns. The later successful drag
                // adds one to each: 0 to 1, or 1 to 2.
                EXPECT_EQ(arrastres().size(), declina ? 0u : 1u);
                u.drag_through("zona", {{10, 10}, {30, 10}}, Qt::LeftButton);
                EXPECT_EQ(lee(), "nuevo\n");
                EXPECT_EQ(arrastres().size(), declina ? 1u : 2u);
                u.press_ok();
            });
        }
    }

    // With the old file gone, a failed save leaves nothing at the returned path, unlike in the
    // rounds above. That is what triggers the internal error, and no drag follows it.
    std::filesystem::remove(origen.fichero);
    origen.declina = false;
    arrastres().clear();
    vktest::run_dialog(panel_con_origen(graba_siempre, nullptr), [&](vktest::User& u) {
        const vktest::Failing falla(vktest::disk_full);
        u.drag_through("zona", {{10, 10}, {30, 10}}, Qt::LeftButton);
        u.press_ok();
    });
    expect_internal_error("qzdir_existe_fichero_UNICODE(dropcomp->path_fichero_opc) == CIERTO");
    EXPECT_FALSE(std::filesystem::exists(origen.fichero));
    EXPECT_TRUE(arrastres().empty());
}

TEST_F(DragSource, PreparingWithoutAFunctionIsAnInternalError)
{
    Componente_t* zona = boton_crea_u("zona", u"x", nullptr);
    dropcomp_nousar_prepara_DragDrop_modo_copia(zona, nullptr, nullptr, nullptr);
    expect_internal_error("fncptr_crea_fichero_drop != NULL || fncptr_crea_fichero_drop_si_procede != NULL");
    // The button was never added to a panel, so nothing else will destroy it.
    comp_destruye(&zona);
}

} // namespace
