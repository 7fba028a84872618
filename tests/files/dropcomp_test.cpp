// The file drag source: the threshold, one drag per press, declining
// functions, and what the drag carries (a file URL, as a copy or a link).
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/dropcomp.h"

#include "platform/dragvia.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>
#include <Qt>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Arrastre
{
    std::string lista_uri;
    uint32_t accion;
};

std::vector<Arrastre>& arrastres()
{
    static std::vector<Arrastre> v;
    return v;
}

qzbool intercepta(const char* lista_uri, uint32_t accion)
{
    arrastres().push_back({lista_uri, accion});
    return CIERTO;
}

struct Origen
{
    std::filesystem::path fichero;
    int creados = 0;
    bool declina = false;
};

WCHAR* crea(void* dato)
{
    auto* o = static_cast<Origen*>(dato);
    ++o->creados;
    std::ofstream(o->fichero) << "plano";
    const std::string s = o->fichero.string();
    return widestr_nousar_copia(std::u16string(s.begin(), s.end()).c_str(), "test", __LINE__);
}

WCHAR* crea_si_procede(Dialogo_t* dialogo, void* dato)
{
    EXPECT_NE(dialogo, nullptr);
    auto* o = static_cast<Origen*>(dato);
    if (o->declina) {
        ++o->creados;
        return nullptr;
    }
    return crea(dato);
}

class DragSource : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        arrastres().clear();
        dragcom_prueba_intercepta(intercepta);
        origen.fichero = temp_dir() / "plano de planta #1.txt";
    }
    void TearDown() override
    {
        dragcom_prueba_intercepta(nullptr);
        Fixture::TearDown();
    }
    Panel_t* panel_con_origen(bool como_enlace, bool si_procede)
    {
        Panel_t* panel = panel_crea("p");
        Componente_t* zona = boton_crea_u("zona", u"Arrastre desde aquí el plano", nullptr);
        panel_anade(panel, zona);
        auto* f1 = si_procede ? nullptr : crea;
        auto* f2 = si_procede ? crea_si_procede : nullptr;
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
        u.drag_through("zona", {{10, 10}, {15, 15}, {5, 5}}, Qt::LeftButton);
        EXPECT_EQ(origen.creados, 0);
        u.drag_through("zona", {{10, 10}, {16, 10}, {30, 10}, {40, 12}}, Qt::LeftButton);
        EXPECT_EQ(origen.creados, 1);
        u.drag_through("zona", {{10, 10}, {10, 4}}, Qt::LeftButton); // a new press, a new file
        EXPECT_EQ(origen.creados, 2);
        u.press_ok();
    });
    ASSERT_EQ(arrastres().size(), 2u);
    const std::string& lista = arrastres()[0].lista_uri;
    EXPECT_EQ(lista.rfind("file:///", 0), 0u) << lista;
    EXPECT_EQ(lista.find(' '), std::string::npos) << lista;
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
        QMouseEvent mueve(QEvent::MouseMove, QPointF(40, 10), w->mapToGlobal(QPointF(40, 10)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &mueve);
        u.press_ok();
    });
    EXPECT_EQ(origen.creados, 0);
    EXPECT_TRUE(arrastres().empty());
}

TEST_F(DragSource, PreparingWithoutAFunctionIsAnInternalError)
{
    Componente_t* zona = boton_crea_u("zona", u"x", nullptr);
    dropcomp_nousar_prepara_DragDrop_modo_copia(zona, nullptr, nullptr, nullptr);
    expect_internal_error("fncptr_crea_fichero_drop != NULL || fncptr_crea_fichero_drop_si_procede != NULL");
    comp_destruye(&zona);
}

} // namespace
